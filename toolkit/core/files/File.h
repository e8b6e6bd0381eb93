// Opening the program's data files without waiting on a pipe, and the atomic save of a file.
#pragma once

#include "KavrinGUIToolkitCoreExport.h"
#include "OwnFile.h"
#include "WriteFailure.h"
#include "XmlFileProblem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

namespace KavrinGUIToolkit {

class KAVRIN_CORE_EXPORT CFile
{
public:
    /// The UTF-8 texts of @p folder + each name of @p files, in order, joined
    /// by new lines. Files that cannot be read contribute nothing.
    static QString ReadAll(const QStringList &files, const QString &folder);
};

/// What stands at the path of a data file.
enum class FileState {
    /// A regular file, or a symbolic link to one.
    Regular,
    /// Nothing, or a symbolic link to nothing.
    Missing,
    /// A folder, a named pipe, a device, a socket or a loop of links: no
    /// data file of the program's. Reading a pipe or a terminal waits for a
    /// writer that never comes, and a device such as /dev/zero never ends,
    /// so it is never read, and never written either.
    NotAFile,
    /// A regular file, or a path, that this process may not read.
    Unreadable
};

/// What stands at @p path, without opening it; @p size, when given, gets the
/// size of a regular file (0 otherwise).
KAVRIN_CORE_EXPORT FileState StateOfFile(const QString &path, qint64 *size = nullptr);

/// Opens the data file at @p path for reading into @p file only when it is a
/// regular file (or a link to one), so that nothing else there can make the
/// open or a read wait or run without end; looked at again after a
/// non-blocking open, should the path have been replaced meanwhile. Regular
/// when @p file is open.
KAVRIN_CORE_EXPORT FileState OpenRegularFile(QFile &file, const QString &path);

/// Opens the data file at @p path for reading into @p file, as
/// OpenRegularFile() does, and says what that means for reading it as data:
/// None when @p file is open; Missing; Unreadable; or Damaged for anything at
/// the path that is no regular file, which is never opened. @p reason, when
/// given, says it in a few words for the debug output ("not a regular file");
/// empty for None.
KAVRIN_CORE_EXPORT XmlFileProblem OpenDataFile(QFile &file, const QString &path,
                                               QString *reason = nullptr);

/// The file a save wrote, as it stood when its bytes were written: what it
/// is on disk from the rename on, until someone else changes it. Taken from
/// the written descriptor, not from the path after the rename, where another
/// program may already have written.
struct SavedFile
{
    bool valid = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    /// qHash() of the bytes written.
    size_t digest = 0;
};

/// The start of the name of a temporary file that SaveWholeFile() writes
/// beside its target.
KAVRIN_CORE_EXPORT QLatin1String SaveTemporaryPrefix();

/// True for a name of the form SaveWholeFile() gives its temporary files, now
/// (".varnel-save-" and the file's inode number) or in earlier versions
/// (".varnel-save-" and six letters or digits). A planner may name a copy so:
/// only IsOwnFile() with SaveTemporaryPrefix() shows that a save made it.
KAVRIN_CORE_EXPORT bool IsSaveTemporaryName(const QString &fileName);

/// Writes @p bytes as the whole file @p path, or nothing at all: through a
/// temporary file beside it, on the disk before it is renamed over the
/// target and the folder flushed, so that a power cut finds the old file or
/// the whole new one. A symbolic link is written where it leads; the new
/// file takes the permissions of the one it replaces. False when the target
/// may not be written, is no regular file, or the write fails: @p error
/// gives the system's reason, @p failure its kind, the old file is as it was
/// and no temporary file is left. A folder that cannot be flushed after the
/// rename fails no save (the file is in place); it is logged.
///
/// The temporary file (OpenOwnFile()) is named SaveTemporaryPrefix() and its
/// inode number, not after the target, so a target of the longest name the
/// file system takes can be saved; one a cut-off leaves, the start-up
/// removes (IsOwnFile()). @p saved, when given, gets the file as written.
KAVRIN_CORE_EXPORT bool SaveWholeFile(const QString &path, const QByteArray &bytes,
                                      QString *error = nullptr, SaveFailure *failure = nullptr,
                                      SavedFile *saved = nullptr);

/// How SaveWholeFile() flushes a folder to the disk after its rename: the
/// system's fsync() unless a test put another in its place.
using FolderSync = int (*)(int folderFd);

/// For tests: @p sync flushes the folders of the saves from now on, in place
/// of fsync(), and is given the open folder; nullptr brings fsync() back.
KAVRIN_CORE_EXPORT void SetFolderSyncForTests(FolderSync sync);

/// What a save calls, for tests, with the path of its temporary file once
/// the file is whole and named, just before the rename over the target.
using BeforeRename = void (*)(const char *temporaryPath);

/// For tests: @p stop is called by every save from now on just before its
/// rename (a test may end the process there, as a kill would); nullptr calls
/// nothing.
KAVRIN_CORE_EXPORT void SetBeforeRenameForTests(BeforeRename stop);

} // namespace KavrinGUIToolkit
