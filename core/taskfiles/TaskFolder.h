// The Task folder's steps that change several files, and the start-up's repair of a cut-off one.
#pragma once

#include <WriteFailure.h>

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>

/// A change of the Task folder that takes several file steps: what its
/// record in the folder says while the change is under way.
struct TaskFolderStep
{
    enum class Kind {
        /// The task's device file gets the new name beside the old one, the
        /// list takes the new name, the old name goes.
        Rename,
        /// A rename in letter case alone: the list takes the new spelling,
        /// then the device file is renamed in place.
        CaseRename,
        /// The device file is moved to "<task>.xml.trash", the list forgets
        /// the task, the moved file goes.
        Delete
    };

    Kind kind = Kind::Rename;
    QString oldName;
    /// Empty for a deletion.
    QString newName;
    /// For a rename: the new name is a whole copy of the device file, as on
    /// a disk without second names of a file (TaskFolder::addName()). Only
    /// then does the start-up take a file of the same bytes for the one the
    /// step made; a record without it, as earlier versions wrote every
    /// record, counts only a second name of the file itself.
    bool copied = false;

    /// The record's bytes: UTF-8 text of a fixed form, naming the kind, the
    /// task names, the file the step itself makes and, for a copy, that it
    /// is one.
    QByteArray toBytes() const;
    /// Reads the bytes of a record; false, @p step untouched, for any bytes
    /// toBytes() does not give for a step on task names (a damaged or
    /// foreign record).
    static bool fromBytes(const QByteArray &bytes, TaskFolderStep &step);
};

/// What opening the Task folder found left over from a program that was
/// stopped in the middle of a save, a rename or a deletion, and what it did.
struct TaskFolderRepair
{
    /// Temporary files of saves that never got renamed into place, and probes
    /// of a start-up that was stopped, that the program showed to be its own
    /// (KavrinGUIToolkit::IsOwnFile()): removed.
    int temporariesRemoved = 0;
    /// Full paths of the files named as the program names those files, now
    /// or in earlier versions, that it cannot show it made: a planner's copy,
    /// a leftover of an earlier version, or one whose file system numbers its
    /// files anew at each mount. Left as they are, for the planner to be
    /// told.
    QStringList keptTemporaryFiles;
    /// Full paths of the files the program showed to be its own leftovers
    /// and could not remove, for the planner to be told; removalFailure says
    /// why the first of them could not be removed: NotWritable for a folder
    /// the program may not change, InUse for a file in use, Other for any
    /// other refusal.
    QStringList temporariesNotRemoved;
    KavrinGUIToolkit::SaveFailure removalFailure = KavrinGUIToolkit::SaveFailure::None;
    /// Recorded renames of tasks the list holds by their new name, finished.
    int renamesFinished = 0;
    /// Recorded renames of tasks the list holds by their old name, undone.
    int renamesUndone = 0;
    /// Recorded deletions of tasks the list still holds, undone.
    int deletionsUndone = 0;
    /// Recorded deletions of tasks the list no longer holds, finished.
    int deletionsFinished = 0;
    /// Full paths of the device files that no task of the list owns, and of
    /// the files set aside for a deletion that are still there (no record
    /// names them, or their step could not be settled); left as they are,
    /// for the planner to be told.
    QStringList strayDeviceFiles;
    /// Full paths of the files named as earlier versions named the temporary
    /// files of their saves (the task list's or a device file's name, a dot
    /// and six letters, as "Lobby.xml.backup"): a planner's copy may be named
    /// so as well. Left as they are, for the planner to be told.
    QStringList oldTemporaryFiles;
    /// Full path of the record of a step that does not parse, or whose step
    /// could not be finished or undone; empty when no record is left. Left
    /// as it is, with every file it names, for the planner to be told.
    QString unfinishedStep;
};

/// The Task folder of the program folder: the task list, one device file per
/// task, and the few steps that change several of them at once (the kinds of
/// TaskFolderStep). Each step writes its record first (beginStep()) and
/// removes it last (endStep()), so that open() at the next start can finish
/// or undo a step that was cut off. Nothing here changes a folder that
/// another program took over (changeProblem()).
class TaskFolder
{
public:
    /// The folder, GetTargetPath() + "Task", without a closing separator.
    static QString path();

    /// Puts right what a stopped program left, before any task is shown:
    /// removes the temporary files and probes it can show it made, finishes
    /// or undoes the one recorded step as the stored list says, and lists for
    /// the planner the files it leaves alone. Only a recorded step renames or
    /// removes a task's file, and never one that may be a listed task's file
    /// under another letter case (mayBeOneFile()). With a task list that is
    /// missing, empty or unreadable, only those leftovers are removed and a
    /// record stays, named; in a folder another program took over, nothing is
    /// done.
    static TaskFolderRepair open();

    /// The kinds of files the program leaves in a folder when it is cut off.
    enum class Leftovers {
        /// The temporary files of saves.
        Saves,
        /// The start-up's probes of the Task folder.
        Probes,
        Both
    };

