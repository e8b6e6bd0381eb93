// The catalogue's accessories of a model, and the parameter codes that tell devices, lenses and
// code groups apart.
#include "TaskDataBase.h"

#include "CatalogueFixture.h"
#include "ProgramFolder.h"

#include <QtTest>

using Accessories = bool (kiv::TaskDataBase::*)(const QString &, QVector<QString> &);
// Registers the pointer-to-member type so a QTest data column can hold it; every accessory query
// shares this signature, so the one test body below runs each of them.
Q_DECLARE_METATYPE(Accessories)

class TestCatalogueAccessories : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test gets a new folder and a catalogue built from
    // accessories.sql only, and nothing one test does (such as removing ParamCode.xml) reaches the
    // next.
    void init();
    // Runs after every test function.
    void cleanup();

    void accessoriesOfAModel_data();
    void accessoriesOfAModel();
    void lensGroupComesFromTheParameterCodeTable();
    void isDeviceCode_data();
    void isDeviceCode();
    void modelsCarryingAnyCode_data();
    void modelsCarryingAnyCode();
    void codeGroupOfAModel();

private:
    // The program folder that holds this test's catalogue file and, for the lens test, its
    // parameter-code table.
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<kiv::TaskDataBase> m_db;
};

void TestCatalogueAccessories::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    m_db = CatalogueFixture::open(m_folder->path(), {QStringLiteral("accessories.sql")});
    QVERIFY(m_db && m_db->isOpen());
}

void TestCatalogueAccessories::cleanup()
{
    // The catalogue is released first, while the folder that holds its file still exists.
    m_db.reset();
    m_folder.reset();
}

void TestCatalogueAccessories::accessoriesOfAModel_data()
{
    // The query is given as a member pointer, so each row picks which accessory list it reads.
    QTest::addColumn<Accessories>("query");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVector<QString>>("expected");

    // Expects stands in the order of the catalogue's rows, with a code that has no text left out
    // rather than added as an empty entry.
    QTest::newRow("camera stands in row order; a code without a text is skipped")
        << Accessories(&kiv::TaskDataBase::getIPCStand) << QStringLiteral("CAM-A")
        << QVector<QString>{QStringLiteral("Pole Bracket"), QStringLiteral("Wall Bracket")};
    // Duplicates are kept: "Lens 4mm" is expected once for each code that names it.
    QTest::newRow("a lens named under two codes is listed twice")
        << Accessories(&kiv::TaskDataBase::getIPCLens) << QStringLiteral("CAM-A")
        << QVector<QString>{QStringLiteral("Lens 8mm"), QStringLiteral("Lens 4mm"),
                            QStringLiteral("Lens 4mm")};
    QTest::newRow("camera shields")
        << Accessories(&kiv::TaskDataBase::getIPCShield) << QStringLiteral("CAM-A")
        << QVector<QString>{QStringLiteral("Housing")};
    // The model name is CAM-A, yet the stand comes from the speed-dome tables.
    QTest::newRow("dome stands come from the speed-dome tables, same model name or not")
        << Accessories(&kiv::TaskDataBase::getDomeStand) << QStringLiteral("CAM-A")
        << QVector<QString>{QStringLiteral("Dome Pendant")};
    // The query still answers true; it simply appends nothing.
    QTest::newRow("a model without accessories gets none")
        << Accessories(&kiv::TaskDataBase::getIPCStand) << QStringLiteral("CAM-N")
        << QVector<QString>{};
    // An unknown model is not an error: true, and nothing appended.
    QTest::newRow("a model the catalogue lacks gets none")
        << Accessories(&kiv::TaskDataBase::getIPCLens) << QStringLiteral("CAM-X")
        << QVector<QString>{};
}

void TestCatalogueAccessories::accessoriesOfAModel()
{
    QFETCH(Accessories, query);
    QFETCH(QString, model);
    QFETCH(QVector<QString>, expected);
    // The list is pre-filled so the test shows results are appended after what the caller held,
    // not written over it; for the shields row the expected list is {"held before", "Housing"}.
    QVector<QString> types{QStringLiteral("held before")};
    // Calls the member pointer on the catalogue object; every row expects true, even when nothing
    // is found.
    QVERIFY(((*m_db).*query)(model, types));
    QCOMPARE(types, QVector<QString>{QStringLiteral("held before")} + expected);
}

void TestCatalogueAccessories::lensGroupComesFromTheParameterCodeTable()
{
    // The parameter-code table put in place here is the ParamCode.xml removed below; with it,
    // CAM-A's lens group yields only "Lens 12mm".
    QVERIFY(CatalogueFixture::useParamCode(m_folder->path(), QStringLiteral("ipc-lens-0501.xml")));
    QVector<QString> lenses;
    QVERIFY(m_db->getIPCLens(QStringLiteral("CAM-A"), lenses));
    QCOMPARE(lenses, QVector<QString>{QStringLiteral("Lens 12mm")});

    // Read afresh on every call: without the table the built-in group serves.
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("ParamCode.xml"))));
    // Cleared because getIPCLens appends to the list it is given.
    lenses.clear();
    QVERIFY(m_db->getIPCLens(QStringLiteral("CAM-A"), lenses));
    // Three matches the built-in group of the second data row: Lens 8mm, Lens 4mm and Lens 4mm
    // again.
    QCOMPARE(lenses.size(), 3);
}

