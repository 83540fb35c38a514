#pragma once
// The battle's state machine: wait, pause, make a wave, fight. Most of the game reads and sets it.

class GameLoop
{
public:
    enum class GameState
    {
        wait = 0,
        pause = 1,
        createWave = 2,
        fight = 3
    };

    static GameState GameStateProperty() { return state_; }
    static void setGameStateProperty(GameState state) { state_ = state; }

    // An eclipse run is on.
    static inline bool isEclipse = false;
    // This stage ends in a boss.
    static inline bool bossStage = false;
    // The next wave is the boss wave.
    static inline bool bossWave = false;
    // The boss of this stage has fallen.
    static inline bool bossDefeated = false;

    // TODO(feature): battle loop: the per-frame state machine, waves and their enemies.

private:
    static inline GameState state_ = GameState::wait;
};
