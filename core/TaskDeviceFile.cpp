/*
 * Reads and edits a task's device file, an XML document whose root holds one entry per device with
 * its type, remark, count, stream bit rates, record plan and event frequency, and optionally a
 * stream list and stand, shield and lens blocks. The static readRecords tries four sources in
 * turn: records KeptRecords already holds, a document kept open by an edit, the constructor for a
 * missing or empty file, and a stream over the file, whose result it then keeps with the file's
 * stamp. Instance methods first check isOpen. Readers look devices up through readNode, and
 * editors through deviceNode, calling markChanged before they alter the tree. deviceNode remembers
 * the last device it found so later lookups walk forward from it, and removeDevice clears that
 * memory through forgetNodes.
 */
#include "TaskDeviceFile.h"

#include "CoreLogging.h"
#include "DeviceFileFormat.h"
#include "DeviceFileReader.h"
#include "TaskName.h"

#include <File.h>
#include <TargetPath.h>

#include <QFile>

using namespace devicefile;

namespace {

// Record plan given to every device addDevice creates: 24 characters, each '1'.
const QString kDefaultPlan = QStringLiteral("111111111111111111111111");

// Parses in base 10 only. Empty or non-numeric text reads as 0, as QString::toInt does on failure.
int toInt(const XmlNode &node)
{
    return node.text().toInt(nullptr, 10);
}

void readStream(const XmlNode &node, DevStream &out)
{
    // Built once. The indices read below follow this order, so a tag added or moved here must be
    // matched there.
    static const QVector<QString> tags = {kUseCode, kStreamCount, kResolution, kFrameRate,
                                          kBitRate};
    // The reads below rely on v holding one node per tag, in the order of tags.
    const QVector<XmlNode> v = node.childrenByName(tags);
    out.useCode = v.at(0).text();
    out.streamCount = toInt(v.at(1));
    out.resolution = v.at(2).text();
    out.frameRate = v.at(3).text();
    out.bitRate = toInt(v.at(4));
}

} // namespace

// A task's file is read entry by entry: an edit then parses only the
// entries it changes, and saves the others as they were read.
TaskDeviceFile::TaskDeviceFile(const QString &taskName)
    : XmlDataFile(filePath(taskName), kRoot, Opening::ReadOrCreate, scanDeviceEntries)
{
    // A refused name leaves an empty path. The object is still built, and this log line is the
    // only sign of the refusal.
    if (path().isEmpty())
        qCDebug(lcCore) << "refused task name for a device file:" << taskName;
}

// Logs nothing for a refused name. readRecords uses this with KeptOnly to reach a document an edit
// still holds without reading the file.
TaskDeviceFile::TaskDeviceFile(const QString &taskName, Opening opening)
    : XmlDataFile(filePath(taskName), kRoot, opening, scanDeviceEntries)
{
}

bool TaskDeviceFile::readRecords(const QString &taskName, DeviceParts parts,
                                 QVector<DeviceRecord> &out, QString *reason,
                                 XmlFileProblem *problem)
{
    out.clear();
    // Clears out on every failure so a caller never sees part of a read. reason and problem are
    // filled only when given.
    const auto fail = [&](XmlFileProblem found, const QString &why) {
        out.clear();
        if (reason)
            *reason = why;
        if (problem)
            *problem = found;
        return false;
    };
    const QString path = filePath(taskName);
    if (path.isEmpty()) {
        qCDebug(lcCore) << "refused task name for a device file:" << taskName;
        // A refused name fails with no problem and an empty reason; only the log records it.
        return fail(XmlFileProblem::None, QString());
    }
    const auto done = [&] {
        if (reason)
            reason->clear();
        if (problem)
            *problem = XmlFileProblem::None;
        return true;
    };
    // Records already held for this path and these parts are returned with no file access at all.
    if (KeptRecords::instance().find(path, parts, out))
        return done();
    {
        // A document kept by an edit a moment ago is walked rather than the
        // file read once more.
        TaskDeviceFile kept(taskName, Opening::KeptOnly);
        // If the kept document cannot give the records, the file is read as if nothing were kept.
        if (kept.isOpen() && kept.records(parts, out))
            return done();
    }
    // Whatever the constructor does to a file that is missing or empty, and
    // says when it cannot, happens as it always has.
    qint64 size = 0;
    // Only a missing file or a regular file of size 0 goes through the ReadOrCreate constructor.
    // Any other state falls through to streaming, which reports its own problem.
    if (const KavrinGUIToolkit::FileState state = KavrinGUIToolkit::StateOfFile(path, &size);
        state == KavrinGUIToolkit::FileState::Missing ||
        (state == KavrinGUIToolkit::FileState::Regular && size == 0)) {
        TaskDeviceFile file(taskName);
        if (!file.isOpen())
            return fail(file.problem(), file.lastError());
        if (!file.records(parts, out))
            return fail(XmlFileProblem::None, QString());
        // Records from this path are not handed to KeptRecords, unlike those streamed below.
        return done();
    }
    // Filled by streamDeviceRecords with the stamp of the file it read. The records are kept under
    // that stamp.
    FileStamp stamp;
    const XmlFileProblem found = streamDeviceRecords(path, parts, out, &stamp);
    if (found != XmlFileProblem::None)
        return fail(found, openProblemText(found, path));
    KeptRecords::instance().keep(path, parts, out, stamp);
    return done();
}

