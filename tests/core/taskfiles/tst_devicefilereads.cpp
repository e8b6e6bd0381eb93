// A task's device file read every way the program reads it: entry by entry
// by an edit's object, whole by readRecords() (from the file or from what is
// kept of it), and by the scan of the saved shape and the general parser
// alike. All find the same entries, or refuse the file with the same problem
// and reason, for saved files, hand-made shapes and the reader fuzz's
// mutations; an edit keeps every other field, and the next read sees it.
#include "DamagedFile.h"
#include "FileMutations.h"
#include "ProgramFolder.h"

#include <DeviceFileReader.h>
#include <TaskDeviceFile.h>

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The one task every helper works on; its device file's path comes from TaskDeviceFile::filePath,
// so what a test writes lands where every reader looks.
const QString kTask = QStringLiteral("Lobby");
// Every optional part at once, the default for the readers and for the comparison, so that a
// reading with no parts named is checked on every field linesOf can print.
constexpr DeviceParts kAllParts =
    DevicePart::Streams | DevicePart::PlanAndFrequency | DevicePart::Accessories;

// The result of one way of reading, kept in the same shape for every way in, so that difference()
// can set any two side by side: whether it read, the problem, the reason and the entries.
struct Reading
{
    bool read = false;
    XmlFileProblem problem = XmlFileProblem::None;
    // The refusal text, from lastError() or from readRecords' reason; difference() compares it
    // character for character.
    QString reason;
    // Stays empty when the read is refused, since throughDocument returns before it appends
    // anything.
    QVector<DeviceRecord> records;
};

// An absent accessory prints as [none] whatever its type and count hold, so leftover values in an
// absent slot never count as a difference; a present stand KS-1 with count 1 prints as [KS-1 x1].
QString accessoryText(const DeviceAccessory &accessory)
{
    return accessory.present ? QStringLiteral("[%1 x%2]").arg(accessory.type).arg(accessory.count)
                             : QStringLiteral("[none]");
}

// One line per entry, every field in it: a difference shows as the first
// line that differs.
QStringList linesOf(const QVector<DeviceRecord> &records, DeviceParts parts)
{
    // Built entry by entry in the order read, so the index of a line is the index of its entry.
    QStringList lines;
    for (const DeviceRecord &record : records) {
        const DeviceInfo &info = record.info;
        // The six base fields are always printed; the first entry saveTask writes with the remark
        // Gate gives "KC-0|Gate|IPC|1|4096|512".
        QString line = QStringLiteral("%1|%2|%3|%4|%5|%6")
                           .arg(info.deviceType, info.remark, info.mainType)
                           .arg(info.count)
                           .arg(info.mainStream)
                           .arg(info.subStream);
        // Streams, plan and frequency, and accessories are printed only when asked for, so a
        // reading that did not ask for a part is never held to it.
        if (parts.testFlag(DevicePart::Streams)) {
            for (const DevStream &stream : record.streams) {
                line += QStringLiteral(" {%1|%2|%3|%4|%5}")
                            .arg(stream.useCode)
                            .arg(stream.streamCount)
                            .arg(stream.resolution, stream.frameRate)
                            .arg(stream.bitRate);
            }
        }
        if (parts.testFlag(DevicePart::PlanAndFrequency))
            line += QStringLiteral(" plan %1 fren %2").arg(record.recordPlan, record.eventFren);
        if (parts.testFlag(DevicePart::Accessories))
            line += QLatin1Char(' ') + accessoryText(record.stand) + accessoryText(record.shield) +
                    accessoryText(record.lens);
        lines << line;
    }
    return lines;
}

// What an edit's object on the file finds, nothing kept from before; with
// @p kept, from what the last edit left kept of the file, if anything.
Reading throughDocument(bool kept = false)
{
    // Dropping what earlier objects kept makes the object read the bytes on disk; with kept the
    // call leaves the kept copy alone, to see what the last edit left.
    if (!kept)
        XmlDataFile::forgetKeptFiles();
    Reading reading;
    // Constructing the object opens the file, so problem and lastError are read before any other
    // call.
    TaskDeviceFile file(kTask);
    reading.problem = file.problem();
    reading.reason = file.lastError();
    QVector<DeviceInfo> devices;
    // isOpen is asked first, so devices() is never asked of a refused file; a refused read returns
    // with no entries, as the comparison expects.
    reading.read = file.isOpen() && file.devices(devices);
    if (!reading.read)
        return reading;
    // Each part is fetched by the entry's index; the results of streams, recordPlan and eventFren
    // are not checked, so a part the entry lacks stays at its default.
    for (int i = 0; i < devices.size(); ++i) {
        DeviceRecord record;
        record.info = devices.at(i);
        file.streams(i, record.streams);
        file.recordPlan(i, record.recordPlan);
        file.eventFren(i, record.eventFren);
        // Each accessory slot is paired with its getter as a member pointer, so that one loop
        // fills stand, shield and lens alike.
        const std::pair<DeviceAccessory &, bool (TaskDeviceFile::*)(int, QString &, int &)>
            accessories[] = {{record.stand, &TaskDeviceFile::stand},
                             {record.shield, &TaskDeviceFile::shield},
                             {record.lens, &TaskDeviceFile::lens}};
        // accessory binds to a reference in the pair, so the assignments land in record itself;
        // present is whatever the getter returns.
        for (const auto &[accessory, read] : accessories)
            accessory.present = (file.*read)(i, accessory.type, accessory.count);
        reading.records.append(record);
    }
    return reading;
}

// What a step that only reads gets; @p keepDocument first has an edit's
// object open the file, so that what it read is kept, as after an edit.
Reading throughRecords(DeviceParts parts = kAllParts, bool keepDocument = false)
{
    // Always forgotten first, so that the keepDocument object below is the only thing that can
    // have kept the file.
    XmlDataFile::forgetKeptFiles();
    // The declaration is the whole body of the if, so the object opens the file and closes it at
    // once, leaving kept what it read, as after an edit.
    if (keepDocument)
        TaskDeviceFile file(kTask);
    Reading reading;
    // readRecords is static and fills the entries, the reason and the problem through the pointers
    // given.
    reading.read = TaskDeviceFile::readRecords(kTask, parts, reading.records, &reading.reason,
                                               &reading.problem);
    return reading;
}

QString problemName(XmlFileProblem problem)
{
    // Only for messages; the empty string after the switch covers a value outside the four named
    // ones.
    switch (problem) {
    case XmlFileProblem::None:
        return QStringLiteral("none");
    case XmlFileProblem::Missing:
        return QStringLiteral("missing");
    case XmlFileProblem::Unreadable:
        return QStringLiteral("unreadable");
    case XmlFileProblem::Damaged:
        return QStringLiteral("damaged");
    }
    return QString();
}

