/*
 * Keeps the player's runes in memory, either loose in the inventory or in the six numbered slots
 * of a hero, and turns service records into these live objects and back into records. Records
 * enter through makeInstance, which checks them against the runes table before they are stored.
 * The upgrade, rank-up, identify and reroll methods then change the stored object in place, and
 * most of them fill a fresh display record for the screens. Runes are shared pointers, so a change
 * made through one handle shows wherever the rune is held. Code that alters worn runes or their
 * values calls RefreshEffects, which recomputes the hero's modifier from what is worn at that
 * moment.
 */
#include "RunesManager.h"

#include "Globals.h"
#include "Hero.h"
#include "Log.h"
#include "Main.h"
#include "Random.h"
#include "TextResources.h"
#include "TutorialManager.h"

#include "DropCredit.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace {

// Before this tutorial stage the account's runes are not loaded and loot runes are ignored.
constexpr int firstRuneStage = 56;
// Each of these three stages bends one rule: at 60 a rune may be moved to slot 1 so the list has
// something to show, at 65 a rank-up takes no mana, and at 67 identifying takes no gems. The
// comparisons are for equality, so the normal rule returns as soon as the stage moves on.
constexpr int tutorialSlotStage = 60;
constexpr double tutorialRankUpPrice = 100;
constexpr int tutorialRankUpStage = 65;
constexpr int tutorialIdentifyStage = 67;

// The holder is a local static, so it is constructed on first call and does not depend on the
// initialisation order of other globals.
std::unique_ptr<RunesManager>& model()
{
    static std::unique_ptr<RunesManager> m;
    return m;
}

// The fallback covers text that does not parse as a number. Callers test for empty text
// themselves, because there an absent price must leave the old value alone.
double priceText(const std::string& text, double fallback)
{
    auto value = rules::parseNumberText(text);
    return value ? *value : fallback;
}

// Decides whether the inventory order has to fall through to the family name.
bool sameRank(const RuneDisplayData& a, const RuneDisplayData& b)
{
    return a.Rarity == b.Rarity && a.Level == b.Level && a.StarsCount == b.StarsCount;
}

} // namespace

// Random draws are capped at 0.999999, so a value of 1 from the generator still gives a draw below
// 1. Problems in the table are logged and do not stop construction.
RunesManager::RunesManager(const std::string& tableText)
    : data_(rules::RuneParameters::parse(tableText)),
      draw_([] { return std::min(static_cast<double>(engine::Random::game().value()), 0.999999); })
{
    for (const std::string& problem : data_.problems())
        engine::Log::error(problem);
}

// A definition property without table data is listed with an empty family and id 0. Known is false
// for every state but Enabled, and also where the progress list is shorter than the definition's.
platform::Record RunesManager::stateView() const
{
    std::vector<std::pair<std::string, platform::Record>> runes;
    auto add = [&](const RuneInstance& rune, const std::string& hero) {
        platform::Record properties = platform::Record::array();
        for (std::size_t i = 0; i < rune.Definition.properties.size(); ++i) {
            const rules::RuneProperty& p = rune.Definition.properties[i];
            properties.push_back({{"Family", p.data ? p.data->family : std::string()},
                                  {"PropertyId", p.data ? data_.propertyId(*p.data) : 0},
                                  {"Rarity", std::string(rules::rarityWord(p.rarity))},
                                  {"Known", i < rune.properties.size() &&
                                                rune.properties[i].State == PropertyState::Enabled}});
        }
        runes.emplace_back(
            rune.uuid, platform::Record{{"Id", rune.uuid},
                                        {"Hero", hero},
                                        {"Slot", rune.SlotType},
                                        {"Rarity", std::string(rules::rarityWord(rune.Definition.rarity))},
                                        {"Level", rune.Level()},
                                        {"Stars", rune.Stars()},
                                        {"UpgradeCost", rune.UpgradeCost},
                                        {"Properties", std::move(properties)}});
    };
    for (const Rune& rune : inventory_)
        if (rune) add(*rune, "");
    for (const auto& [hero, slots] : herosRunes_)
        for (const Rune& rune : slots)
            if (rune) add(*rune, hero);
    // Sorting by the service's id makes the list independent of inventory order and of who wears
    // what.
    std::ranges::sort(runes, {}, &std::pair<std::string, platform::Record>::first);
    platform::Record view = platform::Record::array();
    for (auto& [id, record] : runes)
        view.push_back(std::move(record));
    return view;
}

