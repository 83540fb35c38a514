#pragma once
// Rolls the loot a stage or a loot goblin may drop. A stage bundle always holds mana, dust and gems,
// a goblin's also crystals and relics; runes, chests and (for a stage) an ad offer come by chance.
// Chests are offered only while a free owned slot waits for them, relics only for owned heroes, and
// stages 6 and 16 always carry an ad offer. Until the tutorial's forced drops have been merged there
// are no chests below stage 10, no runes below 30 and no relics of Arthur below 40.
//
// A loot request is never progress: its stage is held to a few stages past the highest the game has
// reported, so the opening battle's request for stage 999 pays like an early stage.

#include "Account.h"
#include "EssentialRules.h"
#include "Record.h"

#include "Rarity.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Chance;
class ChestRules;
class RuneForge;
class ServerTables;

class LootRoller
{
public:
    static constexpr int firstChestStage = 10;
    static constexpr int firstRuneStage = 30;
    static constexpr int firstArthurRelicsStage = TutorialDrops::firstArthurRelicsStage;
    // The ad offer that boosts mana drops for a while.
    static constexpr std::string_view manaDropsLabel = "Mana drops";

    LootRoller(const ServerTables& tables, const ChestRules& chests, const RuneForge& runes);

    LootBundle rollStage(const Account& account, Chance& chance, int stage, TutorialCase forced,
                         std::uint64_t serial) const;
    LootBundle rollGoblin(const Account& account, Chance& chance, int stage, std::uint64_t stageSerial,
                          std::uint64_t serial) const;
    // Puts a tutorial's forced drop into a bundle that was rolled without it.
    void addForced(LootBundle& bundle, const Account& account, Chance& chance, TutorialCase forced) const;

    // The highest drop boost an ad offer can give mana.
    double maxManaBoost() const { return maxManaBoost_; }

private:
    struct AdOffer
    {
        std::string label, type, scope, rarity;
        double multiplier;
        int duration;
        double weight;
    };
    struct Range
    {
        int low, high;
    };

    int lootStage(const Account& account, int stage) const;
    double growing(double base, double growth, int stage) const;
    rules::Rarity rarity(Chance& chance) const;
    int freeChestSlots(const Account& account) const;
    std::vector<int> relicHeroes(const Account& account, int lootStage) const;

    void addAmounts(LootBundle& bundle, Chance& chance, double factor, Range gems) const;
    void addCrystals(LootBundle& bundle, Chance& chance, Range amount) const;
    void addRelics(LootBundle& bundle, const Account& account, Chance& chance, Range amount) const;
    void addRune(LootBundle& bundle, Chance& chance, std::optional<rules::Rarity> rarity,
                 bool tutorial = false) const;
    void addChest(LootBundle& bundle, rules::Rarity rarity) const;
    void addAd(LootBundle& bundle, const Account& account, Chance& chance) const;
    // A chest's chance, raised by the account's Locksmith.
    double chestChance(const Account& account, double base) const;

    const ChestRules& chests_;
    const RuneForge& runes_;
    EssentialRules essentials_;
    int lead_;
    double manaBase_, manaGrowth_, dustBase_, dustGrowth_;
    Range gems_, crystals_, relics_, goblinGems_, goblinCrystals_, goblinRelics_;
    double crystalsChance_, relicsChance_, runeChance_, chestChance_, adChance_;
    double goblinFactor_, goblinRuneChance_, goblinChestChance_;
    std::vector<int> adStages_;
    std::vector<double> rarityWeights_;
    rules::Rarity tutorialChestRarity_, tutorialRuneRarity_;
    int tutorialRelics_;
    std::vector<AdOffer> adOffers_;
    double adGoldFactor_, adManaFactor_;
    Range adGems_, adRelics_;
    double maxManaBoost_ = 1;
};

} // namespace server
