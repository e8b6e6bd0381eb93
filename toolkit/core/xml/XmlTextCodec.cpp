#include "XmlTextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <bitset>

namespace KavrinGUIToolkit {

namespace {

// What the Chinese labels are read as: GB18030, as the Encoding Standard has
// it for every one of them.
constexpr char kChineseCodec[] = "GB18030";

bool isPrivateUse(char32_t c)
{
    return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

bool labelIs(const QString &label, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&label](const char *name) {
        return label.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    });
}

bool isGb2312Label(const QString &label)
{
    return labelIs(label, {"GB2312", "EUC-CN", "csGB2312", "GB_2312", "GB_2312-80",
                           "csISO58GB231280", "iso-ir-58", "chinese"});
}

bool isGbkLabel(const QString &label)
{
    return labelIs(label, {"GBK", "x-gbk", "CP936", "MS936", "windows-936"});
}

// The characters of GB2312's defined cells (rows A1-A9 and B0-F7), as
// GB18030 reads those cells. The platform's GB2312 converter tells which
// cells GB2312 defines: it reads the others as private-use characters (A2A1
// as U+E000, which GBK readers take for a Roman numeral). A few defined
// cells read as other characters in GB18030 than in that converter (A1A4,
// a middle dot): what counts is what the file's readers read.
class Gb2312Characters
{
public:
    static const Gb2312Characters &instance()
    {
        static const Gb2312Characters characters;
        return characters;
    }

    bool defines(char32_t c) const { return c < 0x80 || (c < 0x10000 && m_defined.test(c)); }

private:
    Gb2312Characters()
    {
        for (int lead = 0xA1; lead <= 0xF7; ++lead) {
            if (lead >= 0xAA && lead <= 0xAF)
                continue;
            for (int trail = 0xA1; trail <= 0xFE; ++trail) {
                const char cell[2] = {char(lead), char(trail)};
                addCell(QByteArrayView(cell, 2));
            }
        }
    }

    void addCell(QByteArrayView cell)
    {
        QStringDecoder gb2312("GB2312", QStringConverter::Flag::Stateless);
        const QString defined = gb2312.decode(cell);
        if (gb2312.hasError() || defined.size() != 1 || defined.at(0).isSurrogate() ||
            isPrivateUse(defined.at(0).unicode()) || defined.at(0) == QChar::ReplacementCharacter)
            return;
        QStringDecoder gb18030(kChineseCodec, QStringConverter::Flag::Stateless);
        const QString read = gb18030.decode(cell);
        if (gb18030.hasError() || read.size() != 1 || read.at(0).isSurrogate())
            return;
        m_defined.set(read.at(0).unicode());
    }

    std::bitset<0x10000> m_defined;
};

// Whether every character of @p text passes @p test; each surrogate pair is
// one character.
template <typename Test> bool everyCharacter(QStringView text, Test test)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < 0x80)
            continue;
        char32_t c = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(u, text.at(++i).unicode());
        if (!test(c))
            return false;
    }
    return true;
}

// The length of the GB18030 sequence at @p at of @p bytes, and the UTF-16
// units it reads as; 0 for bytes that are no sequence. A single 80 is the
// euro sign.
qsizetype chineseSequence(QByteArrayView bytes, qsizetype at, qsizetype *units)
{
    const uchar lead = uchar(bytes[at]);
    *units = 1;
    if (lead <= 0x80)
        return 1;
    if (lead == 0xFF || at + 1 >= bytes.size())
        return 0;
    const uchar second = uchar(bytes[at + 1]);
    if (second >= 0x30 && second <= 0x39) {
        if (at + 3 >= bytes.size())
            return 0;
        const uchar third = uchar(bytes[at + 2]);
        const uchar fourth = uchar(bytes[at + 3]);
        if (third < 0x81 || third == 0xFF || fourth < 0x30 || fourth > 0x39)
            return 0;
        // From 90 30 81 30 on, the characters beyond the first plane.
        *units = lead >= 0x90 ? 2 : 1;
        return 4;
    }
    if ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFE))
        return 2;
    return 0;
}

