// A task's device file, opened per user action, changed in place and saved when closed.
#pragma once

#include "DeviceFileReader.h"
#include "DeviceRecord.h"
#include "XmlDataFile.h"

#include <XmlSplice.h>
#include <XmlTextCodec.h>

#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

/// The device file of one task, Task/<name>.xml in the program folder.
/// Construct one per user action: the constructor opens (or creates) the file,
/// the destructor writes it back when something was changed. Devices are
/// addressed by position in the file, streams by position within their
/// device. Every operation returns false while the file is not open, and
/// every read or write of a device or stream returns false, changing nothing
/// and filling nothing, when there is none at the position. Values are stored
/// as given; ranges are the callers' business.
///
/// It reads through readDeviceFile(), and a change is spliced into the
/// entry's bytes at the element that reader reads
/// (KavrinGUIToolkit::XmlOutlineEdit), so every other byte of the file stays
/// as it was; the save is read back before it replaces the file (XmlDataFile).
///
/// A device file that is there but cannot be taken as a device list is left
/// as it is and never written; the task's devices cannot be listed or changed
/// until the file is mended or moved away (see XmlDataFile).
class TaskDeviceFile : public XmlDataFile
{
public:
    explicit TaskDeviceFile(const QString &taskName);
    ~TaskDeviceFile() override;

    /// Full path of a task's device file; empty for a name that cannot name
    /// a task.
    static QString filePath(const QString &taskName);
    /// Removes, or renames, a task's device file; false, nothing changed,
    /// when it cannot be, or the Task folder was taken over by another
    /// program (TaskFolderLock::changeProblem()).
    static bool removeFile(const QString &taskName);
    static bool renameFile(const QString &oldName, const QString &newName);

    /// Reads every device entry of the task @p taskName with the @p parts
    /// asked for, in file order, for a step that only reads them; replaces
    /// @p out. The entries are those the accessors below read, from what is
    /// kept of the file when it is current (KeptFiles), and otherwise from
    /// the file, whose reading is kept. A missing or empty file is created
    /// as the constructor creates it. False, @p out empty, when the file
    /// cannot be opened; then @p reason and @p problem (when given) are what
    /// lastError() and problem() of an object on the file would say.
    static bool readRecords(const QString &taskName, DeviceParts parts, QVector<DeviceRecord> &out,
                            QString *reason = nullptr, XmlFileProblem *problem = nullptr);

    // Devices
    bool addDevice(const DeviceInfo &info);
    /// False when any of @p infos was refused (lastError() says why).
    bool addDevices(const QVector<DeviceInfo> &infos);
    bool devices(QVector<DeviceInfo> &out);
    bool device(int dev, DeviceInfo &out);
    bool deviceCount(int &count);
    /// Adds the count of every device to @p count.
    bool totalCount(qint64 &count);
    bool setRemark(const QString &remark, int dev);
    bool setCount(int count, int dev);
    bool setMainStream(int bitRate, int dev);
    bool setSubStream(int bitRate, int dev);
    bool setThirdStream(int bitRate, int dev);
    bool removeDevice(int dev);

    // Record plan and event frequency. A device without the element reads
    // as empty text.
    bool recordPlan(int dev, QString &plan);
    bool setRecordPlan(const QString &plan, int dev);
    bool addRecordPlan(const QString &plan, int dev);
    bool eventFren(int dev, QString &fren);
    bool setEventFren(int dev, const QString &fren);

    // Streams
    bool addStream(const DevStream &stream, int dev);
    bool setStream(const DevStream &stream, int dev, int s);
    bool stream(int dev, int s, DevStream &out);
    /// Appends the device's streams to @p out; true, nothing appended, for a
    /// device without streams.
    bool streams(int dev, QVector<DevStream> &out);
    bool removeStream(int dev, int s);
    bool setUseCode(int dev, int s, const QString &useCode);
    bool setStreamCount(int dev, int s, int count);
    bool setResolution(int dev, int s, const QString &resolution);
    bool setFrameRate(int dev, int s, const QString &frameRate);
    bool setBitRate(int dev, int s, int bitRate);
    /// Adds the stream count of every stream of the device to @p sum.
    bool streamCountSum(int dev, qint64 &sum);

    // Accessories. A read is false for a device without that accessory; a
    // removal of an accessory the device does not have is true and changes
    // nothing.
    bool setStand(int dev, const QString &type, int count);
    bool stand(int dev, QString &type, int &count);
    bool removeStand(int dev);
    bool setShield(int dev, const QString &type, int count);
    bool shield(int dev, QString &type, int &count);
    bool removeShield(int dev);
    bool setLens(int dev, const QString &type, int count);
    bool lens(int dev, QString &type, int &count);
    bool removeLens(int dev);

private:
    // One entry of the file as the object holds it: the file's entry as
    // read, or one changed or added, with its outline and what its changes
    // meant.
    struct Read
    {
        DeviceRecord record;
        DeviceEntryClaims claims;
    };
    struct Entry
    {
        /// Its index among the entries read; -1 for one added.
        int original = -1;
        std::shared_ptr<KavrinGUIToolkit::XmlOutlineEdit> edit;
        /// What it reads as now, every part, and where each field stands
        /// in its outline; read when first asked for.
        std::shared_ptr<Read> read;
    };

    std::shared_ptr<const KeptReading> readBytes(const QByteArray &bytes) const override;
    void begin(const KeptFile &file) override;
    bool assemble(QByteArray *bytes, QString *why) override;
    QString readBack(const QByteArray &bytes,
                     std::shared_ptr<const KeptReading> *reading) const override;
    void end() override;

    bool hasDevice(int dev) const;
    /// What device @p dev reads as, at least with @p parts; null when there
    /// is none.
    const DeviceRecord *recordOf(int dev, DeviceParts parts);
    /// The outline of device @p dev taken for a change, and where its fields
    /// stand; null when there is none or it does not outline.
    KavrinGUIToolkit::XmlOutlineEdit *editOf(int dev, const DeviceEntryClaims **claims = nullptr);
    /// After a change of device @p dev: true when it was @p made; otherwise
    /// the change is refused (lastError()).
    bool changed(int dev, bool made);
    bool setField(int dev, DeviceEntryClaims::Field field, const QString &tag,
                  const QString &value);
    bool setStreamField(int dev, int s, int field, const QString &tag, const QString &value);
    bool setAccessory(int dev, int block, const QString &type, int count);
    bool accessory(int dev, int block, QString &type, int &count);
    bool removeBlock(int dev, int block);

    KeptFile m_file;
    std::shared_ptr<const DeviceFileRead> m_read;
    KavrinGUIToolkit::XmlTextCodec m_codec;
    std::vector<Entry> m_entries;
};
