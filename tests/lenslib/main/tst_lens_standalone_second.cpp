// The stand-alone calculator's application as a second copy, on a screen
// below 1024 x 768, starts it.
#include "LensTestSupport.h"

#include <CKavrinApplication.h>
#include <LockFile.h>
#include <TargetPath.h>
#include <WarningDlg.h>

#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// Built in main as a second copy: another CLockFile already holds the lock for its id, and the
// offscreen screen is 1000 x 800.
class TestLensStandaloneSecond : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondCopyIsToldAndStops();
    void smallScreenIsToldAndStops();

private:
    lenstest::PerTestProgramFolder m_programFolder;
};

// A responder returning 1 answers each warning dialog, and the history is cleared, so each test
// sees only the warnings its own call shows.
void TestLensStandaloneSecond::init()
{
    m_programFolder.start();
    KavrinGUIToolkit::CWarningDlg::ClearHistory();
    KavrinGUIToolkit::CWarningDlg::SetResponder(
        [](const KavrinGUIToolkit::CWarningDlg::Shown &) { return 1; });
}

void TestLensStandaloneSecond::cleanup()
{
    // The responder is reset to empty so it does not stay installed past this test.
    KavrinGUIToolkit::CWarningDlg::SetResponder({});
    m_programFolder.stop();
}

void TestLensStandaloneSecond::secondCopyIsToldAndStops()
{
    // The first copy in main holds the lock, so isRunning reports true here.
    auto *app = qobject_cast<CKavrinApplication *>(QCoreApplication::instance());
    QVERIFY(app->isRunning());
    const QList<KavrinGUIToolkit::CWarningDlg::Shown> shown =
        KavrinGUIToolkit::CWarningDlg::History();
    // History was cleared in init, so this single entry comes from the isRunning call above.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Warn"));
    QCOMPARE(shown.first().text, QStringLiteral("Software is already running."));
}

void TestLensStandaloneSecond::smallScreenIsToldAndStops()
{
    // The offscreen configuration from main makes the screen 1000 pixels wide, below 1024, so
    // checkResolution returns true and shows one warning.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1000, 800));
    auto *app = qobject_cast<CKavrinApplication *>(QCoreApplication::instance());
    QVERIFY(app->checkResolution());
    const QList<KavrinGUIToolkit::CWarningDlg::Shown> shown =
        KavrinGUIToolkit::CWarningDlg::History();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Warn"));
    QCOMPARE(shown.first().text, QStringLiteral("The least resolution is 1024*768."));
}

int main(int argc, char *argv[])
{
    // Set before the application object exists, since the platform plug-in is chosen when it is
    // built; the config file sets the small screen.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LENS_SMALL_SCREEN);
    // The application reads its program folder while it is constructed.
    QTemporaryDir programFolder;
    KavrinGUIToolkit::SetTargetPath(programFolder.path());
    QTemporaryDir lockFolder;
    const QString id = QStringLiteral("PendrikSecondTest");
    // The first copy, still running.
    KavrinGUIToolkit::CLockFile first(CKavrinApplication::lockFilePath(id, lockFolder.path()));
    // Without the lock held here the application would not start as a second copy, so main gives
    // up with exit code 1.
    if (first.acquire() != KavrinGUIToolkit::CLockFile::State::Held)
        return 1;
    // Same id and lock folder as the first copy, so its own lock finds the file held elsewhere.
    CKavrinApplication app(argc, argv, id, lockFolder.path());
    TestLensStandaloneSecond test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lens_standalone_second.moc"
