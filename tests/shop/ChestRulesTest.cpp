// The game's chest rules: which waiting chests start by themselves, the card values of the
// opening window, and the possible-drops rows the chest popup lists.

#include "ChestPopup.h"
#include "ChestsManager.h"
#include "ChestsWindow.h"
#include "Globals.h"
#include "Localizer.h"
#include "OpenChestWindow.h"
#include "WelcomeBackScreen.h"

#include "../frame/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

RewardChest chest(int id, const char* rarity, bool started = false, int left = 600)
{
    RewardChest c;
    c.Id = id;
    c.Rarity = rarity;
    c.StartUnlock = started;
    c.TimeLeft = left;
    return c;
}

TEST(ChestsToStartTest, TheLocksmithAndTheLiberatorChooseWhatStartsByItself)
{
    struct Case
    {
        const char* what;
        std::vector<RewardChest> chests;
        int locksmith, liberator;
        std::vector<int> started;
    };
    const std::vector<Case> cases = {
        {"the starting levels start nothing", {chest(0, "common")}, 1, 1, {}},
        {"one hand starts the first listed", {chest(3, "common"), chest(5, "common")}, 1, 2, {3}},
        {"a finished chest not yet opened still holds the hand",
         {chest(3, "common", true, 0), chest(5, "common")},
         1,
         2,
         {}},
        {"the top liberator starts epics, never legendaries",
         {chest(0, "legendary"), chest(1, "epic")},
         2,
         6,
         {1}},
        {"a rarity in capitals is still common", {chest(0, "Common")}, 1, 2, {0}},
        {"two hands, one busy", {chest(0, "rare", true), chest(1, "common"), chest(2, "common")}, 2, 2, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChestsManager::ChestsToStart(c.chests, c.locksmith, c.liberator), c.started) << c.what;
    // A start already on its way is not sent again and takes its hand.
    EXPECT_TRUE(ChestsManager::ChestsToStart({chest(3, "common"), chest(5, "common")}, 1, 2, {3}).empty());
}

TEST(ChestCardTest, CountedKindsShowTheirAmountWithAnX)
{
    EXPECT_EQ(OpenChestWindow::valueText(0, "Gold"), "");
    EXPECT_EQ(OpenChestWindow::valueText(100, "Gold"), "100");
    EXPECT_EQ(OpenChestWindow::valueText(3, "Relics"), "x3");
    EXPECT_EQ(OpenChestWindow::valueText(1, "Rune"), "x1");
}

TEST(ChestCardTest, RelicsCrystalsAndRunesShowTheirOwnPictures)
{
    OfflineBonusesData::Relics relics;
    relics.HeroType = "Celeste";
    relics.setAmount("3");
    // Not on the field: the first tier's relics.
    EXPECT_EQ(OpenChestWindow::cardOf(relics).value("art").toString(), "items/Relics_Bronze_Celeste.svg");
    // Named as the labels name the hero, in the player's language.
    EXPECT_EQ(OpenChestWindow::cardOf(relics).value("name").toString(), "Celeste");
    engine::Localizer::instance().setLabels(
        {{QStringLiteral("heroes.celeste.name"), QStringLiteral("Селеста")}});
    EXPECT_EQ(OpenChestWindow::cardOf(relics).value("name").toString(), "heroes.celeste.name");
    engine::Localizer::instance().setLabels({});
    OfflineBonusesData::Crystals crystals;
    crystals.Type = "crystal2a";
    crystals.Rarity = "epic";
    crystals.setAmount("2");
    const QVariantMap card = OpenChestWindow::cardOf(crystals);
    EXPECT_EQ(card.value("art").toString(), "items/crystal2a.svg");
    // The epic violet of the inventory's crystals.
    EXPECT_EQ(card.value("tint").toString(), "#8352DAFF");
    // A rune is the stone of its rarity; one of no rarity the plain rune.
    OfflineBonusesData::Rune rune;
    rune.Rarity = "Legendary";
    EXPECT_EQ(OpenChestWindow::cardOf(rune).value("art").toString(), "runes/stone-legendary.svg");
    rune.Rarity.reset();
    EXPECT_EQ(OpenChestWindow::cardOf(rune).value("art").toString(), "icons/rune.svg");
}

// The report of time away and the vendor draw a crystal, a chest and a rune of a rarity as the
// chest opening does.
TEST(ChestCardTest, TheWelcomeBackLootDrawsEachRarityAsTheOpeningDoes)
{
    TempPreferences prefs;
    OfflineBonusesData& report = Globals::offlineBonuses;
    const OfflineBonusesData kept = report;
    report = {};
    auto crystals = std::make_shared<OfflineBonusesData::Crystals>();
    crystals->Type = "crystal2a";
    crystals->Rarity = "epic";
    crystals->setAmount("2");
    report.loot = {crystals};
    // The cell of all the chests shows the rarest of them.
    for (const char* rarity : {"uncommon", "Legendary", "rare"}) {
        auto chest = std::make_shared<OfflineBonusesData::Chest>();
        chest->Rarity = rarity;
        report.chests.push_back(chest);
    }
    WelcomeBackScreen screen;
    screen.Init();
    report = kept;
    const QVariantList cells = screen.lootCells();
    ASSERT_GE(cells.size(), 3);
    const QVariantMap crystalCell = cells[1].toMap(), chestCell = cells[2].toMap();
    EXPECT_EQ(crystalCell.value("art").toString(),
              OpenChestWindow::cardOf(*crystals).value("art").toString());
    EXPECT_EQ(crystalCell.value("tint").toString(), "#8352DAFF");
    EXPECT_EQ(chestCell.value("art").toString(), "chests/legendary-closed.svg");
    EXPECT_TRUE(chestCell.value("tint").toString().isEmpty());
}

TEST(ChestCardTest, AVendorRuneIsTheStoneOfItsRarity)
{
    auto rune = std::make_shared<OfflineBonusesData::Rune>();
    rune->Rarity = "rare";
    ShopData::DropCard card;
    card.item = "Rune";
    card.realLoot = rune;
    const ChestsWindow::DropLook look = ChestsWindow::dropLook(card);
    EXPECT_EQ(look.art, OpenChestWindow::cardOf(*rune).value("art").toString());
    EXPECT_EQ(look.art, "runes/stone-rare.svg");
    // The stone is drawn in its colour already: a tint would only darken it.
    EXPECT_TRUE(look.tint.isEmpty());
}

TEST(ChestPopupTest, RowsAreListedWhenTheyPromiseSomething)
{
    EXPECT_EQ(ChestPopup::GetLootItemName("chests.rare.weight.dust"), "dust");
    EXPECT_TRUE(ChestPopup::IsPossibleToGet({"chests.rare.weight.dust", "0", "5"}));
    EXPECT_FALSE(ChestPopup::IsPossibleToGet({"chests.rare.weight.gems", "0", "0"}));
}

// A chest lists a rune only where the service may roll one.
TEST(ChestPopupTest, RunesAreListedWhereTheServiceMayRollThem)
{
    struct Case
    {
        int chestStage;
        int tutorialStage;
        bool bought;
        bool runes;
    };
    const Case cases[] = {
        {12, 40, false, false},  // won early, before the lesson's rune
        {30, 40, false, true},   // won from stage 30
        {12, 1000, false, true}, // won early, after the lesson
        {35, 60, false, false},  // the lesson's rune is held
        {12, -110, false, true}, // the eclipse lesson's steps come after the runes
        {35, 40, true, false},   // bought before the lesson's rune
        {12, 1000, true, true},  // bought after it
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChestPopup::RunesPossible(c.chestStage, c.tutorialStage, c.bought), c.runes)
            << c.chestStage << " " << c.tutorialStage << " " << c.bought;
}

} // namespace
