// A task's device file object: every value stored as given and read back, missing positions
// changing nothing, the names it takes, and a file it cannot read or write left as it is.
#include "TaskDeviceFile.h"
#include "TaskName.h"
#include "XmlNode.h"

#include "ProgramFolder.h"

#include <QtTest>

#include <functional>

// Registers the two callable types with Qt's meta-type system so that QTest::addColumn and QFETCH
// can carry lambdas as row data. The first type serves operations that are expected to fail. The
// second serves reads that also report, through the bool reference, whether their outputs kept the
// values they were preset to.
Q_DECLARE_METATYPE(std::function<bool(TaskDeviceFile &)>)
Q_DECLARE_METATYPE(std::function<bool(TaskDeviceFile &, bool &)>)

namespace {

// Builds a device whose remark is derived from its type, so the type "A" gives the remark "remark
// of A", and whose main type is always "IPC". Tests tell devices apart by their type. The stream
// defaults of 4096 and 512 apply unless a row passes its own values.
DeviceInfo makeDevice(const QString &type, int count, int mainStream = 4096, int subStream = 512)
{
    DeviceInfo d;
    d.deviceType = type;
    d.remark = QStringLiteral("remark of ") + type;
    d.mainType = QStringLiteral("IPC");
    d.count = count;
    d.mainStream = mainStream;
    d.subStream = subStream;
    return d;
}

// The frame rate is always "25", whatever is passed. streamsOfSeveralDevicesAppendToOneVector
// relies on this when it checks the frame rate of a stream it never set one for.
DevStream makeStream(const QString &use, int count, const QString &res, int rate)
{
    DevStream s;
    s.useCode = use;
    s.streamCount = count;
    s.resolution = res;
    s.frameRate = QStringLiteral("25");
    s.bitRate = rate;
    return s;
}

// Loads the file anew and lists, in file order, the element names under the root's child at index
// @p dev. This lets tests check the order in which blocks are written and how often a tag occurs,
// neither of which the object's own reads reveal.
QStringList childTags(const QString &path, int dev)
{
    XmlNode root;
    root.load(path);
    XmlNode d = root.childAt(dev);
    QStringList tags;
    for (int i = 0; i < d.childCount(); ++i)
        tags << d.childAt(i).name();
    return tags;
}

} // namespace

// Each test builds its own ProgramFolder first, and the tests open TaskDeviceFile objects on it by
// task name. Most tests write through one object and read through a fresh one, so the values must
// pass through the file rather than through an in-memory copy.
class TestTaskDeviceFile : public QObject
{
    Q_OBJECT

private slots:
    void newTaskCreatesEmptyFile();
    void deviceValuesRoundTripAsGiven_data();
    void deviceValuesRoundTripAsGiven();
    void streamValuesRoundTripAsGiven_data();
    void streamValuesRoundTripAsGiven();
    void accessoryCountsRoundTripAsGiven_data();
    void accessoryCountsRoundTripAsGiven();
    void planAndFrequencyRoundTripAsGiven_data();
    void planAndFrequencyRoundTripAsGiven();
    void newDeviceHasDefaultPlanAndNoExtras();
    void laterBlocksFollowInOrderOfFirstWrite();
    void setLensTwiceKeepsOneBlock();
    void accessoriesReadAndRemove();
    void removeDeviceShiftsLaterPositions();
    void removeDeviceCountsElementsOnly();
    void streamsOfSeveralDevicesAppendToOneVector();
    void streamEditsAndRemoval();
    void recordPlanAndEventFrequency();
    void totalCountAddsToValuePassedIn();
    void nonNumericCountReadsAsZero();
    void thirdStreamSurvivesUntouched();
    void missingPositionsFailAndChangeNothing_data();
    void missingPositionsFailAndChangeNothing();
    void clearingAnAbsentAccessoryWritesNothing();
    void readsOfMissingPositionsGiveNothing_data();
    void readsOfMissingPositionsGiveNothing();
    void totalCountDoesNotWrap();
    void refusedNames_data();
    void refusedNames();
    void acceptedNames_data();
    void acceptedNames();
    void renameAndRemoveFile();
    void unparsableFileIsLeftByteIdentical();
    void missingTaskFolderLeavesObjectClosed();
    void failedWriteIsReportedByClose();
    void changesReportedAsNotSavedAreNotSavedLater();
    void chineseTextsRoundTrip();
    void devicesReadInAnyOrder();
    void readOnlyObjectDoesNotUndoAnotherSave();

private:
    // Builds the expected location Task/<task>.xml in @p f by hand, independently of
    // TaskDeviceFile::filePath. acceptedNames can therefore check that the object's own path
    // agrees with it.
    QString devicePath(const ProgramFolder &f, const QString &task) const
    {
        return f.file(QStringLiteral("Task/") + task + QStringLiteral(".xml"));
    }
};

// Opening a task that has no file creates one holding no devices. The bytes are read only after
// the inner scope ends, once the object has been destroyed and its file stored.
void TestTaskDeviceFile::newTaskCreatesEmptyFile()
{
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("Alpha"));
        QVERIFY(f.isOpen());
        int n = -1;
        QVERIFY(f.deviceCount(n));
        QCOMPARE(n, 0);
    }
    const QByteArray bytes = ProgramFolder::readAll(devicePath(folder, QStringLiteral("Alpha")));
    // The declaration names GB2312, which chineseTextsRoundTrip depends on. The empty root is
    // written as a self-closing element.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    QVERIFY(bytes.contains("<DeviceInfoList/>"));
}

// The rows show that the object does no range check on device values: a zero, a negative count and
// stream values far outside any usual range are all expected to come back unchanged.
void TestTaskDeviceFile::deviceValuesRoundTripAsGiven_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mainStream");
    QTest::addColumn<int>("subStream");

    QTest::newRow("ordinary values") << 8 << 4096 << 512;
    QTest::newRow("count 0 from a solution import is stored") << 0 << 0 << 0;
    QTest::newRow("out-of-range values are stored as given") << 5000 << 99999 << -1;
    QTest::newRow("negative count is stored as given") << -3 << 32 << 16384;
}

