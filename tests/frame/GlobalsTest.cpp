/*
 * Exercises the state the whole game shares through Globals: balances, stages and waves, met
 * enemies, drop multipliers, saved counters, statistics, relics and slot popups, and also Main's
 * developer keys and free reroll points. This state is static and outlives a test, so the fixture
 * resets the parts that tests rely on, and statistics it does not reset are compared by difference
 * or lower bound. Tests change the state through setters or directly, then check the values, the
 * events heard and the saved preferences. Wave tests depend on the fixture's three stage rows.
 */
#include "Globals.h"
#include "Config.h"
#include "ConfigParser.h"
#include "EclipseManager.h"
#include "GameLoop.h"
#include "Main.h"
#include "Stage.h"
#include "TempPreferences.h"
#include "TextResources.h"
#include "TutorialManager.h"

#include <gtest/gtest.h>

namespace {

// At this tutorial stage a new stage may raise the highest one; at 8 it may not yet.
constexpr int tutorialFinished = 1000;

// A clean shared state over a fresh preference store, with a short stage table.
class GlobalsTest : public ::testing::Test
{
protected:
    TempPreferences store;
    // Owner of the handlers that tests connect to the static events. The handlers capture a test's
    // local variables by reference, so they must not be called once the test has ended.
    engine::Lifetime listener;

    void SetUp() override
    {
        TutorialManager::setTutorialStage(tutorialFinished);
        Globals::setGold(0);
        Globals::setMana(0);
        Globals::setDust(0);
        Globals::setGem(0);
        Globals::maxGold = 0;
        Globals::maxMana = 0;
        Globals::wave = 1;
        Globals::encounteredEnemies.clear();
        Globals::encounteredEnemiesWithoutBossTypes.clear();
        GameLoop::isEclipse = false;
        GameLoop::bossWave = false;
        GameLoop::bossDefeated = false;
        // Only stage 2 names a boss, so waves are held there and pass freely on stage 3. Stage 3
        // is also the last row, on which later stages play.
        Config::stages().clear();
        Config::stages()[1] = Stage(1, 3, "goblin", "random", "skeleton", 0, "");
        Config::stages()[2] = Stage(2, 3, "golem1", "goblin", "bat", 30, "golem1");
        Config::stages()[3] = Stage(3, 3, "bat", "wolf", "random", 0, "");
    }
    void TearDown() override
    {
        // The stage table and the modifiers are static and would otherwise reach into the next
        // test.
        Config::stages().clear();
        Globals::Modifiers::resetAll();
    }
};

} // namespace

