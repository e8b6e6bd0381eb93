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
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    });
}

// The scan of the saved shape: one pass over the bytes, no parser.
class SavedShapeScan
{
public:
    explicit SavedShapeScan(XmlTokenSink &sink) : m_sink(sink) {}

    XmlScan scan(const QByteArray &bytes)
    {
        static const QByteArray declaration =
            XmlDeclarationBytes(QLatin1String(kDataFileEncoding));
        if (!bytes.startsWith(declaration))
            return XmlScan::Unsure;
        const char *const first = bytes.constData();
        const char *p = first + declaration.size();
        const char *const last = first + bytes.size();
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
        // Nothing but blanks may follow the root element.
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
                // A GB2312 character is two bytes of 0x80 and above: a run of
                // such bytes decodes alone as it decodes in the whole file.
                const char *const high = p;
                for (; p < end && uchar(*p) >= 0x80; ++p) {
                }
                if (!decodeGb2312(QByteArrayView(high, p - high), out))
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

    // Decodes @p bytes, all of 0x80 and above, and appends them to @p out
    // (when given); false when a sequence is not GB2312. One decoder serves
    // every run of a file: it keeps no state from one run to the next, and
    // the first error ends the scan.
    bool decodeGb2312(QByteArrayView bytes, QString *out)
    {
        if (!m_decoder)
            m_decoder.emplace(kDataFileEncoding, QStringConverter::Flag::Stateless);
        if (!m_decoder->isValid())
            return false;
        const QString text = m_decoder->decode(bytes);
        if (m_decoder->hasError())
            return false;
        // What a failed sequence decodes to, or what XML does not allow.
        for (const QChar c : text) {
            if (c.unicode() == QChar::ReplacementCharacter || !IsXmlChar(c.unicode()))
                return false;
        }
        if (out)
            out->append(text);
        return true;
    }

    XmlTokenSink &m_sink;
    bool m_rootSeen = false;
    std::optional<QStringDecoder> m_decoder;
    // Each open element's name as the bytes spell it, for its end tag.
    std::vector<QByteArrayView> m_open;
    // The text of a run the scan decodes.
    QString m_text;
};

} // namespace

XmlScan ScanSavedShape(const QByteArray &bytes, XmlTokenSink &sink)
{
    return SavedShapeScan(sink).scan(bytes);
}

bool StreamXmlTokens(const QByteArray &bytes, XmlTokenSink &sink)
{
    QXmlStreamReader reader(bytes);
    PrepareXmlStreamReader(reader);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!sink.startElement(reader.qualifiedName(), -1, -1))
                return false;
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            sink.endElement(-1, -1);
            break;
        case QXmlStreamReader::Characters:
            // Outside the root element the parser lets white space alone
            // through, which no reader takes as text.
            if (depth == 0) {
                if (reader.isCDATA() || !reader.text().trimmed().isEmpty())
                    return false;
                break;
            }
            sink.text(reader.text(), reader.isCDATA(), isWhiteSpace(reader.text()), -1, -1);
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (depth > 0)
                sink.markup(-1, -1);
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

} // namespace KavrinGUIToolkit
