#pragma once

#include "File.h"
#include "KavrinGUIToolkitCoreExport.h"
#include "WriteFailure.h"
#include "XmlTextCodec.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

namespace KavrinGUIToolkit {

/// The encoding named by the document's XML declaration; "UTF-8" when the
/// document has no declaration or names no encoding.
KAVRIN_CORE_EXPORT QString DeclaredEncoding(const QDomDocument &doc);

/// The bytes of @p doc in the encoding its declaration names, written so
/// that the program's readers read back every node as it stands: texts,
/// CDATA sections, comments and instructions are never reformatted, and line
/// breaks stand only between nodes of elements that hold no text. Characters
/// the encoding does not define (for GB2312: everything outside its defined
/// cells, private-use characters included) are written as character
/// references in texts and attribute values; a CDATA section that holds one,
/// or "]]>", is written as escaped text where that reads back as the same
/// node. Characters XML 1.0 forbids (C0 controls other than tab, line feed
/// and carriage return, unpaired surrogates, U+FFFE, U+FFFF) are written as
/// U+FFFD. An encoding this platform does not know falls back to UTF-8 with a
/// matching declaration. Empty, and @p why says what, when the document holds
/// what its encoding cannot write at all where it stands (a name, a comment,
/// an instruction or a CDATA section beside text).
KAVRIN_CORE_EXPORT QByteArray EncodeDomDocument(const QDomDocument &doc, QString *why = nullptr);

/// True when the bytes EncodeDomDocument() gives for @p doc are sure to read
/// back, as they are made, without parsing them again: one root element, and
/// below it only elements and attributes with plain names and text, in
/// GB2312 or UTF-8. The serialisation escapes markup in texts and attribute
/// values, and writes forbidden characters as U+FFFD and what GB2312 cannot
/// hold as character references, which stand anywhere in a text or a value.
/// What is not sure (a comment, a CDATA section or a processing instruction,
/// which the serialisation writes as they are; other names; another
/// encoding) has to be parsed again before it is saved.
KAVRIN_CORE_EXPORT bool ReadsBackAsEncoded(const QDomDocument &doc);

/// Writes @p bytes, a whole XML document, to @p path atomically, through
/// SaveWholeFile(), once they are known to read back: they keep the reader's
/// limits (BrokenXmlLimit()), and unless @p readsBack says they are sure to,
/// they parse as the readers parse them. False, with the reason in @p error
/// and its kind in @p failure, when they would not (BeyondReadLimits,
/// WouldNotReadBack) or the file cannot be written; the old file is then
/// left as it was. @p saved as for SaveWholeFile().
KAVRIN_CORE_EXPORT bool SaveXmlBytes(const QByteArray &bytes, bool readsBack, const QString &path,
                                     QString *error = nullptr, SaveFailure *failure = nullptr,
                                     SavedFile *saved = nullptr);

/// Writes EncodeDomDocument(@p doc) to @p path through SaveXmlBytes(); parsed
/// again first unless ReadsBackAsEncoded(@p doc). False, with the reason in
/// @p error and its kind in @p failure, when the document cannot be encoded
/// (WouldNotReadBack) or SaveXmlBytes() fails.
KAVRIN_CORE_EXPORT bool SaveDomDocument(const QDomDocument &doc, const QString &path,
                                        QString *error = nullptr, SaveFailure *failure = nullptr,
                                        SavedFile *saved = nullptr);

} // namespace KavrinGUIToolkit
