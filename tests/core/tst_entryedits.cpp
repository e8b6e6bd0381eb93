// Edits of a task's device file read entry by entry: a file of the plain
// shape the program saves is read without parsing it whole, an edit parses
// only the entries it changes, and the save writes those as the program
// writes an entry and every other entry as the bytes it was read from. What
// it saves is what a document parsed whole would save for the same edit; a
// file of any other shape is parsed whole, as it always was.
#include "ProgramFolder.h"

#include <DeviceFileReader.h>
#include <TaskDeviceFile.h>

#include <QtTest>

#include <functional>

using Change = std::function<bool(TaskDeviceFile &)>;
// Registering Change lets QTest carry a std::function as a data column, so each row can supply its
// own edit.
Q_DECLARE_METATYPE(Change)

namespace {

// This exact GB2312 declaration is part of the shape read by entry. The row with a UTF-8
// declaration is parsed whole.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>";
// After the root element, a comment makes the file one that is parsed whole;
// the save writes it back on a line of its own.
const QByteArray kComment = "<!-- kept by hand -->\n";

QByteArray bytesOf(const QString &task)
{
    // The file's bytes as saved, read through the same path TaskDeviceFile uses for the task.
    return ProgramFolder::readAll(TaskDeviceFile::filePath(task));
}

// Only the type, remark and count vary. The other fields are fixed so two devices differ only
// where a test makes them.
DeviceInfo device(const QString &type, const QString &remark, int count)
{
    DeviceInfo info;
    info.deviceType = type;
    info.remark = remark;
    info.mainType = QStringLiteral("IPC");
    info.count = count;
    info.mainStream = 2048;
    info.subStream = 512;
    return info;
}

// Only the resolution and bit rate vary. The other stream fields stay fixed across every stream a
// test adds.
DevStream stream(const QString &resolution, int bitRate)
{
    DevStream s;
    s.useCode = QStringLiteral("110");
    s.streamCount = 1;
    s.resolution = resolution;
    s.frameRate = QStringLiteral("25");
    s.bitRate = bitRate;
    return s;
}

// Three devices as the program saves them: a camera with two streams and a
// lens, a DVR, a camera with a stand and a remark in Chinese.
bool saveThreeDevices(const QString &task)
{
    // The streams and lens go to device 0 and the stand to device 2. The chain stops at the first
    // false, and only close writes the file. The counts 2, 1 and 4 add up to the total of 7
    // checked later.
    TaskDeviceFile file(task);
    return file.addDevice(device(QStringLiteral("KC-B21"), QStringLiteral("gate"), 2)) &&
           file.addStream(stream(QStringLiteral("1920x1080"), 4096), 0) &&
           file.addStream(stream(QStringLiteral("CIF"), 512), 0) &&
           file.setLens(0, QStringLiteral("2.8-12mm Vari-focal"), 1) &&
           file.addDevice(device(QStringLiteral("KD-08"), QStringLiteral("office"), 1)) &&
           file.addDevice(device(QStringLiteral("KC-D21"), QStringLiteral("\u5927\u95e8"), 4)) &&
           file.setStand(2, QStringLiteral("Wall Bracket W2"), 1) && file.close();
}

// Reads the file at @p path the way an edit opens it.
XmlNode readForEdit(const QString &path)
{
    QFile file(path);
    XmlNode root;
    // If the file cannot be opened, the root is returned as constructed. Callers then check
    // parsed() or isReadByEntry().
    if (file.open(QIODevice::ReadOnly))
        root.read(file, scanDeviceEntries);
    return root;
}

} // namespace

class TestEntryEdits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shapeDecidesWhetherTheFileIsReadByEntry_data();
    void shapeDecidesWhetherTheFileIsReadByEntry();
    void editSavesWhatTheWholeDocumentWould_data();
    void editSavesWhatTheWholeDocumentWould();
    void entriesNotChangedKeepTheirBytes();
    void readsLeaveTheEntriesAsRead();
    void rootHoldsItsEntriesAlone();

private:
    // A fresh folder is made for each test in init and dropped in cleanup before kept documents
    // are forgotten.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestEntryEdits::init()
{
    // Kept documents are forgotten before the folder is made. Otherwise a document kept by an
    // earlier test for the same path could stand in for the file on disk.
    XmlDataFile::forgetKeptDocumentsAndRecords();
    m_folder = std::make_unique<ProgramFolder>();
}

void TestEntryEdits::cleanup()
{
    m_folder.reset();
    XmlDataFile::forgetKeptDocumentsAndRecords();
}