// The value is added in one object and read in a second one, so a value that was clamped or
// rewritten on the way to disk would fail the comparison.
void TestTaskDeviceFile::deviceValuesRoundTripAsGiven()
{
    QFETCH(int, count);
    QFETCH(int, mainStream);
    QFETCH(int, subStream);

    ProgramFolder folder;
    const DeviceInfo in = makeDevice(QStringLiteral("KC-B21"), count, mainStream, subStream);
    {
        TaskDeviceFile f(QStringLiteral("T"));
        QVERIFY(f.addDevice(in));
    }
    TaskDeviceFile f(QStringLiteral("T"));
    DeviceInfo out;
    QVERIFY(f.device(0, out));
    QCOMPARE(out.deviceType, in.deviceType);
    QCOMPARE(out.remark, in.remark);
    QCOMPARE(out.mainType, in.mainType);
    QCOMPARE(out.count, count);
    QCOMPARE(out.mainStream, mainStream);
    QCOMPARE(out.subStream, subStream);
}

// The rows cover zero, negative and very large counts and bit rates, and a use code that is not
// three digits. None of them is refused or normalised on storage.
void TestTaskDeviceFile::streamValuesRoundTripAsGiven_data()
{
    QTest::addColumn<QString>("useCode");
    QTest::addColumn<int>("streamCount");
    QTest::addColumn<int>("bitRate");

    QTest::newRow("stream count 0 and bit rate 0") << QStringLiteral("000") << 0 << 0;
    QTest::newRow("bit rate just below 32") << QStringLiteral("100") << 1 << 31;
    QTest::newRow("bit rate above 16384, count above 99999")
        << QStringLiteral("111") << 100000 << 16385;
    QTest::newRow("negative count and bit rate") << QStringLiteral("010") << -1 << -32;
    QTest::newRow("use code that is not three digits") << QStringLiteral("1x") << 5 << 4096;
}

// Each row is checked twice. The first stream is added with the row's values. The second starts
// from other values, and each of its three fields is then overwritten by its own setter, so all
// three setters must store their value exactly for both read-backs to match.
void TestTaskDeviceFile::streamValuesRoundTripAsGiven()
{
    QFETCH(QString, useCode);
    QFETCH(int, streamCount);
    QFETCH(int, bitRate);

    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        // The return value is not checked, since this step only sets up the device at position 0.
        f.addDevice(makeDevice(QStringLiteral("A"), 1));
        // Once as added, once as changed value by value.
        QVERIFY(f.addStream(makeStream(useCode, streamCount, QStringLiteral("CIF"), bitRate), 0));
        f.addStream(makeStream(QStringLiteral("110"), 1, QStringLiteral("CIF"), 512), 0);
        QVERIFY(f.setUseCode(0, 1, useCode));
        QVERIFY(f.setStreamCount(0, 1, streamCount));
        QVERIFY(f.setBitRate(0, 1, bitRate));
    }
    TaskDeviceFile f(QStringLiteral("T"));
    QVector<DevStream> all;
    QVERIFY(f.streams(0, all));
    // The loop applies the same three checks to both streams, which covers both the whole-stream
    // path and the field-by-field path.
    QCOMPARE(all.size(), 2);
    for (const DevStream &s : all) {
        QCOMPARE(s.useCode, useCode);
        QCOMPARE(s.streamCount, streamCount);
        QCOMPARE(s.bitRate, bitRate);
    }
}

// The rows include values on both sides of 1000, the limit the dialogs use, to show that the file
// object stores accessory counts without applying that limit.
void TestTaskDeviceFile::accessoryCountsRoundTripAsGiven_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("count 0") << 0;
    QTest::newRow("count 1000, the dialogs' upper limit") << 1000;
    QTest::newRow("count 1001, above the dialogs' limit") << 1001;
    QTest::newRow("negative count") << -5;
}

void TestTaskDeviceFile::accessoryCountsRoundTripAsGiven()
{
    QFETCH(int, count);
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.addDevice(makeDevice(QStringLiteral("A"), 1));
        QVERIFY(f.setStand(0, QStringLiteral("Wall mount"), count));
        QVERIFY(f.setShield(0, QStringLiteral("Housing"), count));
        QVERIFY(f.setLens(0, QStringLiteral("4mm"), count));
    }
    TaskDeviceFile f(QStringLiteral("T"));
    QString type;
    // The preset 12345 differs from every row's count, so a read that left the output unchanged
    // could not pass by chance.
    int read = 12345;
    QVERIFY(f.stand(0, type, read));
    QCOMPARE(read, count);
    read = 12345;
    QVERIFY(f.shield(0, type, read));
    QCOMPARE(read, count);
    read = 12345;
    QVERIFY(f.lens(0, type, read));
    QCOMPARE(read, count);
    // Only the lens type is compared, because each read overwrites @p type and the lens is read
    // last.
    QCOMPARE(type, QStringLiteral("4mm"));
}

// Plan and frequency are stored as plain strings. The rows cover wrong lengths (1, 23 and 25
// characters), digits other than 0 and 1, letters, a negative number, a non-number and empty
// values, and all of them must be stored unchanged.
void TestTaskDeviceFile::planAndFrequencyRoundTripAsGiven_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("fren");

    QTest::newRow("no recording at all, frequency 0")
        << QStringLiteral("000000000000000000000000") << QStringLiteral("0");
    QTest::newRow("plan of a single 0, frequency 150")
        << QStringLiteral("0") << QStringLiteral("150");
    QTest::newRow("23-digit plan, negative frequency")
        << QStringLiteral("11111111111111111111111") << QStringLiteral("-10");
    QTest::newRow("25-digit plan, frequency off the steps of 10")
        << QStringLiteral("1111111111111111111111111") << QStringLiteral("55");
    QTest::newRow("digit 3 in the plan, frequency that is no number")
        << QStringLiteral("333333333333333333333333") << QStringLiteral("abc");
    QTest::newRow("plan of letters, empty frequency")
        << QStringLiteral("abcdefghijklmnopqrstuvwx") << QString();
    QTest::newRow("empty plan") << QString() << QStringLiteral("100");
}

