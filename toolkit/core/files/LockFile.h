// The lock file that gives a folder or a program one running user at a time.
#pragma once

#include "KavrinGUIToolkitCoreExport.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;
class QTimer;

namespace KavrinGUIToolkit {

/// How a held lock shows that its program still runs, and how long a lock
/// whose owner cannot be asked is honoured without that sign.
struct LockTiming
{
    /// A holder marks its lock file as alive this often. A minute costs one
    /// change of a file time a minute, on a share too.
    std::chrono::milliseconds refreshInterval = std::chrono::minutes(1);
    /// A lock of another machine that was not marked for this long is taken
    /// over. Five missed marks: a program busy for a while, a slow share or
    /// clocks a few minutes apart never lose their lock, and a folder left
    /// by a machine that was switched off is free again within minutes.
    std::chrono::milliseconds staleAge = std::chrono::minutes(5);
};

/// Whom a lock file names.
struct LockOwner
{
    /// 0 when the file names no process: it is gone, empty or cut short.
    qint64 pid = 0;
    QString program;
    /// The machine's name as the file gives it.
    QString machine;
    /// True when that is this machine.
    bool thisMachine = true;

    bool isNamed() const { return pid > 0; }
};

/// A lock file that one running program holds for as long as it runs, so
/// that a resource (a folder, a program) has one user at a time; the file
/// names its owner. A program on another machine cannot be asked whether it
/// runs, so a holder marks its file as alive (LockTiming) and a lock left
/// unmarked past the stale age is taken over; one of this machine is taken
/// over once its owner has ended. Of several programs taking over one lock
/// at once, one holds it. A holder whose lock was taken over finds so when it
/// marks the file or on check(), and emits lost() once.
class KAVRIN_CORE_EXPORT CLockFile : public QObject
{
    Q_OBJECT
public:
    enum class State {
        /// This object holds the lock until it is destroyed.
        Held,
        /// A program that is still running holds it.
        HeldElsewhere,
        /// No lock can be made there (no folder, or it cannot be written);
        /// errorString() says why.
        Unavailable,
    };

    /// What check() found.
    enum class Check {
        /// The file still names this program.
        Held,
        /// This object holds no lock: acquire() never gave Held.
        NotHeld,
        /// The file names another program or nobody, or it was removed from
        /// its folder: the lock is lost, for good (takenBy() names who has
        /// it). The first check that finds so emits lost(); the later ones
        /// read nothing.
        Lost,
        /// The file cannot be read, or its folder cannot be reached (a share
        /// away): whether it is still held cannot be told now.
        Unreachable,
    };

    explicit CLockFile(const QString &path, const LockTiming &timing = {},
                       QObject *parent = nullptr);
    ~CLockFile() override;
    Q_DISABLE_COPY_MOVE(CLockFile)

    /// Tries once to take the lock; asked again by its holder, Held.
    State acquire();
    /// True from acquire() giving Held until the lock is found lost.
    bool isHeld() const;
    /// Reads the file to learn whether this object still holds the lock:
    /// held while it has the lines it had when this object took it, some
    /// hundred bytes, cheap enough to read before each change of what the
    /// lock keeps.
    Check check();
    /// Once the lock is lost: whom the file named when that was found;
    /// nobody when it was gone or named nobody.
    LockOwner takenBy() const { return m_takenBy; }
    QString filePath() const { return m_path; }
    /// After acquire() gave HeldElsewhere: the name of the machine whose
    /// program holds the lock when that is another machine; empty when it
    /// is this one, or when the lock names nobody.
    QString otherMachine() const { return m_otherMachine; }
    LockTiming timing() const { return m_timing; }
    /// After acquire() gave Unavailable: why no lock can be made, in the
    /// user's language.
    QString errorString() const { return m_error; }

signals:
    /// The lock was found lost (see check()); emitted once.
    void lost();
    /// The file could not be marked as alive, for @p reason; emitted once
    /// until a mark succeeds again. Unmarked for the stale age, the lock may
    /// be taken over from another machine.
    void notMarked(const QString &reason);

private:
    State hold(std::unique_ptr<QLockFile> lock);
    State heldElsewhere(const LockOwner &owner);
    State unavailable(const QString &reason);
    Check read(QString *error);
    void markAsLost();
    void refresh();

    QString m_path;
    LockTiming m_timing;
    QString m_otherMachine;
    QString m_error;
    LockOwner m_takenBy;
    std::unique_ptr<QLockFile> m_lock;
    // The lines of the file while this object holds it.
    QByteArray m_lines;
    QTimer *m_refresh = nullptr;
    bool m_lost = false;
    bool m_refreshFailed = false;
};

} // namespace KavrinGUIToolkit
