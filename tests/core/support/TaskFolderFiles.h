// Hand-made Task folder files for the start-up repair's tests: lists, device files, step records.
#pragma once

#include <DeviceRecord.h>
#include <TaskDeviceFile.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <utility>

inline const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";

// @p text with every character beyond ASCII as a character reference, which
// reads the same whatever the declared encoding.
inline QByteArray asciiOf(const QString &text)
{
    QByteArray out;
    for (const char32_t c : text.toUcs4())
        out += c < 0x80 ? QByteArray(1, char(c)) : "&#" + QByteArray::number(uint(c)) + ';';
    return out;
}

// A task list of the tasks @p names.
inline QByteArray listOf(const QStringList &names)
{
    QByteArray xml = kDeclaration + "<TaskInfoList>\n";
    for (const QString &name : names)
        xml += " <Task>\n  <Name>" + asciiOf(name) +
               "</Name>\n  <Type>0</Type>\n"
               "  <VideoStandard>0</VideoStandard>\n  <Remark/>\n </Task>\n";
    return xml + "</TaskInfoList>\n";
}

// A device file of one device of each (type, count).
inline QByteArray devicesOf(std::initializer_list<std::pair<const char *, int>> devices)
{
    QByteArray xml = kDeclaration + "<DeviceInfoList>\n";
    for (const auto &device : devices)
        xml += " <DeviceInfo>\n  <DeviceType>" + QByteArray(device.first) +
               "</DeviceType>\n  <Count>" + QByteArray::number(device.second) +
               "</Count>\n </DeviceInfo>\n";
    return xml + "</DeviceInfoList>\n";
}

// The records of the steps, as the program writes them.
inline QByteArray renameRecord(const QByteArray &from, const QByteArray &to)
{
    return "varnel-step 1\nkind rename\nold " + from + "\nnew " + to + "\nmakes " + to + ".xml\n";
}

// The same, where the disk had no second names and the step made a copy.
inline QByteArray renameByCopyRecord(const QByteArray &from, const QByteArray &to)
{
    return renameRecord(from, to) + "by copy\n";
}

inline QByteArray caseRenameRecord(const QByteArray &from, const QByteArray &to)
{
    return "varnel-step 1\nkind case-rename\nold " + from + "\nnew " + to + "\n";
}

inline QByteArray deleteRecord(const QByteArray &name)
{
    return "varnel-step 1\nkind delete\nold " + name + "\nmakes " + name + ".xml.trash\n";
}

// The device types of the task's devices as the steps that only read them
// read them, each with its count; empty for a task that shows none.
inline QStringList shownDevices(const QString &name)
{
    QVector<DeviceRecord> records;
    if (!TaskDeviceFile::readRecords(name, DeviceParts(), records))
        return {QStringLiteral("unreadable")};
    QStringList types;
    for (const DeviceRecord &record : std::as_const(records))
        types << record.info.deviceType + QLatin1Char('*') + QString::number(record.info.count);
    return types;
}
