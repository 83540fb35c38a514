#pragma once
// The desktop's stand-in for the store. It charges nothing: each purchase is shown on a sheet that
// says so, and the player approves or cancels it there. An approved purchase is written down in a
// small file of the data folder and stays pending until the game confirms that it granted it, so
// a purchase survives a crash or a refusal and is handed over again at the next start.

#include "Lifetime.h"
#include "SaveFile.h"
#include "Store.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {

class LocalStore : public Store
{
public:
    // The price in US dollars of a product, none for one the store does not sell.
    using PriceList = std::function<std::optional<double>(const std::string& productId)>;
    // Shows the sheet for a product; `answer(true)` approves the purchase, `answer(false)` cancels.
    using Sheet = std::function<void(const StoreProduct& product, std::function<void(bool approved)> answer)>;

    LocalStore(std::filesystem::path file, PriceList prices);

    void initialize(const std::vector<std::string>& productIds,
                    std::function<void(const std::vector<StoreProduct>&)> onReady) override;
    bool initialized() const override { return initialized_; }
    void purchase(const std::string& productId, std::function<void(const StorePurchase&)> onPurchased,
                  std::function<void(PurchaseFailure)> onFailed) override;
    void confirm(const std::string& transactionId) override;
    std::vector<StorePurchase> pendingPurchases() const override { return pending_; }

    // The game's sheet; without one every purchase is unavailable.
    void setSheet(Sheet sheet) { sheet_ = std::move(sheet); }
    // The text a price is shown with: "$4.99".
    static std::string priceText(double usd);

private:
    std::optional<StoreProduct> product(const std::string& id) const;
    void load();
    void save() const;

    SaveFile file_;
    PriceList prices_;
    Sheet sheet_;
    bool initialized_ = false;
    std::vector<std::string> products_;
    std::vector<StorePurchase> pending_;
    std::uint64_t nextTransaction_ = 1;
    engine::Lifetime lifetime_;
};

} // namespace platform
