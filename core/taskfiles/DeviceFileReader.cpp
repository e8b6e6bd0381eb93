/*
 * Reads a task's device file into DeviceRecord values, one for each element directly under the
 * DeviceInfoList root, and can report where each field of one entry stands. EntryReader takes
 * tokens through the XmlTokenSink interface and keeps a stack of open elements. It matches entry
 * fields, streams and accessory blocks by name as elements start, and it stores their text as the
 * elements end. readDeviceFile() tries the scan of saved files first and falls back to the
 * streaming tokenizer only when the scan is unsure; both feed EntryReader and a top-level outline
 * together through BothSinks. readDeviceEntry() replays the outline of one entry as tokens to get
 * its record and its claims.
 */
#include "DeviceFileReader.h"

#include "DeviceFileFormat.h"

#include <XmlTextCodec.h>

#include <algorithm>
#include <vector>

using namespace devicefile;
using KavrinGUIToolkit::XmlFieldValue;
using KavrinGUIToolkit::XmlOutline;
using KavrinGUIToolkit::XmlScan;
using KavrinGUIToolkit::XmlTokenSink;

namespace {

// Converts in base 10. Empty or non-numeric text gives 0, so a missing or damaged Count reads as
// 0.
int toInt(const QString &text)
{
    return text.toInt(nullptr, 10);
}

// Only the four XML white-space characters count, and an empty view counts as all white space.
bool isWhiteSpace(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; });
}

// Builds the entries, by the rules readDeviceFile() states, from the tokens of
// either tokenizer or from the outline of one entry. A claim is a pointer into
// the entry being read; it stays valid while its element is open, as entries
// and streams are only added once the elements before them are closed.
class EntryReader : public XmlTokenSink
{
public:
    /// Reads the entries of a whole file or, with @p claims, the one entry
    /// that the tokens start with, noting where its fields stand.
    EntryReader(DeviceParts parts, QVector<DeviceRecord> &out, DeviceEntryClaims *claims = nullptr)
        : m_parts(parts), m_out(out), m_claims(claims)
    {
        if (m_claims) {
            // The entry alone: as if its root element were open.
            m_rootSeen = true;
            m_open.emplace_back();
        }
    }

    bool rootSeen() const { return m_rootSeen; }

    bool startElement(QStringView name, qsizetype, qsizetype) override
    {
        if (m_open.empty()) {
            // A second root element, or one of another name.
            if (m_rootSeen || name != kRoot)
                return false;
            m_rootSeen = true;
        } else if (m_open.back().field) {
            // The field's value is told that an element started inside it.
            m_open.back().value.elementSeen();
        }
        // Depth counts the root as 1, entries are at 2, and every element below is a candidate
        // field. In <DeviceInfoList><DeviceInfo><Count>, Count starts with two elements open and
        // so has depth 3.
        const int depth = int(m_open.size()) + 1;
        QString *field = nullptr;
        if (depth == 2) {
            beginEntry();
            // The entry itself is ordinal 0; the first element inside it becomes 1 at the next
            // start.
            m_ordinal = 0;
        } else if (depth > 2) {
            ++m_ordinal;
            field = claim(name, depth);
        }
        // Every element is pushed, field or not, so that the stack size in endElement is always
        // the closing element's depth.
        m_open.push_back({field, XmlFieldValue()});
        return true;
    }

