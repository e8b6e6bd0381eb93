// Where a shown validation tip stands against its window, for the tests of the tips' places.
#pragma once

// A tip must stay inside its window, near the refused field, and leave the
// field, its label and the window's other inputs in sight.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTextEdit>
#include <QVector>
#include <QWidget>

namespace tipplace {

/// The tip window showing now; null when none shows.
inline const QWidget *shownTip()
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("CToolTip") && w->isVisible())
            return w;
    }
    return nullptr;
}

inline QRect onScreen(const QWidget *w, const QRect &local)
{
    return local.translated(w->mapToGlobal(QPoint(0, 0)));
}

inline QRect onScreen(const QWidget *w)
{
    return onScreen(w, w->rect());
}

inline QString describe(const QRect &r)
{
    return QStringLiteral("(%1, %2 %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// The rectangle between @p a and @p b: from the near edge of one to the
/// near edge of the other, across the width (or height) they share, or the
/// corner between them when they share none. Empty when they touch.
inline QRect between(const QRect &a, const QRect &b)
{
    const auto span = [](int aLow, int aHigh, int bLow, int bHigh, int &low, int &high) {
        if (aHigh < bLow) {
            low = aHigh + 1;
            high = bLow - 1;
        } else if (bHigh < aLow) {
            low = bHigh + 1;
            high = aLow - 1;
        } else {
            low = qMax(aLow, bLow);
            high = qMin(aHigh, bHigh);
        }
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    span(a.left(), a.right(), b.left(), b.right(), left, right);
    span(a.top(), a.bottom(), b.top(), b.bottom(), top, bottom);
    if ((a.right() >= b.left() && b.right() >= a.left()) &&
        (a.bottom() >= b.top() && b.bottom() >= a.top()))
        return {}; // they overlap
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

/// The label that names @p field (global) in @p window: the nearest text
/// label left of it in its row. Null when there is none.
inline const QLabel *labelOf(const QRect &field, const QWidget *window)
{
    const QLabel *found = nullptr;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect rect = onScreen(label);
        const int middle = rect.center().y();
        if (rect.right() >= field.left() || middle < field.top() || middle > field.bottom())
            continue;
        if (!found || rect.right() > onScreen(found).right())
            found = label;
    }
    return found;
}

/// An input of a window as the planner sees it.
struct Input
{
    QString name;
    QRect rect;                      // global
    const QWidget *widget = nullptr; // the widget, or the viewport of a cell
};

/// Every input of @p window that does not hold @p field (global) and is not
/// made of it; the disabled ones too when @p disabled (a disabled field
/// still shows what it holds). An item view counts by its scroll bars and
/// by the cells of its rows in sight that can be edited or ticked; the rest
/// of it takes no input.
inline QVector<Input> inputsOf(const QWidget *window, const QRect &field, bool disabled)
{
    QVector<Input> inputs;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || (!disabled && !w->isEnabled()))
            continue;
        if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
            const QWidget *port = view->viewport();
            const QRect inSight = onScreen(port);
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row) {
                for (int column = 0; column < model->columnCount(root); ++column) {
                    const QModelIndex index = model->index(row, column, root);
                    if (!(index.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
                        continue;
                    const QRect cell = onScreen(port, view->visualRect(index)) & inSight;
                    if (cell.isEmpty() || cell == field)
                        continue;
                    inputs.append({QStringLiteral("%1 cell %2,%3")
                                       .arg(view->objectName())
                                       .arg(row)
                                       .arg(column),
                                   cell, port});
                }
            }
            continue;
        }
        const bool input =
            !qobject_cast<const QHeaderView *>(w) &&
            (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
             qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w) ||
             qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSlider *>(w));
        if (!input)
            continue;
        const QRect rect = onScreen(w);
        if (field.contains(rect) || rect.contains(field))
            continue;
        inputs.append({w->objectName(), rect, w});
    }
    return inputs;
}