void TestEntryEdits::shapeDecidesWhetherTheFileIsReadByEntry_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("byEntry");
    QTest::addColumn<int>("entries");

    const QByteArray entry = "<DeviceInfo><Count>1</Count></DeviceInfo>";
    // Wraps a body in the declaration and list element exactly as the program saves them, with a
    // newline after each.
    const auto file = [&](const QByteArray &body) {
        return kDeclaration + "\n<DeviceInfoList>\n" + body + "\n</DeviceInfoList>\n";
    };
    QTest::newRow("the shape the program saves is read by entry")
        << file(entry + "\n" + entry) << true << 2;
    // CR LF, tabs, spaces and a lone CR between entries all still count as the saved shape.
    QTest::newRow("line ends and indents of any kind are read by entry")
        << file("\r\n\t" + entry + "\r\n  " + entry + "\r") << true << 2;
    QTest::newRow("an empty list is read by entry") << kDeclaration + "\n<DeviceInfoList/>\n"
                                                    << true << 0;
    QTest::newRow("text under the list is parsed whole")
        << file(entry + "stray" + entry) << false << 2;
    // A space written as a reference is text under the list, not layout, so the file is parsed
    // whole.
    QTest::newRow("a space written as a reference under the list is parsed whole")
        << file(entry + "&#32;" + entry) << false << 2;
    QTest::newRow("a comment is parsed whole")
        << file(entry + "<!-- note -->" + entry) << false << 2;
    QTest::newRow("a CDATA section is parsed whole")
        << file("<DeviceInfo><Remark><![CDATA[a<b]]></Remark></DeviceInfo>") << false << 1;
    QTest::newRow("an attribute is parsed whole")
        << file("<DeviceInfo id=\"1\"><Count>1</Count></DeviceInfo>") << false << 1;
    QTest::newRow("another declaration is parsed whole")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceInfoList>" + entry +
               "</DeviceInfoList>"
        << false << 1;
}

void TestEntryEdits::shapeDecidesWhetherTheFileIsReadByEntry()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, byEntry);
    QFETCH(int, entries);

    const QString path = m_folder->file(QStringLiteral("Task/Shape.xml"));
    QVERIFY(ProgramFolder::write(path, content));
    const XmlNode root = readForEdit(path);
    QVERIFY(root.parsed());
    QCOMPARE(root.isReadByEntry(), byEntry);
    QCOMPARE(root.childCount(), entries);
    // Bytes as read exist only for a file read by entry. In that case they must equal the whole
    // file byte for byte.
    QCOMPARE(root.bytesAsRead() != nullptr, byEntry);
    if (byEntry)
        QCOMPARE(*root.bytesAsRead(), content);
}

void TestEntryEdits::editSavesWhatTheWholeDocumentWould_data()
{
    QTest::addColumn<Change>("change");

    // setCount takes the value first and the index second: device 1's count becomes 7.
    QTest::newRow("a count set") << Change([](TaskDeviceFile &f) { return f.setCount(7, 1); });
    QTest::newRow("a remark typed with markup, Chinese text and a letter GB2312 lacks")
        << Change([](TaskDeviceFile &f) {
               // The markup characters must be escaped, and the euro sign, which GB2312 lacks,
               // written as a reference, exactly as the document parsed whole writes them.
               return f.setRemark(QStringLiteral("<east> & \u505c\u8f66\u573a \u20ac"), 0);
           });
    QTest::newRow("a device added with a stream and a lens") << Change([](TaskDeviceFile &f) {
        return f.addDevice(device(QStringLiteral("KC-B41"), QStringLiteral("yard"), 3)) &&
               f.addStream(stream(QStringLiteral("704x576"), 1024), 3) &&
               f.setLens(3, QStringLiteral("2.8-12mm Vari-focal"), 3);
    });
    QTest::newRow("the first device removed")
        << Change([](TaskDeviceFile &f) { return f.removeDevice(0); });
    QTest::newRow("the last device removed")
        << Change([](TaskDeviceFile &f) { return f.removeDevice(2); });
    QTest::newRow("every device removed") << Change([](TaskDeviceFile &f) {
        // Once device 1 is gone, device 0 is removed twice, which empties all three entries.
        return f.removeDevice(1) && f.removeDevice(0) && f.removeDevice(0);
    });
    QTest::newRow("a device removed and another added") << Change([](TaskDeviceFile &f) {
        return f.removeDevice(1) && f.addDevice(device(QStringLiteral("KD-04"), QString(), 1));
    });
    QTest::newRow("a stream added, one changed and one removed") << Change([](TaskDeviceFile &f) {
        return f.addStream(stream(QStringLiteral("1280x720"), 2048), 0) &&
               f.setResolution(0, 0, QStringLiteral("704x576")) && f.removeStream(0, 1);
    });
    QTest::newRow("accessories set and removed") << Change([](TaskDeviceFile &f) {
        return f.setShield(1, QStringLiteral("Outdoor Housing H1"), 2) && f.removeLens(0) &&
               f.removeStand(2);
    });
    QTest::newRow("a record plan and an event frequency set") << Change([](TaskDeviceFile &f) {
        return f.setRecordPlan(QStringLiteral("222222111111111111111111"), 2) &&
               f.setEventFren(2, QStringLiteral("50"));
    });
}

