#pragma once

#include "XmlNode.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <vector>

namespace KavrinGUIToolkit {
enum class SaveFailure;
struct SavedFile;
}

/// The entries of a document read entry by entry (XmlNode::read()): the bytes
/// it was read from, where each entry stands in them, and the entries taken
/// for a change, each parsed into a document of its own (the declaration and
/// the entry). An entry is parsed only when it is taken; one never taken is
/// saved as the bytes it was read from.
class XmlEntries
{
public:
    XmlEntries(QByteArray bytes, XmlEntrySpans spans);

    /// A document of the declaration and the root element alone, empty.
    QDomDocument rootDocument() const { return m_rootDocument; }
    int count() const { return int(m_entries.size()); }

    /// The document of entry @p index, parsed and kept for a change; a null
    /// document when there is no such entry.
    QDomDocument take(int index);
    /// The document of entry @p index for a reader: the one taken, or else
    /// one parsed for the reader alone.
    QDomDocument peek(int index) const;
    /// A new entry @p tag after the last one.
    QDomDocument append(const QString &tag);
    /// The position of the taken or added entry whose document is
    /// @p entry; -1 when it is none of them.
    int indexOf(const QDomDocument &entry) const;
    /// The element name of entry @p index.
    QString nameAt(int index) const;
    void remove(int index);

    /// The bytes the document was read from or saved as, while they hold it
    /// as it stands: null once an entry was taken, added or removed.
    const QByteArray *bytesAsRead() const { return m_asRead ? &m_bytes : nullptr; }

    /// Writes the document to @p path through KavrinGUIToolkit::SaveXmlBytes():
    /// the declaration, the root element and its entries, each as the bytes
    /// it was read from or, once taken or added, as its document encodes. On
    /// success the saved bytes are the document's bytes from then on, and no
    /// entry counts as taken. False as SaveXmlBytes() says, with @p error and
    /// @p failure; the document is then as it was.
    bool save(const QString &path, QString *error, KavrinGUIToolkit::SaveFailure *failure,
              KavrinGUIToolkit::SavedFile *saved);

private:
    struct Entry
    {
        qsizetype from = 0;
        qsizetype to = 0;
        // Null until the entry is taken or added.
        QDomDocument document;
    };

    QDomDocument parse(const QByteArray &entry) const;

    QByteArray m_bytes;
    QByteArray m_declaration;
    QString m_root;
    QDomDocument m_rootDocument;
    std::vector<Entry> m_entries;
    bool m_asRead = true;
};
