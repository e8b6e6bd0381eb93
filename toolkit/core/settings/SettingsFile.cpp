/*
 * Reads a settings file once, in the constructor, and records why it is unusable: the problem from
 * OpenDataFile, a parse error with its line and column, or a root other than "Configs". The parsed
 * document is kept only when every check passes; otherwise Settings, Elements and WriteValue see
 * an empty document. Settings lists the root's children, Elements flattens the tree with depths,
 * and WriteValue edits one value and saves the whole document.
 */
#include "SettingsFile.h"

#include "File.h"
#include "XmlRead.h"
#include "XmlSplice.h"

#include <QDomElement>
#include <QFile>

namespace KavrinGUIToolkit {

namespace {

const QString kRootTag = QStringLiteral("Configs");
const QString kValueTag = QStringLiteral("Value");

QString ownText(const QDomElement &element)
{
    QString text;
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText() || n.isCDATASection())
            text += n.toCharacterData().data();
    }
    return text;
}

// Pre-order walk: for <Configs><A><B/></A><C/></Configs>, starting at depth 1, it gives A 1, B 2,
// C 1.
void collect(const QDomElement &parent, int depth, QVector<CSettingsFile::Element> &out)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        out.append({e.tagName(), ownText(e), depth});
        collect(e, depth + 1, out);
    }
}

} // namespace

CSettingsFile::CSettingsFile(const QString &path) : m_path(path)
{
    QFile file;
    QString reason;
    m_problem = OpenDataFile(file, path, &reason);
    if (m_problem != XmlFileProblem::None) {
        if (m_problem == XmlFileProblem::Damaged)
            m_detail = reason;
        return;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // Preset to Damaged so that each early return below reports it; only a passing root check
    // resets it to None.
    m_problem = XmlFileProblem::Damaged;
    if (!ReadXmlDocument(file, &document, &message, &line, &column)) {
        m_detail = QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message);
        return;
    }
    // Another program's well-formed file would otherwise pass for settings:
    // its elements would be read as keys.
    const QString root = document.documentElement().tagName();
    if (root != kRootTag) {
        m_detail = QStringLiteral("the root element is %1, not %2").arg(root, kRootTag);
        return;
    }
    m_problem = XmlFileProblem::None;
    m_document = document;
}

QVector<CSettingsFile::Setting> CSettingsFile::Settings() const
{
    QVector<Setting> out;
    const QDomElement root = m_document.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QDomElement value = e.firstChildElement(kValueTag);
        // A setting without a "Value" child still appears, with empty text and hasValue false.
        out.append({e.tagName(), ownText(value), !value.isNull()});
    }
    return out;
}

QVector<CSettingsFile::Element> CSettingsFile::Elements() const
{
    QVector<Element> out;
    collect(m_document.documentElement(), 1, out);
    return out;
}

bool CSettingsFile::WriteValue(const QString &name, const QString &value)
{
    if (m_problem != XmlFileProblem::None)
        return false;
    // Only the first child with that name is searched; a missing setting or a missing "Value"
    // leaves a null node.
    QDomElement valueNode =
        m_document.documentElement().firstChildElement(name).firstChildElement(kValueTag);
    if (valueNode.isNull())
        return false;
    // Only text and CDATA children are replaced, so child elements of "Value" stay.
    for (QDomNode n = valueNode.firstChild(); !n.isNull();) {
        const QDomNode next = n.nextSibling();
        if (n.isText() || n.isCDATASection())
            valueNode.removeChild(n);
        n = next;
    }
    valueNode.appendChild(m_document.createTextNode(value));
    // The edit is already in the document, so it stays in memory even when the save fails.
    return SaveDomDocument(m_document, m_path);
}

} // namespace KavrinGUIToolkit
