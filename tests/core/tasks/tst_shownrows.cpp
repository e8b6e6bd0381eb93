// An edit made from what a window shows names its device entry, and its
// stream, as shown there. When the task's device file no longer holds them
// at their positions (another program, a hand edit), the edit is refused
// with its reason and the file is left as it is; a change beside the row
// (another device, the entry's own streams, plan or accessories) lets the
// row's edits go on and is kept.

#include "DeviceAccessories.h"
#include "DeviceEntries.h"
#include "DeviceStreams.h"
#include "FailingSaves.h"
#include "ProgramFolder.h"
#include "RecordPlans.h"
#include "TestStream.h"

#include <QtTest>

#include <memory>

using kiv::DeviceAccessories;
using kiv::DeviceEntries;
using kiv::DeviceStreams;
using kiv::RecordPlanCopy;
using kiv::RecordPlans;

namespace {

const QString kTask = QStringLiteral("Site");

// What the windows show: three devices, the second (row 1) with two
// streams.
DeviceInfo device(int row)
{
    DeviceInfo d;
    switch (row) {
    case 0:
        d = {QStringLiteral("CAM-A"), QStringLiteral("gate"), QStringLiteral("IPC"), 2, 2048, 512};
        break;
    case 1:
        d = {
            QStringLiteral("CAM-B"), QStringLiteral("north"), QStringLiteral("IPC"), 3, 4096, 1024};
        break;
    default:
        d = {QStringLiteral("DVR-C"), QStringLiteral("yard"), QStringLiteral("DVR"), 1, 0, 0};
        break;
    }
    return d;
}

QVector<DeviceInfo> listed()
{
    return {device(0), device(1), device(2)};
}

QVector<DevStream> streamsOfRow1()
{
    return {
        stream(QStringLiteral("110"), 1, QStringLiteral("1920x1080"), QStringLiteral("25"), 4096),
        stream(QStringLiteral("001"), 2, QStringLiteral("CIF"), QStringLiteral("12"), 256)};
}

void writeTask()
{
    TaskDeviceFile file(kTask);
    for (int row = 0; row < 3; ++row)
        QVERIFY(file.addDevice(device(row)));
    for (const DevStream &s : streamsOfRow1())
        QVERIFY(file.addStream(s, 1));
    QVERIFY(file.setStand(1, QStringLiteral("Wall stand"), 1));
    QVERIFY(file.close());
}

QString path()
{
    return TaskDeviceFile::filePath(kTask);
}

// How the file changes while the window shows it.
enum class Outside {
    // Another program deletes the first device: row 1 holds the DVR now.
    FirstDeleted,
    // The remark "north" of row 1 is changed to "south" by hand.
    RemarkByHand,
    // Another program sets the count of row 1 to 5.
    CountChanged,
    // Another program deletes the last two devices: row 1 holds none.
    RowGone,
    // Another program sets the bit rate of row 1's first stream to 2048.
    StreamChanged,
    // Beside the row: the count of the first device, row 1's record plan,
    // its second stream, its shield.
    OtherDeviceCount,
    RowPlan,
    RowSecondStream,
    RowShield,
};

bool changeOutside(Outside how)
{
    if (how == Outside::RemarkByHand) {
        QByteArray bytes = ProgramFolder::readAll(path());
        const int at = bytes.indexOf("north");
        if (at < 0)
            return false;
        return ProgramFolder::write(path(), bytes.replace(at, 5, "south"));
    }
    TaskDeviceFile file(kTask);
    bool done = false;
    switch (how) {
    case Outside::FirstDeleted:
        done = file.removeDevice(0);
        break;
    case Outside::CountChanged:
        done = file.setCount(5, 1);
        break;
    case Outside::RowGone:
        done = file.removeDevice(2) && file.removeDevice(1);
        break;
    case Outside::StreamChanged:
        done = file.setBitRate(1, 0, 2048);
        break;
    case Outside::OtherDeviceCount:
        done = file.setCount(9, 0);
        break;
    case Outside::RowPlan:
        done = file.setRecordPlan(QString(24, u'2'), 1);
        break;
    case Outside::RowSecondStream:
        done = file.setStreamCount(1, 1, 7);
        break;
    case Outside::RowShield:
        done = file.setShield(1, QStringLiteral("Rain shield"), 1);
        break;
    case Outside::RemarkByHand:
        break;
    }
    return done && file.close();
}

// The edits a window makes from row 1 (or, for a copy, with row 1 as one
// end).
enum class Edit {
    Remark,
    Count,
    MainStream,
    SubStream,
    Remove,
    StreamCount,
    AddStream,
    RemoveStream,
    UseCodes,
    Plan,
    Frequency,
    CopyToRow,
    CopyFromRow,
    Lens,
    RemoveStand,
};

// Makes @p edit as the window that shows the task as written does; true when
// it was stored, false with @p reason when refused for a moved row.
bool makeEdit(Edit edit, QString &reason)
{
    const DeviceEntries entries(kTask);
    const DeviceStreams streams(kTask, 1, device(1), streamsOfRow1());
    const RecordPlans plans(kTask, 1, device(1));
    const DeviceAccessories accessories(kTask, 1, device(1));
    const auto entry = [&](DeviceEntries::Outcome outcome) {
        if (outcome == DeviceEntries::Outcome::Failed)
            reason = QStringLiteral("failed: ") + reason;
        return outcome == DeviceEntries::Outcome::Stored;
    };
    const auto stream = [&](bool stored) {
        if (!stored && !streams.moved())
            reason = QStringLiteral("failed: ") + reason;
        return stored;
    };
    const auto plan = [&](const RecordPlans::Stored &stored) {
        reason = stored.reason;
        if (stored.outcome != RecordPlans::Outcome::Stored &&
            stored.outcome != RecordPlans::Outcome::Moved)
            reason = QStringLiteral("failed: ") + reason;
        return stored.outcome == RecordPlans::Outcome::Stored;
    };
    const auto copy = [&](const RecordPlanCopy &copied) {
        reason = copied.reason;
        if (copied.outcome != RecordPlanCopy::Copied && copied.outcome != RecordPlanCopy::Moved)
            reason = QStringLiteral("failed: ") + reason;
        return copied.outcome == RecordPlanCopy::Copied;
    };
    const auto accessory = [&](DeviceAccessories::Outcome outcome) {
        if (outcome != DeviceAccessories::Stored && outcome != DeviceAccessories::Moved)
            reason = QStringLiteral("failed: ") + reason;
        return outcome == DeviceAccessories::Stored;
    };
    switch (edit) {
    case Edit::Remark:
        return entry(
            entries.setField(1, device(1), DeviceEntries::Remark, QStringLiteral("east"), &reason));
    case Edit::Count:
        return entry(
            entries.setField(1, device(1), DeviceEntries::Count, QStringLiteral("7"), &reason));
    case Edit::MainStream:
        return entry(entries.setField(1, device(1), DeviceEntries::MainStream,
                                      QStringLiteral("6144"), &reason));
    case Edit::SubStream:
        return entry(entries.setField(1, device(1), DeviceEntries::SubStream, QStringLiteral("768"),
                                      &reason));
    case Edit::Remove:
        return entry(entries.remove(1, device(1), &reason));
    case Edit::StreamCount:
        return stream(streams.setStreamCount(0, 4, &reason));
    case Edit::AddStream:
        return stream(streams.add(
            ::stream(QStringLiteral("111"), 1, QStringLiteral("CIF"), QStringLiteral("25"), 512),
            &reason));
    case Edit::RemoveStream:
        return stream(streams.remove(0, &reason));
    case Edit::UseCodes:
        return stream(
            streams.setUseCodes({0, 1}, {QStringLiteral("111"), QStringLiteral("111")}, &reason));
    case Edit::Plan:
        return plan(plans.store(QString(24, u'0'), QString()));
    case Edit::Frequency:
        return plan(plans.store(QString(), QStringLiteral("30")));
    case Edit::CopyToRow:
        return copy(RecordPlans(kTask, 0, device(0)).copyTo({1}, listed()));
    case Edit::CopyFromRow:
        return copy(plans.copyTo({0}, listed()));
    case Edit::Lens:
        return accessory(
            accessories.store(DeviceAccessories::Lens, QStringLiteral("4mm"), 1, &reason));
    case Edit::RemoveStand:
        return accessory(accessories.remove(DeviceAccessories::Stand, &reason));
    }
    return false;
}

const QString kRowMoved = QStringLiteral(
    "The task's devices were changed outside this window: device 2 (CAM-B) is no longer what "
    "the window shows. Nothing was changed.");

} // namespace

