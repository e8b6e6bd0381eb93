// The lens calculator as the main program's lens dialog uses it: through
// the exports of libPendrik.so, linked by name, called in the dialog's
// order.
#include <PendrikExports.h>
#include <ProgramFolder.h>
#include <WarningDlg.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

using KavrinGUIToolkit::CWarningDlg;

// What the main program's lens dialog is to the library: a dialog whose
// form has one grid layout with a frame in its only cell.
class HostDialog : public QDialog
{
public:
    // Builds the form the exports expect: spacing 6, margins 11, and a raised styled frame at row
    // 0, column 0, spanning one cell. The 1024 by 768 size lets a test check that the embedded
    // window fills the cell.
    HostDialog()
    {
        grid = new QGridLayout(this);
        grid->setSpacing(6);
        grid->setContentsMargins(11, 11, 11, 11);
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        grid->addWidget(frame, 0, 0, 1, 1);
        resize(1024, 768);
    }

    // The dialog's order: open, dialog source, tab bar, camera model.
    bool openPendrik(const QString &model)
    {
        // Open must come first, because the later calls act on the window it creates or reuses.
        // This passes false where embeddedTitleBarClosesOnlyTheHost passes true and then finds the
        // title bar shown.
        KIV_SMC_OpenDialog(this, grid, false);
        KIV_SMC_SetDialogFrom();
        KIV_SMC_HideTab(true);
        // True when the model matched a camera in the catalogues; cameraModelSelectsAndLocks
        // checks both outcomes.
        return KIV_SMC_SetIPCType(model);
    }

    QMainWindow *calculator() const
    {
        // Found by object name among the dialog's descendants, so it is null before the first open
        // and after the window is gone.
        return findChild<QMainWindow *>(QStringLiteral("CPendrikMainWndClass"));
    }
    template <typename T> T *part(const char *name) const
    {
        QMainWindow *window = calculator();
        // Null when there is no calculator yet or it has no child of that name and type.
        return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    QTableView *table() const { return part<QTableView>("m_pCameraLen"); }
    // Makes the row current in column 0; GetLens then hands back that row's text as the chosen
    // lens.
    void chooseRow(int row) const { table()->setCurrentIndex(table()->model()->index(row, 0)); }
    QString rowText(int row) const { return table()->model()->index(row, 0).data().toString(); }

    // Kept so tests can pass it to OpenDialog and then ask where the calculator was placed.
    QGridLayout *grid = nullptr;
};

int calculatorWidgets()
{
    int count = 0;
    // Searches every widget in the application, so a second calculator created under any parent
    // would also be counted.
    for (QWidget *widget : QApplication::allWidgets())
        count += widget->objectName() == QLatin1String("CPendrikMainWndClass");
    return count;
}

} // namespace

class TestLensHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openEmbedsTheCalculatorInTheHostLayout();
    void secondOpenReusesTheWindow();
    void cameraModelSelectsAndLocks_data();
    void cameraModelSelectsAndLocks();
    void chosenLensIsHandedBack();
    void nextDeviceStartsWithoutAChoice();
    void unknownModelAfterAChoiceHandsBackNoLens();
    void destroyedHostGivesWayToANewWindow();
    void nullPointersAreRefused();
    void keysInsideTheCalculatorDoNotCloseTheHost();
    void embeddedTitleBarClosesOnlyTheHost();
    void sizeModeReachesTheWindow();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestLensHost::initTestCase()
{
    // Hosts are opened and closed in many tests; without this, closing the last window could quit
    // the application between tests.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLensHost::init()
{
    // Gives each test a fresh program folder, with catalogues and settings written before any host
    // opens the calculator.
    m_folder = std::make_unique<ProgramFolder>();
    // The shipped catalogues, whose cameras are those of the device list.
    QVERIFY(m_folder->copyLensCatalogues());
    QVERIFY(m_folder->writeSettings(0));
    // The warning history starts empty and the responder answers every warning with 1, so tests
    // can assert on what was asked.
    CWarningDlg::ClearHistory();
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
}

void TestLensHost::cleanup()
{
    // Removes the responder so it does not outlast this test.
    CWarningDlg::SetResponder({});
    m_folder.reset();
}

void TestLensHost::openEmbedsTheCalculatorInTheHostLayout()
{
    HostDialog host;
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    QMainWindow *window = host.calculator();
    QVERIFY(window);
    // The calculator is embedded, not top-level: a plain Qt::Widget whose parent is the host.
    QVERIFY(!window->isWindow());
    QCOMPARE(window->windowType(), Qt::Widget);
    QCOMPARE(window->parentWidget(), &host);
    const int index = host.grid->indexOf(window);
    QVERIFY(index >= 0);
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    host.grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // It must occupy exactly the frame's cell: row 0, column 0, spanning one row and one column.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 1}));

    // Inside a host, the calculator hides its own tab frame, calculator and About buttons, and
    // title bar.
    QVERIFY(host.part<QFrame>("pTabFrame")->isHidden());
    QVERIFY(host.part<QPushButton>("pBtnPendrik")->isHidden());
    QVERIFY(host.part<QPushButton>("pBtnAbout")->isHidden());
    QVERIFY(host.part<QWidget>("CWindowTitle")->isHidden());

    host.show();
    QVERIFY(window->isVisible());
    QCOMPARE(window->window(), &host);
    QVERIFY(!QApplication::topLevelWidgets().contains(window));
    // It fills the host's cell.
    QVERIFY(window->width() > 900 && window->height() > 650);
}

void TestLensHost::secondOpenReusesTheWindow()
{
    HostDialog host;
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    QMainWindow *first = host.calculator();
    // Records the grid's item count before the second open; an unchanged count shows the reused
    // window was not added to the layout again.
    const int items = host.grid->count();
    QVERIFY(host.openPendrik(QStringLiteral("KC-B41")));
    QCOMPARE(host.calculator(), first);
    // Only one calculator exists anywhere after two opens.
    QCOMPARE(calculatorWidgets(), 1);
    QCOMPARE(host.grid->count(), items);
    // The second open still switches the camera to the new model.
    QCOMPARE(host.part<QComboBox>("comboIPCType")->currentText(), QStringLiteral("KC-B41"));
}

void TestLensHost::cameraModelSelectsAndLocks_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("camera");
    // The third column is the camera the box must show afterwards; for an unknown model the box
    // shows KC-B21.
    QTest::newRow("KC-B21Z-IR holds KC-B21 and KC-B21Z: the longer wins")
        << QStringLiteral("KC-B21Z-IR") << true << QStringLiteral("KC-B21Z");
    QTest::newRow("a model of the device list")
        << QStringLiteral("KC-D21") << true << QStringLiteral("KC-D21");
    QTest::newRow("an unknown model")
        << QStringLiteral("NO-SUCH-CAMERA") << false << QStringLiteral("KC-B21");
}

