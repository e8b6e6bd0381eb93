/*
 * Reads and edits the device file of one task, by two routes. The static readRecords() serves
 * read-only callers from the shared KeptFiles cache, reading bytes from disk only when nothing
 * usable is kept. An open object is given a kept file in begin() and makes one Entry per entry
 * read, each remembering its position in those bytes. Reads go through recordOf(), and edits
 * through editOf(), which turns an entry's bytes into an XmlOutlineEdit and finds where its fields
 * stand; changed() then drops the entry's cached reading. When saved, assemble() splices only the
 * removed, changed and added entries into the bytes as read, and readBack() reads the result again
 * and checks each entry against what was meant.
 */
#include "TaskDeviceFile.h"

#include "CoreLogging.h"
#include "DeviceFileFormat.h"
#include "TaskFolderLock.h"
#include "TaskName.h"

#include <File.h>
#include <TargetPath.h>

#include <QFile>

using KavrinGUIToolkit::FileStamp;

using namespace devicefile;
using KavrinGUIToolkit::XmlOutline;
using KavrinGUIToolkit::XmlOutlineEdit;
using KavrinGUIToolkit::XmlTree;

namespace {

// Twenty-four '1' characters, the record plan every device made by addDevice() starts with.
const QString kDefaultPlan = QStringLiteral("111111111111111111111111");

// The accessory blocks in the order of DeviceEntryClaims::blocks.
const AccessoryTags *const kBlocks[] = {&kStand, &kShield, &kLens};
// Indices into kBlocks and DeviceEntryClaims::blocks; accessory() maps 0 to the stand, 1 to the
// shield and any other value to the lens.
constexpr int kStandIndex = 0;
constexpr int kShieldIndex = 1;
constexpr int kLensIndex = 2;

// The stream fields in the order of DeviceEntryClaims::Stream::fields.
const QString *const kStreamFields[] = {&kUseCode, &kStreamCount, &kResolution, &kFrameRate,
                                        &kBitRate};

// Builds one stream element with its five fields in the order of kStreamFields, numbers written in
// decimal; addStream() appends it to an entry's stream list.
XmlTree streamTree(const DevStream &stream)
{
    return XmlTree::element(kStream,
                            {XmlTree::field(kUseCode, stream.useCode),
                             XmlTree::field(kStreamCount, QString::number(stream.streamCount)),
                             XmlTree::field(kResolution, stream.resolution),
                             XmlTree::field(kFrameRate, stream.frameRate),
                             XmlTree::field(kBitRate, QString::number(stream.bitRate))});
}

} // namespace

TaskDeviceFile::TaskDeviceFile(const QString &taskName) : XmlDataFile(filePath(taskName), kRoot)
{
    // A refused name leaves the path empty; the object is still opened, and an empty path is the
    // sign of a refused name throughout this class.
    if (path().isEmpty())
        qCDebug(lcCore) << "refused task name for a device file:" << taskName;
    open();
}

TaskDeviceFile::~TaskDeviceFile()
{
    // Called here and not left to the base destructor: once a base destructor runs, virtual calls
    // no longer reach this class's overrides.
    closeOnDestruction();
}

