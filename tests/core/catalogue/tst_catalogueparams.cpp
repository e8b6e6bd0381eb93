// The catalogue's parameters: the headings, groups and values of a class, the models carrying given
// codes, and a model's parameter sheet.
#include "TaskDataBase.h"

#include "CatalogueFixture.h"
#include "ProgramFolder.h"

#include <QtTest>

namespace {

/// "text|kind|unit|upperUnit|code", so a whole row compares at once.
QString describe(const ParamItem &item)
{
    // Joins the five fields with '|' so an empty field still keeps its slot: "PoE|1|W||030101" has
    // no upper unit, and the kind is printed as a decimal number.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(item.text, QString::number(item.kind), item.unit, item.upperUnit, item.code);
}

// Keeps the items' order, so a comparison of the lists also checks the order in which the
// catalogue returned the values.
QStringList describe(const QVector<ParamItem> &items)
{
    QStringList out;
    for (const ParamItem &item : items)
        out.append(describe(item));
    return out;
}

using CodeMap = QMap<QString, QString>;

} // namespace

// Each test gets a fresh program folder and a catalogue built from params.sql by init(); tests
// that need another fixture open a second database in that same folder.
class TestCatalogueParams : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headingsOfAClass_data();
    void headingsOfAClass();
    void headingsAndGroupsAddToTheCallersMap();
    void groupsUnderAHeading_data();
    void groupsUnderAHeading();
    void valuesOfAGroup_data();
    void valuesOfAGroup();
    void wholeTreeOfAClass_data();
    void wholeTreeOfAClass();
    void wholeTreeIsWhatTheStatementsGive_data();
    void wholeTreeIsWhatTheStatementsGive();
    void wholeTreeReplacesTheCallersTree();
    void modelsCarryingEveryCode_data();
    void modelsCarryingEveryCode();
    void aModelCountsItsMatchingRows_data();
    void aModelCountsItsMatchingRows();
    void modelsCarryingACode_data();
    void modelsCarryingACode();
    void fullParameterSheetOfAModel();
    void sheetOfAModelTheCatalogueLacks();

private:
    // Owns the temporary folder that holds the catalogue file; it must outlive m_db.
    std::unique_ptr<ProgramFolder> m_folder;
    // Opened by init() on a catalogue built from params.sql inside m_folder.
    std::unique_ptr<kiv::TaskDataBase> m_db;
};

// Runs before each test function, so a test never sees another's catalogue; a failed open stops
// the test here rather than crashing later on a null m_db.
void TestCatalogueParams::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    m_db = CatalogueFixture::open(m_folder->path(), {QStringLiteral("params.sql")});
    QVERIFY(m_db && m_db->isOpen());
}

// The database is released before the folder is removed, because its file lives inside that
// folder.
void TestCatalogueParams::cleanup()
{
    m_db.reset();
    m_folder.reset();
}

void TestCatalogueParams::headingsOfAClass_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<CodeMap>("expected");

    // The map is keyed by code, so 010000 and 030000 stay apart even though both read "Basic"; the
    // QMap keeps the codes sorted.
    QTest::newRow("network-camera headings by code, two of them with one text")
        << 0
        << CodeMap{{QStringLiteral("010000"), QStringLiteral("Basic")},
                   {QStringLiteral("020000"), QStringLiteral("Video")},
                   {QStringLiteral("030000"), QStringLiteral("Basic")}};
    QTest::newRow("speed domes read their own table")
        << 2 << CodeMap{{QStringLiteral("010000"), QStringLiteral("Dome Basic")}};
    // An empty table still succeeds and gives an empty map, not a failure.
    QTest::newRow("a class with an empty table has no headings") << 4 << CodeMap{};
}

void TestCatalogueParams::headingsOfAClass()
{
    QFETCH(int, deviceClass);
    QFETCH(CodeMap, expected);
    CodeMap headings;
    QVERIFY(m_db->getMainParam(deviceClass, headings));
    QCOMPARE(headings, expected);
}

