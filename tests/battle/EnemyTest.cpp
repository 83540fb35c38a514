/*
 * Checks that every enemy type can be built, that the figure of a fallen enemy is reused without
 * traces of its last life, and that defence, boss limits and debuffs give the expected numbers.
 * The battle fixture supplies plain stage settings, health 100 and damage 10, so results follow
 * from the table's multipliers. For reuse, Fresh records an enemy's values and poseOf its drawn
 * pose; both are taken from a new enemy and compared with one that took up an old figure. Falling
 * and returning to rest happen over played time, so those checks come after playSeconds. Several
 * tests also require that nothing was logged.
 */
#include "BattleFixture.h"
#include "ScenePool.h"
#include "StatusFxFactory.h"

#include "Collider.h"
#include "Rig.h"
#include "RigPart.h"

#include <fmt/ranges.h>

#include <algorithm>

using EnemyTest = BattleFixture;

// Every type of the enemy table has a template that builds, with its animator and health bar.
TEST_F(EnemyTest, EveryEnemyTypeHasAWorkingTemplate)
{
    // The loop walks the whole table, so a row added without a working template fails here, and
    // the trace names its type.
    for (const auto& [type, row] : Config::enemyProperties()) {
        SCOPED_TRACE(type);
        Enemy* enemy = make(type);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(enemy->animator, nullptr);
        EXPECT_TRUE(enemy->animator->hasState("Death"));
        EXPECT_TRUE(enemy->animator->hasState("Dispatcher"));
        EXPECT_NE(enemy->healthBar, nullptr);
        // The stage settings give health 100 with growth 1, so a row with a health multiplier of
        // 1.5 must yield 150.
        EXPECT_DOUBLE_EQ(enemy->MaxHealth(), 100.0 * row.healthMult);
        EXPECT_EQ(enemy->damageType, row.damageType);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// What any enemy of a type starts with, to hold a reused one against a new one.
struct Fresh
{
    // The order of these fields must match the braced list in of(). Many neighbours share a type,
    // so two swapped entries would still compile. A new field needs a place in that list and in
    // PrintTo.
    double maxHealth, health, damage;
    float rate, cooldown, critChance, critMult, skillChance, miss, dodge, regen, leech;
    std::vector<float> defence;
    float mana, gems, relics, runes, chests;
    double gold;
    bool boss, affected, invulnerable, active, regenerating;
    qreal unitScale, flash, scale;
    bool barShown;
    std::string state, typeName, className;
    int kind;
    double speed;

    static Fresh of(Enemy& e)
    {
        // Only the values are kept, in the order the container yields them, so two snapshots
        // compare properly when both enemies hold the same defence keys.
        std::vector<float> defence;
        for (const auto& [key, value] : e.defense)
            defence.push_back(value->FloatVal());
        auto* rig = qobject_cast<engine::Rig*>(e.root());
        return {e.MaxHealth(),
                e.Health(),
                e.Damage(),
                e.AR(),
                e.AttackCooldown(),
                e.AttackCritChance(),
                e.AttackCritMult(),
                e.SkillActivationChance(),
                e.miss,
                e.dodge,
                e.regen,
                e.lifeleech,
                defence,
                e.manaDropChance,
                e.gemsDropChance,
                e.relicsDropChance,
                e.runesDropChance,
                e.chestsDropChance,
                e.goldDrop,
                e.isBoss,
                e.affected,
                e.invulnerable,
                e.active,
                e.regenerating,
                rig->unitScale(),
                rig->flash(),
                rig->scale(),
                e.uiContainer->isVisible(),
                e.animator->currentState(),
                e.typeName,
                e.metaObject()->className(),
                e.kind(),
                e.animator->speed()};
    }
    // Compares every field exactly, floating-point ones included, so a reused enemy has to arrive
    // at the very same values and not just near them. A field added to the struct is compared
    // without further work.
    bool operator==(const Fresh&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints both snapshots in full when
    // they differ.
    friend void PrintTo(const Fresh& f, std::ostream* os)
    {
        *os << fmt::format("{} ({}, kind {}) health {}/{} damage {} rate {} cooldown {} crit {}x{} skill {} "
                           "miss {} dodge {} regen {} leech {} defence {} drops {} {} {} {} {} gold {} "
                           "boss {} affected {} invulnerable {} active {} regenerating {} rig {} flash {} "
                           "scale {} bar {} state {} speed {}",
                           f.typeName, f.className, f.kind, f.health, f.maxHealth, f.damage, f.rate,
                           f.cooldown, f.critChance, f.critMult, f.skillChance, f.miss, f.dodge, f.regen,
                           f.leech, fmt::join(f.defence, ","), f.mana, f.gems, f.relics, f.runes, f.chests,
                           f.gold, f.boss, f.affected, f.invulnerable, f.active, f.regenerating, f.unitScale,
                           f.flash, f.scale, f.barShown, f.state, f.speed);
    }
};

// Where each part of an enemy's rig is drawn, and how opaque.
std::vector<std::pair<QTransform, qreal>> poseOf(Enemy& e)
{
    std::vector<std::pair<QTransform, qreal>> parts;
    auto* rig = qobject_cast<engine::Rig*>(e.root());
    // The rig is tested before its parts are counted, so a root that is not a Rig gives an empty
    // list.
    for (int i = 0; rig && i < rig->partCount(); ++i)
        parts.emplace_back(rig->partAt(i)->matrix(), rig->partAt(i)->opacity());
    return parts;
}

// A fallen enemy's figure is taken up by the next enemy of its template, which starts as a new one
// would: nothing of the last life (its health, boss size, status marks and cast effects, the
// animator's state and speed, its fallen pose, timers, listeners, its collider, name and kind)
// carries over.
TEST_F(EnemyTest, AReusedFigureStartsWithNothingOfItsLastLife)
{
    Target hero;
    hero.placeAt({0, 0});
    Unit::playerHeroes = {&hero};
    Enemy* reference = make("Goblin_3");
    // Taken before any frame has moved the figure. The reused figure's pose is read at the same
    // moment, straight after make.
    const auto restPose = poseOf(*reference);
    playFrames(1);
    const Fresh fresh = Fresh::of(*reference);
    // Only the list is emptied. The reference stays in the scene with its own figure, and its
    // child count is the measure for the reused one below.
    Enemy::enemies.clear();

    // A boss with two modifiers has more to undo than a plain goblin: its size, its raised health
    // and damage, and its boss mark.
    Enemy* old = Enemy::makeBoss("Goblin_3", {8, 0}, field, true, {"Health", "Damage"});
    Enemy::enemies.emplace_back(old);
    // A QPointer turns null when its object is destroyed, which lets the test see the figure
    // survive while the enemy that wore it is deleted.
    QPointer<QQuickItem> figure = old->root();
    ASSERT_NE(figure, reference->root());
    auto* collider = figure->findChild<engine::Collider*>();
    ASSERT_NE(collider, nullptr);
    // The listener lives until the end of the test, so later silence means the connections were
    // dropped and not that the listener had gone.
    engine::Lifetime listener;
    int deaths = 0;
    int blows = 0;
    int numbers = 0;
    old->OnDeath.connect(listener, [&deaths] { ++deaths; });
    old->OnTakeDmg.connect(listener, [&blows](double&) { ++blows; });
    old->numberShown.connect(listener, [&numbers](const std::string&, const std::string&) { ++numbers; });
    QPointer<Unit> heldByAHero = old;

    // A life that leaves its marks everywhere.
    old->dodge = 0;
    // A third of its health leaves it alive, with one blow and a shown number to its name.
    old->takeDamage(&hero, old->MaxHealth() / 3, "Melee.Physical", false);
    // These pointers show later that the marks were destroyed, not just hidden.
    QPointer<QQuickItem> stun = StatusFxFactory::MakeStatusFx(old, StatusFxType::Stunned, 30, 0);
    QPointer<QQuickItem> slow = StatusFxFactory::MakeStatusFx(old, StatusFxType::Slowed, 30, 0.3f);
    old->skillCast();
    old->animator->setBool("attack", true);
    old->invulnerable = true;
    old->root()->setScale(0.8);
    playFrames(3);
    ASSERT_TRUE(old->affected);
    ASSERT_LT(old->animator->speed(), 1.0);
    ASSERT_GT(old->root()->childItems().size(), reference->root()->childItems().size()) << "its cast effect";
    // Switched off again because the next blow has to kill.
    old->invulnerable = false;
    old->takeDamage(&hero, old->MaxHealth() * 10, "Melee.Physical", false);
    ASSERT_EQ(deaths, 1);
    // Slowed, it falls slowly.
    playSeconds(6);

    ASSERT_TRUE(heldByAHero.isNull()) << "the fallen enemy itself is gone";
    ASSERT_FALSE(figure.isNull());
    EXPECT_FALSE(figure->isVisible());
    EXPECT_TRUE(stun.isNull());
    EXPECT_TRUE(slow.isNull());
    // One figure rests, the boss's; the reference still wears its own.
    EXPECT_EQ(ScenePool::resting(field), 1u);
    // Counts how often this collider turns up in a search around the field: 0 while it rests, 1
    // once it is in use, and 2 if it had been registered twice.
    const auto live = [&collider] {
        const auto all = engine::Collider::inBox(QRectF(-100, -100, 200, 200));
        return std::count(all.begin(), all.end(), collider);
    };
    EXPECT_EQ(live(), 0) << "a resting figure is no target";

    Enemy* again = make("Goblin_3");
    ASSERT_EQ(again->root(), figure.data()) << "the resting figure is taken up";
    EXPECT_EQ(poseOf(*again), restPose) << "it comes on standing, not as it fell";
    // One frame, as for the reference before its snapshot, so that the animator and cooldown are
    // compared at the same age.
    playFrames(1);
    EXPECT_EQ(Fresh::of(*again), fresh);
    // Equal child counts mean that no cast effect or status mark is still attached.
    EXPECT_EQ(figure->childItems().size(), reference->root()->childItems().size());
    EXPECT_EQ(live(), 1);
    EXPECT_FALSE(again->animator->getBool("attack"));

    // The last life's listeners are gone with it: the new enemy's blows and fall reach none.
    const int oldBlows = blows;
    const int oldNumbers = numbers;
    again->takeDamage(&hero, again->MaxHealth() / 4, "Melee.Physical", false);
    again->takeDamage(&hero, again->MaxHealth(), "Melee.Physical", false);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(blows, oldBlows);
    EXPECT_EQ(numbers, oldNumbers);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Every type's figure rests when it falls and is taken up again by a new enemy of its class.
TEST_F(EnemyTest, EveryEnemyTypesFigureIsTakenUpAgain)
{
    for (const auto& [type, row] : Config::enemyProperties()) {
        SCOPED_TRACE(type);
        Enemy* first = make(type);
        playFrames(1);
        const Fresh fresh = Fresh::of(*first);
        QPointer<QQuickItem> figure = first->root();
        // The wave is cleared and given three seconds, so the figure is at rest before the same
        // type is made again. The second clearing at the end of the loop empties the field for the
        // next type.
        Enemy::ClearWave();
        playSeconds(3);
        ASSERT_FALSE(figure.isNull());
        Enemy* again = make(type);
        EXPECT_EQ(again->root(), figure.data());
        playFrames(1);
        EXPECT_EQ(Fresh::of(*again), fresh);
        Enemy::ClearWave();
        playSeconds(3);
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(EnemyTest, DefenceComesFromTheRowsResistances)
{
    Enemy* golem = make("Golem_2");
    const EnemyProperties& row = EnemyProperties::at("Golem_2");
    // Defence is the product of the damage kind and the reach, and Mixed averages the two kinds.
    // With physical 0.8, magic 0.4 and melee 0.5, Melee.Physical is 0.4 and Melee.Mixed is 1.2 *
    // 0.5 / 2 = 0.3.
    EXPECT_FLOAT_EQ(golem->defenseOf("Melee.Physical").FloatVal(), row.physResistance * row.meleeResistance);
    EXPECT_FLOAT_EQ(golem->defenseOf("Ranged.Magic").FloatVal(), row.magicResistance * row.rangedResistance);
    EXPECT_FLOAT_EQ(golem->defenseOf("Melee.Mixed").FloatVal(),
                    (row.physResistance + row.magicResistance) * row.meleeResistance / 2);
    golem->dodge = 0;
    golem->setMaxHealth(1000);
    golem->setHealth(1000);
    // The Pure entry is the share taken away, where the other entries are the share let through:
    // 100 * (1 - 0.3) = 70, so 1000 falls to 930. The float 0.3 is not exact, hence the tolerance.
    golem->defenseOf("Pure").setFloatVal(0.3f);
    EXPECT_FALSE(golem->takeDamage(nullptr, 100, "Pure", false));
    EXPECT_NEAR(golem->Health(), 930, 1e-4);
    // With certain dodge the call returns true and health stays put; false means that the blow
    // landed.
    golem->dodge = 1;
    EXPECT_TRUE(golem->takeDamage(nullptr, 100, "Pure", false));
    EXPECT_NEAR(golem->Health(), 930, 1e-4);
}

TEST_F(EnemyTest, BossesTakeOnlyAShareOfTheirHealthFromOneHit)
{
    struct Case
    {
        int stage;
        double left;
    };
    // Each boss has 1000 health and takes a blow of 200 with nothing held back by defence. Stage
    // 50 lets through 50, or 5 percent, stage 40 lets through 90, or 9 percent, and at stage 45
    // the whole 200 lands.
    for (const Case& c : {Case{50, 950}, Case{40, 910}, Case{45, 800}}) {
        Globals::setStage(c.stage);
        Enemy* boss = Enemy::makeBoss("Goblin_1", {8, 0}, field, true, {});
        boss->dodge = 0;
        boss->setMaxHealth(1000);
        boss->setHealth(1000);
        boss->defenseOf("Melee.Physical").setFloatVal(1);
        boss->takeDamage(nullptr, 200, "Melee.Physical", false);
        EXPECT_DOUBLE_EQ(boss->Health(), c.left) << c.stage;
    }
}

TEST_F(EnemyTest, TheBossDamageFactorScalesTheBaseSoDebuffsApplyOnce)
{
    auto halved = Property::makeMod([](float&, double& d) { d *= 0.5; });
    // The debuff must be listed before the boss is made, as it is picked up then; clearing the
    // static list afterwards does not take it off the boss.
    Enemy::debuffs["Damage.All.All"] = {halved};
    Enemy* boss = Enemy::makeBoss("Goblin_1", {8, 0}, field, false, {"Damage"});
    Enemy::debuffs.clear();
    const double base = 10.0 * EnemyProperties::at("Goblin_1").damageMult;
    // The modifier doubles and the debuff halves, so the result equals the base. Were the boss
    // factor worked out from damage already halved, the halving would count twice and leave half
    // the base.
    EXPECT_NEAR(boss->Damage(), base * 2 * 0.5, 1e-9);
    EXPECT_TRUE(boss->isBoss);
}

// The swing is the clock of the fight: the enemy hits when its clip's key frame says so, and the
// last enemy's fall plays its death and clears the wave.
TEST_F(EnemyTest, AnEnemyFightsThroughItsClipsAndFallsVisibly)
{
    Target hero;
    Unit::playerHeroes = {&hero};
    Enemy* goblin = make("Goblin_2");
    // No misses and no skills, so the swings are plain attacks that land, and a short cooldown
    // fits several into four seconds.
    goblin->miss = 0;
    goblin->setSkillActivationChance(0);
    goblin->setAttackCooldown(0.5f);
    goblin->animator->setBool("attack", true);
    playSeconds(4);
    EXPECT_GE(hero.hits, 2);
    EXPECT_TRUE(logged.empty()) << logged.front();

    Globals::wave = 2;
    goblin->dodge = 0;
    QPointer<QQuickItem> body = goblin->root();
    EXPECT_FALSE(goblin->takeDamage(&hero, 1e6, "Tap.Tap", false));
    EXPECT_EQ(Globals::wave, 3) << "the last fall of a wave counts it";
    EXPECT_TRUE(Enemy::enemies.empty());
    // The enemy leaves the list and turns inactive within the killing call, while its object lives
    // on to play the Death clip.
    EXPECT_FALSE(goblin->active);
    EXPECT_EQ(goblin->animator->currentState(), "Death");
    EXPECT_TRUE(goblin->takeDamage(&hero, 10, "Tap.Tap", false)) << "the dead refuse hits";
    // The raw pointer must not be used after the wait below, because the enemy is deleted in that
    // time; the QPointer can still be asked.
    QPointer<Enemy> fallen = goblin;
    playSeconds(1.2);
    EXPECT_TRUE(fallen.isNull());
    ASSERT_FALSE(body.isNull());
    EXPECT_FALSE(body->isVisible()) << "the figure leaves the field to rest for the next goblin";
}
