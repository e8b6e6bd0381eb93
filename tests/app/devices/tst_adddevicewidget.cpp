// The add-device dialog over the demo catalogue: the class tabs and their
// filter trees, the device filter, the keyword, reset, the bit-rate fields,
// the checks on confirmation and the entry it hands back.

#include <AddDeviceWidget.h>
#include <DeviceParamWidget.h>
#include <ParamModel.h>

#include "PickingSupport.h"
#include "TipPlace.h"

#include <TaskDeviceFile.h>
#include <ToolTip.h>
#include <WarningDlg.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

using KavrinGUIToolkit::CToolTip;
using kiv::AddDeviceWidget;
using kiv::ParamModel;

namespace {

// The task every test opens the dialog on; init() deletes its device file, so each test starts
// from an empty task unless it writes one with writeTask().
const QString kTask = QStringLiteral("Site");

/// A tick in a filter tree: heading, group and value texts ("" for the
/// group's mode item).
struct Tick
{
    QString heading;
    QString group;
    QString value;
};
using Ticks = QList<Tick>;

// Finds a tree item by its texts: a top-level heading, one of its groups, then either the group's
// first child (empty value) or a later child with that text. Returns nullptr when nothing matches.
// A heading or group text that occurs twice is searched in order until a match is found.
QStandardItem *treeItem(ParamModel *model, const Tick &tick)
{
    for (int h = 0; h < model->rowCount(); ++h) {
        QStandardItem *heading = model->item(h);
        if (heading->text() != tick.heading)
            continue;
        for (int g = 0; g < heading->rowCount(); ++g) {
            QStandardItem *group = heading->child(g);
            if (group->text() != tick.group)
                continue;
            // Row 0 of a group is its mode item, so an empty value selects it rather than matching
            // text.
            if (tick.value.isEmpty())
                return group->child(0);
            // The search starts at row 1 so that a value can never match the mode item in row 0.
            for (int v = 1; v < group->rowCount(); ++v) {
                if (group->child(v)->text() == tick.value)
                    return group->child(v);
            }
        }
    }
    return nullptr;
}

// Looks up a child widget by its object name. The result is nullptr when no such child exists, and
// most callers use it without checking, so a wrong or renamed object name crashes the test.
template <typename T> T *child(const QObject &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// The device types as the list shows them, row by row from column 0 of the view's own model.
// Filtering and the keyword are therefore reflected, whatever model sits behind the view.
QStringList shownTypes(const AddDeviceWidget &dialog)
{
    const QAbstractItemModel *model = child<QTreeView>(dialog, "devTreeView")->model();
    QStringList types;
    for (int r = 0; r < model->rowCount(); ++r)
        types << model->index(r, 0).data().toString();
    return types;
}

// The list index of @p type among the shown rows, or an invalid index when the filter or keyword
// hides it.
QModelIndex shownIndex(const AddDeviceWidget &dialog, const QString &type)
{
    const QAbstractItemModel *model = child<QTreeView>(dialog, "devTreeView")->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toString() == type)
            return model->index(r, 0);
    }
    // An invalid index tells chooseType() and its callers that the type is not listed.
    return {};
}

/// Clicks a type in the device-type list as the planner would.
bool chooseType(const AddDeviceWidget &dialog, const QString &type)
{
    auto *view = child<QTreeView>(dialog, "devTreeView");
    const QModelIndex index = shownIndex(dialog, type);
    if (!index.isValid())
        return false;
    // Scrolling first makes visualRect() give a rectangle inside the viewport, so the click lands
    // on the row even when the row starts out of view.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return true;
}

// Sets a tree item's check state directly on the model, the way a tick in the tree would. The
// dialog's reaction to that change is what the tests then read back from the list.
void tick(AddDeviceWidget &dialog, int tab, const Tick &t, Qt::CheckState state = Qt::Checked)
{
    QStandardItem *item = treeItem(dialog.paramModelOfTab(tab), t);
    // QVERIFY2 returns only from this helper, not from the calling test. Callers that go on after
    // a failed lookup must check QTest::currentTestFailed() themselves, as filterSelectsModels()
    // does.
    QVERIFY2(item, qPrintable(t.heading + QLatin1Char('/') + t.group + QLatin1Char('/') + t.value));
    item->setCheckState(state);
}

// Fills the task with @p devices of KC-B21, in entries of at most 500. For 1000, the loop adds 500
// (500 left), then 500 (0 left) and stops. For 1024 it would add 500, 500 and 24.
bool writeTask(int devices)
{
    TaskDeviceFile file(kTask);
    for (int left = devices; left > 0; left -= 500) {
        DeviceInfo device;
        device.deviceType = QStringLiteral("KC-B21");
        device.mainType = QStringLiteral("IPC");
        // qMin caps each entry at 500, so only the last entry holds the remainder.
        device.count = qMin(left, 500);
        if (!file.addDevice(device))
            return false;
    }
    // The result of closing the file decides success once every add has gone through. A failed add
    // returns false before the file is closed.
    return file.close();
}

// The camera tab's full list in the order the dialog shows it with nothing ticked and no keyword.
// Tests compare whole lists with it to prove the filter has let go.
const QStringList kCameras{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z"),
                           QStringLiteral("KC-B41"), QStringLiteral("KC-D21"),
                           QStringLiteral("KC-D41"), QStringLiteral("KC-F81")};
// The DVR tab's full list, in the same unfiltered order.
const QStringList kDvrs{QStringLiteral("KD-04"), QStringLiteral("KD-08"), QStringLiteral("KD-16"),
                        QStringLiteral("KH-08"), QStringLiteral("KH-16")};

// The filter's trace lines caught by keepDebugLines() since the last clear. init() empties it
// before each test.
QStringList g_debugLines;
// The handler that was installed before keepDebugLines(); other kinds of message go on to it.
QtMessageHandler g_previousHandler = nullptr;

