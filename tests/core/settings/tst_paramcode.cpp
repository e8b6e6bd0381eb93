// The parameter-code table: each kind read from its own tag, the table's shapes, a table that
// cannot be read, and a changed file counted from the next look-up.
#include "ParamCode.h"

#include "CatalogueFixture.h"
#include "ProgramFolder.h"

#include <QtTest>

using Getter = bool (kiv::ParamCode::*)(ParamCodeItem &);
// Lets a pointer to a ParamCode getter be a column of QTest data, so each row chooses which getter
// to call.
Q_DECLARE_METATYPE(Getter)

class TestParamCode : public QObject
{
    Q_OBJECT

private slots:
    void everyGetterReadsItsOwnTag_data();
    void everyGetterReadsItsOwnTag();
    void shapesOfTheTable_data();
    void shapesOfTheTable();
    void unreadableTableAnswersFalse_data();
    void unreadableTableAnswersFalse();
    void changedFileCountsFromTheNextLookUp();
};

void TestParamCode::everyGetterReadsItsOwnTag_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("tag");

    // Pairs each getter with the tag it must read; the row name and the expected tag both come
    // from the same string.
    const QVector<QPair<Getter, const char *>> getters = {
        {&kiv::ParamCode::getEnglistIPCDevice, "EnglistIPCDevice"},
        {&kiv::ParamCode::getEnglistDomeDevice, "EnglistDomeDevice"},
        {&kiv::ParamCode::getEnglistCVRDevice, "EnglistCVRDevice"},
        {&kiv::ParamCode::getEnglistDVRDevice, "EnglistDVRDevice"},
        {&kiv::ParamCode::getNVRType, "NVRType"},
        {&kiv::ParamCode::getHNVRType, "HNVRType"},
        {&kiv::ParamCode::getDVRType, "DVRType"},
        {&kiv::ParamCode::getIPCType, "IPCType"},
        {&kiv::ParamCode::getIPCResolution, "IPCResolution"},
        {&kiv::ParamCode::getDomeResolution, "DomeResolution"},
        {&kiv::ParamCode::getDVRResolution, "DVRResolution"},
        {&kiv::ParamCode::getDVRFrameRate, "DVRFrameRate"},
        {&kiv::ParamCode::getIPCStand, "IPCStand"},
        {&kiv::ParamCode::getDomeStand, "DomeStand"},
        {&kiv::ParamCode::getIPCShield, "IPCShield"},
        {&kiv::ParamCode::getIPCLens, "IPCLens"},
        {&kiv::ParamCode::getCVRRAID, "CVRRAID"},
        {&kiv::ParamCode::getNVRRAID, "NVRRAID"},
        {&kiv::ParamCode::getCVRHDDBay, "CVRHDDBay"},
        {&kiv::ParamCode::getNVRHDDBay, "NVRHDDBay"},
        {&kiv::ParamCode::getNVRAnalogInputNumber, "NVRAnalogInputNumber"},
        {&kiv::ParamCode::getNVRNetInputNumber, "NVRNetInputNumber"},
        {&kiv::ParamCode::getNVRBandWidth, "NVRBandWidth"},
    };
    for (const auto &entry : getters) {
        QTest::addRow("the %s getter reads %s", entry.second, entry.second)
            << entry.first << QString::fromLatin1(entry.second);
    }
}

void TestParamCode::everyGetterReadsItsOwnTag()
{
    QFETCH(Getter, getter);
    QFETCH(QString, tag);
    ProgramFolder folder;
    // every-tag.xml must give each tag a LikeCode of the tag plus % and a Code of the tag in lower
    // case, so a getter that reads the wrong tag fails.
    QVERIFY(CatalogueFixture::useParamCode(folder.path(), QStringLiteral("every-tag.xml")));

    kiv::ParamCode table;
    ParamCodeItem item;
    // The getter fills item and answers whether its kind was found.
    QVERIFY((table.*getter)(item));
    QCOMPARE(item.likeCode, tag + QLatin1Char('%'));
    QCOMPARE(item.code, tag.toLower());
}

