#pragma once
// The player's fighter: a unit with a tier, a rank and a roster slot, stats from its row of the
// hero properties, rank factors on damage and health, and the fight rules every hero shares:
// it picks the nearest enemy in view, takes hits through dodge and its defence table, falls, and
// rises again after its respawn time, refusing hits for a moment.

#include "Unit.h"

#include <QtCore/QVariant>

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Hero : public Unit
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int phase MEMBER phase)
    Q_PROPERTY(int selectionSlot MEMBER selectionSlot)

public:
    // Kind names by hero type id.
    static constexpr std::array<const char*, 11> heroTypes{"Merlin", "Arthur", "Atlas",   "Borgia",
                                                           "Drogo",  "Danzo",  "Celeste", "Balrog",
                                                           "Circe",  "Elaine", "Edith"};
    static constexpr int merlinType = 0;
    static constexpr int arthurType = 1;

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
    // Where the hero of a roster slot stands, in world units.
    static QPointF standingPlace(int slot);

    // Reads the stats of the hero's row, kind + "_" + (tier + 1).
    void parseProperties();
    // Lays the rank's damage and health factors on the stats, replacing the earlier ones.
    void ApplyRankupDamageAndHealthBuffs();

    bool IsSkillCast() override;
    Unit* getClosestOpponent() override;
    bool takeDamage(Unit* source, double damage, const std::string& dmgType, bool isCrit) override;
    engine::Routine revive();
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
    void die();
    void showInvulnerable();

private:
    std::unique_ptr<Property> skillCritMult;
    std::unique_ptr<Property> activeSkillCooldown;
    std::unique_ptr<Property> activeSkillDamage;
    std::unique_ptr<Property> manaCost;
    std::unique_ptr<Property> goldCoef;
    Property::Mod rankDamageBuff;
    Property::Mod rankHealthBuff;
};
