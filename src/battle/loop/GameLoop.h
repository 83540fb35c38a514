#pragma once
// Runs the fight: holds the battle state that the whole game reads and sets, builds each wave from
// the stage table, walks the enemies in to their places, waits a moment between stages and stands
// still while the battle waits or is paused. Heroes and enemies fight by themselves; the loop only
// decides when a wave comes and when the field holds still.

#include "Behaviour.h"
#include "Event.h"
#include "OneInstance.h"
#include "Routine.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include <array>
#include <string>
#include <vector>

class Enemy;
namespace engine {
class Pressable;
}
Q_MOC_INCLUDE("Pressable.h")

class GameLoop : public engine::Behaviour, public OneInstance<GameLoop>
{
    Q_OBJECT
    QML_ELEMENT
    // The node the fighters stand on; its origin is the world's.
    Q_PROPERTY(QQuickItem* field MEMBER field REQUIRED)
    // The boss and goblin timer bar and the LEAVE/FIGHT button. The banners are the popup host's.
    Q_PROPERTY(QQuickItem* bossTimer MEMBER bossTimer)
    Q_PROPERTY(engine::Pressable* challengeBossBtn MEMBER challengeBossBtn)
    Q_PROPERTY(QQuickItem* eclipseCountdownTimer MEMBER eclipseCountdownTimer)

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
    static constexpr double goblinSeconds = 30;
    // The boss modifiers in their fixed order; a boss shows two to four of them.
    static constexpr std::array<const char*, 9> allMods{"Damage",          "Health",          "Attack speed",
                                                        "Critical chance", "Critical damage", "Cast chance",
                                                        "Cast cooldown",   "Regeneration",    "Lifesteal"};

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
    // While a report holds the start back (the welcome-back screen), a fight asked for waits.
    static inline bool holdFight = false;
    static inline engine::Event<> StateChanged;
    static void pauseGame(bool pause);

    QQuickItem* field = nullptr;
    QQuickItem* bossTimer = nullptr;
    engine::Pressable* challengeBossBtn = nullptr;
    QQuickItem* eclipseCountdownTimer = nullptr;
    // The boss of the wave, its type and its modifiers, kept until it falls so that a boss
    // challenged again is the same one.
    QPointer<Enemy> boss;
    std::string bossType;
    std::vector<std::string> mods;
    int rand = 0;
    // Seconds left of the boss or goblin timer, and its length.
    double bossTimeLeft = 0;
    double bossTimeMax = 0;

    // 0 hides the button, 1 shows LEAVE, 2 shows FIGHT.
    void toggleChallengeBossBtn(int state);
    void updateBossTimer();
    void onBossDeath();
    void CreateGoblinWave();
    void onGoblinDeath();
    // The opening battle's fixed wave: a skeleton, a mage and Mordred, who cannot be hurt, all
    // standing in place and fighting at once.
    void CreateOpeningWave();
    // Fills the boss banner with the modifiers and opens it; returns the whole shuffled list.
    std::vector<std::string> createBossPopup();
    // The boss banner has closed: the boss wave walks in with its timer running, or the eclipse
    // run begins.
    void bossBannerClosed();
    bool bossTimerActive() const;

    // A value of the eclipse table for the current eclipse stage, "base_stage" for example;
    // a row that is missing or no number throws.
    static double eclipseValue(const std::string& name);
    // The eclipse run: its banner, then the countdown and its waves, then the finish.
    void ShowEclipseBanner();
    // 1 puts up one of the eclipse's two backdrops, anything else the backdrop it replaced.
    void ToggleEclipseBg(int show);
    void StartEclipse();
    void EclipseCountdown();
    // The player ends the run: at the countdown's next second, or, while the banner still stands,
    // as the countdown would start.
    void EndEclipseRun();
    // The run's length in seconds, from the eclipse table.
    static int eclipseDuration();
    void createEclipseWave();
    void FinishEclipse();
    // After a finished eclipse run, whoever asked for the finish: no boss of before, and the
    // normal stage's loot fetched.
    void settleNormalStage();
    int eclipseCountdown = 0;
    bool eclipseEndAsked = false;
    // Heard when an eclipse run ends, once the service has taken it; the field is ordinary again.
    static inline engine::Event<> onEclipseFinished;
    // The node the battle's fighters stand on, or none while no battlefield is up.
    static QQuickItem* battlefield();
    // A panel of the navigation bar lies over the whole battlefield: the fight hears no touch.
    static bool panelOverField();
    // A panel, or a popup of the host (a toast among them), is up: the dragon's offer waits for the
    // field to be clear. A hold on a hero asks only what lies under the finger, so that a toast
    // beside the field leaves it to him.
    static bool fieldCovered();
    std::array<QPointF, 4> enemyPositions{};

    void createWave();
    void UpdateEnemyPositions(int numberEnemies, bool withBoss);
    // Where a wave of two to four enemies stands, or its enemies beside the boss, place by place;
    // none for a count without places.
    static std::vector<QPointF> placesFor(int numberEnemies, bool withBoss);
    // The type to make for a place: `want`, or a substitute when it is the boss's own type; a
    // "random" place takes an encountered enemy.
    std::string GetEnemyType(const std::string& want, const std::string& withoutType) const;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    static constexpr const char* fighterArtFolder = ":/art/cast";
    engine::Routine readFightersAhead();
    // The templates of the wave last made, each as often as it came in it.
    std::vector<std::string> waveFigures_;
    void showBossTimer(bool shown);
    void settleBossType(const std::string& rowBossType);
    void addBoss();
    void goblinEscapes();
    void bossTimesOut();
    void setButtonText(const QString& text);
    // Through the popup host, which owns the banners (the stage's names its number); without one
    // the boss walks in at once.
    void stageBanner(int stage);
    void bossBanner(int modCount);
    void resetBossFlags();
    void fightWave();
    void tapHintStep();
    void moveEnemiesInPosition();
    void makeWaveEnemy(const std::string& type, QPointF place);
    // Puts a foe made off the field's right edge into the wave, bound for `place`.
    void addWaveEnemy(Enemy* enemy, QPointF place);
    std::string randomEncountered(const std::string& withoutType) const;
};
