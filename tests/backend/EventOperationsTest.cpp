#include "Globals.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "ServedTest.h"
#include "TestClock.h"
#include "TutorialManager.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

using Record = platform::Record;

class EventOperationsTest : public ServedTest
{
protected:
    void SetUp() override
    {
        ServedTest::SetUp();
        service.answer = [this](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            auto found = answers.find(r.eventKey);
            if (found != answers.end()) a.scriptData = found->second;
            return a;
        };
    }
    const platform::ServiceRequest& sent(std::size_t i = 0) { return service.sent.at(i); }

    TempPreferences prefs;
    std::map<std::string, Record> answers;
};

TEST_F(EventOperationsTest, AttributesGoOutInTheirOrderWithTheirKinds)
{
    struct Case
    {
        std::function<void()> send;
        Record attributes;
    };
    const std::vector<Case> cases = {
        {[] { NetworkHelper::SlotBuy("Loot", 2, "", nullptr, nullptr); }, {{"Name", "Loot"}, {"Id", 2}}},
        {[] { NetworkHelper::SlotBuy("Skills", 1, "Arthur", nullptr, nullptr); },
         {{"Name", "Skills"}, {"Id", 1}, {"HeroType", "Arthur"}}},
        {[] { NetworkHelper::PerkRankup("Merlin", 0, 1, "Mana", 1234.9, nullptr, nullptr); },
         {{"Hero", "Merlin"}, {"Node", 0}, {"Perk", 1}, {"Resource", "Mana"}, {"Amount", "1234"}}},
        {[] { NetworkHelper::IdentifyRuneProperty("r7", 2, nullptr, nullptr); },
         {{"Id", "r7"}, {"PropertyId", "2"}}},
        {[] { NetworkHelper::GiveResources("Gems", 100, nullptr, nullptr); },
         {{"Loot", "Gems"}, {"Amount", "100"}}},
        {[] { NetworkHelper::MultiplierChange("Gold", 1.1f, nullptr, nullptr); },
         {{"Type", "Gold"}, {"Value", "1.1"}}},
        {[] { NetworkHelper::AdBonusApply(NetworkHelper::BonusType::Loot, 2, nullptr, nullptr); },
         {{"Type", "Loot"}, {"Config", {{"SlotId", 2}}}}},
        {[] {
             NetworkHelper::StartJourney(4, {0, 1}, nullptr, nullptr);
         },
         {{"JourneyId", 4}, {"Heroes", {0, 1}}}},
        {[] {
             NetworkHelper::BuildingCollectAll({{1, 12.5, 1.5, ""}, {4, 2, 1, "Arthur_Bronze"}}, nullptr,
                                               nullptr);
         },
         {{"Buildings",
           {{{"Id", 1}, {"Amount", "12.5"}, {"Coef", "1.5"}},
            {{"Id", 4}, {"Amount", "2"}, {"Hero", "Arthur_Bronze"}}}}}},
        {[] { NetworkHelper::BuildingUpgradeSpeedUp(3, 12, nullptr, nullptr); }, {{"Id", 3}, {"Price", 12}}},
        {[] { NetworkHelper::EclipseStartFake(10, 10, 0, nullptr, nullptr); },
         {{"DefaultStage", 10}, {"SelectedStage", 10}, {"Price", 0}}},
        // The real start's offer is made as it leaves the queue.
        {[] {
             NetworkHelper::EclipseStart(
                 [] {
                     return NetworkHelper::EclipseOffer{168, 190, 20};
                 },
                 nullptr, nullptr, nullptr);
         },
         {{"DefaultStage", 168}, {"SelectedStage", 190}, {"Price", 20}}},
        {[] { NetworkHelper::SpeedupJourney(2, 13, 6, nullptr, nullptr, nullptr); },
         {{"SlotId", 2}, {"JourneyId", 13}, {"Price", 6}}},
    };
    for (const Case& c : cases) {
        service.sent.clear();
        c.send();
        settleQueue();
        ASSERT_FALSE(service.sent.empty());
        EXPECT_EQ(sent(0).attributes.dump(), c.attributes.dump()) << sent(0).eventKey;
    }
}

