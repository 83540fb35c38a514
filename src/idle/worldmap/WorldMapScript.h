#pragma once
// The world-map window: ten areas stacked from the first at the bottom, each of a hundred stages
// with ten path points, and in areas 2 to 10 one building each. Opening it asks the service for
// its count of the buildings and runs their tick until it closes. A tap on a building collects it
// or opens the upgrade popup; the first opening with something waiting offers the collect-all
// popup. The window's templates draw what `areas`, `upgrade` and `stack` hold. The upgrade popup's
// record and purchases are WorldMapUpgrade.cpp.

#include "Behaviour.h"
#include "Lifetime.h"
#include "Pressable.h"
#include "WorldMap.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <array>
#include <functional>
#include <map>
#include <string>

class WorldMapScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The item whose `areas` (a list, area 1 first), `upgrade` and `stack` (records, empty while
    // their popup is closed) the script fills.
    Q_PROPERTY(QQuickItem* view MEMBER view REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)

public:
    explicit WorldMapScript(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr int areaCount = 10;
    static constexpr int stagesPerArea = 100;
    static constexpr int pointsPerArea = 10;
    enum PathPointState
    {
        Upcoming = 0,
        Current = 1,
        Passed = 2,
        Invisible = 3
    };
    // Where area n's path point stands for the current stage; the first point of area 1 is where a
    // new player stands.
    static PathPointState pointState(int area, int point, int stage);
    // Whether area n is open: the first always, the others once unlocked past their first stage.
    static bool areaUnlocked(int area, int maxStage);
    // The picture of a building at its level: the plot before it is built.
    static QString buildingArt(int id, int level);
    // The area of a stage, counted from 0, on which the map opens.
    static int areaOfStage(int stage);
    // Draws the scenery of the stage's area and the areas beside it on a worker thread, as the
    // map's first frame would, which then finds it drawn.
    static void DrawSceneryAhead();
    // Whether the balance at hand pays the upgrade popup's build, upgrade or speed-up of a building,
    // as its tap weighs it; while the building's own is on its way, it was paid.
    static bool upgradeAffordable(int id);

    Q_INVOKABLE void tapBuilding(int id);
    Q_INVOKABLE void unlockArea(int area);
    // The upgrade popup's button: builds, upgrades or speeds up, as the popup shows.
    Q_INVOKABLE void confirmUpgrade();
    Q_INVOKABLE void closeUpgrade();
    Q_INVOKABLE void collectAll();
    Q_INVOKABLE void closeStack();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    void refresh();
    void paceEffects();
    // Calls one of the building template's effects: playCollect, playOngoing or playStars.
    void playEffect(int id, const char* effect);
    void collect(int id);
    void collected(int id);
    void openUpgrade(int id);
    QVariantMap buildingRecord(int id) const;
    QVariantMap upgradeRecord(int id) const;
    QVariantMap stackRecord() const;
    // Buys the building's next level, from the popup or again after a shortage was bought.
    void doUpgrade(int id);
    void shortage(const std::string& currency, double price, std::function<void()> retry);

    QQuickItem* view = nullptr;
    engine::Pressable* closeButton = nullptr;
    engine::Lifetime listener_;
    int upgradeId_ = 0;
    // Whether the open upgrade popup was drawn affordable.
    bool shownAffordable_ = false;
    bool stackShown_ = false;
    bool stackOffered_ = false;
    bool answered_ = false;
    std::array<int, rules::buildingCount + 1> effectTicks_{};
    // Frames since the map opened, up to the one in which it is built whole.
    static constexpr int framesBeforeComplete = 2;
    int framesOpen_ = framesBeforeComplete;
    std::map<std::string, int> played_;
};
