// Files the program makes for a moment, named so that a leftover shows it.
#pragma once

// The temporary file of a save and the start-up's probe of a folder: what a
// cut-off leaves is told from a planner's file of a like name by the file
// itself.

#include "KavrinGUIToolkitCoreExport.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

namespace KavrinGUIToolkit {

/// A new, empty file open for writing, made by OpenOwnFile().
struct OwnFile
{
    /// Its descriptor; -1 when none could be made.
    int fd = -1;
    /// Its path in the encoding of the file system; empty while it has no
    /// name.
    QByteArray path;
    /// The system's error code of the call that failed, when fd is -1.
    int error = 0;
};

/// Makes a new, empty file in @p folder with the permissions @p mode (less
/// the umask). With @p unnamed, where the file system allows, it has no name
/// (O_TMPFILE), so a cut-off leaves nothing; elsewhere (FAT, exFAT, a network
/// share) it is named at once as NameOwnFile() names it. A cut-off just
/// before that naming leaves an empty file that IsOwnFile() refuses.
/// VARNEL_TEST_NO_TMPFILE=1 in the environment (read once) makes every such
/// file of the process named, for tests.
KAVRIN_CORE_EXPORT OwnFile OpenOwnFile(const QString &folder, QLatin1String prefix, unsigned mode,
                                       bool unnamed = true);

/// Gives the unnamed @p file in @p folder its name, @p prefix and its inode
/// number. False, @p file as it was, when the name is taken or the system
/// offers no way to name an open file.
KAVRIN_CORE_EXPORT bool NameOwnFile(OwnFile &file, const QString &folder, QLatin1String prefix);

/// True while unnamed files are refused for tests (VARNEL_TEST_NO_TMPFILE).
KAVRIN_CORE_EXPORT bool UnnamedFilesRefused();

/// True for a name of the form @p prefix gives a file of the program's,
/// now or in an earlier version: @p prefix, then its inode number (digits)
/// or six letters or digits. The name alone proves nothing: a planner may
/// name a copy so.
KAVRIN_CORE_EXPORT bool IsOwnFileName(const QString &fileName, QLatin1String prefix);

/// True when @p path is a regular file, no link, named @p prefix and its
/// own inode number in decimal. Only the program's own open names a file
/// so: a copy, a file of an earlier version's form or one saved anew gets
/// another inode number. On a file system whose inode numbers do not
/// survive a remount the file may no longer match, and is kept.
KAVRIN_CORE_EXPORT bool IsOwnFile(const QString &path, QLatin1String prefix);

/// What became of a file of the program's form left in a folder.
enum class LeftoverFate {
    /// The program made it, and it is gone.
    Removed,
    /// The program cannot show it made it: kept.
    Kept,
    /// The program made it, and it could not be removed.
    NotRemoved
};

/// Removes the file at @p path when IsOwnFile() shows the program made it;
/// @p systemError, when given, gets the reason of a removal that failed.
KAVRIN_CORE_EXPORT LeftoverFate RemoveOwnLeftover(const QString &path, QLatin1String prefix,
                                                  int *systemError = nullptr);

/// How RemoveOwnLeftover() removes a file: the system's unlink() unless a
/// test put another in its place.
using FileRemoval = int (*)(const char *path);

/// For tests: @p removal removes the leftovers from now on, in place of
/// unlink(); nullptr brings unlink() back.
KAVRIN_CORE_EXPORT void SetLeftoverRemovalForTests(FileRemoval removal);

} // namespace KavrinGUIToolkit
