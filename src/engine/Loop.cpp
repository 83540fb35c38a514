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
    // One that comes back (a pooled node taken up again) skips the passes it is known to leave.
    for (Pass* pass : {&updates_, &animations_, &lateUpdates_})
        if (!(b->emptyHooks_ & pass->hook)) pass->behaviours.push_back(b);
}

void Loop::remove(Behaviour* b)
{
    // The slot stays empty until the passes of the frame are over, so that a pass skips it.
    for (Pass* pass : {&updates_, &animations_, &lateUpdates_}) {
        auto slot = std::find(pass->behaviours.begin(), pass->behaviours.end(), b);
        if (slot == pass->behaviours.end()) continue;
        *slot = nullptr;
        ++pass->emptySlots;
    }
}

void Loop::closeUp(Pass& pass)
{
    if (passes_ > 0 || pass.emptySlots == 0) return;
    std::erase(pass.behaviours, nullptr);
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
    // Behaviours made during the pass wait for the next one; those that go leave an empty slot.
    std::vector<Behaviour*>& behaviours = pass.behaviours;
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        if (!b || !b->live_ || !b->started_) continue;
        try {
            hook(b);
        } catch (const std::exception& e) {
            // Named only when it fails: looking the name up for every hook costs a busy frame dearly.
            Log::exception(e, behaviours[i] == b ? b->metaObject()->className() : "behaviour");
        } catch (...) {
            Log::error("unknown exception", behaviours[i] == b ? b->metaObject()->className() : "behaviour");
        }
        // A behaviour whose hook is the empty one of its base leaves this pass for good: most have
        // no per-frame work, and visiting them all three times a frame costs a busy fight dearly.
        if (behaviours[i] == b && (b->emptyHooks_ & pass.hook)) {
            behaviours[i] = nullptr;
            ++pass.emptySlots;
        }
    }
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

} // namespace engine
