/*
 * Tests the frameless window's title bar on a 1280 x 1024 test screen: its layout, its button
 * pictures and the maximise, restore and drag behaviour. Each test builds a fresh TitleBarHost and
 * drives the bar with simulated mouse events. It then reads back the host window's geometry and
 * the max/restore button's style sheet. init and cleanup start and stop a per-test program folder
 * around every test.
 */
#include "LensTestSupport.h"
#include "TitleBarHost.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QtTest>

// The title bar on the 1280 x 1024 test screen.
class TestLensTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void barHoldsIconNameAndButtons();
    void buttonsShowTheirPictures();
    void buttonsAreGlyphsOnTheDarkBar();
    void backgroundFillsTheBar();
    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void aWindowSizedToTheFreeAreaIsRestored();
    void dragMovesTheWindowWithTheCursor();
    void dragBelowTheScreenKeepsTheGrabPointOnTheLastRow();
    void releaseEndsTheDrag();
    void noDragWhileMaximised();
    void noDragOfAFullScreenWindow();
    void aFullScreenWindowStartsWithTheRestoreButton();
    void closeAndMinimise();

private:
    // Started in init and stopped in cleanup, so each test gets its own program folder.
    lenstest::PerTestProgramFolder m_programFolder;
};

void TestLensTitleBar::init()
{
    m_programFolder.start();
}

void TestLensTitleBar::cleanup()
{
    m_programFolder.stop();
}

namespace {

// Tells which picture a button shows by searching its style sheet for the resource url. A base
// name and its "_hover" variant can both match the same button, one for the normal state and one
// for hover.
bool names(const QPushButton *button, const char *picture)
{
    return button->styleSheet().contains(
        QStringLiteral("url(:/images/title/%1.png)").arg(QLatin1String(picture)));
}

} // namespace

void TestLensTitleBar::barHoldsIconNameAndButtons()
{
    TitleBarHost host;
    QPushButton *icon = host.button("pBtnTitleIcon");
    QCOMPARE(icon->size(), QSize(32, 32));
    QCOMPARE(icon->focusPolicy(), Qt::NoFocus);
    QVERIFY(icon->styleSheet().contains(QStringLiteral(":/images/Pendrik/Cameralens.png")));
    for (const char *name : {"pBtnTitleMinimize", "pBtnTitleMaxRestore", "pBtnTitleClose"}) {
        QPushButton *button = host.button(name);
        QVERIFY2(button, name);
        QCOMPARE(button->size(), QSize(20, 20));
        QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
    }
    // Minimise, maximise and close, left to right, right of the name.
    const QLabel *label = host.title()->findChild<QLabel *>(QStringLiteral("pLabelTitle"));
    QCOMPARE(label->text(), QStringLiteral("Pendrik"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(icon->x() < label->x());
    QVERIFY(label->x() < host.button("pBtnTitleMinimize")->x());
    QVERIFY(host.button("pBtnTitleMinimize")->x() < host.maxButton()->x());
    QVERIFY(host.maxButton()->x() < host.button("pBtnTitleClose")->x());
}

void TestLensTitleBar::buttonsShowTheirPictures()
{
    TitleBarHost host;
    QVERIFY(names(host.button("pBtnTitleMinimize"), "mini"));
    QVERIFY(names(host.button("pBtnTitleMinimize"), "mini_hover"));
    QVERIFY(names(host.button("pBtnTitleClose"), "close"));
    QVERIFY(names(host.button("pBtnTitleClose"), "close_hover"));
    // Before any toggle, the max button offers maximising ("full-screen") and not the restore
    // picture ("back").
    QVERIFY(names(host.maxButton(), "full-screen"));
    QVERIFY(names(host.maxButton(), "full-screen_hover"));
    QVERIFY(!names(host.maxButton(), "back"));
}

void TestLensTitleBar::buttonsAreGlyphsOnTheDarkBar()
{
    // The skin's button face (light, padded) applies to every toolkit
    // button of the process, the title bar's included.
    QFile controls(
        QStringLiteral(VARNEL_SOURCE_DIR "/toolkit/skin/qss/KavrinGUIToolkit/Controls.qss"));
    // The skin must be applied before the host is built, so the title bar's buttons are created
    // under it.
    QVERIFY(controls.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(controls.readAll()));
    TitleBarHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window()));
    const QImage shot = host.title()->grab().toImage();
    // Cleared right after the grab so that later tests in this process do not inherit the skin.
    qApp->setStyleSheet(QString());
    // The corners of each picture are transparent: the dark bar shows
    // there, not a pale square.
    for (const char *name :
         {"pBtnTitleIcon", "pBtnTitleMinimize", "pBtnTitleMaxRestore", "pBtnTitleClose"}) {
        const QPushButton *button = host.button(name);
        // Pixel (1,1) of each button, mapped into the bar's grab, is a corner of its picture.
        const QPoint corner = button->mapTo(host.title(), QPoint(1, 1));
        QVERIFY2(qGray(shot.pixel(corner)) < 100, name);
    }
}

