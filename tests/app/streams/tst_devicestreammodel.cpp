// The stream table model: choices and defaults from the catalogue, the
// bit-rate estimate, checks of typed values, the use headers, deletion, and
// what a failed write leaves behind.

#include <DeviceStreamModel.h>
#include <DeviceStreamWidget.h>

#include "StreamFixture.h"

#include <BandwidthCalculation.h>
#include <ServerCounts.h>
#include <StorageCalculation.h>
#include <TaskReport.h>
#include <WarningDlg.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

using KavrinGUIToolkit::CWarningDlg;
using kiv::DeviceStreamModel;
using kiv::DeviceStreamWidget;

// Registers DevStream with the meta-type system so a QTest data column can hold a whole stream and
// QFETCH can take it back out; the estimate tests need this for their "before" column.
Q_DECLARE_METATYPE(DevStream)

// One edit of the table.
using Edit = std::function<void(DeviceStreamModel &)>;
// Registers Edit so a data row can carry a lambda. The failed-write tests fetch it and apply the
// same change to a freshly loaded model in each row.
Q_DECLARE_METATYPE(Edit)
using StreamFixture::Device;
using StreamFixture::stream;

namespace {

// Every test writes its task under this one name. init gives each test a new folder, so tasks from
// earlier tests never meet the current one.
const QString kTask = QStringLiteral("Lobby");
// A warning as shownMessages formats it, title then text. A save failure appends a newline and the
// reason; an edit of a vanished stream shows it bare.
const QString kFailed = QStringLiteral("Warn|Failed.");

// Flattens the dialog history into "title|text" strings so one QCOMPARE checks every warning shown
// since init cleared the history. An empty list means no dialog appeared.
QStringList shownMessages()
{
    QStringList out;
    for (const CWarningDlg::Shown &m : CWarningDlg::History())
        out << m.title + QLatin1Char('|') + m.text;
    return out;
}

// Copies the first n entries of a C string table into a list, to be compared with the
// ComboBoxItemsRole lists. The caller must keep n within the table's size, because nothing here
// checks it.
QStringList ladder(const char *const *texts, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QLatin1String(texts[i]);
    return out;
}

// A PAL camera ladder of 23 entries. Tests take mid(1) because they start at the model's highest
// rate, 25, not at "50".
const char *const kPalCamera[] = {"50", "25", "22", "20",  "18",   "16",    "15",    "12.5",
                                  "12", "10", "9",  "8",   "7",    "6",     "5",     "4",
                                  "3",  "2",  "1",  "0.5", "0.25", "0.125", "0.0625"};
// The NTSC counterpart of the camera ladder, differing only in its first two entries. mid(1)
// starts it at "30".
const char *const kNtscCamera[] = {"60", "30", "22", "20",  "18",   "16",    "15",    "12.5",
                                   "12", "10", "9",  "8",   "7",    "6",     "5",     "4",
                                   "3",  "2",  "1",  "0.5", "0.25", "0.125", "0.0625"};
// The PAL DVR ladder of 22 entries, from 25 down to 0.0625. Index 17 holds "1", so
// ladder(kPalDvrFine, 18) runs from 25 down to 1, and mid(1, 17) runs from 22 down to 1.
const char *const kPalDvrFine[] = {"25", "22", "20",  "18",   "16",    "15",    "12.5", "12",
                                   "10", "9",  "8",   "7",    "6",     "5",     "4",    "3",
                                   "2",  "1",  "0.5", "0.25", "0.125", "0.0625"};
// The NTSC DVR ladder, the same as the PAL one except for its first entry "30". Only a catalogue
// answer holding the exact "1/16" marker brings it up in full.
const char *const kNtscDvrFine[] = {"30", "22", "20",  "18",   "16",    "15",    "12.5", "12",
                                    "10", "9",  "8",   "7",    "6",     "5",     "4",    "3",
                                    "2",  "1",  "0.5", "0.25", "0.125", "0.0625"};

// A model whose catalogue gives DVRs the frame rates the test chooses: no
// catalogue lists "1/16" among NTSC frame rates.
class StubbedFrameRates : public DeviceStreamModel
{
public:
    // What every DVR lookup returns, whatever the model or standard. A test may change it and call
    // setDevice again to reload the choices.
    QStringList frameRates;

protected:
    // Ignores the model name and video standard and always reports success. The choices then
    // depend only on frameRates.
    bool catalogueDvrFrameRates(const QString &, int, QStringList &out) const override
    {
        out = frameRates;
        return true;
    }
};

// The display text of a cell, which is what the planner sees.
QString cell(const DeviceStreamModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// Reads a cell's check state. An invalid variant converts to 0, which is Qt::Unchecked, so a cell
// without a box reads as unticked here. useCodeCells checks the variant's validity separately for
// that reason.
Qt::CheckState box(const DeviceStreamModel &model, int row, int column)
{
    return Qt::CheckState(model.index(row, column).data(Qt::CheckStateRole).toInt());
}

// The tri-state check box of a horizontal header section, which shows how the use boxes of all
// rows add up.
Qt::CheckState header(const DeviceStreamModel &model, int section)
{
    return Qt::CheckState(model.headerData(section, Qt::Horizontal, Qt::CheckStateRole).toInt());
}

// The items a combo box editor would offer for a cell. The list is empty when the catalogue gives
// that row no choices.
QStringList choices(const DeviceStreamModel &model, int row, int column)
{
    return model.index(row, column).data(KavrinGUIToolkit::ComboBoxItemsRole).toStringList();
}

// Types text into a cell through the edit role. The model's answer is returned, though several
// tests ignore it and check the file and signals instead.
bool edit(DeviceStreamModel &model, int row, int column, const QString &text)
{
    return model.setData(model.index(row, column), text, Qt::EditRole);
}

// Sets a use box as the view would, passing the check state as an int in the check-state role.
bool tick(DeviceStreamModel &model, int row, int column, Qt::CheckState state)
{
    return model.setData(model.index(row, column), int(state), Qt::CheckStateRole);
}

// Joins the stored use codes in file order with spaces, for example "111 101", so a single
// comparison covers every stream.
QString useCodes(const QVector<DevStream> &streams)
{
    QStringList codes;
    for (const DevStream &s : streams)
        codes << s.useCode;
    return codes.join(QLatin1Char(' '));
}

} // namespace

// All tests share the process-wide catalogue opened once in initTestCase. Each test builds its own
// task in a fresh folder, with every warning dialog auto-answered and recorded.
class TestDeviceStreamModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test. If the catalogue cannot be opened, the whole run stops here.
    void initTestCase();
    // Runs before each test, and cleanup after it. Together they keep task files and dialog
    // history from passing between tests.
    void init();
    void cleanup();

    // Each _data slot fills rows for the slot of the same name, and QtTest runs that slot once per
    // row. init and cleanup wrap every row.
    void newStreamTakesTheCataloguesFirstChoice_data();
    void newStreamTakesTheCataloguesFirstChoice();
    void addingWithoutChoicesStoresEmptyTexts_data();
    void addingWithoutChoicesStoresEmptyTexts();
    void aStreamWithoutChoicesIsCountedByItsBitRate();

    void choicesOfARow_data();
    void choicesOfARow();
    void ntscFineLadderNeedsTheMarkerAmongTheFrameRates();

    void loadingShowsTheStoredStreams();
    void useCodeCells_data();
    void useCodeCells();
    void showingAnotherDeviceReplacesTheTable();
    void unreadableDeviceFileLeavesTheTableEmpty();

    void typedNumbers_data();
    void typedNumbers();
    void refusedValueRestoresItsOwnCell();

    void resolutionChangeEstimatesWithTheFrameRateShown_data();
    void resolutionChangeEstimatesWithTheFrameRateShown();
    void frameRateChangeEstimatesWithTheResolutionShown_data();
    void frameRateChangeEstimatesWithTheResolutionShown();
    void rowsOfAModelOfNoListedClassStayAsStored();

    void tickingAUseBoxWritesTheUseCode();
    void headersFollowTheRows_data();
    void headersFollowTheRows();
    void clickingAUseHeaderWritesEveryRow_data();
    void clickingAUseHeaderWritesEveryRow();

