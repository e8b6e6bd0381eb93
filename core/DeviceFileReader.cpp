#include "DeviceFileReader.h"

#include "CoreLogging.h"
#include "DeviceFileFormat.h"

#include <File.h>
#include <XmlRead.h>
#include <XmlTextCodec.h>
#include <XmlTokens.h>

#include <QFile>

#include <array>
#include <vector>

using namespace devicefile;

namespace {

// True when the reader's text token becomes a text node of the parsed
// document, which drops text of white space alone (QChar::isSpace, so a
// no-break space too) unless it is a CDATA section.
bool isTextNode(QStringView text, bool cdata)
{
    return cdata || !text.trimmed().isEmpty();
}

int toInt(const QString &text)
{
    return text.toInt(nullptr, 10);
}

// Builds the entries as TaskDeviceFile's accessors find them in the parsed
// document, from the tokens of either tokenizer. An entry is any element
// under the root; a field of an entry, of a stream or of an accessory is the
// first element of that name anywhere below it, in document order (which is
// the order of the start tags), and its text is the text of its first text
// child; the streams are the elements directly under the entry's first
// stream list.
//
// Each element is claimed by at most one field, since the names of the
// entry's, the streams' and the accessories' fields differ; the claim is a
// pointer into the entry being read, which stays where it is while any of
// its elements is open (entries and streams are only added once the
// elements before them are closed).
class EntryReader : public KavrinGUIToolkit::XmlTokenSink
{
public:
    EntryReader(DeviceParts parts, QVector<DeviceRecord> &out) : m_parts(parts), m_out(out) {}

    /// Notes where each entry stands in the bytes.
    void noteSpans(QVector<std::pair<qsizetype, qsizetype>> *spans) { m_spans = spans; }
    /// True once text other than white space stood directly under the root
    /// element.
    bool rootHoldsText() const { return m_rootText; }
    bool rootSeen() const { return m_rootSeen; }

    bool startElement(QStringView name, qsizetype from, qsizetype) override
    {
        if (m_open.empty()) {
            // A second root element, or one of another name.
            if (m_rootSeen || name != kRoot)
                return false;
            m_rootSeen = true;
        }
        const int depth = int(m_open.size()) + 1;
        QString *text = nullptr;
        if (depth == 2) {
            beginEntry();
            if (m_spans)
                m_spans->append({from, from});
        } else if (depth > 2) {
            text = claim(name, depth);
        }
        m_open.push_back(text);
        return true;
    }

    void endElement(qsizetype, qsizetype to) override
    {
        const int depth = int(m_open.size());
        m_open.pop_back();
        if (depth == 2) {
            if (m_spans)
                m_spans->last().second = to;
            endEntry();
            return;
        }
        if (depth == m_streamDepth) {
            DevStream &stream = m_out.last().streams.last();
            stream.streamCount = toInt(m_streamCount);
            stream.bitRate = toInt(m_bitRate);
            m_streamDepth = 0;
        }
        if (depth == m_listDepth)
            m_listDepth = 0;
        for (Block &block : m_blocks) {
            if (depth == block.depth)
                block.depth = 0;
        }
    }

    void text(QStringView text, bool cdata, bool whiteSpace, qsizetype, qsizetype) override
    {
        if (m_open.size() == 1 && !whiteSpace)
            m_rootText = true;
        QString *&field = m_open.back();
        if (field && isTextNode(text, cdata)) {
            *field = text.toString();
            field = nullptr;
        }
    }

    bool wantsText() const override { return !m_open.empty() && m_open.back(); }

private:
    struct Block
    {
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
        m_out.append(DeviceRecord());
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
        record.info.count = toInt(m_count);
        record.info.mainStream = toInt(m_mainStream);
        record.info.subStream = toInt(m_subStream);
        for (Block &block : m_blocks) {
            DeviceAccessory &accessory = record.*block.accessory;
            accessory.present = block.found;
            accessory.count = toInt(block.count);
        }
    }

    // The first unclaimed field of @p fields named @p name; null when none.
    template <std::size_t N>
    static QString *firstOf(QStringView name, const std::array<const QString *, N> &names,
                            const std::array<QString *, N> &fields, std::array<bool, N> &found)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (!found[i] && name == *names[i]) {
                found[i] = true;
                return fields[i];
            }
        }
        return nullptr;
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
        if (!planAndFrequency)
            found[6] = found[7] = true;
        QString *text =
            firstOf(name, entryNames,
                    {&record.info.deviceType, &record.info.remark, &record.info.mainType, &m_count,
                     &m_mainStream, &m_subStream, &record.recordPlan, &record.eventFren},
                    found);

        if (m_parts.testFlag(DevicePart::Streams)) {
            if (m_listDepth > 0 && depth == m_listDepth + 1) {
                record.streams.append(DevStream());
                m_streamDepth = depth;
                m_streamFound = {};
                m_streamCount.clear();
                m_bitRate.clear();
            } else if (m_streamDepth > 0 && depth > m_streamDepth && !text) {
                static const std::array<const QString *, 5> streamNames = {
                    &kUseCode, &kStreamCount, &kResolution, &kFrameRate, &kBitRate};
                DevStream &stream = record.streams.last();
                text = firstOf(name, streamNames,
                               {&stream.useCode, &m_streamCount, &stream.resolution,
                                &stream.frameRate, &m_bitRate},
                               m_streamFound);
            }
            if (!m_listFound && name == kStreamList) {
                m_listFound = true;
                m_listDepth = depth;
            }
        }

