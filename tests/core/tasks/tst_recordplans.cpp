// The record plan and event frequency of one device as the record-plan panel
// reads and stores them, without the panel: what is read, what a store
// writes (only what differs), the plan made of painted and untouched hours,
// and why a store does not happen.

#include "FailingSaves.h"
#include "ProgramFolder.h"
#include "RecordPlans.h"

#include <QtTest>

#include <memory>

using kiv::RecordPlanCopy;
using kiv::RecordPlans;

namespace {

// Each test starts from a fresh ProgramFolder holding one task file with three cameras written by
// writeTask, then drives RecordPlans against that file. Results are read back through a separate
// TaskDeviceFile, so a check rests on what is on disk rather than on state the object under test
// kept. A store is judged by its Stored value (outcome, reason, written flags, resulting plan)
// and, where nothing should change, by comparing the file's bytes before and after. The copy tests
// pass the rows a window lists so RecordPlans can compare them with the file before writing. The
// pure helpers planText and paintedPlan are checked on their own through data rows.
const QString kTask = QStringLiteral("Lobby");
// Twenty-four characters, one per hour of the day; with the frequency "100" it is what
// readsWhatTheFileHolds expects of a device whose plan and frequency were never set.
const QString kDefaultPlan = QStringLiteral("111111111111111111111111");

// Main type, count and streams are fixed, so only the type tells the devices apart; rows built
// here for the same type equal what writeTask wrote, which is what lets a test pass
// camera("CAM-B") as the row of device 1.
DeviceInfo camera(const QString &type)
{
    DeviceInfo d;
    d.deviceType = type;
    d.mainType = QStringLiteral("IPC");
    d.count = 1;
    d.mainStream = 2048;
    d.subStream = 512;
    return d;
}

// Three devices as a new task holds them: the default plan, "100".
void writeTask()
{
    // QVERIFY here returns from this helper, not from init, but a failure still fails the current
    // test.
    TaskDeviceFile file(kTask);
    for (const char *type : {"CAM-A", "CAM-B", "CAM-C"})
        QVERIFY(file.addDevice(camera(QLatin1String(type))));
    QVERIFY(file.close());
}

QString path()
{
    return TaskDeviceFile::filePath(kTask);
}

QString storedPlan(int device)
{
    // Each read opens its own TaskDeviceFile; the result of recordPlan is not checked, so callers
    // compare only the text.
    TaskDeviceFile file(kTask);
    QString plan;
    file.recordPlan(device, plan);
    return plan;
}

QString storedFren(int device)
{
    TaskDeviceFile file(kTask);
    QString fren;
    file.eventFren(device, fren);
    return fren;
}

// 'x' maps to -1, and any other character to digitValue, which is also -1 for a non-digit; for
// example "x12" gives {-1, 1, 2}.
QVector<int> hours(const QString &digits)
{
    QVector<int> out;
    for (QChar c : digits)
        out << (c == u'x' ? -1 : c.digitValue());
    return out;
}

} // namespace

class TestRecordPlans : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsWhatTheFileHolds();
    void aFileThatCannotBeReadSaysWhy_data();
    void aFileThatCannotBeReadSaysWhy();
    void storeWritesOnlyWhatDiffers_data();
    void storeWritesOnlyWhatDiffers();
    void aDeviceNoLongerInTheTaskIsNotWritten();
    void aFailedSaveGivesTheFilesReason();
    void planText_data();
    void planText();
    void paintedPlan_data();
    void paintedPlan();
    void devicesForTheCopyList();
    void copyChecksTheListedRows();

private:
    // Made anew in init and reset in cleanup, so no test sees another's task file.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestRecordPlans::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    // Runs after the folder exists so every test starts from the same three devices with their
    // default plans.
    writeTask();
}

void TestRecordPlans::cleanup()
{
    m_folder.reset();
}

