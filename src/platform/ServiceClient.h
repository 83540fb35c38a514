#pragma once
// The game's side of the hosted game service: device login, the account download and event
// requests. Whatever serves it (the embedded server, a hosted one) answers on a later frame, never
// inside the call, and always on the main thread.

#include "Store.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Key order is part of the protocol, so records keep the order in which keys were written.
using Record = nlohmann::ordered_json;

struct ServiceAnswer
{
    // The service's error record; null when the request succeeded.
    Record error;
    // The answer's script data: the event's own result record.
    Record scriptData = Record::object();
    // Set only on a login answer, and true exactly once per account.
    bool newPlayer = false;
    // Login only: the highest request id the service holds an answer for, so that a device that
    // lost its own count never sends one of those ids again.
    std::uint64_t lastRequestId = 0;
    // Account download only: the highest request id of a state report the service took, or of the
    // end of an eclipse run, which empties the gold; it tells whether the gold held after a given
    // id reached the account or went with the run. None from a service that does not say.
    std::optional<std::uint64_t> lastReportId;
    // The account's currency balances ("Gems", "Dust"), kept beside the script data; account
    // download only.
    Record balances = Record::object();
    // The account's country for the analytics; account download only, empty when unknown.
    std::string country;

    bool failed() const { return !error.is_null(); }
};

struct ServiceRequest
{
    // Unique per request; a request delivered again with the same id gets the stored answer.
    std::uint64_t id = 0;
    std::string eventKey;
    Record attributes = Record::object();
    // Kept by the client and delivered across reconnects until it is answered. The game marks
    // every request so; the embedded server, in the same process, never loses one.
    bool durable = true;
};

class ServiceClient
{
public:
    using Callback = std::function<void(const ServiceAnswer&)>;

    virtual ~ServiceClient() = default;

    // Whether the client can reach its service at all.
    virtual bool available() const = 0;
    // The service's user id of this device.
    virtual std::string userId() const = 0;

    virtual void deviceLogin(Callback onAnswer) = 0;
    virtual void accountDetails(Callback onAnswer) = 0;
    // Sends one event. The id is filled in here when the caller leaves it 0.
    virtual void logEvent(ServiceRequest request, Callback onAnswer) = 0;
    // Hands a completed store purchase over; the answer's script data carries the goods it
    // grants under "IAP".
    virtual void purchase(const StorePurchase& purchase, Callback onAnswer) = 0;

    virtual void reconnect() = 0;
    // Forgets the session: the next request needs a new login.
    virtual void reset() = 0;
};

} // namespace platform
