// The dialog that copies a device's record plan to others of its task: its list and ticks, the
// copy, and devices gone or a failed write.
#include <RecordPlanCopyModel.h>
#include <RecordPlanCopyWidget.h>

#include "RecordPlanFixture.h"

#include <HeaderView.h>
#include <ItemDataRole.h>
#include <TreeView.h>
#include <WarningDlg.h>

#include <QAbstractItemModelTester>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using KavrinGUIToolkit::CWarningDlg;
using kiv::RecordPlanCopyModel;
using kiv::RecordPlanCopyWidget;
using namespace recordplan;

namespace {

// The task the fixture fills in init(); every test of this file reads and writes the device file
// of this one task.
const QString kTask = QStringLiteral("Lobby");
// A plan of 24 characters, all '1'; copying() gives it to every device before setting the source,
// so a device the copy leaves alone still reads as this afterwards.
const QString kDefaultPlan(24, u'1');
// The source plan init() stores for device 0 with frequency "40"; tests that expect a copy compare
// each target's stored plan against it.
const QString kSourcePlan = QStringLiteral("000000221111111111222000");

// checkedRows fills an out-parameter, so this returns it as a value that QCOMPARE can take; the
// expectations below show the locked source row is always among the checked rows.
QVector<int> checkedRowsOf(const RecordPlanCopyModel &model)
{
    QVector<int> rows;
    model.checkedRows(rows);
    return rows;
}

// Finds the dialog's list by its object name "treeView"; if no child has that name it returns null
// and every helper that uses it would dereference null.
KavrinGUIToolkit::CTreeView *viewOf(RecordPlanCopyWidget &dialog)
{
    return dialog.findChild<KavrinGUIToolkit::CTreeView *>(QStringLiteral("treeView"));
}

// A click on the tick box of a row, as the planner ticks it.
void clickTick(RecordPlanCopyWidget &dialog, int row)
{
    // A click on the cell's centre would not toggle the tick; it has to land on the check
    // indicator, so its rectangle is worked out with the view's own style.
    KavrinGUIToolkit::CTreeView *view = viewOf(dialog);
    // Column 0 holds the tick box; visualRect is in viewport coordinates, which is why the click
    // below goes to the viewport and not to the view.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    // The option is built from the view, as the view builds its own, so the style places the
    // indicator where the view paints it.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = cell;
    // The style places a check indicator only for an option that has this feature set.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

// Clicks 8 pixels in from the left edge of section 0, halfway down the header, which is where
// these tests aim for the header's tick box; sectionViewportPosition keeps that right if the
// header has scrolled.
void clickHeaderTick(RecordPlanCopyWidget &dialog)
{
    KavrinGUIToolkit::CHeaderView *header = viewOf(dialog)->GetHeaderView();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 8, header->height() / 2));
}

} // namespace

// Each private slot is one test; QtTest runs init() before each slot and cleanup() after it, so
// every test starts from a fresh folder with six devices.
class TestRecordPlanCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsEveryDeviceWithTheSourceLocked();
    void headerTickTicksEveryTargetButNeverTheSource();
    void aTickedRowIsATarget();
    void dialogFrame();
    void copying_data();
    void copying();
    void copyingToDevicesThatAreGoneIsRefused();
    void aFailedWriteIsToldAndTheDialogStays();
    void aFileThatCannotBeReadListsNothing();

private:
    // Created in init() and reset in cleanup(), so each test has its own folder; devicePath takes
    // it to locate the task's device file.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestRecordPlanCopy::init()
{
    // The folder comes first because the addDevices and setStored calls below write into the
    // task's device file.
    m_folder = std::make_unique<ProgramFolder>();
    // Clears earlier warnings, so the expectations built on shownMessages() see only those of this
    // test.
    CWarningDlg::ClearHistory();
    // Every warning box is answered with 1 at once, so no modal box waits for a click and the test
    // never blocks.
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
    // Six devices; the fixture gives device n the type "Type-n+1" and the remark "Room n+1", as
    // the first test checks.
    addDevices(kTask, 6);
    // Device 0 gets kSourcePlan and frequency "40"; the other devices keep whatever addDevices
    // gave them.
    setStored(kTask, 0, kSourcePlan, QStringLiteral("40"));
}

