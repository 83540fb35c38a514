// The journey book: the download's record filling the slots, the countdown, the tap bonus's time off
// with the reminder that follows it, the automatic pick taking the last passing party, and a bonus
// laid once however often it is asked for.

#include "JourneyBook.h"
#include "Clocks.h"
#include "Config.h"
#include "GameServices.h"
#include "Globals.h"
#include "Notifications.h"
#include "TempPreferences.h"

#include <gtest/gtest.h>

#include <map>
#include <ranges>

namespace {

// The device's schedule, by id.
class ScheduleOnly : public platform::Notifications
{
public:
    std::map<int, platform::ScheduledNotification> scheduled;

    std::optional<platform::NotificationChannel> channel(const std::string&) const override { return {}; }
    void registerChannel(const platform::NotificationChannel&) override {}
    void cancelAllDisplayed() override {}
    void cancelDisplayed(int) override {}
    void cancelScheduled(int id) override { scheduled.erase(id); }
    void send(const platform::ScheduledNotification& n) override { scheduled[n.id] = n; }
    void onArrival(std::function<void(int)>) override {}
};

class JourneyBookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Config::parseJourneys();
        saved = Globals::heroes;
        Globals::heroes = {{{"Type", "Merlin"}, {"Phase", 1}, {"StarLvl", 1}},
                           {{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 2}},
                           {{"Type", "Borgia"}, {"Phase", 2}, {"StarLvl", 1}}};
    }
    void TearDown() override
    {
        Globals::heroes = saved;
        JourneyBook::load(nlohmann::ordered_json(), 0);
    }
    std::vector<nlohmann::ordered_json> saved;
};

} // namespace

TEST_F(JourneyBookTest, TheDownloadFillsTheSlotsAndTheCountdownEndsThem)
{
    auto record = nlohmann::ordered_json::parse(R"({
        "FinishedJourneys": [1, 2],
        "MaxFinishedJourneys": {"1": 2, "2": 1},
        "Slots": [{"Id": 13, "Heroes": [0, 1], "TimeLeft": 0}, {"Id": 14, "Heroes": [3], "TimeLeft": 2}]})");
    JourneyBook::load(record, 3);
    using S = JourneySlotStates;
    const auto& slots = JourneyBook::slots;
    EXPECT_EQ(slots[0].state, S::Ready);
    EXPECT_EQ(slots[1].state, S::InProgress);
    EXPECT_EQ(slots[2].state, S::Available);
    EXPECT_EQ(slots[3].state, S::Unlockable);
    EXPECT_EQ(slots[4].state, S::Locked);
    EXPECT_EQ(JourneyBook::heroesOnJourney, (std::vector<int>{0, 1, 3}));
    EXPECT_TRUE(JourneyBook::isUnavailable(14));
    EXPECT_EQ(JourneyBook::journeyCompletions.at(1), 2);
    JourneyBook::tick();
    EXPECT_EQ(slots[1].state, S::InProgress);
    JourneyBook::tick();
    EXPECT_EQ(slots[1].state, S::Ready);

    // Freed heroes go back to the roster; the slot is free again.
    JourneyBook::release(JourneyBook::slots[0]);
    EXPECT_EQ(JourneyBook::heroesOnJourney, (std::vector<int>{3}));
    EXPECT_EQ(slots[0].state, S::Available);
}

TEST_F(JourneyBookTest, TheAutomaticPickTakesTheLastPassingParty)
{
    JourneyBook::load(nlohmann::ordered_json(), 1);
    Journey open(1);
    open.requirements.clear();
    open.starReq = 0;
    open.reqHeroCount = 3;
    EXPECT_EQ(JourneyBook::autoPick(open), (std::vector<int>{0, 1, 3}));

    Journey merlin(1);
    merlin.requirements = {"Merlin"};
    merlin.starReq = 0;
    merlin.reqHeroCount = 2;
    EXPECT_EQ(JourneyBook::autoPick(merlin), (std::vector<int>{0, 3}));

    // Borgia counts six stars for her phase and one for her rank.
    EXPECT_EQ(JourneyBook::starTotal({0, 1, 3}), 1 + 2 + 7);
    merlin.starReq = 99;
    EXPECT_FALSE(JourneyBook::autoPick(merlin));
}

