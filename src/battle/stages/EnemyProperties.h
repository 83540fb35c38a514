#pragma once
// A row of the enemy table: an enemy type's multipliers, drop chances, timing and resistances.

class EnemyProperties
{
public:
    // Reads the enemy table into the configuration, replacing the earlier rows.
    // TODO(feature): battle stages: the enemy record, its reader and Config.enemyProperties.
    static void parse();
};
