// What the platform part gives every program: the program folder that file
// names are taken against, one instance of a singleton however many threads
// ask for it first, and text in a named encoding turned to Unicode.
#include <TargetPath.h>
#include <TextConvert.h>
#include <UiSingleton.h>

#include <QThread>
#include <QtTest>

#include <atomic>

using namespace KavrinGUIToolkit;

namespace {

std::atomic<int> g_constructed{0};

class SlowToBuild : public CUiSingleton<SlowToBuild>
{
public:
    SlowToBuild()
    {
        ++g_constructed;
        // Widen the window in which a second thread could slip through.
        QThread::msleep(20);
    }
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void targetPathEndsInSeparator_data();
    void targetPathEndsInSeparator();
    void singletonRacedFromEightThreadsConstructsOnce();
    void convertToUnicode();
};

void TestPlatform::targetPathEndsInSeparator_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder without separator")
        << QStringLiteral("/tmp/prog") << QStringLiteral("/tmp/prog/");
    QTest::newRow("folder with separator")
        << QStringLiteral("/tmp/prog/") << QStringLiteral("/tmp/prog/");
}

void TestPlatform::targetPathEndsInSeparator()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    SetTargetPath(folder);
    QCOMPARE(GetTargetPath(), expected);
    QCOMPARE(GetTargetPathFile(QStringLiteral("Setup.xml")),
             expected + QStringLiteral("Setup.xml"));
    SetTargetPath(QString());
    QCOMPARE(GetTargetPath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

void TestPlatform::singletonRacedFromEightThreadsConstructsOnce()
{
    std::atomic<bool> go{false};
    std::atomic<SlowToBuild *> seen[8];
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        seen[i] = nullptr;
        threads << QThread::create([&go, &seen, i] {
            while (!go.load())
                QThread::yieldCurrentThread();
            seen[i] = SlowToBuild::GetInstance();
        });
        threads.last()->start();
    }
    go = true;
    for (QThread *t : threads) {
        QVERIFY(t->wait(10000));
        delete t;
    }
    QCOMPARE(g_constructed.load(), 1);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(seen[i].load(), SlowToBuild::GetInstance());
}

void TestPlatform::convertToUnicode()
{
    QCOMPARE(ConvertToUnicode("Stroage 存储"), QStringLiteral("Stroage 存储"));
    QCOMPARE(ConvertToUnicode("\xd6\xd0", "GB2312"), QStringLiteral("中"));
    QCOMPARE(ConvertToUnicode(nullptr), QString());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
