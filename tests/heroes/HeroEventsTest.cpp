// Buying, ranking up, evolving and swapping heroes on the server: what each costs, what it refuses
// and what the account holds afterwards.

#include "HeroRulesFixture.h"

#include "Chance.h"
#include "PerkPrices.h"
#include "WireNumbers.h"

#include <memory>

namespace heroestest {
namespace {

using HeroEvents = HeroRulesTest;

// A journey whose end lowers Arthur's mana prices, or 0.
int arthursManaJourney()
{
    const server::Rulebook rules{server::ServerTables::folder(SERVER_TABLES_DIR)};
    for (int id = 0; id < rules::journeyCount; ++id)
        if (const rules::JourneyRow* row = rules.journeys.find(id);
            row && row->affectedHero == "Arthur" && (row->bonusCode == 2 || row->bonusCode == 12))
            return id;
    return 0;
}

TEST_F(HeroEvents, ABuyIsRefusedWhenPoorThenMadeForTheSlotPrice)
{
    profile().gold = 5999;
    EXPECT_EQ(play("HeroBuy", {{"Type", "Borgia"}}).code, "NotEnoughGold");
    EXPECT_EQ(account.hero("Borgia"), nullptr);

    profile().gold = 6000;
    Result bought = play("HeroBuy", {{"Type", "Borgia"}});
    ASSERT_EQ(bought.code, "");
    const Record& record = bought.data["Hero"];
    EXPECT_EQ(record["Type"], "Borgia");
    EXPECT_EQ(record["Phase"], 1);
    EXPECT_EQ(record["StarLvl"], 1);
    EXPECT_EQ(record["PerkLevels"].size(), 10u);
    EXPECT_TRUE(record["Runes"].is_array());
    EXPECT_EQ(account.profile->gold, 0);
    EXPECT_NE(account.hero("Borgia"), nullptr);

    profile().gold = 1e9;
    EXPECT_EQ(play("HeroBuy", {{"Type", "Balrog"}}).code, "SlotTaken") << "one hero to a slot";
    EXPECT_EQ(play("HeroBuy", {{"Type", "Borgia"}}).code, "DuplicateHero");
    EXPECT_EQ(play("HeroBuy", {{"Type", "Merlin"}}).code, "DuplicateHero");
    EXPECT_EQ(play("HeroBuy", {{"Type", "Mordred"}}).code, "NotAllowed");
}

TEST_F(HeroEvents, TheTutorialsArthurIsFreeAsOftenAsItIsBought)
{
    profile().gold = 100;
    for (int i = 0; i < 2; ++i) {
        Result answer = play("HeroBuy", {{"Type", "Arthur"}});
        ASSERT_EQ(answer.code, "");
        EXPECT_EQ(answer.data["Hero"]["Type"], "Arthur");
    }
    EXPECT_EQ(account.profile->gold, 100);
    EXPECT_EQ(account.heroes->size(), 2u);
}

// The rank-up lesson's relics ride the stage-40 boss's bundle from its first roll; a star Arthur gains
// before the boss falls (bought with gems at the wall) raises what they must pay, and they follow.
TEST_F(HeroEvents, TheLessonRelicsFollowAStarGainedBeforeTheBossFalls)
{
    profile().stage = 40;
    const Record ask{{"Stage", 40}, {"TutorialRelics", 1}};
    Result first = play("GetEnemyStageLoot", ask);
    ASSERT_EQ(first.code, "");
    const int rolled = first.data["EnemyStageLoot"]["Relics"]["Item"]["Amount"];
    EXPECT_GE(rolled, rules.heroes.rankUpPrice(hero("Arthur"))->relics);

    hero("Arthur").stars = 2;
    const int next = rules.heroes.rankUpPrice(hero("Arthur"))->relics;
    ASSERT_GT(next, rolled) << "the second star asks for more than the first";
    Result again = play("GetEnemyStageLoot", ask);
    ASSERT_EQ(again.code, "");
    EXPECT_EQ(again.data["EnemyStageLoot"]["Relics"]["Item"]["Amount"], next);
}

// Arthur from one star: mana and relics of his tier, or the gems both are quoted at.
TEST_F(HeroEvents, ARankUpIsPaidWithManaAndRelicsOrWithTheQuotedGems)
{
    Result price = play("HeroRankUpPriceGet", {{"Hero", "Arthur"}});
    ASSERT_EQ(price.code, "");
    const Record& list = price.data["Response"];
    const double mana = std::stod(list[0]["Mana"]["Amount"].get<std::string>());
    const int needed = list[1]["Relics"]["Item"]["Amount"];
    EXPECT_EQ(needed, rules.heroes.rankUpPrice(hero("Arthur"))->relics) << "the hero table's price";
    EXPECT_GT(needed, 0);
    EXPECT_EQ(list[1]["Relics"]["HeroType"], "Arthur");

    EXPECT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "NotEnoughMana");
    profile().mana = mana;
    EXPECT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "NotEnoughRelics");
    relics("Arthur_Bronze") = needed;
    ASSERT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "");
    EXPECT_EQ(account.hero("Arthur")->stars, 2);
    EXPECT_EQ(account.profile->mana, 0);
    EXPECT_EQ(relics("Arthur_Bronze"), 0);

    Record next = play("HeroRankUpPriceGet", {{"Hero", "Arthur"}}).data["Response"];
    const int gems = quote("Mana", next[0]["Mana"]["Amount"]) +
                     quote("Relics", std::to_string(next[1]["Relics"]["Item"]["Amount"].get<int>()));
    EXPECT_EQ(quote("Mana", "1"), 1) << "a quote is never below one gem";
    EXPECT_EQ(quote("Mana", "0"), 1);
    EXPECT_EQ(quote("Mana", "3125"), quote("Mana", "3125")) << "and stable";
    profile().gems = gems;
    EXPECT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", gems - 1}}).code, "PriceMismatch");
    ASSERT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", gems}}).code, "");
    EXPECT_EQ(account.hero("Arthur")->stars, 3);
    EXPECT_EQ(account.profile->gems, 0);
    profile().gems = 1000;
    EXPECT_EQ(play("HeroRankUp", {{"Name", "Atlas"}, {"Gems", 0}}).code, "HeroNotOwned");
}