bool TaskDeviceFile::readRecords(const QString &taskName, DeviceParts parts,
                                 QVector<DeviceRecord> &out, QString *reason,
                                 XmlFileProblem *problem)
{
    // Cleared first, so that every failing path leaves the caller with no devices rather than a
    // stale list.
    out.clear();
    const auto fail = [&](XmlFileProblem found, const QString &why) {
        out.clear();
        if (reason)
            *reason = why;
        if (problem)
            *problem = found;
        return false;
    };
    // A refused name is reported with no problem and no reason, unlike a file that cannot be read.
    const QString path = filePath(taskName);
    if (path.isEmpty()) {
        qCDebug(lcCore) << "refused task name for a device file:" << taskName;
        return fail(XmlFileProblem::None, QString());
    }
    const auto done = [&](const QVector<DeviceRecord> &records) {
        out = records;
        if (reason)
            reason->clear();
        if (problem)
            *problem = XmlFileProblem::None;
        return true;
    };
    KeptFiles &kept = KeptFiles::shared();
    // A kept reading serves the call when it holds every part asked for: read with
    // Streams|Accessories (0x5) and asked for Streams (0x1), 0x5 & 0x1 == 0x1 and it is used as it
    // stands.
    if (const std::optional<KeptFile> file = kept.find(path)) {
        const auto *read = dynamic_cast<const DeviceFileRead *>(file->reading.get());
        if (read && (read->parts & parts) == parts)
            return done(read->records);
        // The kept bytes read again for the parts asked for, and kept so.
        const std::shared_ptr<DeviceFileRead> more =
            readDeviceFile(file->bytes, parts | (read ? read->parts : DeviceParts()));
        // When the kept bytes do not read, the file falls through to being read from disk.
        if (more) {
            kept.keep(path, {file->bytes, more, file->stamp});
            return done(more->records);
        }
    }
    // Whatever the constructor does to a file that is missing or empty, and
    // says when it cannot, happens as it always has.
    qint64 size = 0;
    if (const KavrinGUIToolkit::FileState state = KavrinGUIToolkit::StateOfFile(path, &size);
        state == KavrinGUIToolkit::FileState::Missing ||
        (state == KavrinGUIToolkit::FileState::Regular && size == 0)) {
        // The object's constructor opens the file, so a missing or empty file is handled as when
        // any window opens it.
        TaskDeviceFile file(taskName);
        if (!file.isOpen())
            return fail(file.problem(), file.lastError());
        return done(file.m_read ? file.m_read->records : QVector<DeviceRecord>());
    }
    QByteArray bytes;
    FileStamp stamp;
    // The stamp is taken with the bytes, so what is kept below stands for exactly the bytes that
    // were read.
    if (const XmlFileProblem found = readFileBytes(path, &bytes, &stamp);
        found != XmlFileProblem::None)
        return fail(found, openProblemText(found, path));
    const std::shared_ptr<DeviceFileRead> read = readDeviceFile(bytes, parts);
    if (!read) {
        qCDebug(lcCore) << "file does not parse or is not a device list, left untouched:" << path;
        // A file that does not read as a device list is reported as damaged and is not written to.
        return fail(XmlFileProblem::Damaged, openProblemText(XmlFileProblem::Damaged, path));
    }
    // Kept with every part it was read with, so a later call asking for the same parts reads
    // nothing.
    kept.keep(path, {bytes, read, stamp});
    return done(read->records);
}

QString TaskDeviceFile::filePath(const QString &taskName)
{
    // Every caller takes an empty path as a refused name.
    if (!isValidTaskName(taskName))
        return QString();
    return KavrinGUIToolkit::GetTargetPath() + QStringLiteral("Task/") + taskName +
           QStringLiteral(".xml");
}

bool TaskDeviceFile::removeFile(const QString &taskName)
{
    const QString path = filePath(taskName);
    // A file whose task folder reports a change problem is not removed.
    if (path.isEmpty() || !TaskFolderLock::changeProblem(path).isEmpty())
        return false;
    return QFile::remove(path);
}

bool TaskDeviceFile::renameFile(const QString &oldName, const QString &newName)
{
    const QString from = filePath(oldName);
    const QString to = filePath(newName);
    // Refused when either name is invalid or the old file may not be changed; QFile::rename also
    // fails when a file of the new name already exists.
    if (from.isEmpty() || to.isEmpty() || !TaskFolderLock::changeProblem(from).isEmpty())
        return false;
    return QFile::rename(from, to);
}

// ---- the file ----

std::shared_ptr<const KeptReading> TaskDeviceFile::readBytes(const QByteArray &bytes) const
{
    // Reads only the entries' own fields; recordOf() reads the other parts of an entry on demand.
    return readDeviceFile(bytes, {});
}

void TaskDeviceFile::begin(const KeptFile &file)
{
    m_file = file;
    // Null when the kept reading is not a device list; count is then zero and the object holds no
    // entries.
    m_read = std::dynamic_pointer_cast<const DeviceFileRead>(file.reading);
    m_codec = KavrinGUIToolkit::XmlTextCodec::ofDocument(file.bytes);
    m_entries.clear();
    const int count = m_read ? int(m_read->records.size()) : 0;
    m_entries.resize(size_t(count));
    // Entry i starts as the i-th entry read; entries added later have no original position and are
    // appended on save.
    for (int i = 0; i < count; ++i)
        m_entries[size_t(i)].original = i;
}

void TaskDeviceFile::end()
{
    // Drops the shared bytes and reading so the object no longer holds them after closing.
    m_entries.clear();
    m_read.reset();
    m_file = KeptFile();
}

