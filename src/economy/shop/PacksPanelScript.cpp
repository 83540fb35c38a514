/*
 * Builds the gem cards and the bonus card from the shop record, runs a gem pack's purchase, and
 * claims the bonus such a purchase can make ready. A tap goes from buy to purchaseGemPack and on
 * to the store; once the gems are granted, the purchase is counted, weighed against the bonus, and
 * the record is fetched again. The bonus number and its readiness live in Globals rather than in
 * the panel, so the static purchase steps work without one and look it up only to redraw.
 * SetBonusValues must follow a change to either, or the card and popup keep showing the old bonus.
 */
#include "PacksPanelScript.h"
#include "Letters.h"
#include "PacksPanelParts.h"

#include "ButtonNotificationsAgent.h"

#include "AnalyticsManager.h"
#include "ConfigParser.h"
#include "GemPackItems.h"
#include "Globals.h"
#include "IAPManager.h"
#include "NetworkHelper.h"
#include "OpenChestWindow.h"
#include "Options.h"
#include "PopupScript.h"
#include "Shop.h"
#include "StoreHandovers.h"

#include "NumberFormat.h"
#include "PurchaseBonus.h"
#include "WireNumbers.h"

#include <fmt/format.h>

namespace {

using namespace PacksPanelParts;
using rules::lower;

// The bonus table's columns.
constexpr std::size_t packColumn = 1;
// Read only for multiplier bonuses, as the value the popup compares the new one with.
constexpr std::size_t oldValueColumn = 2;
constexpr std::size_t valueColumn = 3;
// Bonuses from firstChestPurchaseBonus on take their value from here instead of valueColumn;
// bonusValue makes the choice.
constexpr std::size_t laterValueColumn = 4;
constexpr std::size_t titleColumn = 5;
// The search for a price placeholder also starts at this column and runs to the row's end.
constexpr std::size_t textColumn = 6;

// Rows are keyed by the bonus number written as text, so bonus 3 is row "3". The result is null
// when the table has no such row, and callers must check for that.
const rules::Row* bonusRow(int number)
{
    return ConfigParser::shopBonuses.find(std::to_string(number));
}

// A row too short for the column, or a cell that is not a number, counts as 0.
double cellNumber(const rules::Row& row, std::size_t column)
{
    return column < row.size() ? rules::parseNumberText(row[column]).value_or(0) : 0;
}

std::string cell(const rules::Row& row, std::size_t column)
{
    return column < row.size() ? row[column] : std::string();
}

// The gem card a bonus row names by its price placeholder; -1 for none.
int namedCard(const rules::Row& row)
{
    // A cell containing "{PRICE_2}" gives 2. Only cards 0 to 3 can be named, and the first column
    // with a placeholder decides.
    for (std::size_t column = textColumn; column < row.size(); ++column)
        for (int k = 0; k < 4; ++k)
            if (row[column].find(fmt::format("{{PRICE_{}}}", k)) != std::string::npos) return k;
    return -1;
}

double bonusValue(int number, const rules::Row& row)
{
    return cellNumber(row, number < rules::firstChestPurchaseBonus ? valueColumn : laterValueColumn);
}

} // namespace

void PacksPanelScript::onCreate()
{
    // Claimed before any card is built, so that the static steps and store callbacks can find this
    // panel through instance().
    claimInstance();
    // Main builds the cards once the store is ready; a tab made after that builds them itself.
    if (Shop::iap() && Shop::iap()->initialized()) {
        createMonthlyCard();
        createBundle();
        createPacks();
    }
    Options::onChangeLang.connect(lifetime(), [this] { rewriteFigures(); });
}

void PacksPanelScript::onDestroy()
{
    releaseInstance();
}

// Until createPacks has set ready_, a shown tab reports the opening but builds no cards.
void PacksPanelScript::tabShown()
{
    sendOpenShop("open_shop", "", "shop_main_menu");
    // The cards are rebuilt from the record each time the tab shows.
    if (ready_) {
        createPacks();
        SetBonusValues();
    }
}

