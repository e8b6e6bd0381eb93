// Edits of a task's device file: whether the scan of the saved shape or the
// general parser read it, the save writes the entries an edit changed as the
// program writes an entry and every other byte as it was read, and both ways
// save the same file for the same edit.
#include "ProgramFolder.h"

#include <DeviceFileReader.h>
#include <TaskDeviceFile.h>

#include <QtTest>

#include <functional>

using Change = std::function<bool(TaskDeviceFile &)>;
// Registers the edit callback type with Qt's meta-type system so a data row can carry it through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Change)

namespace {

// The rows and expected bytes below build their files around this declaration; the row with a
// UTF-8 declaration shows that a different declaration sends the file to the parser.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>";
// After the root element, a comment leaves the file to the general parser
// rather than the scan; the save writes it back as it was.
const QByteArray kComment = "<!-- kept by hand -->\n";

// Returns the raw bytes on disk, so the comparisons check every byte rather than the values parsed
// from the file.
QByteArray bytesOf(const QString &task)
{
    return ProgramFolder::readAll(TaskDeviceFile::filePath(task));
}

// Only type, remark and count vary; main type and both stream values are fixed, so the files
// differ only where a test sets them.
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

// Builds a stream in which only resolution and bit rate vary; use code, stream count and frame
// rate are fixed.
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
    // Each call returns false on failure, and && stops at the first one, so false may leave a
    // partly written file. The streams and the lens go to index 0 and the stand to index 2,
    // because indices follow the order of addDevice. The counts 2, 1 and 4 give the total of 7
    // checked in readsLeaveTheEntriesAsRead.
    TaskDeviceFile file(task);
    return file.addDevice(device(QStringLiteral("KC-B21"), QStringLiteral("gate"), 2)) &&
           file.addStream(stream(QStringLiteral("1920x1080"), 4096), 0) &&
           file.addStream(stream(QStringLiteral("CIF"), 512), 0) &&
           file.setLens(0, QStringLiteral("2.8-12mm Vari-focal"), 1) &&
           file.addDevice(device(QStringLiteral("KD-08"), QStringLiteral("office"), 1)) &&
           file.addDevice(device(QStringLiteral("KC-D21"), QStringLiteral("\u5927\u95e8"), 4)) &&
           file.setStand(2, QStringLiteral("Wall Bracket W2"), 1) && file.close();
}

// Which tokenizer reads the file at @p path.
DeviceFileTokenizer tokenizerOf(const QString &path)
{
    // A null read reports None, which matches neither Scan nor Stream, so a file that fails to
    // read fails the comparison instead of being dereferenced.
    const std::shared_ptr<DeviceFileRead> read = readDeviceFile(ProgramFolder::readAll(path), {});
    return read ? read->tokenizer : DeviceFileTokenizer::None;
}

} // namespace

// Each slot runs inside the ProgramFolder made by init and dropped by cleanup. Task names differ
// per slot, and one slot writes two tasks.
class TestEntryEdits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anEditOfAnyShapeChangesOnlyWhatItChanges_data();
    void anEditOfAnyShapeChangesOnlyWhatItChanges();
    void editSavesWhatTheWholeDocumentWould_data();
    void editSavesWhatTheWholeDocumentWould();
    void entriesNotChangedKeepTheirBytes();
    void readsLeaveTheEntriesAsRead();
    void entriesRemovedAndAddedKeepTheOthers();
    void charactersUnderTheGb2312LabelKeepTheirMeaning();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestEntryEdits::init()
{
    // Kept files are forgotten both before the folder is made and after it is gone, so no file
    // kept by one test reaches the next.
    XmlDataFile::forgetKeptFiles();
    m_folder = std::make_unique<ProgramFolder>();
}

void TestEntryEdits::cleanup()
{
    m_folder.reset();
    XmlDataFile::forgetKeptFiles();
}

