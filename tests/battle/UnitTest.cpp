/*
 * Checks what fighters have in common: health and its bar, dealing hits, defence, the saved best
 * damage and the choice of the next attack. Two Dummy units face each other; the attacker's calls
 * go through the real Unit code and arrive in the defender's takeDamage, which writes them down.
 * SetUp passes the tutorial, seeds the game's random numbers and gives the attacker 5000 damage,
 * and the tests count on those values.
 */
#include "Unit.h"
#include "AttackStateMachine.h"
#include "TempPreferences.h"
#include "TutorialManager.h"

#include "Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A fighter that records the hits it receives and refuses them on demand; its opponent is set by
// the test, as the sides' own targeting would find it.
class Dummy : public Unit
{
public:
    Dummy()
    {
        // The unit is made before its numbers are set, and the maximum comes before the health
        // that it caps.
        makeUnit();
        setMaxHealth(1000);
        setHealth(1000);
    }

    struct Hit
    {
        double damage;
        std::string type;
        bool crit;
    };
    std::vector<Hit> hits;
    bool refuse = false;
    Unit* opponent = nullptr;

    // Follows the convention of takeDamage: true means that the hit was refused. A refused hit is
    // not recorded, so hits counts the landed ones.
    bool takeDamage(Unit*, double amount, const std::string& dmgType, bool isCrit) override
    {
        if (refuse) return true;
        hits.push_back({amount, dmgType, isCrit});
        return false;
    }
    Unit* getClosestOpponent() override
    {
        // Sets the remembered opponent as well as returning it, so code that reads the member sees
        // the same target.
        closestOpponent = opponent;
        return opponent;
    }
};

class UnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stage must be set before the damage: only past the tutorial is the best damage
        // saved, and a later test expects to find 5000 there.
        TutorialManager::setTutorialStage(1000);
        engine::Random::game().seed(7);
        attacker.damageType = "Melee.Physical";
        attacker.setDamage(5000);
        attacker.opponent = &defender;
    }
    // Declared ahead of the fighters, so it exists before they are built and is destroyed after
    // them.
    TempPreferences store;
    Dummy attacker;
    Dummy defender;
};

} // namespace

TEST_F(UnitTest, HealthIsCappedAtTheMaximumAndMovesTheBar)
{
    QQuickItem bar;
    attacker.healthBar = &bar;
    attacker.setMaxHealth(100);
    attacker.setHealth(150);
    EXPECT_EQ(attacker.Health(), 100);
    EXPECT_DOUBLE_EQ(bar.property("value").toDouble(), 1.0);
    attacker.setHealth(-20);
    // The cap works upwards only; a value below zero is kept as it is.
    EXPECT_EQ(attacker.Health(), -20);
}

TEST_F(UnitTest, MaximumHealthChangesKeepTheHealthFraction)
{
    attacker.setMaxHealth(100);
    attacker.setHealth(50);
    attacker.setMaxHealth(200);
    EXPECT_EQ(attacker.Health(), 100);
    // The health fraction of one half survives a modifier too: 100 of 200 becomes 200 of 400, and
    // removing the modifier by its label brings back 100 of 200.
    auto doubled = Property::makeMod([](float&, double& d) { d *= 2; });
    attacker.getMaxHealth().addMod(doubled, "rune");
    EXPECT_EQ(attacker.MaxHealth(), 400);
    EXPECT_EQ(attacker.Health(), 200);
    attacker.getMaxHealth().removeModsByLabel("rune");
    EXPECT_EQ(attacker.MaxHealth(), 200);
    EXPECT_EQ(attacker.Health(), 100);
}

TEST_F(UnitTest, HitsMissDeliverAndLeechAtMostATenthOfOwnHealth)
{
    // Half of 5000 would heal 2500, but the limit is a tenth of the present health: 500 gives 50,
    // hence 550. A tenth of the maximum would have given 600.
    attacker.lifeleech = 0.5f;
    attacker.setHealth(500);
    attacker.setMaxHealth(1000);
    attacker.setHealth(500);
    attacker.dealDamage(nullptr);
    ASSERT_EQ(defender.hits.size(), 1u);
    EXPECT_EQ(defender.hits[0].damage, 5000);
    EXPECT_EQ(defender.hits[0].type, "Melee.Physical");
    EXPECT_FALSE(defender.hits[0].crit);
    EXPECT_EQ(attacker.Health(), 550);

    // A refused hit heals nothing, so the health stays at 550.
    defender.refuse = true;
    attacker.dealDamage(nullptr);
    EXPECT_EQ(attacker.Health(), 550);
    defender.refuse = false;

    // With a miss chance of 1 none of the twenty critical hits reaches the defender, whose count
    // stays at the first hit.
    attacker.miss = 1;
    for (int i = 0; i < 20; ++i)
        attacker.dealCritDamage(nullptr);
    EXPECT_EQ(defender.hits.size(), 1u);
}

