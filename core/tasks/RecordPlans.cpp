#include "RecordPlans.h"

#include "ShownRows.h"

#include <QCoreApplication>

namespace kiv {

namespace {

// Why the record plan of a device cannot be read or stored when the task's
// device file does not open; the panel words its message around it.
QString openProblemText(const TaskDeviceFile &file)
{
    switch (file.problem()) {
    case XmlFileProblem::Damaged:
        return QCoreApplication::translate("RecordPlans", "the task's device file is damaged");
    case XmlFileProblem::Missing:
        return QCoreApplication::translate(
            "RecordPlans", "the task's device file is missing and cannot be created");
    default:
        return QCoreApplication::translate("RecordPlans", "the task's device file cannot be read");
    }
}

QChar digitOf(int type)
{
    return type >= 0 && type <= 9 ? QChar(u'0' + type) : QChar(u'0');
}

} // namespace

RecordPlans::RecordPlans(const QString &taskName, int deviceIndex)
    : m_taskName(taskName), m_deviceIndex(deviceIndex)
{
}

RecordPlans::RecordPlans(const QString &taskName, int deviceIndex, const DeviceInfo &shown)
    : m_taskName(taskName), m_deviceIndex(deviceIndex), m_shown(shown)
{
}

bool RecordPlans::read(QString &plan, QString &fren, QString *reason) const
{
    TaskDeviceFile file(m_taskName);
    if (!file.isOpen()) {
        if (reason)
            *reason = openProblemText(file);
        return false;
    }
    // A device that is no longer in the task reads as empty texts; storing
    // for it then says it is gone.
    plan.clear();
    fren.clear();
    file.recordPlan(m_deviceIndex, plan);
    file.eventFren(m_deviceIndex, fren);
    return true;
}

RecordPlans::Stored RecordPlans::store(const QString &plan, const QString &fren) const
{
    Stored result;
    if (plan.isNull() && fren.isNull())
        return result;
    TaskDeviceFile file(m_taskName);
    if (!file.isOpen()) {
        result.outcome = Outcome::Failed;
        result.reason = openProblemText(file);
        return result;
    }
    if (m_shown && !holdsShownDevice(file, m_deviceIndex, *m_shown)) {
        result.outcome = Outcome::Moved;
        result.reason = movedDeviceText(m_deviceIndex, *m_shown);
        return result;
    }
    QString storedPlan;
    QString storedFren;
    if (!file.recordPlan(m_deviceIndex, storedPlan) || !file.eventFren(m_deviceIndex, storedFren)) {
        result.outcome = Outcome::DeviceGone;
        return result;
    }
    const QString newPlan = plan.isNull() ? storedPlan : plan;
    const bool writePlan = newPlan != storedPlan;
    const bool writeFren = !fren.isNull() && fren != storedFren;
    // The entry was read above, so a change refused here is refused for its
    // text; the object then saves neither.
    if ((writePlan && !file.setRecordPlan(newPlan, m_deviceIndex)) ||
        (writeFren && !file.setEventFren(m_deviceIndex, fren))) {
        result.outcome = Outcome::Failed;
        result.reason = file.lastError();
        return result;
    }
    if (!file.close()) {
        result.outcome = Outcome::Failed;
        result.reason = file.lastError();
        return result;
    }
    result.planWritten = writePlan;
    result.frenWritten = writeFren;
    result.plan = newPlan;
    return result;
}

bool RecordPlans::devices(QVector<DeviceInfo> &out) const
{
    out.clear();
    TaskDeviceFile file(m_taskName);
    if (file.devices(out))
        return true;
    out.clear();
    return false;
}

RecordPlanCopy RecordPlans::copyTo(const QVector<int> &targets,
                                   const QVector<DeviceInfo> &listed) const
{
    // Without a row of its own the source is checked as the dialog lists it.
    if (m_shown)
        return RecordPlanCopy::copy(m_taskName, m_deviceIndex, *m_shown, targets, listed);
    if (m_deviceIndex >= 0 && m_deviceIndex < listed.size())
        return RecordPlanCopy::copy(m_taskName, m_deviceIndex, listed.at(m_deviceIndex), targets,
                                    listed);
    return RecordPlanCopy::copy(m_taskName, m_deviceIndex, targets);
}

QString RecordPlans::planText(const QVector<int> &hours)
{
    QString text;
    text.reserve(hours.size());
    for (int type : hours)
        text += digitOf(type);
    return text;
}

QString RecordPlans::paintedPlan(const QString &storedPlan, const QVector<int> &shownHours,
                                 const QVector<int> &hours)
{
    const bool keepStored = storedPlan.size() == hours.size() && shownHours.size() == hours.size();
    QString text;
    text.reserve(hours.size());
    for (int i = 0; i < hours.size(); ++i) {
        if (keepStored && hours.at(i) == shownHours.at(i))
            text += storedPlan.at(i);
        else
            text += digitOf(hours.at(i));
    }
    return text;
}

} // namespace kiv