TEST_F(EventOperationsTest, AStorePurchaseRefusedWithOrWithoutACodeIsAFailure)
{
    struct Case
    {
        Record scriptData;
        bool granted;
    };
    const Case cases[] = {
        {{{"IAP", {{"Name", "pack"}, {"Rewards", Record::array()}}}}, true},
        {{{"GameError", {{"Code", "UnknownProduct"}}}}, false},
        {{{"GameError", {{"Code", ""}}}}, false},
        {{{"GameError", Record::object()}}, false},
        {{{"Unexpected", 1}}, false},
    };
    for (const Case& c : cases) {
        service.purchaseAnswer.scriptData = c.scriptData;
        bool granted = false, failed = false;
        NetworkHelper::BuyGemsPack(
            "pack", {"pack", "t1", "r"}, [&](const IAPResponse&, const auto&) { granted = true; },
            [&](const std::string&) { failed = true; });
        playFrames(2);
        EXPECT_EQ(granted, c.granted) << c.scriptData.dump();
        EXPECT_EQ(failed, !c.granted) << c.scriptData.dump();
    }
}

TEST_F(EventOperationsTest, TheTutorialFlagGoesOnlyAtItsStage)
{
    for (int stage : {27, 28, 29}) {
        TutorialManager::setTutorialStage(stage);
        NetworkHelper::ChestUnlock(0, nullptr, nullptr);
    }
    settleQueue();
    ASSERT_EQ(service.sent.size(), 3u);
    EXPECT_FALSE(sent(0).attributes.contains("Tutorial"));
    EXPECT_EQ(sent(1).attributes.value("Tutorial", 0), 1);
    EXPECT_FALSE(sent(2).attributes.contains("Tutorial"));
}

TEST_F(EventOperationsTest, SomeSuccessesAreFollowedByAStateReport)
{
    bool bought = false;
    NetworkHelper::HeroBuy(
        "Arthur", [&](const platform::ServiceAnswer&) { bought = true; }, nullptr);
    settleQueue();
    EXPECT_TRUE(bought);
    ASSERT_EQ(service.sent.size(), 2u);
    EXPECT_EQ(sent(1).eventKey, "Ping");
}

TEST_F(EventOperationsTest, AnswersAreReadIntoTheirValues)
{
    answers["ClaimDailyReward"] = {{"Whatever", 1}};
    answers["ExchangeGetPrice"] = {{"Response", {{"Gems", 42}}}};
    answers["MergeTutorialGems"] = {{"Gems", 30}, {"Reward", 20}};
    answers["MergeMissionReward"] = Record::object();
    answers["HeroRankUpPriceGet"] = Record::object();
    int daily = 0;
    TutorialGemsAnswer tutorialGems;
    double price = 0, mana = -1;
    int relics = -1;
    std::optional<std::string> runeId = "unset";
    NetworkHelper::ClaimDailyReward([&](int g) { daily = g; }, nullptr);
    NetworkHelper::ExchangeGetPrice(
        "Mana", "", "500", [&](double p) { price = p; }, nullptr);
    NetworkHelper::MergeTutorialGems(
        8, [&](const TutorialGemsAnswer& paid) { tutorialGems = paid; }, nullptr);
    NetworkHelper::MergeMissionReward(3, 0, [&](std::optional<std::string> id) { runeId = id; });
    NetworkHelper::HeroRankUpPriceGet(
        "Merlin", [&](double m, int r) { mana = m, relics = r; }, nullptr);
    settleQueue();
    EXPECT_EQ(daily, 150);
    EXPECT_EQ(price, 42);
    EXPECT_EQ(tutorialGems.total, 30);
    EXPECT_EQ(tutorialGems.reward, 20);
    EXPECT_FALSE(runeId);
    EXPECT_EQ(mana, 0);
    EXPECT_EQ(relics, 0);
}

