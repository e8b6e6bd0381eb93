// Hostile task names through every way into the task list: the task pane's
// calls, the task list file itself and the device file rename. A name that
// cannot name a task is refused with the planner's reason, in the interface
// language, and leaves every file as it was; nothing is ever written outside
// the Task folder. Built twice: in English, and in Chinese with
// VARNEL_TEST_CHINESE.
#include "ProcessLanguage.h"
#include "ProgramFolder.h"

#include <TaskDeviceFile.h>
#include <TaskEntries.h>
#include <TaskListFile.h>

#include <QDirIterator>
#include <QtTest>

#include <cstdio>

using kiv::TaskEntries;

namespace {

#ifdef VARNEL_TEST_CHINESE
// The test expects refusal reasons in the language the program starts in. With VARNEL_TEST_CHINESE
// defined, 1 makes Reason::text() return the Chinese text, and the same value is passed to
// startInLanguage.
constexpr int kLanguage = 1;
#else
// 0 selects the English text of every Reason and starts the program in English.
constexpr int kLanguage = 0;
#endif

// The planner's reasons, English and Chinese.
struct Reason
{
    const char *english;
    const char *chinese;
    // The literals are UTF-8 bytes in the source, so both languages are decoded with fromUtf8, and
    // kLanguage picks which one to return.
    QString text() const { return QString::fromUtf8(kLanguage == 1 ? chinese : english); }
};

// These must match the planner's reasons exactly, because each refused row compares them with
// QCOMPARE.
const Reason kInvalid{"The task name is invalid", "任务名称无效"};
const Reason kIllegal{"The name contains illegal character", "名称包含非法字符"};
const Reason kTooLong{"The task name is too long for a file name.",
                      "任务名称太长，无法用作文件名。"};

// Every TaskInfo handed to the planner has the same fixed remark, so tasks built here differ only
// by name.
TaskInfo task(const QString &name)
{
    TaskInfo info;
    info.name = name;
    info.remark = QStringLiteral("north wing");
    return info;
}

// Reads the task list back through a fresh TaskListFile, in the order tasks() returns it. This
// shows what actually landed in the list file, not what a call reported.
QStringList storedNames()
{
    TaskListFile file;
    QVector<TaskInfo> tasks;
    file.tasks(tasks);
    QStringList names;
    for (const TaskInfo &t : std::as_const(tasks))
        names << t.name;
    return names;
}

} // namespace

class TestTaskNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aNameThatCannotNameATaskIsRefusedEverywhere_data();
    void aNameThatCannotNameATaskIsRefusedEverywhere();
    void anUnusualNameStaysInsideTheTaskFolder_data();
    void anUnusualNameStaysInsideTheTaskFolder();

private:
    // Each counter goes up once a row's planner calls have given the expected results, before that
    // row's folder checks. cleanupTestCase prints both counters.
    int m_refused = 0;
    int m_accepted = 0;
};

void TestTaskNames::initTestCase()
{
    const ProgramFolder folder(false);
    // The language is set once for the whole run, so every row's refusal reason comes back in
    // kLanguage.
    startInLanguage(folder, kLanguage);
}

void TestTaskNames::cleanupTestCase()
{
    std::printf("names refused\t%d\nnames accepted\t%d\n", m_refused, m_accepted);
    // stdout may be buffered, so the tally is flushed as soon as it is printed.
    std::fflush(stdout);
}

void TestTaskNames::aNameThatCannotNameATaskIsRefusedEverywhere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a climb out of the folder is refused")
        << QStringLiteral("../escape") << kIllegal.text();
    QTest::newRow("an absolute path is refused")
        << QStringLiteral("/tmp/varnel-escape") << kIllegal.text();
    QTest::newRow("a drive path is refused") << QStringLiteral("C:\\escape") << kIllegal.text();
    // "Task" would name Task.xml, the file the task list itself is saved as in the Task folder
    // (see the expected files in the second test).
    QTest::newRow("the task list's own name is refused")
        << QStringLiteral("Task") << kInvalid.text();
    QTest::newRow("a tab is refused") << QStringLiteral("Lobby\teast") << kInvalid.text();
    QTest::newRow("a name of blanks is refused") << QStringLiteral("   ") << kInvalid.text();
    // 300 ASCII letters are 300 bytes, well past the longest file name the planner allows.
    QTest::newRow("300 letters are refused") << QString(300, QLatin1Char('a')) << kTooLong.text();
    // 245 bytes and ".xml.", then six random letters: 256 bytes.
    QTest::newRow("245 letters are one too many for the save's temporary file")
        << QString(245, QLatin1Char('b')) << kTooLong.text();
    // Three bytes each: 252 bytes.
    QTest::newRow("84 Chinese characters are refused")
        << QString(84, QChar(0x4E1C)) << kTooLong.text();
}

