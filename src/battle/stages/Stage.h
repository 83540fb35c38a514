#pragma once
// A row of the stage table: which enemies make up the waves of a stage and whether it ends with a
// boss.

class Stage
{
public:
    // Reads the stage table into the configuration, replacing the earlier rows.
    // TODO(feature): battle stages: the stage record, its reader and Config.stages.
    static void parse();
};
