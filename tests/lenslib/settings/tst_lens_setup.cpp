/*
 * Checks pendrik::setUpLibrary within one process: the first call, over a prepared program folder
 * with settings, every catalogue, a junk file and the real skin plug-in, returns true and installs
 * Chinese translations, the plug-in path and the skin's style sheet. A second call returns false
 * and leaves entries, translations and the style sheet as they were. An event filter on qApp
 * counts LanguageChange events, which proves no translator was installed again by the second call.
 */
#include "LensTestSupport.h"

#include <ClientConfigManager.h>
#include <LibrarySetup.h>
#include <ProgramFolder.h>

#include <QApplication>
#include <QtTest>

// The library's set-up for a process: settings, translators and skin go in
// once, however often the host opens the calculator. One process per run,
// since the set-up is once per process.
class TestLensSetup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void setUpHappensOncePerProcess();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    lenstest::PerTestProgramFolder m_programFolder;
    // Counts LanguageChange events reaching qApp while this filter is installed.
    int m_languageChanges = 0;
};

void TestLensSetup::init()
{
    m_programFolder.start();
}

void TestLensSetup::cleanup()
{
    m_programFolder.stop();
}

bool TestLensSetup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::LanguageChange)
        ++m_languageChanges;
    // The filter only counts; every event still goes on as usual.
    return QObject::eventFilter(watched, event);
}

void TestLensSetup::setUpHappensOncePerProcess()
{
    ProgramFolder folder;
    QVERIFY(ProgramFolder::write(
        folder.file(QStringLiteral("Setup.xml")),
        ProgramFolder::settingsXml(
            {{"Translator", "1"}, {"VersionType", "1"}, {"Skin", "BlackRedSkin"}})));
    QVERIFY(lenstest::installCatalogues(folder.path(), lenstest::allCatalogues()));
    // A file that is no plug-in sits beside the real skin, and set-up must still succeed.
    QVERIFY(ProgramFolder::write(folder.file(QStringLiteral("plugins/skins/libbroken.so")),
                                 QByteArray("not a plug-in")));
    QVERIFY(QFile::copy(QStringLiteral(PENDRIK_SKIN_PLUGIN),
                        folder.file(QStringLiteral("plugins/skins/libPendrikSkin.so"))));
    qApp->installEventFilter(this);

    QVERIFY(pendrik::setUpLibrary());
    QCOMPARE(QCoreApplication::translate("CWindowTitle", "Pendrik"),
             QStringLiteral("Pendrik 镜头计算器"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    // Set-up adds the program folder's plugins directory to Qt's library paths.
    QVERIFY(QCoreApplication::libraryPaths().contains(folder.file(QStringLiteral("plugins"))));
    const QString sheet = qApp->styleSheet();
    // This marker in the sheet shows that the BlackRedSkin plug-in was applied.
    QVERIFY(sheet.contains(QStringLiteral("PendrikSkin:BlackRedSkin")));
    const int entries = ClientConfigManager::instance()->entries().size();
    // Setup.xml holds three settings, so three entries are expected.
    QCOMPARE(entries, 3);
    const int changes = m_languageChanges;
    // Installing translators sends LanguageChange to the application, so at least one must have
    // been seen.
    QVERIFY(changes > 0);

    // A second open of the calculator changes nothing.
    QVERIFY(!pendrik::setUpLibrary());
    // The second call neither reloads nor appends settings.
    QCOMPARE(ClientConfigManager::instance()->entries().size(), entries);
    // No new LanguageChange: no translator was installed again.
    QCOMPARE(m_languageChanges, changes);
    QCOMPARE(qApp->styleSheet(), sheet);
    QCOMPARE(QCoreApplication::translate("CWindowTitle", "Pendrik"),
             QStringLiteral("Pendrik 镜头计算器"));
    // The filter is removed so nothing counts events after this test.
    qApp->removeEventFilter(this);
}

QTEST_MAIN(TestLensSetup)
#include "tst_lens_setup.moc"
