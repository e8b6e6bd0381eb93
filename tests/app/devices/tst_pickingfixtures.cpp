// The parameter sheet, the filter trees and the device filter over a small
// catalogue built for their edge cases (tests/data/catalogue/picking.sql
// with tests/data/filterconfig/picking.xml).

#include <AddDeviceWidget.h>
#include <DeviceParamWidget.h>
#include <ParamModel.h>

#include "CatalogueFixture.h"
#include "PickingSupport.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTreeView>
#include <QtTest>

using kiv::AddDeviceWidget;
using kiv::ParamModel;

namespace {

// Reads only the top-level rows of the dialog's devTreeView, column 0, so the list keeps the order
// the tree shows and ignores any child rows.
QStringList shownTypes(const AddDeviceWidget &dialog)
{
    const QAbstractItemModel *model =
        dialog.findChild<QTreeView *>(QStringLiteral("devTreeView"))->model();
    QStringList types;
    for (int r = 0; r < model->rowCount(); ++r)
        types << model->index(r, 0).data().toString();
    return types;
}

// Searches three levels: each heading row h, each group under it g, then each value under a group
// whose text equals @p group exactly. It returns the first match in that order, or nullptr if
// there is none. An empty @p group matches only groups whose text is empty.
QStandardItem *valueItem(ParamModel *model, const QString &group, const QString &value)
{
    for (int h = 0; h < model->rowCount(); ++h) {
        for (int g = 0; g < model->item(h)->rowCount(); ++g) {
            QStandardItem *groupItem = model->item(h)->child(g);
            if (groupItem->text() != group)
                continue;
            for (int v = 0; v < groupItem->rowCount(); ++v) {
                if (groupItem->child(v)->text() == value)
                    return groupItem->child(v);
            }
        }
    }
    return nullptr;
}

// Lists the text of the direct children only, in row order. The comparisons below therefore fail
// if an item moves or gains a sibling.
QStringList childTexts(const QStandardItem *parent)
{
    QStringList texts;
    for (int r = 0; r < parent->rowCount(); ++r)
        texts << parent->child(r)->text();
    return texts;
}

} // namespace

class TestPickingFixtures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hideListHidesHeadingsByNameAndTheRestByCode();
    void groupWithEveryValueHiddenKeepsItsModeItem();
    void rangeValuesOfEveryShape();
    void sheetShowsMarkupAsText();
    void filterSelections_data();
    void filterSelections();
    void dvrNamedTwiceIsListedOnceAndPassesTheFilter();
    void nvrsAmongTheDvrsShowOnlyAfterAFilterRun();
    void groupsBeyondTheWorkingListsTakeNoPart();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

// The folder, parameter codes, renamed filter config and database are set up once for every test
// in this class. The tests only tick items and never write to the catalogue, so they can share it.
void TestPickingFixtures::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>();
    QVERIFY(m_folder->copyFromBuild({"ParamCode.xml"}));
    QVERIFY(m_folder->copyFixture(QStringLiteral("filterconfig/picking.xml"),
                                  QStringLiteral("FilterConfig.xml")));
    QVERIFY(CatalogueFixture::build(m_folder->file(QStringLiteral("Task_EN.db")),
                                    {QStringLiteral("picking.sql")}));
    // The tests reach the catalogue through the TaskDataBase singleton, so it must be open on this
    // folder's Task_EN.db and not on some other copy.
    QVERIFY(kiv::TaskDataBase::GetInstance()->isOpen());
    QCOMPARE(kiv::TaskDataBase::GetInstance()->dbPath(),
             m_folder->file(QStringLiteral("Task_EN.db")));
}

void TestPickingFixtures::hideListHidesHeadingsByNameAndTheRestByCode()
{
    ParamModel model;
    model.loadParams(0);
    QStringList headings;
    for (int r = 0; r < model.rowCount(); ++r)
        headings << model.item(r)->text();
    // The last heading's markup must stay literal text in the heading; a rich-text reading would
    // drop the tags.
    QCOMPARE(headings, (QStringList{QStringLiteral("Ordering"), QStringLiteral("Image"),
                                    QStringLiteral("Video"), QStringLiteral("A<b>B</b> & C")}));
    // A group is hidden by its code, not its name.
    QCOMPARE(
        childTexts(model.item(1)),
        (QStringList{QStringLiteral("Sensor"), QStringLiteral("Zoom"), QStringLiteral("Ranges")}));
}