void TestRecordPlanCopy::cleanup()
{
    // Undoes init() in reverse order: the responder first, then the history, and the folder last.
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

// Checks the model before any load (no source, four columns, header tick unchecked) and then after
// loading the task with device 2 as the source.
void TestRecordPlanCopy::listsEveryDeviceWithTheSourceLocked()
{
    RecordPlanCopyModel model;
    // The tester stays alive until the test returns, checking every signal and index the model
    // gives out, loadDevices included.
    QAbstractItemModelTester tester(&model);
    // -1 means no device has been loaded as the source yet.
    QCOMPARE(model.sourceIndex(), -1);
    QCOMPARE(model.columnCount(), 4);
    // Column 0's header carries a tick box of its own, read through the toolkit's
    // HeaderCheckBoxRole.
    QCOMPARE(model.headerData(0, Qt::Horizontal, KavrinGUIToolkit::HeaderCheckBoxRole).toBool(),
             true);
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Index"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Device Type"));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Remark"));
    for (int column = 0; column < 4; ++column)
        QCOMPARE(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignLeft | Qt::AlignVCenter));

    // Loading with source 2 locks row 2: the only row disabled, and the only row checked from the
    // start.
    QVERIFY(model.loadDevices(kTask, 2));
    QCOMPARE(model.sourceIndex(), 2);
    QCOMPARE(model.rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        const QStandardItem *tick = model.item(row, 0);
        QVERIFY(tick->isCheckable());
        QVERIFY(!tick->isEditable());
        QCOMPARE(tick->isEnabled(), row != 2);
        QCOMPARE(tick->checkState(), row == 2 ? Qt::Checked : Qt::Unchecked);
        // The Index column counts from 1, so row 2 shows "3".
        QCOMPARE(model.item(row, 1)->text(), QString::number(row + 1));
        QCOMPARE(model.item(row, 2)->text(), QStringLiteral("Type-%1").arg(row + 1));
        QCOMPARE(model.item(row, 3)->text(), QStringLiteral("Room %1").arg(row + 1));
        for (int column = 1; column < 4; ++column)
            QVERIFY(!model.item(row, column)->isEditable());
    }
    // Right after a load only the source is checked, so checkedRows never comes back empty once a
    // source is set.
    QCOMPARE(checkedRowsOf(model), QVector<int>{2});
}

// With device 1 as the source, the header tick toggles every target, but the source row stays
// checked and locked either way.
void TestRecordPlanCopy::headerTickTicksEveryTargetButNeverTheSource()
{
    RecordPlanCopyWidget dialog(kTask, 1);
    dialog.show();
    // Clicks go by computed geometry, so the window has to be exposed and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    RecordPlanCopyModel *model = dialog.model();

    clickHeaderTick(dialog);
    // A tick on the header checks all six rows, the source among them, and the header then reads
    // Checked.
    QCOMPARE(checkedRowsOf(*model), (QVector<int>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));

    clickHeaderTick(dialog);
    // The second tick unchecks every target; row 1 stays checked, and the header goes back to
    // Unchecked, so the locked row does not count toward its state.
    QCOMPARE(checkedRowsOf(*model), QVector<int>{1});
    QVERIFY(!model->item(1, 0)->isEnabled());
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // A click on the locked source row changes nothing.
    clickTick(dialog, 1);
    // The row is disabled, so the click cannot toggle it.
    QCOMPARE(checkedRowsOf(*model), QVector<int>{1});
}