// Parses the value of the encoding pseudo-attribute of the declaration at
// the start of @p bytes (ASCII); empty when there is none.
QString declaredLabel(QByteArrayView bytes)
{
    if (!bytes.startsWith("<?xml"))
        return QString();
    const qsizetype end = bytes.indexOf("?>");
    const QByteArrayView declaration = bytes.first(end < 0 ? bytes.size() : end);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return QString();
    at += 8;
    const auto skipBlanks = [&] {
        while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '\t' ||
                                           declaration[at] == '\r' || declaration[at] == '\n'))
            ++at;
    };
    skipBlanks();
    if (at >= declaration.size() || declaration[at] != '=')
        return QString();
    ++at;
    skipBlanks();
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return QString();
    const char quote = declaration[at++];
    const qsizetype close = declaration.indexOf(quote, at);
    if (close < 0)
        return QString();
    return QString::fromLatin1(declaration.sliced(at, close - at));
}

} // namespace

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString XmlDeclarationData(const QString &encoding)
{
    return QStringLiteral("version=\"1.0\" encoding=\"%1\"").arg(encoding);
}

QByteArray XmlDeclarationBytes(const QString &encoding)
{
    return "<?xml " + XmlDeclarationData(encoding).toLatin1() + "?>";
}

bool IsXmlText(const QString &text)
{
    // A forbidden character comes back as U+FFFD, so the text then differs.
    return WithXmlCharsOnly(text) == text;
}

QString WithXmlCharsOnly(const QString &text)
{
    // Most texts hold no control character and no surrogate at all: one
    // tight pass tells, and only from the first such unit on is each
    // character looked at.
    const qsizetype n = text.size();
    const char16_t *const units = QStringView(text).utf16();
    qsizetype first = 0;
    for (; first < n; ++first) {
        const char16_t u = units[first];
        if (u < 0x20 ? (u != 0x9 && u != 0xA && u != 0xD)
                     : (u >= 0xD800 && (u <= 0xDFFF || u >= 0xFFFE)))
            break;
    }
    if (first == n)
        return text;
    QString out;
    bool replaced = false;
    for (qsizetype i = first; i < n;) {
        const char16_t u = text.at(i).unicode();
        qsizetype len = 1;
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            len = 2;
            cp = QChar::surrogateToUcs4(u, text.at(i + 1).unicode());
        }
        if (IsXmlChar(cp)) {
            if (replaced)
                out.append(text.constData() + i, len);
        } else {
            if (!replaced) {
                out = text.left(i);
                out.reserve(n);
                replaced = true;
            }
            out.append(QChar(QChar::ReplacementCharacter));
        }
        i += len;
    }
    return replaced ? out : text;
}

XmlTextCodec XmlTextCodec::ofDocument(QByteArrayView bytes)
{
    struct Mark
    {
        const char *bytes;
        qsizetype size;
        const char *label;
        bool bom;
    };
    // The longer marks first: FF FE starts both UTF-16LE's and UTF-32LE's.
    static const Mark marks[] = {
        {"\xFF\xFE\x00\x00", 4, "UTF-32LE", true}, {"\x00\x00\xFE\xFF", 4, "UTF-32BE", true},
        {"\xEF\xBB\xBF", 3, "UTF-8", true},        {"\xFF\xFE", 2, "UTF-16LE", true},
        {"\xFE\xFF", 2, "UTF-16BE", true},         {"<\x00\x00\x00", 4, "UTF-32LE", false},
        {"\x00\x00\x00<", 4, "UTF-32BE", false},   {"<\x00?\x00", 4, "UTF-16LE", false},
        {"\x00<\x00?", 4, "UTF-16BE", false},
    };
    for (const Mark &mark : marks) {
        if (bytes.startsWith(QByteArrayView(mark.bytes, mark.size))) {
            XmlTextCodec codec{QLatin1String(mark.label)};
            codec.m_bomSize = mark.bom ? mark.size : 0;
            // A declaration in UTF-8 after the mark names what the mark says.
            return codec;
        }
    }
    const QString label = declaredLabel(bytes);
    return XmlTextCodec(label.isEmpty() ? QStringLiteral("UTF-8") : label);
}

