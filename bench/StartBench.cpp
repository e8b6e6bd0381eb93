// Times the program's start as whole processes, from the moment a process
// is started: to the first frame of its main window, and to the usable
// window (the first task's device list filled and painted), the program on
// a program folder whose first task holds 1024 devices with accessories and
// stored results; against a plain Qt Widgets program (varnel_plain_window,
// linking Qt alone) that shows a 1024 x 768 window with one label, to its
// first frame, the runs of the two taken in turn. Both processes tell their
// first frame the same way (FirstFrame.h). And the peak memory of the
// program over a planner's road through a task: started on it, its device
// list painted, two edits stored through the list as the planner makes
// them (a bit rate typed into a row's cell editor, a record plan painted in
// the row's record-plan panel) and its report opened and laid out; for the
// 1024-device task and for a hand-made task of 5000 devices with
// accessories and stored results, against the peak of the plain program.
// Not a test: it prints medians and always exits 0 once the tasks could be
// built.
//
// This executable is also the program's process of every figure: started
// with `--program FOLDER`, it starts as the program's main() does on that
// program folder and answers once its window is usable; with `--program
// FOLDER TASK` it goes the road above through TASK, the first task listed,
// and answers its peak memory once the report is laid out.

#include "BenchGoals.h"
#include "BenchGui.h"
#include "BenchProcess.h"
#include "BenchStart.h"
#include "BenchTasks.h"
#include "BenchTiming.h"
#include "FirstFrame.h"
#include "Painted.h"

#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <RecordPlanConfig.h>
#include <RecordWidget.h>
#include <ReportWidget.h>
#include <TaskListFile.h>
#include <ToolsApplication.h>
#include <TreeView.h>
#include <Varnel.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kFirstPaintGoal = 4.0;
constexpr double kUsableGoal = 8.0;
constexpr double kMemoryGoalMiB = 60;
constexpr double kBigMemoryGoalMiB = 110;
constexpr int kBigDevices = 5000;
constexpr int kStartRuns = 15;
const QString kBigTask = QStringLiteral("Large");
// A camera in the middle of the task, as the edit benchmarks edit.
constexpr int kEditedDevice = 517;
const QString kEditedBitRate = QStringLiteral("3072");

// The program as it starts (see main.cpp), on the program folder @p folder;
// it answers once its device list is filled and painted.
int program(int argc, char **argv, const QString &folder)
{
    const qint64 mainAt = bench::wallNs();
    bench::startAsProgram(folder);
    // The program folder is the benchmark's own: a planner's program running
    // on this machine holds another one.
    bench::FrameClock<kiv::ToolsApplication> app(QStringLiteral("VarnelStartBench"), argc, argv);
    if (!bench::bringUpProgram(app, folder))
        return 2;
    const qint64 readyAt = bench::wallNs();
    kiv::Varnel window;
    const qint64 windowAt = bench::wallNs();
    kiv::DeviceListWidget *list = window.deviceList();
    app.watchUsable(list->view()->viewport(), [list] { return list->model()->rowCount() > 0; });
    app.afterEachEvent([&] {
        if (app.firstFrameAt() != 0 && app.usableAt() != 0)
            bench::tell(mainAt, readyAt, windowAt, app.firstFrameAt(), app.usableAt());
    });
    window.showCentred();
    return QApplication::exec();
}

// The hours 1 to 6 of the record plan of the device list's current row
// painted as event recording in its record-plan panel, which the panel
// stores when it goes away. False when the panel is not there.
bool paintEventMornings(kiv::Varnel &window)
{
    kiv::RecordPlanConfig *panel = window.findChild<kiv::RecordPlanConfig *>();
    auto *event = panel ? panel->findChild<QPushButton *>(QStringLiteral("btnEvent")) : nullptr;
    auto *grid =
        panel ? panel->findChild<kivui::RecordWidget *>(QStringLiteral("widgetPlan")) : nullptr;
    if (!panel || !panel->isVisible() || !event || !grid)
        return false;
    QTest::mouseClick(event, Qt::LeftButton);
    const int c = grid->cellSize();
    const int y = c + c / 2;
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, QPoint(c / 2, y));
    QTest::mouseMove(grid, QPoint(3 * c + c / 2, y));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, QPoint(5 * c + c / 2, y));
    return panel->planString().startsWith(QStringLiteral("222222"));
}

