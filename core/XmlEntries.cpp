/*
 * Holds the bytes of a document read entry by entry, where each entry stands in them, and a parsed
 * document for each entry a caller takes or adds. take() parses an entry and keeps its document
 * for changes, while peek() parses a copy for a reader and keeps nothing. take(), append() and
 * remove() each mark the bytes as no longer current. save() writes the declaration, the root
 * element and each entry, either as its original bytes or as its encoded document; on success the
 * written bytes become the source and every entry is an untaken span again.
 */
#include "XmlEntries.h"

#include "CoreLogging.h"

#include <XmlRead.h>
#include <XmlSave.h>

XmlEntries::XmlEntries(QByteArray bytes, XmlEntrySpans spans)
    : m_bytes(std::move(bytes)), m_declaration(std::move(spans.declaration)),
      m_root(std::move(spans.root))
{
    // The root document holds only the declaration and an empty root element; XmlNode tells an
    // entry-read root by comparing its document with this one.
    m_rootDocument = parse('<' + m_root.toLatin1() + "/>");
    m_entries.reserve(size_t(spans.entries.size()));
    // Each entry starts with a null document, meaning its span of m_bytes stands for it.
    for (const auto &[from, to] : std::as_const(spans.entries))
        m_entries.push_back({from, to, QDomDocument()});
}

// The file's declaration is put before the entry, so the entry parses with the file's encoding; a
// failure is only logged, and the document is returned anyway.
QDomDocument XmlEntries::parse(const QByteArray &entry) const
{
    QDomDocument document;
    QString error;
    // The scan that split the bytes took only entries that parse alone.
    if (!KavrinGUIToolkit::ParseXmlBytes(m_declaration + entry, &document, &error))
        qCWarning(lcCore) << "an entry read on its own does not parse:" << error;
    return document;
}

// An index out of range gives a null document. The parsed document is stored in the entry, so
// later take() calls return the same document and changes made through it reach save(); the first
// take clears m_asRead even if nothing is then changed.
QDomDocument XmlEntries::take(int index)
{
    if (index < 0 || index >= count())
        return QDomDocument();
    Entry &entry = m_entries[size_t(index)];
    if (entry.document.isNull()) {
        m_asRead = false;
        entry.document = parse(m_bytes.mid(entry.from, entry.to - entry.from));
    }
    return entry.document;
}

// Nothing parsed here is stored, so reading does not clear m_asRead; changes to a copy parsed for
// an untaken entry are not saved.
QDomDocument XmlEntries::peek(int index) const
{
    if (index < 0 || index >= count())
        return QDomDocument();
    const Entry &entry = m_entries[size_t(index)];
    if (!entry.document.isNull())
        return entry.document;
    return parse(m_bytes.mid(entry.from, entry.to - entry.from));
}

QDomDocument XmlEntries::append(const QString &tag)
{
    m_asRead = false;
    // The declaration parsed as the file's, then the element in place of a
    // stand-in, whatever its name.
    QDomDocument document = parse(QByteArrayLiteral("<e/>"));
    document.replaceChild(document.createElement(tag), document.documentElement());
    // The span 0..0 is never read: an added entry always has a document, and save() encodes that
    // document.
    m_entries.push_back({0, 0, document});
    return document;
}

// QDomDocument handles compare equal only when they share one document, so only documents handed
// out by take() or append() are found; untaken entries hold null documents.
int XmlEntries::indexOf(const QDomDocument &entry) const
{
    if (entry.isNull())
        return -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].document == entry)
            return int(i);
    }
    return -1;
}

QString XmlEntries::nameAt(int index) const
{
    if (index < 0 || index >= count())
        return QString();
    const Entry &entry = m_entries[size_t(index)];
    if (!entry.document.isNull())
        return entry.document.documentElement().tagName();
    // "<Name>", "<Name/>" or "<Name " and ASCII: the scan took no other.
    qsizetype end = entry.from + 1;
    for (; end < entry.to; ++end) {
        const char c = m_bytes.at(end);
        if (c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            break;
    }
    return QString::fromLatin1(m_bytes.mid(entry.from + 1, end - entry.from - 1));
}

void XmlEntries::remove(int index)
{
    if (index < 0 || index >= count())
        return;
    m_asRead = false;
    // Later entries move down by one, so an index held from before the call then names the next
    // entry.
    m_entries.erase(m_entries.begin() + index);
}

bool XmlEntries::save(const QString &path, QString *error, KavrinGUIToolkit::SaveFailure *failure,
                       KavrinGUIToolkit::SavedFile *saved)
{
    const auto fail = [&](const QString &why, KavrinGUIToolkit::SaveFailure kind) {
        if (error)
            *error = why;
        if (failure)
            *failure = kind;
        return false;
    };
    // As the whole document would be written: line breaks between the
    // root's elements, where the reading drops them.
    const QByteArray root = m_root.toLatin1();
    QByteArray out;
    out.reserve(m_bytes.size() + 2 * root.size() + 16);
    out += m_declaration;
    out += '\n';
    // Where each entry stands in the bytes saved.
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    spans.reserve(m_entries.size());
    bool readsBack = true;
    // With no entries, the root is written as one self-closing element.
    if (m_entries.empty()) {
        out += '<' + root + "/>\n";
    } else {
        out += '<' + root + ">\n";
        // What an entry's own document encodes to starts with the
        // declaration and a line break.
        const QByteArray head = m_declaration + '\n';
        for (const Entry &entry : m_entries) {
            // Each entry's span is recorded before its line break, so the spans match the new
            // bytes once the save succeeds.
            const qsizetype from = out.size();
            if (entry.document.isNull()) {
                out.append(m_bytes.constData() + entry.from, entry.to - entry.from);
            } else {
                QString why;
                const QByteArray bytes = KavrinGUIToolkit::EncodeDomDocument(entry.document, &why);
                if (bytes.isEmpty() && !why.isEmpty())
                    return fail(QStringLiteral("the document would not read back: ") + why,
                                KavrinGUIToolkit::SaveFailure::WouldNotReadBack);
                // The entry's encoding must be the declaration line, the element and a final line
                // break; head.size() bytes are cut from the front and one from the end, so only
                // the element is spliced in.
                if (!bytes.startsWith(head) || !bytes.endsWith('\n'))
                    return fail(QStringLiteral("an entry was not written as its document"),
                                KavrinGUIToolkit::SaveFailure::Other);
                out.append(bytes.constData() + head.size(), bytes.size() - head.size() - 1);
                // The flag stays true only while every encoded entry is expected to read back as
                // encoded; SaveXmlBytes() receives it.
                readsBack = readsBack && KavrinGUIToolkit::ReadsBackAsEncoded(entry.document);
            }
            spans.emplace_back(from, out.size());
            out += '\n';
        }
        out += "</" + root + ">\n";
    }
    // Nothing of this object has changed yet, so a failed write leaves the document as it was.
    if (!KavrinGUIToolkit::SaveXmlBytes(out, readsBack, path, error, failure, saved))
        return false;
    m_bytes = std::move(out);
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i] = {spans[i].first, spans[i].second, QDomDocument()};
    m_asRead = true;
    return true;
}