void TestLensHost::cameraModelSelectsAndLocks()
{
    QFETCH(QString, model);
    QFETCH(bool, found);
    QFETCH(QString, camera);
    HostDialog host;
    QCOMPARE(host.openPendrik(model), found);
    auto *cameras = host.part<QComboBox>("comboIPCType");
    QCOMPARE(cameras->currentText(), camera);
    // A found model locks the camera box against change, while an unknown one leaves it enabled.
    QCOMPARE(cameras->isEnabled(), !found);
    // Every open starts with lens number 1 and a non-empty lens table, whether or not the model
    // was found.
    QCOMPARE(host.part<QLineEdit>("m_pEdtLensNumber")->text(), QStringLiteral("1"));
    QVERIFY(host.table()->model()->rowCount() > 0);
}

void TestLensHost::chosenLensIsHandedBack()
{
    HostDialog host;
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21Z")));

    // Nothing chosen: the prepared outputs stay as they are.
    QString lens;
    // The value -7 is no lens count, so finding it unchanged shows GetLens wrote nothing.
    int count = -7;
    KIV_SMC_GetLens(&lens, &count);
    QCOMPARE(lens, QString());
    QCOMPARE(count, -7);

    host.chooseRow(0);
    KIV_SMC_GetLens(&lens, &count);
    // The lens string is the first-column text of the chosen row.
    QCOMPARE(lens, host.rowText(0));
    QVERIFY(lens.endsWith(QStringLiteral(" Interface")));
    QCOMPARE(count, 1);

    // The count is read from the lens number edit at call time: after typing 3, GetLens reports 3
    // without the row being chosen again.
    host.part<QLineEdit>("m_pEdtLensNumber")->setText(QStringLiteral("3"));
    KIV_SMC_GetLens(&lens, &count);
    QCOMPARE(count, 3);
}

void TestLensHost::nextDeviceStartsWithoutAChoice()
{
    HostDialog host;
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    host.chooseRow(0);
    QString lens;
    int count = 0;
    KIV_SMC_GetLens(&lens, &count);
    QVERIFY(!lens.isEmpty());

    // The next device has the same camera model.
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    // A reopen drops the earlier choice even for the same model, so GetLens leaves "prepared" and
    // 9 untouched.
    QString again = QStringLiteral("prepared");
    int againCount = 9;
    KIV_SMC_GetLens(&again, &againCount);
    QCOMPARE(again, QStringLiteral("prepared"));
    QCOMPARE(againCount, 9);
}

