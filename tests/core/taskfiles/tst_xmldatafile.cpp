// What the task files tell the planner when they cannot be opened or saved:
// the reason, naming the file or its folder, in the planner's language.
#include "ProgramFolder.h"

#include <TaskDeviceFile.h>
#include <TaskListFile.h>

#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <linux/capability.h>
#include <memory>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The superuser's power to pass over mode bits, in this thread's effective
// set; false when it cannot be changed.
bool setModeOverride(bool on)
{
    // A version 3 header with pid 0 names the calling thread; version 3 carries each set in two
    // 32-bit words, hence the array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    // The current sets are read first, so capset writes back every bit this function does not
    // touch unchanged.
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    // Both capability numbers are below 32, so only the first word of each set needs changing.
    const __u32 bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (on)
        data[0].effective |= bits & data[0].permitted;
    else
        data[0].effective &= ~bits;
    return syscall(SYS_capset, &header, data) == 0;
}

/// While it lives, @p path has only @p permissions, and they hold for this
/// process also when it runs as the superuser.
class Locked
{
public:
    // The old permissions are read before the new ones are set, so the destructor can put them
    // back.
    Locked(const QString &path, QFileDevice::Permissions permissions)
        : m_path(path), m_before(QFile::permissions(path))
    {
        QVERIFY(QFile::setPermissions(path, permissions));
        // Only the superuser passes over mode bits, so only then is the override dropped; without
        // this the superuser would open the locked path anyway.
        if (geteuid() == 0)
            QVERIFY(m_overrideDropped = setModeOverride(false));
    }
    ~Locked()
    {
        // The override is given back only when this object took it away, so a failed drop leaves
        // the thread's sets as they were.
        if (m_overrideDropped)
            setModeOverride(true);
        QFile::setPermissions(m_path, m_before);
    }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    QString m_path;
    QFileDevice::Permissions m_before;
    // True only when capset succeeded in dropping the override.
    bool m_overrideDropped = false;
};

/// While it lives, no file of this process can grow past 16 bytes: a save
/// stops short as on a full disk.
class FullDisk
{
public:
    FullDisk()
    {
        // With SIGXFSZ ignored, a write past the limit fails with an error the file code can
        // report, instead of the signal ending the process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit tight = m_before;
        // Only the soft limit is lowered and the hard limit is kept, so the destructor may raise
        // the soft limit back.
        tight.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_before{};
    // The handler that was in place before, put back by the destructor.
    void (*m_handler)(int) = nullptr;
};

// The owner may list and enter the folder but not create, rename or remove entries in it.
const QFileDevice::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

// Any kind but "device file" gives a task list; the device file is named "Lobby", matching
// Task/Lobby.xml in relativePath.
std::unique_ptr<XmlDataFile> openFile(const QString &kind)
{
    if (kind == QLatin1String("device file"))
        return std::make_unique<TaskDeviceFile>(QStringLiteral("Lobby"));
    return std::make_unique<TaskListFile>();
}

// Makes one change that the file must later save; a file that is not a device file is taken to be
// a task list.
bool change(XmlDataFile &file)
{
    if (auto *devices = dynamic_cast<TaskDeviceFile *>(&file)) {
        DeviceInfo device;
        device.deviceType = QStringLiteral("KC-B21");
        device.count = 4;
        return devices->addDevice(device);
    }
    TaskInfo task;
    task.name = QStringLiteral("Lobby");
    return static_cast<TaskListFile &>(file).addTask(task);
}

// Relative to the program folder; the result for each kind is the path that openFile's object
// reads and writes.
QString relativePath(const QString &kind)
{
    return kind == QLatin1String("device file") ? QStringLiteral("Task/Lobby.xml")
                                                : QStringLiteral("Task/Task.xml");
}

// A device file whose next change is refused as one whose bytes would not
// read back is, so that what becomes of the changes before it shows.
class RefusingDeviceFile : public TaskDeviceFile
{
public:
    using TaskDeviceFile::TaskDeviceFile;
    // Gives the test a way to trigger refuseChange, with a fixed reason.
    void refuseAChange() { refuseChange(QStringLiteral("refused by the test")); }
};

} // namespace

