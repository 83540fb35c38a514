/*
 * Checks the parsed records of a service answer field by field and builds typed game values from
 * them, throwing std::runtime_error when a required field is absent or of the wrong type. Small
 * readers such as child, integer and text do the checking, and the larger decoders are built on
 * them. Loot goes through lootItem, which finds the kind, checks the shape and leaves the reading
 * to OfflineBonusesData::readItem; chests, reward lists, the shop and the eclipse reach their loot
 * by that path. No state is kept between calls. The readers that return references point into the
 * record passed in, so it must outlive them.
 */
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

using Kind = OfflineBonusesData::LootKind;

// The kinds a chest card may hold, in the order they are looked for.
constexpr std::array cardKinds{Kind::Gold,   Kind::Dust,   Kind::Mana,     Kind::Gems,
                               Kind::Reroll, Kind::Relics, Kind::Crystals, Kind::Rune};

// An unknown kind becomes an exception, so lootItem does not go on with a key it cannot classify.
// shop passes on each key of a loot record, and one unfamiliar key there fails the whole decode.
Kind kindNamed(std::string_view key)
{
    if (auto kind = OfflineBonusesData::kindOf(key)) return *kind;
    throw std::runtime_error(fmt::format("\"{}\" names no kind of loot", key));
}

// Absent and null both pass; a value of another type throws. {"Rarity": null} is accepted,
// {"Rarity": 3} is not.
void requireTextIfThere(const platform::Record& record, std::string_view key)
{
    auto found = record.find(key);
    if (found != record.end() && !found->is_null() && !found->is_string())
        throw std::runtime_error(fmt::format("\"{}\" is not a text", key));
}

// What the shared reader would take silently: an amount that is not text, a count that is not whole.
void checkShape(Kind kind, const platform::Record& value)
{
    requireTextIfThere(value, "Rarity");
    switch (kind) {
    case Kind::Relics:
    case Kind::Crystals:
        requireTextIfThere(value, kind == Kind::Relics ? "HeroType" : "Type");
        // Relics and crystals keep their count one level down, as in {"Item": {"Amount": 5}}. The
        // result is dropped because only the check matters here: 5.0 or "5" throws.
        integer(child(value, "Item"), "Amount");
        requireTextIfThere(child(value, "Item"), "Rarity");
        break;
    case Kind::Rune:
        requireTextIfThere(value, "Id");
        // A rune's count is optional and its key is in lower case, unlike the "Amount" of the
        // other kinds. The null test is needed because integer throws on null.
        if (auto count = value.find("amount"); count != value.end() && !count->is_null())
            integer(value, "amount");
        break;
    // Nothing more is checked for a chest here; rewardList sends its "Chest" key to chest, which
    // checks the cards itself.
    case Kind::Chest:
        break;
    default:
        // The remaining kinds, gold and gems among them, carry the amount as text: "120.5" passes,
        // a bare 120.5 throws.
        numberText(value, "Amount");
        break;
    }
}

} // namespace

// Differs from child in one point: a null under the key is returned as it is, so a caller can tell
// it from an absent key.
const platform::Record& value(const platform::Record& record, std::string_view key)
{
    if (!record.is_object()) throw std::runtime_error(fmt::format("no record holds \"{}\"", key));
    auto found = record.find(key);
    if (found == record.end()) throw std::runtime_error(fmt::format("the answer has no \"{}\"", key));
    return *found;
}

// Null counts as missing and gives the same message, so callers need no null test of their own.
// The object test comes first, so a list or a plain text in the record's place gets its own error.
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
    // Read wide, then narrowed: 3000000000 fits a long long but not an int, and reading it
    // straight into an int would change the value silently instead of throwing.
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
    // text throws on a bare number before any parsing starts, so the field has to be a string.
    std::optional<double> n = rules::parseNumberText(text(record, key));
    // A successful parse is not enough: an infinite or not-a-number result is refused too, or it
    // would spread through later sums.
    if (!n || !std::isfinite(*n)) throw std::runtime_error(fmt::format("\"{}\" is not a number", key));
    return *n;
}