void TestEntryEdits::editSavesWhatTheWholeDocumentWould()
{
    QFETCH(Change, change);

    const QString plain = QStringLiteral("Plain");
    const QString whole = QStringLiteral("Whole");
    QVERIFY(saveThreeDevices(plain));
    // Whole is Plain's bytes plus a comment after the root, so it alone is parsed whole. The two
    // files otherwise start identical.
    QVERIFY(ProgramFolder::write(TaskDeviceFile::filePath(whole), bytesOf(plain) + kComment));
    QVERIFY(readForEdit(TaskDeviceFile::filePath(plain)).isReadByEntry());
    QVERIFY(!readForEdit(TaskDeviceFile::filePath(whole)).isReadByEntry());
    for (const QString &task : {plain, whole}) {
        // Each file is opened fresh from disk, so Whole's edit does not reuse a document kept from
        // Plain's edit.
        XmlDataFile::forgetKeptDocumentsAndRecords();
        TaskDeviceFile file(task);
        QVERIFY(change(file));
        QVERIFY(file.close());
    }
    QByteArray expected = bytesOf(whole);
    // The save writes the comment back on its own line at the very end, so chopping it leaves what
    // Plain must equal.
    QVERIFY(expected.endsWith(kComment));
    expected.chop(kComment.size());
    QCOMPARE(bytesOf(plain), expected);
}

void TestEntryEdits::entriesNotChangedKeepTheirBytes()
{
    // By hand: line ends of CR LF, indents, characters GB2312 holds written
    // as references, an entry on one line.
    const QByteArray first = "<DeviceInfo>\r\n    <DeviceType>KC-B21</DeviceType>\r\n"
                             "    <Remark>&#x5927;&#x95E8; &apos;A&apos;</Remark>\r\n"
                             "    <Count>2</Count>\r\n  </DeviceInfo>";
    const QByteArray second =
        "<DeviceInfo><DeviceType>KD-08</DeviceType><Count>1</Count></DeviceInfo>";
    const QByteArray third = "<DeviceInfo>\r\n\t<DeviceType>KC-D21</DeviceType>\r\n"
                             "\t<Count>3</Count>\r\n  </DeviceInfo>";
    const QString task = QStringLiteral("Hand");
    // Hand-written CR LF separators and indents surround the entries, but the expected save below
    // writes plain "\n" between them. Only the bytes inside unchanged entries survive.
    QVERIFY(ProgramFolder::write(TaskDeviceFile::filePath(task),
                                 kDeclaration + "\r\n<DeviceInfoList>\r\n  " + first + "\r\n  " +
                                     second + "\r\n  " + third + "\r\n</DeviceInfoList>\r\n"));
    {
        TaskDeviceFile file(task);
        // This changes the second entry only. It is the one rewritten in the program's form, with
        // no indents.
        QVERIFY(file.setCount(5, 1));
        QVERIFY(file.close());
    }
    // The changed entry as the program writes one; the others as they were.
    QCOMPARE(bytesOf(task), kDeclaration + "\n<DeviceInfoList>\n" + first +
                                "\n<DeviceInfo>\n<DeviceType>KD-08</DeviceType>\n"
                                "<Count>5</Count>\n</DeviceInfo>\n" +
                                third + "\n</DeviceInfoList>\n");
    // The edit's document is forgotten, so the reads below parse the saved file from disk.
    XmlDataFile::forgetKeptDocumentsAndRecords();
    QVector<DeviceInfo> devices;
    TaskDeviceFile file(task);
    QVERIFY(file.devices(devices));
    QCOMPARE(devices.size(), 3);
    // The first entry's character and &apos; references must decode to this remark, though their
    // bytes were kept as written.
    QCOMPARE(devices.at(0).remark, QStringLiteral("\u5927\u95e8 'A'"));
    QCOMPARE(devices.at(0).count, 2);
    QCOMPARE(devices.at(1).count, 5);
    QCOMPARE(devices.at(2).deviceType, QStringLiteral("KC-D21"));
}

