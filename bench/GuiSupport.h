#pragma once

// What the benchmarks that show widgets share: the program's application
// object, noting when a view is painted; a window shown until its first
// frame is painted, a step timed until the view it changes is painted anew,
// and a click on an item of a view as the planner makes it.

#include "BenchSupport.h"
#include "Painted.h"

#include <ToolsApplication.h>

#include <PixmapDelegate.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace bench {

/// The program's own application object, brought up on the benchmark's
/// program folder as the program starts: its fonts, skin, style, style
/// sheets and language, so that every window is timed as the planner sees
/// it, not as bare Qt would draw it; it notes when a watched view is
/// painted (Painted.h).
template <> struct Bringing<PaintClock<kiv::ToolsApplication>>
{
    static PaintClock<kiv::ToolsApplication> make(int &argc, char **argv)
    {
        return PaintClock<kiv::ToolsApplication>(QStringLiteral("Varnel"), argc, argv);
    }
    static bool up(kiv::ToolsApplication &app, const QString &folder)
    {
        // The skins and the style live beside the built program, as its
        // translations do.
        if (!linkProgramParts(folder))
            return false;
        QCoreApplication::addLibraryPath(QStringLiteral(VARNEL_PROGRAM_DIR "/plugins"));
        return app.init();
    }
};

/// The application object of a benchmark that shows the program's widgets.
using ProgramStart = Start<PaintClock<kiv::ToolsApplication>>;

/// Shows @p window and handles events until its first frame is painted.
/// False when no paint came within ten seconds.
inline bool showAndPaint(QWidget *window)
{
    window->show();
    return nextPaint(window) != 0;
}

/// Handles what a step left to the event loop, as far as one pass goes.
inline void settle()
{
    QCoreApplication::processEvents();
}

/// The milliseconds from the start of @p step to the end of the frame in
/// which @p view's viewport is painted after it; @p painted is cleared when
/// it never is.
inline double untilViewPainted(QAbstractItemView *view, const std::function<void()> &step,
                               bool &painted)
{
    return untilPainted(
        step, [view] { return view->viewport(); }, &painted);
}

/// A left click in the middle of the item's cell, as the planner clicks it.
inline bool clickItem(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    if (cell.isEmpty())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    return true;
}

/// The cell editor @p view has open, if any.
inline QLineEdit *openLineEditor(QAbstractItemView *view)
{
    for (QLineEdit *editor :
         view->viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

/// @p text typed into the editor of the cell at @p index over what it held,
/// and confirmed with Enter, as the planner edits a cell. False when the
/// cell opens no editor.
inline bool typeIntoCell(QAbstractItemView *view, const QModelIndex &index, const QString &text)
{
    view->setCurrentIndex(index);
    view->edit(index);
    QLineEdit *editor = openLineEditor(view);
    if (!editor)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

/// A left click on the icon of @p role in the item's cell, the row in sight
/// and the pointer over the icon first, as the planner clicks it. False
/// when the cell shows no such icon.
inline bool clickIcon(QAbstractItemView *view, const QModelIndex &index,
                      KavrinGUIToolkit::CItemDataRole role)
{
    view->scrollTo(index);
    auto *delegate =
        qobject_cast<KavrinGUIToolkit::CPixmapDelegate *>(view->itemDelegateForIndex(index));
    if (!delegate)
        return false;
    for (const auto &slot : delegate->IconSlots(view->visualRect(index), index)) {
        if (slot.role != role)
            continue;
        const QPoint at = slot.rect.center();
        QCursor::setPos(view->viewport()->mapToGlobal(at));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    return false;
}

} // namespace bench