// A model built here holds the table but no runes until InitInventory or one of the Add methods is
// called. After a reset the next call builds a new, empty one.
RunesManager& RunesManager::instance()
{
    if (!model()) {
        model() = std::make_unique<RunesManager>(TextResources::read("config/server/runeparameters.txt"));
        static engine::Lifetime quitListener;
        Main::onApplicationQuit.connect(quitListener, [] { model().reset(); });
    }
    return *model();
}

// Lets callers ask without building the model, which instance() would do.
bool RunesManager::exists()
{
    return model() != nullptr;
}

// References obtained from instance() dangle after this. Runes still held through a shared pointer
// live on, but no longer belong to a model.
void RunesManager::reset()
{
    model().reset();
}

// Builds a rune without storing it, and throws if the family, a property or the number of
// properties does not fit the table. Callers must store the result before making another, because
// the local id is chosen by looking at the stored runes alone.
RunesManager::Rune RunesManager::makeInstance(const OfflineBonusesData::Rune& record, bool withRankUpCost)
{
    auto rune = std::make_shared<RuneInstance>();
    rune->Definition.family = data_.family(record.Family);
    if (!rune->Definition.family)
        throw std::invalid_argument(fmt::format("no rune family {}", record.Family));
    rune->Definition.rarity = rules::Util::GetRarity(record.Rarity.value_or(""));
    // The rarity's number fixes how many properties are used: number 0 needs one, number 2 needs
    // three. Further properties in the record are ignored.
    auto count = static_cast<std::size_t>(rune->Definition.rarity) + 1;
    if (record.Properties.size() < count) throw std::invalid_argument("a rune record lacks properties");
    for (std::size_t i = 0; i < count; ++i) {
        const auto& p = record.Properties[i];
        const rules::PropertyDefinition* data = data_.property(p.Definition.Family, p.Definition.PropertyId);
        if (!data)
            throw std::invalid_argument(
                fmt::format("no rune property {} {}", p.Definition.Family, p.Definition.PropertyId));
        rune->Definition.properties.push_back({data, rules::Util::GetRarity(p.Rarity)});
        PropertyInstance instance;
        // A record without a pivot starts from the property's own rarity.
        instance.RerollRarityPivot = p.RerollRarityPivot.empty()
                                         ? rules::Util::GetRarity(p.Rarity)
                                         : rules::Util::GetRarity(p.RerollRarityPivot);
        instance.RerollRarityMultiplier = p.RerollRarityMultiplier;
        instance.RerollPropertyMultiplier = p.RerollPropertyMultiplier;
        // The first property is known from the start whatever its record says. For the others a
        // gem price above zero is enough to make them payable even if the state word differs, and
        // whatever fits neither case stays Unknown.
        if (i == 0 || p.State == "Enabled") {
            instance.State = PropertyState::Enabled;
        } else if (p.State == "IdentifyGems" || p.IdentifyCost.Gems > 0) {
            instance.State = PropertyState::IdentifyGems;
            instance.IdentifyCost = p.IdentifyCost.Gems;
        }
        rune->properties.push_back(instance);
    }
    rune->uuid = record.Id;
    // Slots are used as index slot minus 1 into an array of six, so the number is forced into
    // range here: 0 becomes 1 and 9 becomes 6.
    rune->SlotType = std::clamp(record.Slot, 1, RunesTypes);
    rune->setLevel(record.Level);
    rune->setStars(record.Stars);
    rune->Id = GetNextId();
    // Empty text leaves the price at -1, while text that cannot be parsed gives 0.
    if (!record.UpgradeCost.Gold.empty()) rune->UpgradeCost = priceText(record.UpgradeCost.Gold, 0);
    if (withRankUpCost && !record.RankUpCost.Mana.empty())
        rune->RankUpCost = priceText(record.RankUpCost.Mana, 0);
    return rune;
}