    void deletingAStreamEmitsTwiceAndRenumbers();
    void clicksBesideTheDeleteIconDeleteNothing_data();
    void clicksBesideTheDeleteIconDeleteNothing();

    void failedWriteLeavesFileAndCells_data();
    void failedWriteLeavesFileAndCells();
    void editOfAStreamThatIsGoneFails_data();
    void editOfAStreamThatIsGoneFails();

private:
    // Held for the whole run, because the catalogue keeps using the folder it was opened in until
    // the process ends.
    std::unique_ptr<ProgramFolder> m_catalogueFolder;
    // The folder for the current test's task files. It is replaced in init and released in
    // cleanup.
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestDeviceStreamModel::initTestCase()
{
    // openCatalogue returns null if any step fails: writing settings, loading Setup.xml, building
    // the database, or opening it.
    m_catalogueFolder = StreamFixture::openCatalogue();
    QVERIFY(m_catalogueFolder);
}

void TestDeviceStreamModel::init()
{
    // A new folder is made before any task is written, so makeTask never finds a Lobby task left
    // by the test before.
    m_folder = std::make_unique<ProgramFolder>();
    // Clearing here means shownMessages lists only the dialogs this test caused.
    CWarningDlg::ClearHistory();
    // Answers 1 to every warning so no dialog blocks the run. Each dialog is still recorded in the
    // history that shownMessages reads.
    CWarningDlg::SetResponder([](const CWarningDlg::Shown &) { return 1; });
}

void TestDeviceStreamModel::cleanup()
{
    // Removes the responder that init installed and clears its history before the folder goes,
    // leaving nothing set up for the next test.
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    m_folder.reset();
}

// ---- new streams ----

void TestDeviceStreamModel::newStreamTakesTheCataloguesFirstChoice_data()
{
    // Each row gives a model, its class, the task's video standard (0 PAL, 1 NTSC), and the
    // resolution, frame rate and bit rate its first stream must get.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mainType");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<int>("bitRate");

    // Camera and dome modes come in ascending resolution text; the frame
    // rate is the one the catalogue gives that resolution.
    QTest::newRow("a network camera on a PAL task takes its first PAL mode")
        << u"CAM-S"_s << u"IPC"_s << 0 << u"1280x720"_s << u"25"_s << 3072;
    // Same first mode and bit rate as on PAL, but at 30 fps. For this camera the standard changes
    // only the frame rate.
    QTest::newRow("a network camera on an NTSC task takes its first NTSC mode")
        << u"CAM-S"_s << u"IPC"_s << 1 << u"1280x720"_s << u"30"_s << 3072;
    // The dome's first PAL mode is 1920x1080, but on NTSC it is 1280x720 (next row). Which mode
    // comes first depends on the standard.
    QTest::newRow("a speed dome on a PAL task")
        << u"DOME-S"_s << u"Dome"_s << 0 << u"1920x1080"_s << u"25"_s << 6144;
    QTest::newRow("a speed dome on an NTSC task")
        << u"DOME-S"_s << u"Dome"_s << 1 << u"1280x720"_s << u"30"_s << 3072;
    // A DVR starts at its first resolution as listed, WD1, not at the smallest in text order.
    QTest::newRow("a DVR on a PAL task takes its first resolution at 25 fps")
        << u"DVR-S"_s << u"DVR"_s << 0 << u"WD1"_s << u"25"_s << 2240;
    QTest::newRow("a DVR on an NTSC task takes its first resolution at 30 fps")
        << u"DVR-S"_s << u"DVR"_s << 1 << u"WD1"_s << u"30"_s << 2240;
    // The 25 fps comes from the catalogue entry for 1920x1080, even though choicesOfARow shows
    // this model has no frame-rate ladder at all.
    QTest::newRow("a camera whose highest rate is off the ladder keeps the catalogue's rate")
        << u"CAM-30"_s << u"IPC"_s << 0 << u"1920x1080"_s << u"25"_s << 6144;
}

void TestDeviceStreamModel::newStreamTakesTheCataloguesFirstChoice()
{
    QFETCH(QString, type);
    QFETCH(QString, mainType);
    QFETCH(int, standard);
    QFETCH(QString, resolution);
    QFETCH(QString, frameRate);
    QFETCH(int, bitRate);
    // The device starts with no streams, so the add below is the only source of row 0.
    QVERIFY(StreamFixture::makeTask(kTask, standard, {Device{type, mainType, {}}}));

    DeviceStreamModel model;
    // The tester checks every row-insert and data-change signal the model emits against its own
    // counts, and fails the test on any mismatch.
    QAbstractItemModelTester tester(&model);
    // Showing a device with no streams succeeds and yields an empty table. This is the state
    // addStream starts from.
    QVERIFY(model.setDevice(kTask, type, 0));
    QCOMPARE(model.rowCount(), 0);
    // One emission is expected for each successful change, and none for a refused or failed one.
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);
    QVERIFY(model.addStream(kTask, type, 0));

    QCOMPARE(changed.count(), 1);
    const QVector<DevStream> stored = StreamFixture::storedStreams(kTask, 0);
    QCOMPARE(stored.size(), 1);
    // A new stream always gets use code 111 and a count of 1. Only the resolution, frame rate and
    // bit rate come from the catalogue.
    QCOMPARE(stored.at(0).useCode, QStringLiteral("111"));
    QCOMPARE(stored.at(0).streamCount, 1);
    QCOMPARE(stored.at(0).resolution, resolution);
    QCOMPARE(stored.at(0).frameRate, frameRate);
    QCOMPARE(stored.at(0).bitRate, bitRate);

    QCOMPARE(model.rowCount(), 1);
    // The index reads "device-stream", both counted from 1. Device 0, stream 0 shows as "1-1".
    QCOMPARE(cell(model, 0, DeviceStreamModel::IndexColumn), QStringLiteral("1-1"));
    // Preview, Record and Transmission are consecutive columns, so the loop covers all three use
    // boxes.
    for (int column = DeviceStreamModel::PreviewColumn;
         column <= DeviceStreamModel::TransmissionColumn; ++column)
        QCOMPARE(box(model, 0, column), Qt::Checked);
    QCOMPARE(cell(model, 0, DeviceStreamModel::StreamCountColumn), QStringLiteral("1"));
    QCOMPARE(cell(model, 0, DeviceStreamModel::ResolutionColumn), resolution);
    QCOMPARE(cell(model, 0, DeviceStreamModel::FrameRateColumn), frameRate);
    QCOMPARE(cell(model, 0, DeviceStreamModel::BitRateColumn), QString::number(bitRate));
    // A successful add never shows a warning.
    QVERIFY(shownMessages().isEmpty());
}

void TestDeviceStreamModel::addingWithoutChoicesStoresEmptyTexts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mainType");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("bitRate");

    // Empty texts are the engine's largest resolution (index 0) at 0 fps. A
    // camera below 1 fps: (10 x 12288 / base) x 0.9^9, 4915.2 x 0.3874 on
    // PAL, 4096 x 0.3874 on NTSC. A DVR keeps a fifth of its 4096 at 0 fps.
    QTest::newRow("a camera without any video mode, on a PAL task: 1904.25")
        << u"CAM-E"_s << u"IPC"_s << 0 << 1904;
    // 4096 x 0.9^9 = 1586.87, stored as 1586: the fraction is dropped, not rounded. The PAL row
    // above drops 0.27 in the same way.
    QTest::newRow("a camera with PAL modes only, on an NTSC task: 1586.87")
        << u"CAM-P"_s << u"IPC"_s << 1 << 1586;
    // 4096 / 5 = 819.2, stored as 819 by the same truncation.
    QTest::newRow("a DVR without resolutions: 4096 / 5 = 819.2")
        << u"DVR-E"_s << u"DVR"_s << 0 << 819;
    // Same figure as the PAL camera without modes: 1904. The NVR is estimated as a camera.
    QTest::newRow("an NVR, of no class with streams to choose, counts as a camera")
        << u"NVR-S"_s << u"NVR"_s << 0 << 1904;
    // An unknown model on NTSC gets 1586, the same as the camera with only PAL modes.
    QTest::newRow("a model the catalogue does not have counts as a camera")
        << u"XYZ-1"_s << u"IPC"_s << 1 << 1586;
}