TEST_F(EventOperationsTest, AnEclipseEndIsReadWholeBeforeAnythingIsGiven)
{
    answers["EclipseFinish"] = {{"Response", {{"PerksToEachHero", 2}}}};
    bool finished = false;
    std::string error;
    NetworkHelper::EclipseFinish(
        40, [&](const EclipseRewardData&) { finished = true; }, [&](const std::string& e) { error = e; });
    settleQueue();
    EXPECT_FALSE(finished) << "no time until the next eclipse: nothing is applied";
    EXPECT_NE(error.find("UntilNext"), std::string::npos);

    answers["EclipseFinish"] = {
        {"Response",
         {{"PerksToEachHero", 2},
          {"UntilNext", 3600},
          {"Runes",
           {{{"Id", "a"}, {"Hero", "Arthur"}, {"Slot", 3}, {"Level", 0}, {"UpgradeCost", "12.5"}},
            {{"Id", "b"}, {"Slot", 1}, {"UpgradeCost", "3"}},
            {{"Id", "c"}, {"Hero", "Arthur"}, {"Slot", 9}, {"Level", 2}, {"UpgradeCost", "3"}}}}}}};
    EclipseRewardData reward;
    NetworkHelper::EclipseFinish(
        40, [&](const EclipseRewardData& r) { reward = r; }, nullptr);
    settleQueue();
    EXPECT_EQ(reward.perksToEachHero, 2);
    EXPECT_EQ(reward.untilNextEclipse, 3600);
    ASSERT_EQ(reward.runes.size(), 1u) << "a rune without a level, or in a slot past six, is skipped";
    EXPECT_EQ(reward.runes[0].level, 1);
    EXPECT_EQ(reward.runes[0].upgradeCost, 12.5);
}

TEST_F(EventOperationsTest, AJourneyStartWaitsASecondAndFailsWithoutText)
{
    service.answer = [](const platform::ServiceRequest&) {
        platform::ServiceAnswer a;
        a.scriptData = {{"GameError", {{"Code", "NoHandler"}}}};
        return a;
    };
    int failures = 0;
    NetworkHelper::StartJourney(1, {0}, nullptr, [&] { ++failures; });
    settleQueue();
    EXPECT_EQ(failures, 1);
}

TEST_F(EventOperationsTest, TheTutorialsForcedDropIsBlockingAndRetriedAtTheHead)
{
    TutorialManager::setTutorialStage(25);
    Globals::setStage(10);
    int refusals = 1;
    service.answer = [&](const platform::ServiceRequest& r) {
        platform::ServiceAnswer a;
        if (refusals-- > 0)
            a.error = {{"Code", "Refused"}};
        else if (r.eventKey == "GetEnemyStageLoot")
            a.scriptData = {{"EnemyStageLoot",
                             {{"Mana", {{"Amount", "5"}}},
                              {"Dust", {{"Amount", "1"}}},
                              {"Gems", nullptr},
                              {"Chest", {{{"Id", -1}, {"Rarity", "common"}}}}}}};
        else
            a.scriptData = {{"ChestIds", {{{"Id", 41}}}}};
        return a;
    };
    NetworkHelper::GetEnemyStageLoot();
    QueuedRequest other;
    other.key = "Other";
    NetworkClient::instance().AddToQueue(std::move(other));
    settleQueue();
    ASSERT_GE(service.sent.size(), 3u);
    EXPECT_EQ(sent(0).attributes.value("TutorialChest", 0), 1);
    EXPECT_EQ(sent(1).eventKey, "GetEnemyStageLoot") << "the retry goes ahead of what waits";
    ASSERT_FALSE(Globals::enemyStageLoot.isEmpty("Chest"));
    EXPECT_TRUE(Globals::enemyStageLoot.isEmpty("Gems"));

    Globals::chests.clear();
    int collected = 0;
    engine::Lifetime owner;
    Globals::Events::OnChestCollect.connect(owner, [&](double) { ++collected; });
    NetworkHelper::MergeEnemyDropLoot("Chest", false);
    settleQueue();
    ASSERT_EQ(Globals::chests.size(), 1u);
    EXPECT_EQ(Globals::chests[0].Id, 41);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(Globals::enemyStageLoot.isEmpty("Chest")) << "merged once, gone from the table";
}