void TestEntryEdits::anEditOfAnyShapeChangesOnlyWhatItChanges_data()
{
    // content is the whole file as written, scanned names the tokenizer that must read it, and
    // entries is the device count it must report.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<int>("entries");

    // Every entry holds the count 1, so searching for the first "<Count>1</Count>" finds the first
    // entry's count.
    const QByteArray entry = "<DeviceInfo><Count>1</Count></DeviceInfo>";
    // Wraps a body in the declaration and the list element with LF line ends, as the program saves
    // them.
    const auto file = [&](const QByteArray &body) {
        return kDeclaration + "\n<DeviceInfoList>\n" + body + "\n</DeviceInfoList>\n";
    };
    QTest::newRow("the shape the program saves is scanned")
        << file(entry + "\n" + entry) << true << 2;
    // A lone CR after the last entry is also accepted, next to CR LF, tabs and spaces.
    QTest::newRow("line ends and indents of any kind are scanned")
        << file("\r\n\t" + entry + "\r\n  " + entry + "\r") << true << 2;
    // Plain text and a character reference between entries still go to the scan. In these rows
    // only a comment, CDATA, an attribute, another declaration or no declaration send a file to
    // the parser.
    QTest::newRow("text under the list is scanned") << file(entry + "stray" + entry) << true << 2;
    QTest::newRow("a space written as a reference under the list is scanned")
        << file(entry + "&#32;" + entry) << true << 2;
    QTest::newRow("a comment is parsed") << file(entry + "<!-- note -->" + entry) << false << 2;
    QTest::newRow("a CDATA section is parsed")
        << file("<DeviceInfo><Remark><![CDATA[a<b]]></Remark><Count>1</Count></DeviceInfo>")
        << false << 1;
    QTest::newRow("an attribute is parsed")
        << file("<DeviceInfo id=\"1\"><Count>1</Count></DeviceInfo>") << false << 1;
    // Built without the helper, so the declaration, the line breaks and the list all differ from
    // the saved shape.
    QTest::newRow("another declaration is parsed")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceInfoList>" + entry +
               "</DeviceInfoList>"
        << false << 1;
    QTest::newRow("no declaration, all on one line, is parsed")
        << "<DeviceInfoList>" + entry + entry + "</DeviceInfoList>" << false << 2;
}

// The test writes the row's bytes, checks which tokenizer takes them, and sets the first device's
// count to 3. It then expects the saved file to be the input with only that one element replaced.
void TestEntryEdits::anEditOfAnyShapeChangesOnlyWhatItChanges()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, scanned);
    QFETCH(int, entries);

    const QString task = QStringLiteral("Shape");
    const QString path = TaskDeviceFile::filePath(task);
    QVERIFY(ProgramFolder::write(path, content));
    // Checked before any edit, so the row describes the bytes as written and not as saved.
    QCOMPARE(tokenizerOf(path), scanned ? DeviceFileTokenizer::Scan : DeviceFileTokenizer::Stream);
    {
        // The inner scope ends the file object after close, before the bytes are read back.
        TaskDeviceFile file(task);
        int count = 0;
        QVERIFY(file.deviceCount(count));
        QCOMPARE(count, entries);
        QVERIFY(file.setCount(3, 0));
        QVERIFY2(file.close(), qPrintable(file.lastError()));
    }
    // The first count, and nothing else.
    QByteArray expected = content;
    // 16 is the length of "<Count>1</Count>", so the replace swaps exactly that element. at > 0
    // confirms the element was found.
    const qsizetype at = expected.indexOf("<Count>1</Count>");
    QVERIFY(at > 0);
    expected.replace(at, 16, "<Count>3</Count>");
    QCOMPARE(bytesOf(task), expected);
}

// Each row is one edit. The test applies it to a file the scan reads and to the same file with a
// comment appended, which the parser reads.
void TestEntryEdits::editSavesWhatTheWholeDocumentWould_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("a count set") << Change([](TaskDeviceFile &f) { return f.setCount(7, 1); });
    QTest::newRow("a remark typed with markup, Chinese text and a letter GB2312 lacks")
        << Change([](TaskDeviceFile &f) {
               return f.setRemark(QStringLiteral("<east> & \u505c\u8f66\u573a \u20ac"), 0);
           });
    // The three saved devices take indices 0 to 2, so the new device is index 3, and the stream
    // and lens go to it.
    QTest::newRow("a device added with a stream and a lens") << Change([](TaskDeviceFile &f) {
        return f.addDevice(device(QStringLiteral("KC-B41"), QStringLiteral("yard"), 3)) &&
               f.addStream(stream(QStringLiteral("704x576"), 1024), 3) &&
               f.setLens(3, QStringLiteral("2.8-12mm Vari-focal"), 3);
    });
    QTest::newRow("the first device removed")
        << Change([](TaskDeviceFile &f) { return f.removeDevice(0); });
    QTest::newRow("the last device removed")
        << Change([](TaskDeviceFile &f) { return f.removeDevice(2); });
    // Removing index 1 leaves indices 0 and 1. Removing 0 moves the last device to 0, and the
    // final removeDevice(0) empties the list.
    QTest::newRow("every device removed") << Change([](TaskDeviceFile &f) {
        return f.removeDevice(1) && f.removeDevice(0) && f.removeDevice(0);
    });
    QTest::newRow("a device removed and another added") << Change([](TaskDeviceFile &f) {
        return f.removeDevice(1) && f.addDevice(device(QStringLiteral("KD-04"), QString(), 1));
    });
    // Device 0 starts with two streams; this edit adds a third, changes one and removes one, all
    // on the same device.
    QTest::newRow("a stream added, one changed and one removed") << Change([](TaskDeviceFile &f) {
        return f.addStream(stream(QStringLiteral("1280x720"), 2048), 0) &&
               f.setResolution(0, 0, QStringLiteral("704x576")) && f.removeStream(0, 1);
    });
    QTest::newRow("accessories set and removed") << Change([](TaskDeviceFile &f) {
        return f.setShield(1, QStringLiteral("Outdoor Housing H1"), 2) && f.removeLens(0) &&
               f.removeStand(2);
    });
    // setRecordPlan takes the value first and the index second, while setEventFren takes the index
    // first.
    QTest::newRow("a record plan and an event frequency set") << Change([](TaskDeviceFile &f) {
        return f.setRecordPlan(QStringLiteral("222222111111111111111111"), 2) &&
               f.setEventFren(2, QStringLiteral("50"));
    });
}

