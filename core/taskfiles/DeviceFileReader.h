// The one reader of a task's device file, and where each field it reads stands for an edit.
#pragma once

#include "DeviceRecord.h"
#include "KeptFiles.h"

#include <XmlTokens.h>

#include <QByteArray>

#include <array>
#include <memory>

/// Which tokenizer took the bytes of a device file.
enum class DeviceFileTokenizer {
    /// Neither: the bytes were refused unread, or no tokenizer is named.
    None,
    /// The scan of the plain shape every file the program saves has.
    Scan,
    /// The general XML parser, for a file of any other shape.
    Stream
};

/// What the reader took from the bytes of a device file: its entries with
/// the parts asked for, and where the root element and each entry stand in
/// the bytes.
struct DeviceFileRead : KeptReading
{
    DeviceParts parts;
    /// One per entry, in file order.
    QVector<DeviceRecord> records;
    /// The root element (element 0) and its entries (one element each, in
    /// order), as they stand in the bytes; nothing deeper, and no values.
    KavrinGUIToolkit::XmlOutline top;
    /// Which tokenizer read the bytes: an entry of a file the scan read
    /// takes the scan alone.
    DeviceFileTokenizer tokenizer = DeviceFileTokenizer::None;

    qint64 cost() const override;
};

/// Where the fields, streams and accessories of one entry the reader reads
/// stand in the entry's outline (element indices; -1 for what the entry
/// lacks): the element an edit changes is the one the reading reads.
struct DeviceEntryClaims
{
    /// The entry's own fields: type, remark, class, count, main and sub
    /// stream, record plan, event frequency.
    enum Field {
        DeviceType,
        Remark,
        MainType,
        Count,
        MainStream,
        SubStream,
        RecordPlan,
        EventFren
    };
    std::array<int, 8> fields;
    int streamList = -1;
    struct Stream
    {
        int element = -1;
        /// Use code, stream count, resolution, frame rate, bit rate.
        std::array<int, 5> fields;
    };
    QVector<Stream> streams;
    struct Block
    {
        int element = -1;
        int type = -1;
        int count = -1;
    };
    /// Stand, shield, lens.
    std::array<Block, 3> blocks;

    DeviceEntryClaims();
};

/// The one reader of a task's device file, which the device list, the
/// calculators, the report and every edit use: it reads @p bytes, as
/// ReadXmlBytes() gave them, with the @p parts asked for, by the scan of the
/// saved shape when they are of it and by the general parser otherwise, or
/// with @p only by that tokenizer alone. Null when they are not those of a
/// device list (not well-formed, another root element). @p tokenizer (when
/// given) gets the tokenizer that read or refused them.
///
/// An entry is any element under the root; a field of an entry, of a stream
/// or of an accessory is the first element of that name anywhere below it,
/// in document order, read as XmlFieldValue reads it; the streams are the
/// elements directly under the entry's first stream list, and an accessory
/// is the entry's first block of its name.
std::shared_ptr<DeviceFileRead> readDeviceFile(const QByteArray &bytes, DeviceParts parts,
                                               DeviceFileTokenizer only = DeviceFileTokenizer::None,
                                               DeviceFileTokenizer *tokenizer = nullptr);

/// Outlines @p entry, the bytes of one entry of a device file in @p codec
/// that @p tokenizer read, alone.
bool outlineDeviceEntry(const QByteArray &entry, const KavrinGUIToolkit::XmlTextCodec &codec,
                        DeviceFileTokenizer tokenizer, KavrinGUIToolkit::XmlOutline *outline);

/// Reads one entry from its outline, every part, as readDeviceFile() reads
/// it from the whole file; @p claims (when given) gets where each field read
/// stands.
DeviceRecord readDeviceEntry(const KavrinGUIToolkit::XmlOutline &entry,
                             DeviceEntryClaims *claims = nullptr);
