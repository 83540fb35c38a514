#include "Routine.h"

#include "Log.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

struct Registry
{
    std::vector<RoutineOwner*> order;
    std::unordered_set<RoutineOwner*> alive;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_) handle_.destroy();
}

bool Routine::ready(const detail::Now& now)
{
    auto& promise = handle_.promise();
    return std::visit(
        [&](auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, std::monostate>)
                return !now.endOfFrame;
            else if constexpr (std::is_same_v<W, detail::WaitGameTime>)
                return !now.endOfFrame && now.gameTime >= wait.until;
            else if constexpr (std::is_same_v<W, detail::WaitRealTime>)
                return !now.endOfFrame && now.realTime >= wait.until;
            else if constexpr (std::is_same_v<W, detail::WaitFrame>)
                return !now.endOfFrame && now.frame > wait.after;
            else if constexpr (std::is_same_v<W, detail::WaitEndOfFrame>)
                return now.endOfFrame && (now.frame > wait.frame || !wait.askedAtEnd);
            else if constexpr (std::is_same_v<W, detail::WaitCondition>)
                return !now.endOfFrame && wait.condition();
            else
                return promise.child && promise.child->step(now);
        },
        promise.wait);
}

bool Routine::step(const detail::Now& now)
{
    if (done()) return true;
    if (!ready(now)) return false;
    handle_.promise().wait = std::monostate{};
    handle_.resume();
    rethrowFailure();
    return handle_.done();
}

void Routine::rethrowFailure()
{
    if (auto failure = std::exchange(handle_.promise().failure, nullptr)) std::rethrow_exception(failure);
}

RoutineOwner::RoutineOwner()
{
    registry().order.push_back(this);
    registry().alive.insert(this);
}

RoutineOwner::~RoutineOwner()
{
    auto& r = registry();
    r.alive.erase(this);
    std::erase(r.order, this);
    for (auto& entry : routines_)
        entry->stopped = true;
}

RoutineOwner::Id RoutineOwner::start(Routine routine, std::string name)
{
    Id id = ++nextId_;
    if (routine.done()) return id; // finished before its first wait
    routines_.push_back(std::make_shared<Entry>(Entry{id, std::move(name), std::move(routine)}));
    return id;
}

void RoutineOwner::stop(Id id)
{
    std::erase_if(routines_, [&](const auto& e) {
        if (e->id != id) return false;
        e->stopped = true;
        return true;
    });
}

void RoutineOwner::stop(const std::string& name)
{
    std::erase_if(routines_, [&](const auto& e) {
        if (e->name != name) return false;
        e->stopped = true;
        return true;
    });
}

void RoutineOwner::stopRoutines()
{
    for (auto& entry : routines_)
        entry->stopped = true;
    routines_.clear();
}

bool RoutineOwner::running(const std::string& name) const
{
    return std::any_of(routines_.begin(), routines_.end(), [&](const auto& e) { return e->name == name; });
}

std::size_t RoutineOwner::routineCount() const
{
    return routines_.size();
}

namespace {

Routine repeat(double seconds, std::function<void()> tick)
{
    // Each tick is due a whole period after the last one was due, not after it ran, so the
    // frames' overshoot never adds up.
    double due = detail::now().gameTime + seconds;
    for (;;) {
        co_await Seconds{due - detail::now().gameTime};
        guarded("repeating timer", tick);
        due += seconds;
    }
}

Routine once(double seconds, std::function<void()> done)
{
    co_await Seconds{seconds};
    done();
}

Routine onceReal(double seconds, std::function<void()> done)
{
    co_await RealSeconds{seconds};
    done();
}

} // namespace

RoutineOwner::Id RoutineOwner::every(double seconds, std::function<void()> tick, std::string name)
{
    return start(repeat(seconds, std::move(tick)), std::move(name));
}

RoutineOwner::Id RoutineOwner::after(double seconds, std::function<void()> done, std::string name)
{
    return start(once(seconds, std::move(done)), std::move(name));
}

RoutineOwner::Id RoutineOwner::afterRealSeconds(double seconds, std::function<void()> done, std::string name)
{
    return start(onceReal(seconds, std::move(done)), std::move(name));
}

void RoutineOwner::stepRoutines(const detail::Now& now)
{
    // A snapshot: routines started during this step first run on their own next wait.
    const auto snapshot = routines_;
    for (const auto& entry : snapshot) {
        if (entry->stopped) continue;
        bool finished = true;
        guarded(entry->name.empty() ? "routine" : entry->name, [&] { finished = entry->routine.step(now); });
        if (!registry().alive.contains(this)) return; // the owner went away inside its routine
        if (finished && !entry->stopped) {
            entry->stopped = true;
            std::erase(routines_, entry);
        }
    }
}

void RoutineOwner::stepAll(const detail::Now& now)
{
    const auto owners = registry().order;
    for (RoutineOwner* owner : owners)
        if (registry().alive.contains(owner)) owner->stepRoutines(now);
}

} // namespace engine
