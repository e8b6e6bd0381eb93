/*
 * Checks the toolkit's core helpers: the program folder path, a singleton built under a race, the
 * generic settings tree, how a DOM document becomes bytes in its declared encoding, which
 * documents a save refuses, and how a whole file is saved. A save writes a temporary file beside
 * its target, renames it over the target and syncs the folder; the tests watch it through the
 * hooks SetFolderSyncForTests and SetBeforeRenameForTests, which record into g_folderSyncs and
 * g_temporaries and are removed by scope guards. Several tests use POSIX calls and /proc/self/fd,
 * so they need a system that has them.
 */
#include <File.h>
#include <GenericDS.h>
#include <TargetPath.h>
#include <TextConvert.h>
#include <UiSingleton.h>
#include <XmlRead.h>
#include <XmlSplice.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KavrinGUIToolkit;

namespace {

// Counts constructions across the whole process: the race test expects exactly 1, so no test that
// runs before it may create a SlowToBuild.
std::atomic<int> g_constructed{0};

// Passes itself to CUiSingleton, whose GetInstance the race test calls from eight threads at once.
class SlowToBuild : public CUiSingleton<SlowToBuild>
{
public:
    SlowToBuild()
    {
        ++g_constructed;
        // Widen the window in which a second thread could slip through.
        QThread::msleep(20);
    }
};

// True only if the file opened and every byte was written, so a partial set-up fails at its
// QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A document <R>text</R> declared in @p encoding.
QDomDocument documentWithText(const QString &text, const QString &encoding)
{
    // The text goes in as a raw text node; escaping, references and the choice of bytes are all
    // left to the encoder under test.
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"%1\"").arg(encoding)));
    QDomElement r = doc.createElement(QStringLiteral("R"));
    doc.appendChild(r);
    r.appendChild(doc.createTextNode(text));
    return doc;
}

// The text of <R> in @p bytes; a null string when they do not parse.
QString textReadBack(const QByteArray &bytes)
{
    QDomDocument back;
    // A null string here, unlike the empty text of an empty <R>, tells a parse failure apart from
    // an empty read-back.
    if (!back.setContent(bytes))
        return QString();
    return back.documentElement().text();
}

// Changes a document <R>x</R> declared GB2312 into one of another shape.
using Reshape = std::function<void(QDomDocument &)>;

// What the folder syncs of the saves saw: the folder each was given, and
// what the saved file held at that moment. Each fails when told to.
struct FolderSyncs
{
    // The saved file whose bytes are captured at each folder sync.
    QString target;
    // When set, the sync reports EIO instead of syncing.
    bool fail = false;
    // Resolved path of each folder descriptor synced, one entry per sync call.
    QStringList folders;
    // The target's bytes at each sync, "(none)" if it could not be opened then.
    QList<QByteArray> targetBytes;
} g_folderSyncs;

// Installed as the save's folder sync through SetFolderSyncForTests. It turns the descriptor back
// into a path through its /proc/self/fd link and reads the target at that moment, so a test can
// tell whether the rename was already done; then it either fails with errno set to EIO or runs the
// real fsync.
int watchedFolderSync(int folderFd)
{
    g_folderSyncs.folders
        << QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(folderFd)).symLinkTarget();
    QFile target(g_folderSyncs.target);
    g_folderSyncs.targetBytes << (target.open(QIODevice::ReadOnly) ? target.readAll()
                                                                   : QByteArray("(none)"));
    if (g_folderSyncs.fail) {
        errno = EIO;
        return -1;
    }
    return ::fsync(folderFd);
}

// Every node below the root of @p doc, one line each, in document order. A
// text and a CDATA section are alike: every reader takes either as the
// element's text.
QStringList nodesOf(const QDomDocument &doc)
{
    QStringList lines;
    const QDomElement root = doc.documentElement();
    QDomNode n = root.firstChild();
    // Walks the tree without recursion, keeping depth by hand: depth is the indent and starts at 1
    // for the root's children.
    int depth = 1;
    // The walk ends when climbing reaches the root again, or at once when the root has no
    // children.
    while (!n.isNull() && n != root) {
        QString line = QString(depth, QLatin1Char(' '));
        if (n.isText()) {
            line += QStringLiteral("text \"%1\"").arg(n.nodeValue());
        } else if (n.isElement()) {
            line += QStringLiteral("<%1>").arg(n.nodeName());
            const QDomNamedNodeMap attributes = n.attributes();
            for (int i = 0; i < attributes.length(); ++i)
                line += QStringLiteral(" %1=\"%2\"")
                            .arg(attributes.item(i).nodeName(), attributes.item(i).nodeValue());
        } else {
            // Comments, instructions and other nodes print their node type number, name and value,
            // so two trees differ here whenever any of these do.
            line +=
                QStringLiteral("%1 %2 \"%3\"").arg(n.nodeType()).arg(n.nodeName(), n.nodeValue());
        }
        lines << line;
        // Descend first; for <R><U><W/></U><V/></R> the lines are U at depth 1, W at 2, then V at
        // 1.
        if (n.hasChildNodes()) {
            n = n.firstChild();
            ++depth;
            continue;
        }
        // With no next sibling, climb until an ancestor has one: from W the loop stops at U, whose
        // sibling is V; from V it climbs to the root and the outer loop ends.
        while (n.nextSibling().isNull() && n != root) {
            n = n.parentNode();
            --depth;
        }
        // Advance only when the climb stopped below the root; stepping to the root's sibling would
        // leave the tree.
        if (n != root)
            n = n.nextSibling();
    }
    return lines;
}

