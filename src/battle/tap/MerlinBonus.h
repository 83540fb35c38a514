#pragma once
// One tap bonus of Merlin's cycle: its kind, amount, duration and the bolts needed to earn it.

class MerlinBonus
{
public:
    // Reads the tap bonus table into the configuration, in file order.
    // TODO(feature): tap bonus: the bonus record, its reader and Config.merlin_bonuses.
    static void parse();
};
