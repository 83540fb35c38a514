#pragma once
// What each save's account holds on the server: its party, slots, chests, runes and relics.

#include <cstdint>
#include <optional>
#include <string>

namespace server {
struct Account;
struct Rulebook;
} // namespace server

class SaveAccounts
{
public:
    // Fills a new account as the named save has it; a tutorial step, when given, fits what the
    // tutorial has given by then, and `runes` asks for that many runes instead of the save's own.
    static void fill(const std::string& name, server::Account& account, const server::Rulebook& rules,
                     std::uint64_t seed, std::optional<int> tutorialStage = {},
                     std::optional<int> runes = {});
    // The highest stage the save's game has reached.
    static int highestStage(const std::string& name);
};