// Returns the smallest number not in use, so gaps are filled: with rune0, rune1 and rune3 held,
// the result is rune2. Worn runes count as well as loose ones, since GetRuneBy searches both.
std::string RunesManager::GetNextId() const
{
    static const std::regex pattern("^(rune(\\d+))$");
    std::vector<int> numbers;
    auto note = [&](const Rune& r) {
        std::smatch m;
        if (!r || !std::regex_match(r->Id, m, pattern)) return;
        std::string digits = m[2].str();
        // An id such as rune07 is a different string from rune7, so it does not occupy that
        // number.
        if (digits.size() > 1 && digits[0] == '0') return;
        numbers.push_back(std::stoi(digits));
    };
    for (const Rune& r : inventory_)
        note(r);
    for (const auto& [hero, slots] : herosRunes_)
        for (const Rune& r : slots)
            note(r);
    // The walk below stops at the first number that differs from its position, which finds the gap
    // only in ascending order.
    std::ranges::sort(numbers);
    int next = 0;
    for (int n : numbers) {
        if (n != next) break;
        ++next;
    }
    return fmt::format("rune{}", next);
}

// Adds to what is already held and clears nothing first. The try block sits inside the loop so
// that one bad record costs one rune and the rest still load.
void RunesManager::InitInventory(const std::optional<platform::Record>& runes)
{
    if (TutorialManager::tutorialStage() < firstRuneStage || !runes) return;
    auto load = [&](const char* list, bool equipped) {
        auto found = runes->find(list);
        if (found == runes->end() || !found->is_array()) return;
        for (const platform::Record& json : *found) {
            try {
                auto record = OfflineBonusesData::readRune(json);
                if (equipped)
                    AddAndEquipRune(*record);
                else
                    inventory_.push_back(makeInstance(*record, true));
            } catch (const std::exception& e) {
                engine::Log::error(
                    fmt::format("A rune of the account does not match the runes table: {}", e.what()));
            }
        }
    };
    load("Inventory", false);
    load("Equipped", true);
}

// A looted rune keeps RankUpCost at -1, because the record's rank-up price is not read here. The
// event goes out after the rune is stored, so listeners can already find it in the inventory.
void RunesManager::AddRune(const OfflineBonusesData::Rune& record)
{
    if (TutorialManager::tutorialStage() < firstRuneStage) return;
    Globals::userProperties().otherStatsProperties.totalRunesCollected += 1;
    Globals::userProperties().otherStatsProperties.currentRunesCollected += 1;
    inventory_.push_back(makeInstance(record, false));
    Globals::Events::OnRuneCollect.emit(0);
}

// The slot comes from the built rune, not from the record, because makeInstance has clamped it.
// Unlike EquipRune, this does not move a previous occupant to the inventory.
void RunesManager::AddAndEquipRune(const OfflineBonusesData::Rune& record)
{
    Rune rune = makeInstance(record, true);
    slotsOf(record.Hero)[static_cast<std::size_t>(rune->SlotType - 1)] = rune;
    RefreshEffects(record.Hero);
}

// The slot must be 1 to 6; it is not checked here. The local shared pointer keeps the rune alive
// while it changes places.
void RunesManager::EquipRune(const std::string& hero, const std::string& runeId, int slot)
{
    Rune rune = GetRuneBy(runeId);
    if (!rune) throw std::invalid_argument(fmt::format("no rune {}", runeId));
    auto& slots = slotsOf(hero);
    Rune& place = slots[static_cast<std::size_t>(slot - 1)];
    // The occupant has to be saved before the slot is overwritten, or its last owning reference
    // could be lost. Equipping a rune into the slot it already fills must not put it in the
    // inventory as well.
    if (place && place != rune) inventory_.push_back(place);
    place = rune;
    std::erase(inventory_, rune);
    RefreshEffects(hero);
}