// The kind is resolved before the null test, so an unknown key throws even when its value is null,
// while a known key with null gives a null Item. Callers have to test the result before they use
// it.
Item lootItem(std::string_view key, const platform::Record& value)
{
    const Kind kind = kindNamed(key);
    if (value.is_null()) return nullptr;
    if (!value.is_object()) throw std::runtime_error(fmt::format("the loot \"{}\" is not a record", key));
    checkShape(kind, value);
    return OfflineBonusesData::readItem(kind, value);
}

// The static cast has no check at run time; it rests on readItem building a Rune for the Rune
// kind. A null value gives a null pointer.
std::shared_ptr<OfflineBonusesData::Rune> rune(const platform::Record& value)
{
    return std::static_pointer_cast<OfflineBonusesData::Rune>(lootItem("Rune", value));
}

std::shared_ptr<OfflineBonusesData::Chest> chest(const platform::Record& record)
{
    if (!record.is_object()) throw std::runtime_error("a chest is not a record");
    requireTextIfThere(record, "Rarity");
    auto result = std::make_shared<OfflineBonusesData::Chest>();
    // Null passes the check above but is no string, so Rarity then keeps its default.
    if (auto rarity = record.find("Rarity"); rarity != record.end() && rarity->is_string())
        result->Rarity = rarity->get<std::string>();
    // "Slots" is required: a chest without it throws, while an empty list gives a chest with no
    // cards.
    const platform::Record& cards = child(record, "Slots");
    if (!cards.is_array()) throw std::runtime_error("a chest's \"Slots\" is not a list");
    for (const platform::Record& card : cards) {
        bool known = false;
        // The first kind found wins, so a card holding both "Gold" and "Gems" gives only the gold.
        for (Kind kind : cardKinds) {
            const std::string_view name = OfflineBonusesData::kindName(kind);
            if (!card.is_object() || !card.contains(name)) continue;
            // A card such as {"Gold": null} adds nothing to Slots but still counts as known, so it
            // is passed over without a log line. A known kind with malformed content throws out of
            // lootItem and fails the whole chest.
            if (Item item = lootItem(name, card.at(name))) result->Slots.push_back(std::move(item));
            known = true;
            break;
        }
        if (!known) engine::Log::error(fmt::format("What is in the chest? {}", card.dump()));
    }
    return result;
}

// Only "Id" is required. Among the optional fields, Rarity, TimeLeft, StartUnlock and Stage throw
// when they hold a wrong type, whereas UnlockCost, opened, Tutorial and DropRange are then ignored
// and the slot keeps its defaults.
RewardChest chestSlot(const platform::Record& record)
{
    if (!record.is_object()) throw std::runtime_error("a chest slot is not a record");
    RewardChest slot;
    slot.Id = integer(record, "Id");
    requireTextIfThere(record, "Rarity");
    if (auto rarity = record.find("Rarity"); rarity != record.end() && rarity->is_string())
        slot.Rarity = rarity->get<std::string>();
    // integer throws on an absent or null key, so both are ruled out first. A negative time is
    // stored as 0.
    if (auto left = record.find("TimeLeft"); left != record.end() && !left->is_null())
        slot.TimeLeft = std::max(0, integer(record, "TimeLeft"));
    if (auto started = record.find("StartUnlock"); started != record.end() && !started->is_null()) {
        if (!started->is_boolean()) throw std::runtime_error("\"StartUnlock\" is not true or false");
        slot.StartUnlock = started->get<bool>();
    }
    if (auto stage = record.find("Stage"); stage != record.end() && !stage->is_null())
        slot.Stage = integer(record, "Stage");
    // Once the cost is an object, "Gems" inside it is required.
    if (auto cost = record.find("UnlockCost"); cost != record.end() && cost->is_object())
        slot.UnlockCost.Gems = std::max(0, integer(*cost, "Gems"));
    if (auto opened = record.find("opened"); opened != record.end() && opened->is_boolean())
        slot.opened = opened->get<bool>();
    if (auto tutorial = record.find("Tutorial"); tutorial != record.end() && tutorial->is_boolean())
        slot.Tutorial = tutorial->get<bool>();
    if (auto range = record.find("DropRange"); range != record.end() && range->is_object()) {
        auto read = [&](const char* key, RewardChest::Range& out) {
            const platform::Record& r = child(*range, key);
            // The default record given to value is null, which is no number, so an absent end and
            // a mistyped one fail alike. Both ends are tested before either is written.
            if (!r.is_object() || !r.value("Min", platform::Record()).is_number() ||
                !r.value("Max", platform::Record()).is_number())
                throw std::runtime_error(fmt::format("the chest's \"{}\" range is not two numbers", key));
            out.Min = r.at("Min").get<double>();
            out.Max = r.at("Max").get<double>();
        };
        // A DropRange that is an object must hold both ranges; leaving one out throws.
        read("Gold", slot.DropRange.Gold);
        read("Mana", slot.DropRange.Mana);
    }
    return slot;
}

