// The lock that keeps a program folder's Task folder to one running program.
#pragma once

#include <LockFile.h>

#include <QObject>
#include <QString>

/// The lock a running program holds inside its Task folder, so that one
/// program folder has one running program, whoever starts it, whatever home
/// or temporary folder that start has, and from whichever machine it reaches
/// the folder. The lock names its owner (process, machine, program): a lock
/// whose owner on this machine is gone, killed or crashed, is taken over at
/// once; one of another machine once that machine stopped marking it as
/// alive (KavrinGUIToolkit::LockTiming).
///
/// A program whose lock was taken over (its machine slept past that time, or
/// the file was removed) changes nothing more in the folder: every change of
/// the folder asks changeProblem() first, and this object says once that
/// the folder was taken over (takenOver()), whether a change or its own
/// mark at the interval found it.
class TaskFolderLock : public QObject
{
    Q_OBJECT
public:
    /// Held, HeldElsewhere, or Unavailable: no lock can be made there (no
    /// folder, or it cannot be written); errorString() says why.
    using State = KavrinGUIToolkit::CLockFile::State;

    /// A lock on the file fileName() in @p folder.
    explicit TaskFolderLock(const QString &folder, const KavrinGUIToolkit::LockTiming &timing = {},
                            QObject *parent = nullptr);
    ~TaskFolderLock() override;
    Q_DISABLE_COPY_MOVE(TaskFolderLock)

    /// The name of the lock file in the folder.
    static QString fileName();

    /// Makes the folder when it is missing and tries once to take the lock.
    State acquire();
    QString folder() const { return m_folder; }
    QString filePath() const { return m_lock.filePath(); }
    /// True while this object holds the folder: from acquire() giving Held
    /// until the folder is found taken over.
    bool isHeld() const { return m_lock.isHeld(); }
    /// After acquire() gave HeldElsewhere: the machine whose program holds
    /// the folder when that is another machine; empty otherwise.
    QString otherMachine() const { return m_lock.otherMachine(); }
    /// After acquire() gave Unavailable: why, in the planner's language.
    QString errorString() const { return m_lock.errorString(); }
    /// How often the lock is marked as alive, and after how long unmarked
    /// another machine takes it over.
    KavrinGUIToolkit::LockTiming timing() const { return m_lock.timing(); }
    /// Once the folder was taken over: whom its lock named when that was
    /// found; nobody when the file was gone or named nobody.
    KavrinGUIToolkit::LockOwner takenBy() const { return m_lock.takenBy(); }

    /// Empty while this process may change @p path, a file of a Task folder
    /// or the folder itself: it holds no lock on that folder (a tool, a
    /// test), or the lock still names it. Otherwise why not, in the
    /// planner's language, naming the program and machine that took the
    /// folder over; nothing may then be changed there. Reads the lock file,
    /// some hundred bytes; once the folder is found taken over, nothing.
    static QString changeProblem(const QString &path);

signals:
    /// The folder was found taken over (takenBy()); emitted once.
    void takenOver();
    /// The lock could not be marked as alive, for @p reason: the folder may
    /// be out of reach. Emitted once until a mark succeeds again.
    void notMarked(const QString &reason);

private:
    void shareWithWritersOfTheFolder() const;
    bool keeps(const QString &path) const;
    QString refusalText() const;

    QString m_folder;
    // The folder as the paths of its files are compared with it.
    QString m_folderKey;
    KavrinGUIToolkit::CLockFile m_lock;
    bool m_listed = false;
};
