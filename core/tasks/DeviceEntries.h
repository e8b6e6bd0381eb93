// The device list's and add-device dialog's edits of a task's device entries.
#pragma once

#include "TaskDeviceFile.h"

#include <QString>

namespace kiv {

/// The device entries of one task as the device list and the add-device
/// dialog change them. Each call opens the task's device file, reads or
/// changes it and saves what it changed; a failed call changes nothing on
/// disk and gives its reason: the task total's, or the file's own (empty when
/// the file gave none, as for an entry that is not there).
///
/// An edit made from a row of a list shown earlier names the entry as the
/// row shows it: it is refused, nothing changed, when the file no longer
/// holds that entry at the row's position (isShownDevice()).
class DeviceEntries
{
public:
    /// The fields of an entry the device list edits in place.
    enum Field { Remark, Count, MainStream, SubStream };
    /// What an edit made from a row came to.
    enum class Outcome {
        Stored,
        /// The file holds another entry at the row's position, or none;
        /// the reason says so (movedDeviceText()).
        Moved,
        /// The file refused the edit or could not be saved; the file's
        /// reason, empty when it gave none.
        Failed,
    };

    explicit DeviceEntries(const QString &taskName);

    /// True when the task's devices, with @p added coming in and @p removed
    /// leaving, would be more than the task total. False when the file cannot
    /// give the task's total: the check then lets the change through, and the
    /// file refuses it if it must.
    bool wouldExceedTotal(qint64 added, qint64 removed = 0) const;
    /// Appends @p info as the last entry. Refused when the file cannot take
    /// it or the entry would take the task past its total.
    bool append(const DeviceInfo &info, QString *reason = nullptr) const;
    /// Removes entry @p index.
    bool remove(int index, QString *reason = nullptr) const;
    /// Removes entry @p index, shown by the planner's row as @p shown.
    Outcome remove(int index, const DeviceInfo &shown, QString *reason = nullptr) const;
    /// Stores @p text in field @p field of entry @p index: the remark as it
    /// is, a count or bit rate as its decimal number.
    bool setField(int index, Field field, const QString &text, QString *reason = nullptr) const;
    /// setField() made from a row that shows entry @p index as @p shown.
    Outcome setField(int index, const DeviceInfo &shown, Field field, const QString &text,
                     QString *reason = nullptr) const;
    /// @p info with @p text in field @p field, as setField() stores it.
    static DeviceInfo withField(DeviceInfo info, Field field, const QString &text);

private:
    Outcome removeEntry(int index, const DeviceInfo *shown, QString *reason) const;
    Outcome storeField(int index, const DeviceInfo *shown, Field field, const QString &text,
                       QString *reason) const;

    QString m_taskName;
};

} // namespace kiv
