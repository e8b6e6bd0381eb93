/*
 * Wraps Qt DOM elements for reading and editing the program's XML data files, and opens such files
 * with a check of their root element. Each XmlNode holds an element together with its owning
 * document, so the nodes handed out by childAt, childByName and addChild edit the same tree, and
 * save() writes that shared document. openXmlDataFile() decides whether to create a missing or
 * empty file, and then reads it back through readXmlDataFile(). readXmlDataFile() opens, parses
 * and checks the root tag in that order, and stops at the first failure.
 */
#include "XmlNode.h"

#include "CoreLogging.h"

#include <File.h>
#include <XmlRead.h>
#include <XmlSplice.h>

#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFile>

using KavrinGUIToolkit::FileState;

XmlNode::XmlNode(const QDomElement &element, const QDomDocument &document)
    : m_element(element), m_document(document)
{
}

bool XmlNode::load(const QString &path)
{
    QFile file;
    if (KavrinGUIToolkit::OpenRegularFile(file, path) != KavrinGUIToolkit::FileState::Regular)
        return false;
    read(file);
    return true;
}

void XmlNode::read(QIODevice &device)
{
    // A fresh document keeps other nodes' handles on the previous one valid.
    QDomDocument doc;
    QByteArray bytes;
    // Parsing is tried only when the bytes were read. Either failure leaves doc empty, so
    // m_element becomes a null element and every later query on this node finds nothing.
    m_parsed = KavrinGUIToolkit::ReadXmlBytes(device, &bytes) &&
               KavrinGUIToolkit::ParseXmlBytes(bytes, &doc);
    m_document = doc;
    m_element = m_document.documentElement();
}

bool XmlNode::save(const QString &path, QString *error, KavrinGUIToolkit::SaveFailure *failure,
                   KavrinGUIToolkit::SavedFile *saved) const
{
    return KavrinGUIToolkit::SaveDomDocument(m_document, path, error, failure, saved);
}

bool XmlNode::createRoot(const QString &tag)
{
    // The declaration is appended before the root so that it precedes it in the saved file.
    // openXmlDataFile calls this on a fresh node, whose document holds nothing yet.
    m_document.appendChild(m_document.createProcessingInstruction(
        QStringLiteral("xml"),
        KavrinGUIToolkit::XmlDeclarationData(QLatin1String(KavrinGUIToolkit::kDataFileEncoding))));
    m_element = m_document.createElement(tag);
    m_document.appendChild(m_element);
    // A created document reports parsed() as true, like a file that was loaded and parsed.
    m_parsed = true;
    return true;
}

int XmlNode::childCount() const
{
    int count = 0;
    // Only element children count, so text, comments and processing instructions between entries
    // do not shift positions; childAt counts the same way.
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            ++count;
    }
    return count;
}

XmlNode XmlNode::childAt(int index) const
{
    // A negative index or a null node gives a null node, and so does an index at or past
    // childCount() once the walk ends. With the children text, <A/>, comment, <B/>, childAt(1) is
    // B.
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

namespace {

// Pre-order walk over the element descendants of @p root; @p visit returns
// true to stop.
template <typename Visit> void walkDescendants(const QDomElement &root, Visit visit)
{
    // Goes into the first child before moving on to siblings. When an element has no next sibling,
    // the walk climbs until an ancestor has one, and it stops on reaching root again. For
    // <R><A><B/></A><C/></R> the visits are A, B, C: after B it climbs to A, takes A's sibling C,
    // then climbs to R and returns.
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
            // Climbing past the top element gives a null element, which also ends the walk.
            e = e.parentNode().toElement();
            if (e.isNull() || e == root)
                return;
        }
    }
}

} // namespace

XmlNode XmlNode::childByName(const QString &tag) const
{
    // Unlike childAt, the search covers all descendants and not just direct children. A matching
    // grandchild under an earlier child comes before a matching child that follows it.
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
    // The result always has one slot per tag, with a null node where nothing matched, even when
    // this node is null.
    QVector<XmlNode> found(tags.size());
    if (m_element.isNull() || !m_element.hasChildNodes())
        return found;
    qsizetype missing = tags.size();
    walkDescendants(m_element, [&](const QDomElement &e) {
        const QString name = e.tagName();
        for (qsizetype i = 0; i < tags.size(); ++i) {
            // Each slot is checked on its own, so a tag listed twice fills both slots from the
            // same element; missing drops once per slot. With the tags {"A","B","A"}, the first A
            // element fills slots 0 and 2.
            if (found.at(i).isNull() && tags.at(i) == name) {
                found[i] = XmlNode(e, m_document);
                --missing;
            }
        }
        return missing == 0;
    });
    return found;
}

