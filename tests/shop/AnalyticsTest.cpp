// Analytics: the local file holds one line per event with the event's record and the base record,
// the play time and the time since the last store purchase follow the saved figures, and the file
// starts again past its cap; a pack tapped in either popup is reported as the shop's tap.

#include "AnalyticsManager.h"
#include "AppServices.h"
#include "Clocks.h"
#include "GameServices.h"
#include "Globals.h"
#include "LocalAnalytics.h"
#include "NotEnoughGemsPopup.h"
#include "PacksPanelScript.h"
#include "SavingSystem.h"
#include "ShopPopup.h"

#include "../frame/TempPreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

class AnalyticsTest : public ::testing::Test
{
protected:
    AnalyticsTest()
        : file(std::filesystem::temp_directory_path() /
               ("brindlemark-analytics-" + std::to_string(::getpid()) + ".jsonl")),
          analytics(file), app([] { return true; }, false)
    {
        std::filesystem::remove(file);
        engine::Clocks::install(&clocks);
        GameServices::install({&app, &prefs.prefs(), nullptr, nullptr, &analytics});
        Globals::setUserProperties({});
        AnalyticsManager::Create();
        analytics.initialize("test");
        // The play time counts from now, whatever earlier tests of the process have added.
        AnalyticsManager::SetTotalTimeInGame();
        SavingSystem::SaveFloat("TotalTimeInGame", 0);
    }
    ~AnalyticsTest() override
    {
        GameServices::install({});
        engine::Clocks::install(nullptr);
        std::filesystem::remove(file);
    }
    std::vector<Json> events() const
    {
        std::vector<Json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }

    std::filesystem::path file;
    TempPreferences prefs;
    engine::ManualClocks clocks;
    platform::LocalAnalytics analytics;
    platform::DesktopAppServices app;
};

TEST_F(AnalyticsTest, EveryEventCarriesItsRecordAndTheBaseRecord)
{
    AnalyticsManager::SendRegisterEvent();
    AnalyticsManager::SendTutorialEvent("started", "02_chest_and_relics");
    Globals::userProperties().eclipseProperties.action = "open";
    AnalyticsManager::SendEclipseEvent();
    Globals::userProperties().purchaseProperties.item_id = "speedup.chest.rare";
    AnalyticsManager::SendPurchaseEvent();
    AnalyticsManager::SendIAPEvent();
    AnalyticsManager::SendOpenShopEvent();
    AnalyticsManager::SendAdEvent();
    AnalyticsManager::SendSessionEvent();

    std::vector<Json> lines = events();
    ASSERT_EQ(lines.size(), 8u);
    std::vector<std::string> names;
    for (const Json& line : lines)
        names.push_back(line["event"]);
    EXPECT_EQ(names, (std::vector<std::string>{"register", "tutorial", "eclipse", "purchase_item",
                                               "purchase_iap", "open_iap_shop", "ads", "session"}));
    // "register" is the base record alone; the others add their own keys in front of it.
    const Json& registered = lines[0]["properties"];
    const Json& tutorial = lines[1]["properties"];
    EXPECT_EQ(tutorial.size(), registered.size() + 2);
    EXPECT_EQ(tutorial["action"], "started");
    EXPECT_EQ(tutorial["tutorial_id"], "02_chest_and_relics");
    EXPECT_EQ(tutorial.begin().key(), "action");
    EXPECT_TRUE(tutorial.contains("balance_gold"));
    EXPECT_EQ(lines[2]["properties"]["action"], "open");
    EXPECT_EQ(lines[3]["properties"]["item_id"], "speedup.chest.rare");
    // A text never filled is sent as null.
    EXPECT_TRUE(lines[3]["properties"]["relic_type"].is_null());
    EXPECT_FALSE(tutorial["timestamp"].is_null());
    EXPECT_EQ(tutorial["register_time"], registered["register_time"]);
}

