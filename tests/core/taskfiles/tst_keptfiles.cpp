// What is kept of the task files between steps (KeptFiles): however many
// tasks the planner goes through, it costs no more than its budget, the file
// used longest ago making room, and a file too large alone is not kept; the
// cost is what is held, and the largest task the limits allow fits many
// times over.
#include "ProgramFolder.h"

#include <DeviceFileReader.h>
#include <KeptFiles.h>
#include <Limits.h>
#include <TaskDeviceFile.h>
#include <TaskListFile.h>

#include <QHash>
#include <QtTest>

#include <functional>

using KavrinGUIToolkit::stampOf;

namespace {

constexpr qint64 kBudget = KeptFiles::kBudget;
constexpr qint64 kMiB = 1024 * 1024;

// Writes the device file of @p task, one entry whose remark fills it to
// about @p size bytes.
bool writeTask(const QString &task, qint64 size)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DeviceInfoList>\n"
                            "<DeviceInfo>\n<Remark>";
    const QByteArray tail = "</Remark>\n<Count>1</Count>\n</DeviceInfo>\n</DeviceInfoList>\n";
    const qint64 fill = qMax<qint64>(1, size - head.size() - tail.size());
    return ProgramFolder::write(TaskDeviceFile::filePath(task),
                                head + QByteArray(fill, 'r') + tail);
}

// An edit of @p task's count, as the device list stores one.
bool edit(const QString &task)
{
    TaskDeviceFile file(task);
    int count = 0;
    QVector<DeviceInfo> devices;
    if (!file.devices(devices) || devices.isEmpty())
        return false;
    count = devices.first().count;
    return file.setCount(count % 9 + 1, 0) && file.close();
}

// A step that opens @p task and changes nothing.
bool look(const QString &task)
{
    TaskDeviceFile file(task);
    int count = 0;
    return file.deviceCount(count) && file.close();
}

qint64 sizeOf(const QString &task)
{
    return QFileInfo(TaskDeviceFile::filePath(task)).size();
}

// A step that only reads @p task's entries, as the device list does.
bool readEntries(const QString &task)
{
    QVector<DeviceRecord> records;
    return TaskDeviceFile::readRecords(task, {}, records) && !records.isEmpty();
}

qint64 keptCost()
{
    return XmlDataFile::keptFilesCost();
}

// How a test has what is kept of a task's file kept, and sees what that costs.
struct Keeping
{
    qint64 budget = 0;
    /// Has the file of the named task read and kept.
    std::function<bool(const QString &)> keep;
    /// Uses again what is kept of it.
    std::function<bool(const QString &)> use;
    std::function<qint64()> cost;
};

// Five files, each within what one file may cost: A, B, C and D (5, 6, 7
// and 7.5 MiB) fit the budget together; E (7.5 MiB) needs room. Made by the
// one used longest ago, B, the rest is A, C, D and E, 27 MiB; made in the
// order they came, by A, it would be B, C, D and E, 28 MiB. What each costs
// is seen kept alone first.
void usedLongestAgoMakesRoom(const Keeping &kept)
{
    // What a file costs per byte, as one of 1 MiB shows it.
    QVERIFY(writeTask(QStringLiteral("A"), kMiB / 3));
    QVERIFY(kept.keep(QStringLiteral("A")));
    const double perByte = double(kept.cost()) / double(sizeOf(QStringLiteral("A")));
    QVERIFY(perByte >= 1);
    const auto bytesFor = [&](double mib) { return qint64(mib * double(kMiB) / perByte); };
    const std::pair<QString, double> tasks[] = {{QStringLiteral("A"), 5},
                                                {QStringLiteral("B"), 6},
                                                {QStringLiteral("C"), 7},
                                                {QStringLiteral("D"), 7.5},
                                                {QStringLiteral("E"), 7.5}};
    QHash<QString, qint64> costs;
    for (const auto &[name, mib] : tasks) {
        XmlDataFile::forgetKeptFiles();
        QVERIFY(writeTask(name, bytesFor(mib)));
        QVERIFY(kept.keep(name));
        costs.insert(name, kept.cost());
        QVERIFY(costs.value(name) > 0 && costs.value(name) <= KeptFiles::kLargestFile);
    }
    const auto costOf = [&](std::initializer_list<const char *> names) {
        qint64 sum = 0;
        for (const char *name : names)
            sum += costs.value(QLatin1String(name));
        return sum;
    };
    QVERIFY(costOf({"A", "B", "C", "D"}) <= kept.budget);
    QVERIFY(costOf({"A", "B", "C", "D", "E"}) > kept.budget);
    QVERIFY(costOf({"A", "C", "D", "E"}) <= kept.budget);

    XmlDataFile::forgetKeptFiles();
    for (const char *name : {"A", "B", "C", "D"})
        QVERIFY(kept.keep(QLatin1String(name)));
    QCOMPARE(kept.cost(), costOf({"A", "B", "C", "D"}));
    QVERIFY(kept.use(QStringLiteral("A")));
    QVERIFY(kept.keep(QStringLiteral("E")));
    QCOMPARE(kept.cost(), costOf({"A", "C", "D", "E"}));
}

