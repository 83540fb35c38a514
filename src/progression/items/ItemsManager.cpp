/*
 * Keeps the equipment pieces each hero owns and takes the mana, gold, gems, crystals or free
 * rerolls that change them. The parsed table in data_ supplies definitions, steps and price rules,
 * while heroItems_ holds the owned pieces under lower-cased hero names. The Try methods follow one
 * order: look the piece up, check the price, pay, then change the piece, so a false result leaves
 * balances and piece as they were. A piece's prices are drawn once and stored in it, so the price
 * displayed is the price charged. FillHeroItems turns this state into rows for display, locked
 * pieces included.
 */
#include "ItemsManager.h"

#include "Globals.h"
#include "HeldBalances.h"
#include "Letters.h"
#include "Localizer.h"
#include "Main.h"
#include "Random.h"
#include "TextResources.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Holding the pointer in a function's static builds it on first use and lets reset() empty it, so
// a later instance() can build another.
std::unique_ptr<ItemsManager>& model()
{
    static std::unique_ptr<ItemsManager> m;
    return m;
}

std::string tr(const std::string& key)
{
    return engine::Localizer::instance().tr(QString::fromStdString(key)).toStdString();
}

} // namespace

std::string ItemDisplayData::GetPictureName() const
{
    static constexpr std::array<std::string_view, 6> words{"Helmet",    "Sholder_Pads", "Chest",
                                                           "Gauntlets", "Weapon",       "Boots"};
    // The type's number counts from 1, hence the minus one below: number 5 for a hero "Edith"
    // gives "Item_Edith_05_Weapon". A number outside 1 to 6 makes at() throw.
    const int number = static_cast<int>(Type);
    return fmt::format("Item_{}_0{}_{}", HeroName, number, words.at(static_cast<std::size_t>(number - 1)));
}

// A new piece has just its first slot working; the others stay Unknown until a rank-up or a
// completed step reaches them. The loop reads the member Definition, since the parameter has been
// moved from by then.
ItemsManager::ItemInstance::ItemInstance(ItemData definition, int level, int stars)
    : Definition(std::move(definition))
{
    setLevel(level);
    setStars(stars);
    for (std::size_t i = 0; i < Definition.Properties.size(); ++i) {
        PropertyInstance p;
        p.State = i == 0 ? PropertyState::Enabled : PropertyState::Unknown;
        // Rarity rerolls start from this pivot, which begins as the rarity the slot was created
        // with.
        p.RerollRarityPivot = Definition.Properties[i].Rarity;
        properties.push_back(p);
    }
}

ItemsManager::ItemsManager(const std::string& tableText, rules::UnitDraw draw)
    : data_(ItemsParametersData::parse(tableText, std::move(draw), tr))
{
    // Pieces with an unlock level of 0 or less are owned from the start; the rest wait for
    // TryUnlockItem. The table's names serve as keys unchanged here, so they have to be lower case
    // already for find() to reach these entries.
    for (const HeroItemsData& hero : data_.heroes()) {
        auto& items = heroItems_[hero.HeroName];
        for (ItemType type : itemTypes)
            if (hero.Items.at(type).Unlock <= 0) items.emplace(type, CreateItemInstance(hero.HeroName, type));
    }
}

ItemsManager& ItemsManager::instance()
{
    if (!model()) {
        model() = std::make_unique<ItemsManager>(TextResources::read("config/items.txt"), [] {
            // The cap keeps each draw below 1 even when the generator returns exactly 1.
            return std::min(static_cast<double>(engine::Random::game().value()), 0.999999);
        });
        static engine::Lifetime quitListener;
        Main::onApplicationQuit.connect(quitListener, [] { model().reset(); });
    }
    return *model();
}

// References from instance() and the Data pointers in display rows dangle after this. The next
// instance() reads the table again and its pieces begin at level 1 and star 1.
void ItemsManager::reset()
{
    model().reset();
}

