/*
 * Converts item pixels to world units and shows or hides layer groups by a bit mask. The newest
 * camera registers as the main one, and a group joins it when its component completes, so the
 * camera must exist by then. After that, a new mask or a new layer sets the group's opacity.
 */
#include "WorldCamera.h"

namespace engine {

namespace {
QPointer<WorldCamera>& mainCamera()
{
    static QPointer<WorldCamera> camera;
    return camera;
}
} // namespace

WorldCamera::WorldCamera(QQuickItem* parent) : Node(parent)
{
    // The last camera made is the main one: each scene has one.
    mainCamera() = this;
}

WorldCamera::~WorldCamera()
{
    // A newer camera may have taken over already, and its registration must survive the end of the
    // old one.
    if (mainCamera() == this) mainCamera() = nullptr;
}

WorldCamera* WorldCamera::main()
{
    return mainCamera();
}

void WorldCamera::setPixelsPerUnit(double ppu)
{
    if (ppu <= 0 || ppu == pixelsPerUnit_) return;
    pixelsPerUnit_ = ppu;
    Q_EMIT cameraChanged();
}

void WorldCamera::setCullingMask(int mask)
{
    if (mask == cullingMask_) return;
    cullingMask_ = mask;
    applyCulling();
    Q_EMIT cullingMaskChanged();
}

QPointF WorldCamera::screenToWorld(QPointF screen) const
{
    // Screen y grows downward, hence the reversed difference. In a 494 by 494 item at 24.7 pixels
    // a unit, the top right corner gives (10, 10).
    return {(screen.x() - width() / 2) / pixelsPerUnit_, (height() / 2 - screen.y()) / pixelsPerUnit_};
}

QPointF WorldCamera::worldPosition(const QQuickItem* item) const
{
    return screenToWorld(mapFromItem(item, QPointF(0, 0)));
}

void WorldCamera::addGroup(CullingGroup* group)
{
    groups_.append(group);
    // Applied on joining, so a group that arrives after a mask change starts with the right
    // opacity.
    group->applyCulling(draws(group->layer()));
}

void WorldCamera::removeGroup(CullingGroup* group)
{
    groups_.removeAll(group);
}

void WorldCamera::applyCulling()
{
    for (const auto& group : groups_)
        if (group) group->applyCulling(draws(group->layer()));
}

CullingGroup::CullingGroup(QQuickItem* parent) : QQuickItem(parent) {}

CullingGroup::~CullingGroup()
{
    if (auto* camera = WorldCamera::main()) camera->removeGroup(this);
}

void CullingGroup::setLayer(int layer)
{
    if (layer == layer_) return;
    layer_ = layer;
    if (auto* camera = WorldCamera::main()) applyCulling(camera->draws(layer_));
    Q_EMIT layerChanged();
}

void CullingGroup::applyCulling(bool drawn)
{
    // Opacity, not visibility: a covered battlefield keeps fighting, and its hooks keep running.
    setOpacity(drawn ? 1.0 : 0.0);
}

void CullingGroup::componentComplete()
{
    QQuickItem::componentComplete();
    // By now QML has set the initial properties, so the camera sees the layer declared there, not
    // the default 0.
    if (auto* camera = WorldCamera::main()) camera->addGroup(this);
}

} // namespace engine
