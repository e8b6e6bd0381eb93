// The stream editor panel driven as a planner drives it: the add button, the
// delete icon, the use headers and boxes, typing and choosing in cells, and
// every way the panel closes with a cell editor open.

#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <DeviceStreamModel.h>
#include <DeviceStreamWidget.h>
#include <Varnel.h>

#include "StreamFixture.h"
#include "TipPlace.h"

#include <HeaderView.h>
#include <PixmapDelegate.h>
#include <ToolTip.h>
#include <TreeView.h>
#include <WarningDlg.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using KavrinGUIToolkit::CWarningDlg;
using kiv::DeviceStreamModel;
using kiv::DeviceStreamWidget;
using StreamFixture::Device;
using StreamFixture::stream;

// One way the panel closes.
using Close = std::function<void(QWidget *host, DeviceStreamWidget *panel)>;
// Registers the Close function type with the meta-type system so QTest::addColumn<Close> and
// QFETCH can carry one lambda per data row.
Q_DECLARE_METATYPE(Close)

namespace {

// The one task that init builds and every test reads back; the panel, the stored-stream fixture
// and the storage helpers all address it by this name.
const QString kTask = QStringLiteral("Lobby");

// Flattens the warning history into "title|text" strings, so a test can compare all shown warnings
// with one QStringList, and an empty list proves none appeared.
QStringList shownMessages()
{
    QStringList out;
    for (const CWarningDlg::Shown &m : CWarningDlg::History())
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

// Reads a cell's display text; an index outside the model gives an invalid QVariant and so an
// empty string rather than a failure.
QString cell(const DeviceStreamWidget &panel, int row, int column)
{
    return panel.model()->index(row, column).data().toString();
}

// The cell editor the view has open, if any.
template <typename Editor> Editor *openEditor(const DeviceStreamWidget &panel)
{
    // Searches only the viewport's direct children, where the view places item editors, and skips
    // hidden ones; a null result is how tests prove that no editor is open.
    for (Editor *editor :
         panel.view()->viewport()->findChildren<Editor *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

// Opens the cell's editor and types @p text into it, leaving it open.
QLineEdit *typeInto(DeviceStreamWidget &panel, int row, int column, const QString &text)
{
    const QModelIndex index = panel.model()->index(row, column);
    // The cell is made current before edit(), as a user's click would make it, so the view's
    // current index and the opened editor refer to the same cell.
    panel.view()->setCurrentIndex(index);
    panel.view()->edit(index);
    QLineEdit *editor = openEditor<QLineEdit>(panel);
    // A column without a line edit (not editable, or edited by another widget) yields null, and
    // the caller's QVERIFY then stops the test.
    if (!editor)
        return nullptr;
    // Selecting first makes the typed text replace the cell's value rather than being added to it,
    // so typing "20" over "600" leaves exactly "20".
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

// Asks the cell's pixmap delegate where it lays out its icons inside the cell's visual rect and
// returns the centre of the first; a null point means the cell has no icon, which callers check
// before clicking.
QPoint iconCentre(const DeviceStreamWidget &panel, const QModelIndex &index)
{
    auto *delegate = qobject_cast<KavrinGUIToolkit::CPixmapDelegate *>(
        panel.view()->itemDelegateForIndex(index));
    const auto icons = delegate->IconSlots(panel.view()->visualRect(index), index);
    return icons.isEmpty() ? QPoint() : icons.first().rect.center();
}

// Clicks the icon of @p role in a cell of the device list, with the cursor
// where the click lands (the list places its panels by it).
void clickListIcon(kiv::DeviceListWidget *list, int row, int column, int role)
{
    KavrinGUIToolkit::CTreeView *view = list->view();
    const QModelIndex index = list->model()->index(row, column);
    // The list's delegate is taken view-wide through itemDelegate(), while iconCentre asks for the
    // delegate of the particular index.
    auto *delegate = qobject_cast<KavrinGUIToolkit::CPixmapDelegate *>(view->itemDelegate());
    QVERIFY(delegate);
    QPoint at;
    // Keeps the centre of the last slot whose role matches, so with a repeated role the rightmost
    // laid-out slot is clicked.
    for (const auto &slot : delegate->IconSlots(view->visualRect(index), index)) {
        if (slot.role == role)
            at = slot.rect.center();
    }
    QVERIFY2(!at.isNull(), "no such icon");
    // QCursor::setPos takes screen coordinates, so the viewport-local point is mapped to global
    // first; the click itself then uses the local point.
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Opens the resolution combo, picks the entry by its text and emits activated by hand, because
// setCurrentIndex alone emits currentIndexChanged but not activated, the signal Qt sends for a
// user's choice.
void chooseResolution(DeviceStreamWidget &panel, int row, const QString &text)
{
    const QModelIndex index = panel.model()->index(row, DeviceStreamModel::ResolutionColumn);
    panel.view()->setCurrentIndex(index);
    panel.view()->edit(index);
    QComboBox *combo = openEditor<QComboBox>(panel);
    QVERIFY(combo);
    const int at = combo->findText(text);
    QVERIFY(at >= 0);
    combo->setCurrentIndex(at);
    emit combo->activated(at);
}

// Writes a storage result with storageEnable set to 1 for the task and closes the file, so a
// window built afterwards starts from that stored state.
void setStorageEnabled()
{
    TaskListFile file;
    StorageResult storage;
    storage.taskName = kTask;
    storage.storageEnable = 1;
    QVERIFY(file.setStorageResult(storage));
    QVERIFY(file.close());
}

// Opens the task list file afresh on each call so it reads what is stored at that moment; the
// return of storageResult is not checked, so a missing entry gives the default-constructed field.
int storageEnabled()
{
    TaskListFile file;
    StorageResult stored;
    file.storageResult(kTask, stored);
    return stored.storageEnable;
}

} // namespace

// Each test runs between init and cleanup, which build a fresh folder, task and host with a hidden
// panel and then tear them down; tests that need the whole program reset the host first and build
// their own window.
class TestDeviceStreamWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelIsDrawnInsideItsParent();
    void showingADeviceFillsTheTable();
    void addButtonAddsAStreamAndPassesTheSignalOn();
    void failedAddIsToldWithTheFilesReason();
    void deleteIconRemovesTheStream();
    void headerClickTicksTheColumnInEveryRow();
    void spaceOnAUseBoxWritesTheUseCode();
    void typedBitRateIsStoredOnEnter();
    void refusedBitRateShowsTheRangeAtTheCell();
    void refusedBitRateTipLeavesTheTableInSight_data();
    void refusedBitRateTipLeavesTheTableInSight();
    void choosingAResolutionChangesTheBitRate();
    void openEditorIsStoredWhenThePanelCloses_data();
    void openEditorIsStoredWhenThePanelCloses();
    void escapeInTheEditorKeepsTheStoredValue();
    void closingTheProgramStoresTheOpenEditor();
    void streamChangesClearTheTasksResults();
    void streamsAreThereAfterARestart();
    void plannerEditsStreamsFromADeviceRow();

private:
    // Opened once in initTestCase and kept for the whole run, unlike m_folder, which is rebuilt
    // for every test.
    std::unique_ptr<ProgramFolder> m_catalogueFolder;
    // Created in init before the task is written and released last in cleanup, after every widget
    // that could still store into it.
    std::unique_ptr<ProgramFolder> m_folder;
    // Owns the panel through Qt parenting: resetting it destroys the panel, so m_panel must be
    // treated as dangling afterwards.
    std::unique_ptr<QWidget> m_host;
    DeviceStreamWidget *m_panel = nullptr;
};

void TestDeviceStreamWidget::initTestCase()
{
    m_catalogueFolder = StreamFixture::openCatalogue();
    // Without the catalogue no test can run, so this check stops the whole run before any test
    // starts.
    QVERIFY(m_catalogueFolder);
}

void TestDeviceStreamWidget::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    CWarningDlg::ClearHistory();
    // Every warning is answered at once by this responder and recorded in the history, which tests
    // read through shownMessages.
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
    // Three devices: CAM-S with two streams, DVR-S with one, DOME-S with none. Tests rely on these
    // values, such as the second CAM-S stream's use code "010" and bit rate 600.
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"CAM-S"_s,
                u"IPC"_s,
                {stream(u"111"_s, 1, u"1280x720"_s, u"25"_s, 3072),
                 stream(u"010"_s, 2, u"4CIF"_s, u"12"_s, 600)}},
         Device{u"DVR-S"_s, u"DVR"_s, {stream(u"110"_s, 4, u"CIF"_s, u"25"_s, 512)}},
         Device{u"DOME-S"_s, u"Dome"_s, {}}}));
    // The main window's stand-in: the panel is drawn inside it.
    m_host = std::make_unique<QWidget>();
    // At 1000x600 the host is larger than the panel's fixed 720x220, so the panel can be drawn
    // wholly inside it.
    m_host->resize(1000, 600);
    m_panel = new DeviceStreamWidget(m_host.get());
    // The panel starts hidden; each test makes it visible through showDevice, as
    // panelIsDrawnInsideItsParent checks.
    m_panel->hide();
    m_host->show();
    // Waiting for exposure lets later clicks, key presses and editors act on a window that is
    // really mapped.
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestDeviceStreamWidget::cleanup()
{
    // Destroying the host first removes the panel and any open editor while the task folder still
    // exists, so anything they store on teardown still has somewhere to go.
    m_host.reset();
    m_panel = nullptr;
    // A tip left by a refused bit rate would otherwise still be showing when the next test checks
    // IsShowing or CurrentText.
    KavrinGUIToolkit::CToolTip::HideTipImmediately();
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

void TestDeviceStreamWidget::panelIsDrawnInsideItsParent()
{
    // No window type: a child drawn inside the window around it.
    QCOMPARE(m_panel->windowType(), Qt::Widget);
    // The stays-on-top hint is expected even though the panel is a plain child widget and not a
    // window.
    QVERIFY(m_panel->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!m_panel->isWindow());
    QCOMPARE(m_panel->size(), QSize(720, 220));
    // Equal minimum and maximum sizes mean the panel cannot be resized away from 720x220.
    QCOMPARE(m_panel->minimumSize(), m_panel->maximumSize());
    QCOMPARE(m_panel->addButton()->objectName(), QStringLiteral("btnAddStream"));
    QCOMPARE(m_panel->view()->objectName(), QStringLiteral("treeStreamView"));
    QVERIFY(!m_panel->view()->IsAutoChangeCheckbox());
    // Every title shows whole, and the table fits the panel beside a
    // vertical scroll bar.
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QHeaderView *header = m_panel->view()->header();
    int total = 0;
    // Each section must be at least as wide as its size hint so no title is cut, and the sum of
    // all sections must fit the viewport's width.
    for (int column = 0; column < DeviceStreamModel::ColumnCount; ++column) {
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(QString::number(column)));
        total += header->sectionSize(column);
    }
    QVERIFY(total <= m_panel->view()->viewport()->width());
    QVERIFY(m_panel->isVisible());
    // Mapping the panel's origin into the host gives its own pos only when the host is its direct
    // parent, which proves it is placed in the host's coordinates.
    QCOMPARE(m_panel->mapTo(m_host.get(), QPoint(0, 0)), m_panel->pos());
}

