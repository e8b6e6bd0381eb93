// The new-task dialog, new and in edit mode: the name's checks, the type and standard lists, the
// way on to a solution, and a description held to 64 characters however it is typed.
#include <ImportSolutionWidget.h>
#include <NewTaskWidget.h>

#include "AppCatalogue.h"
#include "ModalDriver.h"
#include "ProgramFolder.h"

#include <TaskListFile.h>
#include <TaskName.h>
#include <ToolTip.h>
#include <Widgets.h>

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using kiv::NewTaskWidget;

namespace {

// Exercises NewTaskWidget in its new and edit modes, with a fresh program folder for each test and
// existing tasks written through TaskListFile so that name clashes can be tested. Tests fill the
// name, type, standard and description through child widgets found by object name, press the
// confirm button, and read the outcome back with getTaskInfo and the tool tip. A refused name
// shows a tip at the name field and leaves the dialog open. A solution type turns Confirm into
// Next, which opens ImportSolutionWidget; a handler answers it by pressing Finish. The description
// tests type, paste, press Enter and enter an emoji, and check that the text never passes 64
// characters or splits that emoji.
void addTasks(const QStringList &names)
{
    TaskListFile file;
    for (const QString &name : names) {
        TaskInfo task;
        task.name = name;
        task.type = 1;
        task.videoStandard = 1;
        // A failing QVERIFY returns only from this helper, so the calling test goes on but is
        // marked failed.
        QVERIFY(file.addTask(task));
    }
    // Closing must succeed before a dialog is built, because the clash rows expect these names to
    // be listed.
    QVERIFY(file.close());
}

// Searches by object name and returns null when no child of type T has that name.
template <typename T> T *child(const QWidget &w, const char *name)
{
    return w.findChild<T *>(QLatin1String(name));
}

} // namespace

class TestNewTaskDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nameChecks_data();
    void nameChecks();
    void typeAndStandardLists();
    void solutionTypeTurnsConfirmIntoNextAndBack();
    void editModeKeepsTypeAndStandard();
    void editModeAcceptsItsOwnNameOnly();
    void editModeCutsAStoredDescriptionTo64();
    void typedSixtyFifthCharacterIsRemoved();
    void pasteKeepsOnlyWhatFits();
    void enterDoesNotBreakTheDescription();
    void tabWalksTheFieldsInReadingOrder();
    void typedEmojiIsKeptOrDroppedWhole_data();
    void typedEmojiIsKeptOrDroppedWhole();
    void editModeKeepsAStoredEmojiWhole();

private:
    void setName(NewTaskWidget &dialog, const QString &name);

    // Created once for the whole run, unlike the folder.
    std::unique_ptr<AppCatalogue> m_catalogue;
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestNewTaskDialog::initTestCase()
{
    m_catalogue = std::make_unique<AppCatalogue>();
}

void TestNewTaskDialog::init()
{
    // A new folder for each test, so tasks added by one test are gone in the next; cleanup drops
    // it.
    m_folder = std::make_unique<ProgramFolder>();
    KavrinGUIToolkit::CToolTip::HideTipImmediately();
}

void TestNewTaskDialog::cleanup()
{
    m_folder.reset();
}

void TestNewTaskDialog::setName(NewTaskWidget &dialog, const QString &name)
{
    auto *edit = child<QLineEdit>(dialog, "editTaskName");
    QVERIFY(edit);
    edit->setText(name);
}