void TestTaskDeviceFile::planAndFrequencyRoundTripAsGiven()
{
    QFETCH(QString, plan);
    QFETCH(QString, fren);

    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.addDevice(makeDevice(QStringLiteral("A"), 1));
        QVERIFY(f.setRecordPlan(plan, 0));
        QVERIFY(f.setEventFren(0, fren));
    }
    TaskDeviceFile f(QStringLiteral("T"));
    // Both outputs are preset to "x", so the rows with empty values prove that the read writes an
    // empty string rather than leaving its output untouched.
    QString readPlan = QStringLiteral("x");
    QString readFren = QStringLiteral("x");
    QVERIFY(f.recordPlan(0, readPlan));
    QVERIFY(f.eventFren(0, readFren));
    QCOMPARE(readPlan, plan);
    QCOMPARE(readFren, fren);
}

// A device added through addDevice gets a plan of 24 ones and an event frequency of "100", but no
// streams and no accessories. Reading an absent accessory returns false and leaves both outputs as
// they were.
void TestTaskDeviceFile::newDeviceHasDefaultPlanAndNoExtras()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    QVERIFY(f.addDevice(makeDevice(QStringLiteral("KC-B21"), 1)));

    QString plan, fren;
    QVERIFY(f.recordPlan(0, plan));
    QCOMPARE(plan, QStringLiteral("111111111111111111111111"));
    QVERIFY(f.eventFren(0, fren));
    QCOMPARE(fren, QStringLiteral("100"));

    QVector<DevStream> streams;
    QVERIFY(f.streams(0, streams));
    QVERIFY(streams.isEmpty());

    QString type = QStringLiteral("preset");
    int count = 77;
    QVERIFY(!f.stand(0, type, count));
    QVERIFY(!f.shield(0, type, count));
    QVERIFY(!f.lens(0, type, count));
    QCOMPARE(type, QStringLiteral("preset"));
    QCOMPARE(count, 77);
}

// The six fields of DeviceInfo come first, then the plan and frequency that addDevice writes.
// After them come the blocks in the order each was first written: the stream list, the stand, then
// the lens before the shield, because setLens was called before setShield.
void TestTaskDeviceFile::laterBlocksFollowInOrderOfFirstWrite()
{
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.addDevice(makeDevice(QStringLiteral("KC-B21"), 1));
        f.addStream(makeStream(QStringLiteral("110"), 1, QStringLiteral("1920x1080"), 4096), 0);
        f.setStand(0, QStringLiteral("Wall mount"), 1);
        f.setLens(0, QStringLiteral("4mm"), 2);
        f.setShield(0, QStringLiteral("Housing"), 1);
    }
    QCOMPARE(childTags(devicePath(folder, QStringLiteral("T")), 0),
             (QStringList{QStringLiteral("DeviceType"), QStringLiteral("Remark"),
                          QStringLiteral("MainType"), QStringLiteral("Count"),
                          QStringLiteral("MainStream"), QStringLiteral("SubStream"),
                          QStringLiteral("RecordPlan"), QStringLiteral("EventFren"),
                          QStringLiteral("DevStreamList"), QStringLiteral("DeviceStand"),
                          QStringLiteral("DeviceLens"), QStringLiteral("DeviceShield")}));
}

// A second setLens replaces the first in place. The file ends up with one DeviceLens element
// holding the later type and count, not two.
void TestTaskDeviceFile::setLensTwiceKeepsOneBlock()
{
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.addDevice(makeDevice(QStringLiteral("KC-B21"), 1));
        QVERIFY(f.setLens(0, QStringLiteral("4mm"), 2));
        QVERIFY(f.setLens(0, QStringLiteral("8mm"), 5));
    }
    const QStringList tags = childTags(devicePath(folder, QStringLiteral("T")), 0);
    QCOMPARE(tags.count(QStringLiteral("DeviceLens")), 1);
    TaskDeviceFile f(QStringLiteral("T"));
    QString type;
    int count = 0;
    QVERIFY(f.lens(0, type, count));
    QCOMPARE(type, QStringLiteral("8mm"));
    QCOMPARE(count, 5);
}

// Removing an accessory that is absent still returns true, and each accessory is removed on its
// own. After removeStand the shield is still readable with its count of 1000, and removeLens
// succeeds even though no lens was ever set.
void TestTaskDeviceFile::accessoriesReadAndRemove()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    f.addDevice(makeDevice(QStringLiteral("KC-B21"), 1));
    QVERIFY(f.removeStand(0)); // nothing there: still true
    QVERIFY(f.setStand(0, QStringLiteral("Pole mount"), 3));
    QVERIFY(f.setShield(0, QStringLiteral("Housing"), 1000));

    QString type;
    int count = 0;
    QVERIFY(f.stand(0, type, count));
    QCOMPARE(type, QStringLiteral("Pole mount"));
    QCOMPARE(count, 3);
    QVERIFY(f.removeStand(0));
    QVERIFY(!f.stand(0, type, count));
    QVERIFY(f.shield(0, type, count));
    QCOMPARE(count, 1000);
    QVERIFY(f.removeShield(0));
    QVERIFY(f.removeLens(0));
    QVERIFY(!f.shield(0, type, count));
}

// Positions are indices into the current list. Removing position 0 moves "B" to 0 and "C" to 1.
void TestTaskDeviceFile::removeDeviceShiftsLaterPositions()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    for (const char *t : {"A", "B", "C"})
        f.addDevice(makeDevice(QString::fromLatin1(t), 1));
    QVERIFY(f.removeDevice(0));
    QVector<DeviceInfo> all;
    QVERIFY(f.devices(all));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).deviceType, QStringLiteral("B"));
    QCOMPARE(all.at(1).deviceType, QStringLiteral("C"));
}

