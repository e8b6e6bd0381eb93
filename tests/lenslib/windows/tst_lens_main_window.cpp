/*
 * Tests CPendrikMainWnd as a frameless top-level window and as a child of a host widget, checking
 * its tab strip, size modes, help menu, about box and close handling through objects found by
 * name. answerMessages clears CWarningDlg's history and sets a responder returning a fixed answer,
 * so confirmations are answered without waiting and what was shown can be read back; init answers
 * 1 and cleanup removes the responder. Modal menus and dialogs are handled by a zero-delay QTimer
 * call queued before the blocking action, which runs inside the modal loop, records what it finds
 * and closes it. initTestCase stops the application from quitting when its last window closes.
 */
#include "LensTestSupport.h"

#include <CPendrikMainWnd.h>
#include <CPendrikWindow.h>
#include <CWindowTitle.h>
#include <WarningDlg.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

using KavrinGUIToolkit::CWarningDlg;

// The answer is returned for every message: 1 confirms and 0 declines in the close tests.
void answerMessages(int answer)
{
    CWarningDlg::ClearHistory();
    CWarningDlg::SetResponder([answer](const CWarningDlg::Shown &) { return answer; });
}

QFrame *tabFrame(const CPendrikMainWnd &window)
{
    return window.findChild<QFrame *>(QStringLiteral("pTabFrame"));
}

// Counts the queued calls delivered to the application object.
class QueuedCallCounter : public QObject
{
public:
    int calls = 0;

protected:
    // Queued invocations reach their receiver as MetaCall events, so counting those sent to qApp
    // shows when a queued call to the application is delivered; returning false lets every event
    // through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

QPushButton *button(const QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

// The library window: stand-alone or embedded, its tab strip and size
// modes, the help menu and the close confirmation.
class TestLensMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initTestCase();

    void withoutParentItIsAFramelessWindow();
    void withAParentItIsAChildWidget();
    void tabsInEachLanguage_data();
    void tabsInEachLanguage();
    void tabStripStandsBetweenTitleBarAndPage();
    void tabStripHidesWhateverTheFlag_data();
    void tabStripHidesWhateverTheFlag();
    void sizeModes_data();
    void sizeModes();
    void helpWithoutManualSaysSo_data();
    void helpWithoutManualSaysSo();
    void helpTabRunsItsMenu();
    void versionShowsTheAboutBox();
    void declinedCloseKeepsTheWindow();
    void embeddedCloseClosesTheHostOnly();
    void confirmedCloseQuits();

private:
    lenstest::PerTestProgramFolder m_programFolder;
};

void TestLensMainWindow::initTestCase()
{
    // Without this, a test that closes its only window would make the application quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLensMainWindow::init()
{
    m_programFolder.start();
    answerMessages(1);
}

void TestLensMainWindow::cleanup()
{
    CWarningDlg::SetResponder({});
    m_programFolder.stop();
}

void TestLensMainWindow::withoutParentItIsAFramelessWindow()
{
    CPendrikMainWnd window;
    // The object name is what the size mode's style sheet selects on, as
    // QMainWindow#CPendrikMainWndClass.
    QCOMPARE(window.objectName(), QStringLiteral("CPendrikMainWndClass"));
    QVERIFY(window.isWindow());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.windowTitle(), QStringLiteral("Pendrik"));
    QCOMPARE(window.size(), QSize(860, 592));
    // The title bar stays hidden until showTitleBar(true) is called.
    QVERIFY(window.titleBar()->isHidden());
    QVERIFY(window.isLargeMode());
    const auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("pStackedWidget"));
    QCOMPARE(pages->count(), 1);
    QCOMPARE(pages->currentWidget(), window.lensPage());
    QCOMPARE(window.lensPage()->objectName(), QStringLiteral("CPendrikWindow"));
    // No size mode is applied before changeSize().
    QVERIFY(window.styleSheet().isEmpty());
    QVERIFY(button(window, "pBtnPendrik")->styleSheet().contains(QStringLiteral("TabSelect.png")));
    QVERIFY(button(window, "pBtnAbout")->styleSheet().contains(QStringLiteral("TabUnselect.png")));
    window.showTitleBar(true);
    QVERIFY(!window.titleBar()->isHidden());
}

