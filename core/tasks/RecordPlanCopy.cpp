/*
 * Copies one device's record plan and event frequency to other devices of the same task, using a
 * single open and save of the task's device file. Both copy() overloads call copyChecked(). It can
 * refuse the whole copy as Moved when the source or a listed target no longer matches what the
 * windows show. Otherwise it writes each target and collects the targets whose writes fail in
 * gone.
 */
#include "RecordPlanCopy.h"

#include "ShownRows.h"

namespace kiv {

RecordPlanCopy RecordPlanCopy::copy(const QString &taskName, int source,
                                    const QVector<int> &targets)
{
    return copyChecked(taskName, source, nullptr, targets, nullptr);
}

RecordPlanCopy RecordPlanCopy::copy(const QString &taskName, int source,
                                    const DeviceInfo &shownSource, const QVector<int> &targets,
                                    const QVector<DeviceInfo> &listed)
{
    return copyChecked(taskName, source, &shownSource, targets, &listed);
}

RecordPlanCopy RecordPlanCopy::copyChecked(const QString &taskName, int source,
                                           const DeviceInfo *shownSource,
                                           const QVector<int> &targets,
                                           const QVector<DeviceInfo> *listed)
{
    RecordPlanCopy result;
    TaskDeviceFile file(taskName);
    QString plan;
    QString fren;
    if (!file.isOpen()) {
        result.outcome = SourceUnreadable;
        return result;
    }
    // Builds and returns the Moved result with the refusal text, ending the copy before any write.
    const auto refuse = [&](int index, const DeviceInfo &shown) {
        result.outcome = Moved;
        result.reason = movedDeviceText(index, shown);
        return result;
    };
    if (shownSource && !holdsShownDevice(file, source, *shownSource))
        return refuse(source, *shownSource);
    for (int target : targets) {
        // Targets outside listed are not checked here. They are still written, and land in gone if
        // the file has no such device.
        if (listed && target >= 0 && target < listed->size() &&
            !holdsShownDevice(file, target, listed->at(target)))
            return refuse(target, listed->at(target));
    }
    // A source that is no longer in the task has nothing to copy.
    if (!file.recordPlan(source, plan))
        plan.clear();
    if (!file.eventFren(source, fren))
        fren.clear();
    result.planMissing = plan.isEmpty();
    result.frenMissing = fren.isEmpty();
    for (int target : targets) {
        bool written = true;
        // An empty value is skipped, so the target keeps its own. A target counts as gone if
        // either write fails.
        if (!plan.isEmpty())
            written = file.setRecordPlan(plan, target) && written;
        if (!fren.isEmpty())
            written = file.setEventFren(target, fren) && written;
        if (!written)
            result.gone << target;
    }
    // A failed save clears gone, since nothing reached the disk.
    if (!file.close()) {
        result.outcome = NotSaved;
        result.reason = file.lastError();
        result.gone.clear();
    }
    return result;
}

} // namespace kiv
