// Ares's second rune property: the wearer's hits on an enemy below half health are multiplied by the
// value the rune model sets on the hero, and plain at exactly half.

#include "BattleFixture.h"

#include "Hero.h"
#include "RunesManager.h"

using AresDamageTest = BattleFixture;

TEST_F(AresDamageTest, TheWoundedEnemyTakesTheMultipliedHit)
{
    Hero* hero = Hero::MakeHero("Arthur", 0, 1, {}, field);
    ASSERT_NE(hero, nullptr);
    Enemy* golem = make("Golem_2");
    golem->dodge = 0;
    golem->defenseOf("Pure").setFloatVal(0.0f);
    golem->setMaxHealth(1000);
    hero->condMods[RunesManager::aresKey] = 1.5;
    golem->setHealth(500);
    golem->takeDamage(hero, 100, "Pure", false);
    EXPECT_NEAR(golem->Health(), 400, 1e-4);
    golem->takeDamage(hero, 100, "Pure", false);
    EXPECT_NEAR(golem->Health(), 250, 1e-4);
    hero->condMods.erase(RunesManager::aresKey);
    golem->takeDamage(hero, 100, "Pure", false);
    EXPECT_NEAR(golem->Health(), 150, 1e-4);
}
