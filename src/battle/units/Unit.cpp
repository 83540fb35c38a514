/*
 * Keeps a fighter's stats as Property objects, runs its attack countdown and carries its blows to
 * a target. makeUnit has to run before the stat getters and setters, which dereference what it
 * creates. On each frame onUpdate starts regeneration when health is short and counts down while
 * the animator idles; at zero it can play the dispatch state, where AttackStateMachine picks the
 * swing. dealDamage and dealCritDamage roll for a miss and hand the rest to deliver. Leech and
 * regeneration both heal through setHealth, which caps the value and moves the bar.
 */
#include "Unit.h"

#include "AttackStateMachine.h"
#include "IdleStateMachine.h"

#include "Animator.h"
#include "AudioSource.h"
#include "Loop.h"
#include "Random.h"
#include "WorldCamera.h"

#include "FloatingNumber.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "NumberText.h"
#include "Options.h"
#include "SavingSystem.h"
#include "TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* attackParameter = "attack";
constexpr const char* dispatchState = "Dispatcher";
// One hit heals at most this share of the attacker's own health.
constexpr double leechCapOfHealth = 0.1;
constexpr double regenerationSeconds = 1;
// Before this tutorial stage the opening battle's scripted damage would set every record.
constexpr int firstRecordedTutorialStage = 25;
constexpr const char* hitResult = "hit";
constexpr const char* critResult = "crit";
constexpr const char* dodgeResult = "dodge";
constexpr const char* goldResource = "gold";
constexpr const char* dodgeText = "battle.dodge";
constexpr double numberHeadPixels = 90;
constexpr double lootNumberLift = 36;

} // namespace

// A reference to Main's own list, not a copy, so a change made through either name shows in both.
std::vector<QPointer<Unit>>& Unit::playerHeroes = Main::playerHeroes;

Unit::Unit(QObject* parent) : Behaviour(parent) {}

Unit::~Unit() = default;

void Unit::makeUnit()
{
    // This property and the next get the unit because they act on it: one pushes into its
    // animator, the other rescales its health. The rest only hold values.
    attackRate = std::make_unique<AttackRateProperty>(1.0f, this);
    maxHealth = std::make_unique<MaxHealthProperty>(0.0, this);
    attackCritChance = std::make_unique<Property>(0.0f);
    attackCooldown = std::make_unique<Property>(0.0f);
    damage = std::make_unique<Property>(0.0);
    damageOverTime = std::make_unique<Property>(0.0);
    attackCritMult = std::make_unique<Property>(1.0f);
    skillActivationChance = std::make_unique<Property>(0.0f);
    meleeTargetDamageMult = std::make_unique<Property>(1.0f);
    rangedTargetDamageMult = std::make_unique<Property>(1.0f);
    skillTargets.clear();
    // Emptied before the loop appends, so that a repeated call does not add a second set of
    // defences.
    defense.clear();
    for (auto key : damageTypes)
        defense.emplace_back(std::string(key), std::make_unique<Property>(1.0f));
    Options::onChangeEffectsVolume.connect(lifetime(),
                                           [this](float volume) { onChangeEffectsVolume(volume); });
    // Applies the volume already set, rather than waiting for the player to change it.
    onChangeEffectsVolume(Options::effectsVolume());
    // Status marks float over the head where the figure keeps a place for them, not at the feet.
    if (!statusFx && node()) statusFx = node()->findChild<QQuickItem*>(QStringLiteral("StatusMarks"));
    if (animator) {
        attackStateMachine = std::make_unique<AttackStateMachine>(*animator);
        // Until the unit is set, entering the dispatch state returns before any attack type is
        // written.
        attackStateMachine->unit = this;
        idleStateMachine = std::make_unique<IdleStateMachine>(*animator);
    }
}