TEST_F(HeroEvents, AStarFinishesTheRanksSkillLevelsWhateverWasLastReported)
{
    // The last levels of a rank may still be on their way in the next state report.
    server::HeroRecord& arthur = hero("Arthur");
    arthur.skillLevels = {3, 30, -1, 4, 5, 0};
    profile().mana = 1e9;
    relics("Arthur_Bronze") = 1000;
    ASSERT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "");
    EXPECT_EQ(account.hero("Arthur")->skillLevels, (std::array<int, 6>{25, 30, 5, 5, 5, 5}))
        << "the first rank's levels, and never fewer than reported";
    ASSERT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "");
    EXPECT_EQ(account.hero("Arthur")->skillLevels, (std::array<int, 6>{50, 50, 10, 10, 10, 10}));
}

TEST_F(HeroEvents, AnEvolutionStartsTheSkillsAgainAndKeepsChargesAndPerks)
{
    server::HeroRecord& arthur = hero("Arthur");
    arthur.stars = 6;
    arthur.skillLevels = {40, 40, 40, 40, 40, 40};
    arthur.chargeSlots = 3;
    arthur.chargesLeft = 2;
    arthur.perks[0].left = 4;
    Record price = play("HeroRankUpPriceGet", {{"Hero", "Arthur"}}).data["Response"];
    // The first price of the next phase's row, paid with the relics of the phase now.
    const server::ServerTables tables(server::ServerTables::folder(SERVER_TABLES_DIR));
    const std::vector<double> nextRow = tables.numbers("hero.rankup.Arthur_2");
    EXPECT_EQ(std::stod(price[0]["Mana"]["Amount"].get<std::string>()), nextRow[6]);
    EXPECT_EQ(price[1]["Relics"]["Item"]["Amount"], static_cast<int>(nextRow[0]));
    profile().mana = nextRow[6];
    relics("Arthur_Bronze") = static_cast<int>(nextRow[0]);
    ASSERT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "");

    const server::HeroRecord& evolved = *account.hero("Arthur");
    EXPECT_EQ(evolved.phase, 2);
    EXPECT_EQ(evolved.stars, 1);
    EXPECT_EQ(evolved.skillLevels, (std::array<int, 6>{0, 0, -1, -1, -1, -1}));
    EXPECT_EQ(evolved.chargeSlots, 3);
    EXPECT_EQ(evolved.chargesLeft, 2);
    EXPECT_EQ(evolved.perks[0].left, 4);
    EXPECT_EQ(account.heroes->size(), 2u) << "listed once";
}

