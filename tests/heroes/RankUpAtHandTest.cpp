// The rank-up view and its payment stay open while other purchases are on their way: they draw the
// mana price against the mana those purchases leave, as the tap weighs it, and not against the
// balance the top bar shows; the rank-up's own mana on its way is still its own. Beyond the gem
// exchange's reach its gems button tells how much more mana opens it.

#include "ServedBattleFixture.h"

#include "Globals.h"
#include "HeldBalances.h"
#include "Hero.h"
#include "HeroesScreenParts.h"
#include "HeroesSelectionScript.h"
#include "Localizer.h"
#include "Shop.h"
#include "Skill.h"

namespace {

// Arthur's first rank-up: the mana of his first tier's second cell of ranks.
constexpr std::size_t firstRankManaCell = 32;
constexpr int arthur = 1;
// Each of the two gem quotes, the mana's and the relics', asks this many gems.
constexpr int gemQuote = 50;

class RankUpAtHandTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        buildPopupHost();
        Hero* hero = Hero::MakeHero("Arthur", 0, 1, {0, 0, -1, -1, -1, -1}, field);
        ASSERT_NE(hero, nullptr);
        Unit::playerHeroes = {hero};
        for (Skill* skill : hero->skills())
            while (skill && !skill->isMaxed)
                skill->levelUp(true, false);
        seatRoster({{{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 1}}}, {-1, arthur, -1, -1, -1, -1}, 1);
        HeroesSelectionScript::selectedHeroPosition = 1;
        Globals::setRelics({{"Arthur_Bronze", 1000}});
        price = HeroesScreenParts::propertyCell("Arthur_1", firstRankManaCell);
        ASSERT_GT(price, 0);
        HeldBalances::clear();
    }
    void TearDown() override
    {
        HeldBalances::clear();
        Unit::playerHeroes.clear();
        HeroesSelectionScript::ResetOnRestart();
        ServedBattleFixture::TearDown();
    }
    double price = 0;
};

TEST_F(RankUpAtHandTest, TheManaPriceIsDrawnAgainstTheManaAtHand)
{
    HeroesSelectionScript roster;
    Globals::setMana(price);
    ASSERT_FALSE(roster.rankUp()["manaShort"].toBool());
    ASSERT_TRUE(HeroesSelectionScript::RankUpAffordable(arthur));

    // A perk's or a building's mana on its way: one short of the price is left.
    const HeldBalances::Held held = HeldBalances::hold(rules::Currency::Mana, 1);
    roster.Rankup();
    EXPECT_TRUE(roster.rankUp()["manaShort"].toBool()) << "the view";
    EXPECT_TRUE(roster.payment()["manaShort"].toBool()) << "the payment";
    EXPECT_FALSE(roster.payment()["enough"].toBool());
    EXPECT_FALSE(HeroesSelectionScript::RankUpAffordable(arthur)) << "the badge";

    // Let go, the whole price is at hand again.
    HeldBalances::release(held);
    EXPECT_FALSE(roster.rankUp()["manaShort"].toBool());
    EXPECT_TRUE(roster.payment()["enough"].toBool());
}

TEST_F(RankUpAtHandTest, TheRankUpsOwnManaOnItsWayIsNotDrawnShort)
{
    HeroesSelectionScript roster;
    Globals::setMana(price);
    service.silent = true;
    roster.Rankup();
    roster.OnResourcesButtonClick();
    settleQueue();
    ASSERT_TRUE(roster.payment()["busy"].toBool()) << "the rank-up is on its way";
    EXPECT_EQ(HeldBalances::atHand(rules::Currency::Mana), 0) << "for any other purchase";
    EXPECT_FALSE(roster.rankUp()["manaShort"].toBool());
    EXPECT_FALSE(roster.payment()["manaShort"].toBool());
}

TEST_F(RankUpAtHandTest, TheRankUpsOwnGemsOnTheirWayAreNotDrawnShort)
{
    service.answer = [](const platform::ServiceRequest& request) {
        platform::ServiceAnswer answer;
        if (request.eventKey == "ExchangeGetPrice") answer.scriptData = {{"Response", {{"Gems", gemQuote}}}};
        return answer;
    };
    HeroesSelectionScript roster;
    // Mana collected once puts the price within the gem exchange's reach.
    Globals::setMana(price);
    Globals::setGem(2 * gemQuote);
    roster.Rankup();
    settleQueue();
    ASSERT_TRUE(roster.payment()["gemsReady"].toBool());
    ASSERT_FALSE(roster.payment()["gemsShort"].toBool());
    service.silent = true;
    roster.OnGemsButtonClick();
    settleQueue();
    ASSERT_TRUE(roster.payment()["busy"].toBool()) << "the rank-up is on its way";
    EXPECT_EQ(Shop::gemsAtHand(), 0) << "for any other purchase";
    EXPECT_FALSE(roster.payment()["gemsShort"].toBool());
}

