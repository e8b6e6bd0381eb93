// The lens library's geometry helpers: points and rectangles kept on the screen, sizes fitted,
// rounded regions and cached pictures.
#include "LensTestSupport.h"

#include <GeometryTools.h>

#include <QPixmapCache>
#include <QWidget>
#include <QtTest>

using namespace pendrik;

// Registers the list type with Qt's meta-type system, so QTest::addColumn and QFETCH can carry a
// list of screens in a data row.
Q_DECLARE_METATYPE(QList<pendrik::ScreenArea>)

class TestLensGeometryTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constrainToAvailable_data();
    void constrainToAvailable();
    void constrainOnTheRealScreenKeepsFreePoints();
    void keepRectOnScreen_data();
    void keepRectOnScreen();
    void fitSize_data();
    void fitSize();
    void roundedRegions_data();
    void roundedRegions();
    void cachedPixmap();

private:
    lenstest::PerTestProgramFolder m_programFolder;
};

void TestLensGeometryTools::init()
{
    m_programFolder.start();
}

void TestLensGeometryTools::cleanup()
{
    m_programFolder.stop();
}

namespace {

// Pairs a screen's full rectangle with the part of it not covered by task bars, in the order
// ScreenArea declares them.
ScreenArea screen(const QRect &full, const QRect &available)
{
    return ScreenArea{full, available};
}

} // namespace

// QRect's right and bottom are the last pixel inside it (left + width - 1), so an available area
// of 1280 x 984 has 983 as its last free row. A point over a bar is moved to the nearest free row
// or column of the screen it lies on.
void TestLensGeometryTools::constrainToAvailable_data()
{
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("expected");

    const QRect full(0, 0, 1280, 1024);
    const ScreenArea bottomBar = screen(full, QRect(0, 0, 1280, 984));
    QTest::newRow("a cursor on a bottom task bar keeps x and goes to the last free row")
        << QList<ScreenArea>{bottomBar} << QPoint(300, 1000) << QPoint(300, 983);
    QTest::newRow("a cursor over the free area stays")
        << QList<ScreenArea>{bottomBar} << QPoint(300, 500) << QPoint(300, 500);
    // The available width is 1240, so the last free column is 0 + 1240 - 1 = 1239. The cursor at x
    // 1260 is pulled back to that column.
    QTest::newRow("a cursor on a right task bar goes to the last free column")
        << QList<ScreenArea>{screen(full, QRect(0, 0, 1240, 1024))} << QPoint(1260, 400)
        << QPoint(1239, 400);
    QTest::newRow("a cursor on a left task bar goes to the first free column")
        << QList<ScreenArea>{screen(full, QRect(40, 0, 1240, 1024))} << QPoint(12, 400)
        << QPoint(40, 400);
    QTest::newRow("a cursor on a top task bar goes to the first free row")
        << QList<ScreenArea>{screen(full, QRect(0, 30, 1280, 994))} << QPoint(700, 10)
        << QPoint(700, 30);
    // The point lies over the bar, but a second screen starts directly below at y 1024. The row
    // expects the point to be left where it is.
    QTest::newRow("a bottom task bar above a second screen lets the cursor pass")
        << QList<ScreenArea>{bottomBar,
                             screen(QRect(0, 1024, 1280, 1024), QRect(0, 1024, 1280, 1024))}
        << QPoint(300, 1000) << QPoint(300, 1000);
    QTest::newRow("a right task bar beside a second screen lets the cursor pass")
        << QList<ScreenArea>{screen(full, QRect(0, 0, 1240, 1024)),
                             screen(QRect(1280, 0, 1024, 768), QRect(1280, 0, 1024, 768))}
        << QPoint(1260, 400) << QPoint(1260, 400);
    // Point (1500, 1010) lies on the second screen, whose free area ends at row 0 + 984 - 1 = 983.
    // The first screen has no bar, yet y still goes to 983.
    QTest::newRow("the task bar of the screen under the cursor counts, not the first one's")
        << QList<ScreenArea>{screen(full, full),
                             screen(QRect(1280, 0, 1280, 1024), QRect(1280, 0, 1280, 984))}
        << QPoint(1500, 1010) << QPoint(1500, 983);
    // With an empty screen list there is nothing to clamp against, so even a point far off any
    // screen comes back unchanged.
    QTest::newRow("without screens the point stays")
        << QList<ScreenArea>{} << QPoint(5000, 5000) << QPoint(5000, 5000);
}