// The planner's road through task @p task, the first one listed, in the
// program started as main() starts it on the program folder @p folder: its
// device list painted; a bit rate typed into the cell editor of a camera's
// row and stored, to the list painted anew; that row's record plan painted
// in its panel and stored as the panel goes away, to the list painted anew;
// then the task's report opened, shown and laid out. Answers the peak
// memory of the process then; fails when a step did not do what the
// planner sees it do.
int memoryRoad(int argc, char **argv, const QString &folder, const QString &task)
{
    bench::startAsProgram(folder);
    bench::PaintClock<kiv::ToolsApplication> app(QStringLiteral("VarnelStartBench"), argc, argv);
    if (!bench::bringUpProgram(app, folder))
        return 2;
    kiv::Varnel window;
    kiv::DeviceListWidget *list = window.deviceList();
    kiv::DeviceListModel *model = list->model();
    KavrinGUIToolkit::CTreeView *view = list->view();
    if (!bench::showUntilListed(window) || list->taskName() != task)
        return 3;

    const QModelIndex bitRate = model->index(kEditedDevice, kiv::DeviceListModel::MainStreamColumn);
    view->scrollTo(bitRate);
    if (!bench::typeIntoCell(view, bitRate, kEditedBitRate) ||
        bench::nextPaint(view->viewport()) == 0 || bitRate.data().toString() != kEditedBitRate)
        return 4;

    const QModelIndex icons = model->index(kEditedDevice, kiv::DeviceListModel::ConfigColumn);
    if (!bench::clickIcon(view, icons, KavrinGUIToolkit::SecondIconRole) ||
        !paintEventMornings(window) ||
        !bench::clickIcon(view, icons, KavrinGUIToolkit::SecondIconRole) ||
        window.recordPlanPanel()->isVisible() || bench::nextPaint(view->viewport()) == 0)
        return 5;

    // The report's view painted, then the rest of it laid out.
    kiv::ReportWidget report(task);
    report.show();
    const auto *reportView = report.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    if (!reportView || bench::nextPaint(reportView->viewport()) == 0)
        return 6;
    report.document()->documentLayout()->documentSize();
    QTextStream(stdout) << "peak " << bench::peakKiB() << Qt::endl;
    std::fflush(stdout);
    // What the process would do on its way out is no part of the figure.
    std::_Exit(0);
}

struct Answer
{
    bool ok = false;
    double firstFrameMs = 0;
    double usableMs = 0;
    double peakMiB = 0;
    // From the start to main(), to the application ready, to the window
    // made, to its first frame.
    double phasesMs[4] = {};
};

// What the processes wrote on their error output, each line once with the
// number of times, said at the end rather than between the figures.
QMap<QString, int> &childMessages()
{
    static QMap<QString, int> messages;
    return messages;
}

// Runs @p executable with @p arguments and reads its answer: its times, or
// its peak memory alone.
Answer runChild(const QString &executable, const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A screen of 1280 x 1024: the program asks before it starts on a
    // smaller one.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=" VARNEL_BENCH_SCREEN));
    child.setProcessEnvironment(env);

    const qint64 startedAt = bench::wallNs();
    Answer answer;
    if (!bench::runProcess(child, executable, arguments))
        return answer;
    for (const QByteArray &line : child.readAllStandardError().split('\n')) {
        if (!line.isEmpty())
            ++childMessages()[QString::fromUtf8(line)];
    }
    const QList<QByteArray> words = child.readAllStandardOutput().simplified().split(' ');
    QMap<QByteArray, qint64> told;
    for (int i = 0; i + 1 < words.size(); i += 2)
        told.insert(words.at(i), words.at(i + 1).toLongLong());
    answer.peakMiB = double(told.value("peak")) / 1024.0;
    if (told.value("painted") == 0) {
        answer.ok = told.value("peak") > 0;
        return answer;
    }
    const auto since = [startedAt](qint64 at) { return double(at - startedAt) / 1e6; };
    answer.ok = true;
    answer.firstFrameMs = since(told.value("painted"));
    answer.usableMs = told.value("usable") ? since(told.value("usable")) : 0;
    const qint64 marks[] = {startedAt, told.value("main"), told.value("ready"),
                            told.value("window"), told.value("painted")};
    for (int phase = 0; phase < 4; ++phase)
        answer.phasesMs[phase] = double(marks[phase + 1] - marks[phase]) / 1e6;
    return answer;
}

