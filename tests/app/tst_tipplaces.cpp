// Where the tip of a refused value stands in the program's own forms, in
// the language of the run (VARNEL_TEST_LANGUAGE: this test runs once in
// English and once in Chinese, whose texts give the tips other widths):
// beside its field, within a row of it, over no other input and not over
// the label that names the field.

#include "PickingSupport.h"
#include "TipPlace.h"

#include <AddDeviceWidget.h>
#include <AddStandWidget.h>
#include <CalculateManagerWidget.h>
#include <StorageCalculatorWidget.h>
#include <ToolTip.h>
#include <ToolsApplication.h>
#include <WarningDlg.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using KavrinGUIToolkit::CToolTip;

namespace {

int languageOfRun()
{
    return qEnvironmentVariableIntValue("VARNEL_TEST_LANGUAGE") == 1 ? 1 : 0;
}

template <typename T> T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QString describeTip()
{
    const QWidget *tip = tipplace::shownTip();
    return tip ? tipplace::describe(tip->frameGeometry()) : QStringLiteral("none");
}

} // namespace

class TestTipPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void customBitRateTipStandsJustAboveItsField_data();
    void customBitRateTipStandsJustAboveItsField();
    void hotSpareTipStandsBesideItsField_data();
    void hotSpareTipStandsBesideItsField();
    void accessoryCountTipLeavesItsLabelInSight();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestTipPlaces::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>();
    picking::useDemoFolder(*m_folder, languageOfRun());
    // The program's own font: the widths of its texts decide where a tip
    // finds room.
    kiv::ToolsApplication::setDefaultFont();
}

void TestTipPlaces::init()
{
    CToolTip::HideTipImmediately();
    KavrinGUIToolkit::CWarningDlg::SetResponder([](const auto &) { return 1; });
}

void TestTipPlaces::cleanup()
{
    CToolTip::HideTipImmediately();
    KavrinGUIToolkit::CWarningDlg::SetResponder({});
}

void TestTipPlaces::customBitRateTipStandsJustAboveItsField_data()
{
    // The custom field and the inputs of the row above it. The dialog's
    // rows lie closer together than a tip is high, the field's list of rates
    // stands left of it and the dialog's edge right of it, so no place
    // within a row of the field is free: the tip stands just above it, over
    // that row alone.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("rowAbove");
    QTest::newRow("main stream: over the device count at most")
        << QStringLiteral("combMainStream") << QStringLiteral("edtMainStream")
        << QStringList{QStringLiteral("edtDevCount")};
    QTest::newRow("sub stream: over the main stream's row at most")
        << QStringLiteral("combSubStream") << QStringLiteral("edtSubStream")
        << QStringList{QStringLiteral("combMainStream"), QStringLiteral("edtMainStream")};
}

void TestTipPlaces::customBitRateTipStandsJustAboveItsField()
{
    QFETCH(QString, combo);
    QFETCH(QString, field);
    QFETCH(QStringList, rowAbove);

    kiv::AddDeviceWidget dialog(QStringLiteral("Site"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both custom fields show, as when the planner customises both rates.
    for (const char *name : {"combMainStream", "combSubStream"}) {
        auto *box = child<QComboBox>(&dialog, name);
        box->setCurrentIndex(box->count() - 1);
    }
    auto *edit = dialog.findChild<QLineEdit *>(field);
    QVERIFY(edit && edit->isVisible());
    QVERIFY(dialog.findChild<QComboBox *>(combo)->isVisible());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("20"));
    QCOMPARE(edit->text(), QStringLiteral("20"));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

    QVERIFY(CToolTip::IsShowing());
    QCOMPARE(CToolTip::LastPosition(), edit->mapToGlobal(QPoint(0, 0)));
    const QRect at = tipplace::onScreen(edit);
    QRect mayCover;
    for (const QString &name : std::as_const(rowAbove))
        mayCover |= tipplace::onScreen(dialog.findChild<QWidget *>(name));
    const QString fault = tipplace::notBeside(at, &dialog, mayCover);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Just above it, its left edge on the field's as far as the dialog
    // lets it.
    const QRect tip = tipplace::shownTip()->frameGeometry();
    QVERIFY2(tip.bottom() < at.top() && at.top() - tip.bottom() <= 3, qPrintable(describeTip()));
    QVERIFY2(tip.left() <= at.left(), qPrintable(describeTip()));
}

void TestTipPlaces::hotSpareTipStandsBesideItsField_data()
{
    // The pane at the width the main window gives it at its start size and
    // maximised on the tests' screen.
    QTest::addColumn<int>("width");
    QTest::newRow("start size") << 1006;
    QTest::newRow("maximised") << 1262;
}

void TestTipPlaces::hotSpareTipStandsBesideItsField()
{
    QFETCH(int, width);
    kiv::CalculateManagerWidget pane;
    pane.resize(width, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QWidget *storage = pane.storageCalculator();
    // CVR with RAID disks: the RAID group and hot spare fields show, and
    // the result table below them holds nothing to edit.
    child<QComboBox>(storage, "combStorageDeviceClass")->setCurrentIndex(1);
    child<QComboBox>(storage, "combHDDType")->setCurrentIndex(1);
    auto *spares = child<QLineEdit>(storage, "edtHotspare");
    auto *groups = child<QLineEdit>(storage, "edtRaidGroup");
    spares->setText(QStringLiteral("1"));
    groups->selectAll();
    QTest::keyClicks(groups, QStringLiteral("3"));

    QVERIFY(CToolTip::IsShowing());
    QCOMPARE(CToolTip::LastPosition(), spares->mapToGlobal(QPoint(0, 0)));
    const QString fault = tipplace::notBeside(tipplace::onScreen(spares), &pane);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestTipPlaces::accessoryCountTipLeavesItsLabelInSight()
{
    kiv::AddStandWidget dialog(QStringLiteral("KC-B21"), 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *count = child<QLineEdit>(&dialog, "edtCount");
    count->setFocus();
    count->selectAll();
    QTest::keyClick(count, Qt::Key_Backspace);
    QCOMPARE(count->text(), QString());
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

    QVERIFY(CToolTip::IsShowing());
    QCOMPARE(CToolTip::CurrentText(), languageOfRun() == 1
                                          ? QStringLiteral("数量范围 [1~1000]")
                                          : QStringLiteral("Number Range [1~1000]"));
    const QRect field = tipplace::onScreen(count);
    const QLabel *label = tipplace::labelOf(field, &dialog);
    QVERIFY(label);
    const QString fault = tipplace::notBeside(field, &dialog);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(TestTipPlaces)
#include "tst_tipplaces.moc"
