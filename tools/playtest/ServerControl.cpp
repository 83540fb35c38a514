#include "ServerControl.h"

#include "Bootstrap.h"
#include "Server.h"

namespace {

class EmbeddedServerControl : public ServerControl
{
public:
    explicit EmbeddedServerControl(EmbeddedService& service) : service_(service) {}

    void setFault(ServerFault fault, const std::string& onlyEvent) override
    {
        service_.setFault(fault, onlyEvent);
    }
    void watchRefusals(EmbeddedService::RefusalWatch watch) override
    {
        service_.setRefusalWatch(std::move(watch));
    }

    // An answer of a slow link still on its way carries what the server holds already: the game
    // is compared once it has arrived. The game's own queue is waited for by the report that
    // `expect agreed` sends behind it, and what is still out after that by the check itself; a
    // store purchase goes beside that queue.
    bool settled() const override { return service_.answersOnTheirWay() == 0; }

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