void TestLensHost::unknownModelAfterAChoiceHandsBackNoLens()
{
    // A camera the catalogue knows, with a lens chosen for it ...
    HostDialog host;
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    host.chooseRow(0);
    QString lens;
    int count = 0;
    KIV_SMC_GetLens(&lens, &count);
    QVERIFY(!lens.isEmpty());

    // ... then a device whose model it does not know: nothing is chosen
    // for that one, so nothing is handed back.
    QVERIFY(!host.openPendrik(QStringLiteral("NO-SUCH-CAMERA")));
    QString again = QStringLiteral("prepared");
    int againCount = 9;
    KIV_SMC_GetLens(&again, &againCount);
    QCOMPARE(again, QStringLiteral("prepared"));
    QCOMPARE(againCount, 9);
    // After the unknown model, the table has no current row.
    QVERIFY(!host.table()->currentIndex().isValid());
    // The camera box keeps the camera shown before.
    QCOMPARE(host.part<QComboBox>("comboIPCType")->currentText(), QStringLiteral("KC-B21"));
}

void TestLensHost::destroyedHostGivesWayToANewWindow()
{
    auto first = std::make_unique<HostDialog>();
    QVERIFY(first->openPendrik(QStringLiteral("KC-B21")));
    // Destroying the host destroys its child calculator, and the library must notice: afterwards
    // each export behaves as if no window exists.
    first.reset();
    QCOMPARE(calculatorWidgets(), 0);

    // No window now: every export answers without one.
    QVERIFY(!KIV_SMC_SetIPCType(QStringLiteral("KC-B21")));
    QString lens = QStringLiteral("prepared");
    int count = 4;
    KIV_SMC_GetLens(&lens, &count);
    QCOMPARE(lens, QStringLiteral("prepared"));
    QCOMPARE(count, 4);
    KIV_SMC_HideTab(true);
    KIV_SMC_ChangeSize(false);
    QCOMPARE(calculatorWidgets(), 0);

    // A new host gets a new window parented to itself, not the destroyed host's window.
    HostDialog second;
    QVERIFY(second.openPendrik(QStringLiteral("KC-B41")));
    QVERIFY(second.calculator());
    QCOMPARE(second.calculator()->parentWidget(), &second);
    QCOMPARE(calculatorWidgets(), 1);
    second.chooseRow(0);
    KIV_SMC_GetLens(&lens, &count);
    QCOMPARE(lens, second.rowText(0));
}

void TestLensHost::nullPointersAreRefused()
{
    HostDialog host;
    // A null dialog or a null layout is refused before any window is made.
    QVERIFY(!KIV_SMC_OpenDialog(nullptr, host.grid, false));
    QVERIFY(!KIV_SMC_OpenDialog(&host, nullptr, false));
    QCOMPARE(calculatorWidgets(), 0);

    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    host.chooseRow(0);
    QString lens = QStringLiteral("prepared");
    int count = 5;
    // With a lens chosen, a null output pointer makes GetLens leave the other output alone, and
    // passing two nulls must not crash.
    KIV_SMC_GetLens(nullptr, &count);
    QCOMPARE(count, 5);
    KIV_SMC_GetLens(&lens, nullptr);
    QCOMPARE(lens, QStringLiteral("prepared"));
    KIV_SMC_GetLens(nullptr, nullptr);
}

void TestLensHost::keysInsideTheCalculatorDoNotCloseTheHost()
{
    HostDialog host;
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    host.show();
    auto *distance = host.part<QSpinBox>("spinObjectDistance");
    // Escape and Return would normally reject or accept a QDialog; here neither may reach the
    // host, which stays shown with result 0.
    QTest::keyClick(distance, Qt::Key_Escape);
    QTest::keyClick(distance, Qt::Key_Return);
    QVERIFY(host.isVisible());
    QCOMPARE(host.result(), 0);
}

void TestLensHost::embeddedTitleBarClosesOnlyTheHost()
{
    HostDialog host;
    // Passing true shows the calculator's own title bar inside the host.
    QVERIFY(KIV_SMC_OpenDialog(&host, host.grid, true));
    host.show();
    auto *title = host.part<QWidget>("CWindowTitle");
    QVERIFY(title->isVisible());
    // Clicking the title bar's close button rejects the host; QTRY_VERIFY waits because the close
    // may arrive through the event loop.
    QTest::mouseClick(title->findChild<QPushButton *>(QStringLiteral("pBtnTitleClose")),
                      Qt::LeftButton);
    QTRY_VERIFY(!host.isVisible());
    QCOMPARE(host.result(), int(QDialog::Rejected));
    // The program's own close confirmation is not asked inside a host.
    QVERIFY(CWarningDlg::History().isEmpty());
    // The calculator outlives the host being hidden.
    QVERIFY(host.calculator());
}

void TestLensHost::sizeModeReachesTheWindow()
{
    HostDialog host;
    QVERIFY(host.openPendrik(QStringLiteral("KC-B21")));
    KIV_SMC_ChangeSize(false);
    // ChangeSize(false) gives the tab frame a minimum height of 23, and ChangeSize(true) gives it
    // 40.
    QCOMPARE(host.part<QFrame>("pTabFrame")->minimumHeight(), 23);
    KIV_SMC_ChangeSize(true);
    QCOMPARE(host.part<QFrame>("pTabFrame")->minimumHeight(), 40);
}

QTEST_MAIN(TestLensHost)
#include "tst_lens_host.moc"
