/*
 * Draws and drives an interactive side view of a camera on a pole above flat ground, with its
 * vertical view wedge, the near and far edges of the detection area, and an object at the far
 * edge. The state is a set of fractions of the drawing's usable area (camera, near, far, view top)
 * plus the object height in metres; the two spin boxes turn the fractions into metres. Handle
 * drags arrive through onArrowMoved, and length changes and setParams() go through layoutArrows.
 * Both end in redraw(), which rebuilds every scene item from the handle positions and emits the
 * results.
 */
#include "CVerticalSimulate.h"

#include "CSimulateTextNode.h"
#include "CUnidimensionalArrowNode.h"
#include "LensFormulas.h"
#include "PendrikLogging.h"
#include "UserManual.h"

#include <Widgets.h>

#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <limits>

namespace {

// Resource paths for the handle and picture images; the near-tree image is loaded again on every
// redraw.
const char kArrowUpDown[] = ":/images/Pendrik/arrow_up_down.png";
const char kArrowLeftRight[] = ":/images/Pendrik/arrow_left_right.png";
const char kCameraPicture[] = ":/images/Pendrik/SimuIPC.png";
const char kTreeNear[] = ":/images/Pendrik/treeNear.png";

// Tags a scene item with a name under pendrik::kItemNameKey and hands the same pointer back, so
// creation, naming and adding can be chained.
template <typename Item> Item *named(Item *item, const char *name)
{
    item->setData(pendrik::kItemNameKey, QString::fromLatin1(name));
    return item;
}

QGraphicsLineItem *addLine(QGraphicsScene *scene, const char *name)
{
    auto *line = named(new QGraphicsLineItem, name);
    scene->addItem(line);
    return line;
}

QGraphicsSimpleTextItem *addText(QGraphicsScene *scene, const char *name)
{
    // The placeholder text only matters for the first redraw, which centres the label by the width
    // of the text it still shows.
    auto *text = named(new QGraphicsSimpleTextItem(QStringLiteral("12")), name);
    text->setFont(QFont());
    scene->addItem(text);
    return text;
}

// The pixmap and the orientation type go to the handle's constructor; the handle is added to the
// scene, which then owns it.
CUnidimensionalArrowNode *addArrow(QGraphicsScene *scene, const QPixmap &picture, int type,
                                   const char *name)
{
    auto *arrow = named(new CUnidimensionalArrowNode(picture, type), name);
    scene->addItem(arrow);
    return arrow;
}

QPen linePen(int r, int g, int b)
{
    return QPen(QColor(r, g, b), 2);
}

QLabel *addLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Sent in place of a height that the lens formulas could not give (an empty optional).
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Builds every widget and scene item, sets the starting fractions, and connects the spin boxes
// last. The calls to setValue(50) and setValue(10) therefore run no slot while the scene is still
// half built.
CVerticalSimulate::CVerticalSimulate(QWidget *parent) : QFrame(parent)
{
    m_pSpinX = new KavrinGUIToolkit::CSpinBox(this);
    m_pSpinX->setObjectName(QStringLiteral("m_pSpinX"));
    m_pSpinY = new KavrinGUIToolkit::CSpinBox(this);
    m_pSpinY->setObjectName(QStringLiteral("m_pSpinY"));
    m_pLegendLabel = addLabel(this, "m_pLegendLabel");
    m_pObjectWarning = addLabel(this, "m_pObjectWarning");
    m_pCameraWarning = addLabel(this, "m_pCameraWarning");
    m_pUnitXLabel = addLabel(this, "m_pUnitXLabel");
    m_pUnitYLabel = addLabel(this, "m_pUnitYLabel");
    m_pYLabel = addLabel(this, "m_pYLabel");
    m_pXLabel = addLabel(this, "m_pXLabel");
    m_pSpinX->setValue(50);
    m_pSpinY->setValue(10);
    m_pObjectWarning->hide();
    m_pCameraWarning->hide();

    m_pView = new QGraphicsView(this);
    m_pView->setObjectName(QStringLiteral("m_pView"));
    // The scene is parented to the view and lives and dies with it.
    m_pScene = new QGraphicsScene(m_pView);
    m_pView->setScene(m_pScene);
    // Scene coordinates are the side view's own: no frame, no centring.
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pGroundNear = addLine(m_pScene, "m_pGroundNear");
    m_pGroundMid = addLine(m_pScene, "m_pGroundMid");
    m_pGroundFar = addLine(m_pScene, "m_pGroundFar");
    m_pTickCamera = addLine(m_pScene, "m_pTickCamera");
    m_pTickFar = addLine(m_pScene, "m_pTickFar");
    m_pDimensionLine = addLine(m_pScene, "m_pDimensionLine");
    m_pPoleLine = addLine(m_pScene, "m_pPoleLine");
    m_pHeightLine = addLine(m_pScene, "m_pHeightLine");
    m_pFarUpperLine = addLine(m_pScene, "m_pFarUpperLine");
    m_pFarViewLine = addLine(m_pScene, "m_pFarViewLine");
    m_pUpperRay = addLine(m_pScene, "m_pUpperRay");
    m_pLowerRay = addLine(m_pScene, "m_pLowerRay");

    const QPixmap upDown(QString::fromLatin1(kArrowUpDown));
    // A missing image is only logged; the arrow sizes then come out as 0.
    if (upDown.isNull())
        qCDebug(lcPendrik).noquote()
            << QStringLiteral("wuz---cannt load ") + QString::fromLatin1(kArrowUpDown);
    // Each handle's length and breadth are taken from the up-down image, for the vertical and the
    // horizontal handles alike.
    m_fArrowLength = float(upDown.height());
    m_fArrowBreadth = float(upDown.width());

    m_pCameraArrow =
        addArrow(m_pScene, upDown, CUnidimensionalArrowNode::Vertical, "m_pCameraArrow");
    m_pHeightText = addText(m_pScene, "m_pHeightText");
    const QPixmap camera(QString::fromLatin1(kCameraPicture));
    m_nCameraImageWidth = camera.width();
    m_pCameraImage = named(m_pScene->addPixmap(camera), "m_pCameraImage");
    m_pViewTopArrow =
        addArrow(m_pScene, upDown, CUnidimensionalArrowNode::Vertical, "m_pViewTopArrow");
    m_pObjectArrow =
        addArrow(m_pScene, upDown, CUnidimensionalArrowNode::Vertical, "m_pObjectArrow");
    m_pViewTopText = addText(m_pScene, "m_pViewTopText");
    m_pObjectText = addText(m_pScene, "m_pObjectText");

    const QPixmap tree(QString::fromLatin1(kTreeNear));
    m_nTreeWidth = tree.width();
    m_pFarTree = named(m_pScene->addPixmap(tree), "m_pFarTree");
    m_pNearTree = named(m_pScene->addPixmap(tree), "m_pNearTree");

    const QPixmap leftRight(QString::fromLatin1(kArrowLeftRight));
    m_pNearArrow =
        addArrow(m_pScene, leftRight, CUnidimensionalArrowNode::Horizontal, "m_pNearArrow");
    m_pFarArrow =
        addArrow(m_pScene, leftRight, CUnidimensionalArrowNode::Horizontal, "m_pFarArrow");
    m_pNearText = addText(m_pScene, "m_pNearText");
    m_pGapText = addText(m_pScene, "m_pGapText");
    m_pFarText = addText(m_pScene, "m_pFarText");
    m_pViewPolygon = named(new QGraphicsPolygonItem, "m_pViewPolygon");
    m_pScene->addItem(m_pViewPolygon);
    m_pAngleText = new CSimulateTextNode(this);
    m_pAngleText->setObjectName(QStringLiteral("m_pAngleText"));

    for (KavrinGUIToolkit::CSpinBox *spin : {m_pSpinX, m_pSpinY}) {
        spin->show();
        spin->raise();
        // Lengths run from 1 to 999 m, so any value set later is clamped into that range.
        spin->setRange(1, 999);
        const QSize hint = spin->sizeHint();
        spin->resize(hint.width() + 5, hint.height());
    }
    m_pObjectWarning->raise();
    m_pCameraWarning->raise();
    for (QLabel *warning : {m_pObjectWarning, m_pCameraWarning}) {
        warning->setStyleSheet(QStringLiteral("text-align:left; color: red;"));
        warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        warning->setWordWrap(true);
    }
    // Labels lie over the drawing where the handles move: a press on them
    // must reach the handle underneath.
    for (QLabel *label : {m_pObjectWarning, m_pCameraWarning, m_pLegendLabel, m_pYLabel, m_pXLabel,
                          m_pUnitXLabel, m_pUnitYLabel})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pLegendLabel->setText(tr("label:m"));
    // Translated like the units of the page's own fields.
    m_pUnitXLabel->setText(tr("m"));
    m_pUnitYLabel->setText(tr("m"));
    m_pYLabel->setText(tr("Y Length:"));
    m_pXLabel->setText(tr("X Length:"));
    for (QLabel *unit : {m_pUnitXLabel, m_pUnitYLabel})
        unit->resize(unit->fontMetrics().horizontalAdvance(unit->text()), m_pSpinX->height());
    for (QLabel *label : {m_pLegendLabel, m_pYLabel, m_pXLabel}) {
        // Sized to their texts, which differ from one language to the other.
        label->adjustSize();
        label->resize(label->width(), m_pSpinX->height());
    }
    for (QLabel *label : {m_pLegendLabel, m_pUnitXLabel, m_pUnitYLabel, m_pYLabel, m_pXLabel}) {
        label->show();
        label->raise();
    }

    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setRenderHint(QPainter::Antialiasing);

    m_pGroundNear->setPen(linePen(157, 218, 147));
    m_pGroundMid->setPen(linePen(238, 207, 179));
    m_pDimensionLine->setPen(linePen(103, 151, 171));
    m_pHeightLine->setPen(linePen(157, 218, 147));
    m_pFarViewLine->setPen(linePen(134, 165, 185));

    m_fNearPos = 0.3f;
    m_fFarPos = 0.6f;
    m_fCameraPos = 0.5f;
    m_fViewTopPos = 0.3f;
    m_fObjectPos = 0.6f;
    // With Y at 10 and the object at 0.6 from the top, the object starts 10 × (1 − 0.6) = 4 m
    // high.
    m_dObjectHeight = lengthY() * (1 - double(m_fObjectPos));

    m_pViewPolygon->setPen(Qt::NoPen);
    m_pViewPolygon->setBrush(QColor(242, 247, 248));
    m_pViewPolygon->setVisible(true);
    // A negative Z value keeps the filled wedge behind the lines and handles.
    m_pViewPolygon->setZValue(-1);

    connect(m_pSpinX, &QSpinBox::valueChanged, this, &CVerticalSimulate::SpinValueChangedX);
    connect(m_pSpinY, &QSpinBox::valueChanged, this, &CVerticalSimulate::SpinValueChangedY);
}

CVerticalSimulate::~CVerticalSimulate() = default;

// Drawing width minus the left (40) and right (70) margins; a 600-pixel-wide frame gives 490. This
// is negative when the frame is narrower than its margins.
double CVerticalSimulate::usableWidth() const
{
    return width() - m_nLeft - m_nRight;
}

// Drawing height minus the top and bottom margins (40 each); 400 pixels give 320.
double CVerticalSimulate::usableHeight() const
{
    return height() - m_nTop - m_nBottom;
}

bool CVerticalSimulate::hasUsableArea() const
{
    return usableWidth() > 0 && usableHeight() > 0;
}

double CVerticalSimulate::lengthX() const
{
    return m_pSpinX->value();
}

double CVerticalSimulate::lengthY() const
{
    return m_pSpinY->value();
}

double CVerticalSimulate::nearDistance() const
{
    return lengthX() * double(m_fNearPos);
}

double CVerticalSimulate::farDistance() const
{
    return lengthX() * double(m_fFarPos);
}

// Vertical fractions count down from the top margin, so a height is the Y length times one minus
// the fraction. With Y = 10 m, a camera at 0.5 stands 5 m high.
double CVerticalSimulate::cameraHeight() const
{
    return lengthY() * (1 - double(m_fCameraPos));
}

double CVerticalSimulate::viewTopHeight() const
{
    return lengthY() * (1 - double(m_fViewTopPos));
}

// Takes the handle's centre, measured from the left margin, over the usable width. A handle at x
// 181 with a length of 20 has its centre at 191, giving (191 − 40) / 490 ≈ 0.308.
double CVerticalSimulate::horizontalFraction(const CUnidimensionalArrowNode *arrow) const
{
    return (arrow->x() + m_fArrowLength / 2 - m_nLeft) / usableWidth();
}

// The vertical counterpart, from the top margin, over the usable height.
double CVerticalSimulate::verticalFraction(const CUnidimensionalArrowNode *arrow) const
{
    return (arrow->y() + m_fArrowLength / 2 - m_nTop) / usableHeight();
}

void CVerticalSimulate::placeNearArrow()
{
    // Centres the near handle on its fraction of the usable width, with its breadth straddling the
    // ground line.
    m_pNearArrow->placeAt(QPointF(m_nLeft + usableWidth() * m_fNearPos - m_fArrowLength / 2,
                                  height() - m_nBottom - m_fArrowBreadth / 2));
}

// Keeps the far edge and the view top fixed and recomputes only the near edge. When the formula
// gives no value, the old fraction is kept, but the handle is still placed again from it.
void CVerticalSimulate::followNearEdge()
{
    // The near edge goes to where the lower edge of the view meets the
    // ground, with its upper edge through the top of the view at the far
    // edge.
    const std::optional<double> nearEdge = pendrik::calcNearGroundDistance(
        cameraHeight(), m_fViewAngle, farDistance(), viewTopHeight());
    if (nearEdge)
        m_fNearPos = float(*nearEdge / lengthX());
    placeNearArrow();
}

// Sizes the scene to the widget, so that scene coordinates are widget pixels. It then places every
// handle from the stored fractions.
void CVerticalSimulate::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event);
    // While this flag is set, onArrowMoved takes no fractions from handle positions, so handles
    // moved by the layout cannot rewrite the stored state.
    m_bResizing = true;
    m_pView->setGeometry(0, 0, width() + 10, height() + 10);
    m_pScene->setSceneRect(0, 0, width(), height());
    layoutArrows();
    m_bResizing = false;
}

