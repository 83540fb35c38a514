#pragma once
// Runs the fight: holds the battle state that the whole game reads and sets, builds each wave from
// the stage table, walks the enemies in to their places, waits a moment between stages and stands
// still while the battle waits or is paused. Heroes and enemies fight by themselves; the loop only
// decides when a wave comes and when the field holds still.

#include "Behaviour.h"
#include "Event.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include <array>
#include <string>

class Enemy;

class GameLoop : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The node the fighters stand on; its origin is the world's.
    Q_PROPERTY(QQuickItem* field MEMBER field REQUIRED)

public:
    enum class GameState
    {
        wait = 0,
        pause = 1,
        createWave = 2,
        fight = 3
    };
    static constexpr int wavesPerStage = 5;
    // An enemy this far right has not come into view yet.
    static constexpr double visibleFromX = 16;
    static constexpr double walkInOffset = 25;
    static constexpr double walkSpeed = 60;
    static constexpr double goblinWalkSpeed = 20;

    explicit GameLoop(QObject* parent = nullptr);
    ~GameLoop() override;

    static inline GameState gameState = GameState::wait;
    static inline bool bossWave = false;
    static inline bool challengeBoss = false;
    static inline bool bossDefeated = false;
    static inline bool bossStage = false;
    static inline bool spawnGoblin = false;
    static inline bool isEclipse = false;
    static inline bool enemiesVisible = false;
    static inline bool enemiesInPosition = false;
    static inline double waveMaxValue = 0;
    // Seconds still to wait, once the field is empty, before the next wave.
    static inline double waveRespawn = 0;
    static GameState GameStateProperty() { return gameState; }
    // Sets the state; entering or leaving pause stops or resumes every animation.
    static void setGameStateProperty(GameState state);
    static inline engine::Event<> StateChanged;
    static void pauseGame(bool pause);

    QQuickItem* field = nullptr;
    // The node the battle's fighters stand on, or none while no battlefield is up.
    static QQuickItem* battlefield();
    std::array<QPointF, 4> enemyPositions{};

    void createWave();
    void UpdateEnemyPositions(int numberEnemies, bool withBoss);
    // The type to make for a place: `want`, or a substitute when it is the boss's own type; a
    // "random" place takes an encountered enemy.
    std::string GetEnemyType(const std::string& want, const std::string& withoutType) const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    static inline QPointer<GameLoop> current;
    void fightWave();
    void moveEnemiesInPosition();
    void makeWaveEnemy(const std::string& type, QPointF place);
    std::string randomEncountered(const std::string& withoutType) const;
};
