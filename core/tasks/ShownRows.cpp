/*
 * Compares stored device entries and streams with the copies a window shows, and words the
 * messages used when they no longer match. Editors call holdsShownDevice() with their open
 * TaskDeviceFile before writing. movedDeviceText() and movedStreamText() then build the refusal
 * reason, shown to the user with positions counted from 1.
 */
#include "ShownRows.h"

#include <QCoreApplication>

namespace kiv {

bool isShownDevice(const DeviceInfo &stored, const DeviceInfo &shown)
{
    // Each of these six fields must match; a change to any one of them counts as moved.
    return stored.deviceType == shown.deviceType && stored.remark == shown.remark &&
           stored.mainType == shown.mainType && stored.count == shown.count &&
           stored.mainStream == shown.mainStream && stored.subStream == shown.subStream;
}

bool isShownStream(const DevStream &stored, const DevStream &shown)
{
    return stored.useCode == shown.useCode && stored.streamCount == shown.streamCount &&
           stored.resolution == shown.resolution && stored.frameRate == shown.frameRate &&
           stored.bitRate == shown.bitRate;
}

bool holdsShownDevice(TaskDeviceFile &file, int index, const DeviceInfo &shown)
{
    DeviceInfo stored;
    // An index the file holds no device for reads as false, so a removed entry is reported as
    // moved.
    return file.device(index, stored) && isShownDevice(stored, shown);
}

QString movedDeviceText(int index, const DeviceInfo &shown)
{
    // The index is shown from 1, so index 0 appears as device 1, with the shown device type in
    // brackets.
    return QCoreApplication::translate("ShownRows",
                                       "The task's devices were changed outside this window: "
                                       "device %1 (%2) is no longer what the window shows. "
                                       "Nothing was changed.")
        .arg(QString::number(index + 1), shown.deviceType);
}

QString movedStreamText(int index, int stream)
{
    // Both positions are shown from 1: device index 1 and stream 0 appear as stream 2-1.
    return QCoreApplication::translate("ShownRows",
                                       "The task's devices were changed outside this window: "
                                       "stream %1-%2 is no longer what the window shows. Nothing "
                                       "was changed.")
        .arg(QString::number(index + 1), QString::number(stream + 1));
}

QString shownAgainText()
{
    return QCoreApplication::translate("ShownRows",
                                       "The devices are shown again as they are stored.");
}

} // namespace kiv