// getMainParam and getSub1Param add to the caller's map without clearing it: 010000 is overwritten
// and 990000 kept, so 3 headings + 1 kept = 4 entries; the two groups of 010000 then bring it to
// 6.
void TestCatalogueParams::headingsAndGroupsAddToTheCallersMap()
{
    CodeMap map{{QStringLiteral("010000"), QStringLiteral("old text")},
                {QStringLiteral("990000"), QStringLiteral("kept")}};
    QVERIFY(m_db->getMainParam(0, map));
    QCOMPARE(map.value(QStringLiteral("010000")), QStringLiteral("Basic"));
    QCOMPARE(map.value(QStringLiteral("990000")), QStringLiteral("kept"));
    QCOMPARE(map.size(), 4);

    QVERIFY(m_db->getSub1Param(0, QStringLiteral("010000"), map));
    QCOMPARE(map.value(QStringLiteral("010100")), QStringLiteral("Sensor"));
    QCOMPARE(map.size(), 6);
}

void TestCatalogueParams::groupsUnderAHeading_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<CodeMap>("expected");

    // The heading's own row (010000) is not returned among its groups; only codes under it are.
    QTest::newRow("the groups of a heading by code, without the heading")
        << 0 << QStringLiteral("010000")
        << CodeMap{{QStringLiteral("010100"), QStringLiteral("Sensor")},
                   {QStringLiteral("010200"), QStringLiteral("IR Range")}};
    QTest::newRow("a heading sharing another's text has its own groups")
        << 0 << QStringLiteral("030000")
        << CodeMap{{QStringLiteral("030100"), QStringLiteral("Power")},
                   {QStringLiteral("030200"), QStringLiteral("Weight")}};
    QTest::newRow("the class chooses the table")
        << 2 << QStringLiteral("010000")
        << CodeMap{{QStringLiteral("010100"), QStringLiteral("Zoom")}};
    // An unknown heading still returns true, with no groups.
    QTest::newRow("a heading the catalogue lacks has no groups")
        << 0 << QStringLiteral("090000") << CodeMap{};
}

void TestCatalogueParams::groupsUnderAHeading()
{
    QFETCH(int, deviceClass);
    QFETCH(QString, heading);
    QFETCH(CodeMap, expected);
    CodeMap groups;
    QVERIFY(m_db->getSub1Param(deviceClass, heading, groups));
    QCOMPARE(groups, expected);
}

void TestCatalogueParams::valuesOfAGroup_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("expected");

    // 010102 comes before 010101, so the values follow the table's row order and are not sorted by
    // code.
    QTest::newRow("values come in table order, without the group row")
        << 0 << QStringLiteral("010100")
        << QStringList{QStringLiteral("1/2.8 CMOS|1|||010102"),
                       QStringLiteral("1/3 CMOS|1|||010101")};
    // A kind-3 value keeps "10~50" as one text, with "m" as its unit and "km" as its upper unit.
    QTest::newRow("a range keeps its whole text and both of its units")
        << 0 << QStringLiteral("010200") << QStringList{QStringLiteral("10~50|3|m|km|010201")};
    QTest::newRow("a kind that is not a number reads as 0")
        << 0 << QStringLiteral("030200") << QStringList{QStringLiteral("Heavy|0|kg||030201")};
    QTest::newRow("a group without values gives none")
        << 0 << QStringLiteral("010300") << QStringList{};
    QTest::newRow("the class chooses the table")
        << 2 << QStringLiteral("010100") << QStringList{QStringLiteral("20|1|x||010101")};
}

void TestCatalogueParams::valuesOfAGroup()
{
    QFETCH(int, deviceClass);
    QFETCH(QString, group);
    QFETCH(QStringList, expected);
    QVector<ParamItem> items;
    // Every field of each item is compared through describe(), so a wrong unit or kind fails as
    // surely as a wrong text.
    QVERIFY(m_db->getSub2Param(deviceClass, group, items));
    QCOMPARE(describe(items), expected);
}

