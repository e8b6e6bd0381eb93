// The settings file's values: typed getters and their fallbacks, the language values, keys outside
// the table, a failed reload, and values written back.
#include "ConfigureManager.h"

#include "ProgramFolder.h"

#include <QtTest>

class TestConfigureManager : public QObject
{
    Q_OBJECT

private slots:
    void typedGetters();
    void fallbacksWithoutKeys();
    void translatorValues_data();
    void translatorValues();
    void keyIndexesOutsideTheTable_data();
    void keyIndexesOutsideTheTable();
    void failedReloadLeavesNoSettings();
    void setValueWritesTheFileBack();
    void setValueRefusesWhatItCannotWrite();

private:
    // Paths into the checked-in test data; a test that writes copies its fixture into the
    // ProgramFolder first.
    static QString fixture(const char *name)
    {
        return QStringLiteral(VARNEL_TEST_DATA_DIR "/setup/") + QLatin1String(name);
    }
};

void TestConfigureManager::typedGetters()
{
    ProgramFolder folder;
    kiv::ConfigureManager settings;
    QVERIFY(settings.load(fixture("settings.xml")));

    // settings.xml sets Translator to 1 and four language flags.
    QCOMPARE(settings.translator(), 1u);
    QCOMPARE(settings.languages(), (QList<unsigned int>{0, 0, 1, 0}));
    QCOMPARE(settings.intValue(kiv::ConfigureManager::KeyLogLevel), 3);
    // "-1" and a missing key both count as version type 1.
    QCOMPARE(settings.versionType(), 1);
    // A value that is not a number is 0, not the fallback of a missing key.
    QCOMPARE(settings.thread(), 0);
    // -1 is also what the empty file gives in fallbacksWithoutKeys.
    QCOMPARE(settings.logSaveDay(), -1);

    // find gives the loaded entry, or null for a key the file lacks.
    const kiv::Configure *skin = settings.find(kiv::ConfigureManager::KeySkin);
    QVERIFY(skin);
    QCOMPARE(skin->value(), QStringLiteral("FirstSkin"));
    // filePath keeps the path that was passed to load.
    QCOMPARE(settings.filePath(), fixture("settings.xml"));
}

void TestConfigureManager::fallbacksWithoutKeys()
{
    ProgramFolder folder;
    kiv::ConfigureManager settings;
    QVERIFY(settings.load(fixture("empty.xml")));

    QCOMPARE(settings.translator(), 0u);
    QCOMPARE(settings.versionType(), 1);
    // A missing Thread key gives -1, while typedGetters reads a non-numeric value as 0, so a bad
    // value and a missing key are told apart.
    QCOMPARE(settings.thread(), -1);
    QCOMPARE(settings.logSaveDay(), -1);
    QVERIFY(settings.languages().isEmpty());
    QVERIFY(!settings.find(kiv::ConfigureManager::KeySkin));
}

void TestConfigureManager::translatorValues_data()
{
    QTest::addColumn<QByteArray>("translatorElement");
    QTest::addColumn<unsigned int>("expected");

    // Each row writes a Setup.xml holding only its Translator element and a Skin; a missing,
    // empty, non-numeric or negative value reads as 0, and other numbers such as 2 pass through as
    // written.
    QTest::newRow("a missing Translator is English") << QByteArray() << 0u;
    QTest::newRow("an empty Translator is English")
        << QByteArray("<Translator><Value/></Translator>") << 0u;
    QTest::newRow("a Translator that is not a number is English")
        << QByteArray("<Translator><Value>abc</Value></Translator>") << 0u;
    QTest::newRow("a negative Translator is English")
        << QByteArray("<Translator><Value>-1</Value></Translator>") << 0u;
    QTest::newRow("Translator 1 is Chinese")
        << QByteArray("<Translator><Value>1</Value></Translator>") << 1u;
    QTest::newRow("Translator 2 passes through")
        << QByteArray("<Translator><Value>2</Value></Translator>") << 2u;
}