class TestXmlDataFile : public QObject
{
    Q_OBJECT

private slots:
    void reasonsNameTheFileOrItsFolder_data();
    void reasonsNameTheFileOrItsFolder();
    void reasonsReadInChinese();
    void savesTheReaderWouldRefuseAreNamed_data();
    void savesTheReaderWouldRefuseAreNamed();
    void aRefusedChangeTakesTheOthersOfItsObjectWithIt();
};

// Each row gives the kind of file, how it is spoilt, whether the spoil holds while saving (true)
// or while opening (false), and the reason expected.
void TestXmlDataFile::reasonsNameTheFileOrItsFolder_data()
{
    // "{file}" stands for the file's path, "{folder}" for its Task folder.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<bool>("whenSaving");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a full disk is named when a change is saved")
        << QStringLiteral("device file") << QStringLiteral("full disk") << true
        << QStringLiteral("The disk that holds {file} is full.");
    QTest::newRow("a folder that cannot be written is named when a change is saved")
        << QStringLiteral("task list") << QStringLiteral("read-only folder") << true
        << QStringLiteral("The folder {folder} cannot be written.");
    QTest::newRow("a folder that went away is named when a change is saved")
        << QStringLiteral("device file") << QStringLiteral("folder gone") << true
        << QStringLiteral("The folder {folder} is missing.");
    QTest::newRow("a damaged file is named with its path")
        << QStringLiteral("task list") << QStringLiteral("cut short") << false
        << QStringLiteral("The file {file} is damaged or is not a file of this program.");
    QTest::newRow("a file of another program is named as damaged")
        << QStringLiteral("device file") << QStringLiteral("foreign") << false
        << QStringLiteral("The file {file} is damaged or is not a file of this program.");
    // Only this row builds the program folder with false, so the Task folder is not there when the
    // file is opened.
    QTest::newRow("a missing file that cannot be created is named")
        << QStringLiteral("device file") << QStringLiteral("no folder") << false
        << QStringLiteral("The file {file} is missing and cannot be created.");
    // Nothing is written beforehand here, so opening must create the file, and the 16-byte limit
    // stops that write.
    QTest::newRow("a full disk is named when a missing file cannot be created")
        << QStringLiteral("task list") << QStringLiteral("full disk") << false
        << QStringLiteral("The disk that holds {file} is full.");
    QTest::newRow("a folder that cannot be written is named when a missing file cannot be created")
        << QStringLiteral("device file") << QStringLiteral("read-only folder") << false
        << QStringLiteral("The folder {folder} cannot be written.");
    QTest::newRow("a file that cannot be read is named")
        << QStringLiteral("task list") << QStringLiteral("unreadable") << false
        << QStringLiteral("The file {file} cannot be read.");
    // An empty reason means close must succeed; see the check of closed against the reason.
    QTest::newRow("a file opened and saved gives no reason")
        << QStringLiteral("device file") << QStringLiteral("nothing") << true << QString();
}