void TestCatalogueParams::wholeTreeOfAClass_data()
{
    // Each row names its own SQL fixture, so the test body opens a separate catalogue rather than
    // using m_db.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QStringList>("expected");

    const QString params = QStringLiteral("params.sql");
    QTest::newRow("headings and groups by code, values in table order")
        << params << 0
        << QStringList{QStringLiteral("010000 Basic"),
                       QStringLiteral("  010100 Sensor"),
                       QStringLiteral("    1/2.8 CMOS|1|||010102"),
                       QStringLiteral("    1/3 CMOS|1|||010101"),
                       QStringLiteral("  010200 IR Range"),
                       QStringLiteral("    10~50|3|m|km|010201"),
                       QStringLiteral("020000 Video"),
                       QStringLiteral("  020100 Compression"),
                       QStringLiteral("    H.265|1|||020102"),
                       QStringLiteral("    H.264|1|||020101"),
                       QStringLiteral("030000 Basic"),
                       QStringLiteral("  030100 Power"),
                       QStringLiteral("    PoE|1|W||030101"),
                       QStringLiteral("  030200 Weight"),
                       QStringLiteral("    Heavy|0|kg||030201")};
    QTest::newRow("the class chooses the table")
        << params << 2
        << QStringList{QStringLiteral("010000 Dome Basic"), QStringLiteral("  010100 Zoom"),
                       QStringLiteral("    20|1|x||010101")};
    QTest::newRow("an empty table has no tree") << params << 4 << QStringList{};
    // '_' takes any one character, a letter beyond ASCII among them; ASCII
    // letters match in either case, others only in their own; the later of
    // two rows of one heading code names it; a code of four characters
    // ending in "00" is a group of the heading it starts like, and the
    // heading rows are values of that group; the row without a code is
    // nowhere.
    QTest::newRow("codes matched as the catalogue's LIKE matches them")
        << QStringLiteral("param-codes.sql") << 0
        << QStringList{QStringLiteral("0A0000 Optics again"),
                       QStringLiteral("  0A00 Short"),
                       QStringLiteral("    Optics|1|||0A0000"),
                       QStringLiteral("    Optics again|1|||0A0000"),
                       QStringLiteral("  0a0100 Focus"),
                       QStringLiteral("    Auto|1|||0A0101"),
                       QStringLiteral("_10000 Any tens"),
                       QString::fromUtf8("  É10000 Accents"),
                       QString::fromUtf8("  É10100 Upper"),
                       QString::fromUtf8("  é10100 Lower"),
                       QString::fromUtf8("É10000 Accents"),
                       QString::fromUtf8("  É10100 Upper")};
}

// Builds tree.db from the row's fixture next to the catalogue made by init(), so the two files do
// not collide.
void TestCatalogueParams::wholeTreeOfAClass()
{
    QFETCH(QString, fixture);
    QFETCH(int, deviceClass);
    QFETCH(QStringList, expected);
    const auto db =
        CatalogueFixture::open(m_folder->path(), {fixture}, 0, QStringLiteral("tree.db"));
    QVERIFY(db && db->isOpen());
    QVector<ParamHeading> tree;
    // In the expected lines, headings have no indent, groups are indented two spaces and values
    // four, under the heading or group before them.
    QVERIFY(db->getParamTree(deviceClass, tree));
    QCOMPARE(CatalogueFixture::treeLines(tree), expected);
}

// Crosses both fixtures with every class from 0 to kDeviceClassCount - 1, so classes with empty
// tables are covered too.
void TestCatalogueParams::wholeTreeIsWhatTheStatementsGive_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("deviceClass");
    for (const char *fixture : {"params.sql", "param-codes.sql"}) {
        for (int deviceClass = 0; deviceClass < kiv::kDeviceClassCount; ++deviceClass) {
            QTest::addRow("%s, class %d", fixture, deviceClass)
                << QString::fromLatin1(fixture) << deviceClass;
        }
    }
}

// The one-call tree must equal what CatalogueFixture::treeLinesByStatements builds from the same
// database and class, row for row.
void TestCatalogueParams::wholeTreeIsWhatTheStatementsGive()
{
    QFETCH(QString, fixture);
    QFETCH(int, deviceClass);
    const auto db =
        CatalogueFixture::open(m_folder->path(), {fixture}, 0, QStringLiteral("tree.db"));
    QVERIFY(db && db->isOpen());
    QVector<ParamHeading> tree;
    QVERIFY(db->getParamTree(deviceClass, tree));
    QCOMPARE(CatalogueFixture::treeLines(tree),
             CatalogueFixture::treeLinesByStatements(*db, deviceClass));
}

