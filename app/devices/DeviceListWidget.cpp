/*
 * Loads the current task's device rows into a DeviceListModel shown in a tree view, and opens,
 * places and closes three side panels (streams, record plan, accessories) from the icons in a
 * row's config column. A plain click reaches the model's onCurrentIndex and slotClicked, while an
 * icon click reaches clickDevice. m_currentRow, m_currentColumn and m_visualRow tie an open panel
 * to its row and on-screen position, and are cleared on a task change or, with a current row, on a
 * scroll. Changes reported by the model or a panel come back queued to readRowsAgain, which
 * reloads the rows and refills the open panel. Edits that affect counts or bit rates emit
 * signalChanngedReslut.
 */
#include "DeviceListWidget.h"

#include "AddDeviceWidget.h"
#include "ConfigPannel.h"
#include "DeviceListModel.h"
#include "DeviceParamWidget.h"
#include "DeviceStreamWidget.h"
#include "RecordPlanConfig.h"
#include "ui_DeviceListWidgetUI.h"

#include <FailureText.h>
#include <HeaderView.h>
#include <LanaguageManager.h>
#include <ReportWidget.h>
#include <TableDelegate.h>
#include <TaskDeviceFile.h>
#include <TreeView.h>
#include <WarningDlg.h>

#include <QCursor>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>

using KavrinGUIToolkit::CWarningDlg;

namespace kiv {

DeviceListWidget::DeviceListWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::DeviceListWidgetUI>()),
      m_model(new DeviceListModel)
{
    m_form->setupUi(this);
    m_labelTaskName = m_form->labelTaskName;
    m_btnAddDevice = m_form->btnAddDevice;
    m_btnOutput = m_form->btnOutput;
    m_view = m_form->treeDeviceList;

    // Must run before init() attaches m_model, because it swaps a probe model into the view and
    // leaves the view with no model.
    measureRowHeight();
    init();
}

DeviceListWidget::~DeviceListWidget()
{
    // The model has no parent: the view lets go of it first.
    m_view->setModel(nullptr);
    delete m_model;
}

// Takes the height of a real row from the view's own size hint, using a one-cell model with text
// so that the font sets the height; the result turns row numbers into pixels in placePanel,
// setPinned and rowUnderCursor.
void DeviceListWidget::measureRowHeight()
{
    QStandardItemModel probe(1, 1);
    probe.setItem(0, 0, new QStandardItem(QStringLiteral("test")));
    m_view->setModel(&probe);
    m_rowHeight = m_view->sizeHintForRow(0);
    // The probe lives on the stack and is destroyed on return, so the view must not keep pointing
    // at it.
    m_view->setModel(nullptr);
}

void DeviceListWidget::init()
{
    m_view->setItemDelegate(new KavrinGUIToolkit::CTableDelegate(m_view));
    m_view->setModel(m_model);
    // Language 0 gets the first width of each pair; for other languages, columns 4 and 5 get -1,
    // which the loop skips so they keep their default width (column 3 is 100 in English and 60
    // otherwise).
    const bool english = LanaguageManager::GetInstance()->language() == 0;
    const int widths[] = {english ? 130 : 140, english ? 85 : 90,  80, english ? 100 : 60,
                          english ? 122 : -1,  english ? 117 : -1, 70};
    for (int column = 0; column < 7; ++column) {
        if (widths[column] > 0)
            m_view->setColumnWidth(column, widths[column]);
    }
    // Every column keeps its width; the room a wider pane has goes to the
    // remarks, which are typed at any length, and a pane narrower than the
    // columns scrolls. The delete column is as wide as its title, so its
    // bins, centred in the cells, stand under the title.
    KavrinGUIToolkit::CHeaderView *header = m_view->GetHeaderView();
    header->setMinimumSectionSize(40);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(DeviceListModel::DeleteColumn, QHeaderView::Fixed);
    m_view->setColumnWidth(
        DeviceListModel::DeleteColumn,
        qMax(header->minimumSectionSize(), header->sectionSizeHint(DeviceListModel::DeleteColumn)));
    header->SetFillSection(DeviceListModel::RemarkColumn,
                           m_view->columnWidth(DeviceListModel::RemarkColumn));
    m_scrollBar = m_view->verticalScrollBar();
    setMouseTracking(true);

    connect(m_btnOutput, &QPushButton::clicked, this, &DeviceListWidget::report);
    connect(m_btnAddDevice, &QPushButton::clicked, this, &DeviceListWidget::addDevice);
    // Also connected to clicked at the end of this block: direct connections run in connection
    // order, so on a plain click the model's onCurrentIndex runs before slotClicked.
    connect(m_view, &QAbstractItemView::clicked, m_model, &DeviceListModel::onCurrentIndex);
    connect(m_view,
            qOverload<const QModelIndex &, KavrinGUIToolkit::CItemDataRole>(
                &KavrinGUIToolkit::CTreeView::SignalClicked),
            this, &DeviceListWidget::clickDevice);
    connect(m_view, &QAbstractItemView::clicked, this, &DeviceListWidget::slotClicked);
    // Any scroll closes the panels, because their position comes from m_visualRow * m_rowHeight,
    // which a scroll makes stale.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &DeviceListWidget::slotSliderMoved);
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            &DeviceListWidget::slotDoubleClickedDevice);
    connect(m_model, &DeviceListModel::cellStored, this, &DeviceListWidget::onCellStored);
    connect(m_model, &DeviceListModel::editRefused, this, &DeviceListWidget::showEditRefusal);
    // Queued: the rows are rebuilt once the refused edit's handling is over,
    // never under the item or panel that made it.
    connect(m_model, &DeviceListModel::entryChangedOutside, this, &DeviceListWidget::readRowsAgain,
            Qt::QueuedConnection);
}

