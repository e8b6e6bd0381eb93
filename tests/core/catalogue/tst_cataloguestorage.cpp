// The catalogue's storage models: the RAID types and disk bays of a model, the NVRs in list order
// and their bandwidth.
#include "TaskDataBase.h"

#include "CatalogueFixture.h"
#include "ProgramFolder.h"

#include <QtTest>

// Each test builds a fresh catalogue from storage.sql in its own temporary folder, so tests share
// no state.
class TestCatalogueStorage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void raidTypesOfAModel_data();
    void raidTypesOfAModel();
    void diskBaysOfAModel_data();
    void diskBaysOfAModel();
    void nvrModelsInListOrder();
    void nvrBandwidthInKbps_data();
    void nvrBandwidthInKbps();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<kiv::TaskDataBase> m_db;
};

void TestCatalogueStorage::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    m_db = CatalogueFixture::open(m_folder->path(), {QStringLiteral("storage.sql")});
    QVERIFY(m_db && m_db->isOpen());
}

void TestCatalogueStorage::cleanup()
{
    // The catalogue goes first, while its folder still exists.
    m_db.reset();
    m_folder.reset();
}

void TestCatalogueStorage::raidTypesOfAModel_data()
{
    // Class 3 is NVR and class 4 is CVR, which are the two classes that have RAID groups.
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("NVR RAID types in catalogue order")
        << 3 << QStringLiteral("NVR-A")
        << QStringList{QStringLiteral("RAID5"), QStringLiteral("RAID0")};
    // HOT-Spare comes back as one more RAID type string, in catalogue order.
    QTest::newRow("CVR RAID types, the hot-spare marker among them")
        << 4 << QStringLiteral("CVR-A")
        << QStringList{QStringLiteral("HOT-Spare"), QStringLiteral("RAID6"),
                       QStringLiteral("RAID50")};
    QTest::newRow("a model without RAID rows has none")
        << 3 << QStringLiteral("NVR-F") << QStringList{};
    // NVR-A has RAID rows, but asking under class 1 finds none: the class, not the model name,
    // selects where they are read.
    QTest::newRow("a class other than NVR and CVR has no RAID group")
        << 1 << QStringLiteral("NVR-A") << QStringList{};
}

void TestCatalogueStorage::raidTypesOfAModel()
{
    QFETCH(int, deviceClass);
    QFETCH(QString, model);
    QFETCH(QStringList, expected);
    // Unlike the solution lists, getRAIDType appends after what the caller's list already holds,
    // so the seed stays at the front.
    QStringList types{QStringLiteral("held before")};
    QVERIFY(m_db->getRAIDType(deviceClass, model, types));
    QCOMPARE(types, QStringList{QStringLiteral("held before")} + expected);
}

void TestCatalogueStorage::diskBaysOfAModel_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("expected");

    QTest::newRow("an NVR's bay count") << 3 << QStringLiteral("NVR-A") << 4;
    // CVR-A has more than one bay row, and only the first, 24, is used.
    QTest::newRow("a CVR's first bay row counts") << 4 << QStringLiteral("CVR-A") << 24;
    QTest::newRow("a bay text that is not a whole number is 0")
        << 3 << QStringLiteral("NVR-B") << 0;
    // When no row is found, the call still returns true and leaves the caller's value untouched,
    // so the -7 seeded in diskBaysOfAModel survives.
    QTest::newRow("a model without a bay row leaves the count as it was")
        << 3 << QStringLiteral("NVR-F") << -7;
}

void TestCatalogueStorage::diskBaysOfAModel()
{
    QFETCH(int, deviceClass);
    QFETCH(QString, model);
    QFETCH(int, expected);
    int bays = -7;
    QVERIFY(m_db->getHDDBayNumber(deviceClass, model, bays));
    QCOMPARE(bays, expected);
}

void TestCatalogueStorage::nvrModelsInListOrder()
{
    QList<NvrModel> models;
    // The held entry stays at the front, and the catalogue's NVRs are appended after it.
    NvrModel held;
    held.name = QStringLiteral("held before");
    models.append(held);
    QVERIFY(m_db->getNVRInfo(models));

    QStringList names;
    QList<int> ids;
    for (const NvrModel &model : models) {
        names.append(model.name);
        ids.append(model.id);
    }
    QCOMPARE(names,
             (QStringList{QStringLiteral("held before"), QStringLiteral("NVR-A"),
                          QStringLiteral("NVR-B"), QStringLiteral("NVR-C"), QStringLiteral("NVR-D"),
                          QStringLiteral("NVR-E"), QStringLiteral("NVR-F")}));
    // Ids count from 0 over the rows read, not over the list. NVR-A sits at index 1 but gets id 0;
    // the held entry's 0 is its default.
    QCOMPARE(ids, (QList<int>{0, 0, 1, 2, 3, 4, 5}));

    const NvrModel &a = models.at(1);
    QCOMPARE(a.analogInputNumber, 8);
    QCOMPARE(a.netInputNumber, 16);
    QCOMPARE(a.channelLimit, 0);
    QCOMPARE(models.at(2).netInputNumber, 32);

    // A model without figures has zeros.
    const NvrModel &f = models.last();
    QCOMPARE(f.analogInputNumber, 0);
    QCOMPARE(f.netInputNumber, 0);
    QCOMPARE(f.bandwidth, qint64(0));
}

void TestCatalogueStorage::nvrBandwidthInKbps_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<qint64>("expected");

    // Bandwidth is stored in Kbps as the Mbps figure times 1024, so 128 × 1024 = 131072.
    QTest::newRow("128 Mbps is 131072 Kbps") << QStringLiteral("NVR-A") << qint64(131072);
    // 2097152 × 1024 = 2147483648, one past the largest int. The qint64 field holds it exactly.
    QTest::newRow("2097152 Mbps is 2147483648 Kbps, past the int range")
        << QStringLiteral("NVR-B") << qint64(2147483648LL);
    // The clamped value is 9007199254740991 × 1024, the largest whole number of Mbps whose Kbps
    // still fits in qint64.
    QTest::newRow("a figure whose Kbps pass the 64-bit range is clamped")
        << QStringLiteral("NVR-C") << qint64(9223372036854774784LL);
    QTest::newRow("a negative figure counts as none") << QStringLiteral("NVR-D") << qint64(0);
    QTest::newRow("a figure that is not a whole number is 0")
        << QStringLiteral("NVR-E") << qint64(0);
}

void TestCatalogueStorage::nvrBandwidthInKbps()
{
    QFETCH(QString, model);
    QFETCH(qint64, expected);
    QList<NvrModel> models;
    QVERIFY(m_db->getNVRInfo(models));
    // The model is found by name. If no row matches, the loop falls through to QFAIL.
    for (const NvrModel &m : std::as_const(models)) {
        if (m.name == model) {
            QCOMPARE(m.bandwidth, expected);
            return;
        }
    }
    QFAIL("model missing from the NVR table");
}

QTEST_GUILESS_MAIN(TestCatalogueStorage)
#include "tst_cataloguestorage.moc"