// The first child node of the root's first element named @p tag.
QDomNode firstIn(const QDomDocument &doc, const QString &tag)
{
    // A null node if the root has no such element or that element is empty.
    return doc.documentElement().firstChildElement(tag).firstChild();
}

} // namespace

// Lets the QTest data columns below hold a std::function.
Q_DECLARE_METATYPE(Reshape)

class TestToolkitCore : public QObject
{
    Q_OBJECT

private slots:
    void targetPathEndsInSeparator_data();
    void targetPathEndsInSeparator();
    void singletonRacedFromEightThreadsConstructsOnce();
    void genericTreeReadsSettings();
    void genericTreeRefusesBrokenFile();
    void genericTreeSetValueAndSave();
    void declaredEncodingIsHonoured();
    void unknownEncodingFallsBackToUtf8();
    void gb2312BytesStayInsideGb2312_data();
    void gb2312BytesStayInsideGb2312();
    void charactersXmlForbidsAreSavedAsReplacement_data();
    void charactersXmlForbidsAreSavedAsReplacement();
    void bytesThatWouldNotReadBackAreNotSaved();
    void handMadeNodesReadBackAsTheyStand_data();
    void handMadeNodesReadBackAsTheyStand();
    void documentIsSavedOnlyWhenItReadsBack_data();
    void documentIsSavedOnlyWhenItReadsBack();
    void saveThatRunsOutOfRoomFailsAndKeepsTheOldFile_data();
    void saveThatRunsOutOfRoomFailsAndKeepsTheOldFile();
    void aSaveKeepsWhatTheOldFileWas_data();
    void aSaveKeepsWhatTheOldFileWas();
    void aSaveNeverReplacesWhatIsNoRegularFile_data();
    void aSaveNeverReplacesWhatIsNoRegularFile();
    void aSaveSyncsTheFolderOfItsRename_data();
    void aSaveSyncsTheFolderOfItsRename();
    void aSaveNamesItsTemporaryFileByItsInode();
    void readAllJoinsFilesInOrder();
    void convertToUnicode();
};

void TestToolkitCore::targetPathEndsInSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder without separator")
        << QStringLiteral("/tmp/prog") << QStringLiteral("/tmp/prog/");
    QTest::newRow("folder with separator")
        << QStringLiteral("/tmp/prog/") << QStringLiteral("/tmp/prog/");
}

void TestToolkitCore::targetPathEndsInSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    // Both rows end with a single separator: one is added only when missing.
    SetTargetPath(folder);
    QCOMPARE(GetTargetPath(), expected);
    QCOMPARE(GetTargetPathFile(QStringLiteral("Setup.xml")),
             expected + QStringLiteral("Setup.xml"));
    // An empty folder goes back to the application's own folder, which also leaves the default in
    // place for the tests that follow.
    SetTargetPath(QString());
    QCOMPARE(GetTargetPath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

void TestToolkitCore::singletonRacedFromEightThreadsConstructsOnce()
{
    // Eight threads spin until go is set, so their GetInstance calls start together; the 20 ms
    // sleep in the constructor keeps the first one inside construction while the others arrive.
    std::atomic<bool> go{false};
    std::atomic<SlowToBuild *> seen[8];
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        seen[i] = nullptr;
        threads << QThread::create([&go, &seen, i] {
            while (!go.load())
                QThread::yieldCurrentThread();
            // Each thread stores the pointer it got, so the test can check that all eight saw the
            // same instance, not only that one was built.
            seen[i] = SlowToBuild::GetInstance();
        });
        threads.last()->start();
    }
    go = true;
    for (QThread *t : threads) {
        // A ten-second wait turns a deadlock inside GetInstance into a failure instead of a hung
        // run.
        QVERIFY(t->wait(10000));
        delete t;
    }
    QCOMPARE(g_constructed.load(), 1);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(seen[i].load(), SlowToBuild::GetInstance());
}

void TestToolkitCore::genericTreeReadsSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Setup.xml"));
    QVERIFY(writeFile(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Configs>\n"
                            "<Translator><Value>1</Value></Translator>\n<!-- c -->\n"
                            "<Skin><Value>BlackRedSkin</Value></Skin>\n<Empty/>\n</Configs>\n"));
    CGenericDS root;
    QVERIFY(root.LoadXML(path));
    QCOMPARE(root.GetName(), QStringLiteral("Configs"));
    // Three element children; the comment between Translator and Skin is not one of them.
    QCOMPARE(root.GetChildrenCount(), 3);
    QCOMPARE(root.GetChild(1).GetName(), QStringLiteral("Skin"));
    QCOMPARE(root.GetChild(1).GetChildByName(QStringLiteral("Value")).GetValue(),
             QStringLiteral("BlackRedSkin"));
    // Empty has no Value child; the lookup still yields a node whose value is a null string.
    QCOMPARE(root.GetChild(2).GetChildByName(QStringLiteral("Value")).GetValue(), QString());
    QVERIFY(root.GetChild(3).IsNull());
    // Both one past the end and a negative index give a null node.
    QVERIFY(root.GetChild(-1).IsNull());
    QVERIFY(root.GetChildByName(QStringLiteral("Nope")).IsNull());
}

