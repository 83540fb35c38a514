/*
 * Gives heroes their shared battle behaviour: taking damage, falling and reviving, picking
 * targets, placing effects and loosing projectiles. Animation events drive the attacks through
 * hookAnimationEvents, which subclasses extend by calling it first. Anything that waits runs as a
 * routine on the hero, and die stops those routines, so an effect that a routine would have ended
 * must also be ended in endTimedEffects. World positions have y pointing up and scene items have
 * it pointing down, which is why the conversions here negate y.
 */
#include "Hero.h"

#include "Animator.h"
#include "Loop.h"
#include "Random.h"

#include "BattleEffects.h"
#include "Config.h"
#include "DestroyScript.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "HeroesSelectionScript.h"
#include "Merlin.h"
#include "MerlinAuxSpawn.h"
#include "ObjectTemplate.h"
#include "PrefabReferences.h"
#include "Projectile.h"
#include "Rig.h"
#include "RigPart.h"
#include "ScenePool.h"
#include "TutorialManager.h"

#include <algorithm>

namespace {

constexpr const char* dieState = "Die";
// Heroes look only at enemies this close, squared.
constexpr double targetRangeSquared = 999999;
// The opening tutorial's heroes cannot be hurt.
constexpr int lastUnhurtTutorialStage = 10;
// This stage lies outside the range from 0 to 10 and is tested on its own.
constexpr int unhurtTutorialStepStage = -1;
constexpr double auxDelaySeconds = 0.1;
constexpr double auxSeconds = 20;
constexpr double auxSideOffset = 5;
constexpr double auxDamageShare = 0.05;

} // namespace

Hero::Hero(QObject* parent) : Unit(parent) {}

Hero::~Hero() = default;

std::string Hero::name() const
{
    return node() ? node()->objectName().toStdString() : std::string();
}

// Slot 5 must be learned and not already running before the chance is rolled.
bool Hero::IsSkillCast()
{
    const Skill* cast = skills_[5];
    if (!cast || cast->level < 0 || cast->active) return false;
    return engine::Random::game().value() <= SkillActivationChance();
}

// Compares squared distances, so the limit of 999999 means just under 1000 units. On a tie the
// earlier entry in the list wins. The stored result is cleared first, so an earlier enemy is not
// left behind when none is found.
Unit* Hero::getClosestOpponent()
{
    closestOpponent = nullptr;
    if (!GameLoop::enemiesVisible) return nullptr;
    double best = targetRangeSquared;
    const QPointF here = worldPosition();
    for (const auto& enemy : Enemy::enemies) {
        if (!enemy) continue;
        const QPointF d = enemy->worldPosition() - here;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < best) {
            best = distance;
            closestOpponent = enemy;
        }
    }
    return closestOpponent;
}

// Returns true only when the blow was turned away, and attackers use that to skip their heal and
// events. A blow that lands returns false, even when it kills.
bool Hero::takeDamage(Unit*, double amount, const std::string& dmgType, bool isCrit)
{
    if (engine::Random::game().value() <= dodge || invulnerable) {
        drawAttackNumbers("dodge", {}, 0);
        return true;
    }
    // The defence entry is a multiplier: 100 damage against 0.8 takes 80. The number is drawn
    // before the tutorial sets the loss to zero, so the player still sees a hit.
    double val = amount * static_cast<double>(defenseOf(dmgType).FloatVal());
    drawAttackNumbers(isCrit ? "crit" : "hit", {}, val);
    const int tutorialStage = TutorialManager::tutorialStage();
    if ((tutorialStage >= 0 && tutorialStage <= lastUnhurtTutorialStage) ||
        tutorialStage == unhurtTutorialStepStage)
        val = 0;
    // Damage equal to the remaining health kills: 50 against 50 goes on to die.
    if (val < Health()) {
        setHealth(Health() - val);
        return false;
    }
    die();
    return false;
}

void Hero::die()
{
    active = false;
    // A hit on a fallen hero lays it down again: its revive wait starts over.
    stopRoutines();
    // A fall cuts a teleport short, out or in: the hero is seen again and may be swapped later.
    // While the service is asked, its answer decides.
    if (!swapAsked_) {
        if (Skill2* gesture = swapGesture()) gesture->swapping = false;
        MakeInvisibe(false);
    }
    // Has to follow stopRoutines, because the routines that would have ended these effects no
    // longer run.
    endTimedEffects();
    regenerating = false;
    setHealth(0);
    if (animator && animator->hasState(dieState)) animator->play(dieState);
    // Started after stopRoutines, which would otherwise stop the revival as well.
    start(revive(), "revive");
    if (allHeroesDown())
        for (const auto& enemy : Enemy::enemies)
            if (enemy && enemy->animator) enemy->animator->setBool("attack", false);
    if (Skill3* button = activeSkill()) button->updateActiveSkillButton();
    noteFallen();
}

