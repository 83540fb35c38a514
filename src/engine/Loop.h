#pragma once
// The frame. One Loop drives the game: it keeps game and real time, and runs each frame in this
// order: posted callbacks (service answers among them), first-frame hooks, updates, routines and
// timers, animators with their key-frame events, late updates, end-of-frame routines and listeners,
// and last the destruction of whatever was destroyed during the frame.

#include "Event.h"
#include "Lifetime.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

class QQmlEngine;

namespace engine {

class Behaviour;
class Clocks;

class Loop
{
public:
    static Loop& instance();

    // Runs one frame. The real time step comes from the installed clocks.
    void frame();

    double time() const { return gameTime_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return realDelta_; }
    double realtimeSinceStartup() const;
    std::uint64_t frameCount() const { return frame_; }
    // Whether the end-of-frame step is running now.
    bool inEndOfFrame() const { return inEndOfFrame_; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    // Frames a second that the game asks for: 60, or 30 to save the battery.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps);
    Event<int> targetFrameRateChanged;

    // Runs `callback` at the start of the next frame, never inside the call.
    void post(std::function<void()> callback);
    void post(const Lifetime& owner, std::function<void()> callback);

    // Destroys an object and its tree at the end of this frame.
    void destroyLater(QObject* object);
    // Destroys it now, running every behaviour's disable and destroy hooks first.
    void destroyNow(QObject* object);
    void flushDestruction();

    // Creations inside a background scene load wait until the scene is let in.
    void holdCreations(bool hold) { holding_ = hold; }
    bool holdingCreations() const { return holding_; }
    // Brings to life every held behaviour of a tree that has just been let in.
    void wakeTree(QObject* root);

    // Heard at the start of every frame, before the posted callbacks: input collects its touches.
    Event<> beginFrame;
    // Heard at the end of every frame, after the late updates: preferences are written here.
    Event<> endOfFrame;
    // The application goes to the background (true) or comes back (false).
    Event<bool> applicationPaused;
    // The application is about to quit; heard once.
    Event<> applicationQuitting;
    // The back key (Escape on a desktop).
    Event<> backPressed;
    // Any other key of a hardware keyboard, by its Qt key code.
    Event<int> keyPressed;

    // The QML engine that templates are made with.
    void setQmlEngine(QQmlEngine* engine) { qmlEngine_ = engine; }
    QQmlEngine* qmlEngine() const { return qmlEngine_; }

    // Forgets every behaviour and posted callback; used between test cases.
    void resetForTests();
    // The game's time and frame count back to nothing, read from the clock as it now stands, as
    // at the process's start: for playtest's pictures, each of which starts on the clocks' first
    // moment, as a new process would.
    void restartClock();

private:
    friend class Behaviour;
    Loop();
    // A behaviour joins the loop once it is made, and takes the turn that orders its hooks.
    void add(Behaviour* b);
    void remove(Behaviour* b);
    // A behaviour is in the passes only while it is live and started: most of the game's rest
    // hidden (pooled figures, sprites, numbers), and a frame should not look at each of them three
    // times. One that wakes comes back at its turn, even in the middle of a pass.
    void setAwake(Behaviour* b, bool awake);
    void queueStart(Behaviour* b);
    void runPosted();
    void runStarts();
    // A behaviour's place in a pass; the turn stays when the behaviour leaves it empty.
    struct Slot
    {
        Behaviour* behaviour;
        std::uint64_t turn;
    };
    // One of the three hooks that run every frame, with the awake behaviours it may still call,
    // in the order of their turns.
    struct Pass
    {
        std::uint8_t hook;
        std::vector<Slot> slots;
        std::size_t emptySlots = 0;
        // The slot being called while the pass runs, kept on it as behaviours wake before it.
        std::size_t cursor = 0;
        bool running = false;
    };
    void join(Pass& pass, Behaviour* b);
    void leave(Pass& pass, Behaviour* b);
    template <class Hook>
    void eachLive(Pass& pass, Hook hook);
    // Closes the empty slots of behaviours that went, unless a pass is under way.
    void closeUp(Pass& pass);

    double startMonotonic_ = 0;
    double lastMonotonic_ = 0;
    double gameTime_ = 0;
    double deltaTime_ = 0;
    double realDelta_ = 0;
    double timeScale_ = 1;
    std::uint64_t frame_ = 0;
    int targetFrameRate_ = 60;
    bool holding_ = false;
    bool inEndOfFrame_ = false;
    QQmlEngine* qmlEngine_ = nullptr;

    Pass updates_;
    Pass animations_;
    Pass lateUpdates_;
    int passes_ = 0;
    std::uint64_t turns_ = 0;
    std::vector<QPointer<Behaviour>> starts_;
    std::vector<QPointer<Behaviour>> held_;
    struct Posted
    {
        std::weak_ptr<void> owner;
        bool owned;
        std::function<void()> callback;
    };
    std::vector<Posted> posted_;
    std::vector<QPointer<QObject>> doomed_;
};

} // namespace engine