XmlTextCodec::XmlTextCodec(const QString &label) : m_label(label), m_name(label.toLatin1())
{
    if (labelIs(label, {"UTF-8", "UTF8"})) {
        m_kind = Kind::Utf8;
    } else if (labelIs(label, {"UTF-16LE"})) {
        m_kind = Kind::Utf16LE;
    } else if (labelIs(label, {"UTF-16BE", "UTF-16"})) {
        // Without a mark, UTF-16 is big-endian.
        m_kind = Kind::Utf16BE;
        m_name = "UTF-16BE";
    } else if (labelIs(label, {"UTF-32LE"})) {
        m_kind = Kind::Utf32LE;
    } else if (labelIs(label, {"UTF-32BE", "UTF-32"})) {
        m_kind = Kind::Utf32BE;
        m_name = "UTF-32BE";
    } else if (isGb2312Label(label) || isGbkLabel(label) || labelIs(label, {"GB18030"})) {
        m_kind = Kind::Chinese;
        m_name = kChineseCodec;
        m_repertoire = isGb2312Label(label) ? Repertoire::Gb2312
                       : isGbkLabel(label)  ? Repertoire::Gbk
                                            : Repertoire::All;
    } else {
        m_kind = Kind::Other;
        m_repertoire = Repertoire::RoundTrip;
    }
}

bool XmlTextCodec::isValid() const
{
    return m_kind != Kind::Other || QStringDecoder(m_name.constData()).isValid();
}

bool XmlTextCodec::isAsciiSafe() const
{
    return m_kind == Kind::Utf8 || m_kind == Kind::Chinese;
}

bool XmlTextCodec::decode(QByteArrayView bytes, QString *out) const
{
    out->clear();
    if (m_kind == Kind::Chinese)
        return decodeChinese(bytes, out);
    QStringDecoder decoder(m_name.constData());
    if (!decoder.isValid())
        return false;
    *out = decoder.decode(bytes);
    return !decoder.hasError();
}

qsizetype XmlTextCodec::sequenceAt(QByteArrayView bytes, qsizetype at) const
{
    qsizetype units = 0;
    if (m_kind == Kind::Chinese)
        return chineseSequence(bytes, at, &units);
    if (m_kind != Kind::Utf8)
        return 0;
    const uchar lead = uchar(bytes[at]);
    const qsizetype length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
    return at + length <= bytes.size() ? length : 0;
}

bool XmlTextCodec::decodeChinese(QByteArrayView bytes, QString *out) const
{
    // Most files hold no single 80: the converter reads them whole.
    QStringDecoder whole(kChineseCodec, QStringConverter::Flag::Stateless);
    *out = whole.decode(bytes);
    if (!whole.hasError())
        return true;
    out->clear();
    out->reserve(bytes.size());
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) {
        if (to == from)
            return true;
        QStringDecoder run(kChineseCodec, QStringConverter::Flag::Stateless);
        out->append(run.decode(bytes.sliced(from, to - from)));
        return !run.hasError();
    };
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype units = 0;
        const qsizetype length = chineseSequence(bytes, at, &units);
        if (length == 0)
            return false;
        if (uchar(bytes[at]) == 0x80) {
            if (!flush(at))
                return false;
            out->append(QChar(0x20AC));
            from = at + 1;
        }
        at += length;
    }
    return flush(bytes.size());
}

QByteArray XmlTextCodec::encode(QStringView text, QString *why) const
{
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Plain ASCII is the same in every encoding whose ASCII is its own byte.
    if (ascii && (isAsciiSafe() || m_kind == Kind::Other))
        return text.toLatin1();
    QStringEncoder encoder(m_name.constData());
    QByteArray bytes = encoder.encode(text);
    bool held = encoder.isValid() && !encoder.hasError();
    // An encoding the program does not know well is checked whole.
    if (held && m_kind == Kind::Other) {
        QStringDecoder decoder(m_name.constData());
        held = QString(decoder.decode(bytes)) == text && !decoder.hasError();
    }
    if (held)
        return bytes;
    if (why)
        *why = QStringLiteral("a character %1 cannot hold").arg(m_label);
    return QByteArray();
}

bool XmlTextCodec::defines(char32_t c) const
{
    if (c < 0x80)
        return true;
    switch (m_repertoire) {
    case Repertoire::All:
        return true;
    case Repertoire::Gb2312:
        return Gb2312Characters::instance().defines(c);
    case Repertoire::Gbk:
    case Repertoire::RoundTrip:
        break;
    }
    return roundTrips(c);
}

