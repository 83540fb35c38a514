// What the runes screen shows, as one map for its template: the selected hero's slots, the
// inventory of the chosen slot type, the selected rune's card and rows, and what an open popup needs.

#include "RunesPanel.h"

#include "Main.h"
#include "RunesPanelParts.h"

#include "DropCredit.h"
#include "NumberText.h"
#include "WireNumbers.h"

#include <QtCore/QVariantList>

namespace {

using namespace RunesPanelParts;

// A negative value gives an empty string, so the template gets no price text for it; zero is still
// formatted as a price.
QString price(double value)
{
    return value < 0 ? QString() : text(rules::Util::valToText2(value));
}

// A gem price as it is charged, a whole number rounded half to even, with its magnitude suffix.
QString gemPrice(double value)
{
    // This is the same rounding that canPayIdentify and confirmIdentify use, so the price shown is
    // the one charged: 2.5 shows as 2 and 3.5 as 4.
    return text(rules::Util::valToText(rules::roundHalfEven(value)));
}

// Between a value and the one the next star brings.
const QString nextStarArrow = QStringLiteral("  \u2192  ");

} // namespace

// `equipped` comes from the caller, which already knows whether the rune is worn. The glow lasts
// as long as `banner_` is set: onUpdate clears it after `bannerSeconds` and rebuilds, which puts
// the glow out.
QVariantMap RunesPanel::card(const RuneDisplayData& d, bool equipped) const
{
    return {{"id", text(d.Id)},
            {"family", text(d.Data->family->name)},
            {"rarity", d.Rarity},
            {"stars", d.StarsCount},
            {"level", d.Level},
            {"slot", d.SlotType},
            {"equipped", equipped},
            {"selected", d.Id == selectedId_},
            {"glow", d.Id == selectedId_ && !banner_.empty()}};
}

// Returns only the keys "name" and "rows", which card does not use, so addSelected can merge the
// two maps without one overwriting the other.
QVariantMap RunesPanel::description(const RuneDisplayData& d, bool nextStar) const
{
    const rules::RuneParameters& table = runes().RunesData();
    QVariantList rows;
    for (const RuneDisplayData::PropertyData& p : d.Properties) {
        QVariantMap row{{"state", static_cast<int>(p.State)}, {"position", p.Index}};
        switch (p.State) {
        case PropertyState::Enabled: {
            const auto position = static_cast<std::size_t>(p.Index);
            const rules::PropertyDefinition& data = *d.Data->properties[position].data;
            QString format = engine::Localizer::instance().tr(text(data.id));
            // The lookup giving back the id itself means there is no translation, so the
            // definition's own description serves as the format.
            if (format == text(data.id)) format = text(data.description);
            QString value = text(p.Description);
            // Both values go in where the format has its single "{0}", so the current one needs
            // its own percent sign here, while the format's text after "{0}" follows the next one.
            // With a format like "+{0}%", 5 and 7 read "+5%  →  7%".
            if (nextStar)
                value += QString(data.isPercentage ? "%" : "") + nextStarArrow +
                         text(table.valueText(*d.Data, d.Level, d.StarsCount + 1, p.Index));
            row["text"] = filled(format, value);
            row["rarity"] = p.Rarity;
            break;
        }
        // Until it is identified, neither what it does nor its rarity shows.
        case PropertyState::IdentifyFree:
            row["text"] = label("runes.property.unidentified");
            break;
        case PropertyState::IdentifyGems:
            row["text"] = label("runes.property.identify");
            row["cost"] = gemPrice(p.IdentifyCost);
            break;
        default:
            row["text"] = label("runes.property.unknown");
            break;
        }
        // Only an identified property has set its rarity by now; -1 tells the template that it is
        // not known yet.
        if (!row.contains("rarity")) row["rarity"] = -1;
        rows.append(row);
    }
    return {
        {"name", filled(label("runes.family_rune"), label(("runes.family." + d.Data->family->name).c_str()))},
        {"rows", rows}};
}

// The whole map is made anew from the model and the panel's fields on each call, so a method that
// changes either must call this for the screen to follow.
void RunesPanel::rebuild()
{
    RunesManager& model = runes();
    std::string hero = selectedHero();
    std::vector<RuneDisplayData> worn;
    model.FillHeroRunes(worn, hero);
    QVariantList slots;
    // Slots count from 1, and a slot's number is the SlotType of the rune it takes. An empty slot
    // has no "rune" key.
    for (int s = 1; s <= RunesManager::RunesTypes; ++s) {
        QVariantMap slot{{"slot", s}, {"chosen", s == chosenSlot_}};
        for (const RuneDisplayData& d : worn)
            if (d.SlotType == s) slot["rune"] = card(d, true);
        slots.append(slot);
    }
    std::vector<RuneDisplayData> listed;
    model.FillInventory(listed, chosenSlot_);
    QVariantList inventory;
    for (const RuneDisplayData& d : listed)
        inventory.append(card(d, false));

    // Power reads as worn over limit: a hero of phase 2 with 3 stars may carry 10*2 + 2*3 + 4 =
    // 30, so runes worth 18 show "18/30".
    QVariantMap v{{"hero", heroName(hero)},
                  {"slots", slots},
                  {"inventory", inventory},
                  {"chosenSlot", chosenSlot_},
                  {"power", QStringLiteral("%1/%2").arg(model.RunePower(hero)).arg(runePowerLimit(hero))},
                  {"busy", busy_},
                  {"lifting", lifting_},
                  {"popup", text(popup_)},
                  {"banner", text(banner_)},
                  {"gems", Main::gem()},
                  {"freeRerolls", Main::freeRerolls()}};
    if (auto rune = model.GetRuneBy(selectedId_)) {
        addSelected(v, *rune, worn);
    } else {
        // The selected rune is not there, so popups that depend on it close. The replace popup
        // stays, as confirmReplace looks its rune up by `replaceId_`. "popup" was put in the map
        // before this and has to be written again.
        selectedId_.clear();
        if (popup_ != "replace") popup_.clear();
        v["popup"] = text(popup_);
    }
    // The map is stored before the signal, because the template reads `view` again when it is
    // notified.
    view_ = v;
    Q_EMIT viewChanged();
}

