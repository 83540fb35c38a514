// Items: the table's reading, the shipped table's shape, and the model's upgrades, rank-ups, slot
// openings, prices and rerolls, on a small table whose numbers are easy to follow.

#include "ItemsManager.h"
#include "Main.h"
#include "TempPreferences.h"

#include "Globals.h"
#include "HeldBalances.h"
#include "HeroKinds.h"
#include "Log.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

// Reads the whole of items.txt from the configured folder. If the file cannot be opened the result
// is an empty string, not an exception.
std::string shippedTable()
{
    std::ifstream in(std::string(GAME_CONFIG_DIR) + "/items.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stands in for the text lookup handed to the parser, so names and property texts come through as
// the table writes them.
std::string identity(const std::string& s)
{
    return s;
}

// A fixed draw of 0 in place of a random one, so that rolled properties are the same on every run.
double firstDraw()
{
    return 0.0;
}

// One hero, "merlin", every step 10 levels long, mana price 100 x 1.5^level, rank-ups 1000 gold
// per star count, rerolls 10 gems doubling, activations 5 gems per slot, unlocks 10 gems a stage.
std::string smallTable(const std::string& extra = {}, int firstStep = 10)
{
    // The six piece words as they appear in the table's keys. Pool, price and step rows are
    // written for each of them in the loop below.
    static constexpr std::array<const char*, 6> words{"head",   "shoulders", "chest",
                                                      "gloves", "weapon",    "boots"};
    std::string t = "reference;whatever;is;here\n";
    for (int n = 1; n <= 4; ++n)
        t += fmt::format("merlin.crystal{}type;crystal{}a\n", n, n);
    for (const char* w : words) {
        t += fmt::format("merlin.{}.name;items.name.merlin.{}\n", w, w);
        // Boots open at stage 50 and the other five pieces at 0, so a new manager holds every
        // piece but the boots.
        t += fmt::format("merlin.{}.unlock;{}\n", w, std::string(w) == "boots" ? "50" : "0");
        for (int p = 1; p <= 6; ++p) {
            // The doubled braces are fmt's escape and leave a literal {0} in the text. After the
            // text come the start value, the percentage flag, the kind of growth and the step:
            // property1 starts at 1 as a percentage, property2 at 2 as a flat value.
            t += fmt::format("merlin.{}pool{}.property1;{{0}}% more;1;1;linear;1\n", w, p);
            t += fmt::format("merlin.{}pool{}.property2;{{0}} flat;2;0;linear;1\n", w, p);
        }
        t += fmt::format("item.{}.manacost.exponential;1.5\nitem.{}.manacost.initialcost;100\n", w, w);
        // Only the first step's length can be changed by the caller. With firstStep at 1 a piece
        // reaches the end of its first step at level 1.
        for (int s = 1; s <= 6; ++s)
            t += fmt::format("item.{}.numberofupgrades.{};{}\n", w,
                             s == 1 ? "1star" : fmt::format("{}stars", s), s == 1 ? firstStep : 10);
        // A gold price is written for six stars too, although no rank-up follows the last star;
        // the table test checks that the parser sets that one aside.
        for (int s = 1; s <= 6; ++s)
            t += fmt::format("item.{}.evolutiongoldcost.{};{}\n", w,
                             s == 1 ? "1star" : fmt::format("{}stars", s), 1000 * s);
        // Six stars have five rank-ups between them, so the crystal requirements stop at five.
        // Each asks for 5 crystals of the first kind.
        for (int r = 1; r <= 5; ++r)
            t += fmt::format("item.{}.crystal1.rankup.requirements.{};{}\n", w,
                             r == 1 ? "1star" : fmt::format("{}stars", r), 5);
    }
    for (const char* word : {"common", "uncommon", "rare", "supreme", "epic", "legendary"})
        t += fmt::format("item.weight.rarity.{};1\n", word);
    // Multipliers of 1 leave values and prices unscaled, so the expected numbers can be worked out
    // from the start value, step and base price alone.
    t += "item.multiplier.propertyrarity;1\nitem.multiplier.propertyslotnumber;1\nitem.multiplier.itemrarity;"
         "1\n"
         "item.multiplier.randomfactor;0.1\nitem.unlock.price.per.wave;10\n"
         "item.activate.property.gem.cost.rarity.exponential;1\n"
         "item.reroll.multiple.times.cost.exponential;2\n";
    for (int j = 1; j <= 6; ++j)
        t += fmt::format("item.activate.property{}.gem.cost;5\nitem.reroll.property{}.gem.cost;10\n", j, j);
    // Each known crystal gets drop rows for five rarities. The low, medium and high kinds share
    // one range of waves, which is 200 to 250 for rarity 2.
    for (std::string_view id : Main::CrystalsIds)
        for (int r = 1; r <= 5; ++r)
            for (const char* kind : {"low", "medium", "high"})
                t +=
                    fmt::format("item.{0}.rarity{1}.waves.{2}start;{3}\nitem.{0}.rarity{1}.waves.{2}end;{4}\n"
                                "item.{0}.rarity{1}.waves.{2}probability;0.05\n",
                                id, r, kind, 100 * r, 100 * r + 50);
    // The extra rows go last, after a complete table, so a test can repeat a key or add a faulty
    // row without disturbing the rest.
    return t + extra;
}

// Sets the player's balances for one test, with 100 of each crystal in every rarity. The store is
// a member, so it is constructed before the constructor's body writes any balance. Tests create
// this before their ItemsManager.
struct Balances
{
    TempPreferences store;
    Balances(double mana, double gold, int gems)
    {
        Globals::setMana(mana);
        Globals::setGold(gold);
        Globals::setGem(gems);
        Main::CrystalBalances crystals;
        for (std::string_view id : Main::CrystalsIds)
            crystals[std::string(id)].fill(100);
        Main::setCrystals(crystals);
    }
};

} // namespace

TEST(ItemsTableTest, ReadsKeysAsTheyAreWrittenAndFailsOnAMalformedTable)
{
    auto data = ItemsParametersData::parse(smallTable(), firstDraw, identity);
    ASSERT_EQ(data.heroes().size(), 1u);
    // The table writes "merlin" in lower case, so finding "Merlin" shows that the lookup does not
    // depend on case.
    const ItemConfigData& head = data.item("Merlin", ItemType::Head);
    EXPECT_EQ(head.PropertiesPool.size(), 6u);
    EXPECT_TRUE(head.PropertiesPool[0][0].isPercentage);
    EXPECT_FALSE(head.PropertiesPool[0][1].isPercentage);
    // One star cuts the plural; the last step never has a rank-up price, whatever the table says.
    EXPECT_EQ(data.upgrades(ItemType::Head).steps[0].amount, 10);
    EXPECT_EQ(data.upgrades(ItemType::Head).steps[0].rankUpLower, 1000);
    EXPECT_EQ(data.upgrades(ItemType::Head).steps[5].rankUpLower, -1);
    // Requirements of one star are Uncommon crystals; there is no Common map to speak of.
    EXPECT_EQ(head.RankUpCrystalsCost.at(rules::Rarity::Uncommon).at("crystal1a"), 5);
    EXPECT_FALSE(head.RankUpCrystalsCost.contains(rules::Rarity::Common));
    EXPECT_EQ(data.activateCosts().size(), 6u);

    // Empty cells drop out, unlock stages truncate toward zero, a gap ends a price list, and a
    // hero named only in single-value rows has no pieces.
    std::string edited = smallTable("arthur.crystal1type;crystal1b\n");
    // The lengths given to replace must match the searched text exactly: "merlin.head.unlock;0" is
    // 20 characters. The two empty cells are skipped and 12.9 is read as 12.
    edited.replace(edited.find("merlin.head.unlock;0"), 20, "merlin.head.unlock;;;12.9");
    edited.replace(edited.find("merlin.chest.unlock;0"), 21, "merlin.chest.unlock;-3");
    // Without the row for property 3 the list of activation prices stops after the first two,
    // although rows 4 to 6 are still in the table.
    edited.replace(edited.find("item.activate.property3.gem.cost;5\n"), 35, "");
    auto read = ItemsParametersData::parse(edited, firstDraw, identity);
    EXPECT_EQ(read.item("merlin", ItemType::Head).Unlock, 12);
    EXPECT_EQ(read.item("merlin", ItemType::Chest).Unlock, -3);
    EXPECT_EQ(read.activateCosts().size(), 2u);
    EXPECT_EQ(read.hero("arthur"), nullptr);

    // Each table is valid but for its added rows. The price per wave is already in the small
    // table, and the property row ends after three cells where a full one has five.
    const std::vector<std::pair<const char*, std::string>> faulty{
        {"a repeated key", smallTable("item.unlock.price.per.wave;3\n")},
        {"a second blank line", smallTable("\n\n")},
        {"a short property row", smallTable("merlin.headpool1.property3;text;1;1\n")},
    };
    for (const auto& [why, text] : faulty)
        EXPECT_THROW(ItemsParametersData::parse(text, firstDraw, identity), std::invalid_argument) << why;
    std::string noCrystal = smallTable();
    // An empty cell is dropped elsewhere, but a crystal type with no value left makes the whole
    // table fail.
    noCrystal.replace(noCrystal.find("merlin.crystal1type;crystal1a"), 29, "merlin.crystal1type;");
    EXPECT_THROW(ItemsParametersData::parse(noCrystal, firstDraw, identity), std::invalid_argument);
}

TEST(ItemsTableTest, TheShippedTableGivesEveryHeroSixPoolsPerPieceAndKnownCrystals)
{
    int errors = 0;
    // The hook counts logged errors, since a problem in the table may be logged without an
    // exception.
    engine::Log::setHook([&](const engine::LogEntry& entry) {
        if (entry.type == engine::LogType::Error) ++errors;
    });
    auto data = ItemsParametersData::parse(shippedTable(), firstDraw, identity);
    // The hook refers to the local counter, so it is taken off before anything else can log.
    engine::Log::setHook({});
    EXPECT_EQ(errors, 0);
    for (std::string_view hero : rules::heroNames()) {
        std::string name(hero);
        // Hero names are lowered to match the table's keys. The unsigned char parameter matters
        // because std::tolower is undefined for negative values.
        std::ranges::transform(name, name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const HeroItemsData* h = data.hero(name);
        ASSERT_NE(h, nullptr) << hero;
        for (const std::string& id : h->CrystalIds)
            EXPECT_NE(std::ranges::find(Main::CrystalsIds, id), Main::CrystalsIds.end()) << hero << " " << id;
        for (ItemType type : itemTypes) {
            const auto& item = h->Items.at(type);
            EXPECT_EQ(item.PropertiesPool.size(), 6u) << hero;
            // A property reroll leaves out the property it replaces, so a pool needs at least two
            // for there to be another to draw.
            for (const auto& pool : item.PropertiesPool)
                EXPECT_GE(pool.size(), 2u) << hero << " " << itemTypeWord(type);
        }
    }
    EXPECT_EQ(data.crystalDrops().size(), Main::CrystalsIds.size());
}

TEST(ItemsModelTest, APieceGrowsThroughItsStarsOpeningOneSlotAtEachAndEndsMaxed)
{
    Balances balances(1e12, 1e9, 1000);
    ItemsManager m(smallTable(), firstDraw);
    ItemsManager::ItemInstance* head = m.find("Merlin", ItemType::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(m.find("Merlin", ItemType::Boots), nullptr);
    EXPECT_EQ(head->Level(), 1);
    EXPECT_EQ(head->Stars(), 1);
    EXPECT_EQ(head->properties[0].State, PropertyState::Enabled);
    EXPECT_EQ(head->properties[1].State, PropertyState::Unknown);
    // 100 x 1.5^level: the upgrade from level 2 costs 225 mana.
    ASSERT_TRUE(m.TryUpgradeItem("Merlin", ItemType::Head));
    EXPECT_DOUBLE_EQ(head->UpgradeCost, 225);
    // The first upgrade starts from level 1 and costs 100 x 1.5 = 150 mana; the cost shown
    // afterwards is already that of the next one.
    EXPECT_DOUBLE_EQ(Globals::mana(), 1e12 - 150);
    // Eight more upgrades take the piece from level 2 to 10, the end of its first step, where a
    // rank-up becomes possible.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(m.TryUpgradeItem("Merlin", ItemType::Head));
    std::map<ItemType, ItemDisplayData> shown;
    m.FillHeroItems(shown, "Merlin");
    EXPECT_EQ(shown[ItemType::Head].Level, 10);
    EXPECT_TRUE(shown[ItemType::Head].CanRankUp);
    EXPECT_EQ(shown[ItemType::Head].RankUpCost, 1000);
    EXPECT_EQ(shown[ItemType::Head].RankUpGemCost, 1);

    // The rank-up takes gold and crystals and offers slot 1 for gems; the step's last level opens it.
    ASSERT_TRUE(m.TryRankUpItem("Merlin", ItemType::Head));
    EXPECT_DOUBLE_EQ(Globals::gold(), 1e9 - 1000);
    // Five of the 100 crystals are gone. Rarity 1 is Uncommon, the rarity that the first rank-up
    // asks for.
    EXPECT_DOUBLE_EQ(Main::GetCrystalAmount("crystal1a", 1), 95);
    EXPECT_EQ(head->properties[1].State, PropertyState::IdentifyGems);
    EXPECT_EQ(head->properties[1].ActivateCost, 5);
    // Slot 1 belongs to the step from level 10 to 20, so ten upgrades open it without its 5 gems
    // being paid.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(m.TryUpgradeItem("Merlin", ItemType::Head));
    EXPECT_EQ(head->properties[1].State, PropertyState::Enabled);
    // Slot 2 is bought instead, then the piece goes on to six stars.
    ASSERT_TRUE(m.TryRankUpItemGem("Merlin", ItemType::Head));
    EXPECT_EQ(Globals::gem(), 999);
    ASSERT_TRUE(m.TryActivateItemPropertyGem("Merlin", ItemType::Head, 2));
    // An open slot cannot be bought twice: the gems go from 999 to 994 once and stay there.
    EXPECT_FALSE(m.TryActivateItemPropertyGem("Merlin", ItemType::Head, 2));
    EXPECT_EQ(Globals::gem(), 994);
    // Costs grow by half with each level, and the upgrade from level 59 alone takes about 2.5e12
    // mana, more than the test started with.
    Globals::setMana(1e20);
    while (head->Level() < 60) {
        // At the end of a step the piece has to rank up before it can be upgraded. Starting at
        // level 20 with three stars, this happens at levels 30, 40 and 50.
        if (head->Level() == head->Stars() * 10) {
            ASSERT_TRUE(m.TryRankUpItemGem("Merlin", ItemType::Head));
        }
        ASSERT_TRUE(m.TryUpgradeItem("Merlin", ItemType::Head));
    }
    m.FillHeroItems(shown, "Merlin");
    const ItemDisplayData& maxed = shown[ItemType::Head];
    EXPECT_EQ(maxed.Stars, 6);
    EXPECT_TRUE(maxed.IsMaxed);
    EXPECT_FALSE(maxed.CanRankUp);
    EXPECT_TRUE(maxed.HadAllStars());
    for (const auto& p : maxed.Properties) {
        EXPECT_EQ(p.State, PropertyState::Enabled);
        EXPECT_FALSE(p.IsGoingToUpgrade);
    }
}

TEST(ItemsModelTest, ShortBalancesChangeNothing)
{
    Balances balances(100, 0, 0);
    ItemsManager m(smallTable(), firstDraw);
    ItemsManager::ItemInstance* head = m.find("Merlin", ItemType::Head);
    // Setting the level directly goes round the upgrade path, so the rank-up price is worked out
    // by hand on the next line.
    head->setLevel(10);
    m.CalculateRankUpCost(*head);
    EXPECT_FALSE(m.TryUpgradeItem("Merlin", ItemType::Head));
    EXPECT_FALSE(m.TryRankUpItem("Merlin", ItemType::Head));
    EXPECT_FALSE(m.TryRankUpItemGem("Merlin", ItemType::Head));
    EXPECT_FALSE(m.TryUnlockItem("Merlin", ItemType::Boots));
    EXPECT_FALSE(m.TryRerollRuneGem("Merlin", ItemType::Head, 0, {true, true}));
    EXPECT_EQ(head->Level(), 10);
    EXPECT_EQ(head->Stars(), 1);
    EXPECT_DOUBLE_EQ(Globals::mana(), 100);
    // Gold is there but the crystals are not.
    Globals::setGold(1e6);
    // This leaves 2 crystals where 5 are needed. The refusal must come before any gold is taken,
    // which the last check confirms.
    Main::AddCrystalAmount("crystal1a", 1, -98);
    EXPECT_FALSE(m.TryRankUpItem("Merlin", ItemType::Head));
    EXPECT_DOUBLE_EQ(Globals::gold(), 1e6);
}

// The mana a perk's or a building's purchase on its way holds is not there for an upgrade; let go,
// it is.
TEST(ItemsModelTest, AnUpgradeLeavesTheManaHeldByAPurchaseOnItsWay)
{
    Balances balances(150, 0, 0);
    ItemsManager m(smallTable(), firstDraw);
    ASSERT_DOUBLE_EQ(m.find("Merlin", ItemType::Head)->UpgradeCost, 150);
    // Holding 1 of exactly 150 mana leaves 149 to spend, just short of the price. The hold does
    // not lower the balance itself, so Globals::mana() still reads 150.
    const HeldBalances::Held held = HeldBalances::hold(rules::Currency::Mana, 1);
    EXPECT_FALSE(m.TryUpgradeItem("Merlin", ItemType::Head));
    EXPECT_DOUBLE_EQ(Globals::mana(), 150);
    HeldBalances::release(held);
    EXPECT_TRUE(m.TryUpgradeItem("Merlin", ItemType::Head));
    EXPECT_DOUBLE_EQ(Globals::mana(), 0);
}

TEST(ItemsModelTest, SlotValuesGrowOnlyOverTheirOwnStep)
{
    Balances balances(0, 0, 0);
    ItemsManager m(smallTable(), firstDraw);
    const ItemsParametersData& data = m.ItemsData();
    const auto& property = data.item("merlin", ItemType::Head).PropertiesPool[2][0];
    // Start 1, step 1: slot 2 runs from level 20 to 30.
    const std::vector<std::pair<int, double>> cases{{12, 1}, {25, 6}, {40, 11}};
    for (const auto& [level, value] : cases)
        EXPECT_DOUBLE_EQ(
            data.CalculatePropertyValue(property, ItemType::Head, rules::Rarity::Common, level, 1, 2), value)
            << level;
}

TEST(ItemsModelTest, RerollPricesGrowWithEachRerollOfTheirPart)
{
    Balances balances(0, 0, 1000);
    ItemsManager m(smallTable(), firstDraw);
    // With neither part chosen there is nothing to pay for. With both, the price is the sum of the
    // two parts, 10 + 10.
    EXPECT_EQ(m.CalculateRerollCost("Merlin", ItemType::Head, 0, {}), 0);
    EXPECT_EQ(m.CalculateRerollCost("Merlin", ItemType::Head, 0, {true, true}), 20);
    ASSERT_TRUE(m.TryRerollRuneGem("Merlin", ItemType::Head, 0, {true, true}));
    EXPECT_EQ(Globals::gem(), 980);
    EXPECT_EQ(m.CalculateRerollCost("Merlin", ItemType::Head, 0, {true, true}), 40);
    // The second flag is the property. It has been rerolled once, so it costs 20 alone, and only
    // its own counter rises to 2 while the rarity's stays at 1.
    ASSERT_TRUE(m.TryRerollRuneGem("Merlin", ItemType::Head, 0, {false, true}));
    EXPECT_EQ(Globals::gem(), 960);
    const auto& slot = m.find("Merlin", ItemType::Head)->properties[0];
    EXPECT_EQ(slot.RerollPropertyMultiplier, 2);
    EXPECT_EQ(slot.RerollRarityMultiplier, 1);
    // A property reroll leaves out the property it replaces.
    const auto& pool = m.ItemsData().item("merlin", ItemType::Head).PropertiesPool[0];
    // The pool holds two properties, so two rerolls lead from the first to the second and back.
    // The pointer is compared, which shows that a piece refers to the manager's own table.
    EXPECT_EQ(m.find("Merlin", ItemType::Head)->Definition.Properties[0].Data, &pool[0]);

    Main::setFreeRerolls(1);
    // A free reroll takes one per chosen part, whatever the earlier rerolls: one is too few for
    // both parts and just enough for the property.
    EXPECT_DOUBLE_EQ(ItemsManager::CalculateRerollCostFree({true, true}), 2);
    EXPECT_FALSE(m.TryRerollRuneFree("Merlin", ItemType::Head, 0, {true, true}));
    EXPECT_TRUE(m.TryRerollRuneFree("Merlin", ItemType::Head, 0, {false, true}));
    EXPECT_DOUBLE_EQ(Main::freeRerolls(), 0);
}

TEST(ItemsModelTest, UnlockPricesFollowTheStageAndNeverPayThePlayer)
{
    Balances balances(0, 0, 300);
    ItemsManager m(smallTable(), firstDraw);
    Globals::setStage(20);
    // The price is 10 gems for each stage still missing: (50 - 20) x 10 = 300.
    EXPECT_EQ(m.GetUnlockItemCost("Merlin", ItemType::Boots), 300);
    Globals::setStage(80);
    // Past the unlock stage the same sum would be negative, (50 - 80) x 10, so the price stops at
    // 0 and unlocking leaves the 300 gems as they were.
    EXPECT_EQ(m.GetUnlockItemCost("Merlin", ItemType::Boots), 0);
    ASSERT_TRUE(m.TryUnlockItem("Merlin", ItemType::Boots));
    EXPECT_EQ(Globals::gem(), 300);
    EXPECT_FALSE(m.TryUnlockItem("Merlin", ItemType::Boots));
    EXPECT_NE(m.find("Merlin", ItemType::Boots), nullptr);
}

TEST(ItemsModelTest, APieceReadyFromItsFirstLevelHasItsRankUpPrice)
{
    Balances balances(0, 0, 0);
    // With a first step of one level the new piece can rank up at once, so its prices must be
    // there before any upgrade has worked them out.
    ItemsManager m(smallTable({}, 1), firstDraw);
    std::map<ItemType, ItemDisplayData> shown;
    m.FillHeroItems(shown, "Merlin");
    EXPECT_TRUE(shown[ItemType::Head].CanRankUp);
    EXPECT_EQ(shown[ItemType::Head].RankUpCost, 1000);
    EXPECT_EQ(shown[ItemType::Head].RankUpGemCost, 1);
    // A locked piece still gets an entry to display, although find returns null for it.
    EXPECT_TRUE(shown[ItemType::Boots].IsLocked);
    EXPECT_EQ(shown[ItemType::Boots].CrystalsRarity, rules::Rarity::Uncommon);
    EXPECT_EQ(shown[ItemType::Boots].GetPictureName(), "Item_Merlin_06_Boots");
}