void TestTaskNames::aNameThatCannotNameATaskIsRefusedEverywhere()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Each row gets a fresh folder with one task, Lobby, that has a device file. The rename calls
    // therefore have a real task and file to fail against.
    ProgramFolder folder;
    QVERIFY(TaskEntries::add(task(QStringLiteral("Lobby"))));
    {
        TaskDeviceFile devices(QStringLiteral("Lobby"));
        DeviceInfo camera;
        camera.deviceType = QStringLiteral("KC-B21");
        camera.count = 4;
        QVERIFY(devices.addDevice(camera));
        QVERIFY(devices.close());
    }
    // The snapshot maps each file path in the folder to its bytes. It is taken before any refused
    // call, so the later comparison proves that no file was written, changed or removed.
    const QMap<QString, QByteArray> before = ProgramFolder::snapshot(folder.root());

    QString added;
    QVERIFY(!TaskEntries::add(task(name), &added));
    QCOMPARE(added, reason);
    QString renamed;
    // This renames row 0, Lobby, to the bad name. The refusal must come with the same reason as
    // add.
    QVERIFY(!TaskEntries::setNameRemark(task(name), 0, QStringLiteral("Lobby"), &renamed));
    QCOMPARE(renamed, reason);
    // renameDeviceFile gives no reason, only false. Lobby's device file must stay where it is.
    QVERIFY(!TaskEntries::renameDeviceFile(QStringLiteral("Lobby"), name));
    {
        TaskListFile list;
        // TaskListFile is used directly, without going through TaskEntries. It must refuse the
        // name on its own, and close must still succeed because nothing changed.
        QVERIFY(!list.addTask(task(name)));
        QVERIFY(!list.setNameRemark(task(name), 0));
        QVERIFY(list.close());
    }
    ++m_refused;

    QCOMPARE(storedNames(), QStringList{QStringLiteral("Lobby")});
    QCOMPARE(ProgramFolder::snapshot(folder.root()), before);
    // Where a name pasted to the folder would have led, outside the folder
    // for some.
    const QString pasted =
        QDir::cleanPath(folder.file(QStringLiteral("Task/")) + name + QStringLiteral(".xml"));
    // A name joined naively onto the Task folder can point elsewhere: "../escape" cleans to
    // escape.xml beside the Task folder. That file must not exist unless the snapshot already held
    // it.
    QVERIFY(before.contains(pasted) || !QFile::exists(pasted));
}

void TestTaskNames::anUnusualNameStaysInsideTheTaskFolder_data()
{
    QTest::addColumn<QString>("name");

    // Reserved only on another system's disks; here plain file names.
    QTest::newRow("CON is an ordinary name") << QStringLiteral("CON");
    QTest::newRow("NUL is an ordinary name") << QStringLiteral("NUL");
    QTest::newRow("com1 with an extension is an ordinary name") << QStringLiteral("com1.txt");
    // Joined with ".xml", ".." becomes "...xml", an ordinary file name inside the Task folder.
    QTest::newRow("two dots alone are a name") << QStringLiteral("..");
    QTest::newRow("a leading dot is a name") << QStringLiteral(".hidden");
    // 244 bytes plus ".xml." and six letters make 255 bytes, the most a name can take. The
    // 245-letter row above is one byte over.
    QTest::newRow("244 letters are the longest name") << QString(244, QLatin1Char('c'));
    QTest::newRow("characters the list's encoding lacks are kept")
        << QStringLiteral("Café \u2603 \U0001D11E");
    QTest::newRow("five X in a row are a name") << QStringLiteral("XXXXX");
    QTest::newRow("six X in a row are a name") << QStringLiteral("Gate XXXXXX");
}

void TestTaskNames::anUnusualNameStaysInsideTheTaskFolder()
{
    QFETCH(QString, name);
    // The new task gets a device file under the unusual name, so the renames below have a file to
    // move.
    ProgramFolder folder;
    QVERIFY(TaskEntries::add(task(QStringLiteral("Lobby"))));
    QString reason;
    QVERIFY2(TaskEntries::add(task(name), &reason), qPrintable(reason));
    {
        TaskDeviceFile devices(name);
        DeviceInfo camera;
        camera.deviceType = QStringLiteral("KC-B21");
        camera.count = 4;
        QVERIFY(devices.addDevice(camera));
        // lastError() is printed if close fails, so a rejected file name shows its cause.
        QVERIFY2(devices.close(), qPrintable(devices.lastError()));
    }
    // Renamed away and back, as the task pane does it: the devices follow.
    QVERIFY(TaskEntries::renameDeviceFile(name, QStringLiteral("Hall")));
    // Lobby is row 0, so the renamed task is row 1. Its old name is passed so the list entry is
    // found.
    QVERIFY(TaskEntries::setNameRemark(task(QStringLiteral("Hall")), 1, name, &reason));
    QVERIFY(TaskEntries::renameDeviceFile(QStringLiteral("Hall"), name));
    QVERIFY2(TaskEntries::setNameRemark(task(name), 1, QStringLiteral("Hall"), &reason),
             qPrintable(reason));
    ++m_accepted;

    // The list keeps the order of the adds: Lobby first, then the name, which is back after the
    // two renames.
    QCOMPARE(storedNames(), (QStringList{QStringLiteral("Lobby"), name}));
    const QString task = folder.file(QStringLiteral("Task"));
    // QMap keys come out sorted, and Setup.xml is left out. What remains must be exactly the
    // name's device file and Task.xml: no Hall.xml is left, and Lobby never had a device file.
    QStringList files = ProgramFolder::snapshot(folder.root()).keys();
    files.removeAll(folder.file(QStringLiteral("Setup.xml")));
    QStringList expected{task + QLatin1Char('/') + name + QStringLiteral(".xml"),
                         task + QStringLiteral("/Task.xml")};
    expected.sort();
    // expected is sorted to match the snapshot keys, so the comparison does not depend on the
    // order the files were listed in.
    QCOMPARE(files, expected);
    TaskDeviceFile devices(name);
    int count = 0;
    // After two renames the file must still hold the one camera added under the name.
    QVERIFY(devices.deviceCount(count));
    QCOMPARE(count, 1);
}

QTEST_GUILESS_MAIN(TestTaskNames)
#include "tst_tasknames.moc"
