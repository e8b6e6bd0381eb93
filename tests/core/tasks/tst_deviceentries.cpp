/*
 * Checks DeviceEntries, which appends, removes and edits the device entries of a task's file and
 * checks each change against a task-wide device total. writeEntries builds a task from a list of
 * entry counts, and stored reads the entries back through TaskDeviceFile::devices. The failing
 * cases cover three reason rules, and in each one the file's bytes stay as before. An entry that
 * does not exist fails with an empty reason, a file that cannot be parsed gives the open-failure
 * reason, and a save under a size limit gives the save-failure reason. The remark rows check that
 * editing one field rewrites only that element's content.
 */
#include "DeviceEntries.h"
#include "FailingSaves.h"
#include "ProgramFolder.h"

#include <QtTest>

#include <memory>

using kiv::DeviceEntries;

// The device entries of a task as the device list changes them: the task
// total, appending, removing and editing in place, and the file's reason
// when a change fails.
class TestDeviceEntries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void taskTotal_data();
    void taskTotal();
    void appendStopsAtTheTaskTotal();
    void fieldsAreStoredAsNumbersOrText_data();
    void fieldsAreStoredAsNumbersOrText();
    void anEntryThatIsNotThereFailsWithoutAReason();
    void aDamagedFileFailsWithItsReasonAndStaysAsItIs();
    void aFailedSaveGivesItsReason();
    void aTypedRemarkReadsBackAsTyped_data();
    void aTypedRemarkReadsBackAsTyped();

private:
    // Made in init and dropped in cleanup, so each test function and data row has its own
    // ProgramFolder.
    std::unique_ptr<ProgramFolder> m_folder;
};

namespace {

const QString kTask = QStringLiteral("Lobby");

// Every entry shares this type and the streams 2048 and 512, so the effect of a single field edit
// shows against these values.
DeviceInfo entry(int count)
{
    DeviceInfo d;
    d.deviceType = QStringLiteral("CAM-A");
    d.mainType = QStringLiteral("IPC");
    d.count = count;
    d.mainStream = 2048;
    d.subStream = 512;
    return d;
}

void writeEntries(const QVector<int> &counts)
{
    TaskDeviceFile file(kTask);
    for (int count : counts)
        QVERIFY(file.addDevice(entry(count)));
    QVERIFY(file.close());
}

// Opens the file afresh each time; the result of devices is not checked, so a failed read gives an
// empty vector.
QVector<DeviceInfo> stored()
{
    TaskDeviceFile file(kTask);
    QVector<DeviceInfo> out;
    file.devices(out);
    return out;
}

} // namespace

void TestDeviceEntries::init()
{
    m_folder = std::make_unique<ProgramFolder>();
}

void TestDeviceEntries::cleanup()
{
    m_folder.reset();
}

void TestDeviceEntries::taskTotal_data()
{
    // counts are the entries written, added is the device count a change brings in and removed is
    // the count it replaces. In these rows the limit is 1024: 600 + 400 + 24 = 1024 passes, while
    // 1025 fails.
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("exceeds");
    QTest::newRow("a task of 1000 devices takes 24 more")
        << QVector<int>{600, 400} << 24 << 0 << false;
    QTest::newRow("a task of 1000 devices refuses 25 more")
        << QVector<int>{600, 400} << 25 << 0 << true;
    // Editing the entry of 400 to 424 counts as removing 400 and adding 424, so 1000 - 400 + 424 =
    // 1024, which is still allowed.
    QTest::newRow("an entry of 400 may become 424 in a task of 1000")
        << QVector<int>{600, 400} << 424 << 400 << false;
    QTest::newRow("an entry of 400 may not become 425 in a task of 1000")
        << QVector<int>{600, 400} << 425 << 400 << true;
    // With no entries, 1024 added is exactly the limit.
    QTest::newRow("an empty task takes 1024") << QVector<int>{} << 1024 << 0 << false;
}

void TestDeviceEntries::taskTotal()
{
    QFETCH(QVector<int>, counts);
    QFETCH(int, added);
    QFETCH(int, removed);
    QFETCH(bool, exceeds);
    writeEntries(counts);
    QCOMPARE(DeviceEntries(kTask).wouldExceedTotal(added, removed), exceeds);
}

