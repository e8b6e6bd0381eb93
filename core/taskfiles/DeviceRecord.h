// A device entry of a task as every step that reads the device file takes it.
#pragma once

#include <QFlags>
#include <QString>
#include <QVector>

/// One device entry of a task.
struct DeviceInfo
{
    QString deviceType;
    QString remark;
    QString mainType;
    int count = 0;
    int mainStream = 0;
    int subStream = 0;

    void clear() { *this = DeviceInfo(); }
};

/// One stream of a device: use code ("1"/"0" for preview, record,
/// transmission), number of such streams, resolution, frame rate, Kbps.
struct DevStream
{
    QString useCode;
    int streamCount = 0;
    QString resolution;
    QString frameRate;
    int bitRate = 0;
};

/// One accessory of a device (stand, shield or lens) as its file holds it.
struct DeviceAccessory
{
    /// False when the device has no such accessory.
    bool present = false;
    QString type;
    int count = 0;
};

/// One device entry with all that the steps which read a task (the device
/// list, the calculators, the report, the edits) take from it; a part a read
/// did not ask for is left empty.
struct DeviceRecord
{
    DeviceInfo info;
    QVector<DevStream> streams;
    QString recordPlan;
    QString eventFren;
    DeviceAccessory stand;
    DeviceAccessory shield;
    DeviceAccessory lens;
};

/// The parts of a device entry a read takes besides the entry's own fields
/// (type, remark, class, count, bit rates).
enum class DevicePart {
    Streams = 0x1,
    PlanAndFrequency = 0x2,
    Accessories = 0x4,
};
Q_DECLARE_FLAGS(DeviceParts, DevicePart)
Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceParts)

/// Every part of an entry.
inline constexpr DeviceParts kAllDeviceParts =
    DevicePart::Streams | DevicePart::PlanAndFrequency | DevicePart::Accessories;
