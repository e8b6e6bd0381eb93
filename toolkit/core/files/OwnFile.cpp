/*
 * Makes short-lived files in a folder so that any leftover can be proven to be the program's own.
 * The file is either unnamed (O_TMPFILE) or made under the prefix plus six random characters and
 * then renamed, without replacing anything, to the prefix plus its own inode number. NameOwnFile()
 * gives an unnamed file that same inode name later. IsOwnFileName() checks only the form of a
 * name, while IsOwnFile() also checks that the name matches the file's real inode.
 * RemoveOwnLeftover() deletes only files that pass IsOwnFile(), through a removal function that
 * tests can replace.
 */
#include "OwnFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The unnamed files and the renames that refuse to replace are Linux's.
#ifndef Q_OS_LINUX
#error "OwnFile.cpp is written for Linux"
#endif

namespace KavrinGUIToolkit {

namespace {

Q_LOGGING_CATEGORY(lcOwnFile, "varnel.toolkit.ownfile")

constexpr int kRandomChars = 6;
// The most digits an inode number (64 bits) has.
constexpr int kMaxInodeDigits = 20;
const QLatin1String
    kRandomAlphabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

// Atomic so that a test swapping the function and a removal on another thread each see a whole
// pointer; it starts as unlink().
std::atomic<FileRemoval> g_removal{&::unlink};

QByteArray pathIn(const QString &folder, const QString &name)
{
    return QFile::encodeName(folder + QLatin1Char('/') + name);
}

QString randomName(QLatin1String prefix)
{
    QString name = prefix;
    for (int i = 0; i < kRandomChars; ++i)
        name +=
            kRandomAlphabet.at(QRandomGenerator::global()->bounded(int(kRandomAlphabet.size())));
    return name;
}

QString inodeName(QLatin1String prefix, quint64 inode)
{
    return prefix + QString::number(inode);
}

// Renames @p from to @p to, never over another file: EEXIST when @p to is
// there.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    // RENAME_NOREPLACE makes the system itself refuse an existing target, with EEXIST, in the same
    // call as the rename.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the flag or the call is not supported; any other failure is returned
    // with its errno unchanged.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system that cannot refuse to replace (FUSE without it): asked
    // first.
    struct stat there;
    // lstat() does not follow links, so a link at @p to, even one pointing nowhere, also counts as
    // taken.
    if (::lstat(to.constData(), &there) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

bool allOf(QStringView text, bool (*test)(QChar))
{
    // An empty rest is false, so a name that is only the prefix matches neither form.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), test);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isRandomChar(QChar c)
{
    return kRandomAlphabet.contains(c);
}

} // namespace

bool UnnamedFilesRefused()
{
    // Read once: a test run takes one path for all its files.
    static const bool refused = qEnvironmentVariableIntValue("VARNEL_TEST_NO_TMPFILE") == 1;
    return refused;
}

OwnFile OpenOwnFile(const QString &folder, QLatin1String prefix, unsigned mode, bool unnamed)
{
    OwnFile file;
    // When the O_TMPFILE open fails, its error is dropped and the named path below is tried
    // instead.
    if (unnamed && !UnnamedFilesRefused()) {
        file.fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                         mode_t(mode));
        if (file.fd >= 0)
            return file;
    }
    // A file whose inode name another file has stays open (without a name)
    // until a file is made, so that the next one gets another number.
    std::vector<int> taken;
    // Set beforehand so that 100 name collisions in a row end with EEXIST.
    file.error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray first = pathIn(folder, randomName(prefix));
        const int fd =
            ::open(first.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            file.error = errno;
            break;
        }
        struct stat made;
        if (::fstat(fd, &made) != 0) {
            file.error = errno;
            ::unlink(first.constData());
            ::close(fd);
            break;
        }
        const QByteArray named = pathIn(folder, inodeName(prefix, quint64(made.st_ino)));
        // The two paths are equal when the random part happens to be the inode's digits, for
        // example "123456" for inode 123456, so no rename is needed.
        if (named == first || renameNoReplace(first, named) == 0) {
            file.fd = fd;
            file.path = named;
            file.error = 0;
            break;
        }
        // Saved here because the unlink() that follows may overwrite errno.
        const int renameError = errno;
        ::unlink(first.constData());
        if (renameError != EEXIST) {
            file.error = renameError;
            ::close(fd);
            break;
        }
        // Keeping this descriptor open keeps the inode in use, so the next open cannot be given
        // the same number; all such descriptors are closed at the end, on success or failure.
        taken.push_back(fd);
    }
    for (const int fd : taken)
        ::close(fd);
    return file;
}

bool NameOwnFile(OwnFile &file, const QString &folder, QLatin1String prefix)
{
    struct stat made;
    // Refused when there is no descriptor, when the file already has a name, or when its inode
    // cannot be read.
    if (file.fd < 0 || !file.path.isEmpty() || ::fstat(file.fd, &made) != 0)
        return false;
    const QByteArray named = pathIn(folder, inodeName(prefix, quint64(made.st_ino)));
    // The descriptor's entry in /proc names the unnamed file; without /proc
    // there is no way to name it.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
    // AT_SYMLINK_FOLLOW links the open file that the /proc entry points to, not the entry itself;
    // linkat() fails if the target name exists.
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) != 0)
        return false;
    file.path = named;
    return true;
}

bool IsOwnFileName(const QString &fileName, QLatin1String prefix)
{
    if (!fileName.startsWith(prefix))
        return false;
    const QStringView rest = QStringView(fileName).mid(prefix.size());
    // A six-digit rest such as "123456" passes both tests.
    return (rest.size() <= kMaxInodeDigits && allOf(rest, &isDigit)) ||
           (rest.size() == kRandomChars && allOf(rest, &isRandomChar));
}

bool IsOwnFile(const QString &path, QLatin1String prefix)
{
    const QString name = QFileInfo(path).fileName();
    if (!name.startsWith(prefix))
        return false;
    struct stat file;
    // A link is refused even when its name carries the number of the file it points to.
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    // Compared as text, so a name with leading zeros, such as "0123", does not match inode 123.
    return QStringView(name).mid(prefix.size()) == QString::number(quint64(file.st_ino));
}

LeftoverFate RemoveOwnLeftover(const QString &path, QLatin1String prefix, int *systemError)
{
    if (systemError)
        *systemError = 0;
    if (!IsOwnFile(path, prefix))
        return LeftoverFate::Kept;
    if (g_removal.load()(QFile::encodeName(path).constData()) == 0)
        return LeftoverFate::Removed;
    const int error = errno;
    qCDebug(lcOwnFile, "cannot remove the leftover %s: %s", qUtf8Printable(path),
            qUtf8Printable(qt_error_string(error)));
    if (systemError)
        *systemError = error;
    return LeftoverFate::NotRemoved;
}

void SetLeftoverRemovalForTests(FileRemoval removal)
{
    // A null argument brings unlink() back rather than leaving no removal function.
    g_removal = removal ? removal : &::unlink;
}

} // namespace KavrinGUIToolkit
