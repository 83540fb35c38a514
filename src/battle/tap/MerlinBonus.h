#pragma once
// One tap bonus of Merlin's cycle: its kind, amount, duration and the bolts needed to earn it. The
// cycle is the table "config/merlin_bonus", in file order; the index of the bonus being earned is
// saved, the count of bolts toward it is not.

#include <string>
#include <vector>

class MerlinBonus
{
public:
    enum Type
    {
        gold = 0,
        gems = 1,
        damage = 2,
        chestTime = 3,
        journeyTime = 4,
    };

    int type = 0;
    int amount = 0;
    // Seconds; 0 or less: the bonus is instant.
    int time = 0;
    int tapsToGet = 0;
    // The notifier's text, a label key or a format with "{0}" for the amount.
    std::string effect;

    bool timed() const { return time > 0; }
    // The notifier's text with the amount filled in.
    std::string effectText() const;

    // The cycle, in file order (the configuration's merlin_bonuses).
    static inline std::vector<MerlinBonus> merlin_bonuses;
    // Reads the tap bonus table into the cycle; a line that does not read is skipped.
    static void parse();

    // The factor of a running timed gold bonus. It is never saved, so that a quit or another
    // bonus meanwhile cannot leave the saved gold coefficient multiplied.
    static inline float timedGoldFactor = 1;
};