void TestToolkitCore::genericTreeRefusesBrokenFile()
{
    QTemporaryDir dir;
    CGenericDS root;
    QVERIFY(!root.LoadXML(dir.filePath(QStringLiteral("missing.xml"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("bad.xml")), "<Configs><Skin>"));
    QVERIFY(!root.LoadXML(dir.filePath(QStringLiteral("bad.xml"))));
    // The failed load of the cut-short file keeps nothing of what it had begun to read.
    QVERIFY(root.IsNull());
}

void TestToolkitCore::genericTreeSetValueAndSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Setup.xml"));
    QVERIFY(writeFile(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                            "<Configs><Skin><Value>Old</Value></Skin></Configs>\n"));
    CGenericDS root;
    QVERIFY(root.LoadXML(path));
    CGenericDS value = root.GetChild(0).GetChildByName(QStringLiteral("Value"));
    // The change made through value appears in root's save, so value refers into root's tree.
    QVERIFY(value.SetValue(QStringLiteral("新皮肤")));
    QVERIFY(root.SaveXML(path));
    CGenericDS back;
    QVERIFY(back.LoadXML(path));
    QCOMPARE(back.GetChild(0).GetChildByName(QStringLiteral("Value")).GetValue(),
             QStringLiteral("新皮肤"));
    // A null node refuses a value.
    QVERIFY(!CGenericDS().SetValue(QStringLiteral("x")));
}

void TestToolkitCore::declaredEncodingIsHonoured()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray("<?xml version='1.0' encoding='GB2312'?><R/>")));
    // The encoding is taken from the declaration as written.
    QCOMPARE(DeclaredEncoding(doc), QStringLiteral("GB2312"));
    doc.documentElement().appendChild(doc.createTextNode(QStringLiteral("中文")));
    const QByteArray bytes = EncodeDomDocument(doc);
    // The declaration is written back with double quotes and a line break, though the input used
    // single quotes.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"));
    QVERIFY(bytes.contains(QByteArray::fromHex("d6d0cec4"))); // 中文
    QDomDocument noDecl;
    QVERIFY(noDecl.setContent(QByteArray("<R/>")));
    // Without a declaration the encoding is UTF-8.
    QCOMPARE(DeclaredEncoding(noDecl), QStringLiteral("UTF-8"));
}

void TestToolkitCore::unknownEncodingFallsBackToUtf8()
{
    QDomDocument built;
    built.appendChild(built.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"X-NO-SUCH\"")));
    QDomElement r = built.createElement(QStringLiteral("R"));
    built.appendChild(r);
    r.appendChild(built.createTextNode(QStringLiteral("é中")));
    const QByteArray bytes = EncodeDomDocument(built);
    // An encoding name that is not known is written as UTF-8, and the declaration is changed to
    // match, so the bytes still read back as the same text.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QDomDocument back;
    QVERIFY(back.setContent(bytes));
    QCOMPARE(back.documentElement().text(), QStringLiteral("é中"));
}

void TestToolkitCore::gb2312BytesStayInsideGb2312_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // 二 B6FE, 四 CBC4, 中 D6D0, 、 A1A2 in GB2312.
    QTest::newRow("ideographic zero, outside GB2312, becomes a reference")
        << QStringLiteral("二〇二四")
        << QByteArray::fromHex("b6fe") + "&#x3007;" + QByteArray::fromHex("b6fecbc4");
    // Characters outside GB2312 are written as hexadecimal character references with upper-case
    // digits; they read back as the character itself.
    QTest::newRow("no-break space, outside GB2312, becomes a reference")
        << QStringLiteral("a\u00A0b") << QByteArray("a&#xA0;b");
    QTest::newRow("C1 control, outside GB2312, becomes a reference")
        << QStringLiteral("a\u0085b") << QByteArray("a&#x85;b");
    QTest::newRow("hyphen U+2010, in an empty row of the converter, becomes a reference")
        << QStringLiteral("1\u20102") << QByteArray("1&#x2010;2");
    QTest::newRow("katakana-hiragana prolonged sound mark becomes a reference")
        << QStringLiteral("\u30FC") << QByteArray("&#x30FC;");
    // The converter reads the cells GB2312 leaves empty as private-use
    // characters and writes those back there: A2A1 for U+E000, which GBK
    // readers take for a Roman numeral.
    QTest::newRow("private-use characters, in the converter's empty cells, become references")
        << QStringLiteral("a\uE000\uE0A4\uF8FFb") << QByteArray("a&#xE000;&#xE0A4;&#xF8FF;b");
    QTest::newRow("GB2312 characters stay two bytes")
        << QStringLiteral("中、") << QByteArray::fromHex("d6d0a1a2");
}

void TestToolkitCore::gb2312BytesStayInsideGb2312()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    // The encoder is given a document declared GB2312 holding only the row's text in <R>.
    const QByteArray out = EncodeDomDocument(documentWithText(text, QStringLiteral("GB2312")));
    // +3 skips "<R>"; the bytes up to "</R>" are exactly what the encoder made of the text.
    const QByteArray body = out.mid(out.indexOf("<R>") + 3);
    QCOMPARE(body.left(body.indexOf("</R>")), bytes);
    // The references must read back as the characters they stand for, so nothing is lost by using
    // them.
    QCOMPARE(textReadBack(out), text);
}