// The record filled here is shared and kept between events, so every field is written each time,
// empty ones included. Otherwise an opening would be sent with the pack tapped before it.
void PacksPanelScript::sendOpenShop(const char* action, const std::string& tapped, const char* uiElement)
{
    const ShopData& shop = Globals::shopData();
    auto& record = Globals::userProperties().openShopProperties;
    record.action = action;
    record.tapped_iap = tapped;
    record.ui_element = uiElement;
    record.active_promotion_1 = shop.monthly_card.type;
    record.active_promotion_2 = shop.bundles.empty() ? "" : shop.bundles.front().type;
    analytics::Text* iaps[] = {&record.iap_1, &record.iap_2, &record.iap_3, &record.iap_4, &record.iap_5};
    // There are five fields whatever the number of cards: with three gem cards iap_4 and iap_5 are
    // emptied, and a sixth card is left out.
    for (std::size_t i = 0; i < std::size(iaps); ++i)
        *iaps[i] = i < shop.gem_cards.size() ? shop.gem_cards[i].type : std::string();
    AnalyticsManager::SendOpenShopEvent();
}

// ---- Gem packs and the purchase bonus --------------------------------------------------------

void PacksPanelScript::createPacks()
{
    const ShopData& shop = Globals::shopData();
    QVariantList cards;
    for (std::size_t id = 0; id < shop.gem_cards.size(); ++id)
        cards.push_back(GemPackItems::packCard(shop, static_cast<int>(id)));
    gemCards_ = cards;
    // Set before SetBonusValues, whose changed signal also tells the view about the new cards and
    // about ready.
    ready_ = true;
    SetBonusValues();
}

// Starts from texts that need no table row, so a number without one still gives a card that can be
// shown, with an empty amount and no kind.
QVariantMap PacksPanelScript::bonusCardOf(int number, bool ready)
{
    QVariantMap card{
        {"id", bonusCardId},
        {"image", ready ? QStringLiteral("shop/bonus-claim.svg") : QStringLiteral("shop/bonus-free.svg")},
        {"title", QStringLiteral("shop.bonus.card")},
        {"amount", QString()},
        {"price", ready ? QStringLiteral("shop.bonus.claim") : QStringLiteral("shop.bonus.free")},
        {"ready", ready}};
    const rules::Row* row = bonusRow(number);
    if (!row) return card;
    // The title is a dotted key, and the kind is cut from its end: "shop.bonus.gold" gives "gold".
    // Without a dot, npos + 1 wraps to 0 and the whole title becomes the kind.
    const std::string title = cell(*row, titleColumn);
    card["title"] = QString::fromStdString(title);
    // The card shows what the bonus gives ("gold", "mana", "chest"), the last word of its title.
    card["kind"] = QString::fromStdString(title.substr(title.rfind('.') + 1));
    card["amount"] = GemPackItems::amountText(bonusValue(number, *row));
    return card;
}

// Works out the card and the popup from the same bonus number before the one signal, so the view
// never shows the card of one bonus with the popup of another.
void PacksPanelScript::SetBonusValues()
{
    bonusCard_ = bonusCardOf(Globals::bonusNumber(), Globals::shopBonusReady());
    bonusPopup_ = bonusPopupOf(Globals::bonusNumber());
    Q_EMIT changed();
    updateShopBadge();
}

void PacksPanelScript::updateShopBadge()
{
    const bool waiting = Globals::shopBonusReady() || monthlyState_ == Collect;
    // Only the step from nothing waiting to something waiting counts. If the monthly gems already
    // wait when the bonus becomes ready, no second notification is made.
    const bool becameReady = waiting && !rewardWaiting_;
    // Stored before the early return, so a reward that becomes ready while the shop is open counts
    // as seen and raises no dot after it closes.
    rewardWaiting_ = waiting;
    if (!becameReady || !shopButton || (shopPanel && shopPanel->isVisible())) return;
    ButtonNotificationsAgent::ShowNotification(shopButton);
}