TEST_F(EventOperationsTest, AStagesLootAnsweredWhileAnotherAskWaitsIsLeftUnread)
{
    // Each stage's bundle offers as many gems as its number.
    service.answer = [](const platform::ServiceRequest& r) {
        platform::ServiceAnswer a;
        const std::string gems = std::to_string(r.attributes.value("Stage", 0));
        a.scriptData = {
            {"EnemyStageLoot", {{"Mana", nullptr}, {"Dust", nullptr}, {"Gems", {{"Amount", gems}}}}}};
        return a;
    };
    Globals::setStage(41);
    NetworkHelper::GetEnemyStageLoot();
    Globals::setStage(42);
    NetworkHelper::GetEnemyStageLoot();
    // Stage 41's ask goes out and is answered while stage 42's still waits in the queue.
    for (int i = 0; i < 20 && service.sent.empty(); ++i)
        playSeconds(0.1);
    playFrames(2);
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_TRUE(Globals::enemyStageLoot.isEmpty("Gems"))
        << "a drop from stage 41's bundle would be paid from stage 42's, which the server made since";
    settleQueue();
    const auto gems = [] {
        return Globals::enemyStageLoot.isEmpty("Gems")
                   ? std::string("none")
                   : std::get<OfflineBonusesData::Item>(Globals::enemyStageLoot["Gems"])->Amount();
    };
    EXPECT_EQ(gems(), "42");

    // An ask sent again at the head of the queue goes out before those that wait: the server's last
    // bundle is then the last of those, and so is the table's.
    Globals::setStage(43);
    NetworkHelper::GetEnemyStageLoot();
    Globals::setStage(44);
    NetworkHelper::GetEnemyStageLoot();
    Globals::setStage(45);
    NetworkHelper::GetEnemyStageLoot(true);
    settleQueue();
    EXPECT_EQ(gems(), "44");
}

TEST_F(EventOperationsTest, TheLoginKeepsTheWelcomeBackBundleOrFailsWhole)
{
    service.login.scriptData = {{"Stage", 7},
                                {"progress", {{"gold", "250"}, {"mana", "3"}, {"waves", 4}, {"stages", 1}}},
                                {"loot", {{{"Gold", {{"Amount", "250"}}}, {"Chest", {{"Rarity", "rare"}}}}}},
                                {"bosses", {"Mordred"}}};
    int succeeded = 0;
    std::string error;
    NetworkHelper::Connect([&] { ++succeeded; }, [&](const std::string& e) { error = e; });
    playFrames(2);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Globals::offlineBonuses.progress.gold, "250");
    ASSERT_EQ(Globals::offlineBonuses.loot.size(), 1u);
    EXPECT_EQ(Globals::offlineBonuses.chests.size(), 1u);
    EXPECT_EQ(Globals::offlineBonuses.bosses, std::vector<std::string>{"Mordred"});

    service.login.scriptData["loot"] = {{{"Pebbles", {{"Amount", "1"}}}}};
    NetworkHelper::Connect([&] { ++succeeded; }, [&](const std::string& e) { error = e; });
    playFrames(2);
    EXPECT_EQ(succeeded, 1);
    EXPECT_NE(error.find("Pebbles"), std::string::npos);
    EXPECT_TRUE(NetworkHelper::connected()) << "the login itself went through";
    EXPECT_EQ(Globals::offlineBonuses.bosses.size(), 1u) << "the last good bundle stays";

    service.login.newPlayer = true;
    SavingSystem::SaveInt("HeroName", 3);
    SavingSystem::SaveString(NetworkClient::lastIdKey, "99");
    Globals::userProperties().baseUserProperties.segmentation_parameter = -1;
    NetworkHelper::Connect([&] { ++succeeded; }, [&](const std::string& e) { error = e; });
    playFrames(2);
    EXPECT_EQ(succeeded, 1) << "a new account's first login only makes it";
    EXPECT_EQ(SavingSystem::LoadInt("HeroName", 0), 0) << "and wipes the preferences";
    EXPECT_EQ(SavingSystem::LoadString(NetworkClient::lastIdKey, ""), "99") << "but not the ids given out";
    const double segment = Globals::userProperties().baseUserProperties.segmentation_parameter;
    EXPECT_TRUE(segment >= 0 && segment <= 1) << segment;
}