// Fills out with one record per device, giving only the parts asked for. False when the document
// is not open or any requested part cannot be read.
bool TaskDeviceFile::records(DeviceParts parts, QVector<DeviceRecord> &out)
{
    // A document as it was read or saved is scanned as its file would be.
    if (const QByteArray *bytes = root().bytesAsRead();
        bytes && readDeviceRecords(*bytes, parts, out))
        return true;
    // Reached when there are no bytes as read, or readDeviceRecords could not scan them. The tree
    // is then walked node by node.
    QVector<DeviceInfo> infos;
    // The scan above may have filled out partly before failing.
    out.clear();
    if (!devices(infos))
        return false;
    // Parts not asked for stay at their default values.
    out.resize(infos.size());
    for (int i = 0; i < infos.size(); ++i) {
        DeviceRecord &record = out[i];
        record.info = infos.at(i);
        // streams appends, so each record's list starts from the empty one resize created.
        if (parts.testFlag(DevicePart::Streams) && !streams(i, record.streams))
            return false;
        if (parts.testFlag(DevicePart::PlanAndFrequency) &&
            (!recordPlan(i, record.recordPlan) || !eventFren(i, record.eventFren)))
            return false;
        if (parts.testFlag(DevicePart::Accessories)) {
            // Each pair binds a block's tags to the record field it fills. A device without that
            // block gets present false, and the read still succeeds.
            const std::pair<const AccessoryTags &, DeviceAccessory &> blocks[] = {
                {kStand, record.stand}, {kShield, record.shield}, {kLens, record.lens}};
            for (const auto &[tags, accessory] : blocks) {
                accessory.present = this->accessory(i, tags.block, tags.type, tags.count,
                                                    accessory.type, accessory.count);
            }
        }
    }
    return true;
}

// For a valid name "A" the path is the target path followed by "Task/A.xml". An invalid name gives
// an empty string, which every caller here checks before touching a file.
QString TaskDeviceFile::filePath(const QString &taskName)
{
    if (!isValidTaskName(taskName))
        return QString();
    return KavrinGUIToolkit::GetTargetPath() + QStringLiteral("Task/") + taskName +
           QStringLiteral(".xml");
}

// Removing a device shifts the positions of those after it. The remembered index and node would
// then point at the wrong element.
void TaskDeviceFile::forgetNodes()
{
    m_cachedIndex = -1;
    m_cachedDevice = XmlNode();
}

bool TaskDeviceFile::removeFile(const QString &taskName)
{
    const QString path = filePath(taskName);
    if (path.isEmpty())
        return false;
    return QFile::remove(path);
}

bool TaskDeviceFile::renameFile(const QString &oldName, const QString &newName)
{
    const QString from = filePath(oldName);
    const QString to = filePath(newName);
    if (from.isEmpty() || to.isEmpty())
        return false;
    return QFile::rename(from, to);
}

// In read-by-entry mode the root is asked directly and nothing is remembered. Otherwise, with
// device 3 remembered and device 5 asked for, the walk takes two nextSiblingElement steps. Asking
// for device 2 starts again from the root. Only a found node replaces the remembered one.
XmlNode TaskDeviceFile::deviceNode(int dev) const
{
    if (dev < 0)
        return XmlNode();
    if (root().isReadByEntry())
        return root().childAt(dev);
    XmlNode node;
    if (m_cachedIndex >= 0 && dev >= m_cachedIndex) {
        node = m_cachedDevice;
        for (int i = m_cachedIndex; i < dev && !node.isNull(); ++i)
            node = node.nextSiblingElement();
    } else {
        node = root().childAt(dev);
    }
    if (!node.isNull()) {
        m_cachedIndex = dev;
        m_cachedDevice = node;
    }
    return node;
}

