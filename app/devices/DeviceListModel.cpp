/*
 * Keeps the device list's rows in step with the task's device file. loadTask rebuilds the rows
 * from the file. appendDevice and addDevices store an entry before showing its row, and
 * removeDevice drops a row only after the file has dropped its entry. Each row's column 0 carries
 * the entry it was built from, and every file write passes it as what it expects at that position.
 * Each editable cell carries its stored text, which a refused edit goes back to. onItemTextChanged
 * handles every cell edit: it checks digits and ranges, writes through writeCell, then emits
 * cellStored, editRefused or entryChangedOutside.
 */
#include "DeviceListModel.h"

#include "AppLogging.h"

#include <ClassNames.h>
#include <FailureText.h>
#include <ItemDataRole.h>
#include <Limits.h>
#include <ShownRows.h>
#include <TaskDataBase.h>
#include <TextChecks.h>

#include <QPixmap>

namespace kiv {

namespace {

// The text a cell held when it was last built or stored: what a refused
// edit of that cell goes back to.
constexpr int kStoredTextRole = Qt::UserRole + 8;
// On column 0: the entry the row was built from (DeviceInfo), with the
// values it did not show (a DVR's bit rates, the stored class name of an
// entry just added).
constexpr int kEntryRole = Qt::UserRole + 9;

const QString kIconFolder = QStringLiteral(":/kivui/complex/Images/System/Complex/");

// Base names of the three config-column icons. Any other role gives an empty name, so its path
// would be the bare folder plus the suffix.
QString iconName(int role)
{
    switch (role) {
    case KavrinGUIToolkit::FirstIconRole:
        return QStringLiteral("bit-stream");
    case KavrinGUIToolkit::SecondIconRole:
        return QStringLiteral("record");
    case KavrinGUIToolkit::ThirdIconRole:
        return QStringLiteral("support");
    default:
        return QString();
    }
}

// Pixmaps are loaded once: a task of a thousand rows would otherwise decode
// the same images thousands of times.
QPixmap iconPixmap(int role, bool selected)
{
    static QHash<QString, QPixmap> cache;
    // The selected variant adds "Sel": SecondIconRole selected gives the folder plus
    // "recordSel.png", and unselected gives "record.png".
    const QString path = kIconFolder + iconName(role) +
                         (selected ? QStringLiteral("Sel.png") : QStringLiteral(".png"));
    auto it = cache.find(path);
    // A path that fails to load is cached too, as a null pixmap, and is not loaded again.
    if (it == cache.end())
        it = cache.insert(path, QPixmap(path));
    return *it;
}

QPixmap deletePixmap()
{
    // Built on the first call and returned for every delete cell.
    static const QPixmap pixmap(QStringLiteral(":/Torvel/Icon/Images/Public/Icon/Delete.png"));
    return pixmap;
}

int stateRoleOf(int iconRole)
{
    // FirstIconRole maps to StreamIconStateRole, and each other icon role maps to the state role
    // at the same distance from it. Callers pass only the three icon roles.
    return DeviceListModel::StreamIconStateRole + (iconRole - KavrinGUIToolkit::FirstIconRole);
}

QStandardItem *textItem(const QString &text, bool editable, int maxLength = 0)
{
    auto *item = new QStandardItem(text);
    item->setEditable(editable);
    // A limit is stored only when positive, so the count and bit-rate cells get none.
    if (maxLength > 0)
        item->setData(maxLength, KavrinGUIToolkit::EditMaxLengthRole);
    // The stored text starts equal to the shown text, so onItemTextChanged sees no edit until the
    // text differs.
    item->setData(text, kStoredTextRole);
    return item;
}

} // namespace

// Eight columns, one per Column value. The header is set before any row exists.
DeviceListModel::DeviceListModel()
    : QStandardItemModel(0, 8), m_classes(*TaskDataBase::GetInstance())
{
    initHeader();
}

DeviceListModel::~DeviceListModel() = default;

void DeviceListModel::initHeader()
{
    const QString titles[] = {
        tr("Device Type"),       tr("Remark"),           tr("Main Type"), tr("Device Count"),
        tr("Main Stream(kbps)"), tr("Sub-Stream(kbps)"), tr("Config"),    tr("Delete")};
    for (int column = 0; column < 8; ++column) {
        setHeaderData(column, Qt::Horizontal, titles[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    }
    // From here on, each item change reaches onItemTextChanged unless the connection is cut.
    connectItemChanged(true);
}

void DeviceListModel::connectItemChanged(bool on)
{
    // UniqueConnection keeps a repeated "on" from connecting twice, so one "off" cuts it. Callers
    // pair off with on around the model's own changes.
    if (on)
        connect(this, &QStandardItemModel::itemChanged, this, &DeviceListModel::onItemTextChanged,
                Qt::UniqueConnection);
    else
        disconnect(this, &QStandardItemModel::itemChanged, this,
                   &DeviceListModel::onItemTextChanged);
}

void DeviceListModel::setTaskName(const QString &taskName)
{
    m_taskName = taskName;
}

QString DeviceListModel::mainTypeOf(const QString &deviceType) const
{
    // Any other class value falls to "Dome".
    switch (m_classes.classOf(deviceType)) {
    case Dvr:
        return tr("DVR");
    case NetworkCamera:
        return tr("IPC");
    default:
        return tr("Dome");
    }
}

int DeviceListModel::mainTypeCode(const QString &className) const
{
    // Either language: a task made in the other interface keeps its classes.
    const DeviceClass code = deviceClassOf(className);
    // An unrecognised name counts as a network camera, so such a row keeps its bit-rate cells and
    // all three icons.
    return code == UnknownDeviceClass ? int(NetworkCamera) : int(code);
}

void DeviceListModel::appendRowFor(const DeviceInfo &info, const QString &className)
{
    // The class comes from the name passed for column 2, not from the device type. That stored
    // name decides whether this is a DVR row.
    const int code = mainTypeCode(className);
    const bool dvr = code == Dvr;

    QStandardItem *type = textItem(info.deviceType, false);
    type->setData(code, ClassCodeRole);
    type->setData(QVariant::fromValue(info), kEntryRole);
    QList<QStandardItem *> row;
    // Counts and bit rates get editors of any length: a cut number would be
    // another, plausible one, stored without a word; the whole text reaches
    // the range checks and a number past them is refused.
    row << type << textItem(info.remark, true, limits::kMaxRemarkLength)
        << textItem(className, false) << textItem(QString::number(info.count), true);
    // DVR rows show blank, read-only bit-rate cells. Their bit rates stay only in the entry on
    // column 0.
    if (dvr) {
        row << textItem(QString(), false) << textItem(QString(), false);
    } else {
        row << textItem(QString::number(info.mainStream), true)
            << textItem(QString::number(info.subStream), true);
    }

    auto *config = new QStandardItem;
    config->setEditable(false);
    const int roles[] = {KavrinGUIToolkit::FirstIconRole, KavrinGUIToolkit::SecondIconRole,
                         KavrinGUIToolkit::ThirdIconRole};
    // DVR rows get no third icon and no state for it. setIconState skips that role on DVR rows to
    // match.
    for (int role : roles) {
        if (dvr && role == KavrinGUIToolkit::ThirdIconRole)
            continue;
        config->setData(iconPixmap(role, false), role);
        config->setData(0, stateRoleOf(role));
    }
    config->setToolTip(dvr ? tr("Stream") + QLatin1Char('/') + tr("Record Schedule")
                           : tr("Stream") + QLatin1Char('/') + tr("Record Schedule") +
                                 QLatin1Char('/') + tr("Ingredient"));
    auto *remove = new QStandardItem;
    remove->setEditable(false);
    remove->setData(deletePixmap(), KavrinGUIToolkit::SecondIconRole);
    row << config << remove;
    // Cells are added in Column order, so a column number indexes this list.
    appendRow(row);
}

bool DeviceListModel::loadTask(const QString &taskName)
{
    QVector<DeviceRecord> devices;
    // The file is read before the rows are cleared, and the rows are cleared whether or not the
    // read succeeded.
    const bool ok = TaskDeviceFile::readRecords(taskName, {}, devices);
    connectItemChanged(false);
    // Rows are cleared and rebuilt with the handler cut off, so filling cells writes nothing back
    // to the file.
    removeRows(0, rowCount());
    // A file that cannot be read shows no rows: never another task's.
    if (ok) {
        for (const DeviceRecord &device : std::as_const(devices))
            appendRowFor(device.info, device.info.mainType);
    }
    connectItemChanged(true);
    return ok;
}

bool DeviceListModel::appendDevice(const DeviceInfo &info, QString *reason)
{
    // The file is written first, so a refused entry leaves the rows as they were.
    if (!DeviceEntries(m_taskName).append(info, reason))
        return false;
    connectItemChanged(false);
    // Unlike loaded rows, a new row takes its class name from the catalogue.
    appendRowFor(info, mainTypeOf(info.deviceType));
    connectItemChanged(true);
    return true;
}

bool DeviceListModel::addDevices(const SceneGroupMap &scenes, QString *reason)
{
    connectItemChanged(false);
    // Only the rows are cleared here. The entries then go to the file one by one through
    // appendDevice.
    removeRows(0, rowCount());
    connectItemChanged(true);
    bool allAdded = true;
    for (auto scene = scenes.cbegin(); scene != scenes.cend(); ++scene) {
        for (auto device = scene.value().cbegin(); device != scene.value().cend(); ++device) {
            DeviceInfo info;
            info.deviceType = device.key();
            info.remark = scene.key();
            info.mainType = mainTypeOf(device.key());
            info.count = device.value();
            // Each entry starts at kDefaultBitRate for both streams, with the scene name as its
            // remark and the scene's value as its count.
            info.mainStream = limits::kDefaultBitRate;
            info.subStream = limits::kDefaultBitRate;
            QString why;
            if (!appendDevice(info, &why)) {
                // Only the first failure's reason is kept; later failures just keep the result
                // false.
                if (allAdded && reason)
                    *reason = why;
                allAdded = false;
                break; // the rest of this scene; the next scene is still added
            }
        }
    }
    return allAdded;
}

bool DeviceListModel::removeDevice(int row, QString *reason)
{
    if (row < 0 || row >= rowCount())
        return false;
    QString why;
    // The row's shown entry lets the file check that the same entry still sits at that position.
    const DeviceEntries::Outcome outcome =
        DeviceEntries(m_taskName).remove(row, shownEntry(row), &why);
    // The reason is passed on whatever the outcome, so a stored removal may also set it.
    if (reason)
        *reason = why;
    if (outcome == DeviceEntries::Outcome::Moved) {
        if (reason)
            *reason += QLatin1Char('\n') + shownAgainText();
        emit entryChangedOutside();
    }
    // Only a stored removal drops the row. Moved and every other outcome keep it, and Moved has
    // already asked for a reload.
    if (outcome != DeviceEntries::Outcome::Stored)
        return false;
    return removeRow(row);
}

DeviceInfo DeviceListModel::shownEntry(int row) const
{
    const QStandardItem *type = item(row, DeviceTypeColumn);
    // A row with no column-0 item gives a default entry.
    return type ? type->data(kEntryRole).value<DeviceInfo>() : DeviceInfo();
}

void DeviceListModel::setIcon(QStandardItem *item, int role, bool selected)
{
    item->setData(iconPixmap(role, selected), role);
    // The state value mirrors the pixmap: 1 for selected, 0 for not.
    item->setData(selected ? 1 : 0, stateRoleOf(role));
}

void DeviceListModel::setIconState(const QModelIndex &index, int role, bool selected)
{
    // Only config cells carry icons. Other columns, and roles other than the three icons, are
    // ignored.
    if (!index.isValid() || index.column() != ConfigColumn)
        return;
    QStandardItem *config = itemFromIndex(index);
    if (!config)
        return;
    if (role != KavrinGUIToolkit::FirstIconRole && role != KavrinGUIToolkit::SecondIconRole &&
        role != KavrinGUIToolkit::ThirdIconRole)
        return;
    // DVR rows have no third icon, so it is never set on them.
    if (role == KavrinGUIToolkit::ThirdIconRole) {
        const QStandardItem *mainType = item(index.row(), MainTypeColumn);
        if (mainType && mainTypeCode(mainType->text()) == Dvr)
            return;
    }
    // A true selected toggles: a state of 0 becomes 1 with the Sel pixmap, and a state of 1 goes
    // back to 0. A false selected always clears.
    if (selected)
        setIcon(config, role, config->data(stateRoleOf(role)).toInt() == 0);
    else
        setIcon(config, role, false);
}

void DeviceListModel::resetAllIcons()
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex config = index(row, ConfigColumn);
        // Clears each row's three icons; DVR rows skip the third inside setIconState.
        for (int role :
             {int(KavrinGUIToolkit::FirstIconRole), int(KavrinGUIToolkit::SecondIconRole),
              int(KavrinGUIToolkit::ThirdIconRole)})
            setIconState(config, role, false);
    }
}

void DeviceListModel::onItemChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Only moves in the remark column are logged, and nothing is changed.
    if (current.column() != RemarkColumn)
        return;
    qCDebug(lcApp) << "cur:" << current.data().toString();
    qCDebug(lcApp) << "pre:" << previous.data().toString();
}

