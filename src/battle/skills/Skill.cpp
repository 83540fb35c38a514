/*
 * Turns a row of the skills table into a levelling skill, sells its levels and reports its
 * figures. initCommon has to run first, because it creates the price that parseConfig then sets
 * through readRow. fillViewFor works out the next gain and its texts, and the following levelUp
 * adds that same gain to the number. A completed level-up that is not fake ends in sendRow, which
 * passes the row on to the skills tab.
 */
#include "Skill.h"

#include "Config.h"
#include "ConfigParser.h"
#include "Globals.h"
#include "Hero.h"
#include "Numbers.h"
#include "Options.h"
#include "SkillsPanelScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace {

// X, Y and Z take four cells each: start, step, step type and description. sequenceCells is both
// the smallest row size and the place where the optional upgrade sequence begins.
enum Column : std::size_t
{
    infoCell = 1,
    xCells = 2,
    yCells = 6,
    zCells = 10,
    goldStartCell = 14,
    goldFactorCell = 15,
    capCells = 16,
    sequenceCells = 22,
};

constexpr const char* exponentialStep = "exponential";

// Needs a row that is not empty, since both errors name it by row[0]; parseConfig checks the size
// before calling.
double cellNumber(const std::vector<std::string>& row, std::size_t column)
{
    if (column >= row.size())
        throw ConfigError(fmt::format("config/skills: {} has no cell {}", row[0], column));
    auto value = rules::parseDouble(row[column]);
    if (!value) throw ConfigError(fmt::format("config/skills: cell {} of {} is no number", column, row[0]));
    return *value;
}

} // namespace

Skill::Skill(QObject* parent) : Behaviour(parent) {}

Skill::~Skill() = default;

void Skill::init()
{
    initCommon();
}

void Skill::onCreate()
{
    // The row's figures are written once a level; a language change writes them anew.
    Options::onChangeLang.connect(lifetime(), [this] { rewriteView(); });
}

void Skill::rewriteView()
{
    // Not set up yet: its first level writes them.
    if (!reqLvlGold) return;
    // An unlearned skill has level -1, which would become a huge index, so it shows entry 0.
    // Recomputing the gain here raises no number, so this may run any number of times.
    const auto shown = static_cast<std::size_t>(std::max(level, 0));
    if (!upgradeSeq || shown < upgradeSeq->size()) fillViewFor(shown);
    updateView();
}

// Looks for the hero among the direct children of the node only. A repeated init replaces the
// price with a fresh one.
void Skill::initCommon()
{
    hero = node() ? node()->findChild<Hero*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    reqLvlGold = std::make_unique<Property>(0.0);
    starLvl = 1;
}

// A missing row throws before config or level is touched. The level is set back last, once the row
// has parsed.
void Skill::readRow(int index)
{
    skillNumber = index;
    const std::string key = hero ? hero->skillsConfigKey(index) : std::string();
    const rules::Row* row = ConfigParser::skills.find(key);
    if (!row) throw ConfigError(fmt::format("config/skills has no row \"{}\"", key));
    config = *row;
    parseConfig();
    level = notLearned;
}

std::string Skill::titleKey(std::string_view heroName, std::string_view skillName)
{
    auto lower = [](std::string_view text) {
        std::string out;
        // unsigned char keeps bytes above 127 from reaching tolower as negative values, which it
        // does not accept. "Merlin" and "Fire Bolt" give "heroes.merlin.firebolt".
        for (unsigned char c : text)
            if (c != ' ') out.push_back(static_cast<char>(std::tolower(c)));
        return out;
    };
    return fmt::format("heroes.{}.{}", lower(heroName), lower(skillName));
}

std::string Skill::icon() const
{
    return hero ? hero->skillsIcon(skillNumber) : previewIcon_;
}

void Skill::parseConfig()
{
    const auto& row = config;
    if (row.size() < sequenceCells)
        throw ConfigError(
            fmt::format("config/skills: {} has fewer than {} cells", row.at(0), +sequenceCells));
    const auto dot = row[0].find('.');
    skillName = dot == std::string::npos ? row[0] : row[0].substr(dot + 1);
    descPopup = row[infoCell];
    xStart = cellNumber(row, xCells);
    xStep = cellNumber(row, xCells + 1);
    xStepType = row[xCells + 2];
    descX = row[xCells + 3];
    // Y and Z are optional: the first cell that is no number ends them, keeping what came before.
    yStepType.reset();
    zStepType.reset();
    auto optionalNumber = [&](std::size_t column) { return rules::parseDouble(row[column]); };
    // Z is looked at only when Y has both its numbers, so a skill never has Z without Y. An empty
    // step type marks a number as absent for the code below and for levelling.
    if (auto start = optionalNumber(yCells), step = optionalNumber(yCells + 1); start && step) {
        yStart = *start;
        yStep = *step;
        yStepType = row[yCells + 2];
        descY = row[yCells + 3];
        if (auto zs = optionalNumber(zCells), zt = optionalNumber(zCells + 1); zs && zt) {
            zStart = *zs;
            zStep = *zt;
            zStepType = row[zCells + 2];
            descZ = row[zCells + 3];
        }
    }
    goldStart = cellNumber(row, goldStartCell);
    goldexponential = cellNumber(row, goldFactorCell);
    setReqLvlGold(goldStart);
    // upgradeLevels holds running totals: caps of 5, 5 and 10 give 5, 10 and 20. The final sum is
    // the least length the sequence may have.
    int sum = 0;
    for (std::size_t k = 0; k < ranks; ++k) {
        auto cap = rules::parseInt(row[capCells + k]);
        if (!cap)
            throw ConfigError(fmt::format("config/skills: cap {} of {} is no whole number", k + 1, row[0]));
        currentUpgradeCount[k] = *cap;
        sum += *cap;
        upgradeLevels[k] = sum;
    }
    if (row.size() > sequenceCells) {
        upgradeSeq.emplace(row.begin() + sequenceCells, row.end());
        if (upgradeSeq->size() < static_cast<std::size_t>(sum))
            throw ConfigError(
                fmt::format("config/skills: the sequence of {} is shorter than its levels", row[0]));
    } else {
        upgradeSeq.reset();
    }
    x = xStart;
    xGain = gainOf(x, xStep, xStepType);
    y = yStepType ? yStart : 0;
    yGain = yStepType ? gainOf(y, yStep, yStepType) : 0;
    z = zStepType ? zStart : 0;
    zGain = zStepType ? gainOf(z, zStep, zStepType) : 0;
}