void TestDeviceStreamWidget::showingADeviceFillsTheTable()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QCOMPARE(m_panel->model()->rowCount(), 2);
    // The index column reads "device index + 1" and "row + 1": CAM-S at index 0, row 1 gives
    // "1-2", and DVR-S at index 1, row 0 gives "2-1".
    QCOMPARE(cell(*m_panel, 1, DeviceStreamModel::IndexColumn), QStringLiteral("1-2"));
    m_panel->showDevice(kTask, QStringLiteral("DVR-S"), 1);
    QCOMPARE(m_panel->model()->rowCount(), 1);
    QCOMPARE(cell(*m_panel, 0, DeviceStreamModel::IndexColumn), QStringLiteral("2-1"));
    // DOME-S has no streams, so the table is empty, yet the panel still records the task, device
    // type and index it was given.
    m_panel->showDevice(kTask, QStringLiteral("DOME-S"), 2);
    QCOMPARE(m_panel->model()->rowCount(), 0);
    QCOMPARE(m_panel->taskName(), kTask);
    QCOMPARE(m_panel->deviceType(), QStringLiteral("DOME-S"));
    QCOMPARE(m_panel->deviceIndex(), 2);
}

void TestDeviceStreamWidget::addButtonAddsAStreamAndPassesTheSignalOn()
{
    m_panel->showDevice(kTask, QStringLiteral("DOME-S"), 2);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    QTest::mouseClick(m_panel->addButton(), Qt::LeftButton);
    QCOMPARE(m_panel->model()->rowCount(), 1);
    QCOMPARE(changed.count(), 1);
    // A new stream starts at 1920x1080 and is stored in the file at once, not only shown.
    QCOMPARE(cell(*m_panel, 0, DeviceStreamModel::ResolutionColumn), QStringLiteral("1920x1080"));
    QCOMPARE(StreamFixture::storedStreams(kTask, 2).size(), 1);
    // Enter in the table does not press the button.
    m_panel->view()->setFocus();
    // Return is sent to the focused table; the row count staying at one shows the add button is
    // not triggered from the table.
    QTest::keyClick(m_panel->view(), Qt::Key_Return);
    QCOMPARE(m_panel->model()->rowCount(), 1);
}