bool TaskDeviceFile::assemble(QByteArray *bytes, QString *)
{
    const XmlOutline &top = m_read->top;
    // Element 0 of the outline is the root, so entry i read from the bytes is element i + 1.
    const XmlOutline::Element &root = top.elements.first();
    KavrinGUIToolkit::XmlSplice splice(m_file.bytes, m_codec);
    // One flag per entry read: whether some Entry still refers to it, i.e. whether it survives the
    // save.
    std::vector<bool> kept(m_read->records.size(), false);
    bool added = false;
    for (const Entry &entry : m_entries) {
        if (entry.original >= 0)
            kept[size_t(entry.original)] = true;
        else
            added = true;
    }
    const int removed = int(std::count(kept.begin(), kept.end(), false));
    // Every entry removed, none added, and the root has no other nodes: for 3 entries and
    // root.nodes == 3 the content between the root tags goes whole, leaving no stray white space.
    if (removed > 0 && removed == root.nodes && !added) {
        // Nothing left under the root: its content goes whole.
        splice.replace(root.contentFrom, root.contentTo, QByteArray());
    } else {
        for (size_t i = 0; i < kept.size(); ++i) {
            // An entry removed takes the white space before it.
            if (!kept[i])
                splice.replace(top.elements.at(int(i) + 1).before, top.elements.at(int(i) + 1).to,
                               QByteArray());
        }
    }
    // Entries with no edit, or an unchanged one, keep their bytes as read; added entries go under
    // the root in the order they were added.
    for (const Entry &entry : m_entries) {
        if (entry.original >= 0 && entry.edit && entry.edit->changed()) {
            const XmlOutline::Element &read = top.elements.at(entry.original + 1);
            splice.replace(read.from, read.to, entry.edit->bytes());
        } else if (entry.original < 0) {
            splice.append(root, entry.edit->bytes());
        }
    }
    *bytes = splice.result();
    return true;
}

QString TaskDeviceFile::readBack(const QByteArray &bytes,
                                 std::shared_ptr<const KeptReading> *reading) const
{
    // The result read afresh with its own outline and tokenizer, as the next reader will read it.
    const std::shared_ptr<DeviceFileRead> read = readDeviceFile(bytes, {});
    if (!read)
        return QStringLiteral("the file does not read as a device list");
    // Entry i of the result must be m_entries[i]: removals leave the survivors in order and
    // additions come last, as assemble() wrote them. With 3 meant and 2 found the save is refused
    // as "3 entries meant, 2 read back".
    const int count = int(read->records.size());
    if (count != int(m_entries.size()))
        return QStringLiteral("%1 entries meant, %2 read back").arg(m_entries.size()).arg(count);
    for (int i = 0; i < count; ++i) {
        const Entry &entry = m_entries[size_t(i)];
        const XmlOutline::Element &at = read->top.elements.at(i + 1);
        const QByteArray written = bytes.mid(at.from, at.to - at.from);
        if (entry.original >= 0 && !(entry.edit && entry.edit->changed())) {
            // An entry no change touched: the bytes it was read from.
            const XmlOutline::Element &was = m_read->top.elements.at(entry.original + 1);
            if (QByteArrayView(m_file.bytes).sliced(was.from, was.to - was.from) != written)
                return QStringLiteral("entry %1 is not the one read").arg(i);
            continue;
        }
        // A changed or added entry is outlined alone and compared with its edit, which names the
        // first difference found.
        XmlOutline outline;
        if (!outlineDeviceEntry(written, m_codec, read->tokenizer, &outline))
            return QStringLiteral("entry %1 does not read").arg(i);
        if (const QString differs = entry.edit->difference(outline); !differs.isEmpty())
            return QStringLiteral("entry %1: %2").arg(i).arg(differs);
    }
    *reading = read;
    return QString();
}

bool TaskDeviceFile::hasDevice(int dev) const
{
    // Counts the object's current entries, added ones included and removed ones not.
    return isOpen() && dev >= 0 && dev < int(m_entries.size());
}

