#include "ServerControl.h"

#include "Bootstrap.h"

std::unique_ptr<ServerControl> connectServer(Bootstrap&)
{
    // TODO(server): wrap the Bootstrap's EmbeddedService once the game starts one.
    return nullptr;
}
