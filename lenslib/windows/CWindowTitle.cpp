/*
 * Builds the title bar of a frameless window: an icon on the left, a white title label in the
 * middle, and minimise, maximise/restore and close buttons on the right, all drawn from picture
 * style sheets. The buttons act on the window passed to the constructor, and each action does
 * nothing when that pointer is null. Maximise/restore switches the window between the primary
 * screen's free area and a fixed 1024x768 size centred in that area, and swaps the button's
 * picture to match. A press, move and release drag the window, except while m_maximised is set.
 * Each resize rescales the background picture to the bar.
 */
#include "CWindowTitle.h"

#include "GeometryTools.h"

#include <Widgets.h>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSpacerItem>

namespace {

// The pictures are glyphs on a transparent ground: each rule clears the
// face and padding that the application's button style would otherwise
// paint under them, a pale square on the dark bar.
QString pictureButtonStyle(const char *picture, const char *hoverPicture = nullptr)
{
    const QString plain = QStringLiteral("border:none;margin:0;padding:0;background:transparent;");
    QString style =
        QStringLiteral("QPushButton{%1border-image:url(%2);}").arg(plain, QLatin1String(picture));
    // Without a hover picture the style holds only the base rule, so the button shows the same
    // picture on hover.
    if (hoverPicture) {
        style += QStringLiteral("QPushButton:hover{%1border-image:url(%2);}")
                     .arg(plain, QLatin1String(hoverPicture));
    }
    // For picture ":/a.png" and no hover picture, this gives
    // "QPushButton{border:none;margin:0;padding:0;background:transparent;border-image:url(:/a.png);}".
    return style;
}

QString minimiseStyle()
{
    return pictureButtonStyle(":/images/title/mini.png", ":/images/title/mini_hover.png");
}

QString closeStyle()
{
    return pictureButtonStyle(":/images/title/close.png", ":/images/title/close_hover.png");
}

// Shows "restore": the window is full screen or maximised.
QString restoreStyle()
{
    return pictureButtonStyle(":/images/title/back.png", ":/images/title/back_hover.png");
}

// Shows "maximise".
QString maximiseStyle()
{
    return pictureButtonStyle(":/images/title/full-screen.png",
                              ":/images/title/full-screen_hover.png");
}

} // namespace

CWindowTitle::CWindowTitle(QWidget *window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("CWindowTitle"));

    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setSpacing(1);
    m_mainLayout->setContentsMargins(4, 1, 4, 1);
    m_leftLayout = new QHBoxLayout;
    m_leftLayout->setSpacing(1);
    m_rightLayout = new QHBoxLayout;
    m_rightLayout->setSpacing(1);

    m_iconBtn = new KavrinGUIToolkit::CPushButton(this);
    m_iconBtn->setObjectName(QStringLiteral("pBtnTitleIcon"));
    m_iconBtn->setFixedSize(32, 32);
    m_iconBtn->setStyleSheet(pictureButtonStyle(":/images/Pendrik/Cameralens.png"));
    m_iconBtn->setFocusPolicy(Qt::NoFocus);
    m_leftSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_leftLayout->addWidget(m_iconBtn);
    m_leftLayout->addItem(m_leftSpacer);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("pLabelTitle"));
    m_titleLabel->setText(tr("Pendrik"));
    m_titleLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));

    m_rightSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_minBtn = new KavrinGUIToolkit::CPushButton(this);
    m_minBtn->setObjectName(QStringLiteral("pBtnTitleMinimize"));
    m_maxBtn = new KavrinGUIToolkit::CPushButton(this);
    m_maxBtn->setObjectName(QStringLiteral("pBtnTitleMaxRestore"));
    m_closeBtn = new KavrinGUIToolkit::CPushButton(this);
    m_closeBtn->setObjectName(QStringLiteral("pBtnTitleClose"));
    m_rightLayout->addItem(m_rightSpacer);
    // The spacer added first pushes these buttons to the right end, where they sit in the order
    // minimise, maximise/restore, close.
    for (KavrinGUIToolkit::CPushButton *button : {m_minBtn, m_maxBtn, m_closeBtn}) {
        button->setFixedSize(20, 20);
        button->setFocusPolicy(Qt::ClickFocus);
        m_rightLayout->addWidget(button);
    }

    // The left, middle and right parts get equal stretch factors.
    m_mainLayout->addLayout(m_leftLayout, 1);
    m_mainLayout->addWidget(m_titleLabel, 1);
    m_mainLayout->addLayout(m_rightLayout, 1);

    connect(m_maxBtn, &QPushButton::clicked, this, &CWindowTitle::ChaneMaxSizeOrRestore);
    connect(m_closeBtn, &QPushButton::clicked, this, &CWindowTitle::OnCloseWindow);
    connect(m_minBtn, &QPushButton::clicked, this, &CWindowTitle::showSmall);

    m_minBtn->setStyleSheet(minimiseStyle());
    m_closeBtn->setStyleSheet(closeStyle());
    // Only isFullScreen() decides the first picture, and m_maximised stays false even when the
    // window starts full screen.
    const bool fullScreen = m_window && m_window->isFullScreen();
    m_maxBtn->setStyleSheet(fullScreen ? restoreStyle() : maximiseStyle());

    setAutoFillBackground(true);
    // The palette is set once here, so the bar has a background before its first resize.
    updateBackground();
}