void TestConfigureManager::translatorValues()
{
    QFETCH(QByteArray, translatorElement);
    QFETCH(unsigned int, expected);
    ProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Setup.xml"));
    // The byte strings are joined into one document; the row with a null QByteArray leaves only
    // the Skin element.
    QVERIFY(ProgramFolder::write(path, "<?xml version=\"1.0\"?>\n<Configs>" + translatorElement +
                                           "<Skin><Value>S</Value></Skin></Configs>\n"));

    kiv::ConfigureManager settings;
    QVERIFY(settings.load(path));
    QCOMPARE(settings.translator(), expected);
}

void TestConfigureManager::keyIndexesOutsideTheTable_data()
{
    QTest::addColumn<int>("key");
    // -1 and 7 serve as indexes that name no key in the table.
    QTest::newRow("index -1 names no key") << -1;
    QTest::newRow("index 7 names no key") << 7;
}

void TestConfigureManager::keyIndexesOutsideTheTable()
{
    QFETCH(int, key);
    ProgramFolder folder;
    kiv::ConfigureManager settings;
    QVERIFY(settings.load(fixture("settings.xml")));
    QCOMPARE(kiv::ConfigureManager::keyName(key), QString());
    QVERIFY(!settings.find(key));
    // intValue answers -1 for an index that names no key.
    QCOMPARE(settings.intValue(key), -1);
}

void TestConfigureManager::failedReloadLeavesNoSettings()
{
    ProgramFolder folder;
    kiv::ConfigureManager settings;
    QVERIFY(settings.load(fixture("settings.xml")));
    QVERIFY(settings.find(kiv::ConfigureManager::KeySkin));

    // A failed load drops the settings held from the earlier load, so find answers null and
    // translator falls back to 0, while filePath still names the last file that loaded.
    QVERIFY(!settings.load(fixture("truncated.xml")));
    QVERIFY(!settings.find(kiv::ConfigureManager::KeySkin));
    QCOMPARE(settings.translator(), 0u);
    QCOMPARE(settings.filePath(), fixture("settings.xml"));

    // A file that does not exist fails the same way.
    QVERIFY(!settings.load(folder.file(QStringLiteral("missing.xml"))));
    QVERIFY(!settings.find(kiv::ConfigureManager::KeyTranslator));
}

void TestConfigureManager::setValueWritesTheFileBack()
{
    ProgramFolder folder;
    QVERIFY(folder.copyFixture(QStringLiteral("setup/settings.xml"), QStringLiteral("Setup.xml")));
    const QString path = folder.file(QStringLiteral("Setup.xml"));

    kiv::ConfigureManager settings;
    QVERIFY(settings.load(path));
    // setValue changes the held value and writes the file; a second manager reading the same path
    // proves the write, and translator 1 proves the other values survived it.
    QVERIFY(settings.setValue(kiv::ConfigureManager::KeySkin, QStringLiteral("NewSkin")));
    QCOMPARE(settings.find(kiv::ConfigureManager::KeySkin)->value(), QStringLiteral("NewSkin"));

    kiv::ConfigureManager reread;
    QVERIFY(reread.load(path));
    QCOMPARE(reread.find(kiv::ConfigureManager::KeySkin)->value(), QStringLiteral("NewSkin"));
    QCOMPARE(reread.translator(), 1u);
}

void TestConfigureManager::setValueRefusesWhatItCannotWrite()
{
    ProgramFolder folder;
    kiv::ConfigureManager settings;
    // Before any load there is no file to write to, so setValue answers false.
    QVERIFY2(!settings.setValue(kiv::ConfigureManager::KeySkin, QStringLiteral("S")),
             "nothing has loaded yet");

    QVERIFY(folder.copyFixture(QStringLiteral("setup/empty.xml"), QStringLiteral("Setup.xml")));
    const QString path = folder.file(QStringLiteral("Setup.xml"));
    QVERIFY(settings.load(path));
    const QByteArray before = ProgramFolder::readAll(path);
    // setValue only updates an element that is present: with no Skin element it answers false, and
    // the file's bytes stay the same.
    QVERIFY2(!settings.setValue(kiv::ConfigureManager::KeySkin, QStringLiteral("S")),
             "the file has no Skin element");
    QCOMPARE(ProgramFolder::readAll(path), before);
}

QTEST_GUILESS_MAIN(TestConfigureManager)
#include "tst_configuremanager.moc"