void DeviceListModel::onCurrentIndex(const QModelIndex &index)
{
    // Keeps the text the cell held when it became current.
    m_currentText = index.data().toString();
}

QString DeviceListModel::validateCell(const QString &text, int column, int oldCount)
{
    int value = 0;
    // A number too long for an int lies past every range.
    const bool fits = decimalInt(text, value);
    QString message;
    if (column == CountColumn) {
        // A count must parse and lie within the device-count range.
        if (!fits || !limits::isDeviceCount(value))
            message = tr("Device Count Ranges [1~1024]");
        // Checked after the range, so when both fail, the task-total message is the one returned.
        if (fits && exceedsTaskLimit(value, oldCount))
            message = tr("The device number of task ranges[1~1024]");
    } else if (column == MainStreamColumn || column == SubStreamColumn) {
        // Bit rates use one range check. Any other column gives an empty message, which means
        // accepted.
        if (!fits || !limits::isBitRate(value))
            message = tr("The Bit rate is not valid(range 0 or 32k-16384k)");
    }
    return message;
}

bool DeviceListModel::exceedsTaskLimit(qint64 value, qint64 old)
{
    // The rows hold every entry of the file with its stored count, so the
    // total is summed here instead of reading the file once more per edit.
    qint64 total = 0;
    // The stored text is summed, not the typed text, so the cell being edited counts with its old
    // value. That old value is also passed on as old.
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *count = item(row, CountColumn);
        if (count)
            total += count->data(kStoredTextRole).toString().toLongLong();
    }
    return limits::exceedsTaskTotal(total, value, old);
}

