#include "BattleFixture.h"

using EnemyTest = BattleFixture;

// Every type of the enemy table has a template that builds, with its animator and health bar.
TEST_F(EnemyTest, EveryEnemyTypeHasAWorkingTemplate)
{
    for (const auto& [type, row] : Config::enemyProperties()) {
        SCOPED_TRACE(type);
        Enemy* enemy = make(type);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(enemy->animator, nullptr);
        EXPECT_TRUE(enemy->animator->hasState("Death"));
        EXPECT_TRUE(enemy->animator->hasState("Dispatcher"));
        EXPECT_NE(enemy->healthBar, nullptr);
        EXPECT_DOUBLE_EQ(enemy->MaxHealth(), 100.0 * row.healthMult);
        EXPECT_EQ(enemy->damageType, row.damageType);
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(EnemyTest, DefenceComesFromTheRowsResistances)
{
    Enemy* golem = make("Golem_2");
    const EnemyProperties& row = EnemyProperties::at("Golem_2");
    EXPECT_FLOAT_EQ(golem->defenseOf("Melee.Physical").FloatVal(), row.physResistance * row.meleeResistance);
    EXPECT_FLOAT_EQ(golem->defenseOf("Ranged.Magic").FloatVal(), row.magicResistance * row.rangedResistance);
    EXPECT_FLOAT_EQ(golem->defenseOf("Melee.Mixed").FloatVal(),
                    (row.physResistance + row.magicResistance) * row.meleeResistance / 2);
    golem->dodge = 0;
    golem->setMaxHealth(1000);
    golem->setHealth(1000);
    golem->defenseOf("Pure").setFloatVal(0.3f);
    EXPECT_FALSE(golem->takeDamage(nullptr, 100, "Pure", false));
    EXPECT_NEAR(golem->Health(), 930, 1e-4);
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
    Enemy::debuffs["Damage.All.All"] = {halved};
    Enemy* boss = Enemy::makeBoss("Goblin_1", {8, 0}, field, false, {"Damage"});
    Enemy::debuffs.clear();
    const double base = 10.0 * EnemyProperties::at("Goblin_1").damageMult;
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
    EXPECT_FALSE(goblin->active);
    EXPECT_EQ(goblin->animator->currentState(), "Death");
    EXPECT_TRUE(goblin->takeDamage(&hero, 10, "Tap.Tap", false)) << "the dead refuse hits";
    playSeconds(1.2);
    EXPECT_TRUE(body.isNull());
}
