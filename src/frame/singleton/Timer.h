#pragma once
// The game's one-second clock. Chest, building, mission, eclipse and offer countdowns, the badges
// and the connection check all run on its tick, which counts the seconds since the clock started.
// It lives in the loading scene, because applying the account already subscribes to it, and its
// node is kept across scene loads; like every singleton it ends when the game quits or restarts,
// and the new clock counts from 1 again.
//
// Templates write it as GameClock, since Qt Quick has a Timer of its own.

#include "BaseSingleton.h"
#include "Event.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class Timer : public SINGLETON_BASE(Timer)
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GameClock)

public:
    explicit Timer(QObject* parent = nullptr) : BaseSingleton(parent) {}

private:
    // A listener may end the clock inside its own tick (a restart), so the event that is being
    // heard must outlive the clock until the tick is over.
    std::shared_ptr<engine::Event<int>> tickEvent_ = std::make_shared<engine::Event<int>>();

public:
    // Heard once a second of game time with the seconds counted so far; subscribe through
    // Timer::Instance. A listener added during a tick first hears the next one.
    engine::Event<int>& onTick = *tickEvent_;
    // Ticks so far; 0 when the clock is made.
    int seconds = 0;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine tick();
};
