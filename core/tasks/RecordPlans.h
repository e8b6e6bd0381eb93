// One device entry's record plan and event frequency, as the record-plan panel keeps them.
#pragma once

#include "RecordPlanCopy.h"
#include "TaskDeviceFile.h"

#include <QString>
#include <QVector>

#include <optional>

namespace kiv {

/// The record plan and event frequency of one device entry of a task, as the
/// record-plan panel reads and stores them and its copy-to dialog copies
/// them. The plan is 24 characters, one record type digit per hour from hour
/// 0 (0 no recording, 1 scheduled, 2 event); the frequency a percentage as
/// decimal text. Each call opens the task's device file and saves only what
/// it changed.
///
/// Made from a device-list row, a store or copy is refused, nothing
/// changed, when the file no longer holds the row's entry at its position.
class RecordPlans
{
public:
    /// What a store came to.
    enum class Outcome {
        /// Saved, or nothing to store.
        Stored,
        /// The task has no device at the position; nothing changed.
        DeviceGone,
        /// The file holds another entry than the row's at its position, or
        /// none; nothing changed, and the reason says so.
        Moved,
        /// The file cannot be read or saved; nothing changed, and the
        /// reason says why.
        Failed,
    };
    /// What store() did.
    struct Stored
    {
        Outcome outcome = Outcome::Stored;
        QString reason;
        /// Each value is written only when it differs from the stored one.
        bool planWritten = false;
        bool frenWritten = false;
        /// The plan the file holds once stored; null when nothing was read.
        QString plan;
    };

    RecordPlans(const QString &taskName, int deviceIndex);
    /// Stores and copies made from the row that shows the entry as @p shown.
    RecordPlans(const QString &taskName, int deviceIndex, const DeviceInfo &shown);

    QString taskName() const { return m_taskName; }
    int deviceIndex() const { return m_deviceIndex; }

    /// The stored plan and frequency; a value the entry lacks, or a device
    /// no longer in the task, reads as empty text. False when the file
    /// cannot be read, @p reason then saying why.
    bool read(QString &plan, QString &fren, QString *reason = nullptr) const;
    /// Stores @p plan unless it is null and @p fren unless it is null, each
    /// only when it differs from what the file holds. Nothing is opened when
    /// both are null.
    Stored store(const QString &plan, const QString &fren) const;

    /// Every device of the task, in file order, for the copy-to list. False,
    /// @p out empty, when the file cannot be read.
    bool devices(QVector<DeviceInfo> &out) const;
    /// Copies the device's stored plan and frequency to @p targets, which
    /// the copy-to dialog lists, by position, as @p listed (see
    /// RecordPlanCopy::copy()). Without a row, the source is checked as
    /// @p listed has it.
    RecordPlanCopy copyTo(const QVector<int> &targets, const QVector<DeviceInfo> &listed) const;

    /// The plan text of the record types @p hours: the digit of each type,
    /// and 0, no recording, for a type that is no single digit, which is
    /// how the storage calculation counts it.
    static QString planText(const QVector<int> &hours);
    /// The plan to store once the planner changed the hours @p shownHours,
    /// shown for the stored text @p storedPlan, into @p hours: the changed
    /// hours as planText() has them, and the stored characters of the hours
    /// left alone (a character the panel shows as another type is not
    /// rewritten). All of planText() when the stored text does not have one
    /// character per hour.
    static QString paintedPlan(const QString &storedPlan, const QVector<int> &shownHours,
                               const QVector<int> &hours);

private:
    QString m_taskName;
    int m_deviceIndex = -1;
    std::optional<DeviceInfo> m_shown;
};

} // namespace kiv
