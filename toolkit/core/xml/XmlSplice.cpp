#include "XmlSplice.h"

#include "XmlRead.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QVarLengthArray>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <atomic>

namespace KavrinGUIToolkit {

namespace {

bool isBlankText(QStringView text)
{
    return text.trimmed().isEmpty();
}

// The reference of @p c, without its '&' and ';': hexadecimal in capitals,
// but for the carriage return, written "#xd" as it always was.
QString hexReference(char32_t c)
{
    if (c == u'\r')
        return QStringLiteral("#xd");
    return QLatin1String("#x") + QString::number(uint(c), 16).toUpper();
}

// The nodes of a tree as the program's readers read them back, one line
// each: the form both sides of a save's check are put in.
QString elementLine(int depth, const QString &name, QVector<std::pair<QString, QString>> attributes)
{
    std::sort(attributes.begin(), attributes.end());
    QString line = QString(depth, QLatin1Char(' ')) + QLatin1Char('<') + name + QLatin1Char('>');
    for (const auto &[attribute, value] : std::as_const(attributes))
        line += QStringLiteral(" %1=\"%2\"").arg(attribute, value);
    return line;
}

QString dataLine(int depth, const char *kind, const QString &data)
{
    return QString(depth, QLatin1Char(' ')) + QLatin1String(kind) + QStringLiteral(" \"") + data +
           QLatin1Char('"');
}

// Writes trees in the program's layout through QXmlStreamWriter, which
// escapes texts and values and writes the tags; what it cannot do is done by
// hand, each where it stands. It notes, node by node, what reading the
// written text back gives.
class TreeWriter
{
public:
    explicit TreeWriter(const XmlTextCodec &codec) : m_codec(codec), m_writer(&m_out) {}

    /// Writes @p node at @p depth (0 for a node of the document); false,
    /// with why(), when it holds what the codec cannot write where it
    /// stands.
    bool write(const XmlTree &node, int depth)
    {
        switch (node.kind) {
        case XmlTree::Kind::Element:
            return element(node, depth);
        case XmlTree::Kind::Comment:
            return comment(node.data, depth);
        case XmlTree::Kind::Instruction:
            return instruction(node, depth);
        case XmlTree::Kind::Text:
        case XmlTree::Kind::CData: {
            const std::vector<XmlTree> run{node};
            return textRun(run, 0, 1, depth);
        }
        }
        return fail(QStringLiteral("a node of no kind"));
    }

    /// A line break, where the layout has one.
    void lineBreak() { m_writer.writeCharacters(QStringLiteral("\n")); }
    /// Text written by hand: the declaration.
    void raw(const QString &text) { m_out += text; }

    const QString &text() const { return m_out; }
    QString why() const { return m_why; }
    const QStringList &readBack() const { return m_readBack; }

private:
    bool fail(const QString &why)
    {
        m_why = why;
        return false;
    }

    bool name(const QString &name)
    {
        return m_codec.keepsAll(name) || fail(QStringLiteral("the name \"%1\"").arg(name));
    }

