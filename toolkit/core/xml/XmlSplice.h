// The one writer of the program's XML files, and the save that keeps only what reads back.
#pragma once

#include "File.h"
#include "KavrinGUIToolkitCoreExport.h"
#include "WriteFailure.h"
#include "XmlTextCodec.h"
#include "XmlTokens.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

class QDomDocument;

namespace KavrinGUIToolkit {

/// A node the program writes anew: an element with its attributes and child
/// nodes, or a text, a CDATA section, a comment or an instruction.
struct KAVRIN_CORE_EXPORT XmlTree
{
    enum class Kind { Element, Text, CData, Comment, Instruction };

    Kind kind = Kind::Element;
    /// An element's name; an instruction's target.
    QString name;
    /// A text's, a section's, a comment's or an instruction's data.
    QString data;
    QVector<std::pair<QString, QString>> attributes;
    std::vector<XmlTree> children;

    /// The element @p name holding the text @p text (an empty one too).
    static XmlTree field(const QString &name, const QString &text);
    /// The element @p name holding @p children.
    static XmlTree element(const QString &name, std::vector<XmlTree> children = {});
};

/// The layout the program writes in, in one place: a line break before each
/// child node of an element that holds no text and before its end tag, none
/// in an element that holds text (where the reading would take it for part
/// of the text), an element without child nodes as <Name/>. Texts are
/// escaped (a carriage return as &#xd;, which a reader would otherwise read
/// as a line feed), characters the encoding does not define are written as
/// references, and characters XML forbids as U+FFFD.

/// @p element in that layout, in @p codec's bytes; empty, with @p why, when
/// it holds what @p codec cannot write where it stands.
KAVRIN_CORE_EXPORT QByteArray XmlElementBytes(const XmlTree &element, const XmlTextCodec &codec,
                                              QString *why = nullptr);

/// A new document of the program's: its declaration (GB2312), a line
/// break, the empty root element @p root and a line break.
KAVRIN_CORE_EXPORT QByteArray XmlNewDocument(const QString &root);

/// Edits of the bytes a document was read from, at the elements an outline
/// of it gives, made in the layout above; every byte no edit touches stays
/// as it was.
class KAVRIN_CORE_EXPORT XmlSplice
{
public:
    XmlSplice(const QByteArray &bytes, const XmlTextCodec &codec);

    /// Replaces the whole content of @p element with @p text, escaped (a
    /// comment or CDATA section in it goes with its old text); an empty
    /// element takes an end tag. False, with @p why, when @p codec cannot
    /// write it.
    bool setText(const XmlOutline::Element &element, const QString &text, QString *why = nullptr);
    /// Adds @p element (its bytes, from XmlElementBytes()) after the last
    /// child node of @p parent; elements added to one parent stand in the
    /// order they were added.
    void append(const XmlOutline::Element &parent, const QByteArray &element);
    /// Removes @p element, a child of @p parent, with the white space before
    /// it; the only node of its parent leaves it empty.
    void remove(const XmlOutline::Element &parent, const XmlOutline::Element &element);
    /// Replaces the bytes [@p from, @p to) with @p bytes.
    void replace(qsizetype from, qsizetype to, const QByteArray &bytes);

    /// The bytes with every edit made.
    QByteArray result() const;

private:
    struct Edit
    {
        qsizetype from = 0;
        qsizetype to = 0;
        QByteArray bytes;
    };
    struct Appended
    {
        XmlOutline::Element parent;
        std::vector<QByteArray> elements;
    };

    QByteArray encoded(const QString &text) const;

    QByteArray m_bytes;
    XmlTextCodec m_codec;
    std::vector<Edit> m_edits;
    std::vector<Appended> m_appended;
};

/// A document, or one element of it alone, edited element by element: each
/// edit is spliced into its bytes (XmlSplice), which are outlined again, and
/// made as well on a model of what the edits mean the bytes to hold, to which
/// what is read back of them is compared before they are saved.
class KAVRIN_CORE_EXPORT XmlOutlineEdit
{
public:
    /// @p bytes, outlined as @p outline: a whole document, or with
    /// @p element one element alone, of a document in @p codec that the
    /// scan of the saved shape read when @p savedShape.
    XmlOutlineEdit(QByteArray bytes, XmlOutline outline, const XmlTextCodec &codec, bool savedShape,
                   bool element);
    /// A new element alone, @p element written in @p codec: changed() once
    /// it is written and reads, and it is meant to read as the tree says.
    XmlOutlineEdit(const XmlTree &element, const XmlTextCodec &codec, bool savedShape);