// A rank-up on its way as the game scene is made again, refused only once the new scene's own
// rank-up is on its way: the late refusal leaves the new one's mana its own.
TEST_F(RankUpAtHandTest, ALateRefusalOfAGoneScenesRankUpLeavesTheNewOnesManaItsOwn)
{
    Globals::setMana(price);
    service.silent = true;
    {
        HeroesSelectionScript gone;
        gone.Rankup();
        gone.OnResourcesButtonClick();
        playSeconds(1);
        ASSERT_TRUE(gone.payment()["busy"].toBool());
    }
    // The new scene's roster, as its download seats it.
    HeroesSelectionScript::ResetOnRestart();
    HeldBalances::clear();
    seatRoster({{{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 1}}}, {-1, arthur, -1, -1, -1, -1}, 1);
    HeroesSelectionScript::selectedHeroPosition = 1;
    HeroesSelectionScript roster;
    roster.Rankup();
    roster.OnResourcesButtonClick();
    playSeconds(1);
    ASSERT_TRUE(roster.payment()["busy"].toBool());
    ASSERT_FALSE(roster.payment()["manaShort"].toBool());
    const std::vector<std::string> sent = service.sentKeys();
    ASSERT_EQ(std::count(sent.begin(), sent.end(), "HeroRankUp"), 1)
        << "the gone scene's rank-up holds the queue";

    platform::ServiceAnswer refused;
    refused.scriptData = refusal("NotEnoughMana");
    service.held.back()(refused);
    service.held.clear();
    playFrames(1);
    EXPECT_FALSE(roster.payment()["manaShort"].toBool());
}

// Another hero's rank-up is weighed, on its badge, against what Arthur's on its way leaves.
TEST_F(RankUpAtHandTest, ARankUpsOwnManaOnItsWayIsNoOtherHerosToSpend)
{
    constexpr int borgia = 3;
    Hero* other = Hero::MakeHero("Borgia", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    ASSERT_NE(other, nullptr);
    Unit::playerHeroes.emplace_back(other);
    for (Skill* skill : other->skills())
        while (skill && !skill->isMaxed)
            skill->levelUp(true, false);
    Globals::heroes.push_back({{"Type", "Borgia"}, {"Phase", 1}, {"StarLvl", 1}});
    Globals::setRelics({{"Arthur_Bronze", 1000}, {"Borgia_Bronze", 1000}});
    const double otherPrice = HeroesScreenParts::propertyCell("Borgia_1", firstRankManaCell);
    ASSERT_GT(otherPrice, 1);
    // One short of Borgia's price is left once Arthur's is on its way.
    Globals::setMana(price + otherPrice - 1);
    ASSERT_TRUE(HeroesSelectionScript::RankUpAffordable(borgia));
    HeroesSelectionScript roster;
    service.silent = true;
    roster.Rankup();
    roster.OnResourcesButtonClick();
    settleQueue();
    ASSERT_TRUE(roster.payment()["busy"].toBool());
    EXPECT_FALSE(HeroesSelectionScript::RankUpAffordable(borgia));
}

} // namespace

// Beyond the gem exchange's reach the gems button says how much more mana opens it: what is still
// to collect before all the mana ever collected covers a sixth of the price, in whole mana.
struct ManaToCollect
{
    int stars;
    double collected;
    const char* shown;
};

class GemsUnlockTest : public RankUpAtHandTest, public testing::WithParamInterface<ManaToCollect>
{};

TEST_P(GemsUnlockTest, TheGemsButtonSaysHowMuchMoreManaOpensIt)
{
    const ManaToCollect& c = GetParam();
    seatRoster({{{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", c.stars}}}, {-1, arthur, -1, -1, -1, -1}, 1);
    const double collectedBefore = Globals::maxMana;
    Globals::maxMana = c.collected;
    engine::Localizer::instance().setLabels({{"heroes.gems.reach", "%1"}});
    const QVariantMap pay = HeroesSelectionScript().payment();
    engine::Localizer::instance().setLabels({});
    Globals::maxMana = collectedBefore;
    EXPECT_EQ(pay.value("gemsUnlock").toString().toStdString(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(ManaCollected, GemsUnlockTest,
                         testing::Values(
                             // A new game: nothing collected yet, and a first rank-up of 5 mana.
                             ManaToCollect{1, 0, "1"},
                             // The second rank-up's 1250 mana asks for 208.33 collected, of which 100 are.
                             ManaToCollect{2, 100, "109"},
                             // Within reach the exchange is asked for a gem price instead.
                             ManaToCollect{2, 208.34, ""}));
