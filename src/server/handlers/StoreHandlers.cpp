#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace server::handlers {

// Declared beside the shop's handlers, which share its grants.
Record grantStoreProduct(EventContext& context, const StoreRules::Product& product);

// A store purchase the store has completed. Each transaction pays once: delivered again (the game
// died before it heard the answer, or the store hands it over at the next start), it is answered as
// already granted and credits nothing. The answer's "IAP" lists what the purchase granted; a
// repeat lists nothing here (Server::purchase lists it again while no download has shown it). A
// bundle is granted even when its offer has ended meanwhile.
Record storePurchase(EventContext& context)
{
    const std::string& productId = context.text("ProductId");
    const std::string& transaction = context.text("TransactionId");
    const StoreRules::Product* product = context.rules.store.find(productId);
    if (!product) throw Refusal(ErrorCode::UnknownProduct, fmt::format("the store sells no {}", productId));
    const auto& granted = context.account.profile->grantedPurchases;
    if (std::ranges::find(granted, transaction) != granted.end())
        return Record{{"ProductId", productId},
                      {"Gems", product->gems},
                      {"Credited", false},
                      {"IAP", Record{{"Name", productId}, {"Rewards", Record::array()}}}};
    Record rewards = grantStoreProduct(context, *product);
    context.account.profile.edit().grantedPurchases.push_back(transaction);
    return Record{{"ProductId", productId},
                  {"Gems", product->gems},
                  {"Credited", true},
                  {"IAP", Record{{"Name", productId}, {"Rewards", std::move(rewards)}}}};
}

} // namespace server::handlers
