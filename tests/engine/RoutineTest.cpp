#include "Routine.h"
#include "Behaviour.h"
#include "Event.h"
#include "Log.h"
#include "Loop.h"
#include "Node.h"
#include "TestClock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

struct Owner : RoutineOwner
{};

Routine countSeconds(int& ticks, bool& cleaned)
{
    struct Guard
    {
        bool& flag;
        ~Guard() { flag = true; }
    } guard{cleaned};
    for (;;) {
        co_await Seconds{1.0};
        ++ticks;
    }
}

} // namespace

TEST(Routine, RunsAtOnceUpToItsFirstWait)
{
    Owner owner;
    int before = 0;
    owner.start([](int& n) -> Routine {
        ++n;
        co_await NextFrame{};
        ++n;
    }(before));
    EXPECT_EQ(before, 1);
    playFrames(1);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(owner.routineCount(), 0u);
}

TEST(Routine, EndsWithItsOwnerAndCleansUpItsLocals)
{
    int ticks = 0;
    bool cleaned = false;
    {
        auto owner = std::make_unique<Owner>();
        owner->start(countSeconds(ticks, cleaned));
        playSeconds(2.05);
        EXPECT_EQ(ticks, 2);
    }
    EXPECT_TRUE(cleaned);
    playSeconds(2);
    EXPECT_EQ(ticks, 2);
}

TEST(Routine, StopByNameAndNestedRoutines)
{
    Owner owner;
    int ticks = 0;
    bool cleaned = false;
    owner.start(countSeconds(ticks, cleaned), "count");
    owner.stop("count");
    EXPECT_TRUE(cleaned);

    std::vector<int> order;
    auto child = [](std::vector<int>& out) -> Routine {
        out.push_back(1);
        co_await Seconds{0.5};
        out.push_back(2);
    };
    owner.start([](std::vector<int>& out, auto makeChild) -> Routine {
        auto child = makeChild(out);
        co_await child;
        out.push_back(3);
    }(order, child));
    playSeconds(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Routine, AThrowingRoutineIsLoggedAndTheOthersGoOn)
{
    Owner owner;
    int errors = 0;
    Log::setHook([&](const LogEntry& e) { errors += e.type == LogType::Exception; });
    int ticks = 0;
    bool cleaned = false;
    owner.start([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("broken step");
    }());
    owner.start(countSeconds(ticks, cleaned));
    playSeconds(1.05);
    Log::setHook({});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(owner.routineCount(), 1u);
}

// Owners step in the order they were made, whichever of them have routines at the time: one that
// starts its first routine during a step joins that step if it was made after the owner stepping
// now, and waits for the next frame if it was made before; one made during the step waits too, and
// one that goes inside a routine of its own stops there.
TEST(Routine, OwnersStepInTheOrderTheyWereMadeAsTheyGainAndLoseRoutines)
{
    std::vector<std::string> steps;
    auto note = [&steps](std::string name) -> Routine {
        co_await Seconds{0};
        steps.push_back(std::move(name));
    };
    auto first = std::make_unique<Owner>();
    Owner second;
    Owner third;
    std::unique_ptr<Owner> late;
    second.start([](std::vector<std::string>& out, Owner& before, Owner& after, std::unique_ptr<Owner>& made,
                    auto& noteIn) -> Routine {
        co_await NextFrame{};
        out.push_back("second");
        before.start(noteIn("first"));
        after.start(noteIn("third"));
        made = std::make_unique<Owner>();
        made->start(noteIn("late"));
    }(steps, *first, third, late, note));
    playFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"second", "third"}));
    playFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"second", "third", "first", "late"}));

    // Run dry, the owners drop out of the step and come back with their next routine.
    steps.clear();
    third.start(note("third"));
    first->start([](std::unique_ptr<Owner>& self, std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        out.push_back("first");
        self.reset();
        out.push_back("gone");
    }(first, steps));
    first->start(note("never"));
    playFrames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "gone", "third"}));
    EXPECT_EQ(third.routineCount(), 0u);
}

TEST(Event, SnapshotOrderAndOwnership)
{
    Event<int> event;
    std::vector<int> heard;
    Lifetime first;
    auto second = std::make_unique<Lifetime>();
    event.connect(first, [&](int v) {
        heard.push_back(v);
        // Joins now, hears only the next one.
        event.connect(first, [&](int w) { heard.push_back(100 + w); });
    });
    event.connect(*second, [&](int v) { heard.push_back(10 + v); });
    event.emit(1);
    EXPECT_EQ(heard, (std::vector<int>{1, 11}));
    second.reset();
    heard.clear();
    event.emit(2);
    EXPECT_EQ(heard, (std::vector<int>{2, 102}));
}

TEST(Event, AThrowingListenerDoesNotStopTheOthers)
{
    Event<> event;
    Lifetime owner;
    int calls = 0;
    event.connect(owner, [] { throw std::runtime_error("listener failed"); });
    event.connect(owner, [&] { ++calls; });
    event.emit();
    EXPECT_EQ(calls, 1);
}

namespace {
Routine waitOnCondition(std::vector<int> data, int& count)
{
    auto drained = [data, &count] {
        ++count;
        return data.empty();
    };
    co_await Until{drained};
}
} // namespace

TEST(Routine, StoppingAWaitOnAConditionFreesItOnce)
{
    // A condition with a large capture, stopped while it is awaited: the sanitizer build catches
    // a double free here.
    Owner owner;
    std::vector<int> big(64, 7);
    int checks = 0;
    owner.start(waitOnCondition(big, checks), "waiting");
    playFrames(2);
    EXPECT_GT(checks, 0);
    owner.stop("waiting");
    EXPECT_EQ(owner.routineCount(), 0u);
}

// The battery saver draws thirty frames a second instead of sixty: each frame then steps twice the
// time, so the game's clock, and every wait on it, keeps to real time at either rate.
TEST(Routine, TheGamesClockKeepsRealTimeAtEitherFrameRate)
{
    for (const int rate : {60, 30}) {
        SCOPED_TRACE(rate);
        Owner owner;
        int ticks = 0;
        bool cleaned = false;
        owner.start(countSeconds(ticks, cleaned));
        const double start = Loop::instance().time();
        for (int frame = 0; frame < rate * 7 / 2; ++frame) {
            testClock().advance(1.0 / rate);
            Loop::instance().frame();
        }
        EXPECT_NEAR(Loop::instance().time() - start, 3.5, 1e-6);
        EXPECT_EQ(ticks, 3);
    }
}