    const QByteArray &bytes() const { return m_bytes; }
    const XmlOutline &outline() const { return m_outline; }
    /// True once an edit was made.
    bool changed() const { return m_changed; }
    /// Why the last edit was refused.
    QString why() const { return m_why; }

    /// Sets the whole content of @p element to @p text. False, nothing
    /// changed, when the codec cannot write it or the bytes would not read.
    bool setText(int element, const QString &text);
    /// Adds @p tree as the last child of @p parent; the new element's index,
    /// -1 (nothing changed) when the codec cannot write it or the bytes would
    /// not read.
    int append(int parent, const XmlTree &tree);
    /// Removes @p element and what it holds. False, nothing changed, for the
    /// outline's first element or when the bytes would not read.
    bool remove(int element);

    /// Empty when @p readBack, the outline of the bytes as they read back,
    /// holds what the edits meant: the same elements, each edited value as
    /// set, every other value as read. Otherwise what differs.
    QString difference(const XmlOutline &readBack) const;

private:
    struct Meant
    {
        QString name;
        int depth = 0;
        QString value;
        // False where the edits leave the value to what the bytes hold.
        bool known = true;
    };

    bool take(QByteArray bytes);
    int subtreeEnd(int element) const;
    QVector<Meant> meantOf(const XmlTree &tree, int depth) const;

    QByteArray m_bytes;
    XmlOutline m_outline;
    XmlTextCodec m_codec;
    bool m_savedShape = false;
    bool m_element = false;
    bool m_changed = false;
    QString m_why;
    QVector<Meant> m_meant;
};

/// Writes @p bytes, a whole XML document, to @p path atomically through
/// SaveWholeFile(), once they are known to read back: they keep the reader's
/// limits (BrokenXmlLimit()), and @p readsBack, which reads them as their
/// reader does and compares what it read with what they were meant to hold,
/// finds no difference (it returns it, empty for none). False, with the
/// reason in @p error and its kind in @p failure, when they would not
/// (BeyondReadLimits, WouldNotReadBack) or the file cannot be written; the
/// old file is then left as it was. @p saved as for SaveWholeFile().
KAVRIN_CORE_EXPORT bool SaveXmlBytes(const QByteArray &bytes,
                                     const std::function<QString(const QByteArray &)> &readsBack,
                                     const QString &path, QString *error = nullptr,
                                     SaveFailure *failure = nullptr, SavedFile *saved = nullptr);

/// How a test stands in for a writer that did not write what it meant: it
/// is given the bytes of every save before they are read back.
using SaveBytesChange = void (*)(QByteArray &bytes);

/// For tests: @p change alters the bytes of every save from now on before
/// they are read back (and, were they to read back as meant, saved);
/// nullptr ends it.
KAVRIN_CORE_EXPORT void SetSaveBytesChangeForTests(SaveBytesChange change);

/// The encoding named by the document's XML declaration; "UTF-8" when the
/// document has no declaration or names no encoding.
KAVRIN_CORE_EXPORT QString DeclaredEncoding(const QDomDocument &doc);

/// The bytes of @p doc in the layout above, in the encoding its declaration
/// names (UTF-8, declared so, for one this platform does not know), written
/// so that the program's readers read back every node as it stands. Empty, with @p why,
/// when no form of it reads back (a name, a comment or an instruction the
/// encoding cannot hold, a section that must stand beside a text that holds
/// "]]>").
KAVRIN_CORE_EXPORT QByteArray EncodeDomDocument(const QDomDocument &doc, QString *why = nullptr);

/// Writes EncodeDomDocument(@p doc) to @p path through SaveXmlBytes(), once
/// every node reads back as written. False, with the reason in @p error and
/// its kind in @p failure, when the document cannot be encoded or read back
/// (WouldNotReadBack) or SaveXmlBytes() fails.
KAVRIN_CORE_EXPORT bool SaveDomDocument(const QDomDocument &doc, const QString &path,
                                        QString *error = nullptr, SaveFailure *failure = nullptr,
                                        SavedFile *saved = nullptr);

} // namespace KavrinGUIToolkit
