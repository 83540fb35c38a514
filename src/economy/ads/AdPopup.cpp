/*
 * Shows the ad offer and carries out the player's choice. On opening it shows the running bonus
 * without buttons, closes again if the stage holds no offer, or takes the offer out of the stage's
 * loot and passes it to AdModifiers. Watching the video and paying gems then both lead to
 * AdModifiers::ApplyAdBonus. The ads record's action and cleanExit together tell onDisable whether
 * the player declined.
 */
#include "AdPopup.h"

#include "AdModifiers.h"
#include "AdvertisingAgent.h"

#include "Localizer.h"
#include "Log.h"

#include "AnalyticsManager.h"
#include "Config.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "NumberText.h"
#include "PopupScript.h"
#include "Shop.h"
#include "Skill.h"
#include "SoundManager.h"
#include "SpriteReferences.h"
#include "TutorialManager.h"
#include "WireNumbers.h"

#include "Durations.h"

#include <fmt/format.h>

#include <cctype>
#include <functional>

namespace {

using AdDrop = OfflineBonusesData::AdDrop;

constexpr const char* allHeroes = "All heroes";
constexpr const char* uiElement = "dragon video";
constexpr const char* reportTitle = "OnWatchAdClick";
// The tutorial's dragons, at these stages until this tutorial stage, cost nothing.
constexpr int freeUpToTutorialStage = 40;
constexpr int freeStages[] = {6, 16};

// The server's words for what an offer grants and whom it reaches, in the player's language when the
// game knows them: "Gold drops" reads ads.label.gold_drops.
QString shownWord(const char* family, const std::string& word)
{
    QString key = QString::fromStdString(word).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    key = QString::fromLatin1(family) + key;
    // A word without a translation is shown as the server sent it, in capitals.
    if (engine::Localizer::instance().has(key)) return key;
    return QString::fromStdString(word).toUpper();
}

// Gives 0 when the offer has no reward or its amount does not parse as a number.
double rewardAmount(const AdDrop& offer)
{
    OfflineBonusesData::Item reward = offer.Reward.GetReward();
    return reward ? rules::parseNumberText(reward->Amount()).value_or(0) : 0;
}

QString portraitOf(const std::string& scope)
{
    if (scope.empty() || scope == allHeroes) return {};
    Hero* hero = Main::GetHero(scope);
    // "Merlin" at phase 2 gives portraits/merlin-2.svg; a hero who is not found uses phase 0. The
    // cast to unsigned char is needed because tolower is undefined for negative values.
    std::string name = scope;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return QString::fromStdString(fmt::format("portraits/{}-{}.svg", name, hero ? hero->phase : 0));
}

// One step of the watch button; a step that throws is reported and the next one runs.
void guarded(const char* text, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        engine::Log::error(std::string(text) + ": " + e.what());
        NetworkHelper::NotifyError(reportTitle, text);
    }
}

// Only fills the shared record; the caller sends the event.
void fillAdsRecord(const std::string& action, const AdDrop& offer, double amount)
{
    auto& ads = Globals::userProperties().adsProperties;
    ads.action = action;
    ads.provider = AdvertisingAgent::providerName();
    ads.ui_element = uiElement;
    ads.reward_id = offer.Label;
    ads.amount_received = amount;
}

} // namespace

// At tutorial stage 40, stage 16 costs nothing and stage 17 costs gemsPrice; from tutorial stage
// 41 on, stage 16 costs gemsPrice too.
int AdPopup::priceAt(int tutorialStage, int stage)
{
    if (tutorialStage <= freeUpToTutorialStage)
        for (int free : freeStages)
            if (stage == free) return 0;
    return gemsPrice;
}

std::string AdPopup::countText(const AdDrop& offer)
{
    // A multiplier above 0 marks a bonus, and 2.5 reads "x2.5"; otherwise the reward's amount is
    // shown after a plus. Seven digits keep float noise out of the text.
    if (offer.Multiplier > 0) return fmt::format("x{:.7g}", offer.Multiplier);
    return "+" + rules::Util::valToText2(rewardAmount(offer));
}

bool AdPopup::affordable() const
{
    return Main::gem() >= price_;
}

void AdPopup::onCreate()
{
    connect(button, &engine::Pressable::clicked, this, &AdPopup::OnWatchAdClick);
    connect(payWithGemsBtn, &engine::Pressable::clicked, this, &AdPopup::OnPayWithGems);
    connect(closeButton, &engine::Pressable::clicked, this, &AdPopup::close);
    // A change of gems can change affordable(), so the view is told to read it again.
    Globals::Events::OnGemsChange.connect(lifetime(), [this](double) { Q_EMIT changed(); });
}

void AdPopup::onEnable()
{
    // Stays false on the two early returns below, so closing a popup that offered nothing is not
    // reported as declined.
    cleanExit = false;
    SoundManager::PlaySound(SoundType::Popup);
    if (Globals::isAdBonusActive) {
        // The running bonus, however it began, and nothing to buy.
        buttonsShown_ = false;
        if (adModifiersScript && adModifiersScript->adBonus) fill(*adModifiersScript->adBonus);
        Q_EMIT changed();
        return;
    }
    auto* offer = std::get_if<StageLootTable::AdOffer>(&Globals::enemyStageLoot["Ad"]);
    if (!offer || !*offer) {
        // The offer has gone with its stage.
        buttonsShown_ = false;
        Q_EMIT changed();
        // Closing is posted to the loop because this runs while the popup is still being enabled.
        engine::Loop::instance().post(lifetime(), [] {
            if (PopupScript* popups = PopupScript::instance()) popups->onClick();
        });
        return;
    }
    buttonsShown_ = true;
    price_ = priceAt(TutorialManager::tutorialStage(), Globals::stage());
    // The shared pointer is copied before the loot entry is cleared. The offer is used up by
    // opening the popup, not by accepting it: once closed, it is no longer in the stage's loot.
    adBonus = *offer;
    if (adModifiersScript) adModifiersScript->adBonus = adBonus;
    Globals::enemyStageLoot.clear("Ad");
    fill(*adBonus);

    fillAdsRecord("opened", *adBonus, adBonus->Multiplier > 0 ? adBonus->Multiplier : rewardAmount(*adBonus));
    cleanExit = true;
    AnalyticsManager::SendAdEvent();
}