TEST_F(HeroEvents, TheLastPhaseAtSixStarsCannotRankUp)
{
    hero("Arthur").phase = 3;
    hero("Arthur").stars = 6;
    profile().mana = 1e12;
    EXPECT_TRUE(play("HeroRankUpPriceGet", {{"Hero", "Arthur"}}).data["Response"].is_null());
    EXPECT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "HeroMaxed");
}

TEST_F(HeroEvents, ASwapBringsThePartnerAndKeepsTheProgressOfBoth)
{
    hero("Arthur").stars = 4;
    Result first = play("HeroSwap", {{"Hero", "Arthur"}});
    ASSERT_EQ(first.code, "");
    EXPECT_EQ(first.data["Hero"]["Type"], "Atlas") << "also one never bought";
    EXPECT_EQ(first.data["Hero"]["StarLvl"], 1);
    EXPECT_EQ((*account.heroes)[1].name(), "Atlas") << "in Arthur's place";
    EXPECT_EQ(account.hero("Arthur"), nullptr);

    Result back = play("HeroSwap", {{"Hero", "Atlas"}});
    ASSERT_EQ(back.code, "");
    EXPECT_EQ(back.data["Hero"]["Type"], "Arthur");
    EXPECT_EQ(back.data["Hero"]["StarLvl"], 4);
    EXPECT_EQ(account.bench->size(), 1u);
    EXPECT_EQ(play("HeroSwap", {{"Hero", "Merlin"}}).code, "NotAllowed");
    EXPECT_EQ(play("HeroSwap", {{"Hero", "Atlas"}}).code, "HeroNotOwned");
}

// A hero swapped in whose skills stand as a new one's is told to reset them, so that it comes with
// its rank's free levels as a bought one does; one on the bench loses its levels to an eclipse with
// the rest of the party.
TEST_F(HeroEvents, ASwapAsksForTheFreeLevelsOfAHeroWhoHasNone)
{
    hero("Arthur").skillLevels = {30, 30, 5, 5, 5, 5};
    Result first = play("HeroSwap", {{"Hero", "Arthur"}});
    ASSERT_EQ(first.code, "");
    EXPECT_EQ(first.data["Hero"]["ResetSkills"], true) << "Atlas never stood in the slot";
    hero("Atlas").skillLevels = {12, 12, 1, -1, -1, -1};
    Result back = play("HeroSwap", {{"Hero", "Atlas"}});
    ASSERT_EQ(back.code, "");
    EXPECT_EQ(back.data["Hero"]["ResetSkills"], false) << "Arthur comes back with what he learned";

    account.eclipse.edit().finished = false;
    ASSERT_EQ(play("EclipseFinish", {{"Stages", 1}}).code, "");
    Result after = play("HeroSwap", {{"Hero", "Arthur"}});
    ASSERT_EQ(after.code, "");
    EXPECT_EQ(after.data["Hero"]["Type"], "Atlas");
    EXPECT_EQ(after.data["Hero"]["ResetSkills"], true) << "the eclipse took Atlas's levels too";
}

// The end of an eclipse leaves the party's skills where the game's reset puts them, so that a game
// that never hears the answer still downloads them: at one star the active skill's first level, at
// more every skill where the rank below ends (Arthur's first skill takes 25 levels at each of his
// first two stars, his third 5).
TEST_F(HeroEvents, AnEclipsesEndPutsThePartysSkillsAtTheirRanksFreeLevels)
{
    hero("Merlin").skillLevels = {20, 4, 3, 2, -1, -1};
    server::HeroRecord& arthur = hero("Arthur");
    arthur.phase = 2;
    arthur.stars = 3;
    arthur.skillLevels = {68, 60, 20, 16, 10, -1};
    account.eclipse.edit().finished = false;
    ASSERT_EQ(play("EclipseFinish", {{"Stages", 1}}).code, "");

    using Levels = std::array<int, server::skillCount>;
    EXPECT_EQ(account.hero("Merlin")->skillLevels, (Levels{0, 0, 0, -1, -1, -1}));
    EXPECT_EQ(account.hero("Arthur")->skillLevels, (Levels{50, 50, 10, 10, 10, 10}));
}

