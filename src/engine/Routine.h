#pragma once
// Timed routines as coroutines, so that a timed behaviour reads top to bottom:
//
//     Routine Banner::showFor(double seconds)
//     {
//         co_await Seconds{seconds};
//         auto faded = [this] { return banner->opacity() == 0; };
//         co_await Until{faded};
//         close();
//     }
//
// A routine runs at once up to its first wait. It belongs to a RoutineOwner (every behaviour is
// one) and ends with it; stopping it destroys its frame, so its locals clean up.

#include "Lifetime.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Routine;

// Waits of game time, which the time scale stretches and which stands still while game time does.
struct Seconds
{
    double seconds;
};
// Waits of real time.
struct RealSeconds
{
    double seconds;
};
// Resumes on the next frame.
struct NextFrame
{};
// Resumes at the end of this frame, after the animators and late updates.
struct EndOfFrame
{};
// Resumes on the first frame on which the condition holds (checked from the next frame on).
// Our compiler destroys the temporaries of a co_await expression a second time when a routine is
// stopped while it waits there. So nothing with a destructor may be made inside one: a condition
// is a named local (Until takes only those), Until itself holds a plain pointer that the awaiting
// routine takes over, and a child routine is awaited by name too.
struct Until
{
    template <class F>
    explicit Until(F& condition) : condition(new std::function<bool()>(condition))
    {}
    std::function<bool()>* condition;
};

namespace detail {
struct WaitGameTime
{
    double until;
};
struct WaitRealTime
{
    double until;
};
struct WaitFrame
{
    std::uint64_t after;
};
struct WaitEndOfFrame
{
    std::uint64_t frame;
    // Asked for while this frame's end was already running: that end is past, so the next one.
    bool askedAtEnd;
};
struct WaitCondition
{
    std::function<bool()> condition;
};
struct WaitChild
{};
using Wait = std::variant<std::monostate, WaitGameTime, WaitRealTime, WaitFrame, WaitEndOfFrame,
                          WaitCondition, WaitChild>;

// What the scheduler needs to know of the clock.
struct Now
{
    double gameTime;
    double realTime;
    std::uint64_t frame;
    bool endOfFrame;
};
Now now();
} // namespace detail

class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        detail::Wait wait;
        std::unique_ptr<Routine> child;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        auto await_transform(Seconds s);
        auto await_transform(RealSeconds s);
        auto await_transform(NextFrame);
        auto await_transform(EndOfFrame);
        auto await_transform(Until u);
        auto await_transform(Routine& child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }
    // Resumes when its wait is over; returns true once it has finished. A failure inside is
    // rethrown here, so the owner's scheduler can log it.
    bool step(const detail::Now& now);

private:
    explicit Routine(Handle h) : handle_(h) {}
    bool ready(const detail::Now& now);
    void rethrowFailure();

    Handle handle_;
};

namespace detail {
// The wait is already written into the promise; the awaiter itself holds nothing to destroy.
struct Suspend
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
struct SuspendOnChild
{
    Routine::promise_type* promise;
    bool await_ready() const noexcept { return !promise->child || promise->child->done(); }
    void await_suspend(std::coroutine_handle<>) { promise->wait = WaitChild{}; }
    void await_resume() { promise->child.reset(); }
};
} // namespace detail

inline auto Routine::promise_type::await_transform(Seconds s)
{
    wait = detail::WaitGameTime{detail::now().gameTime + s.seconds};
    return detail::Suspend{};
}
inline auto Routine::promise_type::await_transform(RealSeconds s)
{
    wait = detail::WaitRealTime{detail::now().realTime + s.seconds};
    return detail::Suspend{};
}
inline auto Routine::promise_type::await_transform(NextFrame)
{
    wait = detail::WaitFrame{detail::now().frame};
    return detail::Suspend{};
}
inline auto Routine::promise_type::await_transform(EndOfFrame)
{
    const auto n = detail::now();
    wait = detail::WaitEndOfFrame{n.frame, n.endOfFrame};
    return detail::Suspend{};
}
inline auto Routine::promise_type::await_transform(Until u)
{
    std::unique_ptr<std::function<bool()>> condition(u.condition);
    wait = detail::WaitCondition{std::move(*condition)};
    return detail::Suspend{};
}
inline auto Routine::promise_type::await_transform(Routine& c)
{
    child = std::make_unique<Routine>(std::move(c));
    return detail::SuspendOnChild{this};
}

// The owner of routines and timers. The engine steps every owner's routines once a frame; an owner
// that is destroyed takes its routines with it.
class RoutineOwner
{
public:
    using Id = std::uint64_t;

    RoutineOwner();
    virtual ~RoutineOwner();
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;

    // Keeps a routine running; a name lets it be stopped by name later.
    Id start(Routine routine, std::string name = {});
    void stop(Id id);
    void stop(const std::string& name);
    void stopRoutines();
    bool running(const std::string& name) const;
    std::size_t routineCount() const;

    // Calls `tick` every `seconds` of game time until stopped.
    Id every(double seconds, std::function<void()> tick, std::string name = {});
    // Calls `done` once after `seconds` of game time.
    Id after(double seconds, std::function<void()> done, std::string name = {});
    Id afterRealSeconds(double seconds, std::function<void()> done, std::string name = {});

    // Steps the routines whose wait is over of every owner that has any, in order of creation; the
    // engine calls it twice a frame.
    static void stepAll(const detail::Now& now);

private:
    void stepRoutines(const detail::Now& now);

    struct Entry
    {
        Id id;
        std::string name;
        Routine routine;
        bool stopped = false;
    };
    std::vector<std::shared_ptr<Entry>> routines_;
    Id nextId_ = 0;
    // Its place in the order of creation, and whether it is on the list of owners to step.
    std::uint64_t order_;
    bool listed_ = false;
};

} // namespace engine
