/*
 * Applies the stream editor's changes to the streams of one device entry in a task's device file.
 * Every change goes through store(), which opens the file and reads the device's streams once. It
 * then checks the window's shown device and streams through shownProblem(), confirms that each
 * touched stream index exists, runs the change's write callback, and saves with close(). m_moved
 * records whether the last store() was refused for a moved entry, which moved() reports; it is
 * mutable so the const calls can set it. read() returns the streams without any shown checks.
 */
#include "DeviceStreams.h"

#include "ShownRows.h"

#include <algorithm>

namespace kiv {

DeviceStreams::DeviceStreams(const QString &taskName, int deviceIndex)
    : m_taskName(taskName), m_deviceIndex(deviceIndex)
{
}

DeviceStreams::DeviceStreams(const QString &taskName, int deviceIndex,
                             const DeviceInfo &shownDevice, const QVector<DevStream> &shownStreams)
    : m_taskName(taskName), m_deviceIndex(deviceIndex), m_shownDevice(shownDevice),
      m_shownStreams(shownStreams)
{
}

bool DeviceStreams::read(QVector<DevStream> &streams) const
{
    TaskDeviceFile file(m_taskName);
    int devices = 0;
    // The index is checked against the device count first, so a negative or too-large index reads
    // as false rather than as an empty list.
    return file.deviceCount(devices) && m_deviceIndex >= 0 && m_deviceIndex < devices &&
           file.streams(m_deviceIndex, streams);
}

QString DeviceStreams::shownProblem(TaskDeviceFile &file, const QVector<DevStream> &held,
                                    const QList<int> &streams) const
{
    // An object made with the short constructor has nothing shown, so no change is refused as
    // moved.
    if (!m_shownDevice)
        return QString();
    if (!holdsShownDevice(file, m_deviceIndex, *m_shownDevice))
        return movedDeviceText(m_deviceIndex, *m_shownDevice);
    // A stream the window shows is gone or holds other values; one it does
    // not show is refused below as not there.
    for (int s : streams) {
        // Only streams the window shows are compared. For example, with 3 shown streams and 2
        // held, stream 2 is reported as moved, while stream 5 falls through to the existence check
        // in store().
        if (s >= 0 && s < m_shownStreams.size() &&
            (s >= held.size() || !isShownStream(held.at(s), m_shownStreams.at(s))))
            return movedStreamText(m_deviceIndex, s);
    }
    return QString();
}

bool DeviceStreams::store(const QList<int> &streams,
                          const std::function<bool(TaskDeviceFile &)> &write, QString *reason) const
{
    // Reset on every call so moved() describes only this change.
    m_moved = false;
    TaskDeviceFile file(m_taskName);
    bool stored = false;
    if (file.isOpen()) {
        // Every stream is looked up before the first write: a write that
        // failed halfway would still be saved when the file closes. The
        // device's streams are read once for all of them.
        QVector<DevStream> held;
        // With no touched streams, as for add(), nothing is read and held stays empty. If the read
        // fails, stored becomes false, but the shown checks below still run.
        stored = streams.isEmpty() || file.streams(m_deviceIndex, held);
        if (const QString problem = shownProblem(file, held, streams); !problem.isEmpty()) {
            m_moved = true;
            if (reason)
                *reason = problem;
            return false;
        }
        // Every touched index must name a held stream. For example, with 2 held streams, an index
        // of 2 fails, and nothing is written.
        stored = stored && std::all_of(streams.cbegin(), streams.cend(),
                                       [&](int s) { return s >= 0 && s < held.size(); });
        // The callback runs only after all checks pass. A false from the write skips close(), so
        // nothing is saved.
        stored = stored && write(file) && file.close();
    }
    if (!stored && reason)
        *reason = file.lastError();
    return stored;
}

bool DeviceStreams::add(const DevStream &stream, QString *reason) const
{
    return store(
        {}, [&](TaskDeviceFile &file) { return file.addStream(stream, m_deviceIndex); }, reason);
}

bool DeviceStreams::remove(int s, QString *reason) const
{
    return store(
        {s}, [&](TaskDeviceFile &file) { return file.removeStream(m_deviceIndex, s); }, reason);
}

bool DeviceStreams::setUseCodes(const QList<int> &streams, const QStringList &useCodes,
                                QString *reason) const
{
    return store(
        streams,
        [&](TaskDeviceFile &file) {
            for (int i = 0; i < streams.size(); ++i) {
                // useCodes.value(i) gives an empty string wherever useCodes is shorter than
                // streams.
                if (!file.setUseCode(m_deviceIndex, streams.at(i), useCodes.value(i)))
                    return false;
            }
            return true;
        },
        reason);
}

bool DeviceStreams::setStreamCount(int s, int count, QString *reason) const
{
    return store(
        {s}, [&](TaskDeviceFile &file) { return file.setStreamCount(m_deviceIndex, s, count); },
        reason);
}

bool DeviceStreams::setBitRate(int s, int bitRate, QString *reason) const
{
    return store(
        {s}, [&](TaskDeviceFile &file) { return file.setBitRate(m_deviceIndex, s, bitRate); },
        reason);
}

bool DeviceStreams::setFrameRate(int s, const QString &frameRate, int bitRate,
                                 QString *reason) const
{
    return store(
        {s},
        [&](TaskDeviceFile &file) {
            // The bit rate is written before the frame rate. A false from either stops the chain,
            // and the file is not saved.
            return file.setBitRate(m_deviceIndex, s, bitRate) &&
                   file.setFrameRate(m_deviceIndex, s, frameRate);
        },
        reason);
}

bool DeviceStreams::setResolution(int s, const QString &resolution, const QString &frameRate,
                                  int bitRate, QString *reason) const
{
    return store(
        {s},
        [&](TaskDeviceFile &file) {
            // Only a null frameRate skips the frame-rate write; an empty but non-null one is still
            // written.
            return (frameRate.isNull() || file.setFrameRate(m_deviceIndex, s, frameRate)) &&
                   file.setBitRate(m_deviceIndex, s, bitRate) &&
                   file.setResolution(m_deviceIndex, s, resolution);
        },
        reason);
}

} // namespace kiv
