// The XML node the settings files are read and written through: loading and saving, GB2312 bytes
// and references, typed text beside hand-made fields, and its child and text operations.
#include "XmlNode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file makes the byte checks
// below fail instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opens and every byte is written. WriteOnly truncates, so a name reused
// across data rows, such as f.xml or hand.xml, never keeps bytes from an earlier row.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Ignores what load() returns; the callers that care check parsed() on the result instead.
XmlNode loaded(const QString &path)
{
    XmlNode n;
    n.load(path);
    return n;
}

} // namespace

// All test functions share the single temporary folder of m_dir, made once for the object, so each
// function writes files under names of its own or overwrites them.
class TestXmlNode : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so a temporary folder that could not be
    // made fails each test at once.
    void init() { QVERIFY(m_dir.isValid()); }

    void loadResult_data();
    void loadResult();
    void loadMissingKeepsNode();
    void createRootAndSaveWritesDeclaration();
    void chineseTextRoundTripsThroughGb2312Bytes();
    void characterOutsideGb2312BecomesReference();
    void typedTextReadsBackAsTypedBesideHandMadeFields_data();
    void typedTextReadsBackAsTypedBesideHandMadeFields();
    void childAtOutOfRange_data();
    void childAtOutOfRange();
    void commentCountsForRemoveChildAtOnly();
    void childByNameFindsFirstInDocumentOrder();
    void setTextReplacesFirstTextChildOnly();
    void copiesShareNodes();
    void nullNodeIsHarmless();
    void saveToUnwritablePathFails();
    void removeChildByTagRemovesFirstMatch();

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// A children value of -1 means the child count is not checked for that row.
void TestXmlNode::loadResult_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("children");

    QTest::newRow("well-formed file parses") << QByteArray("<R><A/><B/></R>") << true << 2;
    // Opening succeeds, so load() still returns true while parsed() is false and no children
    // appear.
    QTest::newRow("empty file opens but holds nothing") << QByteArray() << false << 0;
    QTest::newRow("text that is not XML opens but holds nothing")
        << QByteArray("hello, world") << false << 0;
    QTest::newRow("truncated file reports it did not parse")
        << QByteArray("<?xml version=\"1.0\"?><R><A>1</A><B>") << false << -1;
}

void TestXmlNode::loadResult()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, parsed);
    QFETCH(int, children);

    QVERIFY(writeFile(file(QStringLiteral("f.xml")), content));
    XmlNode n;
    // load() is expected to succeed on every row: its result reports that the file opened, while
    // parsed() reports whether the bytes were XML.
    QVERIFY(n.load(file(QStringLiteral("f.xml"))));
    QCOMPARE(n.parsed(), parsed);
    if (children < 0) {
        // Whatever the parser built before the error; only the flag matters.
    } else if (!parsed) {
        QCOMPARE(n.childCount(), 0);
        QVERIFY(n.childByName(QStringLiteral("A")).isNull());
    } else {
        QCOMPARE(n.childCount(), children);
    }
}

// A failing load, from a missing path, a null string or an empty string, must leave the tree
// already built (root "Root" with one child) untouched.
void TestXmlNode::loadMissingKeepsNode()
{
    XmlNode n;
    n.createRoot(QStringLiteral("Root"));
    n.addChild(QStringLiteral("Kept"));

    QVERIFY(!n.load(file(QStringLiteral("missing.xml"))));
    QVERIFY(!n.load(QString()));
    QVERIFY(!n.load(QStringLiteral("")));
    QVERIFY(n.tagIs(QStringLiteral("Root")));
    QCOMPARE(n.childCount(), 1);
}

// Saving writes the GB2312 declaration and a newline before the root, and an empty root comes out
// self-closed; reading it back gives the same tag and no children.
void TestXmlNode::createRootAndSaveWritesDeclaration()
{
    XmlNode n;
    QVERIFY(n.createRoot(QStringLiteral("DeviceInfoList")));
    QVERIFY(n.save(file(QStringLiteral("d.xml"))));

    const QByteArray bytes = readAll(file(QStringLiteral("d.xml")));
    QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"), bytes.constData());
    QVERIFY(bytes.contains("<DeviceInfoList/>"));

    XmlNode back;
    QVERIFY(back.load(file(QStringLiteral("d.xml"))));
    QVERIFY(back.parsed());
    QVERIFY(back.tagIs(QStringLiteral("DeviceInfoList")));
    QCOMPARE(back.childCount(), 0);
}