// In read-by-entry mode this uses readChildAt rather than childAt. Outside that mode it is the
// same as deviceNode.
XmlNode TaskDeviceFile::readNode(int dev) const
{
    if (dev >= 0 && root().isReadByEntry())
        return root().readChildAt(dev);
    return deviceNode(dev);
}

// s counts from 0 among the children of the device's stream list.
XmlNode TaskDeviceFile::streamNode(const XmlNode &device, int s)
{
    return device.childByName(kStreamList).childAt(s);
}

// Whether the value was written is decided by setChildText.
bool TaskDeviceFile::setDeviceValue(int dev, const QString &tag, const QString &value)
{
    return isOpen() && setChildText(deviceNode(dev), tag, value);
}

bool TaskDeviceFile::setStreamValue(int dev, int s, const QString &tag, const QString &value)
{
    return isOpen() && setChildText(streamNode(deviceNode(dev), s), tag, value);
}

// ---- devices ----

bool TaskDeviceFile::addDevice(const DeviceInfo &info)
{
    if (!isOpen())
        return false;
    // Marked before the tree changes. The new entry goes after all existing ones, so positions of
    // earlier devices, and the one deviceNode remembers, stay valid.
    markChanged();
    XmlNode device = root().addChild(kDevice);
    device.addChild(kDeviceType).setText(info.deviceType);
    device.addChild(kRemark).setText(info.remark);
    device.addChild(kMainType).setText(info.mainType);
    device.addChild(kCount).setInt(info.count);
    device.addChild(kMainStream).setInt(info.mainStream);
    device.addChild(kSubStream).setInt(info.subStream);
    // A new device starts with the default plan and an event frequency of 100. It has no stream
    // list or accessory block until addStream or setAccessory adds one.
    device.addChild(kRecordPlan).setText(kDefaultPlan);
    device.addChild(kEventFren).setInt(100);
    return true;
}

// The result of each addDevice is ignored. Once the document is open this is true, even for an
// empty infos, which changes nothing.
bool TaskDeviceFile::addDevices(const QVector<DeviceInfo> &infos)
{
    if (!isOpen())
        return false;
    for (const DeviceInfo &info : infos)
        addDevice(info);
    return true;
}

bool TaskDeviceFile::device(int dev, DeviceInfo &out)
{
    if (!isOpen())
        return false;
    // Indexed below in this order.
    static const QVector<QString> tags = {kDeviceType, kRemark,     kMainType,
                                          kCount,      kMainStream, kSubStream};
    const XmlNode node = readNode(dev);
    if (node.isNull())
        return false;
    const QVector<XmlNode> v = node.childrenByName(tags);
    out.deviceType = v.at(0).text();
    out.remark = v.at(1).text();
    out.mainType = v.at(2).text();
    out.count = toInt(v.at(3));
    out.mainStream = toInt(v.at(4));
    out.subStream = toInt(v.at(5));
    return true;
}

// Appends to out without clearing it. On the first device that cannot be read it stops, leaving
// the devices appended so far.
bool TaskDeviceFile::devices(QVector<DeviceInfo> &out)
{
    if (!isOpen())
        return false;
    const int n = root().childCount();
    out.reserve(out.size() + n);
    for (int i = 0; i < n; ++i) {
        DeviceInfo info;
        if (!device(i, info))
            return false;
        out.append(info);
    }
    return true;
}

bool TaskDeviceFile::deviceCount(int &count)
{
    if (!isOpen())
        return false;
    count = root().childCount();
    return true;
}

// Adds to count rather than setting it, so the caller starts it at 0. Empty parts read only each
// device's info. When reading fails, count is left as it was.
bool TaskDeviceFile::totalCount(qint64 &count)
{
    if (!isOpen())
        return false;
    // In 64 bits: a hand-edited count near the int limit must not wrap the sum
    // negative and slip under the per-task limit.
    QVector<DeviceRecord> read;
    if (!records({}, read))
        return false;
    for (const DeviceRecord &record : std::as_const(read))
        count += record.info.count;
    return true;
}

bool TaskDeviceFile::setRemark(const QString &remark, int dev)
{
    return setDeviceValue(dev, kRemark, remark);
}

bool TaskDeviceFile::setCount(int count, int dev)
{
    return setDeviceValue(dev, kCount, QString::number(count));
}

bool TaskDeviceFile::setMainStream(int bitRate, int dev)
{
    return setDeviceValue(dev, kMainStream, QString::number(bitRate));
}

bool TaskDeviceFile::setSubStream(int bitRate, int dev)
{
    return setDeviceValue(dev, kSubStream, QString::number(bitRate));
}

