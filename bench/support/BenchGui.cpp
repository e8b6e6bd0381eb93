// What the benchmarks that show widgets share.

#include "BenchGui.h"

#include "Painted.h"

#include <ToolsApplication.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace bench {

// The start is given two steps: one that makes the application, here a PaintClock over the
// program's application class so that paints can be awaited, and one that prepares that
// application once the program folder is known.
ProgramStart::ProgramStart(int &argc, char **argv, const QString &catalogue)
    : Start(
          argc, argv, catalogue,
          [](int &count, char **values) -> std::unique_ptr<QCoreApplication> {
              return std::make_unique<PaintClock<kiv::ToolsApplication>>(QStringLiteral("Varnel"),
                                                                         count, values);
          },
          [](QCoreApplication &app, const QString &folder) {
              // The skins and the style live beside the built program, as its
              // translations do.
              if (!linkProgramParts(folder))
                  return false;
              // The plug-in path is added before init() runs, so the program's own plug-ins are
              // already findable during it.
              QCoreApplication::addLibraryPath(QStringLiteral(VARNEL_PROGRAM_DIR "/plugins"));
              // The cast relies on app being the object the factory above made.
              return static_cast<kiv::ToolsApplication &>(app).init();
          })
{
}

bool showAndPaint(QWidget *window)
{
    window->show();
    // nextPaint answers 0 when no paint came, which makes this false.
    return nextPaint(window) != 0;
}

void settle()
{
    QCoreApplication::processEvents();
}

double untilViewPainted(QAbstractItemView *view, const std::function<void()> &step, bool &painted)
{
    // The paint is awaited on the viewport, where an item view draws its cells; @p painted is
    // handed on for untilPainted to set.
    return untilPainted(
        step, [view] { return view->viewport(); }, &painted);
}

bool clickItem(QAbstractItemView *view, const QModelIndex &index)
{
    // Scrolling first puts the cell in the viewport, so visualRect gives its real place; a cell
    // still not shown has an empty rect and no click is sent.
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    if (cell.isEmpty())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    return true;
}

QLineEdit *openLineEditor(QAbstractItemView *view)
{
    // An item view's open editors are direct children of its viewport; hidden ones are skipped, so
    // only the shown editor is answered.
    for (QLineEdit *editor :
         view->viewport()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

bool typeIntoCell(QAbstractItemView *view, const QModelIndex &index, const QString &text)
{
    view->setCurrentIndex(index);
    view->edit(index);
    QLineEdit *editor = openLineEditor(view);
    if (!editor)
        return false;
    // Selecting all first makes the typed text replace the cell's value; Return then commits it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

QPoint iconCentre(QAbstractItemView *view, const QModelIndex &index,
                  KavrinGUIToolkit::CItemDataRole role)
{
    auto *delegate =
        qobject_cast<KavrinGUIToolkit::CPixmapDelegate *>(view->itemDelegateForIndex(index));
    if (!delegate)
        return {};
    for (const auto &slot : delegate->IconSlots(view->visualRect(index), index)) {
        if (slot.role == role)
            return slot.rect.center();
    }
    return {};
}

bool clickIcon(QAbstractItemView *view, const QModelIndex &index,
               KavrinGUIToolkit::CItemDataRole role)
{
    view->scrollTo(index);
    const QPoint at = iconCentre(view, index, role);
    if (at.isNull())
        return false;
    // The cursor is put on the icon as well as the click, so the view sees one point for both.
    QCursor::setPos(view->viewport()->mapToGlobal(at));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

} // namespace bench
