/*
 * Helpers for placing windows and drawing them. currentScreens lists the primary screen first,
 * which constrainToAvailable relies on for points that lie off every screen. That function finds
 * the task bar by which corners of the full screen area lie in the free area, and moves a point
 * off the bar unless a neighbouring screen's free area continues past that edge. The rest fit
 * picture sizes, order rows and rectangles, read pictures through Qt's pixmap cache and build
 * rounded window regions from rectangles and circles.
 */
#include "GeometryTools.h"

#include <QGuiApplication>
#include <QImage>
#include <QModelIndex>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

namespace pendrik {

QPoint pointDifference(const QPoint &a, const QPoint &b)
{
    return QPoint(a.x() - b.x(), a.y() - b.y());
}

QList<ScreenArea> currentScreens()
{
    QList<ScreenArea> screens;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // With no primary screen the list still holds the others, and its first entry is then just the
    // first screen Qt reports.
    if (primary)
        screens.append({primary->geometry(), primary->availableGeometry()});
    const QList<QScreen *> all = QGuiApplication::screens();
    for (const QScreen *screen : all) {
        if (screen != primary)
            screens.append({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}

QPoint constrainToAvailable(const QPoint &globalPos)
{
    return constrainToAvailable(globalPos, currentScreens());
}

namespace {

bool someAvailableCoversRow(const QList<ScreenArea> &screens, int y)
{
    for (const ScreenArea &s : screens) {
        if (y >= s.available.top() && y <= s.available.bottom())
            return true;
    }
    return false;
}

bool someAvailableCoversColumn(const QList<ScreenArea> &screens, int x)
{
    for (const ScreenArea &s : screens) {
        if (x >= s.available.left() && x <= s.available.right())
            return true;
    }
    return false;
}

} // namespace

QPoint constrainToAvailable(const QPoint &p, const QList<ScreenArea> &screens)
{
    if (screens.isEmpty())
        return p;
    for (const ScreenArea &s : screens) {
        if (s.available.contains(p))
            return p;
    }
    // The screen under the point, or the primary one when the point is off
    // every screen.
    ScreenArea at = screens.first();
    for (const ScreenArea &s : screens) {
        if (s.full.contains(p)) {
            at = s;
            break;
        }
    }
    const QRect &A = at.available;
    const QRect &S = at.full;
    // Both top corners free means the bar runs along the bottom. Full 0,0 1920x1080 and free 0,0
    // 1920x1040: (500,1060) becomes (500,1039) unless another screen's free area covers row 1080.
    if (A.contains(S.topLeft()) && A.contains(S.topRight())) {
        // Task bar at the bottom.
        if (someAvailableCoversRow(screens, S.bottom() + 1))
            return p;
        return QPoint(p.x(), A.bottom());
    }
    if (A.contains(S.topLeft()) && A.contains(S.bottomLeft())) {
        // Task bar on the right.
        if (someAvailableCoversColumn(screens, S.right() + 1))
            return p;
        return QPoint(A.right(), p.y());
    }
    if (A.contains(S.topRight()) && A.contains(S.bottomRight())) {
        // Task bar on the left.
        if (someAvailableCoversColumn(screens, S.left() - 1))
            return p;
        return QPoint(A.left(), p.y());
    }
    // Task bar at the top.
    if (someAvailableCoversRow(screens, S.top() - 1))
        return p;
    return QPoint(p.x(), A.top());
}

QRect keepRectOnScreen(const QRect &rect, const QWidget *widget)
{
    // A null widget uses the primary screen; with no screen at all the rect comes back unchanged.
    const QScreen *screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect area = screen->geometry();
    QRect moved = rect;
    // QRect::right() is left + width - 1, so the moved rect ends one pixel inside: area right 1919
    // and width 200 give left 1719, right 1918. The left and top edges are never checked.
    if (moved.right() > area.right())
        moved.moveLeft(area.right() - moved.width());
    if (moved.bottom() > area.bottom())
        moved.moveTop(area.bottom() - moved.height());
    return moved;
}

void fitSize(int w, int h, int boxWidth, int boxHeight, int &outWidth, int &outHeight)
{
    if (w <= 0 || h <= 0) {
        outWidth = boxWidth;
        outHeight = boxHeight;
        return;
    }
    // 64-bit products: a large picture in a large box must not overflow.
    const qint64 widthAtBoxHeight = qint64(w) * boxHeight / h;
    if (boxWidth > widthAtBoxHeight) {
        outWidth = int(widthAtBoxHeight);
        outHeight = boxHeight;
    } else {
        outWidth = boxWidth;
        outHeight = int(qint64(h) * boxWidth / w);
    }
}

bool rowLess(const QModelIndex &a, const QModelIndex &b)
{
    // Ordering predicates for standard sorting; equal keys compare as not less either way.
    return a.row() < b.row();
}

bool rectXLess(const QRect &a, const QRect &b)
{
    return a.x() < b.x();
}

bool rectYLess(const QRect &a, const QRect &b)
{
    return a.y() < b.y();
}

QPixmap cachedPixmap(const QString &path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    const QImage image(path);
    // A failed read is not cached, so a missing file is tried again on every call.
    if (image.isNull())
        return QPixmap();
    pixmap = QPixmap::fromImage(image, Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

namespace {

QRegion corner(int x, int y, int radius)
{
    // The circle fills the 2r-by-2r square whose top-left is (x, y).
    return QRegion(x, y, 2 * radius, 2 * radius, QRegion::Ellipse);
}

int cornerRight(const QRect &rect, int radius)
{
    // Rect (0,0,100,50) with r = 10 gives 80, so the circle's square spans 80 to 99 and ends at
    // the right edge.
    return rect.x() + rect.width() - 2 * radius;
}

int cornerBottom(const QRect &rect, int radius)
{
    return rect.y() + rect.height() - 2 * radius;
}

} // namespace

QRegion roundedRegion(const QRect &rect, int r)
{
    // One rectangle trimmed by r at the sides and one trimmed by r at top and bottom cross like a
    // plus; the four circles round off the gaps. With r = 0 the circles are empty and the result
    // is the rect.
    QRegion region(rect.adjusted(r, 0, -r, 0));
    region += QRegion(rect.adjusted(0, r, 0, -r));
    region += corner(rect.x(), rect.y(), r);
    region += corner(cornerRight(rect, r), rect.y(), r);
    region += corner(rect.x(), cornerBottom(rect, r), r);
    region += corner(cornerRight(rect, r), cornerBottom(rect, r), r);
    return region;
}

QRegion leftRoundedRegion(const QRect &rect, int r)
{
    // The first rectangle runs to the right edge over the full height, so both right corners stay
    // square.
    QRegion region(rect.adjusted(r, 0, 0, 0));
    region += QRegion(rect.adjusted(0, r, 0, -r));
    region += corner(rect.x(), rect.y(), r);
    region += corner(rect.x(), cornerBottom(rect, r), r);
    return region;
}

QRegion rightRoundedRegion(const QRect &rect, int r)
{
    // Mirrors the left version: the left corners stay square.
    QRegion region(rect.adjusted(0, 0, -r, 0));
    region += QRegion(rect.adjusted(0, r, 0, -r));
    region += corner(cornerRight(rect, r), rect.y(), r);
    region += corner(cornerRight(rect, r), cornerBottom(rect, r), r);
    return region;
}

QRegion topRoundedRegion(const QRect &rect, int r)
{
    // Full width from r down, so both bottom corners stay square.
    QRegion region(rect.adjusted(0, r, 0, 0));
    region += QRegion(rect.adjusted(r, 0, -r, 0));
    region += corner(rect.x(), rect.y(), r);
    region += corner(cornerRight(rect, r), rect.y(), r);
    return region;
}

} // namespace pendrik