// A known account whose player never got past the opening plays it again, and is greeted as a new
// player (the device fields, no session event); later steps are repaired or kept, as returning.
TEST_F(EventOperationsTest, TheLoginRestartsAnUnfinishedOpeningAsANewPlayer)
{
    struct Case
    {
        int saved;
        int accountStage;
        int repaired;
        bool newPlayer;
    };
    for (const Case c : {Case{0, 1, 0, true}, Case{7, 1, 0, true}, Case{11, 3, 0, true}, Case{-1, 1, 0, true},
                         Case{0, 5, 1000, false}, Case{18, 3, 25, false}, Case{26, 3, 26, false}}) {
        Globals::newPlayer = false;
        TutorialManager::setTutorialStage(c.saved);
        service.login.scriptData = {{"Stage", c.accountStage}};
        bool loaded = false;
        NetworkHelper::Connect([&] { loaded = true; }, nullptr);
        playFrames(2);
        EXPECT_TRUE(loaded) << c.saved;
        EXPECT_EQ(TutorialManager::tutorialStage(), c.repaired) << c.saved;
        EXPECT_EQ(Globals::newPlayer, c.newPlayer) << c.saved;
    }
}

// A whole account answer, as the service sends it for a player on stage 7.
platform::ServiceAnswer accountAnswer()
{
    platform::ServiceAnswer a;
    a.scriptData = {{"Heroes", Record::array({{{"Type", "Merlin"}}})},
                    {"Slots", {{"Chests", 4}, {"Journeys", 1}, {"Bosses", 0}, {"Loot", 0}}},
                    {"Wave", 10},
                    {"Stage", 7},
                    {"Gold", "1500.5"},
                    {"Mana", "20"},
                    {"CollectedMana", "90"},
                    {"CollectedGold", "3000"},
                    {"PerkPoints", 3},
                    {"TutorialGems", {true, false}},
                    {"Eclipse", {{"UntilNextEclipse", 60}, {"Total", 2}, {"Finished", true}}},
                    {"ChestSlots", Record::array({{{"Id", 1}, {"Rarity", "rare"}, {"TimeLeft", 30}}})},
                    {"Journeys",
                     {{"FinishedJourneys", Record::array()},
                      {"MaxFinishedJourneys", Record::object()},
                      {"Slots", Record::array()}}},
                    // By hero, then tier, as the service lists them.
                    {"Relics", {{"Merlin_Bronze", 4}, {"Merlin_Silver", 2}, {"Merlin_Gold", 1}}}};
    a.balances = {{"Gems", 12.9}, {"Dust", 5.5}};
    return a;
}

TEST_F(EventOperationsTest, TheAccountDownloadFillsTheSharedState)
{
    service.account = accountAnswer();
    service.account.country = "DE";
    bool loaded = false;
    NetworkHelper::GetAccountDetails([&] { loaded = true; }, nullptr);
    playFrames(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Globals::userProperties().baseUserProperties.country_ip, "DE");
    EXPECT_EQ(Globals::userProperties().baseUserProperties.country_store, "DE");
    EXPECT_EQ(Globals::stage(), 7);
    EXPECT_EQ(Globals::wave, 5) << "wave 10 is the fifth of its stage";
    EXPECT_DOUBLE_EQ(Globals::gold(), 1500.5);
    EXPECT_DOUBLE_EQ(Globals::maxGold, 3000);
    EXPECT_EQ(Globals::gem(), 12) << "a fraction of a gem is cut";
    EXPECT_DOUBLE_EQ(Globals::dust(), 5.5);
    ASSERT_EQ(Globals::chests.size(), 1u);
    EXPECT_EQ(Globals::chests[0].TimeLeft, 30);
    EXPECT_EQ(Globals::relics().at("Merlin_Bronze"), 4);
    // The analytics leave the tiers out of the keys: their order tells them apart.
    EXPECT_EQ(Globals::userProperties().sessionUserProperties.total_relics_received,
              "Merlin4,Merlin2,Merlin1,");
    EXPECT_EQ(NetworkHelper::accountExtras.perkPoints, 3);
}

