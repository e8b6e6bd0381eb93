/*
 * Reads and edits the program's task list, Task/Task.xml under GetTargetPath(), through the
 * XmlDataFile base. readBytes() parses the bytes into a TaskListRead, begin() starts an
 * XmlOutlineEdit over the file's bytes, each edit's outcome goes through changed(), assemble()
 * gives the edited bytes to write, and readBack() checks what was written. Tasks are the children
 * of the root element, index 0, and are found by their Name field. Each task may carry four result
 * blocks, written by storeBlock() and read by readBlock(). The tag lists here fix the order in
 * which the values of the result structs are stored and read.
 */
#include "TaskListFile.h"

#include "TaskDeviceFile.h"
#include "TaskName.h"

#include <TargetPath.h>
#include <XmlTextCodec.h>

#include <QFile>

using KavrinGUIToolkit::XmlOutline;
using KavrinGUIToolkit::XmlOutlineEdit;
using KavrinGUIToolkit::XmlTree;

namespace {

const QString kRoot = QStringLiteral("TaskInfoList");
const QString kTask = QStringLiteral("Task");
const QString kName = QStringLiteral("Name");
const QString kType = QStringLiteral("Type");
const QString kVideoStandard = QStringLiteral("VideoStandard");
const QString kRemark = QStringLiteral("Remark");

const QString kStorageBlock = QStringLiteral("StorageResult");
const QString kBandWidthBlock = QStringLiteral("BandWidthResult");
const QString kStreamServerBlock = QStringLiteral("StreamServerResult");
const QString kClientBlock = QStringLiteral("ClientResult");

const QStringList kStorageTags = {
    QStringLiteral("StorageEnable"),   QStringLiteral("MainType"),    QStringLiteral("DevType"),
    QStringLiteral("HDDBay"),          QStringLiteral("HDDCap"),      QStringLiteral("TimeType"),
    QStringLiteral("RecordTime"),      QStringLiteral("HDDModel"),    QStringLiteral("RAIDType"),
    QStringLiteral("RAID1Number"),     QStringLiteral("RAID5Number"), QStringLiteral("RAIDNumber"),
    QStringLiteral("HotSpare"),        QStringLiteral("DevNumber"),   QStringLiteral("HDDNumber"),
    QStringLiteral("CommonHDDNumber"), QStringLiteral("TotalCap")};
const QStringList kBandWidthTags = {QStringLiteral("BandWidthEnable"), QStringLiteral("PreView"),
                                    QStringLiteral("Record"), QStringLiteral("Transmission"),
                                    QStringLiteral("Total")};
const QStringList kStreamServerTags = {QStringLiteral("StreamServerEnable"),
                                       QStringLiteral("StreamServerNumber"),
                                       QStringLiteral("StreamServer")};
const QStringList kClientTags = {QStringLiteral("ClientEnable"), QStringLiteral("ClientNumber"),
                                 QStringLiteral("Client")};

// Base 10 only. Text that is not a whole number, such as "" or "12a", gives 0, so a missing or
// damaged field reads as 0.
int toInt(const QString &text)
{
    return text.toInt(nullptr, 10);
}

// The task's video standard as the program uses it: 0 PAL, 1 NTSC. Any
// stored value but 0 (a hand-edited 2, say) stands for NTSC; the file keeps
// what it holds until the task is written again.
int videoStandardOf(const QString &stored)
{
    // Text that is no number, "abc" say, reads as 0 and so stands for PAL.
    return toInt(stored) == 0 ? 0 : 1;
}

// What the reader took from the task list's bytes: the outline of the whole
// file, a few kilobytes for the fifty tasks it holds at most.
struct TaskListRead : KeptReading
{
    XmlOutline outline;

    // Counts UTF-16 text at 2 bytes a character plus 64 for each element. Example: an element
    // named "Name" holding "Lobby" adds 2 * (4 + 5) + 64 = 82 bytes.
    qint64 cost() const override
    {
        qint64 cost = sizeof(TaskListRead) +
                      outline.elements.capacity() * qint64(sizeof(XmlOutline::Element));
        for (const XmlOutline::Element &element : outline.elements)
            cost += 2 * (element.name.size() + element.value.size()) + 64;
        return cost;
    }
};

// Null when the bytes do not parse or their first element is not TaskInfoList, so an XML file of
// another kind is not taken for a task list.
std::shared_ptr<TaskListRead> readTaskList(const QByteArray &bytes)
{
    auto read = std::make_shared<TaskListRead>();
    if (!KavrinGUIToolkit::OutlineXml(bytes, &read->outline) ||
        read->outline.elements.first().name != kRoot)
        return nullptr;
    return read;
}

QString num(int value)
{
    return QString::number(value);
}

// The texts must be as many as the tags: values.at(i) is read for each tag, and texts beyond the
// last tag are dropped.
template <typename... Texts>
QVector<QPair<QString, QString>> zip(const QStringList &tags, const Texts &...texts)
{
    const QStringList values = {texts...};
    QVector<QPair<QString, QString>> out;
    for (int i = 0; i < tags.size(); ++i)
        out.append({tags.at(i), values.at(i)});
    return out;
}

} // namespace

