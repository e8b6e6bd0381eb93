/*
 * Tests how ClientConfigManager reads Setup.xml fixtures and how ClientLanguageManager builds its
 * language table from those settings and the installed translation catalogues. Both managers are
 * process-wide singletons, so cleanup clears them and every test gets its own program folder from
 * m_programFolder. loadLanguages writes a Setup.xml, reloads the settings from it and only then
 * clears and reloads the languages, because the current language follows the Translator and
 * VersionType settings. Data-driven rows map settings to the expected current language id, and
 * catalogue rows leave single .qm files out to see which languages still load.
 */
#include "LensTestSupport.h"

#include <ClientConfig.h>
#include <ClientConfigManager.h>
#include <ClientLanguageManager.h>
#include <ClientLanguageProperty.h>
#include <ProgramFolder.h>

#include <QtTest>

// The library's reading of Setup.xml and its language table.
class TestLensSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadReadsEverySetting();
    void onlyTheFourKeysGetTheirValue();
    void aKeyWithoutValueDoesNotTakeTheNextOne();
    void firstLoadStaysInForce();
    void aSettingTwiceIsFoundFirst();
    void aMissingFileGivesNoSettings();
    void aDamagedFileAddsNothing();
    void unknownKeyIndexesFindNothing_data();
    void unknownKeyIndexesFindNothing();

    void languageTable_data();
    void languageTable();
    void chineseLoadsAllItsCatalogues();
    void chineseNeedsItsCatalogues_data();
    void chineseNeedsItsCatalogues();
    void englishLoadsWithoutCatalogues();

private:
    lenstest::PerTestProgramFolder m_programFolder;
    // Ids of the loaded languages, in the order properties() returns them.
    static QList<int> loadedIds();
};

void TestLensSettings::init()
{
    m_programFolder.start();
}

namespace {

// Shorthand for the singleton that every test here loads and clears.
ClientConfigManager *config()
{
    return ClientConfigManager::instance();
}

QString value(int key)
{
    const ClientConfig *entry = config()->getConfig(key);
    return entry ? entry->getValue() : QStringLiteral("<none>");
}

// Loads the languages afresh from @p folder's translations with @p setup.
void loadLanguages(const ProgramFolder &folder, const QByteArray &setup)
{
    // QVERIFY in this void helper returns only from the helper; the failure is still recorded, but
    // the calling test goes on to its own checks.
    QVERIFY(ProgramFolder::write(folder.file(QStringLiteral("Setup.xml")), setup));
    QVERIFY(lenstest::reloadSettings(folder.file(QStringLiteral("Setup.xml"))));
    // Clearing first drops the languages of an earlier row or test, so loadedIds shows only what
    // this Setup.xml and catalogue set give.
    ClientLanguageManager::instance()->clear();
    ClientLanguageManager::instance()->loadLanguages();
}

} // namespace

QList<int> TestLensSettings::loadedIds()
{
    QList<int> ids;
    for (const ClientLanguageProperty *property : ClientLanguageManager::instance()->properties())
        ids << property->id();
    return ids;
}

void TestLensSettings::cleanup()
{
    // Both singletons are cleared because a load keeps the values of the first one (see
    // firstLoadStaysInForce), so settings would otherwise carry over into the next test.
    config()->clear();
    ClientLanguageManager::instance()->clear();
    m_programFolder.stop();
}

void TestLensSettings::loadReadsEverySetting()
{
    // A GB2312 file with Chinese in it, as the program saves its files.
    QVERIFY(config()->load(lenstest::fixture(QStringLiteral("setup_full.xml"))));
    // The full fixture gives Translator 1, LogLevel 2, VersionType 1 and Skin BlackRedSkin.
    QCOMPARE(value(ClientConfigManager::TranslatorKey), QStringLiteral("1"));
    QCOMPARE(value(ClientConfigManager::LogLevelKey), QStringLiteral("2"));
    QCOMPARE(value(ClientConfigManager::VersionTypeKey), QStringLiteral("1"));
    QCOMPARE(value(ClientConfigManager::SkinKey), QStringLiteral("BlackRedSkin"));
    // keyName turns a key index back into the element name it is read from.
    QCOMPARE(ClientConfigManager::keyName(ClientConfigManager::SkinKey), QStringLiteral("Skin"));
}

