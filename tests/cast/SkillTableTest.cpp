// The skill table against the fight: the numbers that let each skill with an effect show it, at
// the first level and the last of every tier, and the reach of Atlas's burst and Borgia's prod over
// the places the waves stand on.

#include "BattleFixture.h"
#include "TestClock.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Hero.h"
#include "Skill.h"

#include <fmt/format.h>

#include <limits>
#include <string>

namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();
// Arthur's haste shortens a cooldown by 0.9 of its factor; the cooldown must stay above 0.
constexpr double lastHasteFactor = 1 / 0.9;
constexpr int topRank = 6;
constexpr int beyondEveryCap = 100000;

struct Bound
{
    const char* hero;
    int skill;
    char number;
    double atLeast;
    double below;
    const char* why;
};

double numberOf(const Skill& skill, char number)
{
    return number == 'x' ? skill.x : number == 'y' ? skill.y : skill.z;
}

class SkillBoundsTest : public BattleFixture
{};

TEST_F(SkillBoundsTest, EveryEffectShowsFromTheFirstLevelToTheLast)
{
    const Bound bounds[] = {
        {"Balrog", 3, 'x', 1, unbounded, "a stack raises his blows"},
        {"Borgia", 3, 'x', 1, unbounded, "a stack raises her blows"},
        {"Celeste", 3, 'x', 1, unbounded, "an echo raises her critical blows"},
        {"Drogo", 3, 'x', 1, unbounded, "berserk raises his critical blows"},
        {"Drogo", 3, 'y', 0, 0.9 + 1e-9, "berserk starts while he still stands"},
        {"Borgia", 2, 'x', 1, unbounded, "the armour break lets more through"},
        {"Arthur", 3, 'z', 0, lastHasteFactor, "the guard's haste leaves a cooldown"},
        {"Arthur", 5, 'x', 0, lastHasteFactor, "the brawl's haste leaves a cooldown"},
        {"Borgia", 5, 'x', 1, unbounded, "the crippling lets more physical damage through"},
        {"Balrog", 5, 'x', 1, unbounded, "the weakening lets more magic through"},
        {"Atlas", 3, 'z', 1, unbounded, "the sharpening raises his critical blows"},
        {"Atlas", 5, 'x', 0.5, 10, "the slowing grows with its levels and never stops an attack"},
    };
    for (int tier = 0; tier < 3; ++tier) {
        for (const Bound& b : bounds) {
            // The numbers only grow or only shrink, so the ends of the levels bound them all.
            Hero* first = Hero::MakeHero(b.hero, tier, 1, {0, 0, 0, 0, 0, 0}, field);
            Hero* last = Hero::MakeHero(b.hero, tier, topRank, std::vector<int>(6, beyondEveryCap), field);
            for (Hero* hero : {first, last}) {
                const double value = numberOf(*hero->skill(b.skill), b.number);
                EXPECT_GE(value, b.atLeast)
                    << b.hero << " tier " << tier << ", skill " << b.skill + 1 << "." << b.number
                    << " at level " << hero->skill(b.skill)->level << ": " << b.why;
                EXPECT_LT(value, b.below)
                    << b.hero << " tier " << tier << ", skill " << b.skill + 1 << "." << b.number
                    << " at level " << hero->skill(b.skill)->level << ": " << b.why;
            }
        }
    }
}

// A hero at the first tier with every skill learned, whose chance of a second blow is certain, in
// front of a wave on its places; the enemy nearest the hero takes the plain blows, so any harm to
// another comes from the second blow alone.
struct Reach
{
    const char* hero;
    int chanceSkill;
    int enemies;
    bool withBoss;
};

class SecondBlowTest : public BattleFixture, public testing::WithParamInterface<Reach>
{};

TEST_P(SecondBlowTest, TheSecondBlowFindsAnotherEnemyOfTheWave)
{
    const Reach& r = GetParam();
    // The camera that places the bodies' boxes, with the field's origin at its centre.
    build("WorldCamera { x: -375; y: -667; width: 750; height: 1334 }");
    Hero* hero = Hero::MakeHero(r.hero, 0, 1, {0, 0, 0, 0, 0, 0}, field);
    Unit::playerHeroes.emplace_back(hero);
    makeSturdy(*hero);
    hero->setDamage(50);
    hero->skill(r.chanceSkill)->x = 1;
    const auto places = GameLoop::placesFor(r.enemies, r.withBoss);
    const int count = r.withBoss ? 3 : r.enemies;
    for (int i = 0; i < count; ++i) {
        Enemy* enemy = Enemy::MakeEnemy("Golem_2", places[static_cast<std::size_t>(i)], field);
        Enemy::enemies.emplace_back(enemy);
        makeSturdy(*enemy);
    }
    GameLoop::enemiesVisible = true;
    Unit* nearest = hero->getClosestOpponent();
    ASSERT_NE(nearest, nullptr);
    Unit::toggleAttack(Unit::playerHeroes, true);
    auto othersHit = [&] {
        return std::ranges::any_of(Enemy::enemies,
                                   [&](const auto& e) { return e && e != nearest && e->Health() < sturdy; });
    };
    for (int i = 0; i < 30 && !othersHit(); ++i)
        playSeconds(0.5);
    EXPECT_TRUE(othersHit()) << r.hero << " never reached past the nearest enemy of a wave of " << count;
    GameLoop::enemiesVisible = false;
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Atlas's burst spreads to a neighbour from any wave; Borgia's prod reaches over her target's
// shoulder where the wave stands one behind the other.
INSTANTIATE_TEST_SUITE_P(OverThePlacesOfTheWaves, SecondBlowTest,
                         testing::Values(Reach{"Atlas", 4, 2, false}, Reach{"Atlas", 4, 3, false},
                                         Reach{"Atlas", 4, 4, false}, Reach{"Atlas", 4, 3, true},
                                         Reach{"Borgia", 4, 4, false}, Reach{"Borgia", 4, 3, true}),
                         [](const auto& info) {
                             return fmt::format("{}Among{}{}", info.param.hero, info.param.enemies,
                                                info.param.withBoss ? "WithBoss" : "");
                         });

} // namespace
