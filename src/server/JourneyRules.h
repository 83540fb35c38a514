#pragma once
// The journeys as the server knows them: their table rows, the rewards a journey pays (rolled when
// it starts, so the slot can show them), and crediting those rewards to the account.

#include "Account.h"
#include "Chance.h"
#include "Record.h"

#include "Journeys.h"

#include <map>
#include <string_view>

namespace server {

class ChestRules;
class ServerTables;

class JourneyRules
{
public:
    JourneyRules(const ServerTables& tables, const ChestRules& chests);

    // The row of a journey, or none for an id the table lacks.
    const rules::JourneyRow* find(int id) const;
    // The rewards of one run, as the game reads them: a list of {"Chest"}, {"Crystals"}, {"Relics"}
    // and {"Gems"} records, each present by its chance. The first journey always pays a chest.
    Record roll(const rules::JourneyRow& journey, const Account& account, Chance& chance) const;
    // Adds rolled rewards to the account's balances.
    static void credit(Account& account, const Record& rewards);
    // Marks a journey done: it is not offered again, and its completion count grows.
    static void complete(JourneyState& state, int id);
    // A hero's mana price factor as the game holds it (a 32-bit float from 1): each finished journey
    // that lowers that hero's or every hero's mana prices divides it by its parameter, in the order
    // the journeys were finished.
    float manaCoef(const JourneyState& state, std::string_view hero) const;

private:
    std::map<int, rules::JourneyRow> rows_;
    const ChestRules& chests_;
};

} // namespace server