// Opens the file at once; the public methods below return false while the list is not open.
TaskListFile::TaskListFile() : XmlDataFile(filePath(), kRoot)
{
    open();
}

TaskListFile::~TaskListFile()
{
    closeOnDestruction();
}

QString TaskListFile::filePath()
{
    return KavrinGUIToolkit::GetTargetPath() + QStringLiteral("Task/Task.xml");
}

std::shared_ptr<const KeptReading> TaskListFile::readBytes(const QByteArray &bytes) const
{
    return readTaskList(bytes);
}

void TaskListFile::begin(const KeptFile &file)
{
    const auto *read = dynamic_cast<const TaskListRead *>(file.reading.get());
    // A reading of another type, or none at all, gives the edit an empty outline to start from.
    m_edit.emplace(file.bytes, read ? read->outline : XmlOutline(),
                   KavrinGUIToolkit::XmlTextCodec::ofDocument(file.bytes), false, false);
}

void TaskListFile::end()
{
    m_edit.reset();
}

bool TaskListFile::assemble(QByteArray *bytes, QString *)
{
    *bytes = m_edit->bytes();
    return true;
}

QString TaskListFile::readBack(const QByteArray &bytes,
                               std::shared_ptr<const KeptReading> *reading) const
{
    // The written bytes must parse as a task list and give the outline the edit expects; only then
    // does the new reading replace the one that was kept.
    const std::shared_ptr<TaskListRead> read = readTaskList(bytes);
    if (!read)
        return QStringLiteral("the file does not read as a task list");
    if (const QString differs = m_edit->difference(read->outline); !differs.isEmpty())
        return differs;
    *reading = read;
    return QString();
}

bool TaskListFile::changed(bool made)
{
    // The outcome of every edit passes through here. A refused edit records the edit's own reason
    // with the file; a made edit marks the file as changed.
    if (!made) {
        refuseChange(m_edit->why());
        return false;
    }
    markChanged();
    return true;
}

QString TaskListFile::valueIn(int element, const QString &tag) const
{
    const int found = outline().firstByName(element, tag);
    // A tag that is absent gives an empty string, which the number fields then read as 0.
    return found < 0 ? QString() : outline().elements.at(found).value;
}

int TaskListFile::taskAt(int position) const
{
    // Positions count the children of element 0, the root; callers take a negative index to mean
    // there is no task at that position.
    return outline().childAt(0, position);
}

int TaskListFile::firstTask(const QString &name) const
{
    const int n = outline().childCount(0);
    for (int i = 0; i < n; ++i) {
        const int t = taskAt(i);
        // Names are compared exactly, letter case included; when names repeat, the first task in
        // list order is found.
        if (valueIn(t, kName) == name)
            return t;
    }
    return -1;
}

TaskInfo TaskListFile::taskOf(int task) const
{
    TaskInfo info;
    info.name = valueIn(task, kName);
    info.type = toInt(valueIn(task, kType));
    info.videoStandard = videoStandardOf(valueIn(task, kVideoStandard));
    info.remark = valueIn(task, kRemark);
    return info;
}

bool TaskListFile::setChildText(int element, const QString &tag, const QString &value)
{
    const int found = outline().firstByName(element, tag);
    // A field an older or hand-edited list lacks is added where it belongs.
    return changed(found >= 0 ? m_edit->setText(found, value)
                              : m_edit->append(element, XmlTree::field(tag, value)) >= 0);
}

bool TaskListFile::addTask(const TaskInfo &info)
{
    // A name that taskNameProblem() objects to is refused before anything is edited. The new task
    // goes last, with all four of its fields.
    if (!isOpen() || !taskNameProblem(info.name).isEmpty())
        return false;
    return changed(
        m_edit->append(
            0, XmlTree::element(kTask, {XmlTree::field(kName, info.name),
                                        XmlTree::field(kType, num(info.type)),
                                        XmlTree::field(kVideoStandard, num(info.videoStandard)),
                                        XmlTree::field(kRemark, info.remark)})) >= 0);
}