bool XmlTextCodec::keeps(char32_t c) const
{
    // Every character has bytes in GB18030, and reads back from them.
    if (c < 0x80 || m_kind != Kind::Other)
        return true;
    return roundTrips(c);
}

bool XmlTextCodec::definesAll(QStringView text) const
{
    return m_repertoire == Repertoire::All ||
           everyCharacter(text, [this](char32_t c) { return defines(c); });
}

bool XmlTextCodec::keepsAll(QStringView text) const
{
    return m_kind != Kind::Other || everyCharacter(text, [this](char32_t c) { return keeps(c); });
}

bool XmlTextCodec::roundTrips(char32_t c) const
{
    const auto it = m_roundTrips.constFind(c);
    if (it != m_roundTrips.constEnd())
        return *it;
    const QString unit = QString::fromUcs4(&c, 1);
    QStringEncoder encoder(m_name.constData(), QStringConverter::Flag::Stateless);
    QStringDecoder decoder(m_name.constData(), QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(unit);
    bool held = encoder.isValid() && !encoder.hasError() && !bytes.isEmpty() &&
                decoder.decode(bytes) == unit && !decoder.hasError();
    // GBK's repertoire: what GB18030 writes in one or two bytes.
    if (m_repertoire == Repertoire::Gbk)
        held = held && bytes.size() <= 2;
    m_roundTrips.insert(c, held);
    return held;
}

struct XmlTextCodec::Cursor::Generic
{
    QStringDecoder decoder;
};

XmlTextCodec::Cursor::Cursor(const XmlTextCodec &codec, QByteArrayView bytes)
    : m_codec(codec), m_bytes(bytes)
{
    if (codec.m_kind == Kind::Other)
        m_generic.reset(new Generic{QStringDecoder(codec.m_name.constData())});
}

XmlTextCodec::Cursor::~Cursor() = default;

qsizetype XmlTextCodec::Cursor::byteAt(qsizetype unit)
{
    while (m_unit < unit && m_byte < m_bytes.size()) {
        qsizetype bytes = 0;
        qsizetype units = 0;
        step(bytes, units);
        if (bytes == 0)
            break;
        m_byte += bytes;
        m_unit += units;
    }
    return m_byte;
}

void XmlTextCodec::Cursor::step(qsizetype &bytes, qsizetype &units)
{
    const uchar lead = uchar(m_bytes[m_byte]);
    units = 1;
    switch (m_codec.m_kind) {
    case Kind::Utf8:
        bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units = bytes == 4 ? 2 : 1;
        break;
    case Kind::Utf16LE:
    case Kind::Utf16BE:
        bytes = 2;
        break;
    case Kind::Utf32LE:
    case Kind::Utf32BE: {
        bytes = 4;
        if (m_byte + 4 <= m_bytes.size()) {
            const QByteArrayView unitBytes = m_bytes.sliced(m_byte, 4);
            const bool little = m_codec.m_kind == Kind::Utf32LE;
            const uint value = little ? uint(uchar(unitBytes[0])) | uint(uchar(unitBytes[1])) << 8 |
                                            uint(uchar(unitBytes[2])) << 16
                                      : uint(uchar(unitBytes[3])) | uint(uchar(unitBytes[2])) << 8 |
                                            uint(uchar(unitBytes[1])) << 16;
            units = value > 0xFFFF ? 2 : 1;
        }
        break;
    }
    case Kind::Chinese:
        bytes = chineseSequence(m_bytes, m_byte, &units);
        if (bytes == 0)
            bytes = 1;
        break;
    case Kind::Other: {
        // Byte by byte through a converter that keeps its state: slow, and
        // only for files made by hand in an encoding the program never
        // writes.
        bytes = 0;
        units = 0;
        while (units == 0 && m_byte + bytes < m_bytes.size()) {
            units = QString(m_generic->decoder.decode(m_bytes.sliced(m_byte + bytes, 1))).size();
            ++bytes;
        }
        break;
    }
    }
    bytes = qMin(bytes, m_bytes.size() - m_byte);
}

} // namespace KavrinGUIToolkit
