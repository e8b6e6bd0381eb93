// Timing that alternates a figure's runs with its baseline's.

#include "BenchTiming.h"

#include <XmlDataFile.h>

#include <QElapsedTimer>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace bench {

double median(std::vector<double> times)
{
    // Taken by value, so the sort leaves the caller's vector as it was; with an even count the
    // upper middle is taken, e.g. four times give the third smallest.
    std::sort(times.begin(), times.end());
    return times.empty() ? 0.0 : times[times.size() / 2];
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds to milliseconds: 2500000 ns is 2.5 ms.
    return double(timer.nsecsElapsed()) / 1e6;
}

TimedRun timed(std::function<void()> work)
{
    return [work = std::move(work)] { return elapsedMs(work); };
}

Pair alternatingTimed(const std::function<void()> &prepare, const TimedRun &work,
                      const TimedRun &baseline, int runs)
{
    // One untimed warm-up of each, so first-call costs fall outside the medians.
    prepare();
    work();
    baseline();
    std::vector<double> w;
    std::vector<double> b;
    for (int run = 0; run < runs; ++run) {
        // prepare() runs only before work, so the baseline follows the work with no preparation
        // between them.
        prepare();
        w.push_back(work());
        b.push_back(baseline());
    }
    return {median(w), median(b)};
}

Pair alternatingRounds(const std::function<void()> &prepare, const TimedRun &work,
                       const TimedRun &baseline, int runs, int rounds)
{
    std::vector<Pair> figures;
    for (int round = 0; round < rounds; ++round)
        figures.push_back(alternatingTimed(prepare, work, baseline, runs));
    // Rounds ordered by ratio; a round whose baseline was 0 has ratio 0 and sorts first.
    std::sort(figures.begin(), figures.end(),
              [](const Pair &a, const Pair &b) { return a.ratio() < b.ratio(); });
    // With nine rounds the fifth by ratio is returned; no rounds give an empty Pair.
    return figures.empty() ? Pair() : figures[figures.size() / 2];
}

Pair alternating(const std::function<void()> &prepare, const std::function<void()> &work,
                 const std::function<void()> &baseline, int runs)
{
    return alternatingTimed(prepare, timed(work), timed(baseline), runs);
}

Pair alternating(const std::function<void()> &work, const std::function<void()> &baseline, int runs)
{
    return alternating([] {}, work, baseline, runs);
}

bool holdToOneCpu()
{
#ifdef Q_OS_LINUX
    // A negative CPU means the current one is unknown, and nothing is pinned; otherwise the
    // affinity mask holds that single CPU.
    const int cpu = sched_getcpu();
    if (cpu < 0)
        return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
#else
    return false;
#endif
}

void forgetParsedFiles()
{
    XmlDataFile::forgetKeptFiles();
}

ColdWarm coldAndWarmTimed(const std::function<void()> &prepare, const TimedRun &work,
                          const TimedRun &baseline)
{
    ColdWarm figures;
    figures.cold = alternatingTimed(
        [&prepare] {
            prepare();
            forgetParsedFiles();
        },
        work, baseline);
    // Warm runs follow the cold ones, so their warm-up already finds the files kept.
    figures.warm = alternatingTimed(prepare, work, baseline);
    return figures;
}

ColdWarm coldAndWarm(const std::function<void()> &prepare, const std::function<void()> &work,
                     const std::function<void()> &baseline)
{
    return coldAndWarmTimed(prepare, timed(work), timed(baseline));
}

ColdWarm coldAndWarm(const std::function<void()> &work, const std::function<void()> &baseline)
{
    // An empty prepare step: each run starts from whatever the previous one left.
    return coldAndWarm([] {}, work, baseline);
}

} // namespace bench
