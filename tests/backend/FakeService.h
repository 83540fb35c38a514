#pragma once
// A service for the client's tests: it records every request and answers on the next frame, as the
// real one does, or not at all while silent.

#include "GameServices.h"
#include "Loop.h"
#include "NetworkClient.h"
#include "ServiceClient.h"
#include "TestClock.h"

#include <functional>
#include <string>
#include <vector>

// The script data of an answer in which the server refuses a request with `code`.
inline platform::Record refusal(const char* code)
{
    return {{"GameError", {{"Code", code}, {"Message", "refused"}}}};
}

// A service that records what is sent and answers on the next frame, or not at all when told.
class FakeService final : public platform::ServiceClient
{
public:
    std::vector<platform::ServiceRequest> sent;
    std::function<platform::ServiceAnswer(const platform::ServiceRequest&)> answer = [](auto&) {
        return platform::ServiceAnswer{};
    };
    bool silent = false;
    // A slow link: every answer, the account's too, arrives this long after it was asked.
    double slowSeconds = 0;
    // Away: unavailable, and a request sent to it never arrives.
    bool down = false;
    // A request this picks is lost on its way though the service is there, as in an outage too
    // short to be seen: it never arrives, and no answer comes.
    std::function<bool(const platform::ServiceRequest&)> lose;
    platform::ServiceAnswer login;
    platform::ServiceAnswer account;

    bool available() const override { return !down; }
    std::string userId() const override { return "test"; }
    void deviceLogin(Callback onAnswer) override { reply(onAnswer, login); }
    // How often the account was asked for.
    int downloads = 0;
    void accountDetails(Callback onAnswer) override
    {
        ++downloads;
        reply(onAnswer, account);
    }
    void logEvent(platform::ServiceRequest request, Callback onAnswer) override
    {
        if (down || (lose && lose(request))) return;
        sent.push_back(request);
        if (!silent)
            reply(onAnswer, answer(request));
        else
            held.push_back(onAnswer);
    }
    // What a silent service has not answered yet, to be answered late.
    std::vector<Callback> held;
    void purchase(const platform::StorePurchase& bought, Callback onAnswer) override
    {
        purchases.push_back(bought);
        if (!silent) reply(onAnswer, purchaseAnswer);
    }
    platform::ServiceAnswer purchaseAnswer;
    void reconnect() override {}
    void reset() override {}
    std::vector<platform::StorePurchase> purchases;

    // The event keys of what was sent, in order.
    std::vector<std::string> sentKeys() const
    {
        std::vector<std::string> keys;
        for (const auto& request : sent)
            keys.push_back(request.eventKey);
        return keys;
    }

private:
    void reply(Callback onAnswer, platform::ServiceAnswer a)
    {
        if (slowSeconds > 0)
            return replyAt(engine::Clocks::current().monotonicSeconds() + slowSeconds, onAnswer, a);
        engine::Loop::instance().post([onAnswer, a] { onAnswer(a); });
    }
    static void replyAt(double due, Callback onAnswer, platform::ServiceAnswer a)
    {
        engine::Loop::instance().post([due, onAnswer, a] {
            if (engine::Clocks::current().monotonicSeconds() < due) return replyAt(due, onAnswer, a);
            onAnswer(a);
        });
    }
};

// Hands the emptied request queue this service, connected, as a fresh start does.
inline void plugIn(FakeService& service)
{
    NetworkClient::instance().resetForTests();
    GameServices::install({nullptr, nullptr, &service});
    NetworkClient::instance().setConnected();
}

// Empties the queue and takes the service away, so that none outlives the test that made it.
inline void unplug()
{
    NetworkClient::instance().resetForTests();
    GameServices::install({});
}

// Plays until the queue has sent and heard everything, or ten seconds have gone.
inline void settleQueue()
{
    for (int i = 0; i < 20 && !NetworkClient::instance().idle(); ++i)
        playSeconds(0.5);
    playFrames(2);
}
