// The stream editor's changes to one device entry's streams, checked against what it shows.
#pragma once

#include "TaskDeviceFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace kiv {

/// The streams of one device entry of a task as the stream editor changes
/// them, each change in one save of the task's device file. Every stream a
/// change touches is looked up before the first write, so a stream that is
/// gone fails the change with nothing written. A failed change gives the
/// file's own reason (empty when it gave none, as for a stream that is gone).
///
/// Made from what a window shows (the device's row and its stream table), a
/// change is refused, nothing changed, when the file no longer holds that
/// device, or a stream the change touches, at its position; moved() then
/// says so and the reason is movedDeviceText() or movedStreamText().
class DeviceStreams
{
public:
    DeviceStreams(const QString &taskName, int deviceIndex);
    /// Changes made from the window that shows the device as @p shownDevice
    /// and its streams, in order, as @p shownStreams.
    DeviceStreams(const QString &taskName, int deviceIndex, const DeviceInfo &shownDevice,
                  const QVector<DevStream> &shownStreams);

    /// Replaces @p streams with the entry's streams. False when the file
    /// cannot be read or has no such entry.
    bool read(QVector<DevStream> &streams) const;
    /// True when the last change was refused because the device, or a
    /// stream it touches, is no longer the one the window shows.
    bool moved() const { return m_moved; }
    /// Appends @p stream to the entry.
    bool add(const DevStream &stream, QString *reason = nullptr) const;
    /// Removes stream @p s.
    bool remove(int s, QString *reason = nullptr) const;
    /// Gives each stream of @p streams the use code at the same position of
    /// @p useCodes, in one save.
    bool setUseCodes(const QList<int> &streams, const QStringList &useCodes,
                     QString *reason = nullptr) const;
    bool setStreamCount(int s, int count, QString *reason = nullptr) const;
    bool setBitRate(int s, int bitRate, QString *reason = nullptr) const;
    /// Stores a chosen frame rate with the bit rate estimated for it.
    bool setFrameRate(int s, const QString &frameRate, int bitRate,
                      QString *reason = nullptr) const;
    /// Stores a chosen resolution with the bit rate estimated for it and,
    /// unless @p frameRate is null, the frame rate the choice resets to.
    bool setResolution(int s, const QString &resolution, const QString &frameRate, int bitRate,
                       QString *reason = nullptr) const;

private:
    bool store(const QList<int> &streams, const std::function<bool(TaskDeviceFile &)> &write,
               QString *reason) const;

    /// Empty when the file holds the device and the streams @p streams as
    /// shown (or nothing was shown); otherwise why the change is refused.
    QString shownProblem(TaskDeviceFile &file, const QVector<DevStream> &held,
                         const QList<int> &streams) const;

    QString m_taskName;
    int m_deviceIndex = 0;
    std::optional<DeviceInfo> m_shownDevice;
    QVector<DevStream> m_shownStreams;
    mutable bool m_moved = false;
};

} // namespace kiv