    bool element(const XmlTree &node, int depth)
    {
        if (!name(node.name))
            return false;
        m_writer.writeStartElement(node.name);
        QVector<std::pair<QString, QString>> read;
        for (const auto &[attribute, rawValue] : node.attributes) {
            if (!name(attribute))
                return false;
            const QString value = WithXmlCharsOnly(rawValue);
            if (m_codec.definesAll(value)) {
                m_writer.writeAttribute(attribute, value);
            } else {
                // The stream writer cannot put a reference in a value: the
                // value goes in by hand while its start tag is open.
                m_out += QLatin1Char(' ') + attribute + QStringLiteral("=\"") +
                         escapedValue(value) + QLatin1Char('"');
            }
            read.append({attribute, value});
        }
        m_readBack << elementLine(depth, node.name, read);
        if (node.children.empty()) {
            m_writer.writeEndElement();
            return true;
        }
        const bool holdsText =
            std::any_of(node.children.begin(), node.children.end(), [](const XmlTree &child) {
                return child.kind == XmlTree::Kind::Text || child.kind == XmlTree::Kind::CData;
            });
        for (size_t i = 0; i < node.children.size(); ++i) {
            const XmlTree &child = node.children[i];
            if (!holdsText)
                lineBreak();
            if (child.kind == XmlTree::Kind::Text || child.kind == XmlTree::Kind::CData) {
                size_t end = i + 1;
                while (end < node.children.size() &&
                       (node.children[end].kind == XmlTree::Kind::Text ||
                        node.children[end].kind == XmlTree::Kind::CData))
                    ++end;
                if (!textRun(node.children, i, end, depth + 1))
                    return false;
                i = end - 1;
            } else if (!write(child, depth + 1)) {
                return false;
            }
        }
        if (!holdsText)
            lineBreak();
        m_writer.writeEndElement();
        return true;
    }

    bool comment(const QString &rawData, int depth)
    {
        const QString data = WithXmlCharsOnly(rawData);
        if (!m_codec.keepsAll(data))
            return fail(QStringLiteral("a comment"));
        m_writer.writeComment(data);
        m_readBack << dataLine(depth, "comment", data);
        return true;
    }

    bool instruction(const XmlTree &node, int depth)
    {
        const QString data = WithXmlCharsOnly(node.data);
        if (!name(node.name))
            return false;
        if (!m_codec.keepsAll(data))
            return fail(QStringLiteral("a processing instruction"));
        if (data.isEmpty()) {
            // The stream writer puts a blank after a target without data.
            m_writer.writeCharacters(QString());
            m_out += QStringLiteral("<?") + node.name + QStringLiteral("?>");
        } else {
            m_writer.writeProcessingInstruction(node.name, data);
        }
        m_readBack << dataLine(depth, "instruction", node.name + QLatin1Char(' ') + data);
        return true;
    }

    struct Piece
    {
        QString data;
        bool section = false;
    };

    // Writes the run of texts and CDATA sections [begin, end) of @p nodes,
    // each as text or as a section, keeping its kind where it can, so that it
    // reads back as the same nodes: two texts side by side read as one, a
    // blank text is dropped, and a section holds neither "]]>" nor a
    // reference. False when no choice reads back the same.
    bool textRun(const std::vector<XmlTree> &nodes, size_t begin, size_t end, int depth)
    {
        struct Choice
        {
            bool text = false;
            bool section = false;
            bool rather = false; // a section
            // What the label does not define would stand in a section as
            // bytes outside its repertoire, where a text has references.
            bool outside = false;
        };
        QVarLengthArray<Choice, 4> choices;
        m_run.clear();
        for (size_t i = begin; i < end; ++i) {
            Piece piece{WithXmlCharsOnly(nodes[i].data), false};
            const bool isSection = nodes[i].kind == XmlTree::Kind::CData;
            const bool nextIsText = i + 1 < end;
            const bool blank = isBlankText(piece.data);
            const bool closes = piece.data.contains(QLatin1String("]]>"));
            Choice choice;
            // A blank text the program set, with nothing after it that the
            // dropping would move up, may be dropped as it always was.
            choice.text = !blank || (!isSection && !nextIsText);
            choice.section = !closes && m_codec.keepsAll(piece.data);
            choice.outside = !m_codec.definesAll(piece.data);
            choice.rather = isSection ? !closes && !choice.outside : !choice.text;
            choices.append(choice);
            m_run.append(std::move(piece));
        }
        if (!planRun(choices))
            return fail(QStringLiteral("a text beside a CDATA section"));
        QString merged;
        bool mergedOpen = false;
        const auto flushMerged = [&] {
            if (mergedOpen && !isBlankText(merged))
                m_readBack << dataLine(depth, "text", merged);
            merged.clear();
            mergedOpen = false;
        };
        for (const Piece &piece : std::as_const(m_run)) {
            if (piece.section) {
                flushMerged();
                m_writer.writeCDATA(piece.data);
                m_readBack << dataLine(depth, "cdata", piece.data);
            } else {
                escapedText(piece.data);
                merged += piece.data;
                mergedOpen = true;
            }
        }
        flushMerged();
        return true;
    }

