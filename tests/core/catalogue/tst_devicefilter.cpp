/*
 * Tests DeviceFilter, which picks model names of a device class from a TaskDataBase by groups of
 * ticked parameter codes and an optional keyword. Two catalogues are opened once for the whole
 * case: the build's demo catalogue, copied with its ParamCode.xml, and a small one built from
 * picking.sql. filter reads a class's models itself, while filterModels works over a list the
 * caller read once with classModels. classList gives the plain class list. Beyond that, the tests
 * cover the cap of kWorkingLists groups, keyword matching as plain case-sensitive text, and a
 * catalogue that failed to open, which yields empty results.
 */
#include "CatalogueFixture.h"
#include "DeviceFilter.h"
#include "ProgramFolder.h"

#include <QtTest>

#include <memory>

using kiv::DeviceFilter;
using kiv::FilterGroupTicks;
using Groups = QVector<FilterGroupTicks>;

// Declared as a metatype so that a vector of groups can be a QTest data column.
Q_DECLARE_METATYPE(Groups)

// Picking device models by ticked parameter codes and a keyword, without the
// dialog: over the demo catalogue of the build, and over a small catalogue
// for the lists that name a model twice or hold NVRs among the DVRs.
class TestDeviceFilter : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole case, so both catalogues and the folder are state shared by every
    // test.
    void initTestCase();
    void cleanupTestCase();

    void filterOnTheDemoCatalogue_data();
    void filterOnTheDemoCatalogue();
    void filterOverTheClassModelsReadOnce_data();
    void filterOverTheClassModelsReadOnce();
    void filterPassesOnlyTheModelsItIsGiven_data();
    void filterPassesOnlyTheModelsItIsGiven();
    void groupsBeyondTheWorkingListsTakeNoPart();
    void keywordIsPlainTextMatchedAnywhere_data();
    void keywordIsPlainTextMatchedAnywhere();
    void classListsInCatalogueOrder();
    void dvrListLeavesOutNvrsUntilAFilterRun();
    void closedCatalogueListsNothing();

private:
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<kiv::TaskDataBase> m_demo;
    std::unique_ptr<kiv::TaskDataBase> m_picking;
};

namespace {

// All six demo cameras in ascending name order, which is what the class list and an unticked
// filter give.
const QStringList kCameras{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z"),
                           QStringLiteral("KC-B41"), QStringLiteral("KC-D21"),
                           QStringLiteral("KC-D41"), QStringLiteral("KC-F81")};
// The cameras carrying the bullet code kBullet.
const QStringList kBullets{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z"),
                           QStringLiteral("KC-B41")};

// Camera codes of the demo catalogue.
const QString kBullet = QStringLiteral("020101");
const QString kBox = QStringLiteral("020103");
const QString kTcp = QStringLiteral("050101");
const QString kHttps = QStringLiteral("050103");
const QString kFullHd = QStringLiteral("040201");
// DVR code: four disk bays, which one NVR has as well.
const QString kFourBays = QStringLiteral("050103");

FilterGroupTicks anyOf(const QVector<QString> &codes)
{
    // The flag is false: a model passes the group if it carries any one of the codes.
    return FilterGroupTicks{codes, false};
}

FilterGroupTicks allOf(const QVector<QString> &codes)
{
    // The flag is true: a model passes only if it carries every code of the group.
    return FilterGroupTicks{codes, true};
}

} // namespace

void TestDeviceFilter::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>();
    for (const char *name : {"ParamCode.xml", "Task_EN.db"}) {
        // QFile::copy will not overwrite an existing file, so the folder must be fresh. On failure
        // the message names the file that failed.
        QVERIFY2(QFile::copy(QStringLiteral(VARNEL_PROGRAM_DIR "/") + QLatin1String(name),
                             m_folder->file(QLatin1String(name))),
                 name);
    }
    // Language 0 selects the English lists.
    m_demo = std::make_unique<kiv::TaskDataBase>(m_folder->file(QStringLiteral("Task_EN.db")),
                                                 CatalogueFixture::uniqueConnectionName(), 0);
    QVERIFY(m_demo->isOpen());
    // The small catalogue gets its own file name so that it does not collide with the copied
    // Task_EN.db.
    m_picking = CatalogueFixture::open(m_folder->path(), {QStringLiteral("picking.sql")}, 0,
                                       QStringLiteral("picking.db"));
    QVERIFY(m_picking && m_picking->isOpen());
}