// The file is written by hand with XML comments at both device and stream level. Positions count
// elements only: removing stream 0 of device 1 removes use code "100" rather than the comment, so
// "010" becomes stream 0. After device 0 is removed, only "B" is left at position 0 and the count
// is 1.
void TestTaskDeviceFile::removeDeviceCountsElementsOnly()
{
    ProgramFolder folder;
    QVERIFY(ProgramFolder::write(
        devicePath(folder, QStringLiteral("T")),
        "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DeviceInfoList>\n<!-- edited by hand -->\n"
        "<DeviceInfo><DeviceType>A</DeviceType></DeviceInfo>\n"
        "<DeviceInfo><DeviceType>B</DeviceType><DevStreamList><!-- c -->"
        "<DevStream><UseCode>100</UseCode></DevStream><DevStream><UseCode>010</UseCode></DevStream>"
        "</DevStreamList></DeviceInfo>\n</DeviceInfoList>\n"));
    TaskDeviceFile f(QStringLiteral("T"));
    QVERIFY(f.isOpen());
    QVERIFY(f.removeStream(1, 0));
    DevStream s;
    QVERIFY(f.stream(1, 0, s));
    QCOMPARE(s.useCode, QStringLiteral("010"));

    QVERIFY(f.removeDevice(0));
    DeviceInfo d;
    f.device(0, d);
    QCOMPARE(d.deviceType, QStringLiteral("B"));
    int n = 0;
    f.deviceCount(n);
    QCOMPARE(n, 1);
}

// streams() appends to the vector it is given rather than replacing its contents. The preset entry
// stays at index 0, device 0's two streams follow, then device 1's one stream, for 1 + 2 + 1 = 4
// entries.
void TestTaskDeviceFile::streamsOfSeveralDevicesAppendToOneVector()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    f.addDevice(makeDevice(QStringLiteral("A"), 1));
    f.addDevice(makeDevice(QStringLiteral("B"), 1));
    f.addStream(makeStream(QStringLiteral("110"), 1, QStringLiteral("1920x1080"), 4096), 0);
    f.addStream(makeStream(QStringLiteral("010"), 2, QStringLiteral("CIF"), 512), 0);
    f.addStream(makeStream(QStringLiteral("001"), 3, QStringLiteral("4CIF"), 1024), 1);

    QVector<DevStream> all{makeStream(QStringLiteral("pre"), 9, QString(), 1)};
    QVERIFY(f.streams(0, all));
    QVERIFY(f.streams(1, all));
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.at(0).useCode, QStringLiteral("pre"));
    QCOMPARE(all.at(1).resolution, QStringLiteral("1920x1080"));
    QCOMPARE(all.at(2).streamCount, 2);
    QCOMPARE(all.at(3).bitRate, 1024);
    QCOMPARE(all.at(3).frameRate, QStringLiteral("25"));
}

// Stream 1 is edited field by field, including a bit rate of 0 and a frame rate string of "12.5".
// setStream then replaces all of stream 0.
void TestTaskDeviceFile::streamEditsAndRemoval()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    f.addDevice(makeDevice(QStringLiteral("A"), 1));
    f.addStream(makeStream(QStringLiteral("110"), 1, QStringLiteral("1920x1080"), 4096), 0);
    f.addStream(makeStream(QStringLiteral("010"), 2, QStringLiteral("CIF"), 512), 0);

    QVERIFY(f.setUseCode(0, 1, QStringLiteral("111")));
    QVERIFY(f.setStreamCount(0, 1, 99999));
    QVERIFY(f.setResolution(0, 1, QStringLiteral("QCIF")));
    QVERIFY(f.setFrameRate(0, 1, QStringLiteral("12.5")));
    QVERIFY(f.setBitRate(0, 1, 0));
    DevStream s;
    QVERIFY(f.stream(0, 1, s));
    QCOMPARE(s.useCode, QStringLiteral("111"));
    QCOMPARE(s.streamCount, 99999);
    QCOMPARE(s.resolution, QStringLiteral("QCIF"));
    QCOMPARE(s.frameRate, QStringLiteral("12.5"));
    QCOMPARE(s.bitRate, 0);

    QVERIFY(f.setStream(makeStream(QStringLiteral("100"), 4, QStringLiteral("WD1"), 2048), 0, 0));
    // streamCountSum adds to the value passed in. Stream 0 now has a count of 4 and stream 1 has
    // 99999, so the starting value 1 becomes 1 + 4 + 99999 = 100004.
    qint64 sum = 1;
    QVERIFY(f.streamCountSum(0, sum));
    QCOMPARE(sum, qint64(1 + 4 + 99999));

    // Removing stream 0 leaves only the field-by-field edited stream, recognisable by its
    // resolution "QCIF".
    QVERIFY(f.removeStream(0, 0));
    QVector<DevStream> left;
    f.streams(0, left);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.at(0).resolution, QStringLiteral("QCIF"));
}

// The file starts with a hand-written device that has no RecordPlan or EventFren element. Reading
// its plan still succeeds and gives an empty string. The plan is then set twice, with the
// frequency set in between, and the file must still hold one element of each.
void TestTaskDeviceFile::recordPlanAndEventFrequency()
{
    ProgramFolder folder;
    QVERIFY(ProgramFolder::write(devicePath(folder, QStringLiteral("T")),
                                 "<DeviceInfoList><DeviceInfo><DeviceType>Old</DeviceType>"
                                 "</DeviceInfo></DeviceInfoList>"));
    {
        TaskDeviceFile f(QStringLiteral("T"));
        QString plan = QStringLiteral("x");
        QVERIFY(f.recordPlan(0, plan));
        QCOMPARE(plan, QString()); // an old entry without a plan
        QVERIFY(f.setRecordPlan(QStringLiteral("000000001111111122222222"), 0));
        QVERIFY(f.setEventFren(0, QStringLiteral("30")));
        QVERIFY(f.setRecordPlan(QStringLiteral("222222222222222222222222"), 0));
    }
    const QStringList tags = childTags(devicePath(folder, QStringLiteral("T")), 0);
    QCOMPARE(tags.count(QStringLiteral("RecordPlan")), 1);
    QCOMPARE(tags.count(QStringLiteral("EventFren")), 1);
    TaskDeviceFile f(QStringLiteral("T"));
    QString plan, fren;
    f.recordPlan(0, plan);
    f.eventFren(0, fren);
    QCOMPARE(plan, QStringLiteral("222222222222222222222222"));
    QCOMPARE(fren, QStringLiteral("30"));
}