DeviceEntries::Outcome DeviceListModel::writeCell(int row, int column, const QString &text,
                                                  QString &reason)
{
    DeviceEntries::Field field = DeviceEntries::Remark;
    // Each column maps to a file field. A column with no field fails without touching the file.
    switch (column) {
    case RemarkColumn:
        break;
    case CountColumn:
        field = DeviceEntries::Count;
        break;
    case MainStreamColumn:
        field = DeviceEntries::MainStream;
        break;
    case SubStreamColumn:
        field = DeviceEntries::SubStream;
        break;
    default:
        return DeviceEntries::Outcome::Failed;
    }
    const DeviceEntries::Outcome outcome =
        DeviceEntries(m_taskName).setField(row, shownEntry(row), field, text, &reason);
    // After a stored write, the row's entry is updated the same way, so the row's next write
    // expects what the file now holds.
    if (outcome == DeviceEntries::Outcome::Stored) {
        QStandardItem *type = item(row, DeviceTypeColumn);
        connectItemChanged(false);
        type->setData(QVariant::fromValue(DeviceEntries::withField(shownEntry(row), field, text)),
                      kEntryRole);
        connectItemChanged(true);
    }
    return outcome;
}

void DeviceListModel::restore(QStandardItem *item)
{
    connectItemChanged(false);
    // Puts back the last stored text with the handler cut off, so the restore is not taken for an
    // edit.
    item->setText(item->data(kStoredTextRole).toString());
    connectItemChanged(true);
}