QString PacksPanelScript::GetPackPrice(int id)
{
    const ShopData& shop = Globals::shopData();
    if (id < 0 || static_cast<std::size_t>(id) >= shop.gem_cards.size()) return {};
    QVariantMap card = GemPackItems::packCard(shop, id);
    // Under a discount this is the old price, while shownPackPrice gives the new one.
    // notePackBought compares the two.
    return card["discount"].toBool() ? card["oldPrice"].toString() : card["regularPrice"].toString();
}

QVariantMap PacksPanelScript::bonusPopupOf(int number)
{
    QVariantMap popup;
    const rules::Row* row = bonusRow(number);
    if (!row) return popup;
    // Bonuses below firstChestPurchaseBonus raise a multiplier, so they have an old and a new
    // value to show as progress. For later ones the old value stays 0 and progress is false.
    const bool multiplier = number < rules::firstChestPurchaseBonus;
    const double old = multiplier ? cellNumber(*row, oldValueColumn) : 0;
    const double value = bonusValue(number, *row);
    popup["title"] = QString::fromStdString(cell(*row, titleColumn));
    popup["text"] = QString::fromStdString(cell(*row, textColumn));
    const int card = namedCard(*row);
    // A row that names no card leaves the price empty.
    popup["price"] = card >= 0 ? GetPackPrice(card) : QString();
    popup["progress"] = multiplier;
    popup["old"] =
        QStringLiteral("x") + QString::fromStdString(rules::withDecimalMark(rules::numberText(old)));
    popup["value"] =
        QStringLiteral("x") + QString::fromStdString(rules::withDecimalMark(rules::numberText(value)));
    // Without settings for the row's pack the popup has no "image" key at all.
    if (auto settings = GemPackItems::GetItemSettings(cell(*row, packColumn)))
        popup["image"] = QString::fromLatin1(settings->image);
    return popup;
}

void PacksPanelScript::buy(int id)
{
    purchaseGemPack(id, nullptr, nullptr);
}

void PacksPanelScript::purchaseGemPack(int id, std::function<void()> onSuccess,
                                       std::function<void(std::string)> onFailed)
{
    // Reported ids count from one: gem card 0 is "iap_1", and the bonus card, id 6, is "iap_7".
    sendOpenShop("tapped_iap", "iap_" + std::to_string(id + 1), "shop_main_menu");
    // Tested before the range check, because the bonus id is not an index into the gem cards.
    if (id == bonusCardId) {
        if (PacksPanelScript* panel = instance()) panel->onPurchaseBonusClick();
        return;
    }
    const ShopData& shop = Globals::shopData();
    if (id < 0 || static_cast<std::size_t>(id) >= shop.gem_cards.size()) return;
    // Copied, since the record may be replaced while the store is busy. The shown price is taken
    // now for the same reason: the bonus is judged by what the player saw when buying.
    const ShopData::GemCard card = shop.gem_cards[static_cast<std::size_t>(id)];
    const double shown = shownPackPrice(id);
    Shop::BuyGemsPack(
        id,
        [card, shown, onSuccess](const Shop::Rewards&, bool mayReadyBonus) {
            const double usd = card.price;
            countPurchase(usd);
            // Must come before the refresh below, which can bring new prices for the card the
            // bonus names.
            if (mayReadyBonus) notePackBought(shown);
            Shop::UpdateShopValues([] {
                // Looked up when the answer arrives, because the tab may have gone, or another
                // been made, since the purchase began.
                if (PacksPanelScript* panel = instance()) panel->createPacks();
            });
            if (onSuccess) onSuccess();
            reportPurchase(usd, card.type);
        },
        [onFailed](const std::string& error) {
            if (onFailed) onFailed(error);
        });
}

// Takes the id as given, without the range check of GetPackPrice, so callers check it first, as
// purchaseGemPack does.
double PacksPanelScript::shownPackPrice(int id)
{
    // The shown price decides the bonus; the record's dollars are what is counted.
    const QVariantMap card = GemPackItems::packCard(Globals::shopData(), id);
    return GemPackItems::priceValue(card[QStringLiteral("discount")].toBool()
                                        ? card["newPrice"].toString()
                                        : card["regularPrice"].toString());
}