bool Unit::IsSkillCast()
{
    // Each call draws a new number, so asking twice about one swing can give two answers. With a
    // chance of 0.25, a draw of 0.2 casts and one of 0.3 does not.
    return engine::Random::game().value() <= SkillActivationChance();
}

void Unit::dealDamage(Unit* t)
{
    // A miss ends the blow here: no damage, no leech and no call to the hooks in deliver.
    if (engine::Random::game().value() <= miss) return;
    deliver(t, Damage(), false);
}

void Unit::dealCritDamage(Unit* t)
{
    if (engine::Random::game().value() <= miss) return;
    // 100 damage with a multiplier of 1.5 is delivered as 150.
    deliver(t, Damage() * static_cast<double>(AttackCritMult()), true);
}

void Unit::deliver(Unit* t, double amount, bool isCrit)
{
    // "refused" is the target's own answer, "aimed" tells whether there was a target at all. With
    // none, refused stays false, so the leech below needs both.
    bool refused = false;
    bool aimed = false;
    if (t) {
        refused = t->takeDamage(this, amount, damageType, isCrit);
        aimed = true;
    } else if (!ranged && getClosestOpponent()) {
        // A melee unit given no target strikes its closest opponent instead; a ranged one strikes
        // nobody.
        refused = closestOpponent->takeDamage(this, amount, damageType, isCrit);
        aimed = true;
    }
    // Runs for a refused critical blow too, unlike onHitDelivered below.
    if (isCrit) onCritAttempted();
    // The heal is a share of the blow, capped by current health: at 1000 health, 800 damage and
    // 0.2 lifeleech would give 160, but only 100 is added.
    if (!refused && aimed && !InGameTutorial::initialTutorial)
        setHealth(health + std::min(amount * static_cast<double>(lifeleech), health * leechCapOfHealth));
    // A blow that found no target counts as not refused, so this hook runs for it as well.
    if (!refused) onHitDelivered(amount, isCrit);
}

bool Unit::takeDamage(Unit*, double, const std::string&, bool)
{
    // The base takes no harm and returns false, which deliver reads as a blow accepted.
    return false;
}

double Unit::Damage() const
{
    return damage->DoubleVal();
}

void Unit::setDamage(double value)
{
    damage->setDoubleVal(value);
    if (TutorialManager::tutorialStage() >= firstRecordedTutorialStage && value > MaxDamage())
        setMaxDamage(value);
}

std::string Unit::maxDamageKey() const
{
    // The saved value hangs on the node's object name: renaming the node starts a new key, and
    // units of the same name share one.
    return fmt::format("Hero{}MaxDamage", node() ? node()->objectName().toStdString() : std::string());
}

double Unit::MaxDamage() const
{
    if (TutorialManager::tutorialStage() < firstRecordedTutorialStage) return Damage();
    return SavingSystem::LoadDouble(maxDamageKey(), Damage());
}

void Unit::setMaxDamage(double value)
{
    SavingSystem::SaveDouble(maxDamageKey(), value);
}

void Unit::setHealth(double value)
{
    // Capped at the maximum only; a value below zero is stored as it is.
    health = std::min(value, MaxHealth());
    // A maximum of 0 shows an empty bar instead of dividing by zero; 30 of 120 shows 0.25.
    if (healthBar) healthBar->setProperty("value", MaxHealth() > 0 ? health / MaxHealth() : 0.0);
}

double Unit::MaxHealth() const
{
    return maxHealth->DoubleVal();
}

void Unit::setMaxHealth(double value)
{
    maxHealth->setMaxHealth(value);
}

float Unit::AR() const
{
    return attackRate->FloatVal();
}

void Unit::setAR(float value)
{
    attackRate->setAR(value);
}

double Unit::DamageOverTime() const
{
    return damageOverTime->DoubleVal();
}

void Unit::setDamageOverTime(double value)
{
    damageOverTime->setDoubleVal(value);
}

float Unit::AttackCritMult() const
{
    return attackCritMult->FloatVal();
}

