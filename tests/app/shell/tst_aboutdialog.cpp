// The program's About box: its name, version and build number, and OK.

#include <CDlgAbout.h>
#include <DlgAbout.h>

#include "ProgramFolder.h"
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <QtTest>

// The folder is made once for all slots in initTestCase, not for each one.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_folder = std::make_unique<ProgramFolder>(); }
    void cleanupTestCase() { m_folder.reset(); }
    void showsNameAndVersion();
    void buildNumberFromDate_data();
    void buildNumberFromDate();
    void okAccepts();
    void eachAboutBoxKeepsItsOwnForm();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestAboutDialog::showsNameAndVersion()
{
    kiv::CDlgAbout dlg;
    QCOMPARE(dlg.GetTitle(), QStringLiteral("About"));
    QCOMPARE(dlg.size(), QSize(520, 200));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("Name:"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("label_3"))->text(),
             QStringLiteral("Vivureri Rize"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("label_5"))->text(),
             QStringLiteral("Version:"));
    const QString version = dlg.findChild<QLabel *>(QStringLiteral("pLabelAbout"))->text();
    QVERIFY2(version.startsWith(QLatin1String(" v1.0.0.1 Build")), qPrintable(version));
    // The build number is the date of the build.
    const QString digits = version.mid(int(qstrlen(" v1.0.0.1 Build")));
    QVERIFY(QDate::fromString(digits, QStringLiteral("yyyyMMdd")).isValid());
    QCOMPARE(digits.toUInt(), kiv::CDlgAbout::getBuildNumber());

    auto *icon = dlg.findChild<QPushButton *>(QStringLiteral("pushButton"));
    // The icon is a 32 by 32 push button that never takes focus.
    QCOMPARE(icon->size(), QSize(32, 32));
    QVERIFY(!icon->icon().isNull());
    QCOMPARE(icon->focusPolicy(), Qt::NoFocus);
    auto *ok = dlg.findChild<QPushButton *>(QStringLiteral("m_pOkBtn"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->focusPolicy(), Qt::NoFocus);
}

// The stamps follow the "Mmm dd yyyy" form of the C __DATE__ macro, with the day padded by a
// space; a good stamp maps to year*10000 + month*100 + day, so "Jan  5 2015" gives 20150105, and
// one it cannot read gives 0.
void TestAboutDialog::buildNumberFromDate_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<uint>("number");
    QTest::newRow("May 20 2014 is 20140520") << QStringLiteral("May 20 2014") << 20140520u;
    QTest::newRow("a single-digit day is padded") << QStringLiteral("Jan  5 2015") << 20150105u;
    QTest::newRow("the last day of a year") << QStringLiteral("Dec 31 1999") << 19991231u;
    QTest::newRow("a month name of another form is no date") << QStringLiteral("MAY 20 2014") << 0u;
    QTest::newRow("a short stamp is no date") << QStringLiteral("May 20") << 0u;
}

void TestAboutDialog::buildNumberFromDate()
{
    QFETCH(QString, stamp);
    QFETCH(uint, number);
    QCOMPARE(kiv::CDlgAbout::buildNumberFromDate(stamp), number);
}

void TestAboutDialog::okAccepts()
{
    kiv::CDlgAbout dlg;
    // exec() blocks in its own loop; the zero timer fires inside it and clicks OK, and exec() then
    // returns 1 for Accepted.
    QTimer::singleShot(0, &dlg, [&dlg] {
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("m_pOkBtn")), Qt::LeftButton);
    });
    QCOMPARE(dlg.exec(), 1);
}

void TestAboutDialog::eachAboutBoxKeepsItsOwnForm()
{
    // The lens library's about box has a form of the same name as the
    // program's: a program holding both (the window gallery does) builds
    // each with its own.
    kiv::CDlgAbout program;
    ::CDlgAbout lens;
    // Both classes are named CDlgAbout, one in kiv and the other in the global namespace, and each
    // must show its own labels.
    QCOMPARE(program.findChild<QLabel *>(QStringLiteral("label_3"))->text(),
             QStringLiteral("Vivureri Rize"));
    QVERIFY(program.findChild<QLabel *>(QStringLiteral("pLabelAbout")));
    QVERIFY(!program.findChild<QLabel *>(QStringLiteral("pLabelAboutLens")));
    QCOMPARE(lens.findChild<QLabel *>(QStringLiteral("label_3"))->text(),
             QStringLiteral("Pendrik"));
    QCOMPARE(lens.findChild<QLabel *>(QStringLiteral("pLabelAboutLens"))->text(),
             ::CDlgAbout::versionText());
    // The global-namespace box has no pushButton child.
    QVERIFY(!lens.findChild<QPushButton *>(QStringLiteral("pushButton")));
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