// Message handler for the whole process. It keeps only the debug lines that start with the
// filter's trace prefix, drops every other debug line, and passes warnings and worse on.
void keepDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only debug messages with this exact prefix are counted, so other debug output cannot change
    // the counts in eachTickRunsTheFilterOnce().
    if (type == QtDebugMsg && message.startsWith(QLatin1String("qeb select code is: "))) {
        g_debugLines << message;
        return;
    }
    // Non-debug messages still reach the previous handler, when there is one, so warnings stay
    // visible in the test log.
    if (type != QtDebugMsg && g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Lets QTest::addColumn<Ticks>() and QFETCH hold a list of ticks as a data column.
Q_DECLARE_METATYPE(Ticks)

class TestAddDeviceWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The slots run in the order declared, each with init() before it and cleanup() after it. A
    // slot ending in _data supplies the rows of the slot of the same name without it.
    void opensOnTheCameraTab();
    void tabKeyWalksTheDialogInFormOrder_data();
    void tabKeyWalksTheDialogInFormOrder();
    void tabsListTheirClass_data();
    void tabsListTheirClass();
    void aTabNotInFrontIsBuiltWhenFirstChosen_data();
    void aTabNotInFrontIsBuiltWhenFirstChosen();
    void filterSelectsModels_data();
    void filterSelectsModels();
    void untickingEverythingListsTheClassInOrder();
    void eachTickRunsTheFilterOnce();
    void aClickOnACheckBoxFilters();
    void clickFilterTogglesValuesOnly();
    void keywordNarrowsTheListAndSurvivesFilterRuns();
    void keywordIsPlainText_data();
    void keywordIsPlainText();
    void resetUnticksAndListsTheClass();
    void tabChangeUnticksTheNewTabOnly();
    void customizeShowsTheCustomField();
    void confirmChecks_data();
    void confirmChecks();
    void entryOfEachTab_data();
    void entryOfEachTab();
    void customFieldOfAnotherTabStaysInForceOnTheDvrTab();
    void chosenTypeSurvivesAFilterRun();
    void confirmButtonRunsTheChecks();
    void doubleClickShowsTheSheetOfTheTabsClass();

private:
    // Created once in initTestCase() and kept for the whole run, because the settings, language
    // and catalogue it sets up are process-wide.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestAddDeviceWidget::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>();
    // Language 0 is English, so every expected text below is in English.
    picking::useDemoFolder(*m_folder, 0);
    // The codes the filter looks up are traced in a category that is off
    // unless asked for.
    QLoggingCategory::setFilterRules(QStringLiteral("varnel.catalogue.debug=true"));
    // Installed after the filter rules turn the trace category on. It stays installed for the rest
    // of the process.
    g_previousHandler = qInstallMessageHandler(keepDebugLines);
}

void TestAddDeviceWidget::init()
{
    // With the device file gone, the task starts empty, so the totals checked in confirmChecks()
    // count only what the test writes.
    QFile::remove(TaskDeviceFile::filePath(kTask));
    // Hides a tip left over from an earlier test, so that CToolTip::IsShowing() and CurrentText()
    // reflect this test only.
    CToolTip::HideTipImmediately();
    g_debugLines.clear();
    // Answers every warning dialog at once with 1, so that no test waits on a modal message box.
    KavrinGUIToolkit::CWarningDlg::SetResponder([](const auto &) { return 1; });
}

void TestAddDeviceWidget::cleanup()
{
    // Clears the responder and the shown-message history, so no answer or message leaks into the
    // next test.
    KavrinGUIToolkit::CWarningDlg::SetResponder({});
    KavrinGUIToolkit::CWarningDlg::ClearHistory();
}

void TestAddDeviceWidget::opensOnTheCameraTab()
{
    AddDeviceWidget dialog(kTask);
    dialog.show();
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Add Device"));
    // The dialog opens at 800 by 600.
    QCOMPARE(dialog.size(), QSize(800, 600));
    auto *tabs = child<QTabWidget>(dialog, "pararmTabWidget");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("IPC"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Dome"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("DVR"));
    // With nothing ticked, the camera tab lists the whole camera class in kCameras order.
    QCOMPARE(shownTypes(dialog), kCameras);

    QCOMPARE(child<QLineEdit>(dialog, "edtDevCount")->text(), QStringLiteral("1"));
    QVERIFY(!child<QLineEdit>(dialog, "edtDevType")->isEnabled());
    // Both bit-rate combo boxes have 12 entries, from 16384 first down to 0 at index 10, with
    // "Customize" last. Each starts at 1024.
    for (const char *name : {"combMainStream", "combSubStream"}) {
        auto *combo = child<QComboBox>(dialog, name);
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->currentText(), QStringLiteral("1024"));
        QCOMPARE(combo->itemText(0), QStringLiteral("16384"));
        QCOMPARE(combo->itemText(10), QStringLiteral("0"));
        QCOMPARE(combo->itemText(11), QStringLiteral("Customize"));
    }
    // The custom bit-rate fields stay hidden until "Customize" is chosen (see
    // customizeShowsTheCustomField()).
    QVERIFY(child<QLineEdit>(dialog, "edtMainStream")->isHidden());
    QVERIFY(child<QLineEdit>(dialog, "edtSubStream")->isHidden());
    QVERIFY(!child<QWidget>(dialog, "streamWidget")->isHidden());

    // Each tab's tree holds its class's tree.
    QCOMPARE(child<QTreeView>(dialog, "pIPCTreeView")->model(), dialog.paramModelOfTab(0));
    QCOMPARE(child<QTreeView>(dialog, "pDomeTreeView")->model(), dialog.paramModelOfTab(1));
    QCOMPARE(child<QTreeView>(dialog, "pDVRTreeView")->model(), dialog.paramModelOfTab(2));
    // The trees of the two tabs not in front already hold their headings once paramModelOfTab()
    // has returned them.
    QCOMPARE(dialog.paramModelOfTab(1)->item(1)->text(), QStringLiteral("Pan and Tilt"));
    QCOMPARE(dialog.paramModelOfTab(2)->item(0)->text(), QStringLiteral("Inputs"));
}

// Each row gives the object names that take focus on each Tab press, starting from the tab bar.
// The list ends at the tab bar again, so a full round is checked: 11 presses on the camera tab (1
// + 5 + 2 + 3), 9 on the DVR tab (1 + 5 + 3).
void TestAddDeviceWidget::tabKeyWalksTheDialogInFormOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    // From the tab bar: the front tab's tree, the keyword row, the list, the
    // entry fields that take keys (the type field is read-only, the custom
    // bit-rate fields hidden), the dialog's buttons, and round again.
    const QStringList keyword{QStringLiteral("edtKeyword"), QStringLiteral("btnReset"),
                              QStringLiteral("devTreeView"), QStringLiteral("edtRemark"),
                              QStringLiteral("edtDevCount")};
    const QStringList buttons{QStringLiteral("CBaseDialogConfirmBtn"),
                              QStringLiteral("CBaseDialogCancelBtn"),
                              QStringLiteral("qt_tabwidget_tabbar")};
    // The camera tab shows the bit-rate row, so both combo boxes take focus between the count and
    // the buttons.
    QTest::newRow("the camera tab")
        << 0
        << QStringList{QStringLiteral("pIPCTreeView")} + keyword +
               QStringList{QStringLiteral("combMainStream"), QStringLiteral("combSubStream")} +
               buttons;
    // The DVR tab hides the bit-rate row, so focus goes straight from the count to the buttons.
    QTest::newRow("the DVR tab, without bit rates")
        << 2 << QStringList{QStringLiteral("pDVRTreeView")} + keyword + buttons;
}