void TestDeviceStreamModel::addingWithoutChoicesStoresEmptyTexts()
{
    QFETCH(QString, type);
    QFETCH(QString, mainType);
    QFETCH(int, standard);
    QFETCH(int, bitRate);
    QVERIFY(StreamFixture::makeTask(kTask, standard, {Device{type, mainType, {}}}));

    // The panel that owns the table would tell the planner of any failure.
    DeviceStreamWidget panel;
    // The model belongs to the panel, so any failure would reach the warning history. The check
    // below shows this add produced none.
    DeviceStreamModel &model = *panel.model();
    // Watches the model for consistent signals through the whole add, edit and reload sequence.
    QAbstractItemModelTester tester(&model);
    QVERIFY(model.setDevice(kTask, type, 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);
    QVERIFY(model.addStream(kTask, type, 0));

    QCOMPARE(changed.count(), 1);
    QVERIFY(shownMessages().isEmpty());
    // value(0) gives a default DevStream if nothing was stored, so the size check that follows is
    // what catches an empty file.
    const DevStream added = StreamFixture::storedStreams(kTask, 0).value(0);
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).size(), 1);
    QCOMPARE(added.useCode, u"111"_s);
    QCOMPARE(added.streamCount, 1);
    QCOMPARE(added.resolution, QString());
    QCOMPARE(added.frameRate, QString());
    QCOMPARE(added.bitRate, bitRate);

    QCOMPARE(model.rowCount(), 1);
    // Both choice columns show empty text, offer no items and refuse editing. The planner cannot
    // pick a mode that the catalogue does not list.
    for (const int column :
         {int(DeviceStreamModel::ResolutionColumn), int(DeviceStreamModel::FrameRateColumn)}) {
        const QModelIndex index = model.index(0, column);
        QCOMPARE(index.data().toString(), QString());
        QVERIFY(choices(model, 0, column).isEmpty());
        QVERIFY(!(model.flags(index) & Qt::ItemIsEditable));
    }
    // The cell shows the estimate traced in the data rows.
    QCOMPARE(cell(model, 0, DeviceStreamModel::BitRateColumn), QString::number(bitRate));

    // The planner types the stream's own rate.
    QVERIFY(model.flags(model.index(0, DeviceStreamModel::BitRateColumn)) & Qt::ItemIsEditable);
    // The bit rate stays editable, so the planner can type one. 2048 lies within the accepted 0
    // and 32 to 16384 range.
    QVERIFY(edit(model, 0, DeviceStreamModel::BitRateColumn, QStringLiteral("2048")));
    // The typed rate counts as a second change after the add.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).value(0).bitRate, 2048);

    // The file reads back as stored.
    DeviceStreamModel reloaded;
    QVERIFY(reloaded.setDevice(kTask, type, 0));
    QCOMPARE(reloaded.rowCount(), 1);
    QCOMPARE(cell(reloaded, 0, DeviceStreamModel::ResolutionColumn), QString());
    QCOMPARE(cell(reloaded, 0, DeviceStreamModel::FrameRateColumn), QString());
    QCOMPARE(cell(reloaded, 0, DeviceStreamModel::BitRateColumn), QStringLiteral("2048"));
    const DevStream stored = StreamFixture::storedStreams(kTask, 0).value(0);
    QCOMPARE(stored.resolution, QString());
    QCOMPARE(stored.frameRate, QString());
    QVERIFY(shownMessages().isEmpty());
}

// A stream with empty resolution and frame rate must still be counted, by its bit rate alone, in
// bandwidth, storage, server counts and the report.
void TestDeviceStreamModel::aStreamWithoutChoicesIsCountedByItsBitRate()
{
    QVERIFY(StreamFixture::makeTask(kTask, 0, {Device{u"CAM-E"_s, u"IPC"_s, {}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-E"), 0));
    QVERIFY(model.addStream(kTask, QStringLiteral("CAM-E"), 0));
    QVERIFY(edit(model, 0, DeviceStreamModel::BitRateColumn, QStringLiteral("2048")));

    QVector<kiv::TaskDeviceEntry> devices;
    // Reads the task's devices with their streams, the input every calculation below takes.
    QVERIFY(kiv::readTaskDevices(kTask, devices));
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.at(0).streams.size(), 1);

    // One stream of 2048 Kbps recorded 24 hours a day, for one day.
    // Bandwidth: ceil(2048 / 0.7) = 2926 Kbps, 2.857 Mbps, up to 2.9.
    const kiv::BandwidthFigures bandwidth = kiv::calculateBandwidth(devices);
    QVERIFY(bandwidth.ok);
    // 2926 Kbps is 2.857 Mbps, shown with two decimals as 2.90.
    QCOMPARE(bandwidth.record, QStringLiteral("2.90Mbps"));
    // With only one recording stream, the total shows the same figure as the recording share.
    QCOMPARE(bandwidth.total, QStringLiteral("2.90Mbps"));

    // NVR path: 24 x 2048 x 3600 x 1.00301 / 8000000 x 1.024 = 22.717 GB.
    kiv::StorageInputs inputs;
    // Takes the NVR branch of the storage calculation, the path the figure above traces.
    inputs.storageClass = kiv::NvrStorage;
    inputs.model = QStringLiteral("NVR-S");
    // A 2000 GB disk against 22.72 G of recordings; the result must need exactly one disk.
    inputs.diskSizeGb = 2000;
    // One unit of record time with unit 0 gives the single day that the 24-hour figures use.
    inputs.recordTime = 1;
    inputs.timeUnit = 0;
    const kiv::StorageFigures nvr = kiv::calculateStorage(
        devices, inputs, [](const QString &, const std::vector<IpcTypeCount> &) { return 1; });
    QVERIFY(nvr.ok());
    // The 22.717 GB traced above, shown with two decimals.
    QCOMPARE(nvr.capacityText, QStringLiteral("22.72G"));
    QCOMPARE(nvr.disks, 1);

    // CVR path: trunc(2048 / 1024) x 1 / 8388608 x 24 x 3600 = 0.0205994 TB.
    inputs.storageClass = kiv::CvrStorage;
    // Eight bays per device; the single stream fills one device.
    inputs.bays = 8;
    // The CVR path is given no callback.
    const kiv::StorageFigures cvr = kiv::calculateStorage(devices, inputs, {});
    QVERIFY(cvr.ok());
    // 2048 / 1024 = 2, then 2 / 8388608 x 86400 = 0.0205994 TB, shown as 20.5994G.
    QCOMPARE(cvr.capacityText, QStringLiteral("20.5994G"));
    QCOMPARE(cvr.devices, 1);

    // One device and one stream need one client; 2048 of 131072 Kbps fills
    // no stream server, and the count always adds one.
    bool ok = false;
    // Each count sets ok, so the check shows the value is a result and not a failure.
    QCOMPARE(kiv::clientCount(devices, &ok), 1);
    QVERIFY(ok);
    QCOMPARE(kiv::streamServerCount(devices, &ok), 1);
    QVERIFY(ok);

    QVector<kiv::ReportDevice> listed;
    // The report lists the device by model, with the count of 1 that makeTask writes.
    QVERIFY(kiv::readReportDevices(kTask, listed));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.at(0).type, QStringLiteral("CAM-E"));
    QCOMPARE(listed.at(0).count, 1);
}

// ---- choices ----

void TestDeviceStreamModel::choicesOfARow_data()
{
    // Each row gives a model, a standard, and the resolution and frame-rate lists row 0 must
    // offer.
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QStringList>("resolutions");
    QTest::addColumn<QStringList>("frameRates");

    // Camera modes come sorted as text: "1280x720" < "1920x1080" < "4CIF".
    const QStringList camera{u"1280x720"_s, u"1920x1080"_s, u"4CIF"_s};
    // DVR resolutions keep the catalogue's order: WD1 comes before 4CIF.
    const QStringList dvr{u"WD1"_s, u"4CIF"_s, u"CIF"_s};
    // mid(1) drops "50". The ladder starts at the camera's highest rate, 25.
    QTest::newRow("a PAL camera offers the PAL ladder from its highest rate, 25")
        << u"CAM-S"_s << 0 << camera << ladder(kPalCamera, 23).mid(1);
    QTest::newRow("an NTSC camera offers the NTSC ladder from 30")
        << u"CAM-S"_s << 1 << camera << ladder(kNtscCamera, 23).mid(1);
    // CAM-30's highest whole rate, 30, is not on the PAL ladder, so no rates are offered at all.
    QTest::newRow("a camera whose highest whole rate, 30, is off the PAL ladder offers none")
        << u"CAM-30"_s << 0 << QStringList{u"1920x1080"_s, u"640x480"_s} << QStringList();
    // All 22 steps, down to 0.0625, because the catalogue lists 1/16 for this DVR on PAL.
    QTest::newRow("a PAL DVR listing 1/16 offers the fine ladder")
        << u"DVR-S"_s << 0 << dvr << ladder(kPalDvrFine, 22);
    // 18 entries: "30", then 22 down to 1. With no marker under NTSC, the steps below 1 are left
    // out.
    QTest::newRow("an NTSC DVR offers the whole ladder: the catalogue files 1/16 under PAL")
        << u"DVR-S"_s << 1 << dvr << (QStringList{u"30"_s} + ladder(kPalDvrFine, 22).mid(1, 17));
    // ladder(kPalDvrFine, 18) runs from 25 down to 1: a DVR without the marker gets no fractional
    // rates.
    QTest::newRow("a DVR without 1/16 offers the whole ladder down to 1")
        << u"DVR-W"_s << 0 << QStringList{u"4CIF"_s} << ladder(kPalDvrFine, 18);
}

void TestDeviceStreamModel::choicesOfARow()
{
    QFETCH(QString, type);
    QFETCH(int, standard);
    QFETCH(QStringList, resolutions);
    QFETCH(QStringList, frameRates);
    // One stream at the first listed resolution gives row 0. Its 10 fps and 1024 Kbps play no part
    // in the choices checked.
    QVERIFY(StreamFixture::makeTask(kTask, standard,
                                    {Device{type,
                                            QStringLiteral("IPC"),
                                            {stream(QStringLiteral("111"), 1, resolutions.first(),
                                                    QStringLiteral("10"), 1024)}}}));

    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, type, 0));
    QCOMPARE(choices(model, 0, DeviceStreamModel::ResolutionColumn), resolutions);
    QCOMPARE(choices(model, 0, DeviceStreamModel::FrameRateColumn), frameRates);
}

