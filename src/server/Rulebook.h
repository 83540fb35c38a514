#pragma once
// The server's rules as read from its tables, made once when the server starts and shared by every
// handler.

#include "AccountTemplate.h"
#include "ChestLoot.h"
#include "ChestRules.h"
#include "HeroRules.h"
#include "JourneyRules.h"
#include "Limits.h"
#include "LootRoller.h"
#include "RuneForge.h"
#include "ServerTables.h"
#include "ShopRules.h"
#include "StoreRules.h"
#include "VendorRules.h"

#include "RuneParameters.h"
#include "WorldMap.h"

namespace server {

struct Rulebook
{
    explicit Rulebook(const ServerTables::Source& source)
        : tables(source), runeParameters(rules::RuneParameters::parse(source("runeparameters"))),
          limits(tables), chests(tables), runes(tables, runeParameters), chestLoot(tables, runes),
          loot(tables, chests, runes), newAccount(tables),
          heroes(tables, source(std::string(ServerTables::gamePerks)),
                 source(std::string(ServerTables::gameSkills))),
          journeys(tables, chests), store(source(std::string(ServerTables::gameProducts))),
          shop(tables, store, source(std::string(ServerTables::gameShopBonuses))),
          worldMap(rules::WorldMapTable::parse(source("world_map"))), vendor(tables, chests, runes)
    {}

    ServerTables tables;
    // The runes table the game reads too.
    rules::RuneParameters runeParameters;
    Limits limits;
    ChestRules chests;
    RuneForge runes;
    ChestLoot chestLoot;
    LootRoller loot;
    AccountTemplate newAccount;
    HeroRules heroes;
    JourneyRules journeys;
    StoreRules store;
    ShopRules shop;
    // The building table the game reads too.
    rules::WorldMapTable worldMap;
    VendorRules vendor;
};

} // namespace server
