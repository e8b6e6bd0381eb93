// Benchmarks timed as whole processes: running each, and the program's process as main() runs it.
#pragma once

// Benchmarks timed as whole processes: the run of each process, and the
// program's process, started on a program folder as the program's main()
// starts it, whose figures it answers on its output.

#include <QString>
#include <QStringList>

class QProcess;

namespace kiv {
class ToolsApplication;
class Varnel;
} // namespace kiv

namespace bench {

/// Runs @p executable with @p arguments in @p child (its environment set
/// beforehand) to its end, within two minutes. False, once said on the
/// benchmark's output with what the process wrote on its error output, when
/// it did not end in time, crashed or exited with a code other than 0.
bool runProcess(QProcess &child, const QString &executable, const QStringList &arguments);

/// Readies the program's process as main() does on the program folder
/// @p folder, before its application object is made.
void startAsProgram(const QString &folder);

/// The messages the program tried to show since startAsProgram(): each
/// would wait for an answer that never comes, so it is answered at once and
/// said on the error output, and the figures of the run are not valid.
int messagesShown();

/// Brings @p app up on the program folder @p folder as main() does, its
/// plug-ins taken from that folder. False when the program must not start.
bool bringUpProgram(kiv::ToolsApplication &app, const QString &folder);

/// Shows @p window centred, as main() does, and handles events until its
/// device list is filled with the first task's rows and painted. False when
/// that did not come within ten seconds.
bool showUntilListed(kiv::Varnel &window);

} // namespace bench