void TestRecordPlans::readsWhatTheFileHolds()
{
    {
        TaskDeviceFile file(kTask);
        // setRecordPlan takes the plan first and the device index second, while setEventFren takes
        // the index first.
        QVERIFY(file.setRecordPlan(QStringLiteral("000000002211111111111000"), 1));
        QVERIFY(file.setEventFren(1, QStringLiteral("30")));
        QVERIFY(file.close());
    }
    QString plan;
    QString fren;
    // Device 1 reads the values just written, while device 0, untouched, reads the defaults a new
    // device carries.
    QVERIFY(RecordPlans(kTask, 1).read(plan, fren));
    QCOMPARE(plan, QStringLiteral("000000002211111111111000"));
    QCOMPARE(fren, QStringLiteral("30"));
    QVERIFY(RecordPlans(kTask, 0).read(plan, fren));
    QCOMPARE(plan, kDefaultPlan);
    QCOMPARE(fren, QStringLiteral("100"));
    // A device past the last reads as empty texts, as one without the
    // elements does.
    QVERIFY(RecordPlans(kTask, 3).read(plan, fren));
    QCOMPARE(plan, QString());
    QCOMPARE(fren, QString());
    // A file whose only device has no plan or frequency elements still reads successfully, giving
    // empty texts rather than the defaults.
    QVERIFY(ProgramFolder::write(path(), "<?xml version=\"1.0\"?>\n<DeviceInfoList><DeviceInfo>"
                                         "<DeviceType>X</DeviceType></DeviceInfo>"
                                         "</DeviceInfoList>\n"));
    QVERIFY(RecordPlans(kTask, 0).read(plan, fren));
    QCOMPARE(plan, QString());
    QCOMPARE(fren, QString());
}

void TestRecordPlans::aFileThatCannotBeReadSaysWhy_data()
{
    // When cut is true a truncated file is written; when false the whole Task folder is removed,
    // so the file is absent and cannot be created.
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file cut short")
        << true << QStringLiteral("the task's device file is damaged");
    QTest::newRow("a Task folder that is gone")
        << false << QStringLiteral("the task's device file is missing and cannot be created");
}

void TestRecordPlans::aFileThatCannotBeReadSaysWhy()
{
    QFETCH(bool, cut);
    QFETCH(QString, reason);
    if (cut)
        QVERIFY(ProgramFolder::write(path(), "<?xml version=\"1.0\"?><DeviceInfoList><Dev"));
    else
        QVERIFY(QDir(m_folder->file(QStringLiteral("Task"))).removeRecursively());
    // Captured so the checks below can show that neither the failing read nor the failing store
    // rewrote the file.
    const QByteArray before = ProgramFolder::readAll(path());
    QString plan = QStringLiteral("kept");
    QString fren = QStringLiteral("kept");
    QString why;
    QVERIFY(!RecordPlans(kTask, 0).read(plan, fren, &why));
    QCOMPARE(why, reason);
    // Storing the default plan still needs the file, so it fails with the same reason the read
    // gave and reports no plan written.
    const RecordPlans::Stored stored = RecordPlans(kTask, 0).store(kDefaultPlan, QString());
    QCOMPARE(stored.outcome, RecordPlans::Outcome::Failed);
    QCOMPARE(stored.reason, reason);
    QVERIFY(!stored.planWritten);
    QCOMPARE(ProgramFolder::readAll(path()), before);
    // A failed store leaves a cut file in place and does not create a missing one.
    QCOMPARE(QFileInfo::exists(path()), cut);
    // Nothing to store opens nothing.
    QCOMPARE(RecordPlans(kTask, 0).store(QString(), QString()).outcome,
             RecordPlans::Outcome::Stored);
}

void TestRecordPlans::storeWritesOnlyWhatDiffers_data()
{
    QTest::addColumn<QString>("plan"); // null: the planner painted nothing
    QTest::addColumn<QString>("fren"); // null: the planner chose nothing
    QTest::addColumn<bool>("planWritten");
    QTest::addColumn<bool>("frenWritten");
    QTest::addColumn<QString>("planAfter");
    QTest::addColumn<QString>("frenAfter");
    // Hours 8 and 9 are 2 and the rest 1, so it differs from the default plan in exactly those two
    // hours.
    const QString events = QStringLiteral("111111112211111111111111");
    QTest::newRow("a painted plan")
        << events << QString() << true << false << events << QStringLiteral("100");
    QTest::newRow("a chosen frequency") << QString() << QStringLiteral("70") << false << true
                                        << kDefaultPlan << QStringLiteral("70");
    QTest::newRow("both") << events << QStringLiteral("0") << true << true << events
                          << QStringLiteral("0");
    // Values equal to what is stored count as nothing to write: both flags stay false and the
    // file's bytes are unchanged.
    QTest::newRow("painted back to what is stored, the same frequency chosen")
        << kDefaultPlan << QStringLiteral("100") << false << false << kDefaultPlan
        << QStringLiteral("100");
}

