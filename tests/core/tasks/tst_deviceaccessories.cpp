/*
 * Checks DeviceAccessories, which reads, stores and removes one accessory of a given Kind on one
 * device entry of a task. Each change reports Stored, Refused or NotSaved, and it can write a
 * reason through an optional pointer. Tests build task files either through TaskDeviceFile or as
 * raw bytes through ProgramFolder, then read the result back with the shown helper. The failing
 * cases preset or clear the reason string to show whether a reason was written, and they compare
 * the file's bytes before and after.
 */
#include "DeviceAccessories.h"
#include "FailingSaves.h"
#include "ProgramFolder.h"

#include <QtTest>

#include <memory>

using kiv::DeviceAccessories;

// Registers Kind with the meta-type system so that QTest::addColumn and QFETCH can carry it in
// data rows.
Q_DECLARE_METATYPE(DeviceAccessories::Kind)

// The lens, stand and shield of one device entry: stored, read back and
// removed, each kind on its own, and what a refused or unsaved change gives.
class TestDeviceAccessories : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachKindIsStoredReadAndRemovedAlone_data();
    void eachKindIsStoredReadAndRemovedAlone();
    void anEntryThatIsNotThereIsRefusedWithoutAReason();
    void aDamagedFileIsRefusedWithItsReason();
    void aFailedSaveIsNotSavedWithItsReason();
    void theAccessoryShownIsTheOneChanged_data();
    void theAccessoryShownIsTheOneChanged();

private:
    // Made in init and dropped in cleanup, so each test function and data row gets its own
    // ProgramFolder.
    std::unique_ptr<ProgramFolder> m_folder;
};

namespace {

const QString kTask = QStringLiteral("Lobby");

// Writes count plain entries without accessories, so any accessory a test reads back must be one
// it stored.
void writeEntries(int count)
{
    TaskDeviceFile file(kTask);
    for (int i = 0; i < count; ++i) {
        DeviceInfo d;
        d.deviceType = QStringLiteral("CAM-A");
        d.mainType = QStringLiteral("IPC");
        d.count = 1;
        QVERIFY(file.addDevice(d));
    }
    QVERIFY(file.close());
}

// Formats a read as type, then x, then count; for example KA-W10 with 3 gives KA-W10x3. A failed
// read gives none, so the tests use none both for an absent accessory and for a refused read.
QString shown(const DeviceAccessories &accessories, DeviceAccessories::Kind kind)
{
    QString type;
    int count = 0;
    if (!accessories.read(kind, type, count))
        return QStringLiteral("none");
    return type + QLatin1Char('x') + QString::number(count);
}

} // namespace

void TestDeviceAccessories::init()
{
    m_folder = std::make_unique<ProgramFolder>();
}

void TestDeviceAccessories::cleanup()
{
    m_folder.reset();
}

void TestDeviceAccessories::eachKindIsStoredReadAndRemovedAlone_data()
{
    QTest::addColumn<DeviceAccessories::Kind>("kind");
    QTest::newRow("a lens") << DeviceAccessories::Lens;
    QTest::newRow("a stand") << DeviceAccessories::Stand;
    QTest::newRow("a shield") << DeviceAccessories::Shield;
}

