/*
 * Checks the JSON that UserProperties builds for analytics and for saving. The tests fill the
 * records directly, turn them into JSON and look at key order, at how unset values appear, and at
 * whether a save read back gives the same JSON.
 */
#include "UserProperties.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> keysOf(const analytics::Json& json)
{
    // Keys come in iteration order, so the position checks below rely on a Json type that keeps
    // insertion order.
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

} // namespace

TEST(AnalyticsRecords, EventsCarryTheirRecordThenTheBaseKeysInDeclarationOrder)
{
    UserProperties p;
    const auto base = keysOf(p.registerProperties());
    ASSERT_EQ(base.size(), 52u);
    EXPECT_EQ(base.front(), "balance_gold");
    EXPECT_EQ(base[5], "balance_relics");
    EXPECT_EQ(base.back(), "utc_offset");

    const auto session = keysOf(p.eventProperties(p.sessionUserProperties));
    ASSERT_EQ(session.size(), 49u + 52u);
    EXPECT_EQ(session.front(), "time_since_last_session");
    // The session record's 49 keys take positions 0 to 48, so the base keys start at 49.
    EXPECT_EQ(session[48], "loading_time");
    EXPECT_EQ(session[49], "balance_gold");
}

TEST(AnalyticsRecords, AnUnsetTextIsNullAndAnEmptyOneStaysEmpty)
{
    UserProperties p;
    p.baseUserProperties.player_name = "";
    const auto json = p.registerProperties();
    // Nothing set player_id, so it is null and stays distinct from the empty text given to
    // player_name.
    EXPECT_TRUE(json.at("player_id").is_null());
    EXPECT_EQ(json.at("player_name"), "");
    EXPECT_EQ(json.at("balance_gold"), 0);
    EXPECT_EQ(json.at("payer_status"), false);
}

TEST(AnalyticsRecords, TheContainerComesBackFromItsSavedText)
{
    UserProperties p;
    p.baseUserProperties.player_id = "device-1";
    p.sessionUserProperties.total_mana_received = 12.5;
    p.otherStatsProperties.totalRelicsCollected = 7;
    p.adsProperties.ui_element = "";
    const auto saved = p.toJson();
    EXPECT_EQ(keysOf(saved).front(), "baseUserProperties");

    UserProperties back = UserProperties::fromJson(analytics::Json::parse(saved.dump()));
    EXPECT_EQ(back.baseUserProperties.player_id, "device-1");
    EXPECT_EQ(back.sessionUserProperties.total_mana_received, 12.5);
    EXPECT_EQ(back.otherStatsProperties.totalRelicsCollected, 7);
    EXPECT_EQ(back.adsProperties.ui_element, "");
    // Never set, provider must come back unset, unlike the empty ui_element.
    EXPECT_FALSE(back.adsProperties.provider.has_value());
    EXPECT_EQ(back.toJson(), saved);
}
