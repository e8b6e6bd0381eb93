// A number typed into a cell of the device list, the stream table or the
// import-solution dialog's count table, past the cell's range, in the
// language of the run (VARNEL_TEST_LANGUAGE: this test runs once in English
// and once in Chinese): the whole number reaches the checks, the planner is
// told why it is refused, and the cell and the task keep the old value.

#include "PickingSupport.h"

#include <DeviceListModel.h>
#include <DeviceListWidget.h>
#include <DeviceStreamModel.h>
#include <DeviceStreamWidget.h>
#include <ImportSolutionWidget.h>
#include <TaskDeviceFile.h>
#include <TaskListFile.h>
#include <ToolTip.h>
#include <TreeView.h>
#include <WarningDlg.h>

#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using KavrinGUIToolkit::CToolTip;
using KavrinGUIToolkit::CWarningDlg;
using kiv::DeviceListModel;
using kiv::DeviceStreamModel;

namespace {

const QString kTask = QStringLiteral("Site");

int languageOfRun()
{
    return qEnvironmentVariableIntValue("VARNEL_TEST_LANGUAGE") == 1 ? 1 : 0;
}

/// The text of the run's language: @p english or its Chinese.
QString inLanguage(const char *english, const char *chinese)
{
    return QString::fromUtf8(languageOfRun() == 1 ? chinese : english);
}

/// One camera, 1 device at 2048 and 512 Kbps, with one stream: 1 stream at
/// 3072 Kbps.
void writeTask()
{
    {
        TaskListFile tasks;
        TaskInfo task;
        task.name = kTask;
        QVERIFY(tasks.addTask(task));
        QVERIFY(tasks.close());
    }
    TaskDeviceFile file(kTask);
    DeviceInfo camera;
    camera.deviceType = QStringLiteral("KC-B21");
    camera.mainType = QStringLiteral("IPC");
    camera.count = 1;
    camera.mainStream = 2048;
    camera.subStream = 512;
    QVERIFY(file.addDevice(camera));
    DevStream stream;
    stream.useCode = QStringLiteral("111");
    stream.streamCount = 1;
    stream.resolution = QStringLiteral("1280x720");
    stream.frameRate = QStringLiteral("25");
    stream.bitRate = 3072;
    QVERIFY(file.addStream(stream, 0));
    QVERIFY(file.close());
}

/// Opens the editor of @p index in @p view as a double click does, types
/// @p text into it as the planner would and presses Enter.
void typeIntoCell(QAbstractItemView *view, const QModelIndex &index, const QString &text)
{
    view->setCurrentIndex(index);
    view->edit(index);
    QLineEdit *editor = nullptr;
    for (QLineEdit *e : view->viewport()->findChildren<QLineEdit *>()) {
        if (!e->isHidden())
            editor = e;
    }
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QCOMPARE(editor->text(), text);
    const QPointer<QLineEdit> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate stores what the editor holds once the key is handled.
    QTRY_VERIFY(!open || open->isHidden());
}

} // namespace

class TestCellRanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deviceListRefusesANumberPastItsRange_data();
    void deviceListRefusesANumberPastItsRange();
    void streamTableRefusesANumberPastItsRange_data();
    void streamTableRefusesANumberPastItsRange();
    void solutionCountRefusesANumberPastItsRange();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestCellRanges::initTestCase()
{
    m_folder = std::make_unique<ProgramFolder>();
    picking::useDemoFolder(*m_folder, languageOfRun());
}

void TestCellRanges::init()
{
    QDir(m_folder->file(QStringLiteral("Task"))).removeRecursively();
    QDir(m_folder->path()).mkpath(QStringLiteral("Task"));
    writeTask();
    CToolTip::HideTipImmediately();
    CWarningDlg::ClearHistory();
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
}

void TestCellRanges::cleanup()
{
    CToolTip::HideTipImmediately();
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
}

void TestCellRanges::deviceListRefusesANumberPastItsRange_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("message");
    // With 100000 devices the task of one would hold 100000: its check
    // comes last and says so.
    QTest::newRow("count 100000, not cut to 1000")
        << int(DeviceListModel::CountColumn) << QStringLiteral("100000") << QStringLiteral("1")
        << inLanguage("The device number of task ranges[1~1024]", "任务的设备总数范围为[1~1024]");
    QTest::newRow("main stream 163840, not cut to 16384")
        << int(DeviceListModel::MainStreamColumn) << QStringLiteral("163840")
        << QStringLiteral("2048")
        << inLanguage("The Bit rate is not valid(range 0 or 32k-16384k)",
                      "码率无效（范围为0或32k-16384k）");
}

