#include "Projectile.h"

#include "Log.h"
#include "Loop.h"

#include "DestroyScript.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "ObjectTemplate.h"
#include "ScenePool.h"
#include "Unit.h"

#include <QtCore/QLineF>

#include <cmath>

namespace {
constexpr int splitBoltSkill = 5;
}

Projectile::Projectile(QObject* parent) : Behaviour(parent) {}

Projectile* Projectile::launch(const QString& prefab, QQuickItem* field, QPointF from, Unit* aimedAt)
{
    QQuickItem* item = ScenePool::take(prefab, field);
    if (!item) return nullptr;
    auto* shot = item->findChild<Projectile*>();
    if (!shot) {
        ScenePool::retire(item);
        return nullptr;
    }
    shot->setPosition(from);
    shot->target = aimedAt;
    if (aimedAt) shot->targetPos = aimedAt->worldPosition();
    shot->aim();
    return shot;
}

void Projectile::onCreate()
{
    templateAttackType_ = attackType;
}

void Projectile::onEnable()
{
    // A shot from the pool starts as its template made it, whatever its last launcher set.
    attackType = templateAttackType_;
    target = nullptr;
    source_ = nullptr;
    launched_ = false;
    damage = 0;
    dmgType.clear();
}

void Projectile::setSource(Unit* unit)
{
    source_ = unit;
    launched_ = unit != nullptr;
}

QPointF Projectile::position() const
{
    const double ppu = Unit::pixelsPerUnit();
    return {node()->x() / ppu, -node()->y() / ppu};
}

void Projectile::setPosition(QPointF world)
{
    const double ppu = Unit::pixelsPerUnit();
    node()->setPosition({world.x() * ppu, -world.y() * ppu});
}

void Projectile::aim()
{
    if (!node()) return;
    const QPointF d = targetPos - position();
    // World y runs up, the screen's down, so the angle turns the other way.
    node()->setRotation(-std::atan2(d.y(), d.x()) * 180.0 / M_PI);
}

void Projectile::onUpdate()
{
    if (GameLoop::gameState == GameLoop::GameState::pause || !node()) return;
    const QPointF here = position();
    const QPointF d = targetPos - here;
    const double distance = std::hypot(d.x(), d.y());
    const double step = speed * engine::Loop::instance().deltaTime();
    if (distance > 0 && step < distance) {
        setPosition(here + d * (step / distance));
        return;
    }
    setPosition(targetPos);
    showImpact();
    // Ended whatever the hit does, so that a failing one is not dealt again on every frame.
    const struct Ending
    {
        QQuickItem* shot;
        ~Ending() { ScenePool::retire(shot); }
    } ending{node()};
    hit();
}

void Projectile::showImpact()
{
    if (fxPrefab.isEmpty()) return;
    QQuickItem* fx = ScenePool::take(fxPrefab, node()->parentItem());
    if (!fx) return;
    fx->setPosition(node()->position());
    if (auto* ending = fx->findChild<DestroyScript*>()) ending->destroyAfter(fxDuration);
}

void Projectile::hit()
{
    // A launcher that was swapped out or evolved in flight has no say in the hit any more.
    if (launched_ && !source_) return;
    Unit* src = source_;
    switch (attackType) {
    case AttackType::normal:
    case AttackType::normal2:
        if (src)
            src->dealDamage(target);
        else if (target)
            target->takeDamage(nullptr, damage, dmgType, false);
        break;
    case AttackType::crit:
        if (src)
            src->dealCritDamage(target);
        else if (target)
            target->takeDamage(nullptr, damage, dmgType, true);
        break;
    case AttackType::activeSkill:
        if (src) src->active_skill(1);
        break;
    case AttackType::splitBolt:
        // The split arrow deals its own share, and only to an enemy still standing.
        if (auto* hero = qobject_cast<Hero*>(src); hero && target && target->Health() > 0)
            if (const Skill* split = hero->skill(splitBoltSkill - 1))
                target->takeDamage(hero, hero->Damage() * split->z, hero->damageType, false);
        break;
    case AttackType::none:
        break;
    }
}
