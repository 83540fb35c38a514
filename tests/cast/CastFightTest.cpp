// Every fighter of the cast in a real fight, driven by its own clips and key frames: each hero at
// each tier wears down a sturdy enemy, and each enemy model wears down a sturdy hero.

#include "BattleFixture.h"
#include "TestClock.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Merlin.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Long enough for a few swings of the slowest fighter.
constexpr int rounds = 30;
constexpr double roundSeconds = 0.5;

// A fight of the cast: fighters too sturdy to fall, the enemies shown while it lasts, and nothing
// logged but what is said in passing.
class CastFight : public BattleFixture
{
protected:
    Hero* sturdyHero(const std::string& kind, int tier, std::vector<int> skills)
    {
        Hero* hero = Hero::MakeHero(kind, tier, 1, std::move(skills), field);
        if (!hero) return nullptr;
        Unit::playerHeroes.emplace_back(hero);
        makeSturdy(*hero);
        return hero;
    }
    Enemy* sturdyEnemy(const std::string& kind)
    {
        Enemy* enemy = make(kind);
        makeSturdy(*enemy);
        GameLoop::enemiesVisible = true;
        return enemy;
    }
    void TearDown() override
    {
        GameLoop::enemiesVisible = false;
        EXPECT_TRUE(logged.empty()) << logged.front();
        BattleFixture::TearDown();
    }
};

class HeroFightTest : public CastFight, public testing::WithParamInterface<std::tuple<std::string, int>>
{};

