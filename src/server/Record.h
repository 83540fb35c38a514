#pragma once
// The records that travel between the game and its server. Key order is part of the protocol, so
// records keep the order in which their keys were written.

#include <nlohmann/json.hpp>

namespace server {

using Record = nlohmann::ordered_json;

} // namespace server