// plain is saved by the program and read by the scan; whole is the same bytes plus a trailing
// comment, read by the parser. After the same edit, whole without its comment must equal plain, so
// both paths write identical bytes.
void TestEntryEdits::editSavesWhatTheWholeDocumentWould()
{
    QFETCH(Change, change);

    const QString plain = QStringLiteral("Plain");
    const QString whole = QStringLiteral("Whole");
    QVERIFY(saveThreeDevices(plain));
    QVERIFY(ProgramFolder::write(TaskDeviceFile::filePath(whole), bytesOf(plain) + kComment));
    QCOMPARE(tokenizerOf(TaskDeviceFile::filePath(plain)), DeviceFileTokenizer::Scan);
    QCOMPARE(tokenizerOf(TaskDeviceFile::filePath(whole)), DeviceFileTokenizer::Stream);
    for (const QString &task : {plain, whole}) {
        // Forgotten before each open, so the second task starts without the first one's kept file.
        XmlDataFile::forgetKeptFiles();
        TaskDeviceFile file(task);
        QVERIFY(change(file));
        QVERIFY(file.close());
    }
    QByteArray expected = bytesOf(whole);
    // The comment sits after the list's closing tag, and the save must keep it at the end, byte
    // for byte.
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
    // The second entry is the one on a single line, and the only one the edit below touches.
    const QByteArray second =
        "<DeviceInfo><DeviceType>KD-08</DeviceType><Count>1</Count></DeviceInfo>";
    const QByteArray third = "<DeviceInfo>\r\n\t<DeviceType>KC-D21</DeviceType>\r\n"
                             "\t<Count>3</Count>\r\n  </DeviceInfo>";
    const QString task = QStringLiteral("Hand");
    QVERIFY(ProgramFolder::write(TaskDeviceFile::filePath(task),
                                 kDeclaration + "\r\n<DeviceInfoList>\r\n  " + first + "\r\n  " +
                                     second + "\r\n  " + third + "\r\n</DeviceInfoList>\r\n"));
    {
        TaskDeviceFile file(task);
        // Count 5 goes to index 1, the one-line entry. The expected bytes rebuild only that entry
        // and keep the others verbatim, CR LF included.
        QVERIFY(file.setCount(5, 1));
        QVERIFY(file.close());
    }
    // The count changed; every other byte, line ends and indents too, as it
    // was.
    QCOMPARE(bytesOf(task), kDeclaration + "\r\n<DeviceInfoList>\r\n  " + first + "\r\n  " +
                                "<DeviceInfo><DeviceType>KD-08</DeviceType><Count>5</Count>"
                                "</DeviceInfo>" +
                                "\r\n  " + third + "\r\n</DeviceInfoList>\r\n");
    // Reading the saved file again shows that the first remark's references decode, and that only
    // the second count changed.
    XmlDataFile::forgetKeptFiles();
    QVector<DeviceInfo> devices;
    TaskDeviceFile file(task);
    QVERIFY(file.devices(devices));
    QCOMPARE(devices.size(), 3);
    QCOMPARE(devices.at(0).remark, QStringLiteral("\u5927\u95e8 'A'"));
    QCOMPARE(devices.at(0).count, 2);
    QCOMPARE(devices.at(1).count, 5);
    QCOMPARE(devices.at(2).deviceType, QStringLiteral("KC-D21"));
}

// Reads of every kind followed by a close, with no edit in between, must leave the file exactly as
// it was saved.
void TestEntryEdits::readsLeaveTheEntriesAsRead()
{
    const QString task = QStringLiteral("Read");
    QVERIFY(saveThreeDevices(task));
    const QByteArray saved = bytesOf(task);
    XmlDataFile::forgetKeptFiles();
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
        // The sum of the counts given to the three devices in saveThreeDevices.
        QCOMPARE(total, qint64(2 + 1 + 4));
        QCOMPARE(type, QStringLiteral("2.8-12mm Vari-focal"));
        QVERIFY(file.close());
    }
    QCOMPARE(bytesOf(task), saved);
}