// The gain is what gets added, also for exponential steps: a value of 100 with step 1.2 gains 20.
// Other step types add the step itself.
double Skill::gainOf(double value, double step, const std::optional<std::string>& stepType)
{
    return stepType && *stepType == exponentialStep ? value * step - value : step;
}

// Any name but X or Y yields Z. The pointers lead into this skill, so writing through value or
// gain changes its own fields.
Skill::NumberRef Skill::number(const std::string& name)
{
    if (name == "X") return {&x, &xGain, xStep, &xStepType, &descX, xValType};
    if (name == "Y") return {&y, &yGain, yStep, &yStepType, &descY, yValType};
    return {&z, &zGain, zStep, &zStepType, &descZ, zValType};
}

std::string Skill::format(double value, ValueTypes type) const
{
    return rules::Util::valToText2(value, type);
}

void Skill::fillViewFor(std::size_t seqIndex)
{
    const std::string name = upgradeSeq ? (*upgradeSeq)[seqIndex] : "X";
    NumberRef n = number(name);
    // A number the skill lacks leaves the earlier texts and gains standing.
    if (!*n.stepType) return;
    *n.gain = gainOf(*n.value, n.step, *n.stepType);
    currentVal = format(*n.value, n.type);
    newVal = format(*n.value + *n.gain, n.type);
    desc = *n.desc;
    difference = *n.gain;
    valueType = n.type;
}

// Starting from -1, the first level-up only learns the skill: level 0 raises nothing and shows the
// first gain. With X at 100 and an exponential step of 1.2 it shows 100 and 120; the next level
// makes X 120 and shows 144.
void Skill::levelUp(bool forFree, bool fake)
{
    if (!forFree) {
        if (Globals::gold() < ReqLvlGold()) return;
        Globals::setGold(Globals::gold() - ReqLvlGold());
    }
    ++level;
    if (levelInRank() == cap()) isMaxed = true;
    // The next price grows from the original value of the property, not from the DoubleVal that
    // was charged above.
    setReqLvlGold(reqLvlGold->getDoubleValOrig() * goldexponential);
    if (fake) return;
    // Has to follow the new price, since UpdateAllSkillsCost divides that last growth out again.
    if (isMaxed && hero && hero->allSkillsMaxed()) {
        UpdateAllSkillsCost(*hero);
        hero->canRankUp = true;
    }
    if (level > 0) {
        // Level n is reached through entry n - 1, the one fillViewFor prepared a level earlier.
        // Entries past the end raise nothing.
        const std::size_t raised = static_cast<std::size_t>(level - 1);
        const std::string name =
            upgradeSeq ? (raised < upgradeSeq->size() ? (*upgradeSeq)[raised] : "") : "X";
        if (!name.empty()) {
            NumberRef n = number(name);
            // A sequence entry naming a number the skill lacks raises nothing.
            if (*n.stepType) *n.value += *n.gain;
        }
    }
    if (!upgradeSeq || static_cast<std::size_t>(level) < upgradeSeq->size())
        fillViewFor(static_cast<std::size_t>(level));
    sendRow();
}

void Skill::updateView()
{
    sendRow();
}

void Skill::sendRow()
{
    if (!hero) return;
    SkillsPanelScript::updateSkill({hero->name(), skillNumber, levelInRank(),
                                    rules::Util::valToText2(ReqLvlGold()), currentVal, newVal, difference,
                                    valueType, desc, skillName, currentUpgradeCount, starLvl, isMaxed});
}

double Skill::GetTotalCost() const
{
    if (isMaxed || !hero) return 0;
    // An unlearned skill stands at -1, so with a cap of 5 it counts 6 purchases, learning
    // included. The hero's starLvl indexes the caps and must lie between 1 and 6.
    const int n = currentUpgradeCount[static_cast<std::size_t>(hero->starLvl - 1)] - levelInRank();
    double price = ReqLvlGold();
    double total = 0;
    // Each purchase multiplies the price: three levels from 100 at factor 1.5 cost 100 + 150 + 225
    // = 475.
    for (int k = 0; k < n; ++k) {
        total += price;
        price *= goldexponential;
    }
    return total;
}

// Dividing by its factor gives each skill's price one step back; the highest of these becomes the
// common base. Prices of 240 at 1.2 and 330 at 1.1 give 200 and 300, so the new prices are 360 and
// 330.
void Skill::UpdateAllSkillsCost(Hero& hero)
{
    if (hero.phase == 2 && hero.starLvl == ranks) return;
    double highest = 0;
    for (Skill* skill : hero.skills())
        if (skill)
            highest = std::max(highest, skill->reqLvlGold->getDoubleValOrig() / skill->goldexponential);
    for (Skill* skill : hero.skills())
        if (skill) skill->setReqLvlGold(highest * skill->goldexponential);
}