// Empty when @p records read what @p document read; else what differs.
QString difference(const Reading &document, const Reading &records, DeviceParts parts = kAllParts)
{
    // The outcome is compared before any entry: when read, problem or reason differ, the message
    // gives both sides and the entries are not looked at.
    if (document.read != records.read || document.problem != records.problem ||
        document.reason != records.reason)
        return QStringLiteral("document: %1, %2, \"%3\"; records: %4, %5, \"%6\"")
            .arg(document.read ? QStringLiteral("read") : QStringLiteral("refused"),
                 problemName(document.problem), document.reason,
                 records.read ? QStringLiteral("read") : QStringLiteral("refused"),
                 problemName(records.problem), records.reason);
    const QStringList expected = linesOf(document.records, parts);
    const QStringList got = linesOf(records.records, parts);
    // Runs to the longer list; value() gives an empty string past the end, so with 3 entries
    // against 2, entry 2 shows against "" and the extra entry is named.
    for (qsizetype i = 0; i < qMax(expected.size(), got.size()); ++i) {
        if (expected.value(i) != got.value(i))
            return QStringLiteral("entry %1: document \"%2\", records \"%3\"")
                .arg(i)
                .arg(expected.value(i), got.value(i));
    }
    return QString();
}

QString devicePath()
{
    // The path the program itself uses for kTask, so writes and reads in the tests hit the same
    // file.
    return TaskDeviceFile::filePath(kTask);
}

QString readerName(DeviceFileTokenizer reader)
{
    // Indexed by the enum's integer value: 0 no reader, 1 the scan, 2 the parser.
    static const char *const names[] = {"no reader", "the scan", "the parser"};
    return QLatin1String(names[int(reader)]);
}

// Empty when the reader's two ways in read the device file alike: when the
// scan of the saved shape takes it, the general parser reads the same
// entries, each standing where the scan found it; else what differs.
QString tokenizersDiffer()
{
    // Read straight from disk, never through a kept copy, so both tokenizers get the exact bytes.
    const QByteArray bytes = ProgramFolder::readAll(devicePath());
    const std::shared_ptr<DeviceFileRead> scanned =
        readDeviceFile(bytes, kAllParts, DeviceFileTokenizer::Scan);
    // A file the scan refuses is no difference here: the parser is only held to what the scan
    // takes.
    if (!scanned)
        return QString();
    const std::shared_ptr<DeviceFileRead> parsed =
        readDeviceFile(bytes, kAllParts, DeviceFileTokenizer::Stream);
    // The parser refusing a file the scan reads is a difference.
    if (!parsed)
        return QStringLiteral("the scan reads the file, the parser refuses it");
    // Both readings are marked read, with no problem and the same empty reason, so difference()
    // compares only the entries.
    Reading byScan;
    byScan.read = true;
    byScan.records = scanned->records;
    // Copied from byScan, so that only the entries differ between the two readings.
    Reading byParser = byScan;
    byParser.records = parsed->records;
    if (const QString differs = difference(byScan, byParser); !differs.isEmpty())
        return QStringLiteral("scan and parser: ") + differs;
    // Each top-level element's from, to and before values joined into one string, such as "12-40
    // before 10"; equal strings mean each entry stands at the same place for both tokenizers.
    const auto spans = [](const DeviceFileRead &read) {
        QStringList out;
        for (const KavrinGUIToolkit::XmlOutline::Element &element : read.top.elements)
            out << QStringLiteral("%1-%2 before %3")
                       .arg(element.from)
                       .arg(element.to)
                       .arg(element.before);
        return out.join(QLatin1Char(' '));
    };
    if (spans(*scanned) != spans(*parsed))
        return QStringLiteral("the entries stand at %1 for the scan, at %2 for the parser")
            .arg(spans(*scanned), spans(*parsed));
    return QString();
}

// Empty when the reader takes the file by @p reader and finds what
// @p document found (the reason aside: the reader gives none); else what
// differs.
QString streamedBy(DeviceFileTokenizer reader, const Reading &document)
{
    Reading streamed;
    // Filled by readDeviceFile with the tokenizer it ended with; passing None as the choice lets
    // the reader pick one.
    DeviceFileTokenizer used = DeviceFileTokenizer::None;
    const std::shared_ptr<DeviceFileRead> read = readDeviceFile(
        ProgramFolder::readAll(devicePath()), kAllParts, DeviceFileTokenizer::None, &used);
    streamed.read = read != nullptr;
    // The reader gives no problem of its own, so a refusal counts as Damaged; a document refused
    // as Missing or Unreadable therefore shows as a difference here.
    streamed.problem = read ? XmlFileProblem::None : XmlFileProblem::Damaged;
    if (read)
        streamed.records = read->records;
    // The document's reason is copied in, so that difference() ignores the reason and compares the
    // rest.
    streamed.reason = document.reason;
    // Which tokenizer decided is checked before the entries, also for a refused file.
    if (used != reader)
        return QStringLiteral("read by %1, not by %2").arg(readerName(used), readerName(reader));
    return difference(document, streamed);
}

// The frame rate is always 25; stream("011", 1, "1920x1080", 1024) gives one stream of that use
// code at bit rate 1024.
DevStream stream(const char *useCode, int count, const char *resolution, int bitRate)
{
    DevStream s;
    s.useCode = QLatin1String(useCode);
    s.streamCount = count;
    s.resolution = QLatin1String(resolution);
    s.frameRate = QStringLiteral("25");
    s.bitRate = bitRate;
    return s;
}

// Main and sub streams are always 4096 and 512, so these two fields never vary between saved
// entries.
DeviceInfo device(const QString &type, const QString &remark, const char *mainType, int count)
{
    DeviceInfo info;
    info.deviceType = type;
    info.remark = remark;
    info.mainType = QLatin1String(mainType);
    info.count = count;
    info.mainStream = 4096;
    info.subStream = 512;
    return info;
}

// Saves a task as the program does: @p devices entries, each with streams,
// a plan, a frequency and, every other entry, accessories, and the remarks
// given in turn.
bool saveTask(int devices, const QStringList &remarks)
{
    // Entries are added through the same object an edit uses, and its parts are set by the index i
    // just added.
    TaskDeviceFile file(kTask);
    for (int i = 0; i < devices; ++i) {
        // Every fifth entry, at i = 4, 9, 14 and so on, is a DVR; the rest are IPC.
        const bool dvr = i % 5 == 4;
        // Types cycle KC-0 to KC-6 and counts 1 to 3; remarks cycle in turn, and qMax keeps the
        // modulus at 1 when no remarks are given, where value() then gives an empty remark. With
        // two remarks, i = 4 gives KC-4, the first remark, DVR and count 2.
        if (!file.addDevice(device(QStringLiteral("KC-%1").arg(i % 7),
                                   remarks.value(i % qMax(1, int(remarks.size()))),
                                   dvr ? "DVR" : "IPC", 1 + i % 3)))
            return false;
        // Entry i gets i % 4 streams: entry 0 none, entry 3 three, with use codes 011 and 110 in
        // turn and bit rates 1024, 2048, 4096.
        for (int s = 0; s < i % 4; ++s)
            file.addStream(stream(s % 2 ? "110" : "011", 1 + s, "1920x1080", 1024 << s), i);
        file.setRecordPlan(QStringLiteral("000000111111111111222222"), i);
        // Frequencies run 0, 10, up to 90 with i % 10.
        file.setEventFren(i, QString::number(10 * (i % 10)));
        // Even entries get a stand and a lens whose type is the first remark, so remark characters
        // also reach an accessory field; with no remarks the lens type is empty.
        if (i % 2 == 0) {
            file.setStand(i, QStringLiteral("KS-1"), 1);
            file.setLens(i, remarks.value(0), 2);
        }
        // Every third entry gets a shield whose count is i, so entry 0's shield count is 0.
        if (i % 3 == 0)
            file.setShield(i, QStringLiteral("KH-2"), i);
    }
    // Nothing is written before close, so its result is the result of the save.
    return file.close();
}

