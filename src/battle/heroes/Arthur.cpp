/*
 * Turns animation events, blows received and skill casts into damage, heals and timed speed
 * changes. Both attack paths compute an amount and pass it to strike(), which rolls the miss, hits
 * the closest enemy and heals. Blows received go through the base class first and may then start
 * the guard or a heal. The guard and the brawl are routines that keep their modifiers in fields,
 * so the same end method can undo them on time-out or on an early end. Skill numbers x, y and z
 * are read from the slots named by the constants below.
 */
#include "Arthur.h"

#include "Animator.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "StatusFx.h"
#include "StatusFxFactory.h"

#include <algorithm>

namespace {

constexpr int guardSkill = 3;
constexpr int recoverySkill = 4;
constexpr int brawlSkill = 5;
constexpr int slashSkill = 2;
// A heal after a blow is at most this share of his health now.
constexpr double leechCap = 0.1;

// A speed modifier: the attack rate times (1 + 0.1 v), the cooldown times (1 - 0.9 v).
Property::Mod rateMod(double v)
{
    // Captures v by value, since the modifier outlives this call. With v = 0.5 a rate of 2 becomes
    // 2.1.
    return Property::makeMod([v](float& f, double&) { f = static_cast<float>(f * (1 + 0.1 * v)); });
}

Property::Mod cooldownMod(double v)
{
    // With v = 0.5 a cooldown of 2 becomes 1.1. The factor reaches zero at v = 10/9, so v has to
    // stay below that.
    return Property::makeMod([v](float& f, double&) { f = static_cast<float>(f * (1 - 0.9 * v)); });
}

} // namespace

Arthur::Arthur(QObject* parent) : Hero(parent) {}

Arthur::~Arthur() = default;

void Arthur::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    if (!animator) return;
    animator->on("passive_skill", lifetime(), [this](const engine::AnimationEvent&) { passive_skill(); });
}

double Arthur::partyShare() const
{
    // With no perk the party is not walked at all. With a modifier of 0.1 and two other heroes
    // dealing 50 and 70, the share is 12. He is left out by type rather than by pointer, so
    // another hero of the same type would not count either.
    if (perk1DamageMod <= 0) return 0;
    double sum = 0;
    for (const auto& unit : playerHeroes)
        if (unit && unit->type != arthurType) sum += unit->Damage();
    return static_cast<double>(perk1DamageMod) * sum;
}

void Arthur::strike(double damage, bool crit)
{
    // A roll at or below the miss chance ends the blow before a target is sought, so there is no
    // damage, heal or event.
    if (engine::Random::game().value() <= miss) return;
    Unit* enemy = getClosestOpponent();
    if (!enemy) return;
    // takeDamage() answers true when the blow was refused. The heal is the smaller of two amounts:
    // with 200 damage, a lifeleech of 0.1 and 150 health it is min(20, 15) = 15.
    const bool refused = enemy->takeDamage(this, damage, damageType, false);
    // Unlike a plain hit, his heal also works in the opening battle.
    if (!refused) setHealth(health + std::min(damage * static_cast<double>(lifeleech), health * leechCap));
    if (crit) Globals::Events::OnCrit.emit(0);
    if (!refused) Globals::Events::OnDealDamage.emit(damage);
}

void Arthur::dealDamage(Unit*)
{
    strike(partyShare() + Damage(), false);
}

void Arthur::dealCritDamage(Unit*)
{
    // Only his own damage is multiplied; the party's share is added afterwards. With a share of
    // 12, damage of 100 and a multiplier of 2 the blow is 212, not 224.
    strike(partyShare() + Damage() * static_cast<double>(AttackCritMult()), true);
}

bool Arthur::takeDamage(Unit* source, double damage, const std::string& dmgType, bool isCrit)
{
    // The base class settles the blow first; a refused one triggers neither guard nor recovery.
    if (Hero::takeDamage(source, damage, dmgType, isCrit)) return true;
    // A blow that felled him starts nothing.
    if (!active) return false;
    const Skill* guard = skill(guardSkill);
    const Skill* heal = skill(recoverySkill);
    // A negative level keeps a skill from reacting. The guard also needs phase 0, while the
    // recovery below works in any phase.
    if (guard && guard->level >= 0 && phase == 0) start(defend(dmgType), "defend");
    if (heal && heal->level >= 0) recovery(dmgType);
    return false;
}

