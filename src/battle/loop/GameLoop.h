#pragma once
// The battle's state and its shared flags: whether the fight waits, is paused, is building a wave
// or fights, and what kind of wave is on the field. Most of the game reads and sets them.

#include "Event.h"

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

    // TODO(feature): battle loop: the state machine that walks the waves in, with its change event.
    static inline GameState gameState = GameState::wait;
    static inline bool bossWave = false;
    static inline bool challengeBoss = false;
    static inline bool bossDefeated = false;
    static inline int bossStage = 0;
    static inline bool spawnGoblin = false;
    static inline bool isEclipse = false;
    static inline bool enemiesVisible = false;
    static inline bool enemiesInPosition = false;
    static inline double waveMaxValue = 0;
    // Seconds before the next wave is built.
    static inline double waveRespawn = 0;

    // Heard when the last enemy of a wave has fallen and the wave should advance.
    static inline engine::Event<> onWaveCleared;
};
