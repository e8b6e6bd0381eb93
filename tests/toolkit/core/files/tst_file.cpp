// The save of a whole file: it keeps what the old file was (its permissions,
// the link that led to it), never replaces what is no regular file, syncs the
// folder of its rename and names its temporary file by its inode; and files
// read and joined in order.
#include <File.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace KavrinGUIToolkit;

namespace {

// Returns true only when the file opened for writing and every byte went in, so a short write
// counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What the folder syncs of the saves saw: the folder each was given, and
// what the saved file held at that moment. Each fails when told to.
struct FolderSyncs
{
    // The real file, never the link to it, so reading it at a sync shows what the rename left in
    // place.
    QString target;
    // When set, each sync sets errno to EIO and returns -1 without syncing.
    bool fail = false;
    // One resolved folder path for each sync call, in call order.
    QStringList folders;
    // What the target held at each sync call, or "(none)" when it could not be opened.
    QList<QByteArray> targetBytes;
} g_folderSyncs;

// Installed with SetFolderSyncForTests in place of the real folder sync. It turns the descriptor
// back into a path through /proc/self/fd and reads the target at that moment, which lets the test
// see whether the rename came before the sync.
int watchedFolderSync(int folderFd)
{
    g_folderSyncs.folders
        << QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(folderFd)).symLinkTarget();
    QFile target(g_folderSyncs.target);
    g_folderSyncs.targetBytes << (target.open(QIODevice::ReadOnly) ? target.readAll()
                                                                   : QByteArray("(none)"));
    // Fails the way a real fsync would, through errno and -1, so the save's own handling of the
    // error runs.
    if (g_folderSyncs.fail) {
        errno = EIO;
        return -1;
    }
    return ::fsync(folderFd);
}

} // namespace

class TestFile : public QObject
{
    Q_OBJECT

private slots:
    void aSaveKeepsWhatTheOldFileWas_data();
    void aSaveKeepsWhatTheOldFileWas();
    void aSaveNeverReplacesWhatIsNoRegularFile_data();
    void aSaveNeverReplacesWhatIsNoRegularFile();
    void aSaveSyncsTheFolderOfItsRename_data();
    void aSaveSyncsTheFolderOfItsRename();
    void aSaveNamesItsTemporaryFileByItsInode();
    void readAllJoinsFilesInOrder();
};

// Modes are octal permission bits; in the link row, 0604 is set on the file the link leads to.
void TestFile::aSaveKeepsWhatTheOldFileWas_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<int>("mode");
    QTest::newRow("a file only its owner may read keeps its permissions") << false << 0600;
    QTest::newRow("a file its group may read keeps its permissions") << false << 0640;
    QTest::newRow("a link stays a link, and the file it leads to takes the bytes") << true << 0604;
}

void TestFile::aSaveKeepsWhatTheOldFileWas()
{
    QFETCH(bool, throughALink);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    const QString target = dir.filePath(QStringLiteral("data/f.xml"));
    // Through a link, the save is handed the link in the temporary folder, while the bytes and
    // mode are checked on data/f.xml.
    const QString path = throughALink ? dir.filePath(QStringLiteral("f.xml")) : target;
    QVERIFY(writeFile(target, "old"));
    // The mode is set after the write, so the umask the file was created under has no say in it.
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    if (throughALink)
        QVERIFY(QFile::link(target, path));

    QString error;
    QVERIFY2(SaveWholeFile(path, "new", &error), qPrintable(error));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
    struct stat saved = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &saved), 0);
    // Only the 0777 bits are compared; for example, 0640 must come back as 0640 and not as a
    // default such as 0644.
    QCOMPARE(int(saved.st_mode & 0777), mode);
    if (throughALink) {
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    }
    // The temporary file became the file: nothing else is beside it.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("data")))
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("f.xml")});
}

void TestFile::aSaveNeverReplacesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a named pipe stays a pipe") << QStringLiteral("pipe");
    QTest::newRow("a folder stays a folder") << QStringLiteral("folder");
    QTest::newRow("a link to a named pipe stays a link to it") << QStringLiteral("link");
}

void TestFile::aSaveNeverReplacesWhatIsNoRegularFile()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    // In the link row, the pipe gets its own name and f.xml becomes a link to it; otherwise the
    // pipe or folder is f.xml itself.
    const QString pipe =
        what == QLatin1String("link") ? dir.filePath(QStringLiteral("pipe")) : path;
    if (what == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("f.xml")));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    if (what == QLatin1String("link"))
        QVERIFY(QFile::link(pipe, path));
    // Hidden and system entries are listed too, so a leftover temporary file would make the final
    // comparison differ.
    const QStringList before =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    QString error;
    // Starting at None means the comparison below only passes if the save set a reason itself.
    SaveFailure failure = SaveFailure::None;
    QVERIFY(!SaveWholeFile(path, "new", &error, &failure));
    QVERIFY(!error.isEmpty());
    // Only a folder is reported as TargetIsFolder; a pipe, reached directly or through a link, is
    // Other.
    QCOMPARE(failure,
             what == QLatin1String("folder") ? SaveFailure::TargetIsFolder : SaveFailure::Other);
    // Nothing in the pipe's or the folder's place, and no temporary file.
    struct stat found = {};
    // stat follows the link, so in the link row this checks that the pipe it leads to is still a
    // pipe.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &found), 0);
    QVERIFY(what == QLatin1String("folder") ? S_ISDIR(found.st_mode) : S_ISFIFO(found.st_mode));
    QCOMPARE(QFileInfo(path).isSymLink(), what == QLatin1String("link"));
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             before);
}

