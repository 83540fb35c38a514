#pragma once
// What a script reaches of the embedded game server besides the client's interface: the fault
// switch at the service boundary, whether requests are still under way, and the server's own view
// of the account in the keys of `state`.

#include "EmbeddedService.h"

#include <nlohmann/json.hpp>

#include <memory>

class Bootstrap;

using ServerFault = EmbeddedService::Fault;

class ServerControl
{
public:
    virtual ~ServerControl() = default;

    virtual void setFault(ServerFault fault) = 0;
    // No request waits for an answer.
    virtual bool settled() const = 0;
    // The account as the server keeps it, under the keys that `state` prints.
    virtual nlohmann::ordered_json view() const = 0;
};

// The server that this Bootstrap joined to the game.
std::unique_ptr<ServerControl> connectServer(Bootstrap& game);
