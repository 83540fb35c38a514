#pragma once
// The base of the scene components of which the game has one at a time: the clock, the sound
// player, the shop and the other managers. The instance is reachable through `Instance` from its
// creation until its destruction, and it destroys its whole node when the game quits or
// restarts, so every restart ends every singleton and the reloaded scenes make new ones.
//
// The last one created wins, and destroying any instance, the current one or an older one,
// empties `Instance`. A derived class that extends onCreate or onDestroy runs the base step too.

#include "Behaviour.h"
#include "Loop.h"
#include "Main.h"

#include <QtCore/QPointer>

// A singleton names its base as `public SINGLETON_BASE(Timer)`. The template adds no meta-object of
// its own, so moc is shown the engine's Behaviour in its place: QML's type tools cannot follow a
// template's name, and would take the singleton for no object at all.
#ifdef Q_MOC_RUN
#define SINGLETON_BASE(T) engine::Behaviour
#else
#define SINGLETON_BASE(T) BaseSingleton<T>
#endif

template <class T>
class BaseSingleton : public engine::Behaviour
{
public:
    // The current instance, or none.
    static inline QPointer<T> Instance;

    // Destroys this singleton's node at once, so that it is gone before the scene loaded after a
    // restart makes its successor. Each instance ends itself: an older one that was replaced but
    // not destroyed must not live on past the restart either.
    virtual void OnQuit()
    {
        QObject* doomed = node() ? static_cast<QObject*>(node()) : static_cast<QObject*>(this);
        engine::Loop::instance().destroyNow(doomed);
    }

protected:
    explicit BaseSingleton(QObject* parent = nullptr) : Behaviour(parent) {}

    void onCreate() override
    {
        Instance = static_cast<T*>(this);
        Main::onApplicationQuit.connect(lifetime(), [this] { OnQuit(); });
    }

    void onDestroy() override
    {
        Instance = nullptr;
        Main::onApplicationQuit.disconnect(lifetime());
    }
};
