#pragma once
// A row of the stage table: which enemies make up the waves of a stage and whether it ends with a
// boss.

#include <map>
#include <string>

class Stage
{
public:
    // Names an enemy place that the battle fills with an encountered enemy of its choosing.
    static constexpr const char* randomEnemy = "random";

    int number = 0;
    // Enemies in an ordinary wave.
    int enemyCount = 0;
    std::string main;
    std::string support1;
    std::string support2;
    // Seconds the player has to beat the boss; above 0 makes this a boss stage.
    int bossTimer = 0;
    // Read only on boss stages, though every row carries it.
    std::string bossType;

    Stage() = default;
    Stage(int number, int enemyCount, std::string main, std::string support1, std::string support2,
          int bossTimer, std::string bossType);

    bool isBossStage() const { return bossTimer > 0; }

    // Reads the stage table into the configuration, replacing the earlier rows. A line that does
    // not parse, a header for instance, is skipped; of two lines for one stage the first wins.
    static void parse();
    // The row of a stage. A stage beyond the table plays on its last row, so a player who passes
    // the end is never stranded; a stage below the first row, or an empty table, throws ConfigError.
    static const Stage& at(int number);
    static const Stage& rowFor(int number) { return at(number); }
    // Whether the stage table has been read.
    static bool loaded();
};

using StageMap = std::map<int, Stage>;
