// Record plans painted from the device list's rows: kept across a restart, stored however the list
// closes the panel, and a failing disk told once per click.
#include <CalculateManagerWidget.h>
#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <RecordPlanConfig.h>
#include <RecordPlanCopyModel.h>
#include <RecordPlanCopyWidget.h>
#include <TaskManageModel.h>
#include <TaskManagerWidget.h>
#include <Varnel.h>

#include "AppCatalogue.h"
#include "GuiSteps.h"
#include "RecordPlanFixture.h"

#include <TaskListFile.h>
#include <TreeView.h>

#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using KavrinGUIToolkit::CWarningDlg;
using kiv::DeviceListModel;
using kiv::DeviceListWidget;
using kiv::RecordPlanConfig;
using namespace recordplan;

namespace {

const QString kTask = QStringLiteral("Lobby");
// A second task with one device; one test switches to it to close the panel.
const QString kYard = QStringLiteral("Yard");
const QString kDefaultPlan(24, u'1');

// Adds the task to the task list with storageEnable set to 1, closes the list, then writes its
// devices; the tests later expect a stored plan to have set it back to 0.
void addTask(const QString &name, int devices)
{
    TaskListFile list;
    TaskInfo task;
    task.name = name;
    QVERIFY(list.addTask(task));
    StorageResult storage;
    storage.taskName = name;
    storage.storageEnable = 1;
    QVERIFY(list.setStorageResult(storage));
    // The list is closed, and its result checked, before the device file is written for the task.
    QVERIFY(list.close());
    addDevices(name, devices);
}

// A new TaskListFile on each call, so it returns what is in the file at that moment, not a value
// held in memory.
int storageEnable(const QString &task)
{
    TaskListFile list;
    StorageResult storage;
    list.storageResult(task, storage);
    return storage.storageEnable;
}

// Clicks the icon of @p role in a cell of the device list, with the cursor
// put where the click lands (the pane places its panels by it).
void clickIcon(DeviceListWidget *list, int row, int column, int role)
{
    // gui::clickIcon gives false when the cell shows no icon of that role; as in any helper, a
    // failing QVERIFY2 returns only from this function, and the calling test goes on.
    QVERIFY2(gui::clickIcon(list->view(), list->model()->index(row, column),
                            KavrinGUIToolkit::CItemDataRole(role)),
             "no such icon");
}

// The second icon of the config column opens the record plan panel on that row's device.
void clickRecordIcon(DeviceListWidget *list, int row)
{
    clickIcon(list, row, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
}

// A click in the middle of column 0: on no icon, just a plain click on the row.
void clickCell(DeviceListWidget *list, int row)
{
    KavrinGUIToolkit::CTreeView *view = list->view();
    const QRect cell = view->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// A click on the tick box of a row of the copy dialog.
void tickRow(kiv::RecordPlanCopyWidget *dialog, int row)
{
    auto *view = dialog->findChild<KavrinGUIToolkit::CTreeView *>(QStringLiteral("treeView"));
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(view->model()->index(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

} // namespace

// Drives the main window: plans are painted in the panel and stored when the list closes it, and
// the results are read back from the files.
class TestRecordPlanFlow : public QObject
{
    Q_OBJECT

private slots:
    // One catalogue for the whole run, made before the first init() and kept until the test object
    // is destroyed.
    void initTestCase() { m_catalogue = std::make_unique<AppCatalogue>(); }
    void init();
    void cleanup();

    void plansPaintedFromTheRowsAreKeptAcrossARestart();
    void everyWayTheListClosesThePanelStoresThePlan_data();
    void everyWayTheListClosesThePanelStoresThePlan();
    void aFailingDiskIsToldOncePerClick();

private:
    std::unique_ptr<AppCatalogue> m_catalogue;
    std::unique_ptr<ProgramFolder> m_folder;
};

// No tasks here: each test adds its own with addTask.
void TestRecordPlanFlow::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    CWarningDlg::ClearHistory();
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
}

void TestRecordPlanFlow::cleanup()
{
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

// Paints device 0's plan, copies it to devices 2 and 3, closes the panel, then builds a second
// window from the same files to check all four devices.
void TestRecordPlanFlow::plansPaintedFromTheRowsAreKeptAcrossARestart()
{
    addTask(kTask, 4);
    // paintHours(first, last, value) sets the hours from first to last, both included: 0–6 to 0
    // gives seven zeros, 7–8 and 18–19 give "22", and every other hour stays 1.
    const QString painted = QStringLiteral("000000022111111111221111");
    {
        kiv::Varnel w;
        w.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        DeviceListWidget *list = w.deviceList();
        RecordPlanConfig &panel = *w.recordPlanPanel();

        clickRecordIcon(list, 0);
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.deviceIndex(), 0);
        // Beside the row, below it.
        const QRect row = list->view()->visualRect(list->model()->index(0, 0));
        // The panel's top is no more than 4 pixels above the row's bottom edge, both mapped into
        // the window's coordinates.
        QVERIFY(panel.y() >= list->view()->viewport()->mapTo(&w, row.bottomLeft()).y() - 4);
        QCOMPARE(panel.planString(), kDefaultPlan);

        paintHours(panel, 0, 6, 0);
        paintHours(panel, 7, 8, 2);
        paintHours(panel, 18, 19, 2);
        chooseFrequency(panel, QStringLiteral("50%"));
        QCOMPARE(panel.planString(), painted);

        // Copy to the third and fourth devices.
        bool shown = false;
        // A zero timer only fires once an event loop runs; that is the copy dialog's modal loop,
        // started by the click below, so the lambda finds the dialog active.
        QTimer::singleShot(0, this, [&shown] {
            auto *dialog =
                qobject_cast<kiv::RecordPlanCopyWidget *>(QApplication::activeModalWidget());
            // A failed QVERIFY here only returns from the lambda; `shown` then stays false, and
            // the check after the click fails.
            QVERIFY(dialog);
            shown = true;
            tickRow(dialog, 2);
            tickRow(dialog, 3);
            // Confirming closes the dialog, which ends its modal loop and lets the click on
            // btnCopyTo return.
            QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(panel, "btnCopyTo"), Qt::LeftButton);
        QVERIFY(shown);
        // No modal window is left once the copy is done.
        QVERIFY(!QApplication::activeModalWidget());
        // addTask set this to 1; storing the copy sets it back to 0.
        QCOMPARE(storageEnable(kTask), 0);
        // A click elsewhere in the list closes the panel.
        clickCell(list, 1);
        // Closing the panel stores device 0's painted plan; the end of the block then destroys the
        // first window.
        QVERIFY(!panel.isVisible());
    }

    // The program starts again: the plans are in the task.
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    RecordPlanConfig &panel = *w.recordPlanPanel();
    // Devices 0, 2 and 3 hold the painted plan; device 1 was never touched and keeps the default.
    const QStringList plans{painted, kDefaultPlan, painted, painted};
    const QStringList frequencies{QStringLiteral("50%"), QStringLiteral("100%"),
                                  QStringLiteral("50%"), QStringLiteral("50%")};
    for (int row = 0; row < 4; ++row) {
        clickRecordIcon(w.deviceList(), row);
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.deviceIndex(), row);
        QCOMPARE(panel.planString(), plans.at(row));
        QCOMPARE(frequencyOf(panel)->currentText(), frequencies.at(row));
    }
    // Neither run showed any warning.
    QCOMPARE(shownMessages(), QStringList());
}

void TestRecordPlanFlow::everyWayTheListClosesThePanelStoresThePlan_data()
{
    QTest::addColumn<QString>("way");
    // Device 1 is painted; deleting row 0 moves it to index 0, so only that row expects 0.
    QTest::addColumn<int>("storedAt"); // where device 2's entry is afterwards
    QTest::newRow("the record icon of another row") << QStringLiteral("other icon") << 1;
    QTest::newRow("the same record icon again") << QStringLiteral("same icon") << 1;
    QTest::newRow("the stream icon of the row") << QStringLiteral("stream icon") << 1;
    QTest::newRow("a plain click on another row") << QStringLiteral("cell") << 1;
    QTest::newRow("scrolling the list") << QStringLiteral("scroll") << 1;
    QTest::newRow("choosing another task") << QStringLiteral("task") << 1;
    QTest::newRow("deleting the row above") << QStringLiteral("delete") << 0;
}

void TestRecordPlanFlow::everyWayTheListClosesThePanelStoresThePlan()
{
    QFETCH(QString, way);
    QFETCH(int, storedAt);
    // Forty devices give the list a range to scroll; the scroll bar clamps setValue to its range,
    // so with a short list the scroll case might not move it.
    addTask(kTask, 40);
    addTask(kYard, 1);
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceListWidget *list = w.deviceList();
    RecordPlanConfig &panel = *w.recordPlanPanel();
    // Counts each time the panel reports a stored result, so the test can check there is exactly
    // one for the single closing.
    QSignalSpy changed(&panel, &RecordPlanConfig::signalChanngedReslut);
    clickRecordIcon(list, 1);
    QCOMPARE(panel.deviceIndex(), 1);
    // Hours 12 and 13 set to 2, which yields the plan compared below: twelve 1s, "22", then ten
    // 1s.
    paintHours(panel, 12, 13, 2);

    if (way == QLatin1String("other icon"))
        clickRecordIcon(list, 2);
    else if (way == QLatin1String("same icon"))
        clickRecordIcon(list, 1);
    else if (way == QLatin1String("stream icon"))
        clickIcon(list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
    else if (way == QLatin1String("cell"))
        clickCell(list, 3);
    else if (way == QLatin1String("scroll"))
        list->view()->verticalScrollBar()->setValue(5);
    else if (way == QLatin1String("task"))
        w.taskPane()->clickTask(w.taskPane()->model()->index(1, 0));
    else
        clickIcon(list, 0, DeviceListModel::DeleteColumn, KavrinGUIToolkit::SecondIconRole);

    QCOMPARE(storedPlan(kTask, storedAt), QStringLiteral("111111111111221111111111"));
    // Exactly one report, whichever way the panel was closed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(storageEnable(kTask), 0);
    if (way == QLatin1String("other icon")) {
        // The record icon of another row reopens the panel at once on device 2, which shows its
        // own default plan.
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.deviceIndex(), 2);
        QCOMPARE(panel.planString(), kDefaultPlan);
    } else {
        QVERIFY(!panel.isVisible());
    }
    // No other device took the plan.
    for (int device = 0; device < 4; ++device) {
        if (device != storedAt)
            QCOMPARE(storedPlan(kTask, device), kDefaultPlan);
    }
}

// A store that fails keeps the panel open on its device with the plan unsaved and shows one
// warning; the next closing, with room on the disk, stores the plan without a second warning.
void TestRecordPlanFlow::aFailingDiskIsToldOncePerClick()
{
    addTask(kTask, 3);
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceListWidget *list = w.deviceList();
    RecordPlanConfig &panel = *w.recordPlanPanel();
    clickRecordIcon(list, 0);
    // Hours 0 to 3 set to 0, giving "0000" followed by twenty 1s.
    paintHours(panel, 0, 3, 0);
    {
        // Writes fail inside this block, so closing the panel for row 1 cannot store device 0's
        // plan.
        FileSizeLimit full;
        clickRecordIcon(list, 1);
    }
    // The list closed the panel twice for that click; the planner hears of
    // it once, and the panel still holds device 1's plan.
    QCOMPARE(CWarningDlg::History().size(), 1);
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.deviceIndex(), 0);
    QCOMPARE(panel.planString(), QStringLiteral("000011111111111111111111"));
    // The file still holds the default, so the failed store wrote nothing.
    QCOMPARE(storedPlan(kTask, 0), kDefaultPlan);

    // The next click, with room on the disk, stores it.
    clickCell(list, 2);
    QVERIFY(!panel.isVisible());
    QCOMPARE(storedPlan(kTask, 0), QStringLiteral("000011111111111111111111"));
    // Still one warning: the store that succeeded adds none.
    QCOMPARE(CWarningDlg::History().size(), 1);
}

QTEST_MAIN(TestRecordPlanFlow)
#include "tst_recordplanflow.moc"
