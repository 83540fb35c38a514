#include "AnswerDecoders.h"

#include "Log.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace AnswerDecoders {

namespace {

using Kind = LootItem::Kind;

constexpr std::array kinds{
    std::pair{"Gold", Kind::Gold},         std::pair{"Mana", Kind::Mana},
    std::pair{"Dust", Kind::Dust},         std::pair{"Gems", Kind::Gems},
    std::pair{"Reroll", Kind::Reroll},     std::pair{"Relics", Kind::Relics},
    std::pair{"Crystals", Kind::Crystals}, std::pair{"Rune", Kind::Rune},
    std::pair{"Chest", Kind::Chest},
};

// The kinds a chest slot may hold, in the order they are looked for.
constexpr std::array slotKinds{"Gold", "Dust", "Mana", "Gems", "Reroll", "Relics", "Crystals", "Rune"};

Kind kindNamed(std::string_view key)
{
    for (auto [name, kind] : kinds)
        if (key == name) return kind;
    throw std::runtime_error(fmt::format("\"{}\" names no kind of loot", key));
}

std::string optionalText(const platform::Record& record, std::string_view key)
{
    auto found = record.find(key);
    if (found == record.end() || found->is_null()) return {};
    if (!found->is_string()) throw std::runtime_error(fmt::format("\"{}\" is not a text", key));
    return found->get<std::string>();
}

int optionalInteger(const platform::Record& record, std::string_view key)
{
    auto found = record.find(key);
    if (found == record.end() || found->is_null()) return 0;
    return integer(record, key);
}

LootItem::Cost cost(const platform::Record& record, std::string_view key)
{
    auto found = record.find(key);
    if (found == record.end() || found->is_null()) return {};
    return {optionalText(*found, "Gold"), optionalText(*found, "Mana")};
}

// A rune counts itself either way: "amount" as a number or "Amount" as text.
std::string runeAmount(const platform::Record& value)
{
    if (auto lower = value.find("amount"); lower != value.end() && lower->is_number_integer())
        return std::to_string(lower->get<long long>());
    return optionalText(value, "Amount");
}

void readRune(LootItem& item, const platform::Record& value)
{
    item.id = optionalText(value, "Id");
    item.hero = optionalText(value, "Hero");
    item.family = optionalText(value, "Family");
    item.slot = optionalInteger(value, "Slot");
    item.level = optionalInteger(value, "Level");
    item.stars = optionalInteger(value, "Stars");
    item.upgradeMultiplier = optionalInteger(value, "UpgradeMultiplier");
    item.amount = runeAmount(value);
    if (auto s = value.find("Success"); s != value.end() && s->is_boolean()) item.success = s->get<bool>();
    item.upgradeCost = cost(value, "UpgradeCost");
    item.rankUpCost = cost(value, "RankUpCost");
    if (auto p = value.find("Properties"); p != value.end() && p->is_array()) item.properties = *p;
}

// Relics and crystals keep their count and rarity in an "Item" record.
void readHeld(LootItem& item, const platform::Record& value, std::string_view typeKey)
{
    item.type = optionalText(value, typeKey);
    const platform::Record& held = child(value, "Item");
    item.rarity = optionalText(held, "Rarity");
    item.amount = std::to_string(integer(held, "Amount"));
}

} // namespace

const platform::Record& value(const platform::Record& record, std::string_view key)
{
    if (!record.is_object()) throw std::runtime_error(fmt::format("no record holds \"{}\"", key));
    auto found = record.find(key);
    if (found == record.end()) throw std::runtime_error(fmt::format("the answer has no \"{}\"", key));
    return *found;
}

const platform::Record& child(const platform::Record& record, std::string_view key)
{
    if (!record.is_object()) throw std::runtime_error(fmt::format("no record holds \"{}\"", key));
    auto found = record.find(key);
    if (found == record.end() || found->is_null())
        throw std::runtime_error(fmt::format("the answer has no \"{}\"", key));
    return *found;
}

int integer(const platform::Record& record, std::string_view key)
{
    const platform::Record& value = child(record, key);
    if (!value.is_number_integer())
        throw std::runtime_error(fmt::format("\"{}\" is not a whole number", key));
    auto n = value.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) throw std::runtime_error(fmt::format("\"{}\" is out of range", key));
    return static_cast<int>(n);
}

