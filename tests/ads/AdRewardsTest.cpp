// Ad offers and the rating gift on the server: an instant reward pays what was offered, once, also
// after its stage; a mana-drops offer boosts drops only while it runs; the gift is paid once.

#include "ServerFixture.h"

#include "WireNumbers.h"

namespace servertest {
namespace {

class AdRewardsTest : public ServerTest
{
protected:
    Record stageLoot(server::Server& s, int stage)
    {
        server::Answer answer = send(s, "GetEnemyStageLoot", {{"Stage", stage}});
        EXPECT_FALSE(answer.failed()) << answer.scriptData.dump();
        return answer.scriptData["EnemyStageLoot"];
    }
    // Walks stages from `first` until a bundle offers an ad with this label; its offer, with the
    // stage found on it under "Stage".
    Record findAd(server::Server& s, const std::string& label, int first = 2)
    {
        for (int stage = first; stage < first + 600; ++stage) {
            reach(s, stage);
            Record loot = stageLoot(s, stage);
            if (loot.contains("Ad") && loot["Ad"]["Label"] == label) {
                Record ad = loot["Ad"];
                ad["Stage"] = stage;
                return ad;
            }
        }
        ADD_FAILURE() << "no " << label << " offer";
        return Record::object();
    }
    server::Answer mergeReward(server::Server& s, const Record& reward)
    {
        return send(s, "MergeAdReward", {{"Reward", reward}});
    }
    double mana(server::Server& s) { return s.view()["mana"].get<double>(); }
    int gems(server::Server& s) { return s.view()["gems"].get<int>(); }
};

TEST_F(AdRewardsTest, AnInstantRewardPaysWhatWasOfferedOnceEvenAfterItsStage)
{
    auto s = openLoggedIn();
    Record ad = findAd(*s, "Gems");
    const Record reward = ad["Reward"];
    const int offered =
        static_cast<int>(*rules::parseNumberText(reward["Gems"]["Amount"].get<std::string>()));

    // The game says the drop was taken, and the stage moves on before the reward is merged.
    ASSERT_FALSE(send(*s, "MergeEnemyDropLoot", {{"Loot", "Ad"}}).failed());
    reach(*s, ad["Stage"].get<int>() + 1);
    stageLoot(*s, ad["Stage"].get<int>() + 1);

    const int before = gems(*s);
    // A larger amount than offered is no offer at all.
    Record inflated{{"Gems", {{"Amount", "9999"}}}};
    EXPECT_EQ(errorCode(mergeReward(*s, inflated)), "AdNotOffered");
    EXPECT_FALSE(mergeReward(*s, reward).failed());
    EXPECT_EQ(gems(*s), before + offered);
    EXPECT_EQ(errorCode(mergeReward(*s, reward)), "AdNotOffered") << "paid once";
    EXPECT_EQ(gems(*s), before + offered);
}

TEST_F(AdRewardsTest, ARelicRewardPaysItsHerosRelics)
{
    auto s = openLoggedIn();
    Record ad = findAd(*s, "Relics");
    Record reward = ad["Reward"];
    reward["Relics"]["HeroType"] = "Atlas";
    EXPECT_EQ(errorCode(mergeReward(*s, reward)), "AdNotOffered") << "another hero is another reward";
    const Record relics = details(*s)["Relics"];
    EXPECT_FALSE(mergeReward(*s, ad["Reward"]).failed());
    const std::string hero = ad["Reward"]["Relics"]["HeroType"].get<std::string>();
    const int amount = ad["Reward"]["Relics"]["Item"]["Amount"].get<int>();
    const Record after = details(*s)["Relics"];
    int gained = 0;
    for (const auto& [key, count] : after.items())
        gained += count.get<int>() - relics[key].get<int>();
    EXPECT_EQ(gained, amount) << hero;
}

TEST_F(AdRewardsTest, AManaBoostEndsWithItsOffer)
{
    auto s = openLoggedIn();
    Record ad = findAd(*s, "Mana drops");
    ASSERT_FALSE(send(*s, "MergeEnemyDropLoot", {{"Loot", "Ad"}}).failed());
    const int stage = ad["Stage"].get<int>();
    const double multiplier = ad["Multiplier"].get<double>();
    const std::int64_t runMs = ad["Duration"].get<std::int64_t>() * 1000;

    struct Case
    {
        std::int64_t atMs;
        double paidFactor;
    };
    // Inside the run, and just after its end (a drop still on its way), the boost pays; well after
    // the end it does not.
    for (const Case& c :
         {Case{runMs / 2, multiplier}, Case{runMs + 2000, multiplier}, Case{runMs + 60'000, 1}}) {
        wallMs = startMs + c.atMs;
        reach(*s, stage + 1);
        Record loot = stageLoot(*s, stage + 1);
        double offered = *rules::parseNumberText(loot["Mana"]["Amount"].get<std::string>());
        double before = mana(*s);
        ASSERT_FALSE(send(*s, "MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "2"}}).failed());
        EXPECT_DOUBLE_EQ(mana(*s) - before, offered * std::min(2.0, c.paidFactor)) << c.atMs;
        // The next case gets a fresh bundle.
        reach(*s, stage + 2);
        stageLoot(*s, stage + 2);
        reach(*s, stage + 1);
    }
}

TEST_F(AdRewardsTest, TheRatingGiftIsOneHundredGemsOnce)
{
    auto s = openLoggedIn();
    const int before = gems(*s);
    EXPECT_EQ(errorCode(send(*s, "GiveStuff", {{"Loot", "Gems"}, {"Amount", "1000"}})), "NotAllowed");
    EXPECT_EQ(errorCode(send(*s, "GiveStuff", {{"Loot", "Gold"}, {"Amount", "100"}})), "NotAllowed");
    EXPECT_FALSE(send(*s, "GiveStuff", {{"Loot", "Gems"}, {"Amount", "100"}}).failed());
    EXPECT_EQ(gems(*s), before + 100);
    EXPECT_EQ(errorCode(send(*s, "GiveStuff", {{"Loot", "Gems"}, {"Amount", "100"}})), "AlreadyCollected");
    s.reset();
    s = open();
    s->login();
    EXPECT_EQ(gems(*s), before + 100);
    EXPECT_EQ(errorCode(send(*s, "GiveStuff", {{"Loot", "Gems"}, {"Amount", "100"}})), "AlreadyCollected")
        << "the gift survives a restart";
}

} // namespace
} // namespace servertest
