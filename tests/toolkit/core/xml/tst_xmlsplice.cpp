// The one writer of the XML files: a document goes out in the encoding it
// declares (GB2312 bytes kept inside GB2312, what XML forbids as a
// replacement), hand-made nodes read back as they stand, and a save is made
// only when its bytes read back, the old file kept whole otherwise.
#include <XmlRead.h>
#include <XmlSplice.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace KavrinGUIToolkit;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // True only when the file opens and every byte is written; a short write counts as a failure.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A document <R>text</R> declared in @p encoding.
QDomDocument documentWithText(const QString &text, const QString &encoding)
{
    QDomDocument doc;
    // EncodeDomDocument takes its encoding from this declaration, so each test picks the output
    // encoding through @p encoding.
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
    // Parsing bytes lets setContent take the encoding from the declaration the bytes carry.
    if (!back.setContent(bytes))
        return QString();
    return back.documentElement().text();
}

// Changes a document <R>x</R> declared GB2312 into one of another shape.
using Reshape = std::function<void(QDomDocument &)>;

// Every node below the root of @p doc, one line each, in document order. A
// text and a CDATA section are alike: every reader takes either as the
// element's text.
QStringList nodesOf(const QDomDocument &doc)
{
    // Walks the tree in document order without recursion, indenting each line by its depth:
    // <R><U>a</U><V/></R> gives " <U>", "  text \"a\"" and " <V>". A root without children gives
    // an empty list.
    QStringList lines;
    const QDomElement root = doc.documentElement();
    QDomNode n = root.firstChild();
    int depth = 1;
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
            // Comments, instructions and sections are told apart by their numeric node type.
            line +=
                QStringLiteral("%1 %2 \"%3\"").arg(n.nodeType()).arg(n.nodeName(), n.nodeValue());
        }
        lines << line;
        if (n.hasChildNodes()) {
            n = n.firstChild();
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling or the walk is back at the root, undoing one
        // level of depth per step.
        while (n.nextSibling().isNull() && n != root) {
            n = n.parentNode();
            --depth;
        }
        // Once back at the root the walk must not step to the root's sibling: n stays the root,
        // and the loop condition ends the walk.
        if (n != root)
            n = n.nextSibling();
    }
    return lines;
}

// The first child node of the root's first element named @p tag.
QDomNode firstIn(const QDomDocument &doc, const QString &tag)
{
    // Follows three steps: the root, its first child element named @p tag, then that element's
    // first child node, text or section alike.
    return doc.documentElement().firstChildElement(tag).firstChild();
}

} // namespace

// Lets a std::function that reshapes a document be a QTest data column.
Q_DECLARE_METATYPE(Reshape)

class TestXmlSplice : public QObject
{
    Q_OBJECT

private slots:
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
};

void TestXmlSplice::declaredEncodingIsHonoured()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QByteArray("<?xml version='1.0' encoding='GB2312'?><R/>")));
    QCOMPARE(DeclaredEncoding(doc), QStringLiteral("GB2312"));
    doc.documentElement().appendChild(doc.createTextNode(QStringLiteral("中文")));
    const QByteArray bytes = EncodeDomDocument(doc);
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"));
    QVERIFY(bytes.contains(QByteArray::fromHex("d6d0cec4"))); // 中文
    QDomDocument noDecl;
    QVERIFY(noDecl.setContent(QByteArray("<R/>")));
    // A document without a declaration reports UTF-8.
    QCOMPARE(DeclaredEncoding(noDecl), QStringLiteral("UTF-8"));
}

void TestXmlSplice::unknownEncodingFallsBackToUtf8()
{
    QDomDocument built;
    built.appendChild(built.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"X-NO-SUCH\"")));
    QDomElement r = built.createElement(QStringLiteral("R"));
    built.appendChild(r);
    r.appendChild(built.createTextNode(QStringLiteral("é中")));
    // An encoding label with no converter is replaced: the declaration written says UTF-8, so the
    // label and the bytes agree and é中 reads back unchanged.
    const QByteArray bytes = EncodeDomDocument(built);
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QDomDocument back;
    QVERIFY(back.setContent(bytes));
    QCOMPARE(back.documentElement().text(), QStringLiteral("é中"));
}

void TestXmlSplice::gb2312BytesStayInsideGb2312_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // 二 B6FE, 四 CBC4, 中 D6D0, 、 A1A2 in GB2312.
    QTest::newRow("ideographic zero, outside GB2312, becomes a reference")
        << QStringLiteral("二〇二四")
        << QByteArray::fromHex("b6fe") + "&#x3007;" + QByteArray::fromHex("b6fecbc4");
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