const std::string& text(const platform::Record& record, std::string_view key)
{
    const platform::Record& value = child(record, key);
    if (!value.is_string()) throw std::runtime_error(fmt::format("\"{}\" is not a text", key));
    return value.get_ref<const std::string&>();
}

double numberText(const platform::Record& record, std::string_view key)
{
    std::optional<double> n = rules::parseNumberText(text(record, key));
    if (!n || !std::isfinite(*n)) throw std::runtime_error(fmt::format("\"{}\" is not a number", key));
    return *n;
}

std::optional<LootItem> lootItem(std::string_view key, const platform::Record& value)
{
    LootItem item;
    item.kind = kindNamed(key);
    if (value.is_null()) return std::nullopt;
    if (!value.is_object()) throw std::runtime_error(fmt::format("the loot \"{}\" is not a record", key));
    item.rarity = optionalText(value, "Rarity");
    switch (item.kind) {
    case Kind::Relics:
        readHeld(item, value, "HeroType");
        break;
    case Kind::Crystals:
        readHeld(item, value, "Type");
        break;
    case Kind::Rune:
        readRune(item, value);
        break;
    case Kind::Chest:
        break;
    default:
        item.amount = text(value, "Amount");
        break;
    }
    return item;
}

LootItem chest(const platform::Record& record)
{
    LootItem item;
    item.kind = Kind::Chest;
    item.rarity = optionalText(record, "Rarity");
    const platform::Record& slots = child(record, "Slots");
    if (!slots.is_array()) throw std::runtime_error("a chest's \"Slots\" is not a list");
    for (const platform::Record& slot : slots) {
        const char* found = nullptr;
        for (const char* kind : slotKinds)
            if (slot.is_object() && slot.contains(kind)) {
                found = kind;
                break;
            }
        if (!found) {
            engine::Log::warning(fmt::format("What is in the chest? {}", slot.dump()));
            continue;
        }
        if (auto content = lootItem(found, slot.at(found))) item.slots.push_back(std::move(*content));
    }
    return item;
}

std::vector<LootItem> rewardList(const platform::Record& list)
{
    if (!list.is_array()) throw std::runtime_error("a reward list is not a list");
    std::vector<LootItem> rewards;
    for (const platform::Record& record : list) {
        if (!record.is_object()) throw std::runtime_error("a reward is not a record");
        for (auto& [key, value] : record.items()) {
            if (key == "Chest")
                rewards.push_back(chest(value));
            else if (auto item = lootItem(key, value))
                rewards.push_back(std::move(*item));
        }
    }
    return rewards;
}

JourneyRewards journeyRewards(const platform::Record& list)
{
    if (!list.is_array()) throw std::runtime_error("a journey's rewards are not a list");
    JourneyRewards rewards;
    for (const platform::Record& record : list) {
        if (!record.is_object()) continue;
        if (record.contains("Chest"))
            rewards.chest = chest(record.at("Chest"));
        else if (record.contains("Gems"))
            rewards.gems = lootItem("Gems", record.at("Gems"));
        else if (record.contains("Relics"))
            rewards.relics = lootItem("Relics", record.at("Relics"));
        else if (record.contains("Crystals"))
            rewards.crystals = lootItem("Crystals", record.at("Crystals"));
    }
    return rewards;
}