void TestDeviceStreamModel::ntscFineLadderNeedsTheMarkerAmongTheFrameRates()
{
    QVERIFY(StreamFixture::makeTask(kTask, 1, {Device{u"DVR-S"_s, u"DVR"_s, {}}}));
    // The stub's catalogue answer includes "1/16" under NTSC, which the real catalogue never does.
    StubbedFrameRates model;
    // The exact marker among the rates.
    model.frameRates = QStringList{QStringLiteral("30"), QStringLiteral("1/16")};
    QVERIFY(model.setDevice(kTask, QStringLiteral("DVR-S"), 0));
    // The stream is added through the stubbed model, so its defaults come from the stubbed list.
    QVERIFY(model.addStream(kTask, QStringLiteral("DVR-S"), 0));

    // The full 22-step NTSC ladder, from 30 down to 0.0625. The new stream takes the first step,
    // 30.
    QCOMPARE(choices(model, 0, DeviceStreamModel::FrameRateColumn), ladder(kNtscDvrFine, 22));
    QCOMPARE(cell(model, 0, DeviceStreamModel::FrameRateColumn), QStringLiteral("30"));

    // Only the exact marker counts.
    model.frameRates = QStringList{QStringLiteral("30"), QStringLiteral("1/16 fps")};
    // setDevice reloads the choices from the changed stub list.
    QVERIFY(model.setDevice(kTask, QStringLiteral("DVR-S"), 0));
    // 18 entries: "30" plus 22 down to 1. "1/16 fps" does not count as the marker, so the fine
    // steps are dropped.
    QCOMPARE(choices(model, 0, DeviceStreamModel::FrameRateColumn).size(), 18);
}

// ---- loading ----

void TestDeviceStreamModel::loadingShowsTheStoredStreams()
{
    // The shown device holds three streams, covering a count and bit rate of 0, codes with boxes
    // off, and 99999 and 16384, the highest values typedNumbers accepts.
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"DVR-S"_s, u"DVR"_s, {stream(u"111"_s, 4, u"CIF"_s, u"25"_s, 512)}},
         Device{u"CAM-S"_s,
                u"IPC"_s,
                {stream(u"100"_s, 2, u"1920x1080"_s, u"25"_s, 6144),
                 stream(u"011"_s, 0, u"4CIF"_s, u"12.5"_s, 0),
                 stream(u"010"_s, 99999, u"1280x720"_s, u"0.0625"_s, 16384)}}}));
    DeviceStreamModel model;
    QAbstractItemModelTester tester(&model);
    // Position 1 selects the second device. Its streams are numbered 2-1 to 2-3.
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 1));

    QCOMPARE(model.rowCount(), 3);
    // Nine columns: index, three use boxes, count, resolution, frame rate, bit rate, and delete.
    QCOMPARE(model.columnCount(), 9);
    const QStringList titles{u"Index"_s,        u"Preview"_s,      u"Record"_s,
                             u"Transmission"_s, u"Stream Count"_s, u"Resolution"_s,
                             u"FrameRate"_s,    u"Bitrate"_s,      u"Delete"_s};
    for (int c = 0; c < 9; ++c)
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles.at(c));
    // The third stream of the second device.
    QCOMPARE(cell(model, 2, DeviceStreamModel::IndexColumn), QStringLiteral("2-3"));
    // A count of 0 loads and shows as "0". It is not refused on load.
    QCOMPARE(cell(model, 1, DeviceStreamModel::StreamCountColumn), QStringLiteral("0"));
    QCOMPARE(cell(model, 1, DeviceStreamModel::ResolutionColumn), QStringLiteral("4CIF"));
    QCOMPARE(cell(model, 1, DeviceStreamModel::FrameRateColumn), QStringLiteral("12.5"));
    // Stored values at the typed limits load unchanged.
    QCOMPARE(cell(model, 2, DeviceStreamModel::StreamCountColumn), QStringLiteral("99999"));
    QCOMPARE(cell(model, 2, DeviceStreamModel::BitRateColumn), QStringLiteral("16384"));
    const QModelIndex count = model.index(0, DeviceStreamModel::StreamCountColumn);
    // No editor length: a number typed past the range reaches the checks
    // whole.
    QVERIFY(!count.data(KavrinGUIToolkit::EditMaxLengthRole).isValid());
    QVERIFY(!model.index(0, DeviceStreamModel::BitRateColumn)
                 .data(KavrinGUIToolkit::EditMaxLengthRole)
                 .isValid());
    // The count is typed in place, but the index is computed and cannot be edited.
    QVERIFY(model.flags(count) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(0, DeviceStreamModel::IndexColumn)) & Qt::ItemIsEditable));
    // Use columns take check boxes rather than typed text.
    QVERIFY(model.flags(model.index(0, DeviceStreamModel::RecordColumn)) & Qt::ItemIsUserCheckable);
    // The delete cell carries the SecondIconRole icon that deleteStream responds to.
    QVERIFY(model.index(0, DeviceStreamModel::DeleteColumn)
                .data(KavrinGUIToolkit::SecondIconRole)
                .isValid());
    // Header sections 1 to 3 each draw a tri-state box that clicks on the header act on.
    for (int section = 1; section <= 3; ++section)
        QVERIFY(model.headerData(section, Qt::Horizontal, KavrinGUIToolkit::HeaderCheckBoxRole)
                    .toBool());
}

void TestDeviceStreamModel::useCodeCells_data()
{
    // Each row gives a stored code, whether use boxes appear, and which boxes show ticked.
    QTest::addColumn<QString>("useCode");
    QTest::addColumn<bool>("boxes");
    QTest::addColumn<QString>("ticked");
    QTest::newRow("101 ticks preview and transmission") << u"101"_s << true << u"101"_s;
    // Only the character '1' ticks a box. "1x1" shows like "101".
    QTest::newRow("a character other than 1 counts as unticked") << u"1x1"_s << true << u"101"_s;
    // A fourth character is ignored for display.
    QTest::newRow("a longer code shows its first three") << u"0111"_s << true << u"011"_s;
    // A code under three characters gives the row no boxes at all.
    QTest::newRow("a code shorter than three characters shows no boxes")
        << u"10"_s << false << u""_s;
}