void TestXmlSplice::gb2312BytesStayInsideGb2312()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const QByteArray out = EncodeDomDocument(documentWithText(text, QStringLiteral("GB2312")));
    // Takes the bytes after the three of "<R>" and up to "</R>", which are just the encoded text.
    const QByteArray body = out.mid(out.indexOf("<R>") + 3);
    QCOMPARE(body.left(body.indexOf("</R>")), bytes);
    // The references must decode to the original text, so the spelled-out bytes and what reads
    // back are both checked.
    QCOMPARE(textReadBack(out), text);
}

void TestXmlSplice::charactersXmlForbidsAreSavedAsReplacement_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");

    // A high surrogate with nothing after it cannot form a pair: the rows expect each unpaired
    // surrogate to come back as one U+FFFD.
    const QString high = QString(QChar(0xD83D));
    const QString low = QString(QChar(0xDC00));
    const QString fffd = QString(QChar(QChar::ReplacementCharacter));
    const QString hall = QStringLiteral("大厅");
    // Every case runs once under each label, since the two encoders differ in what they can write
    // directly.
    for (const QString &encoding : {QStringLiteral("GB2312"), QStringLiteral("UTF-8")}) {
        const QByteArray e = encoding.toLatin1();
        QTest::addRow("%s: high surrogate at the end of the text", e.constData())
            << encoding << hall + high << hall + fffd;
        QTest::addRow("%s: low surrogate alone", e.constData())
            << encoding << QStringLiteral("a") + low + QStringLiteral("b")
            << QStringLiteral("a") + fffd + QStringLiteral("b");
        QTest::addRow("%s: high surrogate followed by a letter", e.constData())
            << encoding << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")
            << QStringLiteral("a") + fffd + QStringLiteral("b");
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
        // Tab and line feed are allowed in XML text, and a surrogate pair that forms a whole emoji
        // is one valid character.
        QTest::addRow("%s: tab, line feed and a whole emoji are kept", e.constData())
            << encoding << QStringLiteral("a\tb\nc \U0001F600")
            << QStringLiteral("a\tb\nc \U0001F600");
    }
}

void TestXmlSplice::charactersXmlForbidsAreSavedAsReplacement()
{
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    QFETCH(QString, readBack);

    const QByteArray out = EncodeDomDocument(documentWithText(text, encoding));
    QCOMPARE(textReadBack(out), readBack);
    // Under UTF-8 the row checks only the text that reads back, not how the replacement character
    // is spelled.
    if (encoding == QLatin1String("GB2312") &&
        readBack.contains(QChar(QChar::ReplacementCharacter)))
        QVERIFY(out.contains("&#xFFFD;")); // GB2312 has no U+FFFD
}

void TestXmlSplice::bytesThatWouldNotReadBackAreNotSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R/>\n";
    QVERIFY(writeFile(path, old));

    // Qt's DOM accepts an element name that no XML parser reads back.
    QDomDocument doc = documentWithText(QStringLiteral("x"), QStringLiteral("GB2312"));
    // The save encodes this document, finds the bytes would not read back, and must leave the file
    // on disk as it was.
    doc.documentElement().appendChild(doc.createElement(QStringLiteral("two words")));
    QString error;
    QVERIFY(!SaveDomDocument(doc, path, &error));
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old file must be byte for byte what was written before the failed save.
    QCOMPARE(file.readAll(), old);
}

