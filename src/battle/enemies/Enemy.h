#pragma once
// A fighter of the opposing side, from the grunt of the first wave to a stage's boss and the loot
// goblin: made from its enemy row and the stage settings, scaled as a boss, hit by the heroes and
// Merlin's bolts, and taken off the field when it falls. Species add the moves their animations
// call for.

#include "DropResourceManager.h"
#include "OfflineBonusesData.h"
#include "Unit.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

#include <map>
#include <string>
#include <vector>

class StageLootTable;

class Enemy : public Unit
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QString> fx MEMBER fx)
    Q_PROPERTY(qreal mediumBossScale MEMBER mediumBossScale)
    Q_PROPERTY(qreal bigBossScale MEMBER bigBossScale)

public:
    // The loot goblin's kind number.
    static constexpr int lootGoblinKind = 9;

    Q_INVOKABLE explicit Enemy(QObject* parent = nullptr);

    float manaDropChance = 0;
    float gemsDropChance = 0;
    float dustDropChance = 0;
    float crystalsDropChance = 0;
    float relicsDropChance = 0;
    float runesDropChance = 0;
    float chestsDropChance = 0;
    float adDropChance = 0;
    float spawnGoblin = 0;
    double goldDrop = 0;
    bool isBoss = false;
    // The enemy type it was made as.
    std::string typeName;
    // Cast effects by template name; the first is spawned on a cast.
    QList<QString> fx;
    qreal mediumBossScale = 1.25;
    qreal bigBossScale = 1.5;

    // Stat modifiers that perks lay on every enemy, keyed "Damage.Melee.All", "AR.All.All"...
    static inline std::map<std::string, std::vector<Property::Mod>> debuffs;
    // The enemies on the field, in the order they came: the game-scene root's list.
    static std::vector<QPointer<Enemy>>& enemies;

    // Makes an ordinary enemy of a type at a world position under `field`.
    static Enemy* MakeEnemy(const std::string& type, QPointF pos, QQuickItem* field);
    // The eclipse's enemy: scaled by the eclipse stage, paying nothing; "random" takes any enemy met.
    static Enemy* MakeEclipseEnemy(const std::string& type, QPointF pos, QQuickItem* field);
    static Enemy* makeBoss(const std::string& type, QPointF pos, QQuickItem* field, bool bigBoss,
                           const std::vector<std::string>& mods);
    // Sets up a made enemy from its row and the stage: what MakeEnemy does after the template.
    void setUp(const std::string& type);
    // Scales a made enemy into a boss.
    void makeBossOf(bool bigBoss, const std::vector<std::string>& mods);

    bool takeDamage(Unit* hero, double damage, const std::string& dmgType, bool isCrit) override;
    Unit* getClosestOpponent() override;
    virtual void skillCast();

    // Takes health away directly, past dodge, defence and the boss cap; at 0 the enemy falls as
    // from a lethal blow.
    void execute(double amount);
    // Kills the enemy outright, with or without its drops.
    void kill(bool dropLoot);
    // The end of the death animation: the enemy leaves the scene.
    void die();
    // Takes every enemy off the field without drops or a wave advance.
    static void ClearWave();
    // The nearest other living enemy, leaving out those under a status effect when asked.
    Enemy* GetClosestUnit(bool notAffected);
    // Lets the enemy cast again once its cast cooldown has passed.
    engine::Routine blockSkillCast();

    // Pays the fall's gold and the stage loot its chances win; `source` is who struck it.
    void calculateDrops(Unit* source);
    // The flying sprites of a kind, from the enemy.
    void spawnResourceSprites(const std::string& resource, const LootLook& look = {});

    // The root object of the enemy's template, which moves and scales as a whole.
    QQuickItem* root() const;

protected:
    void onCreate() override;
    void onDestroy() override;

    // Hooks the key-frame events of the enemy's clips to its moves; species add their own.
    virtual void hookAnimationEvents();
    // Washes the figure white and knocks it back a little: every landed hit shows.
    void showHit();

    // Shared by the species' casts.
    // A point of the enemy's rig, in the rig's own units at rest, in world units.
    QPointF rigPoint(QPointF rigUnits) const;
    // An effect of the registry at a world point for some seconds, its right axis along `aim`.
    QQuickItem* spawnAimed(const QString& prefab, QPointF world, QPointF aim, double seconds) const;
    // An effect of the registry on the enemy itself for some seconds, vanishing with it.
    QQuickItem* spawnOnSelf(const QString& prefab, double seconds) const;
    // The common cast's look: the first effect template on the caster.
    void showCastFx();
    // A critical shot of a template at a hero; its hit is this enemy's critical blow on it.
    class Projectile* critShot(const QString& prefab, QPointF from, Unit* hero);

private:
    void ordinaryDrops(StageLootTable& bundle);
    void earnBossStageDrops();
    void payBossStageDrops();
    void payRelics(StageLootTable& bundle);
    void offerDragon(StageLootTable& bundle);
    // Tells the service a kind has dropped, so it leaves this enemy's loot table.
    void report(const std::string& kind);
    static LootLook lookOf(const std::shared_ptr<OfflineBonusesData::ILootItem>& item);
    void setStats(const std::string& type);
    void setDropChances(const std::string& type);
    void applyDebuffs();
    double capForBoss(double damage) const;
    // Takes the enemy off the list; true when it was the last of its wave.
    bool leaveField();
    // The fall of a lethal blow: off the wave, drops, death events, wave progress.
    void perish(Unit* hero);
    void fall();
    engine::Routine flashAndRecoil();

    // Set once it has died: its figure is laid to rest when it is destroyed.
    bool figureRests_ = false;
};