// The reader fuzz's device file of the program's shape, two tasks the
// program saved, and the fuzz's file written by hand with comments,
// instructions, CDATA sections and prefixed names.
QVector<QByteArray> fuzzSeeds()
{
    // The fuzz corpus files come from the test data folder's fuzz directory.
    const auto fuzzFile = [](const char *name) {
        return ProgramFolder::readAll(QStringLiteral(VARNEL_TEST_DATA_DIR "/fuzz/") +
                                      QLatin1String(name));
    };
    // The order and the count matter: anEditKeepsEveryOtherField expects exactly four seeds, so a
    // save that fails here makes that check fail.
    QVector<QByteArray> seeds{fuzzFile("devices.xml")};
    if (saveTask(3, {QStringLiteral("大门"), QStringLiteral("Caf\u00e9")}))
        seeds << ProgramFolder::readAll(devicePath());
    // And one whose remarks hold what the save writes as entities and
    // references, with line ends of CR LF.
    if (saveTask(
            3, {QStringLiteral("a & <b>\t\u5927\n\u95e8"), QStringLiteral("\u00df\r\U0001F600")})) {
        // Every line feed in the whole file becomes CR LF, in the declaration and between tags as
        // well as in the text.
        seeds << ProgramFolder::readAll(devicePath()).replace("\n", "\r\n");
    }
    seeds << fuzzFile("handmade-devices.xml");
    return seeds;
}

// A device file of the given entries, as written by hand.
QByteArray handMade(const QByteArray &entries, const QByteArray &encoding = "GB2312")
{
    // The declaration names the given encoding, GB2312 unless told otherwise, and the entries go
    // between the DeviceInfoList tags as given, so a row can put anything there.
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<DeviceInfoList>\n" + entries +
           "</DeviceInfoList>\n";
}

} // namespace

// Registered so that the two enums can be data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(XmlFileProblem)
Q_DECLARE_METATYPE(DeviceFileTokenizer)

class TestDeviceFileReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedTasksReadTheSame_data();
    void savedTasksReadTheSame();
    void handMadeShapesReadTheSame_data();
    void handMadeShapesReadTheSame();
    void refusedFilesAreRefusedAlike_data();
    void refusedFilesAreRefusedAlike();
    void missingAndEmptyFilesAreCreatedAlike_data();
    void missingAndEmptyFilesAreCreatedAlike();
    void mutatedFilesReadTheSame();
    void savedFilesTakeTheScan_data();
    void savedFilesTakeTheScan();
    void shapesAroundTheSavedOneTakeTheirReader_data();
    void shapesAroundTheSavedOneTakeTheirReader();
    void anEditKeepsEveryOtherField();
    void entriesReadAgainSeeEveryChange();

private:
    // A new program folder for each test function, made in init() and dropped in cleanup().
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestDeviceFileReads::initTestCase()
{
    // Hundreds of refused inputs would bury the counts in the readers' debug
    // lines.
    QLoggingCategory::setFilterRules(QStringLiteral("varnel.*.debug=false"));
}

void TestDeviceFileReads::init()
{
    // A new folder per function, so the device file of one function is never seen by the next.
    m_folder = std::make_unique<ProgramFolder>();
}

void TestDeviceFileReads::cleanup()
{
    // The folder goes first and the kept files after it, so nothing read in one function is served
    // to the next from memory.
    m_folder.reset();
    XmlDataFile::forgetKeptFiles();
}

void TestDeviceFileReads::savedTasksReadTheSame_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<QStringList>("remarks");
    QTest::newRow("an empty device list") << 0 << QStringList();
    QTest::newRow("one camera") << 1 << QStringList{QStringLiteral("Gate")};
    QTest::newRow("Chinese remarks, saved in GB2312")
        << 12 << QStringList{QStringLiteral("大门"), QStringLiteral("停车场 B2")};
    QTest::newRow("characters GB2312 lacks, saved as references")
        << 6 << QStringList{QStringLiteral("Caf\u00e9 \U0001F600"), QStringLiteral("\u20ac 5")};
    QTest::newRow("markup characters and spaces in remarks")
        << 6
        << QStringList{QStringLiteral("a < b && c > d ]]> \"q\" 'p'"), QStringLiteral("   "),
                       QStringLiteral(" padded "), QStringLiteral("two\nlines")};
    // QChar(0xD83D) is a high surrogate with no low one after it.
    QTest::newRow("characters XML forbids, saved as U+FFFD")
        << 4 << QStringList{QStringLiteral("bell\u0007"), QString(QChar(0xD83D))};
    // saveTask's counters (i % 7, % 5, % 4, % 3, % 2, % 10) repeat together only every 420
    // entries, so a thousand entries cover every combination of them.
    QTest::newRow("a thousand entries of every kind")
        << 1000 << QStringList{QStringLiteral("Hall"), QStringLiteral("大堂")};
}

void TestDeviceFileReads::savedTasksReadTheSame()
{
    QFETCH(int, devices);
    QFETCH(QStringList, remarks);
    QVERIFY(saveTask(devices, remarks));
    // Kept to prove at the end that no way of reading wrote the file.
    const QByteArray saved = ProgramFolder::readAll(devicePath());

    // The edit's object is the reference every other way is held to.
    const Reading document = throughDocument();
    QVERIFY(document.read);
    // Each addDevice in saveTask made one entry, so the count must match.
    QCOMPARE(document.records.size(), devices);
    const Reading streamed = throughRecords();
    QVERIFY2(difference(document, streamed).isEmpty(), qPrintable(difference(document, streamed)));
    QVERIFY2(tokenizersDiffer().isEmpty(), qPrintable(tokenizersDiffer()));
    // readRecords after an edit's object has opened the file, so it reads from what is kept rather
    // than from disk.
    const Reading walked = throughRecords(kAllParts, true);
    QVERIFY2(difference(document, walked).isEmpty(), qPrintable(difference(document, walked)));
    // Each part alone: the entry's own fields are the same, whatever else is
    // asked for.
    for (const DeviceParts parts :
         {DeviceParts(), DeviceParts(DevicePart::Streams),
          DeviceParts(DevicePart::PlanAndFrequency), DeviceParts(DevicePart::Accessories)}) {
        // Only the parts asked for are compared, since the reading holds no others.
        const Reading part = throughRecords(parts);
        QVERIFY2(difference(document, part, parts).isEmpty(),
                 qPrintable(difference(document, part, parts)));
    }
    // Read, never written.
    QCOMPARE(ProgramFolder::readAll(devicePath()), saved);
}