bool TaskListFile::setNameRemark(const TaskInfo &info, int position)
{
    if (!isOpen() || !taskNameProblem(info.name).isEmpty())
        return false;
    const int t = taskAt(position);
    if (t < 0)
        return false;
    // An edit inside the task moves nothing before it: the task keeps its
    // index.
    return setChildText(t, kName, info.name) && setChildText(t, kRemark, info.remark);
}

bool TaskListFile::updateTask(const TaskInfo &info)
{
    if (!isOpen())
        return false;
    // The task is found by its name, so the name itself is never changed here; only the type, the
    // video standard and the remark are.
    const int t = firstTask(info.name);
    if (t < 0)
        return false;
    return setChildText(t, kType, QString::number(info.type)) &&
           setChildText(t, kVideoStandard, QString::number(info.videoStandard)) &&
           setChildText(t, kRemark, info.remark);
}

bool TaskListFile::removeDeviceFileOf(const QString &name)
{
    // A name that cannot name a task has no device file; a device file that
    // is already gone is no reason to keep an undeletable task.
    const QString path = TaskDeviceFile::filePath(name);
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    return TaskDeviceFile::removeFile(name);
}

bool TaskListFile::removeTaskAt(int position)
{
    if (!isOpen())
        return false;
    const int t = taskAt(position);
    if (t < 0)
        return false;
    // The device file goes first: when it cannot be removed, the task stays listed together with
    // its devices.
    if (!removeDeviceFileOf(valueIn(t, kName)))
        return false;
    return changed(m_edit->remove(t));
}

bool TaskListFile::removeTask(const QString &name)
{
    if (!isOpen())
        return false;
    if (!removeDeviceFileOf(name))
        return false;
    // Runs backwards, so removing a later task cannot move the index of one still to be checked.
    // Every entry with that name is removed, while the lookups take only the first.
    for (int i = outline().childCount(0) - 1; i >= 0; --i) {
        const int t = taskAt(i);
        if (valueIn(t, kName) == name && !changed(m_edit->remove(t)))
            return false;
    }
    return true;
}

bool TaskListFile::tasks(QVector<TaskInfo> &out)
{
    if (!isOpen())
        return false;
    const int n = outline().childCount(0);
    // Appends to out after whatever it already holds; with a closed list, out is left untouched.
    for (int i = 0; i < n; ++i)
        out.append(taskOf(taskAt(i)));
    return true;
}

bool TaskListFile::exists(const QString &name)
{
    if (!isOpen())
        return false;
    return firstTask(name) >= 0;
}

bool TaskListFile::task(const QString &name, TaskInfo &out)
{
    if (!isOpen())
        return false;
    const int t = firstTask(name);
    if (t < 0)
        return false;
    out = taskOf(t);
    return true;
}

bool TaskListFile::storeBlock(const QString &taskName, const QString &block, const Values &values)
{
    if (!isOpen())
        return false;
    bool stored = false;
    const int n = outline().childCount(0);
    // Every task with that name gets the block, not only the first. taskAt(i) is looked up afresh
    // each time, because an edit inside one task can move the indices of the elements after it.
    for (int i = 0; i < n; ++i) {
        if (valueIn(taskAt(i), kName) != taskName)
            continue;
        stored = true;
        // A task without the block gets it whole, with its fields in the order of values.
        if (outline().firstByName(taskAt(i), block) < 0) {
            std::vector<XmlTree> fields;
            for (const auto &v : values)
                fields.push_back(XmlTree::field(v.first, v.second));
            if (!changed(m_edit->append(taskAt(i), XmlTree::element(block, std::move(fields))) >=
                         0))
                return false;
            continue;
        }
        // Each field where the block has it, or added to it: a stored
        // result keeps every field.
        for (const auto &v : values) {
            if (!setChildText(outline().firstByName(taskAt(i), block), v.first, v.second))
                return false;
        }
    }
    // False when no task has that name.
    return stored;
}

bool TaskListFile::readBlock(const QString &taskName, const QString &block, const QStringList &tags,
                             QStringList &texts) const
{
    if (!isOpen())
        return false;
    const int t = firstTask(taskName);
    // Only the first task with the name is read.
    const int b = t < 0 ? -1 : outline().firstByName(t, block);
    if (b < 0)
        return false;
    // texts is cleared first and then holds one entry per tag, in tag order, empty for a tag the
    // block lacks, so the result readers can index it by position.
    texts.clear();
    for (const QString &tag : tags)
        texts << valueIn(b, tag);
    return true;
}

