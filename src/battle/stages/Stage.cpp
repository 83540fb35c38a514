/*
 * Reads the stage table into a map ordered by stage number and finds the row a stage plays on.
 * Parsing replaces the configuration's whole map, and both the lookup and the loaded check read
 * that map, so they depend on parsing having run.
 */
#include "Stage.h"

#include "Config.h"
#include "Numbers.h"
#include "TextResources.h"

#include <fmt/format.h>

#include <optional>

namespace {

constexpr const char* stagesPath = "config/stages";
constexpr char separator = ';';
constexpr std::size_t stageCells = 7;

std::optional<Stage> readStage(const rules::Row& cells)
{
    if (cells.size() < stageCells) return std::nullopt;
    auto number = rules::parseInt(cells[0]);
    auto count = rules::parseInt(cells[1]);
    auto timer = rules::parseInt(cells[5]);
    // Number, enemy count and boss timer must all parse; the enemy names are taken as they stand,
    // unchecked.
    if (!number || !count || !timer) return std::nullopt;
    return Stage(*number, *count, cells[2], cells[3], cells[4], *timer, cells[6]);
}

} // namespace

Stage::Stage(int number, int enemyCount, std::string main, std::string support1, std::string support2,
             int bossTimer, std::string bossType)
    : number(number), enemyCount(enemyCount), main(std::move(main)), support1(std::move(support1)),
      support2(std::move(support2)), bossTimer(bossTimer), bossType(std::move(bossType))
{}

void Stage::parse()
{
    StageMap stages;
    for (const auto& cells : Config::readFile(stagesPath, separator))
        if (auto stage = readStage(cells)) stages.try_emplace(stage->number, std::move(*stage));
    Config::stages() = std::move(stages);
}

const Stage& Stage::at(int number)
{
    const auto& stages = Config::stages();
    auto it = stages.find(number);
    if (it != stages.end()) return it->second;
    // The map is ordered, so its last entry is the highest stage. With rows 1 to 50, stage 60 gets
    // row 50, whose number field still says 50. A gap inside the table throws instead.
    if (!stages.empty() && number > stages.rbegin()->first) return stages.rbegin()->second;
    throw ConfigError(fmt::format("{} has no stage {}", stagesPath, number));
}

bool Stage::loaded()
{
    return !Config::stages().empty();
}