TEST_F(UnitTest, CriticalHitsMultiplyAndRangedUnitsNeedATarget)
{
    attacker.setAttackCritMult(2.5f);
    attacker.dealCritDamage(nullptr);
    ASSERT_EQ(defender.hits.size(), 1u);
    EXPECT_EQ(defender.hits[0].damage, 12500);
    EXPECT_TRUE(defender.hits[0].crit);

    attacker.ranged = true;
    // A melee unit given no target strikes its closest opponent, as above; a ranged one does
    // nothing, though its opponent is set.
    attacker.dealDamage(nullptr);
    EXPECT_EQ(defender.hits.size(), 1u);
    attacker.dealDamage(&defender);
    EXPECT_EQ(defender.hits.size(), 2u);
}

TEST_F(UnitTest, DefenceTableHoldsTheEightDamageTypes)
{
    ASSERT_EQ(attacker.defense.size(), 8u);
    EXPECT_EQ(attacker.defense.front().first, "Tap.Tap");
    EXPECT_EQ(attacker.defense.back().first, "Pure");
    for (auto type : Unit::damageTypes)
        EXPECT_EQ(attacker.defenseOf(type).FloatVal(), 1.0f);
    EXPECT_THROW(attacker.defenseOf("Crit"), std::out_of_range);
}

TEST_F(UnitTest, BestDamageIsSavedOnlyAfterTheOpeningTutorial)
{
    // The fixture's 5000 was written after the tutorial.
    TutorialManager::setTutorialStage(24);
    attacker.setDamage(9000);
    EXPECT_EQ(attacker.MaxDamage(), 9000);
    EXPECT_EQ(SavingSystem::LoadDouble("HeroMaxDamage", 0), 5000);
    TutorialManager::setTutorialStage(25);
    // The 9000 was not saved, so 8000 is measured against the stored 5000 and becomes the new
    // best. After that 7000 changes nothing and 12000 raises it.
    attacker.setDamage(8000);
    EXPECT_EQ(attacker.MaxDamage(), 8000);
    attacker.setDamage(7000);
    EXPECT_EQ(attacker.MaxDamage(), 8000);
    attacker.setDamage(12000);
    EXPECT_EQ(attacker.MaxDamage(), 12000);
}

TEST_F(UnitTest, AllHeroesDownLooksPastMerlin)
{
    Dummy merlin;
    Dummy arthur;
    // Nothing but their places tells the two dummies apart: the first slot is passed over, so a
    // lone active hero there still counts as everyone down.
    Unit::playerHeroes = {&merlin};
    EXPECT_TRUE(Unit::allHeroesDown());
    Unit::playerHeroes = {&merlin, &arthur};
    EXPECT_FALSE(Unit::allHeroesDown());
    arthur.active = false;
    EXPECT_TRUE(Unit::allHeroesDown());
    // The list is shared and the dummies end with this test, so it is emptied before they go.
    Unit::playerHeroes.clear();
}

TEST_F(UnitTest, TheDispatcherPrefersCastThenCritThenEitherPlainSwing)
{
    attacker.setSkillActivationChance(1);
    EXPECT_EQ(AttackStateMachine::chooseAttack(attacker), AttackStateMachine::SkillCast);
    attacker.setSkillActivationChance(0);
    attacker.setAttackCritChance(1);
    EXPECT_EQ(AttackStateMachine::chooseAttack(attacker), AttackStateMachine::Critical);
    attacker.setAttackCritChance(0);
    // With cast and critical ruled out, fifty draws must show both plain swings and nothing else.
    std::set<int> swings;
    for (int i = 0; i < 50; ++i)
        swings.insert(AttackStateMachine::chooseAttack(attacker));
    EXPECT_EQ(swings, (std::set<int>{AttackStateMachine::Normal1, AttackStateMachine::Normal2}));
}