std::string heroPictureName(std::string name)
{
    for (char digit : {'1', '2', '3'}) {
        if (name.find(digit) == std::string::npos) continue;
        std::string out;
        for (char c : name) {
            if (c == digit) {
                out += '_';
                out += '0';
            }
            out += c;
        }
        name = std::move(out);
        break;
    }
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string backgroundName(std::string name)
{
    std::ranges::replace(name, ' ', '_');
    return name;
}

ShopAnswer shop(const platform::Record& record)
{
    if (!record.is_object()) throw std::runtime_error("the shop is not a record");
    ShopAnswer answer;
    answer.shop = record;
    if (auto cards = record.find("chest_cards");
        cards != record.end() && cards->is_array() && !cards->empty())
        answer.timeLeft = integer(cards->front(), "time_left");
    if (auto drops = record.find("drop_cards"); drops != record.end() && drops->is_array()) {
        for (const platform::Record& card : *drops) {
            std::optional<LootItem> loot;
            for (auto& [key, value] : child(card, "loot").items())
                loot = lootItem(key, value);
            answer.dropLoot.push_back(std::move(loot));
        }
    }
    if (auto bundles = record.find("bundles"); bundles != record.end() && bundles->is_array()) {
        for (const platform::Record& raw : *bundles) {
            ShopAnswer::Bundle bundle;
            bundle.heroPicture = heroPictureName(raw.is_object() ? raw.value("background_hero", "") : "");
            bundle.background = backgroundName(raw.is_object() ? raw.value("background", "") : "");
            if (raw.is_object() && raw.contains("rewards")) bundle.rewards = rewardList(raw.at("rewards"));
            answer.bundles.push_back(std::move(bundle));
        }
    }
    return answer;
}

const platform::Record* scriptData(const platform::ServiceAnswer& answer)
{
    return answer.scriptData.is_object() ? &answer.scriptData : nullptr;
}

double bonusApplied(int slotNumber, const platform::ServiceAnswer& answer)
{
    const platform::Record* data = scriptData(answer);
    if (!data || !data->contains("Response")) return 0;
    const platform::Record& response = data->at("Response");
    if (text(response, "Type") != "Loot") return 0;
    const platform::Record& loot = child(response, "Loot");
    if (!loot.is_array() || slotNumber < 0 || static_cast<std::size_t>(slotNumber) >= loot.size())
        throw std::runtime_error(fmt::format("the bonus has no loot at {}", slotNumber));
    const platform::Record& record = loot.at(static_cast<std::size_t>(slotNumber));
    if (!record.is_object() || record.empty()) return 0;
    auto first = record.begin();
    std::optional<LootItem> item = lootItem(first.key(), first.value());
    if (!item) return 0;
    std::optional<double> amount = rules::parseNumberText(item->amount);
    if (!amount || !std::isfinite(*amount)) throw std::runtime_error("the bonus amount is not a number");
    return *amount;
}

PossibleRewards possibleRewards(const platform::ServiceAnswer& answer)
{
    PossibleRewards rewards;
    const platform::Record* data = scriptData(answer);
    if (!data || !data->contains("Response")) return rewards;
    const platform::Record& response = data->at("Response");
    if (!response.is_object()) throw std::runtime_error("\"Response\" is not a record");
    for (auto& [name, range] : response.items()) {
        const platform::Record& min = child(range, "Min");
        const platform::Record& max = child(range, "Max");
        if (!min.is_number() || !max.is_number()) throw std::runtime_error("a drop range is not numbers");
        rewards.emplace_back(name, DropRange{min.get<double>(), max.get<double>()});
    }
    return rewards;
}

EclipseReward eclipseReward(const platform::ServiceAnswer& answer)
{
    const platform::Record& response = child(answer.scriptData, "Response");
    EclipseReward reward;
    if (response.contains("Reward")) reward.rewards = rewardList(response.at("Reward"));
    if (response.contains("PerksToEachHero")) reward.perksToEachHero = integer(response, "PerksToEachHero");
    reward.untilNextEclipse = std::max(0, integer(response, "UntilNext"));
    auto runes = response.find("Runes");
    if (runes == response.end() || !runes->is_array()) return reward;
    for (const platform::Record& rune : *runes) {
        if (!rune.is_object()) continue;
        auto has = [&](const char* key, bool (platform::Record::*kind)() const noexcept) {
            auto found = rune.find(key);
            return found != rune.end() && ((*found).*kind)();
        };
        if (!has("Level", &platform::Record::is_number_integer) ||
            !has("Slot", &platform::Record::is_number_integer) ||
            !has("UpgradeCost", &platform::Record::is_string) || !has("Id", &platform::Record::is_string))
            continue;
        std::optional<double> cost = rules::parseNumberText(rune.at("UpgradeCost").get<std::string>());
        if (!cost || !std::isfinite(*cost)) continue;
        EclipseReward::RuneUpdate update;
        update.id = rune.at("Id").get<std::string>();
        if (has("Hero", &platform::Record::is_string)) update.hero = rune.at("Hero").get<std::string>();
        update.slot = integer(rune, "Slot");
        update.level = std::max(1, integer(rune, "Level"));
        update.upgradeCost = *cost;
        // A slot outside the six is not the service's to name; the others still apply.
        if (update.hero && (update.slot < 1 || update.slot > 6)) continue;
        reward.runes.push_back(std::move(update));
    }
    return reward;
}

} // namespace AnswerDecoders
