/*
 * Stands between the game and the platform store: it loads the product list, starts purchases and
 * passes each result to whoever waits for it. BuyItem parks the two callbacks in waiting_ under
 * the product id, and ProcessPurchase or OnPurchaseFailed takes them out again and calls one. A
 * paid purchase that nobody waits for goes to the orphan handler. Nothing here confirms a purchase
 * by itself: the receiver has to call Confirm.
 */
#include "IAPManager.h"

#include "ConfigParser.h"
#include "Globals.h"
#include "LocalStore.h"
#include "Log.h"
#include "Loop.h"
#include "SavingSystem.h"

IAPManager::IAPManager(platform::LocalStore* store, Purchased orphan)
    : store_(store), orphan_(std::move(orphan))
{
    if (!store_) {
        engine::Log::error("OnInitializeFailed PurchasingUnavailable");
        return;
    }
    std::vector<std::string> ids;
    for (const rules::Row& row : ConfigParser::inAppProducts)
        ids.push_back(row[0]);
    // The store may answer after this object is gone. The callbacks hold a weak pointer and check
    // it before they touch the manager.
    std::weak_ptr<bool> alive = alive_;
    store_->initialize(ids, [this, alive](const std::vector<platform::StoreProduct>& products) {
        if (!alive.expired()) OnInitialized(products);
    });
}

IAPManager::~IAPManager()
{
    alive_.reset();
}

void IAPManager::OnInitialized(const std::vector<platform::StoreProduct>& products)
{
    for (const platform::StoreProduct& product : products)
        products_[product.id] = product;
    // The product list is complete before the orphan handler runs, so the handler can already look
    // up metadata. Listeners of onInitialized are told last, after the pending purchases were
    // handed over.
    initialized_ = true;
    // Purchases that were paid and not granted before the game last ended are granted now.
    for (const platform::StorePurchase& pending : store_->pendingPurchases()) {
        engine::Log::info("Pending purchase " + pending.productId);
        if (orphan_) orphan_(pending);
    }
    onInitialized.emit();
}

void IAPManager::BuyItem(const std::string& productId, Purchased onSuccess, Failed onFailed)
{
    if (!store_) {
        if (onFailed) onFailed(failureName(platform::PurchaseFailure::Unavailable));
        return;
    }
    // Stored before the store is called, so that an answer given within that call finds its entry.
    // There is one entry per product id: buying the same product again replaces callbacks still
    // waiting.
    waiting_[productId] = {std::move(onSuccess), std::move(onFailed)};
    std::weak_ptr<bool> alive = alive_;
    store_->purchase(
        productId,
        [this, alive](const platform::StorePurchase& purchase) {
            // A purchase the manager no longer hears stays pending and is granted at the next start.
            if (!alive.expired()) ProcessPurchase(purchase);
        },
        [this, alive, productId](platform::PurchaseFailure reason) {
            if (!alive.expired()) OnPurchaseFailed(productId, reason);
        });
}

void IAPManager::ProcessPurchase(const platform::StorePurchase& purchase)
{
    engine::Log::info("Purchase success");
    // Counted before the lookup, so a purchase without a waiting caller raises the total too.
    const int payments = SavingSystem::LoadInt(paymentsKey, 0) + 1;
    SavingSystem::SaveInt(paymentsKey, payments);
    Globals::userProperties().baseUserProperties.total_payments_in_game = payments;
    auto waiting = waiting_.find(purchase.productId);
    if (waiting == waiting_.end()) {
        if (orphan_) orphan_(purchase);
        return;
    }
    // Moved out and erased before the call: the callback may buy the same product again, and
    // erasing afterwards would remove that new entry.
    Purchased onSuccess = std::move(waiting->second.onSuccess);
    waiting_.erase(waiting);
    if (onSuccess) onSuccess(purchase);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason)
{
    auto waiting = waiting_.find(productId);
    // A failure nobody waits for is dropped, as no payment has to be granted.
    if (waiting == waiting_.end()) return;
    Failed onFailed = std::move(waiting->second.onFailed);
    waiting_.erase(waiting);
    if (onFailed) onFailed(failureName(reason));
}

void IAPManager::Confirm(const platform::StorePurchase& purchase)
{
    if (store_) store_->confirm(purchase.transactionId);
}

std::optional<platform::StoreProduct> IAPManager::GetInAppMetadata(const std::string& id) const
{
    auto it = products_.find(id);
    // Also the result for every id until the store has delivered its list.
    if (it == products_.end()) return std::nullopt;
    return it->second;
}

const char* IAPManager::failureName(platform::PurchaseFailure reason)
{
    switch (reason) {
    case platform::PurchaseFailure::Cancelled:
        return "UserCancelled";
    case platform::PurchaseFailure::Unavailable:
        return "PurchasingUnavailable";
    case platform::PurchaseFailure::PaymentDeclined:
        return "PaymentDeclined";
    case platform::PurchaseFailure::Unknown:
        // Leaves the switch for the shared return, which also covers a value outside the listed
        // ones.
        break;
    }
    return "Unknown";
}