void TestLensTitleBar::backgroundFillsTheBar()
{
    TitleBarHost host;
    CWindowTitle *bar = host.title();
    QVERIFY(bar->autoFillBackground());
    const QPixmap texture = bar->palette().brush(QPalette::Window).texture();
    QVERIFY(!texture.isNull());
    // The texture is sized to the bar, so one copy covers the whole bar with no tiling.
    QCOMPARE(texture.size(), bar->size());
    const QImage shot = bar->grab().toImage();
    // The dark picture shows behind the white name.
    QVERIFY(qGray(shot.pixel(bar->width() / 3, bar->height() / 2)) < 100);
}

void TestLensTitleBar::maximiseAndRestore_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("the button maximises and restores") << false;
    QTest::newRow("a double-click on the bar maximises and restores") << true;
}

void TestLensTitleBar::maximiseAndRestore()
{
    QFETCH(bool, doubleClick);
    TitleBarHost host;
    // Both rows run the same sequence and differ only in how the toggle is triggered: a
    // double-click on an empty part of the bar, or a click on the max button.
    const auto toggle = [&] {
        if (doubleClick)
            QTest::mouseDClick(host.title(), Qt::LeftButton, {}, QPoint(200, 10));
        else
            QTest::mouseClick(host.maxButton(), Qt::LeftButton);
    };

    toggle();
    // Maximised means the whole 1280 x 1024 screen at the origin, with the button switched to the
    // restore picture.
    QCOMPARE(host.window().size(), QSize(1280, 1024));
    QCOMPARE(host.window().pos(), QPoint(0, 0));
    QVERIFY(names(host.maxButton(), "back"));
    QVERIFY(!names(host.maxButton(), "full-screen"));

    toggle();
    QCOMPARE(host.window().size(), QSize(1024, 768));
    // The restored window is fixed at 1024 x 768: its minimum and maximum sizes both equal that
    // size.
    QCOMPARE(host.window().minimumSize(), QSize(1024, 768));
    QCOMPARE(host.window().maximumSize(), QSize(1024, 768));
    // Restoring centres the window: 1280 / 2 - 512 = 128 and 1024 / 2 - 384 = 128, so it sits at
    // (128, 128).
    QCOMPARE(host.window().pos(), QPoint(1280 / 2 - 512, 1024 / 2 - 384));
    QVERIFY(names(host.maxButton(), "full-screen"));

    // A third toggle checks that the cycle repeats once it has been restored.
    toggle();
    QCOMPARE(host.window().size(), QSize(1280, 1024));
}

void TestLensTitleBar::aWindowSizedToTheFreeAreaIsRestored()
{
    // The window starts already covering the full screen at the origin, so it is treated as
    // maximised and the first click restores it.
    TitleBarHost host(QSize(1280, 1024), QPoint(0, 0));
    QTest::mouseClick(host.maxButton(), Qt::LeftButton);
    QCOMPARE(host.window().size(), QSize(1024, 768));
    QVERIFY(names(host.maxButton(), "full-screen"));
}