void TestToolkitCore::charactersXmlForbidsAreSavedAsReplacement_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    // Lone surrogates are built from single QChars; each is invalid on its own in UTF-16.
    const QString high = QString(QChar(0xD83D));
    const QString low = QString(QChar(0xDC00));
    // U+FFFD is what every forbidden character below reads back as.
    const QString fffd = QString(QChar(QChar::ReplacementCharacter));
    const QString hall = QStringLiteral("大厅");
    // Every row is added once for GB2312 and once for UTF-8, its name prefixed with the encoding.
    for (const QString &encoding : {QStringLiteral("GB2312"), QStringLiteral("UTF-8")}) {
        const QByteArray e = encoding.toLatin1();
        QTest::addRow("%s: high surrogate at the end of the text", e.constData())
            << encoding << hall + high << hall + fffd;
        QTest::addRow("%s: low surrogate alone", e.constData())
            << encoding << QStringLiteral("a") + low + QStringLiteral("b")
            << QStringLiteral("a") + fffd + QStringLiteral("b");
        // A high surrogate not followed by a low one is as invalid as one at the end.
        QTest::addRow("%s: high surrogate followed by a letter", e.constData())
            << encoding << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")
            << QStringLiteral("a") + fffd + QStringLiteral("b");
        // Control characters other than tab, line feed and carriage return are not allowed in XML
        // 1.0, nor are U+FFFE and U+FFFF.
        QTest::addRow("%s: start of heading U+0001", e.constData())
            << encoding << QStringLiteral("a\u0001b") << QStringLiteral("a\uFFFDb");
        QTest::addRow("%s: vertical tab U+000B", e.constData())
            << encoding << QStringLiteral("a\u000Bb") << QStringLiteral("a\uFFFDb");
        QTest::addRow("%s: escape U+001B", e.constData())
            << encoding << QStringLiteral("a\u001Bb") << QStringLiteral("a\uFFFDb");
        QTest::addRow("%s: noncharacter U+FFFF", e.constData())
            << encoding << QStringLiteral("a\uFFFFb") << QStringLiteral("a\uFFFDb");
        QTest::addRow("%s: noncharacter U+FFFE", e.constData())
            << encoding << QStringLiteral("a\uFFFEb") << QStringLiteral("a\uFFFDb");
        // A valid surrogate pair forms one character outside the BMP and must survive whole.
        QTest::addRow("%s: tab, line feed and a whole emoji are kept", e.constData())
            << encoding << QStringLiteral("a\tb\nc \U0001F600")
            << QStringLiteral("a\tb\nc \U0001F600");
    }
}

void TestToolkitCore::charactersXmlForbidsAreSavedAsReplacement()
{
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    const QByteArray out = EncodeDomDocument(documentWithText(text, encoding));
    // Whatever the encoding, the forbidden character reads back as U+FFFD and the rest of the text
    // is unchanged.
    QCOMPARE(textReadBack(out), readBack);
    if (encoding == QLatin1String("GB2312") &&
        readBack.contains(QChar(QChar::ReplacementCharacter)))
        QVERIFY(out.contains("&#xFFFD;")); // GB2312 has no U+FFFD
}