// Places all five handles from the stored state, then redraws. The far handle must be placed
// first, because the object and view-top handles take their x from it.
void CVerticalSimulate::layoutArrows()
{
    const double uw = usableWidth();
    const double uh = usableHeight();
    const double ground = height() - m_nBottom;

    placeNearArrow();
    m_pFarArrow->placeAt(
        QPointF(m_nLeft + uw * m_fFarPos - m_fArrowLength / 2, ground - m_fArrowBreadth / 2));
    m_pCameraArrow->placeAt(
        QPointF(m_nLeft - m_fArrowBreadth / 2, m_nTop + uh * m_fCameraPos - m_fArrowLength / 2));
    // The object keeps its height in metres. At 4 m with Y = 10 and a usable height of 320, its
    // centre sits 4 / 10 × 320 = 128 pixels above the ground.
    m_pObjectArrow->placeAt(QPointF(
        int(m_pFarArrow->x()) + 5, ground - m_dObjectHeight / lengthY() * uh - m_fArrowLength / 2));

    // The top of the view is derived, not stored: it is where the upper ray meets the far edge.
    // When the formula gives no value, the previous fraction stays.
    const std::optional<double> top =
        pendrik::calcUpperEdgeHeight(cameraHeight(), m_fViewAngle, nearDistance(), farDistance());
    if (top)
        m_fViewTopPos = float(1 - *top / lengthY());
    m_pViewTopArrow->placeAt(
        QPointF(m_pFarArrow->x() + 5, m_nTop + uh * m_fViewTopPos - m_fArrowLength / 2));
    redraw();
}