/// True when the planner sees some of @p input within @p area (global): a
/// panel drawn over a list hides that part of the list.
inline bool seenWithin(const QWidget *window, const Input &input, const QRect &area)
{
    const QRect part = area & input.rect;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QWidget *at = window->childAt(window->mapFromGlobal(QPoint(x, y)));
            if (at == input.widget || input.widget->isAncestorOf(at))
                return true;
        }
    }
    return false;
}

/// What is wrong with the place of the shown tip for the refused @p field
/// (global) of @p window: empty when it lies inside the window and over
/// neither the field, nor any enabled input of the window that does not
/// hold the field, nor any of @p moreInputs (global; the other cells of a
/// table, say).
inline QString misplaced(const QRect &field, const QWidget *window,
                         const QVector<QRect> &moreInputs = {})
{
    const QWidget *tip = shownTip();
    if (!tip)
        return QStringLiteral("no tip shows");
    const QRect shown = tip->frameGeometry();
    const QString at = QStringLiteral("tip at %1: ").arg(describe(shown));
    if (!onScreen(window).contains(shown))
        return at + QStringLiteral("outside its window %1").arg(describe(onScreen(window)));
    if (shown.intersects(field))
        return at + QStringLiteral("over its field %1").arg(describe(field));
    for (const Input &input : inputsOf(window, field, false)) {
        if (seenWithin(window, input, shown))
            return at + QStringLiteral("over %1 %2").arg(input.name, describe(input.rect));
    }
    for (const QRect &rect : moreInputs) {
        if (shown.intersects(rect))
            return at + QStringLiteral("over the input at %1").arg(describe(rect));
    }
    return QString();
}

/// What is wrong with the shown tip as one beside its refused @p field
/// (global) of @p window: empty when it lies inside the window, over
/// neither the field nor the label that names it, no farther from the field
/// than a row of the form is high (the field's height and a layout's
/// spacing), with no input between them, and over no input but those lying
/// wholly in @p mayCover (global: the inputs a form leaves no free place
/// beside, where the tip stands just above the field).
inline QString notBeside(const QRect &field, const QWidget *window, const QRect &mayCover = {})
{
    const QWidget *tip = shownTip();
    if (!tip)
        return QStringLiteral("no tip shows");
    const QRect shown = tip->frameGeometry();
    const QString at = QStringLiteral("tip at %1: ").arg(describe(shown));
    if (!onScreen(window).contains(shown))
        return at + QStringLiteral("outside its window %1").arg(describe(onScreen(window)));
    if (shown.intersects(field))
        return at + QStringLiteral("over its field %1").arg(describe(field));
    if (const QLabel *label = labelOf(field, window); label && shown.intersects(onScreen(label)))
        return at + QStringLiteral("over the label \"%1\" of its field").arg(label->text());
    const int row = field.height() + 6;
    const int dx = qMax(0, qMax(field.left() - shown.right(), shown.left() - field.right()) - 1);
    const int dy = qMax(0, qMax(field.top() - shown.bottom(), shown.top() - field.bottom()) - 1);
    if (dx > row || dy > row)
        return at + QStringLiteral("%1 px aside and %2 px above or below its field %3, more "
                                   "than a row (%4)")
                        .arg(dx)
                        .arg(dy)
                        .arg(describe(field))
                        .arg(row);
    const QRect gap = between(shown, field);
    for (const Input &input : inputsOf(window, field, true)) {
        if (mayCover.contains(input.rect))
            continue;
        if (!gap.isEmpty() && seenWithin(window, input, gap))
            return at + QStringLiteral("%1 %2 lies between it and its field %3")
                            .arg(input.name, describe(input.rect), describe(field));
        if (seenWithin(window, input, shown))
            return at + QStringLiteral("over %1 %2").arg(input.name, describe(input.rect));
    }
    return QString();
}

} // namespace tipplace