void TestLensGeometryTools::constrainToAvailable()
{
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QPoint, point);
    QFETCH(QPoint, expected);
    QCOMPARE(pendrik::constrainToAvailable(point, screens), expected);
}

// The overload without a screen list reads the real screens through currentScreens. (0, 0) and
// (1279, 1023) are the first and last pixels of the full rectangle.
void TestLensGeometryTools::constrainOnTheRealScreenKeepsFreePoints()
{
    // The test screen (1280 x 1024) has no task bar.
    QCOMPARE(pendrik::constrainToAvailable(QPoint(0, 0)), QPoint(0, 0));
    QCOMPARE(pendrik::constrainToAvailable(QPoint(1279, 1023)), QPoint(1279, 1023));
    QCOMPARE(currentScreens().size(), 1);
    QCOMPARE(currentScreens().first().full, QRect(0, 0, 1280, 1024));
}

// Each rectangle keeps its size and is moved to fit the 1280 x 1024 screen. In the expected
// results the right edge ends at 1079 + 200 - 1 = 1278 and the bottom edge at 923 + 100 - 1 =
// 1022, one pixel short of the screen's last column and row.
void TestLensGeometryTools::keepRectOnScreen_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("a rectangle inside the screen stays")
        << QRect(100, 100, 200, 100) << QRect(100, 100, 200, 100);
    QTest::newRow("past the right edge it moves left, keeping its size")
        << QRect(1200, 100, 200, 100) << QRect(1079, 100, 200, 100);
    QTest::newRow("past the bottom edge it moves up")
        << QRect(100, 1000, 200, 100) << QRect(100, 923, 200, 100);
    QTest::newRow("past both edges it moves left and up")
        << QRect(1200, 1000, 200, 100) << QRect(1079, 923, 200, 100);
}

void TestLensGeometryTools::keepRectOnScreen()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    // The widget is never shown. The expected rectangles assume it resolves to the single 1280 x
    // 1024 test screen.
    QWidget widget;
    QCOMPARE(pendrik::keepRectOnScreen(rect, &widget), expected);
}

// A picture with a side of 0 or less simply gets the box's size. Any other picture is scaled to
// fit inside the box with its proportions kept, filling the box along one side.
void TestLensGeometryTools::fitSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("a picture without width gets the box")
        << QSize(0, 300) << QSize(200, 150) << QSize(200, 150);
    QTest::newRow("a picture without height gets the box")
        << QSize(300, -1) << QSize(200, 150) << QSize(200, 150);
    QTest::newRow("a wide picture fills the box's width")
        << QSize(400, 300) << QSize(200, 200) << QSize(200, 150);
    QTest::newRow("a tall picture fills the box's height")
        << QSize(300, 400) << QSize(200, 200) << QSize(150, 200);
    // The box is 100 wide, so the height becomes 100 * 100 / 333 = 30.03, which is cut to 30
    // rather than rounded.
    QTest::newRow("the other side is cut to a whole number")
        << QSize(333, 100) << QSize(100, 100) << QSize(100, 30);
}

void TestLensGeometryTools::fitSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, expected);
    // Both outputs start at -1, so a call that writes neither of them shows up as (-1, -1) and
    // fails the comparison.
    int w = -1, h = -1;
    pendrik::fitSize(picture.width(), picture.height(), box.width(), box.height(), w, h);
    QCOMPARE(QSize(w, h), expected);
}