void TestPickingFixtures::groupWithEveryValueHiddenKeepsItsModeItem()
{
    ParamModel model;
    model.loadParams(0);
    // Zoom is the second group under the Image heading (row 1). Every value it lists is hidden,
    // yet the group stays with only its Any One item.
    const QStandardItem *zoom = model.item(1)->child(1);
    QCOMPARE(zoom->text(), QStringLiteral("Zoom"));
    QCOMPARE(childTexts(zoom), QStringList{QStringLiteral("Any One")});
}

void TestPickingFixtures::rangeValuesOfEveryShape()
{
    ParamModel model;
    model.loadParams(0);
    // Odd range shapes must survive loading: an open left end, a bare number, three parts and a
    // plain word. They keep the order the catalogue gives them.
    QCOMPARE(
        childTexts(model.item(1)->child(2)),
        (QStringList{QStringLiteral("Any One"), QStringLiteral("mm~8mm"), QStringLiteral("4"),
                     QStringLiteral("1~2~3"), QStringLiteral("4mm~8mm"), QStringLiteral("Auto")}));

    // The sheet must still render a model whose values take these shapes without failing.
    kiv::DeviceParamWidget sheet;
    QVERIFY(sheet.showDeviceParams(0, QStringLiteral("CAM-A")));
}

void TestPickingFixtures::sheetShowsMarkupAsText()
{
    const QString type = QStringLiteral("CAM<b>1</b> & 2");
    kiv::DeviceParamWidget sheet;
    QVERIFY(sheet.showDeviceParams(0, type));
    QTextDocument *document = sheet.findChild<QTextEdit *>(QStringLiteral("textEdit"))->document();
    // The first block must carry the type exactly as given, tags and ampersand included.
    QCOMPARE(document->firstBlock().text(), QStringLiteral("Device Type: ") + type);
    QString all = document->toPlainText();
    QVERIFY2(all.contains(QStringLiteral("A<b>B</b> & C")), qPrintable(all));
    QVERIFY(all.contains(QStringLiteral("<i>group</i>")));
    // The entity must appear as typed, not turned into the character it names.
    QVERIFY(all.contains(QStringLiteral("<u>v</u>&lt;;")));
    // Nothing of the model's name turned bold or into another element.
    for (QTextBlock::iterator it = document->firstBlock().begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Only fragments of the first block that hold the model's name are checked for weight.
        if (fragment.text().contains(QLatin1String("CAM")))
            QVERIFY(fragment.charFormat().fontWeight() != QFont::Bold);
    }
}

void TestPickingFixtures::filterSelections_data()
{
    // Each row gives the values to tick, whether the Compression group's Whether to satisfy item
    // is ticked, and the device types expected in list order.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("satisfyAll");
    QTest::addColumn<QStringList>("expected");
    const QString h264 = QStringLiteral("H.264");
    const QString h265 = QStringLiteral("H.265");
    QTest::newRow("a model naming a code twice is listed once")
        << QStringList{h264} << false
        << QStringList{QStringLiteral("CAM-A"), QStringLiteral("CAM-B"), QStringLiteral("CAM-D")};
    QTest::newRow("either of two values")
        << QStringList{h264, h265} << false
        << QStringList{QStringLiteral("CAM-A"), QStringLiteral("CAM-B"), QStringLiteral("CAM-D")};
    // CAM-A alone carries both codes. A model that names one code on two rows must not count as
    // having both.
    QTest::newRow("both values: two rows of one code are not two codes")
        << QStringList{h264, h265} << true << QStringList{QStringLiteral("CAM-A")};
    QTest::newRow("a value no model carries empties the list")
        << QStringList{QStringLiteral("1 CMOS")} << false << QStringList{};
    QTest::newRow("a range value")
        << QStringList{QStringLiteral("4mm~8mm")} << false << QStringList{QStringLiteral("CAM-A")};
}

void TestPickingFixtures::filterSelections()
{
    QFETCH(QStringList, values);
    QFETCH(bool, satisfyAll);
    QFETCH(QStringList, expected);
    AddDeviceWidget dialog(QStringLiteral("Site"));
    ParamModel *model = dialog.paramModelOfTab(AddDeviceWidget::IpcTab);
    // The satisfy-all item is ticked before any value, so every filter run that a value tick
    // starts already requires all values.
    if (satisfyAll) {
        QStandardItem *all =
            valueItem(model, QStringLiteral("Compression"), QStringLiteral("Whether to satisfy"));
        QVERIFY(all);
        all->setCheckState(Qt::Checked);
    }
    for (const QString &value : std::as_const(values)) {
        // The value is looked up first under a group with empty text, then under each group name
        // in heading and group order. A value found under two groups resolves to the first.
        QStandardItem *item = valueItem(model, QString(), value);
        for (int h = 0; !item && h < model->rowCount(); ++h) {
            for (int g = 0; !item && g < model->item(h)->rowCount(); ++g)
                item = valueItem(model, model->item(h)->child(g)->text(), value);
        }
        QVERIFY2(item, qPrintable(value));
        item->setCheckState(Qt::Checked);
    }
    // Ticking alone reruns the filter: no button is pressed before the list is read.
    QCOMPARE(shownTypes(dialog), expected);
}

