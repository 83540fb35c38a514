/*
 * Gives Qt Quick items the state and lookups of a scene tree. The setters return early when
 * nothing changes, and otherwise store the value before they signal. Sorting layer and order are
 * folded into the item's z, and the active flag is passed on to Qt's visibility, which spreads it
 * down the tree. The static helpers work on any item, not just on a Node.
 */
#include "Node.h"

#include <stdexcept>

namespace engine {

namespace {
// How far apart two sorting layers lie in z, so orders within a layer never overlap the next.
constexpr double layerSpacing = 10000;

QStringList& sortingLayers()
{
    static QStringList layers{QStringLiteral("Default")};
    return layers;
}
} // namespace

void Node::setSortingLayer(const QString& layer)
{
    if (layer == sortingLayer_) return;
    // An empty name is allowed and sorts like "Default". An unknown one throws before anything is
    // stored, so the node keeps its old layer.
    if (!layer.isEmpty() && !sortingLayers().contains(layer))
        throw std::runtime_error("no sorting layer " + layer.toStdString());
    sortingLayer_ = layer;
    applySorting();
}

void Node::setSortingOrder(int order)
{
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    applySorting();
}

void Node::setRenderLayer(int layer)
{
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer lies between 0 and 31");
    if (layer == layer_) return;
    layer_ = layer;
    Q_EMIT renderLayerChanged();
}

void Node::applySorting()
{
    const auto index = sortingLayers().indexOf(sortingLayer_);
    // A name not in the list has index -1, raised here to 0: with order 7, both an empty layer and
    // "Default" give z 7.
    setZ(std::max<qsizetype>(0, index) * layerSpacing + sortingOrder_);
    Q_EMIT sortingChanged();
}

Node::Node(QQuickItem* parent) : QQuickItem(parent) {}

void Node::setActive(bool active)
{
    if (active_ == active) return;
    active_ = active;
    setVisible(active);
    Q_EMIT activeChanged();
}

void Node::setPersistent(bool persistent)
{
    if (persistent_ == persistent) return;
    persistent_ = persistent;
    Q_EMIT persistentChanged();
}

bool Node::activeInHierarchy(const QQuickItem* item)
{
    // Qt's isVisible() already takes in every ancestor, so no walk up the tree is needed.
    return item && item->isVisible();
}

void Node::setActive(QQuickItem* item, bool active)
{
    if (!item) return;
    // A Node must go through its own setter, or its active flag would no longer agree with its
    // visibility.
    if (auto* node = qobject_cast<Node*>(item))
        node->setActive(active);
    else
        item->setVisible(active);
}

QQuickItem* Node::find(const QQuickItem* from, QStringView path)
{
    const QQuickItem* current = from;
    for (QStringView step : path.split(u'/')) {
        if (!current) return nullptr;
        const QQuickItem* next = nullptr;
        for (const QQuickItem* child : current->childItems()) {
            // Among children of the same name, the first in child order wins.
            if (child->objectName() == step) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<QQuickItem*>(current);
}

QQuickItem* Node::require(const QQuickItem* from, QStringView path)
{
    if (QQuickItem* found = find(from, path)) return found;
    throw std::runtime_error("no node at path " + path.toString().toStdString());
}

int Node::siblingIndex(const QQuickItem* item)
{
    if (!item || !item->parentItem()) return 0;
    return static_cast<int>(item->parentItem()->childItems().indexOf(const_cast<QQuickItem*>(item)));
}

void Node::setSiblingIndex(QQuickItem* item, int index)
{
    if (!item || !item->parentItem()) return;
    const auto siblings = item->parentItem()->childItems();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const int current = static_cast<int>(siblings.indexOf(item));
    if (index == current) return;
    QQuickItem* anchor = siblings[index];
    // The side depends on the direction, since the item leaves a gap behind it. In A, B, C, moving
    // A to 2 stacks it after C and gives B, C, A; moving C to 0 stacks it before A and gives C, A,
    // B.
    if (index < current)
        item->stackBefore(anchor);
    else
        item->stackAfter(anchor);
}

} // namespace engine