void TestAddDeviceWidget::tabKeyWalksTheDialogInFormOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    AddDeviceWidget dialog(kTask);
    auto *tabs = child<QTabWidget>(dialog, "pararmTabWidget");
    tabs->setCurrentIndex(tab);
    dialog.show();
    // Key events and focus changes need the dialog to be the active window; a window that is only
    // shown is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // TabFocusReason sets the start of the round the way keyboard navigation would.
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QStringList walked;
    // Each press goes to whatever widget has focus at the time, so the walk follows the dialog's
    // own tab order.
    for (int step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // A wrong order, or a press that lands on a hidden or read-only field, shows up as a mismatch
    // in this list.
    QCOMPARE(walked, order);
}

// Each row names the tab, the types it should list, and whether the bit-rate row is shown.
void TestAddDeviceWidget::tabsListTheirClass_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("streams");
    QTest::newRow("the dome tab lists the speed domes")
        << 1
        << QStringList{QStringLiteral("KS-P220"), QStringLiteral("KS-P230"),
                       QStringLiteral("KS-P430")}
        << true;
    // The DVR tab hides the bit-rate row, because those devices take no stream bit rates in the
    // dialog.
    QTest::newRow("the DVR tab lists DVRs and hybrid NVRs without bit rates")
        << 2 << kDvrs << false;
    // Going back from the DVR tab to the camera tab must bring back the whole camera list and the
    // bit-rate row.
    QTest::newRow("back on the camera tab") << 0 << kCameras << true;
}

void TestAddDeviceWidget::tabsListTheirClass()
{
    QFETCH(int, tab);
    QFETCH(QStringList, types);
    QFETCH(bool, streams);
    AddDeviceWidget dialog(kTask);
    auto *tabs = child<QTabWidget>(dialog, "pararmTabWidget");
    // Every row first passes through the DVR tab, so each one checks a switch between tabs rather
    // than the state the dialog opens in.
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(tab);
    QCOMPARE(shownTypes(dialog), types);
    // The bit-rate row is shown exactly when the row expects stream bit rates.
    QCOMPARE(child<QWidget>(dialog, "streamWidget")->isHidden(), !streams);
}

// Rows give the tab, its tree view, the headings expected in order, and one heading whose groups
// are checked.
void TestAddDeviceWidget::aTabNotInFrontIsBuiltWhenFirstChosen_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("groups");
    // The catalogue's headings and groups in code order, less what the
    // filter configuration hides (ordering, the raw video modes, RAID, the
    // recording frame rates).
    QTest::newRow("the speed-dome tree")
        << 1 << QStringLiteral("pDomeTreeView")
        << QStringList{QStringLiteral("Camera"), QStringLiteral("Pan and Tilt"),
                       QStringLiteral("Video"), QStringLiteral("Environment")}
        << QStringLiteral("Video")
        << QStringList{QStringLiteral("Video Compression"), QStringLiteral("Image Enhancement")};
    QTest::newRow("the DVR tree") << 2 << QStringLiteral("pDVRTreeView")
                                  << QStringList{QStringLiteral("Inputs"),
                                                 QStringLiteral("Recording"),
                                                 QStringLiteral("Storage"),
                                                 QStringLiteral("Interfaces")}
                                  << QStringLiteral("Recording")
                                  << QStringList{QStringLiteral("Video Compression"),
                                                 QStringLiteral("Recording Resolution")};
}

