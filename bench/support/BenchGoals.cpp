// A benchmark's output: figures with their goals, and the goals table's rows.

#include "BenchGoals.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>

namespace bench {

namespace {

// Notes a printed line for the goals table under @p goalRow, the key of its
// row there (GoalsTable.cpp); the file is named by VARNEL_BENCH_RESULTS,
// which the run targets set.
void record(const char *goalRow, const QString &line)
{
    const QString path = qEnvironmentVariable("VARNEL_BENCH_RESULTS");
    if (!goalRow || path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        file.write(QByteArray(goalRow) + '\t' + line.toUtf8() + '\n');
}

} // namespace

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void print(const QString &name, const Pair &p, double goal, const QString &baselineName,
           const char *goalRow, const QString &unit)
{
    const QString line =
        QStringLiteral("%1 %2 %3  %4 x %5 (%6 %3; goal %7: %8)")
            .arg(name, -56)
            .arg(p.work, 8, 'f', 3)
            .arg(unit)
            .arg(p.ratio(), 5, 'f', 2)
            .arg(baselineName)
            .arg(p.baseline, 0, 'f', 3)
            .arg(goal, 0, 'f', 2)
            .arg(p.ratio() <= goal ? QStringLiteral("met") : QStringLiteral("missed"));
    out() << line << Qt::endl;
    record(goalRow, line);
}

void print(const QString &name, const ColdWarm &figures, double coldGoal, double warmGoal,
           const QString &baselineName, const char *coldRow, const char *warmRow)
{
    print(name + QStringLiteral(", cold"), figures.cold, coldGoal, baselineName, coldRow);
    print(name + QStringLiteral(", warm"), figures.warm, warmGoal, baselineName, warmRow);
}

void printBound(const QString &name, double figure, double bound, const QString &unit,
                double baseline, const QString &baselineName, const char *goalRow)
{
    const QString line =
        QStringLiteral("%1 %2 %3  (%4 %5 %3; goal < %6 %3: %7)")
            .arg(name, -56)
            .arg(figure, 8, 'f', 1)
            .arg(unit)
            .arg(baselineName)
            .arg(baseline, 0, 'f', 1)
            .arg(bound, 0, 'f', 0)
            .arg(figure < bound ? QStringLiteral("met") : QStringLiteral("missed"));
    out() << line << Qt::endl;
    record(goalRow, line);
}

} // namespace bench
