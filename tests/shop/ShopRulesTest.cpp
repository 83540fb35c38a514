// The shop's game-side rules: how pack cards write amounts, which packs a shortage offers, the
// struck-through price of a bundle, the shop record's reading, and when the special offer opens by
// itself, and how a vendor's drop card shows its loot.

#include "ChestsWindow.h"
#include "ConfigParser.h"
#include "EventResults.h"
#include "GemPackItems.h"
#include "Localizer.h"
#include "NotEnoughGemsPopup.h"
#include "PacksPanelScript.h"
#include "ShopData.h"
#include "SpecialOfferTip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Cards keep the order of the pairs, so a card's place in the list is the index the tests below
// pass and expect. The type is built from the gems, 80 giving "gems_80". No price is set here: a
// test that compares prices fills them in itself.
ShopData packs(std::vector<std::pair<int, std::string>> cards)
{
    ShopData shop;
    for (auto& [gems, label] : cards) {
        ShopData::GemCard card;
        card.gems = gems;
        card.label = label;
        card.type = "gems_" + std::to_string(gems);
        shop.gem_cards.push_back(card);
    }
    return shop;
}

// The form changes at exactly 20: 19 still takes an x, 20 does not. Only one space goes in, before
// the last three digits and from five digits on, so 1200 stays whole and a million reads "1000
// 000".
TEST(PackCardTest, AmountsReadAsMultipliersBelowTwentyAndSplitTheirThousands)
{
    EXPECT_EQ(GemPackItems::amountText(19), "x19");
    EXPECT_EQ(GemPackItems::amountText(1.25), "x1.25");
    EXPECT_EQ(GemPackItems::amountText(20), "20");
    EXPECT_EQ(GemPackItems::amountText(1200), "1200");
    EXPECT_EQ(GemPackItems::amountText(12500), "12 500");
    EXPECT_EQ(GemPackItems::amountText(1000000), "1000 000");
    // The number is read out of a price text that carries its currency, and a sale product maps
    // back to the plain one by losing its "_sale" ending.
    EXPECT_DOUBLE_EQ(GemPackItems::priceValue("4.99 USD"), 4.99);
    EXPECT_EQ(GemPackItems::baseProductId("gems_chest_sale"), "gems_chest");
}

TEST(PackCardTest, APackWithMoreGemsStrikesThroughWhatItHeldBefore)
{
    // The percentage comes from the label alone: 1000 / 1.20 = 833.33, shown as 833.
    ShopData shop = packs({{1000, "20% MORE"}});
    QVariantMap card = GemPackItems::packCard(shop, 0);
    // Without the gems before, they are what the twenty percent were added to.
    EXPECT_EQ(card["oldAmount"].toString(), "833");
    EXPECT_EQ(card["newAmount"].toString(), "1000");
    EXPECT_TRUE(card["regularAmount"].toString().isEmpty());
    // A stated earlier amount wins over the derived one, so 800 replaces 833 though the label
    // still says 20%.
    shop.gem_cards[0].original_gems = 800;
    EXPECT_EQ(GemPackItems::packCard(shop, 0)["oldAmount"].toString(), "800");
}

TEST(PackCardTest, ItsBannerSpeaksThePlayersLanguage)
{
    // The localizer is one shared instance. The number in each banner comes from the card's own
    // label and fills %1, while the words MORE and OFF decide which translated text is used.
    engine::Localizer::instance().setLabels({{QStringLiteral("shop.pack.more"), QStringLiteral("%1% MEHR")},
                                             {QStringLiteral("vendor.off"), QStringLiteral("%1% RABATT")}});
    const ShopData shop = packs({{1000, "20% MORE"}, {2500, "25% OFF"}});
    EXPECT_EQ(GemPackItems::packCard(shop, 0)["banner"].toString(), "20% MEHR");
    EXPECT_EQ(GemPackItems::packCard(shop, 1)["banner"].toString(), "25% RABATT");
    // Without this, later tests in the same run would read the German words.
    engine::Localizer::instance().setLabels({});
}

