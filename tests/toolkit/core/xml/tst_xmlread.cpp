// The one way the program's XML files are read: shapes whose parse would
// take the parser quadratic time (deep nesting, an element of countless
// attributes), document types with their entities and files past the size
// limit are refused before parsing;
// what looks like such a shape inside comments, sections and values is not.
#include <XmlRead.h>

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QtTest>

using KavrinGUIToolkit::ReadXmlDocument;

namespace {

// Wraps @p inside in @p depth levels of <a>: nested(2, "x") gives "<a><a>x</a></a>", so nested(64)
// puts its innermost element exactly at the depth limit the rows test.
QByteArray nested(int depth, const QByteArray &inside = QByteArray())
{
    return QByteArray("<a>").repeated(depth) + inside + QByteArray("</a>").repeated(depth);
}

// A root holding @p count empty elements: the smallest bytes per element.
QByteArray manyElements(int count)
{
    // The root counts as one of the elements, so count - 1 children make count in all:
    // manyElements(250000) sits exactly at the element limit and manyElements(250001) is the first
    // past it.
    return "<r>" + QByteArray("<a/>").repeated(count - 1) + "</r>";
}

// One empty element with attributes x0="0", x1="1" and so on; every name differs, since a repeated
// name would make the element ill-formed whatever the limit.
QByteArray attributes(int count)
{
    QByteArray tag = "<a";
    for (int i = 0; i < count; ++i)
        tag += " x" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + '"';
    return tag + "/>";
}

// Gathers every output of one ReadXmlDocument call; line and column start at -1 so a test can see
// the reader wrote 0 for a refusal that has no position.
struct Read
{
    bool ok = false;
    QString message;
    int line = -1;
    int column = -1;
    QDomDocument document;
};

// ReadXmlDocument reads from a device, so the bytes go into a QBuffer opened read-only that lives
// only for the call.
Read read(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    Read r;
    r.ok = ReadXmlDocument(buffer, &r.document, &r.message, &r.line, &r.column);
    return r;
}

} // namespace

// Lets XmlLimit be the type of a QTest data column in brokenLimitIsNamed_data.
Q_DECLARE_METATYPE(KavrinGUIToolkit::XmlLimit)

class TestXmlRead : public QObject
{
    Q_OBJECT

private slots:
    void shapeDecidesWhetherTheFileIsRead_data();
    void shapeDecidesWhetherTheFileIsRead();
    void refusalSaysWhyAndWhere();
    void brokenLimitIsNamed_data();
    void brokenLimitIsNamed();
    void fileLargerThanTheLimitIsNotRead();
    void parseErrorIsTold();
};

void TestXmlRead::shapeDecidesWhetherTheFileIsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");

    QTest::newRow("a file nested 64 deep is read") << nested(64) << true;
    // One level past nested(64) on the row above: the boundary sits between these two rows.
    QTest::newRow("a file nested 65 deep is refused") << nested(65) << false;
    QTest::newRow("a file nested 100,000 deep is refused") << nested(100000) << false;
    // Tags that never close: the row asks only for a refusal and no root element, whichever check
    // gives it.
    QTest::newRow("a deep file that would not parse either is refused")
        << QByteArray("<a>").repeated(100000) << false;
    // 63 levels plus empty elements at the 64th: a thousand siblings there are read, so an empty
    // element reaches the depth it sits at and adds nothing below.
    QTest::newRow("empty elements add no depth")
        << nested(63, QByteArray("<b/>").repeated(1000) + "<c x=\"1\" />") << true;
    QTest::newRow("an element of 256 attributes is read") << attributes(256) << true;
    QTest::newRow("an element of 257 attributes is refused") << attributes(257) << false;
    QTest::newRow("an element of 100,000 attributes is refused") << attributes(100000) << false;
    QTest::newRow("tags inside a comment add no depth")
        << nested(60, "<!--" + QByteArray("<b>").repeated(100) + "-->") << true;
    QTest::newRow("tags inside a character section add no depth")
        << nested(60, "<![CDATA[" + QByteArray("<b>").repeated(100) + "]]>") << true;
    QTest::newRow("equals signs and closing brackets inside values are no attributes")
        << QByteArray("<a v=\"" + QByteArray("=>").repeated(300) + "\" w='=>'>" + nested(63) +
                      "</a>")
        << true;
    QTest::newRow("a file of 250,000 elements is read") << manyElements(250000) << true;
    QTest::newRow("a file of 250,001 elements is refused") << manyElements(250001) << false;
    // Two million elements of four bytes are 8,000,000 bytes, under the 8,388,608-byte size limit,
    // so only the element count can refuse this file.
    QTest::newRow("two million small elements in 8 MB are refused")
        << manyElements(2000000) << false;
    // The tags inside the instruction are not counted: with nested(64) the depth stays at 64 and
    // the file is read.
    QTest::newRow("a declaration and a processing instruction are no elements")
        << QByteArray("<?xml version=\"1.0\"?>\n<?note <a><a>?>") + nested(64) << true;
    QTest::newRow("a document type is refused")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE a>\n<a/>") << false;
    // 64 KB that would expand to 80 MB of text.
    QTest::newRow("an entity of 4,000 characters used 20,000 times is refused")
        << QByteArray("<!DOCTYPE a [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]><a>" +
                      QByteArray("&e;").repeated(20000) + "</a>")
        << false;
    // Refused as a document type, with no look at what the entity names.
    QTest::newRow("an external entity is refused")
        << QByteArray("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>")
        << false;
}

