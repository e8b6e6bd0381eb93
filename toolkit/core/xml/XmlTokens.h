// The tokens of the program's XML files, where each stands in the bytes, and their outline.
#pragma once

// Two tokenizers tell the same tokens: a scan of the shape the program saves,
// and a general parser for any other.

#include "KavrinGUIToolkitCoreExport.h"
#include "XmlTextCodec.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>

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

/// Tokenizes @p bytes, as ReadXmlBytes() gave them, by a scan instead of a
/// parser when they are of the plain shape every file the program saves has:
/// its own declaration, elements with ASCII names and no attributes, text
/// with predefined entities, character references and the declared
/// encoding's characters, and no CDATA section, comment or instruction. The
/// sink is told exactly what StreamXmlTokens() would tell it. Unsure as soon
/// as the bytes are of any other shape.
KAVRIN_CORE_EXPORT XmlScan ScanSavedShape(const QByteArray &bytes, XmlTokenSink &sink);

/// Tokenizes the element [@p from, @p to) of @p bytes alone, as
/// ScanSavedShape() tokenizes a whole document of the saved shape: for an
/// element of a document the scan read, or one written anew into it.
KAVRIN_CORE_EXPORT XmlScan ScanSavedShapeElement(const QByteArray &bytes, qsizetype from,
                                                 qsizetype to, XmlTokenSink &sink);

/// Tokenizes @p bytes, as ReadXmlBytes() gave them, with a general XML
/// parser, whatever their shape, decoded and parsed as the program's readers
/// do. False when they are not well-formed, their encoding is not known or
/// does not decode them, or the sink refused them.
KAVRIN_CORE_EXPORT bool StreamXmlTokens(const QByteArray &bytes, XmlTokenSink &sink);

/// Tokenizes the element [@p from, @p to) of @p bytes, a document in
/// @p codec, alone, as StreamXmlTokens() tokenizes a whole document.
KAVRIN_CORE_EXPORT bool StreamXmlElementTokens(const QByteArray &bytes, qsizetype from,
                                               qsizetype to, const XmlTextCodec &codec,
                                               XmlTokenSink &sink);

/// The value the program reads from an element, from the texts and CDATA
/// sections directly inside it, told in order: its first text that is not
/// blank (QChar::isSpace), a CDATA section counting as text however blank.
/// In an element that holds text alone (no element), a text of white space
/// alone is its value too, as typed: only white space beside elements is
/// layout. Empty when it holds no text.
class KAVRIN_CORE_EXPORT XmlFieldValue
{
public:
    void add(QStringView piece, bool cdata);
    /// An element stands directly inside it.
    void elementSeen() { m_elements = true; }
    /// True once no later piece changes the value.
    bool settled() const { return m_found; }
    QString value() const;

private:
    QString m_value;
    QString m_blank;
    bool m_found = false;
    bool m_blankSeen = false;
    bool m_elements = false;
};

/// The elements of a document, or of one element of it, as they stand in
/// its bytes: what an edit needs to change one of them and leave every other
/// byte as it was.
struct KAVRIN_CORE_EXPORT XmlOutline
{
    struct Element
    {
        QString name;
        /// The element it stands in; -1 for the outline's first element.
        int parent = -1;
        /// 0 for the outline's first element.
        int depth = 0;
        /// One past its last descendant.
        int end = 0;
        /// From its start tag's "<" to just past its end tag.
        qsizetype from = 0;
        qsizetype to = 0;
        /// Between its tags; both the end of its start tag when it is empty.
        qsizetype contentFrom = 0;
        qsizetype contentTo = 0;
        /// Written as <Name/>.
        bool empty = false;
        /// Text other than white space, or a CDATA section, stands directly
        /// in it: no line break may be added there.
        bool holdsText = false;
        /// Its child nodes other than white space (elements, texts, CDATA
        /// sections, comments and instructions).
        int nodes = 0;
        /// The end of the last node other than white space before it in its
        /// parent; the parent's contentFrom when there is none.
        qsizetype before = 0;
        /// The end of its last child node other than white space;
        /// contentFrom when there is none.
        qsizetype last = 0;
        /// Its value as XmlFieldValue reads it.
        QString value;
    };
    /// In document order.
    QVector<Element> elements;

    /// The first element named @p name below @p within, in document order;
    /// -1 when there is none.
    int firstByName(int within, QStringView name) const;
    /// The number of elements directly in @p parent.
    int childCount(int parent) const;
    /// The element at @p index among those directly in @p parent; -1 when
    /// there is none.
    int childAt(int parent, int index) const;
};

/// Takes the tokens of a document, or of an element, into an outline. With
/// @p depthLimit (not -1), elements deeper than it are counted in their
/// parent but not outlined, and no value is read.
class KAVRIN_CORE_EXPORT XmlOutlineSink : public XmlTokenSink
{
public:
    explicit XmlOutlineSink(XmlOutline *outline, int depthLimit = -1);

    bool startElement(QStringView name, qsizetype from, qsizetype to) override;
    void endElement(qsizetype from, qsizetype to) override;
    void text(QStringView text, bool cdata, bool whiteSpace, qsizetype from, qsizetype to) override;
    void markup(qsizetype from, qsizetype to) override;
    bool wantsText() const override;

private:
    struct Open
    {
        int element = -1;
        XmlFieldValue value;
    };
    XmlOutline *m_outline;
    int m_depthLimit;
    QVector<Open> m_open;
    // How deep below the limit the element open now stands; 0 when it is
    // outlined.
    int m_deeper = 0;
};

/// Outlines the whole document @p bytes, as ReadXmlBytes() gave them, read
/// by the scan when it is of the saved shape; false when it is not
/// well-formed.
KAVRIN_CORE_EXPORT bool OutlineXml(const QByteArray &bytes, XmlOutline *outline);

/// Outlines the element [@p from, @p to) of @p bytes, a document in
/// @p codec, alone: read by the scan when @p savedShape says the document
/// is of that shape, else by the general parser. False when it does not
/// read.
KAVRIN_CORE_EXPORT bool OutlineXmlElement(const QByteArray &bytes, qsizetype from, qsizetype to,
                                          const XmlTextCodec &codec, bool savedShape,
                                          XmlOutline *outline);

} // namespace KavrinGUIToolkit