namespace {
// A chest bought open with gems: its answer takes the price from the game's gems.
QueuedRequest chestUnlockPaying(int price)
{
    QueuedRequest unlock;
    unlock.key = "ChestUnlock";
    unlock.blocking = true;
    unlock.onSuccess = [price](const platform::ServiceAnswer&) { Globals::setGem(Globals::gem() - price); };
    return unlock;
}
} // namespace

// A chest bought open with gems is on its way when the game starts over, and goes again just before
// the account download. Its answer outlasts its wait on a slow link, so it goes once more under its
// id, and the service answers that with what it stored. The download waits for that answer: heard
// after it, the price would be taken a second time from gems that the download holds without it.
TEST_F(EventOperationsTest, TheAccountDownloadIsAskedOnceWhatWentBeforeItIsAnswered)
{
    auto& client = NetworkClient::instance();
    service.account = accountAnswer();
    const int gemsLeft = 12;
    const int price = 6;
    const QueuedRequest unlock = chestUnlockPaying(price);
    service.silent = true;
    client.AddToQueue(unlock);
    playSeconds(0.5);
    client.disconnect();
    client.setConnected();

    bool loaded = false;
    NetworkHelper::GetAccountDetails([&] { loaded = true; }, nullptr);
    playSeconds(4);
    EXPECT_FALSE(loaded) << "the purchase is still on its way";
    // The loading scene asks again while the first ask waits: still one download.
    NetworkHelper::GetAccountDetails([&] { loaded = true; }, nullptr);
    service.silent = false;
    playSeconds(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Globals::gem(), gemsLeft) << "the price is paid once";
    EXPECT_EQ(service.downloads, 1);
    for (auto& late : service.held)
        late({});
    playFrames(1);
    EXPECT_EQ(Globals::gem(), gemsLeft) << "answers to the earlier sends are not heard again";
}

// Such a purchase's answer outlasts the download's wait, so the download goes ahead without it.
// The service may have done the purchase before the download read the account, or only after (its
// sends before it lost in an outage): heard late, its success takes no price from the download's
// gems, nor is it dropped; the account is read again, once, and then waits for nothing.
TEST_F(EventOperationsTest, APurchaseTheDownloadWentAheadWithoutHasTheAccountReadAgain)
{
    auto& client = NetworkClient::instance();
    service.account = accountAnswer();
    const int gemsInDownload = 12;
    service.silent = true;
    client.AddToQueue(chestUnlockPaying(6));
    playSeconds(0.5);
    client.disconnect();
    client.setConnected();

    bool loaded = false;
    NetworkHelper::GetAccountDetails([&] { loaded = true; }, nullptr);
    playSeconds(NetworkClient::downloadWaitSeconds + 1);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(client.takeReadAgain()) << "nothing is answered yet";
    for (auto& late : service.held)
        late({});
    playFrames(1);
    EXPECT_EQ(Globals::gem(), gemsInDownload) << "the late success takes nothing itself";
    EXPECT_TRUE(client.takeReadAgain());
    EXPECT_FALSE(client.takeReadAgain()) << "asked once";

    // The next start's download, asked after that answer, shows what the account holds.
    service.silent = false;
    service.held.clear();
    client.disconnect();
    client.setConnected();
    NetworkHelper::GetAccountDetails(nullptr, nullptr);
    playFrames(2);
    EXPECT_EQ(service.downloads, 2) << "nothing out: asked at once";
    client.AddToQueue(chestUnlockPaying(6));
    settleQueue();
    EXPECT_EQ(Globals::gem(), gemsInDownload - 6) << "a purchase of the new start pays as ever";
    EXPECT_FALSE(client.takeReadAgain());
}