    void endElement(qsizetype, qsizetype) override
    {
        // The depth is taken before the pop, so it equals the depth that startElement gave this
        // element.
        const int depth = int(m_open.size());
        // The collected value is written only when the element closes, after all its text has been
        // added.
        if (QString *field = m_open.back().field)
            *field = m_open.back().value.value();
        m_open.pop_back();
        if (depth == 2) {
            endEntry();
            return;
        }
        // The stream's two numeric fields were collected as text and are converted when the stream
        // element itself closes. Resetting m_streamDepth to 0 stops later elements from being read
        // as stream fields.
        if (depth == m_streamDepth) {
            DevStream &stream = m_out.last().streams.last();
            stream.streamCount = toInt(m_streamCount);
            stream.bitRate = toInt(m_bitRate);
            m_streamDepth = 0;
        }
        if (depth == m_listDepth)
            m_listDepth = 0;
        // Closing a block stops later elements from counting as its fields. block.found stays set,
        // so a second block of the same name is ignored.
        for (Block &block : m_blocks) {
            if (depth == block.depth)
                block.depth = 0;
        }
    }

    void text(QStringView text, bool cdata, bool, qsizetype, qsizetype) override
    {
        Open &open = m_open.back();
        // Text outside a field is dropped, and a null view adds nothing.
        if (open.field && !text.isNull())
            open.value.add(text, cdata);
    }

    bool wantsText() const override
    {
        // Text is wanted only inside a claimed field whose value is not yet settled, which lets
        // the tokenizer pass over all other text.
        return !m_open.empty() && m_open.back().field && !m_open.back().value.settled();
    }

private:
    struct Block
    {
        // tags refers to one of the namespace-level AccessoryTags, and accessory names the
        // DeviceRecord member that the block fills.
        Block(const AccessoryTags &blockTags, DeviceAccessory DeviceRecord::*member)
            : tags(blockTags), accessory(member)
        {
        }
        const AccessoryTags &tags;
        DeviceAccessory DeviceRecord::*accessory;
        bool found = false;
        // Depth of the block while it is open; 0 otherwise.
        int depth = 0;
        bool typeFound = false;
        bool countFound = false;
        QString count;
    };

    void beginEntry()
    {
        // Every entry element appends a record, even one with no recognised fields, so record i
        // stands for the i-th element under the root.
        m_out.append(DeviceRecord());
        // One reader serves every entry of the file, so all per-entry state is reset here.
        m_entryFound = {};
        m_count.clear();
        m_mainStream.clear();
        m_subStream.clear();
        m_listFound = false;
        m_listDepth = 0;
        m_streamDepth = 0;
        for (Block &block : m_blocks) {
            block.found = false;
            block.depth = 0;
            block.typeFound = false;
            block.countFound = false;
            block.count.clear();
        }
    }

    void endEntry()
    {
        DeviceRecord &record = m_out.last();
        // The counts are converted once the entry closes. A Count that never appeared gives
        // toInt("") = 0.
        record.info.count = toInt(m_count);
        record.info.mainStream = toInt(m_mainStream);
        record.info.subStream = toInt(m_subStream);
        for (Block &block : m_blocks) {
            DeviceAccessory &accessory = record.*block.accessory;
            // present tells only whether the block element appeared, even when it holds no fields.
            accessory.present = block.found;
            accessory.count = toInt(block.count);
        }
    }

    // The first unclaimed field of @p names named @p name, claimed now; -1
    // when none.
    template <std::size_t N>
    static int firstOf(QStringView name, const std::array<const QString *, N> &names,
                       std::array<bool, N> &found)
    {
        // Each name is claimed at most once per entry or per stream, so when there are two Count
        // elements only the first is read. With the names {DeviceType, Remark} and the name
        // Remark, the result is 1 and found[1] is set.
        for (std::size_t i = 0; i < N; ++i) {
            if (!found[i] && name == *names[i]) {
                found[i] = true;
                return int(i);
            }
        }
        return -1;
    }