void RunesPanel::addSelected(QVariantMap& v, const RunesManager::RuneInstance& rune,
                             const std::vector<RuneDisplayData>& worn) const
{
    RunesManager& model = runes();
    RuneDisplayData d = model.CreateDisplayData(rune);
    bool equipped = !model.WearerOf(d.Id).empty();
    QVariantMap selected = card(d, equipped);
    selected.insert(description(d));
    // Maxed is tested first, so a maxed rune offers neither step, whatever CanRankUp says.
    selected["mode"] = d.IsMaxed ? "maxed" : (d.CanRankUp ? "rankup" : "upgrade");
    // Both costs include the wearer's coefficient: a base of 1000 with a GoldCoef of 0.9 gives
    // 900, while an unworn rune costs the full 1000.
    selected["upgradeCost"] = price(upgradeCostOf(rune));
    selected["rankUpCost"] = price(rankUpCostOf(rune));
    selected["glow"] = !banner_.empty();
    selected["stateText"] = label(equipped ? "runes.equipped" : "runes.unequipped");
    v["selected"] = selected;
    // dropOnSlot has selected the incoming rune, so "selected" is the new one and "replaced" the
    // worn one of the same slot, side by side for the player to compare.
    if (popup_ == "replace") {
        for (const RuneDisplayData& w : worn)
            if (w.SlotType == d.SlotType) {
                QVariantMap old = card(w, true);
                old.insert(description(w));
                v["replaced"] = old;
            }
    }
    if (popup_ == "rankup") v["rankUp"] = description(d, true);
    // Looked up by `identifyId_`, not the selection, since identifyOn accepts any rune shown, such
    // as the worn one in the replace popup.
    if (auto shown = model.GetRuneBy(identifyId_); popup_ == "identify" && shown) {
        RuneDisplayData i = model.CreateDisplayData(*shown);
        const auto& p = i.Properties[static_cast<std::size_t>(identifyPosition_)];
        v["identifyRune"] = card(i, !model.WearerOf(i.Id).empty());
        v["identifyCost"] = gemPrice(p.IdentifyCost);
        v["identifyText"] =
            filled(label("runes.identify.text"), label(("runes.family." + i.Data->family->name).c_str()))
                .replace(QStringLiteral("{1}"), QString::number(p.FreeIdentifyLevel));
        v["identifyPosition"] = identifyPosition_;
    }
    // An identify popup opened over the reroll popup returns to it on closing, so the toggles and
    // prices are kept filled underneath.
    if (popup_ == "reroll" || underPopup_ == "reroll") addReroll(v, rune, d.Id);
}

void RunesPanel::addReroll(QVariantMap& v, const RunesManager::RuneInstance& rune,
                           const std::string& id) const
{
    QVariantList toggles;
    // "known" means the property is identified and can be toggled. "rarityLocked" marks an
    // identified property that is already Legendary: its effect may still be rerolled, its rarity
    // not.
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        toggles.append(
            QVariantMap{{"rarity", toggles_[i].rarity},
                        {"property", toggles_[i].property},
                        {"known", rerollable(rune, i, false)},
                        {"rarityLocked", rerollable(rune, i, false) && !rerollable(rune, i, true)}});
    v["toggles"] = toggles;
    const auto gems = static_cast<double>(runes().CalculateRerollCost(id, toggles_));
    const double points = RunesManager::CalculateRerollCostFree(toggles_);
    // Free rerolls pay while there are any; gems only once they are gone.
    const bool free = Main::freeRerolls() > 0;
    v["rerollGems"] = gems > 0 ? text(rules::Util::valToText(gems)) : QStringLiteral("-");
    v["rerollPoints"] = text(rules::Util::valToText(points));
    v["rerollNothing"] = gems <= 0;
    v["rerollFree"] = free;
    // The two ways of paying never mix: with 3 free rerolls left and toggles worth 4 points the
    // button is dead, however many gems there are.
    v["rerollLive"] = free ? points > 0 && points <= Main::freeRerolls() : gems > 0 && gems <= Main::gem();
}
