/*
 * Carries its node in a straight line to a point fixed at the shot, settles the hit there and
 * gives the node back to the pool. Whoever fires it sets targetPos, target and either source or
 * damage after taking it from the pool, because enabling clears the last three. The enemy is not
 * followed: it is hit wherever it has moved to, if it still lives.
 */
#include "MerlinBoltScript.h"

#include "Loop.h"
#include "Random.h"

#include "DestroyScript.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "InGameTutorial.h"
#include "Merlin.h"
#include "ObjectTemplate.h"
#include "ScenePool.h"
#include "TutorialManager.h"

#include <cmath>

namespace {
constexpr const char* tapDamage = "Tap.Tap";
// A position read back from the item's pixels can miss the target by a rounding: that is arrival.
constexpr double arrivalDistance = 1e-6;
} // namespace

MerlinBoltScript::MerlinBoltScript(QObject* parent) : Behaviour(parent) {}

QPointF MerlinBoltScript::position() const
{
    const double ppu = Unit::pixelsPerUnit();
    return node() ? QPointF(node()->x() / ppu, -node()->y() / ppu) : QPointF();
}

void MerlinBoltScript::setPosition(QPointF world)
{
    const double ppu = Unit::pixelsPerUnit();
    if (node()) node()->setPosition({world.x() * ppu, -world.y() * ppu});
}

void MerlinBoltScript::onEnable()
{
    // A bolt from the pool flies for whoever fires it now, with nothing of its last flight.
    target = nullptr;
    source = nullptr;
    damage = -1;
}

void MerlinBoltScript::onUpdate()
{
    if (!node()) return;
    const QPointF here = position();
    const QPointF d = targetPos - here;
    const double distance = std::hypot(d.x(), d.y());
    // Tested before the pause, so a bolt already at its point still lands while the battle is
    // paused.
    if (distance <= arrivalDistance) {
        impact();
        return;
    }
    if (GameLoop::GameStateProperty() == GameLoop::GameState::pause) return;
    const double step = Merlin::boltSpeed * engine::Loop::instance().deltaTime();
    // At 60 frames a second a step is 1.3 units; a last step that would overshoot ends on the
    // point itself, and the hit follows in the next frame.
    setPosition(step < distance ? here + d * (step / distance) : targetPos);
}

void MerlinBoltScript::impact()
{
    const int stage = TutorialManager::tutorialStage();
    const double m = stage >= 0 && stage <= lastOpeningBattleStage ? openingBattleFactor : 1.0;
    if (target && target->Health() > 0) {
        Merlin* merlin = Merlin::instance();
        if (damage > 0) {
            // A true result keeps the damage out of the tally, but the event is sent either way.
            if (!target->takeDamage(merlin, damage, tapDamage, false)) dealtInRun += damage;
            Globals::Events::OnDealDamage.emit(damage);
        } else if (source && engine::Random::game().value() > source->miss) {
            // The rank-up lesson's zero wins over the opening factor: the hit still lands, with no
            // damage.
            const double f = InGameTutorial::rankUpHeroTutorial ? 0.0 : m;
            const double base = source->boltDamage() * f;
            const double dealt = isCrit ? base * static_cast<double>(source->AttackCritMult()) : base;
            if (!target->takeDamage(source, dealt, tapDamage, isCrit)) dealtInRun += dealt;
            if (isCrit) Globals::Events::OnCrit.emit(0);
            Globals::Events::OnDealDamage.emit(dealt);
        }
    }
    if (!fxPrefab.isEmpty())
        if (QQuickItem* fx = ScenePool::take(fxPrefab, node()->parentItem())) {
            fx->setPosition(node()->position());
            if (auto* ending = fx->findChild<DestroyScript*>()) ending->destroyAfter(fxDuration);
        }
    // Comes last, since the effect above still reads the node's parent and position.
    ScenePool::retire(node());
}
