// The task pane: tasks listed, made, edited, renamed with their device files and deleted, up to
// fifty; failures named with their reasons, rows the file no longer holds, and choosing a task.
#include <CalculateManagerWidget.h>
#include <DeviceListWidget.h>
#include <NewTaskWidget.h>
#include <RecordPlanConfig.h>
#include <TaskManageModel.h>
#include <TaskManagerWidget.h>
#include <Varnel.h>

#include "AppCatalogue.h"
#include "FailingSaves.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"

#include <ItemDataRole.h>
#include <TaskDeviceFile.h>
#include <TaskEntries.h>
#include <TaskListFile.h>
#include <ToolTip.h>
#include <TreeView.h>
#include <TreeViewWithRightPixmapDelegate.h>
#include <WarningDlg.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using KavrinGUIToolkit::CWarningDlg;
using kiv::NewTaskWidget;
using kiv::TaskManagerWidget;

// One action on the task list that stores something.
using PaneAction = std::function<void(TaskManagerWidget &)>;
// Registers the action type with Qt's meta-type system so QTest data columns can hold PaneAction
// values and QFETCH can read them back in the test slot.
Q_DECLARE_METATYPE(PaneAction)

namespace {

// Appends each name to the stored task list through one TaskListFile, in the given order, and
// gives every task the remark "<name> remark". The final close is verified, so the tasks are on
// disk before any pane reads them.
void addTasks(const QStringList &names)
{
    TaskListFile file;
    for (const QString &name : names) {
        TaskInfo task;
        task.name = name;
        task.remark = name + QStringLiteral(" remark");
        // A failing QVERIFY here returns from this helper only; the failure is still recorded
        // against the running test.
        QVERIFY(file.addTask(task));
    }
    QVERIFY(file.close());
}

// Reads the task list afresh from disk, so it shows what was saved rather than what the pane
// displays; tests compare it with rowNames to prove the two agree.
QStringList storedNames()
{
    TaskListFile file;
    QVector<TaskInfo> tasks;
    file.tasks(tasks);
    QStringList names;
    for (const TaskInfo &t : tasks)
        names << t.name;
    return names;
}

// Collects the column 0 display text of each model row, i.e. the task names in the order the pane
// lists them.
QStringList rowNames(const TaskManagerWidget &pane)
{
    QStringList names;
    for (int r = 0; r < pane.model()->rowCount(); ++r)
        names << pane.model()->index(r, 0).data().toString();
    return names;
}

// Stores one device of one fixed type for the task, giving a device file whose existence, bytes or
// location a test can check after the pane acts. The close is verified, so the file exists before
// the pane is built.
void writeDevice(const QString &task)
{
    TaskDeviceFile file(task);
    DeviceInfo d;
    d.deviceType = QStringLiteral("CAM-A");
    d.mainType = QStringLiteral("IPC");
    d.count = 1;
    QVERIFY(file.addDevice(d));
    QVERIFY(file.close());
}

// Fills the next new-task or edit dialog and confirms it.
void answerTaskDialog(QObject *context, const QString &name, const QString &remark = QString(),
                      const std::function<void()> &beforeConfirm = {})
{
    // Callers register this before the call that opens the dialog; the handler then types the
    // answer and confirms it.
    whenModal<NewTaskWidget>(context, [=](NewTaskWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("editTaskName"))->setText(name);
        // The default null remark leaves the description field untouched; an empty but non-null
        // string would clear it instead.
        if (!remark.isNull())
            dialog->findChild<QTextEdit *>(QStringLiteral("textDescription"))->setPlainText(remark);
        // Runs with the dialog still up, after the fields are filled, so a test can change files
        // between the dialog opening and the pane acting on the answer.
        if (beforeConfirm)
            beforeConfirm();
        // Confirming is the only way the typed values reach the pane.
        dialog->GetConfirmBtn()->click();
        if (dialog->isVisible())
            dialog->reject(); // refused: the test sees the dialog end unconfirmed
    });
}

