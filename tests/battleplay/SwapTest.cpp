// The swap of a hero for the partner of its slot, against a service that answers as told: the
// partner takes the place with the perks the answer brings, and a refusal or an answer that makes
// no hero brings the hero back as it was.

#include "ServedBattleFixture.h"
#include "TestClock.h"

#include "ActiveSkillsHandler.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "JourneyViews.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "PerksManager.h"
#include "PerksPanel.h"
#include "Rig.h"
#include "RigPart.h"
#include "Shop.h"

#include <functional>
#include <optional>

namespace {

using Record = platform::Record;

Record perkLevels(int firstLeft)
{
    Record levels = Record::array();
    for (int i = 0; i < PerksManager::StoredNodes; ++i)
        levels.push_back({{"Left", i == 0 ? firstLeft : 0}, {"Right", 0}});
    return levels;
}

bool shown(const Hero& hero)
{
    auto* rig = qobject_cast<engine::Rig*>(hero.node());
    return rig && rig->partCount() > 0 && rig->partAt(0)->isVisible();
}

class SwapTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        arthur = fieldArthur();
        PerksPanel::PerksModel().ParsePerks("Arthur", perkLevels(3));
    }
    // The service answers the swap so, and everything else with an empty success.
    void answerSwapWith(platform::ServiceAnswer swap)
    {
        service.answer = [swap](const platform::ServiceRequest& r) {
            return r.eventKey == "HeroSwap" ? swap : platform::ServiceAnswer{};
        };
    }
    int firstPerkPoints(const std::string& hero)
    {
        int left = 0;
        int right = 0;
        PerksPanel::PerksModel().GetPerksPairProgress(hero, 0, left, right);
        return left;
    }
    bool notified(const std::string& message)
    {
        return std::ranges::any_of(service.sent, [&](const platform::ServiceRequest& r) {
            return r.eventKey == "NotifyError" && r.attributes.dump().find(message) != std::string::npos;
        });
    }

    Hero* arthur = nullptr;
};