    // Sets which pieces of the run are sections: fewest written as what they
    // would rather not be, and fewest sections of characters outside the
    // label's repertoire, no two texts side by side. False when there is no
    // such choice.
    template <typename Choices> bool planRun(const Choices &choices)
    {
        const qsizetype count = m_run.size();
        // The one text of a field, the usual case.
        if (count == 1 && choices.at(0).text && !choices.at(0).rather)
            return true;
        // best[i][s]: the fewest up to piece i written as a section (s) or
        // as text; -1 where piece i cannot be so written.
        std::vector<std::array<int, 2>> best(size_t(count), {-1, -1});
        for (qsizetype i = 0; i < count; ++i) {
            for (int section = 0; section < 2; ++section) {
                const auto &choice = choices.at(i);
                if (!(section ? choice.section : choice.text))
                    continue;
                const int cost =
                    ((section != 0) != choice.rather ? 1 : 0) + (section && choice.outside ? 1 : 0);
                int before = 0;
                if (i > 0) {
                    const std::array<int, 2> &previous = best[size_t(i - 1)];
                    before = previous[1];
                    if (section && previous[0] >= 0 && (before < 0 || previous[0] < before))
                        before = previous[0];
                    if (before < 0)
                        continue;
                }
                best[size_t(i)][size_t(section)] = before + cost;
            }
        }
        // Back from the last piece, each one's form fixing what may stand
        // before it.
        bool canText = true;
        for (qsizetype i = count - 1; i >= 0; --i) {
            const std::array<int, 2> &at = best[size_t(i)];
            const bool text = canText && at[0] >= 0 && (at[1] < 0 || at[0] <= at[1]);
            if (!text && at[1] < 0)
                return false;
            m_run[i].section = !text;
            canText = !text;
        }
        return true;
    }