bool TaskDeviceFile::setThirdStream(int bitRate, int dev)
{
    return setDeviceValue(dev, kThirdStream, QString::number(bitRate));
}

bool TaskDeviceFile::removeDevice(int dev)
{
    if (!isOpen())
        return false;
    // By element position, so a comment or stray text before the entry never
    // shifts which device goes.
    const XmlNode node = deviceNode(dev);
    if (node.isNull())
        return false;
    // Marked only once the device is found, so removing a device that is not there changes
    // nothing.
    markChanged();
    root().removeChild(node);
    // Called after the removal so the next deviceNode call looks up from the root.
    forgetNodes();
    return true;
}

// ---- record plan and event frequency ----

bool TaskDeviceFile::recordPlan(int dev, QString &plan)
{
    if (!isOpen())
        return false;
    const XmlNode device = readNode(dev);
    if (device.isNull())
        return false;
    plan = device.childByName(kRecordPlan).text();
    return true;
}

bool TaskDeviceFile::setRecordPlan(const QString &plan, int dev)
{
    return setDeviceValue(dev, kRecordPlan, plan);
}

// Adds a further record plan child even when the device already has one; nothing is replaced.
bool TaskDeviceFile::addRecordPlan(const QString &plan, int dev)
{
    if (!isOpen())
        return false;
    XmlNode device = deviceNode(dev);
    if (device.isNull())
        return false;
    markChanged();
    device.addChild(kRecordPlan).setText(plan);
    return true;
}

// Returns the frequency as text, as stored; it is not parsed.
bool TaskDeviceFile::eventFren(int dev, QString &fren)
{
    if (!isOpen())
        return false;
    const XmlNode device = readNode(dev);
    if (device.isNull())
        return false;
    fren = device.childByName(kEventFren).text();
    return true;
}

bool TaskDeviceFile::setEventFren(int dev, const QString &fren)
{
    return setDeviceValue(dev, kEventFren, fren);
}

// ---- streams ----

bool TaskDeviceFile::addStream(const DevStream &stream, int dev)
{
    if (!isOpen())
        return false;
    XmlNode device = deviceNode(dev);
    if (device.isNull())
        return false;
    markChanged();
    // The stream list is created with the first stream a device gets.
    XmlNode list = device.childByName(kStreamList);
    if (list.isNull())
        list = device.addChild(kStreamList);
    XmlNode node = list.addChild(kStream);
    node.addChild(kUseCode).setText(stream.useCode);
    node.addChild(kStreamCount).setInt(stream.streamCount);
    node.addChild(kResolution).setText(stream.resolution);
    node.addChild(kFrameRate).setText(stream.frameRate);
    node.addChild(kBitRate).setInt(stream.bitRate);
    return true;
}

// Only finding the stream decides the result. The five setChildText results are ignored, so true
// does not mean every field was written.
bool TaskDeviceFile::setStream(const DevStream &stream, int dev, int s)
{
    if (!isOpen())
        return false;
    const XmlNode node = streamNode(deviceNode(dev), s);
    if (node.isNull())
        return false;
    setChildText(node, kUseCode, stream.useCode);
    setChildText(node, kStreamCount, QString::number(stream.streamCount));
    setChildText(node, kResolution, stream.resolution);
    setChildText(node, kFrameRate, stream.frameRate);
    setChildText(node, kBitRate, QString::number(stream.bitRate));
    return true;
}

bool TaskDeviceFile::stream(int dev, int s, DevStream &out)
{
    if (!isOpen())
        return false;
    const XmlNode node = streamNode(readNode(dev), s);
    if (node.isNull())
        return false;
    readStream(node, out);
    return true;
}

// Appends to out without clearing it, so a caller reusing a vector gets the new streams after the
// old ones.
bool TaskDeviceFile::streams(int dev, QVector<DevStream> &out)
{
    if (!isOpen())
        return false;
    const XmlNode device = readNode(dev);
    if (device.isNull())
        return false;
    // One walk over the device's list: the calculators read every stream of
    // every device, so no stream is looked up from the start again.
    const XmlNode list = device.childByName(kStreamList);
    for (XmlNode node = list.childAt(0); !node.isNull(); node = node.nextSiblingElement()) {
        DevStream st;
        readStream(node, st);
        out.append(st);
    }
    return true;
}

bool TaskDeviceFile::removeStream(int dev, int s)
{
    if (!isOpen())
        return false;
    // Looked up for reading first: an entry taken for a change that is not
    // made would be saved anew for nothing.
    if (readNode(dev).childByName(kStreamList).childAt(s).isNull())
        return false;
    // The entry is taken for change only after the read above found the stream. The same device
    // and index therefore name the stream just checked.
    XmlNode list = deviceNode(dev).childByName(kStreamList);
    const XmlNode node = list.childAt(s);
    markChanged();
    list.removeChild(node);
    return true;
}