void TestDeviceFileReads::handMadeShapesReadTheSame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The first entry's remark and count, worked out from the bytes.
    QTest::addColumn<QString>("remark");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("entries");

    QTest::newRow("fields given as CDATA sections read as their text")
        << handMade("<DeviceInfo><Remark><![CDATA[a <b> & c]]></Remark>"
                    "<Count><![CDATA[7]]></Count></DeviceInfo>\n")
        << QStringLiteral("a <b> & c") << 7 << 1;
    // The empty CDATA section is the field's first text, so the remark is empty and the count 0,
    // though x and 5 follow it.
    QTest::newRow("an empty CDATA section is the text, and reads as zero")
        << handMade("<DeviceInfo><Remark><![CDATA[]]>x</Remark>"
                    "<Count><![CDATA[]]>5</Count></DeviceInfo>\n")
        << QString() << 0 << 1;
    QTest::newRow("text of spaces alone is no text, the text after it is")
        << handMade("<DeviceInfo><Remark>   <![CDATA[x]]></Remark><Count>  </Count></DeviceInfo>\n")
        << QStringLiteral("x") << 0 << 1;
    QTest::newRow("text of ideographic spaces alone is no text")
        << handMade("<DeviceInfo><Remark>\xa1\xa1<!--c-->y</Remark></DeviceInfo>\n")
        << QStringLiteral("y") << 0 << 1;
    // Only the text before the comment or the instruction counts: the remark is left and the count
    // 1, not 12.
    QTest::newRow("a comment or instruction in a field leaves its first part")
        << handMade("<DeviceInfo><Remark>left<!-- c -->right</Remark>"
                    "<Count>1<?pi x?>2</Count></DeviceInfo>\n")
        << QStringLiteral("left") << 1 << 1;
    QTest::newRow("references and entities in a field")
        << handMade("<DeviceInfo><Remark>&lt;&#x5927;&#38;&quot;&#x1F600;</Remark>"
                    "<Count>&#x33;</Count></DeviceInfo>\n")
        << QStringLiteral("<大&\"\U0001F600") << 3 << 1;
    // Only the count, 12, is checked here; the signs, junk and overlong number in the other fields
    // are held only to the readers agreeing.
    QTest::newRow("numbers with spaces, signs and junk")
        << handMade("<DeviceInfo><Count> 12 </Count><MainStream>+7</MainStream>"
                    "<SubStream>3x</SubStream><DevStreamList><DevStream><BitRate>-4"
                    "</BitRate><StreamCount>99999999999</StreamCount></DevStream>"
                    "</DevStreamList></DeviceInfo>\n")
        << QString() << 12 << 1;
    // The first Remark in document order wins even when nested in Extra, and the first Count, 2,
    // wins over 3.
    QTest::newRow("a field nested deeper in the entry is still its field")
        << handMade("<DeviceInfo><Extra><Remark>deep</Remark></Extra><Remark>late</Remark>"
                    "<Count>2</Count><Count>3</Count></DeviceInfo>\n")
        << QStringLiteral("deep") << 2 << 1;
    // The Count inside the stream comes first in the document, so the entry's count is 8, not 9.
    QTest::newRow("a field inside a stream, found before the entry's own")
        << handMade("<DeviceInfo><DevStreamList><DevStream><Count>8</Count><UseCode>111"
                    "</UseCode></DevStream></DevStreamList><Count>9</Count></DeviceInfo>\n")
        << QString() << 8 << 1;
    QTest::newRow("an element with its text after a child")
        << handMade("<DeviceInfo><Remark><b>bold</b>after</Remark></DeviceInfo>\n")
        << QStringLiteral("after") << 0 << 1;
    // Any element child of the root is an entry, whatever its name, empty or prefixed; the text
    // and the comment between them are not, which makes three.
    QTest::newRow("entries of any name, with text and comments between them")
        << handMade("text<Camera><Remark>one</Remark></Camera><!-- c -->"
                    "<DeviceInfo/><x:DeviceInfo><Remark>three</Remark></x:DeviceInfo>\n")
        << QStringLiteral("one") << 0 << 3;
    QTest::newRow("prefixed names are other names")
        << handMade("<DeviceInfo><a:Remark>no</a:Remark><Remark>yes</Remark>"
                    "<a:DevStreamList><DevStream><UseCode>1</UseCode></DevStream>"
                    "</a:DevStreamList></DeviceInfo>\n")
        << QStringLiteral("yes") << 0 << 1;
    // Nothing is checked of the first entry's own fields; the row holds the readers to the same
    // streams.
    QTest::newRow("streams of any name, in the first stream list only")
        << handMade("<DeviceInfo><Wrap><DevStreamList><S><UseCode>111</UseCode><Deep><BitRate>"
                    "64</BitRate></Deep></S>text<Other/><DevStream><UseCode>010</UseCode>"
                    "<DevStreamList><DevStream><UseCode>inner</UseCode></DevStream>"
                    "</DevStreamList></DevStream></DevStreamList></Wrap>"
                    "<DevStreamList><DevStream><UseCode>second</UseCode></DevStream>"
                    "</DevStreamList></DeviceInfo>\n")
        << QString() << 0 << 1;
    QTest::newRow("accessory blocks nested, repeated, or fields outside them")
        << handMade("<DeviceInfo><LensType>outside</LensType><DeviceStand><DeviceLens>"
                    "<LensType>in stand</LensType></DeviceLens><StandCount>4</StandCount>"
                    "</DeviceStand><DeviceLens><LensType>second</LensType><LensCount>2"
                    "</LensCount></DeviceLens><DeviceShield/><DevStreamList><DeviceShield>"
                    "<ShieldType>s</ShieldType></DeviceShield></DevStreamList></DeviceInfo>\n")
        << QString() << 0 << 1;
    QTest::newRow("an accessory block as a stream")
        << handMade("<DeviceInfo><DevStreamList><DeviceLens><LensType>L</LensType><UseCode>"
                    "101</UseCode></DeviceLens></DevStreamList><Count>6</Count></DeviceInfo>\n")
        << QString() << 6 << 1;
    // No entries, so the remark and count columns go unchecked.
    QTest::newRow("attributes and an empty root")
        << QByteArray("<?xml version=\"1.0\"?><DeviceInfoList a=\"1\"/>") << QString() << 0 << 0;
    QTest::newRow("a file in UTF-8 with a byte order mark")
        << "\xef\xbb\xbf" +
               handMade("<DeviceInfo><Remark>\xe5\xa4\xa7</Remark></DeviceInfo>\n", "UTF-8")
        << QStringLiteral("大") << 0 << 1;
    // Around the shape the program itself saves, which is read without the
    // general parser.
    QTest::newRow("a carriage return in a field reads as a new line")
        << handMade("<DeviceInfo><Remark>a\r\nb\rc</Remark><Count>4</Count></DeviceInfo>\n")
        << QStringLiteral("a\nb\nc") << 4 << 1;
    QTest::newRow("blanks inside the tags")
        << handMade("<DeviceInfo ><Remark\t>x y</Remark\n><Count >5</Count ></DeviceInfo>\n")
        << QStringLiteral("x y") << 5 << 1;
    // The empty Remark is the first one and wins over later, the first Count gives 3, and the
    // empty DeviceInfo after makes a second entry.
    QTest::newRow("an empty element is a field without text")
        << handMade("<DeviceInfo><Remark/><Remark>later</Remark><Count>3</Count><Count/>"
                    "</DeviceInfo><DeviceInfo/>\n")
        << QString() << 3 << 2;
    QTest::newRow("markup characters a field may hold as they are")
        << handMade("<DeviceInfo><Remark>a > b ] ]] [x]</Remark><Count>2</Count></DeviceInfo>\n")
        << QStringLiteral("a > b ] ]] [x]") << 2 << 1;
    QTest::newRow("Chinese text and a Chinese name in GB2312")
        << handMade("<DeviceInfo><Remark>\xb4\xf3\xc3\xc5 1</Remark><\xc3\xfb>\xb4\xf3</\xc3\xfb>"
                    "<Count>1</Count></DeviceInfo>\n")
        << QStringLiteral("大门 1") << 1 << 1;
    QTest::newRow("names with digits, dots, dashes and underscores")
        << handMade("<DeviceInfo><_a.b-1>z</_a.b-1><Remark>r</Remark></DeviceInfo>\n")
        << QStringLiteral("r") << 0 << 1;
    QTest::newRow("the declaration in single quotes, and blanks after the root")
        << QByteArray("<?xml version='1.0' encoding='GB2312'?>\n<DeviceInfoList><DeviceInfo>"
                      "<Remark>q</Remark></DeviceInfo></DeviceInfoList>\n \t\n")
        << QStringLiteral("q") << 0 << 1;
    // The label read as GBK, as the Encoding Standard reads it: the empty
    // cell AA A1 is the first private-use character, a single 80 the euro
    // sign, 81 40 and FE 50 two characters GB2312 lacks.
    QTest::newRow("bytes GB2312 leaves empty under its declaration")
        << handMade("<DeviceInfo><Remark>\xaa\xa1\x80</Remark></DeviceInfo>\n")
        << QStringLiteral("\ue000\u20ac") << 0 << 1;
    QTest::newRow("a GBK character under a GB2312 declaration")
        << handMade("<DeviceInfo><Remark>\x81\x40\xfe\x50</Remark></DeviceInfo>\n")
        << QStringLiteral("\u4e02\u2e81") << 0 << 1;
}