    // Calls @p run for each stretch of @p data the stream writer writes as it
    // stands, and @p reference for each character it cannot: a carriage
    // return (written as it is, a reader reads it as a line feed) and one
    // the encoding does not define.
    template <typename Run, typename Reference>
    void pieces(QStringView data, Run run, Reference reference) const
    {
        qsizetype from = 0;
        for (qsizetype i = 0; i < data.size(); ++i) {
            const char16_t u = data.at(i).unicode();
            char32_t c = u;
            qsizetype length = 1;
            if (QChar::isHighSurrogate(u) && i + 1 < data.size() &&
                data.at(i + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(u, data.at(i + 1).unicode());
                length = 2;
            }
            if (c == u'\r' || !m_codec.defines(c)) {
                if (i > from)
                    run(data.sliced(from, i - from));
                reference(c);
                from = i + length;
            }
            i += length - 1;
        }
        if (from < data.size())
            run(data.sliced(from));
    }

    void escapedText(QStringView data)
    {
        if (data.isEmpty()) {
            // An empty text still gives its element an end tag of its own.
            m_writer.writeCharacters(QString());
            return;
        }
        pieces(
            data, [this](QStringView run) { m_writer.writeCharacters(run.toString()); },
            [this](char32_t c) { m_writer.writeEntityReference(hexReference(c)); });
    }

    QString escapedValue(QStringView value) const
    {
        QString out;
        pieces(
            value,
            [&out](QStringView run) {
                for (const QChar c : run) {
                    switch (c.unicode()) {
                    case u'<':
                        out += QLatin1String("&lt;");
                        break;
                    case u'>':
                        out += QLatin1String("&gt;");
                        break;
                    case u'&':
                        out += QLatin1String("&amp;");
                        break;
                    case u'"':
                        out += QLatin1String("&quot;");
                        break;
                    case u'\n':
                        out += QLatin1String("&#xa;");
                        break;
                    case u'\t':
                        out += QLatin1String("&#x9;");
                        break;
                    default:
                        out += c;
                    }
                }
            },
            [&out](char32_t c) { out += QLatin1Char('&') + hexReference(c) + QLatin1Char(';'); });
        return out;
    }

    const XmlTextCodec &m_codec;
    QString m_out;
    QXmlStreamWriter m_writer;
    QString m_why;
    QStringList m_readBack;
    QVarLengthArray<Piece, 4> m_run;
};

// The tree of a DOM node; false for a node no tree of the program's holds
// (a document type, an entity reference).
bool treeOf(const QDomNode &node, XmlTree *tree)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        tree->kind = XmlTree::Kind::Element;
        tree->name = node.nodeName();
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.length(); ++i)
            tree->attributes.append(
                {attributes.item(i).nodeName(), attributes.item(i).nodeValue()});
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            tree->children.emplace_back();
            if (!treeOf(child, &tree->children.back()))
                return false;
        }
        return true;
    }
    case QDomNode::TextNode:
        tree->kind = XmlTree::Kind::Text;
        tree->data = node.nodeValue();
        return true;
    case QDomNode::CDATASectionNode:
        tree->kind = XmlTree::Kind::CData;
        tree->data = node.nodeValue();
        return true;
    case QDomNode::CommentNode:
        tree->kind = XmlTree::Kind::Comment;
        tree->data = node.nodeValue();
        return true;
    case QDomNode::ProcessingInstructionNode:
        tree->kind = XmlTree::Kind::Instruction;
        tree->name = node.toProcessingInstruction().target();
        tree->data = node.toProcessingInstruction().data();
        return true;
    default:
        tree->name = QString::number(int(node.nodeType()));
        return false;
    }
}

bool isDeclaration(const QDomNode &node)
{
    return node.isProcessingInstruction() &&
           node.toProcessingInstruction().target() == QLatin1String("xml");
}

// The nodes of a parsed document, as TreeWriter notes what it wrote; the
// declaration aside.
void readBackLines(const QDomNode &parent, int depth, QStringList &lines)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        switch (node.nodeType()) {
        case QDomNode::ElementNode: {
            QVector<std::pair<QString, QString>> attributes;
            const QDomNamedNodeMap map = node.attributes();
            for (int i = 0; i < map.length(); ++i)
                attributes.append({map.item(i).nodeName(), map.item(i).nodeValue()});
            lines << elementLine(depth, node.nodeName(), attributes);
            readBackLines(node, depth + 1, lines);
            break;
        }
        case QDomNode::TextNode:
            lines << dataLine(depth, "text", node.nodeValue());
            break;
        case QDomNode::CDATASectionNode:
            lines << dataLine(depth, "cdata", node.nodeValue());
            break;
        case QDomNode::CommentNode:
            lines << dataLine(depth, "comment", node.nodeValue());
            break;
        case QDomNode::ProcessingInstructionNode:
            if (depth > 0 || !isDeclaration(node))
                lines << dataLine(depth, "instruction",
                                  node.toProcessingInstruction().target() + QLatin1Char(' ') +
                                      node.toProcessingInstruction().data());
            break;
        default:
            lines << dataLine(depth, "node", QString::number(int(node.nodeType())));
            break;
        }
    }
}

// The first line where @p read differs from @p written; empty when none.
QString firstDifference(const QStringList &written, const QStringList &read)
{
    for (qsizetype i = 0; i < qMax(written.size(), read.size()); ++i) {
        if (written.value(i) != read.value(i))
            return QStringLiteral("written \"%1\", read back \"%2\"")
                .arg(written.value(i).trimmed(), read.value(i).trimmed());
    }
    return QString();
}