// Both slots ignore the value passed and read the spin boxes again through lengthX() and
// lengthY().
void CVerticalSimulate::SpinValueChangedX(int value)
{
    Q_UNUSED(value);
    layoutArrows();
    emitResults();
}

void CVerticalSimulate::SpinValueChangedY(int value)
{
    Q_UNUSED(value);
    layoutArrows();
    emitResults();
}

// A non-finite angle returns before anything changes. The label shows the angle truncated to whole
// degrees, so 25.7 reads "25".
void CVerticalSimulate::setParams(double viewAngle, int distance, int width)
{
    Q_UNUSED(width);
    if (!std::isfinite(viewAngle))
        return;
    m_pAngleText->setText(QString::number(int(viewAngle)) + pendrik::degreeSignText());
    m_fViewAngle = float(viewAngle);
    // The fractions are set before the X length. setValue emits valueChanged only when the value
    // differs, and the slot then lays out with the new fractions already in place. With a distance
    // of 20, X becomes 40, so near = 20 m and far = 30 m. A distance of 600 is clamped to 999,
    // which moves both edges.
    if (distance != 0) {
        m_fNearPos = 0.5f;
        m_fFarPos = 0.75f;
        m_pSpinX->setValue(2 * distance);
        m_fCameraPos = 0.5f;
    }
    layoutArrows();
    emitResults();
}