void TestToolkitCore::bytesThatWouldNotReadBackAreNotSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R/>\n";
    QVERIFY(writeFile(path, old));

    // Qt's DOM accepts an element name that no XML parser reads back.
    QDomDocument doc = documentWithText(QStringLiteral("x"), QStringLiteral("GB2312"));
    doc.documentElement().appendChild(doc.createElement(QStringLiteral("two words")));
    QString error;
    // The save fails with a message and the old file keeps its bytes: a document whose bytes do
    // not read back is not written.
    QVERIFY(!SaveDomDocument(doc, path, &error));
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void TestToolkitCore::handMadeNodesReadBackAsTheyStand_data()
{
    // The root's children as written by hand, in GB2312; a change to them
    // before the save; bytes the saved file holds.
    QTest::addColumn<QByteArray>("nodes");
    QTest::addColumn<Reshape>("change");
    QTest::addColumn<QByteArray>("written");

    // Adds a text to the empty <V/>, a change away from the nodes each row is about.
    const Reshape typeInV = [](QDomDocument &doc) {
        doc.documentElement()
            .firstChildElement(QStringLiteral("V"))
            .appendChild(doc.createTextNode(QStringLiteral("typed")));
    };
    // Builds a change that sets the value of U's first child node, whatever kind of node it is.
    const auto typeInU = [](const QString &text) {
        return Reshape(
            [text](QDomDocument &doc) { firstIn(doc, QStringLiteral("U")).setNodeValue(text); });
    };
    // A line break after the instruction would become part of U's text, and the node comparison
    // after reading back would fail.
    QTest::newRow("an instruction before a text gets no line break after it")
        << QByteArray("<U><?v?>110</U><V/>") << typeInV << QByteArray("<U><?v?>110</U>");
    QTest::newRow("a comment between texts gets no line break after it")
        << QByteArray("<U>a<!--c-->b</U><V/>") << typeInV << QByteArray("<U>a<!--c-->b</U>");
    // Character references are not recognised inside CDATA, so characters the encoding lacks force
    // the section to be written as text with references.
    QTest::newRow("a CDATA section given characters GB2312 lacks is written as text")
        << QByteArray("<U><![CDATA[old]]></U>")
        << typeInU(QStringLiteral("Caf\u00e9 \u20ac \U0001F600"))
        << QByteArray("<U>Caf\xa8\xa6 &#x20AC; &#x1F600;</U>");
    // "]]>" would end a CDATA section early; as text its > is escaped.
    QTest::newRow("a CDATA section given ]]> is written as text")
        << QByteArray("<U><![CDATA[old]]></U>") << typeInU(QStringLiteral("a]]>b"))
        << QByteArray("<U>a]]&gt;b</U>");
    // Once U's first node is text, the text after it is written as a section, keeping apart two
    // nodes that would otherwise merge into one when read back.
    QTest::newRow("the text after a CDATA section given a reference becomes a section")
        << QByteArray("<U><![CDATA[old]]>tail</U>") << typeInU(QStringLiteral("\u20ac"))
        << QByteArray("<U>&#x20AC;<![CDATA[tail]]></U>");
    // An empty text would vanish on reading back; an empty section keeps the node and so the node
    // count.
    QTest::newRow("a text emptied before a CDATA section stays as an empty section")
        << QByteArray("<U>old<![CDATA[x]]></U>") << typeInU(QString())
        << QByteArray("<U><![CDATA[]]><![CDATA[x]]></U>");
    // The undeclared prefixes stay part of the names and are written unchanged.
    QTest::newRow("a prefixed name, its prefix undeclared, is written as it was read")
        << QByteArray("<p:x a:b=\"1\"/><V/>") << typeInV << QByteArray("<p:x a:b=\"1\"/>");
    // Comments keep the bytes as read; the expected bytes show they are not turned into
    // references.
    QTest::newRow("a comment keeps bytes of a cell GB2312 leaves empty, as the file held them")
        << QByteArray("<!--\xaa\xa1--><V/>") << typeInV << QByteArray("<!--\xaa\xa1-->");
    // Read as GBK, as the label is: the cell holds U+E000.
    QTest::newRow("a CDATA section of a cell GB2312 leaves empty becomes text with a reference")
        << QByteArray("<U><![CDATA[\xaa\xa1]]></U><V/>") << typeInV
        << QByteArray("<U>&#xE000;</U>");
    // Where an element holds only elements and comments, each child goes on its own line with no
    // indent; elements holding text stay on one line.
    QTest::newRow("elements that hold no text stand on lines of their own")
        << QByteArray("<U><W>1</W><!--c--><W/></U><V/>") << typeInV
        << QByteArray("<R>\n<U>\n<W>1</W>\n<!--c-->\n<W/>\n</U>\n<V>typed</V>\n</R>\n");
}