void TestXmlSplice::handMadeNodesReadBackAsTheyStand_data()
{
    // The root's children as written by hand, in GB2312; a change to them
    // before the save; bytes the saved file holds.
    QTest::addColumn<QByteArray>("nodes");
    QTest::addColumn<Reshape>("change");
    QTest::addColumn<QByteArray>("written");

    // Touches only <V>, so rows using it check that the nodes before <V>, left as they were
    // parsed, are written as they stood.
    const Reshape typeInV = [](QDomDocument &doc) {
        doc.documentElement()
            .firstChildElement(QStringLiteral("V"))
            .appendChild(doc.createTextNode(QStringLiteral("typed")));
    };
    // Replaces the value of <U>'s first child node, whether that is a text or a CDATA section.
    const auto typeInU = [](const QString &text) {
        return Reshape(
            [text](QDomDocument &doc) { firstIn(doc, QStringLiteral("U")).setNodeValue(text); });
    };
    QTest::newRow("an instruction before a text gets no line break after it")
        << QByteArray("<U><?v?>110</U><V/>") << typeInV << QByteArray("<U><?v?>110</U>");
    QTest::newRow("a comment between texts gets no line break after it")
        << QByteArray("<U>a<!--c-->b</U><V/>") << typeInV << QByteArray("<U>a<!--c-->b</U>");
    // A CDATA section cannot hold character references, so once it must hold characters GB2312
    // lacks it is written as text: é keeps GB2312 bytes while the euro sign and the emoji become
    // references.
    QTest::newRow("a CDATA section given characters GB2312 lacks is written as text")
        << QByteArray("<U><![CDATA[old]]></U>")
        << typeInU(QStringLiteral("Caf\u00e9 \u20ac \U0001F600"))
        << QByteArray("<U>Caf\xa8\xa6 &#x20AC; &#x1F600;</U>");
    // "]]>" would close a section early, so the value is written as text with the > escaped.
    QTest::newRow("a CDATA section given ]]> is written as text")
        << QByteArray("<U><![CDATA[old]]></U>") << typeInU(QStringLiteral("a]]>b"))
        << QByteArray("<U>a]]&gt;b</U>");
    // The first node turns into text with a reference; if "tail" stayed text the reader would join
    // the two into one text node, so "tail" becomes a section and the node count holds.
    QTest::newRow("the text after a CDATA section given a reference becomes a section")
        << QByteArray("<U><![CDATA[old]]>tail</U>") << typeInU(QStringLiteral("\u20ac"))
        << QByteArray("<U>&#x20AC;<![CDATA[tail]]></U>");
    // Writing nothing for the emptied text would drop a node on reading back; an empty section
    // keeps it.
    QTest::newRow("a text emptied before a CDATA section stays as an empty section")
        << QByteArray("<U>old<![CDATA[x]]></U>") << typeInU(QString())
        << QByteArray("<U><![CDATA[]]><![CDATA[x]]></U>");
    QTest::newRow("a prefixed name, its prefix undeclared, is written as it was read")
        << QByteArray("<p:x a:b=\"1\"/><V/>") << typeInV << QByteArray("<p:x a:b=\"1\"/>");
    // The comment's bytes go out as they were read, not converted through a character.
    QTest::newRow("a comment keeps bytes of a cell GB2312 leaves empty, as the file held them")
        << QByteArray("<!--\xaa\xa1--><V/>") << typeInV << QByteArray("<!--\xaa\xa1-->");
    // Read as GBK, as the label is: the cell holds U+E000.
    QTest::newRow("a CDATA section of a cell GB2312 leaves empty becomes text with a reference")
        << QByteArray("<U><![CDATA[\xaa\xa1]]></U><V/>") << typeInV
        << QByteArray("<U>&#xE000;</U>");
    QTest::newRow("elements that hold no text stand on lines of their own")
        << QByteArray("<U><W>1</W><!--c--><W/></U><V/>") << typeInV
        << QByteArray("<R>\n<U>\n<W>1</W>\n<!--c-->\n<W/>\n</U>\n<V>typed</V>\n</R>\n");
}

