// Benchmarks timed as whole processes: each run, and the program's process.

#include "BenchProcess.h"

#include "BenchGoals.h"
#include "BenchStart.h"
#include "Painted.h"

#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <TargetPath.h>
#include <ToolsApplication.h>
#include <TreeView.h>
#include <Varnel.h>
#include <WarningDlg.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

namespace bench {

namespace {

// A function-local static, made on first use, shared by the responder set in startAsProgram() and
// by messagesShown(); it is never reset, so the count runs from the first message on.
int &shownCount()
{
    static int count = 0;
    return count;
}

} // namespace

bool runProcess(QProcess &child, const QString &executable, const QStringList &arguments)
{
    child.start(executable, arguments);
    // 120000 ms is the two minutes: a run that has not finished by then, ended abnormally or
    // returned a code other than 0 falls through to the report below.
    if (child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit &&
        child.exitCode() == 0)
        return true;
    out() << "the process " << executable << " " << arguments.join(QLatin1Char(' ')) << " failed ("
          << child.exitCode() << "); it said:" << Qt::endl
          << QString::fromUtf8(child.readAllStandardError()) << Qt::endl;
    return false;
}

void startAsProgram(const QString &folder)
{
    quietDiagnostics();
    KavrinGUIToolkit::SetTargetPath(folder);
    // Every message the program shows is written to the error output, counted and answered with 1
    // at once, so no run waits on a dialog.
    KavrinGUIToolkit::CWarningDlg::SetResponder(
        [](const KavrinGUIToolkit::CWarningDlg::Shown &shown) {
            QTextStream(stderr) << "message: " << shown.text << Qt::endl;
            ++shownCount();
            return 1;
        });
}

int messagesShown()
{
    return shownCount();
}

bool bringUpProgram(kiv::ToolsApplication &app, const QString &folder)
{
    // Added before init(), so that the plug-ins in the program folder are found once the
    // application comes up.
    QCoreApplication::addLibraryPath(folder + QStringLiteral("/plugins"));
    return app.init();
}

bool showUntilListed(kiv::Varnel &window)
{
    window.showCentred();
    kiv::DeviceListWidget *list = window.deviceList();
    // The paint counts only once the model holds a row, so a frame of the still empty list does
    // not end the wait; a result of 0 from nextPaint() is taken as failure.
    const auto listed = [list] { return list->model()->rowCount() > 0; };
    return nextPaint(list->view()->viewport(), listed) != 0;
}

} // namespace bench