// The type is taken by value because the routine can outlive the string its caller refers to.
engine::Routine Arthur::defend(std::string incomingDmgType)
{
    Skill* guard = skill(guardSkill);
    // A running guard blocks a second one. Otherwise the fields would be overwritten and the first
    // pair of modifiers could no longer be removed.
    if (!guard || guard->active || !incomingDmgType.starts_with("Ranged")) co_return;
    if (engine::Random::game().value() > guard->y) co_return;
    guard->active = true;
    guardRate = rateMod(guard->z);
    guardCooldown = cooldownMod(guard->z);
    getAttackRate().addMod(guardRate);
    getAttackCoolDown().addMod(guardCooldown);
    co_await engine::Seconds{guardSeconds};
    endGuard();
}

// Works whether or not a guard is running: null modifiers are skipped, and the fields are cleared
// so that a second call removes nothing twice.
void Arthur::endGuard()
{
    if (guardRate) getAttackRate().removeMod(guardRate);
    if (guardCooldown) getAttackCoolDown().removeMod(guardCooldown);
    guardRate = nullptr;
    guardCooldown = nullptr;
    if (Skill* guard = skill(guardSkill)) guard->active = false;
}

void Arthur::recovery(const std::string& incomingDmgType)
{
    if (!incomingDmgType.starts_with("Melee")) return;
    const Skill* heal = skill(recoverySkill);
    // x is the chance and y the share of full health: with y = 0.05 and a maximum of 400 he
    // regains 20.
    if (engine::Random::game().value() <= heal->x) setHealth(health + heal->y * MaxHealth());
}

void Arthur::active_skill(int)
{
    if (GameLoop::enemiesVisible && phase == 0) slash();
}

void Arthur::slash()
{
    Unit* enemy = getClosestOpponent();
    if (!enemy) return;
    const Skill* cut = skill(slashSkill);
    if (!cut) return;
    const double base = partyShare() + Damage();
    const bool crit = engine::Random::game().value() <= skillCritChance;
    const double critMult = crit ? static_cast<double>(SkillCritMult()) : 1.0;
    // Here the party's share is multiplied too. With a base of 100, an attack multiplier of 2, no
    // skill crit and x = 1.5 the slash deals 300, while the heal below starts from 150, as it
    // leaves the attack multiplier out.
    enemy->takeDamage(this, base * static_cast<double>(AttackCritMult()) * critMult * cut->x, damageType,
                      false);
    // The slash heals and stuns whether or not the enemy dodged it.
    const double healBase = base * critMult;
    setHealth(health + std::min(healBase * cut->x * static_cast<double>(lifeleech), health * leechCap));
    // An enemy felled by the slash gets no stun; y is handed over as the stun's duration.
    if (enemy->Health() > 0)
        StatusFxFactory::MakeStatusFx(enemy, StatusFxType::Stunned, static_cast<float>(cut->y), 0);
}

void Arthur::passive_skill()
{
    if (phase == 0) start(brawl(), "brawl");
}

engine::Routine Arthur::brawl()
{
    Skill* rally = skill(brawlSkill);
    if (!rally) co_return;
    rally->active = true;
    brawlRate = rateMod(rally->x);
    brawlCooldown = cooldownMod(rally->x);
    brawlers.clear();
    // The same two modifiers go to each melee hero, himself included if he is in the list and
    // fights in melee. Heroes who join later get nothing.
    for (const auto& unit : playerHeroes) {
        if (!unit || !unit->damageType.starts_with("Melee")) continue;
        unit->getAttackRate().addMod(brawlRate);
        unit->getAttackCoolDown().addMod(brawlCooldown);
        // Remembers who was quickened, so the end undoes exactly those, whatever the party list
        // holds by then. The guarded pointer turns null if a hero is destroyed meanwhile.
        brawlers.emplace_back(unit);
    }
    co_await engine::Seconds{rally->y};
    endBrawl();
}

void Arthur::endBrawl()
{
    for (const auto& unit : brawlers) {
        if (!unit) continue;
        if (brawlRate) unit->getAttackRate().removeMod(brawlRate);
        if (brawlCooldown) unit->getAttackCoolDown().removeMod(brawlCooldown);
    }
    brawlers.clear();
    brawlRate = nullptr;
    brawlCooldown = nullptr;
    if (Skill* rally = skill(brawlSkill)) rally->active = false;
}

void Arthur::endTimedEffects()
{
    endGuard();
    endBrawl();
}

void Arthur::onDestroy()
{
    // A swap or an evolution ends his effects as a death does; the party keeps no haste of his.
    endTimedEffects();
    Hero::onDestroy();
}
