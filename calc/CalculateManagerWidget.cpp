/*
 * Runs the calculator pane. Each tab starts as an empty placeholder page, and calculator() and
 * fillTab() swap in the real calculator when its tab is first shown or an accessor asks for it.
 * The task name and m_showsStored are shared state: clickCurrentTask() hands the name to the
 * calculators already made and loads their results, and any calculator made later catches up from
 * those two fields. slotChanngedResult() clears the task's stored results in the task list and
 * blanks every calculator made so far.
 */
#include "CalculateManagerWidget.h"

#include "BandwidthCalulatorWidget.h"
#include "ClientCalculatorWidget.h"
#include "StorageCalculatorWidget.h"
#include "StreamServerCalulatorWidget.h"
#include "ui_CalculateManagerWidgetUI.h"

#include <LanaguageManager.h>
#include <FailureText.h>
#include <TabWidget.h>
#include <WarningDlg.h>
#include <TaskListFile.h>

#include <QSignalBlocker>
#include <QStackedWidget>

namespace kiv {

namespace {

// The stack of a tab widget's pages; a page made there is not moved again
// when it is added as a tab.
QWidget *pageStack(QTabWidget *tabs)
{
    // Qt's own object name for the tab widget's page stack; findChild gives null when no such
    // child exists.
    return tabs->findChild<QStackedWidget *>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                             Qt::FindDirectChildrenOnly);
}

} // namespace

CalculateManagerWidget::CalculateManagerWidget(QWidget *parent)
    : QWidget(parent), m_form(std::make_unique<Ui::CalculateManagerWidgetUI>())
{
    m_form->setupUi(this);

    // Empty pages hold the tabs of the calculators not made yet.
    const bool chinese = LanaguageManager::GetInstance()->language() == 1;
    // Positions must run without gaps so each placeholder added below lands at its tab. Language 1
    // gives four tabs; otherwise only storage and bandwidth get tabs, and the other two are -1.
    m_tabOf[Storage] = 0;
    m_tabOf[Bandwidth] = 1;
    m_tabOf[StreamServer] = chinese ? 2 : -1;
    m_tabOf[Client] = chinese ? 3 : -1;
    const QString titles[CalculatorCount] = {tr("Storage"), tr("Bandwidth"), tr("Stream Server"),
                                             tr("Client")};
    for (int which = Storage; which < CalculatorCount; ++which) {
        if (m_tabOf[which] >= 0)
            m_form->tabCalculate->addTab(new QWidget(pageStack(m_form->tabCalculate)),
                                         titles[which]);
    }
    connect(m_form->tabCalculate, &QTabWidget::currentChanged, this,
            &CalculateManagerWidget::tabShown);
    // The front tab (index 0) gets its calculator now; the others wait for tabShown() or an
    // accessor.
    calculator(Storage);
}

CalculateManagerWidget::~CalculateManagerWidget() = default;

KavrinGUIToolkit::CTabWidget *CalculateManagerWidget::tabs()
{
    // Making each tabbed calculator leaves no placeholder in the returned tab widget.
    for (int which = Storage; which < CalculatorCount; ++which) {
        if (m_tabOf[which] >= 0)
            calculator(Calculator(which));
    }
    return m_form->tabCalculate;
}

StorageCalculatorWidget *CalculateManagerWidget::storageCalculator()
{
    calculator(Storage);
    return m_storage;
}

BandwidthCalulatorWidget *CalculateManagerWidget::bandwidthCalculator()
{
    calculator(Bandwidth);
    return m_bandwidth;
}

StreamServerCalulatorWidget *CalculateManagerWidget::streamServerCalculator()
{
    calculator(StreamServer);
    return m_streamServer;
}

ClientCalculatorWidget *CalculateManagerWidget::clientCalculator()
{
    calculator(Client);
    return m_client;
}