void TestCellRanges::deviceListRefusesANumberPastItsRange()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, old);
    QFETCH(QString, message);

    kiv::DeviceListWidget list;
    list.resize(900, 500);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.clickCurrentTask(kTask);
    const QModelIndex cell = list.model()->index(0, column);
    QCOMPARE(cell.data().toString(), old);

    typeIntoCell(list.view(), cell, typed);

    QCOMPARE(CWarningDlg::History().size(), 1);
    QCOMPARE(CWarningDlg::History().first().title, inLanguage("Warn", "警告"));
    QCOMPARE(CWarningDlg::History().first().text, message);
    QCOMPARE(cell.data().toString(), old);
    QVector<DeviceInfo> stored;
    TaskDeviceFile file(kTask);
    QVERIFY(file.devices(stored));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().count, 1);
    QCOMPARE(stored.first().mainStream, 2048);
}

void TestCellRanges::streamTableRefusesANumberPastItsRange_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("tip");
    QTest::newRow("stream count 100000, not cut to 10000")
        << int(DeviceStreamModel::StreamCountColumn) << QStringLiteral("100000")
        << QStringLiteral("1")
        << inLanguage("The stream count is not valid(range 0-99999)",
                      "码流路数无效（范围0-99999）");
    QTest::newRow("bit rate 163840, not cut to 16384")
        << int(DeviceStreamModel::BitRateColumn) << QStringLiteral("163840")
        << QStringLiteral("3072")
        << inLanguage("The Bit rate is not valid(range 0 or 32k-16384k)",
                      "码率无效（范围0或32k-16384k）");
}

void TestCellRanges::streamTableRefusesANumberPastItsRange()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, old);
    QFETCH(QString, tip);

    kiv::DeviceStreamWidget panel;
    panel.showDevice(kTask, QStringLiteral("KC-B21"), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QModelIndex cell = panel.model()->index(0, column);
    QCOMPARE(cell.data().toString(), old);

    typeIntoCell(panel.view(), cell, typed);

    QVERIFY(CToolTip::IsShowing());
    QCOMPARE(CToolTip::CurrentText(), tip);
    QCOMPARE(cell.data().toString(), old);
    QVector<DevStream> stored;
    TaskDeviceFile file(kTask);
    QVERIFY(file.streams(0, stored));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().streamCount, 1);
    QCOMPARE(stored.first().bitRate, 3072);
    QVERIFY(CWarningDlg::History().isEmpty());
}

void TestCellRanges::solutionCountRefusesANumberPastItsRange()
{
    // The demo catalogue's HD solution opens on the first scene of its first
    // industry, the campus entrance, whose first row is 4 of KC-B41.
    kiv::ImportSolutionWidget dialog(inLanguage("HD Network Solution", "高清网络方案"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QAbstractItemView *>(QStringLiteral("treeDeviceType"));
    QVERIFY(table);
    const QString device = QStringLiteral("KC-B41");
    QCOMPARE(table->model()->index(0, 0).data().toString(), device);
    const QModelIndex cell = table->model()->index(0, 1);
    QCOMPARE(cell.data().toString(), QStringLiteral("4"));

    typeIntoCell(table, cell, QStringLiteral("100000"));

    QCOMPARE(CWarningDlg::History().size(), 1);
    QCOMPARE(CWarningDlg::History().first().title, inLanguage("Warn", "警告"));
    QCOMPARE(CWarningDlg::History().first().text,
             inLanguage("Device Count Ranges [0~1024]", "设备数量范围为[0~1024]"));
    QCOMPARE(cell.data().toString(), QStringLiteral("4"));
    SceneGroupMap scenes;
    dialog.getSceneGroupMap(scenes);
    QCOMPARE(scenes.value(inLanguage("Campus Entrance", "校园出入口")).value(device), 4);
}

QTEST_MAIN(TestCellRanges)
#include "tst_cellranges.moc"
