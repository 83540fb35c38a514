#include "Loop.h"

#include "Behaviour.h"
#include "Clocks.h"
#include "Log.h"
#include "Routine.h"

#include <QtQuick/QQuickItem>

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace engine {

namespace {
// A long stall (a breakpoint, a slow load) must not turn into one huge step of game time.
constexpr double maximumDeltaTime = 1.0 / 3.0;
} // namespace

namespace detail {
Now now()
{
    const Loop& loop = Loop::instance();
    return {loop.time(), loop.realtimeSinceStartup(), loop.frameCount(), loop.inEndOfFrame()};
}
} // namespace detail

Loop& Loop::instance()
{
    static Loop loop;
    return loop;
}

Loop::Loop()
    : updates_{Behaviour::updateHook, {}}, animations_{Behaviour::animateHook, {}},
      lateUpdates_{Behaviour::lateUpdateHook, {}}
{
    startMonotonic_ = Clocks::current().monotonicSeconds();
    lastMonotonic_ = startMonotonic_;
}

double Loop::realtimeSinceStartup() const
{
    return Clocks::current().monotonicSeconds() - startMonotonic_;
}

void Loop::setTargetFrameRate(int fps)
{
    if (fps <= 0 || fps == targetFrameRate_) return;
    targetFrameRate_ = fps;
    targetFrameRateChanged.emit(fps);
}

void Loop::post(std::function<void()> callback)
{
    posted_.push_back({{}, false, std::move(callback)});
}

void Loop::post(const Lifetime& owner, std::function<void()> callback)
{
    posted_.push_back({owner.watch(), true, std::move(callback)});
}

void Loop::add(Behaviour* b)
{
    b->turn_ = ++turns_;
}

void Loop::remove(Behaviour* b)
{
    setAwake(b, false);
}

void Loop::setAwake(Behaviour* b, bool awake)
{
    if (b->awake_ == awake) return;
    b->awake_ = awake;
    for (Pass* pass : {&updates_, &animations_, &lateUpdates_}) {
        if (!awake)
            leave(*pass, b);
        else if (!(b->emptyHooks_ & pass->hook)) // one known to have nothing to do there stays out
            join(*pass, b);
    }
}

void Loop::join(Pass& pass, Behaviour* b)
{
    // Before any slot of the same turn: one that left in this pass and comes back is not called
    // twice in it.
    const auto at = std::lower_bound(pass.slots.begin(), pass.slots.end(), b->turn_,
                                     [](const Slot& slot, std::uint64_t turn) { return slot.turn < turn; });
    const auto index = static_cast<std::size_t>(at - pass.slots.begin());
    pass.slots.insert(at, {b, b->turn_});
    // Its turn has gone by in this pass: it waits for the next, as the pass goes on where it was.
    if (pass.running && index <= pass.cursor) ++pass.cursor;
}

void Loop::leave(Pass& pass, Behaviour* b)
{
    // The slot stays empty until the passes of the frame are over, so that a pass skips it.
    const auto slot =
        std::find_if(pass.slots.begin(), pass.slots.end(), [b](const Slot& s) { return s.behaviour == b; });
    if (slot == pass.slots.end()) return;
    slot->behaviour = nullptr;
    ++pass.emptySlots;
}

void Loop::closeUp(Pass& pass)
{
    if (passes_ > 0 || pass.emptySlots == 0) return;
    std::erase_if(pass.slots, [](const Slot& slot) { return !slot.behaviour; });
    pass.emptySlots = 0;
}

void Loop::queueStart(Behaviour* b)
{
    starts_.emplace_back(b);
}

void Loop::frame()
{
    const double monotonic = Clocks::current().monotonicSeconds();
    realDelta_ = std::clamp(monotonic - lastMonotonic_, 0.0, maximumDeltaTime);
    lastMonotonic_ = monotonic;
    deltaTime_ = realDelta_ * timeScale_;
    gameTime_ += deltaTime_;
    ++frame_;

    beginFrame.emit();
    runPosted();
    runStarts();
    eachLive(updates_, [](Behaviour* b) { b->onUpdate(); });
    RoutineOwner::stepAll(detail::now());
    eachLive(animations_, [](Behaviour* b) { b->onAnimate(); });
    eachLive(lateUpdates_, [](Behaviour* b) { b->onLateUpdate(); });
    inEndOfFrame_ = true;
    RoutineOwner::stepAll(detail::now());
    endOfFrame.emit();
    inEndOfFrame_ = false;
    flushDestruction();
}

void Loop::runPosted()
{
    auto batch = std::move(posted_);
    posted_.clear();
    for (auto& p : batch) {
        if (p.owned && p.owner.expired()) continue;
        guarded("posted callback", p.callback);
    }
}

void Loop::runStarts()
{
    auto batch = std::move(starts_);
    starts_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
        return (a ? a->startOrder() : 0) < (b ? b->startOrder() : 0);
    });
    for (auto& b : batch)
        if (b && b->registered_) b->runStart();
}

