#include "ServerControl.h"

#include "Bootstrap.h"
#include "Server.h"
#include "StateProbe.h"

namespace {

// The client's requests still waiting for an answer, as the game's network reports them.
constexpr const char* requestsInFlightKey = "requestsInFlight";

class EmbeddedServerControl : public ServerControl
{
public:
    explicit EmbeddedServerControl(EmbeddedService& service) : service_(service) {}

    void setFault(ServerFault fault) override { service_.setFault(fault); }

    bool settled() const override
    {
        // Until the game's network reports its queue, every answer is taken to be in.
        if (!StateProbe::has(requestsInFlightKey)) return true;
        const auto waiting = StateProbe::read(requestsInFlightKey);
        return waiting.is_number() && waiting.get<double>() == 0;
    }

    nlohmann::ordered_json view() const override { return service_.serverView(); }

private:
    EmbeddedService& service_;
};

} // namespace

std::unique_ptr<ServerControl> connectServer(Bootstrap& game)
{
    return std::make_unique<EmbeddedServerControl>(game.service());
}

nlohmann::ordered_json savedServerView(const std::filesystem::path& folder)
{
    return server::Server::savedView(folder);
}