CWindowTitle::~CWindowTitle() = default;

void CWindowTitle::setMinimizeVisible(bool visible)
{
    m_minBtn->setVisible(visible);
}

void CWindowTitle::updateBackground()
{
    const QPixmap background(QStringLiteral(":/images/title/title_bg.png"));
    // If the resource cannot be loaded, the palette is left as it was.
    if (background.isNull())
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(background.scaled(size(), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation)));
    setPalette(pal);
}

void CWindowTitle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The picture is scaled to the bar; a bar laid out after construction
    // would otherwise show a tiled picture of its first size.
    updateBackground();
}

void CWindowTitle::showSmall()
{
    if (m_window)
        m_window->showMinimized();
}

void CWindowTitle::OnCloseWindow()
{
    if (m_window)
        m_window->close();
}

bool CWindowTitle::screenLargeEnough() const
{
    // Without a window or a screen the result is false, so both maximise slots return without
    // doing anything.
    const QScreen *screen = m_window ? m_window->screen() : nullptr;
    if (!screen)
        return false;
    const QSize size = screen->geometry().size();
    // For example, 1366x768 passes, while 1280x720 fails on its height.
    return size.width() >= 1024 && size.height() >= 768;
}

void CWindowTitle::ChangSizeToFull()
{
    if (!m_window || !screenLargeEnough())
        return;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect available = primary->availableGeometry();
    // After a restore, setFixedWidth and setFixedHeight pin the maximum at 1024x768, so the
    // maximum is raised here first; otherwise the resize would stay capped.
    m_window->setMaximumSize(available.size());
    m_window->resize(available.size());
    // The top-left of the free area: (0, 0) unless a task bar lies at the top
    // or on the left, where the window would otherwise start beneath it.
    m_window->move(available.topLeft());
    m_maximised = true;
    m_maxBtn->setStyleSheet(restoreStyle());
}

void CWindowTitle::ChaneMaxSizeOrRestore()
{
    if (!m_window || !screenLargeEnough())
        return;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    const QRect available = primary->availableGeometry();
    // The choice rests on the window's current size matching the free area, not on m_maximised.
    if (m_window->width() == available.width() && m_window->height() == available.height()) {
        m_window->setFixedWidth(1024);
        m_window->setFixedHeight(768);
        // For a free area of 1920x1040 at (0, 0), the window moves to (960-512, 520-384) = (448,
        // 136).
        m_window->move(available.left() + available.width() / 2 - 512,
                       available.top() + available.height() / 2 - 384);
        m_maxBtn->setStyleSheet(maximiseStyle());
        m_maximised = false;
        return;
    }
    ChangSizeToFull();
}

void CWindowTitle::mousePressEvent(QMouseEvent *event)
{
    // A full-screen window is not dragged, and m_dragging keeps its earlier value.
    if (!m_window || m_window->isFullScreen())
        return;
    m_dragging = 1;
    m_pressGlobal = event->globalPosition().toPoint();
    // Where the window was grabbed, relative to the window itself, so the
    // same point stays under the cursor while it moves.
    m_pressOffset = m_window->mapFromGlobal(m_pressGlobal);
}

void CWindowTitle::mouseMoveEvent(QMouseEvent *event)
{
    // While maximised, presses are still recorded, but the window does not move.
    if (m_maximised || !m_dragging || !m_window)
        return;
    const QPoint cursor = pendrik::constrainToAvailable(event->globalPosition().toPoint());
    m_window->move(pendrik::pointDifference(cursor, m_pressOffset));
}

void CWindowTitle::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // Any released button ends the drag.
    m_dragging = 0;
}

void CWindowTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event);
    // A double-click does the same as clicking the maximise/restore button.
    ChaneMaxSizeOrRestore();
}
