/*
 * Keeps store purchases going to the service until one answer settles them, and remembers which
 * transactions were counted. handOver() files an entry and tries to send it; check() drops settled
 * entries, gives up on lost answers and sends again. Each send carries a Guard with a weak link to
 * its entry, through which the answer settles it or a service failure puts it back in the queue.
 * The counted list is separate and lives in the save.
 */
#include "StoreHandovers.h"

#include "SavingSystem.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// The failure that a hand-over gets when the game is not logged in: the purchase never left.
constexpr std::string_view notConnected = "Not connected";

// The counted transactions, oldest first, one to a line.
constexpr const char* countedKey = "CountedPurchases";

std::vector<std::string> countedTransactions()
{
    std::vector<std::string> ids;
    std::istringstream lines(SavingSystem::LoadString(countedKey, ""));
    for (std::string id; std::getline(lines, id);)
        if (!id.empty()) ids.push_back(id);
    return ids;
}

} // namespace

bool StoreHandovers::Guard::settle() const
{
    // The link is weak, so once clear() or check() has dropped the entry, a late answer finds
    // nothing and returns false.
    std::shared_ptr<Entry> entry = entry_.lock();
    if (!entry || entry->settled) return false;
    entry->settled = true;
    return true;
}

StoreHandovers::Failure StoreHandovers::Guard::failure(Failure onFailed) const
{
    return [guard = *this, onFailed = std::move(onFailed)](const std::string& error) {
        if (serviceFailure(error)) {
            std::shared_ptr<Entry> entry = guard.entry_.lock();
            if (!entry || entry->settled) return;
            // Clearing the send time marks the purchase as waiting again, and the first check()
            // after the pause sends it. The entry stays unsettled and onFailed is not called.
            entry->sentAt.reset();
            entry->notBefore = guard.seconds_() + afterFailureSeconds;
            return;
        }
        if (guard.settle() && onFailed) onFailed(error);
    };
}

bool StoreHandovers::serviceFailure(const std::string& error)
{
    // The service's failures come as its error record; the server's rulings as their code.
    return error == notConnected || error.starts_with('{');
}

StoreHandovers::StoreHandovers(std::function<bool()> serviceUp, std::function<double()> seconds)
    : serviceUp_(std::move(serviceUp)), seconds_(std::move(seconds))
{}

void StoreHandovers::handOver(const platform::StorePurchase& purchase, Send send)
{
    // A settled entry that check() has not yet removed does not block this; it is replaced by a
    // fresh one.
    if (handingOver(purchase.transactionId)) return;
    auto entry = std::make_shared<Entry>();
    entry->purchase = purchase;
    entry->send = std::move(send);
    entries_[purchase.transactionId] = entry;
    sendIfUp(entry);
}

bool StoreHandovers::handingOver(const std::string& transactionId) const
{
    auto it = entries_.find(transactionId);
    return it != entries_.end() && !it->second->settled;
}

// A purchase sent at second 10 is still awaited at 25, since the wait must exceed 15; at 26 its
// send time is cleared and, with the service up, it goes again in the same pass.
void StoreHandovers::check()
{
    std::erase_if(entries_, [](const auto& item) { return item.second->settled; });
    const bool up = serviceUp_();
    // A send can settle or add purchases, so the entries are walked from a copy.
    std::vector<std::shared_ptr<Entry>> entries;
    for (const auto& [transaction, entry] : entries_)
        entries.push_back(entry);
    for (const std::shared_ptr<Entry>& entry : entries) {
        // An earlier send in this loop may have settled this entry since the copy was made.
        if (entry->settled) continue;
        // An outage loses the answers on their way.
        if (entry->sentAt && (!up || seconds_() - *entry->sentAt > unansweredSeconds)) entry->sentAt.reset();
        if (up) sendIfUp(entry);
    }
}

void StoreHandovers::sendIfUp(const std::shared_ptr<Entry>& entry)
{
    if (entry->sentAt || entry->settled || seconds_() < entry->notBefore || !serviceUp_()) return;
    // Set before the send, because an answer may arrive during the call: a failure then clears the
    // time, and setting it afterwards would undo that.
    entry->sentAt = seconds_();
    Guard guard;
    guard.entry_ = entry;
    guard.seconds_ = seconds_;
    entry->send(entry->purchase, guard);
}

bool CountedPurchases::counted(const std::string& transactionId)
{
    const std::vector<std::string> ids = countedTransactions();
    return std::ranges::find(ids, transactionId) != ids.end();
}

void CountedPurchases::note(const std::string& transactionId)
{
    std::vector<std::string> ids = countedTransactions();
    // An empty id could not be read back, as blank lines are skipped, and a repeated one would
    // push out an older id.
    if (transactionId.empty() || std::ranges::find(ids, transactionId) != ids.end()) return;
    ids.push_back(transactionId);
    // Drops from the front, where the oldest are: with 101 ids the first one goes.
    if (ids.size() > kept) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kept));
    std::string text;
    for (const std::string& id : ids)
        text += id + '\n';
    SavingSystem::SaveString(countedKey, text);
}
