#pragma once
// The game's listener on the store: it registers the products, starts purchases and hears what the
// store completed. A completed purchase stays pending with the store until the game has granted
// it; each purchase reaches the success step of its own product, and a purchase that the store
// hands over with nobody waiting (one left from an earlier run) goes to the shop's grant.

#include "Event.h"
#include "Lifetime.h"
#include "Store.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class LocalStore;
}

class IAPManager
{
public:
    using Purchased = std::function<void(const platform::StorePurchase&)>;
    using Failed = std::function<void(const std::string& reason)>;

    // Raised when the store is ready, on a later frame than the manager was made.
    static inline engine::Event<> onInitialized;
    static constexpr const char* paymentsKey = "total_payments_in_game";

    // Registers every product of the products table and starts the store. `orphan` hears each
    // completed purchase that nobody waits for: those the store still holds at start, first.
    IAPManager(platform::LocalStore* store, Purchased orphan);
    ~IAPManager();

    bool initialized() const { return initialized_; }
    // Starts a purchase of the product. Its callbacks replace only those of an earlier purchase of
    // the same product, so two purchases of different products never take each other's goods.
    void BuyItem(const std::string& productId, Purchased onSuccess, Failed onFailed);
    // Whether a purchase of the product is on the sheet or on its way to the game service.
    bool buying(const std::string& productId) const { return waiting_.contains(productId); }
    // Ends a purchase once its goods are granted; the store forgets it.
    void Confirm(const platform::StorePurchase& purchase);
    // The store's price and currency of a product, none before the store is ready or for a
    // product it does not sell.
    std::optional<platform::StoreProduct> GetInAppMetadata(const std::string& id) const;

    // Listener steps of the store.
    void OnInitialized(const std::vector<platform::StoreProduct>& products);
    void ProcessPurchase(const platform::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason);

    static const char* failureName(platform::PurchaseFailure reason);

private:
    struct Waiting
    {
        Purchased onSuccess;
        Failed onFailed;
    };

    platform::LocalStore* store_;
    Purchased orphan_;
    bool initialized_ = false;
    std::map<std::string, platform::StoreProduct> products_;
    std::map<std::string, Waiting> waiting_;
    // The store outlives the manager: its late answers check that the manager is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