TEST(PackCardTest, TheBonusCardNamesWhatItGives)
{
    // Rows as the bonus table has them: a gold and a mana multiplier, then a chest.
    for (const char* kind : {"gold", "mana", "chest"})
        ConfigParser::shopBonuses.add({std::to_string(ConfigParser::shopBonuses.size() + 1), "gems_handful",
                                       "1", "1.25", "1", std::string("shop.bonus.") + kind, "", "{PRICE_0}"});
    // Cards are numbered from 1, not 0. The rows above take their ids from the table's size, so 1
    // to 3 match gold, mana and chest only if the table was empty at the start.
    EXPECT_EQ(PacksPanelScript::bonusCardOf(1, false)["kind"], "gold");
    EXPECT_EQ(PacksPanelScript::bonusCardOf(2, true)["kind"], "mana");
    EXPECT_EQ(PacksPanelScript::bonusCardOf(3, false)["kind"], "chest");
    // Past the table the card stays a plain purchase bonus.
    EXPECT_FALSE(PacksPanelScript::bonusCardOf(4, false).contains("kind"));
    // The bonus table belongs to ConfigParser and not to this test, so it must not be left holding
    // these three rows.
    ConfigParser::Restart();
}

TEST(NotEnoughGemsTest, AShortageOffersTheSmallestPacksThatCoverIt)
{
    // A label makes a card an offer, an empty one a regular pack: indexes 3 and 4 are offers, 0 to
    // 2 regular. Prices below follow the same order, so a card added here needs one there too.
    ShopData shop = packs({{80, ""}, {500, ""}, {1200, ""}, {550, "10% MORE"}, {2500, "25% OFF"}});
    const float prices[] = {0.99f, 4.99f, 9.99f, 4.99f, 14.99f};
    for (std::size_t i = 0; i < shop.gem_cards.size(); ++i)
        shop.gem_cards[i].price = prices[i];
    // The main one, in green: the cheaper that covers the shortage, else the one with more gems.
    struct Case
    {
        const char* what;
        int missing;
        // Indexes into gem_cards, not amounts of gems.
        int offer, regular, main;
    };
    // For 120 missing, offer 3 (550 gems) and regular 1 (500) both cover it at 4.99, so the larger
    // wins. For 0 missing, regular 0 at 0.99 beats offer 3 at 4.99. For 2000, regular 2 holds only
    // 1200, which leaves offer 4 with its 2500.
    const Case cases[] = {
        {"the smallest of each kind above the shortage; at one price the more gems", 120, 3, 1, 3},
        {"a shortage above every pack takes the largest ones", 9000, 4, 2, 4},
        {"no shortage at all takes the smallest, the cheaper first", 0, 3, 0, 0},
        {"only the offer covers it: the largest plain pack", 2000, 4, 2, 4},
    };
    for (const Case& c : cases) {
        auto [offer, regular] = NotEnoughGemsPopup::chooseOffers(shop, c.missing);
        EXPECT_EQ(offer, c.offer) << c.what;
        EXPECT_EQ(regular, c.regular) << c.what;
        EXPECT_EQ(NotEnoughGemsPopup::mainOffer(shop, offer, regular, c.missing), c.main) << c.what;
    }
    // An index of -1 means there is no card of that kind.
    EXPECT_EQ(NotEnoughGemsPopup::mainOffer(shop, -1, 2, 100), 2) << "a single card is the main one";
}

TEST(BundleTest, TheStruckThroughPriceEndsJustBelowTheMultipliedOne)
{
    EXPECT_NEAR(PacksPanelScript::originalBundlePrice(24.95, 5), 124.99, 1e-9);
    EXPECT_NEAR(PacksPanelScript::originalBundlePrice(2.00, 5), 9.99, 1e-9);
    EXPECT_NEAR(PacksPanelScript::originalBundlePrice(4.06, 5), 20.49, 1e-9);
}