// The bulk offer weighs the stars of every free hero together, and asks only that some of them
// fitting the seats meet the requirements.
TEST_F(JourneyBookTest, ABulkRunCountsTheStarsOfAllFreeHeroes)
{
    JourneyBook::load(nlohmann::ordered_json(), 1);
    const std::vector<int> free{0, 1, 3};
    const int stars = JourneyBook::starTotal(free);
    ASSERT_EQ(stars, 10);
    struct Case
    {
        bool isShort;
        int starReq;
        int seats;
        std::vector<std::string> requirements;
        bool qualifies;
    };
    const Case cases[] = {
        {true, 10, 1, {"Merlin"}, true},
        {true, 11, 3, {}, false},
        {true, 0, 1, {"Merlin", "Balrog or Borgia"}, false},
        {true, 0, 2, {"Merlin", "Balrog or Borgia"}, true},
        {true, 0, 3, {"Elaine or Edith"}, false},
        {false, 0, 3, {}, false},
    };
    for (const Case& c : cases) {
        Journey j(1);
        j.isShort = c.isShort;
        j.starReq = c.starReq;
        j.reqHeroCount = c.seats;
        j.requirements = c.requirements;
        EXPECT_EQ(JourneyBook::bulkQualifies(j, free, stars), c.qualifies)
            << c.starReq << " stars, " << c.seats << " seats, " << c.requirements.size() << " requirements";
    }
    // Merlin alone meets the first case's requirement but not its stars: no automatic pick would.
    Journey lone(1);
    lone.starReq = 10;
    lone.reqHeroCount = 1;
    lone.requirements = {"Merlin"};
    EXPECT_FALSE(JourneyBook::autoPick(lone));
}

TEST_F(JourneyBookTest, TimeTakenOffAJourneyMovesItsReminderAndEndsAtNoneLeft)
{
    ScheduleOnly system;
    engine::ManualClocks clocks;
    engine::Clocks::install(&clocks);
    GameServices::install({nullptr, nullptr, nullptr, &system});
    JourneyBook::load(nlohmann::ordered_json::parse(R"({"FinishedJourneys": [], "MaxFinishedJourneys": {},
        "Slots": [{"Id": 14, "Heroes": [0], "TimeLeft": 4000}]})"),
                      1);
    const auto& slot = JourneyBook::slots[0];
    const auto reminderIn = [&] {
        return (system.scheduled.at(14).fireTime - clocks.wallMilliseconds()) / 1000;
    };

    JourneyBook::shorten(14, 1000);
    EXPECT_EQ(slot.j->timeLeft, 3000);
    EXPECT_EQ(reminderIn(), 3060) << "a minute after the party is back";
    JourneyBook::shorten(14, 5000);
    EXPECT_EQ(slot.j->timeLeft, 0);
    EXPECT_EQ(reminderIn(), 60);
    EXPECT_EQ(slot.state, JourneySlotStates::InProgress);
    JourneyBook::tick();
    EXPECT_EQ(slot.state, JourneySlotStates::Ready);
    // A journey no slot holds is left alone.
    JourneyBook::shorten(15, 60);
    EXPECT_EQ(system.scheduled.count(15), 0u);

    GameServices::install({});
    engine::Clocks::install(nullptr);
}

