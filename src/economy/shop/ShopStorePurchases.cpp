// The shop's store purchases: a product bought on the store's sheet, then granted by the service (gem
// packs, the monthly card and bundles), and a purchase left over from an earlier run granted at the
// next start. A purchase paid while the service is away waits for it and is granted once it is back.

#include "Shop.h"

#include "Clocks.h"
#include "ConfigParser.h"
#include "DropResourceManager.h"
#include "Globals.h"
#include "IAPManager.h"
#include "Log.h"
#include "Main.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "OpenChestWindow.h"
#include "PacksPanelParts.h"
#include "PacksPanelScript.h"
#include "PopupScript.h"
#include "StoreHandovers.h"

#include "NumberFormat.h"
#include "Numbers.h"
#include "WireNumbers.h"

namespace {

constexpr const char* storePaymentProvider = "Google";
// How often the purchases on their way to the service look whether it is back.
constexpr double handoverCheckSeconds = 1.0;

StoreHandovers& handovers()
{
    static StoreHandovers kept([] { return NetworkHelper::connected() && NetworkHelper::available(); },
                               [] { return engine::Clocks::current().monotonicSeconds(); });
    return kept;
}

// Loot sprites for a store reward: enlarged and fast, flying to the counters unless it is a chest.
void spawnReward(const OfflineBonusesData::ILootItem& item)
{
    if (!DropResourceManager::Instance) return;
    const bool chest = item.type() == OfflineBonusesData::LootKind::Chest;
    DropResourceManager::Instance->SpawnResources(std::string(item.name()), nullptr, true, false,
                                                  LootLook::of(item), !chest, true, true);
}

} // namespace

IAPManager* Shop::iap()
{
    return Instance ? Instance->iapManager.get() : nullptr;
}

std::optional<platform::StoreProduct> Shop::GetInAppMetadata(const std::string& id)
{
    IAPManager* manager = iap();
    return manager ? manager->GetInAppMetadata(id) : std::nullopt;
}

QString Shop::priceText(const std::string& productId, double usd)
{
    if (auto product = GetInAppMetadata(productId))
        return moneyText(product->price, product->isoCurrencyCode);
    return moneyText(usd, "USD");
}

QString Shop::moneyText(double amount, const std::string& currency)
{
    return QString::fromStdString(rules::formatNumber(amount, "0.00") + " " + currency);
}

void Shop::fillIAPRecord(const std::string& productId)
{
    auto& record = Globals::userProperties().iapProperties;
    if (auto product = GetInAppMetadata(productId)) {
        record.real_amount_local = product->price;
        record.real_currency = product->isoCurrencyCode;
    }
    record.iap_name = productId;
    record.payment_provider = storePaymentProvider;
}

namespace {

// Adds the gems a pack's grant lists to the balance and to the purchase's analytics record.
void creditPackGems(const IAPResponse& response)
{
    int gems = 0;
    for (const auto& reward : response.Rewards)
        if (reward.Gems) gems = rules::addedCount(gems, OfflineBonusesData::amountOf(*reward.Gems));
    Main::setGem(rules::addedCount(Main::gem(), gems));
    Globals::userProperties().iapProperties.virtual_amount_received += gems;
}

// The purchase bonus as a send of a pack found it. The service weighs a grant against the bonus it
// holds then: the game's, or the next one when a claim has gone to the service ahead of the pack,
// however late the claim's answer comes.
class BonusAtSend
{
public:
    static BonusAtSend now()
    {
        const auto isClaim = [](const QueuedRequest& request) {
            return request.key == "MultiplierChange" || request.key == "BonusClaim";
        };
        return BonusAtSend{Globals::bonusNumber(), NetworkClient::instance().anyOut(isClaim)};
    }
    // Whether the bonus now is the one the grant was weighed against: the game's bonus of the send,
    // or, with a claim ahead, the one that claim moved it on to.
    bool stands() const
    {
        return claimAhead_ ? Globals::bonusNumber() != number_ : Globals::bonusNumber() == number_;
    }

private:
    BonusAtSend(int number, bool claimAhead) : number_(number), claimAhead_(claimAhead) {}
    int number_;
    bool claimAhead_;
};

// The bonus as a pack's first send found it. An answer that repeats a grant made at an earlier
// send, whose answer was lost, comes after the service ran the bonus rule on the bonus of that
// send: once a claim has moved the bonus on since, the grant has nothing left to make ready.
class BonusAtFirstSend
{
public:
    void sent() const
    {
        if (!*first_) *first_ = BonusAtSend::now();
    }
    // Whether the answer's grant may still make the bonus ready, as a pack bought now does: a grant
    // made at this send, `atSend`, while the bonus stands as it did then; a repeat's while it
    // stands as at the first send. An empty repeat's grant, and what it did to the bonus, are in
    // the account already downloaded.
    bool mayReady(const IAPResponse& response, const BonusAtSend& atSend) const
    {
        if (response.credited) return atSend.stands();
        return !response.Rewards.empty() && *first_ && (*first_)->stands();
    }

private:
    std::shared_ptr<std::optional<BonusAtSend>> first_ = std::make_shared<std::optional<BonusAtSend>>();
};

} // namespace

