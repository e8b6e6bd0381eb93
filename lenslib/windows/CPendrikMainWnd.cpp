/*
 * Hosts the lens calculator page as a main window that runs on its own or as a child widget in a
 * host. The constructor builds the form, adds the title bar and a stacked widget holding one
 * calculator page, styles the two tab buttons and selects the calculator tab. Queries such as the
 * selected lens and lens count are passed on to the page. Closing works differently for each mode:
 * embedded, the close request goes to the host window; on its own, the application quits once the
 * user confirms.
 */
#include "CPendrikMainWnd.h"

#include "CDlgAbout.h"
#include "CPendrikWindow.h"
#include "CWindowTitle.h"
#include "ClientConfigManager.h"
#include "TextTools.h"
#include "UserManual.h"
#include "ui_CPendrikMainWndClass.h"

#include <WarningDlg.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {

// Repeats one rule for the normal, hover, pressed and focus states, so the button looks the same
// in all of them.
QString tabStyle(const char *image, const char *colour)
{
    const QString rule = QStringLiteral("{border-image:url(:/images/Tab/%1); color: %2; "
                                        "border-width:0px;}")
                             .arg(QString::fromLatin1(image), QString::fromLatin1(colour));
    return QStringLiteral("QPushButton") + rule + QStringLiteral("QPushButton:hover") + rule +
           QStringLiteral("QPushButton:pressed") + rule + QStringLiteral("QPushButton:focus") +
           rule;
}

const char kLargeFrameStyle[] =
    "QFrame{background-image:url(:/images/Tab/tab_bg.png); border:none;}";
const char kSmallFrameStyle[] =
    "QFrame{background-image:url(:/images/Tab/Subtab_bg.png); border:none;}";
const char kPendrikIcon[] = ":/images/Pendrik/Cameralens.png";
const char kAboutIcon[] = ":/images/Tab/Information.png";

} // namespace

CPendrikMainWnd::CPendrikMainWnd(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_form(std::make_unique<Ui::CPendrikMainWndClass>())
{
    // Set before the form is built so that the first tab styles use the large images.
    m_bLarge = true;
    // The form must exist before initFrame(), which adds widgets to its grid layout.
    m_form->setupUi(this);
    initFrame();
    m_form->pBtnAbout->setStyleSheet(unselectedTabStyle());
    OnBtnClickedAdjust();
    connect(m_form->pBtnAbout, &QPushButton::clicked, this, &CPendrikMainWnd::OnBtnClickedAbout);
}

CPendrikMainWnd::~CPendrikMainWnd() = default;

// Collects the messages first, then shows each in its own dialog in turn. A damaged settings file
// is checked before an unreadable one, so at most one settings message appears. With withSettings
// false, only the catalogue problems reported by the page are shown.
void CPendrikMainWnd::tellDataProblems(bool withSettings)
{
    QStringList messages;
    const QString settings =
        QDir::toNativeSeparators(pendrik::absolutePath(QStringLiteral("Setup.xml")));
    if (withSettings && ClientConfigManager::instance()->isDamaged()) {
        messages << tr("The settings file %1 is damaged or is not a settings file of this "
                       "program, so its settings are not used: the lens calculator starts in "
                       "English with its default settings. The file is left as it is. Mend it, "
                       "or move it away, and start the lens calculator again.")
                        .arg(settings);
    } else if (withSettings && ClientConfigManager::instance()->isUnreadable()) {
        messages << tr("The settings file %1 cannot be opened for reading, so its settings are "
                       "not used: the lens calculator starts in English with its default "
                       "settings. Make the file readable, or move it away, and start the lens "
                       "calculator again.")
                        .arg(settings);
    }
    const QString catalogues = m_pPendrikWindow->catalogueProblemText();
    if (!catalogues.isEmpty())
        messages << catalogues;
    for (const QString &message : std::as_const(messages))
        KavrinGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Warn"), message, this);
}

void CPendrikMainWnd::initFrame()
{
    // Embedded in a host it must be a plain child widget: QMainWindow makes
    // itself a window, and a window stays separate even inside the host's
    // layout.
    if (parentWidget())
        setWindowFlags(Qt::Widget);
    else
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);

    // The title bar spans the first row of the grid and starts hidden until showTitleBar(true) is
    // called.
    m_pTitle = new CWindowTitle(this);
    m_form->pGridLayout->addWidget(m_pTitle, 0, 0, 1, 2);
    m_pStackedWidget = new QStackedWidget(m_form->centralWidget);
    m_pStackedWidget->setObjectName(QStringLiteral("pStackedWidget"));
    m_form->pGridLayout->addWidget(m_pStackedWidget, 2, 0);
    m_pPendrikWindow = new CPendrikWindow(this);
    m_pStackedWidget->addWidget(m_pPendrikWindow);
    // Shrinks the spacer to nothing; the layout is invalidated so the next layout pass takes the
    // new size.
    m_form->titleSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_form->pGridLayout->invalidate();
    m_pTitle->hide();
}

void CPendrikMainWnd::showTitleBar(bool show)
{
    m_pTitle->setVisible(show);
}

void CPendrikMainWnd::hideTab(bool hide)
{
    // Hides both tab buttons and their frame whatever the argument is.
    Q_UNUSED(hide);
    m_form->pBtnPendrik->hide();
    m_form->pBtnAbout->hide();
    m_form->pTabFrame->hide();
}