// Saves @p task as the largest task the limits allow, with every text at its
// longest: 1024 entries of one device each, five streams and every accessory
// each, a remark of as many characters as a remark holds, each one GB2312
// lacks (so saved as a reference of eight bytes), the catalogue's longest
// names and every number with its most digits.
bool saveLargestTask(const QString &task)
{
    TaskDeviceFile file(task);
    DeviceInfo device;
    device.deviceType = QStringLiteral("KC-B21Z");
    device.remark = QString(kiv::limits::kMaxRemarkLength, QChar(0x20AC));
    device.mainType = QStringLiteral("IPC");
    device.count = 1;
    device.mainStream = kiv::limits::kMaxBitRate;
    device.subStream = kiv::limits::kMaxBitRate;
    DevStream stream;
    stream.useCode = QStringLiteral("111");
    stream.streamCount = kiv::limits::kMaxStreamCount;
    stream.resolution = QStringLiteral("2048x1536");
    stream.frameRate = QStringLiteral("25");
    stream.bitRate = kiv::limits::kMaxBitRate;
    const int most = kiv::limits::kMaxAccessoryCount;
    for (int i = 0; i < kiv::limits::kMaxTaskDevices; ++i) {
        if (!file.addDevice(device))
            return false;
        for (int s = 0; s < 5; ++s)
            file.addStream(stream, i);
        file.setRecordPlan(QStringLiteral("222222222222222222222222"), i);
        file.setStand(i, QStringLiteral("Corner Mount Adapter KA-DC20"), most);
        file.setShield(i, QStringLiteral("Heated Outdoor Housing KA-H30"), most);
        file.setLens(i, QStringLiteral("KL-0850 8-50mm Varifocal Lens"), most);
    }
    return file.close();
}

} // namespace

class TestKeptFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void manyTasksInTurnStayWithinTheBudget_data();
    void manyTasksInTurnStayWithinTheBudget();
    void fileUsedLongestAgoMakesRoom_data();
    void fileUsedLongestAgoMakesRoom();
    void fileOverTheBudgetIsNotKept();
    void costChargesWhatIsHeld();
    void largestTaskIsKeptWithTheTaskList();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestKeptFiles::init()
{
    XmlDataFile::forgetKeptFiles();
    m_folder = std::make_unique<ProgramFolder>();
}

void TestKeptFiles::cleanup()
{
    m_folder.reset();
    XmlDataFile::forgetKeptFiles();
}

void TestKeptFiles::manyTasksInTurnStayWithinTheBudget_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("ten tasks edited in turn") << true;
    QTest::newRow("ten tasks read in turn, as the device list reads them") << false;
}

void TestKeptFiles::manyTasksInTurnStayWithinTheBudget()
{
    QFETCH(bool, edited);
    const auto step = edited ? edit : readEntries;
    QCOMPARE(keptCost(), 0);
    // Each file some 20 % of the budget with what is read from it: a byte
    // of the file, and two of its remark's text read.
    const qint64 size = kBudget / 5 / 3;
    for (int task = 0; task < 10; ++task) {
        const QString name = QStringLiteral("Task %1").arg(task);
        QVERIFY(writeTask(name, size));
        QVERIFY(step(name));
        const qint64 cost = keptCost();
        QVERIFY2(cost > 0 && cost <= kBudget, qPrintable(QString::number(cost)));
    }
    XmlDataFile::forgetKeptFiles();
    QCOMPARE(keptCost(), 0);
}

void TestKeptFiles::fileUsedLongestAgoMakesRoom_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("files edited") << true;
    QTest::newRow("files read as the device list reads them") << false;
}

void TestKeptFiles::fileUsedLongestAgoMakesRoom()
{
    QFETCH(bool, edited);
    if (edited)
        usedLongestAgoMakesRoom({kBudget, edit, look, keptCost});
    else
        usedLongestAgoMakesRoom({kBudget, readEntries, readEntries, keptCost});
}

