// The catalogue's industry solutions: solution types, industries, scenes and the devices of a
// scene, in the catalogue's order and the interface language.
#include "TaskDataBase.h"

#include "CatalogueFixture.h"
#include "ProgramFolder.h"

#include <QtTest>

using TypeCounts = QMap<QString, int>;

// Each test gets a fresh program folder and a catalogue built from solutions.sql, because QtTest
// runs init before every test function and cleanup after it. No test sees another's changes.
class TestCatalogueSolutions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void solutionTypesInCatalogueOrder();
    void industriesOfASolutionType_data();
    void industriesOfASolutionType();
    void scenesOfAnIndustryInAnySolutionType();
    void devicesOfAScene_data();
    void devicesOfAScene();
    void devicesAddToTheCallersMap();
    void deviceLists_data();
    void deviceLists();
    void deviceListFollowsTheLanguage();
    void typeCodeComesFromTheParameterCodeTable();

private:
    // Owns the temporary folder that holds the catalogue file; it lives as long as m_db does.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<kiv::TaskDataBase> m_db;
};

void TestCatalogueSolutions::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    // QVERIFY here fails the test that is about to run if the fixture could not build or open the
    // catalogue.
    m_db = CatalogueFixture::open(m_folder->path(), {QStringLiteral("solutions.sql")});
    QVERIFY(m_db && m_db->isOpen());
}

void TestCatalogueSolutions::cleanup()
{
    // The catalogue is released first, while the folder that holds its file still exists.
    m_db.reset();
    m_folder.reset();
}

// The list is seeded with a stale entry so that the comparison proves getAllSolutionType replaces
// the caller's list rather than appending to it. Four types come back, each once.
void TestCatalogueSolutions::solutionTypesInCatalogueOrder()
{
    // A new task stores its type as a position in this list: it must be the
    // catalogue's order (first appearance by industry), every time.
    QStringList types{QStringLiteral("replaced")};
    QVERIFY(m_db->getAllSolutionType(types));
    QCOMPARE(types, (QStringList{QStringLiteral("Cloud"), QStringLiteral("Hybrid"),
                                 QStringLiteral("Network"), QStringLiteral("Analog")}));
}

// An unknown type such as Space still makes getAllIndustry return true, just with an empty list.
void TestCatalogueSolutions::industriesOfASolutionType_data()
{
    QTest::addColumn<QString>("solutionType");
    QTest::addColumn<QStringList>("expected");

    // Banking comes before Education because the names are sorted, and an industry listed under
    // several rows of the type appears once.
    QTest::newRow("the industries of a type, each once, by name")
        << QStringLiteral("Hybrid")
        << QStringList{QStringLiteral("Banking"), QStringLiteral("Education")};
    QTest::newRow("a type with one industry")
        << QStringLiteral("Network") << QStringList{QStringLiteral("Education")};
    QTest::newRow("a type without rows gives an empty list")
        << QStringLiteral("Space") << QStringList{};
}

void TestCatalogueSolutions::industriesOfASolutionType()
{
    QFETCH(QString, solutionType);
    QFETCH(QStringList, expected);
    // The stale entry must vanish, even in the Space row where nothing is read.
    QStringList industries{QStringLiteral("replaced")};
    QVERIFY(m_db->getAllIndustry(solutionType, industries));
    QCOMPARE(industries, expected);
}

void TestCatalogueSolutions::scenesOfAnIndustryInAnySolutionType()
{
    QStringList scenes{QStringLiteral("replaced")};
    // getScene takes no solution type, so the scenes of Education under every type are merged.
    // Dormitory, found only under Hybrid, comes last in row order.
    QVERIFY(m_db->getScene(QStringLiteral("Education"), scenes));
    // Row order, each scene once; Dormitory exists only in the Hybrid type.
    QCOMPARE(scenes, (QStringList{QStringLiteral("Gate"), QStringLiteral("Classroom"),
                                  QStringLiteral("Library"), QStringLiteral("Dormitory")}));
}

