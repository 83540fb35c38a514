#include "Routine.h"

#include "Log.h"

#include <algorithm>

namespace engine {

namespace {

// Every owner in order of creation. An owner that goes leaves an empty slot, so that a step in
// progress sees that it is gone without touching it; the slots close up before the next step.
struct Registry
{
    std::vector<RoutineOwner*> order;
    std::size_t empty = 0;
    bool stepping = false;
    // The slot of the owner whose routines run now.
    std::size_t current = 0;

    void closeUp()
    {
        if (stepping || empty == 0) return;
        std::erase(order, nullptr);
        empty = 0;
    }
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
}

RoutineOwner::~RoutineOwner()
{
    auto& r = registry();
    if (auto slot = std::find(r.order.begin(), r.order.end(), this); slot != r.order.end()) {
        *slot = nullptr;
        ++r.empty;
    }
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
    if (routines_.empty()) return;
    auto& r = registry();
    const bool inStep = r.stepping;
    std::size_t slot = r.current;
    if (!inStep || slot >= r.order.size() || r.order[slot] != this) {
        r.closeUp();
        slot = static_cast<std::size_t>(std::find(r.order.begin(), r.order.end(), this) - r.order.begin());
        if (slot >= r.order.size()) return;
    }
    r.stepping = true;
    // A snapshot: routines started during this step first run on their own next wait.
    const auto snapshot = routines_;
    for (const auto& entry : snapshot) {
        if (entry->stopped) continue;
        bool finished = true;
        guarded(entry->name.empty() ? std::string_view("routine") : std::string_view(entry->name),
                [&] { finished = entry->routine.step(now); });
        if (r.order[slot] != this) break; // the owner went away inside its routine
        if (finished && !entry->stopped) {
            entry->stopped = true;
            std::erase(routines_, entry);
        }
    }
    r.stepping = inStep;
}

void RoutineOwner::stepAll(const detail::Now& now)
{
    auto& r = registry();
    r.closeUp();
    r.stepping = true;
    // Owners made during the step wait for the next one.
    const std::size_t count = r.order.size();
    for (std::size_t i = 0; i < count; ++i)
        if (RoutineOwner* owner = r.order[i]) {
            r.current = i;
            owner->stepRoutines(now);
        }
    r.stepping = false;
}

} // namespace engine
