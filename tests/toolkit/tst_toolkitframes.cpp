// The toolkit's frameless windows: moved and maximised by the title strip, the geometry they
// restore, and the GUI locale made the default.
#include <FancyTitle.h>
#include <GuiInit.h>
#include <WidgetSizeFactory.h>

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace KavrinGUIToolkit;

namespace {

// A frameless window with a title strip on top, as the program's windows are.
struct FramelessWindow
{
    // This builds the window: frameless flag, a margin-free layout with a 28-pixel title strip on
    // top and a stretch below, then a fixed geometry. The window is shown and the constructor
    // waits for it to be exposed, so mouse events and geometry changes take effect.
    FramelessWindow()
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        title = new CFancyTitle(&window);
        title->setFixedHeight(28);
        layout->addWidget(title);
        // The stretch keeps the title strip pinned to the top, however tall the window is.
        layout->addStretch(1);
        window.setGeometry(100, 100, 600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    CFancyTitle *title = nullptr;
};

} // namespace

class TestToolkitFrames : public QObject
{
    Q_OBJECT

private slots:
    void dragOnTheTitleMovesTheWindow();
    void doubleClickMaximisesAndRestores();
    void doubleClickHandedToASubclassDoesNothing_data();
    void doubleClickHandedToASubclassDoesNothing();
    void restoreBringsBackTheFormerGeometry();
    void independentWindowIsTheTopLevel();
    void guiLocaleBecomesTheDefault();
};

void TestToolkitFrames::dragOnTheTitleMovesTheWindow()
{
    FramelessWindow f;
    const QPoint before = f.window.pos();
    // A press at (50,10) and a move to (90,40) give a drag of (40,30), which the window must
    // follow. The move event is built by hand so it carries the held left button and a global
    // position.
    QTest::mousePress(f.title, Qt::LeftButton, {}, QPoint(50, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 40), f.title->mapToGlobal(QPointF(90, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.title, &move);
    QTest::mouseRelease(f.title, Qt::LeftButton, {}, QPoint(90, 40));
    QCOMPARE(f.window.pos(), before + QPoint(40, 30));
}

void TestToolkitFrames::doubleClickMaximisesAndRestores()
{
    FramelessWindow f;
    // The spy counts size-status changes. Each of the two double clicks below must emit once.
    QSignalSpy changed(f.title, &CFancyTitle::SignalWndSizeStatusChanged);
    QTest::mouseDClick(f.title, Qt::LeftButton, {}, QPoint(50, 10));
    // QTRY_VERIFY polls, since the window system may apply the maximise after the click returns.
    QTRY_VERIFY(CWidgetSizeFactory::IsMaximized(&f.window));
    QTest::mouseDClick(f.title, Qt::LeftButton, {}, QPoint(50, 10));
    QTRY_VERIFY(!CWidgetSizeFactory::IsMaximized(&f.window));
    QCOMPARE(changed.count(), 2);
}

void TestToolkitFrames::doubleClickHandedToASubclassDoesNothing_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("button");
    // Neither a left double click with double click switched off, nor a right double click with it
    // on, may maximise or emit.
    QTest::newRow("double click switched off") << false << int(Qt::LeftButton);
    QTest::newRow("a right-button double click") << true << int(Qt::RightButton);
}

void TestToolkitFrames::doubleClickHandedToASubclassDoesNothing()
{
    QFETCH(bool, enabled);
    QFETCH(int, button);
    FramelessWindow f;
    f.title->SetOpenDoubleClickEnable(enabled);
    QSignalSpy changed(f.title, &CFancyTitle::SignalWndSizeStatusChanged);
    QTest::mouseDClick(f.title, Qt::MouseButton(button), {}, QPoint(50, 10));
    QVERIFY(!f.window.isMaximized());
    QCOMPARE(changed.count(), 0);
}

void TestToolkitFrames::restoreBringsBackTheFormerGeometry()
{
    FramelessWindow f;
    // The normal geometry is recorded before maximising, so the restore can be compared with it.
    const QRect normal = f.window.geometry();
    CWidgetSizeFactory::ShowMaximized(&f.window);
    QTRY_VERIFY(f.window.isMaximized());
    // Maximised, the window must fill the screen's available geometry exactly.
    QTRY_COMPARE(f.window.geometry(), f.window.screen()->availableGeometry());
    CWidgetSizeFactory::ShowNormal(&f.window);
    // ShowNormal without a size must bring back the geometry recorded before maximising.
    QTRY_COMPARE(f.window.geometry(), normal);
    CWidgetSizeFactory::ShowMaximized(&f.window);
    // Given a size, ShowNormal must restore to 500x300 instead of the former 600x400; only the
    // size is checked.
    CWidgetSizeFactory::ShowNormal(&f.window, QSize(500, 300));
    QTRY_COMPARE(f.window.size(), QSize(500, 300));
}

void TestToolkitFrames::independentWindowIsTheTopLevel()
{
    FramelessWindow f;
    // deep is a child of the title, so the window deletes it.
    auto *deep = new QWidget(f.title);
    // A nested widget and the window itself must both give the top-level window, and nullptr must
    // give nullptr.
    QCOMPARE(CWidgetSizeFactory::GetIndependentWindow(deep), &f.window);
    QCOMPARE(CWidgetSizeFactory::GetIndependentWindow(&f.window), &f.window);
    QCOMPARE(CWidgetSizeFactory::GetIndependentWindow(nullptr), nullptr);
}

void TestToolkitFrames::guiLocaleBecomesTheDefault()
{
    // A default-constructed QLocale captures the current default, so it can be put back at the end
    // for later tests in the same process.
    const QLocale before;
    InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China));
    // After InitGuiLocale, QLocale's process-wide default must be the given locale, and
    // GuiLocale() must return it too.
    QCOMPARE(QLocale().language(), QLocale::Chinese);
    QCOMPARE(GuiLocale().territory(), QLocale::China);
    InitGuiLocale(before);
}

QTEST_MAIN(TestToolkitFrames)
#include "tst_toolkitframes.moc"
