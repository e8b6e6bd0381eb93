// The DOM node the settings files are read and written through, and how a data file is opened.
#pragma once

#include <XmlFileProblem.h>

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

class QIODevice;

namespace KavrinGUIToolkit {
enum class SaveFailure;
struct SavedFile;
} // namespace KavrinGUIToolkit

/// Why a data file of the program folder was not taken as data; the same
/// kinds as the toolkit's settings reader gives for Setup.xml.
using XmlFileProblem = KavrinGUIToolkit::XmlFileProblem;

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
    /// document, as load() does with a file.
    void read(QIODevice &device);
    /// True when the last load() or read() parsed the whole file; false when
    /// it did not (the document is then empty).
    bool parsed() const { return m_parsed; }
    /// Writes the document in the encoding its declaration names (GB2312 for
    /// the program's files), atomically, through the one writer,
    /// KavrinGUIToolkit::SaveDomDocument(). False when the file cannot be
    /// written or its bytes would not read back as the document stands
    /// (beyond the reader's limits, or a node that cannot be written as it
    /// stands); @p error then gives the reason and @p failure its kind, and
    /// the old file is as it was.
    bool save(const QString &path, QString *error = nullptr,
              KavrinGUIToolkit::SaveFailure *failure = nullptr,
              KavrinGUIToolkit::SavedFile *saved = nullptr) const;
    /// Starts a new document with the GB2312 declaration and the root @p tag.
    bool createRoot(const QString &tag);

    bool isNull() const { return m_element.isNull(); }
    int childCount() const;
    XmlNode childAt(int index) const;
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
    XmlNode(const QDomElement &element, const QDomDocument &document);

    QDomElement m_element;
    QDomDocument m_document;
    bool m_parsed = true;
};

/// Reads the existing data file at @p path into @p root and checks that its
/// root element is @p rootTag. Anything but None means the file must not be
/// taken as data; @p root may then hold what was read of it. Never writes.
XmlFileProblem readXmlDataFile(XmlNode &root, const QString &path, const QString &rootTag);

/// Opens the program's XML data file at @p path into @p root. A missing or
/// empty (0-byte regular) file is created with the declaration and an empty
/// @p rootTag element. A file that exists but cannot be read, is no regular
/// file (Damaged), does not parse or has another root element is left
/// exactly as it is on disk, and the result is false: callers then stay
/// closed and never write it back. @p problem, when given, says why the
/// result is false (None when true).
bool openXmlDataFile(XmlNode &root, const QString &path, const QString &rootTag,
                     XmlFileProblem *problem = nullptr);