void TestDeviceAccessories::eachKindIsStoredReadAndRemovedAlone()
{
    QFETCH(DeviceAccessories::Kind, kind);
    writeEntries(2);
    // Entry 1 of two, so that entry 0 can show that a store does not spill onto its neighbour.
    const DeviceAccessories second(kTask, 1);
    QCOMPARE(second.store(kind, QStringLiteral("KA-W10"), 3), DeviceAccessories::Stored);
    QCOMPARE(shown(second, kind), QStringLiteral("KA-W10x3"));
    // The other kinds of the entry, and the other entry, have none.
    for (DeviceAccessories::Kind other :
         {DeviceAccessories::Lens, DeviceAccessories::Stand, DeviceAccessories::Shield}) {
        if (other != kind)
            QCOMPARE(shown(second, other), QStringLiteral("none"));
        // Entry 0 is read through a temporary object opened on the same task, which sees only what
        // is saved in the file.
        QCOMPARE(shown(DeviceAccessories(kTask, 0), other), QStringLiteral("none"));
    }
    // Stored again, the type and count replace the first.
    QCOMPARE(second.store(kind, QStringLiteral("KA-C10"), 1000), DeviceAccessories::Stored);
    QCOMPARE(shown(second, kind), QStringLiteral("KA-C10x1000"));
    // remove reports success as Stored too.
    QCOMPARE(second.remove(kind), DeviceAccessories::Stored);
    QCOMPARE(shown(second, kind), QStringLiteral("none"));
}

void TestDeviceAccessories::anEntryThatIsNotThereIsRefusedWithoutAReason()
{
    writeEntries(1);
    const QByteArray before = ProgramFolder::readAll(TaskDeviceFile::filePath(kTask));
    // Index 4 with only one entry written: store is Refused, and the reason is overwritten with an
    // empty string rather than left at its preset text.
    const DeviceAccessories gone(kTask, 4);
    QString reason = QStringLiteral("untouched");
    QCOMPARE(gone.store(DeviceAccessories::Stand, QStringLiteral("KA-W10"), 1, &reason),
             DeviceAccessories::Refused);
    QCOMPARE(reason, QString());
    QString type;
    int count = 0;
    reason = QStringLiteral("untouched");
    // read refuses a missing entry the same way, returning false and clearing the reason.
    QVERIFY(!gone.read(DeviceAccessories::Stand, type, count, &reason));
    QCOMPARE(reason, QString());
    QCOMPARE(ProgramFolder::readAll(TaskDeviceFile::filePath(kTask)), before);
}

void TestDeviceAccessories::aDamagedFileIsRefusedWithItsReason()
{
    const QString path = TaskDeviceFile::filePath(kTask);
    // The XML is cut off inside an element, so the file cannot be parsed.
    const QByteArray damaged = "<?xml version=\"1.0\"?><DeviceInfoList><Dev";
    QVERIFY(ProgramFolder::write(path, damaged));
    // The reason for a file that cannot be opened; store, remove and read are each expected to
    // give this same text.
    const QString expected = failurereason::ofDeviceFileOpen(kTask);
    QVERIFY(!expected.isEmpty());
    const DeviceAccessories accessories(kTask, 0);
    QString reason;
    QCOMPARE(accessories.store(DeviceAccessories::Lens, QStringLiteral("KL-0412"), 1, &reason),
             DeviceAccessories::Refused);
    QCOMPARE(reason, expected);
    reason.clear();
    QCOMPARE(accessories.remove(DeviceAccessories::Lens, &reason), DeviceAccessories::Refused);
    QCOMPARE(reason, expected);
    QString type;
    int count = 0;
    reason.clear();
    QVERIFY(!accessories.read(DeviceAccessories::Lens, type, count, &reason));
    QCOMPARE(reason, expected);
    // None of the three refused calls rewrote the cut-off bytes.
    QCOMPARE(ProgramFolder::readAll(path), damaged);
}