void TestDeviceFilter::cleanupTestCase()
{
    // Both catalogues are released before the folder that holds their files.
    m_demo.reset();
    m_picking.reset();
    m_folder.reset();
}

void TestDeviceFilter::filterOnTheDemoCatalogue_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("without ticks the class is listed in ascending order")
        << int(kiv::NetworkCamera) << Groups{} << kCameras;
    // allOf({}) has the all-of box ticked but no codes, so it does not narrow the list. Only the
    // bullet group does.
    QTest::newRow("a group with its Whether to satisfy box alone takes no part")
        << int(kiv::NetworkCamera) << Groups{allOf({}), anyOf({kBullet})} << kBullets;
    QTest::newRow("one value lists the models carrying it")
        << int(kiv::NetworkCamera) << Groups{anyOf({kBullet})} << kBullets;
    QTest::newRow("two values of an Any One group list the models having either")
        << int(kiv::NetworkCamera) << Groups{anyOf({kBullet, kBox})}
        << kBullets + QStringList{QStringLiteral("KC-F81")};
    // Every camera carries HTTPS or TCP, but only four carry both, as the next row shows.
    QTest::newRow("two values asked for as either list every camera")
        << int(kiv::NetworkCamera) << Groups{anyOf({kHttps, kTcp})} << kCameras;
    QTest::newRow("two values asked for together list the models having both")
        << int(kiv::NetworkCamera) << Groups{allOf({kHttps, kTcp})}
        << QStringList{QStringLiteral("KC-B21Z"), QStringLiteral("KC-B41"),
                       QStringLiteral("KC-D41"), QStringLiteral("KC-F81")};
    QTest::newRow("ticks in two groups list the models passing both")
        << int(kiv::NetworkCamera) << Groups{anyOf({kBullet}), anyOf({kHttps})}
        << QStringList{QStringLiteral("KC-B21Z"), QStringLiteral("KC-B41")};
    // Box cameras and full-HD cameras exist separately, but no model carries both codes, so two
    // passing groups can still empty the list.
    QTest::newRow("groups no model passes together empty the list")
        << int(kiv::NetworkCamera) << Groups{anyOf({kBox}), anyOf({kFullHd})} << QStringList{};
    QTest::newRow("a value no model carries empties the list")
        << int(kiv::NetworkCamera) << Groups{anyOf({kBullet}), anyOf({QStringLiteral("029999")})}
        << QStringList{};
    // KN-16 also has four bays but is an NVR, not in the DVR class list, so only KH-16 passes.
    // groupsBeyondTheWorkingListsTakeNoPart shows when KN-16 gets through.
    QTest::newRow("a DVR value lists only the models of the DVR list")
        << int(kiv::Dvr) << Groups{anyOf({kFourBays})} << QStringList{QStringLiteral("KH-16")};
    QTest::newRow("a speed-dome value")
        << int(kiv::SpeedDome) << Groups{anyOf({QStringLiteral("020202")})}
        << QStringList{QStringLiteral("KS-P230"), QStringLiteral("KS-P430")};
}

void TestDeviceFilter::filterOnTheDemoCatalogue()
{
    QFETCH(int, deviceClass);
    QFETCH(Groups, groups);
    QFETCH(QStringList, expected);
    QCOMPARE(DeviceFilter(*m_demo).filter(deviceClass, groups), expected);
}

void TestDeviceFilter::filterOverTheClassModelsReadOnce_data()
{
    // The same rows serve both ways of running the filter.
    filterOnTheDemoCatalogue_data();
}