void TestFile::aSaveSyncsTheFolderOfItsRename_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<bool>("syncFails");
    QTest::newRow("a new file's folder is synced once the file is there")
        << false << false << false;
    QTest::newRow("a replaced file's folder is synced once the new bytes are there")
        << true << false << false;
    QTest::newRow("through a link, the folder the link leads to is synced")
        << true << true << false;
    QTest::newRow("a folder that cannot be synced leaves the file saved all the same")
        << true << false << true;
}

void TestFile::aSaveSyncsTheFolderOfItsRename()
{
    QFETCH(bool, replacing);
    QFETCH(bool, throughALink);
    QFETCH(bool, syncFails);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    const QString folder = dir.filePath(QStringLiteral("data"));
    const QString target = dir.filePath(QStringLiteral("data/f.xml"));
    const QString path = throughALink ? dir.filePath(QStringLiteral("f.xml")) : target;
    if (replacing)
        QVERIFY(writeFile(target, "old"));
    if (throughALink)
        QVERIFY(QFile::link(target, path));
    // Reset for each row so the syncs of an earlier row are not counted.
    g_folderSyncs = FolderSyncs{target, syncFails, {}, {}};
    SetFolderSyncForTests(&watchedFolderSync);
    // The guard removes the hook even when a failing check leaves the test early, so later tests
    // use the real sync.
    const auto restore = qScopeGuard([] { SetFolderSyncForTests(nullptr); });
    // With syncFails, a warning matching this text must appear; if it is missing, the test fails.
    if (syncFails)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("could not be synced")));

    QString error;
    QVERIFY2(SaveWholeFile(path, "new", &error), qPrintable(error));
    // A failed folder sync still leaves the error text empty and the save reported as done.
    QCOMPARE(error, QString());
    // Exactly one sync, of the canonical data folder; in the link row that is the folder the link
    // leads to, not the one holding the link.
    QCOMPARE(g_folderSyncs.folders, QStringList{QFileInfo(folder).canonicalFilePath()});
    // The target already held "new" when the folder was synced, so the rename came first.
    QCOMPARE(g_folderSyncs.targetBytes, QList<QByteArray>{"new"});
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("f.xml")});
}

namespace {

// What a save's temporary file was just before its rename.
struct TemporaryFound
{
    QString path;
    quint64 inode = 0;
    QByteArray bytes;
};
// Filled by noteTemporary, one entry for each rename the save makes.
QList<TemporaryFound> g_temporaries;

// Runs just before the rename with the temporary path. lstat does not follow a link, and a failed
// lstat or open leaves the inode at 0 or the bytes empty, which the comparisons in the test then
// reject.
void noteTemporary(const char *temporary)
{
    struct stat file = {};
    ::lstat(temporary, &file);
    QFile bytes(QFile::decodeName(temporary));
    bytes.open(QIODevice::ReadOnly);
    g_temporaries << TemporaryFound{QFile::decodeName(temporary), quint64(file.st_ino),
                                    bytes.readAll()};
}

} // namespace

void TestFile::aSaveNamesItsTemporaryFileByItsInode()
{
    // On either path (the switch VARNEL_TEST_NO_TMPFILE takes the one of a
    // file system without unnamed files), the whole new file stands beside
    // its target under the name the start-up tells for the program's own.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("f.xml"));
    QVERIFY(writeFile(target, "old"));
    g_temporaries.clear();
    SetBeforeRenameForTests(&noteTemporary);
    const auto restore = qScopeGuard([] { SetBeforeRenameForTests(nullptr); });

    QString error;
    QVERIFY2(SaveWholeFile(target, "new", &error), qPrintable(error));
    // One save makes exactly one rename.
    QCOMPARE(g_temporaries.size(), 1);
    const TemporaryFound found = g_temporaries.first();
    QCOMPARE(QFileInfo(found.path).absolutePath(), QFileInfo(target).absolutePath());
    // For example, a temporary file with inode 1234 must be named ".varnel-save-1234" in the
    // target's folder.
    QCOMPARE(QFileInfo(found.path).fileName(),
             QStringLiteral(".varnel-save-") + QString::number(found.inode));
    QCOMPARE(found.bytes, QByteArray("new"));
    // The name the save gave must also be one that IsSaveTemporaryName accepts.
    QVERIFY(IsSaveTemporaryName(QFileInfo(found.path).fileName()));
    // The file in place is that very file.
    struct stat saved = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &saved), 0);
    // The target now has the temporary file's inode, so the rename moved that very file into place
    // rather than copying its bytes.
    QCOMPARE(quint64(saved.st_ino), found.inode);
}

void TestFile::readAllJoinsFilesInOrder()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a.qss")), "A{}"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("b.qss")), "B{}"));
    // The folder is passed with a trailing separator, and each name is joined to it as it stands.
    const QString all = CFile::ReadAll(
        {QStringLiteral("b.qss"), QStringLiteral("missing.qss"), QStringLiteral("a.qss")},
        dir.path() + QLatin1Char('/'));
    // The files come in the order listed, b before a, joined by "\n"; the missing file adds
    // nothing, not even an empty line.
    QCOMPARE(all, QStringLiteral("B{}\nA{}"));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFile)
#include "tst_file.moc"