std::string ItemsManager::key(const std::string& hero)
{
    std::string out = hero;
    // The lambda takes an unsigned char because std::tolower has undefined behaviour for negative
    // char values.
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Null means the hero has no entry or does not own the piece. The lookup uses find rather than
// operator[], so asking adds nothing to the map.
ItemsManager::ItemInstance* ItemsManager::find(const std::string& hero, ItemType type)
{
    auto h = heroItems_.find(key(hero));
    if (h == heroItems_.end()) return nullptr;
    auto it = h->second.find(type);
    return it == h->second.end() ? nullptr : &it->second;
}

ItemsManager::ItemInstance ItemsManager::CreateItemInstance(const std::string& hero, ItemType type)
{
    ItemInstance item(data_.CreateItem(key(hero), type), 1, 1);
    CalculateUpgradeCost(item);
    // A table whose first step is a single level makes a new piece ready at once.
    if (data_.upgrades(type).isReadyToRankUp(item.Level(), item.Stars())) CalculateRankUpCost(item);
    return item;
}

// The price is the star's base times the step's growth factor raised to the level. With a base of
// 100, a factor of 1.1 and level 2, that is 100 * 1.21 = 121. Call it after the level has changed,
// as it reads the level from the piece. Star 1 uses step 0, and a star beyond the last step makes
// at() throw.
void ItemsManager::CalculateUpgradeCost(ItemInstance& item)
{
    // The bounds of an item's step are equal, so the draw only keeps the sequence of the generator.
    const rules::UpgradeStep& step =
        data_.upgrades(item.Definition.Type).steps.at(static_cast<std::size_t>(item.Stars() - 1));
    const double f = std::pow(step.exponential, item.Level());
    const double r = data_.draw();
    item.UpgradeCost = step.upgradeLower * f + (step.upgradeUpper * f - step.upgradeLower * f) * r;
}

// Unlike the upgrade price, this one ignores the level: it lies between the step's two bounds by
// the draw, so bounds of 100 and 200 with a draw of 0.25 give 125. The gem price is a flat 1.
void ItemsManager::CalculateRankUpCost(ItemInstance& item)
{
    const rules::UpgradeStep& step =
        data_.upgrades(item.Definition.Type).steps.at(static_cast<std::size_t>(item.Stars() - 1));
    const double r = data_.draw();
    item.RankUpCost = step.rankUpLower + (step.rankUpUpper - step.rankUpLower) * r;
    item.RankUpGemCost = 1;
}

void ItemsManager::CalculateIdentifyCost(ItemInstance& item, int slot)
{
    item.GetProperty(slot).ActivateCost = data_.GetActivatePropertyCost(
        slot, item.Definition.Properties.at(static_cast<std::size_t>(slot)).Rarity);
}

bool ItemsManager::TryUpgradeItem(const std::string& hero, ItemType type)
{
    ItemInstance* item = find(hero, type);
    // The mana a purchase on its way holds is the service's already: paid from here, its answer
    // would take more than is left.
    if (!item || HeldBalances::atHand(rules::Currency::Mana) < item->UpgradeCost) return false;
    Main::setMana(Main::mana() - item->UpgradeCost);
    item->setLevel(item->Level() + 1);
    CalculateUpgradeCost(*item);
    if (data_.upgrades(type).isReadyToRankUp(item->Level(), item->Stars())) {
        // Reaching the end of a step opens the slot of that star for free.
        item->GetProperty(item->Stars() - 1).State = PropertyState::Enabled;
        CalculateRankUpCost(*item);
    }
    return true;
}

// The table fills in the amount per crystal and one rarity that applies to them all. A piece that
// is not owned fails, while a requirement with no crystals passes.
bool ItemsManager::AreCrystalRequirementsFulfilled(const std::string& hero, ItemType type) const
{
    auto h = heroItems_.find(key(hero));
    if (h == heroItems_.end() || !h->second.contains(type)) return false;
    std::map<std::string, double> crystals;
    rules::Rarity rarity{};
    data_.FillRankUpCrystalsRequirement(hero, type, h->second.at(type).Stars(), crystals, rarity);
    return std::ranges::all_of(crystals, [&](const auto& c) {
        return Main::GetCrystalAmount(c.first, static_cast<int>(rarity)) >= c.second;
    });
}

bool ItemsManager::TryRankUpItem(const std::string& hero, ItemType type)
{
    ItemInstance* item = find(hero, type);
    if (!item || Main::gold() < item->RankUpCost || !AreCrystalRequirementsFulfilled(hero, type))
        return false;
    std::map<std::string, double> crystals;
    rules::Rarity rarity{};
    // The amounts depend on the star, so they are read before RankUpItem raises it.
    data_.FillRankUpCrystalsRequirement(hero, type, item->Stars(), crystals, rarity);
    Main::setGold(Main::gold() - item->RankUpCost);
    for (const auto& [id, amount] : crystals)
        Main::AddCrystalAmount(id, static_cast<int>(rarity), -amount);
    RankUpItem(*item);
    return true;
}

// Gems stand in for both the gold and the crystals, so neither is checked or taken.
bool ItemsManager::TryRankUpItemGem(const std::string& hero, ItemType type)
{
    ItemInstance* item = find(hero, type);
    if (!item || Main::gem() < item->RankUpGemCost) return false;
    Main::setGem(Main::gem() - item->RankUpGemCost);
    RankUpItem(*item);
    return true;
}

void ItemsManager::RankUpItem(ItemInstance& item)
{
    // The star count before the rise is also the index of the slot the new star reaches: going
    // from star 2 to 3 offers slot 2, the third. Past the last slot there is nothing to offer, and
    // a slot already enabled stays so.
    const int slot = item.Stars();
    if (slot < static_cast<int>(item.properties.size()) &&
        item.GetProperty(slot).State != PropertyState::Enabled) {
        item.GetProperty(slot).State = PropertyState::IdentifyGems;
        CalculateIdentifyCost(item, slot);
    }
    item.setStars(item.Stars() + 1);
    if (data_.upgrades(item.Definition.Type).isReadyToRankUp(item.Level(), item.Stars()))
        CalculateRankUpCost(item);
}

bool ItemsManager::TryActivateItemPropertyGem(const std::string& hero, ItemType type, int slot)
{
    ItemInstance* item = find(hero, type);
    if (!item || slot < 0 || slot >= static_cast<int>(item->properties.size())) return false;
    PropertyInstance& p = item->GetProperty(slot);
    // Only a slot a rank-up has put up for gems can be bought, so an Unknown slot is refused and
    // an Enabled one is not paid for twice.
    if (p.State != PropertyState::IdentifyGems || Main::gem() < p.ActivateCost) return false;
    Main::setGem(Main::gem() - p.ActivateCost);
    p.State = PropertyState::Enabled;
    return true;
}

int ItemsManager::GetUnlockItemCost(const std::string& hero, ItemType type) const
{
    return data_.GetUnlockItemCost(hero, type, Globals::stage());
}

// An owned piece is refused first, so it is neither charged again nor replaced. The price is taken
// for the stage the game is at now.
bool ItemsManager::TryUnlockItem(const std::string& hero, ItemType type)
{
    if (find(hero, type)) return false;
    const int price = GetUnlockItemCost(hero, type);
    if (Main::gem() < price) return false;
    Main::setGem(Main::gem() - price);
    heroItems_[key(hero)].emplace(type, CreateItemInstance(hero, type));
    return true;
}

// Returns 0 for a piece that is not owned, which is no offer of a free reroll: TryRerollRuneGem
// checks ownership before asking. A slot out of range makes at() throw.
int ItemsManager::CalculateRerollCost(const std::string& hero, ItemType type, int slot,
                                      rules::RerollToggles config) const
{
    auto h = heroItems_.find(key(hero));
    if (h == heroItems_.end() || !h->second.contains(type)) return 0;
    const PropertyInstance& p = h->second.at(type).properties.at(static_cast<std::size_t>(slot));
    return data_.GetRerollPropertyCost(slot, p.RerollRarityMultiplier, p.RerollPropertyMultiplier,
                                       config.rarity, config.property);
}

double ItemsManager::CalculateRerollCostFree(rules::RerollToggles config)
{
    // Each ticked choice costs the same, so rerolling rarity and property together takes twice the
    // single price.
    return (config.rarity ? FreeRerollCost : 0) + (config.property ? FreeRerollCost : 0);
}

bool ItemsManager::TryRerollRuneGem(const std::string& hero, ItemType type, int slot,
                                    rules::RerollToggles config)
{
    ItemInstance* item = find(hero, type);
    if (!item) return false;
    // The price has to be worked out before RerollItem, which raises the multipliers it is based
    // on.
    const int price = CalculateRerollCost(hero, type, slot, config);
    if (Main::gem() < price) return false;
    Main::setGem(Main::gem() - price);
    RerollItem(hero, *item, slot, config);
    return true;
}

bool ItemsManager::TryRerollRuneFree(const std::string& hero, ItemType type, int slot,
                                     rules::RerollToggles config)
{
    ItemInstance* item = find(hero, type);
    if (!item) return false;
    const double need = CalculateRerollCostFree(config);
    if (need > Main::freeRerolls()) return false;
    Main::setFreeRerolls(Main::freeRerolls() - need);
    RerollItem(hero, *item, slot, config);
    return true;
}

// Gem and free rerolls both end here, so free ones raise the multipliers behind the gem price too.
void ItemsManager::RerollItem(const std::string& hero, ItemInstance& item, int slot,
                              rules::RerollToggles config)
{
    ItemProperty& property = item.Definition.Properties.at(static_cast<std::size_t>(slot));
    PropertyInstance& state = item.GetProperty(slot);
    if (config.property) {
        state.RerollPropertyMultiplier += 1;
        property.Data = data_.GetRandomProperty(key(hero), item.Definition.Type, slot, property.Data);
    }
    if (config.rarity) {
        state.RerollRarityMultiplier += 1;
        bool improved = false;
        // The roll starts from the pivot and not from the rarity on show. The pivot moves only on
        // an improvement, so a roll without one changes the slot's rarity but not the start of the
        // next roll.
        property.Rarity = data_.RerollPropertyRarity(state.RerollRarityPivot, improved);
        if (improved) state.RerollRarityPivot = property.Rarity;
    }
}

std::string ItemsManager::GetPropertyDescription(const ItemData& item, int level, int stars, int slot) const
{
    const ItemProperty& p = item.Properties.at(static_cast<std::size_t>(slot));
    // The text is translated first and the value put in afterwards, so each language can place the
    // number where it needs it.
    return rules::replaceAll(tr(p.Data->description), "{0}",
                             data_.GetPropertyValueText(item, level, stars, slot));
}

void ItemsManager::FillHeroItems(std::map<ItemType, ItemDisplayData>& output, const std::string& hero)
{
    // Clearing comes before the table lookup, so an unknown hero gives an empty map rather than
    // the previous hero's pieces.
    output.clear();
    const HeroItemsData* table = data_.hero(key(hero));
    if (!table) return;
    auto& owned = heroItems_[key(hero)];
    for (ItemType type : itemTypes) {
        const ItemConfigData& config = table->Items.at(type);
        if (auto it = owned.find(type); it != owned.end()) {
            output[type] = CreateDisplayData(it->second, hero, config.Name, config.Unlock);
            continue;
        }
        ItemDisplayData locked;
        locked.IsLocked = true;
        locked.HeroName = hero;
        locked.Type = type;
        locked.Name = config.Name;
        locked.UnlockLevel = config.Unlock;
        locked.Rarity = static_cast<int>(rules::Rarity::Legendary);
        // A locked piece has no star yet, so it shows the crystals asked at star 1.
        data_.FillRankUpCrystalsRequirement(hero, type, 1, locked.RankUpCrystalRequirement,
                                            locked.CrystalsRarity);
        output[type] = std::move(locked);
    }
}

ItemDisplayData ItemsManager::CreateDisplayData(const ItemInstance& item, const std::string& hero,
                                                const std::string& name, int unlockLevel) const
{
    const ItemType type = item.Definition.Type;
    const ItemUpgrades& group = data_.upgrades(type);
    ItemDisplayData d;
    // This points into the piece itself, so later rerolls show through it and it must not outlive
    // the piece.
    d.Data = &item.Definition;
    d.Type = type;
    d.HeroName = hero;
    d.Name = name;
    d.Rarity = static_cast<int>(item.Definition.Rarity);
    d.Level = item.Level();
    d.UnlockLevel = unlockLevel;
    d.Stars = item.Stars();
    d.UpgradeCost = item.UpgradeCost;
    d.RankUpCost = item.RankUpCost;
    d.RankUpGemCost = item.RankUpGemCost;
    d.IsMaxed = group.isMaxed(item.Level());
    // A piece at its top level is never shown as ready to rank up, even where the step's own test
    // would say so.
    d.CanRankUp = !d.IsMaxed && group.isReadyToRankUp(item.Level(), item.Stars());
    data_.FillRankUpCrystalsRequirement(hero, type, item.Stars(), d.RankUpCrystalRequirement,
                                        d.CrystalsRarity);
    for (std::size_t i = 0; i < item.properties.size(); ++i) {
        const int slot = static_cast<int>(i);
        const PropertyInstance& p = item.properties[i];
        ItemDisplayData::PropertyData row;
        row.Rarity = static_cast<int>(item.Definition.Properties[i].Rarity);
        row.Index = slot;
        row.ActivateStars = slot + 1;
        row.ActivateCost = p.ActivateCost;
        row.FreeActivateLevel = group.freeLevel(slot);
        row.Description = GetPropertyDescription(item.Definition, item.Level(), item.Stars(), slot);
        row.State = p.State;
        // A maxed piece marks no row. One ready to rank up marks them all, and otherwise the table
        // decides by level and slot.
        row.IsGoingToUpgrade =
            !d.IsMaxed && (d.CanRankUp || data_.IsPropertyGoingToUpgrade(type, item.Level(), slot));
        d.Properties.push_back(std::move(row));
    }
    return d;
}