// Acts only if the slot holds the rune with this id; otherwise nothing moves and the effects are
// merely recomputed. The search of the inventory prevents a second entry for the same rune.
void RunesManager::UnequipRune(const std::string& hero, const std::string& runeId, int slot)
{
    auto& slots = slotsOf(hero);
    Rune& place = slots[static_cast<std::size_t>(slot - 1)];
    if (place && (place->Id == runeId) && std::ranges::find(inventory_, place) == inventory_.end())
        inventory_.push_back(place);
    if (place && place->Id == runeId) place.reset();
    RefreshEffects(hero);
}

// Returns null for an unknown id. Inventory entries are used without a null test because nothing
// null is ever pushed there, whereas hero slots may be empty.
RunesManager::Rune RunesManager::GetRuneBy(const std::string& id) const
{
    for (const Rune& r : inventory_)
        if (r->Id == id) return r;
    for (const auto& [hero, slots] : herosRunes_)
        for (const Rune& r : slots)
            if (r && r->Id == id) return r;
    return nullptr;
}

// With a hero given, the slot alone decides and the uuid is not compared, so the caller gets
// whatever is worn there, or null for an empty slot, a slot outside 1 to 6 or a hero without
// runes.
RunesManager::Rune RunesManager::GetServiceRune(const std::string& uuid,
                                                const std::optional<std::string>& hero, int slot) const
{
    if (hero) {
        auto worn = herosRunes_.find(*hero);
        if (worn == herosRunes_.end() || slot < 1 || slot > RunesTypes) return nullptr;
        return worn->second[static_cast<std::size_t>(slot - 1)];
    }
    for (const Rune& r : inventory_)
        if (r->uuid == uuid) return r;
    return nullptr;
}

// The list is a copy but its runes are shared, so editing a rune through it changes the held one.
std::vector<RunesManager::Rune> RunesManager::AllRunes() const
{
    std::vector<Rune> all = inventory_;
    for (const auto& [hero, slots] : herosRunes_)
        for (const Rune& r : slots)
            if (r) all.push_back(r);
    return all;
}

bool RunesManager::RunesLoaded()
{
    return TutorialManager::tutorialStage() >= firstRuneStage;
}

// Callers take an empty result to mean that the rune is in no hero's slot.
std::string RunesManager::WearerOf(const std::string& id) const
{
    for (const auto& [hero, slots] : herosRunes_)
        for (const Rune& r : slots)
            if (r && r->Id == id) return hero;
    return {};
}

RuneDisplayData RunesManager::CreateDisplayData(const std::string& id) const
{
    Rune rune = GetRuneBy(id);
    if (!rune) throw std::invalid_argument(fmt::format("no rune {}", id));
    return CreateDisplayData(*rune);
}

// Data points into the rune itself, so the display record must not outlive it. Progress and
// definition properties are read by the same index and must stay the same length. IsEquipped is
// left false for the caller to set.
RuneDisplayData RunesManager::CreateDisplayData(const RuneInstance& rune) const
{
    RuneDisplayData d;
    d.Id = rune.Id;
    d.Data = &rune.Definition;
    d.UpgradeCost = rune.UpgradeCost;
    d.RankUpCost = rune.RankUpCost;
    d.SlotType = rune.SlotType;
    d.Rarity = static_cast<int>(rune.Definition.rarity);
    d.Level = rune.Level();
    d.StarsCount = rune.Stars();
    d.IsMaxed = data_.isMaxed(rune.Definition.rarity, rune.Level());
    // A maxed rune never offers a rank-up, even if its level and stars would be ready for one.
    d.CanRankUp = !d.IsMaxed && data_.isReadyToRankUp(rune.Level(), rune.Stars());
    for (std::size_t i = 0; i < rune.properties.size(); ++i) {
        RuneDisplayData::PropertyData p;
        p.Rarity = static_cast<int>(rune.Definition.properties[i].rarity);
        p.Index = static_cast<int>(i);
        p.State = rune.properties[i].State;
        p.IdentifyCost = rune.properties[i].IdentifyCost;
        p.FreeIdentifyLevel = data_.stepEnd(static_cast<int>(i));
        p.Description = data_.valueText(rune.Definition, rune.Level(), rune.Stars(), static_cast<int>(i));
        d.Properties.push_back(std::move(p));
    }
    return d;
}