template <class Hook>
void Loop::eachLive(Pass& pass, Hook hook)
{
    closeUp(pass);
    ++passes_;
    pass.running = true;
    // Behaviours made during the pass wait for the next one; those that go leave an empty slot.
    const std::uint64_t lastTurn = turns_;
    for (pass.cursor = 0; pass.cursor < pass.slots.size(); ++pass.cursor) {
        const Slot slot = pass.slots[pass.cursor];
        if (slot.turn > lastTurn) break;
        Behaviour* b = slot.behaviour;
        if (!b) continue;
        try {
            hook(b);
        } catch (const std::exception& e) {
            // Named only when it fails: looking the name up for every hook costs a busy frame dearly.
            Log::exception(e, pass.slots[pass.cursor].behaviour == b ? b->metaObject()->className()
                                                                     : "behaviour");
        } catch (...) {
            Log::error("unknown exception",
                       pass.slots[pass.cursor].behaviour == b ? b->metaObject()->className() : "behaviour");
        }
        // A behaviour whose hook is the empty one of its base leaves this pass for good: most have
        // no per-frame work, and visiting them all three times a frame costs a busy fight dearly.
        Slot& now = pass.slots[pass.cursor];
        if (now.behaviour == b && (b->emptyHooks_ & pass.hook)) {
            now.behaviour = nullptr;
            ++pass.emptySlots;
        }
    }
    pass.running = false;
    --passes_;
}

void Loop::destroyLater(QObject* object)
{
    if (object) doomed_.emplace_back(object);
}

namespace {

// Every behaviour in the tree under `root`, parents before children, in tree order.
void collectBehaviours(QObject* root, std::vector<Behaviour*>& out, std::unordered_set<QObject*>& seen)
{
    if (!root || !seen.insert(root).second) return;
    if (auto* b = qobject_cast<Behaviour*>(root)) out.push_back(b);
    for (QObject* child : root->children())
        collectBehaviours(child, out, seen);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            collectBehaviours(child, out, seen);
}

} // namespace

void Loop::destroyNow(QObject* object)
{
    if (!object) return;
    QPointer<QObject> guard(object);
    std::vector<Behaviour*> behaviours;
    std::unordered_set<QObject*> seen;
    collectBehaviours(object, behaviours, seen);
    // A teardown may end others of the tree itself.
    std::vector<QPointer<Behaviour>> tree(behaviours.begin(), behaviours.end());
    for (const auto& b : tree)
        if (b && b->registered_) b->teardown();
    if (!guard) return;
    if (auto* item = qobject_cast<QQuickItem*>(object)) item->setParentItem(nullptr);
    delete object;
}

void Loop::flushDestruction()
{
    while (!doomed_.empty()) {
        auto batch = std::move(doomed_);
        doomed_.clear();
        for (auto& object : batch)
            if (object) destroyNow(object);
    }
}

void Loop::wakeTree(QObject* root)
{
    std::vector<Behaviour*> behaviours;
    std::unordered_set<QObject*> seen;
    collectBehaviours(root, behaviours, seen);
    for (Behaviour* b : behaviours) {
        if (!b->dormant_) continue;
        std::erase(held_, b);
        b->wake();
    }
}

void Loop::resetForTests()
{
    posted_.clear();
    starts_.clear();
    held_.clear();
    doomed_.clear();
    holding_ = false;
    timeScale_ = 1;
}

void Loop::restartClock()
{
    startMonotonic_ = Clocks::current().monotonicSeconds();
    lastMonotonic_ = startMonotonic_;
    gameTime_ = 0;
    deltaTime_ = 0;
    realDelta_ = 0;
    frame_ = 0;
}

} // namespace engine
