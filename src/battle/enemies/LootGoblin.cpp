/*
 * Moves the goblin to the right on updates once its standing flag is off; on arrival it leaves the
 * enemy list, the game loop goes back to createWave and the figure is destroyed.
 */
#include "LootGoblin.h"

#include "Animator.h"
#include "Loop.h"

#include "GameLoop.h"

LootGoblin::LootGoblin(QObject* parent) : Enemy(parent) {}

void LootGoblin::HideHealthbar()
{
    if (uiContainer) uiContainer->setVisible(false);
}

void LootGoblin::onUpdate()
{
    Enemy::onUpdate();
    if (!animator || !active || animator->getBool(standingParameter)) return;
    QPointF here = worldPosition();
    const double step = runSpeed * engine::Loop::instance().deltaTime();
    // Clamped, so the run ends exactly on the target: from 19.9 a step of 0.5 lands on 20.
    here.setX(std::min(lootGoblinSpawnPoint.x(), here.x() + step));
    placeAt(here);
    if (here.x() < lootGoblinSpawnPoint.x()) return;
    // Away with the loot: nothing is paid, and the wave it interrupted comes again.
    std::erase_if(enemies, [this](const QPointer<Enemy>& e) { return !e || e == this; });
    GameLoop::gameState = GameLoop::GameState::createWave;
    // Stops later updates at the guard above, so the wave is not asked for twice.
    active = false;
    engine::Loop::instance().destroyLater(root());
}

void LootGoblin::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("HideHealthbar", lifetime(), [this](const engine::AnimationEvent&) { HideHealthbar(); });
}