// totalCount adds the device counts to the value passed in, so 5 + 2 + 3 gives 10.
void TestTaskDeviceFile::totalCountAddsToValuePassedIn()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    f.addDevice(makeDevice(QStringLiteral("A"), 2));
    f.addDevice(makeDevice(QStringLiteral("B"), 3));
    qint64 total = 5;
    QVERIFY(f.totalCount(total));
    QCOMPARE(total, qint64(10));
}

// Two counts of 2147483647 plus 3 give 4294967297. That total only fits because the sum is kept in
// 64 bits; a 32-bit sum would wrap past the largest int.
void TestTaskDeviceFile::totalCountDoesNotWrap()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    f.addDevice(makeDevice(QStringLiteral("A"), 2147483647));
    f.addDevice(makeDevice(QStringLiteral("B"), 2147483647));
    f.addDevice(makeDevice(QStringLiteral("C"), 3));
    qint64 total = 0;
    QVERIFY(f.totalCount(total));
    QCOMPARE(total, qint64(2147483647) * 2 + 3);
    QVERIFY(total > 1024); // so the per-task limit refuses any further device
}

// A count of "many" and a main stream of "12abc" both read as 0, so partly numeric text does not
// yield its leading digits. The missing SubStream element also reads as 0, and the preset count of
// 7 is overwritten.
void TestTaskDeviceFile::nonNumericCountReadsAsZero()
{
    ProgramFolder folder;
    QVERIFY(ProgramFolder::write(devicePath(folder, QStringLiteral("T")),
                                 "<DeviceInfoList><DeviceInfo><DeviceType>A</DeviceType>"
                                 "<Count>many</Count><MainStream>12abc</MainStream>"
                                 "</DeviceInfo></DeviceInfoList>"));
    TaskDeviceFile f(QStringLiteral("T"));
    DeviceInfo d;
    d.count = 7;
    QVERIFY(f.device(0, d));
    QCOMPARE(d.count, 0);
    QCOMPARE(d.mainStream, 0);
    QCOMPARE(d.subStream, 0);
}

// The hand-written device carries an element, ThirdStream, that the object has no setter for.
// After several edits and a save, that element must still be in the file unchanged.
void TestTaskDeviceFile::thirdStreamSurvivesUntouched()
{
    ProgramFolder folder;
    QVERIFY(ProgramFolder::write(devicePath(folder, QStringLiteral("T")),
                                 "<DeviceInfoList><DeviceInfo><DeviceType>A</DeviceType>"
                                 "<Count>1</Count><ThirdStream>256</ThirdStream>"
                                 "</DeviceInfo></DeviceInfoList>"));
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.setCount(4, 0);
        f.setRemark(QStringLiteral("r"), 0);
        f.setMainStream(1, 0);
        f.setSubStream(2, 0);
        f.setLens(0, QStringLiteral("L"), 1);
    }
    QVERIFY(ProgramFolder::readAll(devicePath(folder, QStringLiteral("T")))
                .contains("<ThirdStream>256</ThirdStream>"));
}

// Each row calls one operation on a position that does not exist in a file holding one device with
// one stream. The device positions used are 1 to 9 and -1, and the stream positions used are 1 to
// 3 on device 0, or any stream on a missing device. Every row is expected to return false; the
// last row is a read, included to show that reads fail the same way.
void TestTaskDeviceFile::missingPositionsFailAndChangeNothing_data()
{
    using Op = std::function<bool(TaskDeviceFile &)>;
    QTest::addColumn<Op>("op");
    const DevStream st = makeStream(QStringLiteral("110"), 1, QStringLiteral("CIF"), 1);
    QTest::newRow("count of device 5") << Op([](TaskDeviceFile &f) { return f.setCount(9, 5); });
    QTest::newRow("remark of device -1")
        << Op([](TaskDeviceFile &f) { return f.setRemark(QStringLiteral("x"), -1); });
    QTest::newRow("main stream of device 1")
        << Op([](TaskDeviceFile &f) { return f.setMainStream(512, 1); });
    QTest::newRow("sub stream of device 1")
        << Op([](TaskDeviceFile &f) { return f.setSubStream(512, 1); });
    QTest::newRow("bit rate of stream 3")
        << Op([](TaskDeviceFile &f) { return f.setBitRate(0, 3, 9); });
    QTest::newRow("use code of stream 0 of device 2")
        << Op([](TaskDeviceFile &f) { return f.setUseCode(2, 0, QStringLiteral("100")); });
    QTest::newRow("stream count of stream 1")
        << Op([](TaskDeviceFile &f) { return f.setStreamCount(0, 1, 4); });
    QTest::newRow("resolution of stream 1")
        << Op([](TaskDeviceFile &f) { return f.setResolution(0, 1, QStringLiteral("CIF")); });
    QTest::newRow("frame rate of stream 1")
        << Op([](TaskDeviceFile &f) { return f.setFrameRate(0, 1, QStringLiteral("25")); });
    QTest::newRow("whole stream 1")
        << Op([st](TaskDeviceFile &f) { return f.setStream(st, 0, 1); });
    QTest::newRow("stream added to device 4")
        << Op([st](TaskDeviceFile &f) { return f.addStream(st, 4); });
    QTest::newRow("record plan of device 2")
        << Op([](TaskDeviceFile &f) { return f.setRecordPlan(QStringLiteral("0"), 2); });
    QTest::newRow("event frequency of device 2")
        << Op([](TaskDeviceFile &f) { return f.setEventFren(2, QStringLiteral("10")); });
    QTest::newRow("lens of device 7")
        << Op([](TaskDeviceFile &f) { return f.setLens(7, QStringLiteral("L"), 1); });
    QTest::newRow("stand of device 7")
        << Op([](TaskDeviceFile &f) { return f.setStand(7, QStringLiteral("S"), 1); });
    QTest::newRow("device 3 removed") << Op([](TaskDeviceFile &f) { return f.removeDevice(3); });
    QTest::newRow("stream 2 removed") << Op([](TaskDeviceFile &f) { return f.removeStream(0, 2); });
    QTest::newRow("shield of device 6 removed")
        << Op([](TaskDeviceFile &f) { return f.removeShield(6); });
    QTest::newRow("device 9 read") << Op([](TaskDeviceFile &f) {
        DeviceInfo d;
        return f.device(9, d);
    });
}