void TestDeviceFilter::filterOverTheClassModelsReadOnce()
{
    QFETCH(int, deviceClass);
    QFETCH(Groups, groups);
    QFETCH(QStringList, expected);
    const DeviceFilter filter(*m_demo);
    const QStringList models = filter.classModels(deviceClass);
    // filterModels must leave the list it is given intact, so that the second run over the same
    // list gives the same result.
    QCOMPARE(filter.filterModels(models, deviceClass, groups), expected);
    // Read once, the list serves run after run.
    QCOMPARE(filter.filterModels(models, deviceClass, groups), expected);
}

void TestDeviceFilter::filterPassesOnlyTheModelsItIsGiven_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("expected");

    // The list holds a duplicate and KC-Z99, which the demo catalogue lacks. Without ticks both
    // still pass, once each and sorted, so the models given are not checked against the catalogue.
    const QStringList some{QStringLiteral("KC-F81"), QStringLiteral("KC-B41"),
                           QStringLiteral("KC-B41"), QStringLiteral("KC-Z99")};
    QTest::newRow("without ticks the models given, each once, in ascending order")
        << some << Groups{} << QString()
        << QStringList{QStringLiteral("KC-B41"), QStringLiteral("KC-F81"),
                       QStringLiteral("KC-Z99")};
    QTest::newRow("a tick passes the models given that carry it")
        << some << Groups{anyOf({kBullet})} << QString() << QStringList{QStringLiteral("KC-B41")};
    QTest::newRow("a keyword narrows them")
        << some << Groups{} << QStringLiteral("F8") << QStringList{QStringLiteral("KC-F81")};
    QTest::newRow("no models given, none passes")
        << QStringList{} << Groups{anyOf({kBullet})} << QString() << QStringList{};
}

void TestDeviceFilter::filterPassesOnlyTheModelsItIsGiven()
{
    QFETCH(QStringList, models);
    QFETCH(Groups, groups);
    QFETCH(QString, keyword);
    QFETCH(QStringList, expected);
    QCOMPARE(DeviceFilter(*m_demo).filterModels(models, kiv::NetworkCamera, groups, keyword),
             expected);
}

void TestDeviceFilter::groupsBeyondTheWorkingListsTakeNoPart()
{
    const DeviceFilter filter(*m_demo);
    // 250 groups fill every working list: the class list takes no part, so
    // the NVR with four bays passes as well.
    Groups groups(DeviceFilter::kWorkingLists, anyOf({kFourBays}));
    QCOMPARE(filter.filter(kiv::Dvr, groups),
             (QStringList{QStringLiteral("KH-16"), QStringLiteral("KN-16")}));
    // With one group less the class list is back.
    groups.removeLast();
    QCOMPARE(filter.filter(kiv::Dvr, groups), QStringList{QStringLiteral("KH-16")});

    // A 251st group would empty the list (no bullet is a box camera): it
    // takes no part.
    Groups cameras(DeviceFilter::kWorkingLists, anyOf({kBullet}));
    cameras.append(anyOf({kBox}));
    QCOMPARE(filter.filter(kiv::NetworkCamera, cameras), kBullets);
}

void TestDeviceFilter::keywordIsPlainTextMatchedAnywhere_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("an empty keyword keeps every model") << QString() << kBullets;
    QTest::newRow("a part of a name in its middle")
        << QStringLiteral("B2") << QStringList{QStringLiteral("KC-B21"), QStringLiteral("KC-B21Z")};
    // The keyword matches case-sensitively, so "kc" finds no "KC-" name.
    QTest::newRow("the keyword is case-sensitive") << QStringLiteral("kc") << QStringList{};
    QTest::newRow("a dot is a dot, not any character") << QStringLiteral(".") << QStringList{};
    QTest::newRow("brackets are text") << QStringLiteral("B21(") << QStringList{};
    QTest::newRow("a whole name finds itself")
        << QStringLiteral("KC-B41") << QStringList{QStringLiteral("KC-B41")};
}

