// A program whose Task folder another program took over changes nothing more
// in it: every change is refused with a reason naming who took the folder,
// and no file is touched; reading goes on. The program is told so once,
// whether a change or its own mark at the interval finds it, and told when
// its lock cannot be marked.
#include "ProgramFolder.h"

#include <TaskDeviceFile.h>
#include <TaskEntries.h>
#include <TaskFolder.h>
#include <TaskFolderLock.h>
#include <TaskListFile.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <cstdio>
#include <cstring>

using State = TaskFolderLock::State;

namespace {

const QByteArray kOtherMachinesLock("4242\nVarnel\nplanning-pc-2\n");

QString lockPath()
{
    return TaskFolder::path() + QLatin1Char('/') + TaskFolder::lockFileName();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

DeviceInfo camera(const QString &remark, int count)
{
    DeviceInfo d;
    d.deviceType = QStringLiteral("KC-B21");
    d.remark = remark;
    d.mainType = QStringLiteral("IPC");
    d.count = count;
    d.mainStream = 2048;
    d.subStream = 512;
    return d;
}

TaskInfo task(const QString &name, const QString &remark = QString())
{
    TaskInfo t;
    t.name = name;
    t.remark = remark;
    return t;
}

// The tasks Lobby, with three cameras, and Hall, without devices; the
// device file Annex.xml of no task; and a save's temporary file that the
// start-up would remove.
bool writeTasks()
{
    for (const QString &name : {QStringLiteral("Lobby"), QStringLiteral("Hall")}) {
        if (!kiv::TaskEntries::add(task(name)))
            return false;
    }
    TaskDeviceFile lobby(QStringLiteral("Lobby"));
    if (!lobby.addDevices({camera(QStringLiteral("door"), 1), camera(QStringLiteral("desk"), 2),
                           camera(QStringLiteral("lift"), 3)}) ||
        !lobby.close())
        return false;
    return QFile::copy(TaskDeviceFile::filePath(QStringLiteral("Lobby")),
                       TaskDeviceFile::filePath(QStringLiteral("Annex"))) &&
           !ProgramFolder::writeNamedByInode(TaskFolder::path(),
                                             QStringLiteral(".varnel-save-"), "cut off")
                .isEmpty();
}

// The remarks and counts of the devices of @p taskName as a fresh read of
// its file gives them: "door 1, desk 2".
QString storedDevices(const QString &taskName)
{
    QVector<DeviceRecord> records;
    if (!TaskDeviceFile::readRecords(taskName, DeviceParts(), records))
        return QStringLiteral("unreadable");
    QStringList devices;
    for (const DeviceRecord &r : std::as_const(records))
        devices << r.info.remark + QLatin1Char(' ') + QString::number(r.info.count);
    return devices.join(QLatin1String(", "));
}

QStringList storedTasks()
{
    TaskListFile list;
    QVector<TaskInfo> tasks;
    if (!list.tasks(tasks))
        return {QStringLiteral("unreadable")};
    QStringList names;
    for (const TaskInfo &t : std::as_const(tasks))
        names << t.name;
    return names;
}

// Another program's lock in place of this one's, as a take-over from
// another machine makes it: the file removed, and made anew.
bool takeOverFromAnotherMachine()
{
    return QFile::remove(lockPath()) && ProgramFolder::write(lockPath(), kOtherMachinesLock);
}

QString takenOverFromAnotherMachineText()
{
    return QStringLiteral("Nothing was changed: the program Varnel on the computer planning-pc-2 "
                          "took over the Task folder %1, so this program changes nothing more "
                          "in it. Close this program.")
        .arg(native(TaskFolder::path()));
}

// Makes a change of the folder; false when it was refused, @p reason then
// saying why when the change gives one.
bool change(const QString &what, QString &reason)
{
    using kiv::TaskEntries;
    if (what == QLatin1String("a device's count")) {
        TaskDeviceFile lobby(QStringLiteral("Lobby"));
        const bool done = lobby.setCount(55, 1) && lobby.close();
        reason = lobby.lastError();
        return done;
    }
    if (what == QLatin1String("a new device")) {
        TaskDeviceFile lobby(QStringLiteral("Lobby"));
        const bool done = lobby.addDevice(camera(QStringLiteral("gate"), 4)) && lobby.close();
        reason = lobby.lastError();
        return done;
    }
    if (what == QLatin1String("the first devices of a task")) {
        // Opening a task without a device file makes it.
        TaskDeviceFile hall(QStringLiteral("Hall"));
        reason = hall.lastError();
        return hall.isOpen();
    }
    if (what == QLatin1String("a new task"))
        return TaskEntries::add(task(QStringLiteral("Garage")), &reason);
    if (what == QLatin1String("a task's remark"))
        return TaskEntries::setNameRemark(task(QStringLiteral("Lobby"), QStringLiteral("east")), 0,
                                          QStringLiteral("Lobby"), &reason);
    if (what == QLatin1String("a task's name"))
        return TaskEntries::setNameRemark(task(QStringLiteral("Foyer")), 0, QStringLiteral("Lobby"),
                                          &reason);
    if (what == QLatin1String("a task's deletion"))
        return TaskEntries::removeAt(0, QStringLiteral("Lobby"), &reason);
    if (what == QLatin1String("a device file's move"))
        return TaskEntries::renameDeviceFile(QStringLiteral("Annex"), QStringLiteral("Garage"),
                                             &reason);
    if (what == QLatin1String("a device file's removal"))
        return TaskDeviceFile::removeFile(QStringLiteral("Annex"));
    if (what == QLatin1String("the start-up's repair")) {
        const TaskFolderRepair repair = TaskFolder::open();
        return repair.temporariesRemoved > 0;
    }
    reason = QStringLiteral("no such change");
    return false;
}

// The program that takes the folder over, run as a child of this test: it
// holds the lock of a program folder's Task folder until its input ends.
class OtherProgram
{
public:
    /// Starts it on @p programFolder; with @p edits it then makes the
    /// planner's edits of the task Lobby: the third camera's count 33, and
    /// the first camera deleted.
    bool start(const QString &programFolder, bool edits)
    {
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--other-program"), programFolder,
                         edits ? QStringLiteral("edits") : QStringLiteral("holds")});
        return m_process.waitForStarted(10000) && told() == "held" &&
               (!edits || told() == "edited");
    }
    qint64 pid() const { return m_process.processId(); }
    ~OtherProgram()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    QByteArray told()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QByteArray();
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
};

} // namespace

class TestTakenOverFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aChangeAfterATakeOverIsRefused_data();
    void aChangeAfterATakeOverIsRefused();
    void theReasonNamesWhoTookTheFolder_data();
    void theReasonNamesWhoTookTheFolder();
    void anEditOfTheProgramThatLostTheFolderLandsNowhere();
    void aTakeOverIsFoundAtTheIntervalWithoutAChange();
    void aLockThatCannotBeMarkedIsToldOnceAWhile();
    void aFolderTakenOverStopsNoChangeOfAnother();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestTakenOverFolder::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(writeTasks());
}

void TestTakenOverFolder::cleanup()
{
    m_folder.reset();
}

void TestTakenOverFolder::aChangeAfterATakeOverIsRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("told"); // whether the change gives a reason
    QTest::newRow("a device's count") << QStringLiteral("a device's count") << true;
    QTest::newRow("a new device") << QStringLiteral("a new device") << true;
    QTest::newRow("the first devices of a task")
        << QStringLiteral("the first devices of a task") << true;
    QTest::newRow("a new task") << QStringLiteral("a new task") << true;
    QTest::newRow("a task's remark") << QStringLiteral("a task's remark") << true;
    QTest::newRow("a task's name") << QStringLiteral("a task's name") << true;
    QTest::newRow("a task's deletion") << QStringLiteral("a task's deletion") << true;
    QTest::newRow("a device file's move") << QStringLiteral("a device file's move") << true;
    QTest::newRow("a device file's removal") << QStringLiteral("a device file's removal") << false;
    QTest::newRow("the start-up's repair") << QStringLiteral("the start-up's repair") << false;
}

void TestTakenOverFolder::aChangeAfterATakeOverIsRefused()
{
    QFETCH(QString, change);
    QFETCH(bool, told);
    // Each change is one this program makes while it holds the folder.
    {
        TaskFolderLock held(TaskFolder::path());
        QCOMPARE(held.acquire(), State::Held);
        const QMap<QString, QByteArray> before = ProgramFolder::snapshot(TaskFolder::path());
        QString reason;
        QVERIFY2(::change(change, reason), qPrintable(reason));
        QVERIFY(ProgramFolder::snapshot(TaskFolder::path()) != before);
    }
    m_folder.reset();
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(writeTasks());

    TaskFolderLock lock(TaskFolder::path());
    QCOMPARE(lock.acquire(), State::Held);
    QVERIFY(takeOverFromAnotherMachine());
    const QMap<QString, QByteArray> before = ProgramFolder::snapshot(TaskFolder::path());

    QString reason;
    QVERIFY(!::change(change, reason));
    QCOMPARE(reason, told ? takenOverFromAnotherMachineText() : QString());
    QCOMPARE(ProgramFolder::snapshot(TaskFolder::path()), before);
    // What is stored can still be read.
    QCOMPARE(storedTasks(), (QStringList{QStringLiteral("Lobby"), QStringLiteral("Hall")}));
    QCOMPARE(storedDevices(QStringLiteral("Lobby")), QStringLiteral("door 1, desk 2, lift 3"));
}