// Only the label changes: m_fViewAngle keeps the last angle, and every calculation goes on using
// it.
void CVerticalSimulate::clearViewAngle()
{
    m_pAngleText->setText(QStringLiteral("--"));
    m_pAngleText->update();
}

void CVerticalSimulate::onArrowMoved(CUnidimensionalArrowNode *arrow)
{
    // A drawing smaller than its margins has no fractions to take.
    if (!m_bResizing && hasUsableArea()) {
        // Moving the camera, the far edge or the view top keeps the other two fixed and recomputes
        // only the near edge.
        if (arrow == m_pCameraArrow) {
            m_fCameraPos = float(verticalFraction(arrow));
            followNearEdge();
        } else if (arrow == m_pNearArrow) {
            m_fNearPos = float(horizontalFraction(arrow));
            const std::optional<double> top = pendrik::calcUpperEdgeHeight(
                cameraHeight(), m_fViewAngle, nearDistance(), farDistance());
            if (top)
                m_fViewTopPos = float(1 - *top / lengthY());
            m_pViewTopArrow->placeAt(
                QPointF(m_pViewTopArrow->x(),
                        m_nTop + usableHeight() * m_fViewTopPos - m_fArrowLength / 2));
        } else if (arrow == m_pFarArrow) {
            m_fFarPos = float(horizontalFraction(arrow));
            // Both vertical handles follow the far edge, centred on its new x.
            const double x = m_pFarArrow->x() + m_fArrowLength / 2 - m_fArrowBreadth / 2;
            m_pViewTopArrow->placeAt(QPointF(x, m_pViewTopArrow->y()));
            m_pObjectArrow->placeAt(QPointF(x, m_pObjectArrow->y()));
            followNearEdge();
        } else if (arrow == m_pViewTopArrow) {
            m_fViewTopPos = float(verticalFraction(arrow));
            followNearEdge();
        } else if (arrow == m_pObjectArrow) {
            // Turns the handle's centre back into metres: 128 pixels above the ground, over a
            // usable height of 320 with Y = 10, gives 4 m. No other handle depends on it.
            m_dObjectHeight = lengthY() *
                              (height() - m_nBottom - (arrow->y() + m_fArrowLength / 2)) /
                              usableHeight();
        }
        emitResults();
    }

    // Only a drag can tilt the view away from the ground, so only a drag
    // shows or clears this warning.
    if (m_fNearPos < 0) {
        m_pCameraWarning->setText(tr("The beginning of the detection area is located behind the "
                                     "camera,\nPlease change the camera angle!"));
        m_pCameraWarning->show();
    } else {
        m_pCameraWarning->hide();
    }
    redraw();
}

