// The two heroes who may fill a roster slot are a choice, not a trap: made at the same tier and rank
// with every skill at the rank's cap, each fights the same line of enemies alone for the same time,
// casting his active skill whenever it is ready, and neither deals less than half of what the other
// does.

#include "BattleFixture.h"
#include "TestClock.h"

#include "Animator.h"
#include "Lifetime.h"
#include "Loop.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Hero.h"
#include "HeroSkills.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace {

// Two minutes: two or three casts of the slowest active skill, many swings of the slowest fighter;
// fought with three seeds, so that a few lucky blows that fell outright do not decide.
constexpr double fightSeconds = 120;
constexpr std::array<unsigned, 3> seeds{7, 8, 9};
constexpr double stepSeconds = 0.25;
constexpr int everyLevel = 100000;
// The line a wave brings: one of each reach and build, so no hero's area or reach goes unmeasured.
constexpr std::array<const char*, 3> line{"Goblin_2", "Skeleton_2", "Golem_2"};
constexpr std::array<QPointF, 3> places{QPointF{7, -3}, QPointF{8, 0}, QPointF{7, 3}};
// The line's blows are a small share of a hero's, as on the field; enough to set off what answers them.
constexpr double blowShare = 0.02;
// Each enemy of the line holds some ten of the slot's blows; a blow that fells one counts only the
// health it found, and a fresh enemy takes the fallen one's place at once, so overkill is lost and
// the blows that fell outright or take a share of an enemy's health count as on the field.
constexpr double enemyInBlows = 10;
constexpr double heroInBlows = 1e9;

struct Pair
{
    const char* first;
    const char* second;
};

constexpr std::array<Pair, 5> slots{{{"Arthur", "Atlas"},
                                     {"Borgia", "Balrog"},
                                     {"Celeste", "Circe"},
                                     {"Drogo", "Danzo"},
                                     {"Elaine", "Edith"}}};

class SlotParityTest : public BattleFixture, public testing::WithParamInterface<std::tuple<int, int, int>>
{
protected:
    // Casts the hero's active skill as its button does, when a charge is ready.
    static void castWhenReady(Hero& hero)
    {
        Skill3* skill = hero.activeSkill();
        if (!skill->usable()) return;
        skill->castsRemaining -= 1;
        skill->cooldown =
            skill->castsRemaining > 0 ? hero.skillActivationCooldown : hero.ActiveSkillCooldown();
        skill->updateActiveSkillButton();
        hero.animator->play(engine::Random::game().range(0, 2) == 0 ? "Active Skill 1" : "Active Skill 2");
    }

    static Hero* heroOf(const std::string& kind, int tier, int rank, QQuickItem* field)
    {
        return Hero::MakeHero(kind, tier, rank, std::vector<int>(6, everyLevel), field);
    }

    // The damage of a hero's plain blow, before any fight.
    double blowOf(const std::string& kind, int tier, int rank)
    {
        Hero* hero = heroOf(kind, tier, rank, field);
        if (!hero) return 0;
        const double blow = hero->getDamage().DoubleVal();
        engine::Loop::instance().destroyNow(hero->node());
        return blow;
    }

    // An enemy of the line at place i that counts what it takes and is fresh again when felled.
    Enemy* enemyAt(std::size_t i, double health, double blow)
    {
        Enemy* enemy = Enemy::MakeEnemy(line[i], places[i], field);
        Enemy::enemies.emplace_back(enemy);
        makeSturdy(*enemy);
        enemy->setMaxHealth(health);
        enemy->setHealth(health);
        enemy->setDamage(blow * blowShare);
        enemy->OnTakeDmg.connect(counting, [this, enemy](double& amount) {
            if (amount < enemy->Health()) {
                dealt += amount;
                return;
            }
            dealt += enemy->Health();
            amount = 0;
            enemy->setHealth(enemy->MaxHealth());
        });
        enemy->animator->setBool("attack", true);
        return enemy;
    }