// The download went ahead without such a purchase, and the service then fails one of its sends
// itself: an earlier send may have been done after the download read the account, so the failure
// says nothing. It goes on until the server's own answer, whose success has the account read again.
TEST_F(EventOperationsTest, AServiceFailureOfAPurchaseTheDownloadWentAheadWithoutIsNoAnswer)
{
    auto& client = NetworkClient::instance();
    service.account = accountAnswer();
    service.silent = true;
    QueuedRequest unlock = chestUnlockPaying(6);
    bool failed = false;
    unlock.onFailed = [&](const std::string&) { failed = true; };
    client.AddToQueue(unlock);
    playSeconds(0.5);
    client.disconnect();
    client.setConnected();
    NetworkHelper::GetAccountDetails(nullptr, nullptr);
    playSeconds(NetworkClient::downloadWaitSeconds + 1);
    ASSERT_EQ(service.downloads, 1);

    platform::ServiceAnswer serviceFailure;
    serviceFailure.error = {{"Code", "Refused"}};
    const std::size_t sentBefore = service.sent.size();
    for (auto& late : std::exchange(service.held, {}))
        late(serviceFailure);
    playSeconds(1);
    EXPECT_FALSE(failed) << "the service's failure is not the server's answer";
    EXPECT_FALSE(client.takeReadAgain());
    ASSERT_GT(service.sent.size(), sentBefore) << "it goes again";
    for (auto& late : std::exchange(service.held, {}))
        late({});
    playFrames(1);
    EXPECT_FALSE(failed);
    EXPECT_EQ(Globals::gem(), 12) << "the late success takes nothing itself";
    EXPECT_TRUE(client.takeReadAgain());
}

// The account is to be read again, and the game starts over for another reason (a long time in the
// background) before it does so: that start's download, asked after the answer, is the new reading,
// and the game it starts does not start again for it.
TEST_F(EventOperationsTest, ADownloadAskedAfterTheLateAnswerIsTheReadingAgain)
{
    auto& client = NetworkClient::instance();
    service.account = accountAnswer();
    service.silent = true;
    client.AddToQueue(chestUnlockPaying(6));
    playSeconds(0.5);
    client.disconnect();
    client.setConnected();
    NetworkHelper::GetAccountDetails(nullptr, nullptr);
    playSeconds(NetworkClient::downloadWaitSeconds + 1);
    for (auto& late : std::exchange(service.held, {}))
        late({});
    playFrames(1);

    service.silent = false;
    client.disconnect();
    client.setConnected();
    NetworkHelper::GetAccountDetails(nullptr, nullptr);
    playFrames(2);
    EXPECT_EQ(service.downloads, 2);
    EXPECT_FALSE(client.takeReadAgain());
}

// Several purchases that hold the queue wait when the game starts over on a slow link. Sent all at
// once before the download, each outlasts its wait and goes again through the queue, one after the
// other: the download waits as long as they are still being answered, so none is heard after it.
TEST_F(EventOperationsTest, TheAccountDownloadWaitsWhileWhatWentBeforeItIsStillBeingAnswered)
{
    auto& client = NetworkClient::instance();
    service.account = accountAnswer();
    const int gemsLeft = 12;
    const int price = 1;
    const int purchases = 4;
    const QueuedRequest unlock = chestUnlockPaying(price);
    service.silent = true;
    for (int i = 0; i < purchases; ++i)
        client.AddToQueue(unlock);
    playSeconds(0.5);
    client.disconnect();
    client.setConnected();
    service.silent = false;
    service.slowSeconds = 6;

    // Asked as the loading scene asks, every few seconds until the first answer, which alone counts.
    bool loaded = false;
    auto ask = [&] {
        NetworkHelper::GetAccountDetails([&] { loaded = true; }, nullptr, [&] { return !loaded; });
    };
    for (int i = 0; i < 12 && !loaded; ++i) {
        ask();
        playSeconds(5);
    }
    ASSERT_TRUE(loaded);
    settleQueue();
    playSeconds(15);
    EXPECT_EQ(Globals::gem(), gemsLeft) << "each price is in the download, and paid once";
}

