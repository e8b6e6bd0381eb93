// Looking into a lens simulation's scene by the names its items carry.
#pragma once

#include <CUnidimensionalArrowNode.h>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QWidget>
#include <QtTest>

namespace lenstest {

// Returns the first item in the scene of the child view "m_pView" whose data under
// pendrik::kItemNameKey equals name. It returns null when there is no such view, no scene, or no
// match. If two items share a name, the order of QGraphicsScene::items() decides which one is
// returned.
inline QGraphicsItem *sceneItem(const QWidget *simulation, const QString &name)
{
    const auto *view = simulation->findChild<QGraphicsView *>(QStringLiteral("m_pView"));
    if (!view || !view->scene())
        return nullptr;
    const QList<QGraphicsItem *> items = view->scene()->items();
    for (QGraphicsItem *item : items) {
        if (item->data(pendrik::kItemNameKey).toString() == name)
            return item;
    }
    return nullptr;
}

// Null both when no item has that name and when the named item is not a CUnidimensionalArrowNode.
inline CUnidimensionalArrowNode *arrowItem(const QWidget *simulation, const char *name)
{
    return dynamic_cast<CUnidimensionalArrowNode *>(
        sceneItem(simulation, QString::fromLatin1(name)));
}

// Returns a placeholder such as "<no label>" for the name "label" instead of failing, so a lookup
// that finds nothing shows up in a comparison's output.
inline QString sceneText(const QWidget *simulation, const char *name)
{
    auto *text =
        dynamic_cast<QGraphicsSimpleTextItem *>(sceneItem(simulation, QString::fromLatin1(name)));
    return text ? text->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

} // namespace lenstest