    QString *claim(QStringView name, int depth)
    {
        DeviceRecord &record = m_out.last();
        const bool planAndFrequency = m_parts.testFlag(DevicePart::PlanAndFrequency);
        static const std::array<const QString *, 8> entryNames = {
            &kDeviceType, &kRemark,    &kMainType,   &kCount,
            &kMainStream, &kSubStream, &kRecordPlan, &kEventFren};
        // Without the plan and frequency asked for, their elements claim
        // nothing.
        std::array<bool, 8> &found = m_entryFound;
        // These flags live in m_entryFound, which beginEntry clears, so they are set again on
        // every call.
        if (!planAndFrequency)
            found[6] = found[7] = true;
        QString *const entryFields[] = {
            &record.info.deviceType, &record.info.remark, &record.info.mainType, &m_count,
            &m_mainStream,           &m_subStream,        &record.recordPlan,    &record.eventFren};
        QString *text = nullptr;
        // Entry names are matched at any depth inside the entry, not only directly under it, and
        // they are matched first. An element claimed here is never also read as a stream or
        // accessory field, as the later tests require text to be null.
        if (const int field = firstOf(name, entryNames, found); field >= 0) {
            text = entryFields[field];
            if (m_claims)
                m_claims->fields[size_t(field)] = m_ordinal;
        }

        if (m_parts.testFlag(DevicePart::Streams)) {
            // Every element directly under the stream list is a stream, whatever its name.
            if (m_listDepth > 0 && depth == m_listDepth + 1) {
                record.streams.append(DevStream());
                m_streamDepth = depth;
                m_streamFound = {};
                m_streamCount.clear();
                m_bitRate.clear();
                if (m_claims) {
                    DeviceEntryClaims::Stream stream;
                    stream.element = m_ordinal;
                    stream.fields.fill(-1);
                    m_claims->streams.append(stream);
                }
            } else if (m_streamDepth > 0 && depth > m_streamDepth && !text) {
                static const std::array<const QString *, 5> streamNames = {
                    &kUseCode, &kStreamCount, &kResolution, &kFrameRate, &kBitRate};
                DevStream &stream = record.streams.last();
                QString *const streamFields[] = {&stream.useCode, &m_streamCount,
                                                 &stream.resolution, &stream.frameRate, &m_bitRate};
                if (const int field = firstOf(name, streamNames, m_streamFound); field >= 0) {
                    text = streamFields[field];
                    if (m_claims)
                        m_claims->streams.last().fields[size_t(field)] = m_ordinal;
                }
            }
            // The list is detected after the stream tests, so the list element is not taken as a
            // stream of itself. Only the entry's first list counts.
            if (!m_listFound && name == kStreamList) {
                m_listFound = true;
                m_listDepth = depth;
                if (m_claims)
                    m_claims->streamList = m_ordinal;
            }
        }

        if (m_parts.testFlag(DevicePart::Accessories)) {
            for (size_t b = 0; b < m_blocks.size(); ++b) {
                Block &block = m_blocks[b];
                DeviceEntryClaims::Block *claimed = m_claims ? &m_claims->blocks[b] : nullptr;
                // Type and count are read only from inside an open block, and only when no earlier
                // test claimed the element. With nested blocks, the first block in m_blocks order
                // takes the field, because text is set from then on.
                if (block.depth > 0 && depth > block.depth && !text) {
                    DeviceAccessory &accessory = record.*block.accessory;
                    if (!block.typeFound && name == block.tags.type) {
                        block.typeFound = true;
                        text = &accessory.type;
                        if (claimed)
                            claimed->type = m_ordinal;
                    } else if (!block.countFound && name == block.tags.count) {
                        block.countFound = true;
                        text = &block.count;
                        if (claimed)
                            claimed->count = m_ordinal;
                    }
                }
                // This test comes after the field test, so the block element is never read as its
                // own field. Only the first block of each name is opened.
                if (!block.found && name == block.tags.block) {
                    block.found = true;
                    block.depth = depth;
                    if (claimed)
                        claimed->element = m_ordinal;
                }
            }
        }
        return text;
    }

    struct Open
    {
        // Where the element's value goes; null when it is no field's.
        QString *field = nullptr;
        XmlFieldValue value;
    };

