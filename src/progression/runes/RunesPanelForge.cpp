// The rune forge of the runes panel: a rune upgraded with gold and ranked up with mana, a property
// identified with gems, and properties rerolled for free rerolls or gems, each paid step asked of
// the service and reported once it has answered.

#include "RunesPanel.h"

#include <QtCore/QPointer>

#include "AnalyticsManager.h"
#include "Clocks.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "Hero.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "RunesPanelParts.h"
#include "Shop.h"
#include "SoundManager.h"
#include "TutorialManager.h"

#include "DropCredit.h"
#include "NumberText.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <memory>

namespace {

using namespace RunesPanelParts;

constexpr int freeUpgradeStageFirst = 62;
constexpr int freeUpgradeStageSecond = 63;
constexpr int freeRankUpStage = 65;
constexpr int freeIdentifyStage = 67;

// Whether the player can pay a property's identify as it is charged, whole gems rounded half to even
// (the lesson's identify is free).
bool canPayIdentify(const RunesManager::PropertyInstance& property)
{
    return rules::roundHalfEven(property.IdentifyCost) <= Shop::gemsAtHand() ||
           TutorialManager::tutorialStage() == freeIdentifyStage;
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
    forgeStep(
        rune->Id, &NetworkHelper::UpgradeRune,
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
        },
        tutorial ? 0 : cost);
}

void RunesPanel::openRankUp()
{
    auto rune = runes().GetRuneBy(selectedId_);
    if (!rune || busy_) return;
    if (rankUpCostOf(*rune) > HeldBalances::atHand(rules::Currency::Mana) &&
        TutorialManager::tutorialStage() != freeRankUpStage) {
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
    // The mana is held from the tap till the step ends, whichever way: the last copy of the step to
    // go lets it go, if its answer has not.
    const bool free = TutorialManager::tutorialStage() == freeRankUpStage;
    auto held = std::make_shared<HeldBalances::Hold>(rules::Currency::Mana, free ? 0 : cost);
    forgeStep(rune->Id, &NetworkHelper::RankupRune,
              [this, cost, held](RunesManager::RuneInstance& target, const OfflineBonusesData::Rune& answer) {
                  held->letGo();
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
void RunesPanel::forgeStep(const std::string& id, RuneRequest request, RuneAnswer apply, double goldPrice)
{
    const auto step = [this, id, request, apply = std::move(apply)](const RunesManager::RuneInstance& asked) {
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
    };
    afterReport(id, step, goldPrice);
}

// The state report goes first, so that the service prices the step with the gold and mana it has
// counted; then `request` goes for the rune of `id` if it is still there and the gold at hand still
// pays `goldPrice` (it may have fallen since the tap): short, it says so as at the tap. The panel's
// buttons stay held till an answer gives them back; a failed report, a shortage or a rune gone
// meanwhile gives them back.
void RunesPanel::afterReport(const std::string& id,
                             std::function<void(const RunesManager::RuneInstance&)> request, double goldPrice)
{
    busy_ = true;
    rebuild();
    // The service leaves a step's gold to the game, which takes it from the gold at hand.
    NetworkHelper::ReportThenBuy(
        goldPrice, NetworkHelper::GoldTaken::byTheGame, [] { return Main::gold(); },
        [this, self = QPointer<RunesPanel>(this), id, request = std::move(request)] {
            if (!self) return;
            if (auto asked = runes().GetRuneBy(id)) return request(*asked);
            giveBack();
        },
        [this, self = QPointer<RunesPanel>(this)](const std::string& error) {
            if (!self) return;
            if (error == NetworkHelper::shortOfMoney) message(label("runes.insufficient_gold"));
            giveBack();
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
    const HeldBalances::Held held = Shop::holdGems(TutorialManager::tutorialStage() == freeIdentifyStage
                                                       ? 0
                                                       : rules::roundHalfEven(property.IdentifyCost));
    NetworkHelper::IdentifyRuneProperty(
        rune->uuid, position,
        [this, self = QPointer<RunesPanel>(this), id, position, held] {
            Shop::releaseGems(held);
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
        [this, self = QPointer<RunesPanel>(this), held] {
            Shop::releaseGems(held);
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
    if (useGems ? gems > Shop::gemsAtHand() : points > Main::freeRerolls()) {
        message(label(useGems ? "runes.insufficient_gems" : "runes.insufficient_rerolls"));
        return;
    }
    // Applied here at once; the service stores the outcome, and a refusal puts everything back.
    RunesManager::RuneInstance before = *rune;
    std::optional<Main::FreeRerollsSpent> spent;
    if (useGems)
        Main::setGem(Main::gem() - static_cast<int>(gems));
    else
        spent = Main::spendFreeRerolls(points);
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
        [this, self = QPointer<RunesPanel>(this), id, before, paidGems, spent](const std::string&) {
            // The free points live on the device alone, so they come back even when a start again
            // has taken this screen away; the rune and the gems come back with that start's download.
            if (spent) Main::giveBackFreeRerolls(*spent);
            if (!self) return;
            busy_ = false;
            if (auto target = runes().GetRuneBy(id)) {
                target->Definition = before.Definition;
                target->properties = before.properties;
                runes().RefreshEffects(runes().WearerOf(id));
            }
            if (paidGems) Main::setGem(Main::gem() + *paidGems);
            largeMessage(label("runes.could_not_perform"));
            rebuild();
        });
}
