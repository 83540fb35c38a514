/*
 * Resolves a blow against the closest enemy and runs the blink and stab as a chain of animation
 * events. ambush_blink picks the target, moves him behind it and sets away_; active_skill brings
 * him home and starts backstab on that same target. If the stab clip ends early, its exit hook
 * does the homecoming instead, and away_ keeps that from happening twice. The opened armour lives
 * on the enemy and is held in armourBreak, so it can be closed without knowing the target.
 */
#include "Danzo.h"

#include "Animator.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "StatusFxFactory.h"

#include <cmath>

namespace {

constexpr int stabSkill = 2;
constexpr int executeSkill = 3;
constexpr int bashSkill = 4;
// Every defence entry but the pure one opens under the stab.
const std::vector<std::string> openedEntries{"Tap.Tap",     "Melee.Physical", "Ranged.Physical",
                                             "Melee.Magic", "Ranged.Magic",   "Melee.Mixed",
                                             "Ranged.Mixed"};
// The blink lands just behind the enemy.
constexpr QPointF behind{5, 1};

} // namespace

Danzo::Danzo(QObject* parent) : Hero(parent) {}

Danzo::~Danzo() = default;

void Danzo::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    if (!animator) return;
    animator->on("ambush_blink", lifetime(), [this](const engine::AnimationEvent&) { ambush_blink(); });
    animator->on("passive_skill", lifetime(), [this](const engine::AnimationEvent&) { passive_skill(); });
    // A fall or a blow that cuts the stab short must not leave him among the enemies. Only the
    // first tier blinks, so only its clips have the stab.
    if (!animator->hasState(stabState)) return;
    animator->exited(stabState).connect(lifetime(), [this] {
        if (away_) comeBack();
    });
}

// The argument is ignored, since the animation event passes null; the closest enemy is struck.
void Danzo::dealDamage(Unit*)
{
    if (engine::Random::game().value() <= miss) return;
    Unit* enemy = getClosestOpponent();
    if (!enemy) return;
    bool plainDodged = false;
    // The execution needs him to have more health left than the enemy, 500 against 400 for
    // instance. It leaves plainDodged false, so the heal and the event follow whatever takeDamage
    // answers, and both are reckoned from his plain damage.
    if (learned(executeSkill) && health > enemy->Health() &&
        engine::Random::game().value() <= skill(executeSkill)->x)
        enemy->takeDamage(this, enemy->MaxHealth(), std::string(pureDamage), false);
    else
        plainDodged = enemy->takeDamage(this, Damage(), damageType, false);
    if (!plainDodged) healBy(cappedLeech(Damage()));
    // A dodged blow can still slow, but an enemy already affected is left alone.
    if (enemy->Health() > 0 && learned(bashSkill) && engine::Random::game().value() <= skill(bashSkill)->x &&
        !enemy->affected)
        start(bash(), "bash");
    if (!plainDodged) Globals::Events::OnDealDamage.emit(Damage());
}

engine::Routine Danzo::bash()
{
    Skill* stun = skill(bashSkill);
    if (Unit* enemy = getClosestOpponent())
        StatusFxFactory::MakeStatusFx(enemy, StatusFxType::Slowed, static_cast<float>(stun->y), bashSlow);
    stun->active = true;
    co_await engine::Seconds{stun->y};
    stun->active = false;
}

void Danzo::spawnSmoke(QPointF secondaryPos)
{
    spawnFx(smoke, pos, smokeSeconds);
    spawnFx(smoke, secondaryPos, smokeSeconds);
}

void Danzo::ambush_blink()
{
    if (!GameLoop::enemiesVisible) return;
    Unit* enemy = randomEnemy();
    target = enemy;
    if (!enemy) return;
    const QPointF blinkPoint = enemy->worldPosition() + behind;
    spawnSmoke(blinkPoint);
    placeAt(blinkPoint);
    away_ = true;
    if (animator && animator->hasState(stabState)) animator->play(stabState);
}

// The smoke must come before the move: it marks both his present spot and his home, which would be
// one place afterwards.
void Danzo::comeBack()
{
    spawnSmoke(worldPosition());
    placeAt(pos);
    away_ = false;
}

// In another phase he is not brought back here; the exit hook of the stab clip does that.
void Danzo::active_skill(int)
{
    if (phase != 0) return;
    comeBack();
    start(backstab(), "backstab");
}

engine::Routine Danzo::backstab()
{
    QPointer<Unit> enemy = target;
    if (!enemy) co_return;
    const double critBlow = Damage() * static_cast<double>(AttackCritMult());
    const bool skillCrit = engine::Random::game().value() <= skillCritChance;
    const double mult = skillCrit ? static_cast<double>(SkillCritMult()) : 1.0;
    enemy->takeDamage(this, critBlow * mult, damageType, true);
    healBy(cappedLeech(critBlow * mult));
    if (!enemy || enemy->Health() <= 0) co_return;
    Skill* stab = skill(stabSkill);
    const double factor = stab->z;
    // Closes the armour opened by an earlier stab, so two openings do not multiply on one enemy or
    // linger on another.
    armourBreak.remove();
    armourBreak.add(enemy, openedEntries,
                    Property::makeMod([factor](float& f, double&) { f = static_cast<float>(f * factor); }));
    // Set before the routine starts, because each tick reads it. With 1000 maximum health, x =
    // 0.05 and y = 4.5, four ticks take 50 each, while the bleeding mark and the open armour last
    // 4.5 seconds.
    setDamageOverTime(enemy->MaxHealth() * stab->x);
    start(dealDamageOverTime(this, enemy, std::string(pureDamage), static_cast<int>(std::floor(stab->y))));
    StatusFxFactory::MakeStatusFx(enemy, StatusFxType::Bleeding, static_cast<float>(stab->y), 0);
    stab->active = true;
    activeSkill()->updateActiveSkillButton();
    co_await engine::Seconds{stab->y};
    endStab();
}

void Danzo::endStab()
{
    // The armour closes again on the enemy that was stabbed, whoever his target is now.
    armourBreak.remove();
    Skill* stab = skill(stabSkill);
    // Without a running stab there is no state to clear and no button to refresh.
    if (!stab || !stab->active) return;
    stab->active = false;
    activeSkill()->updateActiveSkillButton();
}

void Danzo::endTimedEffects()
{
    if (away_) comeBack();
    endStab();
    // A fall can stop bash during its wait, which would leave the skill marked active.
    if (Skill* stun = skill(bashSkill)) stun->active = false;
}

void Danzo::onDestroy()
{
    // The modifiers sit on another unit and would outlast him if they were not taken off here.
    armourBreak.remove();
    Hero::onDestroy();
}