void Unit::setAttackCritMult(float value)
{
    attackCritMult->setFloatVal(value);
}

float Unit::AttackCritChance() const
{
    return attackCritChance->FloatVal();
}

void Unit::setAttackCritChance(float value)
{
    attackCritChance->setFloatVal(value);
}

float Unit::AttackCooldown() const
{
    return attackCooldown->FloatVal();
}

void Unit::setAttackCooldown(float value)
{
    attackCooldown->setFloatVal(value);
}

float Unit::SkillActivationChance() const
{
    return skillActivationChance->FloatVal();
}

void Unit::setSkillActivationChance(float value)
{
    skillActivationChance->setFloatVal(value);
}

double Unit::pixelsPerUnit()
{
    auto* camera = engine::WorldCamera::main();
    return camera ? camera->pixelsPerUnit() : engine::WorldCamera::defaultPixelsPerUnit;
}

QPointF Unit::worldPosition() const
{
    if (!node()) return pos;
    const double ppu = pixelsPerUnit();
    // The scene's y grows downward and the world's upward, hence the minus. At 100 pixels per
    // unit, an item at (250, -300) stands at (2.5, 3). placeAt does the reverse.
    return {node()->x() / ppu, -node()->y() / ppu};
}

void Unit::placeAt(QPointF world)
{
    if (!node()) return;
    const double ppu = pixelsPerUnit();
    node()->setPosition({world.x() * ppu, -world.y() * ppu});
}

Property& Unit::defenseOf(std::string_view dmgType)
{
    // An unknown damage type throws rather than getting a neutral defence, and before makeUnit the
    // list is empty, so any type does.
    for (auto& [key, value] : defense)
        if (key == dmgType) return *value;
    throw std::out_of_range(fmt::format("No defence against \"{}\"", dmgType));
}

void Unit::death()
{
    OnDeath.emit();
}

void Unit::onTakeDmg(double& amount)
{
    OnTakeDmg.emit(amount);
}

void Unit::onUpdate()
{
    if (!active) return;
    // The flag keeps one regeneration wait running at a time; without it each frame below full
    // health would start another.
    if (!regenerating && health < MaxHealth()) {
        regenerating = true;
        start(regenerate(), "regenerate");
    }
    // The countdown stands still during a swing, so the cooldown is the time spent idle between
    // attacks, not from one blow to the next.
    if (!animator || !animator->getBool(IdleStateMachine::idlingParameter)) return;
    nextAttackAfter -= static_cast<float>(engine::Loop::instance().deltaTime());
    if (nextAttackAfter > 0) return;
    // Set anew from the current cooldown, so a changed cooldown counts from the next round on. It
    // restarts even if attacking is switched off, and a unit switched on midway waits out the
    // rest.
    nextAttackAfter = AttackCooldown();
    if (animator->getBool(attackParameter)) animator->play(dispatchState);
}

engine::Routine Unit::regenerate()
{
    co_await engine::Seconds{regenerationSeconds};
    // Cleared before the tutorial check, so that both ways out let onUpdate start the next wait.
    regenerating = false;
    if (InGameTutorial::initialTutorial) co_return;
    // The share is taken of the maximum, not of current health: 200 maximum health with a regen of
    // 0.02 gives back 4 a second.
    setHealth(health + MaxHealth() * static_cast<double>(regen));
}