// Lists @p name first, so that the program chooses it, and the other task
// after it: a device file that no listed task owns is named to the planner
// at start-up, which no start timed here should wait for.
bool firstTask(const QString &name)
{
    QFile::remove(TaskListFile::filePath());
    const QString other = name == kBigTask ? bench::taskName() : kBigTask;
    return bench::listTask(name) && bench::listTask(other) && bench::storeResults(name) &&
           bench::storeResults(other);
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--program") && argc > 3)
        return memoryRoad(argc, argv, QString::fromLocal8Bit(argv[2]),
                          QString::fromLocal8Bit(argv[3]));
    if (mode == QLatin1String("--program") && argc > 2)
        return program(argc, argv, QString::fromLocal8Bit(argv[2]));

    const bench::Start start(argc, argv);
    if (!start.ready())
        return 1;
    const QString folder = start.folder();
    if (!bench::linkProgramParts(folder)) {
        bench::out() << "cannot link the program's plug-ins and translations" << Qt::endl;
        return 1;
    }
    if (!bench::buildTask() || !bench::addAccessories() ||
        !bench::buildTask({}, {}, kBigDevices, kBigTask) ||
        !bench::addAccessories(kBigTask, kBigDevices) || !firstTask(bench::taskName())) {
        bench::out() << "cannot build the benchmark tasks" << Qt::endl;
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString plain =
        QCoreApplication::applicationDirPath() + QStringLiteral("/varnel_plain_window");
    bench::out() << "start of the program, first task of " << bench::kDevices
                 << " devices with accessories and results, against a plain Qt Widgets program "
                    "(1024 x 768, one label); whole processes, median of "
                 << kStartRuns << " runs each, in turn" << Qt::endl
                 << Qt::endl;

    std::vector<double> programFrames;
    std::vector<double> usable;
    std::vector<double> plainFrames;
    std::vector<double> programPhases[4];
    std::vector<double> plainPhases[4];
    runChild(plain, {});
    runChild(self, {QStringLiteral("--program"), folder});
    for (int run = 0; run < kStartRuns; ++run) {
        const Answer p = runChild(self, {QStringLiteral("--program"), folder});
        const Answer b = runChild(plain, {});
        if (!p.ok || !b.ok || p.usableMs <= 0)
            return 0;
        programFrames.push_back(p.firstFrameMs);
        usable.push_back(p.usableMs);
        plainFrames.push_back(b.firstFrameMs);
        for (int phase = 0; phase < 4; ++phase) {
            programPhases[phase].push_back(p.phasesMs[phase]);
            plainPhases[phase].push_back(b.phasesMs[phase]);
        }
    }
    const double plainFrame = bench::median(plainFrames);
    bench::print(QStringLiteral("start to the first paint"),
                 bench::Pair{bench::median(programFrames), plainFrame}, kFirstPaintGoal,
                 QStringLiteral("plain Qt window process"), "start.paint");
    bench::print(QStringLiteral("start to the usable window (1024-device list painted)"),
                 bench::Pair{bench::median(usable), plainFrame}, kUsableGoal,
                 QStringLiteral("plain Qt window process"), "start.usable");
    const auto phases = [](const std::vector<double>(&runs)[4]) {
        return QStringLiteral("loading %1, application %2, window %3, first frame %4 ms")
            .arg(bench::median(runs[0]), 0, 'f', 1)
            .arg(bench::median(runs[1]), 0, 'f', 1)
            .arg(bench::median(runs[2]), 0, 'f', 1)
            .arg(bench::median(runs[3]), 0, 'f', 1);
    };
    bench::out() << "  program: " << phases(programPhases) << Qt::endl
                 << "  plain:   " << phases(plainPhases) << Qt::endl;

    const Answer plainMemory = runChild(plain, {});
    const Answer memory = runChild(self, {QStringLiteral("--program"), folder, bench::taskName()});
    if (!firstTask(kBigTask))
        return 1;
    const Answer bigMemory = runChild(self, {QStringLiteral("--program"), folder, kBigTask});
    if (!plainMemory.ok || !memory.ok || !bigMemory.ok)
        return 0;
    bench::printBound(QStringLiteral("peak memory, 1024 devices: start, edits, report"),
                      memory.peakMiB, kMemoryGoalMiB, QStringLiteral("MiB"), plainMemory.peakMiB,
                      QStringLiteral("plain Qt window process"), "memory.1024");
    bench::printBound(QStringLiteral("peak memory, 5000 devices: start, edits, report"),
                      bigMemory.peakMiB, kBigMemoryGoalMiB, QStringLiteral("MiB"),
                      plainMemory.peakMiB, QStringLiteral("plain Qt window process"),
                      "memory.5000");
    for (auto message = childMessages().cbegin(); message != childMessages().cend(); ++message)
        bench::out() << "  the processes said " << message.value() << " times: " << message.key()
                     << Qt::endl;
    return 0;
}
