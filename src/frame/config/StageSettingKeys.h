/*
 * Names the rows of the stage settings in one place, as constants that need no start-up code. The
 * final dot decides which lookup fits: a name with it goes through the difficulty lookups of
 * Config, a name without it is already whole and goes to stageSettingDouble or stageSettingFloat.
 */
#pragma once
// The keys of the stage settings table. A key that ends in a dot is completed with the difficulty
// word of the current stage ("normal", "nightmare", "hell"), see Config::difficultyDouble.

#include <string_view>

namespace StageSettingKeys {

inline constexpr std::string_view enemyHealthStart = "stages.enemies.health.start.value";
// Completed for the hell stages, this reads "stages.enemies.health.exponential.hell".
inline constexpr std::string_view enemyHealthGrowth = "stages.enemies.health.exponential.";
inline constexpr std::string_view enemyDamageStart = "stages.enemies.attack.damage.start.value";
inline constexpr std::string_view enemyDamageGrowth = "stages.enemies.attack.damage.exponential.";
inline constexpr std::string_view goldDropStart = "stages.drops.gold.start.value";
inline constexpr std::string_view goldDropGrowth = "stages.drops.gold.exponential.";

// With the word "nightmare" this becomes "stages.loot.base.chance.mana.nightmare", so each
// difficulty has a row of its own.
inline constexpr std::string_view manaChance = "stages.loot.base.chance.mana.";
inline constexpr std::string_view gemsChance = "stages.loot.base.chance.gems.";
inline constexpr std::string_view dustChance = "stages.loot.base.chance.dust.";
inline constexpr std::string_view relicsChance = "stages.loot.base.chance.relics.";
inline constexpr std::string_view runesChance = "stages.loot.base.chance.runes.";
inline constexpr std::string_view chestsChance = "stages.loot.base.chance.chests.";
inline constexpr std::string_view adChance = "stages.loot.base.chance.ad.";
inline constexpr std::string_view goblinLootChance = "stages.loot.base.chance.goblin_loot.";

// No final dot here: a boss chance is one row shared by the three difficulties, and a difficulty
// word must not be added to it.
inline constexpr std::string_view bossManaChance = "boss.stages.loot.base.chance.mana";
inline constexpr std::string_view bossGemsChance = "boss.stages.loot.base.chance.gems";
inline constexpr std::string_view bossDustChance = "boss.stages.loot.base.chance.dust";
inline constexpr std::string_view bossCrystalsChance = "boss.stages.loot.base.chance.crystals";
inline constexpr std::string_view bossRelicsChance = "boss.stages.loot.base.chance.relics";
inline constexpr std::string_view bossRunesChance = "boss.stages.loot.base.chance.runes";
inline constexpr std::string_view bossChestsChance = "boss.stages.loot.base.chance.chests";

} // namespace StageSettingKeys
