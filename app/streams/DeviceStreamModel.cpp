/*
 * Keeps the streams of one device of a task as table rows: an index cell, one check cell per use
 * column, count, resolution, frame rate, bit rate and a delete icon. load reads the streams
 * through DeviceStreams and builds the rows, keeping each stream on its index cell. Every user
 * edit reaches slotItemChanged through itemChanged, is compared with the cell's StoredValueRole
 * and written through store(); success updates the stored value and the kept stream and emits
 * signalChanngedReslut, while failure puts the stored value back. The model's own writes run
 * inside withoutEditHandling so that they never come back as edits. The use column headers carry
 * check boxes that are recounted after each change.
 */
#include "DeviceStreamModel.h"

#include <FailureText.h>
#include <Limits.h>
#include <ShownRows.h>
#include <TaskDataBase.h>
#include <TextChecks.h>

#include <QPixmap>

namespace kiv {

namespace {

// Image shown through SecondIconRole on every row's delete cell; deleteStream acts only on clicks
// made with that role.
const QString kDeleteIcon = QStringLiteral(":/Torvel/Icon/Images/Public/Icon/Delete.png");

// On the index cell: the stream the row was built from (DevStream), with the
// values it does not show (a use code without boxes, the texts of a model
// without choices).
constexpr int kShownStreamRole = Qt::UserRole + 2;

// The use columns run from PreviewColumn to TransmissionColumn inclusive; their tick states, read
// in that order, form a row's use code.
bool isUseColumn(int column)
{
    return column >= DeviceStreamModel::PreviewColumn &&
           column <= DeviceStreamModel::TransmissionColumn;
}

// The item belongs to the caller until appendRow hands it to the model.
QStandardItem *textItem(const QString &text, bool editable)
{
    auto *item = new QStandardItem(text);
    item->setEditable(editable);
    return item;
}

} // namespace

// The header roles are set here, before any rows load, so the header check boxes exist before the
// first recount.
DeviceStreamModel::DeviceStreamModel(QObject *parent)
    : QStandardItemModel(parent), m_classes(*TaskDataBase::GetInstance())
{
    initHeader();
}

DeviceStreamModel::~DeviceStreamModel() = default;

// Use column headers start out Checked. The itemChanged connection is the only path by which cell
// edits reach storage.
void DeviceStreamModel::initHeader()
{
    setColumnCount(ColumnCount);
    const QString titles[ColumnCount] = {tr("Index"),        tr("Preview"),      tr("Record"),
                                         tr("Transmission"), tr("Stream Count"), tr("Resolution"),
                                         tr("FrameRate"),    tr("Bitrate"),      tr("Delete")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, titles[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
        if (isUseColumn(column)) {
            setHeaderData(column, Qt::Horizontal, true, KavrinGUIToolkit::HeaderCheckBoxRole);
            setHeaderData(column, Qt::Horizontal, int(Qt::Checked), Qt::CheckStateRole);
        }
    }
    connect(this, &QStandardItemModel::itemChanged, this, &DeviceStreamModel::slotItemChanged);
}

// Text that decimalInt cannot parse is refused in every column, so "12a" fails even where there is
// no range check. Only the bit rate and the stream count then have their ranges tested.
bool DeviceStreamModel::isInvalidValue(int column, const QString &text)
{
    int value = 0;
    if (!decimalInt(text, value))
        return true;
    if (column == BitRateColumn)
        return !limits::isBitRate(value);
    if (column == StreamCountColumn)
        return !limits::isStreamCount(value);
    return false;
}

// ---- loading ----

bool DeviceStreamModel::setDevice(const QString &taskName, const QString &deviceType,
                                  int deviceIndex)
{
    // Without a shown device, store() builds DeviceStreams from the task and the index alone.
    return load(taskName, deviceType, deviceIndex, std::nullopt);
}

bool DeviceStreamModel::setDevice(const QString &taskName, const DeviceInfo &shown, int deviceIndex)
{
    // The shown device is kept, and store() passes it to DeviceStreams along with the rows' kept
    // streams.
    return load(taskName, shown.deviceType, deviceIndex, shown);
}

void DeviceStreamModel::setShownDevice(const DeviceInfo &shown)
{
    // Only replaces a device that is already held; a model loaded without one stays without one.
    if (m_shownDevice)
        m_shownDevice = shown;
}

bool DeviceStreamModel::load(const QString &taskName, const QString &deviceType, int deviceIndex,
                             const std::optional<DeviceInfo> &shown)
{
    // The task, type and index are set before the read, so they stay set even when the read fails.
    m_taskName = taskName;
    m_deviceType = deviceType;
    m_deviceIndex = deviceIndex;
    m_shownDevice = shown;
    // The old rows are removed with edit handling off.
    withoutEditHandling([this] { removeRows(0, rowCount()); });

    QVector<DevStream> streams;
    if (!DeviceStreams(taskName, deviceIndex).read(streams)) {
        // After a failed read the table is empty, and with no boxes every use header shows ticked.
        recountHeaders();
        return false;
    }
    loadStreams(streams);
    return true;
}

void DeviceStreamModel::loadStreams(const QVector<DevStream> &streams)
{
    // Computed once for all rows from the device type and the video standard.
    const StreamChoices choices = choicesFor(m_deviceType, videoStandard());
    for (const DevStream &stream : streams)
        insertStreamRow(stream, choices);
    recountHeaders();
}

void DeviceStreamModel::insertStreamRow(const DevStream &stream, const StreamChoices &choices)
{
    QList<QStandardItem *> items;
    // Both numbers start at 1. rowCount() is taken before the append, so with device index 2 the
    // third row reads "3-3".
    items << textItem(QStringLiteral("%1-%2").arg(m_deviceIndex + 1).arg(rowCount() + 1), false);
    // The full stream is kept here and is later the source of shownStreams() for store().
    items.first()->setData(QVariant::fromValue(stream), kShownStreamRole);
    for (int column = PreviewColumn; column <= TransmissionColumn; ++column) {
        auto *use = textItem(QString(), false);
        // A use code that lost characters gets no boxes: ticking them would
        // store a code the table made up.
        if (stream.useCode.size() >= 3) {
            // Example: use code "101" ticks the first and third use columns and leaves the second
            // unticked.
            const Qt::CheckState state =
                stream.useCode.at(column - PreviewColumn) == QLatin1Char('1') ? Qt::Checked
                                                                              : Qt::Unchecked;
            use->setCheckable(true);
            use->setCheckState(state);
            // The last accepted state. slotItemChanged compares the box with it to tell a real
            // toggle from any other change to the item.
            use->setData(int(state), StoredValueRole);
        }
        items << use;
    }

    const QString count = QString::number(stream.streamCount);
    // The count and the bit rate get editors of any length: a cut number
    // would be another, plausible one, stored without a word; the whole text
    // reaches the range checks and a number past them is refused.
    auto *countItem = textItem(count, true);
    countItem->setData(count, StoredValueRole);
    items << countItem;

    // Without choices the two cells stay empty and closed: a typed text
    // would be a resolution the estimate knows nothing of.
    auto *resolution = textItem(QString(), choices.available);
    auto *frameRate = textItem(QString(), choices.available);
    resolution->setData(QString(), StoredValueRole);
    frameRate->setData(QString(), StoredValueRole);
    if (choices.available) {
        resolution->setText(stream.resolution);
        resolution->setData(choices.resolutions, KavrinGUIToolkit::ComboBoxItemsRole);
        resolution->setData(stream.resolution, StoredValueRole);
        frameRate->setText(stream.frameRate);
        frameRate->setData(choices.frameRates, KavrinGUIToolkit::ComboBoxItemsRole);
        frameRate->setData(stream.frameRate, StoredValueRole);
    }
    items << resolution << frameRate;

    const QString rate = QString::number(stream.bitRate);
    auto *bitRate = textItem(rate, true);
    bitRate->setData(rate, StoredValueRole);
    items << bitRate;

    // Not editable: it only carries the icon that deleteStream responds to.
    auto *remove = textItem(QString(), false);
    remove->setData(QPixmap(kDeleteIcon), KavrinGUIToolkit::SecondIconRole);
    items << remove;

    withoutEditHandling([&] { appendRow(items); });
}

// Keeps the row numbers consecutive after a removal. Deleting row 2 of 3 turns "1-3" into "1-2".
void DeviceStreamModel::renumberRows()
{
    withoutEditHandling([this] {
        for (int row = 0; row < rowCount(); ++row)
            item(row, IndexColumn)
                ->setText(QStringLiteral("%1-%2").arg(m_deviceIndex + 1).arg(row + 1));
    });
}

// ---- adding and deleting ----

bool DeviceStreamModel::addStream(const QString &taskName, const QString &deviceType,
                                  int deviceIndex)
{
    // Set before store(), which builds DeviceStreams from m_taskName.
    m_taskName = taskName;
    // A model the catalogue offers no choices for still gets its stream, with
    // empty resolution and frame rate, so that the planner can type its bit
    // rate rather than leave the device out of the storage.
    const StreamChoices choices = choicesFor(deviceType, videoStandard());
    // The new stream is the first one the choices give.
    const DevStream stream = choices.firstStream();

    // The row shown is another device's when the stream goes elsewhere.
    if (deviceIndex != m_deviceIndex)
        m_shownDevice.reset();
    // Set before store() and before the row is built, since both read m_deviceIndex. On a failed
    // add, m_taskName and m_deviceIndex keep the new values.
    m_deviceIndex = deviceIndex;
    if (!store([&](const DeviceStreams &streams, QString *reason) {
            return streams.add(stream, reason);
        }))
        return false;
    // The row is added only after the storage write succeeds. m_deviceType changes only on
    // success.
    emit signalChanngedReslut();
    insertStreamRow(stream, choices);
    recountHeaders();
    m_deviceType = deviceType;
    return true;
}

// Ignores anything other than a SecondIconRole click on this model's delete column.
void DeviceStreamModel::deleteStream(const QModelIndex &index, KavrinGUIToolkit::CItemDataRole role)
{
    if (!index.isValid() || index.model() != this || index.column() != DeleteColumn ||
        role != KavrinGUIToolkit::SecondIconRole)
        return;
    // A deletion that failed changed nothing, so it announces nothing.
    if (removeStream(index.row()))
        emit signalChanngedReslut();
}

bool DeviceStreamModel::removeStream(int row)
{
    // The storage write comes first, so a refused removal leaves every row as it was.
    if (!store([&](const DeviceStreams &streams, QString *reason) {
            return streams.remove(row, reason);
        }))
        return false;
    emit signalChanngedReslut();
    // After the row is removed, the later rows are renumbered and the headers recounted, because
    // the removed row's boxes no longer count.
    withoutEditHandling([&] { removeRow(row); });
    renumberRows();
    recountHeaders();
    return true;
}

// ---- cell edits ----

void DeviceStreamModel::slotItemChanged(QStandardItem *changed)
{
    // m_quiet above zero marks the model's own writes. Items from another model are ignored as
    // well.
    if (m_quiet > 0 || !changed || changed->model() != this)
        return;
    const int column = changed->column();
    const QVariant stored = changed->data(StoredValueRole);
    if (isUseColumn(column)) {
        // A row without boxes has no stored state. A box that matches its stored state means some
        // other role changed, not the tick.
        if (!stored.isValid() || changed->checkState() == Qt::CheckState(stored.toInt()))
            return;
        onUseCodeChanged(changed);
        return;
    }
    // Typing the same text again, such as "25" over a stored "25", does nothing.
    if (!stored.isValid() || changed->text() == stored.toString())
        return;
    switch (column) {
    case StreamCountColumn:
    case BitRateColumn:
        // The text is checked before any storage call; a refused value is put back and the view
        // receives the index and the message through valueRefused.
        if (isInvalidValue(column, changed->text())) {
            restoreStored(changed);
            emit valueRefused(changed->index(),
                              column == StreamCountColumn
                                  ? tr("The stream count is not valid(range 0-99999)")
                                  : tr("The Bit rate is not valid(range 0 or 32k-16384k)"));
            return;
        }
        if (column == StreamCountColumn)
            onStreamCountChanged(changed);
        else
            onBitRateChanged(changed);
        break;
    case ResolutionColumn:
        onResolutionChanged(changed);
        break;
    case FrameRateColumn:
        onFrameRateChanged(changed);
        break;
    default:
        break;
    }
}

// The code is read from every box of the row after the toggle, so ticking the second box on "100"
// stores "110". It is sent as a one-row setUseCodes call.
void DeviceStreamModel::onUseCodeChanged(QStandardItem *changed)
{
    const int row = changed->row();
    const QString code = useCodeOf(row);
    if (!store([&](const DeviceStreams &streams, QString *reason) {
            return streams.setUseCodes({row}, {code}, reason);
        })) {
        restoreStored(changed);
        return;
    }
    DevStream shown = shownStream(row);
    shown.useCode = code;
    setShownStream(row, shown);
    // The stored state and the kept stream are updated only after storage accepts the code.
    withoutEditHandling([&] { changed->setData(int(changed->checkState()), StoredValueRole); });
    emit signalChanngedReslut();
    recountHeader(changed->column());
}

void DeviceStreamModel::onStreamCountChanged(QStandardItem *changed)
{
    const int row = changed->row();
    int count = 0;
    // The result is not checked here, because slotItemChanged has already parsed the same text
    // through isInvalidValue.
    decimalInt(changed->text(), count);
    if (!store([&](const DeviceStreams &streams, QString *reason) {
            return streams.setStreamCount(row, count, reason);
        })) {
        restoreStored(changed);
        return;
    }
    // The cell is rewritten with QString::number of the parsed count, and the kept stream is
    // updated from that text.
    setStoredText(row, StreamCountColumn, QString::number(count));
    emit signalChanngedReslut();
}

void DeviceStreamModel::onBitRateChanged(QStandardItem *changed)
{
    const int row = changed->row();
    int rate = 0;
    decimalInt(changed->text(), rate);
    if (!store([&](const DeviceStreams &streams, QString *reason) {
            return streams.setBitRate(row, rate, reason);
        })) {
        restoreStored(changed);
        return;
    }
    setStoredText(row, BitRateColumn, QString::number(rate));
    emit signalChanngedReslut();
}

void DeviceStreamModel::onFrameRateChanged(QStandardItem *changed)
{
    const int row = changed->row();
    const QString frameRate = changed->text();
    const StreamChoices choices = choicesFor(m_deviceType, videoStandard());
    // Without choices there is nothing to estimate from, so the edit is put back.
    if (!choices.available) {
        restoreStored(changed);
        return;
    }
    // The estimate follows the resolution the row shows now.
    const int rate = choices.estimate(item(row, ResolutionColumn)->text(), frameRate,
                                      item(row, BitRateColumn)->data(StoredValueRole).toInt());
    // The frame rate and the new bit rate go to storage in one call. Both cells are updated only
    // if it succeeds.
    if (!store([&](const DeviceStreams &streams, QString *reason) {
            return streams.setFrameRate(row, frameRate, rate, reason);
        })) {
        restoreStored(changed);
        return;
    }
    setStoredText(row, FrameRateColumn, frameRate);
    setStoredText(row, BitRateColumn, QString::number(rate));
    emit signalChanngedReslut();
}

void DeviceStreamModel::onResolutionChanged(QStandardItem *changed)
{
    const int row = changed->row();
    const QString resolution = changed->text();
    const StreamChoices choices = choicesFor(m_deviceType, videoStandard());
    if (!choices.available) {
        restoreStored(changed);
        return;
    }

    // frameRatesFor may replace this list with the rates that fit the new resolution. The frame
    // rate is reset to the first of them only when it reports a change and the list is not empty.
    QStandardItem *frameRateItem = item(row, FrameRateColumn);
    QStringList frameRates =
        frameRateItem->data(KavrinGUIToolkit::ComboBoxItemsRole).toStringList();
    QString frameRate = frameRateItem->text();
    bool resetFrameRate = false;
    if (choices.frameRatesFor(resolution, frameRates) && !frameRates.isEmpty()) {
        frameRate = frameRates.first();
        resetFrameRate = true;
    }
    // The estimate follows the frame rate the row shows once the change is
    // done, so that the three cells agree.
    const int rate = choices.estimate(resolution, frameRate,
                                      item(row, BitRateColumn)->data(StoredValueRole).toInt());

    // No new frame rate is passed when the reset did not happen.
    if (!store([&](const DeviceStreams &streams, QString *reason) {
            return streams.setResolution(row, resolution, resetFrameRate ? frameRate : QString(),
                                         rate, reason);
        })) {
        restoreStored(changed);
        return;
    }
    // The combo list and the three cells are updated only after storage accepts the change. The
    // resolution is written last.
    withoutEditHandling(
        [&] { frameRateItem->setData(frameRates, KavrinGUIToolkit::ComboBoxItemsRole); });
    setStoredText(row, FrameRateColumn, frameRate);
    setStoredText(row, BitRateColumn, QString::number(rate));
    setStoredText(row, ResolutionColumn, resolution);
    emit signalChanngedReslut();
}

// ---- use headers ----

void DeviceStreamModel::slotHeaderClicked(int section)
{
    if (!isUseColumn(section))
        return;
    // A Checked header turns to Unchecked; an Unchecked or partly checked header turns to Checked.
    const Qt::CheckState next =
        Qt::CheckState(headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt()) ==
                Qt::Checked
            ? Qt::Unchecked
            : Qt::Checked;

    QList<int> rows;
    QStringList codes;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *use = item(row, section);
        // Rows without boxes, and rows already in the target state, are left out of the write.
        if (!use->isCheckable() || use->checkState() == next)
            continue;
        QString code = useCodeOf(row);
        code[section - PreviewColumn] = next == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
        rows << row;
        codes << code;
    }
    // All changed rows go to storage in one setUseCodes call. When no row changes, storage is not
    // called.
    if (!rows.isEmpty() && !store([&](const DeviceStreams &streams, QString *reason) {
            return streams.setUseCodes(rows, codes, reason);
        }))
        return;

    for (int i = 0; i < rows.size(); ++i) {
        DevStream shown = shownStream(rows.at(i));
        shown.useCode = codes.at(i);
        setShownStream(rows.at(i), shown);
    }
    withoutEditHandling([&] {
        for (const int row : std::as_const(rows)) {
            QStandardItem *use = item(row, section);
            use->setCheckState(next);
            use->setData(int(next), StoredValueRole);
        }
    });
    // Set to the target state, then recounted from the rows; when no row has boxes, the recount
    // shows ticked.
    setHeaderData(section, Qt::Horizontal, int(next), Qt::CheckStateRole);
    recountHeader(section);
    // One signal for each changed row. With three rows, one of them ticked, a click gives Checked
    // and two signals.
    for (int i = 0; i < rows.size(); ++i)
        emit signalChanngedReslut();
}

QString DeviceStreamModel::useCodeOf(int row) const
{
    QString code;
    for (int column = PreviewColumn; column <= TransmissionColumn; ++column)
        code +=
            item(row, column)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
    return code;
}

// Example: three boxes with two ticked give PartiallyChecked.
void DeviceStreamModel::recountHeader(int section)
{
    int boxes = 0;
    int ticked = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *use = item(row, section);
        if (!use->isCheckable())
            continue;
        ++boxes;
        if (use->checkState() == Qt::Checked)
            ++ticked;
    }
    // Rows without boxes (a damaged use code) take no part; with no boxes
    // at all the header shows ticked.
    const Qt::CheckState state = ticked == boxes ? Qt::Checked
                                 : ticked == 0   ? Qt::Unchecked
                                                 : Qt::PartiallyChecked;
    setHeaderData(section, Qt::Horizontal, int(state), Qt::CheckStateRole);
}

