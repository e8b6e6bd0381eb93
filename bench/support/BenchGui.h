// What the benchmarks that show widgets share: the program's application and steps on views.
#pragma once

// What the benchmarks that show widgets share: the program's application
// object, noting when a view is painted; a window shown until its first
// frame is painted, a step timed until the view it changes is painted anew,
// and clicks and keys on a view as the planner makes them.

#include "BenchStart.h"

#include <PixmapDelegate.h>

#include <QModelIndex>
#include <QPoint>
#include <QString>

#include <functional>

class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace bench {

/// The start of a benchmark that shows the program's widgets: the program's
/// own application object, brought up on the benchmark's program folder as
/// the program starts, with its fonts, skin, style, style sheets and
/// language, so that every window is timed as the planner sees it, not as
/// bare Qt would draw it; it notes when a watched view is painted
/// (Painted.h).
class ProgramStart : public Start
{
public:
    ProgramStart(int &argc, char **argv, const QString &catalogue = QString());
};

/// Shows @p window and handles events until its first frame is painted.
/// False when no paint came within ten seconds.
bool showAndPaint(QWidget *window);

/// Handles what a step left to the event loop, as far as one pass goes.
void settle();

/// The milliseconds from the start of @p step to the end of the frame in
/// which @p view's viewport is painted after it; @p painted is cleared when
/// it never is.
double untilViewPainted(QAbstractItemView *view, const std::function<void()> &step, bool &painted);

/// A left click in the middle of the item's cell, as the planner clicks it.
bool clickItem(QAbstractItemView *view, const QModelIndex &index);

/// The cell editor @p view has open, if any.
QLineEdit *openLineEditor(QAbstractItemView *view);

/// @p text typed into the editor of the cell at @p index over what it held,
/// and confirmed with Enter, as the planner edits a cell. False when the
/// cell opens no editor.
bool typeIntoCell(QAbstractItemView *view, const QModelIndex &index, const QString &text);

/// The middle of the icon of @p role in the item's cell, in the viewport's
/// coordinates, as the view shows it now; null when the cell shows no such
/// icon.
QPoint iconCentre(QAbstractItemView *view, const QModelIndex &index,
                  KavrinGUIToolkit::CItemDataRole role);

/// A left click on the icon of @p role in the item's cell, the row in sight
/// and the pointer over the icon first, as the planner clicks it. False
/// when the cell shows no such icon.
bool clickIcon(QAbstractItemView *view, const QModelIndex &index,
               KavrinGUIToolkit::CItemDataRole role);

} // namespace bench