void TestKeptFiles::fileOverTheBudgetIsNotKept()
{
    // A budget of 1 MiB, a quarter of which one file may cost: a file of
    // 100 kB is kept, one of 400 kB or 2 MB is not, and keeping one drops
    // what was kept of the same path.
    KeptFiles kept(kMiB, kMiB / 4);
    const QString small = m_folder->file(QStringLiteral("small.xml"));
    const QString large = m_folder->file(QStringLiteral("large.xml"));
    QVERIFY(ProgramFolder::write(small, QByteArray(100 * 1000, 'a')));
    QVERIFY(ProgramFolder::write(large, QByteArray(2 * 1000 * 1000, 'b')));
    kept.keep(small, {ProgramFolder::readAll(small), nullptr, stampOf(small)});
    QVERIFY(kept.find(small).has_value());
    const qint64 smallCost = kept.cost();
    QVERIFY(smallCost >= 100 * 1000 && smallCost < 200 * 1000);
    kept.keep(large, {ProgramFolder::readAll(large), nullptr, stampOf(large)});
    QVERIFY(!kept.find(large).has_value());
    QCOMPARE(kept.cost(), smallCost);
    const QString quarter = m_folder->file(QStringLiteral("quarter.xml"));
    QVERIFY(ProgramFolder::write(quarter, QByteArray(400 * 1000, 'c')));
    kept.keep(quarter, {ProgramFolder::readAll(quarter), nullptr, stampOf(quarter)});
    QVERIFY(!kept.find(quarter).has_value());
    QCOMPARE(kept.cost(), smallCost);
    // The small path takes the large file's bytes: nothing is kept for it
    // any more.
    kept.keep(small, {ProgramFolder::readAll(large), nullptr, stampOf(small)});
    QVERIFY(!kept.find(small).has_value());
    QCOMPARE(kept.cost(), 0);
}

void TestKeptFiles::costChargesWhatIsHeld()
{
    // One entry whose remark of 300,000 letters makes up the file: what is
    // held is the file's bytes (some 300 kB) and the remark read (600 kB of
    // two-byte characters), 0.9 MB, charged within a factor of two.
    QVERIFY(writeTask(QStringLiteral("Remark"), 300 * 1000));
    QVERIFY(readEntries(QStringLiteral("Remark")));
    const qint64 held = sizeOf(QStringLiteral("Remark")) + 2 * 300 * 1000;
    const qint64 cost = keptCost();
    QVERIFY2(cost >= held * 9 / 10 && cost <= 2 * held,
             qPrintable(QStringLiteral("%1 charged for %2 held").arg(cost).arg(held)));
    // An edit keeps the file as written, at the same cost.
    QVERIFY(edit(QStringLiteral("Remark")));
    QVERIFY2(keptCost() >= held * 9 / 10 && keptCost() <= 2 * held,
             qPrintable(QString::number(keptCost())));
}

void TestKeptFiles::largestTaskIsKeptWithTheTaskList()
{
    QVERIFY(saveLargestTask(QStringLiteral("Largest")));
    const qint64 largest = sizeOf(QStringLiteral("Largest"));
    qInfo("the largest task the limits allow: %lld bytes", largest);
    {
        TaskListFile tasks;
        TaskInfo task;
        task.name = QStringLiteral("Largest");
        QVERIFY(tasks.addTask(task));
        QVERIFY(tasks.close());
    }
    const qint64 list = QFileInfo(TaskListFile::filePath()).size();
    XmlDataFile::forgetKeptFiles();
    // The task opened, then the task list: both are kept, each at least at
    // its bytes.
    QVERIFY(look(QStringLiteral("Largest")));
    const qint64 task = keptCost();
    QVERIFY(task >= largest);
    QVERIFY(TaskListFile().close());
    QVERIFY(keptCost() >= task + list);

    // Two such tasks, one the planner goes back to, with all their entries
    // read, are kept side by side, and far more would fit.
    QVERIFY(QFile::copy(TaskDeviceFile::filePath(QStringLiteral("Largest")),
                        TaskDeviceFile::filePath(QStringLiteral("Copy"))));
    XmlDataFile::forgetKeptFiles();
    QVector<DeviceRecord> records;
    QVERIFY(TaskDeviceFile::readRecords(QStringLiteral("Largest"), kAllDeviceParts, records));
    const qint64 one = keptCost();
    QVERIFY(one > largest);
    QVERIFY(TaskDeviceFile::readRecords(QStringLiteral("Copy"), kAllDeviceParts, records));
    QCOMPARE(keptCost(), 2 * one);
    QVERIFY(4 * one <= kBudget);
}

QTEST_MAIN(TestKeptFiles)
#include "tst_keptfiles.moc"