void TestLensSettings::onlyTheFourKeysGetTheirValue()
{
    QVERIFY(config()->load(lenstest::fixture(QStringLiteral("setup_full.xml"))));
    QStringList names, values;
    // entries() lists every element read, in file order, including the ones that are none of the
    // four keys.
    for (const ClientConfig *entry : config()->entries()) {
        names << entry->getName();
        values << entry->getValue();
    }
    // "Languages" is none of the four keys: it and its Value become two
    // entries without a value.
    QCOMPARE(names, QStringList({QStringLiteral("Translator"), QStringLiteral("Languages"),
                                 QStringLiteral("Value"), QStringLiteral("LogLevel"),
                                 QStringLiteral("VersionType"), QStringLiteral("Skin")}));
    QCOMPARE(values, QStringList({QStringLiteral("1"), QString(), QString(), QStringLiteral("2"),
                                  QStringLiteral("1"), QStringLiteral("BlackRedSkin")}));
}

void TestLensSettings::aKeyWithoutValueDoesNotTakeTheNextOne()
{
    QVERIFY(config()->load(lenstest::fixture(QStringLiteral("setup_key_without_value.xml"))));
    // Translator has no value of its own, so it reads as empty while the following Skin keeps
    // BlackRedSkin.
    QCOMPARE(value(ClientConfigManager::TranslatorKey), QString());
    QCOMPARE(value(ClientConfigManager::SkinKey), QStringLiteral("BlackRedSkin"));
}

void TestLensSettings::firstLoadStaysInForce()
{
    ProgramFolder folder;
    const QString path = folder.file(QStringLiteral("Setup.xml"));
    QVERIFY(ProgramFolder::write(path, ProgramFolder::settingsXml({{"Skin", "FirstSkin"}})));
    // Loading the same path again, and loading it after the file changed, both return true, yet
    // Skin stays FirstSkin and the entry count does not grow, so a later load neither replaces nor
    // appends entries.
    QVERIFY(config()->load(path));
    QVERIFY(config()->load(path));
    QVERIFY(ProgramFolder::write(path, ProgramFolder::settingsXml({{"Skin", "LaterSkin"}})));
    QVERIFY(config()->load(path));
    QCOMPARE(value(ClientConfigManager::SkinKey), QStringLiteral("FirstSkin"));
    QCOMPARE(config()->entries().size(), 3);
}

void TestLensSettings::aSettingTwiceIsFoundFirst()
{
    QVERIFY(config()->load(lenstest::fixture(QStringLiteral("setup_skin_first.xml"))));
    // With Skin present twice, getConfig gives the first occurrence.
    QCOMPARE(value(ClientConfigManager::SkinKey), QStringLiteral("FirstSkin"));
}

void TestLensSettings::aMissingFileGivesNoSettings()
{
    // The test fails unless load emits exactly this debug message; ignoreMessage also keeps it out
    // of the output.
    QTest::ignoreMessage(QtDebugMsg, "No file to read...");
    QVERIFY(!config()->load(lenstest::fixture(QStringLiteral("no_such_setup.xml"))));
    QVERIFY(config()->entries().isEmpty());
    QVERIFY(!config()->getConfig(ClientConfigManager::TranslatorKey));
}

void TestLensSettings::aDamagedFileAddsNothing()
{
    // Read up to the fault it would say Chinese, while the host program
    // takes nothing from it and speaks English.
    QVERIFY(config()->load(lenstest::fixture(QStringLiteral("setup_full.xml"))));
    const qsizetype loaded = config()->entries().size();
    // A truncated file makes load return false and sets isDamaged, while the entries from the full
    // load before it stay as they were.
    QVERIFY(!config()->load(lenstest::fixture(QStringLiteral("setup_truncated.xml"))));
    QVERIFY(config()->isDamaged());
    QCOMPARE(config()->entries().size(), loaded);

    config()->clear();
    // Even from an empty manager the truncated file adds nothing, not even the entries written
    // before the fault.
    QVERIFY(!config()->load(lenstest::fixture(QStringLiteral("setup_truncated.xml"))));
    QVERIFY(config()->entries().isEmpty());
    QVERIFY(!config()->getConfig(ClientConfigManager::TranslatorKey));
}