void TestLensMainWindow::withAParentItIsAChildWidget()
{
    QWidget host;
    auto *layout = new QGridLayout(&host);
    auto *window = new CPendrikMainWnd(&host);
    layout->addWidget(window, 0, 0);
    host.resize(1000, 700);
    host.show();
    QVERIFY(!window->isWindow());
    QCOMPARE(window->windowType(), Qt::Widget);
    QCOMPARE(window->window(), &host);
    QVERIFY(window->isVisible());
    QVERIFY(!QApplication::topLevelWidgets().contains(window));
    // Wider than 900 in a 1000 wide host, so the grid stretches it rather than leaving it at its
    // own size.
    QVERIFY(window->width() > 900);
}

void TestLensMainWindow::tabsInEachLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("help");
    QTest::newRow("English") << QString() << QStringLiteral("Pendrik") << QStringLiteral("Help");
    QTest::newRow("Chinese") << QStringLiteral("Pendrik_zh.qm")
                             << QStringLiteral("Pendrik 镜头计算器") << QStringLiteral("帮助");
}

void TestLensMainWindow::tabsInEachLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, title);
    QFETCH(QString, help);
    QTranslator translator;
    // An empty catalogue name means the English row, which needs no translator.
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(lenstest::catalogueSource(catalogue)));
        QCoreApplication::installTranslator(&translator);
    }
    CPendrikMainWnd window;
    // Removed before the checks, so the texts must have been set while the window was built; it
    // also goes before the local translator is destroyed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(button(window, "pBtnPendrik")->text(), title);
    QCOMPARE(button(window, "pBtnAbout")->text(), help);
    QCOMPARE(button(window, "pBtnPendrik")->font().family(), QStringLiteral("Arial"));
    QVERIFY(!button(window, "pBtnAbout")->icon().isNull());
}

void TestLensMainWindow::tabStripStandsBetweenTitleBarAndPage()
{
    // As the stand-alone calculator shows it: title bar, tabs, then the
    // calculator page down to the bottom, 4 pixels in from either side.
    CPendrikMainWnd window;
    window.show();
    window.showTitleBar(true);
    window.setFixedSize(1024, 768);
    // Fixed size and exposure wait first, so the layout is final before any geometry is compared.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWidget *centre = window.centralWidget();
    const auto placeOf = [centre](const QWidget *widget) {
        // Maps each widget's origin into the central widget, so rectangles of widgets nested at
        // different depths compare directly.
        return QRect(widget->mapTo(centre, QPoint(0, 0)), widget->size());
    };
    const QRect title = placeOf(window.titleBar());
    const QRect tabs = placeOf(tabFrame(window));
    const QRect page = placeOf(window.lensPage());
    QCOMPARE(title.top(), 0);
    QCOMPARE(tabs.top(), title.bottom() + 1);
    QCOMPARE(page.top(), tabs.bottom() + 1);
    QCOMPARE(page.bottom(), centre->height() - 1);
    for (const QRect &part : {title, tabs, page}) {
        QCOMPARE(part.left(), 4);
        // right() is width - 1, so width - 5 leaves 4 pixels on the right as on the left.
        QCOMPARE(part.right(), centre->width() - 5);
    }
    // The two tabs side by side at the left of the strip, 3 pixels apart,
    // each 140 wide and as high as a large tab.
    const QRect calculator = placeOf(button(window, "pBtnPendrik"));
    const QRect helpTab = placeOf(button(window, "pBtnAbout"));
    QCOMPARE(calculator.left(), tabs.left() + 5);
    // right() + 1 is the first pixel after the calculator tab; the help tab starts 3 pixels
    // further on.
    QCOMPARE(helpTab.left(), calculator.right() + 1 + 3);
    QCOMPARE(calculator.top(), tabs.top());
    QCOMPARE(helpTab.top(), tabs.top());
    QCOMPARE(helpTab.size(), QSize(140, 40));
    QCOMPARE(calculator.height(), 40);
    // Both tabs lie in the left half of the strip.
    QVERIFY(helpTab.right() < tabs.center().x());
}