    // What the hero takes off the line in the fight's time, in blows of `blow`, which sets the
    // line's health and blows alike for both heroes of the slot.
    double damageOf(const std::string& kind, int tier, int rank, double blow)
    {
        double total = 0;
        for (unsigned seed : seeds)
            total += fight(kind, tier, rank, blow, seed);
        return total / static_cast<double>(seeds.size());
    }

    double fight(const std::string& kind, int tier, int rank, double blow, unsigned seed)
    {
        engine::Random::game().seed(seed);
        Hero* hero = heroOf(kind, tier, rank, field);
        EXPECT_NE(hero, nullptr) << kind;
        if (!hero) return 0;
        Unit::playerHeroes.emplace_back(hero);
        makeSturdy(*hero);
        // Sturdier than the line at any tier, as a hero's health grows with the stages' enemies.
        hero->setMaxHealth(blow * heroInBlows);
        hero->setHealth(blow * heroInBlows);
        const double health = blow * enemyInBlows;
        dealt = 0;
        std::array<QPointer<Enemy>, line.size()> enemies;
        std::array<double, line.size()> before{};
        for (std::size_t i = 0; i < line.size(); ++i)
            enemies[i] = enemyAt(i, health, blow);
        for (double t = 0; t < fightSeconds; t += stepSeconds) {
            // A cut of a share of its health (Drogo's ambush) may fell an enemy past its blows:
            // what it had left counts, and the next one steps in.
            for (std::size_t i = 0; i < line.size(); ++i) {
                const bool fallen = std::ranges::find(Enemy::enemies, enemies[i]) == Enemy::enemies.end();
                if (fallen) {
                    dealt += before[i];
                    if (enemies[i]) engine::Loop::instance().destroyNow(enemies[i]->node());
                    enemies[i] = enemyAt(i, health, blow);
                }
                before[i] = enemies[i]->Health();
            }
            GameLoop::enemiesVisible = true;
            Unit::toggleAttack(Unit::playerHeroes, true);
            castWhenReady(*hero);
            playSeconds(stepSeconds);
        }
        counting.reset();
        GameLoop::enemiesVisible = false;
        Unit::toggleAttack(Unit::playerHeroes, false);
        for (const auto& enemy : Enemy::enemies)
            if (enemy) engine::Loop::instance().destroyNow(enemy->node());
        Enemy::enemies.clear();
        Unit::playerHeroes.clear();
        engine::Loop::instance().destroyNow(hero->node());
        return dealt / blow;
    }

    engine::Lifetime counting;
    double dealt = 0;
};

TEST_P(SlotParityTest, NeitherHeroOfTheSlotDealsUnderHalfTheOther)
{
    const auto& [slot, tier, rank] = GetParam();
    const Pair& pair = slots.at(static_cast<std::size_t>(slot));
    const double blow = std::max(blowOf(pair.first, tier, rank), blowOf(pair.second, tier, rank));
    ASSERT_GT(blow, 0);
    const double first = damageOf(pair.first, tier, rank, blow);
    const double second = damageOf(pair.second, tier, rank, blow);
    std::cout << fmt::format("parity {} {:.1f} / {} {:.1f} at tier {} rank {}: {:.2f}\n", pair.first, first,
                             pair.second, second, tier, rank,
                             std::min(first, second) / std::max(first, second));
    ASSERT_GT(first, 0) << pair.first << " dealt nothing";
    ASSERT_GT(second, 0) << pair.second << " dealt nothing";
    EXPECT_GE(std::min(first, second) / std::max(first, second), 0.5)
        << pair.first << " dealt " << first << ", " << pair.second << " " << second;
    EXPECT_TRUE(logged.empty()) << logged.front();
}

INSTANTIATE_TEST_SUITE_P(EverySlotTierAndRank, SlotParityTest,
                         testing::Combine(testing::Range(0, 5), testing::Values(0, 1, 2),
                                          testing::Values(1, 3, 6)),
                         [](const auto& info) {
                             const Pair& pair = slots.at(static_cast<std::size_t>(std::get<0>(info.param)));
                             return fmt::format("{}{}Tier{}Rank{}", pair.first, pair.second,
                                                std::get<1>(info.param), std::get<2>(info.param));
                         });

} // namespace