TEST_F(SwapTest, ATurnedDownSwapBringsTheHeroBackWithHisPerksAndLetsHimGoLater)
{
    struct Case
    {
        const char* what;
        platform::ServiceAnswer answer;
        const char* reported;
    };
    platform::ServiceAnswer refused;
    refused.error = Record{{"Code", "NotAllowed"}, {"Message", "no"}};
    platform::ServiceAnswer empty;
    empty.scriptData = Record{{"Hero", nullptr}};
    for (const Case& c : {Case{"a refusal", refused, "HeroSwap"},
                          Case{"an answer that makes no hero", empty, "HeroSwap.ParseHero"}}) {
        answerSwapWith(c.answer);
        arthur->Swap();
        EXPECT_TRUE(arthur->isSwapping()) << c.what;
        EXPECT_EQ(firstPerkPoints("Arthur"), 0)
            << c.what << ": the perks come off while the service is asked";
        playSeconds(2);
        EXPECT_FALSE(arthur->isSwapping()) << c.what;
        EXPECT_TRUE(shown(*arthur)) << c.what;
        EXPECT_EQ(firstPerkPoints("Arthur"), 3) << c.what << ": the perks are back";
        EXPECT_TRUE(notified(c.reported)) << c.what;
        ASSERT_EQ(Unit::playerHeroes.size(), 1u);
        EXPECT_EQ(Unit::playerHeroes.front().data(), arthur) << c.what;
        service.sent.clear();
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// The shop's answer as it prices the second charge slot, free here: a slot with no price yet is
// not bought.
void priceTheSecondChargeSlot()
{
    ShopData data;
    data.slot_cards.emplace();
    data.slot_cards->slots.skills.push_back({.id = 2, .gems = 0});
    Globals::setShopData(std::move(data));
}

// The service benches a hero or counts his new charge slot as it takes the request, and a slow
// answer leaves the game a while to send its state report meanwhile: a report that named him as
// the game still has him would be refused whole.
TEST_F(SwapTest, TheStateReportLeavesOutAHeroWhileAChangeOfHimIsAsked)
{
    auto reported = [] {
        const std::optional<Record> report = NetworkHelper::fillReport();
        std::vector<std::string> names;
        if (report)
            for (const Record& hero : report->at("Heroes"))
                names.push_back(hero.at("Type").get<std::string>());
        return names;
    };
    platform::ServiceAnswer refused;
    refused.error = Record{{"Code", "NotAllowed"}, {"Message", "no"}};
    struct Case
    {
        const char* what;
        std::function<void()> ask;
        platform::ServiceAnswer answer;
    };
    for (const Case& c : {Case{"a swap, refused", [this] { arthur->Swap(); }, refused},
                          Case{"a charge slot",
                               [] {
                                   priceTheSecondChargeSlot();
                                   Shop::BuySkillSlot(2, "Arthur", {}, {});
                               },
                               {}}}) {
        ASSERT_EQ(reported(), std::vector<std::string>{"Arthur"}) << c.what;
        service.silent = true;
        c.ask();
        playSeconds(1);
        EXPECT_TRUE(reported().empty()) << c.what << ": sent, unanswered";
        service.silent = false;
        for (const auto& answer : service.held)
            answer(c.answer);
        service.held.clear();
        playSeconds(2);
        EXPECT_EQ(reported(), std::vector<std::string>{"Arthur"}) << c.what << ": answered";
    }
    EXPECT_EQ(arthur->skillCasts, 2);
}

// A restart takes the scene and the shop with it, and the new one hears no answer to what the old
// one asked: the hero must not stay out of the reports for the rest of the run.
TEST_F(SwapTest, AChargeSlotAskedBeforeARestartLeavesNoHeroOutOfTheReports)
{
    service.silent = true;
    QQuickItem* shop = build("Node { Shop { notEnoughGemsPopup: null; popupScript: null } }");
    priceTheSecondChargeSlot();
    Shop::BuySkillSlot(2, "Arthur", {}, {});
    ASSERT_TRUE(Shop::chargeSlotAsked("Arthur"));
    engine::Loop::instance().destroyNow(shop);
    EXPECT_FALSE(Shop::chargeSlotAsked("Arthur"));
}

// A slow answer leaves the hero on the field a while after the service has benched him.
TEST_F(SwapTest, AHeroWhoseSwapIsAskedCastsNothing)
{
    service.silent = true;
    ActiveSkillsHandler skills;
    const int castsBefore = arthur->activeSkill()->castsRemaining;
    ASSERT_TRUE(arthur->activeSkill()->usable());
    arthur->Swap();
    skills.onActiveSkillClick(arthur->selectionSlot);
    playSeconds(2);
    EXPECT_EQ(arthur->activeSkill()->castsRemaining, castsBefore);
    EXPECT_FALSE(std::ranges::any_of(
        service.sent, [](const platform::ServiceRequest& r) { return r.eventKey == "ActiveSkillCast"; }));
}

TEST_F(SwapTest, ThePartnerTakesThePlaceWithThePerksOfTheAnswer)
{
    platform::ServiceAnswer swapped;
    Record atlas = {{"Type", "Atlas"},
                    {"Phase", 1},
                    {"StarLvl", 1},
                    {"ResetSkills", false},
                    {"PerkLevels", perkLevels(2)},
                    {"Runes", Record::array()}};
    Record skills = Record::array();
    for (int k = 0; k < 6; ++k)
        skills.push_back({{"Id", k}, {"Level", 0}, {"Countdown", 0}, {"Slots", Record::array({true})}});
    atlas["Skills"] = skills;
    swapped.scriptData = Record{{"Hero", atlas}};
    answerSwapWith(swapped);
    QPointer<Hero> leaving = arthur;
    arthur->phase = 2;
    arthur->Swap();
    playSeconds(2);
    EXPECT_TRUE(leaving.isNull()) << "the hero who left is gone";
    ASSERT_EQ(Unit::playerHeroes.size(), 1u);
    auto* coming = qobject_cast<Hero*>(Unit::playerHeroes.front().data());
    ASSERT_NE(coming, nullptr);
    EXPECT_EQ(coming->name(), "Atlas");
    EXPECT_TRUE(shown(*coming));
    EXPECT_FALSE(coming->isSwapping());
    EXPECT_EQ(firstPerkPoints("Atlas"), 2);
    EXPECT_EQ(Globals::heroes.at(1).at("Type"), "Atlas");
    EXPECT_FALSE(Globals::heroes.at(1).contains("Runes"));
    EXPECT_EQ(JourneyViews::portraitOf(Hero::typeOf("Arthur")).toStdString(), "portraits/arthur-2.svg")
        << "away on a journey, he is drawn in the tier he left the field with";
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SwapTest, AFallDuringTheLeavingClipShowsTheHeroAgain)
{
    auto* gesture = static_cast<Skill2*>(arthur->skill(1));
    gesture->swapping = true;
    arthur->animator->play("Teleport_Out");
    arthur->MakeInvisibe(true);
    arthur->invulnerable = false;
    arthur->dodge = 0;
    arthur->takeDamage(nullptr, arthur->Health() * 10, "Pure", false);
    EXPECT_FALSE(arthur->isSwapping());
    EXPECT_TRUE(shown(*arthur));
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
