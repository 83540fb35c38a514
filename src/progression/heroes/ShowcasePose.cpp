#include "ShowcasePose.h"

#include "Animator.h"
#include "DestroyScript.h"
#include "ObjectTemplate.h"
#include "Rig.h"

#include <array>

namespace {

constexpr std::array<const char*, 2> blows{"Attack 1", "Attack 2"};
// The events of the blows that reach an enemy in battle; the showcase has none to reach.
constexpr std::array<const char*, 3> quietEvents{"dealDamage", "fireProjectile", "playNormalAttackSound"};
// Before Drogo, a little above his belt, in rig units.
constexpr QPointF arcPoint{120, -90};

} // namespace

void ShowcasePose::onStart()
{
    if (!animator_) return;
    for (const char* event : quietEvents)
        animator_->on(event, lifetime(), [](const engine::AnimationEvent&) {});
    animator_->on("normalAttack02Ph01", lifetime(), [this](const engine::AnimationEvent&) { showArc(); });
    every(
        blowSeconds, [this] { strike(); }, "ShowcaseBlow");
}

void ShowcasePose::strike()
{
    if (!animator_ || !animator_->isInState("Idle")) return;
    const char* blow = blows[static_cast<std::size_t>(blow_++ % static_cast<int>(blows.size()))];
    if (animator_->hasState(blow)) animator_->play(blow);
}

void ShowcasePose::showArc()
{
    auto arc = ObjectTemplate::find(arcTemplate);
    if (!arc || !rig_ || !rig_->parentItem()) return;
    QQuickItem* item = arc->instantiate(rig_->parentItem());
    const double facing = rig_->flipped() ? -1 : 1;
    item->setPosition(rig_->position() +
                      QPointF(facing * arcPoint.x() * rig_->unitScale(), arcPoint.y() * rig_->unitScale()));
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) ending = engine::Behaviour::attach<DestroyScript>(item);
    ending->destroyAfter(arcSeconds);
}