void TestDeviceStreamWidget::failedAddIsToldWithTheFilesReason()
{
    m_panel->showDevice(kTask, QStringLiteral("DOME-S"), 2);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    QString reason;
    {
        // The folder is read-only only inside this block, so the add fails, and the reason is read
        // while that state still holds; after the block the folder is writable again for cleanup.
        ReadOnlyFolder folder(m_folder->file(QStringLiteral("Task")));
        QVERIFY(folder.isActive());
        QTest::mouseClick(m_panel->addButton(), Qt::LeftButton);
        reason = failurereason::ofDeviceFileSave(kTask);
    }
    QVERIFY(!reason.isEmpty());
    // Exactly one warning is expected: title "Warn" and the text "Failed." followed by a line
    // break and the file's reason.
    QCOMPARE(shownMessages(), QStringList{QStringLiteral("Warn|Failed.\n") + reason});
    QCOMPARE(m_panel->model()->rowCount(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(StreamFixture::storedStreams(kTask, 2).isEmpty());
}

void TestDeviceStreamWidget::deleteIconRemovesTheStream()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    const QModelIndex remove = m_panel->model()->index(0, DeviceStreamModel::DeleteColumn);
    const QPoint at = iconCentre(*m_panel, remove);
    QVERIFY(!at.isNull());
    QTest::mouseClick(m_panel->view()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m_panel->model()->rowCount(), 1);
    // Deleting the first of CAM-S's two rows leaves one row, renumbered from "1-2" to "1-1"; the
    // test expects the change signal twice for this single deletion.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(cell(*m_panel, 0, DeviceStreamModel::IndexColumn), QStringLiteral("1-1"));
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(0).useCode, QStringLiteral("010"));
}