bool TaskListFile::setStorageResult(const StorageResult &r)
{
    // The texts follow kStorageTags one to one, 17 tags and 17 values; num() turns each number
    // field into decimal text.
    return storeBlock(r.taskName, kStorageBlock,
                      zip(kStorageTags, num(r.storageEnable), r.mainType, r.devType, num(r.hddBay),
                          r.hddCap, num(r.timeType), num(r.recordTime), r.hddModel, r.raidType,
                          num(r.raid1Number), num(r.raid5Number), num(r.raidNumber),
                          num(r.hotSpare), num(r.devNumber), num(r.hddNumber),
                          num(r.commonHddNumber), r.totalCap));
}

bool TaskListFile::storageResult(const QString &name, StorageResult &out)
{
    QStringList v;
    if (!readBlock(name, kStorageBlock, kStorageTags, v))
        return false;
    out.taskName = name;
    // Each index is the position of the field's tag in kStorageTags, from 0 for StorageEnable to
    // 16 for TotalCap.
    out.storageEnable = toInt(v.at(0));
    out.mainType = v.at(1);
    out.devType = v.at(2);
    out.hddBay = toInt(v.at(3));
    out.hddCap = v.at(4);
    out.timeType = toInt(v.at(5));
    out.recordTime = toInt(v.at(6));
    out.hddModel = v.at(7);
    out.raidType = v.at(8);
    out.raid1Number = toInt(v.at(9));
    out.raid5Number = toInt(v.at(10));
    out.raidNumber = toInt(v.at(11));
    out.hotSpare = toInt(v.at(12));
    out.devNumber = toInt(v.at(13));
    out.hddNumber = toInt(v.at(14));
    out.commonHddNumber = toInt(v.at(15));
    out.totalCap = v.at(16);
    return true;
}

bool TaskListFile::setBandWidthResult(const BandWidthResult &r)
{
    return storeBlock(
        r.taskName, kBandWidthBlock,
        zip(kBandWidthTags, num(r.bandWidthEnable), r.preView, r.record, r.transmission, r.total));
}

bool TaskListFile::bandWidthResult(const QString &name, BandWidthResult &out)
{
    QStringList v;
    if (!readBlock(name, kBandWidthBlock, kBandWidthTags, v))
        return false;
    out.taskName = name;
    out.bandWidthEnable = toInt(v.at(0));
    out.preView = v.at(1);
    out.record = v.at(2);
    out.transmission = v.at(3);
    out.total = v.at(4);
    return true;
}

bool TaskListFile::setStreamServerResult(const StreamServerResult &r)
{
    return storeBlock(r.taskName, kStreamServerBlock,
                      zip(kStreamServerTags, num(r.streamServerEnable), num(r.streamServerNumber),
                          r.streamServer));
}

bool TaskListFile::streamServerResult(const QString &name, StreamServerResult &out)
{
    QStringList v;
    if (!readBlock(name, kStreamServerBlock, kStreamServerTags, v))
        return false;
    out.taskName = name;
    out.streamServerEnable = toInt(v.at(0));
    out.streamServerNumber = toInt(v.at(1));
    out.streamServer = v.at(2);
    return true;
}

bool TaskListFile::setClientResult(const ClientResult &r)
{
    return storeBlock(r.taskName, kClientBlock,
                      zip(kClientTags, num(r.clientEnable), num(r.clientNumber), r.client));
}

bool TaskListFile::clientResult(const QString &name, ClientResult &out)
{
    QStringList v;
    if (!readBlock(name, kClientBlock, kClientTags, v))
        return false;
    out.taskName = name;
    out.clientEnable = toInt(v.at(0));
    out.clientNumber = toInt(v.at(1));
    out.client = v.at(2);
    return true;
}

bool TaskListFile::clearResults(const QString &name)
{
    if (!isOpen())
        return false;
    const int t = firstTask(name);
    if (t < 0)
        return false;
    // The first tag of each block is its Enable field. Clearing sets only that field to "0" and
    // keeps the stored values of the other fields.
    const QVector<QPair<QString, QString>> flags = {{kStorageBlock, kStorageTags.first()},
                                                    {kBandWidthBlock, kBandWidthTags.first()},
                                                    {kStreamServerBlock, kStreamServerTags.first()},
                                                    {kClientBlock, kClientTags.first()}};
    for (const auto &f : flags) {
        // A block or flag that the task lacks is passed over and not added.
        const int b = outline().firstByName(t, f.first);
        const int flag = b < 0 ? -1 : outline().firstByName(b, f.second);
        if (flag >= 0 && !changed(m_edit->setText(flag, QStringLiteral("0"))))
            return false;
    }
    // Also true when the task has no result block at all.
    return true;
}