// With device 0 as the source, ticks on rows 3 and 5 make those two targets, and a second tick on
// row 3 takes it off again.
void TestRecordPlanCopy::aTickedRowIsATarget()
{
    RecordPlanCopyWidget dialog(kTask, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickTick(dialog, 3);
    clickTick(dialog, 5);
    // Checked rows come back in row order, with the source row 0 first.
    QCOMPARE(checkedRowsOf(*dialog.model()), (QVector<int>{0, 3, 5}));
    // Some but not all targets: the header shows it.
    QCOMPARE(dialog.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(),
             int(Qt::PartiallyChecked));
    clickTick(dialog, 3);
    QCOMPARE(checkedRowsOf(*dialog.model()), (QVector<int>{0, 5}));
}

// The dialog is never shown here; size, title and model are fixed by construction.
void TestRecordPlanCopy::dialogFrame()
{
    RecordPlanCopyWidget dialog(kTask, 0);
    // The dialog gets this fixed size of 480 by 400 at construction, before it is ever shown.
    QCOMPARE(dialog.size(), QSize(480, 400));
    QVERIFY(dialog.GetCloseBtn()->isVisibleTo(&dialog));
    // The title bar shows the form's title (the English catalogue's "Copy
    // Record Plan"; the bare source text here, with no catalogue loaded).
    QCOMPARE(dialog.GetSetUpUiWidget()->windowTitle(), QStringLiteral("RecordPlanCopyWidget"));
    QCOMPARE(dialog.GetTitle(), dialog.GetSetUpUiWidget()->windowTitle());
    // The view shows the same model the dialog returns, so what the tests read through model() is
    // what the clicks changed.
    QCOMPARE(viewOf(dialog)->model(), dialog.model());
    // True because init() left a device file that can be read.
    QVERIFY(dialog.devicesLoaded());
}

// The value "-" in sourcePlan or sourceFren means copying() removes that element from the source's
// entry; a -1 in ticked means a tick on the header, not on a row.
void TestRecordPlanCopy::copying_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QVector<int>>("ticked");
    QTest::addColumn<QString>("sourcePlan"); // "-": no element
    QTest::addColumn<QString>("sourceFren"); // "-": no element
    // The devices that should end with the source's values; each other device that is not the
    // source must keep the defaults copying() gave it.
    QTest::addColumn<QVector<int>>("copiedTo");
    // Each message is a warning as shownMessages() reports it, a kind and the text joined by '|'.
    QTest::addColumn<QStringList>("messages");
    // Rows 2 and 4 are the devices numbered 3 and 5 in the Index column.
    QTest::newRow("ticking devices 3 and 5 while editing device 1 writes to those two only")
        << 0 << QVector<int>{2, 4} << kSourcePlan << QStringLiteral("40") << QVector<int>{2, 4}
        << QStringList();
    // Source 3; the header tick checks all rows, so the other five devices receive the plan.
    QTest::newRow("the header tick copies to every other device")
        << 3 << QVector<int>{-1} << kSourcePlan << QStringLiteral("40")
        << QVector<int>{0, 1, 2, 4, 5} << QStringList();
    // Nothing ticked: confirming still accepts, no device changes, and no message is shown.
    QTest::newRow("nothing ticked writes nothing and accepts")
        << 0 << QVector<int>() << kSourcePlan << QStringLiteral("40") << QVector<int>()
        << QStringList();
    // The message says "Device 1", the source 0 counted from 1; device 1 gets the plan and keeps
    // its frequency of "100".
    QTest::newRow("a source without a frequency copies its plan only")
        << 0 << QVector<int>{1} << kSourcePlan << QStringLiteral("-") << QVector<int>{1}
        << QStringList{QStringLiteral("Info|Device 1 has no stored event frequency; the other "
                                      "devices keep theirs.")};
    QTest::newRow("a source without a plan copies its frequency only")
        << 0 << QVector<int>{1} << QStringLiteral("-") << QStringLiteral("40") << QVector<int>{1}
        << QStringList{QStringLiteral("Info|Device 1 has no stored record plan; the other "
                                      "devices keep theirs.")};
    // "12x" is neither 24 characters long nor digits only, and the copy still writes it byte for
    // byte.
    QTest::newRow("a malformed plan is copied as it is stored")
        << 5 << QVector<int>{0} << QStringLiteral("12x") << QStringLiteral("35") << QVector<int>{0}
        << QStringList();
}

void TestRecordPlanCopy::copying()
{
    QFETCH(int, source);
    QFETCH(QVector<int>, ticked);
    QFETCH(QString, sourcePlan);
    QFETCH(QString, sourceFren);
    QFETCH(QVector<int>, copiedTo);
    QFETCH(QStringList, messages);
    // Targets start with a plan and frequency of their own.
    for (int device = 0; device < 6; ++device)
        setStored(kTask, device, kDefaultPlan, QStringLiteral("100"));
    {
        // The source's values, or no element at all.
        const QString path = devicePath(*m_folder, kTask);
        // With both values present, a plain store is all the source needs.
        if (sourcePlan != QLatin1String("-") && sourceFren != QLatin1String("-")) {
            setStored(kTask, source, sourcePlan, sourceFren);
        } else {
            // The "-" is stored as a real value first, so that its element can then be found in
            // the file and cut out as text.
            setStored(kTask, source, sourcePlan, sourceFren);
            QByteArray bytes = ProgramFolder::readAll(path);
            // Only one tag is cut; when sourcePlan is "-" the plan element goes, otherwise the
            // frequency element.
            const QByteArray tag = sourcePlan == QLatin1String("-") ? "RecordPlan" : "EventFren";
            const QByteArray element = "<" + tag + ">-</" + tag + ">";
            // Exactly one match: the replace below would also strip the element from any other
            // device that stored "-".
            QVERIFY(bytes.count(element) == 1);
            bytes.replace(element, QByteArray());
            QVERIFY(ProgramFolder::write(path, bytes));
        }
    }
    // When the source has no element, targets keep their own value, so the expectation falls back
    // to the default; for the row without a frequency, fren is "100" and the plan is kSourcePlan.
    const QString plan = sourcePlan == QLatin1String("-") ? kDefaultPlan : sourcePlan;
    const QString fren = sourceFren == QLatin1String("-") ? QStringLiteral("100") : sourceFren;

    RecordPlanCopyWidget dialog(kTask, source);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Ticks are made in the data's order; ticking the same row twice would take it off again.
    for (int row : ticked) {
        if (row < 0)
            clickHeaderTick(dialog);
        else
            clickTick(dialog, row);
    }
    // The spy is in place before the click; the count is checked right after it, so the accept
    // happens during the click.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(shownMessages(), messages);
    // The source is skipped; in the "-" rows its entry has no element to compare.
    for (int device = 0; device < 6; ++device) {
        if (device == source)
            continue;
        // Any device not listed in copiedTo must read as before the copy.
        const bool target = copiedTo.contains(device);
        QCOMPARE(storedPlan(kTask, device), target ? plan : kDefaultPlan);
        QCOMPARE(storedFren(kTask, device), target ? fren : QStringLiteral("100"));
    }
}