std::vector<Item> rewardList(const platform::Record& list)
{
    if (!list.is_array()) throw std::runtime_error("a reward list is not a list");
    std::vector<Item> rewards;
    for (const platform::Record& record : list) {
        if (!record.is_object()) throw std::runtime_error("a reward is not a record");
        // One record may hold several rewards, one for each key. Null loot is dropped, so
        // [{"Gems": null}] gives an empty list, but a null under "Chest" throws because chest
        // demands an object.
        for (auto& [key, value] : record.items()) {
            if (key == "Chest")
                rewards.push_back(chest(value));
            else if (Item item = lootItem(key, value))
                rewards.push_back(std::move(item));
        }
    }
    return rewards;
}

OfflineBonusesData::JourneySlotRewards journeyRewards(const platform::Record& list)
{
    if (!list.is_array()) throw std::runtime_error("a journey's rewards are not a list");
    OfflineBonusesData::JourneySlotRewards rewards;
    // Takes the target type from the field it fills, so one lambda serves three fields. The cast
    // is unchecked, so the key read must match the field.
    auto as = [](auto& out, Item item) {
        out = std::static_pointer_cast<typename std::remove_reference_t<decltype(out)>::element_type>(item);
    };
    // Records that are not objects or hold none of the four keys are passed over. The tests form
    // one chain, so a record with both "Chest" and "Gems" fills only the chest.
    for (const platform::Record& record : list) {
        if (!record.is_object()) continue;
        if (record.contains("Chest"))
            rewards.Chest = chest(record.at("Chest"));
        else if (record.contains("Gems"))
            as(rewards.Gems, lootItem("Gems", record.at("Gems")));
        else if (record.contains("Relics"))
            as(rewards.Relics, lootItem("Relics", record.at("Relics")));
        else if (record.contains("Crystals"))
            as(rewards.Crystals, lootItem("Crystals", record.at("Crystals")));
    }
    return rewards;
}