// The near view height passes the near distance as both edges, which gives the upper ray's height
// right above the near edge. Empty results go out as NaN through kUnknown.
void CVerticalSimulate::emitResults()
{
    const double h = cameraHeight();
    const double n = nearDistance();
    const double t = viewTopHeight();
    const std::optional<double> nearView = pendrik::calcUpperEdgeHeight(h, m_fViewAngle, n, n);
    const std::optional<double> farDrop =
        pendrik::calcLowerEdgeDrop(h, m_fViewAngle, n, farDistance(), t);
    emit ProPortionChanged(float(m_dObjectHeight), float(nearView.value_or(kUnknown)), float(t),
                           float(farDrop.value_or(kUnknown)));
    emit CameraBracketChanged(float(h), m_fViewAngle, float(n));
}

void CVerticalSimulate::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1)
        pendrik::openUserManualOrTell();
    // Every key ends here, so none reaches the host's dialog.
    event->accept();
}

// Places the overlay widgets over the drawing in frame pixels. Labels and spin boxes are sized
// beforehand, because each row chains on the widths of the widgets to its left.
void CVerticalSimulate::placeWidgets()
{
    const int w = width();
    const int h = height();
    m_pLegendLabel->move(w - m_pLegendLabel->width() - 20, 10);
    m_pYLabel->move(10, 10);
    // The X length sits at the bottom right, moved left as far as its
    // label, box and unit need to stay inside the view.
    const int xRowWidth = m_pXLabel->width() + 5 + m_pSpinX->width() + 2 + m_pUnitXLabel->width();
    // Takes the more leftward of 50 pixels inside the right margin and the start that lets the
    // whole row end 5 pixels from the edge. With w = 600, the first is 480, and a row 150 pixels
    // wide gives 445, so the row starts at 445.
    m_pXLabel->move(qMin(w - m_nRight - 50, w - 5 - xRowWidth), h - m_pSpinX->height() / 2 - 20);
    m_pSpinX->move(m_pXLabel->x() + m_pXLabel->width() + 5, m_pXLabel->y());
    m_pUnitXLabel->move(m_pSpinX->x() + m_pSpinX->width() + 2, m_pSpinX->y());
    m_pSpinY->move(m_pYLabel->x() + m_pYLabel->width() + 5, 10);
    m_pUnitYLabel->move(m_pSpinY->x() + m_pSpinY->width() + 2, m_pSpinY->y());
    const int warningX = m_pUnitYLabel->x() + m_pUnitYLabel->width() + 5;
    const int warningY = m_pUnitYLabel->y() - 5;
    // The warnings stop short of the legend and wrap, so a long text is
    // neither cut off nor written over the legend.
    int warningRight = w - 5;
    if (m_pLegendLabel->x() > warningX)
        warningRight = m_pLegendLabel->x() - 5;
    // With the legend at x 500 and the warnings starting at 200, the warnings are 295 pixels wide.
    // qMax keeps the width from going negative when there is no room.
    const int warningWidth = qMax(0, warningRight - warningX);
    for (QLabel *warning : {m_pObjectWarning, m_pCameraWarning}) {
        warning->move(warningX, warningY);
        warning->resize(warningWidth,
                        qMax(2 * m_pUnitYLabel->height(), warning->heightForWidth(warningWidth)));
    }
}