void TestEntryEdits::entriesRemovedAndAddedKeepTheOthers()
{
    const QString task = QStringLiteral("Root");
    QVERIFY(saveThreeDevices(task));
    const QByteArray saved = bytesOf(task);
    {
        TaskDeviceFile file(task);
        // After removing index 1, the list holds the old first and third devices. The add appends
        // after them, and removeDevice(0) then drops the old first.
        QVERIFY(file.removeDevice(1));
        QVERIFY(file.addDevice(device(QStringLiteral("KS-P230"), QString(), 1)));
        QVERIFY(file.removeDevice(0));
        QVERIFY(file.close());
    }
    // The third entry as it was, the new one as the program writes one.
    const QByteArray third =
        saved.mid(saved.lastIndexOf("<DeviceInfo>"),
                  saved.lastIndexOf("</DeviceInfo>") + 13 - saved.lastIndexOf("<DeviceInfo>"));
    // The new entry shows what the program writes for a device that sets no record plan or event
    // frequency: one element per line, with LF line ends.
    QCOMPARE(bytesOf(task), kDeclaration + "\n<DeviceInfoList>\n" + third +
                                "\n<DeviceInfo>\n<DeviceType>KS-P230</DeviceType>\n"
                                "<Remark></Remark>\n<MainType>IPC</MainType>\n<Count>1</Count>\n"
                                "<MainStream>2048</MainStream>\n<SubStream>512</SubStream>\n"
                                "<RecordPlan>111111111111111111111111</RecordPlan>\n"
                                "<EventFren>100</EventFren>\n</DeviceInfo>\n</DeviceInfoList>\n");

    QVector<DeviceRecord> records;
    XmlDataFile::forgetKeptFiles();
    // Read again by task name after forgetting kept files. The old third device now comes first,
    // with its Chinese remark intact.
    QVERIFY(TaskDeviceFile::readRecords(task, DeviceParts(), records));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).info.deviceType, QStringLiteral("KC-D21"));
    QCOMPARE(records.at(0).info.remark, QStringLiteral("\u5927\u95e8"));
    QCOMPARE(records.at(1).info.deviceType, QStringLiteral("KS-P230"));
}

void TestEntryEdits::charactersUnderTheGb2312LabelKeepTheirMeaning()
{
    // Written by a program that writes GBK under the label GB2312: 81 40 is
    // U+4E02 and FE 50 U+2E81, which GB2312 lacks, in a remark and in a
    // comment beside the entry.
    const QByteArray head = kDeclaration + "\n<DeviceInfoList>\n<!-- \x81\x40 -->\n"
                                           "<DeviceInfo><DeviceType>KC</DeviceType><Remark>";
    const QByteArray middle = "</Remark><Count>";
    const QByteArray tail = "</Count></DeviceInfo>\n</DeviceInfoList>\n";
    const QString task = QStringLiteral("Gbk");
    QVERIFY(ProgramFolder::write(TaskDeviceFile::filePath(task),
                                 head + "\x81\x40\xfe\x50" + middle + "1" + tail));
    QVector<DeviceRecord> records;
    // The two-byte sequences decode to the characters named above, even though GB2312 lacks them.
    QVERIFY(TaskDeviceFile::readRecords(task, {}, records));
    QCOMPARE(records.first().info.remark, QStringLiteral("\u4e02\u2e81"));
    // An edit elsewhere leaves those bytes as they were.
    {
        TaskDeviceFile file(task);
        QVERIFY(file.setCount(4, 0));
        QVERIFY2(file.close(), qPrintable(file.lastError()));
    }
    // Only the count is rewritten; both the comment and the remark keep the bytes the other
    // program wrote.
    QCOMPARE(bytesOf(task), head + "\x81\x40\xfe\x50" + middle + "4" + tail);
    // Typed anew, what GB2312 lacks is written as references.
    {
        TaskDeviceFile file(task);
        QVERIFY(file.setRemark(QStringLiteral("\u4e02 \u5927"), 0));
        QVERIFY2(file.close(), qPrintable(file.lastError()));
    }
    // The character GB2312 lacks is written as a hexadecimal reference, and the other as encoded
    // bytes. The comment before the entry is still unchanged.
    QCOMPARE(bytesOf(task), head + "&#x4E02; \xb4\xf3" + middle + "4" + tail);
    XmlDataFile::forgetKeptFiles();
    // Reading again turns both the reference and the encoded bytes back into the typed text.
    QVERIFY(TaskDeviceFile::readRecords(task, {}, records));
    QCOMPARE(records.first().info.remark, QStringLiteral("\u4e02 \u5927"));
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(TestEntryEdits)
#include "tst_entryedits.moc"
