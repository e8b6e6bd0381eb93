// The lock a running program holds in its Task folder: one holder at a time,
// let go when the holder ends, a lock whose owner is gone taken over, a lock
// of another machine taken over once that machine stopped marking it, one
// holder of a stale lock however many starts take it over at once, a held
// lock marked as alive, a folder that takes no lock left to the start's
// folder check, and the start-up scan of the folder passing over the lock.
#include "ProgramFolder.h"

#include <TaskFolder.h>
#include <TaskFolderLock.h>
#include <TaskListFile.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using State = TaskFolderLock::State;
Q_DECLARE_METATYPE(TaskFolderLock::State)

class TestTaskFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oneHolderAtATimeUntilItEnds();
    void aLockThatNamesNobody_data();
    void aLockThatNamesNobody();
    void aLockOfAnotherMachine_data();
    void aLockOfAnotherMachine();
    void startsTakingOverOneStaleLockLeaveOneHolder_data();
    void startsTakingOverOneStaleLockLeaveOneHolder();
    void aLiveProgramOfThisMachineKeepsItsLockHoweverOld();
    void aHeldLockIsMarkedAsAlive();
    void aLockTakenOverFromTheHolderIsLeftToItsNewOwner();
    void aFolderThatTakesNoLockIsLeftToTheFolderCheck_data();
    void aFolderThatTakesNoLockIsLeftToTheFolderCheck();
    void writersOfTheFolderMayTakeTheLockOver();
    void theStartUpScanPassesOverTheLock();

private:
    QString lockPath() const
    {
        return TaskFolder::path() + QLatin1Char('/') + TaskFolder::lockFileName();
    }

    std::unique_ptr<ProgramFolder> m_folder;
};

void TestTaskFolderLock::init()
{
    m_folder = std::make_unique<ProgramFolder>();
}

void TestTaskFolderLock::cleanup()
{
    m_folder.reset();
}

void TestTaskFolderLock::oneHolderAtATimeUntilItEnds()
{
    QCOMPARE(TaskFolder::lockFileName(), QStringLiteral(".Varnel.lock"));
    auto first = std::make_unique<TaskFolderLock>(TaskFolder::path());
    QCOMPARE(first->acquire(), State::Held);
    QCOMPARE(first->filePath(), lockPath());
    QVERIFY(QFile::exists(lockPath()));
    // Asked again, the holder still holds it.
    QCOMPARE(first->acquire(), State::Held);

    TaskFolderLock second(TaskFolder::path());
    QCOMPARE(second.acquire(), State::HeldElsewhere);
    first.reset();
    QVERIFY(!QFile::exists(lockPath()));
    QCOMPARE(second.acquire(), State::Held);
}

void TestTaskFolderLock::aLockThatNamesNobody_data()
{
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("startUnderWay"); // holds the system lock on the file
    QTest::addColumn<State>("state");
    // A start killed between making the lock file and writing its owner: no
    // process holds the system lock on it, so nothing runs.
    QTest::newRow("an empty lock a minute old is taken over") << 60 << false << State::Held;
    QTest::newRow("an empty lock just left by a start cut off is taken over at once")
        << 0 << false << State::Held;
    // A start under way holds the system lock from the moment it made the
    // file, and writes its owner at once.
    QTest::newRow("an empty lock whose start still holds it is left to that start")
        << 0 << true << State::HeldElsewhere;
}

void TestTaskFolderLock::aLockThatNamesNobody()
{
    QFETCH(int, ageSeconds);
    QFETCH(bool, startUnderWay);
    QFETCH(State, state);
    QVERIFY(ProgramFolder::write(lockPath(), QByteArray()));
    QVERIFY(ProgramFolder::backdate(lockPath(), ageSeconds));
    int underWay = -1;
    if (startUnderWay) {
        underWay = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(underWay >= 0);
        QCOMPARE(::flock(underWay, LOCK_EX | LOCK_NB), 0);
    }
    const auto closeUnderWay = qScopeGuard([underWay] {
        if (underWay >= 0)
            ::close(underWay);
    });
    TaskFolderLock lock(TaskFolder::path());
    QCOMPARE(lock.acquire(), state);
    QVERIFY(QFile::exists(lockPath()));
    // The one that holds the lock is the one the file names.
    qint64 pid = 0;
    QString machine;
    QString program;
    QCOMPARE(QLockFile(lockPath()).getLockInfo(&pid, &machine, &program), state == State::Held);
    if (state == State::Held)
        QCOMPARE(pid, QCoreApplication::applicationPid());
}

