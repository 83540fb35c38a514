#pragma once
// What the server grants for the essentials the player owns, from the same table the vendor's
// cards are described by: the Liberator's free last seconds of an unlocking chest, and the
// Locksmith's share of more chest drops.

#include <string_view>

namespace server {

class ServerTables;

class EssentialRules
{
public:
    explicit EssentialRules(const ServerTables& tables) : tables_(tables) {}

    int liberatorFreeSeconds(int liberatorLevel) const;
    // 0.05 for five percent more chests.
    double locksmithDropBonus(int locksmithLevel) const;

private:
    double boost(std::string_view word, int level) const;

    const ServerTables& tables_;
};

} // namespace server