void TestDeviceStreamModel::useCodeCells()
{
    QFETCH(QString, useCode);
    QFETCH(bool, boxes);
    QFETCH(QString, ticked);
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"CAM-S"_s, u"IPC"_s, {stream(useCode, 1, u"1920x1080"_s, u"25"_s, 6144)}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    // Columns 1 to 3 are Preview, Record and Transmission, in code-character order.
    for (int column = 1; column <= 3; ++column) {
        const QModelIndex index = model.index(0, column);
        QCOMPARE(bool(model.flags(index) & Qt::ItemIsUserCheckable), boxes);
        if (boxes)
            QCOMPARE(box(model, 0, column),
                     ticked.at(column - 1) == QLatin1Char('1') ? Qt::Checked : Qt::Unchecked);
        else
            QVERIFY(!index.data(Qt::CheckStateRole).isValid());
    }
}

void TestDeviceStreamModel::showingAnotherDeviceReplacesTheTable()
{
    // Three devices: two streams, one stream, and none. Each setDevice below must replace the
    // whole table.
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"CAM-S"_s,
                u"IPC"_s,
                {stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144),
                 stream(u"111"_s, 1, u"4CIF"_s, u"12"_s, 600)}},
         Device{u"DVR-S"_s, u"DVR"_s, {stream(u"010"_s, 3, u"CIF"_s, u"25"_s, 512)}},
         Device{u"DOME-S"_s, u"Dome"_s, {}}}));
    DeviceStreamModel model;
    QAbstractItemModelTester tester(&model);
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.setDevice(kTask, QStringLiteral("DVR-S"), 1));
    QCOMPARE(model.rowCount(), 1);
    // The second device's first stream shows "2-1".
    QCOMPARE(cell(model, 0, DeviceStreamModel::IndexColumn), QStringLiteral("2-1"));
    QCOMPARE(cell(model, 0, DeviceStreamModel::StreamCountColumn), QStringLiteral("3"));
    // Choices switch to the DVR list too, not only the cell texts.
    QCOMPARE(choices(model, 0, DeviceStreamModel::ResolutionColumn),
             (QStringList{u"WD1"_s, u"4CIF"_s, u"CIF"_s}));
    // A device without streams empties the table.
    QVERIFY(model.setDevice(kTask, QStringLiteral("DOME-S"), 2));
    QCOMPARE(model.rowCount(), 0);
    // A device position the file does not have shows nothing.
    QVERIFY(!model.setDevice(kTask, QStringLiteral("DOME-S"), 3));
    QCOMPARE(model.rowCount(), 0);
}

void TestDeviceStreamModel::unreadableDeviceFileLeavesTheTableEmpty()
{
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"CAM-S"_s, u"IPC"_s, {stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144)}}}));
    // Cuts the device file to its first 60 bytes, so setDevice can no longer read it.
    const QString path = TaskDeviceFile::filePath(kTask);
    const QByteArray cut = ProgramFolder::readAll(path).left(60);
    QVERIFY(ProgramFolder::write(path, cut));

    // The panel that owns the table tells the planner what it reports.
    DeviceStreamWidget panel;
    DeviceStreamModel &model = *panel.model();
    // Fails on load and shows no rows. The add that follows meets the same file.
    QVERIFY(!model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);
    // The add also fails, this time with a warning. No row appears and no change is signalled.
    QVERIFY(!model.addStream(kTask, QStringLiteral("CAM-S"), 0));
    // The second line names the damage.
    const QString reason = failurereason::ofDeviceFileOpen(kTask);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(shownMessages(), QStringList{kFailed + QLatin1Char('\n') + reason});
    QCOMPARE(changed.count(), 0);
    // The failure writes nothing back, so the cut file stays byte for byte.
    QCOMPARE(ProgramFolder::readAll(path), cut);
}

// ---- typed numbers ----

void TestDeviceStreamModel::typedNumbers_data()
{
    // Each row gives a column, typed text, and whether the model takes it.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    // Counts accept 0 to 99999. Bit rates accept 0 and 32 to 16384; 1 to 31 are refused.
    const int count = DeviceStreamModel::StreamCountColumn;
    const int rate = DeviceStreamModel::BitRateColumn;
    QTest::newRow("a bit rate of 31 is refused") << rate << u"31"_s << false;
    QTest::newRow("a bit rate of 1 is refused") << rate << u"1"_s << false;
    QTest::newRow("a bit rate of 32 is taken") << rate << u"32"_s << true;
    QTest::newRow("a bit rate of 0 is taken") << rate << u"0"_s << true;
    QTest::newRow("a bit rate of 16384 is taken") << rate << u"16384"_s << true;
    QTest::newRow("a bit rate of 16385 is refused") << rate << u"16385"_s << false;
    QTest::newRow("a stream count of 100000 is refused") << count << u"100000"_s << false;
    QTest::newRow("a stream count of 99999 is taken") << count << u"99999"_s << true;
    QTest::newRow("a stream count of 0 is taken") << count << u"0"_s << true;
    QTest::newRow("an empty count is refused") << count << u""_s << false;
    QTest::newRow("an empty bit rate is refused") << rate << u""_s << false;
    QTest::newRow("a sign is refused") << count << u"-5"_s << false;
    QTest::newRow("a plus sign is refused") << rate << u"+64"_s << false;
    QTest::newRow("a point is refused") << rate << u"64.5"_s << false;
    QTest::newRow("a letter is refused") << count << u"3a"_s << false;
    QTest::newRow("a blank is refused") << count << u" 3"_s << false;
    QTest::newRow("full-width digits are refused")
        << count << QString::fromUtf8("\xef\xbc\x93") << false;
    // Too many digits for an int must be refused, not stored as a conversion's 0.
    QTest::newRow("a digit string too long for a number is refused, not stored as 0")
        << rate << u"99999999999999999999"_s << false;
    // "010" is read in base 10 as 10, not as octal 8.
    QTest::newRow("leading zeros are read in base 10") << count << u"010"_s << true;
}