void TestTaskFolderLock::aLockOfAnotherMachine_data()
{
    QTest::addColumn<qint64>("ageSeconds"); // since the lock was last marked
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("otherMachine");
    QTest::addColumn<QString>("logged"); // the take-over, told in the log
    // Killed or switched off two days ago: nothing marks its lock since.
    QTest::newRow("a lock left two days ago is taken over")
        << qint64(2 * 24 * 3600) << State::Held << QString()
        << QStringLiteral("last marked as alive 1728\\d\\d s ago");
    QTest::newRow("a lock not marked for six minutes is taken over")
        << qint64(6 * 60) << State::Held << QString()
        << QStringLiteral("last marked as alive 36\\d s ago");
    QTest::newRow("a lock marked four minutes ago is left to that machine")
        << qint64(4 * 60) << State::HeldElsewhere << QStringLiteral("planning-pc-2") << QString();
    // That machine's clock runs ahead of this one's.
    QTest::newRow("a lock marked ten minutes from now is left to that machine")
        << qint64(-10 * 60) << State::HeldElsewhere << QStringLiteral("planning-pc-2") << QString();
}

void TestTaskFolderLock::aLockOfAnotherMachine()
{
    QFETCH(qint64, ageSeconds);
    QFETCH(State, state);
    QFETCH(QString, otherMachine);
    QFETCH(QString, logged);
    const QByteArray held("4242\nVarnel\nplanning-pc-2\n");
    QVERIFY(ProgramFolder::write(lockPath(), held));
    QVERIFY(ProgramFolder::backdate(lockPath(), ageSeconds));
    if (logged.isEmpty()) {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("took over")));
    } else {
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^took over the lock %1 of process "
                                                            "4242 \\(Varnel\\) on planning-pc-2, ")
                                                 .arg(QRegularExpression::escape(lockPath())) +
                                             logged));
    }
    TaskFolderLock lock(TaskFolder::path());
    QCOMPARE(lock.acquire(), state);
    QCOMPARE(lock.otherMachine(), otherMachine);
    if (state == State::HeldElsewhere)
        QCOMPARE(ProgramFolder::readAll(lockPath()), held);
}

void TestTaskFolderLock::startsTakingOverOneStaleLockLeaveOneHolder_data()
{
    QTest::addColumn<QByteArray>("stale"); // what the lock file holds
    QTest::addColumn<int>("ageSeconds");
    QTest::newRow("a lock of another machine unmarked for six minutes")
        << QByteArray("4242\nVarnel\nplanning-pc-2\n") << 6 * 60;
    QTest::newRow("a lock a start cut off left naming nobody") << QByteArray() << 60;
}