// A document written, and what reading it back is to give.
struct WrittenDocument
{
    QByteArray bytes;
    QStringList readBack;
    QString why;
};

WrittenDocument writeDocument(const QDomDocument &doc)
{
    WrittenDocument written;
    QString encoding = DeclaredEncoding(doc);
    // An encoding this platform does not know is written as UTF-8, and its
    // declaration says so, so the file still reads back as it was written.
    if (!XmlTextCodec(encoding).isValid())
        encoding = QStringLiteral("UTF-8");
    const XmlTextCodec codec(encoding);
    TreeWriter writer(codec);
    bool declared = false;
    for (QDomNode node = doc.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (isDeclaration(node) && !declared) {
            // The stream writer declares UTF-8 alone: the declaration is
            // written by hand, for the encoding the bytes are in.
            writer.raw(QString::fromLatin1(XmlDeclarationBytes(encoding)));
            declared = true;
        } else {
            XmlTree tree;
            if (!treeOf(node, &tree)) {
                written.why = QStringLiteral("a node of kind %1").arg(tree.name);
                return written;
            }
            if (!writer.write(tree, 0)) {
                written.why =
                    writer.why() +
                    QStringLiteral(" holds what %1 cannot write there as it stands").arg(encoding);
                return written;
            }
        }
        writer.lineBreak();
    }
    written.bytes = codec.encode(writer.text(), &written.why);
    written.readBack = writer.readBack();
    return written;
}

} // namespace

XmlTree XmlTree::field(const QString &name, const QString &text)
{
    XmlTree tree;
    tree.name = name;
    XmlTree content;
    content.kind = Kind::Text;
    content.data = text;
    tree.children.push_back(std::move(content));
    return tree;
}

XmlTree XmlTree::element(const QString &name, std::vector<XmlTree> children)
{
    XmlTree tree;
    tree.name = name;
    tree.children = std::move(children);
    return tree;
}

QByteArray XmlElementBytes(const XmlTree &element, const XmlTextCodec &codec, QString *why)
{
    TreeWriter writer(codec);
    if (!writer.write(element, 0)) {
        if (why)
            *why = writer.why();
        return QByteArray();
    }
    return codec.encode(writer.text(), why);
}

QByteArray XmlNewDocument(const QString &root)
{
    return XmlDeclarationBytes(QLatin1String(kDataFileEncoding)) + "\n<" + root.toLatin1() + "/>\n";
}

XmlSplice::XmlSplice(const QByteArray &bytes, const XmlTextCodec &codec)
    : m_bytes(bytes), m_codec(codec)
{
}

QByteArray XmlSplice::encoded(const QString &text) const
{
    return m_codec.encode(text);
}

bool XmlSplice::setText(const XmlOutline::Element &element, const QString &text, QString *why)
{
    XmlTree content = XmlTree::field(element.name, text);
    const QByteArray written = XmlElementBytes(content, m_codec, why);
    if (written.isEmpty())
        return false;
    if (element.empty) {
        // <Name/> takes the written element whole, its attributes aside.
        const QByteArray close = encoded(QStringLiteral("/>"));
        const QByteArray open = encoded(QLatin1Char('<') + element.name + QLatin1Char('>'));
        replace(element.to - close.size(), element.to,
                encoded(QStringLiteral(">")) + written.mid(open.size()));
        return true;
    }
    // What stands between the tags of the written element.
    const QByteArray open = encoded(QLatin1Char('<') + element.name + QLatin1Char('>'));
    const QByteArray end = encoded(QStringLiteral("</") + element.name + QLatin1Char('>'));
    replace(element.contentFrom, element.contentTo,
            written.mid(open.size(), written.size() - open.size() - end.size()));
    return true;
}

