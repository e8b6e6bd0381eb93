#pragma once

// The characters of an XML file's encoding: what its label names, what is
// written as bytes and what as a character reference, and what XML allows.

#include "KavrinGUIToolkitCoreExport.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

namespace KavrinGUIToolkit {

/// The encoding the program's own data files are written in.
inline constexpr char kDataFileEncoding[] = "GB2312";

/// The data of the XML declaration the program writes for @p encoding,
/// version="1.0" encoding="..." with its quotes: what a new document's
/// declaration holds.
KAVRIN_CORE_EXPORT QString XmlDeclarationData(const QString &encoding);

/// The declaration as a saved file starts with it, "<?xml " followed by
/// XmlDeclarationData() and "?>"; the line break after it is not part of it.
KAVRIN_CORE_EXPORT QByteArray XmlDeclarationBytes(const QString &encoding);

/// True when an XML 1.0 document can hold every character of @p text as it
/// is: no C0 control but tab, line feed and carriage return, no U+FFFE or
/// U+FFFF, no surrogate without its partner.
KAVRIN_CORE_EXPORT bool IsXmlText(const QString &text);

/// True for a character an XML 1.0 document may hold, as text or as a
/// reference.
KAVRIN_CORE_EXPORT bool IsXmlChar(char32_t c);

/// True when @p encoding names GB2312.
bool IsGb2312(const QString &encoding);

/// @p text with every character XML 1.0 forbids replaced by U+FFFD: C0
/// controls other than tab, line feed and carriage return, U+FFFE, U+FFFF
/// and a surrogate without its partner (what cutting a remark in the middle
/// of an emoji leaves). Written as they are, or as references, they would
/// make the whole file unreadable, and every other text in it with it.
KAVRIN_CORE_EXPORT QString WithXmlCharsOnly(const QString &text);

/// What an encoding writes as bytes, as the file's readers decode them.
class XmlTextCodec
{
public:
    explicit XmlTextCodec(const QString &name);

    /// True when @p c is written as its bytes where a reference could stand
    /// instead: a character the encoding defines, which any reader of the
    /// encoding reads as itself. For GB2312, the characters of its defined
    /// cells only.
    bool defines(char32_t c);
    /// True when @p c may be written as bytes where no reference can stand
    /// (a name, a comment, an instruction, a CDATA section): a character the
    /// encoding defines, or one the program's readers read from the bytes
    /// the platform's converter writes for it (for GB2312, a private-use
    /// character of a cell it leaves empty), which is all that a file read
    /// through that converter can have held there.
    bool keeps(char32_t c);
    bool definesAll(QStringView text);
    bool keepsAll(QStringView text);

    /// @p text in bytes; empty, with @p why, when a character in it cannot
    /// be written.
    QByteArray encode(const QString &text, QString *why) const;

private:
    enum class Kind { Unicode, Gb2312, Other };

    bool roundTrips(char32_t c);

    QByteArray m_name;
    bool m_wide = false;
    Kind m_kind;
    QHash<char32_t, bool> m_roundTrips;
};

} // namespace KavrinGUIToolkit
