#include "Dragon.h"

#include "Animator.h"
#include "Input.h"
#include "Loop.h"
#include "Pressable.h"
#include "WorldCamera.h"

#include "GameLoop.h"
#include "Globals.h"
#include "PopupScript.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double dragonSameSpot = 0.00001;
constexpr const char* idleState = "DRAGON_Idle_State_";

double pixelsPerUnit()
{
    auto* camera = engine::WorldCamera::main();
    return camera ? camera->pixelsPerUnit() : engine::WorldCamera::defaultPixelsPerUnit;
}

} // namespace

QPointF Dragon::worldPosition() const
{
    const double ppu = pixelsPerUnit();
    return {node()->x() / ppu, -node()->y() / ppu};
}

void Dragon::placeAt(QPointF world)
{
    const double ppu = pixelsPerUnit();
    node()->setPosition({world.x() * ppu, -world.y() * ppu});
}

void Dragon::onUpdate()
{
    if (!fly() && fingerOnDragon()) onTapped();
}

bool Dragon::fly()
{
    const QPointF target = targets.at(static_cast<std::size_t>(currentTarget));
    const QPointF here = worldPosition();
    const QPointF d = target - here;
    const double distance = std::hypot(d.x(), d.y());
    const double step = speed * engine::Loop::instance().deltaTime();
    const QPointF next = distance <= step ? target : here + d * (step / distance);
    placeAt(next);
    if (std::hypot(target.x() - next.x(), target.y() - next.y()) >= dragonSameSpot) return false;
    if (currentTarget == static_cast<int>(targets.size()) - 1) {
        // Away with the offer: this stage's ad is gone.
        Globals::enemyStageLoot.clear("Ad");
        leave();
        return true;
    }
    ++currentTarget;
    if (animator) animator->play(std::string(idleState) + std::to_string(currentTarget % 2));
    // It faces the way it flies.
    node()->setProperty("facingLeft", targets.at(static_cast<std::size_t>(currentTarget)).x() < next.x());
    return false;
}

bool Dragon::fingerOnDragon() const
{
    // Any finger and any phase counts: a tap while the other thumb holds the field, and a finger
    // already down that slides onto the dragon, reach it too. A button drawn over him as he passes
    // (the world map's) takes its tap for itself.
    const engine::Input& input = engine::Input::instance();
    const auto& touches = input.touches();
    if (!col || touches.empty() || GameLoop::fieldCovered()) return false;
    QQuickItem* field = GameLoop::battlefield();
    // The battlefield fills the scene, whose pixels are the touches' design pixels.
    QQuickItem* screen = field ? field->parentItem() : nullptr;
    if (!screen) return false;
    return std::ranges::any_of(touches, [&](const engine::Touch& t) {
        return col->contains(col->mapFromItem(screen, t.position)) && !input.overUi(t.position, col);
    });
}

void Dragon::onTapped()
{
    // The offer stays in the stage's loot for the popup, which takes it.
    if (PopupScript* popups = PopupScript::instance()) popups->showAdPopup();
    leave();
}

void Dragon::leave()
{
    Globals::dragonVisible = false;
    setEnabled(false);
    engine::Loop::instance().destroyLater(node());
}

void Dragon::onDestroy()
{
    // A restart in mid-flight must not leave the next game believing a dragon is out.
    Globals::dragonVisible = false;
}
