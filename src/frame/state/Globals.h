#pragma once
// The static game state: the client's copy of the player's balances, stage and wave, the records
// the service sends, and the counters kept in saved preferences. One copy per process; a restart
// keeps it until the next account answer fills it again.

#include <string_view>

class Globals
{
public:
    // The stage the fight is on; -1 until the account answer sets it.
    static int stage() { return stage_; }
    static void setStage(int stage);

    // The difficulty word of the current stage: "normal" to 1000, "nightmare" to 2000, "hell" above.
    static std::string_view Difficulty() { return difficultyOf(stage_); }
    // The same word for the highest stage reached.
    static std::string_view MaxDifficulty();
    static std::string_view difficultyOf(int stage);

    // Counters kept in saved preferences: every read and write goes to the store.
    static int maxStage();
    static void setMaxStage(int stage);
    static int locksmithLevel();
    static void setLocksmithLevel(int level);
    static int bonusNumber();
    static void setBonusNumber(int number);

    // TODO(feature): shared game state: balances with their events and analytics mirrors, wave,
    // records, hero tables, the other saved counters, power, and the stage setter's tutorial
    // chapters, shop refresh, onUpdateStage and analytics.

private:
    static inline int stage_ = -1;
};