void DeviceStreamModel::recountHeaders()
{
    for (int section = PreviewColumn; section <= TransmissionColumn; ++section)
        recountHeader(section);
}

// ---- helpers ----

void DeviceStreamModel::restoreStored(QStandardItem *cell)
{
    // Puts back the last accepted value with edit handling off. For a use cell the header is
    // recounted as well, since the box has changed back.
    const QVariant stored = cell->data(StoredValueRole);
    withoutEditHandling([&] {
        if (isUseColumn(cell->column()))
            cell->setCheckState(Qt::CheckState(stored.toInt()));
        else
            cell->setText(stored.toString());
    });
    if (isUseColumn(cell->column()))
        recountHeader(cell->column());
}

// Writes both the shown text and the stored value, then copies the value into the row's kept
// stream. Columns other than count, resolution, frame rate and bit rate return before the kept
// stream is touched.
void DeviceStreamModel::setStoredText(int row, int column, const QString &text)
{
    QStandardItem *cell = item(row, column);
    withoutEditHandling([&] {
        cell->setText(text);
        cell->setData(text, StoredValueRole);
    });
    DevStream shown = shownStream(row);
    switch (column) {
    case StreamCountColumn:
        shown.streamCount = text.toInt(nullptr, 10);
        break;
    case ResolutionColumn:
        shown.resolution = text;
        break;
    case FrameRateColumn:
        shown.frameRate = text;
        break;
    case BitRateColumn:
        shown.bitRate = text.toInt(nullptr, 10);
        break;
    default:
        return;
    }
    setShownStream(row, shown);
}

