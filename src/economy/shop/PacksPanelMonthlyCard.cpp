// The packs tab's monthly card: its state and the countdown to its day's gems, the day's gems
// collected, and the card bought through the store with the popup that offers it.

#include "PacksPanelParts.h"
#include "PacksPanelScript.h"

#include "DropResourceManager.h"
#include "Globals.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "Shop.h"

#include "Durations.h"

namespace {

using namespace PacksPanelParts;

// The popup's figures are worked out from this: 500 gems at once and 100 a day make a total of 500
// + 30 * 100 = 3500.
constexpr int monthlyCardDays = 30;
constexpr const char* monthlyCardPopupName = "MonthlyCardPopup";

} // namespace

// Reads the stored shop record and restarts the card from it, so it can run again after each new
// record without a leftover countdown. The daily gems are set before the state, because
// setMonthlyCardState emits the signal that publishes both.
void PacksPanelScript::createMonthlyCard()
{
    const ShopData::MonthlyCard& card = Globals::shopData().monthly_card;
    dailyGems_ = card.daily_gems;
    if (!card.active) {
        setMonthlyCardState(Inactive);
        return;
    }
    timeToCollect = card.next_gems_after;
    // A wait of zero or less means the day's gems are due, so the countdown is skipped.
    setMonthlyCardState(timeToCollect <= 0 ? Collect : Active);
}

// State changes pass through here so that the timer, the popup and the badge follow the state. The
// old timer is stopped first; otherwise a second Active would leave two timers each taking a
// second off.
void PacksPanelScript::setMonthlyCardState(MonthlyCardState state)
{
    stop("MonthlyCardTimer");
    monthlyState_ = state;
    if (state == Inactive) populateMonthlyCardPopup();
    if (state == Active) {
        // Called once directly so that the time text is there without a second's wait. That call
        // already takes one second off: a wait of 90 is first shown as 89.
        monthlyCardTimer();
        every(
            1.0, [this] { monthlyCardTimer(); }, "MonthlyCardTimer");
    }
    Q_EMIT changed();
    // Comes after the new state is stored, since the badge is decided from it.
    updateShopBadge();
}

void PacksPanelScript::monthlyCardTimer()
{
    // A wait of 1 reaches Collect inside the first direct call, and the caller then still starts
    // the timer. This check makes such ticks do nothing.
    if (monthlyState_ != Active) return;
    timeToCollect -= 1;
    if (timeToCollect <= 0) {
        setMonthlyCardState(Collect);
        return;
    }
    monthlyTime_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(timeToCollect));
    Q_EMIT monthlyTimeChanged();
}

// An inactive card opens the offer with freshly filled figures, a due one collects, and a card
// still counting down ignores the tap.
void PacksPanelScript::tapMonthlyCard()
{
    if (monthlyState_ == Inactive) {
        populateMonthlyCardPopup();
        if (PopupScript* popups = PopupScript::instance()) popups->showPacksShopMonthlyCardPopup();
    } else if (monthlyState_ == Collect) {
        collectDailyGems();
    }
}

// Collecting takes two requests: the claim, then a new shop record that holds the next wait. The
// collecting_ flag stays set until the second one is answered, so a tap in between cannot claim
// again.
void PacksPanelScript::collectDailyGems()
{
    if (collecting_) return;
    collecting_ = true;
    QPointer<PacksPanelScript> self(this);
    NetworkHelper::ClaimDailyReward(
        [self](int gems) {
            // The gems are credited before the panel is looked at, so they arrive even if the
            // panel was destroyed while the claim was on its way.
            Main::setGem(Main::gem() + gems);
            NetworkHelper::GetShop(
                [self, gems](const ShopData& answer) {
                    Shop::storeShop(answer);
                    if (!self) return;
                    self->collecting_ = false;
                    // storeShop rebuilds the card only when the store is initialized; this call
                    // rebuilds it in either case.
                    self->createMonthlyCard();
                    if (DropResourceManager::Instance)
                        DropResourceManager::Instance->SpawnResources("Gems", nullptr, true, false, {}, true,
                                                                      true, true);
                },
                [self](const std::string&) {
                    if (self) self->collecting_ = false;
                });
        },
        [self](const std::string&) {
            if (self) self->collecting_ = false;
        });
}

void PacksPanelScript::populateMonthlyCardPopup()
{
    ShopData::MonthlyCard& card = Globals::editShopData().monthly_card;
    // -1 stands for an unset multiplier. The fallback is written into the shared record itself, so
    // later readers of that record find 5 there.
    if (card.price_multiplier == -1) card.price_multiplier = static_cast<float>(fallbackMultiplier);
    const auto product = Shop::GetInAppMetadata(card.type);
    // Price and currency come from the same source, either the store's product or the record's
    // dollars, so that the original price is never one currency's amount under another's sign.
    const double price = product ? product->price : card.price;
    const std::string currency = product ? product->isoCurrencyCode : "USD";
    monthlyPopup_ = {{"title", QString::fromStdString(card.title)},
                     {"gems", card.gems},
                     {"daily", card.daily_gems},
                     {"dailyText", QStringLiteral("%1 x %2").arg(monthlyCardDays).arg(card.daily_gems)},
                     {"total", card.gems + monthlyCardDays * card.daily_gems},
                     {"price", Shop::priceText(card.type, card.price)},
                     {"original", Shop::moneyText(price * card.price_multiplier, currency)}};
}

void PacksPanelScript::purchaseMonthlyCard()
{
    sendOpenShop("tapped_iap", "monthly_card", "shop_main_menu");
    // A copy, because the shared record can be replaced before the store answers, and the callback
    // needs the price and type the purchase began with.
    const ShopData::MonthlyCard card = Globals::shopData().monthly_card;
    QPointer<PacksPanelScript> self(this);
    Shop::BuyMonthlyCard(
        card.type,
        [self, card] {
            PopupScript* popups = PopupScript::instance();
            if (popups && ownPopupShown(monthlyCardPopupName)) popups->CloseAll();
            const double usd = card.price;
            countPurchase(usd);
            // The first day's gems are offered at once, ahead of the refreshed record, which then
            // sets the state again through storeShop.
            if (self) self->setMonthlyCardState(Collect);
            reportPurchase(usd, card.type);
            // The record learns that the card runs.
            Shop::UpdateShopValues();
        },
        [](const std::string& error) { engine::Log::error("purchaseMonthlyCard failed " + error); });
}