// The file is built by one object, then snapshotted, and the operation runs in a second object
// that is destroyed before the comparison. The bytes must be identical afterwards, so a failed
// operation must not alter the file, even when its object is stored on destruction.
void TestTaskDeviceFile::missingPositionsFailAndChangeNothing()
{
    using Op = std::function<bool(TaskDeviceFile &)>;
    QFETCH(Op, op);
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.addDevice(makeDevice(QStringLiteral("A"), 1));
        QVERIFY(f.addStream(makeStream(QStringLiteral("110"), 1, QStringLiteral("CIF"), 1), 0));
    }
    const QByteArray before = ProgramFolder::readAll(devicePath(folder, QStringLiteral("T")));
    {
        TaskDeviceFile f(QStringLiteral("T"));
        QVERIFY(!op(f));
    }
    QCOMPARE(ProgramFolder::readAll(devicePath(folder, QStringLiteral("T"))), before);
}

// With the file made read-only, close() can succeed only if nothing is written. Removing
// accessories that are absent must therefore not count as a change.
void TestTaskDeviceFile::clearingAnAbsentAccessoryWritesNothing()
{
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.addDevice(makeDevice(QStringLiteral("A"), 1));
    }
    const QString path = devicePath(folder, QStringLiteral("T"));
    const QByteArray before = ProgramFolder::readAll(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    {
        TaskDeviceFile f(QStringLiteral("T"));
        QVERIFY(f.removeLens(0));
        QVERIFY(f.removeStand(0));
        QVERIFY(f.removeShield(0));
        // Nothing changed, so nothing is written: even a read-only file closes.
        QVERIFY(f.close());
    }
    // Write permission is restored before the comparison. The bytes are then checked to confirm
    // that nothing reached the file.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(ProgramFolder::readAll(path), before);
}

// The outputs are preset, and the bool reference reports whether they kept those values after the
// read.
void TestTaskDeviceFile::readsOfMissingPositionsGiveNothing_data()
{
    // Each read fills outputs that start as "x", 7 or one stream; it says
    // whether they are still so.
    using Read = std::function<bool(TaskDeviceFile &, bool &untouched)>;
    QTest::addColumn<Read>("read");
    QTest::newRow("the record plan of device 9") << Read([](TaskDeviceFile &f, bool &untouched) {
        QString plan = QStringLiteral("x");
        const bool ok = f.recordPlan(9, plan);
        untouched = plan == QLatin1String("x");
        return ok;
    });
    QTest::newRow("the event frequency of device -1")
        << Read([](TaskDeviceFile &f, bool &untouched) {
               QString fren = QStringLiteral("x");
               const bool ok = f.eventFren(-1, fren);
               untouched = fren == QLatin1String("x");
               return ok;
           });
    QTest::newRow("the streams of device 1") << Read([](TaskDeviceFile &f, bool &untouched) {
        QVector<DevStream> all(1);
        const bool ok = f.streams(1, all);
        untouched = all.size() == 1;
        return ok;
    });
    QTest::newRow("the stream count sum of device 1")
        << Read([](TaskDeviceFile &f, bool &untouched) {
               qint64 sum = 7;
               const bool ok = f.streamCountSum(1, sum);
               untouched = sum == 7;
               return ok;
           });
    QTest::newRow("the lens of device 9") << Read([](TaskDeviceFile &f, bool &untouched) {
        QString type = QStringLiteral("x");
        int count = 7;
        const bool ok = f.lens(9, type, count);
        untouched = type == QLatin1String("x") && count == 7;
        return ok;
    });
    QTest::newRow("stream 0 of a device without streams")
        << Read([](TaskDeviceFile &f, bool &untouched) {
               DevStream st;
               st.bitRate = 7;
               const bool ok = f.stream(0, 0, st);
               untouched = st.bitRate == 7;
               return ok;
           });
}

// The file holds one device with no streams, so devices 1, 9 and -1 are missing, and so is stream
// 0 of device 0. Each read must return false and also leave its outputs as they were.
void TestTaskDeviceFile::readsOfMissingPositionsGiveNothing()
{
    using Read = std::function<bool(TaskDeviceFile &, bool &untouched)>;
    QFETCH(Read, read);
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    f.addDevice(makeDevice(QStringLiteral("A"), 1));
    bool untouched = false;
    QVERIFY(!read(f, untouched));
    QVERIFY(untouched);
}