bool TaskDeviceFile::setUseCode(int dev, int s, const QString &useCode)
{
    return setStreamValue(dev, s, kUseCode, useCode);
}

bool TaskDeviceFile::setStreamCount(int dev, int s, int count)
{
    return setStreamValue(dev, s, kStreamCount, QString::number(count));
}

bool TaskDeviceFile::setResolution(int dev, int s, const QString &resolution)
{
    return setStreamValue(dev, s, kResolution, resolution);
}

bool TaskDeviceFile::setFrameRate(int dev, int s, const QString &frameRate)
{
    return setStreamValue(dev, s, kFrameRate, frameRate);
}

bool TaskDeviceFile::setBitRate(int dev, int s, int bitRate)
{
    return setStreamValue(dev, s, kBitRate, QString::number(bitRate));
}

// Adds into sum rather than setting it, so the caller starts it at 0. It is summed in 64 bits, as
// in totalCount.
bool TaskDeviceFile::streamCountSum(int dev, qint64 &sum)
{
    if (!isOpen())
        return false;
    const XmlNode device = readNode(dev);
    if (device.isNull())
        return false;
    const XmlNode list = device.childByName(kStreamList);
    for (XmlNode node = list.childAt(0); !node.isNull(); node = node.nextSiblingElement())
        sum += toInt(node.childByName(kStreamCount));
    return true;
}

// ---- accessories ----

bool TaskDeviceFile::setAccessory(int dev, const QString &block, const QString &typeTag,
                                  const QString &countTag, const QString &type, int count)
{
    if (!isOpen())
        return false;
    XmlNode device = deviceNode(dev);
    if (device.isNull())
        return false;
    markChanged();
    XmlNode node = device.childByName(block);
    if (node.isNull())
        node = device.addChild(block);
    setChildText(node, typeTag, type);
    setChildText(node, countTag, QString::number(count));
    return true;
}

// False when the block is missing, and type and count are then left untouched. records reads that
// false as the accessory being absent.
bool TaskDeviceFile::accessory(int dev, const QString &block, const QString &typeTag,
                               const QString &countTag, QString &type, int &count)
{
    if (!isOpen())
        return false;
    const XmlNode node = readNode(dev).childByName(block);
    if (node.isNull())
        return false;
    type = node.childByName(typeTag).text();
    count = toInt(node.childByName(countTag));
    return true;
}

// True both when the block is removed and when the device never had it. False only when the file
// is not open or the device is not found.
bool TaskDeviceFile::removeBlock(int dev, const QString &block)
{
    if (!isOpen())
        return false;
    const XmlNode read = readNode(dev);
    if (read.isNull())
        return false;
    // Only a real removal changes the file: clearing an accessory the device
    // does not have leaves the file as it is, and takes no entry for a
    // change.
    if (read.childByName(block).isNull())
        return true;
    XmlNode device = deviceNode(dev);
    markChanged();
    device.removeChildByTag(block);
    return true;
}

// These stand, shield and lens methods each pass their own block, type and count tags from
// DeviceFileFormat to the shared accessory methods.
bool TaskDeviceFile::setStand(int dev, const QString &type, int count)
{
    return setAccessory(dev, kStand.block, kStand.type, kStand.count, type, count);
}

bool TaskDeviceFile::stand(int dev, QString &type, int &count)
{
    return accessory(dev, kStand.block, kStand.type, kStand.count, type, count);
}

bool TaskDeviceFile::removeStand(int dev)
{
    return removeBlock(dev, kStand.block);
}

bool TaskDeviceFile::setShield(int dev, const QString &type, int count)
{
    return setAccessory(dev, kShield.block, kShield.type, kShield.count, type, count);
}

bool TaskDeviceFile::shield(int dev, QString &type, int &count)
{
    return accessory(dev, kShield.block, kShield.type, kShield.count, type, count);
}

bool TaskDeviceFile::removeShield(int dev)
{
    return removeBlock(dev, kShield.block);
}

bool TaskDeviceFile::setLens(int dev, const QString &type, int count)
{
    return setAccessory(dev, kLens.block, kLens.type, kLens.count, type, count);
}

bool TaskDeviceFile::lens(int dev, QString &type, int &count)
{
    return accessory(dev, kLens.block, kLens.type, kLens.count, type, count);
}

bool TaskDeviceFile::removeLens(int dev)
{
    return removeBlock(dev, kLens.block);
}
