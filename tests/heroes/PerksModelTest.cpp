// The perk trees as the game reads them, and the model's effects: laid once however often they are
// laid, replaced on a new value, and gone with the model.

#include "Enemy.h"
#include "Globals.h"
#include "Localizer.h"
#include "PerksManager.h"
#include "PerksPanel.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <QtCore/QFile>

#include <regex>

namespace {

// One node per hero, sixteen keys each, and the gem tiers in Merlin's column.
std::string table(const std::string& header, const std::vector<std::string>& extra = {})
{
    // The header's names fix how many value cells a made row gets: "Merlin;Arthur;Atlas" holds two
    // semicolons, so each row repeats its value three times and the heroes all read alike.
    std::string text = "key;" + header + "\n";
    auto row = [&](const std::string& key, const std::string& value) {
        std::string line = key;
        for (std::size_t i = 0,
                         n = static_cast<std::size_t>(std::count(header.begin(), header.end(), ';')) + 1;
             i < n; ++i)
            line += ";" + value;
        text += line + "\n";
    };
    // Seven nodes of two sides with eight keys each make 112 rows. The tests below count on the
    // seven, both as Perks.size() and as the number of pairs shown.
    for (int node = 1; node <= 7; ++node)
        for (int side = 1; side <= 2; ++side) {
            std::string p = fmt::format("node{}.perk{}.", node, side);
            row(p + "description", "perk.party_damage");
            row(p + "icon", "perk_sword");
            row(p + "level.requirement", "0");
            row(p + "xtype", "linear");
            row(p + "xstart", "1.05");
            row(p + "xstep", "0.05");
            row(p + "price.base", "100");
            row(p + "price.exponential", "1.5");
        }
    // These rows carry one value whatever the header holds, so the value falls in the first
    // column; headers with several heroes therefore put Merlin first.
    text +=
        "perk.points.reset.gem.cost.1;10\nperk.points.reset.gem.cost.5;8\nperk.points.reset.gem.cost.10;5\n";
    // Extra lines go in as they stand, without being fitted to the header, which lets a test add a
    // repeated key or a row with too many cells.
    for (const std::string& line : extra)
        text += line + "\n";
    return text;
}

nlohmann::ordered_json perkLevels(std::vector<std::pair<int, int>> points)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The list is filled up to StoredNodes with pairs of zeros, so a test writes just the nodes up
    // to the last it cares about, and {} in between stands for a node without points.
    points.resize(PerksManager::StoredNodes);
    for (auto [l, r] : points)
        list.push_back({{"Left", l}, {"Right", r}});
    return list;
}

TEST(PerksTable, EmptyCellsAreCellsAndBadNumbersReadAsOne)
{
    std::string text = table("Merlin;Arthur;Atlas");
    // The pattern has to match the row exactly as table() writes it. Change the made xstart there
    // and nothing is replaced here, so the three cells would all read the new start.
    text = std::regex_replace(text, std::regex("node1.perk1.xstart;1.05;1.05;1.05"),
                              "node1.perk1.xstart;0.5;;2");
    auto trees = PerksParametersParser::Parse(text);
    EXPECT_EQ(trees.at("Merlin").Perks[0].LeftPerk.StartValue, 0.5);
    EXPECT_EQ(trees.at("Arthur").Perks[0].LeftPerk.StartValue, 1) << "the empty cell fails to parse";
    EXPECT_EQ(trees.at("Atlas").Perks[0].LeftPerk.StartValue, 2);
    EXPECT_EQ(trees.at("Atlas").Perks.size(), 7u);
}