void TestPickingFixtures::dvrNamedTwiceIsListedOnceAndPassesTheFilter()
{
    AddDeviceWidget dialog(QStringLiteral("Site"));
    // The tab widget is found by its object name as spelled in the form.
    dialog.findChild<QTabWidget *>(QStringLiteral("pararmTabWidget"))
        ->setCurrentIndex(AddDeviceWidget::DvrTab);
    // DVR-N is left out of the list as the tab opens, although it is on the DVR tab.
    QCOMPARE(shownTypes(dialog), (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B")}));
    QStandardItem *four = valueItem(dialog.paramModelOfTab(AddDeviceWidget::DvrTab),
                                    QStringLiteral("Channels"), QStringLiteral("4ch"));
    QVERIFY(four);
    // Ticking 4ch runs the filter, and both DVRs still pass, each listed once.
    four->setCheckState(Qt::Checked);
    QCOMPARE(shownTypes(dialog), (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B")}));
}

void TestPickingFixtures::nvrsAmongTheDvrsShowOnlyAfterAFilterRun()
{
    AddDeviceWidget dialog(QStringLiteral("Site"));
    dialog.findChild<QTabWidget *>(QStringLiteral("pararmTabWidget"))
        ->setCurrentIndex(AddDeviceWidget::DvrTab);
    QStandardItem *eight = valueItem(dialog.paramModelOfTab(AddDeviceWidget::DvrTab),
                                     QStringLiteral("Channels"), QStringLiteral("8ch"));
    QVERIFY(eight);
    eight->setCheckState(Qt::Checked);
    // Only a filter run brings DVR-N into the list.
    QCOMPARE(shownTypes(dialog), QStringList{QStringLiteral("DVR-N")});
    eight->setCheckState(Qt::Unchecked);
    // Unticking runs the filter again with nothing ticked, and now all three pass, DVR-N included.
    QCOMPARE(shownTypes(dialog), (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B"),
                                              QStringLiteral("DVR-N")}));
    // Reset lists the class as it opened.
    dialog.findChild<QPushButton *>(QStringLiteral("btnReset"))->click();
    QCOMPARE(shownTypes(dialog), (QStringList{QStringLiteral("DVR-A"), QStringLiteral("DVR-B")}));
}

void TestPickingFixtures::groupsBeyondTheWorkingListsTakeNoPart()
{
    AddDeviceWidget dialog(QStringLiteral("Site"));
    dialog.findChild<QTabWidget *>(QStringLiteral("pararmTabWidget"))
        ->setCurrentIndex(AddDeviceWidget::DomeTab);
    ParamModel *model = dialog.paramModelOfTab(AddDeviceWidget::DomeTab);
    // The dome parameters hold three headings. Together they carry the 270 groups collected below.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(shownTypes(dialog), (QStringList{QStringLiteral("DOME-W"), QStringLiteral("DOME-X"),
                                              QStringLiteral("DOME-Y")}));
    // Tick the value of every one of the 270 groups; the last tick runs the
    // filter.
    QList<QStandardItem *> values;
    for (int h = 0; h < model->rowCount(); ++h) {
        for (int g = 0; g < model->item(h)->rowCount(); ++g)
            values << model->item(h)->child(g)->child(1);
    }
    QCOMPARE(values.size(), 270);
    // Blocking the model's signals keeps the first 269 ticks from each starting a filter run.
    model->blockSignals(true);
    for (int i = 0; i < values.size() - 1; ++i)
        values.at(i)->setCheckState(Qt::Checked);
    model->blockSignals(false);
    // Signals are back on, so this last tick runs the filter once with all 270 values ticked. Left
    // blocked, it would leave the opening list unchanged.
    values.last()->setCheckState(Qt::Checked);
    // Groups 1 to 250 take part: DOME-W lacks group 1. Group 251 and the
    // dome list take none: DOME-Y and DOME-Z pass.
    QCOMPARE(shownTypes(dialog), (QStringList{QStringLiteral("DOME-X"), QStringLiteral("DOME-Y"),
                                              QStringLiteral("DOME-Z")}));
}

QTEST_MAIN(TestPickingFixtures)
#include "tst_pickingfixtures.moc"
