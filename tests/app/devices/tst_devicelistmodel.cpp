// The device list's model: rows and their classes in either language, cell edits with their
// checks and the task total, removal, solution imports, failures told with the old values back.
#include <DeviceListModel.h>
#include <DeviceListWidget.h>

#include "AppCatalogue.h"
#include "FailingSaves.h"
#include "ProgramFolder.h"

#include <ItemDataRole.h>
#include <TaskDeviceFile.h>
#include <WarningDlg.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using KavrinGUIToolkit::CWarningDlg;
using kiv::DeviceListModel;

namespace {

const QString kTask = QStringLiteral("Lobby");

DeviceInfo device(const QString &type, const QString &mainType, int count = 1, int main = 2048,
                  int sub = 512, const QString &remark = QString())
{
    DeviceInfo d;
    d.deviceType = type;
    d.remark = remark;
    d.mainType = mainType;
    d.count = count;
    d.mainStream = main;
    d.subStream = sub;
    return d;
}

// Opens the task's device file, adds each device in the given order, then closes it. A failing
// QVERIFY here returns only from this helper, so the calling test records the failure and keeps
// running.
void writeDevices(const QVector<DeviceInfo> &devices)
{
    TaskDeviceFile file(kTask);
    QVERIFY(file.isOpen());
    for (const DeviceInfo &d : devices)
        QVERIFY(file.addDevice(d));
    // Closing is checked too, so a write that fails only at close still fails the test.
    QVERIFY(file.close());
}

// Reads the file from disk on every call. Tests use it to tell what was really stored apart from
// what the model shows. The return value of devices() is not checked.
QVector<DeviceInfo> storedDevices()
{
    TaskDeviceFile file(kTask);
    QVector<DeviceInfo> out;
    file.devices(out);
    return out;
}

// Turns the warning dialog's recorded history into "title|text" strings, in History() order, so
// expected messages can be compared as one list.
QStringList shownMessages()
{
    QStringList out;
    for (const CWarningDlg::Shown &m : CWarningDlg::History())
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

// Reads a cell's display text through index() and data(), the way a view would. A cell with no
// display data gives an empty string.
QString cell(const DeviceListModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

} // namespace

// init() and cleanup() run around every test function and every data row. Each of those runs gets
// a fresh program folder and an empty dialog history, while one catalogue serves the whole run.
class TestDeviceListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headerTitles();
    void appendedDevicesTakeTheirClassFromTheCatalogue_data();
    void appendedDevicesTakeTheirClassFromTheCatalogue();
    void loadedRowsKeepTheStoredClassInEitherLanguage_data();
    void loadedRowsKeepTheStoredClassInEitherLanguage();
    void dvrRowsHaveNoBitRatesAndNoAccessoryIcon();
    void cellEdits_data();
    void cellEdits();
    void refusedEditRestoresTheCellsOwnValue();
    void taskTotalUsesTheEditedCellsOldCount();
    void failedWriteIsToldAndRestored();
    void removeDeviceRemovesFileEntryAndRow();
    void removeOfAnEntryThatIsGoneKeepsTheRow();
    void solutionImportFollowsSceneOrderAndStopsAFailedSceneOnly();
    void appendStopsAtTheTaskLimit();
    void unreadableFileLeavesNoRows();
    void iconStatesToggleAndReset();

private:
    // Made once in initTestCase and kept for the whole run. The class tests expect it to list
    // CAM-A as a camera and DVR-A and HNVR-A as recorders.
    std::unique_ptr<AppCatalogue> m_catalogue;
    // Rebuilt in init and released in cleanup, so each test starts from its own folder.
    // failedWriteIsToldAndRestored deletes this folder's Task subfolder.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestDeviceListModel::initTestCase()
{
    m_catalogue = std::make_unique<AppCatalogue>();
}

void TestDeviceListModel::init()
{
    // A new folder per test means a device file written by one test is never seen by the next.
    m_folder = std::make_unique<ProgramFolder>();
    CWarningDlg::ClearHistory();
    // Every dialog is answered at once with 1, so no test waits on a user, and each dialog is
    // still recorded for shownMessages.
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
}

void TestDeviceListModel::cleanup()
{
    // The responder and history are cleared before the folder is released, so no dialog state
    // carries into the next test.
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

// Expects eight titles in column order, every one aligned left and vertically centred.
void TestDeviceListModel::headerTitles()
{
    DeviceListModel model;
    // The tester watches the model's signals and contents for as long as it lives, and fails the
    // test if the model goes inconsistent.
    QAbstractItemModelTester tester(&model);
    QStringList titles;
    for (int c = 0; c < model.columnCount(); ++c) {
        titles << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    QCOMPARE(titles,
             (QStringList{QStringLiteral("Device Type"), QStringLiteral("Remark"),
                          QStringLiteral("Main Type"), QStringLiteral("Device Count"),
                          QStringLiteral("Main Stream(kbps)"), QStringLiteral("Sub-Stream(kbps)"),
                          QStringLiteral("Config"), QStringLiteral("Delete")}));
}

// Class codes are 0 for a camera, 1 for a recorder and 2 for Dome. A type the catalogue does not
// list falls through to Dome, the same as a speed dome.
void TestDeviceListModel::appendedDevicesTakeTheirClassFromTheCatalogue_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("code");
    QTest::newRow("a listed camera is an IPC")
        << QStringLiteral("CAM-A") << QStringLiteral("IPC") << 0;
    QTest::newRow("a listed DVR is a DVR") << QStringLiteral("DVR-A") << QStringLiteral("DVR") << 1;
    QTest::newRow("a hybrid recorder counts as a DVR")
        << QStringLiteral("HNVR-A") << QStringLiteral("DVR") << 1;
    QTest::newRow("a speed dome is in neither list: Dome")
        << QStringLiteral("DOME-A") << QStringLiteral("Dome") << 2;
    QTest::newRow("an unknown type is a Dome too")
        << QStringLiteral("XYZ-1") << QStringLiteral("Dome") << 2;
}

void TestDeviceListModel::appendedDevicesTakeTheirClassFromTheCatalogue()
{
    QFETCH(QString, type);
    QFETCH(QString, className);
    QFETCH(int, code);
    DeviceListModel model;
    // The task name must be set before appendDevice, so that the append writes into kTask's file,
    // the one storedDevices reads.
    model.setTaskName(kTask);
    // The class name the caller passes is not what decides: the catalogue does.
    QVERIFY(model.appendDevice(device(type, QStringLiteral("IPC"))));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(cell(model, 0, 2), className);
    // ClassCodeRole is read from column 0, while the class text shows in column 2.
    QCOMPARE(model.index(0, 0).data(DeviceListModel::ClassCodeRole).toInt(), code);
    QCOMPARE(storedDevices().size(), 1);
    QCOMPARE(storedDevices().at(0).deviceType, type);
}

// The stored class text is shown as it is, and the code is derived from that text. The English and
// Chinese names for one class give the same code, NVR gives 3, and any other text gives 0.
void TestDeviceListModel::loadedRowsKeepTheStoredClassInEitherLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("code");
    QTest::newRow("Dome") << QStringLiteral("Dome") << 2;
    QTest::newRow("dome in Chinese") << QStringLiteral("球机") << 2;
    QTest::newRow("DVR in Chinese") << QStringLiteral("硬盘录像机") << 1;
    QTest::newRow("NVR") << QStringLiteral("NVR") << 3;
    QTest::newRow("anything else counts as a camera") << QStringLiteral("Thing") << 0;
}

void TestDeviceListModel::loadedRowsKeepTheStoredClassInEitherLanguage()
{
    QFETCH(QString, stored);
    QFETCH(int, code);
    // Here the stored class decides, not the catalogue. CAM-A would be a camera by the catalogue,
    // yet a stored "Dome" gives code 2.
    writeDevices({device(QStringLiteral("CAM-A"), stored)});
    DeviceListModel model;
    // loadTask works without setTaskName; these read-only checks never write.
    QVERIFY(model.loadTask(kTask));
    QCOMPARE(cell(model, 0, 2), stored);
    QCOMPARE(model.index(0, 0).data(DeviceListModel::ClassCodeRole).toInt(), code);
}

// Both rows are stored with 4096 and 1024. The recorder row shows no bit rate and refuses edits
// there, while the camera row shows 4096 and is editable.
void TestDeviceListModel::dvrRowsHaveNoBitRatesAndNoAccessoryIcon()
{
    writeDevices({device(QStringLiteral("DVR-A"), QStringLiteral("DVR"), 2, 4096, 1024),
                  device(QStringLiteral("CAM-A"), QStringLiteral("IPC"), 3, 4096, 1024)});
    DeviceListModel model;
    QAbstractItemModelTester tester(&model);
    QVERIFY(model.loadTask(kTask));
    QCOMPARE(model.rowCount(), 2);

    const auto flagsOf = [&](int row, int column) { return model.index(row, column).flags(); };
    QCOMPARE(cell(model, 0, 4), QString());
    QCOMPARE(cell(model, 0, 5), QString());
    QVERIFY(!(flagsOf(0, 4) & Qt::ItemIsEditable));
    QVERIFY(!(flagsOf(0, 5) & Qt::ItemIsEditable));
    const QModelIndex dvrConfig = model.index(0, 6);
    // A recorder's config cell has the first and second icons but no third, and its tooltip names
    // only two of the three items.
    QVERIFY(dvrConfig.data(KavrinGUIToolkit::FirstIconRole).isValid());
    QVERIFY(dvrConfig.data(KavrinGUIToolkit::SecondIconRole).isValid());
    QVERIFY(!dvrConfig.data(KavrinGUIToolkit::ThirdIconRole).isValid());
    QCOMPARE(dvrConfig.data(Qt::ToolTipRole).toString(), QStringLiteral("Stream/Record Schedule"));

    QCOMPARE(cell(model, 1, 4), QStringLiteral("4096"));
    QVERIFY(flagsOf(1, 4) & Qt::ItemIsEditable);
    QVERIFY(model.index(1, 6).data(KavrinGUIToolkit::ThirdIconRole).isValid());
    QCOMPARE(model.index(1, 6).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Stream/Record Schedule/Ingredient"));
    // Column 7, the delete column, carries its image in the second icon role.
    QVERIFY(model.index(1, 7).data(KavrinGUIToolkit::SecondIconRole).isValid());
    // Editor lengths: remark 32; counts and bit rates none, so that a number
    // typed past the range reaches the checks whole.
    QCOMPARE(model.index(1, 1).data(KavrinGUIToolkit::EditMaxLengthRole).toInt(), 32);
    QVERIFY(!model.index(1, 3).data(KavrinGUIToolkit::EditMaxLengthRole).isValid());
    QVERIFY(!model.index(1, 4).data(KavrinGUIToolkit::EditMaxLengthRole).isValid());
    QVERIFY(!model.index(1, 5).data(KavrinGUIToolkit::EditMaxLengthRole).isValid());
    // On the camera row, the device type and class columns stay read-only.
    QVERIFY(!(flagsOf(1, 0) & Qt::ItemIsEditable));
    QVERIFY(!(flagsOf(1, 2) & Qt::ItemIsEditable));
}

// Row 0 starts with count 2, main 2048, sub 512 and remark "gate", and row 1 has count 100. So
// 1000 gives a task total of 1100, over 1024, and gets the task message. 1025 gets the task
// message rather than the range one. The refused bit-rate rows expect the defaults 2048 and 512
// back.
void TestDeviceListModel::cellEdits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");   // the cell afterwards
    QTest::addColumn<QString>("message"); // "" for none
    QTest::addColumn<bool>("stored");

    const QString range = QStringLiteral("Warn|Device Count Ranges [1~1024]");
    const QString task = QStringLiteral("Warn|The device number of task ranges[1~1024]");
    const QString rate = QStringLiteral("Warn|The Bit rate is not valid(range 0 or 32k-16384k)");
    QTest::newRow("a count in range is stored")
        << 3 << QStringLiteral("5") << QStringLiteral("5") << QString() << true;
    // The cell keeps the typed "007", while the file holds the number 7.
    QTest::newRow("a count typed with leading zeros keeps its text")
        << 3 << QStringLiteral("007") << QStringLiteral("007") << QString() << true;
    QTest::newRow("count 0 is out of range")
        << 3 << QStringLiteral("0") << QStringLiteral("2") << range << false;
    QTest::newRow("count 1025 breaks the task total")
        << 3 << QStringLiteral("1025") << QStringLiteral("2") << task << false;
    QTest::newRow("a count lifting the task total over 1024")
        << 3 << QStringLiteral("1000") << QStringLiteral("2") << task << false;
    // Text too long for an int still gets the range warning instead of being dropped like letters.
    QTest::newRow("a count too long for a number is out of range, not put back silently")
        << 3 << QStringLiteral("99999999999") << QStringLiteral("2") << range << false;
    QTest::newRow("letters are put back silently")
        << 3 << QStringLiteral("abc") << QStringLiteral("2") << QString() << false;
    QTest::newRow("an empty count is put back silently")
        << 3 << QString() << QStringLiteral("2") << QString() << false;
    // The full-width digit is treated like letters: no warning, and the old value comes back.
    QTest::newRow("full-width digits are not digits")
        << 3 << QStringLiteral("５") << QStringLiteral("2") << QString() << false;
    QTest::newRow("bit rate 0 is stored")
        << 4 << QStringLiteral("0") << QStringLiteral("0") << QString() << true;
    // Accepted bit rates are 0 or 32 through 16384, so 31 and 16385 are refused.
    QTest::newRow("bit rate 32 is stored")
        << 4 << QStringLiteral("32") << QStringLiteral("32") << QString() << true;
    QTest::newRow("bit rate 31 is refused")
        << 4 << QStringLiteral("31") << QStringLiteral("2048") << rate << false;
    QTest::newRow("sub stream 16384 is stored")
        << 5 << QStringLiteral("16384") << QStringLiteral("16384") << QString() << true;
    QTest::newRow("sub stream 16385 is refused")
        << 5 << QStringLiteral("16385") << QStringLiteral("512") << rate << false;
    QTest::newRow("a bit rate too long for a number is refused, not taken as 0")
        << 4 << QStringLiteral("99999999999") << QStringLiteral("2048") << rate << false;
    QTest::newRow("any remark is stored") << 1 << QStringLiteral("east wall <b>")
                                          << QStringLiteral("east wall <b>") << QString() << true;
    QTest::newRow("an empty remark is stored") << 1 << QString() << QString() << QString() << true;
}

// The model is the one owned by DeviceListWidget, so the pane is wired to its signals during the
// edit. The file's bytes are saved first, so a refusal can be shown to leave the file byte for
// byte as it was.
void TestDeviceListModel::cellEdits()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(bool, stored);
    writeDevices({device(QStringLiteral("CAM-A"), QStringLiteral("IPC"), 2, 2048, 512,
                         QStringLiteral("gate")),
                  device(QStringLiteral("CAM-B"), QStringLiteral("IPC"), 100)});
    // The pane that owns the list tells the planner what it reports.
    kiv::DeviceListWidget pane;
    DeviceListModel &model = *pane.model();
    model.setTaskName(kTask);
    QVERIFY(model.loadTask(kTask));
    QSignalSpy stores(&model, &DeviceListModel::cellStored);
    const QByteArray before = ProgramFolder::readAll(TaskDeviceFile::filePath(kTask));

    // This one call runs the whole path: the checks, any warning, the store or the restore, and
    // the cellStored signal.
    model.item(0, column)->setText(text);

    QCOMPARE(cell(model, 0, column), shown);
    QCOMPARE(shownMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(stores.count(), stored ? 1 : 0);
    const DeviceInfo d = storedDevices().at(0);
    if (stored) {
        const QString value = column == 1   ? d.remark
                              : column == 3 ? QString::number(d.count)
                              : column == 4 ? QString::number(d.mainStream)
                                            : QString::number(d.subStream);
        // For number columns the file holds the parsed value, so "007" is compared as "7".
        QCOMPARE(value, column == 1 ? text : QString::number(text.toInt()));
        // The signal's second argument is the column that was stored.
        QCOMPARE(stores.at(0).at(1).toInt(), column);
    } else {
        QCOMPARE(ProgramFolder::readAll(TaskDeviceFile::filePath(kTask)), before);
    }
}

// The remark was the last current cell, yet each refused edit restores its own cell: the count
// goes back to 2 and the main stream to 2048.
void TestDeviceListModel::refusedEditRestoresTheCellsOwnValue()
{
    writeDevices({device(QStringLiteral("CAM-A"), QStringLiteral("IPC"), 2, 2048, 512,
                         QStringLiteral("gate"))});
    DeviceListModel model;
    model.setTaskName(kTask);
    QVERIFY(model.loadTask(kTask));
    // The last cell clicked was the remark; the keyboard then went on to the
    // count, which is refused: the count comes back, not the remark.
    model.onCurrentIndex(model.index(0, 1));
    model.item(0, 3)->setText(QStringLiteral("0"));
    QCOMPARE(cell(model, 0, 3), QStringLiteral("2"));
    // 20000 is over 16384, so it is refused.
    model.item(0, 4)->setText(QStringLiteral("20000"));
    QCOMPARE(cell(model, 0, 4), QStringLiteral("2048"));
    // An accepted edit becomes the value a later refusal goes back to.
    model.item(0, 4)->setText(QStringLiteral("1024"));
    // 7 is below 32 and is refused. The cell goes back to the last accepted 1024, not to the 2048
    // that was loaded.
    model.item(0, 4)->setText(QStringLiteral("7"));
    QCOMPARE(cell(model, 0, 4), QStringLiteral("1024"));
    QCOMPARE(storedDevices().at(0).mainStream, 1024);
}

// The total leaves out the edited row's old count. With 1000 + 24 = 1024 the old 20 is not added,
// so the edit is allowed; 25 makes 1025 and is refused, and the cell returns to 24.
void TestDeviceListModel::taskTotalUsesTheEditedCellsOldCount()
{
    writeDevices({device(QStringLiteral("CAM-A"), QStringLiteral("IPC"), 1000),
                  device(QStringLiteral("CAM-B"), QStringLiteral("IPC"), 20)});
    // The pane that owns the list tells the planner what it reports.
    kiv::DeviceListWidget pane;
    DeviceListModel &model = *pane.model();
    model.setTaskName(kTask);
    QVERIFY(model.loadTask(kTask));
    model.onCurrentIndex(model.index(0, 1));         // a remark cell was clicked last
    model.item(1, 3)->setText(QStringLiteral("24")); // 1000 + 24 = 1024: allowed
    QCOMPARE(shownMessages(), QStringList());
    QCOMPARE(storedDevices().at(1).count, 24);
    model.item(1, 3)->setText(QStringLiteral("25")); // 1025: refused
    QCOMPARE(shownMessages(),
             QStringList{QStringLiteral("Warn|The device number of task ranges[1~1024]")});
    QCOMPARE(cell(model, 1, 3), QStringLiteral("24"));
}

void TestDeviceListModel::failedWriteIsToldAndRestored()
{
    writeDevices({device(QStringLiteral("CAM-A"), QStringLiteral("IPC"), 2)});
    // The pane that owns the list tells the planner what it reports.
    kiv::DeviceListWidget pane;
    DeviceListModel &model = *pane.model();
    model.setTaskName(kTask);
    QVERIFY(model.loadTask(kTask));
    QSignalSpy stores(&model, &DeviceListModel::cellStored);
    // The folder went away: nothing can be stored.
    QVERIFY(QDir(m_folder->file(QStringLiteral("Task"))).removeRecursively());
    model.item(0, 1)->setText(QStringLiteral("north"));
    model.item(0, 3)->setText(QStringLiteral("3"));
    // The second line says why: the device file is missing and cannot be
    // created.
    const QString reason = failurereason::ofDeviceFileOpen(kTask);
    QVERIFY(!reason.isEmpty());
    const QString failed = QStringLiteral("Warn|Failed.\n") + reason;
    QCOMPARE(shownMessages(), (QStringList{failed, failed}));
    // The remark was loaded empty, because the default remark is an empty string, so restoring it
    // gives an empty cell.
    QCOMPARE(cell(model, 0, 1), QString());
    QCOMPARE(cell(model, 0, 3), QStringLiteral("2"));
    QCOMPARE(stores.count(), 0);
}

// Removing the middle entry of three shifts DVR-A to index 1 in both the rows and the file.
void TestDeviceListModel::removeDeviceRemovesFileEntryAndRow()
{
    writeDevices({device(QStringLiteral("CAM-A"), QStringLiteral("IPC")),
                  device(QStringLiteral("CAM-B"), QStringLiteral("IPC")),
                  device(QStringLiteral("DVR-A"), QStringLiteral("DVR"))});
    DeviceListModel model;
    model.setTaskName(kTask);
    QVERIFY(model.loadTask(kTask));
    QVERIFY(model.removeDevice(1));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cell(model, 1, 0), QStringLiteral("DVR-A"));
    const QVector<DeviceInfo> left = storedDevices();
    QCOMPARE(left.size(), 2);
    QCOMPARE(left.at(1).deviceType, QStringLiteral("DVR-A"));
}

void TestDeviceListModel::removeOfAnEntryThatIsGoneKeepsTheRow()
{
    writeDevices({device(QStringLiteral("CAM-A"), QStringLiteral("IPC"))});
    DeviceListModel model;
    model.setTaskName(kTask);
    QVERIFY(model.loadTask(kTask));
    {
        // The scope ends this file object before the model touches the file again.
        TaskDeviceFile file(kTask);
        QVERIFY(file.removeDevice(0));
    }
    // The file's only entry is already gone, so removeDevice fails and the model keeps its row.
    QVERIFY(!model.removeDevice(0));
    QCOMPARE(model.rowCount(), 1);
}

// The entries come out in scene-name order, A, B, then C, not in insertion order. In A hall, 1000
// is stored, and then CAM-B would make 1100, over 1024. That stops the rest of A hall, DOME-A
// included. B gate brings the total to 1002 and C yard adds 0, so three entries are stored and
// addDevices reports false.
void TestDeviceListModel::solutionImportFollowsSceneOrderAndStopsAFailedSceneOnly()
{
    DeviceListModel model;
    model.setTaskName(kTask);
    SceneGroupMap scenes;
    scenes[QStringLiteral("B gate")][QStringLiteral("CAM-A")] = 2;
    scenes[QStringLiteral("A hall")][QStringLiteral("CAM-A")] = 1000;
    scenes[QStringLiteral("A hall")][QStringLiteral("CAM-B")] = 100; // over the limit
    scenes[QStringLiteral("A hall")][QStringLiteral("DOME-A")] = 1;  // skipped with it
    scenes[QStringLiteral("C yard")][QStringLiteral("DVR-A")] = 0;   // a solution may say 0
    QVERIFY(!model.addDevices(scenes));

    const QVector<DeviceInfo> stored = storedDevices();
    QCOMPARE(stored.size(), 3);
    // An imported device takes its scene name as its remark and gets 1024 for both stream rates.
    QCOMPARE(stored.at(0).remark, QStringLiteral("A hall"));
    QCOMPARE(stored.at(0).count, 1000);
    QCOMPARE(stored.at(0).mainStream, 1024);
    QCOMPARE(stored.at(0).subStream, 1024);
    QCOMPARE(stored.at(1).remark, QStringLiteral("B gate"));
    QCOMPARE(stored.at(2).deviceType, QStringLiteral("DVR-A"));
    // The class comes from the catalogue; the scene map carries none.
    QCOMPARE(stored.at(2).mainType, QStringLiteral("DVR"));
    QCOMPARE(stored.at(2).count, 0);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(cell(model, 2, 4), QString()); // a DVR row
}

// 1000 + 24 = 1024 is accepted. One more device would make 1025, so it is refused, with neither a
// row nor a file entry added. The class is passed empty.
void TestDeviceListModel::appendStopsAtTheTaskLimit()
{
    DeviceListModel model;
    model.setTaskName(kTask);
    QVERIFY(model.appendDevice(device(QStringLiteral("CAM-A"), QString(), 1000)));
    QVERIFY(model.appendDevice(device(QStringLiteral("CAM-B"), QString(), 24)));
    QVERIFY(!model.appendDevice(device(QStringLiteral("CAM-B"), QString(), 1)));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(storedDevices().size(), 2);
}

// Loading a cut-off file fails and empties the model, even though a good task was loaded before
// it. The bad file itself is left as it was.
void TestDeviceListModel::unreadableFileLeavesNoRows()
{
    writeDevices({device(QStringLiteral("CAM-A"), QStringLiteral("IPC"))});
    DeviceListModel model;
    QVERIFY(model.loadTask(kTask));
    QCOMPARE(model.rowCount(), 1);
    const QString other = TaskDeviceFile::filePath(QStringLiteral("Yard"));
    const QByteArray cut = "<?xml version=\"1.0\"?><DeviceInfoList><DeviceInfo><Device";
    QVERIFY(ProgramFolder::write(other, cut));
    QVERIFY(!model.loadTask(QStringLiteral("Yard")));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(ProgramFolder::readAll(other), cut);
}

// Setting the first icon on a camera's config cell flips StreamIconStateRole, 0 to 1 and back to
// 0. The third icon flips AccessoryIconStateRole.
void TestDeviceListModel::iconStatesToggleAndReset()
{
    writeDevices({device(QStringLiteral("DVR-A"), QStringLiteral("DVR")),
                  device(QStringLiteral("CAM-A"), QStringLiteral("IPC"))});
    DeviceListModel model;
    QVERIFY(model.loadTask(kTask));
    const QModelIndex cam = model.index(1, 6);
    const QModelIndex dvr = model.index(0, 6);
    model.setIconState(cam, KavrinGUIToolkit::FirstIconRole, true);
    QCOMPARE(cam.data(DeviceListModel::StreamIconStateRole).toInt(), 1);
    model.setIconState(cam, KavrinGUIToolkit::FirstIconRole, true);
    QCOMPARE(cam.data(DeviceListModel::StreamIconStateRole).toInt(), 0);
    model.setIconState(cam, KavrinGUIToolkit::ThirdIconRole, true);
    QCOMPARE(cam.data(DeviceListModel::AccessoryIconStateRole).toInt(), 1);
    // A DVR has no accessory icon to select.
    model.setIconState(dvr, KavrinGUIToolkit::ThirdIconRole, true);
    // The recorder's third icon role stays empty after the call.
    QVERIFY(!dvr.data(KavrinGUIToolkit::ThirdIconRole).isValid());
    // Another column, another role: nothing.
    model.setIconState(model.index(1, 3), KavrinGUIToolkit::FirstIconRole, true);
    model.setIconState(cam, Qt::DisplayRole, true);
    model.setIconState(dvr, KavrinGUIToolkit::SecondIconRole, true);
    // The reset clears both rows' stream and record states, and the camera's accessory state,
    // which was 1.
    model.resetAllIcons();
    for (const QModelIndex &i : {cam, dvr}) {
        QCOMPARE(i.data(DeviceListModel::StreamIconStateRole).toInt(), 0);
        QCOMPARE(i.data(DeviceListModel::RecordIconStateRole).toInt(), 0);
    }
    QCOMPARE(cam.data(DeviceListModel::AccessoryIconStateRole).toInt(), 0);
}

// Creates the application object and runs each private slot as a test function.
QTEST_MAIN(TestDeviceListModel)
#include "tst_devicelistmodel.moc"