void TestXmlRead::shapeDecidesWhetherTheFileIsRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    // The QFETCH above declares a bool named read, which hides the helper, so the helper is
    // reached through the global scope.
    const Read r = ::read(bytes);
    QVERIFY2(r.ok == read, qPrintable(r.message));
    // A refused read leaves the document without a root element.
    QCOMPARE(r.document.documentElement().isNull(), !read);

    // A stream reader's bytes are refused for the same shapes, or given as
    // they are.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QByteArray checked;
    // ReadXmlBytes hands back the very bytes it read when they pass, and leaves @p checked empty
    // when they are refused.
    QCOMPARE(KavrinGUIToolkit::ReadXmlBytes(buffer, &checked), read);
    QCOMPARE(checked, read ? bytes : QByteArray());
}

void TestXmlRead::refusalSaysWhyAndWhere()
{
    QDomDocument before;
    QVERIFY(before.setContent(QByteArray("<kept/>")));
    // <r> and the 63 <a> make 64 levels, the limit itself, so <b> is the first element one level
    // too deep.
    QBuffer buffer;
    // The 65th element starts on the third line, at its fifth column.
    buffer.setData("<r>\n" + QByteArray("<a>").repeated(63) + "\n    <b></b>" +
                   QByteArray("</a>").repeated(63) + "</r>");
    buffer.open(QIODevice::ReadOnly);
    QDomDocument document = before;
    QString message;
    int line = 0;
    int column = 0;
    // The document starts as a copy of one whose root is <kept>; the last check shows that a
    // refused read leaves that root in place.
    QVERIFY(!ReadXmlDocument(buffer, &document, &message, &line, &column));
    QCOMPARE(message, QStringLiteral("elements nested more than 64 deep"));
    // Line and column count from 1: <b> follows the second line break and four spaces.
    QCOMPARE(line, 3);
    QCOMPARE(column, 5);
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("kept"));
}

void TestXmlRead::brokenLimitIsNamed_data()
{
    // Saves check the bytes they would write with the same scan, and name
    // the limit to the planner.
    using KavrinGUIToolkit::XmlLimit;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<XmlLimit>("limit");
    // Exactly at the element limit, so no limit is named and the message stays empty.
    QTest::newRow("a file within every limit") << manyElements(250000) << XmlLimit::None;
    // 3 + (8,388,608 - 6) + 4 = 8,388,609 bytes, one over the size limit.
    QTest::newRow("one byte over 8 MB")
        << "<a>" + QByteArray(8 * 1024 * 1024 - 6, ' ') + "</a>" << XmlLimit::FileSize;
    QTest::newRow("one element too many") << manyElements(250001) << XmlLimit::Elements;
    QTest::newRow("one level too deep") << nested(65) << XmlLimit::Depth;
    QTest::newRow("one attribute too many") << attributes(257) << XmlLimit::Attributes;
    QTest::newRow("a document type") << QByteArray("<!DOCTYPE a><a/>") << XmlLimit::DocumentType;
}

void TestXmlRead::brokenLimitIsNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(KavrinGUIToolkit::XmlLimit, limit);
    QString message;
    QCOMPARE(KavrinGUIToolkit::BrokenXmlLimit(bytes, &message), limit);
    // A message is given exactly when a limit is named.
    QCOMPARE(message.isEmpty(), limit == KavrinGUIToolkit::XmlLimit::None);
}

void TestXmlRead::fileLargerThanTheLimitIsNotRead()
{
    // Well-formed, shallow and one byte too large.
    const QByteArray head = "<a>";
    const QByteArray tail = "</a>";
    // The spaces fill the file so that, with three bytes of head and four of tail, it holds
    // kMaxXmlFileBytes + 1 bytes.
    QByteArray bytes =
        head + QByteArray(KavrinGUIToolkit::kMaxXmlFileBytes + 1 - head.size() - tail.size(), ' ') +
        tail;
    QCOMPARE(bytes.size(), KavrinGUIToolkit::kMaxXmlFileBytes + 1);
    const Read r = read(bytes);
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("larger than 8388608 bytes"));
    // A file refused for its size has no place to point at, so line and column are both 0.
    QCOMPARE(r.line, 0);
    QCOMPARE(r.column, 0);
}

void TestXmlRead::parseErrorIsTold()
{
    // </a> closes while <b> is still open, which the parser reports on the second line.
    const Read r = read("<a>\n<b></a>");
    QVERIFY(!r.ok);
    QVERIFY(!r.message.isEmpty());
    QCOMPARE(r.line, 2);
}

QTEST_GUILESS_MAIN(TestXmlRead)
#include "tst_xmlread.moc"
