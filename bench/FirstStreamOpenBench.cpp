// Times the first stream-editor open after a start, on the demo catalogue,
// or with `--catalogue FILE` on another one (the run target passes the one
// of 50 times the demo catalogue's models): the program started on a
// program folder whose first task holds 1024 devices, its device list
// painted, then the stream icon of a camera's row clicked, to the stream
// table painted (the panel made, the device's streams read, the catalogue's
// choices for its model looked up for the first time). Against a plain Qt
// Widgets program (varnel_plain_forms streams) that, once its window is
// painted, parses the task's device file and the task list, looks the
// model's class and video modes up with bare QSqlQuery statements and shows
// the device's streams in a plain table over its window, to the table
// painted. Each run is a process of its own, the two taken in turn, each
// timed from the inside (Painted.h). Not a test: it prints medians and
// always exits 0 once the task could be built.
//
// Started with `--program FOLDER`, this executable is the program's process:
// it starts as the program's main() does on that folder, opens the stream
// editor once and answers the milliseconds the open took.

#include "BenchGoals.h"
#include "BenchGui.h"
#include "BenchProcess.h"
#include "BenchStart.h"
#include "BenchTasks.h"
#include "BenchTiming.h"
#include "Painted.h"

#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <DeviceStreamModel.h>
#include <DeviceStreamWidget.h>
#include <ParamCode.h>
#include <PixmapDelegate.h>
#include <ToolsApplication.h>
#include <TreeView.h>
#include <Varnel.h>

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>

namespace {

constexpr double kGoal = 1.5;
constexpr int kFirstOpenRuns = 15;
// A camera in the middle of the task, as the stream editor benchmark opens.
constexpr int kDevice = 517;
const QString kCamera = QStringLiteral("KC-B21");

// The program's process: started as main() starts it, the stream editor of
// device kDevice opened with a click on its row's stream icon.
int program(int argc, char **argv, const QString &folder)
{
    bench::startAsProgram(folder);
    bench::PaintClock<kiv::ToolsApplication> app(QStringLiteral("VarnelFirstOpenBench"), argc,
                                                 argv);
    if (!bench::bringUpProgram(app, folder))
        return 2;
    kiv::Varnel window;
    if (!bench::showUntilListed(window))
        return 3;
    kiv::DeviceListWidget *list = window.deviceList();
    KavrinGUIToolkit::CTreeView *view = list->view();

    // The planner has the row in sight before the click.
    const QModelIndex index = list->model()->index(kDevice, kiv::DeviceListModel::ConfigColumn);
    const int scrolled = view->verticalScrollBar()->value();
    view->scrollTo(index);
    if (view->verticalScrollBar()->value() != scrolled)
        bench::nextPaint(view->viewport());
    const QPoint at = bench::iconCentre(view, index, KavrinGUIToolkit::FirstIconRole);
    if (at.isNull())
        return 4;
    QCursor::setPos(view->viewport()->mapToGlobal(at));

    bool painted = true;
    kiv::DeviceStreamWidget *panel = nullptr;
    const double ms = bench::untilPainted(
        [&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at); },
        [&]() -> const QObject * {
            panel = window.findChild<kiv::DeviceStreamWidget *>();
            return panel ? panel->view()->viewport() : nullptr;
        },
        &painted);
    // A message makes the run fail: it said so on the error output.
    if (!painted || bench::messagesShown() > 0 || !panel || panel->model()->rowCount() == 0)
        return 5;
    QTextStream(stdout) << ms << Qt::endl;
    return 0;
}

// The milliseconds a process answered; negative when it failed. The
// processes show their windows on the offscreen screen the run target sets
// for the benchmark.
double runChild(const QString &executable, const QStringList &arguments)
{
    QProcess child;
    if (!bench::runProcess(child, executable, arguments))
        return -1;
    bool ok = false;
    const double ms = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--program") == 0)
        return program(argc, argv, QString::fromLocal8Bit(argv[2]));

    const QString catalogue = bench::catalogueOption(argc, argv);
    const bench::Start start(argc, argv, catalogue);
    if (!start.ready())
        return 1;
    const QString folder = start.folder();
    if (!bench::linkProgramParts(folder)) {
        bench::out() << "cannot link the program's plug-ins and translations" << Qt::endl;
        return 1;
    }
    if (!bench::buildTask({kCamera}, {QStringLiteral("KD-04")}) || !bench::listTask()) {
        bench::out() << "cannot build the benchmark task" << Qt::endl;
        return 1;
    }
    ParamCodeItem cameras;
    if (!kiv::ParamCode::GetInstance()->getIPCType(cameras))
        cameras.code = QStringLiteral("011001");
    ParamCodeItem modes;
    if (!kiv::ParamCode::GetInstance()->getIPCResolution(modes)) {
        modes.likeCode = QStringLiteral("0415%");
        modes.code = QStringLiteral("041500");
    }
    const bool large = !catalogue.isEmpty();
    bench::out() << "first stream-editor open after the start, on "
                 << (large ? "the large" : "the demo") << " catalogue, device " << kDevice + 1
                 << " (" << kCamera << ") of a task of " << bench::kDevices
                 << " devices, against a plain Qt Widgets program; each run "
                    "a process of its own, median of "
                 << kFirstOpenRuns << " runs each, in turn" << Qt::endl
                 << Qt::endl;

    const QString self = QCoreApplication::applicationFilePath();
    const QString plain =
        QCoreApplication::applicationDirPath() + QStringLiteral("/varnel_plain_forms");
    const QStringList programArgs = {QStringLiteral("--program"), folder};
    const QStringList plainArgs = {QStringLiteral("streams"),
                                   folder + QStringLiteral("/Task_EN.db"),
                                   folder,
                                   bench::taskName(),
                                   QString::number(kDevice),
                                   kCamera,
                                   cameras.code,
                                   modes.likeCode,
                                   modes.code};
    bool failed = false;
    const bench::Pair open =
        bench::alternatingTimed([] {},
                                [&] {
                                    const double ms = runChild(self, programArgs);
                                    failed = failed || ms < 0;
                                    return ms;
                                },
                                [&] {
                                    const double ms = runChild(plain, plainArgs);
                                    failed = failed || ms < 0;
                                    return ms;
                                },
                                kFirstOpenRuns);
    bench::print(QStringLiteral("first stream-editor open after the start") +
                     (large ? QStringLiteral(", catalogue x50") : QStringLiteral(", demo")),
                 open, kGoal, QStringLiteral("plain Qt program, same rows"),
                 large ? "first.stream.x50" : "first.stream.demo");
    if (failed)
        bench::out() << "a process failed: the figure is not valid" << Qt::endl;
    return 0;
}