    const DeviceParts m_parts;
    QVector<DeviceRecord> &m_out;
    DeviceEntryClaims *m_claims = nullptr;
    // The element being started, counted in document order from its entry.
    int m_ordinal = 0;
    bool m_rootSeen = false;
    std::vector<Open> m_open;

    std::array<bool, 8> m_entryFound = {};
    QString m_count;
    QString m_mainStream;
    QString m_subStream;

    bool m_listFound = false;
    // Depth of the entry's stream list, and of the stream being read, while
    // they are open; 0 otherwise.
    int m_listDepth = 0;
    int m_streamDepth = 0;
    std::array<bool, 5> m_streamFound = {};
    QString m_streamCount;
    QString m_bitRate;

    // The order stand, shield, lens is also the index b into DeviceEntryClaims::blocks used in
    // claim().
    std::array<Block, 3> m_blocks = {Block(kStand, &DeviceRecord::stand),
                                     Block(kShield, &DeviceRecord::shield),
                                     Block(kLens, &DeviceRecord::lens)};
};

// Tells the tokens to two sinks: the entries, and where they stand.
class BothSinks : public XmlTokenSink
{
public:
    BothSinks(XmlTokenSink &first, XmlTokenSink &second) : m_first(first), m_second(second) {}

    bool startElement(QStringView name, qsizetype from, qsizetype to) override
    {
        // If the first sink refuses an element, the second is not told of it, and the result is
        // false either way.
        return m_first.startElement(name, from, to) && m_second.startElement(name, from, to);
    }
    void endElement(qsizetype from, qsizetype to) override
    {
        m_first.endElement(from, to);
        m_second.endElement(from, to);
    }
    void text(QStringView text, bool cdata, bool whiteSpace, qsizetype from, qsizetype to) override
    {
        m_first.text(text, cdata, whiteSpace, from, to);
        m_second.text(text, cdata, whiteSpace, from, to);
    }
    void markup(qsizetype from, qsizetype to) override
    {
        m_first.markup(from, to);
        m_second.markup(from, to);
    }
    // Text is delivered when either sink needs it, so the outline still gets text that EntryReader
    // would pass over.
    bool wantsText() const override { return m_first.wantsText() || m_second.wantsText(); }

private:
    XmlTokenSink &m_first;
    XmlTokenSink &m_second;
};

// What a string holds in memory: its characters and the header of its
// array, nothing for an empty one (they share one).
qint64 costOf(const QString &text)
{
    // Estimates 32 bytes of header plus two bytes per UTF-16 unit: "DVR" costs 38 and an empty
    // string 0.
    return text.isEmpty() ? 0 : 32 + 2 * text.size();
}

} // namespace

DeviceEntryClaims::DeviceEntryClaims()
{
    // -1 marks a field with no element; EntryReader writes ordinals over it.
    fields.fill(-1);
}

qint64 DeviceFileRead::cost() const
{
    // Vectors are counted by capacity rather than size, because reserved slots take memory too.
    qint64 cost = sizeof(DeviceFileRead) + records.capacity() * qint64(sizeof(DeviceRecord)) +
                  top.elements.capacity() * qint64(sizeof(XmlOutline::Element));
    for (const DeviceRecord &record : records) {
        cost += costOf(record.info.deviceType) + costOf(record.info.remark) +
                costOf(record.info.mainType) + costOf(record.recordPlan) +
                costOf(record.eventFren) + costOf(record.stand.type) + costOf(record.shield.type) +
                costOf(record.lens.type);
        // A stream vector adds its header only when it holds streams.
        if (!record.streams.isEmpty())
            cost += 32 + record.streams.capacity() * qint64(sizeof(DevStream));
        for (const DevStream &stream : record.streams)
            cost += costOf(stream.useCode) + costOf(stream.resolution) + costOf(stream.frameRate);
    }
    for (const XmlOutline::Element &element : top.elements)
        cost += costOf(element.name);
    return cost;
}