// The download is asked on a slow link, which clears while its answer is on its way: a purchase made
// meanwhile, answered at once, would be heard ahead of the download, whose gems do not hold its price
// yet, and be taken back by it. So nothing leaves until the download is heard; nor, once the login is
// gone, does a download never heard hold the next login's queue.
TEST_F(EventOperationsTest, NothingLeavesWhileTheAccountDownloadIsOnItsWay)
{
    auto& client = NetworkClient::instance();
    service.account = accountAnswer();
    const int gemsInDownload = 12;
    const int price = 6;
    service.slowSeconds = 6;
    // Asked as the loading scene asks, every few seconds until the first answer, which alone counts.
    bool loaded = false;
    auto ask = [&] {
        NetworkHelper::GetAccountDetails([&] { loaded = true; }, nullptr, [&] { return !loaded; });
    };
    ask();
    playSeconds(1);
    service.slowSeconds = 0;
    client.AddToQueue(chestUnlockPaying(price));
    playSeconds(3);
    EXPECT_TRUE(service.sent.empty()) << "the purchase waits for the download";
    ask();
    settleQueue();
    ASSERT_TRUE(loaded);
    playSeconds(3);
    EXPECT_EQ(service.sentKeys(), std::vector<std::string>{"ChestUnlock"});
    EXPECT_EQ(Globals::gem(), gemsInDownload - price) << "the price is paid after the download";

    service.slowSeconds = 3600;
    NetworkHelper::GetAccountDetails(nullptr, nullptr);
    playFrames(2);
    client.disconnect();
    client.setConnected();
    service.slowSeconds = 0;
    client.AddToQueue(chestUnlockPaying(price));
    settleQueue();
    EXPECT_EQ(service.sent.size(), 2u) << "the download of a login gone holds nothing";
}

TEST_F(EventOperationsTest, ABrokenAccountDownloadChangesNothingAndIsReported)
{
    service.account = accountAnswer();
    NetworkHelper::GetAccountDetails(nullptr, nullptr);
    playFrames(2);
    for (const char* missing : {"Slots", "PerkPoints", "Gold"}) {
        service.account = accountAnswer();
        service.account.scriptData.erase(missing);
        service.account.scriptData["Stage"] = 99;
        std::string error;
        NetworkHelper::GetAccountDetails(nullptr, [&](const std::string& e) { error = e; });
        playFrames(2);
        EXPECT_FALSE(error.empty()) << missing;
        EXPECT_EQ(Globals::stage(), 7) << "nothing of a broken answer is applied, without " << missing;
    }
    settleQueue();
    std::size_t reports = 0;
    for (const auto& r : service.sent)
        reports += r.eventKey == "NotifyError";
    EXPECT_EQ(reports, 3u);
}

} // namespace

// A download asked just before the service went away is lost with the connection, and never heard:
// once the service is back, what waits leaves again.
TEST_F(EventOperationsTest, ADownloadLostInAnOutageHoldsNothingOnceTheServiceIsBack)
{
    service.account = accountAnswer();
    // Never heard: answered long after the test is over.
    service.slowSeconds = 100000;
    NetworkHelper::GetAccountDetails(nullptr, nullptr);
    playSeconds(3);
    service.slowSeconds = 0;
    service.down = true;
    playSeconds(3);
    service.down = false;
    NetworkClient::instance().AddToQueue(chestUnlockPaying(6));
    settleQueue();
    EXPECT_EQ(service.sentKeys(), std::vector<std::string>{"ChestUnlock"});
}
