// Arthur's fight: the party's share in his blows, the guard against ranged blows, and the brawl's
// haste, which no death or end of his may leave behind.

#include "BattleFixture.h"
#include "TestClock.h"

#include "Arthur.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"

namespace {

// Puts Arthur into the player's party with his chances fixed, then checks what his blows deal and
// how fast he strikes. Each test builds him through arthur(), overwrites the skill numbers it
// depends on and drives the fight by hand. Timing is judged against a cooldown or rate read before
// the skill starts, so that reading has to come first.
class ArthurTest : public BattleFixture
{
protected:
    Arthur* arthur()
    {
        // Level 0 already counts as learned, so all six skills work without any gold being spent.
        auto* hero = static_cast<Arthur*>(Hero::MakeHero("Arthur", 0, 1, {0, 0, 0, 0, 0, 0}, field));
        hero->miss = 0;
        hero->dodge = 0;
        hero->lifeleech = 0;
        Unit::playerHeroes.emplace_back(hero);
        return hero;
    }
};

TEST_F(ArthurTest, HisBlowsCarryThePartysShare)
{
    Arthur* knight = arthur();
    Hero* mage = Hero::MakeHero("Merlin", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    Unit::playerHeroes.insert(Unit::playerHeroes.begin(), mage);
    mage->getDamage().removeAllMods();
    mage->setDamage(100);
    // Modifiers go first so that the base is the whole damage: a plain blow is then 1000 + 0.5 ×
    // 100 = 1050, a critical one 1000 × 2 + 50 = 2050.
    knight->getDamage().removeAllMods();
    knight->setDamage(1000);
    knight->setAttackCritMult(2);
    knight->perk1DamageMod = 0.5f;
    GameLoop::enemiesVisible = true;
    Enemy* goblin = make("Goblin_2");
    goblin->dodge = 0;
    goblin->setMaxHealth(1e9);
    goblin->setHealth(1e9);
    for (auto& [key, defence] : goblin->defense)
        defence->setFloatVal(1);
    knight->dealDamage(nullptr);
    EXPECT_NEAR(1e9 - goblin->Health(), 1050, 1e-3);
    const double before = goblin->Health();
    knight->dealCritDamage(nullptr);
    EXPECT_NEAR(before - goblin->Health(), 2050, 1e-3) << "the share is not multiplied";
}

TEST_F(ArthurTest, TheGuardAnswersRangedBlowsOnceAndEndsWithHim)
{
    Arthur* knight = arthur();
    Skill* guard = knight->skill(3);
    guard->y = 1;
    guard->z = 0.5;
    knight->setMaxHealth(1e6);
    knight->setHealth(1e6);
    const float cooldown = knight->AttackCooldown();
    Enemy* archer = make("Skeleton_2");
    knight->takeDamage(archer, 1, "Melee.Physical", false);
    EXPECT_FALSE(guard->active) << "a melee blow starts no guard";
    knight->takeDamage(archer, 1, "Ranged.Physical", false);
    ASSERT_TRUE(guard->active);
    EXPECT_NEAR(knight->AttackCooldown(), cooldown * 0.55f, 1e-5);
    knight->takeDamage(archer, 1, "Ranged.Physical", false);
    // A second haste multiplied onto the first would leave 0.55 × 0.55 = 0.3025 of the cooldown.
    EXPECT_NEAR(knight->AttackCooldown(), cooldown * 0.55f, 1e-5) << "no second guard on top";
    // Felled while guarding: the haste goes with him.
    knight->takeDamage(archer, 1e7, "Ranged.Physical", false);
    EXPECT_FALSE(guard->active);
    EXPECT_FLOAT_EQ(knight->AttackCooldown(), cooldown);
}

TEST_F(ArthurTest, TheBrawlHastensEveryMeleeHeroForItsTimeAndNoLonger)
{
    Arthur* knight = arthur();
    Skill* brawl = knight->skill(5);
    brawl->x = 0.5;
    brawl->y = 2;
    const float rate = knight->AR();
    knight->passive_skill();
    EXPECT_TRUE(brawl->active);
    EXPECT_NEAR(knight->AR(), rate * 1.05f, 1e-5);
    EXPECT_FALSE(knight->IsSkillCast()) << "a running brawl cannot start again";
    // With y at 2, playing 2.1 seconds carries the fight just past the brawl's end.
    playSeconds(2.1);
    EXPECT_FALSE(brawl->active);
    EXPECT_FLOAT_EQ(knight->AR(), rate);
}

} // namespace