std::shared_ptr<DeviceFileRead> readDeviceFile(const QByteArray &bytes, DeviceParts parts,
                                               DeviceFileTokenizer only,
                                               DeviceFileTokenizer *tokenizer)
{
    auto read = std::make_shared<DeviceFileRead>();
    read->parts = parts;
    // Files the program saved take the scan; any other is left to the
    // parser, from the start.
    XmlScan scanned = XmlScan::Unsure;
    // Unless the caller asks for the stream tokenizer only, the scan runs first, and its records
    // and outline are kept when it returns Read.
    if (only != DeviceFileTokenizer::Stream) {
        EntryReader entries(parts, read->records);
        KavrinGUIToolkit::XmlOutlineSink top(&read->top, 1);
        BothSinks both(entries, top);
        scanned = KavrinGUIToolkit::ScanSavedShape(bytes, both);
        read->tokenizer = DeviceFileTokenizer::Scan;
    }
    // Only an Unsure scan falls back; a Refused scan stands. The records the scan left behind are
    // cleared first.
    if (scanned == XmlScan::Unsure && only != DeviceFileTokenizer::Scan) {
        read->records.clear();
        EntryReader entries(parts, read->records);
        KavrinGUIToolkit::XmlOutlineSink top(&read->top, 1);
        BothSinks both(entries, top);
        // A successful tokenizer run is not enough: if the root element was never seen, the file
        // is refused.
        scanned = KavrinGUIToolkit::StreamXmlTokens(bytes, both) && entries.rootSeen()
                      ? XmlScan::Read
                      : XmlScan::Refused;
        read->tokenizer = DeviceFileTokenizer::Stream;
    }
    // The reported tokenizer is the last one tried, even when the result is null.
    if (tokenizer)
        *tokenizer = read->tokenizer;
    // Anything but Read gives nullptr, including an Unsure scan when only is Scan.
    if (scanned != XmlScan::Read)
        return nullptr;
    return read;
}

bool outlineDeviceEntry(const QByteArray &entry, const KavrinGUIToolkit::XmlTextCodec &codec,
                        DeviceFileTokenizer tokenizer, XmlOutline *outline)
{
    // The entry's bytes are passed whole, from offset 0 to their size, with a flag that tells
    // whether the scan read the file.
    return KavrinGUIToolkit::OutlineXmlElement(entry, 0, entry.size(), codec,
                                               tokenizer == DeviceFileTokenizer::Scan, outline);
}

DeviceRecord readDeviceEntry(const XmlOutline &entry, DeviceEntryClaims *claims)
{
    QVector<DeviceRecord> records;
    DeviceEntryClaims noted;
    // All parts are read, whatever the file was read with. The reader starts as if inside the
    // root, so the outline's first element opens the entry at depth 2, and element k of that entry
    // gets ordinal k.
    EntryReader reader(kAllDeviceParts, records, &noted);
    // The outline told as tokens: each element, its value, what it holds.
    std::vector<int> open;
    for (int k = 0; k < entry.elements.size(); ++k) {
        // An element's end is the index just past its last descendant, so the element is closed
        // before element k when end <= k. With Entry(end 3), A(end 2) and B(end 3), A closes
        // before B starts, and B and Entry close after the loop.
        while (!open.empty() && entry.elements.at(open.back()).end <= k) {
            reader.endElement(-1, -1);
            open.pop_back();
        }
        const XmlOutline::Element &element = entry.elements.at(k);
        reader.startElement(element.name, -1, -1);
        if (!element.value.isEmpty())
            reader.text(element.value, false, isWhiteSpace(element.value), -1, -1);
        open.push_back(k);
    }
    while (!open.empty()) {
        reader.endElement(-1, -1);
        open.pop_back();
    }
    // The claims are copied out only after the whole entry has been read.
    if (claims)
        *claims = noted;
    // An empty outline gives a default record.
    return records.isEmpty() ? DeviceRecord() : records.first();
}