// Three targets are ticked, then two of them are removed from the file while the dialog is still
// open; confirming must change nothing at all.
void TestRecordPlanCopy::copyingToDevicesThatAreGoneIsRefused()
{
    RecordPlanCopyWidget dialog(kTask, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickTick(dialog, 1);
    clickTick(dialog, 4);
    clickTick(dialog, 5);
    {
        // The last two devices are deleted behind the dialog's back.
        TaskDeviceFile file(kTask);
        QVERIFY(file.removeDevice(5));
        QVERIFY(file.removeDevice(4));
    }
    // Taken after the removals, so the comparison at the end shows that confirming wrote nothing.
    const QByteArray before = ProgramFolder::readAll(devicePath(*m_folder, kTask));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    // The list no longer shows the task as stored: nothing is copied, not
    // even to device 2, which is still there.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The dialog reports that it refused because the devices moved, not because a write failed.
    QVERIFY(dialog.refusedAsMoved());
    QCOMPARE(shownMessages(),
             QStringList{QStringLiteral(
                 "Warn|The record plan was not copied.\nThe task's devices were changed outside "
                 "this window: device 5 (Type-5) is no longer what the window shows. Nothing was "
                 "changed.\nThe devices are shown again as they are stored.")});
    // Byte for byte the same: not even the target that still exists was written.
    QCOMPARE(ProgramFolder::readAll(devicePath(*m_folder, kTask)), before);
}

// A write that fails leaves the dialog open with its ticks, the file untouched and one warning;
// confirming again after that succeeds.
void TestRecordPlanCopy::aFailedWriteIsToldAndTheDialogStays()
{
    const QString path = devicePath(*m_folder, kTask);
    const QByteArray before = ProgramFolder::readAll(path);
    RecordPlanCopyWidget dialog(kTask, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickTick(dialog, 2);
    // Made before either click, so the count first shows that the failed confirm did not accept,
    // then that the second one did.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    {
        // Writes fail while this object lives; the restriction ends with the block, before the
        // second confirm.
        FileSizeLimit full;
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    }
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
    // A failed write leaves no partial file behind.
    QCOMPARE(ProgramFolder::readAll(path), before);
    const QStringList messages = shownMessages();
    QCOMPARE(messages.size(), 1);
    // Only the opening is checked; whatever follows the colon is not part of the expectation.
    QVERIFY2(
        messages.at(0).startsWith(QStringLiteral("Warn|The record plan could not be copied: ")),
        qPrintable(messages.at(0)));
    // Confirming again, with room on the disk, copies.
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    // The ticks survived the failure: without a new tick, row 2 now receives kSourcePlan and "40".
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(storedPlan(kTask, 2), kSourcePlan);
    QCOMPARE(storedFren(kTask, 2), QStringLiteral("40"));
}

// A device file that is only an opening root tag, never closed, loads nothing and is not
// rewritten.
void TestRecordPlanCopy::aFileThatCannotBeReadListsNothing()
{
    const QString path = devicePath(*m_folder, kTask);
    QVERIFY(ProgramFolder::write(path, "<DeviceInfoList>"));
    RecordPlanCopyWidget dialog(kTask, 0);
    // Read at construction, so no show is needed to see the failure.
    QVERIFY(!dialog.devicesLoaded());
    QCOMPARE(dialog.model()->rowCount(), 0);
    // A failed read never writes the file back.
    QCOMPARE(ProgramFolder::readAll(path), QByteArray("<DeviceInfoList>"));
}

// Builds the application and runs every private slot; the .moc include is needed because the class
// with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestRecordPlanCopy)
#include "tst_recordplancopy.moc"