// A tab that has never been in front has an empty tree until it is first chosen. Choosing it fills
// the model the view already holds and gives every value an unticked check box.
void TestAddDeviceWidget::aTabNotInFrontIsBuiltWhenFirstChosen()
{
    QFETCH(int, tab);
    QFETCH(QString, view);
    QFETCH(QStringList, headings);
    QFETCH(QString, heading);
    QFETCH(QStringList, groups);
    AddDeviceWidget dialog(kTask);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tree = dialog.findChild<QTreeView *>(view);
    QVERIFY(tree);
    const QAbstractItemModel *model = tree->model();
    // Zero rows proves the tree is not built while the dialog opens.
    QCOMPARE(model->rowCount(), 0);

    // Chosen with a click on its tab.
    auto *tabs = child<QTabWidget>(dialog, "pararmTabWidget");
    // A real click on the tab bar, so the build is reached through the tab widget's own change of
    // tab.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    // The tree is built into the same model object, so a pointer to the view's model taken before
    // the click stays valid.
    QCOMPARE(tree->model(), model);
    QStringList shown;
    int at = -1;
    // Collects the heading texts and remembers the row of the heading whose groups are checked
    // next.
    for (int r = 0; r < model->rowCount(); ++r) {
        shown << model->index(r, 0).data().toString();
        if (shown.last() == heading)
            at = r;
    }
    QCOMPARE(shown, headings);
    // A negative row would mean the chosen heading is missing, and the index built from it below
    // would be invalid.
    QVERIFY(at >= 0);
    const QModelIndex headingIndex = model->index(at, 0);
    QStringList shownGroups;
    for (int g = 0; g < model->rowCount(headingIndex); ++g)
        shownGroups << model->index(g, 0, headingIndex).data().toString();
    QCOMPARE(shownGroups, groups);
    // On screen, with its values unticked under each group.
    tree->expand(headingIndex);
    // Expanding is laid out later, so the test waits until the first group has a rectangle on
    // screen.
    QTRY_VERIFY(!tree->visualRect(model->index(0, 0, headingIndex)).isEmpty());
    const QModelIndex firstGroup = model->index(0, 0, headingIndex);
    // More than one row means the group has at least one value after its mode item in row 0.
    QVERIFY(model->rowCount(firstGroup) > 1);
    // The first value, in row 1, starts unticked.
    QCOMPARE(model->index(1, 0, firstGroup).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Choosing the tab again builds nothing twice.
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(tab);
    // Switching away and back keeps the same number of headings, so the tree is not built a second
    // time.
    QCOMPARE(model->rowCount(), headings.size());
}

// Each row ticks a list of items on one tab and expects the list that results. Values in one group
// count as either unless the group's mode item is ticked as well, and ticks in different groups or
// under different headings must all hold.
void TestAddDeviceWidget::filterSelectsModels_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<Ticks>("ticks");
    QTest::addColumn<QStringList>("expected");

    const QString camera = QStringLiteral("Camera");
    const QString formFactor = QStringLiteral("Form Factor");
    const QString network = QStringLiteral("Network");
    const QString protocols = QStringLiteral("Protocols");
    const Tick bullet{camera, formFactor, QStringLiteral("Bullet")};
    const Tick box{camera, formFactor, QStringLiteral("Box")};
    const Tick https{network, protocols, QStringLiteral("HTTPS")};
    const Tick tcp{network, protocols, QStringLiteral("TCP/IP")};
    // An empty value selects the Protocols group's mode item, its "Whether to satisfy" tick.
    const Tick protocolsAll{network, protocols, QString()};
    const Tick topResolution{QStringLiteral("Video"), QStringLiteral("Max Resolution"),
                             QStringLiteral("2560x1920")};
    const Tick fullHd{QStringLiteral("Video"), QStringLiteral("Max Resolution"),
                      QStringLiteral("1920x1080")};

    // Bullet alone lists three cameras; the later rows narrow or widen from this list.
    QTest::newRow("one value lists the models carrying it")
        << 0 << Ticks{bullet}
        << QStringList{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z"),
                       QStringLiteral("KC-B41")};
    // Adding Box widens the Bullet list by KC-F81, the one Box camera.
    QTest::newRow("two values of an Any One group list the models having either")
        << 0 << Ticks{bullet, box}
        << QStringList{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z"),
                       QStringLiteral("KC-B41"), QStringLiteral("KC-F81")};
    // Without the mode tick, HTTPS or TCP/IP is enough, and every camera has one of them.
    QTest::newRow("two values with Whether to satisfy unticked list the models having either")
        << 0 << Ticks{https, tcp} << kCameras;
    // With the mode tick, a camera must carry both protocols, which leaves four cameras.
    QTest::newRow("two values with Whether to satisfy ticked list the models having both")
        << 0 << Ticks{https, tcp, protocolsAll}
        << QStringList{QStringLiteral("KC-B21Z"), QStringLiteral("KC-B41"),
                       QStringLiteral("KC-D41"), QStringLiteral("KC-F81")};
    // Bullet's three cameras meet HTTPS, leaving KC-B21Z and KC-B41.
    QTest::newRow("ticks in two groups list the models passing both")
        << 0 << Ticks{bullet, https}
        << QStringList{QStringLiteral("KC-B21Z"), QStringLiteral("KC-B41")};
    QTest::newRow("ticks under two headings list the models passing both")
        << 0 << Ticks{bullet, topResolution} << QStringList{QStringLiteral("KC-B41")};
    // A mode tick with no value ticked in its group does not narrow the list, so it equals Bullet
    // alone.
    QTest::newRow("Whether to satisfy alone leaves the list to the other ticks")
        << 0 << Ticks{bullet, protocolsAll}
        << QStringList{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z"),
                       QStringLiteral("KC-B41")};
    // No camera has both Box and 1920x1080, so the list is empty.
    QTest::newRow("groups no model passes together empty the list")
        << 0 << Ticks{box, fullHd} << QStringList{};
    // The class list of the DVR tab bounds the result, so only KH-16 is listed.
    QTest::newRow("a DVR value lists only the DVRs of the class list")
        << 2
        << Ticks{{QStringLiteral("Inputs"), QStringLiteral("Network Video Inputs"),
                  QStringLiteral("8ch")}}
        << QStringList{QStringLiteral("KH-16")};
    QTest::newRow("DVR outputs asked for together")
        << 2
        << Ticks{{QStringLiteral("Interfaces"), QStringLiteral("Video Output"),
                  QStringLiteral("HDMI")},
                 {QStringLiteral("Interfaces"), QStringLiteral("Video Output"),
                  QStringLiteral("CVBS")},
                 {QStringLiteral("Interfaces"), QStringLiteral("Video Output"), QString()}}
        << QStringList{QStringLiteral("KD-16")};
    QTest::newRow("DVR outputs asked for as either")
        << 2
        << Ticks{{QStringLiteral("Interfaces"), QStringLiteral("Video Output"),
                  QStringLiteral("HDMI")},
                 {QStringLiteral("Interfaces"), QStringLiteral("Video Output"),
                  QStringLiteral("CVBS")}}
        << kDvrs;
    QTest::newRow("a speed-dome value")
        << 1
        << Ticks{{QStringLiteral("Camera"), QStringLiteral("Optical Zoom"), QStringLiteral("30x")}}
        << QStringList{QStringLiteral("KS-P230"), QStringLiteral("KS-P430")};
}

// Switches to the row's tab first, so the ticks land on the tree that is in front.
void TestAddDeviceWidget::filterSelectsModels()
{
    QFETCH(int, tab);
    QFETCH(Ticks, ticks);
    QFETCH(QStringList, expected);
    AddDeviceWidget dialog(kTask);
    child<QTabWidget>(dialog, "pararmTabWidget")->setCurrentIndex(tab);
    for (const Tick &t : std::as_const(ticks)) {
        tick(dialog, tab, t);
        // tick() may have failed inside QVERIFY2 without ending this test, so the test stops here
        // before comparing a list built from missing ticks.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(shownTypes(dialog), expected);
}

// Unticking the only tick must restore the whole class in its original order, not just the set of
// types.
void TestAddDeviceWidget::untickingEverythingListsTheClassInOrder()
{
    AddDeviceWidget dialog(kTask);
    child<QTabWidget>(dialog, "pararmTabWidget")->setCurrentIndex(2);
    const Tick hdmi{QStringLiteral("Interfaces"), QStringLiteral("Video Output"),
                    QStringLiteral("HDMI")};
    tick(dialog, 2, hdmi);
    // HDMI alone lists four of the five DVRs.
    QCOMPARE(shownTypes(dialog).size(), 4);
    tick(dialog, 2, hdmi, Qt::Unchecked);
    QCOMPARE(shownTypes(dialog), kDvrs);
}

// Counts the filter's trace line for one tick. A second line would mean the tree is connected to
// the filter twice.
void TestAddDeviceWidget::eachTickRunsTheFilterOnce()
{
    AddDeviceWidget dialog(kTask);
    const Tick bullet{QStringLiteral("Camera"), QStringLiteral("Form Factor"),
                      QStringLiteral("Bullet")};
    tick(dialog, 0, bullet);
    // One line per ticked item of the run: the value and the Any One items.
    QCOMPARE(g_debugLines.count(QStringLiteral("qeb select code is: 020101")), 1);
    // Reset and tab changes leave each tree connected once.
    child<QPushButton>(dialog, "btnReset")->click();
    child<QTabWidget>(dialog, "pararmTabWidget")->setCurrentIndex(1);
    child<QTabWidget>(dialog, "pararmTabWidget")->setCurrentIndex(0);
    // Only the lines of the next tick are counted.
    g_debugLines.clear();
    tick(dialog, 0, bullet);
    // Still one line after reset and a round trip between tabs.
    QCOMPARE(g_debugLines.count(QStringLiteral("qeb select code is: 020101")), 1);
}

// Clicks the item's check indicator itself, not its text, and expects the tick and the filter that
// follows it.
void TestAddDeviceWidget::aClickOnACheckBoxFilters()
{
    AddDeviceWidget dialog(kTask);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tree = child<QTreeView>(dialog, "pIPCTreeView");
    // Expanded and scrolled so that the Box item has a rectangle on screen to click.
    tree->expandAll();
    QStandardItem *box =
        treeItem(dialog.paramModelOfTab(0),
                 {QStringLiteral("Camera"), QStringLiteral("Form Factor"), QStringLiteral("Box")});
    QVERIFY(box);
    const QModelIndex index = box->index();
    tree->scrollTo(index);
    // Builds the style option the view would paint the item with: its rectangle, a check indicator
    // and text. The style can then give the indicator's rectangle.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = box->text();
    // The indicator's place depends on the style and layout, so it is asked from the style rather
    // than assumed at a fixed offset.
    const QRect indicator =
        tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, indicator.center());
    QCOMPARE(box->checkState(), Qt::Checked);
    // Box alone lists KC-F81.
    QCOMPARE(shownTypes(dialog), QStringList{QStringLiteral("KC-F81")});
}