void TestRecordPlans::storeWritesOnlyWhatDiffers()
{
    QFETCH(QString, plan);
    QFETCH(QString, fren);
    QFETCH(bool, planWritten);
    QFETCH(bool, frenWritten);
    QFETCH(QString, planAfter);
    QFETCH(QString, frenAfter);
    const QByteArray before = ProgramFolder::readAll(path());
    // The row passed equals what writeTask stored at index 1, so the row check passes and the
    // store goes ahead.
    const RecordPlans::Stored stored =
        RecordPlans(kTask, 1, camera(QStringLiteral("CAM-B"))).store(plan, fren);
    QCOMPARE(stored.outcome, RecordPlans::Outcome::Stored);
    QCOMPARE(stored.reason, QString());
    QCOMPARE(stored.planWritten, planWritten);
    QCOMPARE(stored.frenWritten, frenWritten);
    // stored.plan is the plan the file holds afterwards, which is the stored default when nothing
    // was painted.
    QCOMPARE(stored.plan, planAfter);
    QCOMPARE(storedPlan(1), planAfter);
    QCOMPARE(storedFren(1), frenAfter);
    // The other devices keep theirs.
    QCOMPARE(storedPlan(0), kDefaultPlan);
    QCOMPARE(storedPlan(2), kDefaultPlan);
    // Bytes are compared only when nothing was written; otherwise the values read back are the
    // check.
    if (!planWritten && !frenWritten)
        QCOMPARE(ProgramFolder::readAll(path()), before);
}

void TestRecordPlans::aDeviceNoLongerInTheTaskIsNotWritten()
{
    const QByteArray before = ProgramFolder::readAll(path());
    // Without a row: the device is gone.
    RecordPlans::Stored stored = RecordPlans(kTask, 3).store(kDefaultPlan, QStringLiteral("50"));
    QCOMPARE(stored.outcome, RecordPlans::Outcome::DeviceGone);
    QCOMPARE(stored.reason, QString());
    // With the row that showed it: the list no longer shows the file.
    stored = RecordPlans(kTask, 3, camera(QStringLiteral("CAM-D"))).store(kDefaultPlan, QString());
    QCOMPARE(stored.outcome, RecordPlans::Outcome::Moved);
    QCOMPARE(stored.reason,
             QStringLiteral("The task's devices were changed outside this window: device 4 "
                            "(CAM-D) is no longer what the window shows. Nothing was changed."));
    QCOMPARE(ProgramFolder::readAll(path()), before);
}

void TestRecordPlans::aFailedSaveGivesTheFilesReason()
{
    const QByteArray before = ProgramFolder::readAll(path());
    RecordPlans::Stored stored;
    QString expected;
    {
        // While this limit is in scope the save is expected to fail; isActive is checked first so
        // the test cannot pass on a save that simply succeeded, and the expected reason is taken
        // while the limit still holds.
        FileSizeLimit full;
        QVERIFY(full.isActive());
        stored = RecordPlans(kTask, 0).store(QString(24, u'2'), QStringLiteral("10"));
        expected = failurereason::ofDeviceFileSave(kTask);
    }
    // Guards against both sides being empty, which would let the comparison pass without any
    // reason being set.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(stored.outcome, RecordPlans::Outcome::Failed);
    QCOMPARE(stored.reason, expected);
    // A failed save reports neither part written, even though both differed from what was stored.
    QVERIFY(!stored.planWritten);
    QVERIFY(!stored.frenWritten);
    QCOMPARE(ProgramFolder::readAll(path()), before);
}

void TestRecordPlans::planText_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QString>("text");
    // Each type from 0 to 9 is written as its single digit, one character per hour.
    QTest::newRow("the three record types") << QVector<int>{0, 1, 2} << QStringLiteral("012");
    // No single digit: stored as no recording.
    QTest::newRow("types that are no digit") << QVector<int>{-1, 10, 9} << QStringLiteral("009");
    // No hours give an empty text.
    QTest::newRow("no hours") << QVector<int>{} << QString();
}

void TestRecordPlans::planText()
{
    QFETCH(QVector<int>, types);
    QFETCH(QString, text);
    QCOMPARE(RecordPlans::planText(types), text);
}