// Turns each warning shown since the last ClearHistory into "title|text", so a whole message, both
// lines, compares as one string, e.g. "Hint|Delete it?".
QStringList shownMessages()
{
    QStringList out;
    for (const CWarningDlg::Shown &m : CWarningDlg::History())
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

// Watches the pane's four signals. The QSignalSpy members count each signal apart, while order
// keeps every emission as one text in the sequence it came, e.g. "add Car park" then "select Car
// park"; most tests compare order alone.
struct Spies
{
    // Emissions before construction are not seen, so tests build the pane first and the spies just
    // before the action under test; signals sent while the pane loads are left out.
    explicit Spies(TaskManagerWidget *pane)
        : select(pane, &TaskManagerWidget::selectCurrentTask),
          add(pane, &TaskManagerWidget::addCurrentTask),
          devices(pane, &TaskManagerWidget::signalAddDevice),
          none(pane, &TaskManagerWidget::signalNoTask)
    {
        // One list of every emission, in order.
        QObject::connect(pane, &TaskManagerWidget::selectCurrentTask,
                         [this](const QString &n) { order << QStringLiteral("select ") + n; });
        QObject::connect(pane, &TaskManagerWidget::addCurrentTask,
                         [this](const QString &n) { order << QStringLiteral("add ") + n; });
        QObject::connect(pane, &TaskManagerWidget::signalAddDevice,
                         [this](const SceneGroupMap &) { order << QStringLiteral("devices"); });
        QObject::connect(pane, &TaskManagerWidget::signalNoTask,
                         [this] { order << QStringLiteral("none"); });
    }
    QSignalSpy select;
    QSignalSpy add;
    QSignalSpy devices;
    QSignalSpy none;
    // Holds "select <name>", "add <name>", "devices" or "none", one entry per emission.
    QStringList order;
};

/// Where a planner clicks an icon of a task row, in the view's viewport.
QPoint iconCentre(const TaskManagerWidget &pane, int row, KavrinGUIToolkit::CItemDataRole role)
{
    // The icons sit in column 1; the delegate splits the cell's visual rect into icon slots, and
    // the slot with the matching role gives the point to click.
    const QModelIndex cell = pane.model()->index(row, 1);
    const auto *delegate =
        qobject_cast<KavrinGUIToolkit::CPixmapDelegate *>(pane.view()->itemDelegate());
    // A view without a pixmap delegate, or a role with no slot, yields QPoint(), the viewport's
    // top-left corner.
    if (!delegate)
        return QPoint();
    for (const auto &slot : delegate->IconSlots(pane.view()->visualRect(cell), cell)) {
        if (slot.role == role)
            return slot.rect.center();
    }
    return QPoint();
}

/// The task rows the view highlights.
QList<int> highlightedRows(const TaskManagerWidget &pane)
{
    // selectedRows lists a row only when all of its columns are selected, so this reports rows the
    // view shows as wholly highlighted.
    QList<int> rows;
    for (const QModelIndex &index : pane.view()->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

} // namespace

// Each test runs in a fresh program folder made in init and dropped in cleanup, so tasks, device
// files and warning history never carry over from one test to the next.
class TestTaskPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsTheFileInOrder();
    void emptyListSaysSoWhenAskedForTheFirstTask();
    void newTaskIsStoredSelectedAndAnnounced();
    void cancelledNewTaskChangesNothing();
    void fiftyTasksIsTheLimit_data();
    void fiftyTasksIsTheLimit();
    void editingTheRemarkKeepsTheDeviceFile();
    void renameCarriesTheDeviceFile();
    void renameOntoAnExistingDeviceFileFails_data();
    void renameOntoAnExistingDeviceFileFails();
    void renameWithoutADeviceFileSucceeds();
    void renameIsUndoneWhenTheListCannotBeChanged();
    void deleteAsksFirst();
    void deleteSelectsTheTaskThatMovesUp_data();
    void deleteSelectsTheTaskThatMovesUp();
    void deletingTheOnlyTaskLeavesNone();
    void deletingATaskWithoutDeviceFileSucceeds();
    void failureNamesTheTaskListsReason_data();
    void failureNamesTheTaskListsReason();
    void staleRowIsRefusedAndNoFileIsTouched_data();
    void staleRowIsRefusedAndNoFileIsTouched();
    void openPanelIsClosedBeforeItsTaskIsRenamed();
    void rowToolTipIsRichText();
    void declinedActionLeavesTheShownTaskHighlighted_data();
    void declinedActionLeavesTheShownTaskHighlighted();
    void arrowKeysChooseTheTaskTheyMoveTo();

private:
    // Made once in initTestCase and kept for the whole run, unlike the folder.
    std::unique_ptr<AppCatalogue> m_catalogue;
    std::unique_ptr<ProgramFolder> m_folder;
    // What the warning responder answers to every dialog: init resets it to 1, which lets a
    // deletion go ahead, and tests set 0 to decline.
    int m_answer = 1;
};

void TestTaskPane::initTestCase()
{
    m_catalogue = std::make_unique<AppCatalogue>();
}

// The folder is replaced before anything else, so each pane built in a test reads only files that
// test wrote.
void TestTaskPane::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    m_answer = 1;
    CWarningDlg::ClearHistory();
    // Every warning is answered at once with m_answer, read at the moment of showing through the
    // captured this, so a test may change the answer after init and no dialog waits for a user.
    CWarningDlg::SetResponder([this](const CWarningDlg::Shown &) { return m_answer; });
    // Clears any tooltip left by an earlier test, since fiftyTasksIsTheLimit compares the current
    // tooltip text.
    KavrinGUIToolkit::CToolTip::HideTipImmediately();
}

