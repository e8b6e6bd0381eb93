// The stand-alone calculator's application as the first copy starts it.
#include "LensTestSupport.h"

#include <CKavrinApplication.h>
#include <LockFile.h>
#include <TargetPath.h>
#include <ToolTip.h>
#include <WarningDlg.h>

#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Set in main before the tests run, so a test can rebuild the lock path the application uses; the
// pointer refers to a QTemporaryDir living in main for the whole run.
QTemporaryDir *g_lockFolder = nullptr;
QString g_applicationId;

} // namespace

// Built in main as the only copy, with its own id and lock folder and the platform's default
// screen.
class TestLensStandaloneStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstCopyRunsAndHoldsTheLock();
    void applicationLook();
    void largeScreenPasses();

private:
    lenstest::PerTestProgramFolder m_programFolder;
};

// A responder returning 1 answers any warning dialog, and the cleared history lets each test check
// that no warning was shown.
void TestLensStandaloneStart::init()
{
    m_programFolder.start();
    KavrinGUIToolkit::CWarningDlg::ClearHistory();
    KavrinGUIToolkit::CWarningDlg::SetResponder(
        [](const KavrinGUIToolkit::CWarningDlg::Shown &) { return 1; });
}

void TestLensStandaloneStart::cleanup()
{
    KavrinGUIToolkit::CWarningDlg::SetResponder({});
    m_programFolder.stop();
}

void TestLensStandaloneStart::firstCopyRunsAndHoldsTheLock()
{
    auto *app = qobject_cast<CKavrinApplication *>(QCoreApplication::instance());
    QVERIFY(app);
    QCOMPARE(app->applicationId(), g_applicationId);
    // No other copy holds the lock, so isRunning reports false and shows no warning.
    QVERIFY(!app->isRunning());
    QVERIFY(KavrinGUIToolkit::CWarningDlg::History().isEmpty());
    // A second start would find the id taken.
    KavrinGUIToolkit::CLockFile second(
        CKavrinApplication::lockFilePath(g_applicationId, g_lockFolder->path()));
    // The application holds the lock for its id, so even another CLockFile in this same process
    // finds it HeldElsewhere.
    QCOMPARE(second.acquire(), KavrinGUIToolkit::CLockFile::State::HeldElsewhere);
}

void TestLensStandaloneStart::applicationLook()
{
    // The application sets Arial 9 as its font and a 10-point tooltip font.
    QCOMPARE(QApplication::font().family(), QStringLiteral("Arial"));
    QCOMPARE(QApplication::font().pointSize(), 9);
    QCOMPARE(KavrinGUIToolkit::CToolTip::Font().pointSize(), 10);
    // The window's close confirmation quits, not the last window closing.
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    // The toolkit's style when the style factory knows it, else Fusion.
    const QString style = QApplication::style()->name().toLower();
    // The style name is compared in lower case; on failure the message shows the name found.
    QVERIFY2(style == QLatin1String("ckavrinstyle") || style == QLatin1String("fusion"),
             qPrintable(style));
}

void TestLensStandaloneStart::largeScreenPasses()
{
    auto *app = qobject_cast<CKavrinApplication *>(QCoreApplication::instance());
    // On a screen of at least 1024 x 768 checkResolution returns false and shows no warning.
    QVERIFY(!app->checkResolution());
    QVERIFY(KavrinGUIToolkit::CWarningDlg::History().isEmpty());
}

int main(int argc, char *argv[])
{
    // The application reads its program folder while it is constructed.
    QTemporaryDir programFolder;
    // The program folder must be set before the application is constructed, since it is read then.
    KavrinGUIToolkit::SetTargetPath(programFolder.path());
    QTemporaryDir lockFolder;
    g_lockFolder = &lockFolder;
    g_applicationId = QStringLiteral("PendrikStartTest");
    // The lock for g_applicationId is taken in lockFolder, which firstCopyRunsAndHoldsTheLock
    // rebuilds through the globals.
    CKavrinApplication app(argc, argv, g_applicationId, lockFolder.path());
    TestLensStandaloneStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lens_standalone_start.moc"