// Chinese text is written as GB2312 bytes, not UTF-8, and reads back as the same string.
void TestXmlNode::chineseTextRoundTripsThroughGb2312Bytes()
{
    const QString name = QStringLiteral("银行监控一期");
    XmlNode n;
    n.createRoot(QStringLiteral("TaskInfoList"));
    n.addChild(QStringLiteral("Name")).setText(name);
    QVERIFY(n.save(file(QStringLiteral("zh.xml"))));

    const QByteArray bytes = readAll(file(QStringLiteral("zh.xml")));
    // "银行" is D2 F8 D0 D0 in GB2312; UTF-8 would be E9 93 B6 E8 A1 8C.
    QVERIFY(bytes.contains(QByteArray::fromHex("d2f8d0d0")));
    // The UTF-8 form of the whole name must not appear, which rules out a file saved as UTF-8.
    QVERIFY(!bytes.contains(name.toUtf8()));

    XmlNode back = loaded(file(QStringLiteral("zh.xml")));
    QCOMPARE(back.childByName(QStringLiteral("Name")).text(), name);
}

// Characters that GB2312 cannot encode must survive a save and load unchanged.
void TestXmlNode::characterOutsideGb2312BecomesReference()
{
    const QString text = QStringLiteral("大厅 \U0001F600 €5 ©");
    XmlNode n;
    n.createRoot(QStringLiteral("R"));
    n.addChild(QStringLiteral("Remark")).setText(text);
    QVERIFY(n.save(file(QStringLiteral("ref.xml"))));

    const QByteArray bytes = readAll(file(QStringLiteral("ref.xml")));
    // The emoji has no GB2312 bytes, so it must be written as a hexadecimal character reference.
    QVERIFY(bytes.contains("&#x1F600;"));
    // A lossy encoder would leave "?5" for "€5"; its absence shows the euro sign was kept in some
    // other form.
    QVERIFY(!bytes.contains("?5"));

    XmlNode back = loaded(file(QStringLiteral("ref.xml")));
    QVERIFY(back.parsed());
    // Reading back resolves the references, so the text compares equal to what was set.
    QCOMPARE(back.childByName(QStringLiteral("Remark")).text(), text);
}

void TestXmlNode::typedTextReadsBackAsTypedBesideHandMadeFields_data()
{
    // The root's children as written by hand: field A, left alone, and
    // field B, which the planner changes.
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("a");

    QTest::newRow("an instruction before a field's text adds no line break to it")
        << QByteArray("<A><?v?>110</A><B>old</B>") << QStringLiteral("new")
        << QStringLiteral("110");
    // Read as GBK, as the label is: the cell holds U+E000.
    QTest::newRow("a CDATA section of an empty GB2312 cell is left as it reads")
        << QByteArray("<A><![CDATA[\xaa\xa1]]></A><B/>") << QStringLiteral("new")
        << QStringLiteral("\uE000");
    // B's new text holds characters GB2312 lacks, so it must reach the file without loss while B
    // is held as CDATA.
    QTest::newRow("a field held as CDATA takes characters GB2312 lacks")
        << QByteArray("<A>1</A><B><![CDATA[old]]></B>")
        << QStringLiteral("Caf\u00e9 \u20ac \U0001F600") << QStringLiteral("1");
    // The text contains the sequence that ends a CDATA section, so writing it into one unchanged
    // would break the file.
    QTest::newRow("a field held as CDATA takes ]]>")
        << QByteArray("<A>1</A><B><![CDATA[old]]></B>") << QStringLiteral("a]]>b")
        << QStringLiteral("1");
    QTest::newRow("a field held as CDATA before a text takes characters GB2312 lacks")
        << QByteArray("<A>1</A><B><![CDATA[old]]>tail</B>") << QStringLiteral("\u20ac 1")
        << QStringLiteral("1");
    // A null typed string: after setText, B must read back as empty even though a CDATA section
    // follows its old text.
    QTest::newRow("a field emptied before a CDATA section reads empty")
        << QByteArray("<A>1</A><B>old<![CDATA[x]]></B>") << QString() << QStringLiteral("1");
    QTest::newRow("a file with a prefixed element name takes the change")
        << QByteArray("<p:x/><A>1</A><B/>") << QStringLiteral("new") << QStringLiteral("1");
}

