#pragma once
// Completed store purchases on their way to the game service. A purchase is handed over until the
// service itself answers it: while the service is away it waits, and one whose answer an outage
// lost, or that went unanswered too long, goes again under the same transaction, which the service
// grants once. The first answer heard settles a purchase and later ones are ignored, so a purchase
// paid while the service was away is granted as soon as it is back, in the same run.

#include "Store.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class StoreHandovers
{
    struct Entry;

public:
    using Failure = std::function<void(const std::string& error)>;

    // Given to each send of a purchase, for its answer.
    class Guard
    {
    public:
        // True for the first answer the service gives to the purchase, which settles it; false for
        // any later one and for an answer that reaches a game started again since.
        bool settle() const;
        // The failure step of a send. A failure of the service's own (away, not logged in,
        // refusing, failing) says nothing of what an earlier send did, so the purchase goes again
        // once the service is back; a refusal of the server's own rules settles it and reaches
        // `onFailed`.
        Failure failure(Failure onFailed) const;

    private:
        friend class StoreHandovers;
        std::weak_ptr<Entry> entry_;
        std::function<double()> seconds_;
    };
    // Sends the purchase once; its answer goes through the guard.
    using Send = std::function<void(const platform::StorePurchase& purchase, const Guard& guard)>;

    // An answer not heard this long after its send is taken as lost. Longer than a slow service
    // takes to answer; a repeat would be harmless anyway, since the first answer settles.
    static constexpr double unansweredSeconds = 15;
    // The pause before a purchase that the service failed goes again.
    static constexpr double afterFailureSeconds = 5;

    // `serviceUp`: logged in and the service reachable. `seconds`: a monotonic clock.
    StoreHandovers(std::function<bool()> serviceUp, std::function<double()> seconds);

    // Sends the purchase now, or as soon as the service is there. A transaction already on its
    // way is left as it is.
    void handOver(const platform::StorePurchase& purchase, Send send);
    // Sends what waits once the service is there, and takes an answer lost in an outage as lost.
    // Called every second.
    void check();
    // Whether the transaction is on its way and not yet settled.
    bool handingOver(const std::string& transactionId) const;
    // Forgets every purchase: their answers reach nobody. The store keeps them pending.
    void clear() { entries_.clear(); }
    // Whether a failure text is the service's own (or the game had no connection) rather than a
    // ruling of the server: the service may do it all the same once it is well again.
    static bool serviceFailure(const std::string& error);

private:
    struct Entry
    {
        platform::StorePurchase purchase;
        Send send;
        // The time of the send whose answer is awaited; none while it waits for the service.
        std::optional<double> sentAt;
        // No send before this time, after a failure of the service.
        double notBefore = 0;
        bool settled = false;
    };

    void sendIfUp(const std::shared_ptr<Entry>& entry);

    std::function<bool()> serviceUp_;
    std::function<double()> seconds_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
};

// The store transactions the game has counted as purchases (in the totals and the purchase events),
// kept across starts. A store that lost the game's confirmation hands a purchase over again at the
// next start, and the service then grants nothing more for it: it must not count a second time.
namespace CountedPurchases {
// How many of the latest transactions are kept; a store hands over again only recent ones.
constexpr std::size_t kept = 100;
bool counted(const std::string& transactionId);
void note(const std::string& transactionId);
} // namespace CountedPurchases
