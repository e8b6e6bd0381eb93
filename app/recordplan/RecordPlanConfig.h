// The record-plan panel: a device's 24-hour plan and event frequency, painted on the grid.
#pragma once

#include <RecordCell.h>
#include <RecordPlans.h>

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class RecordPlanConfigUI;
}

namespace kiv {

/// The pop-over panel of a device's record plan beside a device row, drawn
/// inside the main window. It has no confirm button: whatever way the panel
/// goes, the planner's change is stored first, and only what was changed is
/// written (RecordPlans reads and stores; the panel shows what they come to).
class RecordPlanConfig : public QDialog
{
    Q_OBJECT
public:
    explicit RecordPlanConfig(QWidget *parent = nullptr);
    ~RecordPlanConfig() override;
    Q_DISABLE_COPY_MOVE(RecordPlanConfig)

    /// Loads the device at @p deviceIndex of task @p taskName and shows the
    /// panel, painting scheduled hours. A plan still shown for another device
    /// is stored first; when it cannot be stored it stays shown instead.
    void showDevice(const QString &taskName, int deviceIndex);
    /// showDevice() for the device-list row that shows the device as
    /// @p shown: a store or copy is refused when the file no longer holds
    /// that entry at the row's position.
    void showDevice(const QString &taskName, int deviceIndex, const DeviceInfo &shown);
    /// The device's row stored an edit of its own and now shows the entry
    /// as @p shown, which later stores expect; nothing when the panel was
    /// not opened for a row.
    void setShownEntry(const DeviceInfo &shown);
    /// Stores what the planner changed, clears the grid and hides the panel;
    /// nothing while hidden. When the change cannot be stored the planner is
    /// told, the panel stays shown with it, and the result is false.
    bool saveAndHide();
    /// saveAndHide() for the program's close: when the change cannot be
    /// stored the planner decides whether to close without it. True when the
    /// program may close.
    bool saveBeforeExit();

    /// The grid's plan as 24 digits, hour 0 first.
    QString planString() const;
    /// Puts @p plan into the grid, one cell per character (-1 for a
    /// character that is not a digit); taken only when it has 24 characters.
    void setPlanString(const QString &plan);

    QString taskName() const { return m_taskName; }
    int deviceIndex() const { return m_deviceIndex; }

signals:
    void signalChanngedReslut();
    /// A store or copy was refused because the task's device file no longer
    /// holds the row's entry at its position; the planner was told. The
    /// device list reads the task again.
    void entryChangedOutside();

public slots:
    /// Escape and every other end of the dialog store the change first; the
    /// panel stays when it cannot be stored.
    void done(int result) override;

private slots:
    void schedulePlan();
    void eventPlan();
    void noPlan();
    void copyTo();
    void onConfirm();

private:
    using Outcome = RecordPlans::Outcome;

    void open(const QString &taskName, int deviceIndex, const std::optional<DeviceInfo> &shown);
    /// The facade for the device shown, with its row when the device list
    /// gave one.
    RecordPlans plans() const;
    bool load(QString &reason);
    Outcome save(QString &reason);
    /// save(), telling the planner what went wrong. False when the change
    /// could not be stored and must stay in the panel.
    bool storeOrTell();
    /// Forgets the device and clears the grid to no recording.
    void letGo();
    void setPaintType(int type);
    QString notStoredText(const QString &reason) const;
    QString movedText(const QString &reason) const;

    const std::unique_ptr<Ui::RecordPlanConfigUI> m_form;
    QString m_taskName;
    int m_deviceIndex = -1;
    // The device-list row's entry, when the list gave one.
    std::optional<DeviceInfo> m_shown;

    // The device is loaded and what the planner changes belongs to it.
    bool m_loaded = false;
    // A change could not be stored and is still shown.
    bool m_unsaved = false;
    // The stored plan and the grid as they were when the device was loaded
    // or last stored: what differs is the planner's change.
    QString m_storedPlan;
    std::vector<kivui::RecordCell> m_shownCells;
    // The planner chose an event frequency since then.
    bool m_frenChosen = false;
    // A failure was told during the current event.
    bool m_told = false;
};

} // namespace kiv
