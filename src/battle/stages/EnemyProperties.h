#pragma once
// A row of the enemy table: an enemy type's multipliers, drop chances, timing and resistances.

#include <functional>
#include <map>
#include <string>
#include <string_view>

class EnemyProperties
{
public:
    // Left empty: the type is the row's key.
    std::string type;
    float damageMult = 0;
    float healthMult = 0;
    float goldMult = 0;
    // Kept with the row; drop amounts come from the server.
    float manaMult = 0;
    float dustMult = 0;
    float gemsMult = 0;
    float manaChanceMult = 0;
    float dustChanceMult = 0;
    float gemsChanceMult = 0;
    float relicsChanceMult = 0;
    float crystalsChanceMult = 0;
    float runesChanceMult = 0;
    float chestsChanceMult = 0;
    // Reach and nature joined by a point, such as "Melee.Physical".
    std::string damageType;
    float attackCooldown = 0;
    float attacksPerSecond = 0;
    float critChance = 0;
    float critMult = 0;
    float skillCastChance = 0;
    float skillCooldown = 0;
    float miss = 0;
    float dodge = 0;
    float regen = 0;
    float lifesteal = 0;
    float meleeResistance = 0;
    float rangedResistance = 0;
    float physResistance = 0;
    float magicResistance = 0;
    float tapResistance = 0;
    // A pure hit deals one minus this of its damage.
    float pOfLifeResistance = 0;
    // The boss banner's title when this type leads a boss stage.
    std::string bossName;

    // Reads the enemy table into the configuration, replacing the earlier rows. A line that does
    // not parse is skipped; of two lines for one type the first wins.
    static void parse();
    // The row of an enemy type; a type the table lacks throws ConfigError.
    static const EnemyProperties& at(std::string_view type);
};

using EnemyPropertiesMap = std::map<std::string, EnemyProperties, std::less<>>;