TEST(PerksTable, ATableOfTheWrongShapeIsRefusedWhole)
{
    // Four ways to be refused: a hero named twice, a key that table() has already written, a row
    // of two values under a single hero, and a header without Merlin.
    EXPECT_THROW(PerksParametersParser::Parse(table("Merlin;Merlin")), std::invalid_argument);
    EXPECT_THROW(PerksParametersParser::Parse(table("Merlin", {"node1.perk1.icon;x"})),
                 std::invalid_argument);
    EXPECT_THROW(PerksParametersParser::Parse(table("Merlin", {"extra;1;2"})), std::invalid_argument);
    EXPECT_THROW(PerksParametersParser::Parse(table("Arthur")), std::invalid_argument) << "no Merlin column";
}

TEST(PerksTable, ValuesFollowTheirProgression)
{
    // The three arguments are the gem prices per point from 1, 5 and 10 points. Nine points fall
    // in the middle tier and are priced at it as a whole, 9 × 8 = 72, not in part at 10.
    PerkConfigurationData perk(10, 8, 5);
    perk.StartValue = 0.1;
    perk.StepValue = 0.05;
    EXPECT_DOUBLE_EQ(perk.CalculateValue(0), 0.1);
    EXPECT_DOUBLE_EQ(perk.CalculateValue(1), 0.1);
    // The first point gives the start itself and each later one adds a step: 0.1 + 2 × 0.05 = 0.2.
    // No points read the same as one.
    EXPECT_DOUBLE_EQ(perk.CalculateValue(3), 0.2);
    perk.Progression = PerkConfigurationData::ProgressionType::Exponential;
    perk.StartValue = 2;
    perk.StepValue = 1.5;
    // Here each point after the first multiplies: 2 × 1.5 × 1.5 = 4.5.
    EXPECT_DOUBLE_EQ(perk.CalculateValue(3), 4.5);
    EXPECT_EQ(perk.CalculateGemPrice(9), 72);
}