void Unit::drawAttackNumbers(const std::string& attackResult, const std::string& resource, double val)
{
    std::string kind;
    std::string text;
    if (!attackResult.empty()) {
        if (Options::showSpecialDamageOnly() && attackResult == hitResult) return;
        // A result other than these three draws nothing and emits nothing.
        if (attackResult != hitResult && attackResult != critResult && attackResult != dodgeResult) return;
        kind = attackResult;
        // A dodge shows a fixed label key and ignores the value.
        text = attackResult == dodgeResult ? std::string(dodgeText) : rules::Util::valToText2(val);
    } else {
        if (resource.empty()) return;
        if (Options::showSpecialDamageOnly() && resource == goldResource) return;
        kind = resource;
        text = "+" + rules::Util::valToText2(val);
    }
    // Emitted before the node is checked, so listeners hear of the number even when it cannot be
    // drawn.
    numberShown.emit(kind, text);
    QQuickItem* item = node();
    if (!item || !item->parentItem()) return;
    // Over the head, where the health bar is; loot a little higher, so both read at once.
    const QPointF head = uiContainer ? uiContainer->mapToItem(item->parentItem(), QPointF(0, 0))
                                     : item->position() - QPointF(0, numberHeadPixels);
    // Without a uiContainer, an item at y 500 shows hits at 410 and loot at 374.
    const double lift = attackResult.empty() ? lootNumberLift : 0;
    FloatingNumber::show(item->parentItem(), head - QPointF(0, lift), kind, QString::fromStdString(text));
}

bool Unit::allHeroesDown()
{
    // Counting starts at 1, so the unit in slot 0 never keeps the team standing; a list with
    // nobody after it counts as down.
    for (std::size_t i = 1; i < playerHeroes.size(); ++i)
        if (playerHeroes[i] && playerHeroes[i]->active) return false;
    return true;
}

void Unit::toggleAttack(const std::vector<QPointer<Unit>>& units, bool val)
{
    // onUpdate reads this flag when a countdown ends, so switching it on does not itself start a
    // swing.
    for (const auto& unit : units)
        if (unit && unit->animator) unit->animator->setBool(attackParameter, val);
}

void Unit::playOneOf(const QList<QUrl>& sounds)
{
    if (!audioSource || sounds.isEmpty()) return;
    // Sounds draw from the cosmetic generator, not from the game one that decides misses, casts
    // and criticals.
    audioSource->setSource(sounds[engine::Random::cosmetic().range(0, static_cast<int>(sounds.size()))]);
    audioSource->play();
}

void Unit::playNormalAttackSound(int type)
{
    // Type 1 plays the first set; another type plays the second, or the first again if the unit
    // has no second.
    playOneOf(type != 1 && !secondAttackSounds.isEmpty() ? secondAttackSounds : attackSounds);
}

void Unit::playCritSound()
{
    playOneOf(critSounds);
}

void Unit::playActiveSound(int type)
{
    playOneOf(type != 1 && !secondCastSounds.isEmpty() ? secondCastSounds : castSounds);
}

void Unit::playPassiveSound()
{
    // A unit without passive sounds uses its cast sounds, and stays silent if it has neither.
    playOneOf(passiveSounds.isEmpty() ? castSounds : passiveSounds);
}

void Unit::hookSoundEvents()
{
    if (!animator) return;
    // An event without an argument counts as type 1, the first set of sounds.
    auto type = [](const engine::AnimationEvent& e) { return e.hasArgument() ? e.intArgument() : 1; };
    animator->on("playNormalAttackSound", lifetime(),
                 [this, type](const engine::AnimationEvent& e) { playNormalAttackSound(type(e)); });
    animator->on("playCritSound", lifetime(), [this](const engine::AnimationEvent&) { playCritSound(); });
    animator->on("playActiveSound", lifetime(),
                 [this, type](const engine::AnimationEvent& e) { playActiveSound(type(e)); });
    animator->on("playPassiveSound", lifetime(),
                 [this](const engine::AnimationEvent&) { playPassiveSound(); });
}

void Unit::onChangeEffectsVolume(float volume)
{
    if (audioSource) audioSource->setVolume(volume);
}

void Unit::onDestroy()
{
    // The volume listener hangs on this unit's lifetime and ends with it.
    attackStateMachine.reset();
    // Each machine owns the lifetime its animator hooks hang on, so destroying it also ends its
    // callbacks.
    idleStateMachine.reset();
}
