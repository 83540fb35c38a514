#pragma once
// The game's scenes: templates that fill the screen one at a time. A scene can be loaded in the
// background and held back once it is ready, then let in; the scene it replaces is destroyed,
// except for nodes marked persistent, which move over. Nothing in a held scene comes to life
// (no hook runs) until it is let in.

#include "Event.h"
#include "Lifetime.h"
#include "Routine.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQml/QQmlIncubator>
#include <QtQuick/QQuickItem>

#include <map>
#include <memory>

class QQmlEngine;
class QQmlComponent;
class QQmlIncubator;

namespace engine {

class SceneLoad
{
public:
    // 0 to 1; stops at 0.9 while activation is held back, as the loading bar expects.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowActivation() const { return allow_; }
    void setAllowActivation(bool allow) { allow_ = allow; }
    // The load failed (a broken template); the reason has been logged.
    bool failed() const { return failed_; }

private:
    friend class Scenes;
    float progress_ = 0;
    bool done_ = false;
    bool allow_ = true;
    bool failed_ = false;
};

class Scenes : private RoutineOwner
{
public:
    static Scenes& instance();

    // `host` is the item that scenes fill; `persistentHost` keeps nodes that survive a load.
    void setup(QQmlEngine* engine, QQuickItem* host, QQuickItem* persistentHost);
    void registerScene(int index, QUrl source);

    // Replaces the current scene at once.
    void load(int index);
    // Starts a background load; the scene replaces the current one once it is ready and allowed.
    std::shared_ptr<SceneLoad> loadInBackground(int index);

    QQuickItem* current() const { return current_; }
    int currentIndex() const { return currentIndex_; }
    QQuickItem* host() const { return host_; }
    // Destroys the current scene and any load under way; used when the window closes.
    void unload();
    // Drops the current scene, the persistent nodes and any load under way at once, with no hook
    // run: what a killed process leaves behind, so that a new start in this process begins clean.
    void abandon();

    Event<int> sceneLoaded;

    // A background load builds for a few milliseconds of each frame, so how many frames it takes
    // depends on the machine. On a simulated clock that must replay alike, it builds whole in the
    // frame after it starts.
    void setBuildWholeEachFrame(bool whole) { buildWhole_ = whole; }

private:
    Routine incubate(std::shared_ptr<SceneLoad> load, int index);
    QQmlComponent* component(int index);
    void activate(QQuickItem* root, int index);
    void keepPersistentNodes(QQuickItem* root);

    QQmlEngine* engine_ = nullptr;
    QPointer<QQuickItem> host_;
    QPointer<QQuickItem> persistentHost_;
    QPointer<QQuickItem> current_;
    int currentIndex_ = -1;
    bool buildWhole_ = false;
    std::map<int, QUrl> sources_;
    std::map<int, QQmlComponent*> components_;
    std::unique_ptr<QQmlIncubationController> incubation_;
};

} // namespace engine
