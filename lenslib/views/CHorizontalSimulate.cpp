/*
 * Draws the top view of the detection area in a graphics scene: the camera picture at the left
 * margin, a wedge opening to the right, a shaded far half and thin bands at the near and far
 * edges, with value labels as child widgets over the view. The outline depends only on the
 * widget's size and margins. Every input change ends in redraw(), which rebuilds each item's
 * geometry and refills the labels. A drag reaches onArrowMoved(), which stores the handle's
 * position as a fraction of the usable width; crossSectionDistance() maps that fraction to a
 * ground distance, and the coverage width at that distance is shown.
 */
#include "CHorizontalSimulate.h"

#include "CSimulateTextNode.h"
#include "CUnidimensionalArrowNode.h"
#include "LensFormulas.h"
#include "PendrikLogging.h"
#include "UserManual.h"

#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <limits>

namespace {

const char kArrowLeftRight[] = ":/images/Pendrik/arrow_left_right.png";

// Scene items have no object name, so each is tagged under kItemNameKey instead; returning the
// item keeps creation and naming in one expression.
template <typename Item> Item *named(Item *item, const char *name)
{
    item->setData(pendrik::kItemNameKey, QString::fromLatin1(name));
    return item;
}

CSimulateTextNode *addNode(QWidget *parent, const char *name)
{
    auto *node = new CSimulateTextNode(parent);
    node->setObjectName(QString::fromLatin1(name));
    return node;
}

// An empty result (no coverage width computed) becomes NaN, which the text nodes print as "--".
double widthOrUnknown(const std::optional<double> &width)
{
    return width.value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

CHorizontalSimulate::CHorizontalSimulate(QWidget *parent) : QFrame(parent)
{
    m_pLegendLabel = new QLabel(this);
    m_pLegendLabel->setObjectName(QStringLiteral("m_pLegendLabel"));
    m_pView = new QGraphicsView(this);
    m_pView->setObjectName(QStringLiteral("m_pView"));
    m_pScene = new QGraphicsScene(m_pView);
    m_pView->setScene(m_pScene);
    // Scene coordinates are the top view's own: no frame, no centring.
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A picture that fails to load has zero size, so the handle's length and breadth, and the
    // offsets derived from them in resizeEvent() and redraw(), become zero.
    const QPixmap arrow(QString::fromLatin1(kArrowLeftRight));
    if (arrow.isNull())
        qCDebug(lcPendrik).noquote()
            << QStringLiteral("wuz---cannt load ") + QString::fromLatin1(kArrowLeftRight);
    m_fArrowBreadth = float(arrow.height());
    m_fArrowLength = float(arrow.width());
    m_pMoveArrow = named(new CUnidimensionalArrowNode(arrow, CUnidimensionalArrowNode::Horizontal),
                         "m_pMoveArrow");
    m_pScene->addItem(m_pMoveArrow);

    m_pBottomLine = named(m_pScene->addLine(QLineF()), "m_pBottomLine");
    m_pCameraLine = named(m_pScene->addLine(QLineF()), "m_pCameraLine");
    m_pMarkerLine = named(m_pScene->addLine(QLineF()), "m_pMarkerLine");
    m_pWedge = named(m_pScene->addPolygon(QPolygonF()), "m_pWedge");
    m_pFarHalf = named(m_pScene->addPolygon(QPolygonF()), "m_pFarHalf");
    m_pNearBand = named(m_pScene->addPolygon(QPolygonF()), "m_pNearBand");
    m_pFarBand = named(m_pScene->addPolygon(QPolygonF()), "m_pFarBand");
    const QPixmap camera(QStringLiteral(":/images/Pendrik/SimuIPC.png"));
    // The width is kept so redraw() can put the picture's right edge on the camera line at the
    // left margin.
    m_nCameraImageWidth = camera.width();
    m_pCameraImage = named(m_pScene->addPixmap(camera), "m_pCameraImage");
    m_pAngleText = addNode(this, "m_pAngleText");
    m_pNearWidthText = addNode(this, "m_pNearWidthText");
    m_pArrowWidthText = addNode(this, "m_pArrowWidthText");
    m_pFarWidthText = addNode(this, "m_pFarWidthText");
    m_pArrowDistanceText = addNode(this, "m_pArrowDistanceText");

    m_pLegendLabel->setText(tr("label:m"));
    m_pLegendLabel->adjustSize();
    m_pLegendLabel->show();
    m_pLegendLabel->raise();

    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setRenderHint(QPainter::Antialiasing);

    QPen outline(QColor(137, 139, 139));
    m_pWedge->setPen(outline);
    m_pWedge->setBrush(QColor(255, 255, 255));
    m_pWedge->setVisible(true);
    // The wedge lies behind the far half, the bands and the lines; redraw() raises the marker line
    // to 3.
    m_pWedge->setZValue(-1);
    m_pFarHalf->setPen(outline);
    m_pFarHalf->setBrush(QColor(238, 207, 179));
    m_pFarHalf->setVisible(true);
    outline.setStyle(Qt::NoPen);
    // The bands get a fill only, so no outline widens their 2-pixel strips.
    for (QGraphicsPolygonItem *band : {m_pNearBand, m_pFarBand}) {
        band->setPen(outline);
        band->setBrush(QColor(156, 217, 147));
        band->setVisible(true);
    }

    // The labels are child widgets of the frame, not scene items, so redraw() raises them above
    // the view after every change.
    for (CSimulateTextNode *node : {m_pAngleText, m_pNearWidthText, m_pArrowWidthText,
                                    m_pFarWidthText, m_pArrowDistanceText}) {
        node->show();
        node->resize(m_nNodeWidth, m_nNodeHeight);
    }
    // Shows the initial 25-degree angle before any angle is set.
    m_pAngleText->setValue(int(m_fViewAngle));
    m_pAngleText->setUnit(pendrik::degreeSignText());
}

CHorizontalSimulate::~CHorizontalSimulate() = default;

// Only stores the angle and does not redraw, so the new value appears at the next
// DistanceChanged() or resize. Any angle of zero or more also replaces the NaN left by
// clearViewAngle().
void CHorizontalSimulate::setHorizontalAngle(double angle)
{
    // Not-a-number fails this test too.
    if (angle >= 0)
        m_fViewAngle = float(angle);
}

void CHorizontalSimulate::clearViewAngle()
{
    // Not-a-number gives no coverage width either.
    m_fViewAngle = std::numeric_limits<float>::quiet_NaN();
    redraw();
}

void CHorizontalSimulate::DistanceChanged(float nearDistance, float farDistance)
{
    m_fNearDistance = nearDistance;
    m_fFarDistance = farDistance;
    // Only the numbers change: crossSectionDistance() and the coverage widths read these two
    // values, while the outline stays as it was.
    redraw();
}

void CHorizontalSimulate::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_pView->setGeometry(0, 0, width() + 10, height() + 10);
    m_pScene->setSceneRect(0, 0, width(), height());
    const double usable = width() - m_nLeft - m_nRight;
    // Keeps the handle's relative position across resizes. At width 400 the usable width is
    // 400-30-55 = 315, and the default fraction 0.6 puts the handle's centre at 315*0.6+30 = 219.
    // placeAt() neither clamps nor reports, so this move does not feed back into the fraction.
    m_pMoveArrow->placeAt(QPointF(usable * m_fMoveArrowPos + m_nLeft - m_fArrowLength / 2,
                                  height() - m_nBottom - m_fArrowBreadth / 2));
    redraw();
}

void CHorizontalSimulate::onArrowMoved(CUnidimensionalArrowNode *arrow)
{
    const double usable = width() - m_nLeft - m_nRight;
    // A view narrower than its margins has no fraction to take.
    if (arrow == m_pMoveArrow && usable > 0) {
        // Inverts the placement in resizeEvent(): the handle's centre minus the left margin,
        // divided by the usable width. The constraint set in redraw() keeps the result between
        // about 0.5 and 1.
        m_fMoveArrowPos = float((arrow->x() + m_fArrowLength / 2 - m_nLeft) / usable);
        qCDebug(lcPendrik).noquote()
            << QStringLiteral("wuz---m_fMoveArrowPos:%1").arg(double(m_fMoveArrowPos), 0, 'f', 6);
    }
    // Redraws for any handle, so the labels follow even when the fraction is left unchanged.
    redraw();
}

double CHorizontalSimulate::crossSectionDistance() const
{
    // Fractions below 0.5 map to the near distance; from 0.5 to 1 the distance rises linearly to
    // the far one. With near 25, far 50 and fraction 0.75: 25 + 0.25/0.5*25 = 37.5.
    if (m_fMoveArrowPos < 0.5f)
        return m_fNearDistance;
    return double(m_fNearDistance) +
           (double(m_fMoveArrowPos) - 0.5) / 0.5 * double(m_fFarDistance - m_fNearDistance);
}

QPointF CHorizontalSimulate::wedgePoint(double x, bool lower) const
{
    // The apex is the camera line's upper end, so redraw() must set that line before it builds the
    // bands.
    const QPointF apex = m_pCameraLine->line().p1();
    const double run = (width() - m_nRight) - apex.x();
    const double rise = apex.y() - (m_nTop + m_nWedgeInset);
    // Avoids dividing by zero when the apex sits at the right edge; the point then goes to y 0.
    if (run == 0)
        return QPointF(x, 0);
    // The upper edge's slope times the distance from the apex. At width 400 and height 300 the
    // apex is (30,145), the run 315 and the rise 95, so at x 187 the offset is about 47.4 and the
    // upper point lies near y 97.6.
    const double offset = rise / run * (x - apex.x());
    return QPointF(x, lower ? apex.y() + offset : apex.y() - offset);
}

void CHorizontalSimulate::redraw()
{
    const int w = width();
    const int h = height();
    const int bottom = h - m_nBottom;
    // At width 400 and height 300: bottom 260, yc 145, xr 345, and xm 187, the middle of the
    // usable width, because (w+left-right)/2 equals left plus half the usable width; wedgeTop is
    // 50 and wedgeBottom 240.
    const int yc = (m_nTop + bottom) / 2;
    const int xr = w - m_nRight;
    const int xm = (w + m_nLeft - m_nRight) / 2;
    const int wedgeTop = m_nTop + m_nWedgeInset;
    const int wedgeBottom = bottom - m_nWedgeInset;

    m_pLegendLabel->move(w - m_pLegendLabel->width() - 20, 10);

    // Set again on every redraw so that a resize moves the limits too: y is pinned to the bottom
    // line, and the centre is held between xm (fraction 0.5) and xr (fraction 1).
    m_pMoveArrow->setConstraint(bottom - m_fArrowBreadth / 2, 0, xm - m_fArrowLength / 2,
                                xr - m_fArrowLength / 2);

    const QPen linePen(QColor(103, 151, 171), 1);
    const double arrowX = m_pMoveArrow->x() + m_fArrowLength / 2;
    m_pBottomLine->setPen(linePen);
    m_pBottomLine->setLine(m_nLeft, bottom, arrowX, bottom);
    m_pCameraLine->setPen(linePen);
    m_pCameraLine->setLine(m_nLeft, yc, m_nLeft, bottom);

    m_pMarkerLine->setPen(QPen(QColor(182, 63, 63), 1));
    m_pMarkerLine->setLine(arrowX, bottom, arrowX, m_nTop);
    m_pMarkerLine->setZValue(3);

    m_pCameraImage->setPos(m_nLeft - m_nCameraImageWidth, yc - 7);

    m_pWedge->setPolygon(
        QPolygonF({QPointF(m_nLeft, yc), QPointF(xr, wedgeTop), QPointF(xr, wedgeBottom)}));
    // The far half starts at the wedge's edges at xm, which lie halfway between yc and the wedge's
    // top and bottom; integer halves approximate them.
    m_pFarHalf->setPolygon(
        QPolygonF({QPointF(xm, (yc + wedgeTop) / 2), QPointF(xr, wedgeTop),
                   QPointF(xr, wedgeBottom), QPointF(xm, (yc + wedgeBottom) / 2)}));
    // A 2-pixel strip across the wedge at x, from its upper edge to its lower one.
    auto band = [this](double x) {
        return QPolygonF({wedgePoint(x - 1, false), wedgePoint(x + 1, false),
                          wedgePoint(x + 1, true), wedgePoint(x - 1, true)});
    };
    m_pNearBand->setPolygon(band(xm));
    m_pFarBand->setPolygon(band(xr));

    const double distance = crossSectionDistance();
    const int labelY = yc - m_nNodeHeight / 2 + 2;
    m_pAngleText->move(m_nLeft + 40, labelY);
    // The NaN left by clearViewAngle() shows as "--" rather than a number.
    if (std::isfinite(m_fViewAngle))
        m_pAngleText->setValue(int(m_fViewAngle));
    else
        m_pAngleText->setText(QStringLiteral("--"));
    m_pNearWidthText->move(xm - m_nNodeWidth / 2 - 15, labelY);
    // Each width is computed at its own distance: the near edge, the far edge, and the handle's
    // cross-section between them.
    m_pNearWidthText->setValue(
        widthOrUnknown(pendrik::calcCoverageWidth(m_fViewAngle, m_fNearDistance)));
    m_pArrowWidthText->move(int(arrowX) - 30 - 15, labelY);
    m_pArrowWidthText->setValue(widthOrUnknown(pendrik::calcCoverageWidth(m_fViewAngle, distance)));
    m_pFarWidthText->move(xr - 10, labelY);
    m_pFarWidthText->setValue(
        widthOrUnknown(pendrik::calcCoverageWidth(m_fViewAngle, m_fFarDistance)));
    m_pArrowDistanceText->move(int((arrowX + 30) / 2) - 30, bottom - m_nNodeHeight / 2 + 12);
    m_pArrowDistanceText->setValue(distance);
    for (CSimulateTextNode *node : {m_pAngleText, m_pNearWidthText, m_pArrowWidthText,
                                    m_pFarWidthText, m_pArrowDistanceText}) {
        node->raise();
        node->update();
    }
    // Raised once more so the label at the handle lies above the others where they overlap.
    m_pArrowWidthText->raise();
    m_pView->viewport()->update();
}

void CHorizontalSimulate::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1)
        pendrik::openUserManualOrTell();
    // Every key ends here, so none reaches the host's dialog.
    event->accept();
}