void TestParamCode::shapesOfTheTable_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("likeCode");
    QTest::addColumn<QString>("code");

    // edge-cases.xml holds one odd shape for each row; the untouched values show that a getter
    // answering false leaves both fields alone.
    QTest::newRow("of two NVRRAID elements the first answers")
        << Getter(&kiv::ParamCode::getNVRRAID) << true << QStringLiteral("1001%")
        << QStringLiteral("100100");
    QTest::newRow("an IPCResolution one level too deep is not found")
        << Getter(&kiv::ParamCode::getIPCResolution) << false << QStringLiteral("untouched")
        << QStringLiteral("untouched");
    QTest::newRow("a Code inside another child of the kind is found")
        << Getter(&kiv::ParamCode::getDomeResolution) << true << QStringLiteral("0602%")
        << QStringLiteral("060200");
    // A kind that is found overwrites code even when the file gives no Code, leaving it empty.
    QTest::newRow("a kind with LikeCode only gives an empty code")
        << Getter(&kiv::ParamCode::getDVRResolution) << true << QStringLiteral("0402%")
        << QString();
    // Tags match with case counted.
    QTest::newRow("a tag in other letter case does not match")
        << Getter(&kiv::ParamCode::getIPCStand) << false << QStringLiteral("untouched")
        << QStringLiteral("untouched");
    // When a kind holds more than one Code, the one first in document order is the one returned.
    QTest::newRow("the first Code in document order answers")
        << Getter(&kiv::ParamCode::getDomeStand) << true << QStringLiteral("0103%")
        << QStringLiteral("013300");
    QTest::newRow("a kind the table lacks is not found")
        << Getter(&kiv::ParamCode::getNVRType) << false << QStringLiteral("untouched")
        << QStringLiteral("untouched");
}

void TestParamCode::shapesOfTheTable()
{
    QFETCH(Getter, getter);
    QFETCH(bool, found);
    QFETCH(QString, likeCode);
    QFETCH(QString, code);
    ProgramFolder folder;
    QVERIFY(CatalogueFixture::useParamCode(folder.path(), QStringLiteral("edge-cases.xml")));

    kiv::ParamCode table;
    // Both fields start as untouched, so a lookup that fails can be seen to change nothing.
    ParamCodeItem item{QStringLiteral("untouched"), QStringLiteral("untouched")};
    QCOMPARE((table.*getter)(item), found);
    QCOMPARE(item.likeCode, likeCode);
    QCOMPARE(item.code, code);
}

void TestParamCode::unreadableTableAnswersFalse_data()
{
    QTest::addColumn<QString>("fixture");
    // An empty fixture name copies no file, so ParamCode.xml is absent.
    QTest::newRow("a missing file") << QString();
    QTest::newRow("a file that is not XML") << QStringLiteral("not-xml.xml");
}

void TestParamCode::unreadableTableAnswersFalse()
{
    QFETCH(QString, fixture);
    ProgramFolder folder;
    if (!fixture.isEmpty())
        QVERIFY(CatalogueFixture::useParamCode(folder.path(), fixture));

    kiv::ParamCode table;
    ParamCodeItem item{QStringLiteral("untouched"), QStringLiteral("untouched")};
    // In both rows the getter answers false and leaves item as it was.
    QVERIFY(!table.getNVRRAID(item));
    QCOMPARE(item.likeCode, QStringLiteral("untouched"));
    QCOMPARE(item.code, QStringLiteral("untouched"));
}

void TestParamCode::changedFileCountsFromTheNextLookUp()
{
    ProgramFolder folder;
    QVERIFY(CatalogueFixture::useParamCode(folder.path(), QStringLiteral("edge-cases.xml")));
    kiv::ParamCode table;
    ParamCodeItem item;
    // reads() counts how many times the table has parsed its file.
    QVERIFY(table.getNVRRAID(item));
    QCOMPARE(item.likeCode, QStringLiteral("1001%"));
    // Kind after kind, as the catalogue asks while the program starts: the
    // unchanged file is not read again.
    QVERIFY(table.getDomeStand(item));
    QVERIFY(table.getNVRRAID(item));
    // Three lookups against an unchanged file cost one read.
    QCOMPARE(table.reads(), 1);

    // Replacing the file makes the next lookup read it again and see the new values; the lookup
    // after that reuses this read, so there are two reads in all.
    QVERIFY(CatalogueFixture::useParamCode(folder.path(), QStringLiteral("every-tag.xml")));
    QVERIFY(table.getNVRRAID(item));
    QCOMPARE(item.likeCode, QStringLiteral("NVRRAID%"));
    QVERIFY(table.getIPCType(item));
    QCOMPARE(table.reads(), 2);

    // Removing the file while the program runs makes the catalogue fall back
    // to its own patterns, whatever was read before.
    QVERIFY(QFile::remove(folder.file(QStringLiteral("ParamCode.xml"))));
    ParamCodeItem after;
    // With the file gone the lookup answers false, and the fresh item's likeCode stays empty,
    // whatever was read before.
    QVERIFY(!table.getNVRRAID(after));
    QVERIFY(after.likeCode.isEmpty());
}

QTEST_GUILESS_MAIN(TestParamCode)
#include "tst_paramcode.moc"