// Unlike getMainParam, getParamTree replaces the caller's vector: the stale 990000 heading does
// not survive.
void TestCatalogueParams::wholeTreeReplacesTheCallersTree()
{
    QVector<ParamHeading> tree{{QStringLiteral("990000"), QStringLiteral("stale"), {}}};
    QVERIFY(m_db->getParamTree(2, tree));
    QCOMPARE(CatalogueFixture::treeLines(tree),
             (QStringList{QStringLiteral("010000 Dome Basic"), QStringLiteral("  010100 Zoom"),
                          QStringLiteral("    20|1|x||010101")}));
}

void TestCatalogueParams::modelsCarryingEveryCode_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QVector<QString>>("codes");
    QTest::addColumn<QVector<QString>>("expected");

    // An empty code list still succeeds and adds no model.
    QTest::newRow("an empty code list finds nothing")
        << 0 << QVector<QString>{} << QVector<QString>{};
    QTest::newRow("one code gives its models in ascending name order")
        << 0 << QVector<QString>{QStringLiteral("020101")}
        << QVector<QString>{QStringLiteral("CAM-A"), QStringLiteral("CAM-B")};
    QTest::newRow("two codes give only the models carrying both")
        << 0 << QVector<QString>{QStringLiteral("020101"), QStringLiteral("020102")}
        << QVector<QString>{QStringLiteral("CAM-A")};
    QTest::newRow("a code no model carries empties the result")
        << 0 << QVector<QString>{QStringLiteral("020101"), QStringLiteral("080808")}
        << QVector<QString>{};
    QTest::newRow("the class chooses the device table")
        << 2 << QVector<QString>{QStringLiteral("010101")}
        << QVector<QString>{QStringLiteral("CAM-A")};
}

// The output starts with "held before", and the expected list is that entry followed by the
// models, so getDeviceByCodes appends and never clears.
void TestCatalogueParams::modelsCarryingEveryCode()
{
    QFETCH(int, deviceClass);
    QFETCH(QVector<QString>, codes);
    QFETCH(QVector<QString>, expected);
    QVector<QString> models{QStringLiteral("held before")};
    QVERIFY(m_db->getDeviceByCodes(deviceClass, codes, models));
    QCOMPARE(models, QVector<QString>{QStringLiteral("held before")} + expected);
}

void TestCatalogueParams::aModelCountsItsMatchingRows_data()
{
    QTest::addColumn<QVector<QString>>("codes");
    QTest::addColumn<QVector<QString>>("expected");

    // A model is listed when its rows matching the codes number as many as
    // the codes: CAM-D's two rows of 020101 stand in for two codes.
    QTest::newRow("two rows of one code count as two codes")
        << QVector<QString>{QStringLiteral("020101"), QStringLiteral("020102")}
        << QVector<QString>{QStringLiteral("CAM-A"), QStringLiteral("CAM-D"),
                            QStringLiteral("CAM-E")};
    // With one code asked for, CAM-D's two rows of 020101 count 2, which is not 1, so CAM-D drops
    // out; CAM-A, CAM-B and CAM-E each have one such row.
    QTest::newRow("two rows of the one code asked for are one too many")
        << QVector<QString>{QStringLiteral("020101")}
        << QVector<QString>{QStringLiteral("CAM-A"), QStringLiteral("CAM-B"),
                            QStringLiteral("CAM-E")};
    // Each matching row counts once per copy of the code: CAM-A's single row counts 2 and matches
    // the two codes, while CAM-D's two rows count 4 and do not.
    QTest::newRow("a code asked for twice counts each row twice")
        << QVector<QString>{QStringLiteral("020101"), QStringLiteral("020101")}
        << QVector<QString>{QStringLiteral("CAM-A"), QStringLiteral("CAM-B"),
                            QStringLiteral("CAM-E")};
}

// Builds Task.db from params.sql and then repeated-codes.sql, so the second file's rows are added
// to the first's.
void TestCatalogueParams::aModelCountsItsMatchingRows()
{
    QFETCH(QVector<QString>, codes);
    QFETCH(QVector<QString>, expected);
    const auto db = CatalogueFixture::open(
        m_folder->path(), {QStringLiteral("params.sql"), QStringLiteral("repeated-codes.sql")}, 0,
        QStringLiteral("Task.db"));
    QVERIFY(db && db->isOpen());
    QVector<QString> models;
    QVERIFY(db->getDeviceByCodes(0, codes, models));
    QCOMPARE(models, expected);
}

