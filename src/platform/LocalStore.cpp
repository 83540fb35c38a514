/*
 * Sells products through a sheet and a later confirmation. initialize takes the product ids and
 * opens the shop on a later frame; purchase then offers a priced product on the sheet, an approval
 * adds a pending entry, and confirm removes it. The pending list and the transaction counter are
 * loaded on construction and written together after each change.
 */
#include "LocalStore.h"

#include "Clocks.h"
#include "Log.h"
#include "Loop.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* currency = "USD";

} // namespace

LocalStore::LocalStore(std::filesystem::path file, PriceList prices)
    : file_(std::move(file)), prices_(std::move(prices))
{
    load();
}

std::string LocalStore::priceText(double usd)
{
    return fmt::format("${:.2f}", usd);
}

void LocalStore::load()
{
    std::optional<Json> stored;
    try {
        stored = file_.read();
    } catch (const std::exception& e) {
        // The file is kept where it is for a look; nothing pending is lost by starting without it.
        engine::Log::error(std::string("The store's pending purchases are unreadable: ") + e.what());
        return;
    }
    if (!stored) return;
    nextTransaction_ = stored->value("next", std::uint64_t{1});
    for (const Json& p : stored->value("pending", Json::array()))
        pending_.push_back({p.value("product", ""), p.value("transaction", ""), p.value("receipt", "")});
}

// A failed write is logged and not thrown, so a purchase in progress still completes, with its
// entry held in memory only.
void LocalStore::save() const
{
    Json pending = Json::array();
    for (const StorePurchase& p : pending_)
        pending.push_back(
            {{"product", p.productId}, {"transaction", p.transactionId}, {"receipt", p.receipt}});
    try {
        file_.write({{"next", nextTransaction_}, {"pending", std::move(pending)}});
    } catch (const std::exception& e) {
        engine::Log::error(std::string("The store could not write its pending purchases: ") + e.what());
    }
}

// A product must be in the list given to initialize and also have a price; failing either, or
// without a price list, there is none.
std::optional<StoreProduct> LocalStore::product(const std::string& id) const
{
    if (std::ranges::find(products_, id) == products_.end()) return std::nullopt;
    std::optional<double> usd = prices_ ? prices_(id) : std::nullopt;
    if (!usd) return std::nullopt;
    return StoreProduct{id, priceText(*usd), currency, *usd};
}

void LocalStore::initialize(const std::vector<std::string>& productIds,
                            std::function<void(const std::vector<StoreProduct>&)> onReady)
{
    products_ = productIds;
    // Like a real store, it answers on a later frame.
    engine::Loop::instance().post(lifetime_, [this, onReady = std::move(onReady)] {
        // Set only here, so a purchase made before this callback is refused as unavailable
        // although the ids are already stored.
        initialized_ = true;
        std::vector<StoreProduct> known;
        for (const std::string& id : products_)
            if (auto p = product(id)) known.push_back(*p);
        if (onReady) onReady(known);
    });
}

void LocalStore::purchase(const std::string& productId, std::function<void(const StorePurchase&)> onPurchased,
                          std::function<void(PurchaseFailure)> onFailed)
{
    std::optional<StoreProduct> sold = initialized_ ? product(productId) : std::nullopt;
    if (!sold || !sheet_) {
        // This refusal is posted for later, whereas a cancel is reported straight from the sheet's
        // answer.
        engine::Loop::instance().post(lifetime_, [onFailed] {
            if (onFailed) onFailed(PurchaseFailure::Unavailable);
        });
        return;
    }
    sheet_(*sold, [this, productId, onPurchased, onFailed](bool approved) {
        if (!approved) {
            if (onFailed) onFailed(PurchaseFailure::Cancelled);
            return;
        }
        StorePurchase made;
        made.productId = productId;
        // At wall time 1700000000000 with the counter at 3 this gives "local-1700000000000-3", and
        // save then stores 4. The counter keeps ids distinct within one millisecond.
        made.transactionId =
            fmt::format("local-{}-{}", engine::Clocks::current().wallMilliseconds(), nextTransaction_++);
        made.receipt = "local:" + made.transactionId;
        pending_.push_back(made);
        // Saved before the game hears of it, so an interruption during the grant leaves the
        // purchase pending.
        save();
        if (onPurchased) onPurchased(made);
    });
}

void LocalStore::confirm(const std::string& transactionId)
{
    const auto before = pending_.size();
    std::erase_if(pending_, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    // An unknown or already confirmed id changes nothing and writes nothing.
    if (pending_.size() != before) save();
}

} // namespace platform
