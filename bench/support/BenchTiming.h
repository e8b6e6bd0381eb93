// Timing a figure in turn with its baseline: medians of alternating runs, cold and warm.
#pragma once

// Timing that alternates a figure's runs with its baseline's, so that a busy
// machine slows both alike, and returns their medians.
//
// A step that reads a task is timed twice: cold, as the first read of the
// task after the start finds it (nothing kept: every cold run follows
// forgetParsedFiles(); the file's bytes in the page cache, as after any
// earlier read), and warm, as the next read finds it.

#include <functional>
#include <vector>

namespace bench {

constexpr int kRuns = 15;
// Runs of a figure of a few milliseconds, which a busy machine moves the
// most: more of them cost little and steady the median.
constexpr int kShortRuns = 41;
// Rounds of a figure timed on one CPU (alternatingRounds()).
constexpr int kRounds = 9;

double median(std::vector<double> times);

/// The milliseconds @p work takes, from its call to its return.
double elapsedMs(const std::function<void()> &work);

/// The median times of a figure's runs and of its baseline's, in
/// milliseconds.
struct Pair
{
    double work = 0;
    double baseline = 0;
    double ratio() const { return baseline > 0 ? work / baseline : 0; }
};

/// A run that times itself: it returns its time in milliseconds. Runs that
/// end with a paint stop their clock there (Painted.h), not when they
/// return.
using TimedRun = std::function<double()>;

/// @p work as a run timed from its call to its return.
TimedRun timed(std::function<void()> work);

/// Median times of @p work and @p baseline, their runs taken in turn after
/// one warm-up run of each, with @p prepare run, untimed, before every run
/// of @p work: what puts the program in the state the figure is of (a cold
/// read, another task chosen first, the last dialog gone).
Pair alternatingTimed(const std::function<void()> &prepare, const TimedRun &work,
                      const TimedRun &baseline, int runs = kRuns);

/// alternatingTimed() over @p rounds rounds of @p runs runs each, one after
/// another: the medians of the round whose ratio is the median of the
/// rounds'. A round lasts a moment of the machine's load, a few milliseconds
/// for a figure of a fraction of one; rounds spread the figure over time,
/// and the rounds that a passing load moved, on the CPU a process is held
/// to or beside it, fall outside the middle.
Pair alternatingRounds(const std::function<void()> &prepare, const TimedRun &work,
                       const TimedRun &baseline, int runs, int rounds);

/// As alternatingTimed(), each run timed from its call to its return.
Pair alternating(const std::function<void()> &prepare, const std::function<void()> &work,
                 const std::function<void()> &baseline, int runs = kRuns);
Pair alternating(const std::function<void()> &work, const std::function<void()> &baseline,
                 int runs = kRuns);

/// Keeps this process, and every process it starts from now on, on the CPU
/// it runs on. A floor timed in a process of its own then runs, turn by
/// turn, on the same core as the figure it is held against: woken on
/// another core, idle or busy, cold or at another clock speed, it would be
/// slowed or sped up by where it ran. Figures timed within the process keep
/// their caches too, which a move to another core between two runs empties.
/// False, doing nothing, where the system cannot do so.
bool holdToOneCpu();

/// Makes the next read of any task file a cold one: nothing of any file is
/// kept.
void forgetParsedFiles();

/// A step's figures, cold and warm.
struct ColdWarm
{
    Pair cold;
    Pair warm;
};

/// A step timed cold (@p prepare, then every kept file forgotten, before
/// each run) and then warm (@p prepare alone), each in turn with the same
/// baseline.
ColdWarm coldAndWarmTimed(const std::function<void()> &prepare, const TimedRun &work,
                          const TimedRun &baseline);
ColdWarm coldAndWarm(const std::function<void()> &prepare, const std::function<void()> &work,
                     const std::function<void()> &baseline);
ColdWarm coldAndWarm(const std::function<void()> &work, const std::function<void()> &baseline);

} // namespace bench