// Rebuilds every scene item from the current handle positions and stored state, in an order that
// matters. Lines are set before placeAngleText() reads them back, and the handles' bounds are set
// from each other's current positions. DistanceChanged is emitted on every call, which includes
// resizes and drags.
void CVerticalSimulate::redraw()
{
    const double w = width();
    const double h = height();
    const double ground = h - m_nBottom;
    const double length = m_fArrowLength;
    const double breadth = m_fArrowBreadth;
    const QFontMetrics metrics = fontMetrics();

    placeWidgets();

    // Each ground handle gets the other's x as one of its bounds, so near and far limit one
    // another. The second argument is 0 for these two handles and 1 for the three vertical ones.
    m_pNearArrow->setConstraint(ground - breadth / 2, 0, m_nLeft - length / 2, m_pFarArrow->x());
    m_pFarArrow->setConstraint(ground - breadth / 2, 0, m_pNearArrow->x(),
                               w - m_nRight - length / 2);

    const double nearEnd = m_pNearArrow->x() + length / 2;
    const double farEnd = m_pFarArrow->x() + length / 2;
    m_pGroundNear->setLine(m_nLeft, ground, nearEnd, ground);
    m_pGroundMid->setLine(nearEnd, ground, farEnd, ground);
    m_pGroundFar->setLine(farEnd, ground, w - m_nRight, ground);

    m_pTickCamera->setLine(m_nLeft, ground, m_nLeft, ground + 17);
    m_pTickFar->setLine(farEnd, ground, farEnd, ground + 17);
    m_pDimensionLine->setLine(m_nLeft + 1, ground + 15, farEnd - 1, ground + 15);

    // Centred by the texts they still show; the values follow below, and the
    // next redraw centres them by their own widths.
    auto centreOn = [&metrics](QGraphicsSimpleTextItem *text, double from, double to, double y) {
        text->setPos((from + to) / 2 - metrics.horizontalAdvance(text->text()) / 2.0, y);
    };
    centreOn(m_pNearText, m_nLeft, nearEnd, ground);
    centreOn(m_pGapText, nearEnd, farEnd, ground);
    centreOn(m_pFarText, m_nLeft, farEnd, ground + 15);

    const double nearDist = nearDistance();
    const double farDist = farDistance();
    m_pNearText->setText(QString::asprintf("%.1f", nearDist));
    m_pFarText->setText(QString::asprintf("%.1f", farDist));
    // The gap is the difference of the two values shown, so the three
    // numbers always add up on screen.
    m_pGapText->setText(
        QString::asprintf("%.1f", m_pFarText->text().toDouble() - m_pNearText->text().toDouble()));

    emit DistanceChanged(float(nearDist), float(farDist));

    // Shows when the far distance is below the near one and hides otherwise, on every redraw.
    if (farDist - nearDist < 0) {
        m_pObjectWarning->setText(tr("The beginning of the detection area is located behind the "
                                     "object,\nPlease change the camera angle!"));
        m_pObjectWarning->show();
    } else {
        m_pObjectWarning->hide();
    }

    m_pCameraArrow->setConstraint(m_nLeft - breadth / 2, 1, m_nTop - length / 2,
                                  ground - length / 2);
    const double cameraY = m_pCameraArrow->y() + length / 2;
    m_pPoleLine->setLine(m_nLeft, m_nTop, m_nLeft, cameraY);
    m_pHeightLine->setLine(m_nLeft, cameraY, m_nLeft, ground);

    m_pHeightText->setText(QString::asprintf("%.1f", cameraHeight()));
    m_pHeightText->setPos(m_nLeft - 22, (cameraY + ground - metrics.height()) / 2);
    m_pCameraImage->setPos(m_pCameraArrow->x() - m_nCameraImageWidth, m_pCameraArrow->y() + 5);

    const double edgeArrowX = m_pFarArrow->x() + 5;
    // The two handles at the far edge bound each other as well: the view top sits above the
    // object, and the object sits below the view top.
    m_pViewTopArrow->setConstraint(edgeArrowX, 1, m_nTop - length / 2, m_pObjectArrow->y());
    m_pObjectArrow->setConstraint(edgeArrowX, 1, m_pViewTopArrow->y(), ground - length / 2);

    const double viewTopY = m_pViewTopArrow->y() + length / 2;
    m_pFarUpperLine->setLine(farEnd, m_nTop, farEnd, viewTopY);
    m_pFarViewLine->setLine(farEnd, viewTopY, farEnd, ground);

    // The view-top value is centred between its handle and the object handle, and kept between 0
    // and 20 pixels above the bottom of the frame.
    double topTextY = (viewTopY + m_pObjectArrow->y() - metrics.height()) / 2;
    if (topTextY < 0)
        topTextY = 0;
    else if (topTextY > h - 20)
        topTextY = h - 20;
    double objectTextY = (ground + m_pObjectArrow->y() - metrics.height()) / 2;
    // When both labels would sit within 15 pixels of the top, the object label is pushed 15 below
    // the other. For example, 5 and 10 become 5 and 20.
    if (topTextY < 15 && objectTextY < 15)
        objectTextY = topTextY + 15;
    else if (topTextY >= 15 && objectTextY < 0)
        objectTextY = 0;
    m_pViewTopText->setPos(farEnd + 19, topTextY);
    m_pObjectText->setPos(farEnd + 19, objectTextY);
    m_pViewTopText->setText(QString::asprintf("%.1f", viewTopHeight()));
    m_pObjectText->setText(QString::asprintf("%.1f", m_dObjectHeight));

    const double objectTop = m_pObjectArrow->y() + length / 2;
    // Both trees are stretched to the object's height in pixels. A height of zero or less gives an
    // empty pixmap, so no tree is shown.
    const int objectPixels = int(ground - objectTop);
    const QSize treeSize(m_nTreeWidth, objectPixels);
    const QPixmap farTree =
        objectPixels > 0 ? QPixmap(QStringLiteral(":/images/Pendrik/treeFar.png"))
                               .scaled(treeSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : QPixmap();
    const QPixmap nearTree =
        objectPixels > 0 ? QPixmap(QString::fromLatin1(kTreeNear))
                               .scaled(treeSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         : QPixmap();
    m_pFarTree->setPixmap(farTree);
    m_pFarTree->setPos(farEnd - m_nTreeWidth / 2 - 2, objectTop);
    m_pNearTree->setPixmap(nearTree);
    m_pNearTree->setPos(nearEnd - m_nTreeWidth / 2 - 2, objectTop);

    // The view-top handle is stacked above the object handle where the two meet.
    m_pObjectArrow->setZValue(3);
    m_pViewTopArrow->setZValue(4);

    const QPen rayPen(QColor(137, 139, 139), 1);
    const QPointF cameraPoint(m_nLeft, cameraY);
    const QPointF farTop(farEnd, viewTopY);
    const QPointF nearGround(nearEnd, ground);
    m_pUpperRay->setPen(rayPen);
    m_pUpperRay->setLine(QLineF(cameraPoint, farTop));
    m_pLowerRay->setPen(rayPen);
    m_pLowerRay->setLine(QLineF(cameraPoint, nearGround));

    placeAngleText();

    // The filled wedge runs from the camera to the view top at the far edge, down to the ground
    // there, and back to the near edge.
    m_pViewPolygon->setPolygon(
        QPolygonF({cameraPoint, farTop, QPointF(farEnd, ground), nearGround}));

    const QColor textColour(96, 145, 165);
    for (QGraphicsSimpleTextItem *text :
         {m_pNearText, m_pGapText, m_pFarText, m_pHeightText, m_pViewTopText, m_pObjectText})
        text->setBrush(textColour);
    m_pView->viewport()->update();
}

// The two rays are taken back from the lines that redraw() has just set, so this must run after
// them.
void CVerticalSimulate::placeAngleText()
{
    // On the bisector of the view wedge, 30 pixels from the camera. Angles
    // are taken from the downward vertical through the camera.
    const double rightAngle = std::asin(1.0);
    const QLineF height = m_pHeightLine->line();
    const double cameraY = height.y1();
    const double dx1 = m_pGroundMid->line().x2() - m_nLeft;
    const double dy1 = cameraY - m_pFarUpperLine->line().y2();
    // atan of the horizontal over the vertical gives the ray's angle from the vertical. A vertical
    // distance of 0 is taken as a right angle instead of dividing by zero.
    const double a1 = dy1 == 0 ? rightAngle : std::atan(dx1 / dy1);
    const double dx2 = m_pGroundNear->line().x2() - m_nLeft;
    const double dy2 = height.y2() - height.y1();
    const double a2 = dy2 == 0 ? rightAngle : std::atan(dx2 / dy2);
    // When the top of the view lies above the camera, dy1 is positive and the upper ray's true
    // angle from straight down is π − a1. When it lies below, dy1 is negative and the angle is
    // −a1. The base picks the matching case. For example, with a2 = 45° and a1 = 45° above the
    // camera, the angles are 45° and 135°, and mid = 90°, so the text sits 30 pixels to the right
    // at camera height.
    const double base = a1 <= 0 ? 0 : 2 * rightAngle;
    const double mid = a2 + (base - a1 - a2) / 2;
    m_pAngleText->move(int(m_nLeft + std::sin(mid) * 30),
                       int(cameraY + std::cos(mid) * 30 - fontMetrics().height() / 2));
    m_pAngleText->raise();
}