void TestDeviceAccessories::aFailedSaveIsNotSavedWithItsReason()
{
    writeEntries(1);
    const DeviceAccessories accessories(kTask, 0);
    // A shield is stored first, so the remove under the limit has something to remove and can fail
    // only at the save.
    QCOMPARE(accessories.store(DeviceAccessories::Shield, QStringLiteral("KA-H20"), 2),
             DeviceAccessories::Stored);
    const QString path = TaskDeviceFile::filePath(kTask);
    const QByteArray before = ProgramFolder::readAll(path);
    QString stored;
    QString removed;
    QString expected;
    {
        FileSizeLimit full;
        QVERIFY(full.isActive());
        QCOMPARE(accessories.store(DeviceAccessories::Stand, QStringLiteral("KA-W10"), 1, &stored),
                 DeviceAccessories::NotSaved);
        QCOMPARE(accessories.remove(DeviceAccessories::Shield, &removed),
                 DeviceAccessories::NotSaved);
        // Taken inside the block, while the size limit object still exists.
        expected = failurereason::ofDeviceFileSave(kTask);
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(stored, expected);
    QCOMPARE(removed, expected);
    // Neither the stand store nor the shield removal reached the file.
    QCOMPARE(ProgramFolder::readAll(path), before);
}

void TestDeviceAccessories::theAccessoryShownIsTheOneChanged_data()
{
    QTest::addColumn<DeviceAccessories::Kind>("kind");
    // block, type and count are the element names used to build an entry by hand for each kind.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("a lens") << DeviceAccessories::Lens << QByteArray("DeviceLens")
                            << QByteArray("LensType") << QByteArray("LensCount");
    QTest::newRow("a stand") << DeviceAccessories::Stand << QByteArray("DeviceStand")
                             << QByteArray("StandType") << QByteArray("StandCount");
    QTest::newRow("a shield") << DeviceAccessories::Shield << QByteArray("DeviceShield")
                              << QByteArray("ShieldType") << QByteArray("ShieldCount");
}

void TestDeviceAccessories::theAccessoryShownIsTheOneChanged()
{
    QFETCH(DeviceAccessories::Kind, kind);
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, count);
    // An entry edited by hand: a block nested in another element, which the
    // reading finds first, and one directly in the entry after it.
    const auto accessory = [&](const QByteArray &name, int pieces) {
        return "<" + block + "><" + type + ">" + name + "</" + type + "><" + count + ">" +
               QByteArray::number(pieces) + "</" + count + "></" + block + ">";
    };
    // A single entry with only its type; the two accessory blocks of the same kind go between head
    // and tail.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DeviceInfoList>\n"
                            "<DeviceInfo>\n<DeviceType>CAM-A</DeviceType>\n";
    const QByteArray nested = "<Extra>" + accessory("N", 5) + "</Extra>\n";
    const QByteArray direct = accessory("D", 2) + "\n";
    const QByteArray tail = "</DeviceInfo>\n</DeviceInfoList>\n";
    const QString path = TaskDeviceFile::filePath(kTask);
    QVERIFY(ProgramFolder::write(path, head + nested + direct + tail));

    const DeviceAccessories first(kTask, 0);
    // The nested block comes first in the file and is the one read, so the entry shows N with 5.
    QCOMPARE(shown(first, kind), QStringLiteral("Nx5"));
    // Stored where it is read.
    QCOMPARE(first.store(kind, QStringLiteral("S"), 7), DeviceAccessories::Stored);
    QCOMPARE(shown(first, kind), QStringLiteral("Sx7"));
    // Only the nested block's content changes; the direct block and every other byte keep their
    // place.
    QCOMPARE(ProgramFolder::readAll(path),
             head + "<Extra>" + accessory("S", 7) + "</Extra>\n" + direct + tail);
    // Removed where it is read: the one after it is read next.
    QCOMPARE(first.remove(kind), DeviceAccessories::Stored);
    QCOMPARE(shown(first, kind), QStringLiteral("Dx2"));
    // Removing the nested block leaves an empty Extra element behind, and the direct block becomes
    // the one read.
    QCOMPARE(ProgramFolder::readAll(path), head + "<Extra></Extra>\n" + direct + tail);
    // A second remove takes the direct block, so no accessory of this kind is left in the entry.
    QCOMPARE(first.remove(kind), DeviceAccessories::Stored);
    QCOMPARE(shown(first, kind), QStringLiteral("none"));
    QCOMPARE(ProgramFolder::readAll(path), head + "<Extra></Extra>\n" + tail);
}

QTEST_MAIN(TestDeviceAccessories)
#include "tst_deviceaccessories.moc"