void TestDeviceEntries::appendStopsAtTheTaskTotal()
{
    // One entry of 1000 leaves room for exactly 24 more.
    writeEntries({1000});
    const DeviceEntries entries(kTask);
    QString reason = QStringLiteral("untouched");
    QVERIFY(!entries.append(entry(25), &reason));
    // The total is the task's rule, not the file's: the refusal names it.
    QCOMPARE(reason, QStringLiteral("The task would then hold 1025 devices, more than the 1024 a "
                                    "task may hold. Nothing was changed."));
    QCOMPARE(stored().size(), 1);
    // Entry counts 1000 and 24 bring the task to exactly 1024, which is allowed.
    QVERIFY(entries.append(entry(24)));
    QCOMPARE(stored().size(), 2);
    QCOMPARE(stored().at(1).count, 24);
    // At 1024, even a single device more is refused.
    QVERIFY(!entries.append(entry(1)));
}

void TestDeviceEntries::fieldsAreStoredAsNumbersOrText_data()
{
    // field carries the Field value as an int and is cast back with DeviceEntries::Field in the
    // test. The other columns give the remark, count, main stream and sub stream stored on entry 1
    // after that field is set to text.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("mainStream");
    QTest::addColumn<int>("subStream");
    QTest::newRow("a remark as it is") << int(DeviceEntries::Remark) << QStringLiteral("gate <b>")
                                       << QStringLiteral("gate <b>") << 5 << 2048 << 512;
    // The count text 007 is stored as the number 7.
    QTest::newRow("a count with leading zeros is its number")
        << int(DeviceEntries::Count) << QStringLiteral("007") << QString() << 7 << 2048 << 512;
    QTest::newRow("a main stream") << int(DeviceEntries::MainStream) << QStringLiteral("4096")
                                   << QString() << 5 << 4096 << 512;
    // A sub stream of 0 is accepted and stored as 0.
    QTest::newRow("a sub stream of 0")
        << int(DeviceEntries::SubStream) << QStringLiteral("0") << QString() << 5 << 2048 << 0;
}

void TestDeviceEntries::fieldsAreStoredAsNumbersOrText()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, remark);
    QFETCH(int, count);
    QFETCH(int, mainStream);
    QFETCH(int, subStream);
    writeEntries({1, 5});
    QVERIFY(DeviceEntries(kTask).setField(1, DeviceEntries::Field(field), text));
    const DeviceInfo d = stored().at(1);
    QCOMPARE(d.remark, remark);
    QCOMPARE(d.count, count);
    QCOMPARE(d.mainStream, mainStream);
    QCOMPARE(d.subStream, subStream);
    // Entry 0 keeps its count of 1, so the edit reached entry 1 only.
    QCOMPARE(stored().at(0).count, 1);
}

void TestDeviceEntries::anEntryThatIsNotThereFailsWithoutAReason()
{
    writeEntries({1});
    const QByteArray before = ProgramFolder::readAll(TaskDeviceFile::filePath(kTask));
    const DeviceEntries entries(kTask);
    QString reason = QStringLiteral("untouched");
    // Entry 1 does not exist in a one-entry task; the preset reason is replaced with an empty
    // string.
    QVERIFY(!entries.remove(1, &reason));
    QCOMPARE(reason, QString());
    // Entry 3 is also out of range, so setField fails and does not write to the file.
    QVERIFY(!entries.setField(3, DeviceEntries::Count, QStringLiteral("2"), &reason));
    QCOMPARE(reason, QString());
    QCOMPARE(ProgramFolder::readAll(TaskDeviceFile::filePath(kTask)), before);
}

void TestDeviceEntries::aDamagedFileFailsWithItsReasonAndStaysAsItIs()
{
    const QString path = TaskDeviceFile::filePath(kTask);
    const QByteArray damaged = "<?xml version=\"1.0\"?><DeviceInfoList><Dev";
    QVERIFY(ProgramFolder::write(path, damaged));
    const QString expected = failurereason::ofDeviceFileOpen(kTask);
    QVERIFY(!expected.isEmpty());
    const DeviceEntries entries(kTask);
    // A total that cannot be read lets the change through to the file,
    // which refuses it.
    QVERIFY(!entries.wouldExceedTotal(5000));
    QString reason;
    QVERIFY(!entries.append(entry(1), &reason));
    QCOMPARE(reason, expected);
    reason.clear();
    QVERIFY(!entries.remove(0, &reason));
    QCOMPARE(reason, expected);
    reason.clear();
    // All three changes give the same open-failure reason and leave the damaged bytes untouched.
    QVERIFY(!entries.setField(0, DeviceEntries::Remark, QStringLiteral("x"), &reason));
    QCOMPARE(reason, expected);
    QCOMPARE(ProgramFolder::readAll(path), damaged);
}