const DeviceRecord *TaskDeviceFile::recordOf(int dev, DeviceParts parts)
{
    if (!hasDevice(dev))
        return nullptr;
    Entry &entry = m_entries[size_t(dev)];
    // An untouched entry is served from the file-wide reading when it holds the parts asked for;
    // since readBytes() asks for none, asking for streams or accessories goes on to a reading of
    // the entry alone.
    if (!entry.edit && entry.original >= 0 && (m_read->parts & parts) == parts)
        return &m_read->records.at(entry.original);
    // That reading takes every part and is kept on the entry until changed() drops it, so the
    // pointer returned stays valid only until the entry is next changed or the entries change.
    if (!entry.read) {
        XmlOutline outline;
        if (entry.edit) {
            outline = entry.edit->outline();
        } else {
            const XmlOutline::Element &at = m_read->top.elements.at(entry.original + 1);
            if (!outlineDeviceEntry(m_file.bytes.mid(at.from, at.to - at.from), m_codec,
                                    m_read->tokenizer, &outline))
                return nullptr;
        }
        entry.read = std::make_shared<Read>();
        entry.read->record = readDeviceEntry(outline, &entry.read->claims);
    }
    return &entry.read->record;
}

XmlOutlineEdit *TaskDeviceFile::editOf(int dev, const DeviceEntryClaims **claims)
{
    if (!hasDevice(dev))
        return nullptr;
    Entry &entry = m_entries[size_t(dev)];
    // The first edit of an entry copies its bytes out of the file and outlines them with the
    // tokenizer that read the file.
    if (!entry.edit) {
        const XmlOutline::Element &at = m_read->top.elements.at(entry.original + 1);
        QByteArray bytes = m_file.bytes.mid(at.from, at.to - at.from);
        XmlOutline outline;
        if (!outlineDeviceEntry(bytes, m_codec, m_read->tokenizer, &outline))
            return nullptr;
        entry.edit =
            std::make_shared<XmlOutlineEdit>(std::move(bytes), std::move(outline), m_codec,
                                             m_read->tokenizer == DeviceFileTokenizer::Scan, true);
        // The reading made from the bytes as read is dropped, so that the claims come from the
        // edit's own outline, whose element indices the edit uses.
        entry.read.reset();
    }
    if (!entry.read) {
        entry.read = std::make_shared<Read>();
        // Claims are read from the edit's present outline, so their indices are those the next
        // setText(), append() or remove() expects.
        entry.read->record = readDeviceEntry(entry.edit->outline(), &entry.read->claims);
    }
    if (claims)
        *claims = &entry.read->claims;
    return entry.edit.get();
}

bool TaskDeviceFile::changed(int dev, bool made)
{
    Entry &entry = m_entries[size_t(dev)];
    // What it reads as, and where its fields stand, are read anew.
    entry.read.reset();
    if (!made) {
        // A refused edit gives its reason to the object, and the call reports failure.
        refuseChange(entry.edit->why());
        return false;
    }
    markChanged();
    return true;
}

bool TaskDeviceFile::setField(int dev, DeviceEntryClaims::Field field, const QString &tag,
                              const QString &value)
{
    const DeviceEntryClaims *claims = nullptr;
    XmlOutlineEdit *edit = editOf(dev, &claims);
    if (!edit)
        return false;
    // The field's element index in the entry, or -1 when the entry lacks it.
    const int at = claims->fields[size_t(field)];
    // A field an older or hand-edited entry lacks is added to it.
    return changed(dev, at >= 0 ? edit->setText(at, value)
                                : edit->append(0, XmlTree::field(tag, value)) >= 0);
}

bool TaskDeviceFile::setStreamField(int dev, int s, int field, const QString &tag,
                                    const QString &value)
{
    const DeviceEntryClaims *claims = nullptr;
    XmlOutlineEdit *edit = editOf(dev, &claims);
    // The stream index is checked against the streams the claims found in the edit's outline.
    if (!edit || s < 0 || s >= claims->streams.size())
        return false;
    const DeviceEntryClaims::Stream &stream = claims->streams.at(s);
    const int at = stream.fields[size_t(field)];
    // A missing stream field is appended to that stream's element, not to the entry.
    return changed(dev, at >= 0 ? edit->setText(at, value)
                                : edit->append(stream.element, XmlTree::field(tag, value)) >= 0);
}

// ---- devices ----

