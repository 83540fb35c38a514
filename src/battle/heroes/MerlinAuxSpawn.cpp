/*
 * Counts down and, when a shot is due and enemies are in view, looks for the nearest one and fires
 * from where its node stands. Below beamPhase the damage travels with a pooled bolt, whose script
 * deals it on arrival; from beamPhase on it is dealt at once and the beam only shows it. The
 * damage is a fixed number, so no miss or critical roll is made here.
 */
#include "MerlinAuxSpawn.h"

#include "Loop.h"
#include "Random.h"

#include "DestroyScript.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Merlin.h"
#include "MerlinBoltScript.h"
#include "ObjectTemplate.h"
#include "Options.h"
#include "ScenePool.h"

#include <cmath>

namespace {

constexpr double targetRangeSquared = 999999;
constexpr float quietVolume = 0.25f;
constexpr const char* tapDamage = "Tap.Tap";

} // namespace

MerlinAuxSpawn::MerlinAuxSpawn(QObject* parent) : Behaviour(parent) {}

QPointF MerlinAuxSpawn::worldPosition() const
{
    const double ppu = Unit::pixelsPerUnit();
    return node() ? QPointF(node()->x() / ppu, -node()->y() / ppu) : QPointF();
}

void MerlinAuxSpawn::onUpdate()
{
    countdown -= engine::Loop::instance().deltaTime();
    if (countdown > 0 || !GameLoop::enemiesVisible) return;
    // Starts again from the full pause, so time overrun is dropped: at frames of 0.03 seconds a
    // pause of 0.2 lasts seven frames, or 0.21.
    countdown = phase < beamPhase ? boltPause : beamPause;
    const QPointF here = worldPosition();
    closestUnit = nullptr;
    double bound = targetRangeSquared;
    for (const auto& enemy : Enemy::enemies) {
        if (!enemy) continue;
        const QPointF d = enemy->worldPosition() - here;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < bound) {
            bound = distance;
            closestUnit = enemy;
        }
    }
    if (closestUnit) fire(*closestUnit);
}

void MerlinAuxSpawn::fire(Enemy& enemy)
{
    if (!node() || !node()->parentItem()) return;
    QQuickItem* shot = ScenePool::take(boltPrefab, node()->parentItem());
    if (!shot) return;
    // The shot shares the orb's parent, so the pixel position is copied without conversion.
    shot->setPosition(node()->position());
    if (audioSource && !attackSounds.isEmpty()) {
        audioSource->setSource(
            attackSounds[engine::Random::cosmetic().range(0, static_cast<int>(attackSounds.size()))]);
        audioSource->setVolume(Options::effectsVolume() * (phase < beamPhase ? quietVolume : 1.0f));
        audioSource->play();
    }
    // Aimed up to a unit off each way, as Merlin's own bolts are.
    auto& random = engine::Random::game();
    const QPointF o(random.range(-1, 2), random.range(-1, 2));
    const QPointF aim = enemy.worldPosition() - worldPosition() - o;
    shot->setRotation(-std::atan2(aim.y(), aim.x()) * 180.0 / M_PI);
    if (phase < beamPhase) {
        if (auto* flight = shot->findChild<MerlinBoltScript*>()) {
            flight->targetPos = enemy.worldPosition() - o;
            flight->target = &enemy;
            // Must be above 0 to count: the bolt's script takes other values for a bolt of
            // Merlin's own, and with no source set it would deal nothing.
            flight->damage = damage;
        }
        return;
    }
    shot->setProperty("length", std::hypot(aim.x(), aim.y()) * Unit::pixelsPerUnit());
    // The beam stays for as long as the pause to the next, so steady fire looks unbroken.
    if (auto* ending = shot->findChild<DestroyScript*>()) ending->destroyAfter(beamPause);
    enemy.takeDamage(Merlin::instance(), damage, tapDamage, false);
}
