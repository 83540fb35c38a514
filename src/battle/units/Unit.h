#pragma once
// The base of every fighter on the field, hero or enemy: health and its bar, the stats that perks,
// runes, journeys and skills change through modifiers, the defence table by damage type, the
// attack rhythm that the animator drives, the plain and critical hit with their miss roll and life
// leech, regeneration, and the death event. Each side receives hits in its own takeDamage.
//
// Fighting follows the animation: while the idle clip shows, the cooldown runs down; at its end
// the unit plays "Dispatcher", AttackStateMachine picks the swing, and the swing's key frames call
// dealDamage or dealCritDamage at the moment the blow lands.

#include "Behaviour.h"
#include "Event.h"

#include "AttackRateProperty.h"
#include "MaxHealthProperty.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQuick/QQuickItem>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

class AttackStateMachine;
class IdleStateMachine;

Q_MOC_INCLUDE("Animator.h")
Q_MOC_INCLUDE("AudioSource.h")

class Unit : public engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool fighting MEMBER active)
    Q_PROPERTY(bool ranged MEMBER ranged)
    Q_PROPERTY(int kind READ kind WRITE setKind)
    Q_PROPERTY(engine::Animator* animator MEMBER animator)
    Q_PROPERTY(engine::AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(QQuickItem* healthBar MEMBER healthBar)
    Q_PROPERTY(QQuickItem* hitPosition MEMBER hitPosition)
    Q_PROPERTY(QQuickItem* uiContainer MEMBER uiContainer)
    Q_PROPERTY(QQuickItem* statusFx MEMBER statusFx)
    // The sounds of its swings: of the first swing (or of every swing, when no second list is
    // given), of the second, of the critical blow, of the first and second cast and of the passive
    // skill. Each event draws one of its list.
    Q_PROPERTY(QList<QUrl> attackSounds MEMBER attackSounds)
    Q_PROPERTY(QList<QUrl> secondAttackSounds MEMBER secondAttackSounds)
    Q_PROPERTY(QList<QUrl> critSounds MEMBER critSounds)
    Q_PROPERTY(QList<QUrl> castSounds MEMBER castSounds)
    Q_PROPERTY(QList<QUrl> secondCastSounds MEMBER secondCastSounds)
    Q_PROPERTY(QList<QUrl> passiveSounds MEMBER passiveSounds)

public:
    // The damage types, in the defence table's order. Merlin's bolts hit with Tap.
    static constexpr std::array<std::string_view, 8> damageTypes{
        "Tap.Tap",      "Melee.Physical", "Ranged.Physical", "Melee.Magic",
        "Ranged.Magic", "Melee.Mixed",    "Ranged.Mixed",    "Pure"};
    static constexpr std::string_view pureDamage = "Pure";

    explicit Unit(QObject* parent = nullptr);
    ~Unit() override;

    double health = 0;
    std::string damageType;
    QPointer<Unit> closestOpponent;
    QPointer<Unit> target;
    float miss = 0;
    float dodge = 0;
    float regen = 0;
    float lifeleech = 0;
    float nextAttackAfter = 0;
    float skillActivationCooldown = 0;
    std::vector<QPointer<Unit>> skillTargets;
    bool regenerating = false;
    bool invulnerable = false;
    std::vector<std::pair<std::string, std::unique_ptr<Property>>> defense;
    // Alive and fighting; false while dead.
    bool active = true;
    bool ranged = false;
    std::int16_t type = 0;
    QPointer<QQuickItem> healthBar;
    // Home place: where an enemy walks to, where a hero stands.
    QPointF pos;
    QPointer<QQuickItem> hitPosition;
    QPointer<engine::Animator> animator;
    QPointer<QQuickItem> uiContainer;
    QPointer<engine::AudioSource> audioSource;
    QPointer<QQuickItem> statusFx;
    bool affected = false;
    int tierLevel = 0;
    QList<QUrl> attackSounds;
    QList<QUrl> secondAttackSounds;
    QList<QUrl> critSounds;
    QList<QUrl> castSounds;
    QList<QUrl> secondCastSounds;
    QList<QUrl> passiveSounds;

    engine::Event<> OnDeath;
    engine::Event<double&> OnTakeDmg;

    // Builds the stats, the defence table and the sound wiring; the makers call it once, before
    // any stat is set.
    virtual void makeUnit();
    virtual bool IsSkillCast();
    // A plain hit on t, or on the closest opponent when t is none and this unit fights up close.
    virtual void dealDamage(Unit* t);
    virtual void dealCritDamage(Unit* t);
    virtual Unit* getClosestOpponent() { return nullptr; }
    // Receives a hit; true when it was refused (dodged, invulnerable, already dead).
    virtual bool takeDamage(Unit* source, double damage, const std::string& dmgType, bool isCrit);
    virtual void active_skill(int) {}

    // Stat values; a write re-applies the stat's modifiers.
    double Damage() const;
    void setDamage(double value);
    double MaxDamage() const;
    void setMaxDamage(double value);
    double Health() const { return health; }
    void setHealth(double value);
    double MaxHealth() const;
    void setMaxHealth(double value);
    float AR() const;
    void setAR(float value);
    double DamageOverTime() const;
    void setDamageOverTime(double value);
    float AttackCritMult() const;
    void setAttackCritMult(float value);
    float AttackCritChance() const;
    void setAttackCritChance(float value);
    float AttackCooldown() const;
    void setAttackCooldown(float value);
    float SkillActivationChance() const;
    void setSkillActivationChance(float value);

    Property& getDamage() { return *damage; }
    Property& getDamageOverTime() { return *damageOverTime; }
    Property& getAttackCritMult() { return *attackCritMult; }
    Property& getAttackCritChance() { return *attackCritChance; }
    Property& getAttackCoolDown() { return *attackCooldown; }
    Property& getSkillActivationChance() { return *skillActivationChance; }
    Property& getMeleeTargetDamageMult() { return *meleeTargetDamageMult; }
    Property& getRangedTargetDamageMult() { return *rangedTargetDamageMult; }
    AttackRateProperty& getAttackRate() { return *attackRate; }
    MaxHealthProperty& getMaxHealth() { return *maxHealth; }

    // Where the unit stands in world units, and moving it there. Its node sits on the field, whose
    // origin is the world's; y runs up.
    QPointF worldPosition() const;
    void placeAt(QPointF world);
    static double pixelsPerUnit();

    // The defence entry of a damage type; a type outside the table throws.
    Property& defenseOf(std::string_view dmgType);

    // The swing or cast of a type: 1 the first, any other the second.
    void playNormalAttackSound(int type = 1);
    void playCritSound();
    void playActiveSound(int type = 1);
    void playPassiveSound();

    void death();
    void onTakeDmg(double& damage);
    // Regains a share of the maximum a second after the unit was last found hurt.
    engine::Routine regenerate();

    // The floating number over the unit: "hit", "crit" or "dodge", or a resource amount.
    void drawAttackNumbers(const std::string& attackResult, const std::string& resource, double val);
    // Heard for every number shown, with the state its animation plays and its text.
    engine::Event<const std::string&, const std::string&> numberShown;

    // The player's side, in roster order with Merlin first: the game-scene root's list.
    static std::vector<QPointer<Unit>>& playerHeroes;
    static bool allHeroesDown();
    static void toggleAttack(const std::vector<QPointer<Unit>>& units, bool val);

    int kind() const { return type; }
    void setKind(int kind) { type = static_cast<std::int16_t>(kind); }

protected:
    void onUpdate() override;
    void onDestroy() override;

    // Called after a hit by this unit landed, with its damage; heroes raise the game's events.
    virtual void onHitDelivered(double, bool) {}
    // Called after the miss roll of a critical hit passed, landed or not.
    virtual void onCritAttempted() {}
    // Lets the clips' sound events play the swing sounds.
    void hookSoundEvents();
    // The saved key of this unit's best damage.
    std::string maxDamageKey() const;

private:
    void deliver(Unit* t, double amount, bool isCrit);
    void onChangeEffectsVolume(float volume);
    void playOneOf(const QList<QUrl>& sounds);

    std::unique_ptr<AttackRateProperty> attackRate;
    std::unique_ptr<MaxHealthProperty> maxHealth;
    std::unique_ptr<Property> attackCritChance;
    std::unique_ptr<Property> attackCooldown;
    std::unique_ptr<Property> damage;
    std::unique_ptr<Property> damageOverTime;
    std::unique_ptr<Property> attackCritMult;
    std::unique_ptr<Property> skillActivationChance;
    std::unique_ptr<Property> meleeTargetDamageMult;
    std::unique_ptr<Property> rangedTargetDamageMult;
    std::unique_ptr<AttackStateMachine> attackStateMachine;
    std::unique_ptr<IdleStateMachine> idleStateMachine;
};
