#pragma once
// What a script reaches of the embedded game server besides the client's interface: the fault
// switch at the service boundary, whether requests are still under way, and the server's own view
// of the account in the keys of `state`.

#include "EmbeddedService.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

class Bootstrap;

using ServerFault = EmbeddedService::Fault;
using ServerRefusal = EmbeddedService::Refusal;

class ServerControl
{
public:
    virtual ~ServerControl() = default;

    // `onlyEvent`: a refusal of that one event alone (empty: of every request).
    virtual void setFault(ServerFault fault, const std::string& onlyEvent) = 0;
    // Told of each request that the server refuses by its own rules, as it refuses it.
    virtual void watchRefusals(EmbeddedService::RefusalWatch watch) = 0;
    // No request waits for an answer.
    virtual bool settled() const = 0;
    // The account as the server keeps it, under the keys that `state` prints.
    virtual nlohmann::ordered_json view() const = 0;
};

// The server that this Bootstrap joined to the game.
std::unique_ptr<ServerControl> connectServer(Bootstrap& game);

// The account as the next start of the server reads it from the save in `folder`, in the keys of
// `view`; null before the first login. Only while no game holds the save open.
nlohmann::ordered_json savedServerView(const std::filesystem::path& folder);
