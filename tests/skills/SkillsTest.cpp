// The skill rules on a hero of the battle: the table's rows, the growth of the numbers, the prices
// and their alignment at the end of a rank, the caps by rank, a reset, and Merlin's bolts.

#include "BattleFixture.h"

#include "ConfigParser.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "Merlin.h"
#include "MerlinBoltScript.h"
#include "TextResources.h"

#include <cmath>

namespace {

// Levels, saves, loads and resets a hero's six skills, and fires Merlin's bolts at enemies placed
// by hand. Expected values often come from the skill's own fields, so the growth rules are checked
// without repeating the table's figures. A level of -1 means not learned and 0 is the first
// learned level; from there levelUp climbs to the cap of the rank. Paid levels draw on the gold in
// Globals, which a test has to set beforehand, while countdowns and bolts move on through
// playSeconds.
class SkillsTest : public BattleFixture
{
protected:
    // The default levels leave Arthur with his first two skills learned and the other four still
    // to be bought.
    Hero* arthur(int rank = 1, std::vector<int> levels = {0, 0, -1, -1, -1, -1})
    {
        Hero* hero = Hero::MakeHero("Arthur", 0, rank, levels, field);
        Unit::playerHeroes.emplace_back(hero);
        return hero;
    }
};

TEST_F(SkillsTest, TheTableHoldsEveryHeroTierAndSkillWhole)
{
    EXPECT_EQ(ConfigParser::skills.size(), 198u);
    for (const auto& row : ConfigParser::skills) {
        // The length is asserted before cells 16 to 21 are read, so a short row stops the test
        // instead of being indexed past its end.
        ASSERT_GE(row.size(), 22u) << row[0];
        int levels = 0;
        for (std::size_t k = 16; k < 22; ++k)
            levels += std::stoi(row[k]);
        // Cells 16 to 21 hold level counts and the sequence starts at cell 22. If the six counts
        // add up to 60, the row needs at least 82 cells.
        EXPECT_GE(static_cast<int>(row.size()) - 22, levels) << row[0] << ": the sequence covers every level";
    }
    // The opening battle leans on the archmage's burst and aim.
    const rules::Row& burst = ConfigParser::skills.at("Merlin3.AUTOCAST");
    EXPECT_GE(std::stod(burst[2]), 20);
    EXPECT_EQ(ConfigParser::props.at("Merlin_3")[19], "0") << "top-tier Merlin never misses";
}

TEST_F(SkillsTest, NumbersGrowByTheirStepAndPricesByTheirFactor)
{
    Hero* hero = arthur();
    Skill* strength = hero->skill(0);
    EXPECT_EQ(strength->level, 0) << "the first two skills come learned";
    EXPECT_EQ(hero->skill(2)->level, Skill::notLearned);
    const double x0 = strength->x;
    const double price = strength->ReqLvlGold();
    // The price asked at level 0 already includes the factor once; after one level it is goldStart
    // × goldexponential².
    EXPECT_DOUBLE_EQ(price, strength->goldStart * strength->goldexponential);
    Globals::setGold(1e9);
    strength->levelUp(false, false);
    EXPECT_EQ(strength->level, 1);
    EXPECT_NEAR(strength->x, x0 * strength->xStep, 1e-9) << "an exponential number is multiplied";
    EXPECT_NEAR(Globals::gold(), 1e9 - price, 1e-3);
    EXPECT_NEAR(strength->ReqLvlGold(), price * strength->goldexponential, 1e-9);
    EXPECT_NEAR(hero->getDamage().getDoubleValOrig(), strength->x, 1e-9) << "Skill1 sets the base damage";

    Skill* vitality = hero->skill(1);
    vitality->levelUp(false, false);
    EXPECT_NEAR(hero->getMaxHealth().getDoubleValOrig(), vitality->x, 1e-9);

    // Short of gold, a paid level changes nothing at all.
    Globals::setGold(0);
    // The level is read again here because the paid step above has already raised it to 1.
    const int level = strength->level;
    strength->levelUp(false, false);
    EXPECT_EQ(strength->level, level);
}

TEST_F(SkillsTest, LevelsStopAtTheRankCapAndTheLastCapAlignsEveryPrice)
{
    Hero* hero = arthur();
    // The loop below ends only when every skill is maxed. A level refused for want of gold would
    // leave isMaxed false and the loop would never finish, hence the huge balance.
    Globals::setGold(1e30);
    for (Skill* skill : hero->skills())
        while (!skill->isMaxed)
            skill->levelUp(false, false);
    EXPECT_TRUE(hero->canRankUp);
    double aligned = 0;
    for (Skill* skill : hero->skills()) {
        EXPECT_EQ(skill->levelInRank(), skill->cap()) << skill->skillName;
        EXPECT_EQ(skill->GetTotalCost(), 0);
        // ReqLvlGold is the price of the level to come, so dividing by the skill's own factor
        // steps back one level. Skills may grow by different factors, and only this stepped-back
        // price is comparable between them.
        const double paidLevel = skill->ReqLvlGold() / skill->goldexponential;
        // Zero marks that no price has been taken yet: the first skill sets the reference and the
        // others are held against it.
        if (aligned == 0) aligned = paidLevel;
        EXPECT_NEAR(paidLevel / aligned, 1, 1e-9) << "all enter the next rank at one price level";
    }
}

TEST_F(SkillsTest, SavedLevelsAreCappedByTheRankAndAResetFillsTheRanksBelow)
{
    // Rank 2 with levels far beyond its caps: each skill ends at the cap of its rank.
    Hero* hero = arthur(2, {500, 500, 500, 500, 500, 500});
    for (Skill* skill : hero->skills()) {
        // upgradeLevels is indexed by rank minus one, so rank 2 reads entry 1, and the reset below
        // goes back to entry 0.
        EXPECT_EQ(skill->level, skill->upgradeLevels[1]) << skill->skillName;
        EXPECT_EQ(skill->starLvl, 2);
        EXPECT_TRUE(skill->isMaxed);
    }
    // Half health makes the check meaningful: the reset lowers the levels and may change the
    // maximum, yet the ratio must stay 0.5.
    hero->setHealth(hero->MaxHealth() / 2);
    hero->ResetSkills();
    for (Skill* skill : hero->skills())
        EXPECT_EQ(skill->level, skill->upgradeLevels[0]) << skill->skillName << ": back at the cap of rank 1";
    EXPECT_NEAR(hero->Health() / hero->MaxHealth(), 0.5, 1e-6) << "health keeps its fraction";
}

TEST_F(SkillsTest, TheGuardsDefenceFollowsItsLevelAndAResetTakesItOff)
{
    Hero* hero = arthur();
    Skill* guard = hero->skill(3);
    Globals::setGold(1e12);
    // Skill 3 starts unlearned here, so this first paid step is the one that learns it and puts
    // the defence on.
    guard->levelUp(false, false);
    const float once = hero->defenseOf("Ranged.Physical").FloatVal();
    EXPECT_NEAR(once, 1 / guard->x, 1e-6);
    EXPECT_FLOAT_EQ(hero->defenseOf("Melee.Physical").FloatVal(), 1)
        << "Arthur's guard turns ranged blows only";
    guard->levelUp(false, false);
    // Each level has to replace the defence, not multiply it. If x went from 1.25 to 1.6, the
    // value should be 1 / 1.6 = 0.625, not 0.8 × 0.625 = 0.5.
    EXPECT_NEAR(hero->defenseOf("Ranged.Magic").FloatVal(), 1 / guard->x, 1e-6) << "the divisor follows x";
    hero->ResetSkills();
    EXPECT_FLOAT_EQ(hero->defenseOf("Ranged.Physical").FloatVal(), 1) << "a reset leaves no defence behind";
}

TEST_F(SkillsTest, TheSnapshotCarriesLevelsCountdownAndCharges)
{
    Hero* hero = arthur();
    // Three slots with one filled, which the snapshot writes as true, false, false.
    hero->UpdateActiveSkillCharges(3, 1, 0);
    hero->activeSkill()->cooldown = 12.5f;
    const auto data = hero->heroData();
    EXPECT_EQ(data["Type"], "Arthur");
    ASSERT_EQ(data["Skills"].size(), 6u);
    EXPECT_EQ(data["Skills"][0]["Level"], 0);
    EXPECT_EQ(data["Skills"][2]["Countdown"], 12.5);
    EXPECT_EQ(data["Skills"][1]["Countdown"], 1.0);
    // Read from entry 4 although the active skill is entry 2: the slots are written on another
    // skill's entry as well.
    EXPECT_EQ(data["Skills"][4]["Slots"], nlohmann::ordered_json::array({true, false, false}));
}

TEST_F(SkillsTest, AHeroSavedWithNoChargeAndNoCountdownIsChargedAgain)
{
    // Two empty slots and no countdown would leave nothing running to refill them, so loading such
    // a record has to fill both.
    const nlohmann::ordered_json skill = {{"Level", 0}, {"Countdown", 0}, {"Slots", {false, false}}};
    nlohmann::ordered_json record = {{"Id", 1},
                                     {"Type", "Arthur"},
                                     {"Phase", 1},
                                     {"StarLvl", 1},
                                     {"Skills", {skill, skill, skill, skill, skill, skill}}};
    Hero* hero = Hero::ParseHero(record, field);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->skillCasts, 2);
    EXPECT_EQ(hero->activeSkill()->castsRemaining, 2);
    // Only the third skill's countdown changes. With time still to run the slots stay empty, and
    // the first tick turns 30 into 29.
    record["Skills"][2]["Countdown"] = 30;
    Hero* waiting = Hero::ParseHero(record, field);
    EXPECT_EQ(waiting->activeSkill()->castsRemaining, 0);
    EXPECT_FLOAT_EQ(waiting->activeSkill()->cooldown, 29) << "the cooldown's first tick comes at once";
}

