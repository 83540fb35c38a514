/*
 * Measures a node's centre once as a share of the parent's size, then puts the centre back at that
 * share whenever the parent's width or height changes. Init() sets the parent and runs
 * ToRelative(), which measures and connects; followParent() does the moving. The share is not
 * measured again on a resize, so a node moved by other means jumps back unless ToRelative() runs
 * again.
 */
#include "AbsoluteToRelative.h"

#include <QtQuick/QQuickItem>

#include <stdexcept>

namespace {
// The world map's path points sit three levels below the picture they are placed on.
constexpr int defaultParentLevels = 3;

QQuickItem* ancestor(QQuickItem* item, int levels)
{
    for (int i = 0; i < levels && item; ++i)
        item = item->parentItem();
    return item;
}
} // namespace

void AbsoluteToRelative::Init(QQuickItem* parent)
{
    parentTransform_ = parent;
    ToRelative();
}

void AbsoluteToRelative::ToRelative()
{
    QQuickItem* own = node();
    if (!own) return;
    if (!parentTransform_) parentTransform_ = ancestor(own, defaultParentLevels);
    if (!parentTransform_) throw std::logic_error("AbsoluteToRelative has no parent to be placed in");
    parentSize = parentTransform_->size();
    // The size is divided by below, so a parent not yet laid out must be refused.
    if (parentSize.width() <= 0 || parentSize.height() <= 0)
        throw std::logic_error("AbsoluteToRelative is placed in a parent without a size");
    localPosition = own->mapToItem(parentTransform_, QPointF(own->width() / 2, own->height() / 2));
    // A centre at (50, 20) in a parent of 200 by 100 gives (0.25, 0.2); at a width of 400 the
    // centre moves to x 100.
    anchor = QPointF(localPosition.x() / parentSize.width(), localPosition.y() / parentSize.height());
    // Without this a second call would leave the old connections in place, and a former parent
    // would go on moving the node.
    disconnect(widthFollow_);
    disconnect(heightFollow_);
    widthFollow_ =
        connect(parentTransform_, &QQuickItem::widthChanged, this, &AbsoluteToRelative::followParent);
    heightFollow_ =
        connect(parentTransform_, &QQuickItem::heightChanged, this, &AbsoluteToRelative::followParent);
    Q_EMIT placed();
}

void AbsoluteToRelative::followParent()
{
    QQuickItem* own = node();
    if (!own || !parentTransform_ || !own->parentItem()) return;
    const QPointF centre(anchor.x() * parentTransform_->width(), anchor.y() * parentTransform_->height());
    // A position is set in the direct parent's units, which may differ from those of the anchoring
    // parent.
    const QPointF inOwnParent = parentTransform_->mapToItem(own->parentItem(), centre);
    own->setPosition(inOwnParent - QPointF(own->width() / 2, own->height() / 2));
}
