// Whether the entries and streams a window shows are still those its task's device file holds.
#pragma once

#include "TaskDeviceFile.h"

#include <QString>

namespace kiv {

/// True when @p stored is the entry a window shows as @p shown. An entry has
/// no name or number of its own, only its position, so the planner knows it
/// by its own fields, the ones its device-list row is built from: type,
/// remark, class, count and both bit rates (also those a DVR row leaves
/// empty, which the row was built from all the same). Its streams, plan and
/// accessories are left out: the panels beside the row edit them, and their
/// edits must not make the row's own edits refused.
bool isShownDevice(const DeviceInfo &stored, const DeviceInfo &shown);
/// True when @p stored is the stream a stream table shows as @p shown: a
/// stream too is known by its position and its values alone, all of them.
bool isShownStream(const DevStream &stored, const DevStream &shown);

/// True when @p file, which must be open, holds @p shown at position
/// @p index; false also when it has no entry there. Reads the entry from the
/// file object the edit has open, so the check adds no reading of the disk.
bool holdsShownDevice(TaskDeviceFile &file, int index, const DeviceInfo &shown);

/// Why an edit made from device @p index (from 0) of a window, shown there
/// as @p shown, is refused: the file holds another entry there, or none.
QString movedDeviceText(int index, const DeviceInfo &shown);
/// The same for stream @p stream of device @p index.
QString movedStreamText(int index, int stream);
/// What a window that read the devices again after such a refusal tells
/// the planner, after the reason.
QString shownAgainText();

} // namespace kiv