QString CPendrikMainWnd::selectedTabStyle() const
{
    return m_bLarge ? tabStyle("TabSelect.png", "rgb(255, 255, 255)")
                    : tabStyle("SubTabSelect.png", "rgb(255, 0, 0)");
}

QString CPendrikMainWnd::unselectedTabStyle() const
{
    return m_bLarge ? QStringLiteral("QPushButton{border-image:url(:/images/Tab/TabUnselect.png); "
                                     "color: rgb(255, 255, 255); border-width:0px;}")
                    : QStringLiteral("QPushButton{border-image:url(:/images/Tab/"
                                     "SubTabUnselect.png); color: rgb(0, 0, 0); "
                                     "border-width:0px;}");
}

// Switches between the large and small look: the dialog border's top width is 58 or 23, the tab
// height is 40 or 23, and icons appear at 32 pixels only in the large look.
void CPendrikMainWnd::changeSize(bool large)
{
    m_bLarge = large;
    setStyleSheet(
        QStringLiteral("QMainWindow#CPendrikMainWndClass{border-image:url(:/images/Dialog/"
                       "dialog_bg2.png) 58 58 58 58; border-width:%1px 58px 58px 58px;}")
            .arg(large ? 58 : 23));
    m_form->pBtnPendrik->setStyleSheet(selectedTabStyle());
    m_form->pBtnAbout->setStyleSheet(unselectedTabStyle());
    m_form->pTabFrame->setStyleSheet(
        QString::fromLatin1(large ? kLargeFrameStyle : kSmallFrameStyle));
    const int tabHeight = large ? 40 : 23;
    m_form->pTabFrame->setMinimumHeight(tabHeight);
    m_form->pBtnPendrik->setFixedHeight(tabHeight);
    m_form->pBtnAbout->setFixedHeight(tabHeight);
    m_form->pBtnPendrik->setIcon(large ? QIcon(QString::fromLatin1(kPendrikIcon)) : QIcon());
    m_form->pBtnAbout->setIcon(large ? QIcon(QString::fromLatin1(kAboutIcon)) : QIcon());
    const QSize iconSize = large ? QSize(32, 32) : QSize(16, 16);
    m_form->pBtnPendrik->setIconSize(iconSize);
    m_form->pBtnAbout->setIconSize(iconSize);
}

bool CPendrikMainWnd::setIPCType(const QString &model)
{
    return m_pPendrikWindow->setIPCType(model);
}

QString CPendrikMainWnd::selectedLens() const
{
    return m_pPendrikWindow->selectedLens();
}

int CPendrikMainWnd::lensCount() const
{
    return m_pPendrikWindow->lensCount();
}

// The stack holds a single page, so this always shows index 0 and marks the calculator tab as
// selected.
void CPendrikMainWnd::OnBtnClickedAdjust()
{
    m_nCurrentPage = 0;
    m_pStackedWidget->setCurrentIndex(0);
    m_form->pBtnPendrik->setStyleSheet(selectedTabStyle());
    m_form->pBtnAbout->setStyleSheet(unselectedTabStyle());
}

QMenu *CPendrikMainWnd::createAboutMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuAbout"));
    QAction *help = menu->addAction(QIcon(QStringLiteral(":/images/Help.png")), tr("Help"));
    help->setObjectName(QStringLiteral("actionHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &CPendrikMainWnd::GetHelp);
    QAction *version = menu->addAction(QIcon(QStringLiteral(":/images/About.png")), tr("Version"));
    version->setObjectName(QStringLiteral("actionVersion"));
    connect(version, &QAction::triggered, this, &CPendrikMainWnd::GetVersion);
    return menu;
}

// A new menu is built for each click. exec blocks until the menu closes, and the menu is deleted
// right after.
void CPendrikMainWnd::OnBtnClickedAbout()
{
    QMenu *menu = createAboutMenu();
    menu->exec(QCursor::pos());
    delete menu;
}

void CPendrikMainWnd::GetHelp()
{
    if (pendrik::openUserManual())
        return;
    // Shows the message with no parent widget when the manual cannot be opened.
    KavrinGUIToolkit::CWarningDlg::ShowMessageInfo(tr("Info"), tr("Can not find Manual."), nullptr);
}

void CPendrikMainWnd::GetVersion()
{
    CDlgAbout about(this);
    about.exec();
}

void CPendrikMainWnd::keyPressEvent(QKeyEvent *event)
{
    // F1 opens help and is not passed on; every other key goes to QMainWindow.
    if (event->key() == Qt::Key_F1) {
        GetHelp();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CPendrikMainWnd::closeEvent(QCloseEvent *event)
{
    // Embedded, the event is ignored so this widget stays, and the host window is asked to close.
    // The request is queued, so it runs after this event returns.
    if (!isWindow()) {
        // Embedded, the host owns the window and the application: closing
        // the calculator closes the host's window, never the program.
        event->ignore();
        if (QWidget *host = window(); host && host != this)
            QMetaObject::invokeMethod(host, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Standalone, a confirmed close (a result of 1) queues the application's quit; any other
    // answer keeps the window open.
    if (KavrinGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Confirm"), tr("Sure to close software"),
                                                        this) == 1) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
        event->accept();
        return;
    }
    event->ignore();
}
