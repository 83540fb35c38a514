#pragma once
// The server's rules as read from its tables, made once when the server starts and shared by every
// handler.

#include "AccountTemplate.h"
#include "ChestLoot.h"
#include "ChestRules.h"
#include "Limits.h"
#include "LootRoller.h"
#include "RuneForge.h"
#include "ServerTables.h"

namespace server {

struct Rulebook
{
    explicit Rulebook(const ServerTables::Source& source)
        : tables(source), limits(tables), chests(tables), runes(tables), chestLoot(tables, runes), loot(tables, chests, runes),
          newAccount(tables)
    {}

    ServerTables tables;
    Limits limits;
    ChestRules chests;
    RuneForge runes;
    ChestLoot chestLoot;
    LootRoller loot;
    AccountTemplate newAccount;
};

} // namespace server