void Shop::buyInStore(const std::string& productId, std::function<void(const platform::StorePurchase&)> grant)
{
    IAPManager* manager = iap();
    // A second tap while the sheet is up or the grant is on its way buys nothing more.
    if (!manager || manager->buying(productId) || inFlight_.contains("Store." + productId)) return;
    manager->BuyItem(
        productId,
        [productId, grant = std::move(grant)](const platform::StorePurchase& purchase) {
            inFlight_.insert("Store." + productId);
            grant(purchase);
        },
        [](const std::string& reason) { engine::Log::warning("OnFailed " + reason); });
}

void Shop::handOver(const platform::StorePurchase& purchase, StoreHandovers::Send send)
{
    handovers().handOver(purchase, std::move(send));
}

void Shop::forgetHandovers()
{
    handovers().clear();
}

engine::Routine Shop::keepHandingOver()
{
    for (;;) {
        co_await engine::RealSeconds{handoverCheckSeconds};
        handovers().check();
    }
}

void Shop::storeGranted(const platform::StorePurchase& purchase)
{
    inFlight_.erase("Store." + purchase.productId);
    // Its caller counts it now; handed over again at a later start, it counts no more.
    CountedPurchases::note(purchase.transactionId);
    if (IAPManager* m = iap()) m->Confirm(purchase);
    fillIAPRecord(purchase.productId);
    // The service has answered: a notice of a lost connection that a refusal left up while the
    // purchase waited tells no longer true, and the grant takes its place.
    if (PopupScript* popups = PopupScript::instance();
        popups && NetworkHelper::connected() && NetworkHelper::available())
        popups->HideNoConnection();
}

Shop::Failure Shop::storeFailed(const std::string& productId, Failure onFailed)
{
    return [productId, onFailed = std::move(onFailed)](const std::string& error) {
        // Refused by the server's rules, the purchase stays with the store until the next start.
        inFlight_.erase("Store." + productId);
        if (onFailed) onFailed(error);
    };
}

void Shop::BuyGemsPack(int id, std::function<void(const Rewards&, bool mayReadyBonus)> onSuccess,
                       Failure onFailed)
{
    const auto& cards = Globals::shopData().gem_cards;
    if (id < 0 || static_cast<std::size_t>(id) >= cards.size()) return;
    const std::string productId = cards[static_cast<std::size_t>(id)].type;
    buyInStore(productId, [productId, onSuccess, onFailed](const platform::StorePurchase& paid) {
        const BonusAtFirstSend bonus;
        handOver(paid, [productId, onSuccess, onFailed, bonus](const platform::StorePurchase& purchase,
                                                               const StoreHandovers::Guard& guard) {
            bonus.sent();
            const BonusAtSend atSend = BonusAtSend::now();
            NetworkHelper::BuyGemsPack(
                productId, purchase,
                [guard, purchase, onSuccess, bonus, atSend](const IAPResponse& response,
                                                            const Rewards& rewards) {
                    if (!guard.settle()) return;
                    creditPackGems(response);
                    storeGranted(purchase);
                    if (onSuccess) onSuccess(rewards, bonus.mayReady(response, atSend));
                },
                guard.failure(storeFailed(productId, onFailed)));
        });
    });
}

void Shop::BuyMonthlyCard(const std::string& purchaseId, Success onSuccess, Failure onFailed)
{
    buyInStore(purchaseId, [purchaseId, onSuccess, onFailed](const platform::StorePurchase& paid) {
        handOver(paid, [purchaseId, onSuccess, onFailed](const platform::StorePurchase& purchase,
                                                         const StoreHandovers::Guard& guard) {
            NetworkHelper::BuyGemsPack(
                purchaseId, purchase,
                [guard, purchase, onSuccess](const IAPResponse& response, const Rewards&) {
                    if (!guard.settle()) return;
                    auto& record = Globals::userProperties().iapProperties;
                    for (const auto& reward : response.Rewards) {
                        if (!reward.Gems) continue;
                        const int gems = rules::saturatedInt(OfflineBonusesData::amountOf(*reward.Gems));
                        Main::setGem(rules::addedCount(Main::gem(), gems));
                        record.virtual_amount_received = gems;
                        spawnReward(*reward.Gems);
                    }
                    storeGranted(purchase);
                    if (onSuccess) onSuccess();
                },
                guard.failure(storeFailed(purchaseId, onFailed)));
        });
    });
}