// clickFilter() toggles only the value items of the tab in front. Mode items, headings and items
// of other tabs keep their state.
void TestAddDeviceWidget::clickFilterTogglesValuesOnly()
{
    AddDeviceWidget dialog(kTask);
    ParamModel *model = dialog.paramModelOfTab(0);
    QStandardItem *box = treeItem(
        model, {QStringLiteral("Camera"), QStringLiteral("Form Factor"), QStringLiteral("Box")});
    QStandardItem *anyOne =
        treeItem(model, {QStringLiteral("Camera"), QStringLiteral("Form Factor"), QString()});
    // A value toggles to ticked, and the list filters.
    dialog.clickFilter(box->index());
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(shownTypes(dialog), QStringList{QStringLiteral("KC-F81")});
    // The disabled Any One item, a heading and another tab's item stay as
    // they are.
    dialog.clickFilter(anyOne->index());
    // The Form Factor mode item is already ticked; clicking it leaves it ticked.
    QCOMPARE(anyOne->checkState(), Qt::Checked);
    dialog.clickFilter(model->item(0)->index());
    // A heading has no check state at all; the null QVariant shows that clickFilter() gave it
    // none.
    QCOMPARE(model->item(0)->data(Qt::CheckStateRole), QVariant());
    // A value of the dome tab, clicked while the camera tab is in front.
    dialog.clickFilter(dialog.paramModelOfTab(1)->item(0)->child(0)->child(1)->index());
    QCOMPARE(dialog.paramModelOfTab(1)->item(0)->child(0)->child(1)->checkState(), Qt::Unchecked);
    // A second click unticks Box and brings back the whole camera list.
    dialog.clickFilter(box->index());
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(shownTypes(dialog), kCameras);
}

// The keyword filters on top of the ticks. A tick survives clearing the keyword, and the keyword
// survives a filter run.
void TestAddDeviceWidget::keywordNarrowsTheListAndSurvivesFilterRuns()
{
    AddDeviceWidget dialog(kTask);
    auto *keyword = child<QLineEdit>(dialog, "edtKeyword");
    // Typed key by key, as a planner would; "B2" matches two types as a substring.
    QTest::keyClicks(keyword, QStringLiteral("B2"));
    QCOMPARE(shownTypes(dialog),
             (QStringList{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z")}));
    // Of the two types left by the keyword, only KC-B21Z also has a motorised varifocal lens.
    tick(dialog, 0,
         {QStringLiteral("Lens"), QStringLiteral("Lens Type"),
          QStringLiteral("Motorised Varifocal")});
    QCOMPARE(shownTypes(dialog), QStringList{QStringLiteral("KC-B21Z")});
    // Case counts.
    keyword->setText(QStringLiteral("b2"));
    // The keyword is case-sensitive: "b2" matches no type.
    QCOMPARE(shownTypes(dialog), QStringList{});
    // Clearing the keyword leaves the tick's own list.
    keyword->clear();
    QCOMPARE(shownTypes(dialog),
             (QStringList{QStringLiteral("KC-B21Z"), QStringLiteral("KC-B41")}));
}

// The keyword is matched as literal text, not as a pattern.
void TestAddDeviceWidget::keywordIsPlainText_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("expected");
    // As a pattern, "." would match the dash in "KC-B"; as text it matches nothing.
    QTest::newRow("a dot is a dot") << QStringLiteral("KC.B") << QStringList{};
    // An unbalanced bracket would be an invalid pattern; as text it simply matches nothing.
    QTest::newRow("an open bracket finds nothing and breaks nothing")
        << QStringLiteral("KC-B21(") << QStringList{};
    // "-F8" occurs only in KC-F81.
    QTest::newRow("a dash and digits")
        << QStringLiteral("-F8") << QStringList{QStringLiteral("KC-F81")};
}

void TestAddDeviceWidget::keywordIsPlainText()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, expected);
    AddDeviceWidget dialog(kTask);
    // setText() changes the keyword in one step, with no typing.
    child<QLineEdit>(dialog, "edtKeyword")->setText(keyword);
    QCOMPARE(shownTypes(dialog), expected);
}

// Reset clears the keyword and every tick the planner can make. Each Any One mode item stays
// ticked, and the whole class is listed again.
void TestAddDeviceWidget::resetUnticksAndListsTheClass()
{
    AddDeviceWidget dialog(kTask);
    const Tick bullet{QStringLiteral("Camera"), QStringLiteral("Form Factor"),
                      QStringLiteral("Bullet")};
    const Tick protocolsAll{QStringLiteral("Network"), QStringLiteral("Protocols"), QString()};
    tick(dialog, 0, bullet);
    tick(dialog, 0, protocolsAll);
    child<QLineEdit>(dialog, "edtKeyword")->setText(QStringLiteral("B4"));
    QCOMPARE(shownTypes(dialog), QStringList{QStringLiteral("KC-B41")});

    // Before this click the ticks and the keyword together list only KC-B41.
    child<QPushButton>(dialog, "btnReset")->click();
    QVERIFY(child<QLineEdit>(dialog, "edtKeyword")->text().isEmpty());
    QCOMPARE(treeItem(dialog.paramModelOfTab(0), bullet)->checkState(), Qt::Unchecked);
    QCOMPARE(treeItem(dialog.paramModelOfTab(0), protocolsAll)->checkState(), Qt::Unchecked);
    // The Form Factor mode item is ticked again after reset, while the Protocols mode item is
    // cleared.
    QCOMPARE(treeItem(dialog.paramModelOfTab(0), {bullet.heading, bullet.group, QString()})
                 ->checkState(),
             Qt::Checked);
    // After reset the camera tab lists its whole class again.
    QCOMPARE(shownTypes(dialog), kCameras);
}