Q_DECLARE_METATYPE(Outside)
Q_DECLARE_METATYPE(Edit)

class TestShownRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anEditOfARowThatMovedIsRefused_data();
    void anEditOfARowThatMovedIsRefused();
    void changesBesideTheRowAreKept_data();
    void changesBesideTheRowAreKept();
    void aStreamEditNeedsOnlyItsOwnStream();
    void aFileThatDoesNotOpenGivesItsOwnReason();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestShownRows::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    writeTask();
}

void TestShownRows::cleanup()
{
    m_folder.reset();
}

void TestShownRows::anEditOfARowThatMovedIsRefused_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Outside>("outside");
    QTest::addColumn<QString>("reason");
    // Each edit against one of the ways its row moves; every way is met.
    QTest::newRow("remark, the first device deleted")
        << Edit::Remark << Outside::FirstDeleted << kRowMoved;
    QTest::newRow("count, the remark changed by hand")
        << Edit::Count << Outside::RemarkByHand << kRowMoved;
    QTest::newRow("main stream, the count changed")
        << Edit::MainStream << Outside::CountChanged << kRowMoved;
    QTest::newRow("sub-stream, the row gone") << Edit::SubStream << Outside::RowGone << kRowMoved;
    QTest::newRow("deletion, the first device deleted")
        << Edit::Remove << Outside::FirstDeleted << kRowMoved;
    QTest::newRow("deletion, the row gone") << Edit::Remove << Outside::RowGone << kRowMoved;
    QTest::newRow("stream count, the first device deleted")
        << Edit::StreamCount << Outside::FirstDeleted << kRowMoved;
    QTest::newRow("stream count, the stream changed")
        << Edit::StreamCount << Outside::StreamChanged
        << QStringLiteral("The task's devices were changed outside this window: stream 2-1 is no "
                          "longer what the window shows. Nothing was changed.");
    QTest::newRow("stream added, the remark changed by hand")
        << Edit::AddStream << Outside::RemarkByHand << kRowMoved;
    QTest::newRow("stream deleted, the count changed")
        << Edit::RemoveStream << Outside::CountChanged << kRowMoved;
    QTest::newRow("use codes of two streams, the first one changed")
        << Edit::UseCodes << Outside::StreamChanged
        << QStringLiteral("The task's devices were changed outside this window: stream 2-1 is no "
                          "longer what the window shows. Nothing was changed.");
    QTest::newRow("record plan, the first device deleted")
        << Edit::Plan << Outside::FirstDeleted << kRowMoved;
    QTest::newRow("event frequency, the row gone")
        << Edit::Frequency << Outside::RowGone << kRowMoved;
    QTest::newRow("plan copied to the row, the remark changed by hand")
        << Edit::CopyToRow << Outside::RemarkByHand << kRowMoved;
    QTest::newRow("plan copied from the row, the count changed")
        << Edit::CopyFromRow << Outside::CountChanged << kRowMoved;
    QTest::newRow("lens, the first device deleted")
        << Edit::Lens << Outside::FirstDeleted << kRowMoved;
    QTest::newRow("stand removed, the remark changed by hand")
        << Edit::RemoveStand << Outside::RemarkByHand << kRowMoved;
}