void DeviceListWidget::setSidePanels(RecordPlanConfig *recordPlan, DeviceStreamWidget *streams,
                                     ConfigPannel *accessories)
{
    m_recordPlan = recordPlan;
    m_streams = streams;
    m_accessories = accessories;
    // Each call after the window makes a panel connects all three again; UniqueConnection keeps
    // readRowsAgain from running twice for one signal, and queuing has the same reason as in
    // init().
    const auto queuedOnce = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    if (recordPlan)
        connect(recordPlan, &RecordPlanConfig::entryChangedOutside, this,
                &DeviceListWidget::readRowsAgain, queuedOnce);
    if (streams)
        connect(streams, &DeviceStreamWidget::entryChangedOutside, this,
                &DeviceListWidget::readRowsAgain, queuedOnce);
    if (accessories)
        connect(accessories, &ConfigPannel::entryChangedOutside, this,
                &DeviceListWidget::readRowsAgain, queuedOnce);
    // A panel may also go away by itself (Escape): its icon then follows.
    for (QWidget *panel : {static_cast<QWidget *>(recordPlan), static_cast<QWidget *>(streams),
                           static_cast<QWidget *>(accessories)}) {
        if (panel)
            panel->installEventFilter(this);
    }
}

void DeviceListWidget::setPanelMaker(std::function<void(Panel)> make)
{
    m_makePanel = std::move(make);
}

// When one of the three panels hides and none of them is still visible, every icon is cleared;
// hiding one panel while another opens leaves the icons to showOpenPanelIcon. The event is passed
// on, never consumed.
bool DeviceListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide &&
        (watched == m_recordPlan || watched == m_streams || watched == m_accessories)) {
        const bool anyOpen = (m_recordPlan && m_recordPlan->isVisible()) ||
                             (m_streams && m_streams->isVisible()) ||
                             (m_accessories && m_accessories->isVisible());
        if (!anyOpen)
            m_model->resetAllIcons();
    }
    return QWidget::eventFilter(watched, event);
}

void DeviceListWidget::showOpenPanelIcon(const QModelIndex &config)
{
    // The icon of the open panel is selected, the others not: whether a
    // click opened, closed or (a failed save) kept a panel.
    const std::pair<int, QWidget *> icons[] = {{KavrinGUIToolkit::FirstIconRole, m_streams},
                                               {KavrinGUIToolkit::SecondIconRole, m_recordPlan},
                                               {KavrinGUIToolkit::ThirdIconRole, m_accessories}};
    // Two passes, clearing all three icons and then selecting the visible ones; first icon is
    // streams, second the record plan, third the accessories, as in clickDevice.
    for (const auto &[role, panel] : icons)
        m_model->setIconState(config, role, false);
    for (const auto &[role, panel] : icons) {
        if (panel && panel->isVisible())
            m_model->setIconState(config, role, true);
    }
}

QString DeviceListWidget::taskName() const
{
    return m_labelTaskName->text();
}

// On failure the warning names the task file in native separators; the result is the model's
// loadTask result.
bool DeviceListWidget::loadRows(const QString &name)
{
    if (m_model->loadTask(name))
        return true;
    CWarningDlg::ShowMessageInfo(
        tr("Warn"),
        tr("The devices of the task \"%1\" cannot be read from its file %2. The file is left as "
           "it is: mend it or move it away, then choose the task again.")
            .arg(name, QDir::toNativeSeparators(TaskDeviceFile::filePath(name))));
    return false;
}

