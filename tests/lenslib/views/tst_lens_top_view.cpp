/*
 * Checks the top view widget through the text nodes, handle and scene items it exposes by object
 * name. Each test builds a TopView, which sizes and shows the view at 385 x 300 so every expected
 * pixel and figure below follows from that geometry. The test then feeds an angle and distances
 * through setHorizontalAngle and DistanceChanged, or moves the handle with dragTo, and compares
 * the displayed strings. The free function collectDebug, installed as the process-wide message
 * handler, gathers the view's debug lines into g_debugLines; init clears the list and cleanup
 * removes the handler so nothing carries over between tests.
 */
#include "LensTestSupport.h"
#include "SimulationProbe.h"

#include <CHorizontalSimulate.h>
#include <CSimulateTextNode.h>

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QtTest>

#include <cmath>

using lenstest::arrowItem;

namespace {

// A top view of 385 x 300 pixels: margins 30, 30, 55, 40 leave a usable
// width of 300; the apex is at (30, 145), the middle of the wedge at
// x = 180, its right end at x = 330, the bottom line at y = 260.
constexpr int kWidth = 385;
constexpr int kHeight = 300;

// Global because a Qt message handler is a plain function pointer and cannot carry its own state.
QStringList g_debugLines;

void collectDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Only debug-level lines with this prefix are kept, so other debug output cannot upset the
    // exact list comparison in eachDragWritesOneDebugLine.
    if (type == QtDebugMsg && message.startsWith(QLatin1String("wuz---m_fMoveArrowPos")))
        g_debugLines << message;
}

class TopView
{
public:
    TopView()
    {
        // Resized before it is shown, so the first layout already uses the 385 x 300 size the
        // expected numbers assume.
        view.resize(kWidth, kHeight);
        view.show();
    }
    QString value(const char *node) const
    {
        // Found by object name anywhere under the view; tests compare the formatted text, not the
        // underlying numbers.
        return view.findChild<CSimulateTextNode *>(QString::fromLatin1(node))->value();
    }
    CUnidimensionalArrowNode *arrow() const { return arrowItem(&view, "m_pMoveArrow"); }
    // Moves the handle with setPos rather than mouse events; y is passed as 0 because the tests
    // check that the view puts the handle back on its own row.
    void dragTo(double x) { arrow()->setPos(QPointF(x, 0)); }

    CHorizontalSimulate view;
};

} // namespace

// The top view: its defaults, the cross-section handle and its range, the
// widths it shows for the angle and distances it is given.
class TestLensTopView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstResizeShowsTheDefaults();
    void wedgeFollowsTheSizeOnly();
    void crossSectionRunsFromTheNearToTheFarEdge_data();
    void crossSectionRunsFromTheNearToTheFarEdge();
    void widthsAboveAThousandMetresShowWholeNumbers();
    void newAngleShowsWithTheNextDistances();
    void negativeAngleIsIgnored();
    void eachDragWritesOneDebugLine();
    void viewNarrowerThanItsMarginsKeepsItsFraction();

private:
    lenstest::PerTestProgramFolder m_programFolder;
};

void TestLensTopView::init()
{
    m_programFolder.start();
    g_debugLines.clear();
}

void TestLensTopView::cleanup()
{
    qInstallMessageHandler(nullptr);
    m_programFolder.stop();
}

void TestLensTopView::firstResizeShowsTheDefaults()
{
    TopView top;
    QCOMPARE(top.value("m_pAngleText"), QStringLiteral("25"));
    QCOMPARE(top.view.findChild<CSimulateTextNode *>(QStringLiteral("m_pAngleText"))->unit(),
             QStringLiteral("\u00B0"));
    // The handle at 0.6 of the usable width: 25 + (0.6 - 0.5) / 0.5 * 25 m.
    QCOMPARE(top.value("m_pArrowDistanceText"), QStringLiteral("30.0"));
    // 2 * 25 * tan(12.5 degrees) and the same at 50 m and at 30 m.
    QCOMPARE(top.value("m_pNearWidthText"), QStringLiteral("11.1"));
    QCOMPARE(top.value("m_pFarWidthText"), QStringLiteral("22.2"));
    QCOMPARE(top.value("m_pArrowWidthText"), QStringLiteral("13.3"));
    // The handle's left edge is 18 pixels left of its centre: 0.6 * 300 + 30 - 18 = 192.
    QVERIFY(std::fabs(top.arrow()->x() - (300 * 0.6 + 30 - 18)) < 0.01);
    // The handle's row: 300 - 40 - 7 = 253.
    QCOMPARE(top.arrow()->y(), double(kHeight - 40 - 7));
}

void TestLensTopView::wedgeFollowsTheSizeOnly()
{
    TopView top;
    auto *wedge = dynamic_cast<QGraphicsPolygonItem *>(
        lenstest::sceneItem(&top.view, QStringLiteral("m_pWedge")));
    QVERIFY(wedge);
    // The apex at the left margin and the right end at x = 330, reaching 95 pixels above and below
    // the apex's y of 145.
    const QPolygonF expected({QPointF(30, 145), QPointF(330, 50), QPointF(330, 240)});
    QCOMPARE(wedge->polygon(), expected);
    top.view.setHorizontalAngle(80);
    top.view.DistanceChanged(5, 500);
    // Neither an 80 degree angle nor distances of 5 to 500 m move the wedge: its shape depends
    // only on the view's size.
    QCOMPARE(wedge->polygon(), expected);

    // The red cross-section stands on the handle's centre.
    auto *marker = dynamic_cast<QGraphicsLineItem *>(
        lenstest::sceneItem(&top.view, QStringLiteral("m_pMarkerLine")));
    // The marker runs from the bottom line, y = 260, up to the top margin, y = 30, at the handle's
    // left edge plus 18.
    QCOMPARE(marker->line(), QLineF(top.arrow()->x() + 18, 260, top.arrow()->x() + 18, 30));
}