bool TaskDeviceFile::addDevice(const DeviceInfo &info)
{
    if (!isOpen())
        return false;
    // Every new device holds the six fields of its info, the default record plan and an event
    // frequency of 100.
    const XmlTree device = XmlTree::element(
        kDevice, {XmlTree::field(kDeviceType, info.deviceType),
                  XmlTree::field(kRemark, info.remark), XmlTree::field(kMainType, info.mainType),
                  XmlTree::field(kCount, QString::number(info.count)),
                  XmlTree::field(kMainStream, QString::number(info.mainStream)),
                  XmlTree::field(kSubStream, QString::number(info.subStream)),
                  XmlTree::field(kRecordPlan, kDefaultPlan),
                  XmlTree::field(kEventFren, QString::number(100))});
    auto edit = std::make_shared<XmlOutlineEdit>(device, m_codec,
                                                 m_read->tokenizer == DeviceFileTokenizer::Scan);
    // An edit that is not changed right away did not take the new entry, and the add is refused
    // with its reason.
    if (!edit->changed()) {
        refuseChange(edit->why());
        return false;
    }
    Entry entry;
    entry.edit = std::move(edit);
    m_entries.push_back(std::move(entry));
    markChanged();
    return true;
}

bool TaskDeviceFile::addDevices(const QVector<DeviceInfo> &infos)
{
    if (!isOpen())
        return false;
    // Every device is tried; one refused fails the call, and the object
    // then saves none of them when it goes.
    bool added = true;
    for (const DeviceInfo &info : infos)
        added = addDevice(info) && added;
    return added;
}

bool TaskDeviceFile::device(int dev, DeviceInfo &out)
{
    // No parts asked for: an untouched entry is served from the file-wide reading without reading
    // it alone.
    const DeviceRecord *record = recordOf(dev, {});
    if (!record)
        return false;
    out = record->info;
    return true;
}

bool TaskDeviceFile::devices(QVector<DeviceInfo> &out)
{
    if (!isOpen())
        return false;
    // Appends to what out held; on a failure it keeps the devices read before it.
    out.reserve(out.size() + int(m_entries.size()));
    for (int i = 0; i < int(m_entries.size()); ++i) {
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
    // Entries added and not yet saved are counted; removed ones are not.
    count = int(m_entries.size());
    return true;
}

bool TaskDeviceFile::totalCount(qint64 &count)
{
    if (!isOpen())
        return false;
    // In 64 bits: a hand-edited count near the int limit must not wrap the sum
    // negative and slip under the per-task limit.
    qint64 sum = 0;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const DeviceRecord *record = recordOf(i, {});
        if (!record)
            return false;
        sum += record->info.count;
    }
    // Added to the caller's count, so one total can run over several tasks; two devices counting
    // 2147483647 and 1 add 2147483648.
    count += sum;
    return true;
}

bool TaskDeviceFile::setRemark(const QString &remark, int dev)
{
    return setField(dev, DeviceEntryClaims::Remark, kRemark, remark);
}

bool TaskDeviceFile::setCount(int count, int dev)
{
    return setField(dev, DeviceEntryClaims::Count, kCount, QString::number(count));
}

bool TaskDeviceFile::setMainStream(int bitRate, int dev)
{
    return setField(dev, DeviceEntryClaims::MainStream, kMainStream, QString::number(bitRate));
}

bool TaskDeviceFile::setSubStream(int bitRate, int dev)
{
    return setField(dev, DeviceEntryClaims::SubStream, kSubStream, QString::number(bitRate));
}

bool TaskDeviceFile::setThirdStream(int bitRate, int dev)
{
    // Not among the claims, so no reading is made for it.
    XmlOutlineEdit *edit = editOf(dev);
    if (!edit)
        return false;
    // No reader reads it: the first element of its name anywhere in the
    // entry, as a look-up by name finds it.
    const int at = edit->outline().firstByName(0, kThirdStream);
    const QString value = QString::number(bitRate);
    return changed(dev, at >= 0 ? edit->setText(at, value)
                                : edit->append(0, XmlTree::field(kThirdStream, value)) >= 0);
}

bool TaskDeviceFile::removeDevice(int dev)
{
    if (!hasDevice(dev))
        return false;
    // Later devices move down one index; the removed entry's bytes are left out when assemble()
    // finds no Entry for its position.
    m_entries.erase(m_entries.begin() + dev);
    markChanged();
    return true;
}

// ---- record plan and event frequency ----

bool TaskDeviceFile::recordPlan(int dev, QString &plan)
{
    // Plan and frequency are not in the file-wide reading, so an entry is read alone for them.
    const DeviceRecord *record = recordOf(dev, DevicePart::PlanAndFrequency);
    if (!record)
        return false;
    plan = record->recordPlan;
    return true;
}