TEST_F(GlobalsTest, GoldAndManaAreHeardAfterTheStoreGemsAndDustBeforeAndOnlyWhenTheyGrow)
{
    struct Case
    {
        const char* name;
        std::function<void(double)> set;
        std::function<double()> get;
        // A reference, since the handler has to be connected to the shared event itself.
        engine::Event<double>& event;
        // Whether a falling balance is announced too, with a negative change.
        bool heardOnLoss;
        // Whether a listener that asks for the balance already sees the new one.
        bool heardAfterStore;
    };
    std::vector<Case> cases{
        {"gold", Globals::setGold, Globals::gold, Globals::Events::OnGoldChange, true, true},
        {"mana", Globals::setMana, Globals::mana, Globals::Events::OnManaChange, true, true},
        {"dust", Globals::setDust, Globals::dust, Globals::Events::OnDustChange, false, false},
        {"gems", [](double v) { Globals::setGem(static_cast<int>(v)); },
         [] { return double(Globals::gem()); }, Globals::Events::OnGemsChange, false, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<double, double>> heard; // payload, balance seen by the listener
        // Declared after the list its handler writes to, so it is destroyed before that list.
        engine::Lifetime owner;
        c.event.connect(owner, [&](double change) { heard.emplace_back(change, c.get()); });
        // From 0 to 100 and then to 40: gold and mana announce 100 and -60, dust and gems only
        // 100. During the first call a gold listener reads a balance of 100, a dust listener still
        // 0.
        c.set(100);
        c.set(40);
        ASSERT_EQ(heard.size(), c.heardOnLoss ? 2u : 1u);
        EXPECT_EQ(heard[0].first, 100);
        EXPECT_EQ(heard[0].second, c.heardAfterStore ? 100 : 0);
        if (c.heardOnLoss) {
            EXPECT_EQ(heard[1].first, -60);
        }
        EXPECT_EQ(c.get(), 40);
    }
    // Only what is received counts: spending leaves the totals alone.
    EXPECT_EQ(Globals::maxGold, 100);
    EXPECT_EQ(Globals::maxMana, 100);
    const auto& session = Globals::userProperties().sessionUserProperties;
    const auto& base = Globals::userProperties().baseUserProperties;
    // A lower bound, because the fixture does not reset the statistics and dust received in
    // earlier tests may be counted in. The balances are exact, as they follow the last value set.
    EXPECT_GE(session.total_dust_received, 100);
    EXPECT_EQ(base.balance_dust, 40);
    EXPECT_EQ(base.balance_gems, 40);
}

TEST_F(GlobalsTest, TheHighestStageRisesOnlyAfterTheOpeningBattle)
{
    std::vector<int> heard;
    Globals::onUpdateStage.connect(listener, [&](int s) { heard.push_back(s); });
    Globals::setMaxStage(11);
    // With the tutorial at 8, stage 12 is entered and announced but the highest stage stays 11.
    // Once the tutorial is finished, stage 13 raises it.
    TutorialManager::setTutorialStage(8);
    Globals::setStage(12);
    EXPECT_EQ(Globals::maxStage(), 11);
    TutorialManager::setTutorialStage(tutorialFinished);
    Globals::setStage(13);
    EXPECT_EQ(Globals::maxStage(), 13);
    EXPECT_EQ(heard, (std::vector<int>{12, 13}));
    EXPECT_EQ(Globals::userProperties().baseUserProperties.player_current_stage, 13);
    EXPECT_EQ(Globals::userProperties().baseUserProperties.player_max_stage, 13);
}

TEST_F(GlobalsTest, WavesRunToFiveThenABossHoldsTheStageUntilItFalls)
{
    Globals::setStage(2);
    Globals::wave = 4;
    Globals::incWave();
    EXPECT_EQ(Globals::wave, 5);
    // Wave 5 is the last, so this call would leave the stage, but the boss of stage 2 still
    // stands: stage and wave stay as they are and the boss wave begins.
    Globals::incWave();
    EXPECT_EQ(Globals::stage(), 2);
    EXPECT_EQ(Globals::wave, 5);
    EXPECT_TRUE(GameLoop::bossWave);

    int completed = 0;
    Globals::Events::OnStageComplete.connect(listener, [&](double) { ++completed; });
    // The flag lets the next call through to stage 3, wave 1. It is cleared on the way, so one
    // victory cannot open a later boss stage as well.
    GameLoop::bossDefeated = true;
    Globals::incWave();
    EXPECT_EQ(Globals::stage(), 3);
    EXPECT_EQ(Globals::wave, 1);
    EXPECT_FALSE(GameLoop::bossDefeated);
    EXPECT_EQ(completed, 1);
}

TEST_F(GlobalsTest, EncounteredEnemiesSkipRandomAndKeepBossesApart)
{
    Globals::setStage(2);
    // Stage 1 gives goblin and skeleton, its "random" being no enemy of its own. Stage 2 adds
    // golem1 and bat, and its goblin is not listed twice. The second list leaves out golem1, which
    // stage 2 names as its boss.
    Globals::UpdateEncounteredEnemies(1);
    EXPECT_EQ(Globals::encounteredEnemies, (std::vector<std::string>{"goblin", "skeleton", "golem1", "bat"}));
    EXPECT_EQ(Globals::encounteredEnemiesWithoutBossTypes,
              (std::vector<std::string>{"goblin", "skeleton", "bat"}));
}

TEST_F(GlobalsTest, StagesPastTheTablePlayOnItsLastRow)
{
    Globals::setStage(3);
    Globals::wave = 5;
    // Stage 4 has no row of its own, so its waves run on the row of stage 3. That row has no boss,
    // so each call from wave 5 moves on by a stage.
    Globals::incWave();
    EXPECT_EQ(Globals::stage(), 4);
    Globals::wave = 5;
    EXPECT_NO_THROW(Globals::incWave());
    EXPECT_EQ(Globals::stage(), 5);
    // Only stages past the end fall back to a row; one below the first is an error.
    EXPECT_THROW(Stage::rowFor(0), ConfigError);
}

TEST_F(GlobalsTest, AnEclipseCountsItsOwnWavesAndEndsPastItsLastStage)
{
    GameLoop::isEclipse = true;
    Globals::setStage(2);
    EclipseManager::setStage(50);
    EclipseManager::wave = 5;
    // While an eclipse runs, the wave and stage of EclipseManager advance instead, here from 50 to
    // 51. The ordinary stage stays at 2, and the boss named in its row does not hold the eclipse
    // up.
    Globals::incWave();
    EXPECT_EQ(EclipseManager::stage(), 51);
    EXPECT_EQ(EclipseManager::wave, 1);
    EXPECT_EQ(Globals::stage(), 2);
    Globals::incWave();
    EXPECT_EQ(EclipseManager::wave, 2);
}

TEST(GlobalsWords, DifficultyChangesAfterEachThousandStages)
{
    // The boundaries work as (stage - 1) / 1000 in whole numbers would: 0 for 1000, 1 for 1001 and
    // 2000, 2 for 2001.
    EXPECT_EQ(Globals::difficultyOf(1000), "normal");
    EXPECT_EQ(Globals::difficultyOf(1001), "nightmare");
    EXPECT_EQ(Globals::difficultyOf(2000), "nightmare");
    EXPECT_EQ(Globals::difficultyOf(2001), "hell");
}

TEST_F(GlobalsTest, DropMultipliersCombineTheirModifiersAndQuittingClearsThem)
{
    // A modifier changes the float in place, and the results multiply from a base of 1: 2.0 * 1.1
    // = 2.2. Float rounding is why the checks allow a small tolerance.
    auto ad = Property::makeMod([](float& f, double&) { f *= 2.0f; });
    auto journey = Property::makeMod([](float& f, double&) { f *= 1.1f; });
    Globals::Modifiers::goldDrop.addMod(ad);
    Globals::Modifiers::goldDrop.addMod(journey, "journey_7");
    EXPECT_NEAR(Globals::Modifiers::GoldDrop(), 2.2f, 1e-5);
    // A modifier is taken out by the same object that was added, so a caller has to keep it.
    Globals::Modifiers::goldDrop.removeMod(ad);
    EXPECT_NEAR(Globals::Modifiers::GoldDrop(), 1.1f, 1e-5);

    // A restart adds the journey bonus again; without the reset it would compound.
    Globals::Modifiers::resetAll();
    Globals::Modifiers::goldDrop.addMod(journey, "journey_7");
    EXPECT_NEAR(Globals::Modifiers::GoldDrop(), 1.1f, 1e-5);
    Globals::Modifiers::resetAll();
    for (Property* p : Globals::Modifiers::all())
        EXPECT_EQ(p->FloatVal(), 1.0f);
}

TEST_F(GlobalsTest, SavedCountersKeepTheirRules)
{
    Globals::setBonusNumber(14);
    EXPECT_EQ(Globals::bonusNumber(), 14);
    // One step past 14 goes back to 11, not to the beginning.
    Globals::setBonusNumber(15);
    EXPECT_EQ(Globals::bonusNumber(), 11);
    Globals::setLocksmithLevel(0);
    EXPECT_EQ(Globals::locksmithLevel(), 1);
    // The stored value is the raised one. The default of -5 would show if nothing had been saved.
    EXPECT_EQ(SavingSystem::LoadInt("locksmithLevel", -5), 1);

    EXPECT_FALSE(Globals::wasPurchase());
    Globals::setNumberOfIAP(2);
    // The average follows from total and count: 9.0 over 2 purchases is 4.5.
    Globals::setTotalIAPPrice(9.0);
    EXPECT_TRUE(Globals::wasPurchase());
    EXPECT_EQ(Globals::userProperties().baseUserProperties.transaction_size_average, 4.5);

    // The first call fixes the time and saves it, and later calls return that text. Its value
    // depends on the clock, so only its length is compared with the sample.
    const std::string first = Globals::registerTime();
    EXPECT_EQ(first.size(), std::string("2027-01-01 00:00:00").size());
    EXPECT_EQ(Globals::registerTime(), first);
    EXPECT_EQ(SavingSystem::LoadString("RegisterTime", ""), first);
}

// The statistics' all-time counts come back at the next start; a save that cannot be read starts
// them afresh instead of ending the start.
TEST_F(GlobalsTest, SavedStatisticsComeBackAndABrokenSaveStartsAfresh)
{
    Globals::forgetUserProperties();
    Globals::userProperties().sessionUserProperties.player_total_upgrades_skills = 41;
    Globals::saveUserProperties();
    // Drops the copy in memory, so that the next access has to read the save. Without this the
    // check would only see the object just changed.
    Globals::forgetUserProperties();
    EXPECT_EQ(Globals::userProperties().sessionUserProperties.player_total_upgrades_skills, 41);

    // The first text is valid JSON with a word where a number belongs, the second breaks off after
    // its opening brace. Both must end in fresh statistics with a count of 0.
    for (const char* broken :
         {"{\"sessionUserProperties\": {\"player_total_upgrades_skills\": \"many\"}}", "{"}) {
        SavingSystem::SaveString("UserPropertiesJSON", broken);
        Globals::forgetUserProperties();
        EXPECT_EQ(Globals::userProperties().sessionUserProperties.player_total_upgrades_skills, 0) << broken;
    }
    // Leaves no statistics built from a broken save in memory for the next test.
    Globals::forgetUserProperties();
}

TEST(GlobalsPower, PowerFollowsItsCurveRoundsHalvesToEvenAndSaturates)
{
    EXPECT_EQ(Globals::powerOf(0, 0, 0), 0);
    // 1 to any root is 1: ((100 + 100) / 2 + 100) / 2.
    EXPECT_EQ(Globals::powerOf(1, 1, 1), 100);
    // With the other two at zero, the first value is halved twice: ((100 + 0) / 2 + 0) / 2 = 25.
    EXPECT_EQ(Globals::powerOf(1, 0, 0), 25);
    // Converting a double too large for an int is undefined in C++, so the result has to be capped
    // before the conversion. Infinity takes the same way.
    EXPECT_EQ(Globals::powerOf(1e300, 1e300, 1e300), INT_MAX);
    EXPECT_EQ(Globals::powerOf(std::numeric_limits<double>::infinity(), 0, 0), INT_MAX);
}

TEST_F(GlobalsTest, RelicsAddOnlyToKeysTheAccountHas)
{
    Globals::setRelics({{"Arthur_Bronze", 2}, {"Arthur_Silver", 4}});
    const auto& session = Globals::userProperties().sessionUserProperties;
    // Each entry adds the hero's name without the rarity, then the amount and a comma.
    EXPECT_EQ(session.total_relics_received, "Arthur2,Arthur4,");
    EXPECT_EQ(Globals::userProperties().baseUserProperties.balance_relics, 2);

    auto& stats = Globals::userProperties().otherStatsProperties;
    // Taken beforehand because earlier tests may already have added to this count.
    const int counted = stats.totalRelicsCollected;
    std::vector<double> heard;
    Globals::Events::OnRelicsChange.connect(listener, [&](double v) { heard.push_back(v); });
    // The call returns the new amount, 2 + 3 = 5. Atlas has no key in the account, so nothing is
    // stored or announced and the result is 0. The statistic counts both calls, hence the 6 below.
    EXPECT_EQ(Globals::AddRelic("Arthur", "Bronze", 3), 5);
    EXPECT_EQ(Globals::AddRelic("Atlas", "Bronze", 3), 0);
    EXPECT_EQ(heard, (std::vector<double>{3}));
    EXPECT_EQ(stats.totalRelicsCollected, counted + 6);
    EXPECT_EQ(Globals::GetRelicsAmount("Arthur", "Bronze"), 5);
    EXPECT_EQ(Globals::GetRelicsAmount("Atlas", "Gold"), 0);
}

TEST_F(GlobalsTest, SlotPopupsReadTheRowOfTheSlotForSale)
{
    ConfigParser::shopSlots = {};
    auto add = [](rules::Row row) { ConfigParser::shopSlots.add(std::move(row)); };
    add({"shop.slots.chests.slot1.offline.chance.boost", "0.07"});
    add({"shop.slots.journeys.slot1.instant.speedup.extension", "900"});
    add({"shop.slots.loot.slot3.offline.drop.boost", "0.25"});
    for (const char* key :
         {"shop.slots.skill.slot1.gem.price", "shop.slots.skill.slot2.gem.price",
          "shop.slots.skill.slot1.offline.chance.boost", "shop.slots.skill.slot2.offline.chance.boost"})
        add({key, "x", "y", "Bonus one", "+{X} more", "Slot {X} is yours.", "Worth {X}."});

    // Chest slot 5 reads the row of slot1, where 0.07 becomes 7 percent. In the description the
    // first {X} takes the slot number and the second the percentage. The title passed in is not
    // used for chests.
    SlotPopupValues chest = Globals::GetSlotPopupValues(5, SlotType::Chests, "ignored");
    EXPECT_EQ(chest.title, "CHEST SLOT");
    EXPECT_EQ(chest.bonus1, "Bonus one");
    EXPECT_EQ(chest.bonus2, "+7 more");
    EXPECT_EQ(chest.description, "Slot 5 is yours.\n\nWorth 7.");
    EXPECT_EQ(chest.highlightedTextInBonus1, "5");
    EXPECT_EQ(chest.highlightedTextInBonus2, "7%");

    SlotPopupValues journey = Globals::GetSlotPopupValues(2, SlotType::Journeys, "ignored");
    // Journey slot 2 also reads slot1, and its 900 is shown divided by 60.
    EXPECT_EQ(journey.highlightedTextInBonus2, "15");

    EXPECT_EQ(Globals::GetSlotPopupValues(3, SlotType::Loot, "Mine").title, "LOOT SLOT");
    SlotPopupValues skill = Globals::GetSlotPopupValues(3, SlotType::Skills, "Charge of Arthur");
    EXPECT_EQ(skill.title, "Charge of Arthur");
    // Loot and skill slots are not shifted: number 3 reads slot3. The 25% comes from the loot row,
    // the only one here that holds 0.25.
    EXPECT_EQ(skill.highlightedTextInBonus2, "25%");

    // Chest slot 6 needs a slot2 row for chests, which was not added.
    EXPECT_THROW(Globals::GetSlotPopupValues(6, SlotType::Chests, ""), std::out_of_range);
    ConfigParser::Restart();
}

TEST(GlobalsHelpers, SmallHelpersKeepTheirOrderAndLimits)
{
    using List = std::vector<char>;
    EXPECT_TRUE(Globals::PowerSet(List{}).empty());
    EXPECT_EQ(Globals::PowerSet(List{'a'}), (std::vector<List>{{'a'}}));
    // The empty set is left out. The order is that of counting in binary with 'a' as the lowest
    // bit, so {'a', 'b'} is third and comes before {'c'}.
    EXPECT_EQ(Globals::PowerSet(List{'a', 'b', 'c'}),
              (std::vector<List>{{'a'}, {'b'}, {'a', 'b'}, {'c'}, {'a', 'c'}, {'b', 'c'}, {'a', 'b', 'c'}}));

    EXPECT_EQ(Globals::GetRarityLevel("EPIC"), 5);
    EXPECT_EQ(Globals::GetRarityLevel("Common"), 1);
    // An unknown rarity has level 0, below Common, while an unknown colour name falls back to the
    // Common colour.
    EXPECT_EQ(Globals::GetRarityLevel("shiny"), 0);
    EXPECT_EQ(Globals::Colors::RuneColors::GetRuneColor("Rare"), Globals::Colors::RuneColors::Rare);
    EXPECT_EQ(Globals::Colors::RuneColors::GetRuneColor("shiny"), Globals::Colors::RuneColors::Common);

    EXPECT_EQ(Globals::MaxSlotNumber(SlotType::Bosses), 20);
    EXPECT_EQ(Globals::MaxSlotNumber(static_cast<SlotType>(9)), 0);

    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    auto shuffled = Globals::shuffle(numbers);
    // The order is random, so the result is sorted to compare its contents. The comparison also
    // needs the list passed in to have kept its own order.
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, numbers);

    Globals::enemyStageLoot["LootGoblin"] = false;
    Globals::enemyStageLoot["Mana"] = OfflineBonusesData::Item(std::make_shared<OfflineBonusesData::Mana>());
    Globals::ResetEnemyStageLoot();
    // The reset marks the goblin's loot as available again and empties the item entries. Unlike a
    // standard map, the subscript throws for an unknown name and does not add it.
    EXPECT_EQ(std::get<bool>(Globals::enemyStageLoot["LootGoblin"]), true);
    EXPECT_TRUE(Globals::enemyStageLoot.isEmpty("Mana"));
    EXPECT_THROW(Globals::enemyStageLoot["Gold"], std::out_of_range);
}

