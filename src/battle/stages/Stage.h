#pragma once
// A row of the stage table: which enemies make up the waves of a stage and whether it ends with a
// boss.

#include <map>
#include <string>

class Stage
{
public:
    int number = 0;
    // Seconds the player has against the stage's boss; 0 for a stage without a boss.
    float bossTimer = 0;
    std::string main;
    std::string support1;
    std::string support2;

    // The rows by stage number.
    static inline std::map<int, Stage> rows;

    // Reads the stage table into the configuration, replacing the earlier rows.
    // TODO(feature): battle stages: the stage columns, their reader and Config.stages.
    static void parse();

    // The row of a stage. A stage beyond the table plays on its last row, so a player who passes
    // the end is never stranded; a stage below the first row, or an empty table, throws.
    static const Stage& rowFor(int stage);
};
