#pragma once
// The game scene's root. It brings the game up in its fixed order once the loading scene lets it
// in, and it pauses, quits and restarts it: after more than 40 seconds away the game starts again
// from the loading scene, and a lost connection is retried once a second for 20 seconds before
// the same restart. It holds the party's crystals, perk points and free rerolls, and clamps the
// balances that the player spends.

#include "BaseSingleton.h"
#include "Event.h"
#include "Routine.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Enemy;
class Hero;
class PopupScript;
class Unit;
class ResourcePanelScript;
namespace engine {
class AudioSource;
}
Q_MOC_INCLUDE("AudioSource.h")
Q_MOC_INCLUDE("PopupScript.h")
Q_MOC_INCLUDE("ResourcePanelScript.h")

enum class Rarity;

class Main : public SINGLETON_BASE(Main)
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PopupScript* popupScript MEMBER popupScript REQUIRED)
    Q_PROPERTY(ResourcePanelScript* resourcePanel MEMBER resourcePanel REQUIRED)
    // The music: looped from the first frame at the music volume.
    Q_PROPERTY(engine::AudioSource* audioSource MEMBER audioSource)
    // The developer overlay of a preview build: the frames a second, or onGuiText when set.
    Q_PROPERTY(QQuickItem* frameCounter MEMBER frameCounter)

public:
    explicit Main(QObject* parent = nullptr) : BaseSingleton(parent) {}

    // Heard when the game quits or restarts: every singleton destroys itself here, so the scenes
    // that load next make fresh ones.
    static engine::Event<> onApplicationQuit;
    // Heard when the game goes to the background.
    static inline engine::Event<> onPause;
    // Heard when the game starts fighting.
    static inline engine::Event<> onReadyToStart;
    // The game is running: set by ReadyToStart and by coming back, cleared by pausing and quitting.
    static inline bool running = false;

    static constexpr std::array<std::string_view, 12> CrystalsIds{
        "crystal1a", "crystal1b", "crystal2a", "crystal2b", "crystal3a", "crystal3b",
        "crystal4a", "crystal4b", "crystal4c", "crystal4d", "crystal4e", "crystal4m"};
    // Every crystal starts each scene at this balance; crystals are kept on the client alone.
    static constexpr double InitialCrystalValue = 300.0;
    static constexpr int rarityCount = 6;
    using CrystalBalances = std::map<std::string, std::array<double, rarityCount>, std::less<>>;
    static const CrystalBalances& crystals() { return crystals_; }
    static void setCrystals(CrystalBalances crystals);
    static double GetCrystalAmount(std::string_view crystalId, int rarity);
    // Adds (or with a negative amount takes) crystals; a balance never goes below 0.
    static void AddCrystalAmount(std::string_view crystalId, int rarity, double amount);

    static double perkPoints() { return perkPoints_; }
    static void setPerkPoints(double points);
    // Free rune rerolls, kept as a preference so that won or bought ones survive a restart; every
    // start tops them up to the least.
    static constexpr double leastFreeRerolls = 5;
    static constexpr const char* freeRerollsKey = "FreeRerolls";
    static double freeRerolls();
    static void setFreeRerolls(double rerolls);
    // Points taken for a rune reroll that the service has still to store, and how many starts had
    // topped the points up by then.
    struct FreeRerollsSpent
    {
        double points = 0;
        std::size_t topUpsBefore = 0;
    };
    static FreeRerollsSpent spendFreeRerolls(double points);
    // Gives back the points of a reroll that the service refused, also after a start again has
    // taken away the screen that spent them. A top-up since the spend already made up for them as
    // far as it went, so only the rest comes back.
    static void giveBackFreeRerolls(const FreeRerollsSpent& spent);
    // A start's top-up to the least, remembered for the points still out when it came.
    static void topUpFreeRerolls();

    // The balances the player spends; a write below 0 stores 0.
    // G doubles gold and mana, S moves on a stage, H and E open every hero's or every enemy's page
    // of the library (again: as they were): a preview build's developer keys.
    static void OnDeveloperKey(int key);
    // The library's developer switches: every hero's tiers, or every enemy, shown as met.
    static void ShowAllHeroes();
    static void ShowAllEnemies();

    // The hero of the first party member whose node is named `name`, or none.
    static Hero* GetHero(const std::string& name);
    // Every hero of the party, in the order they came.
    static std::vector<Hero*> GetAllHeroes();
    // Makes a hero on the battlefield; the caller puts it where it belongs.
    static Hero* MakeHero(const std::string& type, int phase, int starLvl,
                          const std::vector<int>& skillLevels);
    static Hero* MakeHero(int type, int phase, int starLvl, const std::vector<int>& skillLevels);

    static double gold();
    static void setGold(double value);
    static double mana();
    static void setMana(double value);
    static int gem();
    static void setGem(int value);

    // Marks the game running and lets the battle fight.
    static void ReadyToStart();
    // Shows the no-connection popup and retries until the connection is back or it is time to
    // restart. A retry already under way is not doubled.
    void TryToFixConnection(std::function<void()> onReconnect = {});
    // The quit steps, then the loading scene, on the next frame.
    static void Restart();
    // The same restart, for the end of the tutorial; nothing in the game asks for it yet.
    static void RestartAfterTutorial() { Restart(); }
    // Shows the no-connection notice if the service has not answered within 0.75 seconds; stopping
    // the countdown hides the notice again. For a wait that may hang; nothing in the game starts it.
    void StartCountdownToNotResponding();
    void StopCountdownToNotResponding();
    // Leaves the game for good.
    static void QuitApplication();
    // The quit steps alone; the window's closing and every restart run them.
    static void QuitSteps();
    // What a scene leaves in the process (the party, the enemies, the roster, the bonuses, the
    // fight's state) forgotten, as a new process starts without it: part of the quit steps.
    static void ForgetSceneState();
    // Take every enemy, or every hero, off the field and forget them: the quit steps, and the
    // tutorial when it sets the field anew. Forgetting the heroes empties the roster too.
    static void DeleteAllEnemies();
    static void DeleteAllHeroes();

    // Follows the music slider; without a music player, nothing.
    void OnChangeMusicVolume(float volume);

    // A reconnect loop is running.
    bool reconnect = false;
    // The frame time, smoothed, for the developer overlay.
    double deltaTime = 0;
    // What the developer overlay shows in place of the frame rate; nothing in the game sets it.
    static inline std::string onGuiText;
    // The overlay's text: onGuiText, or else the frames a second that `deltaTime` makes.
    static QString overlayText(const std::string& guiText, double deltaTime);

    // Who stands on the battlefield: the party in roster order with Merlin first, and the enemies
    // in the order they came. The battle reaches them as Unit::playerHeroes and Enemy::enemies.
    static std::vector<QPointer<Unit>> playerHeroes;
    static std::vector<QPointer<Enemy>> enemies;

