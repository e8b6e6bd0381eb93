/*
 * Implements DeviceAccessories. Each call builds a TaskDeviceFile for the task and picks the
 * file's lens, stand or shield call by kind. A change first checks that the row's entry is still
 * at its position (holdsShown), then makes the change. saved() turns the change's result and the
 * file's close() into an Outcome.
 */
#include "DeviceAccessories.h"

#include "ShownRows.h"

namespace kiv {

namespace {

// Maps a change to an Outcome. A change the file did not make is Refused and close() is not
// called. A made change is Stored only when close() saves it, otherwise NotSaved. Any outcome but
// Stored copies the file's lastError() into reason.
DeviceAccessories::Outcome saved(TaskDeviceFile &file, bool changed, QString *reason)
{
    DeviceAccessories::Outcome outcome = DeviceAccessories::Refused;
    if (changed)
        outcome = file.close() ? DeviceAccessories::Stored : DeviceAccessories::NotSaved;
    if (outcome != DeviceAccessories::Stored && reason)
        *reason = file.lastError();
    return outcome;
}

} // namespace

DeviceAccessories::DeviceAccessories(const QString &taskName, int deviceIndex)
    : m_taskName(taskName), m_deviceIndex(deviceIndex)
{
}

DeviceAccessories::DeviceAccessories(const QString &taskName, int deviceIndex,
                                     const DeviceInfo &shown)
    : m_taskName(taskName), m_deviceIndex(deviceIndex), m_shown(shown)
{
}

bool DeviceAccessories::holdsShown(TaskDeviceFile &file, QString *reason) const
{
    // With no row given, or a file that did not open, there is nothing to compare, so the check
    // passes and the change call itself reports the failure.
    if (!m_shown || !file.isOpen() || holdsShownDevice(file, m_deviceIndex, *m_shown))
        return true;
    if (reason)
        *reason = movedDeviceText(m_deviceIndex, *m_shown);
    return false;
}

bool DeviceAccessories::read(Kind kind, QString &type, int &count, QString *reason) const
{
    TaskDeviceFile file(m_taskName);
    bool found = false;
    switch (kind) {
    case Lens:
        found = file.lens(m_deviceIndex, type, count);
        break;
    case Stand:
        found = file.stand(m_deviceIndex, type, count);
        break;
    case Shield:
        found = file.shield(m_deviceIndex, type, count);
        break;
    }
    if (!found && reason)
        *reason = file.lastError();
    return found;
}

DeviceAccessories::Outcome DeviceAccessories::store(Kind kind, const QString &type, int count,
                                                    QString *reason) const
{
    TaskDeviceFile file(m_taskName);
    // The check comes before any change, so a Moved outcome leaves the object with no edits.
    if (!holdsShown(file, reason))
        return Moved;
    bool changed = false;
    switch (kind) {
    case Lens:
        changed = file.setLens(m_deviceIndex, type, count);
        break;
    case Stand:
        changed = file.setStand(m_deviceIndex, type, count);
        break;
    case Shield:
        changed = file.setShield(m_deviceIndex, type, count);
        break;
    }
    return saved(file, changed, reason);
}

DeviceAccessories::Outcome DeviceAccessories::remove(Kind kind, QString *reason) const
{
    TaskDeviceFile file(m_taskName);
    if (!holdsShown(file, reason))
        return Moved;
    bool changed = false;
    switch (kind) {
    case Lens:
        changed = file.removeLens(m_deviceIndex);
        break;
    case Stand:
        changed = file.removeStand(m_deviceIndex);
        break;
    case Shield:
        changed = file.removeShield(m_deviceIndex);
        break;
    }
    return saved(file, changed, reason);
}

} // namespace kiv