void TestNewTaskDialog::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tip");    // empty: accepted
    QTest::addColumn<QString>("stored"); // the name the task gets

    // The three tips a refused name can get; the test expects each exact text.
    const QString invalid = QStringLiteral("The task name is invalid");
    const QString illegal = QStringLiteral("The name contains illegal character");
    const QString reserved = QStringLiteral("Reserved task name can not be added.");
    QTest::newRow("a plain name") << QStringLiteral("East gate") << QString()
                                  << QStringLiteral("East gate");
    // Blanks are trimmed before the checks, so " Lobby " still clashes with Lobby, as a later row
    // shows.
    QTest::newRow("blanks at both ends are dropped")
        << QStringLiteral("  East gate  ") << QString() << QStringLiteral("East gate");
    QTest::newRow("Chinese") << QStringLiteral("东门") << QString() << QStringLiteral("东门");
    QTest::newRow("the empty name") << QString() << invalid << QString();
    QTest::newRow("blanks only") << QStringLiteral("    ") << invalid << QString();
    // Only the exact word Task is refused; a different case or an added digit makes it another
    // name.
    QTest::newRow("the word Task") << QStringLiteral("Task") << invalid << QString();
    QTest::newRow("task in lower case")
        << QStringLiteral("task") << QString() << QStringLiteral("task");
    QTest::newRow("Task with a digit")
        << QStringLiteral("Task2") << QString() << QStringLiteral("Task2");
    QTest::newRow("a slash") << QStringLiteral("a/b") << illegal << QString();
    QTest::newRow("a backslash") << QStringLiteral("a\\b") << illegal << QString();
    QTest::newRow("a colon") << QStringLiteral("a:b") << illegal << QString();
    QTest::newRow("a question mark") << QStringLiteral("why?") << illegal << QString();
    QTest::newRow("a vertical bar") << QStringLiteral("a|b") << illegal << QString();
    // Characters a name may not hold get the invalid tip; the illegal tip is kept for the five
    // signs above.
    QTest::newRow("a character no file can hold")
        << QStringLiteral("a\uFFFFb") << invalid << QString();
    QTest::newRow("a control character") << QStringLiteral("a\u0007b") << invalid << QString();
    QTest::newRow("a name another task has") << QStringLiteral("Lobby") << reserved << QString();
    QTest::newRow("another task's name with blanks")
        << QStringLiteral(" Lobby ") << reserved << QString();
    // The clash check is case sensitive.
    QTest::newRow("the same word in another case is another name")
        << QStringLiteral("lobby") << QString() << QStringLiteral("lobby");
}

void TestNewTaskDialog::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, tip);
    QFETCH(QString, stored);
    // Lobby is the one existing task for every row.
    addTasks({QStringLiteral("Lobby")});
    // Both ways of confirming a new task check the name alike: "Confirm" for a
    // custom task, "Next" on the way to a solution.
    for (const bool solution : {false, true}) {
        NewTaskWidget dialog;
        if (solution) {
            auto *types = child<QComboBox>(dialog, "combTaskType");
            QVERIFY(types->count() > 1);
            // Index 1 is the first type after Custum Solution, so the confirm button takes the
            // Next path.
            types->setCurrentIndex(1);
        }
        dialog.show();
        setName(dialog, typed);
        // Clears any tip left over, so CurrentText reflects only the confirm press below.
        KavrinGUIToolkit::CToolTip::HideTipImmediately();
        // A name that passes on the way to a solution opens the import
        // dialog; finishing it accepts the task.
        if (solution) {
            // The handler is installed before the click, because the import dialog runs modally
            // inside that click.
            whenModal<kiv::ImportSolutionWidget>(&dialog, [](kiv::ImportSolutionWidget *import) {
                import->findChild<QPushButton *>(QStringLiteral("btnFinish"))->click();
            });
        }
        dialog.GetConfirmBtn()->click();
        QCOMPARE(KavrinGUIToolkit::CToolTip::CurrentText(), tip);
        // A refused name leaves the result at 0, since the dialog was neither accepted nor
        // rejected.
        QCOMPARE(dialog.result(), tip.isEmpty() ? int(QDialog::Accepted) : 0);
        if (tip.isEmpty()) {
            TaskInfo info;
            dialog.getTaskInfo(info);
            QCOMPARE(info.name, stored);
            QVERIFY(isValidTaskName(info.name));
            // type is 0 for a custom task and 1, the chosen index, on the solution path.
            QCOMPARE(info.type, solution ? 1 : 0);
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(KavrinGUIToolkit::CToolTip::LastPosition(),
                     child<QLineEdit>(dialog, "editTaskName")->mapToGlobal(QPoint(0, 0)));
        }
    }
}

