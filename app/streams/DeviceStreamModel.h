// The stream table of one device, every edit stored in the task's device file at once.
#pragma once

#include <DeviceStreams.h>
#include <DeviceTypeClasses.h>
#include <ItemDataRole.h>
#include <StreamChoices.h>

#include <QList>
#include <QStandardItemModel>
#include <QStringList>

#include <functional>
#include <optional>

namespace kiv {

/// The stream table of one device of one task, a row per stream in file
/// order, behind the stream editor. Resolutions and frame rates are the
/// catalogue's for the model and the task's video standard; a change of either
/// estimates the bit rate afresh.
///
/// Every accepted edit is stored at once and announced with
/// signalChanngedReslut(); one that cannot be stored goes out as storeFailed()
/// and the cells show the stored values again. The model shows no messages:
/// its view tells the planner.
///
/// Shown for a device-list row, an edit is refused when the file no longer
/// holds the row's entry at its position, or the edited stream as shown;
/// entryChangedOutside() then follows storeFailed().
class DeviceStreamModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Column {
        IndexColumn = 0,
        PreviewColumn,
        RecordColumn,
        TransmissionColumn,
        StreamCountColumn,
        ResolutionColumn,
        FrameRateColumn,
        BitRateColumn,
        DeleteColumn,
        ColumnCount
    };
    /// Item data holding what the device file has for an editable cell (the
    /// text, or for a use box its check state), so that a refused or failed
    /// edit can show it again.
    static constexpr int StoredValueRole = Qt::UserRole + 1;

    explicit DeviceStreamModel(QObject *parent = nullptr);
    ~DeviceStreamModel() override;
    Q_DISABLE_COPY_MOVE(DeviceStreamModel)

    /// Shows the streams of device @p deviceIndex of the task. False, with an
    /// empty table, when the device file cannot be read.
    bool setDevice(const QString &taskName, const QString &deviceType, int deviceIndex);
    /// setDevice() for the device-list row that shows the device as
    /// @p shown; its type is the model's.
    bool setDevice(const QString &taskName, const DeviceInfo &shown, int deviceIndex);
    /// The device's row now shows the entry as @p shown (an edit of the row
    /// itself); nothing when the table was not shown for a row.
    void setShownDevice(const DeviceInfo &shown);
    /// Appends a stream of the catalogue's first choices for the model, with
    /// its estimated bit rate; a model without choices gets one anyway, its
    /// rate left to typing. False, after storeFailed(), when the file refuses it.
    bool addStream(const QString &taskName, const QString &deviceType, int deviceIndex);

    QString taskName() const { return m_taskName; }
    QString deviceType() const { return m_deviceType; }
    int deviceIndex() const { return m_deviceIndex; }

    /// The class of a model by the catalogue's lists: DVR first, then
    /// network camera, then speed dome; UnknownDeviceClass for any other
    /// model, whose streams get no choices.
    DeviceClass deviceCategory(const QString &deviceType) const;
    /// The task's video standard, read from the task list: 0 PAL, any other
    /// value NTSC; 0 when the task is not found.
    int videoStandard() const;
    /// True when @p text cannot stand in the stream count or bit rate column
    /// @p column: empty, not all digits, too long for a number, a count above
    /// 99999, a bit rate from 1 to 31 or above 16384.
    static bool isInvalidValue(int column, const QString &text);

signals:
    void signalChanngedReslut();
    /// A typed stream count or bit rate was refused; the cell at @p index
    /// shows its stored value again. @p hint says what the column takes.
    void valueRefused(const QModelIndex &index, const QString &hint);
    /// A stream could not be added, or an edit or deletion could not be
    /// stored; nothing changed. @p message says so as the planner reads it,
    /// with the device file's reason on a second line when it gave one.
    void storeFailed(const QString &message);
    /// An edit was refused because the file no longer holds the row's entry
    /// or the edited stream as shown; the planner was told. What the table
    /// and the device list show is to be read again.
    void entryChangedOutside();

public slots:
    void slotItemChanged(QStandardItem *item);
    /// A click on a use header ticks the column in every row, or unticks it
    /// when it was ticked in every row.
    void slotHeaderClicked(int section);
    /// A click on a row's delete icon removes that stream.
    void deleteStream(const QModelIndex &index, KavrinGUIToolkit::CItemDataRole role);

protected:
    /// The catalogue's DVR frame rates of a model for the standard; replaces
    /// @p frameRates. Only whether "1/16" is among them counts.
    virtual bool catalogueDvrFrameRates(const QString &deviceType, int videoStandard,
                                        QStringList &frameRates) const;

private:
    bool load(const QString &taskName, const QString &deviceType, int deviceIndex,
              const std::optional<DeviceInfo> &shown);
    void initHeader();
    StreamChoices choicesFor(const QString &deviceType, int videoStandard) const;

    void loadStreams(const QVector<DevStream> &streams);
    void insertStreamRow(const DevStream &stream, const StreamChoices &choices);
    bool removeStream(int row);
    void renumberRows();

    void onUseCodeChanged(QStandardItem *item);
    void onStreamCountChanged(QStandardItem *item);
    void onResolutionChanged(QStandardItem *item);
    void onFrameRateChanged(QStandardItem *item);
    void onBitRateChanged(QStandardItem *item);

    QString useCodeOf(int row) const;
    void recountHeader(int section);
    void recountHeaders();
    /// Puts back what the device file holds into @p item.
    void restoreStored(QStandardItem *item);
    /// Sets a cell's text and remembers it as stored.
    void setStoredText(int row, int column, const QString &text);
    /// The stream row @p row was built from, as the file holds it after the
    /// edits the table stored; every row's, in order, for shownStreams().
    DevStream shownStream(int row) const;
    QVector<DevStream> shownStreams() const;
    void setShownStream(int row, const DevStream &stream);

    /// Makes @p change to the device's streams in the task's device file.
    /// False, after storeFailed() with the file's reason, when the file
    /// cannot be opened, a stream it touches is gone or the save fails.
    bool store(const std::function<bool(const DeviceStreams &, QString *)> &change);

    /// Runs @p fn with the cell changes it makes kept from slotItemChanged().
    void withoutEditHandling(const std::function<void()> &fn);

    QString m_deviceType;
    int m_deviceIndex = 0;
    DeviceTypeClasses m_classes;
    QString m_taskName;
    // The device-list row's entry, when the list gave one.
    std::optional<DeviceInfo> m_shownDevice;
    // Above 0 while the model fills cells itself: such changes are no edits.
    int m_quiet = 0;
};

} // namespace kiv
