// The benchmarks' tasks and the bare floors a step on them is held against.

#include "BenchTasks.h"

#include "StoredResults.h"
#include "TaskDeviceFile.h"
#include "TaskListFile.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace bench {

const QString &taskName()
{
    // Built once; the returned reference stays valid for every caller and every default argument.
    static const QString name = QStringLiteral("Bench");
    return name;
}

QStringList plannerRemarks()
{
    // Six entries taken in turn by device number, the first empty: device 7 gets "Scene 7" and
    // entry 7 % 6 = 1, while devices 0, 6 and 12 keep the bare scene.
    return {QString(),
            QStringLiteral(" gate & car park"),
            QStringLiteral(" lobby <east>"),
            QStringLiteral(" \u5927\u95e8\n\u5165\u53e3"),
            QStringLiteral(" Stra\u00dfe 4"),
            QStringLiteral(" \u505c\u8f66\u573a\t\u5317")};
}

bool buildTask(const QStringList &cameraModels, const QStringList &dvrModels, int devices,
               const QString &name, const QStringList &remarks)
{
    const QString resolutions[] = {QStringLiteral("1920x1080"), QStringLiteral("1280x720"),
                                   QStringLiteral("704x576"), QStringLiteral("CIF")};
    const int rates[] = {4096, 2048, 1024, 512};
    const QString useCodes[] = {QStringLiteral("111"), QStringLiteral("110"), QStringLiteral("101"),
                                QStringLiteral("010")};
    const QString plans[] = {QStringLiteral("111111111111111111111111"),
                             QStringLiteral("000000111111111111222222"),
                             QStringLiteral("222222222222222222222222")};

    TaskDeviceFile file(name);
    if (!file.isOpen())
        return false;
    for (int i = 0; i < devices; ++i) {
        // Devices 7, 15, 23 and so on are DVRs; the rest are cameras.
        const bool dvr = i % 8 == 7;
        DeviceInfo device;
        const QStringList &models = dvr ? dvrModels : cameraModels;
        // With no models given the name is generated from the device number, e.g. device 41 gets
        // "KC-1"; otherwise the models are used in turn.
        device.deviceType =
            models.isEmpty() ? QStringLiteral("KC-%1").arg(i % 40) : models.at(i % models.size());
        device.remark = QStringLiteral("Scene %1").arg(i % 12);
        if (!remarks.isEmpty())
            device.remark += remarks.at(i % remarks.size());
        device.mainType = dvr ? QStringLiteral("DVR") : QStringLiteral("IPC");
        device.count = 1;
        // DVRs carry no stream rates; a camera's main rate cycles 4096, 2048, 1024, 512 by device
        // number.
        device.mainStream = dvr ? 0 : rates[i % 4];
        device.subStream = dvr ? 0 : 512;
        file.addDevice(device);
        // 3 + i % 3 streams: device 0 has three, device 4 four, device 5 five; the index (i + s) %
        // 4 picks use code, resolution and rate together, so device 1's stream 2 is index 3,
        // "010", "CIF" at 512.
        for (int s = 0; s < 3 + i % 3; ++s) {
            DevStream stream;
            stream.useCode = useCodes[(i + s) % 4];
            stream.streamCount = 1 + s % 2;
            stream.resolution = resolutions[(i + s) % 4];
            stream.frameRate = QStringLiteral("25");
            stream.bitRate = rates[(i + s) % 4];
            file.addStream(stream, i);
        }
        // Plans cycle every three devices; the event frequency is 10 times i % 11, so device 12
        // gets 10 and device 10 gets 100.
        file.setRecordPlan(plans[i % 3], i);
        file.setEventFren(i, QString::number(10 * (i % 11)));
    }
    // Whether the task was written rests on close(); the additions above return nothing that is
    // checked.
    return file.close();
}

bool listTask(const QString &name)
{
    TaskListFile tasks;
    TaskInfo task;
    task.name = name;
    // && stops at the first failure, so close() is reached only after the task was added.
    return tasks.addTask(task) && tasks.close();
}

bool addAccessories(const QString &name, int devices)
{
    TaskDeviceFile file(name);
    for (int i = 0; i < devices; ++i) {
        // The same i % 8 != 7 test as buildTask(), so only cameras get lenses; stands go on even
        // devices, shields on multiples of three, and the first setter that fails ends the call
        // with false.
        if (i % 8 != 7 && !file.setLens(i, QStringLiteral("2.8-12mm Vari-focal"), 1))
            return false;
        if (i % 2 == 0 && !file.setStand(i, QStringLiteral("Wall Bracket W2"), 1))
            return false;
        if (i % 3 == 0 && !file.setShield(i, QStringLiteral("Outdoor Housing H1"), 1))
            return false;
    }
    return file.close();
}

bool storeResults(const QString &name)
{
    TaskListFile list;
    QVector<TaskInfo> listed;
    list.tasks(listed);
    // The list is read first so that a task already listed is not added a second time.
    const bool isListed = std::any_of(listed.cbegin(), listed.cend(),
                                      [&name](const TaskInfo &task) { return task.name == name; });
    TaskInfo task;
    task.name = name;
    // Short-circuit order: listing, then the four results, then the write of the list.
    return (isListed || list.addTask(task)) && storedresults::storeAllResults(list, name) &&
           list.close();
}

bool addAccessoriesAndResults(const QString &name, int devices)
{
    return addAccessories(name, devices) && storeResults(name);
}

QDomDocument bareParse(const QString &name)
{
    QFile file(TaskDeviceFile::filePath(name));
    QDomDocument document;
    // When the file cannot be opened the document is returned empty.
    if (file.open(QIODevice::ReadOnly))
        document.setContent(file.readAll());
    return document;
}

void bareParseSerialiseWrite()
{
    // Parses the benchmark task by default, as bareParse() does.
    const QDomDocument document = bareParse();
    // Node by node: QDomDocument::save() refuses the GB2312 that the
    // declaration names, and the task is plain ASCII.
    QString text;
    QTextStream stream(&text);
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // The XML declaration is a processing instruction; it is written by hand with its own
        // data, and every other top-level node is saved with no indent.
        if (node.isProcessingInstruction())
            stream << "<?xml " << node.toProcessingInstruction().data() << "?>\n";
        else
            node.save(stream, 0);
    }
    stream.flush();
    // The task being plain ASCII, Latin-1 bytes are the same as the text.
    const QByteArray bytes = text.toLatin1();
    // Truncate makes each run replace the last run's bytes in full.
    QFile file(TaskDeviceFile::filePath(taskName()) + QStringLiteral(".floor"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

const QString &parseName()
{
    // Printed as the floor's name beside its figures.
    static const QString name = QStringLiteral("bare parse");
    return name;
}

const QString &parseWriteName()
{
    static const QString name = QStringLiteral("bare parse+serialise+write");
    return name;
}

} // namespace bench