void AdPopup::fill(const AdDrop& offer)
{
    count_ = QString::fromStdString(countText(offer));
    label_ = shownWord("ads.label.", offer.Label);
    image_ = AdModifiers::pictureOf(offer);
    duration_ =
        offer.Duration > 0 ? QString::fromStdString(rules::Util::valToTime(offer.Duration)) : QString();
    scope_ = offer.Scope.empty() ? QString() : shownWord("ads.scope.", offer.Scope);
    scopeImage_ = portraitOf(offer.Scope);
    Q_EMIT changed();
}

void AdPopup::onDisable()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
    auto& ads = Globals::userProperties().adsProperties;
    // Watching changes the action to "request" before the popup closes, and paying clears
    // cleanExit, so neither is counted as declined.
    if (cleanExit && ads.action == "opened") {
        ads.action = "declined";
        AnalyticsManager::SendAdEvent();
    }
}

void AdPopup::close()
{
    if (PopupScript* popups = PopupScript::instance()) popups->onClick();
}

void AdPopup::OnWatchAdClick()
{
    if (!buttonsShown_) return;
    // Must come before the popup is closed below, or onDisable would still find "opened" and
    // report the offer as declined.
    guarded("Globals.userProperties.adsProperties.action is null",
            [] { Globals::userProperties().adsProperties.action = "request"; });
    guarded("AnalyticsManager.Instance.SendAdEvent() is null", [] { AnalyticsManager::SendAdEvent(); });
    guarded("popupScript.onClick() is null", [] {
        if (PopupScript* popups = PopupScript::instance()) popups->onClick();
    });
    // The video can outlast the popup, so its callbacks capture this guarded pointer and not the
    // popup itself.
    QPointer<AdModifiers> modifiers = adModifiersScript;
    if (!modifiers) NetworkHelper::NotifyError(reportTitle, "adModifiersScript is null");
    try {
        // Thrown so that a missing agent takes the same path as a failing ShowVideo: it is logged,
        // reported, and the game is set back to fight.
        if (!AdvertisingAgent::Instance) throw std::runtime_error("no advertising agent");
        AdvertisingAgent::Instance->ShowVideo(
            [modifiers] {
                if (modifiers) modifiers->ApplyAdBonus();
            },
            [] { GameLoop::setGameStateProperty(GameLoop::GameState::pause); },
            [] { GameLoop::setGameStateProperty(GameLoop::GameState::fight); },
            [] { GameLoop::setGameStateProperty(GameLoop::GameState::fight); });
    } catch (const std::exception& e) {
        engine::Log::error(std::string("AdvertisingAgent.Instance: ") + e.what());
        NetworkHelper::NotifyError(reportTitle, "AdvertisingAgent.Instance");
        GameLoop::setGameStateProperty(GameLoop::GameState::fight);
    }
}

void AdPopup::OnPayWithGems()
{
    // paying_ keeps a second tap from sending another purchase while the first awaits its answer.
    if (!buttonsShown_ || paying_ || !adBonus) return;
    // Copied so that the hold, the request and the final deduction use one price even if the popup
    // is opened again with another.
    const int price = price_;
    if (Shop::gemsAtHand() < price) {
        // The full price, not the shortfall, and nothing is bought by itself afterwards.
        Shop::ShowNotEnoughGemsPopup(price, {});
        return;
    }
    paying_ = true;
    QPointer<AdPopup> self(this);
    QPointer<AdModifiers> modifiers = adModifiersScript;
    const std::shared_ptr<AdDrop> offer = adBonus;
    // The gems are held while the request is out, and both callbacks release them; the balance
    // itself changes only on success.
    const HeldBalances::Held held = Shop::holdGems(price);
    NetworkHelper::GemsDecrease(
        price,
        [self, modifiers, offer, price, held] {
            Shop::releaseGems(held);
            if (self) self->paying_ = false;
            if (modifiers) {
                // Set again because opening another offer during the request may have replaced
                // adBonus, and the one paid for must be applied.
                modifiers->adBonus = offer;
                modifiers->ApplyAdBonus();
            }
            // Subtracts from the balance as it is now, so gems gained or spent since the request
            // are kept.
            Main::setGem(Main::gem() - price);
            if (self) self->cleanExit = false;
            if (PopupScript* popups = PopupScript::instance()) popups->onClick();
            auto& purchase = Globals::userProperties().purchaseProperties;
            purchase.item_category = "ads";
            purchase.item_id = offer->Label + "(" + offer->Type + ")_" + offer->Rarity;
            purchase.virtual_amount = price;
            AnalyticsManager::SendPurchaseEvent();
        },
        [self, price, held](const std::string&) {
            // Nothing was deducted yet, so releasing the hold is all there is to undo.
            Shop::releaseGems(held);
            if (self) self->paying_ = false;
            Shop::ShowNotEnoughGemsPopup(price, {});
        });
}

#include "moc_AdPopup.cpp"