void TestLensSettings::unknownKeyIndexesFindNothing_data()
{
    QTest::addColumn<int>("key");
    // Each row's index must give an empty key name and no entry, even with the full fixture
    // loaded.
    QTest::newRow("index -1 finds nothing") << -1;
    QTest::newRow("index 4 finds nothing") << 4;
}

void TestLensSettings::unknownKeyIndexesFindNothing()
{
    QFETCH(int, key);
    QVERIFY(config()->load(lenstest::fixture(QStringLiteral("setup_full.xml"))));
    QCOMPARE(ClientConfigManager::keyName(key), QString());
    QVERIFY(!config()->getConfig(key));
}

void TestLensSettings::languageTable_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("id");
    // A pointer to the static builder keeps the rows short.
    const auto setupXml = &ProgramFolder::settingsXml;
    // Read together, the rows give: Translator 1 means id 1 only with VersionType 1 and id 3
    // otherwise; Translator 0 means id 0 with VersionType 2 and id 2 without it; no Translator
    // behaves like Translator 0 without VersionType.
    QTest::newRow("Translator 1 without VersionType is Chinese, id 3")
        << setupXml({{"Translator", "1"}}) << 3;
    QTest::newRow("Translator 1 with VersionType 1 is Chinese, id 1")
        << setupXml({{"Translator", "1"}, {"VersionType", "1"}}) << 1;
    QTest::newRow("Translator 1 with VersionType 0 is id 3")
        << setupXml({{"Translator", "1"}, {"VersionType", "0"}}) << 3;
    QTest::newRow("Translator 0 with VersionType 2 is English, id 0")
        << setupXml({{"Translator", "0"}, {"VersionType", "2"}}) << 0;
    QTest::newRow("Translator 0 without VersionType is id 2")
        << setupXml({{"Translator", "0"}}) << 2;
    QTest::newRow("no Translator is English, id 2") << setupXml({{"Skin", "BlackRedSkin"}}) << 2;
    // "zh" is read as 0, and with VersionType 1 that gives id 0, the same as Translator 0 with
    // VersionType 1 in englishLoadsWithoutCatalogues.
    QTest::newRow("a Translator that is no number counts as 0")
        << setupXml({{"Translator", "zh"}, {"VersionType", "1"}}) << 0;
    // A Translator number with no matching language falls back to id 0 rather than to no current
    // language.
    QTest::newRow("Translator 5, a language the library lacks, falls back to id 0")
        << setupXml({{"Translator", "5"}}) << 0;
    QTest::newRow("Translator 3 names language 3 directly")
        << setupXml({{"Translator", "3"}, {"VersionType", "1"}}) << 3;
}

void TestLensSettings::languageTable()
{
    QFETCH(QByteArray, setup);
    QFETCH(int, id);
    ProgramFolder folder;
    // With every catalogue installed all four languages load, so each row checks only which of
    // them is chosen.
    QVERIFY(lenstest::installCatalogues(folder.path(), lenstest::allCatalogues()));
    loadLanguages(folder, setup);
    QCOMPARE(loadedIds(), QList<int>({0, 1, 2, 3}));
    const ClientLanguageProperty *property = ClientLanguageManager::instance()->currentProperty();
    QVERIFY(property);
    QCOMPARE(property->id(), id);
}