// A change of tab clears the keyword at once. The ticks of a tab are cleared only when that tab is
// shown again.
void TestAddDeviceWidget::tabChangeUnticksTheNewTabOnly()
{
    AddDeviceWidget dialog(kTask);
    auto *tabs = child<QTabWidget>(dialog, "pararmTabWidget");
    const Tick bullet{QStringLiteral("Camera"), QStringLiteral("Form Factor"),
                      QStringLiteral("Bullet")};
    tick(dialog, 0, bullet);
    child<QLineEdit>(dialog, "edtKeyword")->setText(QStringLiteral("K"));
    // Leaving the camera tab while it holds a tick and a keyword.
    tabs->setCurrentIndex(1);
    // The keyword is cleared as soon as the tab changes.
    QVERIFY(child<QLineEdit>(dialog, "edtKeyword")->text().isEmpty());
    // The camera tree keeps its tick while another tab is shown ...
    QCOMPARE(treeItem(dialog.paramModelOfTab(0), bullet)->checkState(), Qt::Checked);
    // Back on the camera tab, its tree is reset.
    tabs->setCurrentIndex(0);
    // ... and starts afresh when it is shown again.
    QCOMPARE(treeItem(dialog.paramModelOfTab(0), bullet)->checkState(), Qt::Unchecked);
    // With its tick gone, the camera tab lists its whole class again.
    QCOMPARE(shownTypes(dialog), kCameras);
}

// Each "Customize" choice shows only its own custom field; any preset hides it again.
void TestAddDeviceWidget::customizeShowsTheCustomField()
{
    AddDeviceWidget dialog(kTask);
    dialog.show();
    auto *main = child<QComboBox>(dialog, "combMainStream");
    auto *sub = child<QComboBox>(dialog, "combSubStream");
    // Choosing by text; the sub combo box below is set by index instead.
    main->setCurrentText(QStringLiteral("Customize"));
    QVERIFY(!child<QLineEdit>(dialog, "edtMainStream")->isHidden());
    QVERIFY(child<QLineEdit>(dialog, "edtSubStream")->isHidden());
    // The last item is "Customize" (index 11 of 12).
    sub->setCurrentIndex(sub->count() - 1);
    QVERIFY(!child<QLineEdit>(dialog, "edtSubStream")->isHidden());
    // A preset value hides the main custom field again.
    main->setCurrentText(QStringLiteral("512"));
    QVERIFY(child<QLineEdit>(dialog, "edtMainStream")->isHidden());
}

// Each row gives the inputs of one confirmation, the tip expected (empty when it is accepted) and
// the field the tip points at.
void TestAddDeviceWidget::confirmChecks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("mainCustom");
    QTest::addColumn<QString>("subCustom");
    QTest::addColumn<int>("inTask");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("field");
    // The inputs of the row above the field that the tip may cover: none
    // is free within a row of a custom bit-rate field, so its tip stands
    // just above it.
    QTest::addColumn<QStringList>("rowAbove");

    const QString type = QStringLiteral("KC-B21");
    // A null string: a custom column holding it leaves "Customize" unchosen. An empty but non-null
    // string, as in the row for an empty custom field, chooses "Customize" and leaves the field
    // empty.
    const QString none;
    // The custom range: 0, or 32 up to 16384. The rows below test both edges.
    const QString bitRate = QStringLiteral("The Bit rate is not valid(range 0 or 32k-16384k)");
    const QString range = QStringLiteral("Device Count Ranges [1~1024]");
    const QString task = QStringLiteral("The device number of task ranges[1~1024]");

    // An accepted row expects no tip and no field.
    QTest::newRow("a chosen type and count 1 are accepted")
        << type << QStringLiteral("1") << none << none << 0 << none << none << QStringList();
    QTest::newRow("no device type is refused")
        << QString() << QStringLiteral("1") << none << none << 0
        << QStringLiteral("The device type is not valid") << QStringLiteral("edtDevType")
        << QStringList();
    QTest::newRow("an empty count is refused")
        << type << QString() << none << none << 0
        << QStringLiteral("The device number cannot be empty") << QStringLiteral("edtDevCount")
        << QStringList();
    // A count below 1 fails the range check [1~1024].
    QTest::newRow("a count of 0 is refused")
        << type << QStringLiteral("0") << none << none << 0 << range
        << QStringLiteral("edtDevCount") << QStringList();
    // 1025 gets the range tip, not the task tip, so the count's range is checked before the task
    // total.
    QTest::newRow("1025 is refused by the count range, not the task total")
        << type << QStringLiteral("1025") << none << none << 0 << range
        << QStringLiteral("edtDevCount") << QStringList();
    // "1e3" is not read as 1000; the count must be plain digits.
    QTest::newRow("a count that is not a number is refused")
        << type << QStringLiteral("1e3") << none << none << 0 << range
        << QStringLiteral("edtDevCount") << QStringList();
    // A count that overflows an int is refused by the range check; it does not wrap into the
    // range.
    QTest::newRow("a count too long for a number is refused")
        << type << QStringLiteral("99999999999999999999") << none << none << 0 << range
        << QStringLiteral("edtDevCount") << QStringList();
    QTest::newRow("1024 in an empty task is accepted")
        << type << QStringLiteral("1024") << none << none << 0 << none << none << QStringList();
    // 1000 + 24 = 1024, which is exactly the task's limit.
    QTest::newRow("a task of 1000 devices takes 24 more")
        << type << QStringLiteral("24") << none << none << 1000 << none << none << QStringList();
    // 1000 + 25 = 1025 goes over the task's limit, so the task tip is shown.
    QTest::newRow("a task of 1000 devices refuses 25")
        << type << QStringLiteral("25") << none << none << 1000 << task
        << QStringLiteral("edtDevCount") << QStringList();
    // 31 is below 32 and not 0, so it is refused. The tip may cover the count field on the row
    // above.
    QTest::newRow("custom main bit rate 31 is refused")
        << type << QStringLiteral("1") << QStringLiteral("31") << none << 0 << bitRate
        << QStringLiteral("edtMainStream") << QStringList{QStringLiteral("edtDevCount")};
    QTest::newRow("custom main bit rate 32 is accepted")
        << type << QStringLiteral("1") << QStringLiteral("32") << none << 0 << none << none
        << QStringList();
    QTest::newRow("custom main bit rate 16384 is accepted")
        << type << QStringLiteral("1") << QStringLiteral("16384") << none << 0 << none << none
        << QStringList();
    QTest::newRow("custom main bit rate 16385 is refused")
        << type << QStringLiteral("1") << QStringLiteral("16385") << none << 0 << bitRate
        << QStringLiteral("edtMainStream") << QStringList{QStringLiteral("edtDevCount")};
    // An overflowing custom value must not be read as 0, which would pass the range check.
    QTest::newRow("a custom bit rate too long for a number is refused, not taken as 0")
        << type << QStringLiteral("1") << QStringLiteral("99999999999999999999") << none << 0
        << bitRate << QStringLiteral("edtMainStream") << QStringList{QStringLiteral("edtDevCount")};
    // An empty custom field counts as 0, which is allowed, so the stored main bit rate is 0.
    QTest::newRow("an empty custom field counts as 0")
        << type << QStringLiteral("1") << QStringLiteral("") << none << 0 << none << none
        << QStringList();
    // The sub bit rate's tip points at its own field and may cover the main combo box above it.
    QTest::newRow("custom sub bit rate 1 is refused at its own field")
        << type << QStringLiteral("1") << none << QStringLiteral("1") << 0 << bitRate
        << QStringLiteral("edtSubStream") << QStringList{QStringLiteral("combMainStream")};
    // Type and count are both empty, yet the bit-rate tip comes first, so the bit rates are
    // checked before the type and count.
    QTest::newRow("bit rates are checked before the type")
        << QString() << QString() << QStringLiteral("20") << none << 0 << bitRate
        << QStringLiteral("edtMainStream") << QStringList{QStringLiteral("edtDevCount")};
}

