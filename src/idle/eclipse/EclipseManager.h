#pragma once
// The eclipse run: its own stage and wave, kept apart from the normal game's, the restart stage the
// player chose, the start that switches the battle and the head-up display into eclipse mode, and
// the finish that reports the run and brings the normal game back at the chosen stage.

#include "BaseSingleton.h"
#include "Event.h"
#include "EventResults.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <functional>
#include <string>

class EclipseManager : public SINGLETON_BASE(EclipseManager)
{
    Q_OBJECT
    QML_ELEMENT
    // The countdown text of the head-up display, which the battle writes.
    Q_PROPERTY(QQuickItem* countdownText MEMBER countdownText)
    // True while the head-up display is in eclipse mode: the countdown and the end button show,
    // the navigation bar and the world-map button do not.
    Q_PROPERTY(bool hud READ hud NOTIFY hudChanged)
    // The run is over and its finish waits for the service, or failed and waits for the end button.
    Q_PROPERTY(bool awaitingFinish READ awaitingFinish NOTIFY hudChanged)
    // What the camera's blur plays on as the eclipse comes: its `amount` and `zoom`.
    Q_PROPERTY(QQuickItem* cameraBlur MEMBER cameraBlur REQUIRED)

public:
    explicit EclipseManager(QObject* parent = nullptr) : BaseSingleton(parent) {}

    // The eclipse stage: the kept value, or while that is 0 the saved "EclipseStage" (default 1).
    static int stage();
    // Stores the stage, raises the highest eclipse stage, and saves both.
    static void setStage(int stage);
    static int maxStage();
    static void setMaxStage(int stage);
    // The eclipse run's wave, 1 to 5.
    static inline int wave = 1;
    // The normal stage the game goes on at after the running eclipse.
    static int newStage();
    static void setNewStage(int stage);
    // The run went past its last stage; it shows as cleared whole.
    static inline bool cleared = false;

    // Heard with the restart stage once a finish is confirmed.
    static inline engine::Event<int> onFinishEclipse;

    // Enters eclipse mode once the service has confirmed the start (the first argument is unused).
    void StartEclipse(int timeToFinish, int newStage);
    // Reports the run and, once the service has it, leaves eclipse mode, opens the claim popup and
    // runs onSuccess. A second call while one is out is ignored; a failed one can be sent again.
    static void FinishEclipse(std::function<void()> onSuccess, std::function<void()> onFail);
    static bool finishing() { return finishing_; }

    // The best chest, rune and crystal a run may bring.
    static std::string GetPossibleChestRarity();
    static std::string GetPossibleRuneRarity();
    static std::string GetPossibleCrystalRarity();

    // Switches the head-up display between normal and eclipse mode and closes the panels.
    void ToggleEclipseUI();
    bool hud() const { return hud_; }
    bool awaitingFinish() const { return awaitingFinish_; }
    // Marks a run that ended without its finish taken, so that the end button sends it again.
    void setAwaitingFinish(bool waiting);
    // The end button's confirmation: the run ends at the next second, or, when its finish failed,
    // the finish is sent again now.
    Q_INVOKABLE void OnEndEclipseConfirm();

    // Belongs to a run started before the last restart: its claim does not count towards the level.
    bool interrupted = true;
    // The last finish answer, which the claim popup grants.
    EclipseRewardData rewards;

Q_SIGNALS:
    void hudChanged();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static void applyFinish(const EclipseRewardData& reward);
    // The camera clip of the eclipse's coming: the field blurs and the camera pushes in, the dark
    // backdrop comes up under the blur with the banner, and the view clears again.
    engine::Routine playCameraBlur(double zoom);
    static void sendEclipseEvent(const char* action, const char* endCondition);

    QQuickItem* countdownText = nullptr;
    QQuickItem* cameraBlur = nullptr;
    bool hud_ = false;
    bool awaitingFinish_ = false;
    static inline int stage_ = 0;
    static inline bool finishing_ = false;
};