void TestCatalogueAccessories::isDeviceCode_data()
{
    // The device class picks which table set the code is looked up in; only 0 and 2 appear here.
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("expected");

    QTest::newRow("a code the model carries")
        << 0 << QStringLiteral("CAM-A") << QStringLiteral("010201") << true;
    // "%" would match "010201" as a LIKE pattern; false shows the code is compared as plain text.
    QTest::newRow("codes compare exactly, not as a pattern")
        << 0 << QStringLiteral("CAM-A") << QStringLiteral("01020%") << false;
    QTest::newRow("a code of another model")
        << 0 << QStringLiteral("CAM-N") << QStringLiteral("010201") << false;
    // The code exists for CAM-A under class 0, but class 2 looks only in its own table.
    QTest::newRow("a code the model carries only in another class's table")
        << 2 << QStringLiteral("CAM-A") << QStringLiteral("010201") << false;
    // Class 2 finds a code in the speed-dome table under the same model name CAM-A.
    QTest::newRow("the speed-dome table of the same model name")
        << 2 << QStringLiteral("CAM-A") << QStringLiteral("010302") << true;
}

void TestCatalogueAccessories::isDeviceCode()
{
    QFETCH(int, deviceClass);
    QFETCH(QString, model);
    QFETCH(QString, code);
    QFETCH(bool, expected);
    QCOMPARE(m_db->isDeviceCode(deviceClass, model, code), expected);
}

void TestCatalogueAccessories::modelsCarryingAnyCode_data()
{
    // The list the caller passes in; the query only adds models that are not already in it.
    QTest::addColumn<QVector<QString>>("held");
    QTest::addColumn<QVector<QString>>("codes");
    QTest::addColumn<QVector<QString>>("expected");

    // With no codes the call still answers true and changes nothing.
    QTest::newRow("an empty code list leaves the list as it was")
        << QVector<QString>{QStringLiteral("CAM-B")} << QVector<QString>{}
        << QVector<QString>{QStringLiteral("CAM-B")};
    // 020101 is met first and gives CAM-N; 010201 then gives CAM-A and CAM-B, in that order.
    QTest::newRow("models in the order first met, code by code")
        << QVector<QString>{}
        << QVector<QString>{QStringLiteral("020101"), QStringLiteral("010201")}
        << QVector<QString>{QStringLiteral("CAM-N"), QStringLiteral("CAM-A"),
                            QStringLiteral("CAM-B")};
    // The second 010201 finds CAM-A and CAM-B again, but neither is added a second time.
    QTest::newRow("a code given twice lists each model once")
        << QVector<QString>{}
        << QVector<QString>{QStringLiteral("010201"), QStringLiteral("010201")}
        << QVector<QString>{QStringLiteral("CAM-A"), QStringLiteral("CAM-B")};
    // CAM-A carries both 010401 and 010201 and is listed once, where it is first met.
    QTest::newRow("two codes of one model list it once")
        << QVector<QString>{}
        << QVector<QString>{QStringLiteral("010401"), QStringLiteral("010201")}
        << QVector<QString>{QStringLiteral("CAM-A"), QStringLiteral("CAM-B")};
    // CAM-B keeps its place at the front, and only CAM-A is added after it.
    QTest::newRow("a model the caller's list holds is not added again")
        << QVector<QString>{QStringLiteral("CAM-B")} << QVector<QString>{QStringLiteral("010201")}
        << QVector<QString>{QStringLiteral("CAM-B"), QStringLiteral("CAM-A")};
}

void TestCatalogueAccessories::modelsCarryingAnyCode()
{
    QFETCH(QVector<QString>, held);
    QFETCH(QVector<QString>, codes);
    QFETCH(QVector<QString>, expected);
    // Class 0; the caller's list is both input and output.
    QVERIFY(m_db->getDeviceByCodesOrdered(0, codes, held));
    QCOMPARE(held, expected);
}

void TestCatalogueAccessories::codeGroupOfAModel()
{
    // Only class 0 and class 2 are expected to have a code group; for other classes the answer is
    // false even for a model that has codes.
    QVERIFY(m_db->hasCodeGroup(0, QStringLiteral("CAM-A")));
    QVERIFY(!m_db->hasCodeGroup(0, QStringLiteral("CAM-B")));
    QVERIFY(m_db->hasCodeGroup(2, QStringLiteral("DOME-A")));
    // Other classes have no such group.
    QVERIFY(!m_db->hasCodeGroup(1, QStringLiteral("CAM-A")));
}

// Builds a main() that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCatalogueAccessories)
#include "tst_catalogueaccessories.moc"