void TestEntryEdits::readsLeaveTheEntriesAsRead()
{
    const QString task = QStringLiteral("Read");
    QVERIFY(saveThreeDevices(task));
    const QByteArray saved = bytesOf(task);
    // The save is forgotten, so every read below starts from the file on disk read by entry.
    XmlDataFile::forgetKeptDocumentsAndRecords();
    {
        TaskDeviceFile file(task);
        QVector<DeviceInfo> devices;
        QVector<DevStream> streams;
        qint64 total = 0;
        QString type;
        int count = 0;
        QVERIFY(file.devices(devices) && file.streams(0, streams) && file.totalCount(total) &&
                file.lens(0, type, count));
        QCOMPARE(devices.size(), 3);
        QCOMPARE(devices.at(2).remark, QStringLiteral("\u5927\u95e8"));
        QCOMPARE(streams.size(), 2);
        QCOMPARE(streams.at(1).resolution, QStringLiteral("CIF"));
        // The total is the sum of the three device counts saved by saveThreeDevices: 2 + 1 + 4.
        QCOMPARE(total, qint64(2 + 1 + 4));
        QCOMPARE(type, QStringLiteral("2.8-12mm Vari-focal"));
        QVERIFY(file.close());
    }
    // Closing after only reads must leave the file byte for byte as saved.
    QCOMPARE(bytesOf(task), saved);
    // An entry read for a step that only reads is a copy of its own: a
    // change made to it is not the document's.
    XmlNode root = readForEdit(TaskDeviceFile::filePath(task));
    // readChildAt returns a copy. setText succeeds on it, yet the root's entry still reads 2.
    QVERIFY(root.readChildAt(0).childByName(QStringLiteral("Count")).setText(QStringLiteral("9")));
    QCOMPARE(root.readChildAt(0).childByName(QStringLiteral("Count")).text(), QStringLiteral("2"));
    // The as-read bytes survive the change to the copy, so the save below writes the file
    // unchanged.
    QVERIFY(root.bytesAsRead());
    QVERIFY(root.save(TaskDeviceFile::filePath(task)));
    QCOMPARE(bytesOf(task), saved);
}

void TestEntryEdits::rootHoldsItsEntriesAlone()
{
    const QString task = QStringLiteral("Root");
    QVERIFY(saveThreeDevices(task));
    const QString path = TaskDeviceFile::filePath(task);
    XmlNode root = readForEdit(path);
    QVERIFY(root.isReadByEntry());
    QVERIFY(root.tagIs(QStringLiteral("DeviceInfoList")));
    // Neither text nor attributes under the root: the file would not be read
    // entry by entry again.
    QVERIFY(!root.setText(QStringLiteral("text")));
    QVERIFY(!root.setAttribute(QStringLiteral("a"), QStringLiteral("1")));
    QCOMPARE(root.text(), QString());

    // Entries in order, found from the root as in a document parsed whole.
    QCOMPARE(root.childByName(QStringLiteral("DeviceType")).text(), QStringLiteral("KC-B21"));
    const XmlNode second = root.childAt(0).nextSiblingElement();
    QCOMPARE(second.childByName(QStringLiteral("DeviceType")).text(), QStringLiteral("KD-08"));
    // Taking entries through childAt for an edit drops the as-read bytes, so the save must write
    // the entries anew.
    QVERIFY(!root.bytesAsRead());
    QVERIFY(root.removeChild(second));
    // The entry is already gone, so removing it again fails and changes nothing.
    QVERIFY(!root.removeChild(second));
    XmlNode added = root.addChild(QStringLiteral("DeviceInfo"));
    QVERIFY(added.addChild(QStringLiteral("DeviceType")).setText(QStringLiteral("KS-P230")));
    // One DeviceInfo is removed, the first (KC-B21). The count goes 3, then 2 after removeChild, 3
    // after the add, and 2 after this.
    root.removeChildByTag(QStringLiteral("DeviceInfo"));
    QCOMPARE(root.childCount(), 2);
    QVERIFY(root.save(path));
    // After the save, the as-read bytes are the bytes just written, equal to the file on disk.
    QVERIFY(root.bytesAsRead());
    QCOMPARE(*root.bytesAsRead(), bytesOf(task));

    QVector<DeviceRecord> records;
    XmlDataFile::forgetKeptDocumentsAndRecords();
    // The records are read from disk, since kept records were forgotten. They must show KC-D21 and
    // then the added KS-P230.
    QVERIFY(TaskDeviceFile::readRecords(task, DeviceParts(), records));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).info.deviceType, QStringLiteral("KC-D21"));
    QCOMPARE(records.at(0).info.remark, QStringLiteral("\u5927\u95e8"));
    QCOMPARE(records.at(1).info.deviceType, QStringLiteral("KS-P230"));
}

QTEST_MAIN(TestEntryEdits)
#include "tst_entryedits.moc"