void TestLensMainWindow::tabStripHidesWhateverTheFlag_data()
{
    QTest::addColumn<bool>("flag");
    QTest::newRow("true hides the tab strip") << true;
    QTest::newRow("false hides it too") << false;
}

void TestLensMainWindow::tabStripHidesWhateverTheFlag()
{
    QFETCH(bool, flag);
    CPendrikMainWnd window;
    window.show();
    QVERIFY(tabFrame(window)->isVisible());
    // Whether given true or false, hideTab hides the strip and both tabs.
    window.hideTab(flag);
    QVERIFY(tabFrame(window)->isHidden());
    QVERIFY(button(window, "pBtnPendrik")->isHidden());
    QVERIFY(button(window, "pBtnAbout")->isHidden());
}

void TestLensMainWindow::sizeModes_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("unselected");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<QString>("border");
    QTest::newRow("large tabs are 40 high with 32 pixel icons")
        << true << 40 << 32 << QStringLiteral("Tab/TabSelect.png")
        << QStringLiteral("Tab/TabUnselect.png") << QStringLiteral("Tab/tab_bg.png")
        << QStringLiteral("border-width:58px 58px 58px 58px");
    QTest::newRow("small tabs are 23 high without icons")
        << false << 23 << 16 << QStringLiteral("Tab/SubTabSelect.png")
        << QStringLiteral("Tab/SubTabUnselect.png") << QStringLiteral("Tab/Subtab_bg.png")
        << QStringLiteral("border-width:23px 58px 58px 58px");
}

void TestLensMainWindow::sizeModes()
{
    QFETCH(bool, large);
    QFETCH(int, height);
    QFETCH(int, iconSize);
    QFETCH(QString, selected);
    QFETCH(QString, unselected);
    QFETCH(QString, strip);
    QFETCH(QString, border);
    CPendrikMainWnd window;
    window.changeSize(!large);
    // Switching to the other mode first means this call changes the mode rather than starting from
    // the window's initial state.
    window.changeSize(large);
    QCOMPARE(window.isLargeMode(), large);
    QCOMPARE(tabFrame(window)->minimumHeight(), height);
    QVERIFY(tabFrame(window)->styleSheet().contains(strip));
    QVERIFY(window.styleSheet().contains(QStringLiteral("QMainWindow#CPendrikMainWndClass")));
    QVERIFY(window.styleSheet().contains(QStringLiteral(":/images/Dialog/dialog_bg2.png")));
    QVERIFY(window.styleSheet().contains(border));
    for (const char *name : {"pBtnPendrik", "pBtnAbout"}) {
        QPushButton *tab = button(window, name);
        QCOMPARE(tab->minimumHeight(), height);
        QCOMPARE(tab->maximumHeight(), height);
        QCOMPARE(tab->iconSize(), QSize(iconSize, iconSize));
        // Icons only in large mode; the small tabs keep a 16 pixel icon size but no icon.
        QCOMPARE(tab->icon().isNull(), !large);
    }
    QVERIFY(button(window, "pBtnPendrik")->styleSheet().contains(selected));
    QVERIFY(button(window, "pBtnAbout")->styleSheet().contains(unselected));
    // Choosing the calculator tab keeps the mode's styles.
    window.OnBtnClickedAdjust();
    QVERIFY(button(window, "pBtnPendrik")->styleSheet().contains(selected));
}

void TestLensMainWindow::helpWithoutManualSaysSo_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1 on the window") << true;
    QTest::newRow("the menu's Help") << false;
}

void TestLensMainWindow::helpWithoutManualSaysSo()
{
    QFETCH(bool, byKey);
    CPendrikMainWnd window;
    window.show();
    if (byKey) {
        QTest::keyClick(&window, Qt::Key_F1);
    } else {
        // The caller owns the returned menu, so unique_ptr deletes it at the end of the branch.
        std::unique_ptr<QMenu> menu(window.createAboutMenu());
        QAction *help = menu->findChild<QAction *>(QStringLiteral("actionHelp"));
        QVERIFY(help);
        QCOMPARE(help->text(), QStringLiteral("Help"));
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(!help->icon().isNull());
        help->trigger();
    }
    const QList<CWarningDlg::Shown> shown = CWarningDlg::History();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Info"));
    QCOMPARE(shown.first().text, QStringLiteral("Can not find Manual."));
}