void TestDeviceStreamWidget::headerClickTicksTheColumnInEveryRow()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QHeaderView *header = m_panel->view()->header();
    const int section = DeviceStreamModel::PreviewColumn;
    // The preview column follows the first character of each use code: "111" and "010" give one
    // set and one clear, hence partially checked.
    QCOMPARE(header->model()->headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt(),
             int(Qt::PartiallyChecked));
    // The point is 8 pixels into the section and halfway down the header, so the click lands
    // inside this section and not on a neighbour's edge.
    const QPoint at(header->sectionViewportPosition(section) + 8, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    const QVector<DevStream> stored = StreamFixture::storedStreams(kTask, 0);
    // The first click sets the first character in every row ("010" becomes "110"); the second
    // click clears it in every row ("111" becomes "011", "110" becomes "010").
    QCOMPARE(stored.value(0).useCode, QStringLiteral("111"));
    QCOMPARE(stored.value(1).useCode, QStringLiteral("110"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(0).useCode, QStringLiteral("011"));
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(1).useCode, QStringLiteral("010"));
}

void TestDeviceStreamWidget::spaceOnAUseBoxWritesTheUseCode()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    m_panel->view()->setFocus();
    m_panel->view()->setCurrentIndex(
        m_panel->model()->index(1, DeviceStreamModel::TransmissionColumn));
    // The transmission column follows the third character: Space on row 1 turns "010" into "011",
    // with one change signal.
    QTest::keyClick(m_panel->view(), Qt::Key_Space);
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(1).useCode, QStringLiteral("011"));
    QCOMPARE(changed.count(), 1);
}

