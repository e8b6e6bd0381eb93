#include "LockFile.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QSysInfo>
#include <QTimer>

#include <vector>

namespace KavrinGUIToolkit {

namespace {

Q_LOGGING_CATEGORY(lcLockFile, "varnel.toolkit.lock")

// A lock file holds five short lines; what goes past this is no owner's.
constexpr qint64 kLockFileBytes = 4096;

enum class Reading {
    /// The file was read; it may name nobody.
    Read,
    /// There is no file.
    Missing,
    /// There is one, and it cannot be read.
    Unreadable,
};

// Whom the lock file at @p path names, through @p lock, a QLockFile on it.
Reading readOwner(const QLockFile &lock, const QString &path, LockOwner &owner)
{
    owner = LockOwner();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? Reading::Unreadable
                                                                      : Reading::Missing;
    }
    if (file.size() > kLockFileBytes)
        return Reading::Read;
    // QLockFile::getLockInfo() gives no machine id, so the file's own lines
    // are read for it alone: the fourth line, after process, program and
    // machine name.
    const QByteArray machineId = file.read(kLockFileBytes).split('\n').value(3);
    qint64 pid = 0;
    QString machine;
    QString program;
    if (!lock.getLockInfo(&pid, &machine, &program) || pid <= 0)
        return Reading::Read;
    owner.pid = pid;
    owner.program = program;
    owner.machine = machine;
    // Machines are told apart as the lock file's own take-over tells them,
    // so that the two never disagree: by the machine id where both have one,
    // else by name.
    const QByteArray ownId = QSysInfo::machineUniqueId();
    if (!machineId.isEmpty() && !ownId.isEmpty())
        owner.thisMachine = machineId == ownId;
    else
        owner.thisMachine = machine.isEmpty() || machine == QSysInfo::machineHostName();
    return Reading::Read;
}

bool isThisProcess(const LockOwner &owner)
{
    return owner.isNamed() && owner.thisMachine && owner.pid == QCoreApplication::applicationPid();
}

// Since the file was made or last marked as alive; negative when its time is
// ahead of this machine's clock, and so fresh: it ages once this clock
// passes it, so that no lock is honoured for ever.
std::chrono::milliseconds ageOf(const QString &path)
{
    const QDateTime changed = QFileInfo(path).lastModified();
    return std::chrono::milliseconds(
        changed.isValid() ? changed.msecsTo(QDateTime::currentDateTimeUtc()) : -1);
}

// QLockFile removes its file when it is destroyed. A file that another
// program took over is that program's now, so the lock that lost it is kept,
// unreleased, until the process ends.
void keepUntilExit(std::unique_ptr<QLockFile> lock)
{
    static QBasicMutex mutex;
    static auto *kept = new std::vector<QLockFile *>;
    const QMutexLocker locker(&mutex);
    kept->push_back(lock.release());
}

} // namespace

CLockFile::CLockFile(const QString &path, const LockTiming &timing, QObject *parent)
    : QObject(parent), m_path(path), m_timing(timing)
{
}

CLockFile::~CLockFile()
{
    if (m_lock && m_lock->isLocked() && (m_lost || read(nullptr) != Check::Held))
        keepUntilExit(std::move(m_lock));
}

bool CLockFile::isHeld() const
{
    return m_lock && m_lock->isLocked() && !m_lost;
}

CLockFile::State CLockFile::acquire()
{
    if (isHeld())
        return State::Held;
    m_otherMachine.clear();
    m_error.clear();
    auto lock = std::make_unique<QLockFile>(m_path);
    // The lock file's own rule by age would take the lock of a live program
    // on this machine too, which it can ask instead; age counts below, for
    // owners that cannot be asked. The lock of a program of this machine
    // that has ended the lock file takes over itself, under the guard below.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return hold(std::move(lock));
    if (lock->error() != QLockFile::LockFailedError)
        return unavailable(lock->error() == QLockFile::PermissionError
                               ? tr("The lock file %1 cannot be made: this user may not make "
                                    "files in its folder.")
                                     .arg(QDir::toNativeSeparators(m_path))
                               : tr("The lock file %1 cannot be made: the system refused to make "
                                    "or write it (its folder may be missing, or the disk full).")
                                     .arg(QDir::toNativeSeparators(m_path)));
    // Nothing else can ever be taken for a lock, or taken over as one.
    if (const QFileInfo file(m_path); file.isSymLink() || (file.exists() && !file.isFile())) {
        return unavailable(tr("The lock file %1 cannot be made: a folder or a link of that name "
                              "is in its place. Move it away.")
                               .arg(QDir::toNativeSeparators(m_path)));
    }

    // A take-over removes the file and makes a new one. Two programs doing so
    // at once could each remove the other's new file by its name, and both
    // hold the lock. So one at a time does it, under the guard the lock
    // file's own take-over uses, and looks at the lock anew once it has it.
    QLockFile guard(m_path + QStringLiteral(".rmlock"));
    LockOwner owner;
    if (!guard.tryLock(0)) {
        // Another program is taking the lock over at this moment.
        readOwner(*lock, m_path, owner);
        return heldElsewhere(owner);
    }
    const Reading reading = readOwner(*lock, m_path, owner);
    const std::chrono::milliseconds age = ageOf(m_path);
    // A live owner on this machine: the lock file asked it already. A file
    // that names nobody was left by a start cut off before it wrote its
    // owner, unless that start still holds the system lock on it, which the
    // removal asks: a start writes its owner at once.
    const bool stale = reading == Reading::Missing || !owner.isNamed() ||
                       (!owner.thisMachine && age > m_timing.staleAge);
    if (!stale || (reading != Reading::Missing && !lock->removeStaleLockFile()))
        return heldElsewhere(owner);
    if (!lock->tryLock(0)) {
        readOwner(*lock, m_path, owner);
        return heldElsewhere(owner);
    }
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(age).count();
    if (owner.isNamed()) {
        qCWarning(lcLockFile).noquote()
            << QStringLiteral("took over the lock %1 of process %2 (%3) on %4, last marked "
                              "as alive %5 s ago")
                   .arg(m_path, QString::number(owner.pid), owner.program, owner.machine,
                        QString::number(seconds));
    } else if (reading != Reading::Missing) {
        qCWarning(lcLockFile).noquote()
            << QStringLiteral("took over the lock %1, which names no owner, made %2 s ago")
                   .arg(m_path, QString::number(seconds));
    }
    return hold(std::move(lock));
}

