#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace server::handlers {

// A store purchase the store has completed. Each transaction pays once: delivered again (the game
// died before it heard the answer, or the store hands it over at the next start), it is answered as
// already granted and credits nothing.
Record storePurchase(EventContext& context)
{
    const std::string& productId = context.text("ProductId");
    const std::string& transaction = context.text("TransactionId");
    const StoreRules::Product* product = context.rules.store.find(productId);
    if (!product) throw Refusal(ErrorCode::UnknownProduct, fmt::format("the store sells no {}", productId));
    const auto& granted = context.account.profile->grantedPurchases;
    if (std::ranges::find(granted, transaction) != granted.end())
        return Record{{"ProductId", productId}, {"Gems", product->gems}, {"Credited", false}};
    Profile& profile = context.account.profile.edit();
    profile.gems = static_cast<int>(
        std::min<long long>(static_cast<long long>(profile.gems) + product->gems, context.rules.limits.gems));
    profile.grantedPurchases.push_back(transaction);
    return Record{{"ProductId", productId}, {"Gems", product->gems}, {"Credited", true}};
}

} // namespace server::handlers
