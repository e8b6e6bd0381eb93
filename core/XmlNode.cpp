/*
 * Wraps a DOM element, its document and, for a document read entry by entry, an XmlEntries object
 * that is shared with the nodes of its entries. Most methods first ask isReadByEntry(). On that
 * root, counting, finding, adding and removing children go through XmlEntries, and each child
 * comes back as a node whose document is its entry's own. Other nodes work on the DOM directly.
 * read() picks one of the two forms from the scan's result, and save() passes an entry-read root
 * to XmlEntries::save().
 */
#include "XmlNode.h"

#include "XmlEntries.h"

#include <File.h>
#include <XmlRead.h>
#include <XmlSave.h>

#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFile>

XmlNode::XmlNode(const QDomElement &element, const QDomDocument &document,
                 std::shared_ptr<XmlEntries> entries)
    : m_element(element), m_document(document), m_entries(std::move(entries))
{
}

// The node carries the shared entries pointer, which lets nextSiblingElement() find the entry's
// position and step to the next entry.
XmlNode XmlNode::entryNode(const QDomDocument &entry) const
{
    if (entry.isNull())
        return XmlNode();
    return XmlNode(entry.documentElement(), entry, m_entries);
}

// True only for the root itself: an entry node shares m_entries, but its document is its entry's
// own, not the root document.
bool XmlNode::isReadByEntry() const
{
    return m_entries && m_document == m_entries->rootDocument();
}

const QByteArray *XmlNode::bytesAsRead() const
{
    return isReadByEntry() ? m_entries->bytesAsRead() : nullptr;
}

bool XmlNode::load(const QString &path)
{
    QFile file;
    // Only a regular file is read; true says it was read, not that it parsed, which m_parsed
    // records.
    if (KavrinGUIToolkit::OpenRegularFile(file, path) != KavrinGUIToolkit::FileState::Regular)
        return false;
    read(file);
    return true;
}

void XmlNode::read(QIODevice &device, XmlEntryScan scan)
{
    m_entries.reset();
    // A fresh document keeps other nodes' handles on the previous one valid.
    QDomDocument doc;
    QByteArray bytes;
    m_parsed = KavrinGUIToolkit::ReadXmlBytes(device, &bytes);
    // The scan runs only on bytes that were read without error; when there is no scan or it
    // declines, the whole file is parsed into one DOM, and m_parsed then also needs that parse to
    // succeed.
    if (XmlEntrySpans spans; m_parsed && scan && scan(bytes, spans)) {
        m_entries = std::make_shared<XmlEntries>(std::move(bytes), std::move(spans));
        doc = m_entries->rootDocument();
    } else {
        m_parsed = m_parsed && KavrinGUIToolkit::ParseXmlBytes(bytes, &doc);
    }
    m_document = doc;
    m_element = m_document.documentElement();
}

bool XmlNode::save(const QString &path, QString *error, KavrinGUIToolkit::SaveFailure *failure,
                   KavrinGUIToolkit::SavedFile *saved) const
{
    if (isReadByEntry())
        return m_entries->save(path, error, failure, saved);
    return KavrinGUIToolkit::SaveDomDocument(m_document, path, error, failure, saved);
}

bool XmlNode::createRoot(const QString &tag)
{
    // Dropping m_entries alone would leave m_document as the entries' root document, so the
    // document is replaced as well before the declaration and the root are added.
    if (m_entries) {
        m_entries.reset();
        m_document = QDomDocument();
    }
    m_document.appendChild(m_document.createProcessingInstruction(
        QStringLiteral("xml"),
        KavrinGUIToolkit::XmlDeclarationData(QLatin1String(KavrinGUIToolkit::kDataFileEncoding))));
    m_element = m_document.createElement(tag);
    m_document.appendChild(m_element);
    m_parsed = true;
    return true;
}

int XmlNode::childCount() const
{
    // On an entry-read root this is the number of entries; otherwise only element children count,
    // not text or comments.
    if (isReadByEntry())
        return m_entries->count();
    int count = 0;
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            ++count;
    }
    return count;
}

XmlNode XmlNode::childAt(int index) const
{
    // take() parses and keeps the entry, so even reading through childAt() clears the entries'
    // bytesAsRead(); readChildAt() avoids that.
    if (isReadByEntry())
        return entryNode(m_entries->take(index));
    if (m_element.isNull() || index < 0)
        return XmlNode();
    int i = 0;
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        if (i == index)
            return XmlNode(n.toElement(), m_document);
        ++i;
    }
    return XmlNode();
}

XmlNode XmlNode::readChildAt(int index) const
{
    if (!isReadByEntry())
        return childAt(index);
    // The node returned here has no entries pointer, so nextSiblingElement() on it looks only
    // inside that entry's own document and finds nothing.
    const QDomDocument entry = m_entries->peek(index);
    return entry.isNull() ? XmlNode() : XmlNode(entry.documentElement(), entry);
}

namespace {

// Pre-order walk over the element descendants of @p root; @p visit returns
// true to stop.
template <typename Visit> void walkDescendants(const QDomElement &root, Visit visit)
{
    // For a root holding a (which holds b) and then c, the visits are a, b, c: down to the first
    // child when there is one, otherwise on to the next sibling, climbing up as needed.
    QDomElement e = root.firstChildElement();
    while (!e.isNull()) {
        if (visit(e))
            return;
        const QDomElement child = e.firstChildElement();
        if (!child.isNull()) {
            e = child;
            continue;
        }
        for (;;) {
            const QDomElement next = e.nextSiblingElement();
            if (!next.isNull()) {
                e = next;
                break;
            }
            // Climbing stops on reaching root, so siblings of root are never visited.
            e = e.parentNode().toElement();
            if (e.isNull() || e == root)
                return;
        }
    }
}

} // namespace

