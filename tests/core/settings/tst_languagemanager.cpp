// The language table, and the catalogues of texts the language manager installs and takes away.
#include "LanaguageManager.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <QtTest>

#include <memory>

class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void languageTable_data();
    void languageTable();
    void missingCataloguesLeaveTextsUntranslated();
    void destroyingTheManagerUninstallsItsCatalogues();

private:
    // Looks up a toolkit text through the installed translators; it reads OK when no catalogue
    // translates it.
    static QString toolkitOk()
    {
        return QCoreApplication::translate("KavrinGUIToolkit::CWarningDlg", "OK");
    }
    // A Qt text that only the Qt catalogue translates, so it shows whether qt_zh_CN.qm was
    // installed.
    static QString qtOk() { return QCoreApplication::translate("QErrorMessage", "&OK"); }
};

// Resets the default locale that languageTable changes, so one row's German default does not reach
// the next test.
void TestLanguageManager::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestLanguageManager::languageTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("catalogues");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("toolkitText");
    QTest::addColumn<QString>("qtText");

    // Each row gives the file names of the catalogues in the order the translators were installed,
    // the locale the manager reports, and the two looked-up texts.
    QTest::newRow("Translator 0 installs the English program and toolkit catalogues")
        << 0
        << QStringList{QStringLiteral("Varnel_en.qm"), QStringLiteral("KavrinGUIToolkit_en.qm")}
        << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("OK")
        << QStringLiteral("&OK");
    QTest::newRow("Translator 1 installs the program, Qt and toolkit catalogues in that order")
        << 1
        << QStringList{QStringLiteral("Varnel_zh.qm"), QStringLiteral("qt_zh_CN.qm"),
                       QStringLiteral("KavrinGUIToolkit_zh.qm")}
        << QLocale(QLocale::Chinese, QLocale::China) << QStringLiteral("确定")
        << QStringLiteral("确定(&O)");
    // Empty names: two translators with nothing loaded, the default locale.
    QTest::newRow("Translator 2 passes through with no catalogue and the default locale")
        << 2 << QStringList{QString(), QString()} << QLocale(QLocale::German, QLocale::Germany)
        << QStringLiteral("OK") << QStringLiteral("&OK");
}

void TestLanguageManager::languageTable()
{
    QFETCH(int, language);
    QFETCH(QStringList, catalogues);
    QFETCH(QLocale, locale);
    QFETCH(QString, toolkitText);
    QFETCH(QString, qtText);
    ProgramFolder folder;
    // copyTranslations puts the .qm files into the folder; missingCataloguesLeaveTextsUntranslated
    // leaves this step out.
    QVERIFY(folder.copyTranslations());
    // A German default lets the row for language 2 show that the manager keeps the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    kiv::LanaguageManager manager(language);
    QCOMPARE(manager.language(), language);
    QCOMPARE(manager.locale(), locale);

    QStringList loaded;
    // A translator that loaded nothing is empty and has no file path, so it is recorded as an
    // empty name.
    for (const QTranslator *translator : manager.translators())
        loaded.append(translator->isEmpty() && translator->filePath().isEmpty()
                          ? QString()
                          : QFileInfo(translator->filePath()).fileName());
    QCOMPARE(loaded, catalogues);
    QCOMPARE(toolkitOk(), toolkitText);
    QCOMPARE(qtOk(), qtText);
}

void TestLanguageManager::missingCataloguesLeaveTextsUntranslated()
{
    ProgramFolder folder;
    // Without catalogues, language 1 still makes its three translators, each one empty, and still
    // reports the Chinese locale.
    kiv::LanaguageManager manager(1);
    QCOMPARE(manager.translators().size(), 3);
    for (const QTranslator *translator : manager.translators())
        QVERIFY(translator->isEmpty());
    QCOMPARE(manager.locale(), QLocale(QLocale::Chinese, QLocale::China));
    QCOMPARE(toolkitOk(), QStringLiteral("OK"));
}

void TestLanguageManager::destroyingTheManagerUninstallsItsCatalogues()
{
    ProgramFolder folder;
    QVERIFY(folder.copyTranslations());
    // Held in a unique_ptr so the manager can be destroyed partway through the test and the texts
    // checked afterwards.
    auto manager = std::make_unique<kiv::LanaguageManager>(1);
    QCOMPARE(toolkitOk(), QStringLiteral("确定"));
    manager.reset();
    // After the manager is destroyed both texts are back to their source strings, so the
    // translators it installed are gone.
    QCOMPARE(toolkitOk(), QStringLiteral("OK"));
    QCOMPARE(qtOk(), QStringLiteral("&OK"));
}

QTEST_GUILESS_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