void TestDeviceStreamModel::typedNumbers()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // Starting values of 7 and 6144, so a refused edit shows visibly unchanged figures.
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"CAM-S"_s, u"IPC"_s, {stream(u"111"_s, 7, u"1920x1080"_s, u"25"_s, 6144)}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);
    QSignalSpy refused(&model, &DeviceStreamModel::valueRefused);
    // The shown text before editing, against which a refusal is checked.
    const QString before = cell(model, 0, column);

    // The result is ignored; the file, the cell and the two spies decide the outcome.
    edit(model, 0, column, typed);

    const DevStream stored = StreamFixture::storedStreams(kTask, 0).value(0);
    const int storedValue =
        column == DeviceStreamModel::StreamCountColumn ? stored.streamCount : stored.bitRate;
    if (accepted) {
        // Accepted texts are plain digits, so toInt in base 10 gives the value expected in file
        // and cell.
        const int value = typed.toInt();
        QCOMPARE(storedValue, value);
        QCOMPARE(cell(model, 0, column), QString::number(value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(refused.count(), 0);
    } else {
        // A refusal leaves both the stored value and the shown text as they were.
        QCOMPARE(storedValue, before.toInt());
        QCOMPARE(cell(model, 0, column), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(refused.count(), 1);
        // valueRefused names the refused cell, so the view knows where to show the message.
        QCOMPARE(refused.at(0).at(0).value<QModelIndex>(), model.index(0, column));
        // The message contains the column's upper limit: 99999 for counts, 16384 for bit rates.
        QVERIFY(refused.at(0).at(1).toString().contains(
            column == DeviceStreamModel::StreamCountColumn ? QLatin1String("99999")
                                                           : QLatin1String("16384")));
    }
    // Refusals go through valueRefused, never through the warning dialog.
    QVERIFY(shownMessages().isEmpty());
}

void TestDeviceStreamModel::refusedValueRestoresItsOwnCell()
{
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"CAM-S"_s, u"IPC"_s, {stream(u"111"_s, 7, u"1920x1080"_s, u"25"_s, 6144)}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    // The count was the last cell edited (or clicked); the refused bit rate
    // gets its own value back, not the count's.
    edit(model, 0, DeviceStreamModel::StreamCountColumn, QStringLiteral("12"));
    edit(model, 0, DeviceStreamModel::BitRateColumn, QStringLiteral("20"));
    // 20 is below 32 and is refused. The bit rate cell returns to 6144.
    QCOMPARE(cell(model, 0, DeviceStreamModel::BitRateColumn), QStringLiteral("6144"));
    // 123456 exceeds 99999. The count goes back to 12, its last accepted value, not the 7 loaded.
    edit(model, 0, DeviceStreamModel::StreamCountColumn, QStringLiteral("123456"));
    QCOMPARE(cell(model, 0, DeviceStreamModel::StreamCountColumn), QStringLiteral("12"));
    const DevStream stored = StreamFixture::storedStreams(kTask, 0).value(0);
    // Only the accepted edit reached the file.
    QCOMPARE(stored.streamCount, 12);
    QCOMPARE(stored.bitRate, 6144);
}

// ---- estimates ----

void TestDeviceStreamModel::resolutionChangeEstimatesWithTheFrameRateShown_data()
{
    // Each row gives a model, a standard, a stored stream, the resolution chosen, and the frame
    // rate and bit rate that must follow.
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("standard");
    QTest::addColumn<DevStream>("before");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<int>("bitRate");

    // The 12.5 fps shown is reset to 25, and the estimate becomes 6144.
    QTest::newRow("a PAL camera at 1920x1080 resets to 25 fps: 6144 Kbps")
        << u"CAM-S"_s << 0 << stream(u"111"_s, 1, u"1280x720"_s, u"12.5"_s, 1536) << u"1920x1080"_s
        << u"25"_s << 6144;
    QTest::newRow("an NTSC camera at 1920x1080 resets to 30 fps: 6144 Kbps")
        << u"CAM-S"_s << 1 << stream(u"111"_s, 1, u"1280x720"_s, u"5"_s, 900) << u"1920x1080"_s
        << u"30"_s << 6144;
    // The rate resets to the model's highest, 25, even when coming from 10.
    QTest::newRow("a PAL camera at 4CIF resets to the model's highest rate, 25: 1536 Kbps")
        << u"CAM-S"_s << 0 << stream(u"111"_s, 1, u"1920x1080"_s, u"10"_s, 2457) << u"4CIF"_s
        << u"25"_s << 1536;
    // With no ladder, the shown 12 fps is kept and used for the estimate.
    QTest::newRow("a camera without frame-rate choices keeps the rate it shows")
        << u"CAM-30"_s << 0 << stream(u"111"_s, 1, u"1920x1080"_s, u"12"_s, 2949) << u"640x480"_s
        << u"12"_s << 614;
    QTest::newRow("a PAL DVR at CIF resets to 25 fps: 512 Kbps")
        << u"DVR-S"_s << 0 << stream(u"111"_s, 1, u"WD1"_s, u"5"_s, 1000) << u"CIF"_s << u"25"_s
        << 512;
    // NTSC DVRs reset to 30 fps.
    QTest::newRow("an NTSC DVR at 4CIF resets to 30 fps: 1792 Kbps")
        << u"DVR-S"_s << 1 << stream(u"111"_s, 1, u"WD1"_s, u"5"_s, 1000) << u"4CIF"_s << u"30"_s
        << 1792;
}

void TestDeviceStreamModel::resolutionChangeEstimatesWithTheFrameRateShown()
{
    QFETCH(QString, type);
    QFETCH(int, standard);
    QFETCH(DevStream, before);
    QFETCH(QString, resolution);
    QFETCH(QString, frameRate);
    QFETCH(int, bitRate);
    QVERIFY(StreamFixture::makeTask(kTask, standard, {Device{type, u"IPC"_s, {before}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, type, 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);

    // A resolution from the row's choices, so setData accepts it.
    QVERIFY(edit(model, 0, DeviceStreamModel::ResolutionColumn, resolution));

    // The frame rate and bit rate cells are rewritten in the same edit.
    QCOMPARE(cell(model, 0, DeviceStreamModel::FrameRateColumn), frameRate);
    QCOMPARE(cell(model, 0, DeviceStreamModel::BitRateColumn), QString::number(bitRate));
    // The whole update counts as one change.
    QCOMPARE(changed.count(), 1);
    const DevStream stored = StreamFixture::storedStreams(kTask, 0).value(0);
    QCOMPARE(stored.resolution, resolution);
    QCOMPARE(stored.frameRate, frameRate);
    QCOMPARE(stored.bitRate, bitRate);
    // A resolution edit keeps the stream count and use code.
    QCOMPARE(stored.streamCount, before.streamCount);
    QCOMPARE(stored.useCode, before.useCode);
}

void TestDeviceStreamModel::frameRateChangeEstimatesWithTheResolutionShown_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<DevStream>("before");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<int>("bitRate");

    // Half the frame rate, half the rate: 6144 x 12.5 / 25 = 3072.
    QTest::newRow("a camera at 1920x1080 and 12.5 fps: half of 6144")
        << u"CAM-S"_s << stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144) << u"12.5"_s << 3072;
    // 6144 x 10 / 25 = 2457.6 at 10 fps, then x 0.9^5 = 0.59049 gives 1451.2, stored as 1451.
    QTest::newRow("below 10 fps the camera rate falls by a tenth a frame: 5 fps gives 1451")
        << u"CAM-S"_s << stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144) << u"5"_s << 1451;
    // 6144 x 10 / 25 = 2457.6, stored as 2457.
    QTest::newRow("a speed dome at 1920x1080 and 10 fps")
        << u"DOME-S"_s << stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144) << u"10"_s << 2457;
    QTest::newRow("a DVR at WD1 and 0.5 fps keeps a fifth of its rate and a little")
        << u"DVR-S"_s << stream(u"111"_s, 1, u"WD1"_s, u"25"_s, 2240) << u"0.5"_s << 483;
}

void TestDeviceStreamModel::frameRateChangeEstimatesWithTheResolutionShown()
{
    QFETCH(QString, type);
    QFETCH(DevStream, before);
    QFETCH(QString, frameRate);
    QFETCH(int, bitRate);
    // All rows use a PAL task.
    QVERIFY(StreamFixture::makeTask(kTask, 0, {Device{type, u"IPC"_s, {before}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, type, 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);

    // A frame rate from the row's choices.
    QVERIFY(edit(model, 0, DeviceStreamModel::FrameRateColumn, frameRate));

    QCOMPARE(cell(model, 0, DeviceStreamModel::BitRateColumn), QString::number(bitRate));
    QCOMPARE(changed.count(), 1);
    const DevStream stored = StreamFixture::storedStreams(kTask, 0).value(0);
    QCOMPARE(stored.frameRate, frameRate);
    QCOMPARE(stored.bitRate, bitRate);
    // The resolution stays as stored.
    QCOMPARE(stored.resolution, before.resolution);
}

void TestDeviceStreamModel::rowsOfAModelOfNoListedClassStayAsStored()
{
    // A DVR shown first must not lend its class to the NVR shown next.
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"DVR-S"_s, u"DVR"_s, {stream(u"111"_s, 1, u"WD1"_s, u"25"_s, 2240)}},
         Device{u"NVR-S"_s, u"NVR"_s, {stream(u"111"_s, 1, u"WD1"_s, u"25"_s, 4000)}}}));
    DeviceStreamModel model;
    // Showing the DVR first loads DVR rules into the model.
    QVERIFY(model.setDevice(kTask, QStringLiteral("DVR-S"), 0));
    // The DVR edit rewrites the file, so the snapshot below is taken afterwards.
    QVERIFY(edit(model, 0, DeviceStreamModel::FrameRateColumn, QStringLiteral("12")));
    // The NVR that follows must not inherit those rules.
    QVERIFY(model.setDevice(kTask, QStringLiteral("NVR-S"), 1));
    // Any write from the ignored edits below would alter these bytes.
    const QByteArray before = ProgramFolder::readAll(TaskDeviceFile::filePath(kTask));

    const QModelIndex resolution = model.index(0, DeviceStreamModel::ResolutionColumn);
    const QModelIndex frameRate = model.index(0, DeviceStreamModel::FrameRateColumn);
    // The file holds WD1, yet the cell shows empty text for a model of no class with choices.
    QCOMPARE(resolution.data().toString(), QString());
    QVERIFY(!(model.flags(resolution) & Qt::ItemIsEditable));
    QVERIFY(!(model.flags(frameRate) & Qt::ItemIsEditable));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);
    // Plain setData with the edit role; both calls are expected to be ignored.
    model.setData(frameRate, QStringLiteral("12"));
    model.setData(resolution, QStringLiteral("CIF"));

    QCOMPARE(frameRate.data().toString(), QString());
    QCOMPARE(resolution.data().toString(), QString());
    // No change signal, no write, and the stored 4000 stays unrecalculated.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ProgramFolder::readAll(TaskDeviceFile::filePath(kTask)), before);
    QCOMPARE(StreamFixture::storedStreams(kTask, 1).value(0).bitRate, 4000);
}