XmlNode XmlNode::childByName(const QString &tag) const
{
    // Each entry passed on the way is taken through childAt(), so a search parses and keeps every
    // entry up to the match.
    if (isReadByEntry()) {
        // In document order: each entry, then what it holds.
        for (int i = 0; i < m_entries->count(); ++i) {
            const XmlNode entry = childAt(i);
            if (entry.tagIs(tag))
                return entry;
            if (XmlNode found = entry.childByName(tag); !found.isNull())
                return found;
        }
        return XmlNode();
    }
    if (m_element.isNull() || !m_element.hasChildNodes())
        return XmlNode();
    // First descendant element with the tag in document order, walked over
    // elements only so the search stops at the first match.
    XmlNode found;
    walkDescendants(m_element, [&](const QDomElement &e) {
        if (e.tagName() != tag)
            return false;
        found = XmlNode(e, m_document);
        return true;
    });
    return found;
}

QVector<XmlNode> XmlNode::childrenByName(const QVector<QString> &tags) const
{
    // Results line up with tags by position, and a tag that is not found leaves a null node; a tag
    // listed twice fills both of its slots from the same element.
    QVector<XmlNode> found(tags.size());
    if (isReadByEntry()) {
        for (qsizetype i = 0; i < tags.size(); ++i)
            found[i] = childByName(tags.at(i));
        return found;
    }
    if (m_element.isNull() || !m_element.hasChildNodes())
        return found;
    qsizetype missing = tags.size();
    walkDescendants(m_element, [&](const QDomElement &e) {
        const QString name = e.tagName();
        for (qsizetype i = 0; i < tags.size(); ++i) {
            if (found.at(i).isNull() && tags.at(i) == name) {
                found[i] = XmlNode(e, m_document);
                --missing;
            }
        }
        // The walk ends as soon as every slot is filled.
        return missing == 0;
    });
    return found;
}

XmlNode XmlNode::nextSiblingElement() const
{
    // An entry node steps to the following entry by position; past the last entry take() gives a
    // null document, and so a null node.
    if (m_entries && !isReadByEntry()) {
        const int index = m_entries->indexOf(m_document);
        return index < 0 ? XmlNode() : entryNode(m_entries->take(index + 1));
    }
    const QDomElement next = m_element.nextSiblingElement();
    return next.isNull() ? XmlNode() : XmlNode(next, m_document);
}

XmlNode XmlNode::addChild(const QString &tag)
{
    if (isReadByEntry())
        return entryNode(m_entries->append(tag));
    // With a null element, the returned child has only the document, so setText() and
    // setAttribute() on it return false.
    XmlNode child;
    child.m_document = m_document;
    if (m_element.isNull())
        return child;
    child.m_element = m_document.createElement(tag);
    m_element.appendChild(child.m_element);
    return child;
}

bool XmlNode::setText(const QString &text)
{
    // Refused on the entry-read root. Otherwise only the first text child is changed, and any
    // later text nodes keep their data.
    if (m_element.isNull() || isReadByEntry())
        return false;
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            n.toText().setData(text);
            return true;
        }
    }
    m_element.appendChild(m_document.createTextNode(text));
    return true;
}

bool XmlNode::setInt(int value)
{
    return setText(QString::number(value, 10));
}

QString XmlNode::text() const
{
    QString value;
    getText(value);
    return value;
}

bool XmlNode::getText(QString &text) const
{
    // Only the first text child is read; without one, @p text is left as it was and the result is
    // false, so text() gives an empty string.
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            text = n.toText().data();
            return true;
        }
    }
    return false;
}

void XmlNode::removeChildAt(int index)
{
    // The root of a document read entry by entry holds its entries alone.
    if (isReadByEntry()) {
        m_entries->remove(index);
        return;
    }
    int i = 0;
    // Unlike childAt(), this index counts every child node, text and comments included.
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling(), ++i) {
        if (i == index) {
            m_element.removeChild(n);
            return;
        }
    }
}

bool XmlNode::removeChild(const XmlNode &child)
{
    if (isReadByEntry()) {
        // A child of another entries object, or a node inside an entry rather than the entry's own
        // element, is refused.
        const int index = child.m_entries == m_entries ? m_entries->indexOf(child.m_document) : -1;
        if (index < 0 || child.m_element != child.m_document.documentElement())
            return false;
        m_entries->remove(index);
        return true;
    }
    if (m_element.isNull() || child.m_element.isNull() || child.m_element.parentNode() != m_element)
        return false;
    m_element.removeChild(child.m_element);
    return true;
}

void XmlNode::removeChildByTag(const QString &tag)
{
    if (isReadByEntry()) {
        for (int i = 0; i < m_entries->count(); ++i) {
            // nameAt() reads an untaken entry's name from its bytes, so the search parses nothing;
            // only the first entry with the tag is removed.
            if (m_entries->nameAt(i) == tag) {
                m_entries->remove(i);
                return;
            }
        }
        return;
    }
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.toElement().tagName() == tag) {
            m_element.removeChild(n);
            return;
        }
    }
}

bool XmlNode::tagIs(const QString &tag) const
{
    return m_element.tagName() == tag;
}

QString XmlNode::name() const
{
    return m_element.nodeName();
}

bool XmlNode::setAttribute(const QString &name, const QString &value)
{
    // Refused on the entry-read root: XmlEntries::save() writes the root tag from its name alone,
    // so an attribute set on the root document would never be written.
    if (m_element.isNull() || isReadByEntry())
        return false;
    m_element.setAttribute(name, value);
    return true;
}

QString XmlNode::attribute(const QString &name, const QString &defaultValue) const
{
    return m_element.attribute(name, defaultValue);
}