void TestXmlDataFile::reasonsNameTheFileOrItsFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, spoil);
    QFETCH(bool, whenSaving);
    QFETCH(QString, reason);

    // Only these two spoils rest on mode bits, which the superuser passes over.
    const bool locks =
        spoil == QLatin1String("read-only folder") || spoil == QLatin1String("unreadable");
    // The override must be both dropped and given back, so the skip comes before any lock and the
    // superuser keeps the power for later rows.
    if (locks && geteuid() == 0 && !(setModeOverride(false) && setModeOverride(true)))
        QSKIP("the superuser's power over mode bits cannot be set aside here");

    ProgramFolder folder(spoil != QLatin1String("no folder"));
    const QString path = folder.file(relativePath(kind));
    const QString taskFolder = folder.file(QStringLiteral("Task"));
    // Reasons show paths with native separators, so both placeholders are replaced by that form.
    reason.replace(QStringLiteral("{file}"), QDir::toNativeSeparators(path))
        .replace(QStringLiteral("{folder}"), QDir::toNativeSeparators(taskFolder));

    // The root element matches the kind, so the unreadable file fails only through its
    // permissions, not through its content.
    const QByteArray root =
        kind == QLatin1String("device file") ? "DeviceInfoList" : "TaskInfoList";
    // An XML declaration and an unfinished element: the file is not well-formed.
    if (spoil == QLatin1String("cut short"))
        QVERIFY(ProgramFolder::write(path, "<?xml version=\"1.0\"?>\n<" + root + ">\n<Ta"));
    else if (spoil == QLatin1String("foreign"))
        QVERIFY(ProgramFolder::write(path, "<Inventory><Item/></Inventory>\n"));
    else if (spoil == QLatin1String("unreadable"))
        QVERIFY(ProgramFolder::write(path, "<" + root + "/>\n"));

    // The spoil lasts while the file is opened, or while it is saved.
    const auto spoilNow = [&]() -> std::shared_ptr<void> {
        // The guard is returned as shared_ptr<void>, whose deleter still runs the right
        // destructor; "folder gone" acts at once and leaves nothing to undo.
        if (spoil == QLatin1String("full disk"))
            return std::make_shared<FullDisk>();
        if (spoil == QLatin1String("read-only folder"))
            return std::make_shared<Locked>(taskFolder, kReadOnlyFolder);
        if (spoil == QLatin1String("unreadable"))
            return std::make_shared<Locked>(path, QFileDevice::Permissions());
        if (spoil == QLatin1String("folder gone"))
            QDir(taskFolder).removeRecursively();
        return nullptr;
    };

    // Opening: the guard lives only across construction, so the checks run with the limit and
    // permissions already restored.
    if (!whenSaving) {
        std::unique_ptr<XmlDataFile> file;
        {
            const std::shared_ptr<void> spoilt = spoilNow();
            file = openFile(kind);
        }
        QVERIFY(!file->isOpen());
        QCOMPARE(file->lastError(), reason);
        return;
    }
    // Saving: the file opens cleanly and takes a change first; the spoil then holds only around
    // close.
    const std::unique_ptr<XmlDataFile> file = openFile(kind);
    QVERIFY(file->isOpen());
    QCOMPARE(file->lastError(), QString());
    QVERIFY(change(*file));
    bool closed = false;
    {
        const std::shared_ptr<void> spoilt = spoilNow();
        closed = file->close();
    }
    // Close succeeds exactly when no reason is expected.
    QCOMPARE(closed, reason.isEmpty());
    QCOMPARE(file->lastError(), reason);
}

void TestXmlDataFile::reasonsReadInChinese()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(VARNEL_PROGRAM_DIR "/translations/Varnel_zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    ProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Task/Task.xml"));
    QVERIFY(ProgramFolder::write(path, "<TaskInfoList><Ta"));
    const TaskListFile list;
    // The translator is removed before the reason is read, so lastError must already hold the
    // Chinese text from the moment the list was opened.
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(
        list.lastError(),
        QStringLiteral("文件 %1 已损坏或不是本程序的文件。").arg(QDir::toNativeSeparators(path)));
}

void TestXmlDataFile::savesTheReaderWouldRefuseAreNamed_data()
{
    // "{file}" stands for the file's path.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("reason");

    // The four limits the reader holds to; a save that would break any one of them is refused.
    const QString limits = QStringLiteral(
        "The change was not saved: the file {file} would then hold more than the program reads "
        "(8 MB, 250000 elements, elements nested 64 deep, 256 attributes on one element). The "
        "file is as it was.");
    QTest::newRow("a task that would take the task list past 8 MB")
        << QStringLiteral("task list") << false << limits;
    QTest::newRow("a task that would take the task list past 8 MB, in Chinese")
        << QStringLiteral("task list") << true
        << QStringLiteral("更改未保存：文件 {file} 将超出本程序所能读取的范围（8 MB、250000 "
                          "个元素、元素嵌套 64 层、单个元素 256 个属性）。文件保持原样。");
    const QString text = QStringLiteral(
        "The change was not saved: the file {file} holds text, written by hand or by another "
        "program, that could not be written back as it reads. The file is as it was.");
    QTest::newRow("a remark that would not read back as typed")
        << QStringLiteral("device file") << false << text;
    QTest::newRow("a remark that would not read back as typed, in Chinese")
        << QStringLiteral("device file") << true
        << QStringLiteral("更改未保存：文件 {file} "
                          "含有手工或其他程序写入的文本，无法按其读取时的样子写回。文件保持原样。");
}