void Hero::noteFallen() const
{
    // Each fallen hero is named once in the eclipse record, in the order they fell.
    auto& fallen = Globals::userProperties().eclipseProperties.time_heroes_dead;
    const std::string heroName = name();
    // The record may hold no string yet, and the search below needs one.
    if (!fallen) fallen = std::string();
    if (fallen->find(heroName) == std::string::npos) *fallen += heroName + ",";
}

engine::Routine Hero::revive()
{
    co_await engine::Seconds{respawn};
    rise();
    setHealth(MaxHealth());
    active = true;
    // Undoes what die set when the last hero fell; one risen hero is enough for the enemies to
    // attack again.
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->animator) enemy->animator->setBool("attack", true);
    if (Skill3* button = activeSkill()) button->updateActiveSkillButton();
    // While this is set takeDamage turns blows away, so a blow cannot reach die and stop this
    // routine before the flag is cleared.
    invulnerable = true;
    showInvulnerable();
    co_await engine::Seconds{respawnInvulnerable};
    invulnerable = false;
}

void Hero::showInvulnerable()
{
    auto shield = Config::prefabRefs ? Config::prefabRefs->getStatusFx("Invulnerable") : nullptr;
    if (!shield || !node()) return;
    // Each rise shows the hero's own resting shield again rather than building a new one.
    QQuickItem* item = ScenePool::take(*shield, statusFx ? statusFx.data() : node());
    // The shield lasts as long as the protection in revive, and both times must stay equal.
    if (auto* ending = item->findChild<DestroyScript*>()) ending->destroyAfter(respawnInvulnerable);
}

// The parameters are taken by value because the routine outlives the call that started it, and
// either unit may vanish between ticks. The first tick comes after one second, and zero seconds
// deal nothing. The amount is read from the hero at each tick, so setting a new one also changes
// ticks still to come.
engine::Routine Hero::dealDamageOverTime(QPointer<Unit> source, QPointer<Unit> target, std::string damageType,
                                         int seconds)
{
    for (int tick = 1; tick <= seconds; ++tick) {
        co_await engine::Seconds{1};
        if (!target || target->Health() <= 0) co_return;
        target->takeDamage(source, DamageOverTime(), damageType, false);
    }
}

void Hero::onCreate()
{
    hookAnimationEvents();
    ObjectTemplate::prepareNamedBy(*this);
}

// A fire event without a number counts as type 1. The handlers are copied into the callbacks, so
// the caller's own need not live on.
void Hero::hookShooterEvents(std::function<void(int)> fire, std::function<void()> passive)
{
    if (!animator) return;
    animator->on("fireProjectile", lifetime(),
                 [fire](const engine::AnimationEvent& e) { fire(e.hasArgument() ? e.intArgument() : 1); });
    animator->on("passive_skill", lifetime(), [passive](const engine::AnimationEvent&) { passive(); });
}

void Hero::hookAnimationEvents()
{
    if (!animator) return;
    // No target is known here, so null is passed: an override either finds its own enemy, as Drogo
    // does, or returns, as Celeste does.
    animator->on("dealDamage", lifetime(), [this](const engine::AnimationEvent&) { dealDamage(nullptr); });
    animator->on("dealCritDamage", lifetime(),
                 [this](const engine::AnimationEvent&) { dealCritDamage(nullptr); });
    animator->on("active_skill", lifetime(), [this](const engine::AnimationEvent& e) {
        active_skill(e.hasArgument() ? e.intArgument() : 1);
    });
    animator->on("SpawnTeleportFx", lifetime(), [this](const engine::AnimationEvent&) { spawnTeleportFx(); });
    animator->on("Swap", lifetime(), [this](const engine::AnimationEvent&) { Swap(); });
    animator->on("SpawnMerlinAux", lifetime(), [this](const engine::AnimationEvent& e) {
        SpawnMerlinAux(e.hasArgument() ? e.intArgument() : selectionSlot);
    });
    hookSoundEvents();
}

void Hero::onHitDelivered(double damage, bool)
{
    Globals::Events::OnDealDamage.emit(damage);
}

void Hero::onCritAttempted()
{
    Globals::Events::OnCrit.emit(0);
}

// Level 0 counts as learned; a negative level does not. An index outside the skill array throws.
bool Hero::learned(int index) const
{
    const Skill* s = skills_.at(static_cast<std::size_t>(index));
    return s && s->level >= 0;
}

// The cap is a tenth of the health he has now, not of the maximum. With 300 health, a base of 1000
// and a leech of 0.05, 50 is cut to 30.
double Hero::cappedLeech(double base) const
{
    return std::min(base * static_cast<double>(lifeleech), health * 0.1);
}

// Can return null even from a list with entries, since an entry may have been cleared, so callers
// must check. Visibility is left to the callers too.
Unit* Hero::randomEnemy()
{
    if (Enemy::enemies.empty()) return nullptr;
    const int pick = engine::Random::game().range(0, static_cast<int>(Enemy::enemies.size()));
    return Enemy::enemies[static_cast<std::size_t>(pick)];
}