// Undoes init: the responder goes first and the history is cleared, then the folder and its files
// are dropped.
void TestTaskPane::cleanup()
{
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

// Rows must follow the file, not the alphabet: "Car park" sorts before "Lobby" yet stays second.
void TestTaskPane::listsTheFileInOrder()
{
    addTasks({QStringLiteral("Lobby"), QStringLiteral("Car park"), QStringLiteral("Gate")});
    TaskManagerWidget pane;
    QCOMPARE(rowNames(pane), (QStringList{QStringLiteral("Lobby"), QStringLiteral("Car park"),
                                          QStringLiteral("Gate")}));
    // Built after the pane so only selectFirstTask's emission is recorded: exactly one "select
    // Lobby".
    Spies spies(&pane);
    pane.selectFirstTask();
    QCOMPARE(spies.order, QStringList{QStringLiteral("select Lobby")});
    QCOMPARE(pane.view()->currentIndex().row(), 0);
    // Column 1 of a row carries both icons and one tooltip for the two actions.
    const QModelIndex icons = pane.model()->index(0, 1);
    QVERIFY(icons.data(KavrinGUIToolkit::FirstIconRole).isValid());
    QVERIFY(icons.data(KavrinGUIToolkit::SecondIconRole).isValid());
    QCOMPARE(icons.data(Qt::ToolTipRole).toString(), QStringLiteral("Edit and Delete"));
}

// With no stored tasks, asking for the first task emits only signalNoTask.
void TestTaskPane::emptyListSaysSoWhenAskedForTheFirstTask()
{
    TaskManagerWidget pane;
    Spies spies(&pane);
    pane.selectFirstTask();
    QCOMPARE(spies.order, QStringList{QStringLiteral("none")});
    // The Task folder must exist afterwards even though nothing was ever added.
    QVERIFY(QDir(m_folder->file(QStringLiteral("Task"))).exists());
}

// The typed name "  Car park " is stored and announced as "Car park", so the pane trims it; the
// new task is appended last and becomes current at row 1, announced by "add" before "select".
void TestTaskPane::newTaskIsStoredSelectedAndAnnounced()
{
    addTasks({QStringLiteral("Lobby")});
    TaskManagerWidget pane;
    Spies spies(&pane);
    answerTaskDialog(&pane, QStringLiteral("  Car park "), QStringLiteral("level -1"));
    pane.addButton()->click();
    QCOMPARE(spies.order,
             (QStringList{QStringLiteral("add Car park"), QStringLiteral("select Car park")}));
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("Lobby"), QStringLiteral("Car park")}));
    QCOMPARE(rowNames(pane), storedNames());
    QCOMPARE(pane.view()->currentIndex().row(), 1);
    TaskListFile file;
    TaskInfo stored;
    file.task(QStringLiteral("Car park"), stored);
    QCOMPARE(stored.remark, QStringLiteral("level -1"));
}

void TestTaskPane::cancelledNewTaskChangesNothing()
{
    TaskManagerWidget pane;
    Spies spies(&pane);
    // Rejecting the dialog must leave no trace: no signal and no entry, not even an empty list.
    whenModal<NewTaskWidget>(&pane, [](NewTaskWidget *dialog) { dialog->reject(); });
    pane.newTask();
    QCOMPARE(spies.order, QStringList());
    QCOMPARE(storedNames(), QStringList());
}

// Brackets the limit: with 49 tasks the dialog opens and the 50th is stored; with 50 it does not
// open. Either way 50 tasks end up stored.
void TestTaskPane::fiftyTasksIsTheLimit_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<bool>("opens");
    QTest::newRow("49 tasks: the 50th can be made") << 49 << true;
    QTest::newRow("50 tasks: no more") << 50 << false;
}

void TestTaskPane::fiftyTasksIsTheLimit()
{
    QFETCH(int, existing);
    QFETCH(bool, opens);
    QStringList names;
    for (int i = 0; i < existing; ++i)
        names << QStringLiteral("T%1").arg(i);
    addTasks(names);
    TaskManagerWidget pane;
    bool dialogShown = false;
    whenModal<NewTaskWidget>(
        &pane,
        [&dialogShown](NewTaskWidget *dialog) {
            dialogShown = true;
            dialog->findChild<QLineEdit *>(QStringLiteral("editTaskName"))
                ->setText(QStringLiteral("Last"));
            dialog->GetConfirmBtn()->click();
        },
        opens ? 200 : 5);
    pane.newTask();
    // When refused, the pane shows no dialog at all; it puts a tooltip at the add button's
    // top-left corner instead, and in the opening case no tooltip may be up.
    QCOMPARE(dialogShown, opens);
    QCOMPARE(storedNames().size(), 50);
    QCOMPARE(KavrinGUIToolkit::CToolTip::CurrentText(),
             opens ? QString() : QStringLiteral("Up to 50 task can be added."));
    if (!opens)
        QCOMPARE(KavrinGUIToolkit::CToolTip::LastPosition(),
                 pane.addButton()->mapToGlobal(QPoint(0, 0)));
}