void DeviceListWidget::clickCurrentTask(const QString &name)
{
    // Whatever a panel shows belongs to the task being left: stored first.
    closePanels();
    m_labelTaskName->setText(name);
    m_model->setTaskName(name);
    loadRows(name);
    // No row is current in the new task, so the next click on any row counts as a change of row in
    // slotClicked.
    m_currentRow = -1;
    m_btnAddDevice->setEnabled(true);
    m_btnOutput->setEnabled(true);
}

// Unlike clickCurrentTask, only the name is set: rows, panels, buttons and current row stay as
// they are.
void DeviceListWidget::setCurrentTask(const QString &name)
{
    m_labelTaskName->setText(name);
    m_model->setTaskName(name);
}

// With an empty task name, readRowsAgain does nothing, and the disabled buttons allow no adding or
// report.
void DeviceListWidget::slotNoTask()
{
    closePanels();
    m_model->removeRows(0, m_model->rowCount());
    m_labelTaskName->clear();
    m_model->setTaskName(QString());
    m_currentRow = -1;
    m_btnAddDevice->setEnabled(false);
    m_btnOutput->setEnabled(false);
}

void DeviceListWidget::slotAddDevice(const SceneGroupMap &scenes)
{
    QString reason;
    if (!m_model->addDevices(scenes, &reason))
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Adding failed."), reason));
}

// Only the record plan stores its contents; the other two are just hidden. Each hide passes
// through eventFilter, and the last one clears the icons.
void DeviceListWidget::closePanels()
{
    if (m_accessories)
        m_accessories->hide();
    if (m_recordPlan)
        m_recordPlan->saveAndHide();
    if (m_streams)
        m_streams->hide();
}

void DeviceListWidget::report()
{
    ReportWidget report(m_labelTaskName->text(), this);
    report.exec();
}

void DeviceListWidget::addDevice()
{
    AddDeviceWidget dialog(taskName(), this);
    // Any result other than 1 (accepted) leaves the list unchanged.
    if (dialog.exec() != 1)
        return;
    DeviceInfo info;
    dialog.getDeviceInfo(info);
    // Nothing changed for the calculators when the entry could not be stored.
    QString reason;
    if (!m_model->appendDevice(info, &reason)) {
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Adding failed."), reason));
        return;
    }
    emit signalChanngedReslut();
}

void DeviceListWidget::onCellStored(int row, int column)
{
    // A panel opened for the row expects the entry as the row now shows it.
    const QString task = taskName();
    const DeviceInfo shown = m_model->shownEntry(row);
    // A panel is refreshed only when it shows this task and this row; a panel open on another row
    // keeps its entry.
    if (m_recordPlan && m_recordPlan->taskName() == task && m_recordPlan->deviceIndex() == row)
        m_recordPlan->setShownEntry(shown);
    if (m_streams && m_streams->taskName() == task && m_streams->deviceIndex() == row)
        m_streams->setShownEntry(shown);
    if (m_accessories && m_accessories->taskName() == task && m_accessories->deviceIndex() == row)
        m_accessories->setShownEntry(shown);
    // Counts and bit rates feed the calculators; a remark does not.
    if (column == DeviceListModel::CountColumn || column == DeviceListModel::MainStreamColumn ||
        column == DeviceListModel::SubStreamColumn)
        emit signalChanngedReslut();
}

void DeviceListWidget::deleteRow(int row)
{
    QString reason;
    if (!m_model->removeDevice(row, &reason)) {
        CWarningDlg::ShowMessageInfo(tr("Warn"), failureText(tr("Failed."), reason));
        return;
    }
    emit signalChanngedReslut();
}

void DeviceListWidget::showEditRefusal(const QString &message)
{
    CWarningDlg::ShowMessageInfo(tr("Warn"), message);
}