void TestDeviceEntries::aFailedSaveGivesItsReason()
{
    writeEntries({1, 2});
    const QString path = TaskDeviceFile::filePath(kTask);
    const QByteArray before = ProgramFolder::readAll(path);
    const DeviceEntries entries(kTask);
    QString appended;
    QString removed;
    QString edited;
    QString expected;
    {
        FileSizeLimit full;
        QVERIFY(full.isActive());
        // All three changes are tried while the limit is active, and each one records the
        // save-failure reason in its own string.
        QVERIFY(!entries.append(entry(1), &appended));
        QVERIFY(!entries.remove(0, &removed));
        QVERIFY(!entries.setField(0, DeviceEntries::Count, QStringLiteral("9"), &edited));
        expected = failurereason::ofDeviceFileSave(kTask);
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(appended, expected);
    QCOMPARE(removed, expected);
    QCOMPARE(edited, expected);
    QCOMPARE(ProgramFolder::readAll(path), before);
}

void TestDeviceEntries::aTypedRemarkReadsBackAsTyped_data()
{
    // The remark's content in a hand-made entry, what the planner types, and
    // the content the save writes in its place.
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("a line end of CR LF typed into a remark held as CDATA")
        << QByteArray("<![CDATA[old]]>") << QStringLiteral("a\r\nb") << QByteArray("a&#xd;\nb");
    // Clearing the remark removes both text parts and the comment between them, leaving the
    // element empty.
    QTest::newRow("a remark cleared whose first text stands before a comment")
        << QByteArray("a<!--x-->b") << QString() << QByteArray();
    // Whitespace alone is kept as typed and not dropped.
    QTest::newRow("a remark of spaces alone")
        << QByteArray("old") << QStringLiteral("  ") << QByteArray("  ");
    QTest::newRow("a remark of a tab alone")
        << QByteArray("old") << QStringLiteral("\t") << QByteArray("\t");
    // The character is written directly in the file's declared encoding.
    QTest::newRow("a remark of an ideographic space alone, a GB2312 character")
        << QByteArray("old") << QStringLiteral("\u3000") << QByteArray("\xa1\xa1");
    // A character that the encoding lacks is written as a character reference.
    QTest::newRow("a remark of a no-break space alone, which GB2312 lacks")
        << QByteArray("old") << QStringLiteral("\u00a0") << QByteArray("&#xA0;");
}

void TestDeviceEntries::aTypedRemarkReadsBackAsTyped()
{
    QFETCH(QByteArray, held);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DeviceInfoList>\n"
                            "<DeviceInfo>\n<DeviceType>CAM-A</DeviceType>\n<Remark>";
    const QByteArray tail = "</Remark>\n<Count>2</Count>\n</DeviceInfo>\n</DeviceInfoList>\n";
    const QString path = TaskDeviceFile::filePath(kTask);
    QVERIFY(ProgramFolder::write(path, head + held + tail));
    QVector<DeviceRecord> records;
    // The file is read once before the edit, as the device list would read it.
    QVERIFY(TaskDeviceFile::readRecords(kTask, {}, records));

    QString reason;
    // The failure reason, if any, becomes the message of the check.
    QVERIFY2(DeviceEntries(kTask).setField(0, DeviceEntries::Remark, typed, &reason),
             qPrintable(reason));
    // The remark's whole content replaced, every other byte as it was.
    QCOMPARE(ProgramFolder::readAll(path), head + written + tail);
    // What the device list reads next, as kept from the save and afresh.
    QVERIFY(TaskDeviceFile::readRecords(kTask, {}, records));
    QCOMPARE(records.first().info.remark, typed);
    // Drops what XmlDataFile keeps, so the next read comes from the file itself.
    XmlDataFile::forgetKeptFiles();
    QVERIFY(TaskDeviceFile::readRecords(kTask, {}, records));
    QCOMPARE(records.first().info.remark, typed);
    // The Count element next to the remark still reads as 2.
    QCOMPARE(records.first().info.count, 2);
}

QTEST_MAIN(TestDeviceEntries)
#include "tst_deviceentries.moc"
