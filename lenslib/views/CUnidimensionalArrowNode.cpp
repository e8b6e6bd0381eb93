/*
 * A pixmap handle that the user drags along a single axis. setConstraint() stores the pinned
 * coordinate and the limits; itemChange() applies them to each proposed position and then notifies
 * the listener widgets that own the scene's views. placeAt() moves the handle with the constraint
 * switched off. Hovering swaps in the hover picture that matches the handle's type.
 */
#include "CUnidimensionalArrowNode.h"

#include "CArrowMoveListener.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>

CUnidimensionalArrowNode::CUnidimensionalArrowNode(const QPixmap &picture, int arrowType,
                                                   QGraphicsItem *parent)
    : QGraphicsPixmapItem(picture, parent), m_nArrowType(arrowType)
{
    // Without ItemSendsGeometryChanges, itemChange() never sees position changes, so neither the
    // clamp nor the report would run.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    setAcceptHoverEvents(true);
    setCursor(arrowType == Vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

CUnidimensionalArrowNode::~CUnidimensionalArrowNode() = default;

bool CUnidimensionalArrowNode::setConstraint(double fixedCoord, int orientation, double min,
                                             double max)
{
    m_dFixedCoord = fixedCoord;
    m_nOrientation = orientation;
    m_dMin = min;
    m_dMax = max;
    return true;
}

void CUnidimensionalArrowNode::setConstrained(bool constrained)
{
    m_bConstrained = constrained;
}

void CUnidimensionalArrowNode::placeAt(const QPointF &pos)
{
    // The flag is set true afterwards whatever it was before, so a handle switched off by
    // setConstrained(false) is constrained again after placeAt().
    m_bConstrained = false;
    setPos(pos);
    m_bConstrained = true;
}

QString CUnidimensionalArrowNode::picturePath(bool hover) const
{
    if (m_nArrowType == Vertical) {
        return hover ? QStringLiteral(":/images/Pendrik/arrow_up_downHover.png")
                     : QStringLiteral(":/images/Pendrik/arrow_up_down.png");
    }
    return hover ? QStringLiteral(":/images/Pendrik/arrow_left_rightHover.png")
                 : QStringLiteral(":/images/Pendrik/arrow_left_right.png");
}

void CUnidimensionalArrowNode::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event);
    // The picture is loaded again from the resource on each hover change; the handle's type
    // chooses which one.
    setPixmap(QPixmap(picturePath(true)));
}

void CUnidimensionalArrowNode::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event);
    setPixmap(QPixmap(picturePath(false)));
}

QVariant CUnidimensionalArrowNode::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // An unconstrained handle is neither clamped nor reported, and this includes moves made
    // through placeAt().
    if (!m_bConstrained)
        return QGraphicsPixmapItem::itemChange(change, value);

    if (change == ItemPositionChange) {
        QPointF pos = value.toPointF();
        // min() last, so a range whose minimum exceeds its maximum gives the
        // maximum.
        if (m_nOrientation != 0) {
            // Example: with min 185 and max 345, a drag to 400 is held at 345 and a drag to 100 at
            // 185.
            pos.setX(m_dFixedCoord);
            pos.setY(std::min(m_dMax, std::max(pos.y(), m_dMin)));
        } else {
            pos.setX(std::min(m_dMax, std::max(pos.x(), m_dMin)));
            pos.setY(m_dFixedCoord);
        }
        return pos;
    }

    if (change == ItemPositionHasChanged && scene()) {
        const QList<QGraphicsView *> views = scene()->views();
        for (QGraphicsView *view : views) {
            // The listener is the widget that owns a view; views whose parent is not a listener
            // are passed over, and a scene shown in several listeners' views reports to each of
            // them.
            if (auto *listener = dynamic_cast<CArrowMoveListener *>(view->parentWidget()))
                listener->onArrowMoved(this);
        }
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}