void TestShownRows::anEditOfARowThatMovedIsRefused()
{
    QFETCH(Edit, edit);
    QFETCH(Outside, outside);
    QFETCH(QString, reason);
    QVERIFY(changeOutside(outside));
    const QByteArray before = ProgramFolder::readAll(path());
    QString why;
    QVERIFY(!makeEdit(edit, why));
    QCOMPARE(why, reason);
    QCOMPARE(ProgramFolder::readAll(path()), before);
}

void TestShownRows::changesBesideTheRowAreKept_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Outside>("outside");
    QTest::newRow("count, another device's count changed")
        << Edit::Count << Outside::OtherDeviceCount;
    QTest::newRow("remark, the row's record plan changed") << Edit::Remark << Outside::RowPlan;
    QTest::newRow("stream count, the row's other stream changed")
        << Edit::StreamCount << Outside::RowSecondStream;
    QTest::newRow("record plan, the row's shield changed") << Edit::Plan << Outside::RowShield;
    QTest::newRow("lens, another device's count changed")
        << Edit::Lens << Outside::OtherDeviceCount;
}

void TestShownRows::changesBesideTheRowAreKept()
{
    QFETCH(Edit, edit);
    QFETCH(Outside, outside);
    QVERIFY(changeOutside(outside));
    QString why;
    QVERIFY2(makeEdit(edit, why), qPrintable(why));

    TaskDeviceFile file(kTask);
    DeviceInfo first;
    DeviceInfo row;
    QVERIFY(file.device(0, first));
    QVERIFY(file.device(1, row));
    QVector<DevStream> streams;
    QVERIFY(file.streams(1, streams));
    QString plan;
    QVERIFY(file.recordPlan(1, plan));
    QString lens;
    int lenses = 0;
    const bool hasLens = file.lens(1, lens, lenses);
    QString shield;
    int shields = 0;
    const bool hasShield = file.shield(1, shield, shields);

    // The outside change is kept.
    QCOMPARE(first.count, outside == Outside::OtherDeviceCount ? 9 : 2);
    QCOMPARE(plan, edit == Edit::Plan            ? QString(24, u'0')
                   : outside == Outside::RowPlan ? QString(24, u'2')
                                                 : QStringLiteral("111111111111111111111111"));
    QCOMPARE(streams.size(), 2);
    QCOMPARE(streams.at(1).streamCount, outside == Outside::RowSecondStream ? 7 : 2);
    QCOMPARE(hasShield, outside == Outside::RowShield);
    // The edit reached row 1's entry, and only that one.
    QCOMPARE(row.count, edit == Edit::Count ? 7 : 3);
    QCOMPARE(row.remark, edit == Edit::Remark ? QStringLiteral("east") : QStringLiteral("north"));
    QCOMPARE(streams.at(0).streamCount, edit == Edit::StreamCount ? 4 : 1);
    QCOMPARE(hasLens, edit == Edit::Lens);
    if (hasLens)
        QCOMPARE(lens, QStringLiteral("4mm"));
    if (hasShield)
        QCOMPARE(shield, QStringLiteral("Rain shield"));
}