namespace {

// Applies a bundle's rewards and hands back its chest, none without one.
Shop::ChestContents applyBundle(const Shop::Rewards& rewards)
{
    Shop::ChestContents chest;
    auto& record = Globals::userProperties().iapProperties;
    for (const auto& item : rewards) {
        if (!item) continue;
        if (item->name() == "Chest") {
            chest = std::static_pointer_cast<OfflineBonusesData::Chest>(item);
        } else {
            Shop::ApplyValues(*item);
            record.virtual_amount_received += OfflineBonusesData::amountOf(*item);
        }
        spawnReward(*item);
    }
    return chest;
}

} // namespace

void Shop::BuyBundle(const std::string& purchaseId, std::function<void(const ChestContents&)> onSuccess,
                     Failure onFailed)
{
    buyInStore(purchaseId, [purchaseId, onSuccess, onFailed](const platform::StorePurchase& paid) {
        handOver(paid, [purchaseId, onSuccess, onFailed](const platform::StorePurchase& purchase,
                                                         const StoreHandovers::Guard& guard) {
            NetworkHelper::BuyBundle(
                purchaseId, purchase,
                [guard, purchase, onSuccess](const Rewards& rewards, bool) {
                    if (!guard.settle()) return;
                    ChestContents chest = applyBundle(rewards);
                    storeGranted(purchase);
                    if (onSuccess) onSuccess(chest);
                },
                guard.failure(storeFailed(purchaseId, onFailed)));
        });
    });
}

namespace {

// A purchase paid before the game last ended and granted now counts as a purchase answered in time
// does: in the totals, the last price and both purchase events, once for its transaction. Its price
// is the product's own, in dollars.
void countGrantedPurchase(const rules::Row* row, const platform::StorePurchase& purchase)
{
    const double usd = row && row->size() > 2 ? std::strtod((*row)[2].c_str(), nullptr) : 0;
    CountedPurchases::note(purchase.transactionId);
    PacksPanelParts::countPurchase(usd);
    PacksPanelParts::reportPurchase(usd, purchase.productId);
}

// A pack granted at this start may make the purchase bonus ready, as one bought now does.
void notePackGranted(const std::string& productId)
{
    const auto& cards = Globals::shopData().gem_cards;
    for (std::size_t id = 0; id < cards.size(); ++id)
        if (cards[id].type == productId)
            return PacksPanelScript::notePackBought(PacksPanelScript::shownPackPrice(static_cast<int>(id)));
}

} // namespace

void Shop::grantOrphan(const platform::StorePurchase& paid)
{
    const std::string& id = paid.productId;
    if (inFlight_.contains("Store." + id)) return;
    // Granted and counted at an earlier start, though the store did not hear so: it is only ended.
    if (CountedPurchases::counted(paid.transactionId)) {
        engine::Log::info("A purchase of " + id + " counted already is ended with the store");
        if (IAPManager* m = iap()) m->Confirm(paid);
        return;
    }
    inFlight_.insert("Store." + id);
    auto done = [paid] {
        inFlight_.erase("Store." + paid.productId);
        if (IAPManager* m = iap()) m->Confirm(paid);
    };
    const rules::Row* row = ConfigParser::inAppProducts.find(id);
    auto counted = [id, row, paid] {
        fillIAPRecord(id);
        countGrantedPurchase(row, paid);
    };
    auto failed = [id](const std::string& error) {
        inFlight_.erase("Store." + id);
        engine::Log::warning("A pending purchase of " + id + " waits for the next start: " + error);
    };
    const bool bundle = row && row->size() > 3 && (*row)[3] == "bundle";
    const BonusAtFirstSend bonus;
    handOver(paid, [id, bundle, counted, done, failed, bonus](const platform::StorePurchase& purchase,
                                                              const StoreHandovers::Guard& guard) {
        bonus.sent();
        const BonusAtSend atSend = BonusAtSend::now();
        if (bundle) {
            NetworkHelper::BuyBundle(
                id, purchase,
                [guard, done, counted](const Rewards& rewards, bool) {
                    if (!guard.settle()) return;
                    ChestContents chest = applyBundle(rewards);
                    // A grant the last account download showed comes back empty: the goods are the
                    // account's already, but the game never heard of the purchase, so it counts now.
                    counted();
                    done();
                    // Granted at the start, the answer may come while the welcome back holds the
                    // fight, or once the player has opened a popup: the chest waits for both.
                    if (chest)
                        if (OpenChestWindow* window = OpenChestWindow::instance())
                            window->ShowWhenFree(chest);
                    UpdateShopValues();
                },
                guard.failure(failed));
        } else {
            NetworkHelper::BuyGemsPack(
                id, purchase,
                [guard, done, counted, purchase, bonus, atSend](const IAPResponse& response, const Rewards&) {
                    if (!guard.settle()) return;
                    // A grant the last account download showed comes back empty and credits nothing,
                    // the gems being the account's already; the purchase counts all the same.
                    creditPackGems(response);
                    counted();
                    if (bonus.mayReady(response, atSend)) notePackGranted(purchase.productId);
                    done();
                    // The monthly card's days start with it.
                    UpdateShopValues();
                },
                guard.failure(failed));
        }
    });
}