void TestDeviceFileReads::handMadeShapesReadTheSame()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, remark);
    QFETCH(int, count);
    QFETCH(int, entries);
    // Written as it stands, so the readers see the row's bytes and nothing the program saved.
    QVERIFY(ProgramFolder::write(devicePath(), bytes));

    const Reading document = throughDocument();
    QVERIFY(document.read);
    QCOMPARE(document.records.size(), entries);
    // first() is only asked when there is an entry.
    if (entries > 0) {
        QCOMPARE(document.records.first().info.remark, remark);
        QCOMPARE(document.records.first().info.count, count);
    }
    const Reading streamed = throughRecords();
    QVERIFY2(difference(document, streamed).isEmpty(), qPrintable(difference(document, streamed)));
    QVERIFY2(tokenizersDiffer().isEmpty(), qPrintable(tokenizersDiffer()));
    const Reading walked = throughRecords(kAllParts, true);
    QVERIFY2(difference(document, walked).isEmpty(), qPrintable(difference(document, walked)));
    // Reading by every way leaves the hand-made bytes as they were.
    QCOMPARE(ProgramFolder::readAll(devicePath()), bytes);
}

void TestDeviceFileReads::refusedFilesAreRefusedAlike_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<XmlFileProblem>("problem");
    // One plain entry, reused so each row has one fault and the rest is a good file.
    const QByteArray entry = "<DeviceInfo><Remark>r</Remark></DeviceInfo>\n";
    const QByteArray good = handMade(entry);
    QTest::newRow("another root element is a foreign file")
        << QByteArray("<?xml version=\"1.0\"?>\n<TaskInfoList>") + entry + "</TaskInfoList>"
        << XmlFileProblem::Damaged;
    // Half the file, so the root is never closed.
    QTest::newRow("a file cut short") << good.left(good.size() / 2) << XmlFileProblem::Damaged;
    QTest::newRow("a second root element") << good + "<DeviceInfoList/>" << XmlFileProblem::Damaged;
    QTest::newRow("text after the root element") << good + "more" << XmlFileProblem::Damaged;
    QTest::newRow("a CDATA section after the root element")
        << good + "<![CDATA[x]]>" << XmlFileProblem::Damaged;
    QTest::newRow("a document type declaration")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE DeviceInfoList>\n<DeviceInfoList/>")
        << XmlFileProblem::Damaged;
    QTest::newRow("an undeclared entity")
        << handMade("<DeviceInfo>&nbsp;</DeviceInfo>") << XmlFileProblem::Damaged;
    QTest::newRow("an encoding nobody knows")
        << handMade(entry, "X-NOTHING") << XmlFileProblem::Damaged;
    QTest::newRow("a byte no GBK character starts with under a GB2312 declaration")
        << handMade("<DeviceInfo><Remark>a\xff"
                    "b</Remark></DeviceInfo>\n")
        << XmlFileProblem::Damaged;
    QTest::newRow("a lead byte without its trail under a GB2312 declaration")
        << handMade("<DeviceInfo><Remark>\xb0</Remark></DeviceInfo>\n") << XmlFileProblem::Damaged;
    QTest::newRow("a NUL byte") << handMade(QByteArray("<DeviceInfo>") + '\0' + "</DeviceInfo>\n")
                                << XmlFileProblem::Damaged;
    // With the root and the entry around them, 64 nested a elements make 66 open elements in all,
    // at least 65 deep.
    QTest::newRow("elements nested 65 deep")
        << handMade(QByteArray("<a>").repeated(64) + QByteArray("</a>").repeated(64))
        << XmlFileProblem::Damaged;
    // 8 << 20 is 8,388,608 bytes of x, and the markup around them puts the file over 8 MB.
    QTest::newRow("a file over 8 MB")
        << handMade("<DeviceInfo><Remark>" + QByteArray(8 << 20, 'x') + "</Remark></DeviceInfo>")
        << XmlFileProblem::Damaged;
    QTest::newRow("random bytes") << randomBytes() << XmlFileProblem::Damaged;
    QTest::newRow("an element closed under another name")
        << handMade("<DeviceInfo><Remark>x</Count></DeviceInfo>\n") << XmlFileProblem::Damaged;
    QTest::newRow("an element never closed")
        << QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DeviceInfoList><DeviceInfo>"
                      "<Remark>x</Remark></DeviceInfo>\n")
        << XmlFileProblem::Damaged;
    QTest::newRow("the end of a CDATA section in plain text")
        << handMade("<DeviceInfo><Remark>a]]>b</Remark></DeviceInfo>\n") << XmlFileProblem::Damaged;
    QTest::newRow("a control character in a field")
        << handMade("<DeviceInfo><Remark>a\x01b</Remark></DeviceInfo>\n")
        << XmlFileProblem::Damaged;
    QTest::newRow("a tag without its closing bracket")
        << handMade("<DeviceInfo><Remark>x</Remark</DeviceInfo>\n") << XmlFileProblem::Damaged;
    QTest::newRow("a second root element of another name")
        << handMade("<DeviceInfo/>\n") + "<Other/>\n"
        << XmlFileProblem::Damaged;
    QTest::newRow("a name that starts with a digit")
        << handMade("<DeviceInfo><1st>x</1st></DeviceInfo>\n") << XmlFileProblem::Damaged;
    QTest::newRow("a lone ampersand")
        << handMade("<DeviceInfo><Remark>a & b</Remark></DeviceInfo>\n") << XmlFileProblem::Damaged;
}

