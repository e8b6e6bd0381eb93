// The toolkit's dialogs: a confirm button handed on to the dialog's own check, the busy dialog
// around its worker, and the path box's browse button.
#include <BaseDialogWithBottom.h>
#include <ChaseDialog.h>
#include <FileDialog.h>
#include <PathComboBox.h>
#include <WarningDlg.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace KavrinGUIToolkit;

namespace {

// A dialog that checks its input before it lets the confirm button end it,
// the way the program's input dialogs do.
class NameDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    // The line edit is created as a child of the set-up widget, and the confirm button is then
    // rewired to this object's slot. ReConnect's result is kept in reconnected so tests can check
    // a refusal. The defaults are plain signatures; reconnectTakesSignalAndSlotTexts passes other
    // texts here.
    explicit NameDialog(const char *signal = "clicked()", const char *method = "onConfirm()")
    {
        m_edit = new QLineEdit(GetSetUpUiWidget());
        m_edit->setObjectName(QStringLiteral("name"));
        // The rewiring happens in the constructor, before any click, so every later click goes
        // through the slot. When ReConnect refuses, the base class's accept stays wired, as
        // reconnectTakesSignalAndSlotTexts checks.
        reconnected = ReConnect(GetConfirmBtn(), signal, this, method, Qt::AutoConnection);
    }
    QLineEdit *m_edit;
    bool reconnected = false;
    // This counts every call of onConfirm, whether or not it accepts, so tests can tell how many
    // clicks reached the slot.
    int confirms = 0;

public slots:
    // The dialog accepts only a name that has something besides blanks. For example, "  " trims to
    // empty and the dialog stays open, while "Lobby" accepts.
    void onConfirm()
    {
        ++confirms;
        if (!m_edit->text().trimmed().isEmpty())
            accept();
    }
    // This slot takes an int argument that clicked() cannot supply, so offering it to ReConnect
    // must be refused.
    void takesAnArgument(int) {}
};

// Finishes at once, like a fast worker.
class QuickWorker : public QThread
{
    Q_OBJECT
signals:
    void done();

protected:
    // done is emitted on the worker's thread. With an automatic connection, a receiver living in
    // the GUI thread therefore gets it queued, through that thread's event loop.
    void run() override { emit done(); }
};

} // namespace

class TestToolkitDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void confirmAcceptsUntilReconnected();
    void reconnectedConfirmKeepsABadInputOpen();
    void reconnectTakesSignalAndSlotTexts_data();
    void reconnectTakesSignalAndSlotTexts();
    void reconnectOfPointersReplacesTheAccept();
    void cancelRejects();

    void chaseStoppedBeforeItRunsReturnsAtOnce();
    void chaseWaitsForItsWorker_data();
    void chaseWaitsForItsWorker();
    void chaseResponderEndsAtOnce();
    void chaseIgnoresEscapeUnlessClosable();
    void chaseRunsItsAnimation();

    void pathBrowseShowsTheFolderWithASeparator();
    void pathBrowseCancelledChangesNothing();
    void pathBrowseInFileModeAsksForAFile();
    void browseButtonShowsDotsAndSaysBrowse();
};

// QtTest runs this after every test function. Clearing the static responders and histories stops a
// responder or a recorded entry from one test leaking into the next; an empty {} removes the
// responder.
void TestToolkitDialogs::cleanup()
{
    CChaseDialog::SetResponder({});
    CChaseDialog::ClearHistory();
    CFileDialog::SetResponder({});
    CFileDialog::ClearHistory();
}

// With no reconnection, the base dialog's own confirm button is expected to end exec() with
// Accepted.
void TestToolkitDialogs::confirmAcceptsUntilReconnected()
{
    CBaseDialogWithBottom dlg;
    // The zero-delay timer runs the click only once exec() has started its event loop, so the
    // click is what ends it. Using the dialog as the timer's context ties the lambda to the
    // dialog's lifetime.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.GetConfirmBtn()->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
}

