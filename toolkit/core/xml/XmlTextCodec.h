// An XML file's encoding: how its bytes read, what is written as bytes, what as a reference.
#pragma once

#include "KavrinGUIToolkitCoreExport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>

namespace KavrinGUIToolkit {

/// The encoding the program's own data files are labelled with.
inline constexpr char kDataFileEncoding[] = "GB2312";

/// The data of the XML declaration the program writes for @p encoding,
/// version="1.0" encoding="..." with its quotes: what a new document's
/// declaration holds.
KAVRIN_CORE_EXPORT QString XmlDeclarationData(const QString &encoding);

/// The declaration as a saved file starts with it, "<?xml " followed by
/// XmlDeclarationData() and "?>"; the line break after it is not part of it.
KAVRIN_CORE_EXPORT QByteArray XmlDeclarationBytes(const QString &encoding);

/// True for a character an XML 1.0 document may hold, as text or as a
/// reference.
KAVRIN_CORE_EXPORT bool IsXmlChar(char32_t c);

/// True when an XML 1.0 document can hold every character of @p text as it
/// is: no C0 control but tab, line feed and carriage return, no U+FFFE or
/// U+FFFF, no surrogate without its partner.
KAVRIN_CORE_EXPORT bool IsXmlText(const QString &text);

/// @p text with every character XML 1.0 forbids replaced by U+FFFD: C0
/// controls other than tab, line feed and carriage return, U+FFFE, U+FFFF
/// and a surrogate without its partner (what cutting a remark in the middle
/// of an emoji leaves). Written as they are, or as references, they would
/// make the whole file unreadable, and every other text in it with it.
KAVRIN_CORE_EXPORT QString WithXmlCharsOnly(const QString &text);

/// One encoding as the program reads and writes XML files in it.
///
/// The Chinese labels (GB2312, EUC-CN, GBK, GB18030 and their aliases) are
/// all read as GB18030, a single byte 80 being the euro sign, since programs
/// on Windows write GBK (code page 936) under the label GB2312. What is
/// written anew under such a label keeps to the repertoire the label names,
/// so that a reader of the label alone reads it too; any other character is
/// written as a character reference.
class KAVRIN_CORE_EXPORT XmlTextCodec
{
public:
    /// The encoding of a document's @p bytes as the readers take it: a byte
    /// order mark, else the bytes of "<?xml" in UTF-16 or UTF-32, else the
    /// encoding its declaration names, else UTF-8.
    static XmlTextCodec ofDocument(QByteArrayView bytes);

    /// The encoding named @p label, as a declaration names it.
    explicit XmlTextCodec(const QString &label = QStringLiteral("UTF-8"));

    /// False for an encoding this platform does not know.
    bool isValid() const;
    /// The label the codec was made from.
    QString label() const { return m_label; }
    /// How many bytes of byte order mark the document starts with
    /// (ofDocument()); 0 otherwise.
    qsizetype bomSize() const { return m_bomSize; }
    /// True for an encoding in which every ASCII character is its own byte,
    /// and no byte of a longer sequence is the byte of '<', '&' or white
    /// space.
    bool isAsciiSafe() const;

    /// Decodes @p bytes into @p out (replaced); false when a sequence is not
    /// one of the encoding.
    bool decode(QByteArrayView bytes, QString *out) const;
    /// The length in bytes of the character that starts at @p at of
    /// @p bytes; 0 where no character of the encoding starts. Told for the
    /// Chinese labels and UTF-8 alone; 0 for any other encoding.
    qsizetype sequenceAt(QByteArrayView bytes, qsizetype at) const;

    /// @p text in bytes, each character as its own bytes (references are
    /// for the caller to have made); empty, with @p why, when a character in
    /// it cannot be written.
    QByteArray encode(QStringView text, QString *why = nullptr) const;

    /// True when @p c is written as its bytes where a reference could stand
    /// instead: a character of the repertoire the label names, which any
    /// reader of the label reads as itself.
    bool defines(char32_t c) const;
    /// True when @p c may be written as bytes where no reference can stand
    /// (a name, a comment, an instruction, a CDATA section): one that reads
    /// back as itself, as the program's readers read the label.
    bool keeps(char32_t c) const;
    bool definesAll(QStringView text) const;
    bool keepsAll(QStringView text) const;

    /// The byte offsets of positions in a text this codec decoded from
    /// @p bytes (offsets counted in UTF-16 units), found going forward.
    class KAVRIN_CORE_EXPORT Cursor
    {
    public:
        Cursor(const XmlTextCodec &codec, QByteArrayView bytes);
        ~Cursor();
        /// The offset in the bytes of position @p unit of the text: of the
        /// first byte of the character that starts there. Each call asks
        /// for a position at or after the one asked before.
        qsizetype byteAt(qsizetype unit);

    private:
        // The bytes and UTF-16 units of the character at m_byte.
        void step(qsizetype &bytes, qsizetype &units);

        const XmlTextCodec &m_codec;
        QByteArrayView m_bytes;
        qsizetype m_byte = 0;
        qsizetype m_unit = 0;
        struct Generic;
        std::unique_ptr<Generic> m_generic;
    };

private:
    enum class Kind { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Chinese, Other };
    enum class Repertoire { All, Gb2312, Gbk, RoundTrip };

    bool roundTrips(char32_t c) const;
    bool decodeChinese(QByteArrayView bytes, QString *out) const;

    QString m_label;
    QByteArray m_name;
    Kind m_kind = Kind::Utf8;
    Repertoire m_repertoire = Repertoire::All;
    qsizetype m_bomSize = 0;
    mutable QHash<char32_t, bool> m_roundTrips;
};

} // namespace KavrinGUIToolkit