void TestLensTitleBar::dragMovesTheWindowWithTheCursor()
{
    TitleBarHost host;
    const QPoint grab = host.title()->mapToGlobal(QPoint(300, 10));
    QTest::mousePress(host.title(), Qt::LeftButton, {}, QPoint(300, 10));
    host.dragTo(grab + QPoint(40, 25));
    // The window moves by the cursor's offset from the grab point: (50, 60) + (40, 25) = (90, 85).
    QCOMPARE(host.window().pos(), QPoint(90, 85));
    host.dragTo(grab + QPoint(-30, 100));
    // The offset is taken from the original grab point, not from the last move: (50, 60) + (-30,
    // 100) = (20, 160).
    QCOMPARE(host.window().pos(), QPoint(20, 160));
    QTest::mouseRelease(host.title(), Qt::LeftButton, {}, host.title()->mapFromGlobal(grab));
}

void TestLensTitleBar::dragBelowTheScreenKeepsTheGrabPointOnTheLastRow()
{
    TitleBarHost host;
    const QPoint inWindow = host.title()->mapTo(&host.window(), QPoint(300, 10));
    QTest::mousePress(host.title(), Qt::LeftButton, {}, QPoint(300, 10));
    // The cursor lands below the screen's last row (y 1023 on a 1024-high screen).
    host.dragTo(QPoint(500, 1100));
    // x follows the cursor, but y is held so that the grabbed point stays on row 1023.
    QCOMPARE(host.window().pos(), QPoint(500, 1023) - inWindow);
}

void TestLensTitleBar::releaseEndsTheDrag()
{
    TitleBarHost host;
    const QPoint grab = host.title()->mapToGlobal(QPoint(300, 10));
    QTest::mousePress(host.title(), Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseRelease(host.title(), Qt::LeftButton, {}, QPoint(300, 10));
    host.dragTo(grab + QPoint(40, 25));
    // After the release, the drag leaves the window at its starting position (50, 60).
    QCOMPARE(host.window().pos(), QPoint(50, 60));
}

void TestLensTitleBar::noDragWhileMaximised()
{
    TitleBarHost host;
    QTest::mouseClick(host.maxButton(), Qt::LeftButton);
    QCOMPARE(host.window().pos(), QPoint(0, 0));
    const QPoint grab = host.title()->mapToGlobal(QPoint(300, 10));
    QTest::mousePress(host.title(), Qt::LeftButton, {}, QPoint(300, 10));
    host.dragTo(grab + QPoint(40, 25));
    // While maximised, a press and drag on the bar leave the window at the origin.
    QCOMPARE(host.window().pos(), QPoint(0, 0));
}

void TestLensTitleBar::noDragOfAFullScreenWindow()
{
    TitleBarHost host;
    host.window().showFullScreen();
    QVERIFY(host.window().isFullScreen());
    const QPoint before = host.window().pos();
    const QPoint grab = host.title()->mapToGlobal(QPoint(300, 10));
    QTest::mousePress(host.title(), Qt::LeftButton, {}, QPoint(300, 10));
    host.dragTo(grab + QPoint(40, 25));
    QCOMPARE(host.window().pos(), before);
}

void TestLensTitleBar::aFullScreenWindowStartsWithTheRestoreButton()
{
    // A bare frameless window is put into full screen before the title bar exists. This checks the
    // bar's starting state rather than a state it reached through a toggle.
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.showFullScreen();
    CWindowTitle title(&window);
    auto *button = title.findChild<QPushButton *>(QStringLiteral("pBtnTitleMaxRestore"));
    QVERIFY(names(button, "back"));
    QVERIFY(names(button, "back_hover"));
}

void TestLensTitleBar::closeAndMinimise()
{
    TitleBarHost host;
    QTest::mouseClick(host.button("pBtnTitleMinimize"), Qt::LeftButton);
    QVERIFY(host.window().isMinimized());
    // The window is shown normally again so that the close button can be clicked on a visible
    // window.
    host.window().showNormal();
    QTest::mouseClick(host.button("pBtnTitleClose"), Qt::LeftButton);
    QVERIFY(!host.window().isVisible());
}

QTEST_MAIN(TestLensTitleBar)
#include "tst_lens_titlebar.moc"