void TestXmlSplice::handMadeNodesReadBackAsTheyStand()
{
    QFETCH(QByteArray, nodes);
    QFETCH(Reshape, change);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    QDomDocument doc;
    QVERIFY(
        ParseXmlBytes("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R>" + nodes + "</R>\n", &doc));
    change(doc);

    QString error;
    QVERIFY2(SaveDomDocument(doc, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checks how the nodes are spelled in the saved file; the message prints the whole file on
    // failure.
    QVERIFY2(bytes.contains(written), bytes.constData());
    // The same open file is read again from its start, this time as a document.
    QVERIFY(file.seek(0));
    QDomDocument back;
    QVERIFY(ReadXmlDocument(file, &back));
    // The tree read back must match the edited tree node for node, with texts and sections alike.
    QCOMPARE(nodesOf(back), nodesOf(doc));
}

void TestXmlSplice::documentIsSavedOnlyWhenItReadsBack_data()
{
    QTest::addColumn<Reshape>("reshape");
    QTest::addColumn<bool>("saved");
    // Appends a new element under the root and returns it so a row can give it attributes or
    // children.
    const auto child = [](QDomDocument &doc, const QString &name) {
        QDomElement element = doc.createElement(name);
        doc.documentElement().appendChild(element);
        return element;
    };
    QTest::newRow("markup characters in texts and attribute values are saved")
        << Reshape([&](QDomDocument &doc) {
               QDomElement e = child(doc, QStringLiteral("Remark"));
               e.appendChild(doc.createTextNode(QStringLiteral("a<b&c]]>d \"e\" 'f'")));
               // The value holds a line feed and a tab; the attribute compare at the end of the
               // test function needs them to read back as they were, not turned into spaces by the
               // reader's attribute value normalization.
               e.setAttribute(QStringLiteral("note"), QStringLiteral("<\"&'\n\t>"));
           })
        << true;
    QTest::newRow("a Chinese element name is saved")
        << Reshape([&](QDomDocument &doc) { child(doc, QStringLiteral("大门")); }) << true;
    QTest::newRow("an element name GB2312 cannot hold is refused")
        << Reshape([&](QDomDocument &doc) { child(doc, QStringLiteral("x\u20ac")); }) << false;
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
    QTest::newRow("an attribute name with a space is refused") << Reshape([&](QDomDocument &doc) {
        // A space cannot occur inside an attribute name.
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
    QTest::newRow("a comment holding -- is refused") << Reshape([&](QDomDocument &doc) {
        // XML forbids "--" inside a comment, so these bytes would not read back.
        doc.documentElement().appendChild(doc.createComment(QStringLiteral("a--b")));
    }) << false;
    QTest::newRow("a second root element is refused") << Reshape([](QDomDocument &doc) {
        // The DOM accepts a second top-level element, but a well-formed document holds only one.
        doc.appendChild(doc.createElement(QStringLiteral("R2")));
    }) << false;
    QTest::newRow("a second declaration is refused") << Reshape([](QDomDocument &doc) {
        // An XML declaration may stand only at the very start of a document.
        doc.insertBefore(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                         QStringLiteral("version=\"1.0\"")),
                         doc.documentElement());
    }) << false;
    QTest::newRow("a document without a root element is refused")
        << Reshape([](QDomDocument &doc) { doc.removeChild(doc.documentElement()); }) << false;
}

void TestXmlSplice::documentIsSavedOnlyWhenItReadsBack()
{
    QFETCH(Reshape, reshape);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R/>\n";
    QVERIFY(writeFile(path, old));
    QDomDocument doc = documentWithText(QStringLiteral("x"), QStringLiteral("GB2312"));
    reshape(doc);

    QString error;
    // The save's result must match the row; a refusal must also give a message and keep the old
    // file.
    QCOMPARE(SaveDomDocument(doc, path, &error), saved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (!saved) {
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytes, old);
        return;
    }
    // What was saved reads back, as the program reads its files.
    QXmlStreamReader reader(bytes);
    // The saved bytes go through every token of a stream reader prepared as the program prepares
    // its own, so an error anywhere in the file fails the row.
    PrepareXmlStreamReader(reader);
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QDomDocument back;
    QVERIFY(ParseXmlBytes(bytes, &back));
    // Both the text and the note attribute of the first element are compared; rows without a note
    // compare two empty values.
    QCOMPARE(back.documentElement().firstChildElement().text(),
             doc.documentElement().firstChildElement().text());
    QCOMPARE(back.documentElement().firstChildElement().attribute(QStringLiteral("note")),
             doc.documentElement().firstChildElement().attribute(QStringLiteral("note")));
}

void TestXmlSplice::saveThatRunsOutOfRoomFailsAndKeepsTheOldFile_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("limit");
    // Four thousand characters cannot fit in 100 bytes, so the write stops partway.
    QTest::newRow("a document larger than the room left") << 4000 << 100;
    // Only a few hundred bytes in all, so the short write can show only when buffered bytes are
    // finally written, and the save must notice it there.
    QTest::newRow("a document smaller than any write buffer") << 200 << 64;
}

void TestXmlSplice::saveThatRunsOutOfRoomFailsAndKeepsTheOldFile()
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
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    rlimit limited = before;
    limited.rlim_cur = rlim_t(limit);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    QString error;
    const bool saved = SaveDomDocument(doc, path, &error);
    // The limit and the handler are restored before any check, so the file read below and later
    // tests write without a limit.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old file must still hold exactly what was written before the save.
    QCOMPARE(file.readAll(), old);
}

QTEST_GUILESS_MAIN(TestXmlSplice)
#include "tst_xmlsplice.moc"