void TestToolkitCore::handMadeNodesReadBackAsTheyStand()
{
    QFETCH(QByteArray, nodes);
    QFETCH(Reshape, change);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    QDomDocument doc;
    // ParseXmlBytes builds the document the save starts from, so it holds exactly the hand-written
    // nodes.
    QVERIFY(
        ParseXmlBytes("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R>" + nodes + "</R>\n", &doc));
    change(doc);

    QString error;
    // qPrintable(error) shows the save's own reason when it fails.
    QVERIFY2(SaveDomDocument(doc, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Prints the whole file on failure so the layout can be seen.
    QVERIFY2(bytes.contains(written), bytes.constData());
    // readAll left the position at the end; ReadXmlDocument must start from the first byte.
    QVERIFY(file.seek(0));
    QDomDocument back;
    QVERIFY(ReadXmlDocument(file, &back));
    // The file read back must hold the same nodes, kinds, depths, names, attributes and texts as
    // the document that was saved.
    QCOMPARE(nodesOf(back), nodesOf(doc));
}

void TestToolkitCore::documentIsSavedOnlyWhenItReadsBack_data()
{
    QTest::addColumn<Reshape>("reshape");
    QTest::addColumn<bool>("saved");
    // Adds an element to the root and returns it, so a row can give it attributes or children.
    const auto child = [](QDomDocument &doc, const QString &name) {
        QDomElement element = doc.createElement(name);
        doc.documentElement().appendChild(element);
        return element;
    };
    // Literal tabs and line breaks in an attribute value would read back as spaces, so those too
    // must be escaped for the note to compare equal below.
    QTest::newRow("markup characters in texts and attribute values are saved")
        << Reshape([&](QDomDocument &doc) {
               QDomElement e = child(doc, QStringLiteral("Remark"));
               e.appendChild(doc.createTextNode(QStringLiteral("a<b&c]]>d \"e\" 'f'")));
               e.setAttribute(QStringLiteral("note"), QStringLiteral("<\"&'\n\t>"));
           })
        << true;
    QTest::newRow("a Chinese element name is saved")
        << Reshape([&](QDomDocument &doc) { child(doc, QStringLiteral("大门")); }) << true;
    QTest::newRow("an element name GB2312 cannot hold is refused")
        << Reshape([&](QDomDocument &doc) { child(doc, QStringLiteral("x\u20ac")); }) << false;
    // XML names cannot start with a digit.
    QTest::newRow("an element name starting with a digit is refused")
        << Reshape([&](QDomDocument &doc) { child(doc, QStringLiteral("1st")); }) << false;
    // The readers read without namespace processing: a prefix is part of
    // the name.
    QTest::newRow("an element name of an undeclared prefix is saved, as the readers read it")
        << Reshape([&](QDomDocument &doc) { child(doc, QStringLiteral("p:x")); }) << true;
    QTest::newRow("a prefix declared on its element is saved") << Reshape([&](QDomDocument &doc) {
        child(doc, QStringLiteral("p:x"))
            .setAttribute(QStringLiteral("xmlns:p"), QStringLiteral("urn:x"));
    }) << true;
    // A space cannot occur in an attribute name.
    QTest::newRow("an attribute name with a space is refused") << Reshape([&](QDomDocument &doc) {
        child(doc, QStringLiteral("Device"))
            .setAttribute(QStringLiteral("a b"), QStringLiteral("1"));
    }) << false;
    QTest::newRow("a CDATA section, a comment and an instruction of plain text are saved")
        << Reshape([&](QDomDocument &doc) {
               QDomElement e = child(doc, QStringLiteral("Remark"));
               e.appendChild(doc.createCDATASection(QStringLiteral("a <b>")));
               e.appendChild(doc.createComment(QStringLiteral("note")));
               e.appendChild(
                   doc.createProcessingInstruction(QStringLiteral("pi"), QStringLiteral("data")));
           })
        << true;
    // "]]>" cannot stand inside a section, so its content is saved as text and reads back the
    // same.
    QTest::newRow("a CDATA section holding ]]> is saved as text")
        << Reshape([&](QDomDocument &doc) {
               child(doc, QStringLiteral("Remark"))
                   .appendChild(doc.createCDATASection(QStringLiteral("a]]>b")));
           })
        << true;
    // The label GB2312 is read as GBK, which holds the euro sign: the
    // section keeps it as its GBK bytes, beside the text that needs to be
    // text, and both read back.
    QTest::newRow("a CDATA section GB2312 lacks beside a text holding ]]> is saved in GBK")
        << Reshape([&](QDomDocument &doc) {
               QDomElement e = child(doc, QStringLiteral("Remark"));
               e.appendChild(doc.createCDATASection(QStringLiteral("\u20ac")));
               e.appendChild(doc.createTextNode(QStringLiteral("a]]>b")));
           })
        << true;
    QTest::newRow("a comment holding a character GB2312 lacks is saved in GBK")
        << Reshape([&](QDomDocument &doc) {
               doc.documentElement().appendChild(doc.createComment(QStringLiteral("\u20ac")));
           })
        << true;
    // "--" is not allowed inside an XML comment and has no escaped form there.
    QTest::newRow("a comment holding -- is refused") << Reshape([&](QDomDocument &doc) {
        doc.documentElement().appendChild(doc.createComment(QStringLiteral("a--b")));
    }) << false;
    // A document may have only one root element.
    QTest::newRow("a second root element is refused") << Reshape([](QDomDocument &doc) {
        doc.appendChild(doc.createElement(QStringLiteral("R2")));
    }) << false;
    // The XML declaration may appear only once, at the very start.
    QTest::newRow("a second declaration is refused") << Reshape([](QDomDocument &doc) {
        doc.insertBefore(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                         QStringLiteral("version=\"1.0\"")),
                         doc.documentElement());
    }) << false;
    // With no root element there is nothing that parses as a document.
    QTest::newRow("a document without a root element is refused")
        << Reshape([](QDomDocument &doc) { doc.removeChild(doc.documentElement()); }) << false;
}

void TestToolkitCore::documentIsSavedOnlyWhenItReadsBack()
{
    QFETCH(Reshape, reshape);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R/>\n";
    QVERIFY(writeFile(path, old));
    // The document is <R>x</R>; each row adds after the text, so firstChildElement below finds the
    // row's element.
    QDomDocument doc = documentWithText(QStringLiteral("x"), QStringLiteral("GB2312"));
    reshape(doc);

    QString error;
    // The result must match the row, and on refusal the error explains why.
    QCOMPARE(SaveDomDocument(doc, path, &error), saved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (!saved) {
        QVERIFY(!error.isEmpty());
        // A refused save leaves the old file byte for byte.
        QCOMPARE(bytes, old);
        return;
    }
    // What was saved reads back, as the program reads its files.
    QXmlStreamReader reader(bytes);
    // Reads the bytes with the stream reader set up by PrepareXmlStreamReader and parses them
    // again into a DOM, so both ways of reading accept the file.
    PrepareXmlStreamReader(reader);
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QDomDocument back;
    QVERIFY(ParseXmlBytes(bytes, &back));
    // The text and the note attribute of the row's element survive: escaping reversed, nothing
    // added.
    QCOMPARE(back.documentElement().firstChildElement().text(),
             doc.documentElement().firstChildElement().text());
    QCOMPARE(back.documentElement().firstChildElement().attribute(QStringLiteral("note")),
             doc.documentElement().firstChildElement().attribute(QStringLiteral("note")));
}

void TestToolkitCore::saveThatRunsOutOfRoomFailsAndKeepsTheOldFile_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("limit");
    // The 4000-character document runs far past 100 bytes, so the write stops midway.
    QTest::newRow("a document larger than the room left") << 4000 << 100;
    // About 250 bytes with declaration and tags against 64: the short write comes even though the
    // whole document is small.
    QTest::newRow("a document smaller than any write buffer") << 200 << 64;
}

void TestToolkitCore::saveThatRunsOutOfRoomFailsAndKeepsTheOldFile()
{
    QFETCH(int, characters);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R/>\n";
    QVERIFY(writeFile(path, old));
    const QDomDocument doc =
        documentWithText(QString(characters, QLatin1Char('x')), QStringLiteral("GB2312"));
    // Files of the process cannot grow past the limit: the write stops
    // short, as on a full disk, without an error from the file engine.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Ignoring SIGXFSZ, as done just above, makes a write past RLIMIT_FSIZE fail or come up short
    // instead of the signal ending the test process.
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit limited = before;
    // Caps the size, in bytes, of any file this process writes.
    limited.rlim_cur = rlim_t(limit);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    QString error;
    const bool saved = SaveDomDocument(doc, path, &error);
    // The limit and the handler are put back before any QVERIFY, so a failing check cannot leave
    // later tests unable to write.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    // The save must notice the short write and report it; the check below shows the old file still
    // in place.
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void TestToolkitCore::aSaveKeepsWhatTheOldFileWas_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<int>("mode");
    QTest::newRow("a file only its owner may read keeps its permissions") << false << 0600;
    QTest::newRow("a file its group may read keeps its permissions") << false << 0640;
    // 0604 is unusual enough that any default mode given to a new file would differ from it.
    QTest::newRow("a link stays a link, and the file it leads to takes the bytes") << true << 0604;
}

void TestToolkitCore::aSaveKeepsWhatTheOldFileWas()
{
    QFETCH(bool, throughALink);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    const QString target = dir.filePath(QStringLiteral("data/f.xml"));
    // In the link row the save is given a link in the temporary folder that leads to data/f.xml.
    const QString path = throughALink ? dir.filePath(QStringLiteral("f.xml")) : target;
    QVERIFY(writeFile(target, "old"));
    // The mode is set on the real file, and the save must carry it over to the file that replaces
    // it.
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    if (throughALink)
        QVERIFY(QFile::link(target, path));

    QString error;
    QVERIFY2(SaveWholeFile(path, "new", &error), qPrintable(error));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
    struct stat saved = {};
    // stat follows links, so it reports the mode of the file the link leads to.
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &saved), 0);
    // Masked to the permission bits; the file type bits differ from the row's mode.
    QCOMPARE(int(saved.st_mode & 0777), mode);
    if (throughALink) {
        // The path given to the save is still a link, to the same target; it was not replaced by a
        // regular file.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    }
    // The temporary file became the file: nothing else is beside it.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("data")))
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("f.xml")});
}

