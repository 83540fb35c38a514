#include "Circe.h"

#include "Animator.h"

#include "GameLoop.h"

namespace {
// The witch-fire at the wand's tip, where the fire balls leave, and her open hand, where the spells
// she casts gather.
constexpr QPointF wandTip{96, -185};
constexpr QPointF charge{-48, -100};
} // namespace

Circe::Circe(QObject* parent) : Hero(parent) {}

Circe::~Circe() = default;

void Circe::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    hookShooterEvents([this](int type) { fireProjectile(type); }, [this] { passive_skill(); });
}

void Circe::fireProjectile(int type)
{
    if (!GameLoop::enemiesVisible) return;
    Unit* enemy = randomEnemy();
    if (!enemy || enemy->Health() <= 0) return;
    switch (type) {
    case 1:
        shoot(pfxBallPrefab1, rigPoint(wandTip), enemy);
        break;
    case 2:
        shoot(pfxBallPrefab2, rigPoint(wandTip), enemy);
        break;
    case 3:
        shoot(critBallPrefab, rigPoint(wandTip), enemy);
        break;
    case 4:
        shoot(activeFx1, rigPoint(charge), enemy);
        break;
    case 5:
        shoot(activeFx2, rigPoint(charge), enemy);
        break;
    default:
        break;
    }
}
