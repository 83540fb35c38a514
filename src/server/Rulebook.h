#pragma once
// The server's rules as read from its tables, made once when the server starts and shared by every
// handler.

#include "AccountTemplate.h"
#include "ChestRules.h"
#include "JourneyRules.h"
#include "Limits.h"
#include "LootRoller.h"
#include "RuneForge.h"
#include "ServerTables.h"

namespace server {

struct Rulebook
{
    explicit Rulebook(const ServerTables::Source& source)
        : tables(source), limits(tables), chests(tables), runes(tables), loot(tables, chests, runes),
          newAccount(tables), journeys(tables, chests)
    {}

    ServerTables tables;
    Limits limits;
    ChestRules chests;
    RuneForge runes;
    LootRoller loot;
    AccountTemplate newAccount;
    JourneyRules journeys;
};

} // namespace server