QWidget *CalculateManagerWidget::calculator(Calculator which)
{
    // Indexed by Calculator, so this order must follow the enum's order.
    QWidget *const made[CalculatorCount] = {m_storage, m_bandwidth, m_streamServer, m_client};
    if (made[which])
        return made[which];
    // A calculator made inside the tab widget's pages, where it stays, gets
    // its style sheets worked out once.
    QWidget *parent = m_tabOf[which] >= 0 ? pageStack(m_form->tabCalculate) : nullptr;
    // A new calculator loads stored figures only while the pane shows them, so it matches the
    // calculators made before it.
    const auto catchUp = [this](auto *fresh) {
        fresh->setTaskName(m_taskName);
        if (m_showsStored)
            fresh->loadResult();
        return fresh;
    };
    QWidget *page = nullptr;
    switch (which) {
    case Storage:
        page = m_storage = catchUp(new StorageCalculatorWidget(parent));
        break;
    case Bandwidth:
        page = m_bandwidth = catchUp(new BandwidthCalulatorWidget(parent));
        break;
    case StreamServer:
        page = m_streamServer = catchUp(new StreamServerCalulatorWidget(parent));
        break;
    case Client:
        page = m_client = catchUp(new ClientCalculatorWidget(parent));
        break;
    case CalculatorCount:
        return nullptr;
    }
    if (m_tabOf[which] >= 0)
        fillTab(m_tabOf[which], page);
    else
        m_untabbed[which - StreamServer].reset(page);
    return page;
}

void CalculateManagerWidget::tabShown(int index)
{
    for (int which = Storage; which < CalculatorCount; ++which) {
        if (m_tabOf[which] == index)
            calculator(Calculator(which));
    }
}

void CalculateManagerWidget::fillTab(int index, QWidget *page)
{
    QWidget *empty = m_form->tabCalculate->widget(index);
    // A tab filled earlier already holds its page.
    if (empty == page)
        return;
    // The swap is no choice of a tab: tabShown() is not told of it.
    const QSignalBlocker quiet(m_form->tabCalculate);
    // Inserting at index pushes the placeholder to index + 1, and a current placeholder (say tab
    // 1) takes the current index to 2 with it. Making the new page current first keeps the removal
    // from switching to a neighbouring tab.
    const bool current = m_form->tabCalculate->currentIndex() == index;
    m_form->tabCalculate->insertTab(index, page, m_form->tabCalculate->tabText(index));
    if (current)
        m_form->tabCalculate->setCurrentIndex(index);
    m_form->tabCalculate->removeTab(index + 1);
    // removeTab() only detaches the placeholder, so it is freed here.
    delete empty;
}

void CalculateManagerWidget::clickCurrentTask(const QString &name)
{
    m_taskName = name;
    const auto tell = [&name](auto *calculator) {
        if (calculator)
            calculator->setTaskName(name);
    };
    tell(m_bandwidth);
    tell(m_streamServer);
    tell(m_storage);
    tell(m_client);
    // Also sets m_showsStored, so calculators made later load their results too.
    loadResults();
}

void CalculateManagerWidget::setCurrentTask(const QString &name)
{
    clickCurrentTask(name);
}

void CalculateManagerWidget::loadResults()
{
    m_showsStored = true;
    if (m_bandwidth)
        m_bandwidth->loadResult();
    if (m_storage)
        m_storage->loadResult();
    if (m_client)
        m_client->loadResult();
    if (m_streamServer)
        m_streamServer->loadResult();
}

void CalculateManagerWidget::slotChanngedResult()
{
    // Every stored figure of the task is out of date, the client's too: it
    // was counted from the devices and streams that just changed.
    TaskListFile file;
    // The warning is shown only when the clear succeeded but closing the file failed. The figures
    // below are blanked in every case.
    if (file.clearResults(m_taskName) && !file.close()) {
        // The old figures stay in the list, where the report would show
        // them as the task's: the planner must know.
        KavrinGUIToolkit::CWarningDlg::ShowMessageInfo(
            tr("Warn"),
            failureText(tr("The stored results of this task could not be cleared, so the report "
                           "may still show figures of the devices before this change."),
                        file.lastError()),
            this);
    }
    // Reset before blanking, so a calculator made after this starts blank instead of loading the
    // outdated figures.
    m_showsStored = false;
    if (m_bandwidth)
        m_bandwidth->clearResult();
    if (m_storage)
        m_storage->clearResult();
    if (m_client)
        m_client->clearResult();
    if (m_streamServer)
        m_streamServer->clearResult();
}

} // namespace kiv
