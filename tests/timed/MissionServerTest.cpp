// Mission rewards on the server: rolled and kept by mission and span across a restart, paid once at
// the merge, replaced by a later roll of the same id, and refused for bad multipliers.

#include "ServerFixture.h"

#include "WireNumbers.h"

namespace servertest {
namespace {

// Rolls and merges go through the same wire events the game sends, so each test sees only what the
// answers and the account show.
class MissionServerTest : public ServerTest
{
protected:
    // The multiplier travels as text, which lets a test send one that is no number at all.
    server::Answer roll(server::Server& s, int id, int span, int type, const std::string& mult)
    {
        return send(s, "GetMissionReward",
                    {{"MissionId", id}, {"Span", span}, {"RewardType", type}, {"Mult", mult}});
    }
    server::Answer merge(server::Server& s, int id, int span)
    {
        return send(s, "MergeMissionReward", {{"MissionId", id}, {"Span", span}});
    }
    double gold(server::Server& s) { return *rules::parseNumberText(details(s)["Gold"].get<std::string>()); }
};

TEST_F(MissionServerTest, ARewardIsKeptAcrossARestartAndPaidOnce)
{
    // Both outlive the block below, whose end destroys the first server; the second one must pay
    // from what was kept.
    Record item;
    double before = 0;
    {
        auto s = openLoggedIn();
        before = gold(*s);
        server::Answer answer = roll(*s, 3, 1, 0, "2");
        ASSERT_FALSE(answer.failed()) << answer.scriptData.dump();
        item = answer.scriptData["Gold"];
    }
    auto s = openLoggedIn();
    ASSERT_FALSE(merge(*s, 3, 1).failed());
    // The amount comes from the answer given before the restart, so a reward rolled afresh at the
    // merge would show here.
    EXPECT_DOUBLE_EQ(gold(*s), before + *rules::parseNumberText(item["Amount"].get<std::string>()));
    EXPECT_EQ(errorCode(merge(*s, 3, 1)), "NotAllowed");
    // Read again after the refusal: a second merge must not add the amount twice.
    EXPECT_DOUBLE_EQ(gold(*s), before + *rules::parseNumberText(item["Amount"].get<std::string>()));
}

TEST_F(MissionServerTest, ALaterRollReplacesTheKeptOneAndSpansAreApart)
{
    auto s = openLoggedIn();
    ASSERT_FALSE(roll(*s, 5, 0, 4, "1").failed());
    ASSERT_FALSE(roll(*s, 5, 0, 4, "3").failed());
    ASSERT_FALSE(roll(*s, 5, 2, 4, "1").failed());
    int gems = s->accountDetails().balances["Gems"].get<int>();
    ASSERT_FALSE(merge(*s, 5, 0).failed());
    // The 15 gems are the roll at 3 alone: the roll at 1 it replaced adds nothing, and span 2's
    // still waits for its own merge.
    EXPECT_EQ(s->accountDetails().balances["Gems"].get<int>(), gems + 15);
    EXPECT_EQ(errorCode(merge(*s, 5, 0)), "NotAllowed");
    EXPECT_FALSE(merge(*s, 5, 2).failed());
}

TEST_F(MissionServerTest, RunesTakeTheirIdAtTheMergeAndBadMultipliersAreRefused)
{
    auto s = openLoggedIn();
    server::Answer rune = roll(*s, 7, 0, 5, "27");
    ASSERT_FALSE(rune.failed()) << rune.scriptData.dump();
    EXPECT_EQ(rune.scriptData["Rune"]["Rarity"], "epic");
    server::Answer merged = merge(*s, 7, 0);
    ASSERT_TRUE(merged.scriptData["Id"].is_string());
    EXPECT_EQ(s->view()["runes"], 1);

    // For type 5, 27 passed above while 24 and 29, on either side of it, fail; type 0 fails on
    // 100, on zero and on text that is no number.
    const std::pair<int, const char*> bad[] = {{5, "24"}, {5, "29"}, {0, "100"}, {0, "0"}, {0, "many"}};
    for (auto [type, mult] : bad)
        EXPECT_TRUE(roll(*s, 1, 0, type, mult).failed()) << type << " " << mult;
}

} // namespace
} // namespace servertest