void TestToolkitCore::aSaveNeverReplacesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a named pipe stays a pipe") << QStringLiteral("pipe");
    QTest::newRow("a folder stays a folder") << QStringLiteral("folder");
    QTest::newRow("a link to a named pipe stays a link to it") << QStringLiteral("link");
}

void TestToolkitCore::aSaveNeverReplacesWhatIsNoRegularFile()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    // Only in the link row are the path and the pipe different names.
    const QString pipe =
        what == QLatin1String("link") ? dir.filePath(QStringLiteral("pipe")) : path;
    if (what == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("f.xml")));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    if (what == QLatin1String("link"))
        QVERIFY(QFile::link(pipe, path));
    // A listing taken before the save; the same listing after it shows nothing was added, removed
    // or renamed.
    const QStringList before =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    QString error;
    SaveFailure failure = SaveFailure::None;
    // The failure kind tells a folder apart from every other non-regular target, a pipe reached
    // through a link included.
    QVERIFY(!SaveWholeFile(path, "new", &error, &failure));
    QVERIFY(!error.isEmpty());
    QCOMPARE(failure,
             what == QLatin1String("folder") ? SaveFailure::TargetIsFolder : SaveFailure::Other);
    // Nothing in the pipe's or the folder's place, and no temporary file.
    struct stat found = {};
    // stat follows the link, so in the link row it reports the pipe behind it.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &found), 0);
    QVERIFY(what == QLatin1String("folder") ? S_ISDIR(found.st_mode) : S_ISFIFO(found.st_mode));
    QCOMPARE(QFileInfo(path).isSymLink(), what == QLatin1String("link"));
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             before);
}

void TestToolkitCore::aSaveSyncsTheFolderOfItsRename_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<bool>("syncFails");
    QTest::newRow("a new file's folder is synced once the file is there")
        << false << false << false;
    QTest::newRow("a replaced file's folder is synced once the new bytes are there")
        << true << false << false;
    QTest::newRow("through a link, the folder the link leads to is synced")
        << true << true << false;
    QTest::newRow("a folder that cannot be synced leaves the file saved all the same")
        << true << false << true;
}

