/*
 * Turns the equipment of the selected hero into one map that the template draws, and turns taps
 * into calls on the shared items model. An action checks the display record it sees, lets the
 * model decide and pay, then goes through Refresh, which copies the records out of the model again
 * and ends in rebuild. Taps that only change what is looked at, such as a tab, a toggle or a
 * chosen crystal, go straight to rebuild and leave the records alone. The popups work on their own
 * copy of a piece, so a refresh behind them does not change which piece they act on. Refresh has
 * to run before there is anything to show, and onEnable sees to that.
 */
#include "ItemsPanel.h"
#include "Letters.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "HeroesSelectionScript.h"
#include "Localizer.h"
#include "Main.h"
#include "SoundManager.h"

#include "NumberText.h"

#include <QtCore/QVariantList>

namespace {

using rules::lower;

// A roll's range as the reroll list shows it: in whole numbers, as the other figures, unless both
// bounds would read the same though they differ ([1-1] for 1.2 to 1.9): then with one decimal.
std::pair<std::string, std::string> rollRangeTexts(double min, double max)
{
    std::string low = rules::Util::valToText(min);
    std::string high = rules::Util::valToText(max);
    // Equal bounds stay whole: 2 to 2 reads [2-2], since a decimal would add nothing there. Bounds
    // of 1.2 and 3.9 already differ as whole numbers and return here too.
    if (low != high || min == max) return {low, high};
    constexpr std::string_view oneDecimal = "{0:##0.0}{1}";
    return {rules::Util::valToText(min, oneDecimal, true), rules::Util::valToText(max, oneDecimal, true)};
}

// The empty colour tag that texts carry around their values. It is a placeholder: a text must have
// it replaced by a full tag from colourTag before it goes to the template.
constexpr std::string_view ColorTag = "<color=#>";
// A hidden spacer between a value and the next one; its alpha is 0.
constexpr std::string_view BulletTag = "<color=#ff00ff00>*</color>";
// A value and what the next level or star makes of it, an arrow in the light of the text between.
constexpr std::string_view RankUpFormat = "{0}  </color><color=#FFFBEAFF>→</color><color=#>  {1}";
// Like the format above, it expects a colour tag to be open already where "{0}" stands, closes it
// before the arrow, and leaves its last tag open for the label's own closing tag. Only the first
// value gets a percent sign here.
constexpr std::string_view RankUpPercentFormat = "{0}%  </color><color=#FFFBEAFF>→</color><color=#>  {1}";
// Takes the place of a single value in a label, so a roll from 3 to 7 reads "[3-7]".
constexpr std::string_view RollPropertyValuesFormat = "[{0}-{1}]";
// Matched anywhere within a crystal id, not as the whole id, so every id that contains it gets the
// shared picture.
constexpr std::string_view SpecialCrystal = "crystal4";
// The great crystals share one picture.
constexpr std::string_view SpecialCrystalArt = "items/crystal4m.svg";

// The tab numbers: open, enabled and locked.
constexpr const char* currentTabColor = "#FFFBEA";
// For a slot whose state is known but whose tab is not the open one.
constexpr const char* enabledTabColor = "#F8C03C";
// Wins over the open colour: a tab whose slot is still Unknown, or that has no slot, keeps this
// colour even while it is open.
constexpr const char* disabledTabColor = "#6E7590";

// Expects the digits without a leading "#": "FFE27AFF" gives "<color=#FFE27AFF>". The tab colours
// above carry their own "#" and do not belong here.
std::string colourTag(const char* rgba)
{
    return std::string("<color=#") + rgba + ">";
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// Gives the label in the player's language as a std::string, because the placeholders and colour
// tags are replaced in that form before the result becomes a QString.
std::string labelText(const std::string& key)
{
    return engine::Localizer::instance().tr(text(key)).toStdString();
}

QString valText(double value)
{
    return text(rules::Util::valToText(value));
}

QString crystalArt(const std::string& id)
{
    if (id.find(SpecialCrystal) != std::string::npos) return text(std::string(SpecialCrystalArt));
    return text("items/" + id + ".svg");
}

QString pictureOf(const ItemDisplayData& d)
{
    return text("items/" + d.GetPictureName() + ".svg");
}

// Asked for anew at every use. The model can be reset when the game starts over, so a reference to
// it must not be kept between calls.
ItemsManager& items()
{
    return ItemsManager::instance();
}

} // namespace

std::string ItemsPanel::shownHero()
{
    return HeroesSelectionScript::GetSelectedHeroName();
}

void ItemsPanel::onEnable()
{
    Refresh(0, 0);
}

// Closes a popup without sound or signal. The view still names it until onEnable refreshes, so the
// screen comes back without it.
void ItemsPanel::onDisable()
{
    popup_.clear();
}

// Compares against the hero and stage that Refresh stored, so a change costs one rebuild and a
// quiet frame costs none. A new stage keeps the open piece and tab.
void ItemsPanel::onUpdate()
{
    // Unlock prices follow the stage, and a new hero in the roster starts at its first piece.
    if (shownHero() != hero_)
        Refresh(0, 0);
    else if (Globals::stage() != lastWave_)
        RefreshCurrentItem();
}

// Null before the first Refresh, or when the hero has no record for the chosen type. The pointer
// leads into items_, which Refresh fills again, so callers copy what they still need before they
// refresh.
const ItemDisplayData* ItemsPanel::shown() const
{
    if (currentItemIndex_ < 0 || currentItemIndex_ >= static_cast<int>(itemTypes.size())) return nullptr;
    auto it = items_.find(itemTypes[static_cast<std::size_t>(currentItemIndex_)]);
    return it == items_.end() ? nullptr : &it->second;
}

// The one place where records come from the model. The hero name is set first because the fill
// depends on it, and the stage is stored so that onUpdate does not refresh again for the same one.
void ItemsPanel::Refresh(int itemIndex, int tabIndex)
{
    hero_ = shownHero();
    items().FillHeroItems(items_, hero_);
    // The template can call this with any numbers, so both are brought into range: Refresh(-1, 9)
    // shows the first piece with the sixth tab, index 5.
    currentItemIndex_ = std::clamp(itemIndex, 0, static_cast<int>(itemTypes.size()) - 1);
    currentTabIndex_ = std::clamp(tabIndex, 0, 5);
    lastWave_ = Globals::stage();
    if (const ItemDisplayData* d = shown()) {
        upgradeCost_ = d->UpgradeCost;
        rankUpCost_ = d->RankUpCost;
        rankUpCostGems_ = d->RankUpGemCost;
    }
    rebuild();
}

void ItemsPanel::selectItem(int index)
{
    Refresh(index, 0);
}

// Needs no new records, only a rebuild. A slot that is not open yet can still be selected, and its
// tab then tells how many stars it needs. An index without a slot is ignored.
void ItemsPanel::selectTab(int index)
{
    const ItemDisplayData* d = shown();
    if (!d || index < 0 || index >= static_cast<int>(d->Properties.size())) return;
    currentTabIndex_ = index;
    rebuild();
}

// The event name is the category, a dot and the piece's type name, so "items.upgrade" is counted
// apart for each type of piece.
void ItemsPanel::reportPurchase(const char* category, ItemType type, const char* currency, double amount)
{
    AnalyticsManager::SendPurchaseEvent(std::string(category) + "." + std::string(itemTypeName(type)),
                                        category, currency, amount);
}

void ItemsPanel::upgrade()
{
    const ItemDisplayData* d = shown();
    if (!d || d->IsLocked) return;
    const ItemType type = d->Type;
    // Copied before the purchase: afterwards the piece has a new level, and the refreshed record
    // would report the price of the next upgrade.
    const double paid = d->UpgradeCost;
    // A refusal, such as too little mana, ends here, so no sound, counter or purchase event
    // follows an upgrade that did not happen.
    if (!items().TryUpgradeItem(hero_, type)) return;
    SoundManager::PlaySound(SoundType::PerkUpgrade);
    auto& session = Globals::userProperties().sessionUserProperties;
    session.player_total_upgrades_items += 1;
    session.player_current_upgrades_items += 1;
    reportPurchase("items.upgrade", type, "Mana", paid);
    RefreshCurrentItem();
}

// Both ways of paying give the same rank-up and follow the same order: take the price, try,
// report, refresh. The record must say CanRankUp; whether the balance is enough is left to the
// model.
void ItemsPanel::rankUp(bool useGems)
{
    const ItemDisplayData* d = shown();
    if (!d || !d->CanRankUp) return;
    const ItemType type = d->Type;
    const std::string hero = hero_;
    if (!useGems) {
        const double paid = d->RankUpCost;
        if (!items().TryRankUpItem(hero, type)) return;
        SoundManager::PlaySound(SoundType::PerkUpgrade);
        // Reports the gold alone; the crystals asked for the same rank-up are not part of the
        // amount.
        reportPurchase("items.rankup", type, "Gold", paid);
        RefreshCurrentItem();
        return;
    }
    const int gems = static_cast<int>(d->RankUpGemCost);
    if (!items().TryRankUpItemGem(hero, type)) return;
    SoundManager::PlaySound(SoundType::PerkUpgrade);
    reportPurchase("items.rankup", type, "Gems", gems);
    RefreshCurrentItem();
}

void ItemsPanel::unlock()
{
    // Only a locked piece has something to unlock. The price is not checked here, since the model
    // answers whether the unlock went through.
    const ItemDisplayData* d = shown();
    if (!d || !d->IsLocked) return;
    if (items().TryUnlockItem(hero_, d->Type)) RefreshCurrentItem();
}

void ItemsPanel::activateProperty()
{
    const ItemDisplayData* d = shown();
    // The tab index can be as high as 5 whatever the piece has, so it is checked against the real
    // number of slots before it is used.
    if (!d || currentTabIndex_ >= static_cast<int>(d->Properties.size())) return;
    if (items().TryActivateItemPropertyGem(hero_, d->Type, currentTabIndex_)) RefreshCurrentItem();
}

void ItemsPanel::openReroll()
{
    const ItemDisplayData* d = shown();
    // A locked piece carries no Data, and rerollView reads through that pointer, so the popup must
    // not open without it.
    if (!d || d->IsLocked || !d->Data) return;
    // A full copy, not a pointer: items_ is filled again on each refresh, while the popup has to
    // keep the hero, piece and slot it was opened for. Both toggles start off, so nothing is
    // chosen yet.
    popupItem_ = *d;
    popupSlot_ = currentTabIndex_;
    toggles_ = {};
    popup_ = "reroll";
    SoundManager::PlaySound(SoundType::Popup);
    rebuild();
}

// The two choices are independent: either, both or neither may be on. The rebuild afterwards
// recalculates both prices for the new choice.
void ItemsPanel::toggleReroll(bool rarity)
{
    if (popup_ != "reroll") return;
    if (rarity) {
        // A Legendary property cannot rise further: only the property itself rerolls.
        if (popupItem_.Properties.at(static_cast<std::size_t>(popupSlot_)).Rarity ==
            static_cast<int>(rules::Rarity::Legendary))
            return;
        toggles_.rarity = !toggles_.rarity;
    } else {
        toggles_.property = !toggles_.property;
    }
    rebuild();
}

void ItemsPanel::confirmReroll(bool useGems)
{
    if (popup_ != "reroll") return;
    // Taken from the popup's copy and not from hero_, because the roster's selection may change
    // while the popup is open and the reroll must still reach the piece it shows.
    const std::string hero = popupItem_.HeroName;
    const ItemType type = popupItem_.Type;
    const int slot = popupSlot_;
    const rules::RerollToggles config = toggles_;
    // The popup closes after every confirm, a refused one too.
    if (useGems)
        items().TryRerollRuneGem(hero, type, slot, config);
    else
        items().TryRerollRuneFree(hero, type, slot, config);
    // Closing rebuilds once from the old records; the refresh after it fetches the newly rolled
    // property. Without that second step the screen would keep showing the property from before
    // the reroll.
    closePopup();
    RefreshCurrentItem();
}

void ItemsPanel::openCrystals()
{
    const ItemDisplayData* d = shown();
    // A piece with all its stars, one more than its rarity number (3 stars at rarity 2), has no
    // next rank-up and so no crystals to look for.
    if (!d || d->IsLocked || d->HadAllStars()) return;
    popupItem_ = *d;
    selectedCrystal_ = -1;
    popup_ = "crystals";
    SoundManager::PlaySound(SoundType::Popup);
    rebuild();
}

// Tapping the chosen crystal again takes the choice back. The index is not checked here;
// crystalsView treats one outside the list as no choice.
void ItemsPanel::selectCrystal(int index)
{
    if (popup_ != "crystals") return;
    selectedCrystal_ = selectedCrystal_ == index ? -1 : index;
    rebuild();
}

void ItemsPanel::closePopup()
{
    // Nothing open means no closing sound and no needless rebuild.
    if (popup_.empty()) return;
    popup_.clear();
    SoundManager::PlaySound(SoundType::ClosePopup);
    rebuild();
}

QString ItemsPanel::requirementText(const ItemDisplayData& d, const std::string& id, double amount) const
{
    // Crystals are counted by id and rarity together, so the same crystal of another rarity does
    // not help. With 3 owned of 5 the 3 is in the warning colour; with 5 of 5 it is in the value
    // colour, as only a real shortage warns.
    const double owned = Main::GetCrystalAmount(id, static_cast<int>(d.CrystalsRarity));
    if (d.HadAllStars()) return valText(owned);
    // What is owned shows in the warning colour while it falls short, else in the value colour.
    const std::string tag = colourTag(amount > owned ? warningColor : valueColor);
    return text(tag + rules::Util::valToText(owned) + "</color>/" + rules::Util::valToText(amount));
}

QVariantList ItemsPanel::crystalRows(const ItemDisplayData& d) const
{
    // Rows follow the order of the requirement map, by id. The list is empty for a piece with all
    // its stars.
    QVariantList rows;
    if (d.HadAllStars()) return rows;
    for (const auto& [id, amount] : d.RankUpCrystalRequirement)
        rows.append(QVariantMap{{"id", text(id)},
                                {"art", crystalArt(id)},
                                {"text", requirementText(d, id, amount)},
                                {"rarity", static_cast<int>(d.CrystalsRarity)}});
    return rows;
}

// The caller must have made sure that a piece is shown, that it is not locked and that the slot
// exists; propertyView does so before it asks.
QString ItemsPanel::descriptionText(int slot) const
{
    const ItemDisplayData& d = *shown();
    const auto& row = d.Properties.at(static_cast<std::size_t>(slot));
    std::string result = row.Description;
    if (row.IsGoingToUpgrade) {
        const ItemsParametersData& data = items().ItemsData();
        const std::string now = data.GetPropertyValueText(*d.Data, d.Level, d.Stars, slot);
        // Compares with whatever the next action brings. A piece at level 10 with 2 stars is
        // compared with level 10 and 3 stars if it can rank up, otherwise with level 11 and 2
        // stars.
        const std::string next = d.CanRankUp ? data.GetPropertyValueText(*d.Data, d.Level, d.Stars + 1, slot)
                                             : data.GetPropertyValueText(*d.Data, d.Level + 1, d.Stars, slot);
        const auto* property = d.Data->Properties.at(static_cast<std::size_t>(slot)).Data;
        std::string arrow = rules::replaceAll(
            rules::replaceAll(std::string(property->isPercentage ? RankUpPercentFormat : RankUpFormat), "{0}",
                              now),
            "{1}", next);
        // The tag before the next value is coloured now, before the arrow goes into the label. The
        // last replacement below then finds only the label's own tag, so the present value gets
        // the value colour and the next one keeps its own.
        arrow = rules::replaceAll(arrow, ColorTag, colourTag(nextValueColor));
        // The arrow stands in for the value; a percentage's own sign then follows the next value.
        result = rules::replaceAll(labelText(property->description), "{0}", arrow);
    }
    return text(rules::replaceAll(result, ColorTag, colourTag(valueColor)));
}

QVariantMap ItemsPanel::propertyView() const
{
    const ItemDisplayData* d = shown();
    if (!d) return {};
    // Comes before any look at the slots: for a locked piece the level that frees it matters more
    // than the state of a property.
    if (d->IsLocked) return {{"mode", "itemLocked"}, {"unlockLevel", d->UnlockLevel}};
    const auto& row = d->Properties.at(static_cast<std::size_t>(currentTabIndex_));
    switch (row.State) {
    case PropertyState::IdentifyGems:
        return {{"mode", "gems"},
                {"cost", valText(row.ActivateCost)},
                {"affordable", row.ActivateCost <= Main::gem()}};
    case PropertyState::Enabled:
        return {{"mode", "active"}, {"text", descriptionText(currentTabIndex_)}};
    // Every state other than the two above, Unknown among them, shows as locked with the star
    // count that opens it.
    default:
        return {{"mode", "locked"}, {"stars", row.ActivateStars}};
    }
}

// The modes are tried in a fixed order: locked, maxed, rank-up, then upgrade. A piece that is
// maxed is therefore never offered a rank-up, even if its record allows one.
QVariantMap ItemsPanel::current() const
{
    const ItemDisplayData* d = shown();
    if (!d) return {};
    QString mode = QStringLiteral("upgrade");
    if (d->IsLocked)
        mode = QStringLiteral("unlock");
    else if (d->IsMaxed)
        mode = QStringLiteral("maxed");
    else if (d->CanRankUp)
        mode = QStringLiteral("rankup");
    // Prices go out as finished text, with the answer whether they can be paid beside them, so the
    // template never has to compare formatted numbers.
    QVariantMap m{{"name", text(d->Name)},
                  {"art", pictureOf(*d)},
                  {"locked", d->IsLocked},
                  {"rarity", d->Rarity},
                  {"stars", d->Stars},
                  {"level", d->Level},
                  {"mode", mode},
                  {"upgradeCost", valText(d->UpgradeCost)},
                  {"canUpgrade", HeldBalances::atHand(rules::Currency::Mana) >= d->UpgradeCost},
                  {"rankUpCost", valText(d->RankUpCost)},
                  // Crystals are asked only when the gold is there.
                  {"canRankUp",
                   Main::gold() >= d->RankUpCost && items().AreCrystalRequirementsFulfilled(hero_, d->Type)},
                  {"rankUpGemCost", valText(d->RankUpGemCost)},
                  {"canRankUpGem", d->RankUpGemCost <= Main::gem()},
                  {"crystals", crystalRows(*d)},
                  {"crystalsRarity", static_cast<int>(d->CrystalsRarity)},
                  {"crystalsButtonVisible", !d->HadAllStars()},
                  {"crystalsButtonActive", !d->IsLocked}};
    // These two keys exist only for a locked piece. The price is asked at each rebuild because it
    // follows the stage.
    if (d->IsLocked) {
        const int price = items().GetUnlockItemCost(hero_, d->Type);
        m["unlockCost"] = valText(price);
        m["canUnlock"] = price <= Main::gem();
    }
    return m;
}

// Piece, slot and texts come from the popup's copy, while the prices are asked from the model for
// the toggles as they stand now.
QVariantMap ItemsPanel::rerollView() const
{
    const ItemDisplayData& d = popupItem_;
    const ItemsParametersData& data = items().ItemsData();
    const auto& row = d.Properties.at(static_cast<std::size_t>(popupSlot_));
    const int gems = items().CalculateRerollCost(d.HeroName, d.Type, popupSlot_, toggles_);
    const double free = ItemsManager::CalculateRerollCostFree(toggles_);
    const double freeLeft = Main::freeRerolls();
    const std::string current =
        std::string(BulletTag) +
        rules::replaceAll(items().GetPropertyDescription(*d.Data, d.Level, d.Stars, popupSlot_), ColorTag,
                          colourTag(valueColor));
    QVariantList rolls;
    const auto& pool = data.item(d.HeroName, d.Type).PropertiesPool.at(static_cast<std::size_t>(popupSlot_));
    const auto rarity = static_cast<rules::Rarity>(row.Rarity);
    // Lists what each property in the slot's pool could roll at the slot's present rarity, level
    // and stars. Turning on the rarity reroll does not change these ranges.
    for (const auto& entry : pool) {
        double max = 0;
        double min = 0;
        data.CalculatePropertyMaxMinValues(entry, d.Type, rarity, d.Level, d.Stars, popupSlot_, max, min);
        // Percentages are held as fractions, so 0.05 to 0.12 becomes 5 to 12 before it is written.
        // This must precede the range texts, which would otherwise round the fractions.
        if (entry.isPercentage) {
            max *= 100;
            min *= 100;
        }
        const auto [low, high] = rollRangeTexts(min, max);
        const std::string range = rules::replaceAll(
            rules::replaceAll(std::string(RollPropertyValuesFormat), "{0}", low), "{1}", high);
        const std::string line = rules::replaceAll(labelText(entry.description), "{0}", range);
        rolls.append(
            QVariantMap{{"text", text(rules::replaceAll(line, ColorTag, colourTag(rollValuesColor)))},
                        {"rarity", 0},
                        {"state", static_cast<int>(PropertyState::Enabled)}});
    }
    // A price of 0 means no choice was made, so both ways of paying also require a price above 0.
    // Having free rerolls is not the same as having enough: with 1 left and a price of 2,
    // payWithFree is true but canPayFree is false.
    return {{"item", QVariantMap{{"art", pictureOf(d)},
                                 {"name", text(d.Name)},
                                 {"stars", d.Stars},
                                 {"level", d.Level},
                                 {"rarity", d.Rarity}}},
            {"current", text(current)},
            {"rarity", row.Rarity},
            {"rarityLocked", row.Rarity == static_cast<int>(rules::Rarity::Legendary)},
            {"rerollRarity", toggles_.rarity},
            {"rerollProperty", toggles_.property},
            {"freeRerolls", valText(freeLeft)},
            {"payWithFree", freeLeft > 0},
            {"gemCost", gems <= 0 ? QStringLiteral("-") : valText(gems)},
            {"freeCost", valText(free)},
            {"nothingChosen", gems == 0},
            {"canPayFree", free > 0 && free <= freeLeft},
            {"canPayGems", gems > 0 && gems <= Main::gem()},
            {"rolls", rolls}};
}

QVariantMap ItemsPanel::crystalsView() const
{
    const ItemDisplayData& d = popupItem_;
    const ItemsParametersData& data = items().ItemsData();
    QVariantList crystals;
    // Runs parallel to the crystal rows, one entry for each, so that selectedCrystal_ can index
    // both.
    std::vector<const ItemCrystalRarityDropData*> drops;
    for (const auto& [id, amount] : d.RankUpCrystalRequirement) {
        // The size of drops is the index of this row only as long as its own entry has not been
        // added, so the push has to stay at the end of the loop.
        crystals.append(QVariantMap{{"art", crystalArt(id)},
                                    {"selected", static_cast<int>(drops.size()) == selectedCrystal_}});
        const auto found = data.crystalDrops().find(id);
        const ItemCrystalRarityDropData* drop = nullptr;
        if (found != data.crystalDrops().end())
            if (auto r = found->second.Rarities.find(d.CrystalsRarity); r != found->second.Rarities.end())
                drop = &r->second;
        // Added even when null. Leaving out a crystal without drop data would shift the entries
        // after it, and a tap would show the stages of another crystal.
        drops.push_back(drop);
    }
    const ItemCrystalRarityDropData* chosen =
        selectedCrystal_ >= 0 && selectedCrystal_ < static_cast<int>(drops.size())
            ? drops[static_cast<std::size_t>(selectedCrystal_)]
            : nullptr;
    const auto band = [&](const char* format, const ItemCrystalRarityDropData::DropData* b) {
        if (!b) return QStringLiteral("???");
        QString line = engine::Localizer::instance().tr(QString::fromLatin1(format));
        return line.replace(QStringLiteral("{0}"), valText(b->Start))
            .replace(QStringLiteral("{1}"), valText(b->End))
            .replace(QStringLiteral("{2}"), text(rules::Util::valWithDecimalToText(b->Probability * 100)));
    };
    return {{"item", QVariantMap{{"art", pictureOf(d)},
                                 {"name", text(d.Name)},
                                 {"stars", d.Stars},
                                 {"level", d.Level},
                                 {"rarity", d.Rarity}}},
            {"rarity", static_cast<int>(d.CrystalsRarity)},
            {"crystals", crystals},
            {"low", band("items.crystals.low", chosen ? &chosen->LowDrop : nullptr)},
            {"medium", band("items.crystals.medium", chosen ? &chosen->MediumDrop : nullptr)},
            {"high", band("items.crystals.high", chosen ? &chosen->HighDrop : nullptr)}};
}

// The only writer of view_. The map is made anew each time, so the data of a closed popup drops
// out by itself, and the signal comes last, when the map is complete.
void ItemsPanel::rebuild()
{
    QVariantList buttons;
    for (std::size_t i = 0; i < itemTypes.size(); ++i) {
        auto it = items_.find(itemTypes[i]);
        if (it == items_.end()) continue;
        const ItemDisplayData& d = it->second;
        buttons.append(QVariantMap{{"art", pictureOf(d)},
                                   {"locked", d.IsLocked},
                                   {"level", d.Level},
                                   {"selected", static_cast<int>(i) == currentItemIndex_}});
    }
    QVariantList tabs;
    const ItemDisplayData* d = shown();
    // Six tabs are written even if the piece has fewer slots or there is no piece; those without a
    // slot are marked as not enabled.
    for (int i = 0; i < 6; ++i) {
        const bool enabled = d && i < static_cast<int>(d->Properties.size());
        const bool known =
            enabled && d->Properties[static_cast<std::size_t>(i)].State != PropertyState::Unknown;
        const bool open = i == currentTabIndex_;
        tabs.append(QVariantMap{{"enabled", enabled},
                                {"open", open},
                                {"color", QString::fromLatin1(!known ? disabledTabColor
                                                              : open ? currentTabColor
                                                                     : enabledTabColor)}});
    }
    view_ = {{"hero", text(labelText("heroes." + lower(hero_) + ".name"))},
             {"buttons", buttons},
             {"current", current()},
             {"tab", currentTabIndex_},
             {"tabs", tabs},
             {"property", propertyView()},
             {"popup", text(popup_)}};
    // Built only while the popup is open, because both functions read popupItem_, which holds no
    // meaningful piece before a popup has been opened.
    if (popup_ == "reroll") view_["reroll"] = rerollView();
    if (popup_ == "crystals") view_["crystals"] = crystalsView();
    Q_EMIT viewChanged();
}