void DeviceListModel::onItemTextChanged(QStandardItem *item)
{
    if (!item)
        return;
    const int column = item->column();
    // Only the four editable columns are handled. Changes to other cells, icon states included,
    // end here.
    if (column != RemarkColumn && column != CountColumn && column != MainStreamColumn &&
        column != SubStreamColumn)
        return;
    const QString text = item->text();
    const QString stored = item->data(kStoredTextRole).toString();
    // Other data of the cell changed, or the text was typed back unchanged.
    if (text == stored)
        return;
    // The row number is also the entry's position in the device file.
    const int row = item->row();

    if (column != RemarkColumn) {
        // What is no number is put back without a word; a number past the
        // range, however long, is refused with its message.
        if (text.isEmpty() || !isDigits(text)) {
            restore(item);
            return;
        }
        // The old count is the stored text; a stored text that is no number gives 0.
        const QString message = validateCell(text, column, stored.toInt(nullptr, 10));
        if (!message.isEmpty()) {
            emit editRefused(message);
            restore(item);
            return;
        }
    }
    QString reason;
    const DeviceEntries::Outcome outcome = writeCell(row, column, text, reason);
    if (outcome == DeviceEntries::Outcome::Moved) {
        emit editRefused(failureText(tr("Failed."), reason + QLatin1Char('\n') + shownAgainText()));
        restore(item);
        // Last: the rows may be read again at once.
        emit entryChangedOutside();
        return;
    }
    // Any other failure restores the cell too, with the file's reason.
    if (outcome != DeviceEntries::Outcome::Stored) {
        emit editRefused(failureText(tr("Failed."), reason));
        restore(item);
        return;
    }
    connectItemChanged(false);
    // The accepted text becomes the stored text. Later refusals go back to it, and the task total
    // sums it.
    item->setData(text, kStoredTextRole);
    connectItemChanged(true);
    emit cellStored(row, column);
}

} // namespace kiv