void TestTakenOverFolder::theReasonNamesWhoTookTheFolder_data()
{
    QTest::addColumn<QString>("how");
    // {folder} the Task folder, {lock} its lock file, {pid} the new owner
    QTest::addColumn<QString>("reason");
    const QString removed = QStringLiteral(
        "Nothing was changed: the lock file {lock}, which kept the Task folder to this program, "
        "was "
        "removed or replaced, so this program changes nothing more in the folder. Close this "
        "program and start it again.");
    QTest::newRow("a program of another machine")
        << QStringLiteral("another machine")
        << QStringLiteral("Nothing was changed: the program Varnel on the computer "
                          "planning-pc-2 took over the Task folder {folder}, so this program "
                          "changes nothing more in it. Close this program.");
    // Its own lock, once the file was removed: the program that takes it is
    // this test program, run again.
    QTest::newRow("a program of this machine")
        << QStringLiteral("this machine")
        << QStringLiteral("Nothing was changed: the program tst_takenoverfolder (process {pid}) "
                          "on this computer took over the Task folder {folder}, so this program "
                          "changes nothing more in it. Close this program.");
    QTest::newRow("the lock file removed") << QStringLiteral("removed") << removed;
    QTest::newRow("a lock file that names nobody") << QStringLiteral("nobody") << removed;
}

void TestTakenOverFolder::theReasonNamesWhoTookTheFolder()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    TaskFolderLock lock(TaskFolder::path());
    QCOMPARE(lock.acquire(), State::Held);
    QSignalSpy takenOver(&lock, &TaskFolderLock::takenOver);
    OtherProgram other;
    QVERIFY(QFile::remove(lockPath()));
    if (how == QLatin1String("another machine"))
        QVERIFY(ProgramFolder::write(lockPath(), kOtherMachinesLock));
    else if (how == QLatin1String("this machine"))
        QVERIFY(other.start(m_folder->root(), false));
    else if (how == QLatin1String("nobody"))
        QVERIFY(ProgramFolder::write(lockPath(), QByteArray()));
    const QString expected = QString(reason)
                                 .replace(QLatin1String("{folder}"), native(TaskFolder::path()))
                                 .replace(QLatin1String("{lock}"), native(lockPath()))
                                 .replace(QLatin1String("{pid}"), QString::number(other.pid()));

    QString told;
    QVERIFY(!kiv::TaskEntries::add(task(QStringLiteral("Garage")), &told));
    QCOMPARE(told, expected);
    QCOMPARE(takenOver.count(), 1);
    QVERIFY(!lock.isHeld());
    // Told once; every later change is refused alike.
    QVERIFY(!kiv::TaskEntries::removeAt(1, QStringLiteral("Hall"), &told));
    QCOMPARE(told, expected);
    QCOMPARE(takenOver.count(), 1);
}

void TestTakenOverFolder::anEditOfTheProgramThatLostTheFolderLandsNowhere()
{
    // Program A holds the folder; the lock file is removed and program B
    // starts on the folder, sets the third camera's count to 33 and deletes
    // the first. A's window still shows the first camera first: its edit of
    // the second row's count would land on the camera that was B's third.
    TaskFolderLock a(TaskFolder::path());
    QCOMPARE(a.acquire(), State::Held);
    QVERIFY(QFile::remove(lockPath()));
    OtherProgram b;
    QVERIFY(b.start(m_folder->root(), true));
    QCOMPARE(storedDevices(QStringLiteral("Lobby")), QStringLiteral("desk 2, lift 33"));
    const QByteArray edited =
        ProgramFolder::readAll(TaskDeviceFile::filePath(QStringLiteral("Lobby")));

    TaskDeviceFile lobby(QStringLiteral("Lobby"));
    QVERIFY(lobby.setCount(55, 1));
    QVERIFY(!lobby.close());
    QCOMPARE(lobby.lastError(),
             QStringLiteral("Nothing was changed: the program tst_takenoverfolder (process %1) on "
                            "this computer took over the Task folder %2, so this program changes "
                            "nothing more in it. Close this program.")
                 .arg(b.pid())
                 .arg(native(TaskFolder::path())));
    QCOMPARE(ProgramFolder::readAll(TaskDeviceFile::filePath(QStringLiteral("Lobby"))), edited);
    QCOMPARE(storedDevices(QStringLiteral("Lobby")), QStringLiteral("desk 2, lift 33"));
}

