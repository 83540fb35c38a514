#pragma once
// The player's fighter: a unit with a tier, a rank and a roster slot, stats from its row of the
// hero properties, rank factors on damage and health, and the fight rules every hero shares:
// it picks the nearest enemy in view, takes hits through dodge and its defence table, falls, and
// rises again after its respawn time, refusing hits for a moment.

#include "Unit.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Skill;
class Skill2;
class Skill3;

class Hero : public Unit
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int phase MEMBER phase)
    Q_PROPERTY(int selectionSlot MEMBER selectionSlot)
    // The rows of the six skills in the skills table, and their icons under the art.
    Q_PROPERTY(QStringList skillsConfigKey MEMBER skillsConfigKeys)
    Q_PROPERTY(QStringList skillsIcons MEMBER skillsIcons)
    // The active-skill button's picture, usable and greyed.
    Q_PROPERTY(QString activeSkillIcon MEMBER activeSkillIcon)

public:
    static constexpr int merlinType = 0;
    static constexpr int arthurType = 1;
    // The active skill's place among the six.
    static constexpr int activeSkillIndex = 2;

    explicit Hero(QObject* parent = nullptr);
    ~Hero() override;

    float skillCritChance = 0;
    float respawn = 0;
    float respawnInvulnerable = 0;
    float reviveMult = 0;
    bool canRankUp = false;
    int skillCasts = 1;
    std::map<std::string, QVariant> condMods;
    int phase = 0;
    int starLvl = 1;
    int selectionSlot = 0;
    std::array<double, 6> manaRankupCost{};
    std::array<double, 6> damageMultStarLvl{};
    std::array<double, 6> healthMultStarLvl{};
    std::array<int, 6> relicRankupCost{};
    int skillSlotsNumber = 1;
    QStringList skillsConfigKeys;
    QStringList skillsIcons;
    QString activeSkillIcon;
    // The gold price of the first hero of roster slots 1 to 5.
    static inline std::array<double, 6> slotCost{};

    // Makes a hero of a kind, tier and rank on the field; an unknown kind logs and makes none.
    static Hero* MakeHero(const std::string& name, int phase, int starLvl,
                          const std::vector<int>& skillLevels, QQuickItem* field);
    static Hero* MakeHero(int type, int phase, int starLvl, const std::vector<int>& skillLevels,
                          QQuickItem* field);
    static int typeOf(const std::string& name);
    // Makes a hero from one of the account's hero records; none for a record without skills or
    // of a kind that cannot be made.
    static Hero* ParseHero(const nlohmann::ordered_json& record, QQuickItem* field);
    // Shows the hero's rank on the star row over its head.
    static void UpdateUIstars(Hero& hero);
    // Where the hero of a roster slot stands, in world units.
    static QPointF standingPlace(int slot);

    // Adds the six skills, each initialised as it is attached.
    void addSkills();
    // Raises the skills to the given levels rank by rank, each to the cap of its rank at most.
    static void SetSkillLevels(const std::vector<int>& skillLevels, Hero& hero);
    // Puts the skills back to the state of a fresh rank-up, health keeping its fraction.
    void ResetSkills();
    void UpdateActiveSkillCharges(int total, int remaining, int cooldown);
    void SetSlotsNumber(int number) { skillSlotsNumber = number; }
    // The six skills; an entry is none once its component is gone.
    std::array<Skill*, 6> skills() const;
    Skill* skill(int index) const;
    Skill3* activeSkill() const;
    bool allSkillsMaxed() const;
    std::string skillsConfigKey(int index) const;
    std::string skillsIcon(int index) const;
    // The snapshot of the skills that the keep-alive carries.
    // The hero as the state report gives him; `unsentCasts` charges spent by casts still on their
    // way to the service count as left, since the service takes them off as each cast arrives.
    nlohmann::ordered_json heroData(int unsentCasts = 0) const;
    // Kind, tier, rank, skill levels and charges left, as the service's view of a hero reads.
    nlohmann::ordered_json stateView() const;

    double ActiveSkillDamage() const;
    void setActiveSkillDamage(double value);
    double MaxActiveSkillDamage() const;
    void setMaxActiveSkillDamage(double value);

    // Reads the stats of the hero's row, kind + "_" + (tier + 1).
    void parseProperties();
    // Lays the rank's damage and health factors on the stats, replacing the earlier ones.
    void ApplyRankupDamageAndHealthBuffs();
    // What the next star multiplies the hero's damage and health by, as the buffs above apply it.
    std::pair<double, double> nextRankFactors() const;

    bool IsSkillCast() override;
    Unit* getClosestOpponent() override;
    bool takeDamage(Unit* source, double damage, const std::string& dmgType, bool isCrit) override;
    engine::Routine revive();

    // The swap with the other kind of the roster slot, called at the end of the leaving clip. The
    // service makes the partner, who takes this hero's place; a refusal, or an answer that makes no
    // hero, brings this hero back with its perks and runes as they were.
    void Swap();
    // Shows the hero again after a teleport: the light first, then the figure rising.
    void TeleportIn();
    // Hides or shows the figure and its health bar; the hero itself goes on as it was.
    void MakeInvisibe(bool invisible);
    // Summons Merlin's orb beside the hero of a roster slot, a moment later.
    void SpawnMerlinAux(int slotId);
    // The lasting bonuses of journeys and perks, laid on a hero made anew.
    void ApplyGlobalBuffs();
    // A long press is sending the hero away, or the service is being asked to.
    bool isSwapping() const;
    // The service is asked to swap the hero and has not answered: it may have swapped him already.
    bool swapAsked() const { return swapAsked_; }
    engine::Routine dealDamageOverTime(QPointer<Unit> source, QPointer<Unit> target, std::string damageType,
                                       int seconds);

    float SkillCritMult() const;
    float ActiveSkillCooldown() const;
    float ManaCoef() const;
    // The hero's gold price factor, times the unsaved timed bonus.
    float GoldCoef() const;
    Property& getManaCost() { return *manaCost; }
    Property& getSkillCritMult() { return *skillCritMult; }
    Property& getActiveSkillCooldown() { return *activeSkillCooldown; }
    Property& getActiveSkillDamage() { return *activeSkillDamage; }
    Property& getGoldCoef() { return *goldCoef; }

    // The hero's name, the kind, which its node carries.
    std::string name() const;

