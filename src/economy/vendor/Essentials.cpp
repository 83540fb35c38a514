/*
 * Builds what the vendor tab shows of the two essentials from the saved level and the rows of the
 * shop's chest table. A card is put together from the rows under one key made of type and level,
 * so the level is clamped before that key is formed. Names, top levels and saved levels choose
 * between the types in the same way: whatever is not the Liberator is handled as the Locksmith.
 */
#include "Essentials.h"
#include "Letters.h"

#include "EssentialBoosts.h"

#include "ConfigParser.h"
#include "Globals.h"
#include "NumberText.h"
#include "Numbers.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using rules::upper;

constexpr std::string_view autoUnlocks = "Auto-unlocks ";
constexpr int secondsPerMinute = 60;

const std::string& cell(const std::string& key)
{
    // A missing key throws here, and a row without a second column throws below, so a gap in the
    // table doesn't pass for an empty text.
    const rules::Row& row = ConfigParser::shopChests.at(key);
    if (row.size() < 2) throw std::out_of_range("the row " + key + " has no value");
    return row[1];
}

// What the Liberator unlocks, as its left box says it: "RARE", "UP TO LEGENDARY", or the whole
// words when they name common chests of either kind.
std::string liberatorUnlocks(const std::string& description)
{
    const auto at = description.find(autoUnlocks);
    std::string what =
        upper(at == std::string::npos ? description : description.substr(at + autoUnlocks.size()));
    // Tested before ALL, so "ALL COMMON CHESTS" keeps its whole words instead of turning into "UP
    // TO LEGENDARY".
    if (what.find("COMMON") != std::string::npos) return what;
    if (what.find("ALL") != std::string::npos) return "UP TO LEGENDARY";
    for (auto found = what.find(" CHESTS"); found != std::string::npos; found = what.find(" CHESTS"))
        what.erase(found, std::string_view(" CHESTS").size());
    return what;
}

} // namespace

std::string Essentials::name(EssentialType type)
{
    return type == EssentialType::Liberator ? "Liberator" : "Locksmith";
}

int Essentials::topLevel(EssentialType type)
{
    return type == EssentialType::Liberator ? Globals::maxLiberatorLevel : Globals::maxLocksmithLevel;
}

int Essentials::savedLevel(EssentialType type)
{
    return type == EssentialType::Liberator ? Globals::liberatorLevel() : Globals::locksmithLevel();
}

void Essentials::raiseSavedLevel(EssentialType type)
{
    if (type == EssentialType::Liberator)
        Globals::setLiberatorLevel(Globals::liberatorLevel() + 1);
    else
        Globals::setLocksmithLevel(Globals::locksmithLevel() + 1);
}

EssentialCard Essentials::card(EssentialType type, int level)
{
    EssentialCard card;
    card.type = type;
    // Compared before the clamp below, which would hide it: with a top of 5, level 6 gives a maxed
    // card that shows level 5.
    card.maxed = level > topLevel(type);
    card.level = std::min(level, topLevel(type));
    const std::string word = type == EssentialType::Liberator ? "liberator" : "locksmith";
    card.key = word + std::to_string(card.level);
    const std::string prefix = "shop.chests.essentials." + card.key;
    card.description = cell(prefix + ".description");
    card.price = rules::saturatedInt(rules::parseNumberText(cell(prefix + ".gem.price")).value_or(0));
    const double boost = rules::parseNumberText(cell(prefix + ".boost")).value_or(0);
    if (type == EssentialType::Locksmith) {
        card.bonus1 = fmt::format("{} simultaneous", card.level + 1);
        card.bonus2 = rules::Util::valToText2(boost * 100) + "% More";
    } else {
        card.bonus1 = liberatorUnlocks(card.description);
        // Whole minutes, rounded down: a boost of 150 seconds reads "Last 2m".
        card.bonus2 = fmt::format("Last {}m", static_cast<int>(boost) / secondsPerMinute);
    }
    return card;
}

int Essentials::liberatorFreeSeconds()
{
    // Past the last card the last card's boost holds.
    const int level = std::min(savedLevel(EssentialType::Liberator), topLevel(EssentialType::Liberator) + 1);
    const std::string key = rules::essentialBoostKey("liberator", level);
    // No key means no boost, and cell() would throw on a key the table lacks.
    if (key.empty()) return 0;
    return rules::saturatedInt(rules::parseNumberText(cell(key)).value_or(0));
}