std::string heroPictureName(std::string name)
{
    // Only the first of these digits that occurs is handled, and "_0" goes before it: "arthur2"
    // becomes "arthur_02". A name with none of them passes unchanged.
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
    // Plain ASCII arithmetic: a to z are raised, any other first character stays, and no locale is
    // consulted.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string backgroundName(std::string name)
{
    std::ranges::replace(name, ' ', '_');
    return name;
}

ShopData shop(const platform::Record& record)
{
    if (!record.is_object()) throw std::runtime_error("the shop is not a record");
    ShopData::Wire answer;
    answer.shop = record;
    // The time left comes from the first chest card alone. Without chest cards the field keeps its
    // default, as integer is not called.
    if (auto cards = record.find("chest_cards");
        cards != record.end() && cards->is_array() && !cards->empty())
        answer.timeLeft = integer(cards->front(), "time_left");
    if (auto drops = record.find("drop_cards"); drops != record.end() && drops->is_array()) {
        for (const platform::Record& card : *drops) {
            // Each card adds one entry even when its loot is null, so dropLoot keeps the positions
            // of "drop_cards".
            Item loot;
            for (auto& [key, value] : child(card, "loot").items())
                loot = lootItem(key, value);
            answer.dropLoot.push_back(std::move(loot));
        }
    }
    if (auto bundles = record.find("bundles"); bundles != record.end() && bundles->is_array()) {
        for (const platform::Record& raw : *bundles) {
            ShopData::Wire::Bundle bundle;
            // The object test comes first because value throws on other types. A bundle of the
            // wrong type still adds an entry, which keeps bundles in step with the list.
            bundle.heroPicture = heroPictureName(raw.is_object() ? raw.value("background_hero", "") : "");
            bundle.background = backgroundName(raw.is_object() ? raw.value("background", "") : "");
            if (raw.is_object() && raw.contains("rewards")) bundle.rewards = rewardList(raw.at("rewards"));
            answer.bundles.push_back(std::move(bundle));
        }
    }
    return ShopData::fromWire(answer);
}

// The pointer leads into the answer and is valid only while the answer lives. Null lets callers
// treat an answer without data as empty rather than failed.
const platform::Record* scriptData(const platform::ServiceAnswer& answer)
{
    return answer.scriptData.is_object() ? &answer.scriptData : nullptr;
}

// Zero stands for no "Response", a "Type" other than "Loot", an empty loot record or a null item.
// A loot answer that lacks the requested slot throws instead.
double bonusApplied(int slotNumber, const platform::ServiceAnswer& answer)
{
    const platform::Record* data = scriptData(answer);
    if (!data || !data->contains("Response")) return 0;
    const platform::Record& response = data->at("Response");
    if (text(response, "Type") != "Loot") return 0;
    const platform::Record& loot = child(response, "Loot");
    // Slots count from 0: with three entries, 0 to 2 are valid and 3 throws.
    if (!loot.is_array() || slotNumber < 0 || static_cast<std::size_t>(slotNumber) >= loot.size())
        throw std::runtime_error(fmt::format("the bonus has no loot at {}", slotNumber));
    const platform::Record& record = loot.at(static_cast<std::size_t>(slotNumber));
    if (!record.is_object() || record.empty()) return 0;
    // Only the first key of the record is read.
    auto first = record.begin();
    Item item = lootItem(first.key(), first.value());
    if (!item) return 0;
    std::optional<double> amount = rules::parseNumberText(item->Amount());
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
    // Names are kept as they come, without being matched to loot kinds. One range without numeric
    // ends throws, and no partial list is returned.
    for (auto& [name, range] : response.items()) {
        const platform::Record& min = child(range, "Min");
        const platform::Record& max = child(range, "Max");
        if (!min.is_number() || !max.is_number()) throw std::runtime_error("a drop range is not numbers");
        rewards.emplace_back(name, DropRange{min.get<double>(), max.get<double>()});
    }
    return rewards;
}

// "UntilNext" is required. "Reward" and "PerksToEachHero" may be absent, but a null under either
// throws.
EclipseRewardData eclipseReward(const platform::ServiceAnswer& answer)
{
    const platform::Record& response = child(answer.scriptData, "Response");
    EclipseRewardData reward;
    if (response.contains("Reward")) reward.rewards = rewardList(response.at("Reward"));
    if (response.contains("PerksToEachHero")) reward.perksToEachHero = integer(response, "PerksToEachHero");
    reward.untilNextEclipse = std::max(0, integer(response, "UntilNext"));
    auto runes = response.find("Runes");
    if (runes == response.end() || !runes->is_array()) return reward;
    for (const platform::Record& rune : *runes) {
        if (!rune.is_object()) continue;
        // Takes the type test as a member pointer, so presence and type are checked in one step
        // and a missing key is not dereferenced.
        auto has = [&](const char* key, bool (platform::Record::*kind)() const noexcept) {
            auto found = rune.find(key);
            return found != rune.end() && ((*found).*kind)();
        };
        // A rune record lacking one of these four fields, or holding it with another type, is
        // skipped while the rest of the answer still counts.
        if (!has("Level", &platform::Record::is_number_integer) ||
            !has("Slot", &platform::Record::is_number_integer) ||
            !has("UpgradeCost", &platform::Record::is_string) || !has("Id", &platform::Record::is_string))
            continue;
        std::optional<double> cost = rules::parseNumberText(rune.at("UpgradeCost").get<std::string>());
        if (!cost || !std::isfinite(*cost)) continue;
        EclipseRewardData::RuneUpdate update;
        update.id = rune.at("Id").get<std::string>();
        if (has("Hero", &platform::Record::is_string)) update.hero = rune.at("Hero").get<std::string>();
        update.slot = integer(rune, "Slot");
        // A level below 1 is raised to 1.
        update.level = std::max(1, integer(rune, "Level"));
        update.upgradeCost = *cost;
        // A slot outside the six is not the service's to name; the others still apply.
        if (update.hero && (update.slot < 1 || update.slot > 6)) continue;
        reward.runes.push_back(std::move(update));
    }
    return reward;
}

} // namespace AnswerDecoders
