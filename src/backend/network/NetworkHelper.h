#pragma once
// The game's one way to its service: device login, the account download and, one operation per
// event, everything the player does that the service must confirm. Answers come back on a later
// frame; every operation takes a success and a failure callback, the failure with an error text.

#include <functional>
#include <string>

class NetworkHelper
{
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& error)>;

    // Whether the service's client reports itself available.
    static bool available();
    // Logged in: set by a successful login, cleared by a login error and by Disconnect.
    static bool connected() { return connected_; }

    // Durable anonymous device login. Nothing happens while the client is unavailable. A new
    // account wipes the preferences and calls neither callback: the next attempt is the one that
    // loads.
    static void Connect(Success onSuccess, Failure onFailed);
    // Downloads the account and applies it to the shared state; "Not connected" at once when
    // not logged in.
    static void GetAccountDetails(Success onSuccess, Failure onFailed);
    static void Reconnect();
    static void Disconnect();

    // The state report: gold, stage, wave and the heroes. Nothing while not logged in.
    static void Ping(Success onSuccess = {}, Failure onFailed = {});
    // The same report at once, ahead of anything queued; the answer's success is all it hears.
    static void LastPing(Success onSuccess = {});
    // An error report, without callbacks.
    static void NotifyError(const std::string& message, const std::string& stackTrace);

    // Asks for the new stage's loot; the stage loot table is emptied first and filled by the answer.
    static void GetEnemyStageLoot(bool retry);

    // TODO(feature): the request queue, the pump, the state and error reports, and one operation
    // per game event come with the backend client.

private:
    static inline bool connected_ = false;
};