TEST_P(HeroFightTest, TheHeroDealsDamageThroughItsClips)
{
    const auto& [kind, tier] = GetParam();
    Hero* hero = sturdyHero(kind, tier, {0, 0, 0, 0, 0, 0});
    ASSERT_NE(hero, nullptr);
    hero->setDamage(50);
    Enemy* enemy = sturdyEnemy("Golem_2");
    Unit::toggleAttack(Unit::playerHeroes, true);
    for (int i = 0; i < rounds && enemy->Health() == sturdy; ++i)
        playSeconds(roundSeconds);
    EXPECT_LT(enemy->Health(), sturdy) << kind << " of tier " << tier << " dealt nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryHeroAtEveryTier, HeroFightTest,
                         testing::Combine(testing::Values("Arthur", "Atlas", "Borgia", "Balrog", "Celeste",
                                                          "Circe", "Danzo", "Drogo", "Edith", "Elaine"),
                                          testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

class EnemyFightTest : public CastFight, public testing::WithParamInterface<std::string>
{};

TEST_P(EnemyFightTest, TheEnemyDealsDamageThroughItsClips)
{
    Hero* hero = sturdyHero("Arthur", 0, {0, 0, -1, -1, -1, -1});
    Enemy* enemy = sturdyEnemy(GetParam());
    enemy->setDamage(10);
    enemy->animator->setBool("attack", true);
    for (int i = 0; i < rounds && hero->Health() == sturdy; ++i)
        playSeconds(roundSeconds);
    EXPECT_LT(hero->Health(), sturdy) << GetParam() << " dealt nothing";
}

INSTANTIATE_TEST_SUITE_P(EveryEnemyModel, EnemyFightTest,
                         testing::Values("Celt_1", "Celt_2", "Celt_3", "Goblin_1", "Goblin_2", "Goblin_3",
                                         "Skeleton_1", "Skeleton_2", "Skeleton_3", "Samurai_1", "Samurai_2",
                                         "Samurai_3", "Dwarf_1", "Dwarf_2", "Dwarf_3", "Knight_1", "Knight_2",
                                         "Knight_3", "Mage_1", "Mage_2", "Mage_3", "Pirate_1", "Pirate_2",
                                         "Pirate_3", "Golem_1", "Golem_2", "Golem_3", "Mordred"));

// Each first-tier active skill, played as a cast plays it, lands on the enemy; the stunning and
// bleeding ones leave their mark, and Danzo is back in his place after his blink.
struct ActiveCase
{
    const char* kind;
    bool marks;
};

class ActiveSkillTest : public CastFight, public testing::WithParamInterface<ActiveCase>
{};

TEST_P(ActiveSkillTest, TheCastLandsOnTheEnemy)
{
    const ActiveCase& c = GetParam();
    Hero* hero = sturdyHero(c.kind, 0, {0, 0, 0, 0, 0, 0});
    hero->setDamage(50);
    Enemy* enemy = sturdyEnemy("Golem_2");
    const QPointF place = hero->worldPosition();
    hero->animator->play("Active Skill 1");
    bool marked = false;
    for (int i = 0; i < 40; ++i) {
        playSeconds(0.1);
        marked = marked || enemy->affected;
    }
    EXPECT_LT(enemy->Health(), sturdy) << c.kind << "'s cast dealt nothing";
    EXPECT_TRUE(marked || !c.marks) << c.kind << "'s cast left no mark";
    EXPECT_NEAR(hero->worldPosition().x(), place.x(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(EveryFirstTierCast, ActiveSkillTest,
                         testing::Values(ActiveCase{"Arthur", true}, ActiveCase{"Borgia", false},
                                         ActiveCase{"Balrog", false}, ActiveCase{"Celeste", true},
                                         ActiveCase{"Circe", false}, ActiveCase{"Danzo", true},
                                         ActiveCase{"Drogo", false}, ActiveCase{"Edith", false},
                                         ActiveCase{"Elaine", false}),
                         [](const auto& info) { return std::string(info.param.kind); });

// The species' own casts, played straight away: each lands on the hero, by blow or by shot.
class EnemyCastTest : public CastFight, public testing::WithParamInterface<std::string>
{};

TEST_P(EnemyCastTest, TheCastReachesTheHero)
{
    Hero* hero = sturdyHero("Arthur", 0, {0, 0, -1, -1, -1, -1});
    Enemy* enemy = sturdyEnemy(GetParam());
    enemy->setDamage(10);
    enemy->animator->play("Cast");
    playSeconds(4);
    EXPECT_LT(hero->Health(), sturdy) << GetParam() << "'s cast dealt nothing";
}

INSTANTIATE_TEST_SUITE_P(EverySpeciesCast, EnemyCastTest,
                         testing::Values("Celt_2", "Celt_3", "Goblin_2", "Goblin_3", "Dwarf_1", "Dwarf_2",
                                         "Dwarf_3", "Mage_1", "Mage_2", "Mage_3", "Pirate_1", "Pirate_2",
                                         "Pirate_3", "Mordred"));

// Merlin at each tier by taps, and each of his orbs beside the hero that calls it: the bolt, the
// beam and the orb's own shots all reach the enemy.
class MerlinFightTest : public CastFight, public testing::WithParamInterface<int>
{
protected:
    Merlin* merlinOfTier(int tier)
    {
        auto* merlin = static_cast<Merlin*>(Hero::MakeHero("Merlin", tier, 1, {0, 0, -1, -1, -1, -1}, field));
        Unit::playerHeroes.insert(Unit::playerHeroes.begin(), merlin);
        merlin->miss = 0;
        return merlin;
    }
};

TEST_P(MerlinFightTest, HisTapsReachTheEnemy)
{
    Merlin* merlin = merlinOfTier(GetParam());
    // The higher tiers' bolts fell even a sturdy enemy, whose body then goes.
    const QPointer<Enemy> enemy = sturdyEnemy("Golem_2");
    for (int i = 0; i < 5; ++i) {
        merlin->fireProjectile({-4, 0}, false);
        playSeconds(0.2);
    }
    playSeconds(1);
    EXPECT_TRUE(!enemy || enemy->Health() < sturdy) << "Merlin of tier " << GetParam() << " dealt nothing";
}

TEST_P(MerlinFightTest, TheOrbBesideACastingHeroShootsOnItsOwn)
{
    // The slot's hero picks the orb: the small one for Elaine, the middle for Celeste, the great for Arthur.
    static constexpr std::array<std::pair<const char*, int>, 3> callers{
        {{"Elaine", 5}, {"Celeste", 3}, {"Arthur", 1}}};
    const auto& [kind, slot] = callers.at(static_cast<std::size_t>(GetParam()));
    merlinOfTier(0);
    Hero* hero = Hero::MakeHero(kind, 0, 1, {0, 0, -1, -1, -1, -1}, field);
    Unit::playerHeroes.emplace_back(hero);
    const auto slots = HeroesSelectionScript::heroSelectionSlots;
    HeroesSelectionScript::heroSelectionSlots[static_cast<std::size_t>(slot)] = hero->type;
    Enemy* enemy = sturdyEnemy("Golem_2");
    hero->SpawnMerlinAux(slot);
    playSeconds(2);
    EXPECT_LT(enemy->Health(), sturdy) << "the orb beside " << kind << " dealt nothing";
    HeroesSelectionScript::heroSelectionSlots = slots;
}

INSTANTIATE_TEST_SUITE_P(EveryTierAndOrb, MerlinFightTest, testing::Values(0, 1, 2));

// The loot goblin only runs: standing among the heroes it never strikes one.
TEST_F(EnemyFightTest, TheLootGoblinNeverAttacks)
{
    Hero* hero = sturdyHero("Arthur", 0, {0, 0, -1, -1, -1, -1});
    Enemy* goblin = sturdyEnemy("Goblin_loot");
    goblin->setDamage(10);
    goblin->animator->setBool("Not_Running_Away", true);
    if (goblin->animator->hasParameter("attack")) goblin->animator->setBool("attack", true);
    playSeconds(10);
    EXPECT_EQ(hero->Health(), sturdy);
}

} // namespace
