/*
 * Checks how a singleton behaviour registers and clears its static Instance, then how the game's
 * one-second clock, reached the same way, ticks. Nodes are made by hand without QML, and simulated
 * frames drive the clock. Main::onApplicationQuit is the restart signal: it destroys the instances
 * during the emit itself, even when a tick is what raised it.
 */
#include "BaseSingleton.h"
#include "Loop.h"
#include "Main.h"
#include "Node.h"
#include "SceneFixture.h"
#include "TestClock.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Behaviour;
using engine::Loop;
using engine::Node;

namespace {

// A type of its own has an Instance of its own, so these tests leave the game's managers alone.
class Manager : public BaseSingleton<Manager>
{};

// Both pointers turn null when their object is destroyed, so a test can ask whether it still
// lives.
struct Made
{
    QPointer<Node> node;
    QPointer<Manager> manager;
};

// The node has no parent and is not listed in the fixture's roots, so each test has to see to its
// destruction.
Made makeManager()
{
    auto* node = new Node;
    return {node, Behaviour::attach<Manager>(node)};
}

} // namespace

class SingletonTest : public SceneFixture
{};

TEST_F(SingletonTest, TheLastMadeWinsAndDestroyingEitherEmptiesIt)
{
    for (bool destroyOlder : {true, false}) {
        Made first = makeManager();
        EXPECT_EQ(Manager::Instance, first.manager);
        Made second = makeManager();
        EXPECT_EQ(Manager::Instance, second.manager);

        Made& doomed = destroyOlder ? first : second;
        Made& kept = destroyOlder ? second : first;
        Loop::instance().destroyNow(doomed.node);
        // Destroying the older one empties Instance too, although it pointed at the newer, which
        // is still alive. The next manager made fills it again.
        EXPECT_EQ(Manager::Instance, nullptr) << (destroyOlder ? "older" : "newer");
        ASSERT_TRUE(kept.manager);
        Loop::instance().destroyNow(kept.node);
    }
}

TEST_F(SingletonTest, QuittingEndsEveryInstanceAtOnce)
{
    Made first = makeManager();
    Made second = makeManager();
    Main::onApplicationQuit.emit();
    // Gone before anything the restart loads can register a successor.
    EXPECT_FALSE(first.node);
    EXPECT_FALSE(second.node);
    EXPECT_EQ(Manager::Instance, nullptr);

    Made next = makeManager();
    EXPECT_EQ(Manager::Instance, next.manager);
    Loop::instance().destroyNow(next.node);
}

class ClockTest : public SceneFixture
{
protected:
    Timer* makeClock()
    {
        auto* node = new Node;
        // Lets TearDown destroy the clock. If a test has already ended it, the stored pointer is
        // null and is skipped.
        roots.emplace_back(node);
        return Behaviour::attach<Timer>(node);
    }

    engine::Lifetime listeners;
};

TEST_F(ClockTest, FirstTickComesASecondAfterTheFirstFrameAndCarriesOne)
{
    Timer* clock = makeClock();
    EXPECT_TRUE(qobject_cast<Node*>(clock->node())->persistent());
    std::vector<int> heard;
    Timer::Instance->onTick.connect(listeners, [&](int s) { heard.push_back(s); });
    // Time counts from this first frame: 0.95 s later no tick is due, and at 1.05 s exactly one
    // is.
    playFrames(1);
    playSeconds(0.95);
    EXPECT_TRUE(heard.empty());
    playSeconds(0.1);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(clock->seconds, 1);
}

TEST_F(ClockTest, KeepsTimeOverManySeconds)
{
    Timer* clock = makeClock();
    playFrames(1);
    // Each frame ends a hair after its second; those hairs must not add up to a late clock.
    playSeconds(100.1);
    // The slack is 0.1 s over 100 ticks, so losing more than 1 ms a tick on average would leave
    // the count at 99.
    EXPECT_EQ(clock->seconds, 100);
}

TEST_F(ClockTest, AListenerAddedDuringATickHearsTheNextOne)
{
    makeClock();
    std::vector<int> late;
    bool joined = false;
    Timer::Instance->onTick.connect(listeners, [&](int) {
        // Without this guard every tick would add one more listener.
        if (joined) return;
        joined = true;
        Timer::Instance->onTick.connect(listeners, [&](int s) { late.push_back(s); });
    });
    playFrames(1);
    playSeconds(2.05);
    // The listener joined during tick 1 and must not hear that one.
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST_F(ClockTest, ARestartFromInsideATickLeavesOnlyTheNewClock)
{
    makeClock();
    std::vector<int> oldHeard;
    Timer::Instance->onTick.connect(listeners, [&](int s) {
        oldHeard.push_back(s);
        // The connection check gives up and restarts the game in the middle of the tick.
        if (s == 2) Main::onApplicationQuit.emit();
    });
    playFrames(1);
    playSeconds(2.05);
    // The clock was destroyed while its own signal was still calling listeners, and that call has
    // to finish cleanly.
    EXPECT_EQ(Timer::Instance, nullptr);

    Timer* next = makeClock();
    EXPECT_EQ(Timer::Instance, next);
    std::vector<int> newHeard;
    Timer::Instance->onTick.connect(listeners, [&](int s) { newHeard.push_back(s); });
    playFrames(1);
    playSeconds(2.05);
    // The old listener gained nothing while the new clock ran, and the new clock counts from 1
    // again.
    EXPECT_EQ(oldHeard, (std::vector<int>{1, 2}));
    EXPECT_EQ(newHeard, (std::vector<int>{1, 2}));
    EXPECT_TRUE(logged.empty());
}
