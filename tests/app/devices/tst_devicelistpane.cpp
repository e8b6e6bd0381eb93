// The device list pane in the main window: its buttons, deletion, failures named with their
// reasons, the panels its row icons open and close, and its columns' widths in either language.
#include <ConfigPannel.h>
#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <DeviceStreamWidget.h>
#include <PinButton.h>
#include <RecordPlanConfig.h>
#include <TaskManageModel.h>
#include <TaskManagerWidget.h>
#include <Varnel.h>

#include "AppCatalogue.h"
#include "FailingSaves.h"
#include "GuiSteps.h"
#include "ProgramFolder.h"
#include "ProgramInChild.h"

#include <ItemDataRole.h>
#include <TaskDeviceFile.h>
#include <TaskListFile.h>
#include <TreeView.h>
#include <WarningDlg.h>

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <numeric>

using KavrinGUIToolkit::CWarningDlg;
using kiv::DeviceListModel;
using kiv::DeviceListWidget;

// One action on the device list that stores something.
using ListAction = std::function<void(DeviceListWidget &)>;
// Registering ListAction with the meta-type system lets it be a column of QTest data, so
// failureNamesTheFilesReason_data() can hand each row the action to run.
Q_DECLARE_METATYPE(ListAction)

namespace {

// The task that most tests write, choose and then check against.
const QString kTask = QStringLiteral("Lobby");

// Writes the task to the task list, then writes its device file with one device for each entry of
// @p types. Each device has a count of 1, a main stream of 2048 and a sub stream of 512. A QVERIFY
// that fails here returns from this helper only, and the test is marked failed.
void writeTask(const QString &name, const QStringList &types)
{
    {
        TaskListFile list;
        TaskInfo task;
        task.name = name;
        QVERIFY(list.addTask(task));
        QVERIFY(list.close());
    }
    // An empty @p types still leaves a device file, one that lists no devices.
    TaskDeviceFile file(name);
    for (const QString &type : types) {
        DeviceInfo d;
        d.deviceType = type;
        // The main type follows the type's prefix: "DVR-A" gives "DVR", and "CAM-A" or "DOME-A"
        // gives "IPC".
        d.mainType =
            type.startsWith(QLatin1String("DVR")) ? QStringLiteral("DVR") : QStringLiteral("IPC");
        d.count = 1;
        d.mainStream = 2048;
        d.subStream = 512;
        QVERIFY(file.addDevice(d));
    }
    QVERIFY(file.close());
}

// Every warning shown since the last ClearHistory(), in the order shown, as "title|text", for
// example "Hint|Delete it?".
QStringList shownMessages()
{
    QStringList out;
    for (const CWarningDlg::Shown &m : CWarningDlg::History())
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

// Clicks the icon of @p role in a cell of the device list, with the cursor
// put where the click lands (the pane places panels by it).
void clickIcon(DeviceListWidget *list, int row, int column, int role)
{
    // gui::clickIcon() returns false when the cell has no icon for that role, and the test then
    // fails with "no such icon".
    QVERIFY2(gui::clickIcon(list->view(), list->model()->index(row, column),
                            KavrinGUIToolkit::CItemDataRole(role)),
             "no such icon");
}

// Shows @p list, a size at which every row and icon is on screen, with the
// task kTask of two cameras chosen.
void showTwoCameras(DeviceListWidget &list)
{
    // The device file is written before the task is chosen, because choosing it is what reads the
    // rows.
    writeTask(kTask, {QStringLiteral("CAM-A"), QStringLiteral("CAM-B")});
    list.resize(900, 500);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The task is chosen only once the window is exposed, so the rows have on-screen rectangles
    // that clickIcon() can aim at.
    list.clickCurrentTask(kTask);
}

// The bounds, in @p widget's picture, of the pixels of @p area that @p ink
// picks; null when there are none.
QRect inkIn(QWidget *widget, const QRect &area, bool (*ink)(QRgb))
{
    // The grab is converted to RGB32, so each pixel() read gives the same kind of value whatever
    // format the grab came in.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Points of @p area outside the picture are skipped, so an area that overhangs the
            // widget reads only its visible part.
            if (image.rect().contains(x, y) && ink(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// 1 while the icon's panel is open and 0 otherwise. A role with no data also reads 0, because
// toInt() of an invalid QVariant is 0.
int iconState(DeviceListWidget *list, int row, int stateRole)
{
    return list->model()->index(row, DeviceListModel::ConfigColumn).data(stateRole).toInt();
}

// The header of the started program's device list, in the main window at
// its start size and then maximised, as "<state>\t<widths of the eight
// sections>,<width of the view's viewport>,<width the delete title needs>".
int runWidthsChild(char *argv[])
{
    // The lambda runs in the started program. It returns 0 on every path, so the parent learns
    // what went wrong only from missing report lines, never from the exit code.
    return ProgramInChild::start(argv, [](kiv::ToolsApplication &, bool started, QTextStream &out) {
        // If the program did not start, nothing is reported. headerFigures() then holds no
        // figures, and the split of an empty string gives one entry instead of ten, so the size
        // check fails.
        if (!started)
            return 0;
        kiv::Varnel w;
        const auto report = [&](const char *state) {
            // Pending events are handled first, so the sections hold the sizes the layout gave
            // them after the last show or resize.
            QCoreApplication::processEvents();
            const KavrinGUIToolkit::CTreeView *view = w.deviceList()->view();
            const QHeaderView *header = view->header();
            QStringList figures;
            for (int i = 0; i < header->count(); ++i)
                figures << QString::number(header->sectionSize(i));
            figures << QString::number(view->viewport()->width())
                    << QString::number(header->sectionSizeHint(DeviceListModel::DeleteColumn));
            // One line per state, for example "default\t130,..., <viewport>,<hint>". The parent
            // finds each line under its state name in the run's facts.
            out << state << '\t' << figures.join(QLatin1Char(',')) << '\n';
        };
        w.showCentred();
        if (!QTest::qWaitForWindowExposed(&w))
            return 0;
        report("default");
        w.showMaximized();
        const QSize screen = w.screen()->availableGeometry().size();
        // Maximising is asynchronous, so the report waits until the window fills the available
        // screen. If it never does, no "maximised" line is written and those rows find no figures.
        if (QTest::qWaitFor([&] { return w.size() == screen; }))
            report("maximised");
        return 0;
    });
}

/// The figures runWidthsChild() reports for @p language (0 English, 1
/// Chinese): one start per language, shared by the rows.
QMap<QString, QString> headerFigures(int language)
{
    // Results are kept per language for the whole run, so the four data rows start the child
    // program only twice. A failed catalogue build returns before anything is stored, so the next
    // row tries again.
    static QMap<int, QMap<QString, QString>> started;
    if (started.contains(language))
        return started.value(language);
    const ChildProgramFolder folder(language);
    // Chinese (1) builds the catalogue as Task.db and English as Task_EN.db, with no extra
    // entries. That file is what the child program reads at start.
    if (!CatalogueFixture::build(
            folder.file(language == 1 ? QStringLiteral("Task.db") : QStringLiteral("Task_EN.db")),
            {}))
        return {};
    // The child shows its window on the screen this test runs on.
    const ChildRun run = ProgramInChild{QStringLiteral("--widths-child"), folder.root()}.run();
    started.insert(language, run.facts);
    return run.facts;
}

} // namespace

// Drives DeviceListWidget both alone and inside kiv::Varnel. Every warning dialog is answered by a
// responder instead of the user, and each test runs in a fresh program folder.
class TestDeviceListPane : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase() runs once for the whole run. init() and cleanup() run around every test
    // function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void buttonsFollowTheTask();
    void damagedDeviceFileIsNamedAndListedEmpty();
    void deletionAsksAndAnnounces_data();
    void deletionAsksAndAnnounces();
    void failureNamesTheFilesReason_data();
    void failureNamesTheFilesReason();
    void countAndBitRateEditsReachTheCalculators();
    void solutionDevicesAreListed();
    void iconOpensItsPanelAndASecondClickClosesIt();
    void onePanelAtATime();
    void escapeClosesThePanelAndClearsItsIcon();
    void dvrRowsHaveNoAccessoryIcon();
    void pinMovesTheOpenPanel();
    void scrollingClosesThePanelAndClearsTheIcons();
    void choosingATaskClosesThePanel();
    void rowUnderCursor_data();
    void rowUnderCursor();
    void deleteTitleStandsOverItsBins_data();
    void deleteTitleStandsOverItsBins();
    void columnsKeepTheirWidthsAndRemarksTakeTheRoom_data();
    void columnsKeepTheirWidthsAndRemarksTakeTheRoom();

private:
    // Built once for the whole run and kept until the test object is destroyed.
    std::unique_ptr<AppCatalogue> m_catalogue;
    // Replaced before each test, so no test sees files written by another.
    std::unique_ptr<ProgramFolder> m_folder;
    // What the responder returns for each warning shown. 1 is the default, and the deletion rows
    // set 0 to decline.
    int m_answer = 1;
};

void TestDeviceListPane::initTestCase()
{
    m_catalogue = std::make_unique<AppCatalogue>();
}

void TestDeviceListPane::init()
{
    // Files written by the previous test are not visible to this one.
    m_folder = std::make_unique<ProgramFolder>();
    m_answer = 1;
    CWarningDlg::ClearHistory();
    // The responder captures this object, so each dialog reads m_answer at the moment it is shown.
    // A test can therefore change the answer after init().
    CWarningDlg::SetResponder([this](const CWarningDlg::Shown &) { return m_answer; });
}

void TestDeviceListPane::cleanup()
{
    // The responder is removed before the folder goes, so nothing left after the test can call
    // into this object.
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

void TestDeviceListPane::buttonsFollowTheTask()
{
    writeTask(kTask, {QStringLiteral("CAM-A"), QStringLiteral("DVR-A")});
    DeviceListWidget list;
    auto *add = list.findChild<QPushButton *>(QStringLiteral("btnAddDevice"));
    auto *report = list.findChild<QPushButton *>(QStringLiteral("btnOutput"));
    // A freshly built list has both buttons enabled even before any task is chosen.
    QVERIFY(add->isEnabled() && report->isEnabled());
    list.slotNoTask();
    QVERIFY(!add->isEnabled() && !report->isEnabled());
    // Having no task also clears the task's name.
    QCOMPARE(list.taskName(), QString());
    list.clickCurrentTask(kTask);
    QVERIFY(add->isEnabled() && report->isEnabled());
    QCOMPARE(list.taskName(), kTask);
    // Choosing the task loads one row per stored device, two here.
    QCOMPARE(list.model()->rowCount(), 2);
    list.slotNoTask();
    QCOMPARE(list.model()->rowCount(), 0);
}

void TestDeviceListPane::damagedDeviceFileIsNamedAndListedEmpty()
{
    writeTask(kTask, {QStringLiteral("CAM-A")});
    writeTask(QStringLiteral("Yard"), {});
    const QString path = TaskDeviceFile::filePath(QStringLiteral("Yard"));
    // A device file cut off mid-element, so it cannot be parsed.
    const QByteArray cut = "<?xml version=\"1.0\"?><DeviceInfoList><Dev";
    QVERIFY(ProgramFolder::write(path, cut));
    DeviceListWidget list;
    list.clickCurrentTask(kTask);
    // The intact task is chosen first, so the damaged one must replace rows that are already
    // shown.
    QCOMPARE(list.model()->rowCount(), 1);
    list.clickCurrentTask(QStringLiteral("Yard"));
    QCOMPARE(list.model()->rowCount(), 0);
    // Exactly one warning: opening the damaged file does not also raise a second message.
    QCOMPARE(CWarningDlg::History().size(), 1);
    QCOMPARE(CWarningDlg::History().at(0).title, QStringLiteral("Warn"));
    // The message names the task in quotes and the file by its native path.
    QVERIFY(CWarningDlg::History().at(0).text.contains(QStringLiteral("\"Yard\"")));
    QVERIFY(CWarningDlg::History().at(0).text.contains(QDir::toNativeSeparators(path)));
    // Listing a damaged file must not rewrite it, so its bytes are unchanged.
    QCOMPARE(ProgramFolder::readAll(path), cut);
}

void TestDeviceListPane::deletionAsksAndAnnounces_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("entryGone"); // the entry vanished from the file meanwhile
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("announced");
    QTest::addColumn<QStringList>("messages");
    // Each row gives the answer to the question, the rows left, the number of change signals and
    // the warnings expected, in order.
    QTest::newRow("declined: nothing changes")
        << 0 << false << 2 << 0 << QStringList{QStringLiteral("Hint|Delete it?")};
    QTest::newRow("confirmed: the device goes")
        << 1 << false << 1 << 1 << QStringList{QStringLiteral("Hint|Delete it?")};
    // Both devices went from the file behind the list's back: the list is
    // read again and shows none.
    QTest::newRow("a refused removal is told and announces nothing")
        << 1 << true << 0 << 0
        << QStringList{QStringLiteral("Hint|Delete it?"),
                       QStringLiteral("Warn|Failed.\nThe task's devices were changed outside this "
                                      "window: device 2 (CAM-B) is no longer what the window "
                                      "shows. Nothing was changed.\nThe devices are shown again "
                                      "as they are stored.")};
}

void TestDeviceListPane::deletionAsksAndAnnounces()
{
    QFETCH(int, answer);
    QFETCH(bool, entryGone);
    QFETCH(int, rows);
    QFETCH(int, announced);
    QFETCH(QStringList, messages);
    DeviceListWidget list;
    showTwoCameras(list);
    if (entryGone) {
        TaskDeviceFile file(kTask);
        // The later device goes first. Removing index 0 first would leave a file of one device, in
        // which index 1 no longer exists.
        QVERIFY(file.removeDevice(1));
        QVERIFY(file.removeDevice(0));
    }
    // The spy starts after the task is loaded, so only changes caused by the deletion are counted.
    QSignalSpy changed(&list, &DeviceListWidget::signalChanngedReslut);
    // The answer must be set before the click, because the responder answers the dialog during the
    // click itself.
    m_answer = answer;
    clickIcon(&list, 1, DeviceListModel::DeleteColumn, KavrinGUIToolkit::SecondIconRole);
    QCOMPARE(shownMessages(), messages);
    // A refusal reads the rows again once the click is handled.
    QCoreApplication::processEvents();
    QCOMPARE(list.model()->rowCount(), rows);
    QCOMPARE(changed.count(), announced);
    // The stored count must match the rows shown. This is skipped when the test emptied the file
    // itself.
    if (!entryGone) {
        TaskDeviceFile file(kTask);
        int n = 0;
        file.deviceCount(n);
        QCOMPARE(n, rows);
    }
}

void TestDeviceListPane::failureNamesTheFilesReason_data()
{
    // Each row runs one storing action against a file that cannot be saved, then expects a warning
    // made of the first line in "text" and the file's reason.
    QTest::addColumn<ListAction>("action");
    QTest::addColumn<bool>("damaged"); // else the Task folder takes no writes
    QTest::addColumn<QString>("text"); // the message's first line

    const ListAction remove = [](DeviceListWidget &list) {
        // The bin of row 1, answered with the default answer 1, so the removal is actually
        // attempted.
        clickIcon(&list, 1, DeviceListModel::DeleteColumn, KavrinGUIToolkit::SecondIconRole);
    };
    const ListAction import = [](DeviceListWidget &list) {
        SceneGroupMap scenes;
        // One scene, Gate, holding two CAM-A.
        scenes[QStringLiteral("Gate")][QStringLiteral("CAM-A")] = 2;
        list.slotAddDevice(scenes);
    };
    const ListAction count = [](DeviceListWidget &list) {
        // Editing the count is a storing action, as countAndBitRateEditsReachTheCalculators()
        // shows by its change signal.
        list.model()->item(0, DeviceListModel::CountColumn)->setText(QStringLiteral("3"));
    };
    const QString failed = QStringLiteral("Failed.");
    const QString adding = QStringLiteral("Adding failed.");
    QTest::newRow("a deletion from a damaged device file") << remove << true << failed;
    QTest::newRow("a deletion in a read-only Task folder") << remove << false << failed;
    QTest::newRow("a solution imported into a damaged device file") << import << true << adding;
    QTest::newRow("a solution imported in a read-only Task folder") << import << false << adding;
    QTest::newRow("a count edited in a damaged device file") << count << true << failed;
    QTest::newRow("a count edited in a read-only Task folder") << count << false << failed;
}

void TestDeviceListPane::failureNamesTheFilesReason()
{
    QFETCH(ListAction, action);
    QFETCH(bool, damaged);
    QFETCH(QString, text);
    DeviceListWidget list;
    showTwoCameras(list);
    const QString path = TaskDeviceFile::filePath(kTask);
    QString reason;
    // The file is damaged only after the list has shown its two rows, so the action starts from
    // rows that were read from the intact file.
    if (damaged)
        QVERIFY(ProgramFolder::write(path, "<?xml version=\"1.0\"?><DeviceInfoList><Dev"));
    // Read after any damage, so the comparison at the end checks that the action left the file as
    // it stood before the action.
    const QByteArray before = ProgramFolder::readAll(path);
    if (damaged) {
        action(list);
        // The reason is taken from the same helpers the messages use. For a damaged file it is the
        // open failure; for a read-only folder it is the save failure.
        reason = failurereason::ofDeviceFileOpen(kTask);
    } else {
        // The action runs while this guard on the Task folder is alive.
        ReadOnlyFolder folder(m_folder->file(QStringLiteral("Task")));
        QVERIFY(folder.isActive());
        action(list);
        reason = failurereason::ofDeviceFileSave(kTask);
    }
    // A non-empty reason keeps the final comparison from passing on an empty line.
    QVERIFY(!reason.isEmpty());
    const QStringList messages = shownMessages();
    QVERIFY(!messages.isEmpty());
    // Only the last message is compared, because a removal first shows its own "Hint|Delete it?".
    QCOMPARE(messages.last(), QStringLiteral("Warn|") + text + QLatin1Char('\n') + reason);
    // Nothing of the action reached the file.
    QCOMPARE(ProgramFolder::readAll(path), before);
}

void TestDeviceListPane::countAndBitRateEditsReachTheCalculators()
{
    writeTask(kTask, {QStringLiteral("CAM-A")});
    DeviceListWidget list;
    list.clickCurrentTask(kTask);
    QSignalSpy changed(&list, &DeviceListWidget::signalChanngedReslut);
    DeviceListModel *model = list.model();
    // Editing a remark never announces a change, so the calculators are not told about it.
    model->item(0, DeviceListModel::RemarkColumn)->setText(QStringLiteral("gate"));
    QCOMPARE(changed.count(), 0);
    model->item(0, DeviceListModel::CountColumn)->setText(QStringLiteral("3"));
    QCOMPARE(changed.count(), 1);
    // The main and sub stream edits each add one signal, taking the count from 1 to 3.
    model->item(0, DeviceListModel::MainStreamColumn)->setText(QStringLiteral("4096"));
    model->item(0, DeviceListModel::SubStreamColumn)->setText(QStringLiteral("1024"));
    QCOMPARE(changed.count(), 3);
    // Setting the sub stream to 5 must add no signal.
    model->item(0, DeviceListModel::SubStreamColumn)->setText(QStringLiteral("5"));
    QCOMPARE(changed.count(), 3);
}

void TestDeviceListPane::solutionDevicesAreListed()
{
    writeTask(kTask, {});
    DeviceListWidget list;
    list.clickCurrentTask(kTask);
    QSignalSpy changed(&list, &DeviceListWidget::signalChanngedReslut);
    SceneGroupMap scenes;
    scenes[QStringLiteral("Gate")][QStringLiteral("CAM-A")] = 4;
    scenes[QStringLiteral("Gate")][QStringLiteral("DOME-A")] = 1;
    // Two device types in one scene give two rows. DOME-A is the second row and shows the class
    // "Dome".
    list.slotAddDevice(scenes);
    QCOMPARE(list.model()->rowCount(), 2);
    QCOMPARE(list.model()->index(1, 2).data().toString(), QStringLiteral("Dome"));
    // Importing a solution announces no change and shows no message.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(shownMessages(), QStringList());
}

void TestDeviceListPane::iconOpensItsPanelAndASecondClickClosesIt()
{
    writeTask(kTask, {QStringLiteral("CAM-A"), QStringLiteral("CAM-B")});
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceListWidget *list = w.deviceList();
    QCOMPARE(list->model()->rowCount(), 2);

    // The first icon of the configuration cell opens the stream panel.
    clickIcon(list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
    QVERIFY(w.streamPanel()->isVisible());
    QCOMPARE(iconState(list, 1, DeviceListModel::StreamIconStateRole), 1);
    // Beside the row: at the right of the task pane, below the clicked row.
    const QRect row = list->view()->visualRect(list->model()->index(1, 0));
    const int rowBottom = list->view()->viewport()->mapTo(&w, row.bottomLeft()).y();
    // The panel's left edge is 10 pixels inside the device list's left side, and the list sits at
    // the window's right.
    QCOMPARE(w.streamPanel()->x(), w.width() - list->width() + 10);
    // The panel's top lies between 4 pixels above the clicked row's bottom and one row height
    // below it.
    QVERIFY(w.streamPanel()->y() >= rowBottom - 4);
    QVERIFY(w.streamPanel()->y() <= rowBottom + list->rowHeight());

    // The same icon clicked again closes the panel and clears its state.
    clickIcon(list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
    QVERIFY(!w.streamPanel()->isVisible());
    QCOMPARE(iconState(list, 1, DeviceListModel::StreamIconStateRole), 0);
}

void TestDeviceListPane::onePanelAtATime()
{
    writeTask(kTask, {QStringLiteral("CAM-A"), QStringLiteral("CAM-B")});
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceListWidget *list = w.deviceList();

    // The second icon opens the record plan panel, and the panel keeps the row it was opened for.
    clickIcon(list, 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
    QVERIFY(w.recordPlanPanel()->isVisible());
    QCOMPARE(w.recordPlanPanel()->deviceIndex(), 0);
    // The third icon, on the same row, swaps the open panel for the accessory panel and clears the
    // record icon's state.
    clickIcon(list, 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::ThirdIconRole);
    QVERIFY(w.accessoryPanel()->isVisible());
    QVERIFY(!w.recordPlanPanel()->isVisible());
    QCOMPARE(iconState(list, 0, DeviceListModel::AccessoryIconStateRole), 1);
    QCOMPARE(iconState(list, 0, DeviceListModel::RecordIconStateRole), 0);
    // The same icon on another row: the panel moves to that row.
    clickIcon(list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
    QVERIFY(w.recordPlanPanel()->isVisible());
    QVERIFY(!w.accessoryPanel()->isVisible());
    QCOMPARE(w.recordPlanPanel()->deviceIndex(), 1);
    QCOMPARE(iconState(list, 0, DeviceListModel::AccessoryIconStateRole), 0);
    QCOMPARE(iconState(list, 1, DeviceListModel::RecordIconStateRole), 1);
    // A plain click on another row closes it.
    const QRect other = list->view()->visualRect(list->model()->index(0, 0));
    // A click on another row's first cell, away from the icons, closes the panel.
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
    QVERIFY(!w.recordPlanPanel()->isVisible());
    QCOMPARE(iconState(list, 1, DeviceListModel::RecordIconStateRole), 0);
}

void TestDeviceListPane::escapeClosesThePanelAndClearsItsIcon()
{
    writeTask(kTask, {QStringLiteral("CAM-A")});
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceListWidget *list = w.deviceList();
    clickIcon(list, 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
    QVERIFY(w.recordPlanPanel()->isVisible());
    QCOMPARE(iconState(list, 0, DeviceListModel::RecordIconStateRole), 1);
    // Escape is sent to the panel itself.
    QTest::keyClick(w.recordPlanPanel(), Qt::Key_Escape);
    QVERIFY(!w.recordPlanPanel()->isVisible());
    // The icon's state is cleared together with the panel. A later click on the icon therefore
    // counts as a first click, not as the second click that closes.
    QCOMPARE(iconState(list, 0, DeviceListModel::RecordIconStateRole), 0);
    // The icon opens it again at once, not on a second click.
    clickIcon(list, 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
    QVERIFY(w.recordPlanPanel()->isVisible());
    QCOMPARE(iconState(list, 0, DeviceListModel::RecordIconStateRole), 1);
}

void TestDeviceListPane::dvrRowsHaveNoAccessoryIcon()
{
    writeTask(kTask, {QStringLiteral("DVR-A")});
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QModelIndex config = w.deviceList()->model()->index(0, DeviceListModel::ConfigColumn);
    // A DVR row has no data for the third role, so it has no accessory icon, yet its stream icon
    // still opens a panel.
    QVERIFY(!config.data(KavrinGUIToolkit::ThirdIconRole).isValid());
    clickIcon(w.deviceList(), 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
    QVERIFY(w.streamPanel()->isVisible());
}

void TestDeviceListPane::pinMovesTheOpenPanel()
{
    writeTask(kTask, {QStringLiteral("CAM-A")});
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceListWidget *list = w.deviceList();
    clickIcon(list, 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::ThirdIconRole);
    // The panel's height is kept, so its move can be checked on the x axis only.
    const int y = w.accessoryPanel()->y();
    QTest::mouseClick(w.pinButton(), Qt::LeftButton);
    // The task pane hides after a delay, so QTRY waits for it.
    QTRY_VERIFY(!w.taskPane()->isVisible());
    QVERIFY(list->taskPaneHidden());
    // With the task pane hidden, the accessory panel moves to x 30 and keeps its y.
    QCOMPARE(w.accessoryPanel()->pos(), QPoint(30, y));
    QTest::mouseClick(w.pinButton(), Qt::LeftButton);
    QTRY_VERIFY(w.taskPane()->isVisible());
    // Showing the task pane puts the panel back at the same offset used when it opened.
    QCOMPARE(w.accessoryPanel()->x(), w.width() - list->width() + 10);

    clickIcon(list, 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
    QTest::mouseClick(w.pinButton(), Qt::LeftButton);
    QTRY_VERIFY(!w.taskPane()->isVisible());
    // The record plan panel goes to x 35 with the pane hidden, while the accessory panel goes to
    // 30.
    QCOMPARE(w.recordPlanPanel()->x(), 35);
}

void TestDeviceListPane::scrollingClosesThePanelAndClearsTheIcons()
{
    QStringList many;
    // Sixty rows make the list taller than its view, so the vertical scroll bar has room to move.
    for (int i = 0; i < 60; ++i)
        many << QStringLiteral("CAM-A");
    writeTask(kTask, many);
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    DeviceListWidget *list = w.deviceList();
    clickIcon(list, 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
    QVERIFY(w.streamPanel()->isVisible());
    // The scroll is handled at once: no events are processed before the checks below.
    list->view()->verticalScrollBar()->setValue(5);
    QVERIFY(!w.streamPanel()->isVisible());
    QCOMPARE(iconState(list, 0, DeviceListModel::StreamIconStateRole), 0);
    // Scrolling also leaves the list with no current row.
    QCOMPARE(list->currentRow(), -1);
}

void TestDeviceListPane::choosingATaskClosesThePanel()
{
    writeTask(kTask, {QStringLiteral("CAM-A")});
    writeTask(QStringLiteral("Yard"), {QStringLiteral("CAM-B"), QStringLiteral("CAM-B")});
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickIcon(w.deviceList(), 0, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
    QVERIFY(w.recordPlanPanel()->isVisible());
    // Row 1 of the task pane is Yard, as the task name checked below confirms.
    w.taskPane()->clickTask(w.taskPane()->model()->index(1, 0));
    // Choosing a task closes the open panel and loads the new task's two devices.
    QVERIFY(!w.recordPlanPanel()->isVisible());
    QCOMPARE(w.deviceList()->taskName(), QStringLiteral("Yard"));
    QCOMPARE(w.deviceList()->model()->rowCount(), 2);
}

void TestDeviceListPane::rowUnderCursor_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected"); // in rows of rowHeight, -1: the row height itself
    // 10 is above the first row yet gives row 0. 77 lies inside the first row.
    QTest::newRow("above the first row counts as the first") << 10 << 0;
    QTest::newRow("the first row") << 77 << 0;
    // A negative y reaches into a later row: with -3 and 2, the point lies 3 pixels into the third
    // row.
    QTest::newRow("the third row") << -3 << 2;
}

void TestDeviceListPane::rowUnderCursor()
{
    QFETCH(int, y);
    QFETCH(int, expected);
    DeviceListWidget list;
    const int h = list.rowHeight();
    QVERIFY(h > 0);
    // Negative: that many pixels into the row (76 + row x height + |y|).
    const int at = y >= 0 ? y : 76 + expected * h - y;
    // The pane takes a global point, so the local point is mapped first.
    QCOMPARE(list.rowUnderCursor(list.mapToGlobal(QPoint(5, at))), expected);
}

void TestDeviceListPane::deleteTitleStandsOverItsBins_data()
{
    QTest::addColumn<int>("width");
    // Widths of 760, 1000 and 1280 put the bins under the title at three different table widths.
    QTest::newRow("a pane as wide as in a window of 1024") << 760;
    QTest::newRow("a pane of 1000") << 1000;
    QTest::newRow("a pane as wide as the screen") << 1280;
}

void TestDeviceListPane::deleteTitleStandsOverItsBins()
{
    QFETCH(int, width);
    writeTask(kTask, {QStringLiteral("CAM-A"), QStringLiteral("CAM-B")});
    DeviceListWidget list;
    // With the margins the main window gives the pane.
    list.layout()->setContentsMargins(0, 6, 0, 0);
    list.resize(width, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.clickCurrentTask(kTask);
    KavrinGUIToolkit::CTreeView *view = list.view();
    QHeaderView *header = view->header();
    const int column = DeviceListModel::DeleteColumn;

    // The title's letters (dark) inside its section, its borders left out.
    const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                        header->height());
    // Gray below 110 picks the title's dark letters. The bounds are then moved into the view's
    // coordinates, so they can be compared with the bin.
    const QRect title = inkIn(header, section.adjusted(2, 2, -2, -2), [](QRgb p) {
                            return qGray(p) < 110;
                        }).translated(header->mapTo(view, QPoint(0, 0)));
    // The red bin of the first row.
    const QRect cell = view->visualRect(list.model()->index(0, column));
    const QRect bin = inkIn(view->viewport(), cell, [](QRgb p) {
                          // Strong red with little green and blue picks the bin icon in the first
                          // row's delete cell.
                          return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90;
                      }).translated(view->viewport()->mapTo(view, QPoint(0, 0)));
    QVERIFY(!title.isNull());
    QVERIFY(!bin.isNull());
    const QString where = QStringLiteral("title %1 to %2, bin %3 to %4")
                              .arg(title.left())
                              .arg(title.right())
                              .arg(bin.left())
                              .arg(bin.right());
    // The bin stands under the title, in its middle.
    QVERIFY2(bin.left() >= title.left() && bin.right() <= title.right(), qPrintable(where));
    // The bin's centre lies within 3 pixels of the title's centre.
    QVERIFY2(qAbs(bin.center().x() - title.center().x()) <= 3, qPrintable(where));
    // And the table still fits the pane.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
}

void TestDeviceListPane::columnsKeepTheirWidthsAndRemarksTakeTheRoom_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("state");
    // Device type, remark, class, count, main and sub stream, configuration;
    // the view's default section is 100 wide.
    QTest::addColumn<QList<int>>("widths");
    // English starts with device type 130, remark 85, class 80 and count 100. The remark width is
    // a minimum, not an exact width.
    const QList<int> english{130, 85, 80, 100, 122, 117, 70};
    const QList<int> chinese{140, 90, 80, 60, 100, 100, 70};
    QTest::newRow("English at the start size") << 0 << "default" << english;
    QTest::newRow("English maximised") << 0 << "maximised" << english;
    QTest::newRow("Chinese at the start size") << 1 << "default" << chinese;
    QTest::newRow("Chinese maximised") << 1 << "maximised" << chinese;
}

void TestDeviceListPane::columnsKeepTheirWidthsAndRemarksTakeTheRoom()
{
    QFETCH(int, language);
    QFETCH(QString, state);
    QFETCH(QList<int>, widths);
    // Figures for "default" or "maximised", parsed from the child's line for that state.
    const QMap<QString, QString> facts = headerFigures(language);
    QList<int> figures;
    for (const QString &figure : facts.value(state).split(QLatin1Char(',')))
        figures << figure.toInt();
    // Ten figures: eight section widths, then the viewport's width, then the delete title's width.
    QCOMPARE(figures.size(), 10);
    const int viewport = figures.at(8);
    const int deleteTitle = figures.at(9);
    const QString all = facts.value(state);

    // The seven columns before delete keep their widths exactly, except the remark column, which
    // may grow.
    for (int column = 0; column < 7; ++column) {
        if (column != DeviceListModel::RemarkColumn)
            QCOMPARE(figures.at(column), widths.at(column));
    }
    // The delete title is shown whole, and no wider: the bins stand under it.
    QCOMPARE(figures.at(DeviceListModel::DeleteColumn), qMax(40, deleteTitle));
    // The remarks are never narrower than their width; any room the pane
    // has beyond the columns is theirs, and only a pane narrower than the
    // columns scrolls.
    const int remark = figures.at(DeviceListModel::RemarkColumn);
    // The widths of the eight sections added up.
    const int total = std::accumulate(figures.cbegin(), figures.cbegin() + 8, 0);
    QVERIFY2(remark >= widths.at(DeviceListModel::RemarkColumn), qPrintable(all));
    // Either the sections fill the viewport exactly, or they overflow it and the remark column is
    // at its minimum, so the scrolling comes only from columns that cannot shrink.
    QVERIFY2(total == viewport || (total > viewport && remark == widths.at(1)), qPrintable(all));
    if (state == QLatin1String("maximised")) {
        // A 1280 wide screen leaves room beyond every column.
        QCOMPARE(total, viewport);
        // Maximised, the remarks take more than 200 pixels beyond their minimum.
        QVERIFY2(remark > widths.at(1) + 200, qPrintable(all));
    }
}

int main(int argc, char *argv[])
{
    // The check comes before QApplication, so a started child program builds its own application
    // instead of this one.
    if (ProgramInChild::isChild(argc, argv, "--widths-child"))
        return runWidthsChild(argv);
    QApplication app(argc, argv);
    TestDeviceListPane test;
    // The source path is recorded so QTest can find files next to this source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_devicelistpane.moc"