void TestDeviceFileReads::refusedFilesAreRefusedAlike()
{
    QFETCH(QByteArray, bytes);
    QFETCH(XmlFileProblem, problem);
    QVERIFY(ProgramFolder::write(devicePath(), bytes));

    const Reading document = throughDocument();
    QVERIFY(!document.read);
    QCOMPARE(document.problem, problem);
    // The reason names the device file by its path in the platform's own separators.
    QVERIFY(document.reason.contains(QDir::toNativeSeparators(devicePath())));
    const Reading streamed = throughRecords();
    QVERIFY2(difference(document, streamed).isEmpty(), qPrintable(difference(document, streamed)));
    QVERIFY2(tokenizersDiffer().isEmpty(), qPrintable(tokenizersDiffer()));
    // A refused read leaves the records empty, not holding whatever was read before the fault.
    QVERIFY(streamed.records.isEmpty());
    // Left as it is.
    QCOMPARE(ProgramFolder::readAll(devicePath()), bytes);
}

void TestDeviceFileReads::missingAndEmptyFilesAreCreatedAlike_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a missing file is created empty") << QStringLiteral("missing");
    QTest::newRow("a file of 0 bytes is created empty") << QStringLiteral("empty");
    QTest::newRow("a folder in the file's place is damaged") << QStringLiteral("folder");
    QTest::newRow("a named pipe in the file's place is damaged, and never waited on")
        << QStringLiteral("pipe");
    QTest::newRow("a link to a zero device in the file's place is damaged")
        << QStringLiteral("zero device");
    QTest::newRow("a missing Task folder cannot hold a new file") << QStringLiteral("no folder");
}

void TestDeviceFileReads::missingAndEmptyFilesAreCreatedAlike()
{
    QFETCH(QString, how);
    // Clears anything in the file's place, file or folder, and the whole Task folder with it, then
    // lays the case; it runs before each way of reading so both start from the same state.
    const auto lay = [&] {
        QFile::remove(devicePath());
        QDir(devicePath()).removeRecursively();
        QDir(m_folder->file(QStringLiteral("Task"))).removeRecursively();
        QDir().mkpath(m_folder->file(QStringLiteral("Task")));
        if (how == QLatin1String("empty"))
            QVERIFY(ProgramFolder::write(devicePath(), QByteArray()));
        else if (how == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(devicePath()));
        else if (how == QLatin1String("no folder"))
            QVERIFY(QDir(m_folder->file(QStringLiteral("Task"))).removeRecursively());
        else if (how == QLatin1String("pipe"))
            QVERIFY(layDamaged(devicePath(), Damage::NamedPipe, QByteArray()));
        else if (how == QLatin1String("zero device"))
            QVERIFY(layDamaged(devicePath(), Damage::LinkToZeroDevice, QByteArray()));
    };
    lay();
    const Reading document = throughDocument();
    // What the edit's object left on disk, created content or nothing, which readRecords must
    // leave the same.
    const QByteArray afterDocument = ProgramFolder::readAll(devicePath());
    lay();
    const Reading streamed = throughRecords();
    QVERIFY2(difference(document, streamed).isEmpty(), qPrintable(difference(document, streamed)));
    QVERIFY2(tokenizersDiffer().isEmpty(), qPrintable(tokenizersDiffer()));
    QCOMPARE(ProgramFolder::readAll(devicePath()), afterDocument);
    // Only a missing or empty file is read; the others are refused by both ways alike.
    QCOMPARE(document.read, how == QLatin1String("missing") || how == QLatin1String("empty"));
    // The three things that are no file are Damaged; a missing Task folder is only held to both
    // ways agreeing.
    if (how == QLatin1String("folder") || how == QLatin1String("pipe") ||
        how == QLatin1String("zero device"))
        QCOMPARE(streamed.problem, XmlFileProblem::Damaged);
}

void TestDeviceFileReads::mutatedFilesReadTheSame()
{
    // The reader fuzz's seeds and mutations of the device file, and the
    // same mutations of tasks the program saved.
    constexpr quint32 kSeed = 20261213;
    // Printed so a failing mutant can be made again from the same seed.
    qInfo("mutation seed %u", kSeed);
    const QVector<QByteArray> seeds = fuzzSeeds();
    const QString secretPath = m_folder->file(QStringLiteral("secret.txt"));
    QVERIFY(ProgramFolder::write(secretPath, "secret-of-another-file"));
    int inputs = 0;
    int read = 0;
    for (quint32 s = 0; s < quint32(seeds.size()); ++s) {
        QVERIFY(!seeds[s].isEmpty());
        // Each seed gets its own mutator seeded from kSeed plus its index, so the mutants of one
        // seed do not depend on the others.
        Mutator mutator(kSeed + s);
        const QVector<Mutant> mutants = mutator.mutate(seeds[s], secretPath);
        for (int i = 0; i < mutants.size(); ++i) {
            const Mutant &mutant = mutants.at(i);
            QVERIFY(ProgramFolder::write(devicePath(), mutant.bytes));
            const Reading document = throughDocument();
            const Reading streamed = throughRecords();
            // The two checks are joined; the result is empty only when both are.
            const QString differs = difference(document, streamed) + tokenizersDiffer();
            QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("seed %1, input %2 (%3): %4")
                                                       .arg(s)
                                                       .arg(i)
                                                       .arg(mutant.kind, differs)));
            // Reading a mutant never writes it, whichever way reads it.
            QVERIFY2(ProgramFolder::readAll(devicePath()) == mutant.bytes,
                     qPrintable(QStringLiteral("seed %1, input %2 written").arg(s).arg(i)));
            ++inputs;
            // Counts the inputs the edit's object read, for the closing line.
            read += document.read ? 1 : 0;
        }
    }
    qInfo("device file read both ways: %d inputs fuzzed, %d of them read", inputs, read);
}

