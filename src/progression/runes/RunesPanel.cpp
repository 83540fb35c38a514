#include "RunesPanel.h"

#include <QtCore/QPointer>

#include "AnalyticsManager.h"
#include "Clocks.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "InGameTutorial.h"
#include "Localizer.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "SoundManager.h"
#include "TutorialManager.h"
#include "Unit.h"

#include "DropCredit.h"
#include "NumberText.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <QtCore/QVariantList>

#include <fmt/format.h>

namespace {

constexpr int powerPerPhase = 10;
constexpr int powerPerStar = 2;
constexpr int basePower = 4;
constexpr int freeUpgradeStageFirst = 62;
constexpr int freeUpgradeStageSecond = 63;
constexpr int freeRankUpStage = 65;
constexpr int freeIdentifyStage = 67;

QString label(const char* key)
{
    return engine::Localizer::instance().tr(QString::fromLatin1(key));
}

QString filled(QString format, const QString& value)
{
    return format.replace(QStringLiteral("{0}"), value);
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString price(double value)
{
    return value < 0 ? QString() : text(rules::Util::valToText2(value));
}

// A gem price as it is charged, a whole number rounded half to even, with its magnitude suffix.
QString gemPrice(double value)
{
    return text(rules::Util::valToText(rules::roundHalfEven(value)));
}

// Whether the player can pay a property's identify as it is charged, whole gems rounded half to even
// (the lesson's identify is free).
bool canPayIdentify(const RunesManager::PropertyInstance& property)
{
    return rules::roundHalfEven(property.IdentifyCost) <= Main::gem() ||
           TutorialManager::tutorialStage() == freeIdentifyStage;
}

// Between a value and the one the next star brings.
const QString nextStarArrow = QStringLiteral("  \u2192  ");

bool rerollable(const RunesManager::RuneInstance& rune, std::size_t position, bool rarity)
{
    if (position >= rune.properties.size() || rune.properties[position].State != PropertyState::Enabled)
        return false;
    return !rarity || rune.Definition.properties[position].rarity != rules::Rarity::Legendary;
}

RunesManager& runes()
{
    return RunesManager::instance();
}

// A paid forge step counts in the session's totals and goes to the analytics as a purchase.
void reportForgeStep(const RunesManager::RuneInstance& rune, const char* step, double& total, double& current,
                     const char* currency, double paid)
{
    total += 1;
    current += 1;
    AnalyticsManager::SendPurchaseEvent(fmt::format("rune.{}.{}.{}", step,
                                                    rune.Definition.family->titleName(),
                                                    static_cast<int>(rune.Definition.rarity)),
                                        fmt::format("rune.{}", step), currency, paid);
}

} // namespace

std::string RunesPanel::selectedHero()
{
    if (Hero* hero = HeroesSelectionScript::GetSelectedHero(); hero && hero->node())
        return hero->node()->objectName().toStdString();
    for (const auto& unit : Unit::playerHeroes)
        if (unit && unit->node()) return unit->node()->objectName().toStdString();
    return "Merlin";
}

int RunesPanel::runePowerLimit(const std::string& hero)
{
    const Hero* h = Main::GetHero(hero);
    // The phase, not the tier level, which stays 0: an evolved hero carries more runes, not fewer.
    int phase = h ? h->phase : 0;
    int stars = h ? h->starLvl : 1;
    return powerPerPhase * phase + powerPerStar * stars + basePower;
}

void RunesPanel::onEnable()
{
    refresh();
}

void RunesPanel::refresh()
{
    popup_.clear();
    underPopup_.clear();
    busy_ = false;
    // The last upgrade's banner belongs to the visit that saw it.
    banner_.clear();
    bannerAt_ = -1;
    // The slot chosen last, also for another hero; its rune, if any, is selected.
    selectSlot(chosenSlot_);
    // A hero shown over the limit hears why at once.
    if (const std::string hero = selectedHero(); runes().RunePower(hero) > runePowerLimit(hero))
        message(label("runes.not_enough_power"), filled(label("runes.not_enough_power.text"), text(hero)));
}

void RunesPanel::onUpdate()
{
    if (bannerAt_ < 0 || engine::Clocks::current().monotonicSeconds() - bannerAt_ < bannerSeconds) return;
    bannerAt_ = -1;
    banner_.clear();
    rebuild();
}

void RunesPanel::selectSlot(int slot)
{
    if (slot < 1 || slot > RunesManager::RunesTypes) return;
    chosenSlot_ = slot;
    selectedId_.clear();
    std::vector<RuneDisplayData> worn;
    runes().FillHeroRunes(worn, selectedHero());
    for (const RuneDisplayData& d : worn)
        if (d.SlotType == slot) selectedId_ = d.Id;
    rebuild();
}

void RunesPanel::tapRune(const QString& qid)
{
    std::string id = qid.toStdString();
    double now = engine::Clocks::current().monotonicSeconds();
    if (id == lastTapId_ && lastTapAt_ >= 0 && now - lastTapAt_ <= doubleTapSeconds) {
        lastTapAt_ = -1;
        doubleTap(id);
        return;
    }
    lastTapId_ = id;
    lastTapAt_ = now;
    auto rune = runes().GetRuneBy(id);
    if (!rune) return;
    selectedId_ = id;
    chosenSlot_ = rune->SlotType;
    rebuild();
}

void RunesPanel::liftRune(const QString& qid)
{
    auto rune = runes().GetRuneBy(qid.toStdString());
    if (!rune) return;
    lifting_ = true;
    selectedId_ = rune->Id;
    chosenSlot_ = rune->SlotType;
    InGameTutorial::RuneLifted();
    rebuild();
}

void RunesPanel::landRune()
{
    if (!lifting_) return;
    lifting_ = false;
    InGameTutorial::RuneLanded();
    rebuild();
}

void RunesPanel::doubleTap(const std::string& id)
{
    auto rune = runes().GetRuneBy(id);
    if (!rune || busy_) return;
    if (!runes().WearerOf(id).empty()) {
        unequip(id);
        return;
    }
    dropOnSlot(text(id), rune->SlotType);
}

void RunesPanel::dropOnSlot(const QString& qid, int slot)
{
    std::string id = qid.toStdString();
    auto rune = runes().GetRuneBy(id);
    if (!rune || busy_ || rune->SlotType != slot) return;
    std::string hero = selectedHero();
    if (runes().WearerOf(id) == hero) return;
    std::vector<RuneDisplayData> worn;
    runes().FillHeroRunes(worn, hero);
    for (const RuneDisplayData& d : worn)
        if (d.SlotType == slot) {
            // The slot holds another rune: the player compares the two first.
            replaceId_ = id;
            selectedId_ = id;
            popup_ = "replace";
            SoundManager::PlaySound(SoundType::Popup);
            rebuild();
            return;
        }
    equip(id, slot, std::nullopt);
}

void RunesPanel::confirmReplace()
{
    if (popup_ != "replace") return;
    auto rune = runes().GetRuneBy(replaceId_);
    popup_.clear();
    if (!rune) {
        rebuild();
        return;
    }
    std::optional<std::string> displaced;
    std::vector<RuneDisplayData> worn;
    runes().FillHeroRunes(worn, selectedHero());
    for (const RuneDisplayData& d : worn)
        if (d.SlotType == rune->SlotType) displaced = d.Id;
    equip(replaceId_, rune->SlotType, displaced);
}

void RunesPanel::equip(const std::string& id, int slot, std::optional<std::string> displaced)
{
    std::string hero = selectedHero();
    auto rune = runes().GetRuneBy(id);
    runes().EquipRune(hero, id, slot);
    selectedId_ = id;
    chosenSlot_ = slot;
    busy_ = true;
    rebuild();
    NetworkHelper::EquipRune(
        hero, rune->uuid,
        [this, self = QPointer<RunesPanel>(this), id, hero] {
            if (!self) return;
            busy_ = false;
            // Power is checked once the service has the rune on; over the limit it comes off again.
            if (runes().RunePower(hero) > runePowerLimit(hero)) {
                message(label("runes.not_enough_power"),
                        filled(label("runes.not_enough_power.text"), text(hero)));
                unequip(id);
                return;
            }
            rebuild();
            InGameTutorial::OnApplyRune();
        },
        [this, self = QPointer<RunesPanel>(this), id, hero, slot, displaced](const std::string& error) {
            if (!self) return;
            busy_ = false;
            // The rune goes back where it lay, the displaced one back into its slot; nothing is sent.
            runes().UnequipRune(hero, id, slot);
            if (displaced && runes().GetRuneBy(*displaced)) runes().EquipRune(hero, *displaced, slot);
            largeMessage(filled(label("runes.equip_failed"), text(error)));
            rebuild();
        });
}

void RunesPanel::unequip(const std::string& id)
{
    std::string hero = runes().WearerOf(id);
    auto rune = runes().GetRuneBy(id);
    if (hero.empty() || !rune) return;
    int slot = rune->SlotType;
    runes().UnequipRune(hero, id, slot);
    busy_ = true;
    rebuild();
    NetworkHelper::UnequipRune(
        rune->uuid,
        [this, self = QPointer<RunesPanel>(this)] {
            if (!self) return;
            busy_ = false;
            rebuild();
        },
        [this, self = QPointer<RunesPanel>(this), id, hero, slot](const std::string&) {
            if (!self) return;
            busy_ = false;
            // The service still has it on the hero: so does the game.
            if (runes().GetRuneBy(id)) runes().EquipRune(hero, id, slot);
            largeMessage(label("runes.could_not_complete"));
            rebuild();
        });
}

void RunesPanel::dropOnInventory(const QString& id)
{
    if (busy_ || runes().WearerOf(id.toStdString()).empty()) return;
    unequip(id.toStdString());
}

double RunesPanel::upgradeCostOf(const RunesManager::RuneInstance& rune) const
{
    const Hero* wearer = Main::GetHero(runes().WearerOf(rune.Id));
    return rune.UpgradeCost * (wearer ? wearer->GoldCoef() : 1.0);
}

double RunesPanel::rankUpCostOf(const RunesManager::RuneInstance& rune) const
{
    const Hero* wearer = Main::GetHero(runes().WearerOf(rune.Id));
    return rune.RankUpCost * (wearer ? wearer->ManaCoef() : 1.0);
}

void RunesPanel::upgrade()
{
    auto rune = runes().GetRuneBy(selectedId_);
    if (!rune || busy_) return;
    int stage = TutorialManager::tutorialStage();
    bool tutorial = stage == freeUpgradeStageFirst || stage == freeUpgradeStageSecond;
    double cost = upgradeCostOf(*rune);
    if (Main::gold() < cost && !tutorial) {
        message(label("runes.insufficient_gold"));
        return;
    }
    forgeStep(rune->Id, &NetworkHelper::UpgradeRune,
              [this, cost](RunesManager::RuneInstance& target, const OfflineBonusesData::Rune& answer) {
                  int s = TutorialManager::tutorialStage();
                  const bool free = s == freeUpgradeStageFirst || s == freeUpgradeStageSecond;
                  const double paid = free ? 0 : cost;
                  Main::setGold(Main::gold() - paid);
                  if (auto v = rules::parseNumberText(answer.UpgradeCost.Gold)) target.UpgradeCost = *v;
                  if (auto v = rules::parseNumberText(answer.RankUpCost.Mana)) target.RankUpCost = *v;
                  RuneDisplayData fresh;
                  runes().TryUpgradeRune(target, fresh, answer.Success);
                  banner_ = answer.Success ? "success" : "failed";
                  bannerAt_ = engine::Clocks::current().monotonicSeconds();
                  SoundManager::PlaySound(answer.Success ? SoundType::RuneUpgradeSuccess
                                                         : SoundType::RuneUpgradeFail);
                  Globals::Events::OnRuneUpgrade.emit(0);
                  // A failed roll is paid for all the same.
                  auto& session = Globals::userProperties().sessionUserProperties;
                  reportForgeStep(target, "upgrade", session.player_total_upgrades_runes,
                                  session.player_current_upgrades_runes, "Gold", paid);
                  // The service learns the gold spent with the next state report; it goes now.
                  NetworkHelper::Ping();
                  giveBack();
                  InGameTutorial::RuneUpgraded(answer.Success);
              });
}

void RunesPanel::openRankUp()
{
    auto rune = runes().GetRuneBy(selectedId_);
    if (!rune || busy_) return;
    if (rankUpCostOf(*rune) > Main::mana() && TutorialManager::tutorialStage() != freeRankUpStage) {
        message(label("runes.insufficient_mana"));
        return;
    }
    popup_ = "rankup";
    SoundManager::PlaySound(SoundType::Popup);
    rebuild();
}

void RunesPanel::confirmRankUp()
{
    auto rune = runes().GetRuneBy(selectedId_);
    if (!rune || busy_ || popup_ != "rankup") return;
    double cost = rankUpCostOf(*rune);
    forgeStep(rune->Id, &NetworkHelper::RankupRune,
              [this, cost](RunesManager::RuneInstance& target, const OfflineBonusesData::Rune& answer) {
                  RuneDisplayData fresh;
                  const double manaBefore = Main::mana();
                  runes().TryRankUpRune(target, fresh, answer, cost);
                  auto& session = Globals::userProperties().sessionUserProperties;
                  reportForgeStep(target, "rankup", session.player_total_rankups_runes,
                                  session.player_current_rankups_runes, "Mana", manaBefore - Main::mana());
                  popup_.clear();
                  giveBack();
              });
}

// One paid step of the forge on the rune of `id`, after the state report. The answer acts on the
// rune it was asked for, whatever is selected by then: `apply` takes the service's new rune and gives
// the buttons back; a refusal, or a rune gone meanwhile, says so and gives them back.
void RunesPanel::forgeStep(const std::string& id, RuneRequest request, RuneAnswer apply)
{
    afterReport(id, [this, id, request, apply = std::move(apply)](const RunesManager::RuneInstance& asked) {
        request(
            asked.uuid,
            [this, self = QPointer<RunesPanel>(this), id,
             apply](std::shared_ptr<OfflineBonusesData::Rune> answer) {
                if (!self) return;
                auto target = runes().GetRuneBy(id);
                if (!answer || !target) {
                    largeMessage(label("runes.could_not_perform"));
                    return giveBack();
                }
                apply(*target, *answer);
            },
            [this, self = QPointer<RunesPanel>(this)](const std::string&) {
                if (!self) return;
                largeMessage(label("runes.could_not_perform"));
                giveBack();
            });
    });
}

// The state report goes first, so that the service prices the step with the gold and mana it has
// counted; then `request` goes for the rune of `id` if it is still there. The panel's buttons stay
// held till an answer gives them back; a failed report, or a rune gone meanwhile, gives them back.
void RunesPanel::afterReport(const std::string& id,
                             std::function<void(const RunesManager::RuneInstance&)> request)
{
    busy_ = true;
    rebuild();
    NetworkHelper::Ping(
        [this, self = QPointer<RunesPanel>(this), id, request = std::move(request)] {
            if (!self) return;
            if (auto asked = runes().GetRuneBy(id)) return request(*asked);
            giveBack();
        },
        [this, self = QPointer<RunesPanel>(this)](const std::string&) {
            if (self) giveBack();
        });
}

void RunesPanel::giveBack()
{
    busy_ = false;
    rebuild();
}

void RunesPanel::openIdentify(int position)
{
    identifyOn(text(selectedId_), position);
}

void RunesPanel::identifyOn(const QString& qid, int position)
{
    std::string id = qid.toStdString();
    auto rune = runes().GetRuneBy(id);
    if (!rune || busy_ || position < 0 || position >= static_cast<int>(rune->properties.size())) return;
    const auto& property = rune->properties[static_cast<std::size_t>(position)];
    if (property.State == PropertyState::IdentifyFree) {
        RuneDisplayData fresh;
        runes().TryIdentifyRunePropertyFree(rune->Id, position, fresh);
        rebuild();
        return;
    }
    // The rank-up popup identifies for free only.
    if (property.State != PropertyState::IdentifyGems || popup_ == "rankup" || popup_ == "identify") return;
    if (!canPayIdentify(property)) {
        message(label("runes.insufficient_gems"));
        return;
    }
    identifyId_ = id;
    identifyPosition_ = position;
    underPopup_ = popup_;
    popup_ = "identify";
    SoundManager::PlaySound(SoundType::Popup);
    rebuild();
}

void RunesPanel::closeTo(const std::string& popup)
{
    popup_ = popup;
    underPopup_.clear();
}

void RunesPanel::confirmIdentify()
{
    auto rune = runes().GetRuneBy(identifyId_);
    if (!rune || busy_ || popup_ != "identify") return;
    std::string id = rune->Id;
    int position = identifyPosition_;
    // Checked again here: an identified property is never paid for twice.
    const auto& property = rune->properties[static_cast<std::size_t>(position)];
    if (property.State == PropertyState::Enabled) {
        closeTo(underPopup_);
        rebuild();
        return;
    }
    if (!canPayIdentify(property)) {
        message(label("runes.insufficient_gems"));
        return;
    }
    busy_ = true;
    rebuild();
    NetworkHelper::IdentifyRuneProperty(
        rune->uuid, position,
        [this, self = QPointer<RunesPanel>(this), id, position] {
            if (!self) return;
            busy_ = false;
            if (runes().GetRuneBy(id)) {
                RuneDisplayData fresh;
                runes().TryIdentifyRunePropertyGem(id, position, fresh);
            }
            // Back to the popup it was opened from, which shows the rune anew.
            closeTo(underPopup_);
            rebuild();
            InGameTutorial::FinishRunesTutorial();
        },
        [this, self = QPointer<RunesPanel>(this)] {
            if (!self) return;
            busy_ = false;
            largeMessage(label("runes.identify_failed"));
            rebuild();
            InGameTutorial::RuneIdentifyFailed();
        });
}

void RunesPanel::openReroll()
{
    auto rune = runes().GetRuneBy(selectedId_);
    if (!rune || busy_) return;
    toggles_.assign(rune->properties.size(), {});
    popup_ = "reroll";
    SoundManager::PlaySound(SoundType::Popup);
    rebuild();
}

void RunesPanel::toggleReroll(int position, bool rarity)
{
    auto rune = runes().GetRuneBy(selectedId_);
    if (!rune || position < 0 || position >= static_cast<int>(toggles_.size()) ||
        !rerollable(*rune, static_cast<std::size_t>(position), rarity))
        return;
    auto& t = toggles_[static_cast<std::size_t>(position)];
    (rarity ? t.rarity : t.property) = !(rarity ? t.rarity : t.property);
    rebuild();
}

void RunesPanel::confirmReroll(bool useGems)
{
    auto rune = runes().GetRuneBy(selectedId_);
    if (!rune || busy_ || popup_ != "reroll") return;
    std::int64_t gems = runes().CalculateRerollCost(rune->Id, toggles_);
    double points = RunesManager::CalculateRerollCostFree(toggles_);
    // While free rerolls last they are what pays.
    if (points == 0 || useGems != (Main::freeRerolls() <= 0)) return;
    if (useGems ? gems > Main::gem() : points > Main::freeRerolls()) {
        message(label(useGems ? "runes.insufficient_gems" : "runes.insufficient_rerolls"));
        return;
    }
    // Applied here at once; the service stores the outcome, and a refusal puts everything back.
    RunesManager::RuneInstance before = *rune;
    if (useGems)
        Main::setGem(Main::gem() - static_cast<int>(gems));
    else
        Main::setFreeRerolls(Main::freeRerolls() - points);
    runes().RerollRune(*rune, toggles_);
    std::string id = rune->Id;
    busy_ = true;
    rebuild();
    std::optional<int> paidGems = useGems ? std::optional<int>(static_cast<int>(gems)) : std::nullopt;
    std::optional<int> paidPoints = useGems ? std::nullopt : std::optional<int>(static_cast<int>(points));
    NetworkHelper::RerollRune(
        rune->uuid, runes().RerolledProperties(*rune), paidGems, paidPoints,
        [this, self = QPointer<RunesPanel>(this), id, paidGems, paidPoints] {
            if (!self) return;
            busy_ = false;
            toggles_.assign(toggles_.size(), {});
            AnalyticsManager::SendPurchaseEvent("rune.reroll." + id, "rune.reroll",
                                                paidGems ? "Gems" : "Free",
                                                paidGems ? *paidGems : paidPoints.value_or(0));
            // One reroll a popup: it closes on the rune's new look.
            if (popup_ == "reroll") {
                SoundManager::PlaySound(SoundType::ClosePopup);
                popup_.clear();
            }
            rebuild();
        },
        [this, self = QPointer<RunesPanel>(this), id, before, paidGems, paidPoints](const std::string&) {
            if (!self) return;
            busy_ = false;
            if (auto target = runes().GetRuneBy(id)) {
                target->Definition = before.Definition;
                target->properties = before.properties;
                runes().RefreshEffects(runes().WearerOf(id));
            }
            if (paidGems) Main::setGem(Main::gem() + *paidGems);
            if (paidPoints) Main::setFreeRerolls(Main::freeRerolls() + *paidPoints);
            largeMessage(label("runes.could_not_perform"));
            rebuild();
        });
}

void RunesPanel::closePopup()
{
    if (busy_) return;
    if (!popup_.empty()) SoundManager::PlaySound(SoundType::ClosePopup);
    closeTo(popup_ == "identify" ? underPopup_ : std::string());
    rebuild();
}

void RunesPanel::message(const QString& title, const QString& description)
{
    if (PopupScript* popups = PopupScript::instance()) popups->ShowInfoPopup(title, description);
}

void RunesPanel::largeMessage(const QString& description)
{
    if (PopupScript* popups = PopupScript::instance()) popups->showInfoLarge(QString(), description);
}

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
            if (format == text(data.id)) format = text(data.description);
            QString value = text(p.Description);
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
        if (!row.contains("rarity")) row["rarity"] = -1;
        rows.append(row);
    }
    return {
        {"name", filled(label("runes.family_rune"), label(("runes.family." + d.Data->family->name).c_str()))},
        {"rows", rows}};
}

