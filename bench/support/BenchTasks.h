// The benchmarks' tasks, written as the planner leaves them, and their bare parse and write floors.
#pragma once

// The benchmarks' tasks, written into the program folder as the planner's
// edits would leave them, and the bare floors a step on them is held
// against: parsing the task's device file, or parsing, serialising and
// writing it, with Qt alone.

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace bench {

constexpr int kDevices = 1024;

/// The name of the benchmark task.
const QString &taskName();

/// Remarks as planners write them, each device's after its scene: markup
/// characters, Chinese text over two lines or with a tab, a letter GB2312
/// lacks (saved as a character reference).
QStringList plannerRemarks();

/// Writes the benchmark task: 1024 devices (every eighth a DVR) of the given
/// models, three to five streams each, mixed record plans and frequencies;
/// or, given @p devices and @p name, another task made the same way. Each
/// remark is "Scene" and a number, followed in turn by the texts of
/// @p remarks when given.
bool buildTask(const QStringList &cameraModels = {}, const QStringList &dvrModels = {},
               int devices = kDevices, const QString &name = taskName(),
               const QStringList &remarks = {});

/// Puts the benchmark task (or task @p name) in the task list, so that the
/// task pane shows it.
bool listTask(const QString &name = taskName());

/// Gives the @p devices devices of task @p name what a planned task carries:
/// lenses on the cameras, stands on every other device and shields on every
/// third, so that the report's table spans rows.
bool addAccessories(const QString &name = taskName(), int devices = kDevices);

/// Stores all four results of the calculators for task @p name, as the
/// report tests store them, listing it first when the task list does not
/// hold it.
bool storeResults(const QString &name = taskName());

/// Both of the above: the task as the planner has it once planned.
bool addAccessoriesAndResults(const QString &name = taskName(), int devices = kDevices);

/// The floor of a step that reads the task: a bare QDomDocument parse of
/// its device file.
QDomDocument bareParse(const QString &name = taskName());

/// The floor of a stored edit: a bare parse of the device file, its
/// serialisation and a QFile write of the same bytes. They are written
/// beside the task's file, in the same folder: a write over it would be a
/// change by another program to the file the program is editing.
void bareParseSerialiseWrite();

/// The names of the two floors in the printed lines.
const QString &parseName();
const QString &parseWriteName();

} // namespace bench
