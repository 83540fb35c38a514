/*
 * Records two scene positions at start, then places the node afresh from them each frame, so
 * rounding errors do not pile up.
 */
#include "ImageDontMove.h"

#include <QtQuick/QQuickItem>

QPointF ImageDontMove::scenePosition(const QQuickItem* item)
{
    return item->mapToScene(QPointF(0, 0));
}

void ImageDontMove::onStart()
{
    startPosition = scenePosition(node());
    startParentPosition = scenePosition(parentTransform);
}

void ImageDontMove::onLateUpdate()
{
    QQuickItem* own = node();
    if (!own || !own->parentItem()) return;
    parentShift = scenePosition(parentTransform) - startParentPosition;
    // setPosition takes parent coordinates, so the scene point is mapped back through the parent.
    own->setPosition(own->parentItem()->mapFromScene(startPosition + parentShift));
}
