#pragma once

#include "KavrinGUIToolkitCoreExport.h"

#include <QByteArray>
#include <QStringView>

namespace KavrinGUIToolkit {

/// What a tokenizer tells of a document, in document order, each token with
/// where it stands in the bytes ([from, to), byte offsets). A reader of a
/// file's format takes these to build what it reads, whichever tokenizer
/// read the bytes.
class KAVRIN_CORE_EXPORT XmlTokenSink
{
public:
    virtual ~XmlTokenSink();

    /// The start tag of an element named @p name. False refuses the
    /// document (a root element of another name, say).
    virtual bool startElement(QStringView name, qsizetype from, qsizetype to) = 0;
    /// The end tag of the element open now; for an empty element (<Name/>)
    /// both offsets are the end of its start tag.
    virtual void endElement(qsizetype from, qsizetype to) = 0;
    /// Text, or a CDATA section (@p cdata), directly inside the element open
    /// now; @p whiteSpace when it is white space alone, as XML has it
    /// (space, tab, line feed, carriage return). @p text is null when the
    /// sink did not want it (wantsText()).
    virtual void text(QStringView text, bool cdata, bool whiteSpace, qsizetype from,
                      qsizetype to) = 0;
    /// A comment or a processing instruction inside the root element.
    virtual void markup(qsizetype from, qsizetype to);
    /// Whether the text of the element open now is read: the scan of the
    /// saved shape decodes only the text that is.
    virtual bool wantsText() const;
};

/// What ScanSavedShape() came to.
enum class XmlScan {
    /// Read to the end, every token told to the sink.
    Read,
    /// The sink refused the document.
    Refused,
    /// The bytes are not of the saved shape, well-formed or not: only a
    /// general tokenizer may tell what they hold. The sink has been told the
    /// tokens before the point where that showed.
    Unsure
};

/// Tokenizes @p bytes, as ReadXmlBytes() gave them, when they are of the
/// plain shape every file the program saves has, whatever text it saved: the
/// program's own declaration, then elements with ASCII names and no
/// attributes, and text that may hold the entities XML predefines, character
/// references, tabs, line ends of any kind and the characters of the
/// declared encoding, but no CDATA section, comment or instruction. That
/// shape takes a scan of its bytes instead of a general parser, and tells the
/// sink exactly what StreamXmlTokens() would. Unsure as soon as the bytes are
/// of any other shape.
KAVRIN_CORE_EXPORT XmlScan ScanSavedShape(const QByteArray &bytes, XmlTokenSink &sink);

/// Tokenizes @p bytes, as ReadXmlBytes() gave them, with a general XML
/// parser read as the program's readers read (PrepareXmlStreamReader()).
/// False when they are not well-formed, or the sink refused them.
KAVRIN_CORE_EXPORT bool StreamXmlTokens(const QByteArray &bytes, XmlTokenSink &sink);

} // namespace KavrinGUIToolkit