protected:
    void onCreate() override;
    void onHitDelivered(double damage, bool isCrit) override;
    void onCritAttempted() override;
    // Hooks the key-frame events of the hero's clips; kinds add their own.
    virtual void hookAnimationEvents();
    // The events of a hero who shoots: "fireProjectile" with its type (1 when the clip names none),
    // and "passive_skill".
    void hookShooterEvents(std::function<void(int)> fire, std::function<void()> passive);
    void die();
    engine::Routine teleportIn();
    void spawnTeleportFx();
    engine::Routine spawnMerlinAux(int slotId);
    // Puts back what the swap took off before it asked, and shows the hero again.
    void undoSwap(const nlohmann::ordered_json& perkLevels);
    void swapSucceeded(const std::optional<nlohmann::ordered_json>& record,
                       const nlohmann::ordered_json& perkLevels);
    // Ends the timed effects a death or the hero's end cuts short, so that none outlives it.
    virtual void endTimedEffects() {}
    void showInvulnerable();

    // Shared by the kinds' fight code.
    bool learned(int index) const;
    void healBy(double amount) { setHealth(health + amount); }
    // A blow's heal: its base times the life leech, at most a tenth of the health now.
    double cappedLeech(double base) const;
    // An enemy of the wave at a uniform index; none when the wave is empty.
    static Unit* randomEnemy();
    // A point of the hero's rig, given in the rig's own units at rest, in world units.
    QPointF rigPoint(QPointF rigUnits) const;
    // The same point carried by one part of the rig as it is posed now, so that a shot leaves the
    // hand where the clip has put it; the rest pose's point when the rig has no such part.
    QPointF posedPoint(const char* part, QPointF rigUnits) const;
    // Makes an effect of the registry at a world point that lives for some seconds.
    QQuickItem* spawnFx(const QString& prefab, QPointF world, double seconds) const;
    // Launches a shot of this hero at an enemy from a world point; none without an enemy.
    class Projectile* shoot(const QString& prefab, QPointF from, Unit* enemy);
    // Writes the fallen hero into the eclipse run's record.
    virtual void noteFallen() const;

private:
    // The swap gesture's skill, which knows whether a teleport is under way.
    Skill2* swapGesture() const;
    // Plays the rise of a hero who comes back or comes in, where its clips have one.
    void rise();

    std::unique_ptr<Property> skillCritMult;
    std::unique_ptr<Property> activeSkillCooldown;
    std::unique_ptr<Property> activeSkillDamage;
    std::unique_ptr<Property> manaCost;
    std::unique_ptr<Property> goldCoef;
    std::array<QPointer<Skill>, 6> skills_{};
    Property::Mod rankDamageBuff;
    Property::Mod rankHealthBuff;
    // The swap's request is out: the answer decides what becomes of the hero.
    bool swapAsked_ = false;
};