protected:
    int startOrder() const override;
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // The steps of the game scene's start: the music and its volume; the first words to the player
    // (a new one's device for analytics, a returning one's report of the time away); the rune
    // inventory from the account, with its probes.
    void startMusic();
    void greetPlayer(int tutorialStage);
    void startRunes();
    // The party from the account's hero records.
    static void makeParty(int tutorialStage);
    // The party as analytics describe it: each hero's name, tier and rank, and its skill slots.
    static void describeParty(const std::vector<Hero*>& heroes);
    void OnPause(bool paused);
    void goToBackground();
    void comeBack();
    void OnTick(int seconds);
    // The store is ready: its offers are built (the monthly card, the bundle, the gem packs).
    static void OnIAPInitialized();
    // An eclipse ended: the normal game goes on at `newStage`.
    static void OnFinishEclipse(int newStage);
    void OnBack();
    static bool connectionFine();
    engine::Routine Reconnect(std::function<void()> onReconnect);
    engine::Routine RestartWhenDelivered();
    engine::Routine PingTimer();
    engine::Routine CountdownToNotResponding();

    PopupScript* popupScript = nullptr;
    ResourcePanelScript* resourcePanel = nullptr;
    QPointer<engine::AudioSource> audioSource;
    QQuickItem* frameCounter = nullptr;

    static inline CrystalBalances crystals_;
    static inline double perkPoints_ = 0;
};
