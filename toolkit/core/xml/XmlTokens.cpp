#include "XmlTokens.h"

#include "XmlRead.h"
#include "XmlTextCodec.h"

#include <QStringDecoder>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace KavrinGUIToolkit {

XmlTokenSink::~XmlTokenSink() = default;

void XmlTokenSink::markup(qsizetype, qsizetype)
{
}

bool XmlTokenSink::wantsText() const
{
    return true;
}

namespace {

// A byte of white space as XML has it.
bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), isBlankByte);
}

bool isWhiteSpace(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

// The scan of the saved shape: one pass over the bytes, no parser.
class SavedShapeScan
{
public:
    explicit SavedShapeScan(XmlTokenSink &sink)
        : m_sink(sink), m_codec(QLatin1String(kDataFileEncoding))
    {
    }

    XmlScan scan(const QByteArray &bytes)
    {
        static const QByteArray declaration = XmlDeclarationBytes(QLatin1String(kDataFileEncoding));
        if (!bytes.startsWith(declaration))
            return XmlScan::Unsure;
        return scan(bytes, declaration.size(), bytes.size(), false);
    }

    // Scans [from, to) of @p bytes: the rest of a document after its
    // declaration or, with @p element, one element alone.
    XmlScan scan(const QByteArray &bytes, qsizetype from, qsizetype to, bool element)
    {
        const char *const first = bytes.constData();
        const char *p = first + from;
        const char *const last = first + to;
        if (element && (p == last || *p != '<'))
            return XmlScan::Unsure;
        QVarLengthArray<char16_t, 64> name;
        while (p < last) {
            if (*p != '<') {
                const char *const text = p;
                p = static_cast<const char *>(std::memchr(p, '<', size_t(last - p)));
                if (!p)
                    p = last;
                const QByteArrayView run(text, p - text);
                const bool blank = isBlank(run);
                // Text outside the root element is for the parser to refuse.
                if (m_open.empty()) {
                    if (blank)
                        continue;
                    return XmlScan::Unsure;
                }
                // Every character is checked, read or not: one the parser
                // would not take makes the whole file damaged.
                const bool wanted = m_sink.wantsText();
                if (!decodeText(run, wanted ? &m_text : nullptr))
                    return XmlScan::Unsure;
                m_sink.text(wanted ? QStringView(m_text) : QStringView(), false, blank,
                            text - first, p - first);
                continue;
            }
            // A tag: <Name>, <Name/> or </Name>, with nothing inside it but
            // blanks before its end.
            const qsizetype tagAt = p - first;
            ++p;
            const bool closing = p < last && *p == '/';
            if (closing)
                ++p;
            const char *const start = p;
            for (; p < last && isNameByte(uchar(*p), p == start); ++p) {
            }
            const QByteArrayView tag(start, p - start);
            for (; p < last && isBlankByte(*p); ++p) {
            }
            const bool empty = !closing && p < last && *p == '/';
            if (empty)
                ++p;
            if (tag.isEmpty() || p == last || *p != '>')
                return XmlScan::Unsure;
            ++p;
            const qsizetype endAt = p - first;
            if (closing) {
                if (m_open.empty() || m_open.back() != tag)
                    return XmlScan::Unsure;
                m_open.pop_back();
                m_sink.endElement(tagAt, endAt);
            } else {
                // A second root element is for the parser to refuse.
                if (m_open.empty() && m_rootSeen)
                    return XmlScan::Unsure;
                m_rootSeen = true;
                name.resize(tag.size());
                for (qsizetype i = 0; i < tag.size(); ++i)
                    name[i] = char16_t(uchar(tag[i]));
                if (!m_sink.startElement(QStringView(name.constData(), name.size()), tagAt, endAt))
                    return XmlScan::Refused;
                if (empty)
                    m_sink.endElement(endAt, endAt);
                else
                    m_open.push_back(tag);
            }
            // The root element is closed: what follows is looked at below.
            if (m_open.empty())
                break;
        }
        if (!m_open.empty() || !m_rootSeen)
            return XmlScan::Unsure;
        // Nothing but blanks may follow the root element; nothing at all an
        // element alone.
        if (element)
            return p == last ? XmlScan::Read : XmlScan::Unsure;
        return isBlank(QByteArrayView(p, last - p)) ? XmlScan::Read : XmlScan::Unsure;
    }

private:
    // An ASCII name character; a prefix (a colon), and any other letter, is
    // left to the parser.
    static bool isNameByte(uchar c, bool first)
    {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        return letter || (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
    }

    // Checks the text @p run as the parser would and, with @p out, decodes
    // it there (replaced); false for a run the scan leaves to the parser.
    bool decodeText(QByteArrayView run, QString *out)
    {
        if (out)
            out->clear();
        const char *p = run.begin();
        const char *const end = run.end();
        // The ASCII characters not yet added to @p out, which stand for
        // themselves.
        const char *same = p;
        const auto addSame = [&] {
            if (out && p > same)
                out->append(QLatin1StringView(same, p - same));
        };
        while (p < end) {
            const uchar c = uchar(*p);
            if (c >= ' ' && c != '&' && c != ']' && c < 0x80) {
                ++p;
                continue;
            }
            if (c == '\t' || c == '\n' ||
                (c == ']' && !(end - p >= 3 && p[1] == ']' && p[2] == '>'))) {
                ++p;
                continue;
            }
            addSame();
            if (c == '\r') {
                p += p + 1 < end && p[1] == '\n' ? 2 : 1;
                if (out)
                    out->append(QLatin1Char('\n'));
            } else if (c == '&') {
                char32_t referred = 0;
                if (!readReference(p, end, &referred))
                    return false;
                if (out)
                    out->append(QChar::fromUcs4(referred));
            } else if (c >= 0x80) {
                // A character of the declared encoding starts with a byte
                // of 0x80 and above, and may go on with ASCII bytes, though
                // never with '<', '&' or white space: a run of such
                // characters decodes alone as it decodes in the whole file.
                const char *const high = p;
                const QByteArrayView rest(p, end - p);
                qsizetype at = 0;
                while (at < rest.size() && uchar(rest[at]) >= 0x80) {
                    const qsizetype length = m_codec.sequenceAt(rest, at);
                    if (length == 0)
                        return false;
                    at += length;
                }
                p += at;
                if (!decodeHigh(QByteArrayView(high, p - high), out))
                    return false;
            } else {
                // A control character, or "]]>".
                return false;
            }
            same = p;
        }
        addSame();
        return true;
    }

    // Reads the entity or character reference at @p p, moving @p p past it,
    // into @p c; false for one the scan leaves to the parser.
    static bool readReference(const char *&p, const char *end, char32_t *c)
    {
        static const std::pair<QByteArrayView, char32_t> entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        const QByteArrayView rest(p, end - p);
        for (const auto &[entity, character] : entities) {
            if (rest.startsWith(entity)) {
                p += entity.size();
                *c = character;
                return true;
            }
        }
        if (!rest.startsWith("&#"))
            return false;
        const bool hex = rest.startsWith("&#x");
        const char *q = p + (hex ? 3 : 2);
        const char *const digits = q;
        char32_t value = 0;
        for (; q < end && *q != ';'; ++q) {
            const int digit = digitValue(*q, hex);
            if (digit < 0)
                return false;
            value = value * (hex ? 16 : 10) + char32_t(digit);
            if (value > 0x10FFFF)
                return false;
        }
        if (q == digits || q == end || !IsXmlChar(value))
            return false;
        p = q + 1;
        *c = value;
        return true;
    }

    // The value of the decimal or hexadecimal digit @p c; -1 for another
    // character.
    static int digitValue(char c, bool hex)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (hex && c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Decodes @p bytes, whole characters of the declared encoding, and
    // appends them to @p out (when given); false when a sequence is not one
    // of the encoding, or reads as a character XML does not allow.
    bool decodeHigh(QByteArrayView bytes, QString *out)
    {
        if (!m_codec.decode(bytes, &m_high))
            return false;
        for (qsizetype i = 0; i < m_high.size(); ++i) {
            char32_t c = m_high.at(i).unicode();
            if (m_high.at(i).isHighSurrogate() && i + 1 < m_high.size() &&
                m_high.at(i + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(m_high.at(i).unicode(), m_high.at(i + 1).unicode());
                ++i;
            }
            if (!IsXmlChar(c))
                return false;
        }
        if (out)
            out->append(m_high);
        return true;
    }

    XmlTokenSink &m_sink;
    const XmlTextCodec m_codec;
    QString m_high;
    bool m_rootSeen = false;
    // Each open element's name as the bytes spell it, for its end tag.
    std::vector<QByteArrayView> m_open;
    // The text of a run the scan decodes.
    QString m_text;
};

// Tells the sink the tokens QXmlStreamReader reads in a decoded text, with
// their places in the bytes. The reader gives only where a token ends; a
// tag starts at the last "<" before that, a text at the end of the token
// before it.
class StreamTokens
{
public:
    StreamTokens(const QString &text, const XmlTextCodec &codec, QByteArrayView bytes,
                 qsizetype base, XmlTokenSink &sink)
        : m_text(text), m_cursor(codec, bytes), m_base(base), m_sink(sink)
    {
    }

    bool read()
    {
        QXmlStreamReader reader(m_text);
        PrepareXmlStreamReader(reader);
        int depth = 0;
        // The end of the last token in the text, and whether it was a start
        // tag.
        qsizetype previous = 0;
        bool afterStart = false;
        // The texts QXmlStreamReader may tell in pieces are told as one.
        bool textOpen = false;
        qsizetype textFrom = 0;
        QString text;
        const auto flushText = [&] {
            if (!textOpen)
                return;
            textOpen = false;
            qsizetype end = m_text.indexOf(QLatin1Char('<'), textFrom);
            if (end < 0)
                end = m_text.size();
            // The cursor goes forward only: the start is found first.
            const qsizetype from = byteAt(textFrom);
            m_sink.text(text, false, isWhiteSpace(text), from, byteAt(end));
            previous = end;
        };
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            const qsizetype offset = reader.characterOffset();
            if (token != QXmlStreamReader::Characters || reader.isCDATA())
                flushText();
            switch (token) {
            case QXmlStreamReader::StartElement: {
                const qsizetype from = byteAt(m_text.lastIndexOf(QLatin1Char('<'), offset - 1));
                if (!m_sink.startElement(reader.qualifiedName(), from, byteAt(offset)))
                    return false;
                ++depth;
                previous = offset;
                afterStart = true;
                continue;
            }
            case QXmlStreamReader::EndElement:
                --depth;
                if (afterStart && offset == previous) {
                    // <Name/>: its end is its start tag's.
                    m_sink.endElement(byteAt(offset), byteAt(offset));
                } else {
                    const qsizetype from = byteAt(m_text.lastIndexOf(QLatin1Char('<'), offset - 1));
                    m_sink.endElement(from, byteAt(offset));
                }
                previous = offset;
                break;
            case QXmlStreamReader::Characters:
                // Outside the root element the parser lets white space alone
                // through, which no reader takes as text.
                if (depth == 0) {
                    if (reader.isCDATA() || !reader.text().trimmed().isEmpty())
                        return false;
                    previous = offset;
                    break;
                }
                if (reader.isCDATA()) {
                    const qsizetype from = byteAt(previous);
                    m_sink.text(reader.text(), true, false, from, byteAt(offset));
                    previous = offset;
                } else if (textOpen) {
                    text += reader.text();
                } else {
                    textOpen = true;
                    textFrom = previous;
                    text = reader.text().toString();
                }
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                if (depth > 0) {
                    const qsizetype from = byteAt(previous);
                    m_sink.markup(from, byteAt(offset));
                }
                previous = offset;
                break;
            default:
                previous = offset;
                break;
            }
            afterStart = false;
        }
        return !reader.hasError();
    }

private:
    qsizetype byteAt(qsizetype unit) { return m_base + m_cursor.byteAt(unit); }

    const QString &m_text;
    XmlTextCodec::Cursor m_cursor;
    const qsizetype m_base;
    XmlTokenSink &m_sink;
};

bool isBlankText(QStringView text)
{
    return text.trimmed().isEmpty();
}

} // namespace

XmlScan ScanSavedShape(const QByteArray &bytes, XmlTokenSink &sink)
{
    return SavedShapeScan(sink).scan(bytes);
}

XmlScan ScanSavedShapeElement(const QByteArray &bytes, qsizetype from, qsizetype to,
                              XmlTokenSink &sink)
{
    return SavedShapeScan(sink).scan(bytes, from, to, true);
}

bool StreamXmlTokens(const QByteArray &bytes, XmlTokenSink &sink)
{
    const XmlTextCodec codec = XmlTextCodec::ofDocument(bytes);
    if (!codec.isValid())
        return false;
    const QByteArrayView content = QByteArrayView(bytes).sliced(codec.bomSize());
    QString text;
    if (!codec.decode(content, &text))
        return false;
    return StreamTokens(text, codec, content, codec.bomSize(), sink).read();
}

bool StreamXmlElementTokens(const QByteArray &bytes, qsizetype from, qsizetype to,
                            const XmlTextCodec &codec, XmlTokenSink &sink)
{
    const QByteArrayView element = QByteArrayView(bytes).sliced(from, to - from);
    QString text;
    if (!codec.decode(element, &text))
        return false;
    return StreamTokens(text, codec, element, from, sink).read();
}

void XmlFieldValue::add(QStringView piece, bool cdata)
{
    if (m_found)
        return;
    if (cdata || !isBlankText(piece)) {
        m_value = piece.toString();
        m_found = true;
    } else if (!m_blankSeen) {
        m_blank = piece.toString();
        m_blankSeen = true;
    }
}

QString XmlFieldValue::value() const
{
    if (m_found)
        return m_value;
    return m_elements ? QString() : m_blank;
}

int XmlOutline::firstByName(int within, QStringView name) const
{
    if (within < 0 || within >= elements.size())
        return -1;
    for (int k = within + 1; k < elements.at(within).end; ++k) {
        if (elements.at(k).name == name)
            return k;
    }
    return -1;
}

int XmlOutline::childCount(int parent) const
{
    int count = 0;
    if (parent < 0 || parent >= elements.size())
        return count;
    for (int k = parent + 1; k < elements.at(parent).end; k = elements.at(k).end)
        ++count;
    return count;
}

int XmlOutline::childAt(int parent, int index) const
{
    if (parent < 0 || parent >= elements.size() || index < 0)
        return -1;
    int i = 0;
    for (int k = parent + 1; k < elements.at(parent).end; k = elements.at(k).end) {
        if (i++ == index)
            return k;
    }
    return -1;
}

XmlOutlineSink::XmlOutlineSink(XmlOutline *outline, int depthLimit)
    : m_outline(outline), m_depthLimit(depthLimit)
{
    m_outline->elements.clear();
}

bool XmlOutlineSink::startElement(QStringView name, qsizetype from, qsizetype to)
{
    if (m_deeper > 0 || (m_depthLimit >= 0 && m_open.size() > m_depthLimit)) {
        // Below the limit an element is counted in the outlined one it
        // stands in, and no more.
        if (m_deeper++ == 0 && !m_open.isEmpty())
            ++m_outline->elements[m_open.last().element].nodes;
        return true;
    }
    const int parent = m_open.isEmpty() ? -1 : m_open.last().element;
    XmlOutline::Element element;
    element.name = name.toString();
    element.parent = parent;
    element.depth = int(m_open.size());
    element.from = from;
    element.contentFrom = to;
    element.last = to;
    element.before = from;
    if (parent >= 0) {
        m_open.last().value.elementSeen();
        XmlOutline::Element &up = m_outline->elements[parent];
        ++up.nodes;
        element.before = up.last;
    }
    m_open.append({int(m_outline->elements.size()), XmlFieldValue()});
    m_outline->elements.append(std::move(element));
    return true;
}

void XmlOutlineSink::endElement(qsizetype from, qsizetype to)
{
    if (m_deeper > 0) {
        // The end of an element counted in the outlined one it stands in.
        if (--m_deeper == 0 && !m_open.isEmpty())
            m_outline->elements[m_open.last().element].last = to;
        return;
    }
    const Open open = m_open.takeLast();
    XmlOutline::Element &element = m_outline->elements[open.element];
    element.empty = from == to;
    element.contentTo = element.empty ? element.contentFrom : from;
    element.to = to;
    element.end = int(m_outline->elements.size());
    if (m_depthLimit < 0)
        element.value = open.value.value();
    if (element.parent >= 0)
        m_outline->elements[element.parent].last = to;
}

void XmlOutlineSink::text(QStringView text, bool cdata, bool whiteSpace, qsizetype, qsizetype to)
{
    if (m_deeper > 0 || m_open.isEmpty())
        return;
    Open &open = m_open.last();
    if (!text.isNull())
        open.value.add(text, cdata);
    if (cdata || !whiteSpace) {
        XmlOutline::Element &element = m_outline->elements[open.element];
        element.holdsText = true;
        ++element.nodes;
        element.last = to;
    }
}

void XmlOutlineSink::markup(qsizetype, qsizetype to)
{
    if (m_deeper > 0 || m_open.isEmpty())
        return;
    XmlOutline::Element &element = m_outline->elements[m_open.last().element];
    ++element.nodes;
    element.last = to;
}

bool XmlOutlineSink::wantsText() const
{
    // Under a depth limit no value is read: the outline is of where the
    // elements stand alone.
    return m_depthLimit < 0 && m_deeper == 0 && !m_open.isEmpty() && !m_open.last().value.settled();
}

bool OutlineXml(const QByteArray &bytes, XmlOutline *outline)
{
    {
        XmlOutlineSink sink(outline);
        const XmlScan scanned = ScanSavedShape(bytes, sink);
        if (scanned != XmlScan::Unsure)
            return scanned == XmlScan::Read;
    }
    XmlOutlineSink sink(outline);
    return StreamXmlTokens(bytes, sink) && !outline->elements.isEmpty();
}

bool OutlineXmlElement(const QByteArray &bytes, qsizetype from, qsizetype to,
                       const XmlTextCodec &codec, bool savedShape, XmlOutline *outline)
{
    if (savedShape) {
        XmlOutlineSink sink(outline);
        const XmlScan scanned = ScanSavedShapeElement(bytes, from, to, sink);
        if (scanned != XmlScan::Unsure)
            return scanned == XmlScan::Read;
    }
    XmlOutlineSink sink(outline);
    return StreamXmlElementTokens(bytes, from, to, codec, sink) && !outline->elements.isEmpty();
}

} // namespace KavrinGUIToolkit