void TestNewTaskDialog::typeAndStandardLists()
{
    NewTaskWidget dialog;
    auto *types = child<QComboBox>(dialog, "combTaskType");
    QStringList shown;
    for (int i = 0; i < types->count(); ++i)
        shown << types->itemText(i);
    // "Custum Solution" first, then the catalogue's types in its order.
    QCOMPARE(shown, (QStringList{QStringLiteral("Custum Solution"), QStringLiteral("Cloud"),
                                 QStringLiteral("Hybrid"), QStringLiteral("Network"),
                                 QStringLiteral("Analog")}));
    auto *standards = child<QComboBox>(dialog, "combVideoStandard");
    QCOMPARE(standards->count(), 2);
    QCOMPARE(standards->itemText(0), QStringLiteral("PAL"));
    // Each standard carries its own data: 1 for PAL and 2 for NTSC.
    QCOMPARE(standards->itemData(0).toInt(), 1);
    QCOMPARE(standards->itemText(1), QStringLiteral("NTSC"));
    QCOMPARE(standards->itemData(1).toInt(), 2);
    QCOMPARE(dialog.size(), QSize(480, 420));

    standards->setCurrentIndex(1);
    setName(dialog, QStringLiteral("Yard"));
    child<QTextEdit>(dialog, "textDescription")->setPlainText(QStringLiteral("two cameras"));
    dialog.GetConfirmBtn()->click();
    TaskInfo info;
    dialog.getTaskInfo(info);
    QCOMPARE(info.videoStandard, 1);
    // No type was chosen, so the custom type 0 is stored, and the description becomes the remark.
    QCOMPARE(info.type, 0);
    QCOMPARE(info.remark, QStringLiteral("two cameras"));
}

void TestNewTaskDialog::solutionTypeTurnsConfirmIntoNextAndBack()
{
    NewTaskWidget dialog;
    dialog.show();
    auto *types = child<QComboBox>(dialog, "combTaskType");
    auto *hint = child<QLabel>(dialog, "labelSolutionDescription");
    // The custom type, selected when the dialog opens, hides both the solution hint and the
    // solution check box.
    QVERIFY(!hint->isVisible());
    QVERIFY(!child<QCheckBox>(dialog, "checkSolution")->isVisible());
    // Index 2 is a solution type: the button reads Next and the hint shows, and switching back to
    // index 0 undoes both.
    types->setCurrentIndex(2);
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Next"));
    QVERIFY(hint->isVisible());
    types->setCurrentIndex(0);
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Confirm"));
    QVERIFY(!hint->isVisible());
}

void TestNewTaskDialog::editModeKeepsTypeAndStandard()
{
    NewTaskWidget dialog;
    TaskInfo info;
    info.name = QStringLiteral("Lobby");
    info.type = 3;
    info.videoStandard = 1;
    info.remark = QStringLiteral("ground floor");
    dialog.setTaskInfo(info);
    auto *types = child<QComboBox>(dialog, "combTaskType");
    auto *standards = child<QComboBox>(dialog, "combVideoStandard");
    // In edit mode the type and standard combos are disabled and keep their stored values, and the
    // button stays Confirm.
    QVERIFY(!types->isEnabled());
    QVERIFY(!standards->isEnabled());
    QCOMPARE(types->currentIndex(), 3);
    QCOMPARE(standards->currentIndex(), 1);
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Confirm"));
    dialog.GetConfirmBtn()->click();
    TaskInfo back;
    dialog.getTaskInfo(back);
    QCOMPARE(back.type, 3);
    QCOMPARE(back.videoStandard, 1);
    QCOMPARE(back.remark, QStringLiteral("ground floor"));
}