void TestCatalogueSolutions::devicesOfAScene_data()
{
    QTest::addColumn<QString>("industry");
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("solutionType");
    QTest::addColumn<TypeCounts>("expected");

    // The scene names CAM-A twice. The map keeps one entry per device type, and 6, the count of
    // the later row, is the value that survives.
    QTest::newRow("a repeated device type takes the later row's count")
        << QStringLiteral("Education") << QStringLiteral("Gate") << QStringLiteral("Network")
        << TypeCounts{{QStringLiteral("CAM-A"), 6}, {QStringLiteral("DOME-A"), 1}};
    QTest::newRow("the same scene in another solution type has its own devices")
        << QStringLiteral("Education") << QStringLiteral("Gate") << QStringLiteral("Hybrid")
        << TypeCounts{{QStringLiteral("DVR-A"), 1}};
    // Dormitory exists only under Hybrid, so asking with Network finds no rows. The call still
    // succeeds and leaves the map empty.
    QTest::newRow("a scene of another solution type has no devices")
        << QStringLiteral("Education") << QStringLiteral("Dormitory") << QStringLiteral("Network")
        << TypeCounts{};
    // A count whose text does not convert to a number is stored as 0, and the device type is kept
    // in the map, not dropped.
    QTest::newRow("a count that is not a number is 0")
        << QStringLiteral("Retail") << QStringLiteral("Shop") << QStringLiteral("Analog")
        << TypeCounts{{QStringLiteral("CAM-B"), 0}};
}

void TestCatalogueSolutions::devicesOfAScene()
{
    QFETCH(QString, industry);
    QFETCH(QString, scene);
    QFETCH(QString, solutionType);
    QFETCH(TypeCounts, expected);
    // The map starts empty here; devicesAddToTheCallersMap covers a map that already holds
    // entries.
    TypeCounts counts;
    QVERIFY(m_db->getDevice(industry, scene, solutionType, counts));
    QCOMPARE(counts, expected);
}

void TestCatalogueSolutions::devicesAddToTheCallersMap()
{
    // The map is prefilled. CAM-A's 99 is overwritten by the catalogue's 6, while KEPT, which the
    // scene does not name, survives. getDevice adds to the caller's map and never clears it.
    TypeCounts counts{{QStringLiteral("CAM-A"), 99}, {QStringLiteral("KEPT"), 1}};
    QVERIFY(m_db->getDevice(QStringLiteral("Education"), QStringLiteral("Gate"),
                            QStringLiteral("Network"), counts));
    QCOMPARE(counts, (TypeCounts{{QStringLiteral("CAM-A"), 6},
                                 {QStringLiteral("DOME-A"), 1},
                                 {QStringLiteral("KEPT"), 1}}));
}

void TestCatalogueSolutions::deviceLists_data()
{
    // Language 0 selects getDeviceListEN and any other value selects getDeviceListCN. Class 0 is
    // cameras, 1 DVRs, 2 speed domes, 3 NVRs and 4 CVRs, as the row names show.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QStringList>("expected");

    // NVR-A is both an NVR and a hybrid model, so each half of the list names it and it appears
    // twice, at positions 1 and 4.
    QTest::newRow("Chinese NVR list: NVR models, then hybrid ones; one with both stands twice")
        << 1 << 3
        << QStringList{QStringLiteral("NVR-A"), QStringLiteral("NVR-B"), QStringLiteral("HNVR-A"),
                       QStringLiteral("NVR-A")};
    // DVR-X appears only in the Chinese list. The English DVR row leaves it out because it lacks
    // the English mark.
    QTest::newRow("Chinese DVR list: DVR models, then hybrid ones")
        << 1 << 1
        << QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B"), QStringLiteral("DVR-X"),
                       QStringLiteral("HNVR-A"), QStringLiteral("NVR-A")};
    // The Chinese list keeps table order, CAM-B before CAM-A, while the English camera row sorts
    // them by name. CAM-Z has no camera mark, so only the Chinese list holds it.
    QTest::newRow("Chinese camera list: every model of the table, once, in table order")
        << 1 << 0
        << QStringList{QStringLiteral("CAM-B"), QStringLiteral("CAM-A"), QStringLiteral("CAM-Z")};
    QTest::newRow("Chinese speed-dome list: every model of the table")
        << 1 << 2
        << QStringList{QStringLiteral("DOME-B"), QStringLiteral("DOME-A"),
                       QStringLiteral("DOME-Q")};
    QTest::newRow("Chinese CVR list: every model of the table")
        << 1 << 4 << QStringList{QStringLiteral("CVR-A"), QStringLiteral("CVR-X")};
    QTest::newRow("English NVR list: only models with the English mark")
        << 0 << 3
        << QStringList{QStringLiteral("NVR-A"), QStringLiteral("NVR-B"), QStringLiteral("HNVR-A"),
                       QStringLiteral("NVR-A")};
    QTest::newRow("English DVR list leaves out a DVR without the English mark")
        << 0 << 1
        << QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B"), QStringLiteral("HNVR-A"),
                       QStringLiteral("NVR-A")};
    QTest::newRow("English camera list: models with the camera mark, by name")
        << 0 << 0 << QStringList{QStringLiteral("CAM-A"), QStringLiteral("CAM-B")};
    QTest::newRow("English speed-dome list: models with the dome mark, by name")
        << 0 << 2 << QStringList{QStringLiteral("DOME-A"), QStringLiteral("DOME-B")};
    QTest::newRow("English CVR list: models with the CVR mark")
        << 0 << 4 << QStringList{QStringLiteral("CVR-A")};
}