// The kind column selects the function in roundedRegions' switch: 0 all corners, 1 left, 2 right,
// 3 top. (99, 49) is the last pixel of the 100 x 50 rectangle.
void TestLensGeometryTools::roundedRegions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");

    // A 100 x 50 rectangle at (0, 0) with corners of radius 10.
    const QPoint topLeft(0, 0), topRight(99, 0), bottomLeft(0, 49), bottomRight(99, 49);
    const QPoint centre(50, 25), leftMiddle(0, 25), topMiddle(50, 0);
    // A local table lets all sixteen rows be listed compactly and turned into QTest rows by one
    // loop.
    struct Row
    {
        const char *name;
        int kind;
        QPoint point;
        bool inside;
    };
    const Row rows[] = {
        {"all round: the top-left corner is cut", 0, topLeft, false},
        {"all round: the bottom-right corner is cut", 0, bottomRight, false},
        {"all round: the middle of the left side stays", 0, leftMiddle, true},
        {"all round: the middle of the top stays", 0, topMiddle, true},
        {"all round: the centre stays", 0, centre, true},
        {"left round: the top-left corner is cut", 1, topLeft, false},
        {"left round: the bottom-left corner is cut", 1, bottomLeft, false},
        {"left round: the top-right corner stays", 1, topRight, true},
        {"left round: the bottom-right corner stays", 1, bottomRight, true},
        {"right round: the top-right corner is cut", 2, topRight, false},
        {"right round: the bottom-right corner is cut", 2, bottomRight, false},
        {"right round: the top-left corner stays", 2, topLeft, true},
        {"top round: the top-left corner is cut", 3, topLeft, false},
        {"top round: the top-right corner is cut", 3, topRight, false},
        {"top round: the bottom-left corner stays", 3, bottomLeft, true},
        {"top round: the bottom-right corner stays", 3, bottomRight, true},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.kind << row.point << row.inside;
}

// Kind 3, and any other value, falls to the default branch, which uses topRoundedRegion.
void TestLensGeometryTools::roundedRegions()
{
    QFETCH(int, kind);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    const QRect rect(0, 0, 100, 50);
    QRegion region;
    switch (kind) {
    case 0:
        region = roundedRegion(rect, 10);
        break;
    case 1:
        region = leftRoundedRegion(rect, 10);
        break;
    case 2:
        region = rightRoundedRegion(rect, 10);
        break;
    default:
        region = topRoundedRegion(rect, 10);
        break;
    }
    // Corner pixels of a rounded side must be cut, while the corners of square sides and the
    // middles of the sides must stay.
    QCOMPARE(region.contains(point), inside);
    // Rounding must cut only the corners: the region still has to reach every edge of the full
    // rectangle.
    QVERIFY(region.boundingRect() == rect);
}

// The cache is cleared first, so the find below can only succeed because of the cachedPixmap call.
// The path itself is the cache key, and an equal cacheKey shows the cache holds the same pixmap
// that was returned. A missing file gives a null pixmap and must leave nothing in the cache.
void TestLensGeometryTools::cachedPixmap()
{
    QPixmapCache::clear();
    const QString path = QStringLiteral(":/images/Pendrik/arrow_up_down.png");
    const QPixmap first = pendrik::cachedPixmap(path);
    QCOMPARE(first.size(), QSize(14, 36));
    QPixmap cached;
    QVERIFY(QPixmapCache::find(path, &cached));
    QCOMPARE(cached.cacheKey(), first.cacheKey());

    const QString missing = QStringLiteral(":/images/Pendrik/no-such-picture.png");
    QVERIFY(pendrik::cachedPixmap(missing).isNull());
    QVERIFY(!QPixmapCache::find(missing, &cached));
}

// QTEST_MAIN builds a full application object, which QWidget and QPixmap need.
QTEST_MAIN(TestLensGeometryTools)
#include "tst_lens_geometry_tools.moc"