void XmlSplice::append(const XmlOutline::Element &parent, const QByteArray &element)
{
    for (Appended &appended : m_appended) {
        if (appended.parent.from == parent.from) {
            appended.elements.push_back(element);
            return;
        }
    }
    m_appended.push_back({parent, {element}});
}

void XmlSplice::remove(const XmlOutline::Element &parent, const XmlOutline::Element &element)
{
    if (parent.nodes <= 1)
        replace(parent.contentFrom, parent.contentTo, QByteArray());
    else
        replace(element.before, element.to, QByteArray());
}

void XmlSplice::replace(qsizetype from, qsizetype to, const QByteArray &bytes)
{
    m_edits.push_back({from, to, bytes});
}

QByteArray XmlSplice::result() const
{
    std::vector<Edit> edits = m_edits;
    const QByteArray lineBreak = encoded(QStringLiteral("\n"));
    for (const Appended &appended : m_appended) {
        const XmlOutline::Element &parent = appended.parent;
        // An element that holds text takes no line break: it would be text.
        const QByteArray breakBefore = parent.holdsText ? QByteArray() : lineBreak;
        QByteArray elements;
        for (const QByteArray &element : appended.elements)
            elements += breakBefore + element;
        if (parent.empty) {
            const QByteArray close = encoded(QStringLiteral("/>"));
            edits.push_back({parent.to - close.size(), parent.to,
                             encoded(QStringLiteral(">")) + elements + breakBefore +
                                 encoded(QStringLiteral("</") + parent.name + QLatin1Char('>'))});
        } else if (parent.nodes == 0 && parent.contentFrom == parent.contentTo) {
            edits.push_back({parent.contentFrom, parent.contentFrom, elements + breakBefore});
        } else {
            edits.push_back({parent.last, parent.last, elements});
        }
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.from < b.from; });
    QByteArray out;
    qsizetype size = m_bytes.size();
    for (const Edit &edit : edits)
        size += edit.bytes.size() - (edit.to - edit.from);
    out.reserve(size);
    qsizetype at = 0;
    for (const Edit &edit : edits) {
        const qsizetype from = qMax(edit.from, at);
        out.append(m_bytes.constData() + at, from - at);
        out += edit.bytes;
        at = qMax(from, edit.to);
    }
    out.append(m_bytes.constData() + at, m_bytes.size() - at);
    return out;
}

XmlOutlineEdit::XmlOutlineEdit(QByteArray bytes, XmlOutline outline, const XmlTextCodec &codec,
                               bool savedShape, bool element)
    : m_bytes(std::move(bytes)), m_outline(std::move(outline)), m_codec(codec),
      m_savedShape(savedShape), m_element(element)
{
    m_meant.reserve(m_outline.elements.size());
    for (const XmlOutline::Element &read : std::as_const(m_outline.elements))
        m_meant.append({read.name, read.depth, read.value, true});
}

int XmlOutlineEdit::subtreeEnd(int element) const
{
    int end = element + 1;
    while (end < m_meant.size() && m_meant.at(end).depth > m_meant.at(element).depth)
        ++end;
    return end;
}

bool XmlOutlineEdit::take(QByteArray bytes)
{
    XmlOutline outline;
    const bool read =
        m_element ? OutlineXmlElement(bytes, 0, bytes.size(), m_codec, m_savedShape, &outline)
                  : OutlineXml(bytes, &outline);
    if (!read) {
        m_why = QStringLiteral("the edit would leave bytes that do not read");
        return false;
    }
    m_bytes = std::move(bytes);
    m_outline = std::move(outline);
    m_changed = true;
    return true;
}

namespace {

// What the reading takes from an element holding @p text alone.
QString valueOfText(const QString &text)
{
    XmlFieldValue value;
    if (!text.isEmpty())
        value.add(WithXmlCharsOnly(text), false);
    return value.value();
}

// @p tree's elements, in document order, from @p depth.
void elementsOf(const XmlTree &tree, int depth, QVector<std::pair<XmlTree const *, int>> &out)
{
    out.append({&tree, depth});
    for (const XmlTree &child : tree.children) {
        if (child.kind == XmlTree::Kind::Element)
            elementsOf(child, depth + 1, out);
    }
}

} // namespace

