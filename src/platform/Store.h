#pragma once
// The store that sells consumable products for real money. The local stand-in charges nothing: it
// shows a sheet that says so, and its purchases stay pending until the game confirms them.

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct StoreProduct
{
    std::string id;
    // The price as the store shows it, in the player's currency ("€4.99").
    std::string localizedPrice;
    std::string isoCurrencyCode;
    double price = 0;
};

struct StorePurchase
{
    std::string productId;
    std::string transactionId;
    // What the store hands over as proof; the game service checks it.
    std::string receipt;
};

enum class PurchaseFailure
{
    Cancelled,
    Unavailable,
    PaymentDeclined,
    Unknown
};

class Store
{
public:
    virtual ~Store() = default;

    // Asks the store for these products; `onReady` hears the ones it sells.
    virtual void initialize(const std::vector<std::string>& productIds,
                            std::function<void(const std::vector<StoreProduct>&)> onReady) = 0;
    virtual bool initialized() const = 0;
    virtual void purchase(const std::string& productId, std::function<void(const StorePurchase&)> onPurchased,
                          std::function<void(PurchaseFailure)> onFailed) = 0;
    // Ends a purchase once the game has granted its goods; until then it stays pending.
    virtual void confirm(const std::string& transactionId) = 0;
    virtual std::vector<StorePurchase> pendingPurchases() const = 0;
};

} // namespace platform
