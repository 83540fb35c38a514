#pragma once
// The ranges the server accepts in attributes, from the server's limits table.

namespace server {

class ServerTables;

struct Limits
{
    explicit Limits(const ServerTables& tables);

    int stage;
    int skillLevel;
    int countdownSeconds;
    int gems;
    int nameLength;
    int reportLength;
    int chargeSlots;
    int journeyHeroes;
    int rewardSteps;
};

} // namespace server