void TestTakenOverFolder::aTakeOverIsFoundAtTheIntervalWithoutAChange()
{
    using namespace std::chrono_literals;
    TaskFolderLock lock(TaskFolder::path(), KavrinGUIToolkit::LockTiming{20ms, 5min});
    QCOMPARE(lock.acquire(), State::Held);
    QSignalSpy takenOver(&lock, &TaskFolderLock::takenOver);
    QVERIFY(takeOverFromAnotherMachine());
    QTRY_COMPARE(takenOver.count(), 1);
    QVERIFY(!lock.isHeld());
    QCOMPARE(lock.takenBy().program, QStringLiteral("Varnel"));
    QCOMPARE(lock.takenBy().machine, QStringLiteral("planning-pc-2"));
    QCOMPARE(ProgramFolder::readAll(lockPath()), kOtherMachinesLock);
    // The change after it is refused, and nothing more is told.
    QString reason;
    QVERIFY(!kiv::TaskEntries::add(task(QStringLiteral("Garage")), &reason));
    QCOMPARE(reason, takenOverFromAnotherMachineText());
    QCOMPARE(takenOver.count(), 1);
}

void TestTakenOverFolder::aLockThatCannotBeMarkedIsToldOnceAWhile()
{
    // The folder out of reach, as a share that went away: its lock cannot
    // be marked, and whether another program took it over cannot be told.
    using namespace std::chrono_literals;
    const QString folder = TaskFolder::path();
    const QString away = folder + QStringLiteral(" away");
    TaskFolderLock lock(folder, KavrinGUIToolkit::LockTiming{20ms, 5min});
    QCOMPARE(lock.acquire(), State::Held);
    QSignalSpy notMarked(&lock, &TaskFolderLock::notMarked);
    QSignalSpy takenOver(&lock, &TaskFolderLock::takenOver);
    const auto backAgain = qScopeGuard([&] { QDir().rename(away, folder); });

    QVERIFY(QDir().rename(folder, away));
    QTRY_COMPARE(notMarked.count(), 1);
    QCOMPARE(notMarked.first().first().toString(), QStringLiteral("its folder cannot be reached"));
    QCOMPARE(TaskFolderLock::changeProblem(lockPath()),
             QStringLiteral("Nothing was changed: the lock file %1 of the Task folder cannot be "
                            "read, so this program cannot tell whether another program took the "
                            "folder over.")
                 .arg(native(lockPath())));

    // Back in reach, the lock is marked again, and it is still this
    // program's.
    QVERIFY(QDir().rename(away, folder));
    QVERIFY(ProgramFolder::backdate(lockPath(), 3600));
    QTRY_VERIFY(QFileInfo(lockPath()).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
    QCOMPARE(notMarked.count(), 1);
    QCOMPARE(TaskFolderLock::changeProblem(lockPath()), QString());
    QVERIFY(lock.isHeld());

    // Away once more: told again.
    QVERIFY(QDir().rename(folder, away));
    QTRY_COMPARE(notMarked.count(), 2);
    QCOMPARE(takenOver.count(), 0);
}

void TestTakenOverFolder::aFolderTakenOverStopsNoChangeOfAnother()
{
    // The lock of another program folder's Task folder, taken over.
    ProgramFolder other(ProgramFolder::For::AChild);
    TaskFolderLock lock(other.file(QStringLiteral("Task")));
    QCOMPARE(lock.acquire(), State::Held);
    QVERIFY(QFile::remove(lock.filePath()));
    QVERIFY(ProgramFolder::write(lock.filePath(), kOtherMachinesLock));
    QVERIFY(!TaskFolderLock::changeProblem(other.file(QStringLiteral("Task/Task.xml"))).isEmpty());

    QString reason;
    QVERIFY2(kiv::TaskEntries::add(task(QStringLiteral("Garage")), &reason), qPrintable(reason));
    QCOMPARE(storedTasks(), (QStringList{QStringLiteral("Lobby"), QStringLiteral("Hall"),
                                         QStringLiteral("Garage")}));
}

namespace {

// The other program: holds the lock of the Task folder of the program folder
// it is given, makes the planner's edits when told, and ends when its input
// ends.
int runOtherProgram(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KavrinGUIToolkit::SetTargetPath(QString::fromLocal8Bit(argv[2]));
    TaskFolderLock lock(TaskFolder::path());
    if (lock.acquire() != State::Held)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    if (std::strcmp(argv[3], "edits") == 0) {
        TaskDeviceFile lobby(QStringLiteral("Lobby"));
        if (!lobby.setCount(33, 2) || !lobby.removeDevice(0) || !lobby.close())
            return 1;
        std::puts("edited");
        std::fflush(stdout);
    }
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--other-program") == 0)
        return runOtherProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestTakenOverFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_takenoverfolder.moc"
