#pragma once
// What the hero info popup and the character library read from the tables: the stat values of a
// hero tier or an enemy variant, the keys that name a character's picture and table row, and which
// enemies a player has met.

#include "TextTable.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Stage;

namespace library {

constexpr int heroStatRows = 14;
constexpr int enemyStatRows = 30;
// Merlin neither regenerates, leeches nor respawns: rows 10 to 13 are hidden for him.
constexpr int merlinHiddenFrom = 10;
// The loot goblin does not fight: its combat rows 12 to 23 are hidden.
constexpr int goblinHiddenFrom = 12;
constexpr int goblinHiddenTo = 23;
constexpr const char* lootGoblin = "Goblin_loot";

// "Circle" is an old spelling of Circe, still found in a few names.
std::string heroKey(std::string_view name);

// The model key of an enemy letter at library level 1 to 3: species_2, species_3, species. The
// boss row J shows Mordred and the loot goblin; Z is always the loot goblin.
std::string enemyModelKey(std::string_view letter, int level);
// The enemies-table row of an enemy letter at a level.
std::string enemyRowKey(std::string_view letter, int level);
// The picture of a model key, under the art folder.
std::string heroArt(std::string_view name, int level);
std::string enemyArt(std::string_view modelKey);
// The animation controller a hero fights with, by type id; its previews play the same.
std::string heroController(int type);
// The picture's scale against the popup's stage.
double previewScale(std::string_view modelKey);

struct Sheet
{
    std::vector<std::string> values;
    std::vector<bool> visible;
    // Set only when the row carries them.
    std::optional<std::string> name;
    std::optional<std::string> subtitle;
};

// The 14 hero rows from the hero's row of the properties table.
Sheet heroSheet(const rules::Row& row, std::string_view heroName);
// The 30 enemy rows from every line of the enemies table under `key`, a later line winning;
// `previous` stays where no line matches.
Sheet enemySheet(const std::vector<rules::Row>& table, std::string_view key, Sheet previous);

// "25.0%": a fraction clamped to 0..1.
std::string percentText(std::string_view cell);

// The enemy names of the stages 1 to `maxStage`, each once, in the order they first appear, and
// the loot goblin once one has been killed.
std::vector<std::string> enemiesMet(const std::map<int, Stage>& stages, int maxStage, bool lootGoblinKilled);
// The name that an enemy row's panel looks for among the enemies met; empty for none.
std::string enemyPanelKey(int row, int panel);
// The portrait of an enemy row's panel.
std::string enemyPanelArt(int row, int panel);

} // namespace library