// Not a pure query: at the slot lesson's stage, if no loose rune fits the requested slot, the
// first one is moved to slot 1 and given the lesson's rank-up price. This must come before the
// filter below so the change shows in the same list.
void RunesManager::FillInventory(std::vector<RuneDisplayData>& output, int slotType)
{
    output.clear();
    if (TutorialManager::tutorialStage() == tutorialSlotStage && !inventory_.empty() &&
        std::ranges::none_of(inventory_, [&](const Rune& r) { return r->SlotType == slotType; })) {
        inventory_.front()->SlotType = 1;
        inventory_.front()->RankUpCost = tutorialRankUpPrice;
    }
    for (const Rune& r : inventory_)
        if (r->SlotType == slotType) output.push_back(CreateDisplayData(*r));
    // Best first: rarity, then level, then stars, so rarity 2 at level 1 comes before rarity 1 at
    // level 9. Equal ranks go by family name, and full ties keep inventory order.
    std::ranges::stable_sort(output, [](const RuneDisplayData& a, const RuneDisplayData& b) {
        if (!sameRank(a, b)) {
            if (a.Rarity != b.Rarity) return a.Rarity > b.Rarity;
            if (a.Level != b.Level) return a.Level > b.Level;
            return a.StarsCount > b.StarsCount;
        }
        return a.Family() < b.Family();
    });
}

// Uses find so that asking about a hero without runes does not create an entry. Empty slots are
// skipped, so a position in the output is not a slot number; SlotType is.
void RunesManager::FillHeroRunes(std::vector<RuneDisplayData>& output, const std::string& hero) const
{
    output.clear();
    auto found = herosRunes_.find(hero);
    if (found == herosRunes_.end()) return;
    for (const Rune& r : found->second)
        if (r) output.push_back(CreateDisplayData(*r));
}

// Runes of rarity 0, 2 and 3 give 1 + 3 + 4 = 8; no runes give 0.
int RunesManager::RunePower(const std::string& hero) const
{
    std::vector<RuneDisplayData> worn;
    FillHeroRunes(worn, hero);
    int sum = 0;
    for (const RuneDisplayData& d : worn)
        sum += d.Rarity + 1;
    return sum;
}

// A failed upgrade leaves the rune as it was but still fills newRune, so the screen has something
// to draw. No price is taken here.
void RunesManager::TryUpgradeRune(RuneInstance& rune, RuneDisplayData& newRune, bool success)
{
    newRune = {};
    if (success) {
        rune.setLevel(rune.Level() + 1);
        // Reaching the level at which the next rank-up opens reveals the current star's property
        // without gems. At two stars that is index 1, the one TryRankUpRune offered for gems when
        // the second star was gained.
        if (data_.isReadyToRankUp(rune.Level(), rune.Stars())) {
            auto position = static_cast<std::size_t>(rune.Stars() - 1);
            if (position < rune.properties.size()) rune.properties[position].State = PropertyState::Enabled;
        }
    }
    newRune = CreateDisplayData(rune);
    if (!WearerOf(rune.Id).empty()) RefreshEffects(WearerOf(rune.Id));
}