TEST_F(AnalyticsTest, PlayTimeAndTheTimeSinceTheLastStorePurchase)
{
    clocks.advance(90'000);
    AnalyticsManager::SendPurchaseEvent();
    Json before = events().back()["properties"];
    EXPECT_EQ(before["point_in_lifetime"], 1);
    EXPECT_EQ(before["total_time_since_last_purchase"], 0.0);

    AnalyticsManager::SendIAPEvent();
    EXPECT_EQ(events().back()["properties"]["total_time_since_last_purchase"], 0.0);
    clocks.advance(600);
    AnalyticsManager::SendPurchaseEvent();
    EXPECT_NEAR(events().back()["properties"]["total_time_since_last_purchase"].get<double>(), 600, 1);
    EXPECT_NEAR(SavingSystem::LoadFloat("TotalTimeInGame", 0), 90'600, 1);
}

TEST(LocalAnalyticsTest, TheFileStartsAgainPastItsCapAndKeepsThePreviousOne)
{
    auto file =
        std::filesystem::temp_directory_path() / ("brindlemark-cap-" + std::to_string(::getpid()) + ".jsonl");
    auto previous = file;
    previous += ".1";
    std::filesystem::remove(file);
    std::filesystem::remove(previous);
    platform::LocalAnalytics analytics(file, 200);
    // Nothing is logged before the service is initialised.
    analytics.logEvent("early", Json::object());
    EXPECT_FALSE(std::filesystem::exists(file));
    analytics.initialize("key");
    for (int i = 0; i < 20; ++i)
        analytics.logEvent("tick", Json{{"n", i}});
    EXPECT_TRUE(std::filesystem::exists(previous));
    EXPECT_LE(std::filesystem::file_size(file), 200u + 64u);
    std::filesystem::remove(file);
    std::filesystem::remove(previous);
}

// A purchase names no relic and no crystals unless it fills them: those fields go out empty, not as
// never filled, and nothing of the purchase before stays.
TEST_F(AnalyticsTest, APurchaseSendsNoRelicAndNoCrystalsAsEmptyTexts)
{
    auto& before = Globals::userProperties().purchaseProperties;
    before.relic_type = "Arthur_Bronze";
    before.relic_amount = 3;
    auto& purchase = AnalyticsManager::NewPurchase();
    purchase.item_id = "vendor.drop";
    AnalyticsManager::SendPurchaseEvent();
    Json sent = events().back()["properties"];
    EXPECT_EQ(sent["item_id"], "vendor.drop");
    EXPECT_EQ(sent["relic_amount"], 0);
    for (const char* key : {"relic_type", "crystal_type", "crystal_amount"})
        EXPECT_EQ(sent[key], "") << key;

    before.relic_type = "Arthur_Bronze";
    AnalyticsManager::SendPurchaseEvent("rune.upgrade.Ares.2", "rune.upgrade", "Gold", 120);
    sent = events().back()["properties"];
    EXPECT_EQ(sent["item_id"], "rune.upgrade.Ares.2");
    EXPECT_EQ(sent["item_category"], "rune.upgrade");
    EXPECT_EQ(sent["virtual_currency"], "Gold");
    EXPECT_EQ(sent["virtual_amount"], 120);
    EXPECT_EQ(sent["item_quantity_received"], 0);
    EXPECT_EQ(sent["relic_type"], "");
}

// The gem packs popup opens under its own name, but a pack tapped there or in the shortage popup
// is bought as the shop's packs tab buys it, and reported as that tab's tap.
TEST_F(AnalyticsTest, APackTappedInAPopupIsReportedAsTheShopsTap)
{
    ShopPopup packs;
    NotEnoughGemsPopup shortage;
    const std::function<void()> taps[] = {
        [&] { packs.purchaseGemPack(PacksPanelScript::bonusCardId); },
        [&] { shortage.purchaseGemPack(PacksPanelScript::bonusCardId); },
    };
    for (const auto& tap : taps) {
        tap();
        const Json sent = events().back();
        EXPECT_EQ(sent["event"], "open_iap_shop");
        EXPECT_EQ(sent["properties"]["action"], "tapped_iap");
        EXPECT_EQ(sent["properties"]["tapped_iap"], "iap_7");
        EXPECT_EQ(sent["properties"]["ui_element"], "shop_main_menu");
    }
}

} // namespace