void TestLensSettings::chineseLoadsAllItsCatalogues()
{
    ProgramFolder folder;
    QVERIFY(lenstest::installCatalogues(folder.path(), lenstest::allCatalogues()));
    loadLanguages(folder, ProgramFolder::settingsXml({{"Translator", "1"}, {"VersionType", "1"}}));

    const ClientLanguageProperty *chinese = ClientLanguageManager::instance()->currentProperty();
    QVERIFY(chinese);
    QCOMPARE(chinese->id(), 1);
    QCOMPARE(chinese->locale(), QLocale(QLocale::Chinese, QLocale::China));
    // A full Chinese language carries three translators: the library's, Qt's and the toolkit's,
    // each checked below with one known text.
    QVERIFY(chinese->appTranslator() && chinese->qtTranslator() && chinese->toolkitTranslator());
    QCOMPARE(chinese->appTranslator()->translate("CWindowTitle", "Pendrik"),
             QStringLiteral("Pendrik 镜头计算器"));
    QCOMPARE(chinese->qtTranslator()->translate("QPlatformTheme", "Cancel"),
             QStringLiteral("取消"));
    QCOMPARE(chinese->toolkitTranslator()->translate("KavrinGUIToolkit::CWarningDlg", "OK"),
             QStringLiteral("确定"));

    // Ids 2 and 3 differ from 0 and 1 in their loading picture only.
    const ClientLanguageProperty *second = ClientLanguageManager::instance()->propertyById(3);
    // Id 3 is looked up directly; it shares locale and translations with id 1.
    QVERIFY(second);
    QCOMPARE(second->locale(), chinese->locale());
    QCOMPARE(second->appTranslator()->translate("CWindowTitle", "Pendrik"),
             QStringLiteral("Pendrik 镜头计算器"));
    QCOMPARE(chinese->loadingImage().size(), QSize(480, 270));
    QCOMPARE(second->loadingImage().size(), QSize(480, 270));
    // Same size for both pictures, different pixels.
    QVERIFY(chinese->loadingImage().toImage() != second->loadingImage().toImage());

    const ClientLanguageProperty *english = ClientLanguageManager::instance()->propertyById(0);
    QCOMPARE(english->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    // English gets no Qt catalogue but a non-empty library translator, since the library's English
    // catalogue is among those installed here.
    QVERIFY(english->qtTranslator()->isEmpty());
    QVERIFY(!english->appTranslator()->isEmpty());
}

void TestLensSettings::chineseNeedsItsCatalogues_data()
{
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("current");

    // Each row expects either all four languages or only the English ids 0 and 2.
    const QList<int> all{0, 1, 2, 3}, english{0, 2};
    QTest::newRow("without the library's Chinese catalogue Chinese falls back to English")
        << QStringList{QStringLiteral("Pendrik_zh.qm")} << english << 0;
    QTest::newRow("without Qt's Chinese catalogue Chinese falls back to English")
        << QStringList{QStringLiteral("qt_zh_CN.qm")} << english << 0;
    // Qt's Chinese catalogue is installed here, but without qtbase_zh_CN.qm next to it Chinese
    // still drops out.
    QTest::newRow("Qt's catalogue without qtbase_zh_CN.qm beside it falls back to English")
        << QStringList{QStringLiteral("qtbase_zh_CN.qm")} << english << 0;
    QTest::newRow("Qt's catalogue without qtmultimedia_zh_CN.qm beside it falls back to English")
        << QStringList{QStringLiteral("qtmultimedia_zh_CN.qm")} << english << 0;
    // The toolkit's catalogue is optional: without it ids 1 and 3 still load and 1 stays current.
    QTest::newRow("without the toolkit's Chinese catalogue Chinese stays")
        << QStringList{QStringLiteral("KavrinGUIToolkit_zh.qm")} << all << 1;
}

void TestLensSettings::chineseNeedsItsCatalogues()
{
    QFETCH(QStringList, leftOut);
    QFETCH(QList<int>, ids);
    QFETCH(int, current);

    ProgramFolder folder;
    QStringList names = lenstest::allCatalogues();
    // removeAll drops every copy of the name from the list to install.
    for (const QString &name : leftOut)
        names.removeAll(name);
    QVERIFY(lenstest::installCatalogues(folder.path(), names));
    loadLanguages(folder, ProgramFolder::settingsXml({{"Translator", "1"}, {"VersionType", "1"}}));
    QCOMPARE(loadedIds(), ids);
    // When Chinese cannot load, the Translator 1 setting falls back to id 0.
    QCOMPARE(ClientLanguageManager::instance()->currentProperty()->id(), current);
}

void TestLensSettings::englishLoadsWithoutCatalogues()
{
    ProgramFolder folder;
    // No catalogues are installed at all in this folder.
    loadLanguages(folder, ProgramFolder::settingsXml({{"Translator", "0"}, {"VersionType", "1"}}));
    // English ids 0 and 2 load even with no catalogue present.
    QCOMPARE(loadedIds(), QList<int>({0, 2}));
    const ClientLanguageProperty *english = ClientLanguageManager::instance()->currentProperty();
    QCOMPARE(english->id(), 0);
    // Untranslated texts show as they are written.
    QVERIFY(english->appTranslator()->isEmpty());
}

QTEST_MAIN(TestLensSettings)
#include "tst_lens_settings.moc"