XmlOutlineEdit::XmlOutlineEdit(const XmlTree &element, const XmlTextCodec &codec, bool savedShape)
    : m_codec(codec), m_savedShape(savedShape), m_element(true)
{
    QByteArray bytes = XmlElementBytes(element, codec, &m_why);
    if (!bytes.isEmpty() && take(std::move(bytes)))
        m_meant = meantOf(element, 0);
}

QVector<XmlOutlineEdit::Meant> XmlOutlineEdit::meantOf(const XmlTree &tree, int depth) const
{
    QVector<std::pair<XmlTree const *, int>> elements;
    elementsOf(tree, depth, elements);
    QVector<Meant> meant;
    for (const auto &[node, at] : std::as_const(elements)) {
        QString text;
        bool holdsElements = false;
        for (const XmlTree &child : node->children) {
            if (child.kind == XmlTree::Kind::Text)
                text += child.data;
            else if (child.kind == XmlTree::Kind::Element)
                holdsElements = true;
        }
        meant.append({node->name, at, holdsElements ? QString() : valueOfText(text), true});
    }
    return meant;
}

bool XmlOutlineEdit::setText(int element, const QString &text)
{
    if (element < 0 || element >= m_outline.elements.size())
        return false;
    XmlSplice splice(m_bytes, m_codec);
    if (!splice.setText(m_outline.elements.at(element), text, &m_why) || !take(splice.result()))
        return false;
    const int end = subtreeEnd(element);
    m_meant.remove(element + 1, end - element - 1);
    m_meant[element].value = valueOfText(text);
    m_meant[element].known = true;
    return true;
}

int XmlOutlineEdit::append(int parent, const XmlTree &tree)
{
    if (parent < 0 || parent >= m_outline.elements.size())
        return -1;
    const QByteArray element = XmlElementBytes(tree, m_codec, &m_why);
    if (element.isEmpty())
        return -1;
    XmlSplice splice(m_bytes, m_codec);
    splice.append(m_outline.elements.at(parent), element);
    if (!take(splice.result()))
        return -1;
    const int end = subtreeEnd(parent);
    const QVector<Meant> meant = meantOf(tree, m_meant.at(parent).depth + 1);
    for (qsizetype i = 0; i < meant.size(); ++i)
        m_meant.insert(end + i, meant.at(i));
    // White space alone, once an element stands beside it, is layout.
    if (isBlankText(m_meant.at(parent).value))
        m_meant[parent].value.clear();
    return end;
}

bool XmlOutlineEdit::remove(int element)
{
    if (element <= 0 || element >= m_outline.elements.size())
        return false;
    const int parent = m_outline.elements.at(element).parent;
    if (parent < 0)
        return false;
    const bool only = m_outline.elements.at(parent).nodes <= 1;
    XmlSplice splice(m_bytes, m_codec);
    splice.remove(m_outline.elements.at(parent), m_outline.elements.at(element));
    if (!take(splice.result()))
        return false;
    const int end = subtreeEnd(element);
    m_meant.remove(element, end - element);
    if (only) {
        m_meant[parent].value.clear();
        m_meant[parent].known = true;
    } else {
        bool elements = false;
        for (int k = parent + 1;
             k < m_meant.size() && m_meant.at(k).depth > m_meant.at(parent).depth; ++k)
            elements = true;
        // Left with text alone, the element reads what that text gives.
        if (!elements)
            m_meant[parent].known = false;
    }
    return true;
}

