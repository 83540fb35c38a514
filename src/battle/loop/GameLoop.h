#pragma once
// The battle's state, one shared value that most of the game reads and sets: the service client
// holds the fight in wait while a blocking request is out and lets it fight on every answer.

// TODO(feature): the battle loop: the state machine that makes waves and fights, and resuming the
// paused animations and particles when the state leaves pause.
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

private:
    static inline GameState state_ = GameState::fight;
};
