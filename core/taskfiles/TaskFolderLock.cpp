/*
 * Keeps one list for the whole process of the TaskFolderLock objects that hold a lock, or held one
 * until their folder was taken over, guarded by heldMutex. The static changeProblem() uses that
 * list to find the lock of the folder a path lies in, then asks that lock's file whether this
 * process still owns the folder. acquire() makes the folder, tries the CLockFile once and, on
 * Held, opens the lock file to the folder's writers and lists the object; the destructor takes it
 * out. The CLockFile's lost and notMarked signals are passed on as this object's own.
 */
#include "TaskFolderLock.h"

#include "CoreLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <vector>

using KavrinGUIToolkit::CLockFile;

namespace {

// The locks this process holds, or held until their folder was taken over:
// the folders whose changes are checked.
QBasicMutex heldMutex;
// A function-local static, so the list exists from its first use whatever the order in which
// static objects are set up; every access here is made under heldMutex.
std::vector<TaskFolderLock *> &heldLocks()
{
    static std::vector<TaskFolderLock *> held;
    return held;
}

// Absolute, with "." and ".." folded and no closing separator, so that two spellings of one path
// compare equal as strings; links and letter case are left as they are.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

TaskFolderLock::TaskFolderLock(const QString &folder, const KavrinGUIToolkit::LockTiming &timing,
                               QObject *parent)
    : QObject(parent), m_folder(folder), m_folderKey(cleanAbsolute(folder)),
      m_lock(QDir(folder).filePath(fileName()), timing)
{
    // The CLockFile finds a takeover or a failed mark; this object passes both on, so listeners
    // connect only to TaskFolderLock.
    connect(&m_lock, &CLockFile::lost, this, &TaskFolderLock::takenOver);
    connect(&m_lock, &CLockFile::notMarked, this, &TaskFolderLock::notMarked);
}

TaskFolderLock::~TaskFolderLock()
{
    const QMutexLocker locker(&heldMutex);
    auto &held = heldLocks();
    // Takes out every entry of this object, so the list never keeps a pointer to a destroyed lock;
    // an object that was never listed leaves the list as it is.
    held.erase(std::remove(held.begin(), held.end(), this), held.end());
}

QString TaskFolderLock::fileName()
{
    return QStringLiteral(".Varnel.lock");
}

TaskFolderLock::State TaskFolderLock::acquire()
{
    // Already held: nothing is taken again, and the object is not listed a second time.
    if (m_lock.isHeld())
        return State::Held;
    // A first start finds no folder; one that cannot be made is the folder
    // check's to tell.
    QDir().mkpath(m_folder);
    const State state = m_lock.acquire();
    if (state == State::Held) {
        shareWithWritersOfTheFolder();
        const QMutexLocker locker(&heldMutex);
        // m_listed keeps one entry per object. After a takeover isHeld() is false while the object
        // is still listed, so a later acquire() that gives Held again reaches this line.
        if (!m_listed)
            heldLocks().push_back(this);
        m_listed = true;
    } else if (state == State::Unavailable) {
        qCWarning(lcCore).noquote() << "no lock can be made in the task folder:" << errorString();
    } else {
        qCDebug(lcCore).noquote() << "the task folder is held by a program on"
                                  << (otherMachine().isEmpty() ? QStringLiteral("this machine")
                                                               : otherMachine());
    }
    return state;
}

bool TaskFolderLock::keeps(const QString &path) const
{
    // Covers the folder itself and the files directly in it, not deeper. With the folder /p/Task,
    // the path /p/Task/Task.xml has the parent /p/Task and is covered; /p/Task/sub/a.xml has the
    // parent /p/Task/sub and is not.
    const QString clean = cleanAbsolute(path);
    return clean == m_folderKey || QFileInfo(clean).absolutePath() == m_folderKey;
}

QString TaskFolderLock::changeProblem(const QString &path)
{
    TaskFolderLock *lock = nullptr;
    {
        const QMutexLocker locker(&heldMutex);
        const auto &held = heldLocks();
        // The first listed lock whose folder covers the path answers. A path outside every listed
        // folder gets no problem, as for a tool or a test that holds no lock.
        const auto found =
            std::find_if(held.cbegin(), held.cend(),
                         [&path](const TaskFolderLock *l) { return l->keeps(path); });
        if (found == held.cend())
            return QString();
        lock = *found;
    }
    // Held and NotHeld both allow the change; only a lock found taken over, or a lock file that
    // cannot be read, stops it.
    switch (lock->m_lock.check()) {
    case CLockFile::Check::Held:
    case CLockFile::Check::NotHeld:
        break;
    case CLockFile::Check::Lost:
        return lock->refusalText();
    case CLockFile::Check::Unreachable:
        return tr("Nothing was changed: the lock file %1 of the Task folder cannot be read, so "
                  "this program cannot tell whether another program took the folder over.")
            .arg(QDir::toNativeSeparators(lock->filePath()));
    }
    return QString();
}

QString TaskFolderLock::refusalText() const
{
    const KavrinGUIToolkit::LockOwner owner = takenBy();
    const QString folder = QDir::toNativeSeparators(m_folder);
    // A removed lock file, or one that names nobody, leaves no owner to name, so the text names
    // the lock file instead.
    if (!owner.isNamed()) {
        return tr("Nothing was changed: the lock file %1, which kept the Task folder to this "
                  "program, was removed or replaced, so this program changes nothing more in "
                  "the folder. Close this program and start it again.")
            .arg(QDir::toNativeSeparators(filePath()));
    }
    if (owner.thisMachine) {
        return tr("Nothing was changed: the program %1 (process %2) on this computer took over "
                  "the Task folder %3, so this program changes nothing more in it. Close this "
                  "program.")
            .arg(owner.program, QString::number(owner.pid), folder);
    }
    return tr("Nothing was changed: the program %1 on the computer %2 took over the Task folder "
              "%3, so this program changes nothing more in it. Close this program.")
        .arg(owner.program, owner.machine, folder);
}

void TaskFolderLock::shareWithWritersOfTheFolder() const
{
    // Whoever may write the folder may take over the lock once its owner is
    // gone: taking it over opens the file for writing.
    const QString path = filePath();
    // Example: a folder that its group may write but others may not gives the lock file group read
    // and write and leaves its other bits as they were. The owner's bits are never touched, and
    // the file is only changed when some bit is added.
    const QFileDevice::Permissions folder = QFile::permissions(m_folder);
    QFileDevice::Permissions file = QFile::permissions(path);
    if (folder & QFileDevice::WriteGroup)
        file |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    if (folder & QFileDevice::WriteOther)
        file |= QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (file != QFile::permissions(path))
        QFile::setPermissions(path, file);
}