// Applies a rank-up that has already been granted; neither readiness nor the balance is checked
// here.
void RunesManager::TryRankUpRune(RuneInstance& rune, RuneDisplayData& newRune,
                                 const OfflineBonusesData::Rune& answer, double price)
{
    newRune = {};
    // Taken before the star is added, so going from one star to two opens index 1, the second
    // property. One that is already known is not put back behind a price.
    auto position = static_cast<std::size_t>(rune.Stars());
    if (position < rune.properties.size() && rune.properties[position].State != PropertyState::Enabled) {
        rune.properties[position].State = PropertyState::IdentifyGems;
        rune.properties[position].IdentifyCost =
            data_.identifyCost(static_cast<int>(position), rune.Definition.properties[position].rarity);
    }
    rune.setStars(rune.Stars() + 1);
    rune.UpgradeMultiplier = 0;
    // If the answer carries no gold price, the previous upgrade price stays.
    if (!answer.UpgradeCost.Gold.empty()) rune.UpgradeCost = priceText(answer.UpgradeCost.Gold, 0);
    newRune = CreateDisplayData(rune);
    if (TutorialManager::tutorialStage() != tutorialRankUpStage) Main::setMana(Main::mana() - price);
    if (!WearerOf(rune.Id).empty()) RefreshEffects(WearerOf(rune.Id));
}

// Throws for an unknown rune or an index out of range, a negative one included. Effects need no
// refresh, because AresValue counts unidentified properties too.
void RunesManager::TryIdentifyRunePropertyGem(const std::string& id, int propertyIndex,
                                              RuneDisplayData& newRune)
{
    newRune = {};
    Rune rune = GetRuneBy(id);
    if (!rune) throw std::invalid_argument(fmt::format("no rune {}", id));
    PropertyInstance& p = rune->properties.at(static_cast<std::size_t>(propertyIndex));
    // An identified property is never charged again.
    if (p.State != PropertyState::Enabled && TutorialManager::tutorialStage() != tutorialIdentifyStage)
        Main::setGem(Main::gem() - rules::roundHalfEven(p.IdentifyCost));
    p.State = PropertyState::Enabled;
    newRune = CreateDisplayData(*rune);
}

// Returns false, with newRune left empty, unless the property is in the IdentifyFree state; one
// payable by gems is refused here.
bool RunesManager::TryIdentifyRunePropertyFree(const std::string& id, int propertyIndex,
                                               RuneDisplayData& newRune)
{
    newRune = {};
    Rune rune = GetRuneBy(id);
    if (!rune) throw std::invalid_argument(fmt::format("no rune {}", id));
    PropertyInstance& p = rune->properties.at(static_cast<std::size_t>(propertyIndex));
    if (p.State != PropertyState::IdentifyFree) return false;
    p.State = PropertyState::Enabled;
    newRune = CreateDisplayData(*rune);
    return true;
}

// Entry i of config belongs to property i, and a config longer than the property list throws.
// RerollRune raises the multipliers used here, so a sum asked for after a reroll is the price of
// the next one.
std::int64_t RunesManager::CalculateRerollCost(const std::string& runeId,
                                               const std::vector<rules::RerollToggles>& config) const
{
    Rune rune = GetRuneBy(runeId);
    if (!rune) throw std::invalid_argument(fmt::format("no rune {}", runeId));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < config.size(); ++i)
        sum += data_.rerollCost(static_cast<int>(i), rune->properties.at(i).RerollRarityMultiplier,
                                rune->properties.at(i).RerollPropertyMultiplier, config[i]);
    return sum;
}

// Each ticked toggle costs one point whatever was rerolled before: one entry with both ticked and
// another with rarity alone make 3.
double RunesManager::CalculateRerollCostFree(const std::vector<rules::RerollToggles>& config)
{
    double points = 0;
    for (const rules::RerollToggles& t : config)
        points += FreeRerollCost * ((t.rarity ? 1 : 0) + (t.property ? 1 : 0));
    return points;
}