TEST_F(HeroEvents, AnActiveSkillCastSpendsACharge)
{
    ASSERT_EQ(play("ActiveSkillCast", {{"Hero", "Arthur"}}).code, "");
    EXPECT_EQ(account.hero("Arthur")->chargesLeft, 0);
    EXPECT_EQ(play("ActiveSkillCast", {{"Hero", "Arthur"}}).code, "NoChargeLeft");
}

// A finished journey that lowers a hero's mana prices lowers its rank-up's, quoted and charged, as
// the game's rank-up view shows it.
TEST_F(HeroEvents, ARankUpsManaFollowsTheHerosJourneyFactor)
{
    const double full = std::stod(play("HeroRankUpPriceGet", {{"Hero", "Arthur"}})
                                      .data["Response"][0]["Mana"]["Amount"]
                                      .get<std::string>());
    const int journey = arthursManaJourney();
    ASSERT_NE(journey, 0) << "no journey lowers Arthur's mana prices";
    const float parameter = rules.journeys.find(journey)->parameter;
    account.journeys.edit().finished.push_back(journey);

    const double lowered = full * static_cast<double>(1.0f / parameter);
    Record price = play("HeroRankUpPriceGet", {{"Hero", "Arthur"}}).data["Response"];
    EXPECT_DOUBLE_EQ(std::stod(price[0]["Mana"]["Amount"].get<std::string>()), lowered);
    profile().mana = lowered;
    relics("Arthur_Bronze") = 50;
    ASSERT_EQ(play("HeroRankUp", {{"Name", "Arthur"}, {"Gems", 0}}).code, "");
    EXPECT_EQ(account.profile->mana, 0);
}

// A rune Arthur wears costs his lowered mana price to rank up, as the runes screen shows it.
TEST_F(HeroEvents, AWornRunesRankUpManaFollowsTheWearersJourneyFactor)
{
    server::Chance chance(7);
    auto rune = std::make_shared<server::RuneRecord>();
    rune->id = "worn";
    rune->hero = "Arthur";
    rune->body = rules.runes.make(chance, rules::Rarity::Rare);
    // At the end of its first step, ready to rank up.
    rune->body["Level"] = rules.runeParameters.stepEnd(rune->body["Stars"].get<int>() - 1);
    account.runes.edit().runes.push_back(rune);
    const double full = std::stod(rune->body["RankUpCost"]["Mana"].get<std::string>());

    const int journey = arthursManaJourney();
    ASSERT_NE(journey, 0) << "no journey lowers Arthur's mana prices";
    account.journeys.edit().finished.push_back(journey);
    const double lowered = full * static_cast<double>(1.0f / rules.journeys.find(journey)->parameter);
    ASSERT_LT(lowered, full);

    profile().mana = lowered;
    ASSERT_EQ(play("RuneRankUp", {{"Id", "worn"}}).code, "");
    EXPECT_NEAR(account.profile->mana, 0, 1e-6);
}

// A perk point of Arthur's costs his lowered mana price too, as the perks screen asks for it.
TEST_F(HeroEvents, APerkPointsManaFollowsTheHerosJourneyFactor)
{
    const int journey = arthursManaJourney();
    ASSERT_NE(journey, 0) << "no journey lowers Arthur's mana prices";
    account.journeys.edit().finished.push_back(journey);
    const server::PerkRules& perk = rules.heroes.perk("Arthur", 0, 0);
    const double lowered = std::trunc(rules::perkManaPrice(perk.priceBase, perk.priceExponential, 1) *
                                      static_cast<double>(1.0f / rules.journeys.find(journey)->parameter));
    profile().perkPoints = 1;
    profile().mana = lowered;
    const Record attributes{{"Hero", "Arthur"},
                            {"Node", 0},
                            {"Perk", 0},
                            {"Resource", "Mana"},
                            {"Amount", rules::numberText(lowered)}};
    ASSERT_EQ(play("PerkRankup", attributes).code, "");
    EXPECT_EQ(account.profile->mana, 0);
}

} // namespace
} // namespace heroestest