bool TaskDeviceFile::setRecordPlan(const QString &plan, int dev)
{
    return setField(dev, DeviceEntryClaims::RecordPlan, kRecordPlan, plan);
}

bool TaskDeviceFile::addRecordPlan(const QString &plan, int dev)
{
    XmlOutlineEdit *edit = editOf(dev);
    // Appended without looking for a field already there; readers take the first field of that
    // name in document order.
    return edit && changed(dev, edit->append(0, XmlTree::field(kRecordPlan, plan)) >= 0);
}

bool TaskDeviceFile::eventFren(int dev, QString &fren)
{
    const DeviceRecord *record = recordOf(dev, DevicePart::PlanAndFrequency);
    if (!record)
        return false;
    fren = record->eventFren;
    return true;
}

bool TaskDeviceFile::setEventFren(int dev, const QString &fren)
{
    return setField(dev, DeviceEntryClaims::EventFren, kEventFren, fren);
}

// ---- streams ----

bool TaskDeviceFile::addStream(const DevStream &stream, int dev)
{
    const DeviceEntryClaims *claims = nullptr;
    XmlOutlineEdit *edit = editOf(dev, &claims);
    if (!edit)
        return false;
    // The entry's stream list, or a new one when it has none.
    const int list = claims->streamList;
    // The stream is appended to the entry's stream list when it has one, or else a new list
    // holding only it is appended to the entry.
    return changed(
        dev, list >= 0 ? edit->append(list, streamTree(stream)) >= 0
                       : edit->append(0, XmlTree::element(kStreamList, {streamTree(stream)})) >= 0);
}

bool TaskDeviceFile::setStream(const DevStream &stream, int dev, int s)
{
    DevStream held;
    // The stream must exist before any of its fields are set.
    if (!this->stream(dev, s, held))
        return false;
    // Set one field at a time, each through editOf() so claims are read anew after the field
    // before; the && stops at the first refusal, and fields set before it stay set.
    return setUseCode(dev, s, stream.useCode) && setStreamCount(dev, s, stream.streamCount) &&
           setResolution(dev, s, stream.resolution) && setFrameRate(dev, s, stream.frameRate) &&
           setBitRate(dev, s, stream.bitRate);
}

bool TaskDeviceFile::stream(int dev, int s, DevStream &out)
{
    const DeviceRecord *record = recordOf(dev, DevicePart::Streams);
    // The stream index is checked against the streams read from the entry.
    if (!record || s < 0 || s >= record->streams.size())
        return false;
    out = record->streams.at(s);
    return true;
}

bool TaskDeviceFile::streams(int dev, QVector<DevStream> &out)
{
    const DeviceRecord *record = recordOf(dev, DevicePart::Streams);
    if (!record)
        return false;
    // Appends to what out held.
    out += record->streams;
    return true;
}

bool TaskDeviceFile::removeStream(int dev, int s)
{
    // Looked up for reading first: an entry taken for a change that is not
    // made would be saved anew for nothing.
    DevStream held;
    if (!stream(dev, s, held))
        return false;
    const DeviceEntryClaims *claims = nullptr;
    XmlOutlineEdit *edit = editOf(dev, &claims);
    // The index is checked again against the claims, which come from the edit's outline rather
    // than from the reading above.
    return edit && s < claims->streams.size() &&
           changed(dev, edit->remove(claims->streams.at(s).element));
}

bool TaskDeviceFile::setUseCode(int dev, int s, const QString &useCode)
{
    // Each index matches the slot of DeviceEntryClaims::Stream::fields and of kStreamFields.
    return setStreamField(dev, s, 0, *kStreamFields[0], useCode);
}

bool TaskDeviceFile::setStreamCount(int dev, int s, int count)
{
    return setStreamField(dev, s, 1, *kStreamFields[1], QString::number(count));
}

bool TaskDeviceFile::setResolution(int dev, int s, const QString &resolution)
{
    return setStreamField(dev, s, 2, *kStreamFields[2], resolution);
}

bool TaskDeviceFile::setFrameRate(int dev, int s, const QString &frameRate)
{
    return setStreamField(dev, s, 3, *kStreamFields[3], frameRate);
}

bool TaskDeviceFile::setBitRate(int dev, int s, int bitRate)
{
    return setStreamField(dev, s, 4, *kStreamFields[4], QString::number(bitRate));
}