DevStream DeviceStreamModel::shownStream(int row) const
{
    const QStandardItem *index = item(row, IndexColumn);
    // A row without an index cell gives a default DevStream.
    return index ? index->data(kShownStreamRole).value<DevStream>() : DevStream();
}

QVector<DevStream> DeviceStreamModel::shownStreams() const
{
    QVector<DevStream> streams;
    streams.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        streams << shownStream(row);
    return streams;
}

void DeviceStreamModel::setShownStream(int row, const DevStream &stream)
{
    QStandardItem *index = item(row, IndexColumn);
    withoutEditHandling([&] { index->setData(QVariant::fromValue(stream), kShownStreamRole); });
}

// With a shown device held, DeviceStreams also receives the device and every row's kept stream;
// otherwise it gets only the task and the index. The change callback runs one storage operation
// and fills reason when it fails.
bool DeviceStreamModel::store(const std::function<bool(const DeviceStreams &, QString *)> &change)
{
    const DeviceStreams streams =
        m_shownDevice ? DeviceStreams(m_taskName, m_deviceIndex, *m_shownDevice, shownStreams())
                      : DeviceStreams(m_taskName, m_deviceIndex);
    QString reason;
    if (change(streams, &reason))
        return true;
    // When moved() reports true, the failure message also carries shownAgainText(), and
    // entryChangedOutside is emitted after storeFailed.
    if (!streams.moved()) {
        emit storeFailed(failureText(tr("Failed."), reason));
        return false;
    }
    emit storeFailed(failureText(tr("Failed."), reason + QLatin1Char('\n') + shownAgainText()));
    emit entryChangedOutside();
    return false;
}

// A counter rather than a flag, so a nested call does not turn edit handling back on before the
// outermost call ends.
void DeviceStreamModel::withoutEditHandling(const std::function<void()> &fn)
{
    ++m_quiet;
    fn();
    --m_quiet;
}

} // namespace kiv