void DeviceListWidget::clickDevice(const QModelIndex &index, KavrinGUIToolkit::CItemDataRole role)
{
    if (!index.isValid())
        return;
    // Recorded on every click, before any panel opens, since placePanel places the panel at this
    // row.
    m_visualRow = rowUnderCursor(QCursor::pos());
    const int column = index.column();
    const QModelIndex config = m_model->index(index.row(), DeviceListModel::ConfigColumn);
    // Only the bin (second icon) of the delete column deletes, and only after the planner answers
    // 1 to the confirmation.
    if (column == DeviceListModel::DeleteColumn && role == KavrinGUIToolkit::SecondIconRole) {
        if (CWarningDlg::CheckMessageInfo(tr("Hint"), tr("Delete it?"), this) != 1)
            return;
        // Closed and the record plan stored before the row goes, while each panel's row index
        // still names the same device.
        closePanels();
        deleteRow(index.row());
        return;
    }
    // Each icon closes the other two panels and toggles its own, so at most one panel is open.
    if (column == DeviceListModel::ConfigColumn) {
        if (role == KavrinGUIToolkit::FirstIconRole) {
            closePanel(AccessoryPanel);
            closePanel(RecordPlanPanel);
            togglePanel(StreamPanel);
        } else if (role == KavrinGUIToolkit::SecondIconRole) {
            closePanel(AccessoryPanel);
            closePanel(StreamPanel);
            togglePanel(RecordPlanPanel);
        } else if (role == KavrinGUIToolkit::ThirdIconRole) {
            closePanel(RecordPlanPanel);
            closePanel(StreamPanel);
            togglePanel(AccessoryPanel);
        }
        showOpenPanelIcon(config);
    }
    // A click in the delete column that does not delete leaves the current row and column as they
    // were.
    if (column != DeviceListModel::DeleteColumn) {
        // Set after togglePanel, which compares the clicked row against the previous current row.
        m_currentRow = index.row();
        m_currentColumn = column;
    }
}

// Null for a panel the window has not made yet.
QWidget *DeviceListWidget::panelWidget(Panel panel) const
{
    switch (panel) {
    case RecordPlanPanel:
        return m_recordPlan;
    case StreamPanel:
        return m_streams;
    case AccessoryPanel:
        return m_accessories;
    }
    return nullptr;
}

void DeviceListWidget::closePanel(Panel panel)
{
    if (panel == RecordPlanPanel) {
        if (m_recordPlan)
            m_recordPlan->saveAndHide();
    } else if (QWidget *w = panelWidget(panel)) {
        w->hide();
    }
}

// Example: with streams open on row 2, a click on row 5's stream icon sees m_currentRow 2 ≠ 5,
// closes it and shows it for row 5; a second click on row 5's icon finds it visible and closes it.
void DeviceListWidget::togglePanel(Panel panel)
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // The maker is expected to hand the new panel over through setSidePanels, so panelWidget finds
    // it on the next line; if it does not, nothing opens.
    if (!panelWidget(panel) && m_makePanel)
        m_makePanel(panel);
    QWidget *widget = panelWidget(panel);
    if (!widget)
        return;
    const int row = current.row();
    if (m_currentRow != row)
        closePanel(panel);
    if (widget->isVisible()) {
        closePanel(panel);
        return;
    }
    showPanel(panel, row);
    // The accessory panel is placed unbounded; the other two may move above their row near the
    // window's bottom.
    placePanel(widget, panel != AccessoryPanel);
}

// Expects the panel's widget to exist; both callers make sure of it.
void DeviceListWidget::showPanel(Panel panel, int row)
{
    // Each panel gets the row's entry: its edits are refused when the file
    // no longer holds that entry at the row's position.
    const QString task = m_labelTaskName->text();
    const QStandardItem *typeItem = m_model->item(row, DeviceListModel::DeviceTypeColumn);
    const DeviceInfo shown = m_model->shownEntry(row);
    switch (panel) {
    case RecordPlanPanel:
        m_recordPlan->showDevice(task, row, shown);
        break;
    case StreamPanel:
        m_streams->showDevice(task, shown, row);
        break;
    case AccessoryPanel:
        m_accessories->setDeviceClass(
            typeItem ? typeItem->data(DeviceListModel::ClassCodeRole).toInt() : int(NetworkCamera));
        m_accessories->showForDevice(task, shown, row);
        break;
    }
}

void DeviceListWidget::readRowsAgain()
{
    const QString task = taskName();
    if (task.isEmpty())
        return;
    Panel open = RecordPlanPanel;
    bool anyOpen = false;
    // If more than one panel were visible, the last in this order would be refilled.
    for (Panel panel : {RecordPlanPanel, StreamPanel, AccessoryPanel}) {
        const QWidget *widget = panelWidget(panel);
        if (widget && widget->isVisible()) {
            open = panel;
            anyOpen = true;
        }
    }
    loadRows(task);
    const int row = m_currentRow;
    // Example: the current row was 4 and the file now holds 3 devices; the row is gone, so the
    // panels close and nothing stays current.
    if (row < 0 || row >= m_model->rowCount()) {
        closePanels();
        m_currentRow = -1;
        m_currentColumn = -1;
        return;
    }
    // A current column of -1 selects column 0.
    m_view->setCurrentIndex(m_model->index(row, qMax(m_currentColumn, 0)));
    if (!anyOpen)
        return;
    // The open panel is refilled with the entry now at the row, which may be a different device
    // than before.
    showPanel(open, row);
    showOpenPanelIcon(m_model->index(row, DeviceListModel::ConfigColumn));
}

