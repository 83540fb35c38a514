#include "Skeleton.h"

#include "Animator.h"
#include "Rig.h"

#include "Projectile.h"

namespace {
// The nocked arrow's point in the rig's own units, where a shot leaves the bow.
constexpr QPointF arrowPoint{116, -107};
} // namespace

Skeleton::Skeleton(QObject* parent) : Enemy(parent) {}

void Skeleton::archerAttack(int isCrit)
{
    Unit* hero = getClosestOpponent();
    if (!hero || fx.size() <= isCrit || !root()) return;
    QQuickItem* field = root()->parentItem();
    QPointF launch = worldPosition();
    if (auto* rig = qobject_cast<engine::Rig*>(root())) {
        // The bow is drawn at full stretch when the arrow leaves, so the rest pose's point serves.
        const double unitsToWorld = rig->unitScale() / pixelsPerUnit();
        const double facing = rig->flipped() ? -1 : 1;
        launch += QPointF(facing * arrowPoint.x() * unitsToWorld, -arrowPoint.y() * unitsToWorld);
    }
    Projectile* shot = Projectile::launch(fx[isCrit], field, launch, hero);
    if (!shot) return;
    shot->setSource(this);
    shot->dmgType = damageType;
    shot->damage = isCrit ? Damage() * static_cast<double>(AttackCritMult()) : Damage();
}

void Skeleton::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("archerAttack", lifetime(), [this](const engine::AnimationEvent& e) {
        archerAttack(e.hasArgument() ? e.intArgument() : 0);
    });
}