void TestDeviceStreamWidget::typedBitRateIsStoredOnEnter()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    QLineEdit *editor =
        typeInto(*m_panel, 1, DeviceStreamModel::BitRateColumn, QStringLiteral("2048"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("2048"));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE polls the event loop, since the editor's commit may reach the model only after
    // the key event has been handled.
    QTRY_COMPARE(cell(*m_panel, 1, DeviceStreamModel::BitRateColumn), QStringLiteral("2048"));
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(1).bitRate, 2048);
    QCOMPARE(changed.count(), 1);
}

void TestDeviceStreamWidget::refusedBitRateShowsTheRangeAtTheCell()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    // The count was clicked last: the refused bit rate still gets its own
    // value back.
    m_panel->view()->setCurrentIndex(
        m_panel->model()->index(1, DeviceStreamModel::StreamCountColumn));
    QLineEdit *editor =
        typeInto(*m_panel, 1, DeviceStreamModel::BitRateColumn, QStringLiteral("20"));
    QVERIFY(editor);
    // 20 lies outside the allowed range of 0 or 32 to 16384, so the cell returns to 600, nothing
    // is stored or signalled, and a tip names the range.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openEditor<QLineEdit>(*m_panel));
    QCOMPARE(cell(*m_panel, 1, DeviceStreamModel::BitRateColumn), QStringLiteral("600"));
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(1).bitRate, 600);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(KavrinGUIToolkit::CToolTip::CurrentText(),
             QStringLiteral("The Bit rate is not valid(range 0 or 32k-16384k)"));
    const QRect rect =
        m_panel->view()->visualRect(m_panel->model()->index(1, DeviceStreamModel::BitRateColumn));
    // The tip is expected at the cell's top-left corner, converted from viewport to screen
    // coordinates.
    QCOMPARE(KavrinGUIToolkit::CToolTip::LastPosition(),
             m_panel->view()->viewport()->mapToGlobal(rect.topLeft()));
}

void TestDeviceStreamWidget::refusedBitRateTipLeavesTheTableInSight_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("the first row's tip covers no other cell") << 0;
    QTest::newRow("the second row's tip leaves the row above in sight") << 1;
}

void TestDeviceStreamWidget::refusedBitRateTipLeavesTheTableInSight()
{
    QFETCH(int, row);
    // The device list the panel is drawn over in the main window.
    auto *list = new QTreeView(m_host.get());
    list->setObjectName(QStringLiteral("treeDeviceList"));
    list->setGeometry(m_host->rect());
    list->show();
    list->lower();
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QLineEdit *editor =
        typeInto(*m_panel, row, DeviceStreamModel::BitRateColumn, QStringLiteral("20"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openEditor<QLineEdit>(*m_panel));
    QVERIFY(KavrinGUIToolkit::CToolTip::IsShowing());
    const QAbstractItemModel *model = m_panel->model();
    const QWidget *viewport = m_panel->view()->viewport();
    QRect field;
    QVector<QRect> cells;
    // Gathers the on-screen rect of the refused cell and of every other editable cell, which the
    // tip may not cover.
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(r, column);
            const QRect rect = tipplace::onScreen(viewport, m_panel->view()->visualRect(index));
            if (r == row && column == DeviceStreamModel::BitRateColumn)
                field = rect;
            else if (index.flags() & Qt::ItemIsEditable)
                cells << rect;
        }
    }
    // An empty string from misplaced means the tip's position is acceptable; otherwise the text
    // becomes the failure message.
    const QString fault = tipplace::misplaced(field, m_panel->window(), cells);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDeviceStreamWidget::choosingAResolutionChangesTheBitRate()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    const QModelIndex resolution = m_panel->model()->index(0, DeviceStreamModel::ResolutionColumn);
    m_panel->view()->setCurrentIndex(resolution);
    m_panel->view()->edit(resolution);
    QComboBox *combo = openEditor<QComboBox>(*m_panel);
    QVERIFY(combo);
    // This camera's resolution editor offers three choices.
    QCOMPARE(combo->count(), 3);
    const int fullHd = combo->findText(QStringLiteral("1920x1080"));
    QVERIFY(fullHd >= 0);
    combo->setCurrentIndex(fullHd);
    emit combo->activated(fullHd);

    QCOMPARE(cell(*m_panel, 0, DeviceStreamModel::ResolutionColumn), QStringLiteral("1920x1080"));
    QCOMPARE(cell(*m_panel, 0, DeviceStreamModel::FrameRateColumn), QStringLiteral("25"));
    // Moving from 1280x720 to 1920x1080 keeps the frame rate at 25 and raises the bit rate from
    // 3072 to 6144, stored with one change signal.
    QCOMPARE(cell(*m_panel, 0, DeviceStreamModel::BitRateColumn), QStringLiteral("6144"));
    const DevStream stored = StreamFixture::storedStreams(kTask, 0).value(0);
    QCOMPARE(stored.resolution, QStringLiteral("1920x1080"));
    QCOMPARE(stored.bitRate, 6144);
    QCOMPARE(changed.count(), 1);
}