        if (m_parts.testFlag(DevicePart::Accessories)) {
            for (Block &block : m_blocks) {
                if (block.depth > 0 && depth > block.depth && !text) {
                    DeviceAccessory &accessory = record.*block.accessory;
                    if (!block.typeFound && name == block.tags.type) {
                        block.typeFound = true;
                        text = &accessory.type;
                    } else if (!block.countFound && name == block.tags.count) {
                        block.countFound = true;
                        text = &block.count;
                    }
                }
                if (!block.found && name == block.tags.block) {
                    block.found = true;
                    block.depth = depth;
                }
            }
        }
        return text;
    }

    const DeviceParts m_parts;
    QVector<DeviceRecord> &m_out;
    bool m_rootSeen = false;
    QVector<std::pair<qsizetype, qsizetype>> *m_spans = nullptr;
    bool m_rootText = false;
    // Each open element: where its first text goes, null when nowhere (or
    // once it went).
    std::vector<QString *> m_open;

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

    std::array<Block, 3> m_blocks = {Block(kStand, &DeviceRecord::stand),
                                     Block(kShield, &DeviceRecord::shield),
                                     Block(kLens, &DeviceRecord::lens)};
};

} // namespace

XmlFileProblem streamDeviceRecords(const QString &path, DeviceParts parts,
                                   QVector<DeviceRecord> &out, FileStamp *stamp,
                                   DeviceFileTokenizer *reader)
{
    out.clear();
    if (stamp)
        *stamp = FileStamp();
    if (reader)
        *reader = DeviceFileTokenizer::None;
    if (path.isEmpty())
        return XmlFileProblem::Missing;
    FileStampTaker taker(path);
    taker.start();
    QByteArray bytes;
    {
        QFile file;
        if (const XmlFileProblem problem = openExistingDataFile(file, path);
            problem != XmlFileProblem::None)
            return problem;
        if (!KavrinGUIToolkit::ReadXmlBytes(file, &bytes)) {
            qCDebug(lcCore) << "file does not parse, left untouched:" << path;
            return XmlFileProblem::Damaged;
        }
    }
    const bool read = readDeviceRecords(bytes, parts, out, reader);
    if (!read) {
        qCDebug(lcCore) << "file does not parse or is not a device list, left untouched:" << path;
        return XmlFileProblem::Damaged;
    }
    if (stamp)
        *stamp = taker.finish(bytes);
    return XmlFileProblem::None;
}

bool readDeviceRecords(const QByteArray &bytes, DeviceParts parts, QVector<DeviceRecord> &out,
                       DeviceFileTokenizer *reader, DeviceFileTokenizer only)
{
    using KavrinGUIToolkit::XmlScan;
    out.clear();
    if (reader)
        *reader = DeviceFileTokenizer::None;
    // Files the program saved take the scan; any other is left to the
    // parser, from the start.
    XmlScan read = XmlScan::Unsure;
    if (only != DeviceFileTokenizer::Stream) {
        EntryReader entries(parts, out);
        read = KavrinGUIToolkit::ScanSavedShape(bytes, entries);
        if (reader && read != XmlScan::Unsure)
            *reader = DeviceFileTokenizer::Scan;
    }
    if (read == XmlScan::Unsure && only != DeviceFileTokenizer::Scan) {
        out.clear();
        EntryReader entries(parts, out);
        read = KavrinGUIToolkit::StreamXmlTokens(bytes, entries) && entries.rootSeen()
                   ? XmlScan::Read
                   : XmlScan::Refused;
        if (reader)
            *reader = DeviceFileTokenizer::Stream;
    }
    if (read != XmlScan::Read) {
        out.clear();
        return false;
    }
    return true;
}

bool scanDeviceEntries(const QByteArray &bytes, XmlEntrySpans &spans)
{
    spans = XmlEntrySpans();
    QVector<DeviceRecord> records;
    EntryReader reader({}, records);
    reader.noteSpans(&spans.entries);
    if (KavrinGUIToolkit::ScanSavedShape(bytes, reader) != KavrinGUIToolkit::XmlScan::Read ||
        reader.rootHoldsText()) {
        spans = XmlEntrySpans();
        return false;
    }
    // The plain shape starts with the program's own declaration.
    spans.declaration =
        KavrinGUIToolkit::XmlDeclarationBytes(QLatin1String(KavrinGUIToolkit::kDataFileEncoding));
    spans.root = kRoot;
    return true;
}

KeptRecords &KeptRecords::instance()
{
    static KeptRecords kept;
    return kept;
}

bool KeptRecords::find(const QString &path, DeviceParts parts, QVector<DeviceRecord> &out)
{
    const Read *read =
        m_records.find(path, [parts](const Read &kept) { return (kept.parts & parts) == parts; });
    if (!read)
        return false;
    out = read->records;
    return true;
}

void KeptRecords::keep(const QString &path, DeviceParts parts, const QVector<DeviceRecord> &records,
                       const FileStamp &stamp)
{
    m_records.keep(path, {parts, records}, stamp, stamp.size * kBytesPerFileByte);
}

void KeptRecords::forgetAll()
{
    m_records.forgetAll();
}