void RunesPanel::rebuild()
{
    RunesManager& model = runes();
    std::string hero = selectedHero();
    std::vector<RuneDisplayData> worn;
    model.FillHeroRunes(worn, hero);
    QVariantList slots;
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

    QVariantMap v{{"hero", text(hero)},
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
        RuneDisplayData d = model.CreateDisplayData(*rune);
        bool equipped = !model.WearerOf(d.Id).empty();
        QVariantMap selected = card(d, equipped);
        selected.insert(description(d));
        selected["mode"] = d.IsMaxed ? "maxed" : (d.CanRankUp ? "rankup" : "upgrade");
        selected["upgradeCost"] = price(upgradeCostOf(*rune));
        selected["rankUpCost"] = price(rankUpCostOf(*rune));
        selected["glow"] = !banner_.empty();
        selected["stateText"] = label(equipped ? "runes.equipped" : "runes.unequipped");
        v["selected"] = selected;
        if (popup_ == "replace") {
            for (const RuneDisplayData& w : worn)
                if (w.SlotType == d.SlotType) {
                    QVariantMap old = card(w, true);
                    old.insert(description(w));
                    v["replaced"] = old;
                }
        }
        if (popup_ == "rankup") v["rankUp"] = description(d, true);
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
        if (popup_ == "reroll" || underPopup_ == "reroll") {
            QVariantList toggles;
            for (std::size_t i = 0; i < toggles_.size(); ++i)
                toggles.append(QVariantMap{
                    {"rarity", toggles_[i].rarity},
                    {"property", toggles_[i].property},
                    {"known", rerollable(*rune, i, false)},
                    {"rarityLocked", rerollable(*rune, i, false) && !rerollable(*rune, i, true)}});
            v["toggles"] = toggles;
            const auto gems = static_cast<double>(model.CalculateRerollCost(d.Id, toggles_));
            const double points = RunesManager::CalculateRerollCostFree(toggles_);
            // Free rerolls pay while there are any; gems only once they are gone.
            const bool free = Main::freeRerolls() > 0;
            v["rerollGems"] = gems > 0 ? text(rules::Util::valToText(gems)) : QStringLiteral("-");
            v["rerollPoints"] = text(rules::Util::valToText(points));
            v["rerollNothing"] = gems <= 0;
            v["rerollFree"] = free;
            v["rerollLive"] =
                free ? points > 0 && points <= Main::freeRerolls() : gems > 0 && gems <= Main::gem();
        }
    } else {
        selectedId_.clear();
        if (popup_ != "replace") popup_.clear();
        v["popup"] = text(popup_);
    }
    view_ = v;
    Q_EMIT viewChanged();
}
