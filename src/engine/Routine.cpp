#include "Routine.h"

#include "Log.h"

#include <algorithm>

namespace engine {

namespace {

// The owners that have routines, in order of creation: a frame steps these alone, since most
// owners have none. An owner that goes or runs out of routines leaves an empty slot, so that a step
// in progress sees that it is gone without touching it; the slots close up before the next step.
struct Registry
{
    struct Slot
    {
        std::uint64_t order;
        RoutineOwner* owner;
    };
    std::vector<Slot> busy;
    // Owners made so far: the next one's place in the order of creation.
    std::uint64_t made = 0;
    std::size_t empty = 0;
    bool stepping = false;
    // The owner whose routines run now, or null once it has gone.
    const RoutineOwner* current = nullptr;

    // The first slot at or after `order` in the order of creation.
    std::vector<Slot>::iterator from(std::uint64_t order)
    {
        return std::lower_bound(busy.begin(), busy.end(), order,
                                [](const Slot& slot, std::uint64_t o) { return slot.order < o; });
    }

    void list(std::uint64_t order, RoutineOwner* owner)
    {
        auto after = std::upper_bound(busy.begin(), busy.end(), order,
                                      [](std::uint64_t o, const Slot& slot) { return o < slot.order; });
        busy.insert(after, {order, owner});
    }

    void unlist(std::uint64_t order, const RoutineOwner* owner)
    {
        for (auto slot = from(order); slot != busy.end() && slot->order == order; ++slot)
            if (slot->owner == owner) {
                slot->owner = nullptr;
                ++empty;
                return;
            }
    }

    void closeUp()
    {
        if (stepping || empty == 0) return;
        std::erase_if(busy, [](const Slot& slot) { return !slot.owner; });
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

RoutineOwner::RoutineOwner() : order_(registry().made++) {}

RoutineOwner::~RoutineOwner()
{
    auto& r = registry();
    if (listed_) r.unlist(order_, this);
    if (r.current == this) r.current = nullptr;
    for (auto& entry : routines_)
        entry->stopped = true;
}

RoutineOwner::Id RoutineOwner::start(Routine routine, std::string name)
{
    Id id = ++nextId_;
    if (routine.done()) return id; // finished before its first wait
    routines_.push_back(std::make_shared<Entry>(Entry{id, std::move(name), std::move(routine)}));
    if (!listed_) {
        listed_ = true;
        registry().list(order_, this);
    }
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
    auto& r = registry();
    // A snapshot: routines started during this step first run on their own next wait, and one that
    // is stopped while it runs lives until its step is over. It is kept in one buffer for every
    // owner, each owner's at its end, so that a busy frame makes no copy on the heap.
    static std::vector<std::shared_ptr<Entry>> snapshots;
    const std::size_t first = snapshots.size();
    snapshots.insert(snapshots.end(), routines_.begin(), routines_.end());
    const std::size_t last = snapshots.size();
    for (std::size_t i = first; i < last; ++i) {
        const std::shared_ptr<Entry>& entry = snapshots[i];
        if (entry->stopped) continue;
        bool finished = true;
        guarded(entry->name.empty() ? std::string_view("routine") : std::string_view(entry->name),
                [&] { finished = snapshots[i]->routine.step(now); });
        if (r.current != this) break; // the owner went away inside its routine
        if (finished && !snapshots[i]->stopped) {
            snapshots[i]->stopped = true;
            std::erase(routines_, snapshots[i]);
        }
    }
    snapshots.resize(first);
}

void RoutineOwner::stepAll(const detail::Now& now)
{
    auto& r = registry();
    r.closeUp();
    r.stepping = true;
    // Owners made during the step wait for the next one. One that starts its first routine during
    // the step joins it if it comes later in the order, as if every owner were visited in turn.
    const std::uint64_t madeBefore = r.made;
    std::uint64_t next = 0;
    for (;;) {
        auto slot = r.from(next);
        while (slot != r.busy.end() && !slot->owner)
            ++slot;
        if (slot == r.busy.end() || slot->order >= madeBefore) break;
        RoutineOwner* owner = slot->owner;
        next = slot->order + 1;
        r.current = owner;
        owner->stepRoutines(now);
        if (r.current == owner && owner->routines_.empty()) {
            owner->listed_ = false;
            r.unlist(owner->order_, owner);
        }
    }
    r.current = nullptr;
    r.stepping = false;
}

} // namespace engine