TEST_F(GlobalsTest, TheDeveloperKeysDoubleGoldAndManaMoveOnAStageAndOpenTheLibrary)
{
    Globals::setGold(100);
    Globals::setMana(7);
    Globals::setStage(2);
    Main::OnDeveloperKey(Qt::Key_G);
    EXPECT_EQ(Globals::gold(), 200);
    EXPECT_EQ(Globals::mana(), 14);
    Main::OnDeveloperKey(Qt::Key_S);
    EXPECT_EQ(Globals::stage(), 3);
    // A key without a function leaves the stage alone.
    Main::OnDeveloperKey(Qt::Key_X);
    EXPECT_EQ(Globals::stage(), 3);
    // The library's switches flip, each on its own.
    Main::OnDeveloperKey(Qt::Key_H);
    EXPECT_TRUE(Globals::showAllHeroes);
    EXPECT_FALSE(Globals::showAllEnemies);
    Main::OnDeveloperKey(Qt::Key_E);
    Main::OnDeveloperKey(Qt::Key_H);
    EXPECT_FALSE(Globals::showAllHeroes);
    EXPECT_TRUE(Globals::showAllEnemies);
    // Presses the key a second time so that both switches end off; the fixture does not reset them
    // for later tests.
    Main::OnDeveloperKey(Qt::Key_E);
    EXPECT_FALSE(Globals::showAllEnemies);
}

