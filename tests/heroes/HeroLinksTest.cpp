// What the perks and the roster lay on heroes made on the field: Merlin's skill-price perk on every
// skill, Arthur's two links between him and Merlin, and each made hero listed once in the roster.

#include "BattleFixture.h"

#include "Arthur.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Merlin.h"
#include "PerksManager.h"
#include "Skill.h"

namespace {

// Drives a PerksManager directly against two heroes made on the battle field and reads the effects
// back from their skills, their perk fields and the static roster lists. SetUp empties those
// lists, makes Merlin and then Arthur, and seats both in Unit::playerHeroes. The model lays
// modifiers on the heroes and takes them off when it is destroyed, so TearDown drops it before the
// field goes. The rank-up test at the end needs neither the model nor the roster and runs on the
// plain battle fixture.
class HeroLinksTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The roster lists are static and outlive a test. They are emptied before any hero is
        // made, because the listing test compares them whole.
        Globals::heroesByType.clear();
        HeroesSelectionScript::heroSelectionSlots = {0, -1, -1, -1, -1, -1};
        merlin = qobject_cast<Merlin*>(Hero::MakeHero("Merlin", 0, 1, {}, field));
        arthur = qobject_cast<Arthur*>(Hero::MakeHero("Arthur", 0, 1, {}, field));
        ASSERT_TRUE(merlin && arthur);
        Unit::playerHeroes = {merlin, arthur};
    }
    void TearDown() override
    {
        model.reset();
        Globals::heroesByType.clear();
        HeroesSelectionScript::heroSelectionSlots = {0, -1, -1, -1, -1, -1};
        BattleFixture::TearDown();
    }

    std::unique_ptr<PerksManager> model =
        std::make_unique<PerksManager>(TextResources::readBuiltIn("config/perks.txt"));
    Merlin* merlin = nullptr;
    Arthur* arthur = nullptr;
};

TEST_F(HeroLinksTest, MerlinsSkillPricePerkLowersEverySkillOnceAndLeavesWithTheModel)
{
    Skill* strength = arthur->skill(0);
    Skill* knowledge = merlin->skill(0);
    const double arthurs = strength->ReqLvlGold();
    const double merlins = knowledge->ReqLvlGold();
    model->ApplyModifier("Merlin", 1, 0, 1.25f, false);
    // The same modifier goes on twice on purpose: the price must stay at a 1.25th, where stacking
    // would leave a division by 1.5625.
    model->ApplyModifier("Merlin", 1, 0, 1.25f, false);
    EXPECT_DOUBLE_EQ(strength->ReqLvlGold(), arthurs / 1.25);
    EXPECT_DOUBLE_EQ(knowledge->ReqLvlGold(), merlins / 1.25);
    model->ApplyModifier("Merlin", 1, 1, 1.25f, false);
    EXPECT_DOUBLE_EQ(strength->ReqLvlGold(), arthurs / 1.25) << "the right side of the node does nothing";
    model.reset();
    EXPECT_DOUBLE_EQ(strength->ReqLvlGold(), arthurs);
}

TEST_F(HeroLinksTest, ArthursPerksLinkHimAndMerlinUntilReset)
{
    model->ApplyModifier("Arthur", 0, 0, 0.02f, false);
    model->ApplyModifier("Arthur", 0, 1, 0.03f, false);
    EXPECT_FLOAT_EQ(arthur->perk1DamageMod, 0.02f);
    EXPECT_FLOAT_EQ(merlin->arthurPerk1, 0.03f);
    model->ApplyModifier("Arthur", 0, 1, 0.05f, false);
    EXPECT_FLOAT_EQ(merlin->arthurPerk1, 0.05f) << "applied again, the field is overwritten";
    // With the last argument true the link is taken off and its field returns to 0. Side 0 writes
    // Arthur's own field, side 1 Merlin's.
    model->ApplyModifier("Arthur", 0, 0, 0, true);
    model->ApplyModifier("Arthur", 0, 1, 0, true);
    EXPECT_EQ(arthur->perk1DamageMod, 0);
    EXPECT_EQ(merlin->arthurPerk1, 0);
    model->ApplyModifier("Arthur", 1, 0, 0.5f, false);
    EXPECT_EQ(arthur->perk1DamageMod, 0) << "only his first node links";
}

TEST_F(HeroLinksTest, AHeroMadeAgainIsListedOnceAtItsSlot)
{
    EXPECT_EQ(Globals::heroesByType, (std::vector<int>{0, 1}));
    EXPECT_EQ(HeroesSelectionScript::heroSelectionSlots[1], 1);
    // An evolution makes the same kind anew.
    Hero* evolved = Hero::MakeHero("Arthur", 1, 1, {}, field);
    ASSERT_NE(evolved, nullptr);
    // Arthur's type, 1, was already listed by SetUp, so making him again must neither append a
    // third entry nor move him to another slot.
    EXPECT_EQ(Globals::heroesByType, (std::vector<int>{0, 1}));
    EXPECT_EQ(HeroesSelectionScript::heroSelectionSlots, (std::array<int, 6>{0, 1, -1, -1, -1, -1}));
}

} // namespace

// The rank-up view's preview: the next star multiplies damage and health by what the rank-up then
// lays on them, from every star Arthur can rise from.
using RankPreview = BattleFixture;

TEST_F(RankPreview, TheNextStarsFactorsAreWhatTheRankUpLays)
{
    Hero* arthur = Hero::MakeHero("Arthur", 0, 1, {}, field);
    ASSERT_NE(arthur, nullptr);
    arthur->getDamage().setFloatVal(100);
    arthur->getMaxHealth().setFloatVal(100);
    for (int stars = 1; stars < 6; ++stars) {
        SCOPED_TRACE(stars);
        arthur->starLvl = stars;
        // The current star's buffs are laid before the baseline is read, and the factors are asked
        // for before starLvl rises, since they describe the step from the star held now.
        arthur->ApplyRankupDamageAndHealthBuffs();
        const double damage = arthur->getDamage().DoubleVal();
        const double health = arthur->getMaxHealth().DoubleVal();
        const auto [damageStep, healthStep] = arthur->nextRankFactors();
        arthur->starLvl = stars + 1;
        arthur->ApplyRankupDamageAndHealthBuffs();
        // The tolerance is relative: for a damage of 100 it allows a difference of 0.0001.
        EXPECT_NEAR(arthur->getDamage().DoubleVal(), damage * damageStep, damage * 1e-6);
        EXPECT_NEAR(arthur->getMaxHealth().DoubleVal(), health * healthStep, health * 1e-6);
    }
}