void DeviceListWidget::placePanel(QWidget *panel, bool bounded)
{
    const QWidget *parent = panel->parentWidget();
    if (!parent)
        return;
    // x lines the panel up with this pane's left edge plus 10 in the parent's coordinates, or a
    // fixed 30 (accessories) or 35 when the task pane is hidden.
    int x = parent->width() - width() + 10;
    if (m_taskPaneHidden)
        x = panel == m_accessories ? 30 : 35;
    const int viewY = m_view->y();
    // Example: view at y 40, visual row 3, row height 30 gives 40 + 90 + 88 = 218.
    int y = viewY + m_visualRow * m_rowHeight + 88;
    // Near the bottom of the window the panel goes above its row, so it is
    // never cut off by the window's edge.
    if (bounded && y + panel->height() > parent->height() - 9) {
        const QRect row = m_view->visualRect(m_view->currentIndex());
        const int rowTop = m_view->viewport()->mapTo(parent, row.topLeft()).y();
        y = qMax(viewY, rowTop - panel->height() - 2);
    }
    panel->move(x, y);
    panel->raise();
}

// Uses the same x rule and y formula as placePanel, but without the bottom check.
void DeviceListWidget::setPinned(bool taskPaneHidden)
{
    m_taskPaneHidden = taskPaneHidden;
    for (QWidget *panel :
         {static_cast<QWidget *>(m_accessories), static_cast<QWidget *>(m_recordPlan),
          static_cast<QWidget *>(m_streams)}) {
        if (panel && panel->isVisible()) {
            const QWidget *parent = panel->parentWidget();
            int x = parent ? parent->width() - width() + 10 : 0;
            if (taskPaneHidden)
                x = panel == m_accessories ? 30 : 35;
            panel->move(x, m_view->y() + m_visualRow * m_rowHeight + 88);
            // Only the first visible panel, in the order accessories, record plan, streams, is
            // moved.
            break;
        }
    }
}

// Example: cursor 166 pixels below the top of this widget with a 30-pixel row gives (166 − 76) /
// 30 = 3; 0 before a row height is measured, so there is no division by zero.
int DeviceListWidget::rowUnderCursor(const QPoint &globalPos) const
{
    if (m_rowHeight <= 0)
        return 0;
    const int y = qMax(0, mapFromGlobal(globalPos).y() - 76);
    return y / m_rowHeight;
}

void DeviceListWidget::slotClicked(const QModelIndex &index)
{
    // Clicking the current row again does nothing, so a panel open on it stays open.
    if (index.row() == m_currentRow)
        return;
    closePanels();
    const QModelIndex config = m_model->index(index.row(), DeviceListModel::ConfigColumn);
    m_model->setIconState(config, KavrinGUIToolkit::ThirdIconRole, false);
    m_model->setIconState(config, KavrinGUIToolkit::SecondIconRole, false);
    m_model->setIconState(config, KavrinGUIToolkit::FirstIconRole, false);
    if (m_currentRow >= 0 && m_currentColumn >= 0)
        m_model->resetAllIcons();
}

void DeviceListWidget::slotSliderMoved(int value)
{
    Q_UNUSED(value);
    closePanels();
    // A current row of -1 gives no item, so without a current row nothing is reset.
    if (m_model->item(m_currentRow, DeviceListModel::ConfigColumn)) {
        m_model->resetAllIcons();
        m_currentRow = -1;
        m_visualRow = -1;
        m_currentColumn = -1;
    }
}

void DeviceListWidget::slotDoubleClickedDevice(const QModelIndex &index)
{
    // Only the device type column opens the sheet; the class code is looked up from the text of
    // the main type column.
    if (!index.isValid() || index.column() != DeviceListModel::DeviceTypeColumn)
        return;
    const QString deviceType = index.data().toString();
    const QString className =
        m_model->index(index.row(), DeviceListModel::MainTypeColumn).data().toString();
    DeviceParamWidget::showModal(m_model->mainTypeCode(className), deviceType);
}

} // namespace kiv