void TestToolkitCore::aSaveSyncsTheFolderOfItsRename()
{
    QFETCH(bool, replacing);
    QFETCH(bool, throughALink);
    QFETCH(bool, syncFails);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    const QString folder = dir.filePath(QStringLiteral("data"));
    const QString target = dir.filePath(QStringLiteral("data/f.xml"));
    const QString path = throughALink ? dir.filePath(QStringLiteral("f.xml")) : target;
    if (replacing)
        QVERIFY(writeFile(target, "old"));
    if (throughALink)
        QVERIFY(QFile::link(target, path));
    // Each row starts from fresh records: the target to read at sync time, whether to fail, and
    // empty lists.
    g_folderSyncs = FolderSyncs{target, syncFails, {}, {}};
    SetFolderSyncForTests(&watchedFolderSync);
    // Removes the hook however the function returns, so a failed check cannot leave it installed
    // for later tests.
    const auto restore = qScopeGuard([] { SetFolderSyncForTests(nullptr); });
    // ignoreMessage both swallows the warning and makes the test fail if the warning never comes.
    if (syncFails)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("could not be synced")));

    QString error;
    QVERIFY2(SaveWholeFile(path, "new", &error), qPrintable(error));
    // A failed folder sync is only warned about: the save still succeeds with no error.
    QCOMPARE(error, QString());
    // Exactly one sync, of the canonical data folder, also in the link row where the link lies in
    // the outer folder.
    QCOMPARE(g_folderSyncs.folders, QStringList{QFileInfo(folder).canonicalFilePath()});
    // At the moment of the sync the target already held "new", so the rename came before the sync;
    // in the new-file row an earlier sync would have recorded "(none)".
    QCOMPARE(g_folderSyncs.targetBytes, QList<QByteArray>{"new"});
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
    // The temporary file is gone: it became f.xml.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("f.xml")});
}

namespace {

// What a save's temporary file was just before its rename.
struct TemporaryFound
{
    // Path passed to the hook.
    QString path;
    // Inode found by lstat for that path.
    quint64 inode = 0;
    // Content of the temporary file just before its rename.
    QByteArray bytes;
};
// Filled by noteTemporary; cleared before each save that is watched.
QList<TemporaryFound> g_temporaries;

// Called by the save through SetBeforeRenameForTests with the temporary file's path. lstat does
// not follow links, so the inode is that of the temporary entry itself.
void noteTemporary(const char *temporary)
{
    struct stat file = {};
    ::lstat(temporary, &file);
    QFile bytes(QFile::decodeName(temporary));
    bytes.open(QIODevice::ReadOnly);
    g_temporaries << TemporaryFound{QFile::decodeName(temporary), quint64(file.st_ino),
                                    bytes.readAll()};
}

} // namespace

// The save is expected to call the hook once, with a temporary in the target's folder named by a
// fixed prefix and its own inode; after the save the target has that same inode, so the temporary
// itself was renamed into place rather than copied.
void TestToolkitCore::aSaveNamesItsTemporaryFileByItsInode()
{
    // On either path (the switch VARNEL_TEST_NO_TMPFILE takes the one of a
    // file system without unnamed files), the whole new file stands beside
    // its target under the name the start-up tells for the program's own.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("f.xml"));
    QVERIFY(writeFile(target, "old"));
    g_temporaries.clear();
    SetBeforeRenameForTests(&noteTemporary);
    const auto restore = qScopeGuard([] { SetBeforeRenameForTests(nullptr); });

    QString error;
    QVERIFY2(SaveWholeFile(target, "new", &error), qPrintable(error));
    QCOMPARE(g_temporaries.size(), 1);
    const TemporaryFound found = g_temporaries.first();
    QCOMPARE(QFileInfo(found.path).absolutePath(), QFileInfo(target).absolutePath());
    QCOMPARE(QFileInfo(found.path).fileName(),
             QStringLiteral(".varnel-save-") + QString::number(found.inode));
    QCOMPARE(found.bytes, QByteArray("new"));
    // IsSaveTemporaryName recognises the name the save gave.
    QVERIFY(IsSaveTemporaryName(QFileInfo(found.path).fileName()));
    // The file in place is that very file.
    struct stat saved = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &saved), 0);
    QCOMPARE(quint64(saved.st_ino), found.inode);
}

// Files are read from the given folder in list order, missing ones skipped, joined by single line
// breaks with none at the end.
void TestToolkitCore::readAllJoinsFilesInOrder()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a.qss")), "A{}"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("b.qss")), "B{}"));
    const QString all = CFile::ReadAll(
        {QStringLiteral("b.qss"), QStringLiteral("missing.qss"), QStringLiteral("a.qss")},
        dir.path() + QLatin1Char('/'));
    // Only one line break: the missing file adds neither text nor an empty line.
    QCOMPARE(all, QStringLiteral("B{}\nA{}"));
}

void TestToolkitCore::convertToUnicode()
{
    // With no encoding given, the literal's bytes, UTF-8 in a UTF-8 source, come back as the same
    // text.
    QCOMPARE(ConvertToUnicode("Stroage 存储"), QStringLiteral("Stroage 存储"));
    // Two GB2312 bytes given with their encoding make one character.
    QCOMPARE(ConvertToUnicode("\xd6\xd0", "GB2312"), QStringLiteral("中"));
    // A null pointer gives an empty string, not a crash.
    QCOMPARE(ConvertToUnicode(nullptr), QString());
}

QTEST_GUILESS_MAIN(TestToolkitCore)
#include "tst_toolkitcore.moc"