TEST_F(JourneyBookTest, ABonusOnAGlobalMultiplierIsLaidOncePerJourney)
{
    int id = 0;
    for (int candidate = 1; candidate <= 3600 && !id; ++candidate) {
        Journey j(candidate);
        if (j.bonusCode == 21 && j.affectedHero == "Global") id = candidate;
    }
    ASSERT_NE(id, 0);
    Journey j(id);
    const float before = Globals::Modifiers::goldDrop.FloatVal();
    j.applyJourneyBonus();
    j.applyJourneyBonus();
    EXPECT_FLOAT_EQ(Globals::Modifiers::goldDrop.FloatVal(), before * j.parameter);
    // A stat that starts over where the old one lived, as a hero made anew may, takes it again.
    Globals::Modifiers::goldDrop.removeAllMods();
    j.applyJourneyBonus();
    EXPECT_FLOAT_EQ(Globals::Modifiers::goldDrop.FloatVal(), before * j.parameter);
    // An eclipse's end forgets the bonuses and lays them again: once, not on top of the old one.
    Journey::forgetBonuses();
    j.applyJourneyBonus();
    EXPECT_FLOAT_EQ(Globals::Modifiers::goldDrop.FloatVal(), before * j.parameter);
    Journey::forgetBonuses();
    Globals::Modifiers::goldDrop.applyAllMods();
    EXPECT_FLOAT_EQ(Globals::Modifiers::goldDrop.FloatVal(), before);
}

// A speed-up costs what the journey's time left is worth when the service answers, not when it was
// tapped: an answer that lands in the last half hour, or after the party is back, takes nothing.
TEST_F(JourneyBookTest, ASpeedUpChargesTheTimeLeftAtItsAnswer)
{
    TempPreferences prefs;
    JourneyBook::load(nlohmann::ordered_json::parse(R"({"FinishedJourneys": [], "MaxFinishedJourneys": {},
        "Slots": [{"Id": 14, "Heroes": [0], "TimeLeft": 3600}, {"Id": 15, "Heroes": [1], "TimeLeft": 1801},
                  {"Id": 16, "Heroes": [3], "TimeLeft": 1}, {"Id": 18, "Heroes": [2], "TimeLeft": 3600}]})"),
                      4);
    Globals::setGem(100);
    JourneyBook::tick();
    EXPECT_EQ(JourneyBook::speedUpAnswered(0, 14), 6);
    EXPECT_EQ(JourneyBook::speedUpAnswered(1, 15), 0) << "1800 seconds left at the answer";
    EXPECT_EQ(JourneyBook::speedUpAnswered(2, 16), 0) << "already back";
    EXPECT_EQ(JourneyBook::speedUpAnswered(2, 99), 0) << "not the slot's journey";
    EXPECT_EQ(Globals::gem(), 94);
    // The service names what it took by its clock, which ran on while the game's countdown stood
    // still: that leaves the balance, whatever the game's own price.
    EXPECT_EQ(JourneyBook::speedUpAnswered(3, 18, 2), 2) << "the game's price would be 6";
    EXPECT_EQ(JourneyBook::speedUpAnswered(4, 17, 1), 1) << "the slot holds none: still taken";
    EXPECT_EQ(Globals::gem(), 91);
    for (const JourneySlot& slot : JourneyBook::slots | std::views::take(4))
        EXPECT_EQ(slot.state, JourneySlotStates::Ready);
}

TEST_F(JourneyBookTest, ABonusReadsAsAShareOrAsTheFactorItselfAndNamesItsHeroInTheLanguage)
{
    Config::parseLabels("en");
    EXPECT_EQ(Journey(2).description, "Merlin has ×1.0284 health");
    EXPECT_EQ(Journey(6).description, "Arthur lands critical hits 1.76 % more often");
    Config::parseLabels("ru");
    EXPECT_EQ(Journey(2).description, "Мерлин: здоровье ×1,0284");
    EXPECT_EQ(Journey(6).description, "Артур: критические удары на 1,76 % чаще");
    Config::parseLabels("en");
}

// Missions count the journeys a player collects; a bulk run finishes them without a collection.
TEST_F(JourneyBookTest, OnlyACollectedJourneyCountsAsCollected)
{
    engine::Lifetime listening;
    int collections = 0;
    Globals::Events::OnJourneyCollect.connect(listening, [&collections](double) { ++collections; });
    const Journey first(1);
    JourneyBook::complete(first);
    EXPECT_EQ(collections, 1);
    const Journey second(2);
    JourneyBook::complete(second, false);
    EXPECT_EQ(collections, 1);
    EXPECT_TRUE(JourneyBook::isUnavailable(2)) << "the bulk-run journey is finished all the same";
}