void TestNewTaskDialog::editModeAcceptsItsOwnNameOnly()
{
    // With two tasks present, editing Lobby may keep its own name but may not take Yard's.
    addTasks({QStringLiteral("Lobby"), QStringLiteral("Yard")});
    NewTaskWidget dialog;
    TaskInfo info;
    info.name = QStringLiteral("Lobby");
    dialog.setTaskInfo(info);
    dialog.show();
    setName(dialog, QStringLiteral("Yard"));
    dialog.GetConfirmBtn()->click();
    QCOMPARE(KavrinGUIToolkit::CToolTip::CurrentText(),
             QStringLiteral("Reserved task name can not be added."));
    QVERIFY(dialog.isVisible());
    setName(dialog, QStringLiteral("Lobby"));
    dialog.GetConfirmBtn()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestNewTaskDialog::editModeCutsAStoredDescriptionTo64()
{
    NewTaskWidget dialog;
    TaskInfo info;
    info.name = QStringLiteral("Lobby");
    // 73 characters in all; only the first 64 x's survive, so END is lost.
    info.remark = QString(70, QLatin1Char('x')) + QStringLiteral("END");
    dialog.setTaskInfo(info);
    dialog.GetConfirmBtn()->click();
    TaskInfo back;
    dialog.getTaskInfo(back);
    QCOMPARE(back.remark, QString(64, QLatin1Char('x')));
}

void TestNewTaskDialog::typedSixtyFifthCharacterIsRemoved()
{
    NewTaskWidget dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *text = child<QTextEdit>(dialog, "textDescription");
    text->setPlainText(QString(64, QLatin1Char('a')));
    QTextCursor cursor = text->textCursor();
    // With the cursor at 10 in a full description, the typed Z is removed where it landed and the
    // cursor stays at 10.
    cursor.setPosition(10);
    text->setTextCursor(cursor);
    QTest::keyClicks(text, QStringLiteral("Z"));
    QCOMPARE(text->toPlainText(), QString(64, QLatin1Char('a')));
    QCOMPARE(text->textCursor().position(), 10);
}

void TestNewTaskDialog::pasteKeepsOnlyWhatFits()
{
    NewTaskWidget dialog;
    dialog.show();
    auto *text = child<QTextEdit>(dialog, "textDescription");
    text->setPlainText(QString(60, QLatin1Char('a')));
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(60);
    text->setTextCursor(cursor);
    // Inserting 10 characters after 60 keeps only 0123, reaching 64, and the cursor ends right
    // after them.
    text->insertPlainText(QStringLiteral("0123456789"));
    QCOMPARE(text->toPlainText(), QString(60, QLatin1Char('a')) + QStringLiteral("0123"));
    QCOMPARE(text->textCursor().position(), 64);
}

void TestNewTaskDialog::enterDoesNotBreakTheDescription()
{
    NewTaskWidget dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *text = child<QTextEdit>(dialog, "textDescription");
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("ab"));
    // Neither Return nor Enter adds a line break or confirms the dialog, so the text joins up as
    // abc and the dialog stays open.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Enter);
    QTest::keyClicks(text, QStringLiteral("c"));
    QCOMPARE(text->toPlainText(), QStringLiteral("abc"));
    QVERIFY(dialog.isVisible());
}

void TestNewTaskDialog::tabWalksTheFieldsInReadingOrder()
{
    NewTaskWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The name field has the focus when the dialog opens; Tab then goes down
    // the form row by row, as it reads.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(dialog, "editTaskName"));
    for (const char *next : {"combTaskType", "combVideoStandard", "textDescription"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(dialog, next));
    }
}

void TestNewTaskDialog::typedEmojiIsKeptOrDroppedWhole_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("kept");
    // 63 + 1 = 64 fits; at 64 there is no room, and the whole emoji is dropped, never part of it.
    QTest::newRow("an emoji as the 64th character is kept") << 63 << true;
    QTest::newRow("an emoji as the 65th character is dropped") << 64 << false;
}

void TestNewTaskDialog::typedEmojiIsKeptOrDroppedWhole()
{
    QFETCH(int, before);
    QFETCH(bool, kept);
    const QString camera = QString::fromUtf8("\xF0\x9F\x93\xB7");
    NewTaskWidget dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    setName(dialog, QStringLiteral("Lobby"));
    auto *text = child<QTextEdit>(dialog, "textDescription");
    text->setPlainText(QString(before, QLatin1Char('a')));
    text->moveCursor(QTextCursor::End);
    text->setFocus();
    // One key press that types the whole character, as an input method does.
    QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, camera, Qt::NoModifier);
    // The cursor is expected at the end of the kept text.
    const QString expected = QString(before, QLatin1Char('a')) + (kept ? camera : QString());
    QCOMPARE(text->toPlainText(), expected);
    QCOMPARE(text->textCursor().position(), int(expected.size()));
    dialog.GetConfirmBtn()->click();
    TaskInfo back;
    dialog.getTaskInfo(back);
    QCOMPARE(back.remark, expected);
    // No replacement character means no half of the emoji was kept anywhere on the way to the
    // remark.
    QVERIFY(!back.remark.contains(QChar(QChar::ReplacementCharacter)));
}

void TestNewTaskDialog::editModeKeepsAStoredEmojiWhole()
{
    const QString camera = QString::fromUtf8("\xF0\x9F\x93\xB7");
    NewTaskWidget dialog;
    TaskInfo info;
    info.name = QStringLiteral("Lobby");
    // Sixty-three x's and the emoji make 64 characters; END, past the limit, is cut and the emoji
    // stays whole.
    info.remark = QString(63, QLatin1Char('x')) + camera + QStringLiteral("END");
    dialog.setTaskInfo(info);
    dialog.GetConfirmBtn()->click();
    TaskInfo back;
    dialog.getTaskInfo(back);
    QCOMPARE(back.remark, QString(63, QLatin1Char('x')) + camera);
}

QTEST_MAIN(TestNewTaskDialog)
#include "tst_newtaskdialog.moc"