// Editing only the remark keeps the name, so the device file must stay byte for byte, and the row
// is chosen again with one "select".
void TestTaskPane::editingTheRemarkKeepsTheDeviceFile()
{
    addTasks({QStringLiteral("Lobby")});
    writeDevice(QStringLiteral("Lobby"));
    const QString path = TaskDeviceFile::filePath(QStringLiteral("Lobby"));
    const QByteArray before = ProgramFolder::readAll(path);
    TaskManagerWidget pane;
    Spies spies(&pane);
    answerTaskDialog(&pane, QStringLiteral("Lobby"), QStringLiteral("<i>north</i> wing"));
    // clickTask with FirstIconRole on column 1 is the edit action; SecondIconRole is delete.
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    QCOMPARE(spies.order, QStringList{QStringLiteral("select Lobby")});
    QCOMPARE(ProgramFolder::readAll(path), before);
    // The tooltip is the bold name in a left-aligned div followed by the remark as given, so
    // markup in the remark, here "<i>north</i>", is kept unescaped.
    QCOMPARE(pane.model()->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("<div align='left'><b>Lobby:</b></div><i>north</i> wing"));
}

// A rename keeps the task's place in the list (Hall stays first) and moves the device file to the
// new name with the same bytes, leaving nothing under the old one.
void TestTaskPane::renameCarriesTheDeviceFile()
{
    addTasks({QStringLiteral("Lobby"), QStringLiteral("Gate")});
    writeDevice(QStringLiteral("Lobby"));
    const QByteArray before =
        ProgramFolder::readAll(TaskDeviceFile::filePath(QStringLiteral("Lobby")));
    TaskManagerWidget pane;
    Spies spies(&pane);
    answerTaskDialog(&pane, QStringLiteral("Hall"));
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    QCOMPARE(spies.order, QStringList{QStringLiteral("select Hall")});
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("Hall"), QStringLiteral("Gate")}));
    QCOMPARE(rowNames(pane), storedNames());
    QVERIFY(!QFile::exists(TaskDeviceFile::filePath(QStringLiteral("Lobby"))));
    QCOMPARE(ProgramFolder::readAll(TaskDeviceFile::filePath(QStringLiteral("Hall"))), before);
}

// The second row requires refusal even when the clashing file's name differs from the task's own
// only in letter case.
void TestTaskPane::renameOntoAnExistingDeviceFileFails_data()
{
    QTest::addColumn<QString>("newName");
    QTest::newRow("another name") << QStringLiteral("Hall");
    QTest::newRow("the same name in other letter case") << QStringLiteral("LOBBY");
}

// writeDevice(newName) makes the clash before the pane is built; the rename must then fail with
// both lines of the message and change nothing.
void TestTaskPane::renameOntoAnExistingDeviceFileFails()
{
    QFETCH(QString, newName);
    addTasks({QStringLiteral("Lobby")});
    writeDevice(QStringLiteral("Lobby"));
    // A device file left behind by something else under the new name.
    writeDevice(newName);
    TaskManagerWidget pane;
    Spies spies(&pane);
    answerTaskDialog(&pane, newName);
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    // The second line says why.
    QCOMPARE(shownMessages(),
             QStringList{QStringLiteral("Warn|Modifying failed.\nThe file %1 holds the devices of "
                                        "no task. Move it out of the Task folder, or give the "
                                        "task another name.")
                             .arg(QDir::toNativeSeparators(TaskDeviceFile::filePath(newName)))});
    // No signal, the list still holds Lobby, and Lobby's device file is still in place.
    QCOMPARE(spies.order, QStringList());
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Lobby")});
    QVERIFY(QFile::exists(TaskDeviceFile::filePath(QStringLiteral("Lobby"))));
}

// A task without a device file can be renamed: no warning is shown and the list holds the new
// name.
void TestTaskPane::renameWithoutADeviceFileSucceeds()
{
    addTasks({QStringLiteral("Lobby")});
    TaskManagerWidget pane;
    answerTaskDialog(&pane, QStringLiteral("Hall"));
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    QCOMPARE(shownMessages(), QStringList());
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Hall")});
}

// The device file is renamed first and the list second; when the list refuses, the device file
// must go back to its old name, and the damaged list must be left exactly as written.
void TestTaskPane::renameIsUndoneWhenTheListCannotBeChanged()
{
    addTasks({QStringLiteral("Lobby")});
    writeDevice(QStringLiteral("Lobby"));
    TaskManagerWidget pane;
    Spies spies(&pane);
    const QString list = TaskListFile::filePath();
    // An XML document cut off mid-element, so the task list cannot be read.
    const QByteArray damaged = "<?xml version=\"1.0\"?><TaskInfoList><Task><Na";
    // The list is damaged while the dialog is open: the device file was
    // already renamed when the list refuses the new name.
    answerTaskDialog(&pane, QStringLiteral("Hall"), QString(),
                     [&] { QVERIFY(ProgramFolder::write(list, damaged)); });
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    // The second line names the damage.
    const QString reason = failurereason::ofTaskListOpen();
    // A non-empty reason keeps the comparison from passing with an empty second line.
    QVERIFY(!reason.isEmpty());
    QCOMPARE(shownMessages(), QStringList{QStringLiteral("Warn|Modifying failed.\n") + reason});
    // Lobby's device file is back and no Hall file remains, so the rename was undone, not half
    // done.
    QVERIFY(QFile::exists(TaskDeviceFile::filePath(QStringLiteral("Lobby"))));
    QVERIFY(!QFile::exists(TaskDeviceFile::filePath(QStringLiteral("Hall"))));
    QCOMPARE(rowNames(pane), QStringList{QStringLiteral("Lobby")});
    QCOMPARE(ProgramFolder::readAll(list), damaged);
    QCOMPARE(spies.order, QStringList());
}