// ---- use boxes and headers ----

void TestDeviceStreamModel::tickingAUseBoxWritesTheUseCode()
{
    // Two streams, 111 and 010.
    QVERIFY(StreamFixture::makeTask(kTask, 0,
                                    {Device{u"CAM-S"_s,
                                            u"IPC"_s,
                                            {stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144),
                                             stream(u"010"_s, 1, u"4CIF"_s, u"12"_s, 600)}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);

    // Unticking preview on row 0 turns 111 into 011.
    QVERIFY(tick(model, 0, DeviceStreamModel::PreviewColumn, Qt::Unchecked));
    QCOMPARE(changed.count(), 1);
    // Ticking transmission on row 1 turns 010 into 011.
    QVERIFY(tick(model, 1, DeviceStreamModel::TransmissionColumn, Qt::Checked));
    QCOMPARE(changed.count(), 2);
    // Each box writes only its own character of its own row.
    QCOMPARE(useCodes(StreamFixture::storedStreams(kTask, 0)), QStringLiteral("011 011"));
}

void TestDeviceStreamModel::headersFollowTheRows_data()
{
    // Each row gives stored codes, a row whose record box is set (-1 for none), the state set, and
    // the header states before and after.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::CheckState>("recordTo");
    QTest::addColumn<Qt::CheckState>("before");
    QTest::addColumn<Qt::CheckState>("after");

    // An empty table shows all headers ticked.
    QTest::newRow("with no rows the headers show ticked")
        << QStringList() << -1 << Qt::Checked << Qt::Checked << Qt::Checked;
    QTest::newRow("ticking the last unticked record box of three ticks the header")
        << QStringList{u"111"_s, u"101"_s, u"111"_s} << 1 << Qt::Checked << Qt::PartiallyChecked
        << Qt::Checked;
    QTest::newRow("unticking one of three ticked record boxes makes it partial")
        << QStringList{u"111"_s, u"111"_s, u"111"_s} << 2 << Qt::Unchecked << Qt::Checked
        << Qt::PartiallyChecked;
    QTest::newRow("unticking the last ticked record box unticks the header")
        << QStringList{u"101"_s, u"111"_s} << 1 << Qt::Unchecked << Qt::PartiallyChecked
        << Qt::Unchecked;
    // Row 0's "11" has no boxes and is left out. Only row 1 counts, so its record box alone
    // decides the header.
    QTest::newRow("a row without boxes takes no part")
        << QStringList{u"11"_s, u"101"_s} << 1 << Qt::Checked << Qt::Unchecked << Qt::Checked;
}

void TestDeviceStreamModel::headersFollowTheRows()
{
    QFETCH(QStringList, codes);
    QFETCH(int, row);
    QFETCH(Qt::CheckState, recordTo);
    QFETCH(Qt::CheckState, before);
    QFETCH(Qt::CheckState, after);
    QVector<DevStream> streams;
    for (const QString &code : codes)
        streams << stream(code, 1, u"1920x1080"_s, u"25"_s, 6144);
    QVERIFY(StreamFixture::makeTask(kTask, 0, {Device{u"CAM-S"_s, u"IPC"_s, streams}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QCOMPARE(header(model, DeviceStreamModel::RecordColumn), before);
    // Row -1 leaves the table as loaded.
    if (row >= 0)
        QVERIFY(tick(model, row, DeviceStreamModel::RecordColumn, recordTo));
    QCOMPARE(header(model, DeviceStreamModel::RecordColumn), after);
}

void TestDeviceStreamModel::clickingAUseHeaderWritesEveryRow_data()
{
    // Each row gives stored codes, a clicked section, the resulting codes, the header state, and
    // the emissions. The model emits once per row whose code actually changes.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Qt::CheckState>("header");
    QTest::addColumn<int>("emitted");

    QTest::newRow("a ticked record header unticks the column in every row")
        << QStringList{u"111"_s, u"010"_s, u"111"_s} << int(DeviceStreamModel::RecordColumn)
        << u"101 000 101"_s << Qt::Unchecked << 3;
    QTest::newRow("a partial preview header ticks every row")
        << QStringList{u"111"_s, u"010"_s, u"011"_s} << int(DeviceStreamModel::PreviewColumn)
        << u"111 110 111"_s << Qt::Checked << 2;
    QTest::newRow("an unticked transmission header ticks every row")
        << QStringList{u"110"_s, u"000"_s} << int(DeviceStreamModel::TransmissionColumn)
        << u"111 001"_s << Qt::Checked << 2;
}

void TestDeviceStreamModel::clickingAUseHeaderWritesEveryRow()
{
    QFETCH(QStringList, codes);
    QFETCH(int, section);
    QFETCH(QString, stored);
    QFETCH(Qt::CheckState, header);
    QFETCH(int, emitted);
    QVector<DevStream> streams;
    for (const QString &code : codes)
        streams << stream(code, 1, u"1920x1080"_s, u"25"_s, 6144);
    QVERIFY(StreamFixture::makeTask(kTask, 0, {Device{u"CAM-S"_s, u"IPC"_s, streams}}));
    DeviceStreamModel model;
    QAbstractItemModelTester tester(&model);
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);

    // Called as a header view's click would be.
    model.slotHeaderClicked(section);

    QCOMPARE(useCodes(StreamFixture::storedStreams(kTask, 0)), stored);
    // :: reaches the helper function, which the fetched variable named header hides here.
    QCOMPARE(::header(model, section), header);
    for (int row = 0; row < codes.size(); ++row)
        QCOMPARE(box(model, row, section), header);
    QCOMPARE(changed.count(), emitted);
    // Sections without a box do nothing.
    model.slotHeaderClicked(DeviceStreamModel::StreamCountColumn);
    QCOMPARE(useCodes(StreamFixture::storedStreams(kTask, 0)), stored);
}

// ---- deletion ----

void TestDeviceStreamModel::deletingAStreamEmitsTwiceAndRenumbers()
{
    // Three streams. Deleting the middle one moves the third up.
    QVERIFY(StreamFixture::makeTask(kTask, 0,
                                    {Device{u"CAM-S"_s,
                                            u"IPC"_s,
                                            {stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144),
                                             stream(u"011"_s, 2, u"4CIF"_s, u"12"_s, 600),
                                             stream(u"101"_s, 3, u"1280x720"_s, u"25"_s, 3072)}}}));
    DeviceStreamModel model;
    QAbstractItemModelTester tester(&model);
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);

    // A delete needs the delete column and SecondIconRole together.
    model.deleteStream(model.index(1, DeviceStreamModel::DeleteColumn),
                       KavrinGUIToolkit::SecondIconRole);

    // A deletion emits the change signal twice.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.rowCount(), 2);
    // The third stream now shows as "1-2", with its count of 3.
    QCOMPARE(cell(model, 1, DeviceStreamModel::IndexColumn), QStringLiteral("1-2"));
    QCOMPARE(cell(model, 1, DeviceStreamModel::StreamCountColumn), QStringLiteral("3"));
    // Only the deleted stream's code is gone from the file.
    QCOMPARE(useCodes(StreamFixture::storedStreams(kTask, 0)), QStringLiteral("111 101"));
    // The preview header recounts without the unticked row.
    QCOMPARE(header(model, DeviceStreamModel::PreviewColumn), Qt::Checked);
}

void TestDeviceStreamModel::clicksBesideTheDeleteIconDeleteNothing_data()
{
    // Each row pairs a column with an icon role. No pairing except the delete column with
    // SecondIconRole deletes.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::newRow("the delete cell without its icon")
        << int(DeviceStreamModel::DeleteColumn) << int(KavrinGUIToolkit::NoIconRole);
    QTest::newRow("another icon role")
        << int(DeviceStreamModel::DeleteColumn) << int(KavrinGUIToolkit::FirstIconRole);
    QTest::newRow("the icon role in another column")
        << int(DeviceStreamModel::BitRateColumn) << int(KavrinGUIToolkit::SecondIconRole);
}

void TestDeviceStreamModel::clicksBesideTheDeleteIconDeleteNothing()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QVERIFY(StreamFixture::makeTask(
        kTask, 0,
        {Device{u"CAM-S"_s, u"IPC"_s, {stream(u"111"_s, 1, u"1920x1080"_s, u"25"_s, 6144)}}}));
    DeviceStreamModel model;
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);
    // The int from the data column is cast back to the toolkit's role type.
    model.deleteStream(model.index(0, column), KavrinGUIToolkit::CItemDataRole(role));
    // An invalid index also deletes nothing, even with the right role.
    model.deleteStream(QModelIndex(), KavrinGUIToolkit::SecondIconRole);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(StreamFixture::storedStreams(kTask, 0).size(), 1);
}