// Sets up the row's inputs and clicks Confirm. An accepted row is checked for its entry; a refused
// row is checked for its tip's text, its place, and an unchanged task.
void TestAddDeviceWidget::confirmChecks()
{
    QFETCH(QString, type);
    QFETCH(QString, count);
    QFETCH(QString, mainCustom);
    QFETCH(QString, subCustom);
    QFETCH(int, inTask);
    QFETCH(QString, hint);
    QFETCH(QString, field);
    QFETCH(QStringList, rowAbove);

    // Only rows with devices already in the task write the file; the others rely on init() having
    // removed it.
    if (inTask > 0)
        QVERIFY(writeTask(inTask));
    AddDeviceWidget dialog(kTask);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With no type, the type field stays empty, as when nothing is chosen.
    if (!type.isEmpty())
        QVERIFY(chooseType(dialog, type));
    // Set as a stored value or a preset would: past the validator.
    child<QLineEdit>(dialog, "edtDevCount")->setText(count);
    // isNull(), not isEmpty(): an empty custom value still chooses "Customize" (see the row for an
    // empty custom field).
    if (!mainCustom.isNull()) {
        child<QComboBox>(dialog, "combMainStream")->setCurrentText(QStringLiteral("Customize"));
        child<QLineEdit>(dialog, "edtMainStream")->setText(mainCustom);
    }
    if (!subCustom.isNull()) {
        child<QComboBox>(dialog, "combSubStream")->setCurrentText(QStringLiteral("Customize"));
        child<QLineEdit>(dialog, "edtSubStream")->setText(subCustom);
    }

    // A real click on the dialog's Confirm button.
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    // An empty hint means the row expects acceptance.
    if (hint.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!CToolTip::IsShowing());
        DeviceInfo info;
        dialog.getDeviceInfo(info);
        // toInt() on the row's count: "1", "24" and "1024" here.
        QCOMPARE(info.count, count.toInt());
        // Without a custom value the default 1024 is handed back. The empty custom value gives
        // toInt() 0.
        QCOMPARE(info.mainStream, mainCustom.isNull() ? 1024 : mainCustom.toInt());
        return;
    }
    // A refused confirmation keeps the dialog open, and its result stays Rejected.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(CToolTip::CurrentText(), hint);
    auto *at = dialog.findChild<QWidget *>(field);
    QVERIFY(at);
    // The tip is placed from the top-left corner of the field it names, in screen coordinates.
    QCOMPARE(CToolTip::LastPosition(), at->mapToGlobal(QPoint(0, 0)));
    // Beside the field, inside the dialog, over no other field but those of
    // the row above where a form leaves no free place near the field.
    QRect mayCover;
    for (const QString &name : std::as_const(rowAbove))
        mayCover |= tipplace::onScreen(dialog.findChild<QWidget *>(name));
    // notBeside() returns a description of where the tip breaks the rule, and an empty string when
    // it does not. Only the rectangles of the rowAbove fields are allowed to be covered.
    const QString fault = tipplace::notBeside(tipplace::onScreen(at), &dialog, mayCover);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // A refused confirmation leaves the task as it was.
    qint64 total = 0;
    // The device file is read again to prove a refused confirmation wrote nothing.
    TaskDeviceFile file(kTask);
    QVERIFY(file.totalCount(total));
    // The total equals what writeTask() put in, 0 for an empty task.
    QCOMPARE(total, qint64(inTask));
}

// Each row gives the tab, the type chosen, the main type expected, whether the bit rates are
// changed, and the rates handed back.
void TestAddDeviceWidget::entryOfEachTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mainType");
    QTest::addColumn<bool>("changeRates");
    QTest::addColumn<int>("mainStream");
    QTest::addColumn<int>("subStream");
    QTest::newRow("a camera with the default bit rates")
        << 0 << QStringLiteral("KC-D21") << QStringLiteral("IPC") << false << 1024 << 1024;
    QTest::newRow("a camera with chosen bit rates")
        << 0 << QStringLiteral("KC-D21") << QStringLiteral("IPC") << true << 2048 << 512;
    QTest::newRow("a speed dome") << 1 << QStringLiteral("KS-P430") << QStringLiteral("Dome")
                                  << true << 2048 << 512;
    // On the DVR tab the bit-rate row is hidden, and the entry carries the defaults of 1024.
    QTest::newRow("a DVR takes the bit rates of the hidden rows")
        << 2 << QStringLiteral("KH-08") << QStringLiteral("DVR") << false << 1024 << 1024;
}

// Goes through a full entry as a planner would: tab, bit rates, type, remark and count, then
// Confirm. Checks every field of the entry handed back.
void TestAddDeviceWidget::entryOfEachTab()
{
    QFETCH(int, tab);
    QFETCH(QString, type);
    QFETCH(QString, mainType);
    QFETCH(bool, changeRates);
    QFETCH(int, mainStream);
    QFETCH(int, subStream);

    AddDeviceWidget dialog(kTask);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The tab is chosen before anything else, since a change of tab resets the tree and clears the
    // keyword.
    child<QTabWidget>(dialog, "pararmTabWidget")->setCurrentIndex(tab);
    // The rates are set before the type is chosen, so choosing a type must not reset them.
    if (changeRates) {
        child<QComboBox>(dialog, "combMainStream")->setCurrentText(QStringLiteral("2048"));
        child<QComboBox>(dialog, "combSubStream")->setCurrentText(QStringLiteral("512"));
    }
    QVERIFY(chooseType(dialog, type));
    QCOMPARE(child<QLineEdit>(dialog, "edtDevType")->text(), type);
    // The read-only type field also shows the type as its tooltip.
    QCOMPARE(child<QLineEdit>(dialog, "edtDevType")->toolTip(), type);
    QTest::keyClicks(child<QLineEdit>(dialog, "edtRemark"), QStringLiteral("Gate 2"));
    auto *count = child<QLineEdit>(dialog, "edtDevCount");
    // Selecting first means the typed "3" replaces the preset "1" rather than making it "13".
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("3"));

    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    DeviceInfo info;
    dialog.getDeviceInfo(info);
    // The type is the one clicked, and the main type follows the tab (IPC, Dome or DVR).
    QCOMPARE(info.deviceType, type);
    QCOMPARE(info.remark, QStringLiteral("Gate 2"));
    QCOMPARE(info.mainType, mainType);
    QCOMPARE(info.count, 3);
    QCOMPARE(info.mainStream, mainStream);
    QCOMPARE(info.subStream, subStream);
}