void TestDeviceFilter::keywordIsPlainTextMatchedAnywhere()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, expected);
    QCOMPARE(DeviceFilter(*m_demo).filter(kiv::NetworkCamera, {anyOf({kBullet})}, keyword),
             expected);
    // The pattern must be valid for any keyword, and it must match "KC-B21(W)" exactly when
    // QString::contains does. The dot and bracket rows prove that special characters are escaped.
    const QRegularExpression pattern = DeviceFilter::keywordPattern(keyword);
    QVERIFY(pattern.isValid());
    QCOMPARE(pattern.match(QStringLiteral("KC-B21(W)")).hasMatch(),
             QStringLiteral("KC-B21(W)").contains(keyword));
}

void TestDeviceFilter::classListsInCatalogueOrder()
{
    const DeviceFilter filter(*m_demo);
    // With no argument, classList reads the class itself. Given the list from classModels, it must
    // produce the same result.
    QCOMPARE(filter.classList(kiv::NetworkCamera), kCameras);
    QCOMPARE(filter.classModels(kiv::NetworkCamera), kCameras);
    QCOMPARE(filter.classList(kiv::NetworkCamera, filter.classModels(kiv::NetworkCamera)),
             kCameras);
    // The DVRs, then the hybrid NVRs; the NVRs are no DVRs.
    QCOMPARE(filter.classList(kiv::Dvr),
             (QStringList{QStringLiteral("KD-04"), QStringLiteral("KD-08"), QStringLiteral("KD-16"),
                          QStringLiteral("KH-08"), QStringLiteral("KH-16")}));
    QCOMPARE(filter.classList(kiv::SpeedDome),
             (QStringList{QStringLiteral("KS-P220"), QStringLiteral("KS-P230"),
                          QStringLiteral("KS-P430")}));
}

void TestDeviceFilter::dvrListLeavesOutNvrsUntilAFilterRun()
{
    // DVR-A is a DVR and a hybrid NVR, so both halves of the list name it;
    // DVR-N carries the NVR code.
    const DeviceFilter filter(*m_picking);
    // classList leaves DVR-N out and names DVR-A once, although classModels holds both cases.
    QCOMPARE(filter.classList(kiv::Dvr),
             (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B")}));
    // As the catalogue gives the list, DVR-A stands twice and DVR-N is in
    // it; the class list from it is the same as read afresh.
    const QStringList models = filter.classModels(kiv::Dvr);
    QCOMPARE(models.count(QStringLiteral("DVR-A")), 2);
    QVERIFY(models.contains(QStringLiteral("DVR-N")));
    QCOMPARE(filter.classList(kiv::Dvr, models),
             (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B")}));
    // A filter run works over classModels, so with no groups DVR-N is listed too. Each model
    // appears once, sorted.
    QCOMPARE(
        filter.filter(kiv::Dvr, {}),
        (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B"), QStringLiteral("DVR-N")}));
    // Named twice by the list, DVR-A still passes a group once.
    QCOMPARE(filter.filter(kiv::Dvr, {anyOf({QStringLiteral("020101")})}),
             (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B")}));
    // DVR-N passes because it carries 020102; DVR-A and DVR-B do not.
    QCOMPARE(filter.filter(kiv::Dvr, {anyOf({QStringLiteral("020102")})}),
             QStringList{QStringLiteral("DVR-N")});
}

void TestDeviceFilter::closedCatalogueListsNothing()
{
    kiv::TaskDataBase missing(m_folder->file(QStringLiteral("none.db")),
                              CatalogueFixture::uniqueConnectionName(), 0);
    // The file was not there, so the catalogue did not open. Every listing on it must come back
    // empty rather than fail.
    QVERIFY(!missing.isOpen());
    const DeviceFilter filter(missing);
    QVERIFY(filter.classList(kiv::NetworkCamera).isEmpty());
    QVERIFY(filter.classModels(kiv::NetworkCamera).isEmpty());
    QVERIFY(filter.filter(kiv::NetworkCamera, {}).isEmpty());
    QVERIFY(filter.filter(kiv::NetworkCamera, {anyOf({kBullet})}).isEmpty());
}

// Unlike the other catalogue tests, this one uses QTEST_MAIN rather than the GUI-less main.
QTEST_MAIN(TestDeviceFilter)
#include "tst_devicefilter.moc"