void TestCatalogueParams::modelsCarryingACode_data()
{
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("every model of the class carrying the code")
        << 0 << QStringLiteral("020101")
        << QStringList{QStringLiteral("CAM-A"), QStringLiteral("CAM-B")};
    QTest::newRow("the class chooses the device table")
        << 2 << QStringLiteral("010101") << QStringList{QStringLiteral("CAM-A")};
    // "0201" is a prefix of 020101, yet it finds nothing: codes are compared for equality, not as
    // prefixes.
    QTest::newRow("the code is compared whole") << 0 << QStringLiteral("0201") << QStringList{};
    QTest::newRow("a code no model carries adds nothing")
        << 0 << QStringLiteral("080808") << QStringList{};
}

// The models go into a QSet that already holds "held before"; the expected set includes it, so the
// call adds and never clears, and the order does not matter.
void TestCatalogueParams::modelsCarryingACode()
{
    QFETCH(int, deviceClass);
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    QSet<QString> models{QStringLiteral("held before")};
    QVERIFY(m_db->getDeviceTypesOfCode(deviceClass, code, models));
    QCOMPARE(models, QSet<QString>(expected.cbegin(), expected.cend()) +
                         QSet<QString>{QStringLiteral("held before")});
}

void TestCatalogueParams::fullParameterSheetOfAModel()
{
    kiv::TaskDataBase::ParamSheet sheet;
    QVector<QString> headings;
    // CAM-A's code 040101 has no parameter row: it is left out, with a note.
    QTest::ignoreMessage(QtDebugMsg, "qeb TaskDataBase::getDeviceAllParam has no row for 040101");
    QVERIFY(m_db->getDeviceAllParam(0, QStringLiteral("CAM-A"), sheet, headings));

    // Headings in code order, once each: 030000 shares the text of 010000.
    QCOMPARE(headings, (QVector<QString>{QStringLiteral("Basic"), QStringLiteral("Video")}));
    // Sheet keys are heading texts, so 010000 and 030000, both "Basic", merge into one key, and
    // "Basic" is listed once in headings.
    QCOMPARE(sheet.keys(), (QStringList{QStringLiteral("Basic"), QStringLiteral("Video")}));

    // The merged "Basic" holds groups from both headings: Sensor and IR Range from 010000, and
    // Power from 030000.
    const auto &basic = sheet.value(QStringLiteral("Basic"));
    QCOMPARE(basic.keys(), (QStringList{QStringLiteral("IR Range"), QStringLiteral("Power"),
                                        QStringLiteral("Sensor")}));
    // Only CAM-A's own value 010101 appears, not every value of the Sensor group.
    QCOMPARE(describe(basic.value(QStringLiteral("Sensor"))),
             QStringList{QStringLiteral("1/3 CMOS|1|||010101")});
    QCOMPARE(describe(basic.value(QStringLiteral("IR Range"))),
             QStringList{QStringLiteral("10~50|3|m|km|010201")});
    QCOMPARE(describe(basic.value(QStringLiteral("Power"))),
             QStringList{QStringLiteral("PoE|1|W||030101")});
    // Inside a group the values keep code order, not the device rows' order.
    QCOMPARE(describe(sheet.value(QStringLiteral("Video")).value(QStringLiteral("Compression"))),
             (QStringList{QStringLiteral("H.264|1|||020101"), QStringLiteral("H.265|1|||020102")}));
}

// For a model the catalogue lacks, the call still returns true, and the sheet and headings the
// caller passed in stay as they were.
void TestCatalogueParams::sheetOfAModelTheCatalogueLacks()
{
    kiv::TaskDataBase::ParamSheet sheet;
    sheet[QStringLiteral("Held")][QStringLiteral("Before")].append(ParamItem());
    QVector<QString> headings{QStringLiteral("Held")};
    QVERIFY(m_db->getDeviceAllParam(0, QStringLiteral("CAM-X"), sheet, headings));
    QCOMPARE(sheet.keys(), QStringList{QStringLiteral("Held")});
    QCOMPARE(headings, QVector<QString>{QStringLiteral("Held")});
}

QTEST_GUILESS_MAIN(TestCatalogueParams)
#include "tst_catalogueparams.moc"