void TestCatalogueSolutions::deviceLists()
{
    QFETCH(int, language);
    QFETCH(int, deviceClass);
    QFETCH(QStringList, expected);
    // No ParamCode.xml: the built-in type codes serve.
    QStringList list{QStringLiteral("replaced")};
    QVERIFY(language == 0 ? m_db->getDeviceListEN(deviceClass, list)
                          : m_db->getDeviceListCN(deviceClass, list));
    QCOMPARE(list, expected);
}

void TestCatalogueSolutions::deviceListFollowsTheLanguage()
{
    const QString path = m_folder->file(QStringLiteral("Task_EN.db"));
    // Three catalogues on one file need distinct connection names, which the fixture supplies. The
    // third constructor argument is the language.
    kiv::TaskDataBase english(path, CatalogueFixture::uniqueConnectionName(), 0);
    kiv::TaskDataBase chinese(path, CatalogueFixture::uniqueConnectionName(), 1);
    kiv::TaskDataBase passedThrough(path, CatalogueFixture::uniqueConnectionName(), 2);

    QStringList list;
    // After the English call DVR-X is absent, so its presence after the Chinese call can only come
    // from that call.
    QVERIFY(english.getDeviceList(1, list));
    QVERIFY(!list.contains(QStringLiteral("DVR-X")));
    QVERIFY(chinese.getDeviceList(1, list));
    QVERIFY(list.contains(QStringLiteral("DVR-X")));
    // Clearing the list makes sure DVR-X is read by the language-2 catalogue and is not left over
    // from the Chinese call. Language 2 behaves like Chinese here.
    list.clear();
    QVERIFY(passedThrough.getDeviceList(1, list));
    QVERIFY(list.contains(QStringLiteral("DVR-X")));
}

void TestCatalogueSolutions::typeCodeComesFromTheParameterCodeTable()
{
    // The table names 019999 as the NVR code and lacks every other kind.
    QVERIFY(
        CatalogueFixture::useParamCode(m_folder->path(), QStringLiteral("nvr-type-019999.xml")));
    QStringList list;
    QVERIFY(m_db->getDeviceListEN(3, list));
    // NVR-T, which carries code 019999, takes the place of NVR-A and NVR-B from the built-in code.
    // The hybrid half, HNVR-A and NVR-A, stays as before.
    QCOMPARE(list, (QStringList{QStringLiteral("NVR-T"), QStringLiteral("HNVR-A"),
                                QStringLiteral("NVR-A")}));
}

// The test needs only a core application, with no GUI.
QTEST_GUILESS_MAIN(TestCatalogueSolutions)
#include "tst_cataloguesolutions.moc"