void TestDeviceFileReads::savedFilesTakeTheScan_data()
{
    QTest::addColumn<QStringList>("remarks");
    QTest::addColumn<bool>("crlf");
    // The first entry's remark as it reads back.
    QTest::addColumn<QString>("remark");
    QTest::newRow("an ampersand, saved as an entity")
        << QStringList{QStringLiteral("Gate & car park")} << false
        << QStringLiteral("Gate & car park");
    QTest::newRow("markup characters, saved as entities where they must be")
        << QStringList{QStringLiteral("a < b > c ]]> \"q\" 'p'")} << false
        << QStringLiteral("a < b > c ]]> \"q\" 'p'");
    QTest::newRow("letters GB2312 lacks, saved as references")
        << QStringList{QStringLiteral("Stra\u00dfe \U0001F600"), QStringLiteral("\u20ac")} << false
        << QStringLiteral("Stra\u00dfe \U0001F600");
    QTest::newRow("Chinese text over two lines")
        << QStringList{QStringLiteral("\u5927\u95e8\n\u5165\u53e3")} << false
        << QStringLiteral("\u5927\u95e8\n\u5165\u53e3");
    QTest::newRow("Chinese text with a tab")
        << QStringList{QStringLiteral("\u505c\u8f66\u573a\t\u5317")} << false
        << QStringLiteral("\u505c\u8f66\u573a\t\u5317");
    QTest::newRow("a carriage return, saved as a reference")
        << QStringList{QStringLiteral("a\rb")} << false << QStringLiteral("a\rb");
    QTest::newRow("a character XML forbids, saved as U+FFFD")
        << QStringList{QStringLiteral("bell\u0007")} << false << QStringLiteral("bell\ufffd");
    QTest::newRow("a remark of spaces alone reads as typed")
        << QStringList{QStringLiteral("   ")} << false << QStringLiteral("   ");
    QTest::newRow("line ends turned into CR LF, in the text too")
        << QStringList{QStringLiteral("\u5927\u95e8\n\u5165\u53e3"), QStringLiteral("Gate & car")}
        << true << QStringLiteral("\u5927\u95e8\n\u5165\u53e3");
}

void TestDeviceFileReads::savedFilesTakeTheScan()
{
    QFETCH(QStringList, remarks);
    QFETCH(bool, crlf);
    QFETCH(QString, remark);
    // Four entries, so the remarks cycle over more than one entry.
    QVERIFY(saveTask(4, remarks));
    // CR LF goes into the whole saved file, so the scan must take it in that shape too.
    if (crlf) {
        QByteArray bytes = ProgramFolder::readAll(devicePath());
        QVERIFY(ProgramFolder::write(devicePath(), bytes.replace("\n", "\r\n")));
    }

    const Reading document = throughDocument();
    QVERIFY(document.read);
    QCOMPARE(document.records.first().info.remark, remark);
    // A file the program saved must be taken by the scan, not handed to the parser, and read the
    // same.
    const QString differs = streamedBy(DeviceFileTokenizer::Scan, document);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestDeviceFileReads::shapesAroundTheSavedOneTakeTheirReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DeviceFileTokenizer>("reader");
    QTest::addColumn<XmlFileProblem>("problem");
    const auto scan = DeviceFileTokenizer::Scan;
    const auto parser = DeviceFileTokenizer::Stream;
    const auto read = XmlFileProblem::None;
    const auto damaged = XmlFileProblem::Damaged;
    // One entry with the given remark and a Count of 2, inside a hand-made file.
    const auto entry = [](const QByteArray &remark) {
        return handMade("<DeviceInfo><Remark>" + remark +
                        "</Remark><Count>2</Count></DeviceInfo>\n");
    };

    QTest::newRow("every entity XML predefines, and both kinds of reference: scan")
        << entry("&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#x1f600;&#0000067;") << scan << read;
    QTest::newRow("a reference to a line end or a space alone: scan")
        << entry("&#xd;&#10;&#x20;") << scan << read;
    QTest::newRow("blanks before the end of a tag, and an empty element: scan")
        << handMade("<DeviceInfo ><Remark\t>x</Remark\r\n><Count />\r\n</DeviceInfo >\n") << scan
        << read;
    QTest::newRow("a delete character: scan") << entry("a\x7f"
                                                       "b")
                                              << scan << read;
    QTest::newRow("a root element of another name is refused by the scan")
        << QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<TaskInfoList/>\n") << scan
        << damaged;
    QTest::newRow("a comment: parser") << entry("a<!-- c -->b") << parser << read;
    QTest::newRow("a CDATA section: parser") << entry("<![CDATA[a]]>") << parser << read;
    QTest::newRow("an attribute: parser")
        << handMade("<DeviceInfo id=\"1\"><Remark>x</Remark></DeviceInfo>\n") << parser << read;
    QTest::newRow("a prefixed name: parser")
        << handMade("<DeviceInfo><a:Remark>x</a:Remark></DeviceInfo>\n") << parser << read;
    QTest::newRow("another declaration: parser")
        << handMade("<DeviceInfo><Remark>x</Remark></DeviceInfo>\n", "UTF-8") << parser << read;
    QTest::newRow("a reference with 0x in its digits, which the parser takes: parser")
        << entry("&#x0x41;") << parser << read;
    QTest::newRow("a reference with a capital X: parser, refused")
        << entry("&#X41;") << parser << damaged;
    QTest::newRow("an entity XML does not predefine: parser, refused")
        << entry("&nbsp;") << parser << damaged;
    QTest::newRow("a reference to a character XML forbids: parser, refused")
        << entry("&#1;") << parser << damaged;
    QTest::newRow("a reference beyond the last character: parser, refused")
        << entry("&#x110000;") << parser << damaged;
    QTest::newRow("a reference without its semicolon: parser, refused")
        << entry("&#65") << parser << damaged;
    QTest::newRow("a lone ampersand: parser, refused") << entry("a & b") << parser << damaged;
    QTest::newRow("the end of a CDATA section in text: parser, refused")
        << entry("a]]>b") << parser << damaged;
    QTest::newRow("a control character: parser, refused") << entry("a\x01"
                                                                   "b")
                                                          << parser << damaged;
    QTest::newRow("a GBK character, and one of four bytes: scan")
        << entry("\xfe\x50\x81\x30\x81\x30") << scan << read;
    QTest::newRow("a GBK lead byte without its trail: parser, refused")
        << entry("\xfe") << parser << damaged;
    QTest::newRow("an end tag of another name: parser, refused")
        << handMade("<DeviceInfo><Remark>x</Count></DeviceInfo>\n") << parser << damaged;
    QTest::newRow("text after the root element: parser, refused")
        << entry("x") + "more" << parser << damaged;
}