void TestXmlDataFile::savesTheReaderWouldRefuseAreNamed()
{
    QFETCH(QString, kind);
    QFETCH(bool, chinese);
    QFETCH(QString, reason);
    ProgramFolder folder;
    const QString path = folder.file(relativePath(kind));
    reason.replace(QStringLiteral("{file}"), QDir::toNativeSeparators(path));
    // A task list 40 bytes short of 8 MB, laid out as a save lays it out,
    // to which a task adds some 90; a remark typed into a device file whose
    // save writes another character than the one typed.
    QByteArray before;
    if (kind == QLatin1String("task list")) {
        const QByteArray head =
            "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<TaskInfoList>\n<Task>\n"
            "<Name>Gate</Name>\n<Remark>";
        const QByteArray tail = "</Remark>\n</Task>\n</TaskInfoList>\n";
        // The file totals 8 * 1024 * 1024 - 40 = 8388568 bytes: the run of 'x' fills whatever head
        // and tail leave, so one added task of some 90 bytes passes 8 MB.
        before = head + QByteArray(8 * 1024 * 1024 - 40 - head.size() - tail.size(), 'x') + tail;
    } else {
        // GB2312 is declared, and the remark set later is U+20AC; the save hook below changes its
        // character reference so the saved bytes would read back as another character.
        before = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DeviceInfoList><DeviceInfo>"
                 "<Remark>x</Remark></DeviceInfo></DeviceInfoList>\n";
    }
    QVERIFY(ProgramFolder::write(path, before));

    QTranslator translator;
    if (chinese) {
        QVERIFY(translator.load(QStringLiteral(VARNEL_PROGRAM_DIR "/translations/Varnel_zh.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // close and lastError are taken inside the scope, while the translator is still installed, and
    // the file is destroyed there, so any save on destruction comes before the file is read back.
    bool closed = true;
    QString error;
    {
        std::unique_ptr<XmlDataFile> file = openFile(kind);
        QVERIFY(file->isOpen());
        if (auto *devices = dynamic_cast<TaskDeviceFile *>(file.get()))
            QVERIFY(devices->setRemark(QStringLiteral("\u20ac"), 0));
        else
            QVERIFY(change(*file));
        // The hook sees the bytes a save would write; for the task list there is no such
        // reference, so the size limit alone refuses that save.
        KavrinGUIToolkit::SetSaveBytesChangeForTests(
            [](QByteArray &bytes) { bytes.replace("&#x20AC;", "&#x20AD;"); });
        closed = file->close();
        // Cleared at once, so later saves write their bytes unchanged.
        KavrinGUIToolkit::SetSaveBytesChangeForTests(nullptr);
        error = file->lastError();
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!closed);
    QCOMPARE(error, reason);
    // A refused save leaves the file byte for byte as it was written.
    QCOMPARE(ProgramFolder::readAll(path), before);
}

void TestXmlDataFile::aRefusedChangeTakesTheOthersOfItsObjectWithIt()
{
    // A bit rate and its frame rate, a plan and its frequency, are changed
    // through one object: when the second is refused, the first is not
    // saved alone when the object goes.
    ProgramFolder folder;
    const QString path = folder.file(relativePath(QStringLiteral("device file")));
    {
        TaskDeviceFile file(QStringLiteral("Lobby"));
        // One device is stored first, so index 0 exists for the remarks below.
        QVERIFY(file.addDevice(DeviceInfo()));
        QVERIFY(file.close());
    }
    const QByteArray before = ProgramFolder::readAll(path);
    {
        RefusingDeviceFile file(QStringLiteral("Lobby"));
        QVERIFY(file.setRemark(QStringLiteral("first of two"), 0));
        // The refusal comes after the first remark, which is then held back together with it.
        file.refuseAChange();
        QVERIFY(!file.lastError().isEmpty());
    }
    // The object was destroyed without close, and the file still holds no remark.
    QCOMPARE(ProgramFolder::readAll(path), before);

    // A caller that goes on after the refusal and closes saves what it made.
    {
        RefusingDeviceFile file(QStringLiteral("Lobby"));
        // Here the refusal comes first; the remark made after it is a change of its own.
        file.refuseAChange();
        QVERIFY(file.setRemark(QStringLiteral("made after"), 0));
        QVERIFY(file.close());
    }
    DeviceInfo stored;
    // A fresh object reads the remark back from disk rather than from memory.
    QVERIFY(TaskDeviceFile(QStringLiteral("Lobby")).device(0, stored));
    QCOMPARE(stored.remark, QStringLiteral("made after"));
}

// A core application without a GUI is enough for the translators installed above.
QTEST_GUILESS_MAIN(TestXmlDataFile)
#include "tst_xmldatafile.moc"