void TestLensTopView::crossSectionRunsFromTheNearToTheFarEdge_data()
{
    QTest::addColumn<double>("dragTo");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("width");
    // Near 15 m and far 22.5 m, 25 degrees: 6.7 m wide near, 10.0 m far.
    QTest::newRow("past the right end it stops on the far edge")
        << 1000.0 << QStringLiteral("22.5") << QStringLiteral("10.0");
    QTest::newRow("before the middle it stops on the near edge")
        << 0.0 << QStringLiteral("15.0") << QStringLiteral("6.7");
    // The centre lands at 30 + 225 = 255, fraction 0.75 of the usable width; (0.75 - 0.5) / 0.5 =
    // 0.5 gives 15 + 0.5 * 7.5 = 18.75 m, shown as 18.8, and 2 * 18.75 * tan(12.5 degrees) = 8.31,
    // shown as 8.3.
    QTest::newRow("three quarters across is half-way between the edges")
        << 30 + 0.75 * 300 - 18 << QStringLiteral("18.8") << QStringLiteral("8.3");
}

void TestLensTopView::crossSectionRunsFromTheNearToTheFarEdge()
{
    QFETCH(double, dragTo);
    TopView top;
    // Distances are set before the drag, so the drag maps onto the 15 to 22.5 m range.
    top.view.DistanceChanged(15, 22.5);
    top.dragTo(dragTo);
    QTEST(top.value("m_pArrowDistanceText"), "distance");
    QTEST(top.value("m_pArrowWidthText"), "width");
    QCOMPARE(top.value("m_pNearWidthText"), QStringLiteral("6.7"));
    QCOMPARE(top.value("m_pFarWidthText"), QStringLiteral("10.0"));
    // However far it is dragged, the handle stays on its row at y = 253.
    QCOMPARE(top.arrow()->y(), double(kHeight - 40 - 7));
}

void TestLensTopView::widthsAboveAThousandMetresShowWholeNumbers()
{
    TopView top;
    top.view.DistanceChanged(3000, 6000);
    // 2 * 3000 * tan(12.5 degrees) = 1330.1 and at 6000 m 2660.3: above a thousand the decimal is
    // dropped.
    QCOMPARE(top.value("m_pNearWidthText"), QStringLiteral("1330"));
    QCOMPARE(top.value("m_pFarWidthText"), QStringLiteral("2660"));
    // The handle keeps its default fraction 0.6: 3000 + 0.2 * 3000 = 3600.
    QCOMPARE(top.value("m_pArrowDistanceText"), QStringLiteral("3600"));
}

void TestLensTopView::newAngleShowsWithTheNextDistances()
{
    TopView top;
    top.view.setHorizontalAngle(40);
    // Setting the angle alone does not change the shown angle; it appears only once new distances
    // arrive.
    QCOMPARE(top.value("m_pAngleText"), QStringLiteral("25"));
    top.view.DistanceChanged(25, 50);
    QCOMPARE(top.value("m_pAngleText"), QStringLiteral("40"));
    // 2 * 25 * tan(20 degrees).
    QCOMPARE(top.value("m_pNearWidthText"), QStringLiteral("18.2"));
}

void TestLensTopView::negativeAngleIsIgnored()
{
    TopView top;
    top.view.setHorizontalAngle(40);
    // The negative value does not replace the 40 stored just before.
    top.view.setHorizontalAngle(-1);
    top.view.DistanceChanged(25, 50);
    QCOMPARE(top.value("m_pAngleText"), QStringLiteral("40"));
}

void TestLensTopView::eachDragWritesOneDebugLine()
{
    TopView top;
    // Installed after the view is built, so only the lines from the two drags and the resize are
    // collected.
    qInstallMessageHandler(collectDebug);
    top.dragTo(1000);
    top.dragTo(0);
    top.view.resize(500, 320);
    qInstallMessageHandler(nullptr);
    // Dragging to 1000 clamps to the right end, fraction 1.0, and dragging to 0 clamps to the
    // middle, 0.5; the resize adds no line.
    QCOMPARE(g_debugLines, (QStringList{QStringLiteral("wuz---m_fMoveArrowPos:1.000000"),
                                        QStringLiteral("wuz---m_fMoveArrowPos:0.500000")}));
}

void TestLensTopView::viewNarrowerThanItsMarginsKeepsItsFraction()
{
    TopView top;
    // 60 pixels is less than the 30 + 55 pixels of left and right margin, so the usable width is
    // negative.
    top.view.resize(60, 100);
    qInstallMessageHandler(collectDebug);
    top.dragTo(20);
    qInstallMessageHandler(nullptr);
    QVERIFY(g_debugLines.isEmpty());
    // The handle keeps its default fraction 0.6, so the distance is still 30.0 m.
    QCOMPARE(top.value("m_pArrowDistanceText"), QStringLiteral("30.0"));
}

// Creates the application and runs each private slot as a test, calling init before and cleanup
// after each.
QTEST_MAIN(TestLensTopView)
#include "tst_lens_top_view.moc"