void TestTaskFolderLock::startsTakingOverOneStaleLockLeaveOneHolder()
{
    QFETCH(QByteArray, stale);
    QFETCH(int, ageSeconds);
    // Several starts find one stale lock and take it over at one instant,
    // round after round: a take-over that removes the file another just
    // made would leave two holders now and then.
    constexpr int kStarts = 8;
    constexpr int kRounds = 400;
    std::vector<std::unique_ptr<QProcess>> starts;
    const auto endStarts = qScopeGuard([&starts] {
        for (const auto &start : starts) {
            start->kill();
            start->waitForFinished();
        }
    });
    const auto told = [](QProcess &start) {
        while (!start.canReadLine()) {
            if (!start.waitForReadyRead(10000))
                return QByteArray("nothing");
        }
        return start.readLine().trimmed();
    };
    for (int i = 0; i < kStarts; ++i) {
        auto start = std::make_unique<QProcess>();
        start->setStandardErrorFile(QProcess::nullDevice());
        start->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--take-over"), TaskFolder::path()});
        QVERIFY(start->waitForStarted(10000));
        QCOMPARE(told(*start), QByteArray("ready"));
        starts.push_back(std::move(start));
    }
    for (int round = 0; round < kRounds; ++round) {
        QVERIFY(ProgramFolder::write(lockPath(), stale));
        QVERIFY(ProgramFolder::backdate(lockPath(), ageSeconds));
        // Written at once to all of them: a process's input is otherwise
        // sent only when it is waited on.
        for (const auto &start : starts)
            start->write("take\n");
        for (const auto &start : starts)
            QVERIFY(start->waitForBytesWritten(10000));
        QList<qint64> holders;
        for (const auto &start : starts) {
            const QByteArray state = told(*start);
            QVERIFY2(state == "held" || state == "elsewhere", state.constData());
            if (state == "held")
                holders << start->processId();
        }
        QVERIFY2(holders.size() == 1, qPrintable(QStringLiteral("round %1: %2 starts hold the lock")
                                                     .arg(round)
                                                     .arg(holders.size())));
        qint64 named = 0;
        QString machine;
        QString program;
        QVERIFY(QLockFile(lockPath()).getLockInfo(&named, &machine, &program));
        QCOMPARE(named, holders.first());
        for (const auto &start : starts)
            start->write("end\n");
        for (const auto &start : starts)
            QCOMPARE(told(*start), QByteArray("ended"));
        // The holder let the lock go when it ended.
        QVERIFY(!QFile::exists(lockPath()));
    }
}

void TestTaskFolderLock::aLiveProgramOfThisMachineKeepsItsLockHoweverOld()
{
    // Whether a program of this machine runs is asked, never guessed from
    // the age of its lock: it may run for days.
    TaskFolderLock running(TaskFolder::path());
    QCOMPARE(running.acquire(), State::Held);
    QVERIFY(ProgramFolder::backdate(lockPath(), 2 * 24 * 3600));
    TaskFolderLock second(TaskFolder::path());
    QCOMPARE(second.acquire(), State::HeldElsewhere);
    QCOMPARE(second.otherMachine(), QString());
}