TEST_F(GlobalsTest, RefusedRerollPointsComeBackOnceWhateverTheStartsTopUpGaveSinceTheSpend)
{
    // Six points, three of them spent twice before a start tops the none left up to five.
    Main::setFreeRerolls(6);
    // Each spend returns a record that must be kept to give the points back. The two spends take
    // the balance from 6 to 3 to 0.
    const Main::FreeRerollsSpent first = Main::spendFreeRerolls(3);
    const Main::FreeRerollsSpent second = Main::spendFreeRerolls(3);
    Main::topUpFreeRerolls();
    EXPECT_DOUBLE_EQ(Main::freeRerolls(), 5);
    // Points spent after the top-up come back whole.
    const Main::FreeRerollsSpent third = Main::spendFreeRerolls(2);
    Main::giveBackFreeRerolls(third);
    EXPECT_DOUBLE_EQ(Main::freeRerolls(), 5);
    // Both earlier ones refused: the top-up stood in for five of their six, so the player has the
    // six he would have had had neither been spent.
    Main::giveBackFreeRerolls(first);
    // The five points of the top-up first make up for what was spent before it. They cover all
    // three of this refund, which leaves two; of the second refund's three only one is still owed,
    // and 5 + 1 = 6.
    EXPECT_DOUBLE_EQ(Main::freeRerolls(), 5);
    Main::giveBackFreeRerolls(second);
    EXPECT_DOUBLE_EQ(Main::freeRerolls(), 6);
}