TEST(PerksTable, TheShippedTreesLoad)
{
    QFile file(":/config/perks.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto trees = PerksParametersParser::Parse(file.readAll().toStdString());
    EXPECT_EQ(trees.size(), 11u);
    // Ten nodes here against the made table's seven: the parser takes the number of nodes from the
    // table.
    for (const auto& [name, tree] : trees)
        EXPECT_EQ(tree.Perks.size(), 10u) << name;
    EXPECT_EQ(trees.at("Merlin").Perks[0].LeftPerk.UnlockLevel, 0) << "the tutorial's first perk is open";
}

TEST(PerksTable, AShareShowsAsAPercentageByItsLabel)
{
    engine::Localizer::instance().setLabels(
        {{"perk.arthur_rally", "adds %1% of the damage"}, {"perk.party_damage", "damage ×%1"}});
    auto trees = PerksParametersParser::Parse(table("Merlin", {}));
    QFile file(":/config/perks.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto shipped = PerksParametersParser::Parse(file.readAll().toStdString());
    // The labels are gone before the checks, so IsPercentage must have been settled while parsing;
    // setting them after Parse would be too late.
    engine::Localizer::instance().setLabels({});
    const PerkConfigurationData& factor = trees.at("Merlin").Perks[0].LeftPerk;
    EXPECT_FALSE(factor.IsPercentage);
    EXPECT_EQ(factor.GetValueText(1), "1.05");
    const PerkConfigurationData& share = shipped.at("Arthur").Perks[0].LeftPerk;
    EXPECT_TRUE(share.IsPercentage);
    EXPECT_EQ(share.GetValueText(3), "2.00") << "0.02 of the party's damage";
}

TEST(PerksTable, AnExchangePriceKeepsItsLastThreeDigitsApart)
{
    // The gap comes before the last three digits alone, and not yet at four digits. Zero and
    // negative prices show a dash.
    const std::vector<std::pair<double, const char*>> cases{
        {12345, "12 345"}, {1234567, "1234 567"}, {1234, "1234"}, {0, "-"}, {-3, "-"}, {2.5, "2"}};
    for (const auto& [gems, shown] : cases)
        EXPECT_EQ(PerksPanel::gemPriceText(gems).toStdString(), shown) << gems;
}

// A perk's words carry the per cent it lays, as the model lays its value: a factor's excess, what a
// divisor takes off, a share as it stands, and the speed perks' tenth and nine tenths; before the
// first point, that point's figure.
TEST(PerksTable, APerkTellsThePerCentItLays)
{
    // The wording for own_damage has no placeholder, so it is shown bare: no arrow to a next
    // figure, and no first-point wording at zero points.
    engine::Localizer::instance().setLabels({{"perk.party_damage", "%1%"},
                                             {"perk.skill_price", "%1%"},
                                             {"perk.crit_chance", "%1%"},
                                             {"perk.party_speed", "%1% %2%"},
                                             {"perk.own_damage", "no effect"},
                                             {"perks.first_point", "first %1"}});
    struct Case
    {
        const char* description;
        double start, step;
        int points;
        const char* shown;
    };
    // Three points of party_damage are 1.05 + 2 × 0.05 = 1.15, an excess of 15%. One point of
    // skill_price takes off 1 - 1/1.05 = 4.76%. Twenty points of party_speed are 0.05 + 19 × 0.025
    // = 0.525, split into 5.25% and 47.25%. At twenty points no next figure follows.
    const Case cases[] = {
        {"perk.party_damage", 1.05, 0.05, 1, "5.00% → 10.00%"},
        {"perk.party_damage", 1.05, 0.05, 3, "15.00% → 20.00%"},
        {"perk.party_damage", 1.05, 0.05, 20, "100.00%"},
        {"perk.party_damage", 1.05, 0.05, 0, "first 5.00%"},
        {"perk.skill_price", 1.05, 0.05, 1, "4.76% → 9.09%"},
        {"perk.skill_price", 1.05, 0.05, 20, "50.00%"},
        {"perk.crit_chance", 0.02, 0.01, 1, "2.00% → 3.00%"},
        {"perk.party_speed", 0.05, 0.025, 20, "5.25% 47.25%"},
        {"perk.party_speed", 0.05, 0.025, 0, "first 0.50% 4.50%"},
        {"perk.own_damage", 0.02, 0.01, 4, "no effect"},
        {"perk.own_damage", 0.02, 0.01, 0, "no effect"},
    };
    for (const Case& c : cases) {
        PerkConfigurationData definition(10, 8, 5);
        definition.Description = c.description;
        definition.StartValue = c.start;
        definition.StepValue = c.step;
        PerkDisplayData perk;
        // The display data holds a pointer to the definition, which must therefore outlive the
        // call to describe.
        perk.Definition = &definition;
        perk.InvestedPerkPoints = c.points;
        EXPECT_EQ(PerksPanel::describe(perk).toStdString(), c.shown) << c.description << " at " << c.points;
    }
    // The localizer is one shared instance, so labels left in it would reach later tests.
    engine::Localizer::instance().setLabels({});
}

// Gives each test a fresh model over a two-hero table. The modifiers are global, so TearDown
// resets them; it runs before the fixture's members are destroyed, while the model still exists.
class PerksModel : public ::testing::Test
{
protected:
    void TearDown() override { Globals::Modifiers::resetAll(); }
    std::unique_ptr<PerksManager> model = std::make_unique<PerksManager>(table("Merlin;Arthur"));
};

TEST_F(PerksModel, AResetCostPricesTheOppositeSidesPoints)
{
    // Seven points on the left lock the right, whose reset costs 7 × 8 = 56 gems. The left has
    // nothing opposite to reset, and its next point is the eighth, hence 1.5 to the seventh in the
    // mana price.
    model->ParsePerks("Merlin", perkLevels({{7, 0}}));
    auto pairs = model->GetPerksToDisplay("Merlin", true, false);
    ASSERT_EQ(pairs.size(), 7u);
    EXPECT_EQ(pairs[0].RightPerk.ResetCost, 56);
    EXPECT_TRUE(pairs[0].RightPerk.IsLockedByOppositePerk);
    EXPECT_EQ(pairs[0].LeftPerk.ResetCost, 0);
    EXPECT_EQ(pairs[0].LeftPerk.GemCost, 64) << "8 points at tier 8";
    EXPECT_DOUBLE_EQ(pairs[0].LeftPerk.ManaCost, 100 * std::pow(1.5, 7));
    EXPECT_TRUE(model->GetPerksToDisplay("Merlin", true, true).empty()) << "no eclipse yet, no node shown";
}

TEST_F(PerksModel, GoldDropIsLaidOnceHoweverOftenTheModelLaysIt)
{
    // The sixth pair is node index 5, the one ApplyModifier names below with side 0 for the left.
    // Three points give 1.05 + 2 × 0.05 = 1.15; laid twice over it would be more.
    model->ParsePerks("Merlin", perkLevels({{}, {}, {}, {}, {}, {3, 0}}));
    model->InitModifiers();
    model->InitModifiers();
    EXPECT_FLOAT_EQ(Globals::Modifiers::GoldDrop(), 1.15f);
    model->ApplyModifier("Merlin", 5, 0, 1.5f, false);
    EXPECT_FLOAT_EQ(Globals::Modifiers::GoldDrop(), 1.5f) << "a new value replaces the old";
    // With the last argument true the effect is taken off, and the drop returns to its neutral
    // factor of 1.
    model->ApplyModifier("Merlin", 5, 0, 0, true);
    EXPECT_FLOAT_EQ(Globals::Modifiers::GoldDrop(), 1.f);
}

TEST_F(PerksModel, EnemyDebuffsAndDropsEndWithTheModel)
{
    // Two right-hand perks are at work: the fourth node's debuff on enemies, and the sixth node's
    // mana drop at 1.05 + 3 × 0.05 = 1.2.
    model->ParsePerks("Merlin", perkLevels({{}, {}, {}, {0, 2}, {}, {0, 4}}));
    model->InitModifiers();
    model->InitModifiers();
    EXPECT_EQ(Enemy::debuffs["Damage.All.All"].size(), 1u);
    EXPECT_FLOAT_EQ(Globals::Modifiers::ManaDrop(), 1.2f);

    // Enemy::debuffs and the drop factors outlive the model, so its destruction has to take its
    // own entries out; otherwise the next model would add a second debuff beside the first.
    model.reset();
    EXPECT_TRUE(Enemy::debuffs["Damage.All.All"].empty());
    EXPECT_FLOAT_EQ(Globals::Modifiers::ManaDrop(), 1.f);
    model = std::make_unique<PerksManager>(table("Merlin;Arthur"));
    model->ParsePerks("Merlin", perkLevels({{}, {}, {}, {0, 2}, {}, {0, 4}}));
    model->InitModifiers();
    EXPECT_EQ(Enemy::debuffs["Damage.All.All"].size(), 1u) << "a restart's model does not stack on the last";
    EXPECT_FLOAT_EQ(Globals::Modifiers::ManaDrop(), 1.2f);
}

TEST_F(PerksModel, RankUpAndResetChangeTheStoredPointsOnly)
{
    // InitModifiers is not called here: the test follows the points alone, from 2 to 3 on the left
    // and then to none on either side.
    model->ParsePerks("Arthur", perkLevels({{2, 0}}));
    model->RankUpPerk("Arthur", 0, true);
    int left = 0, right = 0;
    model->GetPerksPairProgress("Arthur", 0, left, right);
    EXPECT_EQ(left, 3);
    model->ResetPerks("Arthur", 0);
    model->GetPerksPairProgress("Arthur", 0, left, right);
    EXPECT_EQ(left + right, 0);
    model->GetPerksPairProgress("Atlas", 3, left, right);
    EXPECT_EQ(left + right, 0) << "a hero without progress reads as empty";
}

} // namespace