void TestShownRows::aStreamEditNeedsOnlyItsOwnStream()
{
    // The first stream changed outside: an edit of the second one is stored,
    // one of the first is not.
    QVERIFY(changeOutside(Outside::StreamChanged));
    const DeviceStreams streams(kTask, 1, device(1), streamsOfRow1());
    QString reason;
    QVERIFY2(streams.setBitRate(1, 384, &reason), qPrintable(reason));
    QVERIFY(!streams.moved());
    QVERIFY(!streams.setBitRate(0, 384, &reason));
    QVERIFY(streams.moved());
    QVector<DevStream> stored;
    QVERIFY(DeviceStreams(kTask, 1).read(stored));
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).bitRate, 2048);
    QCOMPARE(stored.at(1).bitRate, 384);
    // A stream the table does not show fails as not there: no moved row.
    QVERIFY(!streams.setBitRate(5, 384, &reason));
    QVERIFY(!streams.moved());
}

void TestShownRows::aFileThatDoesNotOpenGivesItsOwnReason()
{
    const QByteArray damaged = "<?xml version=\"1.0\"?><DeviceInfoList><Dev";
    QVERIFY(ProgramFolder::write(path(), damaged));
    const QString expected = failurereason::ofDeviceFileOpen(kTask);
    QVERIFY(!expected.isEmpty());
    // The file's reason, not a moved row's: nothing could be compared.
    for (Edit edit : {Edit::Count, Edit::Remove, Edit::StreamCount, Edit::Lens}) {
        QString reason;
        QVERIFY(!makeEdit(edit, reason));
        QCOMPARE(reason, QStringLiteral("failed: ") + expected);
    }
    QString reason;
    QVERIFY(!makeEdit(Edit::Plan, reason));
    QCOMPARE(reason, QStringLiteral("failed: the task's device file is damaged"));
    QCOMPARE(ProgramFolder::readAll(path()), damaged);
}

QTEST_MAIN(TestShownRows)
#include "tst_shownrows.moc"