void TestLensMainWindow::helpTabRunsItsMenu()
{
    CPendrikMainWnd window;
    window.show();
    QStringList offered;
    // The menu runs modally at the cursor; a queued call answers it.
    QTimer::singleShot(0, &window, [&offered] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            offered << action->text();
        // The first action is Help, which shows the missing-manual message.
        menu->actions().first()->trigger();
        menu->close();
    });
    QTest::mouseClick(button(window, "pBtnAbout"), Qt::LeftButton);
    QTRY_COMPARE(offered, (QStringList{QStringLiteral("Help"), QStringLiteral("Version")}));
    QTRY_COMPARE(CWarningDlg::History().size(), 1);
    QCOMPARE(CWarningDlg::History().first().text, QStringLiteral("Can not find Manual."));
}

void TestLensMainWindow::versionShowsTheAboutBox()
{
    CPendrikMainWnd window;
    window.show();
    QString shownDialog;
    QWidget *shownParent = nullptr;
    // Queued before the trigger, since the about box is modal; rejecting it ends its loop.
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownDialog = dialog->objectName();
        shownParent = dialog->parentWidget();
        dialog->reject();
    });
    std::unique_ptr<QMenu> menu(window.createAboutMenu());
    menu->findChild<QAction *>(QStringLiteral("actionVersion"))->trigger();
    QTRY_COMPARE(shownDialog, QStringLiteral("CDlgAbout"));
    // The about box is parented to the main window.
    QCOMPARE(shownParent, &window);
}

void TestLensMainWindow::declinedCloseKeepsTheWindow()
{
    // Every message is answered with 0, declining the close.
    answerMessages(0);
    CPendrikMainWnd window;
    window.show();
    // close() returns false because the window ignored the close event.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    const QList<CWarningDlg::Shown> shown = CWarningDlg::History();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().question);
    QCOMPARE(shown.first().title, QStringLiteral("Confirm"));
    QCOMPARE(shown.first().text, QStringLiteral("Sure to close software"));
}

void TestLensMainWindow::embeddedCloseClosesTheHostOnly()
{
    QDialog host;
    auto *layout = new QGridLayout(&host);
    auto *window = new CPendrikMainWnd(&host);
    layout->addWidget(window, 0, 0);
    window->showTitleBar(true);
    host.show();
    // Records any start of quitting, which must not happen here.
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

    QTest::mouseClick(button(*window->titleBar(), "pBtnTitleClose"), Qt::LeftButton);
    QTRY_VERIFY(!host.isVisible());
    // The title bar's close button rejects the host dialog.
    QCOMPARE(host.result(), int(QDialog::Rejected));
    // No "Sure to close software": the host decides about its program.
    QVERIFY(CWarningDlg::History().isEmpty());
    // The host is hidden but the library window itself is not.
    QVERIFY(!window->isHidden());
    QCOMPARE(quitting.count(), 0);
}

void TestLensMainWindow::confirmedCloseQuits()
{
    answerMessages(1);
    CPendrikMainWnd window;
    window.show();
    // The quit goes to the application as a queued call.
    QueuedCallCounter counter;
    // The filter sees every event sent to the application object.
    qApp->installEventFilter(&counter);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    // Nothing yet right after close: the quit is queued, and QTRY_COMPARE processes events until
    // it is delivered.
    QCOMPARE(counter.calls, 0);
    QTRY_COMPARE(counter.calls, 1);
    qApp->removeEventFilter(&counter);
    // The one confirmation that close showed and the responder answered with 1.
    QCOMPARE(CWarningDlg::History().size(), 1);
}

QTEST_MAIN(TestLensMainWindow)
#include "tst_lens_main_window.moc"