// Each row loads a hand-written file, checks A, changes only B, saves over the same path, reloads,
// and expects A unchanged and B exactly as typed.
void TestXmlNode::typedTextReadsBackAsTypedBesideHandMadeFields()
{
    QFETCH(QByteArray, fields);
    QFETCH(QString, typed);
    QFETCH(QString, a);
    const QString path = file(QStringLiteral("hand.xml"));
    QVERIFY(
        writeFile(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<R>" + fields + "</R>\n"));
    XmlNode n = loaded(path);
    QVERIFY(n.parsed());
    QCOMPARE(n.childByName(QStringLiteral("A")).text(), a);
    QVERIFY(n.childByName(QStringLiteral("B")).setText(typed));
    QString error;
    // The optional error string is passed so that a failed save shows the reason in the test
    // output.
    QVERIFY2(n.save(path, &error), qPrintable(error));

    XmlNode back = loaded(path);
    QVERIFY(back.parsed());
    QCOMPARE(back.childByName(QStringLiteral("A")).text(), a);
    QCOMPARE(back.childByName(QStringLiteral("B")).text(), typed);
}

// Three out-of-range indexes for a root with two children: one below zero, one equal to the count,
// one far beyond it.
void TestXmlNode::childAtOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("index -1") << -1;
    QTest::newRow("index equal to the count") << 2;
    QTest::newRow("index far beyond") << 1000;
}

void TestXmlNode::childAtOutOfRange()
{
    QFETCH(int, index);
    XmlNode n;
    n.createRoot(QStringLiteral("R"));
    n.addChild(QStringLiteral("A")).setText(QStringLiteral("a"));
    n.addChild(QStringLiteral("B")).setText(QStringLiteral("b"));

    // An out-of-range index gives a null node, setText on it fails, and the two real children keep
    // their text.
    XmlNode c = n.childAt(index);
    QVERIFY(c.isNull());
    QVERIFY(!c.setText(QStringLiteral("x")));
    QCOMPARE(n.childAt(0).text(), QStringLiteral("a"));
    QCOMPARE(n.childAt(1).text(), QStringLiteral("b"));
}

// The comment is skipped by childCount and childAt but counted by removeChildAt, so index 0
// removes the comment and the count of elements stays at 2.
void TestXmlNode::commentCountsForRemoveChildAtOnly()
{
    QVERIFY(writeFile(file(QStringLiteral("c.xml")),
                      "<List><!-- note --><Item>first</Item><Item>second</Item></List>"));
    XmlNode n = loaded(file(QStringLiteral("c.xml")));
    QCOMPARE(n.childCount(), 2);
    QCOMPARE(n.childAt(0).text(), QStringLiteral("first"));

    n.removeChildAt(0); // the comment
    QCOMPARE(n.childCount(), 2);
    QCOMPARE(n.childAt(0).text(), QStringLiteral("first"));

    // removeChild with a real element succeeds; only "second" is left.
    QVERIFY(n.removeChild(n.childAt(0)));
    QCOMPARE(n.childCount(), 1);
    QCOMPARE(n.childAt(0).text(), QStringLiteral("second"));
}

// childByName searches in document order through nested elements, so Code inside Outer is found
// before the direct Code. Matching is case-sensitive: "code" finds nothing.
void TestXmlNode::childByNameFindsFirstInDocumentOrder()
{
    QVERIFY(writeFile(file(QStringLiteral("o.xml")),
                      "<Kind><Outer><Code>nested</Code></Outer><Code>direct</Code></Kind>"));
    XmlNode n = loaded(file(QStringLiteral("o.xml")));
    QCOMPARE(n.childByName(QStringLiteral("Code")).text(), QStringLiteral("nested"));
    QVERIFY(n.childByName(QStringLiteral("code")).isNull());
    QVERIFY(n.childByName(QStringLiteral("Missing")).isNull());

    // childrenByName returns one entry per requested name, in the order asked, with a null node
    // where a name is absent: 3 names give 3 entries.
    const QVector<XmlNode> several = n.childrenByName(
        {QStringLiteral("Code"), QStringLiteral("Missing"), QStringLiteral("Outer")});
    QCOMPARE(several.size(), 3);
    QCOMPARE(several.at(0).text(), QStringLiteral("nested"));
    QVERIFY(several.at(1).isNull());
    QVERIFY(several.at(2).tagIs(QStringLiteral("Outer")));
}

// setText replaces only the first text node; "two" after <B/> stays, so the saved bytes hold
// "first<B/>two".
void TestXmlNode::setTextReplacesFirstTextChildOnly()
{
    QVERIFY(writeFile(file(QStringLiteral("t.xml")), "<R><V>one<B/>two</V></R>"));
    XmlNode n = loaded(file(QStringLiteral("t.xml")));
    XmlNode v = n.childByName(QStringLiteral("V"));
    QVERIFY(v.setText(QStringLiteral("first")));
    QCOMPARE(v.text(), QStringLiteral("first"));
    QVERIFY(n.save(file(QStringLiteral("t.xml"))));
    QVERIFY(readAll(file(QStringLiteral("t.xml"))).contains("first<B/>two"));

    XmlNode empty = n.addChild(QStringLiteral("E"));
    QString out = QStringLiteral("unchanged");
    // An element without text makes getText return false and leaves the output string as it was.
    QVERIFY(!empty.getText(out));
    QCOMPARE(out, QStringLiteral("unchanged"));
    // setInt writes the number in decimal, keeping the minus sign.
    QVERIFY(empty.setInt(-42));
    QCOMPARE(empty.text(), QStringLiteral("-42"));
}

// Copies refer to the same nodes: a child added through b is counted through a, and text set
// through a is read through b.
void TestXmlNode::copiesShareNodes()
{
    XmlNode a;
    a.createRoot(QStringLiteral("R"));
    XmlNode b = a;
    b.addChild(QStringLiteral("X"));
    QCOMPARE(a.childCount(), 1);
    a.childAt(0).setText(QStringLiteral("seen"));
    QCOMPARE(b.childByName(QStringLiteral("X")).text(), QStringLiteral("seen"));
}

// A default-constructed node is null: queries give 0, null nodes, empty text or the given default,
// and setters return false.
void TestXmlNode::nullNodeIsHarmless()
{
    XmlNode n;
    QCOMPARE(n.childCount(), 0);
    QVERIFY(n.childAt(0).isNull());
    QVERIFY(n.childByName(QStringLiteral("A")).isNull());
    QVERIFY(n.addChild(QStringLiteral("A")).isNull());
    QVERIFY(!n.setText(QStringLiteral("a")));
    QVERIFY(!n.setInt(1));
    QVERIFY(!n.setAttribute(QStringLiteral("a"), QStringLiteral("b")));
    QCOMPARE(n.attribute(QStringLiteral("a"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    QCOMPARE(n.text(), QString());
    QVERIFY(!n.tagIs(QStringLiteral("A")));
    // A null node's tag compares equal to a null string.
    QVERIFY(n.tagIs(QString()));
    // Removals on a null node must simply return without effect.
    n.removeChildAt(0);
    n.removeChildByTag(QStringLiteral("A"));
}

void TestXmlNode::saveToUnwritablePathFails()
{
    XmlNode n;
    n.createRoot(QStringLiteral("R"));
    QString error;
    // A missing parent folder makes save fail and fill in a non-empty error.
    QVERIFY(!n.save(file(QStringLiteral("no/such/folder/f.xml")), &error));
    QVERIFY(!error.isEmpty());

    // A directory in the file's place cannot be replaced.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("taken.xml")));
    QVERIFY(!n.save(file(QStringLiteral("taken.xml"))));
}

// removeChildByTag removes only the first child with that tag, so the later A ("3") remains; an
// absent tag changes nothing.
void TestXmlNode::removeChildByTagRemovesFirstMatch()
{
    QVERIFY(writeFile(file(QStringLiteral("r.xml")), "<R><A>1</A><B>2</B><A>3</A></R>"));
    XmlNode n = loaded(file(QStringLiteral("r.xml")));
    n.removeChildByTag(QStringLiteral("A"));
    QCOMPARE(n.childCount(), 2);
    QCOMPARE(n.childAt(0).text(), QStringLiteral("2"));
    QCOMPARE(n.childAt(1).text(), QStringLiteral("3"));
    n.removeChildByTag(QStringLiteral("Z"));
    QCOMPARE(n.childCount(), 2);
}

// Runs the tests with a core application object only, no GUI.
QTEST_GUILESS_MAIN(TestXmlNode)
#include "tst_xmlnode.moc"