// Takes no payment; the price has to be settled by the caller. Surplus config entries are ignored.
void RunesManager::RerollRune(RuneInstance& rune, const std::vector<rules::RerollToggles>& config)
{
    for (std::size_t i = 0; i < config.size() && i < rune.properties.size(); ++i) {
        PropertyInstance& p = rune.properties[i];
        rules::RuneProperty& property = rune.Definition.properties[i];
        if (config[i].property) {
            p.RerollPropertyMultiplier += 1;
            // Built anew for each property, so that it includes those already replaced earlier in
            // this loop, along with the one being replaced.
            std::vector<const rules::PropertyDefinition*> ignore;
            for (const rules::RuneProperty& other : rune.Definition.properties)
                ignore.push_back(other.data);
            property.data =
                data_.drawProperty(rune.Definition.family->name, static_cast<int>(i), ignore, draw_);
        }
        // The property is drawn before the rarity and both use the same source, so swapping the
        // two steps would change the outcome for a given run of random numbers.
        if (config[i].rarity) {
            p.RerollRarityMultiplier += 1;
            bool improved = false;
            property.rarity = rules::RuneParameters::rerollRarity(p.RerollRarityPivot, draw_, improved);
            // The pivot moves only when the draw reports an improvement. Otherwise the property
            // takes the drawn rarity while later rerolls still start from the old pivot.
            if (improved) p.RerollRarityPivot = property.rarity;
        }
    }
    if (!WearerOf(rune.Id).empty()) RefreshEffects(WearerOf(rune.Id));
}

// Property order is kept, so a list position matches the property index. The multipliers are whole
// counts held as doubles and are written as integers.
platform::Record RunesManager::RerolledProperties(const RuneInstance& rune) const
{
    platform::Record list = platform::Record::array();
    for (std::size_t i = 0; i < rune.properties.size(); ++i) {
        const rules::RuneProperty& d = rune.Definition.properties[i];
        const PropertyInstance& p = rune.properties[i];
        list.push_back(
            platform::Record{{"Family", d.data->family},
                             {"PropertyId", data_.propertyId(*d.data)},
                             {"Rarity", std::string(rules::rarityWord(d.rarity))},
                             {"RerollRarityPivot", std::string(rules::rarityWord(p.RerollRarityPivot))},
                             {"RerollRarityMultiplier", static_cast<int>(p.RerollRarityMultiplier)},
                             {"RerollPropertyMultiplier", static_cast<int>(p.RerollPropertyMultiplier)}});
    }
    return list;
}

std::optional<double> RunesManager::AresValue(const std::string& hero) const
{
    auto found = herosRunes_.find(hero);
    if (found == herosRunes_.end()) return std::nullopt;
    // Later slots overwrite earlier ones and nothing is summed: with the property in slots 2 and
    // 5, slot 5's value is returned. No value at all, as opposed to zero, tells RefreshEffects to
    // remove the modifier.
    std::optional<double> value;
    for (const Rune& r : found->second) {
        if (!r) continue;
        for (std::size_t i = 0; i < r->Definition.properties.size(); ++i) {
            const rules::PropertyDefinition& d = *r->Definition.properties[i].data;
            // Only Ares's second property acts; an unidentified one too.
            if (d.family == "ares" && d.number() == 2)
                value = data_.propertyValue(r->Definition, r->Level(), r->Stars(), static_cast<int>(i));
        }
    }
    return value;
}

// Sets or erases the modifier and never adds to it, so repeated calls are harmless. The erase
// matters after the last such rune is taken off, when the old value would otherwise remain. A hero
// that Main does not return is skipped.
void RunesManager::RefreshEffects(const std::string& hero) const
{
    Hero* h = Main::GetHero(hero);
    if (!h) return;
    std::optional<double> ares = AresValue(hero);
    if (ares)
        h->condMods[aresKey] = *ares;
    else
        h->condMods.erase(aresKey);
}

// The runes stay worn, so the next RefreshEffects for this hero brings the modifier back.
void RunesManager::RemoveRuneBuffs(const std::string& hero) const
{
    if (Hero* h = Main::GetHero(hero)) h->condMods.erase(aresKey);
}
