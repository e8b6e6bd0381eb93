/*
 * Applies the device list's and add-device dialog's edits to one task's device file: each public
 * call builds a fresh TaskDeviceFile for the task name, makes one change, and saves it with
 * close(). The row-based overloads of remove() and setField() first call holdsShownDevice() to
 * check that the file still holds the shown entry at that index. If it does not, they return Moved
 * with movedDeviceText(). The plain overloads pass a null shown pointer, which skips that check.
 * Failures pass the file's lastError() into the optional reason through result().
 */
#include "DeviceEntries.h"

#include "CoreLogging.h"
#include "Limits.h"
#include "ShownRows.h"

#include <QCoreApplication>

namespace kiv {

namespace {

/// @p done as the result of a change of @p file that has been saved (or
/// failed); @p reason gets the file's account of a failure.
bool result(const TaskDeviceFile &file, bool done, QString *reason)
{
    // Only a failure writes the reason, so the caller's string is left untouched on success.
    if (!done && reason)
        *reason = file.lastError();
    return done;
}

// Used by both row-based checks: fills the optional reason with the given text and always reports
// Moved.
DeviceEntries::Outcome moved(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return DeviceEntries::Outcome::Moved;
}

} // namespace

DeviceEntries::DeviceEntries(const QString &taskName) : m_taskName(taskName)
{
}

// Opens its own file just to count. A file that does not open or cannot count gives false, which
// leaves any refusal to the later write.
bool DeviceEntries::wouldExceedTotal(qint64 added, qint64 removed) const
{
    TaskDeviceFile file(m_taskName);
    qint64 total = 0;
    if (!file.isOpen() || !file.totalCount(total))
        return false;
    return limits::exceedsTaskTotal(total, added, removed);
}

bool DeviceEntries::append(const DeviceInfo &info, QString *reason) const
{
    TaskDeviceFile file(m_taskName);
    qint64 total = 0;
    // When the total cannot be read, the limit check is skipped and the add below is not attempted
    // either, so the failure reason comes from the file.
    const bool counted = file.isOpen() && file.totalCount(total);
    // The message states the total the task would reach, for example 90 stored plus a count of 20
    // gives 110, against limits::kMaxTaskDevices.
    if (counted && limits::exceedsTaskTotal(total, info.count)) {
        // Whatever adds a device keeps the task at its total or under it.
        if (reason)
            *reason = QCoreApplication::translate("DeviceEntries",
                                                  "The task would then hold %1 devices, more than "
                                                  "the %2 a task may hold. Nothing was changed.")
                          .arg(total + info.count)
                          .arg(limits::kMaxTaskDevices);
        return false;
    }
    bool added = counted && file.addDevice(info);
    // close() is what saves the added entry; a failed close is logged and reported as a failed
    // add.
    if (added && !file.close()) {
        qCDebug(lcCore) << "cannot store the new device of" << m_taskName << ":"
                        << file.lastError();
        added = false;
    }
    return result(file, added, reason);
}

bool DeviceEntries::remove(int index, QString *reason) const
{
    // With no shown entry, Moved cannot arise, so false here always means Failed.
    return removeEntry(index, nullptr, reason) == Outcome::Stored;
}

DeviceEntries::Outcome DeviceEntries::remove(int index, const DeviceInfo &shown,
                                             QString *reason) const
{
    return removeEntry(index, &shown, reason);
}

bool DeviceEntries::setField(int index, Field field, const QString &text, QString *reason) const
{
    // Passes no shown entry, so the outcome is only Stored or Failed.
    return storeField(index, nullptr, field, text, reason) == Outcome::Stored;
}

DeviceEntries::Outcome DeviceEntries::setField(int index, const DeviceInfo &shown, Field field,
                                               const QString &text, QString *reason) const
{
    return storeField(index, &shown, field, text, reason);
}

DeviceInfo DeviceEntries::withField(DeviceInfo info, Field field, const QString &text)
{
    switch (field) {
    case Remark:
        info.remark = text;
        break;
    case Count:
        // toInt with base 10 gives 0 for text that is not a whole decimal number, so "12a" or an
        // empty field becomes a count of 0.
        info.count = text.toInt(nullptr, 10);
        break;
    case MainStream:
        info.mainStream = text.toInt(nullptr, 10);
        break;
    case SubStream:
        info.subStream = text.toInt(nullptr, 10);
        break;
    }
    return info;
}

DeviceEntries::Outcome DeviceEntries::removeEntry(int index, const DeviceInfo *shown,
                                                  QString *reason) const
{
    TaskDeviceFile file(m_taskName);
    // The shown check needs an open file. If the file did not open, the check is skipped,
    // removeDevice() fails, and the outcome is Failed with the file's reason.
    if (shown && file.isOpen() && !holdsShownDevice(file, index, *shown))
        return moved(reason, movedDeviceText(index, *shown));
    bool removed = file.removeDevice(index);
    if (removed && !file.close()) {
        qCDebug(lcCore) << "cannot remove device" << index << "of" << m_taskName << ":"
                        << file.lastError();
        removed = false;
    }
    return result(file, removed, reason) ? Outcome::Stored : Outcome::Failed;
}

DeviceEntries::Outcome DeviceEntries::storeField(int index, const DeviceInfo *shown, Field field,
                                                 const QString &text, QString *reason) const
{
    TaskDeviceFile file(m_taskName);
    if (shown && file.isOpen() && !holdsShownDevice(file, index, *shown))
        return moved(reason, movedDeviceText(index, *shown));
    // The text as the entry's field, the same way withField() takes it.
    const DeviceInfo value = withField(DeviceInfo(), field, text);
    bool written = false;
    switch (field) {
    case Remark:
        written = file.setRemark(value.remark, index);
        break;
    case Count:
        written = file.setCount(value.count, index);
        break;
    case MainStream:
        written = file.setMainStream(value.mainStream, index);
        break;
    case SubStream:
        written = file.setSubStream(value.subStream, index);
        break;
    }
    // The setter changes the open file, and close() saves it; a failed save turns a successful
    // write into Failed.
    if (written && !file.close()) {
        qCDebug(lcCore) << "cannot store the edit of" << m_taskName << ":" << file.lastError();
        written = false;
    }
    return result(file, written, reason) ? Outcome::Stored : Outcome::Failed;
}

} // namespace kiv