// The refused names fall into groups: paths leading out of the Task folder, empty or
// whitespace-only names, Unicode noncharacters, a lone high surrogate, the exact word "Task", the
// characters Windows forbids in file names, and C0, DEL and C1 control characters.
void TestTaskDeviceFile::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a path into the program folder") << QStringLiteral("../Setup");
    QTest::newRow("an absolute path") << QStringLiteral("/tmp/evil");
    QTest::newRow("the empty name") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("a tab only") << QStringLiteral("\t");
    QTest::newRow("the noncharacter U+FFFE") << QStringLiteral("a\uFFFEb");
    QTest::newRow("the noncharacter U+FFFF") << QStringLiteral("a\uFFFFb");
    QTest::newRow("half an emoji") << (QStringLiteral("a") + QChar(0xD83D));
    QTest::newRow("the word Task") << QStringLiteral("Task");
    QTest::newRow("a backslash") << QStringLiteral("a\\b");
    QTest::newRow("a slash") << QStringLiteral("a/b");
    QTest::newRow("a colon") << QStringLiteral("a:b");
    QTest::newRow("an asterisk") << QStringLiteral("a*b");
    QTest::newRow("a question mark") << QStringLiteral("a?b");
    QTest::newRow("a double quote") << QStringLiteral("a\"b");
    QTest::newRow("a less-than sign") << QStringLiteral("a<b");
    QTest::newRow("a greater-than sign") << QStringLiteral("a>b");
    QTest::newRow("a vertical bar") << QStringLiteral("a|b");
    QTest::newRow("a tab") << QStringLiteral("a\tb");
    QTest::newRow("a line feed") << QStringLiteral("a\nb");
    QTest::newRow("control character U+0001") << QStringLiteral("a\u0001b");
    QTest::newRow("delete U+007F") << QStringLiteral("a\u007Fb");
    QTest::newRow("C1 control U+0085") << QStringLiteral("a\u0085b");
}

// For a refused name, filePath gives an empty string, the object stays closed, and adding,
// closing, removing and renaming in either direction all fail. Setup.xml, which "../Setup" would
// point at, must keep its bytes, and the Task folder must remain without any file.
void TestTaskDeviceFile::refusedNames()
{
    QFETCH(QString, name);
    QVERIFY(!isValidTaskName(name));
    QCOMPARE(TaskDeviceFile::filePath(name), QString());
    ProgramFolder folder;
    const QByteArray setup = "<Configs><Translator><Value>0</Value></Translator></Configs>\n";
    QVERIFY(ProgramFolder::write(folder.file(QStringLiteral("Setup.xml")), setup));
    {
        TaskDeviceFile f(name);
        QVERIFY(!f.isOpen());
        QVERIFY(!f.addDevice(makeDevice(QStringLiteral("A"), 1)));
        QVERIFY(!f.close());
    }
    QVERIFY(!TaskDeviceFile::removeFile(name));
    QVERIFY(!TaskDeviceFile::renameFile(name, QStringLiteral("Fine")));
    QVERIFY(!TaskDeviceFile::renameFile(QStringLiteral("Fine"), name));
    QCOMPARE(ProgramFolder::readAll(folder.file(QStringLiteral("Setup.xml"))), setup);
    QCOMPARE(QDir(folder.file(QStringLiteral("Task"))).entryList(QDir::Files), QStringList());
}

// Lowercase "task" and "Tasks" are accepted while "Task" is refused, so that check matches only
// the whole word and is case-sensitive. A complete surrogate pair is accepted, whereas half of one
// is refused.
void TestTaskDeviceFile::acceptedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Chinese") << QStringLiteral("智慧校园二期");
    QTest::newRow("spaces, dots and a hyphen") << QStringLiteral("Site 3.1 - east");
    QTest::newRow("task in lower case") << QStringLiteral("task");
    QTest::newRow("a word that begins with Task") << QStringLiteral("Tasks");
    QTest::newRow("brackets and an ampersand") << QStringLiteral("A&B (2024)");
    QTest::newRow("a whole emoji") << QStringLiteral("Lobby \U0001F600");
}

// An accepted name opens, gets a device and stores it at the path devicePath builds. A fresh
// object then reads the one device back.
void TestTaskDeviceFile::acceptedNames()
{
    QFETCH(QString, name);
    QVERIFY(isValidTaskName(name));
    ProgramFolder folder;
    {
        TaskDeviceFile f(name);
        QVERIFY(f.isOpen());
        QVERIFY(f.addDevice(makeDevice(QStringLiteral("A"), 1)));
    }
    QCOMPARE(TaskDeviceFile::filePath(name), devicePath(folder, name));
    TaskDeviceFile f(name);
    int n = 0;
    QVERIFY(f.deviceCount(n));
    QCOMPARE(n, 1);
}

// Opening "B" without changes creates its empty file. Renaming "A" onto the existing "B" is
// refused and leaves both files byte-identical. A rename to a free name moves the bytes unchanged.
// A second rename from the now-missing "A", and a second removal of "C", both fail.
void TestTaskDeviceFile::renameAndRemoveFile()
{
    ProgramFolder folder;
    {
        TaskDeviceFile a(QStringLiteral("A"));
        a.addDevice(makeDevice(QStringLiteral("X"), 1));
        TaskDeviceFile b(QStringLiteral("B"));
    }
    const QByteArray a = ProgramFolder::readAll(devicePath(folder, QStringLiteral("A")));
    const QByteArray b = ProgramFolder::readAll(devicePath(folder, QStringLiteral("B")));
    QVERIFY(!TaskDeviceFile::renameFile(QStringLiteral("A"), QStringLiteral("B")));
    QCOMPARE(ProgramFolder::readAll(devicePath(folder, QStringLiteral("A"))), a);
    QCOMPARE(ProgramFolder::readAll(devicePath(folder, QStringLiteral("B"))), b);

    QVERIFY(TaskDeviceFile::renameFile(QStringLiteral("A"), QStringLiteral("C")));
    QVERIFY(!QFile::exists(devicePath(folder, QStringLiteral("A"))));
    QCOMPARE(ProgramFolder::readAll(devicePath(folder, QStringLiteral("C"))), a);
    QVERIFY(!TaskDeviceFile::renameFile(QStringLiteral("A"), QStringLiteral("D")));

    QVERIFY(TaskDeviceFile::removeFile(QStringLiteral("C")));
    QVERIFY(!TaskDeviceFile::removeFile(QStringLiteral("C")));
}