void TestToolkitDialogs::reconnectedConfirmKeepsABadInputOpen()
{
    NameDialog dlg;
    QVERIFY(dlg.reconnected);
    // Both clicks run in one event-loop turn. The first, with an empty edit, reaches onConfirm
    // without accepting, so the dialog is still visible. The second, after text is set, accepts
    // and ends exec().
    QTimer::singleShot(0, &dlg, [&dlg] {
        dlg.GetConfirmBtn()->click(); // empty name: stays open
        QVERIFY(dlg.isVisible());
        dlg.m_edit->setText(QStringLiteral("Lobby"));
        dlg.GetConfirmBtn()->click();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    // Two confirms show that both clicks went through onConfirm and that the first did not end the
    // dialog.
    QCOMPARE(dlg.confirms, 2);
}

void TestToolkitDialogs::reconnectTakesSignalAndSlotTexts_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("connected");
    QTest::newRow("plain signatures connect")
        << QByteArray("clicked()") << QByteArray("onConfirm()") << true;
    // The SIGNAL() and SLOT() macros put a marker character in front of the signature. This row
    // expects ReConnect to accept such marked texts too.
    QTest::newRow("SIGNAL() and SLOT() texts connect")
        << QByteArray(SIGNAL(clicked())) << QByteArray(SLOT(onConfirm())) << true;
    // Extra blanks inside and around the signatures must not stop the connection.
    QTest::newRow("blanks are normalised")
        << QByteArray(" clicked ( ) ") << QByteArray("onConfirm ()") << true;
    QTest::newRow("an unknown slot is refused")
        << QByteArray("clicked()") << QByteArray("noSuchSlot()") << false;
    QTest::newRow("an unknown signal is refused")
        << QByteArray("pushed()") << QByteArray("onConfirm()") << false;
    // clicked() carries no argument for the int parameter, so the signatures do not fit.
    QTest::newRow("arguments that do not fit are refused")
        << QByteArray("clicked()") << QByteArray("takesAnArgument(int)") << false;
}

void TestToolkitDialogs::reconnectTakesSignalAndSlotTexts()
{
    QFETCH(QByteArray, signal);
    QFETCH(QByteArray, method);
    QFETCH(bool, connected);
    // constData() points into the fetched arrays, which live until the end of this function and so
    // outlive the constructor call.
    NameDialog dlg(signal.constData(), method.constData());
    QCOMPARE(dlg.reconnected, connected);
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.show();
    // The dialog is shown, not executed, so the click is handled synchronously and the counts can
    // be checked right after it.
    dlg.GetConfirmBtn()->click();
    // Refused: the default accept stays in place and nothing is half-done.
    QCOMPARE(dlg.confirms, connected ? 1 : 0);
    // When the text is accepted, onConfirm runs with an empty edit and does not accept, so no
    // accepted signal is seen. When it is refused, the base class's own accept fires exactly once
    // and onConfirm never runs.
    QCOMPARE(accepted.count(), connected ? 0 : 1);
}

void TestToolkitDialogs::reconnectOfPointersReplacesTheAccept()
{
    NameDialog dlg;
    int nexts = 0;
    QObject next;
    // A dialog that turns its confirm button into "Next" hands it on this way.
    QObject::disconnect(dlg.GetConfirmBtn(), nullptr, nullptr, nullptr);
    // This is the static pointer-to-member form of ReConnect, with next as the context object for
    // the functor. It must report success.
    QVERIFY(CBaseDialogWithBottom::ReConnect(dlg.GetConfirmBtn(), &QPushButton::clicked, &next,
                                             [&nexts] { ++nexts; }));
    QSignalSpy accepted(&dlg, &QDialog::accepted);
    dlg.show();
    dlg.GetConfirmBtn()->click();
    QCOMPARE(nexts, 1);
    QCOMPARE(dlg.confirms, 0);
    // Only the lambda ran: onConfirm never ran and the dialog was not accepted.
    QCOMPARE(accepted.count(), 0);
}

void TestToolkitDialogs::cancelRejects()
{
    NameDialog dlg;
    // Cancel must end exec() with Rejected without passing through onConfirm.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.GetCancelBtn()->click(); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(dlg.confirms, 0);
}

void TestToolkitDialogs::chaseStoppedBeforeItRunsReturnsAtOnce()
{
    CChaseDialog dlg(nullptr,
                     QStringLiteral(":/Torvel/Dialog/Images/Public/Control/Dialog/Loading.gif"),
                     QStringLiteral("Calculation..."));
    // The worker finished before the dialog got to run.
    dlg.OnImmediatelyStopChase();
    // The stop requested before exec() is remembered, so exec() is expected to return Accepted at
    // once and leave the dialog hidden.
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
}

void TestToolkitDialogs::chaseWaitsForItsWorker_data()
{
    QTest::addColumn<bool>("unseen");
    QTest::newRow("shown, it ends when the worker is done") << false;
    QTest::newRow("answered unseen, it still waits for the worker") << true;
}

void TestToolkitDialogs::chaseWaitsForItsWorker()
{
    QFETCH(bool, unseen);
    // A responder that returns false answers without showing anything. In this row the dialog must
    // still wait for the worker's stop before exec() returns.
    if (unseen)
        CChaseDialog::SetResponder([](const QString &) { return false; });
    CChaseDialog dlg(nullptr,
                     QStringLiteral(":/Torvel/Dialog/Images/Public/Control/Dialog/Loading.gif"),
                     QStringLiteral("Calculation..."));
    // The worker starts before exec(). Because done is queued to the GUI thread, the stop slot
    // runs inside exec()'s loop even if the worker has already finished.
    QuickWorker worker;
    connect(&worker, &QuickWorker::done, &dlg, &CChaseDialog::OnImmediatelyStopChase);
    worker.start();
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    // The thread is joined before worker is destroyed at the end of the scope; Qt treats
    // destroying a still-running QThread as an error.
    worker.wait();
    QVERIFY(dlg.IsStopped());
    // History was cleared by cleanup, so it holds exactly this one text. In both rows the text is
    // recorded whether or not a responder answered.
    QCOMPARE(CChaseDialog::History(), QStringList{QStringLiteral("Calculation...")});
}

void TestToolkitDialogs::chaseResponderEndsAtOnce()
{
    QString seen;
    // A responder returning true is expected to end exec() with Accepted even with no worker and
    // no stop call. It is handed the dialog's text, and the empty animation path shows that none
    // is needed.
    CChaseDialog::SetResponder([&seen](const QString &text) {
        seen = text;
        return true;
    });
    CChaseDialog dlg(nullptr, QString(), QStringLiteral("Calculation..."));
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(seen, QStringLiteral("Calculation..."));
}

void TestToolkitDialogs::chaseIgnoresEscapeUnlessClosable()
{
    CChaseDialog dlg(nullptr, QString(), QStringLiteral("Calculation..."));
    QTimer::singleShot(0, &dlg, [&dlg] {
        // On a plain QDialog, Escape rejects; a chase dialog that was not made closable must stay
        // open. The stop call after it then ends exec() with Accepted.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        dlg.OnImmediatelyStopChase();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));

    // The fourth argument makes the dialog closable. Its cancel button, found by object name, must
    // end exec() with Rejected.
    CChaseDialog closable(nullptr, QString(), QStringLiteral("Calculation..."), true);
    QTimer::singleShot(0, &closable, [&closable] {
        auto *cancel = closable.findChild<QPushButton *>(QStringLiteral("CChaseDialogCancelBtn"));
        QVERIFY(cancel);
        cancel->click();
    });
    QCOMPARE(closable.exec(), int(QDialog::Rejected));
}

void TestToolkitDialogs::chaseRunsItsAnimation()
{
    CChaseDialog dlg(nullptr,
                     QStringLiteral(":/Torvel/Dialog/Images/Public/Control/Dialog/Loading.gif"),
                     QStringLiteral("Calculation..."));
    // The animation label is found by object name. Its movie must load from the resource and have
    // more than one frame, so it really animates.
    auto *animation = dlg.findChild<QLabel *>(QStringLiteral("CChaseDialogAnimation"));
    QVERIFY(animation);
    QVERIFY(animation->movie());
    QVERIFY(animation->movie()->isValid());
    QVERIFY(animation->movie()->frameCount() > 1);
}

void TestToolkitDialogs::pathBrowseShowsTheFolderWithASeparator()
{
    // QTemporaryDir deletes the folder when it goes out of scope, so the test leaves nothing
    // behind.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CPathComboBox box;
    box.SetFileMode(QFileDialog::Directory);
    box.addItem(QDir::homePath(), QVariant());
    // The responder returns the folder only for an ExistingDirectory request. A request of the
    // wrong kind gets an empty answer, and the text compare below fails.
    CFileDialog::SetResponder([&dir](const CFileDialog::Request &r) {
        return r.kind == CFileDialog::ExistingDirectory ? dir.path() : QString();
    });
    QTest::mouseClick(box.GetBrowseBtn(), Qt::LeftButton);
    // As an example, a folder at /tmp/x is expected to show as /tmp/x/ with the native separators
    // and a trailing separator.
    const QString expected = QDir::toNativeSeparators(dir.path()) + QDir::separator();
    QCOMPARE(box.currentText(), expected);
    // A file name can follow the folder directly.
    QCOMPARE(box.currentText() + QStringLiteral("report"),
             QDir::toNativeSeparators(dir.filePath(QStringLiteral("report"))));
    // The search started from the folder shown before.
    QCOMPARE(CFileDialog::History().size(), 1);
    // The recorded request's folder is the text the box showed before browsing, here the home
    // path.
    QCOMPARE(CFileDialog::History().at(0).folder, QDir::homePath());
}

void TestToolkitDialogs::pathBrowseCancelledChangesNothing()
{
    CPathComboBox box;
    box.addItem(QStringLiteral("/srv/plans/"), QVariant());
    // An empty answer stands for a cancelled search. The current text must stay, and no item may
    // be added.
    CFileDialog::SetResponder([](const CFileDialog::Request &) { return QString(); });
    // Browse() is the same path the browse button takes, called directly.
    box.Browse();
    QCOMPARE(box.currentText(), QStringLiteral("/srv/plans/"));
    QCOMPARE(box.count(), 1);
}

void TestToolkitDialogs::pathBrowseInFileModeAsksForAFile()
{
    CPathComboBox box;
    // In ExistingFile mode the box must send an OpenFile request. The returned file is shown with
    // native separators only, with no trailing separator added.
    box.SetFileMode(QFileDialog::ExistingFile);
    CFileDialog::SetResponder([](const CFileDialog::Request &r) {
        return r.kind == CFileDialog::OpenFile ? QStringLiteral("/srv/plans/lobby.xml") : QString();
    });
    box.Browse();
    QCOMPARE(box.currentText(), QDir::toNativeSeparators(QStringLiteral("/srv/plans/lobby.xml")));
}

void TestToolkitDialogs::browseButtonShowsDotsAndSaysBrowse()
{
    CPathComboBox box;
    // The box is sized, shown and exposed so the button's grab renders at its real laid-out size.
    box.resize(300, box.sizeHint().height());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QToolButton *browse = box.GetBrowseBtn();
    // Its text says what it does, for whoever shows or reads it instead of
    // the picture...
    QCOMPARE(browse->text(), QStringLiteral("Browse..."));
    QCOMPARE(browse->toolTip(), QStringLiteral("Browse..."));
    // ...while it looks like a button with three dots on it.
    QToolButton dots(box.lineEdit());
    dots.setText(QStringLiteral("..."));
    dots.setAutoRaise(true);
    dots.setFocusPolicy(Qt::NoFocus);
    dots.resize(browse->size());
    QCOMPARE(browse->grab().toImage(), dots.grab().toImage());
}

QTEST_MAIN(TestToolkitDialogs)
#include "tst_toolkitdialogs.moc"
