#pragma once
// The game's service client over the embedded server. Every answer arrives on a later frame through
// the frame queue, never inside the call. The fault switches of playtest act here, at the service
// boundary: down (unavailable, nothing answers), refuse (every request, or every request of one
// event, answered with an error) and slow (answers arrive later than the game's time-out).

#include "ErrorCode.h"
#include "Server.h"
#include "ServiceClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EmbeddedService final : public platform::ServiceClient
{
public:
    enum class Fault
    {
        Up,
        Down,
        Refuse,
        Slow,
        // Up, with every rune upgrade roll won, or lost: for scripts that need a known outcome.
        Lucky,
        Unlucky
    };

    // Runs a step on a later frame.
    using Post = std::function<void(std::function<void()>)>;
    // Seconds of a monotonic clock, which times the slow answers.
    using Seconds = std::function<double()>;

    // Longer than the game's five-second time-out, so a slow answer always comes after it.
    static constexpr double slowDelaySeconds = 6;

    struct Options
    {
        server::ServerOptions server;
        Post post;
        Seconds monotonic;
        // Where the account plays from, as the account download reports it; empty when unknown.
        std::string country;
    };

    explicit EmbeddedService(Options options);
    ~EmbeddedService() override;

    bool available() const override;
    std::string userId() const override;
    void deviceLogin(Callback onAnswer) override;
    void accountDetails(Callback onAnswer) override;
    void logEvent(platform::ServiceRequest request, Callback onAnswer) override;
    void purchase(const platform::StorePurchase& purchase, Callback onAnswer) override;
    void reconnect() override;
    void reset() override;

    // `onlyEvent` narrows a refusal to the requests of that one event: the login, the download and
    // every other event are answered as when up.
    void setFault(Fault fault, std::string onlyEvent = {});
    Fault fault() const { return fault_; }
    // A request that the server itself refused, by one of its rules or through its own failure;
    // the fault switch's refusals are not among them.
    struct Refusal
    {
        std::uint64_t requestId = 0;
        std::string event;
        std::string code;
        std::string message;
    };
    // Told of every such refusal as the server gives it, whether or not its answer reaches the
    // game: playtest's monkey counts them.
    using RefusalWatch = std::function<void(const Refusal&)>;
    void setRefusalWatch(RefusalWatch watch) { refusalWatch_ = std::move(watch); }
    // "up", "down", "refuse", "slow", "lucky" or "unlucky".
    static std::optional<Fault> faultNamed(std::string_view name);

    // The server's view of the account (playtest prints it under "server"); null before the first login.
    platform::Record serverView() const;
    // Answers of a slow link still on their way to the game. What they carry is in the server's
    // view already.
    std::size_t answersOnTheirWay() const;
    // How long each game event took inside the servers of this process, in milliseconds; store
    // purchases aside. For playtest's bench.
    static const std::vector<double>& eventMilliseconds();

    // Why the save could not be opened, for the player; empty when it opened.
    const std::string& storageProblem() const { return problem_; }
    // What opening the save had to mend, for the player; empty when nothing.
    std::string storageNotice() const;

private:
    struct Delivery;

    bool openServer();
    // The request's id is read once the work has run, which may give it one.
    void answer(std::string_view event, const std::uint64_t& requestId, const Callback& onAnswer,
                const std::function<server::Answer()>& work);
    void tellRefusal(std::string_view event, std::uint64_t requestId,
                     const platform::ServiceAnswer& answer) const;
    platform::ServiceAnswer serviceError(server::ErrorCode code, const std::string& message) const;

    server::ServerOptions serverOptions_;
    std::string country_;
    std::unique_ptr<server::Server> server_;
    std::shared_ptr<Delivery> delivery_;
    Fault fault_ = Fault::Up;
    std::string refusedEvent_;
    RefusalWatch refusalWatch_;
    std::string problem_;
    server::ErrorCode problemCode_ = server::ErrorCode::ServiceFailure;
    bool loggedIn_ = false;
};