void TestDeviceStreamWidget::openEditorIsStoredWhenThePanelCloses_data()
{
    // Each row is one way the panel closes while a cell editor is still open; the test body runs
    // every row against the same typed value.
    QTest::addColumn<Close>("close");
    // The device list hides the panel on a click on another row, a change
    // of task and a scroll.
    QTest::newRow("the device list hides the panel")
        << Close([](QWidget *, DeviceStreamWidget *panel) { panel->hide(); });
    QTest::newRow("the panel is shown for another row")
        << Close([](QWidget *, DeviceStreamWidget *panel) {
               panel->showDevice(kTask, QStringLiteral("DVR-S"), 1);
           });
    QTest::newRow("the window around the panel hides")
        << Close([](QWidget *host, DeviceStreamWidget *) { host->hide(); });
    QTest::newRow("Escape on the panel, outside the cell") << Close(
        [](QWidget *, DeviceStreamWidget *panel) { QTest::keyClick(panel, Qt::Key_Escape); });
}

void TestDeviceStreamWidget::openEditorIsStoredWhenThePanelCloses()
{
    QFETCH(Close, close);
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    // The stream count of row 0 is 1; "16" is typed but never confirmed with Enter before the
    // close path runs.
    QVERIFY(typeInto(*m_panel, 0, DeviceStreamModel::StreamCountColumn, QStringLiteral("16")));

    close(m_host.get(), m_panel);

    // Whatever the close path, the typed 16 must be stored, signalled once, the editor gone and no
    // warning shown.
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(0).streamCount, 16);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!openEditor<QLineEdit>(*m_panel));
    QVERIFY(shownMessages().isEmpty());
}

void TestDeviceStreamWidget::escapeInTheEditorKeepsTheStoredValue()
{
    m_panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QSignalSpy changed(m_panel, &DeviceStreamWidget::signalChanngedReslut);
    QLineEdit *editor =
        typeInto(*m_panel, 0, DeviceStreamModel::StreamCountColumn, QStringLiteral("16"));
    QVERIFY(editor);
    // Escape abandons the typed 16; hiding the panel afterwards must not store it, so the count
    // stays 1 with no signal.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!openEditor<QLineEdit>(*m_panel));
    m_panel->hide();
    QCOMPARE(cell(*m_panel, 0, DeviceStreamModel::StreamCountColumn), QStringLiteral("1"));
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(0).streamCount, 1);
    QCOMPARE(changed.count(), 0);
}

void TestDeviceStreamWidget::closingTheProgramStoresTheOpenEditor()
{
    // The test host is destroyed so only the program's own window remains.
    m_host.reset();
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceStreamWidget *panel = w.streamPanel();
    panel->showDevice(kTask, QStringLiteral("CAM-S"), 0);
    QVERIFY(typeInto(*panel, 1, DeviceStreamModel::BitRateColumn, QStringLiteral("1500")));
    // The close is queued to run inside exec(), so it passes through the running event loop and
    // its quit, as a user's close would.
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    // A guard, should the quit never come.
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(panel->isHidden());
    // The typed 1500 was never confirmed, yet closing the program must store it.
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(1).bitRate, 1500);
}

void TestDeviceStreamWidget::streamChangesClearTheTasksResults()
{
    m_host.reset();
    setStorageEnabled();
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.streamPanel()->showDevice(kTask, QStringLiteral("DOME-S"), 2);
    QCOMPARE(storageEnabled(), 1);
    QTest::mouseClick(w.streamPanel()->addButton(), Qt::LeftButton);
    // Adding a stream clears the task's stored storage result, turning storageEnable from 1 to 0.
    QCOMPARE(storageEnabled(), 0);
}

