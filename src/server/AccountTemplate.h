#pragma once
// What a new account starts with, from the server's account table: stage 1, wave 1, 120 gold,
// Merlin and Arthur, four chest slots and one journey slot, nine unpaid tutorial rewards, every
// relic key at zero and no eclipse yet.

#include "Account.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

class ServerTables;

class AccountTemplate
{
public:
    explicit AccountTemplate(const ServerTables& tables);

    // A hero as a purchase, a swap or an evolution first makes it: the first phase, one star, the
    // new account's skill levels and charge slots, no perks.
    HeroRecord freshHero(int type) const;

    Account make(std::string userId, std::int64_t nowMs, std::uint64_t chanceState) const;

private:
    Profile profile_;
    OwnedSlots slots_;
    std::vector<HeroRecord> heroes_;
};

} // namespace server
