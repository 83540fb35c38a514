#pragma once
// The tables set up again with every account answer: the stage settings with the boss modifier
// levels, the journeys, the labels of the chosen language, and, through their own readers, the
// stages, enemies, tap bonuses, missions and the two reference registries.
//
// These readers are forgiving: a row whose key is already there, or that lacks a needed cell, is
// skipped, and the first row of a key wins. Until the first set-up the tables are absent, and
// reading one throws.

#include "KeyedTable.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EnemyProperties;
class PrefabReferences;
class SpriteReferences;
class Stage;

class Config
{
public:
    using TextMap = std::map<std::string, std::string, std::less<>>;
    // Weights or multipliers of the boss modifier levels low, medium and high.
    using BossLevels = std::array<float, 3>;

    static const TextMap& stageSettings();
    static inline BossLevels bossHealthWeights{};
    static inline BossLevels bossDamageWeights{};
    static inline BossLevels bossHealthMults{};
    static inline BossLevels bossDamageMults{};
    // Journey rows under their id written in decimal.
    static const rules::KeyedTable& journeys();
    static const TextMap& labels();
    // The text of a label, or none when the key is not there or no labels are loaded yet.
    static const std::string* findLabel(std::string_view key);

    static inline std::shared_ptr<const PrefabReferences> prefabRefs;
    static inline std::shared_ptr<const SpriteReferences> spriteRefs;
    // The stage rows by number and the enemy rows by type, filled by their own readers.
    static std::map<int, Stage>& stages();
    static std::map<std::string, EnemyProperties, std::less<>>& enemyProperties();
    // The tap bonus cycle and the missions are kept beside their readers, which Init runs:
    // MerlinBonus::merlin_bonuses and Missions::loaded().

    // Every row of a table in file order, empty rows included.
    static std::vector<rules::Row> readFile(const std::string& configPath, char separator);

    // Sets up every table above, in order.
    static void Init();
    // New stage settings, then the four boss arrays; a missing or non-numeric boss key throws.
    static void parseStageSettings();
    static void parseJourneys();
    // The labels of the saved language.
    static void initLabels();
    // Replaces the labels with those of `lang`. A missing label file throws and keeps the old ones.
    static void parseLabels(const std::string& lang);

    // Cell 1 of a stage-settings row as a number; a missing row or a cell that is no number throws.
    static double stageSettingDouble(std::string_view key);
    static float stageSettingFloat(std::string_view key);
    // The same for a key that ends in a dot, completed with the current difficulty word.
    static std::string difficultyKey(std::string_view keyPrefix);
    static double difficultyDouble(std::string_view keyPrefix);
    static float difficultyFloat(std::string_view keyPrefix);

private:
    static inline std::optional<TextMap> stageSettings_;
    static inline std::optional<rules::KeyedTable> journeys_;
    static inline std::optional<TextMap> labels_;
};
