#pragma once
// The records the game reads of an account: the login answer, the account download and the hero
// records, plus the server's own view that playtest compares with the game's.

#include "Account.h"
#include "Record.h"

#include <cstdint>

namespace server {

class ChestRules;

// A hero as the game builds it: "Id", "Type", "Phase" (from 1), "StarLvl", six "Skills" with "Id",
// "Level", "Countdown" (whole seconds) and "Slots", and ten "PerkLevels" with "Left" and "Right".
Record heroAnswer(const HeroRecord& hero);

// The login's script data: {"Stage"}.
Record loginAnswer(const Account& account);

// The download's script data, keys in the order the game reads them: "Heroes" (Merlin first),
// "Slots", "Wave", "Stage", "Gold", "Mana", "CollectedMana", "CollectedGold", "PerkPoints",
// "TutorialGems", "Eclipse", "ChestSlots", "Journeys", "Runes", "Relics", "PurchaseBonus",
// "Essentials" and "RatingGiftPaid" (every key).
Record accountDetailsAnswer(const Account& account, const ChestRules& chests, std::int64_t nowMs);

// The balances kept beside the script data: {"Gems", "Dust"}.
Record balancesAnswer(const Account& account);

// The server's view of the account, in the names of playtest's state: gold, mana, dust, gems, stage,
// wave and heroes (and the roster of types, phases and stars), with relics, chests, runes, slots, the
// bundles on offer, the essentials' levels and whether the rating's gift is paid.
Record accountView(const Account& account);

} // namespace server
