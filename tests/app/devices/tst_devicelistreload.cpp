// The device list and its panels while another program (or a hand edit)
// changes the task's device file under the window: an edit of a row whose
// entry is no longer where the list shows it is refused with its reason,
// the file is left as it is, and the list shows the file again, an open
// panel the device now at its row. Edits of rows that did not move, one
// after another, keep being stored.

#include <AttributeFrame.h>
#include <ConfigPannel.h>
#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <DeviceStreamModel.h>
#include <DeviceStreamWidget.h>
#include <ExpandAttributePannel.h>
#include <RecordPlanConfig.h>
#include <RecordWidget.h>
#include <Varnel.h>

#include "AppCatalogue.h"
#include "GuiSteps.h"
#include "ProgramFolder.h"

#include <ItemDataRole.h>
#include <TaskDeviceFile.h>
#include <TaskListFile.h>
#include <TreeView.h>
#include <WarningDlg.h>

#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <memory>

using KavrinGUIToolkit::CWarningDlg;
using kiv::DeviceListModel;
using kiv::DeviceListWidget;
using kiv::DeviceStreamModel;

namespace {

const QString kTask = QStringLiteral("Lobby");

// Three cameras, each with one stream and a stand of its own.
void writeTask()
{
    {
        TaskListFile list;
        TaskInfo task;
        task.name = kTask;
        QVERIFY(list.addTask(task));
        QVERIFY(list.close());
    }
    TaskDeviceFile file(kTask);
    const char *types[] = {"CAM-A", "CAM-B", "CAM-C"};
    const char *remarks[] = {"gate", "north", "yard"};
    for (int i = 0; i < 3; ++i) {
        DeviceInfo d;
        d.deviceType = QLatin1String(types[i]);
        d.remark = QLatin1String(remarks[i]);
        d.mainType = QStringLiteral("IPC");
        d.count = 1;
        d.mainStream = 2048;
        d.subStream = 512;
        QVERIFY(file.addDevice(d));
        DevStream s;
        s.useCode = QStringLiteral("111");
        s.streamCount = i + 1;
        s.bitRate = 1024;
        QVERIFY(file.addStream(s, i));
        QVERIFY(file.setStand(i, QStringLiteral("Stand-%1").arg(i + 1), 1));
    }
    QVERIFY(file.close());
}

// Another program deletes the first device.
void deleteFirstOutside()
{
    TaskDeviceFile file(kTask);
    QVERIFY(file.removeDevice(0));
    QVERIFY(file.close());
}

QString path()
{
    return TaskDeviceFile::filePath(kTask);
}

QStringList shownMessages()
{
    QStringList out;
    for (const CWarningDlg::Shown &m : CWarningDlg::History())
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

QStringList listedTypes(const DeviceListWidget *list)
{
    QStringList types;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        types << list->model()->index(row, DeviceListModel::DeviceTypeColumn).data().toString();
    return types;
}

DeviceInfo stored(int device)
{
    TaskDeviceFile file(kTask);
    DeviceInfo info;
    file.device(device, info);
    return info;
}

void clickIcon(DeviceListWidget *list, int row, int column, int role)
{
    QVERIFY2(gui::clickIcon(list->view(), list->model()->index(row, column),
                            KavrinGUIToolkit::CItemDataRole(role)),
             "no such icon");
}

// Types @p text over a cell's text in its editor and confirms it with Enter,
// as the planner edits a cell, and lets the view store it.
void typeIntoCell(QAbstractItemView *view, int row, int column, const QString &text)
{
    const QModelIndex index = view->model()->index(row, column);
    view->setCurrentIndex(index);
    view->edit(index);
    QLineEdit *editor = nullptr;
    for (QLineEdit *e :
         view->viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!e->isHidden())
            editor = e;
    }
    QVERIFY2(editor, "the cell opens no editor");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view stores the editor's text once the key is handled.
    QCoreApplication::processEvents();
}

// Paints the first hour of the open record-plan panel as event recording.
void paintFirstHour(kiv::RecordPlanConfig *panel)
{
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btnEvent")), Qt::LeftButton);
    auto *grid = panel->findChild<kivui::RecordWidget *>(QStringLiteral("widgetPlan"));
    QVERIFY(grid);
    const int c = grid->cellSize();
    const QPoint at(c / 2, c + c / 2);
    QTest::mousePress(grid, Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
}

void clickClear(const kivui::ExpandAttributePannel *tile)
{
    QTest::mouseClick(
        tile->attributeFrame()->findChild<QPushButton *>(QStringLiteral("m_clearButton")),
        Qt::LeftButton);
}

// The edits, each made on row 1 (CAM-B) of the list.
enum class Edit { Count, Remark, Delete, StreamCount, ClearStand, RecordPlan };

const QString kMoved = QStringLiteral(
    "The task's devices were changed outside this window: device 2 (CAM-B) is no longer what "
    "the window shows. Nothing was changed.\nThe devices are shown again as they are stored.");

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestDeviceListReload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void anEditOfAMovedRowIsRefusedAndTheListReadAgain_data();
    void anEditOfAMovedRowIsRefusedAndTheListReadAgain();
    void editsOfOneRowOneAfterAnotherAreStored();

private:
    // Opens the panel @p edit needs on row 1, before the file changes.
    void openPanelFor(Edit edit);
    void make(Edit edit, const QString &value);

    std::unique_ptr<AppCatalogue> m_catalogue;
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<kiv::Varnel> m_window;
    DeviceListWidget *m_list = nullptr;
};

void TestDeviceListReload::initTestCase()
{
    m_catalogue = std::make_unique<AppCatalogue>();
}

void TestDeviceListReload::init()
{
    m_folder = std::make_unique<ProgramFolder>();
    writeTask();
    CWarningDlg::ClearHistory();
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
    m_window = std::make_unique<kiv::Varnel>();
    m_window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_list = m_window->deviceList();
    QCOMPARE(listedTypes(m_list), (QStringList{QStringLiteral("CAM-A"), QStringLiteral("CAM-B"),
                                               QStringLiteral("CAM-C")}));
}

void TestDeviceListReload::cleanup()
{
    m_window.reset();
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

void TestDeviceListReload::openPanelFor(Edit edit)
{
    switch (edit) {
    case Edit::StreamCount:
        clickIcon(m_list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
        QVERIFY(m_window->streamPanel()->isVisible());
        break;
    case Edit::ClearStand:
        clickIcon(m_list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::ThirdIconRole);
        QVERIFY(m_window->accessoryPanel()->isVisible());
        break;
    case Edit::RecordPlan:
        clickIcon(m_list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
        QVERIFY(m_window->recordPlanPanel()->isVisible());
        break;
    default:
        break;
    }
}

void TestDeviceListReload::make(Edit edit, const QString &value)
{
    switch (edit) {
    case Edit::Count:
        typeIntoCell(m_list->view(), 1, DeviceListModel::CountColumn, value);
        break;
    case Edit::Remark:
        typeIntoCell(m_list->view(), 1, DeviceListModel::RemarkColumn, value);
        break;
    case Edit::Delete:
        clickIcon(m_list, 1, DeviceListModel::DeleteColumn, KavrinGUIToolkit::SecondIconRole);
        break;
    case Edit::StreamCount:
        typeIntoCell(m_window->streamPanel()->view(), 0, DeviceStreamModel::StreamCountColumn,
                     value);
        break;
    case Edit::ClearStand:
        clickClear(m_window->accessoryPanel()->standPanel());
        break;
    case Edit::RecordPlan:
        paintFirstHour(m_window->recordPlanPanel());
        // A second click on the icon closes the panel, which stores the plan.
        clickIcon(m_list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
        break;
    }
}

void TestDeviceListReload::anEditOfAMovedRowIsRefusedAndTheListReadAgain_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("messages");
    const QString failed = QStringLiteral("Warn|Failed.\n") + kMoved;
    QTest::newRow("a count typed into the list") << Edit::Count << QStringList{failed};
    QTest::newRow("a remark typed into the list") << Edit::Remark << QStringList{failed};
    QTest::newRow("a device deleted from the list")
        << Edit::Delete << QStringList{QStringLiteral("Hint|Delete it?"), failed};
    QTest::newRow("a stream count typed into the stream panel")
        << Edit::StreamCount << QStringList{failed};
    QTest::newRow("a stand cleared in the accessory panel")
        << Edit::ClearStand << QStringList{failed};
    QTest::newRow("a record plan stored as its panel closes")
        << Edit::RecordPlan
        << QStringList{QStringLiteral("Warn|The record plan of device 2 was not stored.\n") +
                       kMoved};
}

void TestDeviceListReload::anEditOfAMovedRowIsRefusedAndTheListReadAgain()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, messages);
    openPanelFor(edit);
    deleteFirstOutside();
    const QByteArray before = ProgramFolder::readAll(path());

    make(edit, QStringLiteral("4"));
    QCOMPARE(shownMessages(), messages);
    QCOMPARE(ProgramFolder::readAll(path()), before);

    // The list as the file holds it, once the refused edit is handled.
    QCoreApplication::processEvents();
    QCOMPARE(listedTypes(m_list), (QStringList{QStringLiteral("CAM-B"), QStringLiteral("CAM-C")}));
    QCOMPARE(m_list->model()->index(1, DeviceListModel::RemarkColumn).data().toString(),
             QStringLiteral("yard"));
    switch (edit) {
    case Edit::StreamCount: {
        // The panel beside row 2 shows the device now there: CAM-C's stream.
        kiv::DeviceStreamWidget *panel = m_window->streamPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->deviceType(), QStringLiteral("CAM-C"));
        QCOMPARE(panel->model()->rowCount(), 1);
        QCOMPARE(panel->model()->index(0, DeviceStreamModel::StreamCountColumn).data().toString(),
                 QStringLiteral("3"));
        break;
    }
    case Edit::ClearStand:
        QVERIFY(m_window->accessoryPanel()->isVisible());
        QCOMPARE(m_window->accessoryPanel()->deviceType(), QStringLiteral("CAM-C"));
        QVERIFY(m_window->accessoryPanel()->standPanel()->attributeFrame()->text().contains(
            QStringLiteral("Stand-3")));
        break;
    case Edit::RecordPlan:
        QVERIFY(!m_window->recordPlanPanel()->isVisible());
        break;
    default:
        break;
    }

    // The rows read again take the next edit, which reaches the device they
    // show.
    CWarningDlg::ClearHistory();
    // The record-plan panel closed with the refused store: opened again on
    // row 2, it paints CAM-C's plan.
    if (edit == Edit::RecordPlan)
        openPanelFor(edit);
    make(edit, QStringLiteral("4"));
    QCoreApplication::processEvents();
    switch (edit) {
    case Edit::Count:
        QCOMPARE(stored(1).count, 4);
        break;
    case Edit::Remark:
        QCOMPARE(stored(1).remark, QStringLiteral("4"));
        break;
    case Edit::Delete:
        QCOMPARE(listedTypes(m_list), QStringList{QStringLiteral("CAM-B")});
        QCOMPARE(stored(0).deviceType, QStringLiteral("CAM-B"));
        break;
    case Edit::StreamCount: {
        TaskDeviceFile file(kTask);
        DevStream s;
        QVERIFY(file.stream(1, 0, s));
        QCOMPARE(s.streamCount, 4);
        break;
    }
    case Edit::ClearStand: {
        TaskDeviceFile file(kTask);
        QString type;
        int count = 0;
        QVERIFY(!file.stand(1, type, count));
        QVERIFY(file.stand(0, type, count));
        break;
    }
    case Edit::RecordPlan: {
        TaskDeviceFile file(kTask);
        QString plan;
        QVERIFY(file.recordPlan(1, plan));
        QCOMPARE(plan, QStringLiteral("211111111111111111111111"));
        break;
    }
    }
    const QStringList after = shownMessages();
    QVERIFY2(after.isEmpty() || after == QStringList{QStringLiteral("Hint|Delete it?")},
             qPrintable(after.join(QLatin1Char('\n'))));
}

void TestDeviceListReload::editsOfOneRowOneAfterAnotherAreStored()
{
    // Each stored edit is what the row shows next: the next one, in the list
    // or in a panel still open beside it, is not refused.
    typeIntoCell(m_list->view(), 1, DeviceListModel::CountColumn, QStringLiteral("007"));
    typeIntoCell(m_list->view(), 1, DeviceListModel::RemarkColumn, QStringLiteral("east"));
    clickIcon(m_list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::FirstIconRole);
    QVERIFY(m_window->streamPanel()->isVisible());
    typeIntoCell(m_window->streamPanel()->view(), 0, DeviceStreamModel::StreamCountColumn,
                 QStringLiteral("5"));
    typeIntoCell(m_list->view(), 1, DeviceListModel::MainStreamColumn, QStringLiteral("4096"));
    QVERIFY(m_window->streamPanel()->isVisible());
    typeIntoCell(m_window->streamPanel()->view(), 0, DeviceStreamModel::BitRateColumn,
                 QStringLiteral("768"));
    clickIcon(m_list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::ThirdIconRole);
    typeIntoCell(m_list->view(), 1, DeviceListModel::SubStreamColumn, QStringLiteral("256"));
    clickClear(m_window->accessoryPanel()->standPanel());
    clickIcon(m_list, 1, DeviceListModel::ConfigColumn, KavrinGUIToolkit::SecondIconRole);
    typeIntoCell(m_list->view(), 1, DeviceListModel::CountColumn, QStringLiteral("2"));
    paintFirstHour(m_window->recordPlanPanel());
    QVERIFY(m_window->recordPlanPanel()->saveAndHide());
    QCoreApplication::processEvents();
    QCOMPARE(shownMessages(), QStringList());

    TaskDeviceFile file(kTask);
    DeviceInfo info;
    QVERIFY(file.device(1, info));
    QCOMPARE(info.count, 2);
    QCOMPARE(info.remark, QStringLiteral("east"));
    QCOMPARE(info.mainStream, 4096);
    QCOMPARE(info.subStream, 256);
    DevStream s;
    QVERIFY(file.stream(1, 0, s));
    QCOMPARE(s.streamCount, 5);
    QCOMPARE(s.bitRate, 768);
    QString type;
    int count = 0;
    QVERIFY(!file.stand(1, type, count));
    QString plan;
    QVERIFY(file.recordPlan(1, plan));
    QCOMPARE(plan, QStringLiteral("211111111111111111111111"));
    // Nothing reached the other devices.
    QVERIFY(file.device(0, info));
    QCOMPARE(info.count, 1);
    QVERIFY(file.stand(0, type, count));
}

QTEST_MAIN(TestDeviceListReload)
#include "tst_devicelistreload.moc"
