#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

#include <memory>
#include <utility>

class QIODevice;
class XmlEntries;

namespace KavrinGUIToolkit {
enum class SaveFailure;
struct SavedFile;
}

/// Where the elements directly under the root element stand in the bytes of
/// a document that may be read entry by entry (XmlNode::read()).
struct XmlEntrySpans
{
    /// The XML declaration the bytes start with, as it stands in them.
    QByteArray declaration;
    /// The root element's name, of ASCII letters, digits, '_', '-' and '.'.
    QString root;
    /// Each element under the root (an entry), in order: the offset of its
    /// "<", and the offset just past its end.
    QVector<std::pair<qsizetype, qsizetype>> entries;
};

/// Tells whether the bytes of a document, as ReadXmlBytes() gave them, may be
/// read entry by entry, filling @p spans: only when they are well-formed,
/// start with their declaration, the root element holds nothing but
/// elements and white space, and each entry parses alone (with the
/// declaration before it) into what the whole document holds of it.
using XmlEntryScan = bool (*)(const QByteArray &bytes, XmlEntrySpans &spans);

/// A DOM element paired with the document that owns it. Copies share the same
/// nodes: a change made through one copy is seen through all of them.
/// Positions count element children (childAt, childCount) except for
/// removeChildAt, which counts child nodes of every kind.
class XmlNode
{
public:
    XmlNode() = default;

    /// Reads the file into this node's document; true whenever the file could
    /// be opened, whether or not it parsed. A null or unreadable path, and one
    /// that is no regular file (KavrinGUIToolkit::OpenRegularFile()), leaves
    /// the node as it was.
    bool load(const QString &path);
    /// Reads the rest of @p device, open for reading, into this node's
    /// document, as load() does with a file. With @p scan, bytes the scan
    /// takes are read entry by entry: the root element at once, each element
    /// under it (an entry) only once childAt() or addChild() on the root
    /// hands it out for a change, and an entry no change touched is saved as
    /// the bytes it was read from. A document of many entries then costs
    /// little more than its bytes, instead of a parsed tree many times their
    /// size. On such a root, setText() and setAttribute() are refused: the
    /// root holds entries alone.
    void read(QIODevice &device, XmlEntryScan scan = nullptr);
    /// True when the last load() parsed the whole file; false after a parse
    /// error (the document then holds only what was parsed before it).
    bool parsed() const { return m_parsed; }
    /// Writes the document in the encoding its declaration names (GB2312 for
    /// the program's files), atomically, through
    /// KavrinGUIToolkit::SaveDomDocument(). False when the file cannot be
    /// written or its bytes would not read back (beyond the reader's limits,
    /// or text that cannot be written as it stands); @p error then gives the
    /// reason and @p failure its kind, and the old file is as it was.
    bool save(const QString &path, QString *error = nullptr,
              KavrinGUIToolkit::SaveFailure *failure = nullptr,
              KavrinGUIToolkit::SavedFile *saved = nullptr) const;
    /// Starts a new document with the GB2312 declaration and the root @p tag.
    bool createRoot(const QString &tag);

    bool isNull() const { return m_element.isNull(); }
    int childCount() const;
    XmlNode childAt(int index) const;
    /// childAt() for a step that only reads: on the root of a document read
    /// entry by entry, an entry not handed out for a change is parsed for
    /// the reader alone and not kept, so a change made through the node is
    /// not saved. Elsewhere the same as childAt().
    XmlNode readChildAt(int index) const;
    /// True on the root of a document read entry by entry.
    bool isReadByEntry() const;
    /// On the root of a document read entry by entry, while no entry was
    /// handed out for a change, added or removed since it was read or last
    /// saved: the bytes it was read from or saved as, which hold it as it
    /// stands. Null otherwise.
    const QByteArray *bytesAsRead() const;
    XmlNode childByName(const QString &tag) const;
    /// childByName() for several tags in one walk: element i of the result is
    /// the first descendant with tags[i] (a null node when there is none).
    QVector<XmlNode> childrenByName(const QVector<QString> &tags) const;
    XmlNode addChild(const QString &tag);
    /// The next element among this node's siblings; a null node when none.
    XmlNode nextSiblingElement() const;

    bool setText(const QString &text);
    bool setInt(int value);
    QString text() const;
    bool getText(QString &text) const;

    void removeChildAt(int index);
    /// Removes @p child when it is a child of this node; false otherwise.
    bool removeChild(const XmlNode &child);
    void removeChildByTag(const QString &tag);

    bool tagIs(const QString &tag) const;
    QString name() const;
    bool setAttribute(const QString &name, const QString &value);
    QString attribute(const QString &name, const QString &defaultValue = QString()) const;

private:
    XmlNode(const QDomElement &element, const QDomDocument &document,
            std::shared_ptr<XmlEntries> entries = nullptr);
    /// The node of entry @p entry of this root's document.
    XmlNode entryNode(const QDomDocument &entry) const;

    QDomElement m_element;
    QDomDocument m_document;
    bool m_parsed = true;
    // The entries of a document read entry by entry, on its root (whose
    // element holds none of them) and on its entries, each an element of a
    // document of its own.
    std::shared_ptr<XmlEntries> m_entries;
};