// A truncated file that cannot be parsed leaves the object closed. Adding fails, deviceCount fails
// without touching its preset -1, and the file keeps every byte it had.
void TestTaskDeviceFile::unparsableFileIsLeftByteIdentical()
{
    ProgramFolder folder;
    const QByteArray truncated =
        "<?xml version=\"1.0\" "
        "encoding=\"GB2312\"?>\n<DeviceInfoList>\n<DeviceInfo>\n<DeviceType>A";
    QVERIFY(ProgramFolder::write(devicePath(folder, QStringLiteral("T")), truncated));
    {
        TaskDeviceFile f(QStringLiteral("T"));
        QVERIFY(!f.isOpen());
        QVERIFY(!f.addDevice(makeDevice(QStringLiteral("B"), 1)));
        int n = -1;
        QVERIFY(!f.deviceCount(n));
        QCOMPARE(n, -1);
    }
    QCOMPARE(ProgramFolder::readAll(devicePath(folder, QStringLiteral("T"))), truncated);
}

// The argument false gives a program folder in which the object finds no Task folder. It stays
// closed and creates no file.
void TestTaskDeviceFile::missingTaskFolderLeavesObjectClosed()
{
    ProgramFolder folder(false);
    TaskDeviceFile f(QStringLiteral("T"));
    QVERIFY(!f.isOpen());
    QVERIFY(!f.addDevice(makeDevice(QStringLiteral("A"), 1)));
    QVERIFY(!QFile::exists(devicePath(folder, QStringLiteral("T"))));
}

// close() fails while the Task folder is gone, but the object stays open with a non-empty
// lastError and keeps its pending change. After the folder is recreated, the same object's close()
// succeeds and the object is then closed.
void TestTaskDeviceFile::failedWriteIsReportedByClose()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    QVERIFY(f.addDevice(makeDevice(QStringLiteral("A"), 1)));
    // The Task folder disappears while the file is open.
    QVERIFY(QDir(folder.file(QStringLiteral("Task"))).removeRecursively());
    QVERIFY(!f.close());
    QVERIFY(f.isOpen());
    QVERIFY(!f.lastError().isEmpty());
    // Once the folder is back, the same object can still save its changes.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Task")));
    QVERIFY(f.close());
    QVERIFY(!f.isOpen());
}

// After close() has reported a failure, the pending change is dropped. The destructor must not
// save it, even though the folder is back by then, so no file exists afterwards.
void TestTaskDeviceFile::changesReportedAsNotSavedAreNotSavedLater()
{
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        QVERIFY(f.addDevice(makeDevice(QStringLiteral("A"), 1)));
        QVERIFY(QDir(folder.file(QStringLiteral("Task"))).removeRecursively());
        QVERIFY(!f.close());
        // The planner was told the change failed; the folder comes back
        // before the object goes, and its destructor must not store it.
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Task")));
    }
    QVERIFY(!QFile::exists(devicePath(folder, QStringLiteral("T"))));
}

// The task name, the remark and the accessory type are all Chinese. They must survive being
// written to and read from the file declared as GB2312.
void TestTaskDeviceFile::chineseTextsRoundTrip()
{
    ProgramFolder folder;
    const QString task = QStringLiteral("银行一期");
    const QString scene = QStringLiteral("营业大厅");
    {
        TaskDeviceFile f(task);
        QVERIFY(f.isOpen());
        DeviceInfo d = makeDevice(QStringLiteral("KC-B21"), 2);
        d.remark = scene;
        f.addDevice(d);
        f.setStand(0, QStringLiteral("壁装支架"), 1);
    }
    TaskDeviceFile f(task);
    DeviceInfo d;
    f.device(0, d);
    QCOMPARE(d.remark, scene);
    QString type;
    int count = 0;
    QVERIFY(f.stand(0, type, count));
    QCOMPARE(type, QStringLiteral("壁装支架"));
}

// Devices are read in a scrambled order that includes a repeat of position 3. After position 3 is
// removed, D4 moves down to 3. With five devices left, position 5 no longer exists: the read fails
// and @p d keeps its "kept" value.
void TestTaskDeviceFile::devicesReadInAnyOrder()
{
    ProgramFolder folder;
    TaskDeviceFile f(QStringLiteral("T"));
    for (int i = 0; i < 6; ++i)
        f.addDevice(makeDevice(QStringLiteral("D%1").arg(i), i + 1));
    DeviceInfo d;
    for (int i : {4, 1, 5, 0, 3, 3, 2}) {
        QVERIFY(f.device(i, d));
        QCOMPARE(d.deviceType, QStringLiteral("D%1").arg(i));
    }
    QVERIFY(f.removeDevice(3));
    QVERIFY(f.device(3, d));
    QCOMPARE(d.deviceType, QStringLiteral("D4"));
    d.deviceType = QStringLiteral("kept");
    QVERIFY(!f.device(5, d));
    QCOMPARE(d.deviceType, QStringLiteral("kept"));
}

// The reader is opened before the writer and outlives it. The writer stores count 9 when its scope
// ends. When the reader is destroyed later, having changed nothing, the fresh read must still find
// 9.
void TestTaskDeviceFile::readOnlyObjectDoesNotUndoAnotherSave()
{
    ProgramFolder folder;
    {
        TaskDeviceFile f(QStringLiteral("T"));
        f.addDevice(makeDevice(QStringLiteral("A"), 1));
    }
    {
        TaskDeviceFile reader(QStringLiteral("T"));
        QVector<DeviceInfo> all;
        QVERIFY(reader.devices(all));
        {
            TaskDeviceFile writer(QStringLiteral("T"));
            QVERIFY(writer.setCount(9, 0));
        }
        // The reader goes last; it changed nothing, so it must not write
        // its stale copy over the writer's change.
    }
    TaskDeviceFile f(QStringLiteral("T"));
    DeviceInfo d;
    f.device(0, d);
    QCOMPARE(d.count, 9);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestTaskDeviceFile)
#include "tst_taskdevicefile.moc"
