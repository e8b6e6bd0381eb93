// Measures what the task files kept between edits cost in memory as the
// planner goes through a list of large tasks and edits each: ten tasks of
// 1024 devices with accessories and stored results, each chosen in turn
// with a click in the main window's task pane, then one bit rate of it
// typed into its row's cell editor and stored, to the list painted anew.
// A save keeps the file's bytes as written and what its reader read back
// from them for the next step (KeptFiles), within a fixed budget of what
// they cost (KeptFiles::kBudget), and the cache's own figure of that cost
// is printed beside what the heap shows.
//
// What is kept is measured as the heap in use (every byte malloc has handed
// out and not been given back, in all its arenas) after each edit, less the
// heap in use once every kept file is forgotten at the end,
// with the tenth task still shown: the shown task's rows, the window and the
// catalogue are the same in both, so the difference is what is kept for the
// tasks edited so far. It has to stay under the budget whatever the number
// of tasks. The heap one bare parse of a task's file takes is printed
// beside it, from the same run. Not a test: it prints its figures and
// always exits 0 once the tasks could be built.

#include "BenchGoals.h"
#include "BenchGui.h"
#include "BenchTasks.h"

#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <TaskDeviceFile.h>
#include <TaskManageModel.h>
#include <TaskManagerWidget.h>
#include <TreeView.h>
#include <Varnel.h>
#include <WarningDlg.h>
#include <XmlDataFile.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include <malloc.h>

namespace {

constexpr int kTasks = 10;
constexpr double kBudgetMiB = double(KeptFiles::kBudget) / (1024 * 1024);
// A camera in the middle of each task, and the bit rate typed for it.
constexpr int kEditedDevice = 517;
const QString kEditedBitRate = QStringLiteral("3072");

QString taskOf(int k)
{
    return QStringLiteral("Site %1").arg(k + 1, 2, 10, QLatin1Char('0'));
}

double heapInUseMiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// Ten tasks, the first built as every benchmark task is, the others copies
// of its file told apart by their remarks, so that no two files are alike.
bool buildTasks()
{
    if (!bench::buildTask({}, {}, bench::kDevices, taskOf(0)) || !bench::addAccessories(taskOf(0)))
        return false;
    QFile first(TaskDeviceFile::filePath(taskOf(0)));
    if (!first.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = first.readAll();
    for (int k = 1; k < kTasks; ++k) {
        QFile copy(TaskDeviceFile::filePath(taskOf(k)));
        QByteArray text = bytes;
        text.replace("<Remark>Scene ", "<Remark>" + taskOf(k).toLatin1() + " scene ");
        if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size())
            return false;
    }
    for (int k = 0; k < kTasks; ++k) {
        if (!bench::storeResults(taskOf(k)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::ProgramStart start(argc, argv);
    if (!start.ready())
        return 1;
    if (!buildTasks()) {
        bench::out() << "cannot build the benchmark tasks" << Qt::endl;
        return 1;
    }
    int messages = 0;
    KavrinGUIToolkit::CWarningDlg::SetResponder(
        [&messages](const KavrinGUIToolkit::CWarningDlg::Shown &) {
            ++messages;
            return 1;
        });
    bench::out() << "kept task files: " << kTasks << " tasks of " << bench::kDevices
                 << " devices with accessories and results, "
                 << QFileInfo(TaskDeviceFile::filePath(taskOf(0))).size() / 1024
                 << " KiB each, chosen in turn in the task pane and a bit rate of each edited"
                 << Qt::endl
                 << Qt::endl;

    // What one whole parsed file takes.
    double documentMiB = 0;
    {
        const double before = heapInUseMiB();
        const QDomDocument document = bench::bareParse(taskOf(0));
        documentMiB = heapInUseMiB() - before;
    }

    kiv::Varnel window;
    window.showCentred();
    if (!bench::showAndPaint(&window)) {
        bench::out() << "the main window is never painted" << Qt::endl;
        return 1;
    }
    bench::settle();
    QAbstractItemView *tasks = window.taskPane()->view();
    kiv::DeviceListWidget *list = window.deviceList();
    KavrinGUIToolkit::CTreeView *view = list->view();
    double heap[kTasks] = {};
    double estimated[kTasks] = {};
    bool listed = true;
    bool edited = true;
    for (int k = 0; k < kTasks; ++k) {
        bench::clickItem(tasks, window.taskPane()->model()->index(k, 0));
        bench::settle();
        listed =
            listed && list->taskName() == taskOf(k) && list->model()->rowCount() == bench::kDevices;
        const QModelIndex bitRate =
            list->model()->index(kEditedDevice, kiv::DeviceListModel::MainStreamColumn);
        view->scrollTo(bitRate);
        bool painted = true;
        bench::untilViewPainted(
            view, [&] { edited = bench::typeIntoCell(view, bitRate, kEditedBitRate) && edited; },
            painted);
        edited = edited && painted && bitRate.data().toString() == kEditedBitRate;
        heap[k] = heapInUseMiB();
        estimated[k] = double(XmlDataFile::keptFilesCost()) / (1024 * 1024);
    }
    XmlDataFile::forgetKeptFiles();
    bench::settle();
    const double forgotten = heapInUseMiB();

    QStringList kept;
    QStringList estimates;
    double most = 0;
    for (int k = 0; k < kTasks; ++k) {
        kept << QString::number(heap[k] - forgotten, 'f', 1);
        estimates << QString::number(estimated[k], 'f', 1);
        most = qMax(most, heap[k] - forgotten);
    }
    bench::printBound(QStringLiteral("kept files, ten 1024-device tasks edited in turn"), most,
                      kBudgetMiB, QStringLiteral("MiB"), documentMiB,
                      QStringLiteral("one bare parse of a task"), "kept.ten");
    bench::out() << "  kept after each edit: " << kept.join(QStringLiteral(", "))
                 << " MiB (estimated by the cache: " << estimates.join(QStringLiteral(", "))
                 << " MiB); heap grew " << QString::number(heap[kTasks - 1] - heap[0], 'f', 1)
                 << " MiB from the first edit to the tenth" << Qt::endl;
    if (!listed)
        bench::out() << "a task's rows were not listed: the figures are not valid" << Qt::endl;
    if (!edited)
        bench::out() << "a bit rate was not stored: the figures are not valid" << Qt::endl;
    if (messages > 0)
        bench::out() << messages << " messages were shown: the figures are not valid" << Qt::endl;
    KavrinGUIToolkit::CWarningDlg::SetResponder({});
    return 0;
}
