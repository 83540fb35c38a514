/*
 * Feeds small JSON records to the readers of OfflineBonusesData and checks what the loot items
 * made from them report. Amounts are asked for as text, whatever type holds them inside. The
 * records change the spelling of members, leave some out or send null, to fix what each kind falls
 * back to. The later tests go on to what holds items: full chests, the bundle, ad offers and
 * progress.
 */
#include "OfflineBonusesData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using Json = nlohmann::ordered_json;
using Loot = OfflineBonusesData;

TEST(LootItems, EachKindReadsItsAmountAsItWasSent)
{
    // Balances stay text, whatever their length.
    const std::string huge = "123456789012345678901234567890";
    auto gold = Loot::readItem(Loot::LootKind::Gold, Json{{"Amount", huge}});
    // Thirty digits fit no built-in integer and are more than a double keeps, so equal text shows
    // that no number was made of it on the way.
    EXPECT_EQ(gold->Amount(), huge);
    EXPECT_EQ(gold->name(), "Gold");

    auto relics = Loot::readItem(Loot::LootKind::Relics,
                                 Json{{"HeroType", "Arthur"}, {"item", {{"rarity", "rare"}, {"amount", 4}}}});
    EXPECT_EQ(relics->Amount(), "4");
    EXPECT_EQ(std::static_pointer_cast<Loot::Relics>(relics)->HeroType, "Arthur");
    // Relics count in whole numbers: a fraction is refused, not cut down to 4.
    EXPECT_THROW(relics->setAmount("4.5"), std::invalid_argument);
    relics->setAmount("9");
    EXPECT_EQ(relics->Amount(), "9");

    auto crystals = std::static_pointer_cast<Loot::Crystals>(
        Loot::readItem(Loot::LootKind::Crystals, Json{{"Type", "crystal_3"}, {"Item", nullptr}}));
    // A null Item still gives a crystals object, but asking for its amount throws; it does not
    // read as zero.
    EXPECT_THROW(crystals->Amount(), std::logic_error);

    // A chest from a loot list has its rarity alone.
    auto chest =
        Loot::readItem(Loot::LootKind::Chest, Json{{"Rarity", "epic"}, {"Slots", Json::array({1, 2})}});
    // The two bare numbers in Slots are not counted as cards, and setAmount below does not change
    // the count either.
    EXPECT_EQ(chest->Amount(), "0");
    EXPECT_EQ(chest->name(), "Chest");
    chest->setAmount("5");
    EXPECT_EQ(chest->Amount(), "0");

    EXPECT_EQ(Loot::kindOf("Reroll"), Loot::LootKind::Reroll);
    EXPECT_EQ(Loot::kindOf("Potion"), std::nullopt);
}

TEST(LootItems, ARuneCountsByItsLowerCaseAmount)
{
    // A rune sent without an amount counts as one.
    EXPECT_EQ(Loot::readRune(Json{{"Id", "r1"}, {"Slot", 3}})->Amount(), "1");
    // Both spellings in one record: the count is the lower-case member.
    auto both = Loot::readRune(Json{{"Amount", "7"}, {"amount", 2}, {"Family", "ares"}});
    EXPECT_EQ(both->amount, 2);
    EXPECT_EQ(both->Family, "ares");
    // With the lower-case member absent, the upper-case one is used, and its text "3" becomes the
    // number 3.
    EXPECT_EQ(Loot::readRune(Json{{"Amount", "3"}})->amount, 3);
    auto rune = Loot::readRune(Json{
        {"Properties",
         Json::array({{{"Id", 4}, {"Definition", {{"Xstart", 0.5}}}, {"IdentifyCost", {{"Gems", 30}}}}})}});
    ASSERT_EQ(rune->Properties.size(), 1u);
    EXPECT_EQ(rune->Properties[0].Definition.Xstart, 0.5);
    EXPECT_EQ(rune->Properties[0].IdentifyCost.Gems, 30);
    // Unlike relics, which throw on a bad amount, a rune takes text that is no number as 0.
    rune->setAmount("many");
    EXPECT_EQ(rune->Amount(), "0");
}

TEST(LootItems, AFullChestHasACardForEachKnownSlot)
{
    Json record{{"Rarity", "rare"},
                {"Slots", Json::array({{{"Gold", {{"Amount", "500"}}}},
                                       {{"Relics", {{"HeroType", "Atlas"}, {"Item", {{"Amount", 2}}}}}},
                                       {{"Potion", {{"Amount", "1"}}}},
                                       {{"Rune", {{"Id", "x"}}}}})}};
    auto chest = Loot::readFullChest(record);
    // Four slots are sent, but Potion is no known kind and is dropped. That leaves three cards,
    // and the rune moves up from index 3 to index 2.
    EXPECT_EQ(chest->Amount(), "3");
    ASSERT_EQ(chest->Slots.size(), 3u);
    EXPECT_EQ(chest->Slots[0]->name(), "Gold");
    EXPECT_EQ(chest->Slots[1]->Amount(), "2");
    EXPECT_EQ(chest->Slots[2]->name(), "Rune");
    EXPECT_EQ(chest->Rarity, "rare");
}

TEST(LootItems, TheBundleFindsChargesAndAnAdOfferItsReward)
{
    Loot bundle;
    bundle.skills = {{"Arthur", {9, 9, 9}}, {"arthur", {1}}};
    // The name is matched without regard to case. The result is the number of entries under
    // "Arthur", not their sum of 27, and the "arthur" entry is not added to make 4.
    EXPECT_EQ(bundle.GetChargesSum("ARTHUR"), 3);
    EXPECT_EQ(bundle.GetChargesSum("Atlas"), 0);

    auto drop =
        Loot::readAdDrop(Json{{"Multiplier", 2.0},
                              {"Duration", 300},
                              {"Reward", {{"Mana", {{"Amount", "40"}}}, {"Gems", {{"Amount", "5"}}}}}});
    EXPECT_EQ(drop.Duration, 300);
    ASSERT_TRUE(drop.Reward.GetReward());
    EXPECT_EQ(drop.Reward.GetReward()->name(), "Mana");
    EXPECT_EQ(Loot::AdDrop::AdReward{}.GetReward(), nullptr);

    auto bonuses = Loot::readAdBonuses(Json{{"gold", {{"koef", 1.5}, {"desc", "More gold"}}},
                                            {"loot", {{"koef", nullptr}, {"slot_id", 2}}}});
    EXPECT_TRUE(bonuses.gold.applies());
    EXPECT_FALSE(bonuses.progress.applies());
    // A null koef counts as no bonus, just like the absent progress record, yet slot_id beside it
    // is still read.
    EXPECT_FALSE(bonuses.loot.applies());
    EXPECT_EQ(bonuses.loot.slot_id, 2);

    auto progress = Loot::readProgress(Json{{"gold", "1e20"}, {"stages", 4}});
    EXPECT_EQ(progress.gold, "1e20");
    EXPECT_EQ(progress.mana, "0");
    EXPECT_EQ(progress.stages, 4);
}