void TestTaskFolderLock::aHeldLockIsMarkedAsAlive()
{
    using namespace std::chrono_literals;
    TaskFolderLock lock(TaskFolder::path(), KavrinGUIToolkit::LockTiming{20ms, 5min});
    QCOMPARE(lock.acquire(), State::Held);
    const QByteArray owner = ProgramFolder::readAll(lockPath());
    QVERIFY(ProgramFolder::backdate(lockPath(), 3600));
    QTRY_VERIFY(QFileInfo(lockPath()).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
    // Only its time changed: it still names its owner.
    QCOMPARE(ProgramFolder::readAll(lockPath()), owner);
}

void TestTaskFolderLock::aLockTakenOverFromTheHolderIsLeftToItsNewOwner()
{
    // This program's lock went unmarked for a while (the machine slept) and
    // another machine took it over: ending, this program leaves the new
    // owner's lock where it is.
    auto lock = std::make_unique<TaskFolderLock>(TaskFolder::path());
    QCOMPARE(lock->acquire(), State::Held);
    QVERIFY(QFile::remove(lockPath()));
    const QByteArray newOwner("4242\nVarnel\nplanning-pc-2\n");
    QVERIFY(ProgramFolder::write(lockPath(), newOwner));
    lock.reset();
    QCOMPARE(ProgramFolder::readAll(lockPath()), newOwner);
}

void TestTaskFolderLock::aFolderThatTakesNoLockIsLeftToTheFolderCheck_data()
{
    QTest::addColumn<bool>("fileForFolder"); // else a folder where the lock file should be
    QTest::addColumn<QString>("reason");     // %1 the lock file
    // No folder can be made there.
    QTest::newRow("a file where the folder should be")
        << true
        << QStringLiteral("The lock file %1 cannot be made: the system refused to make or write "
                          "it (its folder may be missing, or the disk full).");
    // Never a lock, nor one to take over.
    QTest::newRow("a folder where the lock file should be")
        << false
        << QStringLiteral("The lock file %1 cannot be made: a folder or a link of that name is "
                          "in its place. Move it away.");
}

void TestTaskFolderLock::aFolderThatTakesNoLockIsLeftToTheFolderCheck()
{
    QFETCH(bool, fileForFolder);
    QFETCH(QString, reason);
    const QString task = TaskFolder::path();
    if (fileForFolder) {
        QVERIFY(QDir(task).removeRecursively());
        QVERIFY(ProgramFolder::write(task, "in the way"));
    } else {
        QVERIFY(QDir(task).mkdir(TaskFolder::lockFileName()));
    }
    TaskFolderLock lock(task);
    QCOMPARE(lock.acquire(), State::Unavailable);
    QCOMPARE(lock.errorString(), reason.arg(QDir::toNativeSeparators(lockPath())));
    if (fileForFolder)
        QCOMPARE(ProgramFolder::readAll(task), QByteArray("in the way"));
    else
        QVERIFY(QFileInfo(lockPath()).isDir());
}

void TestTaskFolderLock::writersOfTheFolderMayTakeTheLockOver()
{
    // Taking over the lock of a program that is gone opens the file for
    // writing: whoever may write the folder may write the lock.
    using P = QFileDevice;
    const P::Permissions folder = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup |
                                  P::WriteGroup | P::ExeGroup | P::ReadOther | P::ExeOther;
    QVERIFY(QFile::setPermissions(TaskFolder::path(), folder));
    TaskFolderLock lock(TaskFolder::path());
    QCOMPARE(lock.acquire(), State::Held);
    const P::Permissions file = QFile::permissions(lockPath());
    QVERIFY(file.testFlag(P::WriteGroup));
    QVERIFY(file.testFlag(P::ReadGroup));
    QVERIFY(!file.testFlag(P::WriteOther));
}

void TestTaskFolderLock::theStartUpScanPassesOverTheLock()
{
    {
        TaskListFile list;
        TaskInfo lobby;
        lobby.name = QStringLiteral("Lobby");
        QVERIFY(list.addTask(lobby));
        QVERIFY(list.close());
    }
    TaskFolderLock lock(TaskFolder::path());
    QCOMPARE(lock.acquire(), State::Held);
    // What the lock makes for a moment while it takes over a stale one.
    const QString companion = lockPath() + QStringLiteral(".rmlock");
    QVERIFY(ProgramFolder::write(companion, "4242\nVarnel\nhost\n"));
    const QByteArray held = ProgramFolder::readAll(lockPath());

    const TaskFolderRepair repair = TaskFolder::open();
    QCOMPARE(repair.temporariesRemoved, 0);
    QCOMPARE(repair.strayDeviceFiles, QStringList());
    QCOMPARE(ProgramFolder::readAll(lockPath()), held);
    QCOMPARE(ProgramFolder::readAll(companion), QByteArray("4242\nVarnel\nhost\n"));
}

namespace {

// A start that takes over the lock of @p folder whenever it reads "take" on
// its input, says whether it holds it, and lets it go on "end".
int runTakeOver(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    std::unique_ptr<TaskFolderLock> lock;
    std::puts("ready");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strcmp(line, "take\n") == 0) {
            lock = std::make_unique<TaskFolderLock>(folder);
            const State state = lock->acquire();
            std::puts(state == State::Held            ? "held"
                      : state == State::HeldElsewhere ? "elsewhere"
                                                      : "unavailable");
        } else {
            lock.reset();
            std::puts("ended");
        }
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--take-over") == 0)
        return runTakeOver(argc, argv);
    QCoreApplication app(argc, argv);
    TestTaskFolderLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_taskfolderlock.moc"