// Deletion asks first; a declined question must leave the list, the device file and the signals
// untouched.
void TestTaskPane::deleteAsksFirst()
{
    addTasks({QStringLiteral("Lobby")});
    writeDevice(QStringLiteral("Lobby"));
    TaskManagerWidget pane;
    Spies spies(&pane);
    // 0 declines the question.
    m_answer = 0;
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::SecondIconRole);
    QCOMPARE(CWarningDlg::History().size(), 1);
    QCOMPARE(CWarningDlg::History().at(0).title, QStringLiteral("Hint"));
    QCOMPARE(CWarningDlg::History().at(0).text, QStringLiteral("Delete it?"));
    // Exactly one dialog was shown, and it was a question titled "Hint", not a warning.
    QVERIFY(CWarningDlg::History().at(0).question);
    QCOMPARE(storedNames(), QStringList{QStringLiteral("Lobby")});
    QVERIFY(QFile::exists(TaskDeviceFile::filePath(QStringLiteral("Lobby"))));
    QCOMPARE(spies.order, QStringList());
}

// Three tasks A, B, C. Deleting row 0 chooses B, now at row 0; row 1 chooses C, which moved up
// into row 1; row 2 has no row below, so the new last, B at row 1, is chosen.
void TestTaskPane::deleteSelectsTheTaskThatMovesUp_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("currentRow");
    QTest::newRow("deleting the first selects the one after it") << 0 << QStringLiteral("B") << 0;
    QTest::newRow("deleting the middle selects the one that moved up")
        << 1 << QStringLiteral("C") << 1;
    QTest::newRow("deleting the last selects the new last") << 2 << QStringLiteral("B") << 1;
}

void TestTaskPane::deleteSelectsTheTaskThatMovesUp()
{
    QFETCH(int, row);
    QFETCH(QString, selected);
    QFETCH(int, currentRow);
    addTasks({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (const QString &t : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        writeDevice(t);
    TaskManagerWidget pane;
    Spies spies(&pane);
    // The name is read before the click, since the row is gone afterwards.
    const QString gone = pane.model()->index(row, 0).data().toString();
    pane.clickTask(pane.model()->index(row, 1), KavrinGUIToolkit::SecondIconRole);
    QCOMPARE(spies.order, QStringList{QStringLiteral("select ") + selected});
    QCOMPARE(pane.view()->currentIndex().row(), currentRow);
    QVERIFY(!storedNames().contains(gone));
    QCOMPARE(rowNames(pane), storedNames());
    QVERIFY(!QFile::exists(TaskDeviceFile::filePath(gone)));
}

// Deleting the only task leaves nothing to choose, so the pane emits signalNoTask instead of a
// selection.
void TestTaskPane::deletingTheOnlyTaskLeavesNone()
{
    addTasks({QStringLiteral("A")});
    TaskManagerWidget pane;
    Spies spies(&pane);
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::SecondIconRole);
    QCOMPARE(spies.order, QStringList{QStringLiteral("none")});
    QCOMPARE(storedNames(), QStringList());
}

// A missing device file does not stop a deletion: the confirmation is the only dialog, and no
// warning follows it.
void TestTaskPane::deletingATaskWithoutDeviceFileSucceeds()
{
    addTasks({QStringLiteral("A"), QStringLiteral("B")});
    TaskManagerWidget pane;
    pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::SecondIconRole);
    QCOMPARE(shownMessages(), QStringList{QStringLiteral("Hint|Delete it?")});
    QCOMPARE(storedNames(), QStringList{QStringLiteral("B")});
}

// Each row pairs an action with a cause: a damaged list, whose reason comes from
// failurereason::ofTaskListOpen, or a Task folder that takes no writes, whose reason comes from
// ofTaskListSave. The text column is the first line the pane must show for that action.
void TestTaskPane::failureNamesTheTaskListsReason_data()
{
    QTest::addColumn<PaneAction>("action");
    QTest::addColumn<bool>("damaged"); // else the Task folder takes no writes
    QTest::addColumn<QString>("text"); // the message's first line

    // Calls newTask directly rather than clicking the add button.
    const PaneAction add = [](TaskManagerWidget &pane) {
        answerTaskDialog(&pane, QStringLiteral("Hall"));
        pane.newTask();
    };
    const PaneAction remark = [](TaskManagerWidget &pane) {
        answerTaskDialog(&pane, QStringLiteral("A"), QStringLiteral("north gate"));
        pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    };
    const PaneAction remove = [](TaskManagerWidget &pane) {
        pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::SecondIconRole);
    };
    QTest::newRow("a new task on a damaged task list")
        << add << true << QStringLiteral("Adding failed.");
    QTest::newRow("a new task in a read-only Task folder")
        << add << false << QStringLiteral("Adding failed.");
    QTest::newRow("a remark changed in a read-only Task folder")
        << remark << false << QStringLiteral("Modifying failed.");
    QTest::newRow("a deletion from a damaged task list")
        << remove << true << QStringLiteral("Failed.");
    QTest::newRow("a deletion in a read-only Task folder")
        << remove << false << QStringLiteral("Failed.");
}