XmlNode XmlNode::nextSiblingElement() const
{
    const QDomElement next = m_element.nextSiblingElement();
    return next.isNull() ? XmlNode() : XmlNode(next, m_document);
}

XmlNode XmlNode::addChild(const QString &tag)
{
    XmlNode child;
    // The child shares the document even when this node is null; it is then a null node tied to
    // the same tree.
    child.m_document = m_document;
    if (m_element.isNull())
        return child;
    child.m_element = m_document.createElement(tag);
    m_element.appendChild(child.m_element);
    return child;
}

bool XmlNode::setText(const QString &text)
{
    if (m_element.isNull())
        return false;
    // Only the first text child is changed. Any further text nodes, such as text after a nested
    // element, keep their data.
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText()) {
            n.toText().setData(text);
            return true;
        }
    }
    // With no text child, the new text node goes after any element children.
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
    // Only the first text node is read, so text split by a child element gives the part before
    // that element.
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
    int i = 0;
    // The index counts every child node, text and comments included. With the children "\n  " and
    // <A/>, index 1 removes A and index 0 removes the white space. An index past the end removes
    // nothing.
    for (QDomNode n = m_element.firstChild(); !n.isNull(); n = n.nextSibling(), ++i) {
        if (i == index) {
            m_element.removeChild(n);
            return;
        }
    }
}

bool XmlNode::removeChild(const XmlNode &child)
{
    if (m_element.isNull() || child.m_element.isNull() || child.m_element.parentNode() != m_element)
        return false;
    m_element.removeChild(child.m_element);
    return true;
}

void XmlNode::removeChildByTag(const QString &tag)
{
    // Only direct children are searched, and only the first one with the tag is removed.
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
    if (m_element.isNull())
        return false;
    m_element.setAttribute(name, value);
    return true;
}

QString XmlNode::attribute(const QString &name, const QString &defaultValue) const
{
    return m_element.attribute(name, defaultValue);
}

XmlFileProblem readXmlDataFile(XmlNode &root, const QString &path, const QString &rootTag)
{
    QFile file;
    QString reason;
    // Every problem except Missing is logged with OpenDataFile's reason; a missing file is
    // returned silently.
    if (const XmlFileProblem problem = KavrinGUIToolkit::OpenDataFile(file, path, &reason);
        problem != XmlFileProblem::None) {
        if (problem != XmlFileProblem::Missing)
            qCDebug(lcCore, "file %s, left untouched: %s", qUtf8Printable(reason),
                    qUtf8Printable(path));
        return problem;
    }
    // read() replaces root's document even when parsing fails, so after Damaged, root holds an
    // empty document.
    root.read(file);
    if (!root.parsed()) {
        qCDebug(lcCore) << "file does not parse, left untouched:" << path;
        return XmlFileProblem::Damaged;
    }
    // Any well-formed file would otherwise do: a foreign file's elements
    // would be read as entries, and saving would write into it.
    if (!root.tagIs(rootTag)) {
        qCDebug(lcCore) << "file has the root element" << root.name() << "instead of" << rootTag
                        << ", left untouched:" << path;
        return XmlFileProblem::Damaged;
    }
    return XmlFileProblem::None;
}

bool openXmlDataFile(XmlNode &root, const QString &path, const QString &rootTag,
                     XmlFileProblem *problem)
{
    XmlFileProblem found = XmlFileProblem::None;
    qint64 size = 0;
    const FileState state = KavrinGUIToolkit::StateOfFile(path, &size);
    // Only a regular file counts as empty: a pipe or a device has no size
    // either, and is read, as damaged, rather than replaced.
    if (state != FileState::Missing && (state != FileState::Regular || size > 0)) {
        found = readXmlDataFile(root, path, rootTag);
    } else {
        // The fresh document is written to disk and then read back through readXmlDataFile, so
        // root always comes from the file's bytes and passes the same root check. If saving fails,
        // the result is Missing and root is left as it was.
        XmlNode fresh;
        fresh.createRoot(rootTag);
        if (!fresh.save(path))
            found = XmlFileProblem::Missing;
        else
            found = readXmlDataFile(root, path, rootTag);
    }
    if (problem)
        *problem = found;
    return found == XmlFileProblem::None;
}