CLockFile::State CLockFile::hold(std::unique_ptr<QLockFile> lock)
{
    // A program taking over a lock that named nobody may have found it in the
    // moment between another start making it and that start locking it: the
    // one whose file is at the path holds the lock.
    LockOwner owner;
    QFile file(m_path);
    if (readOwner(*lock, m_path, owner) != Reading::Read || !isThisProcess(owner) ||
        !file.open(QIODevice::ReadOnly)) {
        keepUntilExit(std::move(lock));
        return heldElsewhere(owner);
    }
    // The lock file never changes its lines while it is held: the file is
    // this object's for as long as it holds them.
    m_lines = file.read(kLockFileBytes + 1);
    m_lock = std::move(lock);
    m_lost = false;
    m_takenBy = LockOwner();
    m_refreshFailed = false;
    // A thread without an event loop cannot mark its lock; only a test holds
    // a lock so.
    if (QAbstractEventDispatcher::instance()) {
        if (!m_refresh) {
            m_refresh = new QTimer(this);
            connect(m_refresh, &QTimer::timeout, this, &CLockFile::refresh);
        }
        m_refresh->start(m_timing.refreshInterval);
    }
    return State::Held;
}

CLockFile::State CLockFile::heldElsewhere(const LockOwner &owner)
{
    if (owner.isNamed() && !owner.thisMachine)
        m_otherMachine = owner.machine;
    return State::HeldElsewhere;
}

CLockFile::State CLockFile::unavailable(const QString &reason)
{
    m_error = reason;
    return State::Unavailable;
}

CLockFile::Check CLockFile::read(QString *error)
{
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        // Whatever else the file holds now, another program made it; which
        // one is read only then.
        if (file.read(kLockFileBytes + 1) == m_lines)
            return Check::Held;
        file.close();
        readOwner(*m_lock, m_path, m_takenBy);
        return Check::Lost;
    }
    if (QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink()) {
        if (error)
            *error = file.errorString();
        return Check::Unreachable;
    }
    // A take-over begins by removing the file. A folder that cannot be
    // reached (a share away, a memory stick pulled out) shows no file
    // either, and no folder.
    if (QFileInfo(QFileInfo(m_path).absolutePath()).isDir()) {
        m_takenBy = LockOwner();
        return Check::Lost;
    }
    if (error)
        *error = tr("its folder cannot be reached");
    return Check::Unreachable;
}

CLockFile::Check CLockFile::check()
{
    if (m_lost)
        return Check::Lost;
    if (!isHeld())
        return Check::NotHeld;
    const Check found = read(nullptr);
    if (found == Check::Lost)
        markAsLost();
    return found;
}

void CLockFile::markAsLost()
{
    m_lost = true;
    if (m_refresh)
        m_refresh->stop();
    if (m_takenBy.isNamed()) {
        qCWarning(lcLockFile).noquote()
            << QStringLiteral("the lock %1 was taken over by process %2 (%3) on %4")
                   .arg(m_path, QString::number(m_takenBy.pid), m_takenBy.program,
                        m_takenBy.machine);
    } else {
        qCWarning(lcLockFile).noquote()
            << QStringLiteral("the lock %1 was removed, or names no owner").arg(m_path);
    }
    emit lost();
}

void CLockFile::refresh()
{
    if (!isHeld())
        return;
    QString error;
    switch (read(&error)) {
    case Check::Held: {
        // Only the file's time changes: its content stays as the lock wrote
        // it.
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly) &&
            file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime)) {
            if (m_refreshFailed)
                qCWarning(lcLockFile).noquote()
                    << QStringLiteral("the lock %1 is marked as alive again").arg(m_path);
            m_refreshFailed = false;
            return;
        }
        error = file.errorString();
        break;
    }
    case Check::Lost:
        markAsLost();
        return;
    case Check::NotHeld:
    case Check::Unreachable:
        break;
    }
    // A share that is away for a while: tried again at the next interval,
    // told once.
    if (m_refreshFailed)
        return;
    m_refreshFailed = true;
    qCWarning(lcLockFile).noquote()
        << QStringLiteral("the lock %1 cannot be marked as alive: %2").arg(m_path, error);
    emit notMarked(error);
}

} // namespace KavrinGUIToolkit