void PacksPanelScript::notePackBought(double shownPrice)
{
    if (const rules::Row* row = bonusRow(Globals::bonusNumber())) {
        const int named = namedCard(*row);
        const QString namedPrice = named >= 0 ? GetPackPrice(named) : QString();
        // The small margin lets equal prices pass despite rounding. If the bonus names a pack at
        // 9.99, one shown at 9.99 readies it and one at 4.99 does not; nor does the named pack
        // itself when discounted to 7.99 from 9.99. An empty named price readies nothing.
        if (!namedPrice.isEmpty() && shownPrice + 1e-9 >= GemPackItems::priceValue(namedPrice))
            Globals::setShopBonusReady(true);
    }
    if (PacksPanelScript* panel = instance()) panel->SetBonusValues();
}

void PacksPanelScript::onPurchaseBonusClick()
{
    if (Globals::shopBonusReady()) {
        ClaimBonus();
        return;
    }
    // The popup's contents are refreshed before it opens, so it explains the current bonus.
    SetBonusValues();
    if (PopupScript* popups = PopupScript::instance()) popups->showShopPurchaseBonusPopup();
}

// A gold or mana bonus sets a multiplier and a chest bonus opens a chest, both only after the
// service agrees. The claiming_ flag covers the wait, so repeated taps send one request.
void PacksPanelScript::ClaimBonus()
{
    if (claiming_ || !Globals::shopBonusReady()) return;
    // The row is read afresh: the card may show an older one.
    const int number = Globals::bonusNumber();
    const rules::Row* row = bonusRow(number);
    if (!row) return;
    const std::string title = lower(cell(*row, titleColumn));
    const double value = bonusValue(number, *row);
    QPointer<PacksPanelScript> self(this);
    auto advance = [self, number] {
        if (self) self->claiming_ = false;
        // If the bonus number has moved on while the request was out, this answer must not skip
        // the next bonus. The number and readiness advance even with the panel gone; only the
        // redraw needs it.
        if (Globals::bonusNumber() != number) return;
        Globals::setShopBonusReady(false);
        Globals::setBonusNumber(rules::purchaseBonusAfter(number));
        if (self) self->SetBonusValues();
    };
    // Refused by the server's rules, the bonus is not the player's to claim as the service counts:
    // the card shows it as not ready rather than a "Claim!" that every tap is refused, and the next
    // start's download brings back whatever the service holds. A failure of the service's own, or
    // no connection, says nothing of the bonus: it stays to claim.
    auto failed = [self, number](const std::string& error) {
        if (self) self->claiming_ = false;
        if (StoreHandovers::serviceFailure(error) || Globals::bonusNumber() != number) return;
        Globals::setShopBonusReady(false);
        if (self) self->SetBonusValues();
    };
    const bool gold = title.find("gold") != std::string::npos;
    if (gold || title.find("mana") != std::string::npos) {
        claiming_ = true;
        NetworkHelper::MultiplierChange(
            gold ? "Gold" : "Mana", static_cast<float>(value),
            [gold, value, advance] {
                // The value replaces the coefficient rather than multiplying it: a bonus of 1.5
                // leaves it at 1.5 whatever it was before.
                if (gold)
                    Globals::setGoldCoef(static_cast<float>(value));
                else
                    Globals::setManaCoef(static_cast<float>(value));
                advance();
            },
            failed);
    } else if (number >= rules::firstChestPurchaseBonus) {
        claiming_ = true;
        NetworkHelper::ClaimBonus(
            number,
            [advance](const OfflineBonusesData::Item& chest) {
                // The bonus advances before the chest window opens, so the card behind it already
                // shows the next one. An item that is not a chest opens no window.
                advance();
                if (auto contents = std::dynamic_pointer_cast<OfflineBonusesData::Chest>(chest))
                    if (OpenChestWindow* window = OpenChestWindow::instance()) window->Show(contents);
            },
            failed);
    } else {
        // A bonus below the first chest number that is neither gold nor mana has nothing to ask
        // the service for and simply gives way to the next.
        advance();
    }
}