void TestDeviceFileReads::shapesAroundTheSavedOneTakeTheirReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(DeviceFileTokenizer, reader);
    QFETCH(XmlFileProblem, problem);
    QVERIFY(ProgramFolder::write(devicePath(), bytes));

    const Reading document = throughDocument();
    // The edit's object must read, or refuse, as the row says.
    QCOMPARE(document.problem, problem);
    // The tokenizer that decided must be the one the row names, for refused files as well.
    const QString differs = streamedBy(reader, document);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestDeviceFileReads::anEditKeepsEveryOtherField()
{
    // Every input of the reader fuzz that the reader takes gets one remark
    // typed; the saved file, read afresh, holds every other field as it was
    // and the remark as typed, and what the program keeps of the save is
    // what the file holds.
    constexpr quint32 kSeed = 20261214;
    qInfo("mutation seed %u", kSeed);
    // A remark with characters GB2312 lacks, markup characters and private-use characters, so the
    // save must escape or reference some of them.
    const QString typed =
        QStringLiteral("Caf\u00e9 \u20ac \U0001F600 ]]> \uE000 \uF8FF 大门 a<b&c \"q\"");
    const QVector<QByteArray> seeds = fuzzSeeds();
    // Three saved or shipped shapes and the hand-made file; fewer means a save in fuzzSeeds
    // failed.
    QCOMPARE(seeds.size(), 4);
    const QString secretPath = m_folder->file(QStringLiteral("secret.txt"));
    QVERIFY(ProgramFolder::write(secretPath, "secret-of-another-file"));
    int inputs = 0;
    int edited = 0;
    for (quint32 s = 0; s < quint32(seeds.size()); ++s) {
        QVERIFY(!seeds.at(s).isEmpty());
        Mutator mutator(kSeed + s);
        const QVector<Mutant> mutants = mutator.mutate(seeds.at(s), secretPath);
        // Every mutant counts as an input, edited or not.
        inputs += int(mutants.size());
        for (int i = 0; i < mutants.size(); ++i) {
            const QString where =
                QStringLiteral("seed %1, input %2 (%3)").arg(s).arg(i).arg(mutants.at(i).kind);
            QVERIFY(ProgramFolder::write(devicePath(), mutants.at(i).bytes));
            // The reading before the edit, to be changed below in its first remark only.
            Reading expected = throughDocument();
            // A refused file or one without entries has no entry 0 to edit.
            if (!expected.read || expected.records.isEmpty())
                continue;
            {
                TaskDeviceFile file(kTask);
                QVERIFY2(file.setRemark(typed, 0), qPrintable(where));
                QVERIFY2(file.close(), qPrintable(where + QStringLiteral(": ") + file.lastError()));
            }
            expected.records[0].info.remark = typed;
            // Read from what the edit left kept; it must come before fresh and streamed, both of
            // which forget the kept files.
            const Reading kept = throughDocument(true);
            // Forgets the kept files and reads the disk, the reference for the other three.
            const Reading fresh = throughDocument();
            const Reading streamed = throughRecords();
            for (const auto &[name, reading] :
                 {std::pair<const char *, const Reading *>{"as typed", &expected},
                  {"kept", &kept},
                  {"streamed", &streamed}}) {
                const QString differs = difference(*reading, fresh);
                QVERIFY2(differs.isEmpty(),
                         qPrintable(QStringLiteral("%1, %2 and read afresh: %3")
                                        .arg(where, QLatin1String(name), differs)));
            }
            ++edited;
        }
    }
    qInfo("device file edited, saved and read afresh: %d inputs fuzzed, %d of them edited", inputs,
          edited);
    // At least one mutant must have been edited, or the loop proved nothing.
    QVERIFY(edited > 0);
}

void TestDeviceFileReads::entriesReadAgainSeeEveryChange()
{
    // All three entries get the remark north, since the remarks cycle over one; even entries get
    // north as their lens type too.
    QVERIFY(saveTask(3, {QStringLiteral("north")}));
    QVector<DeviceRecord> records;
    QVERIFY(TaskDeviceFile::readRecords(kTask, kAllParts, records));
    QCOMPARE(records.at(1).info.remark, QStringLiteral("north"));

    // An edit through a file object.
    {
        TaskDeviceFile file(kTask);
        QVERIFY(file.setRemark(QStringLiteral("south"), 1));
        QVERIFY(file.close());
    }
    // No parts asked for: only the remark is needed.
    QVERIFY(TaskDeviceFile::readRecords(kTask, {}, records));
    QCOMPARE(records.at(1).info.remark, QStringLiteral("south"));

    // Another program's change of one byte, the size and modification time
    // kept as a coarse clock keeps them.
    QVERIFY(TaskDeviceFile::readRecords(kTask, kAllParts, records));
    QByteArray bytes = ProgramFolder::readAll(devicePath());
    // setRemark changed only entry 1, so south stands once in the file, in its remark.
    const qsizetype at = bytes.indexOf("south");
    QVERIFY(at > 0);
    // Five bytes for five, so the file's size does not change.
    bytes.replace(at, 5, "east!");
    const QByteArray path = QFile::encodeName(devicePath());
    struct stat before = {};
    // The times before the write, to be put back after it.
    QVERIFY(::stat(path.constData(), &before) == 0);
    {
        QFile file(devicePath());
        // ReadWrite opens without cutting the file, so the same-size write overwrites in place.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    // The old access and modification times are set back, so size and time both look as before the
    // change; the read must still see it.
    QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
    QVERIFY(TaskDeviceFile::readRecords(kTask, kAllParts, records));
    QCOMPARE(records.at(1).info.remark, QStringLiteral("east!"));

    // A file damaged since the last read is refused, not read from memory.
    QVERIFY(ProgramFolder::write(devicePath(), bytes.left(bytes.size() / 2)));
    QString reason;
    // The half file is refused, with a reason, and not answered from what was read before.
    QVERIFY(!TaskDeviceFile::readRecords(kTask, {}, records, &reason));
    // A refused read leaves no entries from the earlier reads.
    QVERIFY(records.isEmpty());
    QVERIFY(!reason.isEmpty());
}

QTEST_MAIN(TestDeviceFileReads)
#include "tst_devicefilereads.moc"