QString XmlOutlineEdit::difference(const XmlOutline &readBack) const
{
    if (readBack.elements.size() != m_meant.size())
        return QStringLiteral("%1 elements meant, %2 read back")
            .arg(m_meant.size())
            .arg(readBack.elements.size());
    for (qsizetype k = 0; k < m_meant.size(); ++k) {
        const Meant &meant = m_meant.at(k);
        const XmlOutline::Element &read = readBack.elements.at(k);
        if (read.name != meant.name || read.depth != meant.depth)
            return QStringLiteral("element %1: <%2> meant, <%3> read back")
                .arg(k)
                .arg(meant.name, read.name);
        if (meant.known && read.value != meant.value)
            return QStringLiteral("<%1>: \"%2\" meant, \"%3\" read back")
                .arg(meant.name, meant.value, read.value);
    }
    return QString();
}

namespace {

std::atomic<SaveBytesChange> g_saveBytesChange{nullptr};

} // namespace

void SetSaveBytesChangeForTests(SaveBytesChange change)
{
    g_saveBytesChange = change;
}

bool SaveXmlBytes(const QByteArray &written,
                  const std::function<QString(const QByteArray &)> &readsBack, const QString &path,
                  QString *error, SaveFailure *failure, SavedFile *saved)
{
    QByteArray bytes = written;
    if (const SaveBytesChange change = g_saveBytesChange)
        change(bytes);
    auto fail = [&](const QString &why, SaveFailure kind) {
        if (error)
            *error = why;
        if (failure)
            *failure = kind;
        return false;
    };
    if (failure)
        *failure = SaveFailure::None;
    if (saved)
        *saved = SavedFile();
    if (path.isEmpty())
        return fail(QStringLiteral("empty file name"), SaveFailure::Other);
    // Last guards before the old file is replaced: bytes that would not read
    // back would lock the planner out of everything the file holds. The
    // reader's own limits first, by its own scan of the bytes.
    QString limit;
    if (BrokenXmlLimit(bytes, &limit) != XmlLimit::None)
        return fail(QStringLiteral("the file would not be read again: ") + limit,
                    SaveFailure::BeyondReadLimits);
    // Then what the bytes read as, against what they were meant to hold.
    if (const QString differs = readsBack(bytes); !differs.isEmpty())
        return fail(QStringLiteral("the file would not read back as it was meant: ") + differs,
                    SaveFailure::WouldNotReadBack);
    return SaveWholeFile(path, bytes, error, failure, saved);
}

QString DeclaredEncoding(const QDomDocument &doc)
{
    for (QDomNode n = doc.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (isDeclaration(n)) {
            static const QRegularExpression re(
                QStringLiteral("encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
            const QRegularExpressionMatch m = re.match(n.toProcessingInstruction().data());
            if (m.hasMatch())
                return m.captured(1);
            break;
        }
        if (n.isElement())
            break;
    }
    return QStringLiteral("UTF-8");
}

QByteArray EncodeDomDocument(const QDomDocument &doc, QString *why)
{
    const WrittenDocument written = writeDocument(doc);
    if (why)
        *why = written.why;
    return written.bytes;
}

bool SaveDomDocument(const QDomDocument &doc, const QString &path, QString *error,
                     SaveFailure *failure, SavedFile *saved)
{
    const WrittenDocument written = path.isEmpty() ? WrittenDocument() : writeDocument(doc);
    if (!path.isEmpty() && written.bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("the document would not read back: ") + written.why;
        if (failure)
            *failure = SaveFailure::WouldNotReadBack;
        if (saved)
            *saved = SavedFile();
        return false;
    }
    const auto readsBack = [&written](const QByteArray &bytes) {
        QDomDocument back;
        QString message;
        int line = 0;
        int column = 0;
        if (!ParseXmlBytes(bytes, &back, &message, &line, &column))
            return QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(message);
        QStringList read;
        readBackLines(back, 0, read);
        return firstDifference(written.readBack, read);
    };
    return SaveXmlBytes(written.bytes, readsBack, path, error, failure, saved);
}

} // namespace KavrinGUIToolkit