    /// Removes from @p folder the regular files of the kinds @p kinds of a
    /// name of the program's (isLeftoverName()) that the program can show it
    /// made (KavrinGUIToolkit::IsOwnFile()), adding to @p repair what it
    /// removed, what it kept and what it could not remove.
    static void removeLeftovers(const QString &folder, Leftovers kinds, TaskFolderRepair &repair);

    /// True for a file name of the form the program gives, or gave in earlier
    /// versions, the temporary file of a save or the start-up's probe of the
    /// folder. A planner may name a copy so: the name alone removes nothing.
    static bool isLeftoverName(const QString &fileName);

    /// Where a task's device file waits while the deletion of the task is
    /// stored; empty for a name that cannot name a task.
    static QString deletedFilePath(const QString &taskName);

    /// The start of the name of the file the start-up writes to learn
    /// whether the folder takes a task, when the file system gives it a name
    /// (KavrinGUIToolkit::OpenOwnFile()).
    static QLatin1String probePrefix();

    /// True for a name of the form a probe has, or had in earlier versions
    /// (".write-probe-" and the number of its process).
    static bool isProbeName(const QString &fileName);

    /// The name of the lock file a running program holds in the folder (see
    /// TaskFolderLock). open() passes over it, and over the file of that name
    /// plus ".rmlock" that the lock makes for a moment while it takes over a
    /// lock whose owner is gone: neither is a task's file or a leftover.
    static QString lockFileName();

    /// The record of the step under way, in the folder.
    static QString stepRecordPath();

    /// Empty while this process may change the folder; otherwise why not:
    /// another program took it over (TaskFolderLock::changeProblem()).
    static QString changeProblem();

    /// True while this process may change the file at @p path, in the
    /// folder; otherwise false, and the reason is logged.
    static bool mayChange(const QString &path);

    /// Removes the file at @p path, in the folder, unless the process may
    /// not change it (mayChange()). False when it is not removed.
    static bool removeFile(const QString &path);

    /// Empty while no step is recorded; otherwise why no other step may
    /// start, nor a task take the name of one whose devices wait aside.
    static QString recordedStepProblem();

    /// Writes the record of @p step, whole, before the step changes its
    /// first file. False, nothing written, when the folder was taken over
    /// (changeProblem()), a record is there already (a step that the
    /// start-up could not finish) or the record cannot be written; @p reason
    /// then says why.
    static bool beginStep(const TaskFolderStep &step, QString *reason);

    /// Removes the record once its step is done. False when it cannot be
    /// removed: the next start then finds the step done and removes it.
    static bool endStep();

    /// Gives the device file of the rename @p step, whose record beginStep()
    /// wrote, its new name: a second name of the file, or, on a file system
    /// without such names, a whole copy of it, once the record says so
    /// (TaskFolderStep::copied). False, nothing made, when neither can be
    /// done or the new name exists; @p reason then says why when the save of
    /// the record or of the copy gave a reason (a full disk), and is left
    /// empty otherwise; the same when the folder was taken over, @p reason
    /// then naming who took it.
    ///
    /// For tests: with the environment variable VARNEL_TEST_NO_HARD_LINKS set
    /// to 1 when the process first calls it, it always makes the copy, as on
    /// a disk without second names.
    static bool addName(const TaskFolderStep &step, QString *reason);

    /// Gives the file at @p from the name @p to in one step, never over
    /// another file. False when @p from is no file, @p to exists or the
    /// folder was taken over.
    static bool moveFile(const QString &from, const QString &to);

    /// True when @p a and @p b are two names of one file, as addName() makes
    /// them on a file system that has second names.
    static bool sameFile(const QString &a, const QString &b);

    /// True when the names or paths @p a and @p b differ in letter case alone.
    static bool differOnlyInCase(const QString &a, const QString &b);

    /// True when the paths @p a and @p b differ in letter case alone and may
    /// name one file: the same device and inode, or a spelling the disk
    /// finds a file under while its folder holds no entry of that spelling.
    /// A disk that ignores letter case (FAT, exFAT, a network share) shows
    /// both spellings as one file, some with an inode number of each
    /// spelling's own; neither is ever removed while the other is kept.
    static bool mayBeOneFile(const QString &a, const QString &b);

    /// Gives the file at @p from the path @p to, which differs from it in
    /// letter case alone, in place: without a second name, and never over
    /// another file. On a disk that ignores letter case the file may keep
    /// its old spelling, which names it all the same. False when @p from is
    /// no file, another file has the new spelling or the folder was taken
    /// over.
    static bool renameCase(const QString &from, const QString &to);

    /// True when the files at @p a and @p b both exist and hold the same
    /// bytes, as the two names of a file always do, and a copy made by
    /// addName() does.
    static bool sameBytes(const QString &a, const QString &b);
};
