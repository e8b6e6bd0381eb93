// The "Copy to..." dialog: a device's stored record plan copied to the devices ticked.
#pragma once

#include <BaseDialogWithBottom.h>
#include <RecordPlans.h>

#include <QVector>

#include <memory>

namespace Ui {
class RecordPlanCopyWidget;
}

namespace kiv {

class RecordPlanCopyModel;

/// The "Copy to..." dialog of the record-plan editor: the task's devices
/// with tick boxes. Confirming writes the record plan and event frequency
/// stored for the source device to every other ticked device.
class RecordPlanCopyWidget : public KavrinGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    RecordPlanCopyWidget(const QString &taskName, int sourceIndex, QWidget *parent = nullptr);
    /// The dialog for the device of @p plans, whose row, when it has one,
    /// the copy is checked against as well as the rows listed here.
    explicit RecordPlanCopyWidget(const RecordPlans &plans, QWidget *parent = nullptr);
    ~RecordPlanCopyWidget() override;
    Q_DISABLE_COPY_MOVE(RecordPlanCopyWidget)

    /// False when the task's devices could not be read: the list is empty.
    bool devicesLoaded() const { return m_loaded; }
    /// True when a confirmed copy was refused because the task's device
    /// file no longer holds the source or a ticked device where the windows
    /// show it; the dialog then closed without copying.
    bool refusedAsMoved() const { return m_moved; }
    RecordPlanCopyModel *model() const { return m_model; }

private slots:
    void onConfirm();

private:
    void init();
    void tell(const QString &title, const QString &text);

    const std::unique_ptr<Ui::RecordPlanCopyWidget> m_form;
    RecordPlanCopyModel *m_model = nullptr;
    RecordPlans m_plans;
    QString m_taskName;
    int m_sourceIndex = -1;
    QVector<int> m_tickedRows;
    bool m_loaded = false;
    bool m_moved = false;
};

} // namespace kiv