TEST(ShopDataTest, TheRecordKeepsItsDefaultsForWhatTheAnswerLeavesOut)
{
    ShopData::Wire answer;
    answer.shop = nlohmann::ordered_json::parse(R"({
        "bundles": [{"type": "b", "price": 9.99, "background": "dark forest", "background_hero": "arthur2"}],
        "chest_cards": [{"id": 1, "gems": 12.5, "time_left": 77}],
        "gem_cards": [{"type": "p", "price": 1, "gems": 80}]
    })");
    answer.timeLeft = 77;
    // The hero is given twice in different spellings, so the check below can tell which source
    // wins: this list does, over the record's "arthur2".
    answer.bundles.push_back({"Arthur_02", "dark_forest", {}});
    ShopData shop = ShopData::fromWire(answer);
    // A section left out stays without a value, which differs from a section that is present but
    // empty.
    EXPECT_FALSE(shop.slot_cards.has_value());
    EXPECT_FALSE(shop.drop_cards.has_value());
    EXPECT_FALSE(shop.essential_cards.has_value());
    EXPECT_EQ(shop.time_left, 77);
    EXPECT_FALSE(shop.chest_cards[0].bought.value_or(false));
    ASSERT_EQ(shop.bundles.size(), 1u);
    EXPECT_EQ(shop.bundles[0].background_hero, "Arthur_02");
    EXPECT_TRUE(shop.bundles[0].active);
    // NaN marks a multiplier that was not sent. It never equals itself, so an equality check could
    // not find it.
    EXPECT_TRUE(std::isnan(shop.bundles[0].price_multiplier));
    EXPECT_EQ(shop.gem_cards[0].gems, 80);

    // Leaving a field out is tolerated, a value of the wrong type is not: the reading throws
    // instead of falling back to a default.
    answer.shop = nlohmann::ordered_json::parse(R"({"gem_cards": [{"gems": "many"}]})");
    EXPECT_ANY_THROW(ShopData::fromWire(answer));
}

TEST(SpecialOfferTest, ItOpensByItselfThreeTimesADayAnHourApart)
{
    // Times are counted in ticks, ten million to the second.
    constexpr std::int64_t hour = 3600LL * 10'000'000;
    const std::int64_t now = 638'000'000'000'000'000LL;
    struct Case
    {
        const char* what;
        std::int64_t last;
        int today, savedDay, savedCount;
        bool open, counted;
        int count;
    };
    // The hour's gap counts from the last time: one minute (600,000,000 ticks) short of it blocks
    // the attempt, and so does a last time lying in the future. Once the gap is met, the saved
    // count goes up by one, 3 to 4, and anything above three stays closed. On another day the
    // saved 3 is dropped and the count is 1.
    const Case cases[] = {
        {"the first time ever", 0, 5, 0, 0, true, true, 1},
        {"the fourth attempt of a day only counts", now - 2 * hour, 5, 5, 3, false, true, 4},
        {"59 minutes after the last does not even count", now - hour + 600'000'000, 5, 5, 1, false, false, 0},
        {"a clock set back blocks it", now + 5 * hour, 5, 5, 1, false, false, 0},
        {"a new day starts the count again", now - 20 * hour, 6, 5, 3, true, true, 1},
    };
    for (const Case& c : cases) {
        auto openings = SpecialOfferTip::decide(now, c.last, c.today, c.savedDay, c.savedCount);
        EXPECT_EQ(openings.open, c.open) << c.what;
        EXPECT_EQ(openings.counted, c.counted) << c.what;
        // Rows that do not count carry a 0 only as filler, so their count is not compared.
        if (c.counted) {
            EXPECT_EQ(openings.count, c.count) << c.what;
        }
    }
}

TEST(SpecialOfferTest, TheFrameFollowsTheHeroAndTheBouncesSlowDownToALimit)
{
    auto [light, colour] = SpecialOfferTip::frameOf("Drogo_02");
    EXPECT_TRUE(light);
    EXPECT_EQ(colour, QColor(171, 117, 0));
    auto [merlinLight, merlin] = SpecialOfferTip::frameOf("Merlin_02");
    EXPECT_FALSE(merlinLight);
    EXPECT_EQ(merlin, QColor(147, 1, 138));
    EXPECT_EQ(SpecialOfferTip::frameOf("Arthur_01").second, QColor(3, 27, 128));

    // After 64 steps the interval must have reached a value that maps to itself. The check for
    // more than zero is needed because an interval stuck at 0 would pass the last one.
    int interval = 5;
    for (int bounce = 0; bounce < 64; ++bounce)
        interval = SpecialOfferTip::nextInterval(interval);
    EXPECT_GT(interval, 0);
    EXPECT_EQ(SpecialOfferTip::nextInterval(interval), interval);
}

} // namespace