void TestTaskPane::failureNamesTheTaskListsReason()
{
    QFETCH(PaneAction, action);
    QFETCH(bool, damaged);
    QFETCH(QString, text);
    // Tasks without device files: only the task list is written.
    addTasks({QStringLiteral("A"), QStringLiteral("B")});
    TaskManagerWidget pane;
    QString reason;
    // The damage is written after the pane has loaded the good list, so the failure happens only
    // when the action reads or writes it.
    if (damaged) {
        QVERIFY(ProgramFolder::write(TaskListFile::filePath(),
                                     "<?xml version=\"1.0\"?><TaskInfoList><Task><Na"));
        action(pane);
        reason = failurereason::ofTaskListOpen();
    } else {
        // The test requires isActive before acting, so a row cannot pass without the folder
        // actually being read-only.
        ReadOnlyFolder folder(m_folder->file(QStringLiteral("Task")));
        QVERIFY(folder.isActive());
        action(pane);
        reason = failurereason::ofTaskListSave();
    }
    QVERIFY(!reason.isEmpty());
    const QStringList messages = shownMessages();
    QVERIFY(!messages.isEmpty());
    // The last message is compared, since a deletion first shows its "Hint|Delete it?" question.
    QCOMPARE(messages.last(), QStringLiteral("Warn|") + text + QLatin1Char('\n') + reason);
    // A failed action leaves the rows as loaded, A then B.
    QCOMPARE(rowNames(pane), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

void TestTaskPane::staleRowIsRefusedAndNoFileIsTouched_data()
{
    // What the planner does on the first row, "A", and when the list on disk
    // changes behind the window: before the click, or while the dialog is
    // open.
    QTest::addColumn<PaneAction>("action");
    // True changes the list from inside the dialog handler, false before the action starts.
    QTest::addColumn<bool>("whileTheDialogIsOpen");
    QTest::addColumn<bool>("renamedBehind"); // else deleted
    QTest::addColumn<QString>("language");   // of the texts; empty for English
    QTest::addColumn<QString>("message");

    const PaneAction remove = [](TaskManagerWidget &pane) {
        pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::SecondIconRole);
    };
    const PaneAction rename = [](TaskManagerWidget &pane) {
        answerTaskDialog(&pane, QStringLiteral("Hall"));
        pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    };
    const PaneAction remark = [](TaskManagerWidget &pane) {
        answerTaskDialog(&pane, QStringLiteral("A"), QStringLiteral("north gate"));
        pane.clickTask(pane.model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    };
    // The second line of every stale-row message; it names the row's task, A.
    const QString stale = QStringLiteral(
        "The task list was changed outside this window: the task A is no longer where the "
        "window shows it. Nothing was changed. Start the program again to see the task list as "
        "it is stored.");
    // After A is deleted behind the window, the pane's row 0 still says A while the file's first
    // entry is B, so acting on position alone would delete B's entry and devices.
    QTest::newRow("a deletion of a task deleted behind the window keeps the next task's devices")
        << remove << false << false << QString() << QStringLiteral("Warn|Failed.\n") + stale;
    QTest::newRow("a deletion of a task renamed behind the window keeps its devices")
        << remove << false << true << QString() << QStringLiteral("Warn|Failed.\n") + stale;
    QTest::newRow("a rename of a task deleted behind the window renames no other task")
        << rename << false << false << QString()
        << QStringLiteral("Warn|Modifying failed.\n") + stale;
    QTest::newRow("a remark of a task deleted while its dialog is open goes to no other task")
        << remark << true << false << QString()
        << QStringLiteral("Warn|Modifying failed.\n") + stale;
    QTest::newRow("a rename of a task renamed while its dialog is open is refused")
        << rename << true << true << QString()
        << QStringLiteral("Warn|Modifying failed.\n") + stale;
    // The whole message, title and both lines, must come through the loaded translation.
    QTest::newRow("a deletion of a task deleted behind the window, in Chinese")
        << remove << false << false << QStringLiteral("zh")
        << QStringLiteral("警告|失败。\n任务列表已在本窗口之外被更改：任务 A 已不在窗口所示的位置。"
                          "未做任何更改。请重新启动程序以查看已保存的任务列表。");
}

void TestTaskPane::staleRowIsRefusedAndNoFileIsTouched()
{
    QFETCH(PaneAction, action);
    QFETCH(bool, whileTheDialogIsOpen);
    QFETCH(bool, renamedBehind);
    QFETCH(QString, language);
    QFETCH(QString, message);
    // A translator is loaded and installed only for a non-empty language; English rows use the
    // texts as written.
    QTranslator texts;
    if (!language.isEmpty()) {
        QVERIFY(texts.load(QStringLiteral("Varnel_") + language,
                           ProgramFolder::built(QStringLiteral("translations"))));
        QVERIFY(QCoreApplication::installTranslator(&texts));
    }
    // The guard removes the translator on every exit from the test, including a failing QVERIFY,
    // so later tests see English.
    const auto removeTranslator =
        qScopeGuard([&texts] { QCoreApplication::removeTranslator(&texts); });
    addTasks({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (const QString &t : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        writeDevice(t);
    TaskManagerWidget pane;
    Spies spies(&pane);
    // The whole Task folder is compared, so any file the pane touched would show.
    const QString folder = m_folder->file(QStringLiteral("Task"));
    QMap<QString, QByteArray> behind;
    // Another program on the same folder changes the list: the window's
    // first row, "A", now holds "B" (or "A" renamed "Gate").
    const auto changeBehind = [&] {
        if (renamedBehind) {
            TaskInfo gate;
            gate.name = QStringLiteral("Gate");
            // The device file and the list entry are changed through kiv::TaskEntries, not through
            // the pane, so the pane's rows keep showing A.
            QVERIFY(kiv::TaskEntries::renameDeviceFile(QStringLiteral("A"), gate.name));
            QVERIFY(kiv::TaskEntries::setNameRemark(gate, 0, QStringLiteral("A")));
        } else {
            QVERIFY(kiv::TaskEntries::removeAt(0, QStringLiteral("A")));
        }
        // Taken right after the outside change; comparing it after the action proves the pane
        // wrote nothing.
        behind = ProgramFolder::snapshot(folder);
    };
    if (whileTheDialogIsOpen) {
        // The dialog the action opens is answered by its own handler; the
        // list changes before that, while the dialog is up.
        whenModal<NewTaskWidget>(&pane, [&](NewTaskWidget *) { changeBehind(); });
    } else {
        changeBehind();
    }
    action(pane);
    // A non-empty snapshot shows the outside change really ran before the action.
    QVERIFY(!behind.isEmpty());
    QVERIFY(!shownMessages().isEmpty());
    QCOMPARE(shownMessages().last(), message);
    QCOMPARE(ProgramFolder::snapshot(folder), behind);
    // After refusing, the rows still show A, B, C as loaded; the pane does not reload them.
    QCOMPARE(rowNames(pane),
             (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // No selection or other signal may follow a refusal.
    QCOMPARE(spies.order, QStringList());
}

// Runs in the full window, so the record plan panel, the device list and the task pane interact as
// they do when the program runs.
void TestTaskPane::openPanelIsClosedBeforeItsTaskIsRenamed()
{
    addTasks({QStringLiteral("Lobby")});
    writeDevice(QStringLiteral("Lobby"));
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Opens the panel on Lobby's devices before the rename.
    w.recordPlanPanel()->showDevice(QStringLiteral("Lobby"), 0);
    QVERIFY(w.recordPlanPanel()->isVisible());
    answerTaskDialog(&w, QStringLiteral("Hall"));
    w.taskPane()->clickTask(w.taskPane()->model()->index(0, 1), KavrinGUIToolkit::FirstIconRole);
    // The panel is closed, and the device list already shows the new name.
    QVERIFY(!w.recordPlanPanel()->isVisible());
    QCOMPARE(w.deviceList()->taskName(), QStringLiteral("Hall"));
    // Nothing wrote the devices back under the old name.
    QVERIFY(!QFile::exists(TaskDeviceFile::filePath(QStringLiteral("Lobby"))));
    QVERIFY(QFile::exists(TaskDeviceFile::filePath(QStringLiteral("Hall"))));
}

// The remark is written straight to the list, markup included, before the pane loads it.
void TestTaskPane::rowToolTipIsRichText()
{
    TaskListFile file;
    TaskInfo task;
    task.name = QStringLiteral("Lobby");
    task.remark = QStringLiteral("<b>two</b> floors");
    QVERIFY(file.addTask(task));
    QVERIFY(file.close());
    TaskManagerWidget pane;
    const QString tip = pane.model()->index(0, 0).data(Qt::ToolTipRole).toString();
    QCOMPARE(tip, QStringLiteral("<div align='left'><b>Lobby:</b></div><b>two</b> floors"));
    // Qt must take the tooltip for rich text, so the bold name and the remark's markup are
    // rendered, not shown as tags.
    QVERIFY(Qt::mightBeRichText(tip));
}

void TestTaskPane::declinedActionLeavesTheShownTaskHighlighted_data()
{
    // What the planner does to task B while task A is shown.
    QTest::addColumn<PaneAction>("action");
    // Each action clicks the real viewport at an icon centre, not clickTask, so the view's own
    // mouse handling is part of the test. This one declines the deletion of B and checks that the
    // question was asked.
    QTest::newRow("a delete of B answered no") << PaneAction([this](TaskManagerWidget &pane) {
        m_answer = 0;
        QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, {},
                          iconCentre(pane, 1, KavrinGUIToolkit::SecondIconRole));
        QCOMPARE(shownMessages(), QStringList{QStringLiteral("Hint|Delete it?")});
    });
    QTest::newRow("an edit of B cancelled") << PaneAction([](TaskManagerWidget &pane) {
        bool asked = false;
        whenModal<NewTaskWidget>(&pane, [&asked](NewTaskWidget *dialog) {
            asked = true;
            dialog->reject();
        });
        QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, {},
                          iconCentre(pane, 1, KavrinGUIToolkit::FirstIconRole));
        QVERIFY(asked);
    });
    // The press starts on B, the drag ends four pixels above the viewport's bottom edge, below
    // both rows, and the release there makes no choice.
    QTest::newRow("a press on B let go below the rows") << PaneAction([](TaskManagerWidget &pane) {
        QWidget *viewport = pane.view()->viewport();
        const QRect b = pane.view()->visualRect(pane.model()->index(1, 0));
        QTest::mousePress(viewport, Qt::LeftButton, {}, b.center());
        QTest::mouseMove(viewport, QPoint(b.center().x(), viewport->height() - 4));
        QTest::mouseRelease(viewport, Qt::LeftButton, {},
                            QPoint(b.center().x(), viewport->height() - 4));
    });
}

// The shown window starts on A, checked before the spies, so the action must keep A shown, current
// and highlighted while B stays untouched.
void TestTaskPane::declinedActionLeavesTheShownTaskHighlighted()
{
    QFETCH(PaneAction, action);
    addTasks({QStringLiteral("A"), QStringLiteral("B")});
    for (const QString &t : {QStringLiteral("A"), QStringLiteral("B")})
        writeDevice(t);
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TaskManagerWidget &pane = *w.taskPane();
    // The window chooses the first task on its own when shown.
    QCOMPARE(w.deviceList()->taskName(), QStringLiteral("A"));
    Spies spies(&pane);

    action(pane);
    // Nothing emitted, row 0 still current and the only highlighted row, both panes still on A,
    // and both tasks still stored.
    QCOMPARE(spies.order, QStringList());
    QCOMPARE(pane.view()->currentIndex().row(), 0);
    QCOMPARE(highlightedRows(pane), QList<int>{0});
    QCOMPARE(w.deviceList()->taskName(), QStringLiteral("A"));
    QCOMPARE(w.calculatorPane()->taskName(), QStringLiteral("A"));
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // The next plain click still chooses B.
    QTest::mouseClick(pane.view()->viewport(), Qt::LeftButton, {},
                      pane.view()->visualRect(pane.model()->index(1, 0)).center());
    QCOMPARE(spies.order, QStringList{QStringLiteral("select B")});
    QCOMPARE(highlightedRows(pane), QList<int>{1});
    QCOMPARE(w.deviceList()->taskName(), QStringLiteral("B"));
}

// Each arrow key that moves the current row chooses the task it lands on: Down picks B, Down picks
// C, Down at C moves nothing and emits nothing, Up picks B again, three selections in all.
void TestTaskPane::arrowKeysChooseTheTaskTheyMoveTo()
{
    addTasks({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    for (const QString &t : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        writeDevice(t);
    kiv::Varnel w;
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TaskManagerWidget &pane = *w.taskPane();
    Spies spies(&pane);
    // The view gets focus so the key clicks act on it as if typed.
    pane.view()->setFocus();

    QTest::keyClick(pane.view(), Qt::Key_Down);
    QCOMPARE(spies.order, QStringList{QStringLiteral("select B")});
    QCOMPARE(highlightedRows(pane), QList<int>{1});
    QCOMPARE(w.deviceList()->taskName(), QStringLiteral("B"));
    QCOMPARE(w.calculatorPane()->taskName(), QStringLiteral("B"));

    // Moves to C, the last task.
    QTest::keyClick(pane.view(), Qt::Key_Down);
    // At the last task the key moves nothing and chooses nothing again.
    QTest::keyClick(pane.view(), Qt::Key_Down);
    QTest::keyClick(pane.view(), Qt::Key_Up);
    QCOMPARE(spies.order, (QStringList{QStringLiteral("select B"), QStringLiteral("select C"),
                                       QStringLiteral("select B")}));
    QCOMPARE(highlightedRows(pane), QList<int>{1});
    QCOMPARE(w.deviceList()->taskName(), QStringLiteral("B"));
}

// Supplies main, which creates the application object the widgets need and runs each private slot
// as a test, each _data slot feeding the test slot of the same name.
QTEST_MAIN(TestTaskPane)
#include "tst_taskpane.moc"