// Offsets the hero's position by a point in rig units, mirrored when the rig is flipped. At unit
// scale 2 and 100 pixels per unit, the point (100, -50) on a flipped rig lies 2 to the left and 1
// up. A node that is not a rig gives the plain position.
QPointF Hero::rigPoint(QPointF rigUnits) const
{
    QPointF world = worldPosition();
    if (auto* rig = qobject_cast<engine::Rig*>(node())) {
        const double unitsToWorld = rig->unitScale() / pixelsPerUnit();
        const double facing = rig->flipped() ? -1 : 1;
        world += QPointF(facing * rigUnits.x() * unitsToWorld, -rigUnits.y() * unitsToWorld);
    }
    return world;
}

// Unlike rigPoint, this follows the part as it is posed now. It maps through the field item, then
// turns pixels into world units; without the part or the field it falls back to rigPoint.
QPointF Hero::posedPoint(const char* part, QPointF rigUnits) const
{
    auto* rig = qobject_cast<engine::Rig*>(node());
    engine::RigPart* carrier = rig ? rig->part(part) : nullptr;
    QQuickItem* fieldItem = node() ? node()->parentItem() : nullptr;
    if (!carrier || !fieldItem) return rigPoint(rigUnits);
    const QPointF at = fieldItem->mapFromItem(rig, carrier->rigPoint(rigUnits));
    const double ppu = pixelsPerUnit();
    return {at.x() / ppu, -at.y() / ppu};
}

// The item is placed beside the hero's node rather than inside it, so it stays put when the hero
// moves. At 100 pixels per unit, world (2, 3) becomes (200, -300). Returns null without a template
// or a field.
QQuickItem* Hero::spawnFx(const QString& prefab, QPointF world, double seconds) const
{
    auto fxTemplate = ObjectTemplate::find(prefab.toStdString());
    if (!fxTemplate || !node() || !node()->parentItem()) return nullptr;
    QQuickItem* item = fxTemplate->instantiate(node()->parentItem());
    const double ppu = pixelsPerUnit();
    item->setPosition({world.x() * ppu, -world.y() * ppu});
    auto* ending = item->findChild<DestroyScript*>();
    // A template without its own timer is given one, so the effect does not stay on the field.
    if (!ending) ending = engine::Behaviour::attach<DestroyScript>(item);
    ending->destroyAfter(seconds);
    return item;
}

// Returns null without an enemy or a node, or when the launch fails, so callers check before they
// set the attack type.
Projectile* Hero::shoot(const QString& prefab, QPointF from, Unit* enemy)
{
    if (!enemy || !node()) return nullptr;
    Projectile* shot = Projectile::launch(prefab, node()->parentItem(), from, enemy);
    if (shot) shot->setSource(this);
    return shot;
}

// --- Merlin's orbs ------------------------------------------------------------------------

void Hero::SpawnMerlinAux(int slotId)
{
    start(spawnMerlinAux(slotId), "SpawnMerlinAux");
}

engine::Routine Hero::spawnMerlinAux(int slotId)
{
    co_await engine::Seconds{auxDelaySeconds};
    // Merlin and the hero in the slot are looked up after the wait, as either may have changed
    // during it.
    Merlin* merlin = Merlin::instance();
    if (slotId < 0 || slotId >= HeroesSelectionScript::slotCount || !merlin) co_return;
    Hero* beside = nullptr;
    const int wanted = HeroesSelectionScript::heroSelectionSlots[static_cast<std::size_t>(slotId)];
    for (const auto& unit : playerHeroes)
        if (auto* hero = qobject_cast<Hero*>(unit.data()); hero && hero->type == wanted) beside = hero;
    if (!beside || !beside->node() || !beside->node()->parentItem()) co_return;
    // Arthur, Drogo and Danzo call the large orb; Atlas, Borgia, Celeste and Balrog the middle one.
    int orb = 0;
    if (wanted == 1 || wanted == 4 || wanted == 5)
        orb = 2;
    else if (wanted == 2 || wanted == 3 || wanted == 6 || wanted == 7)
        orb = 1;
    // The list of orbs is filled from outside and may be shorter than the index chosen above.
    if (orb >= merlin->skill3BallPrefabs.size()) co_return;
    const QPointF at = beside->worldPosition() + QPointF(auxSideOffset, 0);
    QQuickItem* item = BattleEffects::spawnAt(merlin->skill3BallPrefabs[orb], beside->node(), at, auxSeconds);
    if (!item) co_return;
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) engine::Behaviour::attach<DestroyScript>(item)->destroyAfter(auxSeconds);
    // The orb strikes with Merlin's damage plus a twentieth of the hero's: 400 and 1000 give 450.
    if (auto* aux = item->findChild<MerlinAuxSpawn*>())
        aux->damage = merlin->Damage() + beside->Damage() * auxDamageShare;
}
