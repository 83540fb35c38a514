#include "ServerControl.h"

#include "Bootstrap.h"

std::optional<ServerFault> serverFaultNamed(std::string_view name)
{
    if (name == "up") return ServerFault::Up;
    if (name == "down") return ServerFault::Down;
    if (name == "refuse") return ServerFault::Refuse;
    if (name == "slow") return ServerFault::Slow;
    return std::nullopt;
}

std::unique_ptr<ServerControl> connectServer(Bootstrap&)
{
    // TODO(server): wrap the Bootstrap's EmbeddedService once the game starts one.
    return nullptr;
}