void TestRecordPlans::paintedPlan_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<QString>("plan");
    // Only the two painted hours differ from what is stored, and the result is the painted text.
    QTest::newRow("hours 8 and 9 painted as events")
        << kDefaultPlan << kDefaultPlan << QStringLiteral("111111112211111111111111")
        << QStringLiteral("111111112211111111111111");
    // A character the grid shows as no digit stays as stored where the
    // planner did not paint; a painted one is a digit.
    QTest::newRow("stored characters of untouched hours are kept")
        << QStringLiteral("a11111111111111111111113") << QStringLiteral("x11111111111111111111113")
        << QStringLiteral("x11111111111111111111110") << QStringLiteral("a11111111111111111111110");
    // Hour 0 is painted 2 over a stored 'a', so the 'a' is not kept.
    QTest::newRow("an unknown character painted over")
        << QStringLiteral("a11111111111111111111111") << QStringLiteral("x11111111111111111111111")
        << QStringLiteral("211111111111111111111111") << QStringLiteral("211111111111111111111111");
    // A stored plan the grid did not take: every hour as the grid shows it.
    QTest::newRow("a stored plan of another length")
        << QStringLiteral("12") << QStringLiteral("000000000000000000000000")
        << QStringLiteral("200000000000000000000000") << QStringLiteral("200000000000000000000000");
}

void TestRecordPlans::paintedPlan()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, painted);
    QFETCH(QString, plan);
    // shown and painted go through hours(), so each 'x' reaches paintedPlan as -1, the value a
    // grid hour holds for a stored character that is no digit.
    QCOMPARE(RecordPlans::paintedPlan(stored, hours(shown), hours(painted)), plan);
}

void TestRecordPlans::devicesForTheCopyList()
{
    QVector<DeviceInfo> devices;
    QVERIFY(RecordPlans(kTask, 0).devices(devices));
    QCOMPARE(devices.size(), 3);
    QCOMPARE(devices.at(0).deviceType, QStringLiteral("CAM-A"));
    QCOMPARE(devices.at(2).deviceType, QStringLiteral("CAM-C"));
    QVERIFY(ProgramFolder::write(path(), "not a device file"));
    // A file that does not parse makes devices fail and leaves the vector empty, even though it
    // held three entries from the call above.
    QVERIFY(!RecordPlans(kTask, 0).devices(devices));
    QVERIFY(devices.isEmpty());
}

void TestRecordPlans::copyChecksTheListedRows()
{
    const QVector<DeviceInfo> listed{camera(QStringLiteral("CAM-A")),
                                     camera(QStringLiteral("CAM-B")),
                                     camera(QStringLiteral("CAM-C"))};
    // Gives device 0 a plan and frequency unlike the others so the copy can be seen in the file.
    QVERIFY(RecordPlans(kTask, 0).store(QString(24, u'2'), QStringLiteral("20")).planWritten);
    // As listed: copied.
    RecordPlanCopy copied = RecordPlans(kTask, 0).copyTo({2}, listed);
    QCOMPARE(copied.outcome, RecordPlanCopy::Copied);
    QCOMPARE(storedPlan(2), QString(24, u'2'));
    QCOMPARE(storedFren(2), QStringLiteral("20"));
    // The source deleted outside: the list's device 1 is CAM-B now. Without
    // a row of its own the source is checked as the list shows it.
    {
        TaskDeviceFile file(kTask);
        // After this the file holds CAM-B and CAM-C, while listed still shows CAM-A at index 0.
        QVERIFY(file.removeDevice(0));
        QVERIFY(file.close());
    }
    const QByteArray before = ProgramFolder::readAll(path());
    // Source index 0 no longer matches listed[0] (CAM-A), so the copy is refused with a reason
    // that names it as device 1 and the file's bytes stay as they were.
    copied = RecordPlans(kTask, 0).copyTo({1}, listed);
    QCOMPARE(copied.outcome, RecordPlanCopy::Moved);
    QCOMPARE(copied.reason,
             QStringLiteral("The task's devices were changed outside this window: device 1 "
                            "(CAM-A) is no longer what the window shows. Nothing was changed."));
    QCOMPARE(ProgramFolder::readAll(path()), before);
}

QTEST_MAIN(TestRecordPlans)
#include "tst_recordplans.moc"