// A custom main value set on the camera tab is still checked and handed back after a switch to the
// DVR tab, where the bit-rate row is hidden.
void TestAddDeviceWidget::customFieldOfAnotherTabStaysInForceOnTheDvrTab()
{
    AddDeviceWidget dialog(kTask);
    dialog.show();
    // "Customize" is chosen while the camera tab is in front.
    child<QComboBox>(dialog, "combMainStream")->setCurrentText(QStringLiteral("Customize"));
    child<QLineEdit>(dialog, "edtMainStream")->setText(QStringLiteral("20"));
    // The DVR tab hides the row but keeps the custom choice and its value of 20.
    child<QTabWidget>(dialog, "pararmTabWidget")->setCurrentIndex(2);
    QVERIFY(chooseType(dialog, QStringLiteral("KD-08")));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    // 20 is outside 0 and 32–16384, so the hidden field still refuses the confirmation.
    QCOMPARE(CToolTip::CurrentText(),
             QStringLiteral("The Bit rate is not valid(range 0 or 32k-16384k)"));
    // 640 is in range; the same dialog then accepts.
    child<QLineEdit>(dialog, "edtMainStream")->setText(QStringLiteral("640"));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    DeviceInfo info;
    dialog.getDeviceInfo(info);
    QCOMPARE(info.mainType, QStringLiteral("DVR"));
    QCOMPARE(info.mainStream, 640);
    // Only the main rate was customised; the sub rate keeps its default of 1024.
    QCOMPARE(info.subStream, 1024);
}

// A type chosen before a tick hides it from the list stays chosen, and it is the type handed back.
void TestAddDeviceWidget::chosenTypeSurvivesAFilterRun()
{
    AddDeviceWidget dialog(kTask);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(chooseType(dialog, QStringLiteral("KC-D21")));
    tick(dialog, 0,
         {QStringLiteral("Camera"), QStringLiteral("Form Factor"), QStringLiteral("Bullet")});
    // Bullet excludes KC-D21, so it is no longer listed.
    QVERIFY(!shownTypes(dialog).contains(QStringLiteral("KC-D21")));
    // The type field keeps the chosen type after the list changes.
    QCOMPARE(child<QLineEdit>(dialog, "edtDevType")->text(), QStringLiteral("KC-D21"));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    DeviceInfo info;
    dialog.getDeviceInfo(info);
    QCOMPARE(info.deviceType, QStringLiteral("KC-D21"));
}

// ReConnect() takes the signal and slot as signature text. The confirm button's connection works;
// a signal that does not exist under Qt 6 is refused.
void TestAddDeviceWidget::confirmButtonRunsTheChecks()
{
    AddDeviceWidget dialog(kTask);
    dialog.show();
    // The button reaches the dialog's checks by the slot's signature text;
    // the same call names a signal Qt 6 no longer has and is refused.
    using KavrinGUIToolkit::CBaseDialogWithBottom;
    // Returns true: the connection from the button to onConfirm() is made.
    QVERIFY(CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), "clicked()", &dialog,
                                             "onConfirm()"));
    // Returns false, because the QString form of the combo box's signal is not found.
    QVERIFY(!CBaseDialogWithBottom::ReConnect(child<QComboBox>(dialog, "combMainStream"),
                                              "currentIndexChanged(QString)", &dialog,
                                              "mainStreamChanged(QString)"));
    // The refused call left the combo box's own connection in place.
    child<QComboBox>(dialog, "combMainStream")->setCurrentText(QStringLiteral("Customize"));
    // Choosing "Customize" still shows the custom field, so the combo box's own handling was not
    // undone by the failed call.
    QVERIFY(!child<QLineEdit>(dialog, "edtMainStream")->isHidden());
    // Nothing chosen: the click is a refusal, not the base dialog's accept.
    child<QComboBox>(dialog, "combMainStream")->setCurrentText(QStringLiteral("64"));
    // Clicking with no type chosen and a preset rate, so the only fault left is the type.
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    // The dialog's own type check answered the click; the dialog is still visible.
    QCOMPARE(CToolTip::CurrentText(), QStringLiteral("The device type is not valid"));
}

// A double click on a dome in the list opens a sheet of that dome's parameters, once, with the
// dome's type as its first line.
void TestAddDeviceWidget::doubleClickShowsTheSheetOfTheTabsClass()
{
    AddDeviceWidget dialog(kTask);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dome tab, whose list includes KS-P230.
    child<QTabWidget>(dialog, "pararmTabWidget")->setCurrentIndex(1);
    auto *view = child<QTreeView>(dialog, "devTreeView");
    const QModelIndex index = shownIndex(dialog, QStringLiteral("KS-P230"));
    QVERIFY(index.isValid());
    // Written by the callback while the sheet is open, and read after QTRY_COMPARE has seen it
    // run.
    int shown = 0;
    QString firstLine;
    int rows = 0;
    // The callback receives the sheet, reads its text's first line and line count, and closes it.
    // The locals captured by reference outlive the callback, because the test waits for it below.
    whenModal<kiv::DeviceParamWidget>(&dialog, [&](kiv::DeviceParamWidget *sheet) {
        ++shown;
        auto *edit = sheet->findChild<QTextEdit *>(QStringLiteral("textEdit"));
        firstLine = edit->document()->firstBlock().text();
        rows = edit->document()->blockCount();
        sheet->close();
    });
    // A double click is a click, then the double-click event.
    const QPoint at = view->visualRect(index).center();
    // The first click selects the row; the double-click event follows at the same point.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    // The sheet is modal, so the test waits for the callback; exactly one sheet must have been
    // shown.
    QTRY_COMPARE(shown, 1);
    // The first line names the type that was double-clicked.
    QCOMPARE(firstLine, QStringLiteral("Device Type: KS-P230"));
    // The speed dome's sheet, not a camera's of the same name.
    QVERIFY(rows > 20);
}

// Builds the application object the widgets need and runs the private slots in order.
QTEST_MAIN(TestAddDeviceWidget)
#include "tst_adddevicewidget.moc"