namespace {

// The item's name and its loot are passed separately, so the caller must keep them in step. The
// pointer is shared: a test can use the same loot for several cards.
template <class Item>
ShopData::DropCard dropCard(const std::string& item, std::shared_ptr<Item> loot)
{
    ShopData::DropCard card;
    card.item = item;
    card.realLoot = std::move(loot);
    return card;
}

} // namespace

TEST(VendorCardTest, ADropCardShowsItsLootByKind)
{
    auto rune = std::make_shared<OfflineBonusesData::Rune>();
    rune->Rarity = "rare";
    const ChestsWindow::DropLook runeLook = ChestsWindow::dropLook(dropCard("Rune", rune));
    EXPECT_EQ(runeLook.name, "Rune.rare");
    // The category is the rarity, then the kind's own key: "rare" and "rune.rare". Relics put the
    // hero in the rarity's place, and mana, which has no rarity, counts as common.
    EXPECT_EQ(runeLook.category, "rare.rune.rare") << "words of the game, whatever the language";
    EXPECT_TRUE(runeLook.value.isEmpty());

    auto relics = std::make_shared<OfflineBonusesData::Relics>();
    relics->HeroType = "Celeste";
    relics->setAmount("25");
    const ChestsWindow::DropLook relicsLook = ChestsWindow::dropLook(dropCard("Relics", relics));
    // A relics card names its hero where others name their rarity.
    EXPECT_EQ(relicsLook.rarity, "CELESTE");
    EXPECT_EQ(relicsLook.value, "x25");
    EXPECT_EQ(relicsLook.category, "celeste.relics");
    EXPECT_EQ(relicsLook.art, "items/Relics_Bronze_Celeste.svg") << "the hero's own relics";
    // In the player's language, by the hero's name and not the kind's.
    engine::Localizer::instance().setLabels(
        {{QStringLiteral("heroes.celeste.name"), QStringLiteral("Селеста")}});
    // Capitals are made after the translation, so they must work for Cyrillic letters too.
    EXPECT_EQ(ChestsWindow::dropLook(dropCard("Relics", relics)).rarity, QStringLiteral("СЕЛЕСТА"));
    engine::Localizer::instance().setLabels({});

    auto mana = std::make_shared<OfflineBonusesData::Mana>();
    mana->setAmount("821");
    const ChestsWindow::DropLook manaLook = ChestsWindow::dropLook(dropCard("Mana", mana));
    EXPECT_EQ(manaLook.name, "Mana");
    EXPECT_EQ(manaLook.value, "821");
    EXPECT_EQ(manaLook.category, "common.mana");
    EXPECT_TRUE(manaLook.tint.isEmpty());
}

TEST(VendorCardTest, TheRarityWordAgreesWithTheDropItNames)
{
    auto mana = std::make_shared<OfflineBonusesData::Mana>();
    auto rune = std::make_shared<OfflineBonusesData::Rune>();
    rune->Rarity = "rare";
    auto gold = std::make_shared<OfflineBonusesData::Gold>();
    // Mana and a rune have words of their own; gold has none here and takes the chest's.
    engine::Localizer::instance().setLabels(
        {{QStringLiteral("chests.rarity.common"), QStringLiteral("Обычный")},
         {QStringLiteral("chests.rarity.rare"), QStringLiteral("Редкий")},
         {QStringLiteral("vendor.drop.rarity.mana.common"), QStringLiteral("Обычная")},
         {QStringLiteral("vendor.drop.rarity.rune.rare"), QStringLiteral("Редкая")}});
    // The key of the kind and rarity is tried first, here vendor.drop.rarity.mana.common. Gold has
    // no such label and falls back to chests.rarity.common, which gives the masculine form.
    EXPECT_EQ(ChestsWindow::dropLook(dropCard("Mana", mana)).rarity, QStringLiteral("ОБЫЧНАЯ"));
    EXPECT_EQ(ChestsWindow::dropLook(dropCard("Rune", rune)).rarity, QStringLiteral("РЕДКАЯ"));
    EXPECT_EQ(ChestsWindow::dropLook(dropCard("Gold", gold)).rarity, QStringLiteral("ОБЫЧНЫЙ"));
    engine::Localizer::instance().setLabels({});
}