bool TaskDeviceFile::streamCountSum(int dev, qint64 &sum)
{
    const DeviceRecord *record = recordOf(dev, DevicePart::Streams);
    if (!record)
        return false;
    // Added to the caller's sum, so one total can run over several devices.
    for (const DevStream &stream : record->streams)
        sum += stream.streamCount;
    return true;
}

// ---- accessories ----

bool TaskDeviceFile::setAccessory(int dev, int block, const QString &type, int count)
{
    const DeviceEntryClaims *claims = nullptr;
    XmlOutlineEdit *edit = editOf(dev, &claims);
    if (!edit)
        return false;
    const AccessoryTags &tags = *kBlocks[block];
    // A device without the block gets a whole new block with both fields.
    if (claims->blocks[size_t(block)].element < 0)
        return changed(
            dev, edit->append(0, XmlTree::element(
                                     tags.block,
                                     {XmlTree::field(tags.type, type),
                                      XmlTree::field(tags.count, QString::number(count))})) >= 0);
    // The block the reading reads, and the fields it reads in it.
    const DeviceEntryClaims::Block typeAt = claims->blocks[size_t(block)];
    // When setting the type is refused the count is left as it was.
    if (!changed(dev, typeAt.type >= 0
                          ? edit->setText(typeAt.type, type)
                          : edit->append(typeAt.element, XmlTree::field(tags.type, type)) >= 0))
        return false;
    // changed() dropped the claims, and appending a type field can move the elements after it, so
    // the claims are read again before the count is found.
    editOf(dev, &claims);
    const DeviceEntryClaims::Block countAt = claims->blocks[size_t(block)];
    const QString number = QString::number(count);
    return changed(dev, countAt.count >= 0 ? edit->setText(countAt.count, number)
                                           : edit->append(countAt.element,
                                                          XmlTree::field(tags.count, number)) >= 0);
}

bool TaskDeviceFile::accessory(int dev, int block, QString &type, int &count)
{
    const DeviceRecord *record = recordOf(dev, DevicePart::Accessories);
    if (!record)
        return false;
    // Any block index other than stand or shield reads the lens.
    const DeviceAccessory &held = block == kStandIndex    ? record->stand
                                  : block == kShieldIndex ? record->shield
                                                          : record->lens;
    // A device without the accessory reports false, as a failed read does.
    if (!held.present)
        return false;
    type = held.type;
    count = held.count;
    return true;
}

bool TaskDeviceFile::removeBlock(int dev, int block)
{
    QString type;
    int count = 0;
    if (!hasDevice(dev))
        return false;
    // Only a real removal changes the file: clearing an accessory the device
    // does not have leaves the file as it is, and takes no entry for a
    // change.
    if (!accessory(dev, block, type, count))
        return true;
    const DeviceEntryClaims *claims = nullptr;
    XmlOutlineEdit *edit = editOf(dev, &claims);
    // The block the reading reads, wherever it stands in the entry.
    return edit && changed(dev, edit->remove(claims->blocks[size_t(block)].element));
}

bool TaskDeviceFile::setStand(int dev, const QString &type, int count)
{
    // Stand, shield and lens share setAccessory(), accessory() and removeBlock(), told apart only
    // by their index into kBlocks.
    return setAccessory(dev, kStandIndex, type, count);
}

bool TaskDeviceFile::stand(int dev, QString &type, int &count)
{
    return accessory(dev, kStandIndex, type, count);
}

bool TaskDeviceFile::removeStand(int dev)
{
    return removeBlock(dev, kStandIndex);
}

bool TaskDeviceFile::setShield(int dev, const QString &type, int count)
{
    return setAccessory(dev, kShieldIndex, type, count);
}

bool TaskDeviceFile::shield(int dev, QString &type, int &count)
{
    return accessory(dev, kShieldIndex, type, count);
}

bool TaskDeviceFile::removeShield(int dev)
{
    return removeBlock(dev, kShieldIndex);
}

bool TaskDeviceFile::setLens(int dev, const QString &type, int count)
{
    return setAccessory(dev, kLensIndex, type, count);
}

bool TaskDeviceFile::lens(int dev, QString &type, int &count)
{
    return accessory(dev, kLensIndex, type, count);
}

bool TaskDeviceFile::removeLens(int dev)
{
    return removeBlock(dev, kLensIndex);
}
