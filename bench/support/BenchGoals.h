// Printing a benchmark's figures with their goals, and noting them for the goals table.
#pragma once

// A benchmark's output: each figure printed with its baseline, ratio and
// goal, and noted for the goals table that `run_bench` prints at its end.

#include "BenchTiming.h"

#include <QString>
#include <QTextStream>

namespace bench {

/// The benchmark's standard output.
QTextStream &out();

/// Prints one figure with its baseline, ratio and goal; @p goalRow, when
/// given, also puts it in the goals table.
void print(const QString &name, const Pair &p, double goal, const QString &baselineName,
           const char *goalRow = nullptr, const QString &unit = QStringLiteral("ms"));

/// Prints a step's cold and warm figures, each with its goal.
void print(const QString &name, const ColdWarm &figures, double coldGoal, double warmGoal,
           const QString &baselineName, const char *coldRow = nullptr,
           const char *warmRow = nullptr);

/// Prints a figure whose goal is a bound of its own, with its baseline
/// from the same run; @p goalRow as for print().
void printBound(const QString &name, double figure, double bound, const QString &unit,
                double baseline, const QString &baselineName, const char *goalRow = nullptr);

} // namespace bench