TEST_F(SkillsTest, TheCooldownShowsEachSecondLeftDownToNoughtBeforeTheButtonWakes)
{
    // The third skill is learned here, unlike in the default levels, because the button is usable
    // only for a learned skill.
    Hero* hero = arthur(1, {0, 0, 0, -1, -1, -1});
    Skill3* cast = hero->activeSkill();
    ASSERT_TRUE(cast->usable());
    cast->cooldown = 3;
    cast->updateActiveSkillButton();
    EXPECT_EQ(cast->timerText(), "00:02") << "the first tick comes at once";
    // Slightly more than a second, so that each step takes in exactly one tick: 3 shows as 00:02,
    // then 00:01, 00:00 and finally no text.
    playSeconds(1.05);
    EXPECT_EQ(cast->timerText(), "00:01");
    playSeconds(1.05);
    EXPECT_EQ(cast->timerText(), "00:00") << "the last second is shown too";
    EXPECT_FALSE(cast->enabled);
    playSeconds(1.05);
    EXPECT_EQ(cast->timerText(), "") << "the ready button shows no time";
    EXPECT_TRUE(cast->enabled);
}

TEST_F(SkillsTest, MerlinsBoltFliesToTheNearestEnemyAndHurtsItOnArrival)
{
    Hero* merlin = Hero::MakeHero("Merlin", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    ASSERT_NE(merlin, nullptr);
    Unit::playerHeroes.insert(Unit::playerHeroes.begin(), merlin);
    merlin->miss = 0;
    merlin->setAttackCritChance(0);
    Enemy* near = make("Goblin_2");
    Enemy* far = make("Goblin_2");
    near->placeAt({2, 0});
    far->placeAt({9, 0});
    // Only the near goblin has its dodge cleared, since the far one should not be shot at. Its
    // full health at the end shows that the bolt picked one target.
    near->dodge = 0;
    const double before = near->Health();
    GameLoop::enemiesVisible = true;
    static_cast<Merlin*>(merlin)->fireProjectile({-4, 0}, false);
    EXPECT_EQ(near->Health(), before) << "the bolt is still in the air";
    playSeconds(0.5);
    EXPECT_LT(near->Health(), before);
    EXPECT_EQ(far->Health(), far->MaxHealth());
}

TEST_F(SkillsTest, ABoltArrivesWhereverItsTargetStands)
{
    // Many spots do not come back exactly from the field's pixels: a bolt sent there must land too.
    Hero* merlin = Hero::MakeHero("Merlin", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    Unit::playerHeroes.insert(Unit::playerHeroes.begin(), merlin);
    merlin->miss = 0;
    merlin->setAttackCritChance(0);
    Enemy* enemy = make("Goblin_2");
    enemy->dodge = 0;
    GameLoop::enemiesVisible = true;
    int landed = 0;
    constexpr int spots = 40;
    for (int i = 0; i < spots; ++i) {
        // The remainders 37 and 23 share no factor, so the 40 spots are all different: at i = 37 x
        // is back at 1, but y has moved to step 14. The spots span x from 1 to about 3.63 and y
        // from -1.5 to about 1.53.
        enemy->placeAt({1 + (i % 37) * 0.0731, -1.5 + (i % 23) * 0.1377});
        // Refilled before each shot, so that damage from an earlier spot cannot count as a landing
        // at this one.
        enemy->setHealth(enemy->MaxHealth());
        static_cast<Merlin*>(merlin)->fireProjectile({-4, 0}, false);
        playSeconds(1);
        if (enemy->Health() < enemy->MaxHealth()) ++landed;
    }
    EXPECT_EQ(landed, spots);
}

TEST_F(SkillsTest, ABoltWithNoEnemyOnTheFieldIsNeverFired)
{
    Hero* merlin = Hero::MakeHero("Merlin", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    Unit::playerHeroes.insert(Unit::playerHeroes.begin(), merlin);
    int taps = 0;
    engine::Lifetime listening;
    // The tap event stands in for the shot: with no target, fireProjectile must return before
    // raising it. The handler holds taps by reference, so taps is declared ahead of the lifetime
    // and outlives it.
    Globals::Events::OnTap.connect(listening, [&taps](double) { ++taps; });
    static_cast<Merlin*>(merlin)->fireProjectile({0, 0}, false);
    EXPECT_EQ(taps, 0);
}

} // namespace