void TestDeviceStreamWidget::streamsAreThereAfterARestart()
{
    m_panel->showDevice(kTask, QStringLiteral("DOME-S"), 2);
    QTest::mouseClick(m_panel->addButton(), Qt::LeftButton);
    QTest::mouseClick(m_panel->addButton(), Qt::LeftButton);
    QLineEdit *editor =
        typeInto(*m_panel, 1, DeviceStreamModel::StreamCountColumn, QStringLiteral("3"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // Two added streams; the second's count is set to 3 and confirmed, and the test waits until
    // the file holds it.
    QTRY_COMPARE(StreamFixture::storedStreams(kTask, 2).value(1).streamCount, 3);
    m_host.reset();

    QWidget host;
    // A fresh panel on an unshown host reads only from storage: two rows, counts 1 and 3, and the
    // new stream's default bit rate of 6144.
    DeviceStreamWidget again(&host);
    again.showDevice(kTask, QStringLiteral("DOME-S"), 2);
    QCOMPARE(again.model()->rowCount(), 2);
    QCOMPARE(cell(again, 0, DeviceStreamModel::StreamCountColumn), QStringLiteral("1"));
    QCOMPARE(cell(again, 1, DeviceStreamModel::StreamCountColumn), QStringLiteral("3"));
    QCOMPARE(cell(again, 1, DeviceStreamModel::BitRateColumn), QStringLiteral("6144"));
}

void TestDeviceStreamWidget::plannerEditsStreamsFromADeviceRow()
{
    m_host.reset();
    {
        // The scoped window is destroyed at the block's end, so the second window below starts as
        // a new run of the program would.
        kiv::Varnel w;
        w.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kiv::DeviceListWidget *list = w.deviceList();
        QCOMPARE(list->model()->rowCount(), 3);
        DeviceStreamWidget *panel = w.streamPanel();

        // The first camera's stream icon opens its streams beside the row.
        clickListIcon(list, 0, kiv::DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->model()->rowCount(), 2);
        QCOMPARE(cell(*panel, 1, DeviceStreamModel::IndexColumn), QStringLiteral("1-2"));

        // A resolution chosen: the bit rate follows.
        chooseResolution(*panel, 0, QStringLiteral("1920x1080"));
        QCOMPARE(cell(*panel, 0, DeviceStreamModel::BitRateColumn), QStringLiteral("6144"));

        // A stream added and deleted again.
        QTest::mouseClick(panel->addButton(), Qt::LeftButton);
        QCOMPARE(panel->model()->rowCount(), 3);
        const QPoint bin =
            iconCentre(*panel, panel->model()->index(2, DeviceStreamModel::DeleteColumn));
        QTest::mouseClick(panel->view()->viewport(), Qt::LeftButton, {}, bin);
        QCOMPARE(panel->model()->rowCount(), 2);

        // A count still being typed when the planner clicks another row.
        QVERIFY(typeInto(*panel, 1, DeviceStreamModel::StreamCountColumn, QStringLiteral("6")));
        // Clicking another device's row while "6" is still being typed must hide the panel and
        // store the count without any warning.
        const QRect other = list->view()->visualRect(
            list->model()->index(2, kiv::DeviceListModel::DeviceTypeColumn));
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, other.center());
        QVERIFY(!panel->isVisible());
        QVERIFY(shownMessages().isEmpty());
    }

    // The next start shows the streams as they were left.
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickListIcon(w.deviceList(), 0, kiv::DeviceListModel::ConfigColumn,
                  KavrinGUIToolkit::FirstIconRole);
    DeviceStreamWidget *panel = w.streamPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->model()->rowCount(), 2);
    // The reopened panel shows the chosen resolution with its bit rate and the count typed just
    // before the click, all read back from storage.
    QCOMPARE(cell(*panel, 0, DeviceStreamModel::ResolutionColumn), QStringLiteral("1920x1080"));
    QCOMPARE(cell(*panel, 0, DeviceStreamModel::FrameRateColumn), QStringLiteral("25"));
    QCOMPARE(cell(*panel, 0, DeviceStreamModel::BitRateColumn), QStringLiteral("6144"));
    QCOMPARE(cell(*panel, 1, DeviceStreamModel::StreamCountColumn), QStringLiteral("6"));
}

// Creates the application object and runs each private slot as a test, wrapping each one in init
// and cleanup.
QTEST_MAIN(TestDeviceStreamWidget)
#include "tst_devicestreamwidget.moc"