// ---- failed writes ----

namespace {

// Rows shared by both failure tests. Each one changes row 1, the second of the fixture's two
// streams, in a way that would alter the file if it succeeded.
void addEditRows()
{
    QTest::newRow("a stream count") << Edit([](DeviceStreamModel &m) {
        edit(m, 1, DeviceStreamModel::StreamCountColumn, QStringLiteral("9"));
    });
    QTest::newRow("a bit rate") << Edit([](DeviceStreamModel &m) {
        edit(m, 1, DeviceStreamModel::BitRateColumn, QStringLiteral("4000"));
    });
    // 1920x1080 is among this camera's choices, so only the write can fail.
    QTest::newRow("a resolution") << Edit([](DeviceStreamModel &m) {
        edit(m, 1, DeviceStreamModel::ResolutionColumn, QStringLiteral("1920x1080"));
    });
    QTest::newRow("a frame rate") << Edit([](DeviceStreamModel &m) {
        edit(m, 1, DeviceStreamModel::FrameRateColumn, QStringLiteral("5"));
    });
    // Row 1's code 100 has record off, so ticking it is a real change.
    QTest::newRow("a use box") << Edit(
        [](DeviceStreamModel &m) { tick(m, 1, DeviceStreamModel::RecordColumn, Qt::Checked); });
    // Codes 111 and 100 make the record header partial, so the click ticks row 1's box.
    QTest::newRow("a use header") << Edit(
        [](DeviceStreamModel &m) { m.slotHeaderClicked(DeviceStreamModel::RecordColumn); });
    QTest::newRow("a deletion") << Edit([](DeviceStreamModel &m) {
        m.deleteStream(m.index(1, DeviceStreamModel::DeleteColumn),
                       KavrinGUIToolkit::SecondIconRole);
    });
}

// Records every cell's text, check state and combo items, plus header states 1 to 3. Comparing two
// snapshots catches any trace a failed change leaves in the table.
QStringList allCells(const DeviceStreamModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            out << index.data().toString() + QLatin1Char('/') +
                       index.data(Qt::CheckStateRole).toString() + QLatin1Char('/') +
                       index.data(KavrinGUIToolkit::ComboBoxItemsRole)
                           .toStringList()
                           .join(QLatin1Char(','));
        }
    }
    for (int section = 1; section <= 3; ++section)
        out << model.headerData(section, Qt::Horizontal, Qt::CheckStateRole).toString();
    return out;
}

} // namespace

void TestDeviceStreamModel::failedWriteLeavesFileAndCells_data()
{
    QTest::addColumn<Edit>("change");
    addEditRows();
    // Adding is tested only for a failed save. It does not target an existing stream, so the
    // vanished-stream test leaves it out.
    QTest::newRow("a new stream") << Edit(
        [](DeviceStreamModel &m) { m.addStream(kTask, QStringLiteral("CAM-S"), 0); });
}

void TestDeviceStreamModel::failedWriteLeavesFileAndCells()
{
    QFETCH(Edit, change);
    QVERIFY(StreamFixture::makeTask(kTask, 0,
                                    {Device{u"CAM-S"_s,
                                            u"IPC"_s,
                                            {stream(u"111"_s, 1, u"1280x720"_s, u"25"_s, 3072),
                                             stream(u"100"_s, 2, u"4CIF"_s, u"12"_s, 600)}}}));
    // The file's bytes before the change, to compare after the failure.
    const QString path = TaskDeviceFile::filePath(kTask);
    const QByteArray before = ProgramFolder::readAll(path);
    // The panel that owns the table tells the planner what it reports.
    DeviceStreamWidget panel;
    DeviceStreamModel &model = *panel.model();
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    const QStringList cells = allCells(model);
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);
    // storeFailed must fire once per failed save.
    QSignalSpy failures(&model, &DeviceStreamModel::storeFailed);
    QString reason;
    {
        // The device file reads, but its save runs out of room.
        StreamFixture::FileSizeLimit limit(64);
        // The edit must not run unless the limit is really in force.
        QVERIFY(limit.isActive());
        change(model);
        // The reason is read inside the block, while the limit object still exists.
        reason = failurereason::ofDeviceFileSave(kTask);
    }
    QVERIFY(!reason.isEmpty());
    // One warning, with the save failure's reason on its second line.
    QCOMPARE(shownMessages(), QStringList{kFailed + QLatin1Char('\n') + reason});
    QCOMPARE(failures.count(), 1);
    QCOMPARE(changed.count(), 0);
    // A failed save leaves every cell and header as loaded.
    QCOMPARE(allCells(model), cells);
    // The file keeps its earlier bytes after a save that runs out of room.
    QCOMPARE(ProgramFolder::readAll(path), before);
}

void TestDeviceStreamModel::editOfAStreamThatIsGoneFails_data()
{
    QTest::addColumn<Edit>("change");
    addEditRows();
}

void TestDeviceStreamModel::editOfAStreamThatIsGoneFails()
{
    QFETCH(Edit, change);
    QVERIFY(StreamFixture::makeTask(kTask, 0,
                                    {Device{u"CAM-S"_s,
                                            u"IPC"_s,
                                            {stream(u"111"_s, 1, u"1280x720"_s, u"25"_s, 3072),
                                             stream(u"100"_s, 2, u"4CIF"_s, u"12"_s, 600)}}}));
    // The panel that owns the table tells the planner what it reports.
    DeviceStreamWidget panel;
    DeviceStreamModel &model = *panel.model();
    // The model loads both streams before the file changes under it.
    QVERIFY(model.setDevice(kTask, QStringLiteral("CAM-S"), 0));
    const QStringList cells = allCells(model);
    {
        // Another window of the program removed the second stream meanwhile.
        TaskDeviceFile file(kTask);
        // Removes stream 1 of device 0 through a separate handle, as another window would.
        QVERIFY(file.removeStream(0, 1));
        QVERIFY(file.close());
    }
    // The file after the removal. The failed edit must add nothing to it.
    const QByteArray before = ProgramFolder::readAll(TaskDeviceFile::filePath(kTask));
    QSignalSpy changed(&model, &DeviceStreamModel::signalChanngedReslut);

    change(model);

    // Only the bare warning appears, with no reason line.
    QCOMPARE(shownMessages(), QStringList{kFailed});
    QCOMPARE(changed.count(), 0);
    // The table still shows both streams exactly as loaded.
    QCOMPARE(allCells(model), cells);
    QCOMPARE(ProgramFolder::readAll(TaskDeviceFile::filePath(kTask)), before);
}

// Creates the application object and runs every private slot in order, calling init and cleanup
// around each test row.
QTEST_MAIN(TestDeviceStreamModel)
#include "tst_devicestreammodel.moc"
