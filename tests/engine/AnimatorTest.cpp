/*
 * Plays animators on a stepped clock and checks which states they reach and which events and hooks
 * they fire. A rig builds a controller from JSON text and attaches an animator to a node; a test
 * connects handlers, sets parameters or plays a state, lets frames pass, and compares the state or
 * a record of calls with what it expects. The loop, the log hook and the pause are shared by the
 * tests, so whatever a test changes there is put back before it ends.
 */
#include "Animator.h"
#include "AnimationLibrary.h"
#include "Log.h"
#include "Loop.h"
#include "Node.h"
#include "Pause.h"
#include "TestClock.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The fight's machine, much as the units use it: an idle loop, a dispatcher that a state
// behaviour resolves into one of the attacks, and a cast that a trigger allows.
constexpr const char* fighter = R"({
  "parameters": { "attack": ["bool", false], "idling": ["bool", false], "attackType": ["int", 0],
                  "attackRate": ["float", 1], "canCast": ["trigger"] },
  "entry": "Idle",
  "states": {
    "Idle":       { "clip": { "length": 1, "tracks": { "body": { "y": [[0, 0], [0.5, 2, "ease"], [1, 0]] } } },
                    "loop": true },
    "Dispatcher": { "clip": null },
    "Attack 1":   { "clip": { "length": 0.5, "events": [[0.3, "dealDamage"]] }, "speedParameter": "attackRate" },
    "Attack 2":   { "clip": { "length": 0.5, "events": [[0.3, "dealDamage"]] }, "speedParameter": "attackRate" },
    "Crit":       { "clip": { "length": 0.6, "events": [[0.4, "dealCritDamage"]] } },
    "Cast":       { "clip": { "length": 0.8, "events": [[0.5, "fireProjectile", 2]] } },
    "Guard":      { "clip": null },
    "Fast":       { "clip": null },
    "Slow":       { "clip": null },
    "Low":        { "clip": null },
    "Other":      { "clip": null }
  },
  "transitions": [
    { "from": "any", "to": "Cast", "when": [["canCast"]] },
    { "from": "Dispatcher", "to": "Attack 1", "when": [["attackType", "==", 1]] },
    { "from": "Dispatcher", "to": "Attack 2", "when": [["attackType", "==", 2]] },
    { "from": "Dispatcher", "to": "Crit", "when": [["attackType", "==", 3]] },
    { "from": "Attack 1", "to": "Idle", "exitTime": 1 },
    { "from": "Attack 2", "to": "Idle", "exitTime": 1 },
    { "from": "Crit", "to": "Idle", "exitTime": 1 },
    { "from": "Cast", "to": "Idle", "exitTime": 1 },
    { "from": "Idle", "to": "Guard", "when": [["attack", true], ["idling", false]] },
    { "from": "Idle", "to": "Fast", "when": [["attackRate", ">", 1.5]] },
    { "from": "Idle", "to": "Slow", "when": [["attackRate", "<", 0.5]] },
    { "from": "Idle", "to": "Low", "when": [["attackType", "<", 0]] },
    { "from": "Idle", "to": "Other", "when": [["attackType", ">", 10], ["attackType", "!=", 12]] }
  ]
})";

// The clip lookup throws, so a controller used here has to write its clips inside its states; a
// clip given by name fails at load. The lambda spells out its return type because its body returns
// nothing from which one could be deduced.
std::shared_ptr<const AnimatorController> controller(const std::string& json, const std::string& name)
{
    return AnimationLibrary::parseController(json, name,
                                             [](const std::string& clip) -> std::shared_ptr<const Clip> {
                                                 throw std::runtime_error("no clip " + clip);
                                             });
}

// An animator on a node of its own, brought to life by the loop as a template's would be.
struct Rigged
{
    // The node is made by its member initialiser before this body runs, so there is something to
    // attach to. The name becomes part of the names of the clips written inline, as in
    // "unhandled/Cast".
    explicit Rigged(const std::string& json = fighter, const std::string& name = "test")
    {
        animator = Behaviour::attach<Animator>(root);
        animator->setController(controller(json, name));
    }
    // Destroys the node at once when the test's scope ends, so the rig takes no part in the frames
    // of later tests.
    ~Rigged() { Loop::instance().destroyNow(root); }

    Node* root = new Node;
    Animator* animator;
};

// Counts logged exceptions and keeps error messages while it lives. The hook holds a pointer to
// this object, so the destructor has to clear it. Tests declare it before their rigs, so it is
// destroyed after them and hears what they log to the last.
struct LogCount
{
    LogCount()
    {
        Log::setHook([this](const LogEntry& e) {
            if (e.type == LogType::Exception) ++exceptions;
            if (e.type == LogType::Error) errors.push_back(e.message);
        });
    }
    ~LogCount() { Log::setHook({}); }
    int exceptions = 0;
    std::vector<std::string> errors;
};

// A looping or one-shot clip with events at its start, inside and at its very end.
std::string eventClip(double length, bool loop)
{
    // Doubled braces come out as single ones. With a length of 0.7 the events fall at 0, 0.259 and
    // 0.7, so the last lies exactly on the clip's end, where a loop also begins again.
    return fmt::format(R"({{ "entry": "Swing", "states": {{ "Swing": {{ "loop": {}, "clip": {{ "length": {},
               "events": [[0, "start"], [{}, "hit", 7], [{}, "end"]] }} }} }} }})",
                       loop, length, length * 0.37, length);
}

} // namespace

// Speed multiplies the clip's time, and length is in seconds of the clip at speed 1.
struct EventCase
{
    double speed;
    double length;
    bool loop;
};

class KeyFrameEvents : public ::testing::TestWithParam<EventCase>
{};

// Every event fires once each time the clip's time passes it, in order, whatever the speed, and
// however many loops one frame crosses.
TEST_P(KeyFrameEvents, FireExactlyOnceEachTimeTheClipPassesThem)
{
    const EventCase c = GetParam();
    Rigged rig(eventClip(c.length, c.loop));
    rig.animator->setSpeed(c.speed);
    std::vector<std::string> heard;
    // Connected before the first frame is played, so the event at time 0 is heard too.
    for (const char* name : {"start", "hit", "end"})
        rig.animator->on(name, rig.animator->lifetime(), [&](const AnimationEvent& e) {
            heard.push_back(e.name());
            if (e.name() == "hit") {
                EXPECT_EQ(e.intArgument(), 7);
            }
        });

    constexpr int frames = 600;
    playFrames(frames);

    // What the clip's time passed: each event once a loop, up to the time played, loop by loop.
    const double played = frames / 60.0 * c.speed;
    const double times[] = {0, c.length * 0.37, c.length};
    const char* names[] = {"start", "hit", "end"};
    std::vector<std::string> expected;
    // Counts the loop that is still running as well; the test against the time played drops the
    // events it has not reached. At speed 3 and length 0.7 that is 43 loops: the last starts at
    // 29.4, its hit at 29.659 counts and its end at 30.1 does not, which leaves 128 events.
    const int loops = c.loop ? static_cast<int>(played / c.length) + 1 : 1;
    for (int n = 0; n < loops; ++n)
        for (int e = 0; e < 3; ++e)
            if (n * c.length + times[e] <= played) expected.push_back(names[e]);
    // Compared first and fatally, so that a wrong count does not print both lists, which run to
    // thousands of names in the fastest case.
    ASSERT_EQ(heard.size(), expected.size());
    EXPECT_EQ(heard, expected);
}

// At speed 40 one frame moves the clip by about 0.67 seconds: just short of a whole loop of 0.7,
// and well past the end of the one-shot of 0.3.
INSTANTIATE_TEST_SUITE_P(Speeds, KeyFrameEvents,
                         ::testing::Values(EventCase{0.25, 0.7, true}, EventCase{1, 0.7, true},
                                           EventCase{3, 0.7, true}, EventCase{40, 0.7, true},
                                           // Nearly seven loops in every frame.
                                           EventCase{40, 0.13, true},
                                           // A one-shot that starts and ends within the first frame.
                                           EventCase{40, 0.3, false}, EventCase{1, 0.7, false}));

TEST(Animator, TransitionsOnEachKindOfParameter)
{
    // The change is made while the animator stands in Idle, and the expected state is the one it
    // is in a frame later.
    struct Case
    {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // Values on the border are included: 1.5 is not greater than 1.5, and 12 passes "greater than
    // 10" but fails "not equal to 12". All the conditions of a transition have to hold together.
    const std::vector<Case> cases{
        {"bool and bool", [](Animator& a) { a.setBool("attack", true); }, "Guard"},
        {"bool that does not hold",
         [](Animator& a) {
             // The first condition for Guard holds and the second no longer does. The case above
             // sets only one of them, since idling starts as false.
             a.setBool("attack", true);
             a.setBool("idling", true);
         },
         "Idle"},
        {"float greater", [](Animator& a) { a.setFloat("attackRate", 1.6f); }, "Fast"},
        {"float not greater", [](Animator& a) { a.setFloat("attackRate", 1.5f); }, "Idle"},
        {"float less", [](Animator& a) { a.setFloat("attackRate", 0.25f); }, "Slow"},
        {"int less", [](Animator& a) { a.setInteger("attackType", -1); }, "Low"},
        {"int greater and not equal", [](Animator& a) { a.setInteger("attackType", 11); }, "Other"},
        {"int greater but equal", [](Animator& a) { a.setInteger("attackType", 12); }, "Idle"},
        {"trigger from any state", [](Animator& a) { a.setTrigger("canCast"); }, "Cast"},
        {"trigger reset",
         [](Animator& a) {
             // Set and withdrawn before a frame passes, so no transition ever sees it.
             a.setTrigger("canCast");
             a.resetTrigger("canCast");
         },
         "Idle"},
    };
    for (const Case& c : cases) {
        // Parameters keep their values, so each case starts on a rig of its own.
        Rigged rig;
        // One frame brings the animator into its entry state before anything is changed.
        playFrames(1);
        ASSERT_EQ(rig.animator->currentState(), "Idle") << c.name;
        c.set(*rig.animator);
        playFrames(1);
        EXPECT_EQ(rig.animator->currentState(), c.expected) << c.name;
    }
}

TEST(Animator, ATriggerIsUsedUpByTheTransitionThatTakesIt)
{
    Rigged rig;
    Animator& a = *rig.animator;
    a.setTrigger("canCast");
    playFrames(1);
    EXPECT_EQ(a.currentState(), "Cast");
    EXPECT_FALSE(a.isTriggerSet("canCast"));
    // Back in Idle with the trigger spent: were it still set, the transition from any state would
    // start Cast again within these frames.
    a.play("Idle");
    playFrames(2);
    EXPECT_EQ(a.currentState(), "Idle");

    // A trigger that no transition may take yet waits for one: Cast does not restart itself.
    a.play("Cast");
    a.setTrigger("canCast");
    playFrames(1);
    EXPECT_TRUE(a.isTriggerSet("canCast"));
    // Cast runs 0.8 seconds, so within this second it ends, exits to Idle, and the waiting trigger
    // starts a second Cast, which has some 0.2 seconds behind it when checked.
    playSeconds(1);
    EXPECT_EQ(a.currentState(), "Cast") << "left for Idle, then cast again at once";
    EXPECT_FALSE(a.isTriggerSet("canCast"));
}

TEST(Animator, WrongParametersThrowByName)
{
    Rigged rig;
    EXPECT_THROW(rig.animator->setBool("atack", true), std::runtime_error);
    // The name exists but belongs to a bool, so the kind of a parameter is checked as well as its
    // name.
    EXPECT_THROW(rig.animator->setInteger("attack", 1), std::runtime_error);
    EXPECT_THROW(rig.animator->play("Dance"), std::runtime_error);
    // Asking for the hook of an unknown state throws at once, before anything is connected to it.
    EXPECT_THROW(rig.animator->entered("Dance"), std::runtime_error);
    try {
        rig.animator->getFloat("attackSpeed");
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("attackSpeed"), std::string::npos);
    }
}

// The attack rhythm: the idle state's behaviour keeps "idling", the dispatcher's picks the attack
// on entry, the attack strikes at its key frame and hands back to idle at its end.
TEST(Animator, EnterAndExitHooksRunInOrderAroundTheEvents)
{
    Rigged rig;
    Animator& a = *rig.animator;
    std::vector<std::string> journal;
    const Lifetime& owner = a.lifetime();
    for (const char* state : {"Idle", "Dispatcher", "Attack 2"}) {
        // The state is captured by value, as the loop variable changes with each turn; the journal
        // is shared by reference so that all hooks write into one sequence.
        a.entered(state).connect(owner,
                                 [&journal, state] { journal.push_back(std::string("enter ") + state); });
        a.exited(state).connect(owner,
                                [&journal, state] { journal.push_back(std::string("exit ") + state); });
    }
    a.entered("Idle").connect(owner, [&a] { a.setBool("idling", true); });
    a.exited("Idle").connect(owner, [&a] { a.setBool("idling", false); });
    // Dispatcher has no clip and leaves only when attackType matches, so this hook has to choose
    // the attack on entry for the next frame to move on.
    a.entered("Dispatcher").connect(owner, [&a] { a.setInteger("attackType", 2); });
    a.on("dealDamage", owner,
         [&](const AnimationEvent& e) { journal.push_back(e.name() + " in " + e.state); });

    playFrames(1);
    EXPECT_TRUE(a.getBool("idling"));
    // The switch happens inside the call: the exit hook of Idle has cleared "idling" by the time
    // it returns, with no frame played.
    a.play("Dispatcher");
    EXPECT_FALSE(a.getBool("idling"));
    playFrames(1);
    EXPECT_EQ(a.currentState(), "Attack 2");
    // The strike at 0.3 now comes after 0.2 seconds and the end after 0.333, both within the 0.35
    // played. The rate is also not above 1.5, so Idle does not go on to Fast afterwards.
    a.setFloat("attackRate", 1.5f); // half a second of clip, played in a third
    playSeconds(0.35);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Dispatcher",
                                                 "exit Dispatcher", "enter Attack 2",
                                                 "dealDamage in Attack 2", "exit Attack 2", "enter Idle"}));
}

TEST(Animator, AnExceptionInAHandlerIsLoggedAndTheAnimatorGoesOn)
{
    LogCount log;
    Rigged rig(eventClip(0.5, true));
    Animator& a = *rig.animator;
    int heard = 0;
    // This handler throws before the next one for the same event is called, and the next one still
    // has to be heard each time.
    a.on("hit", a.lifetime(),
         [](const AnimationEvent&) { throw std::runtime_error("no defence for Tap.Tap"); });
    a.on("hit", a.lifetime(), [&](const AnimationEvent&) { ++heard; });
    a.on("start", a.lifetime(), [](const AnimationEvent& e) { e.textArgument(); }); // has none: throws
    // An empty handler, because an event that nobody handles is logged as an error.
    a.on("end", a.lifetime(), [](const AnimationEvent&) {});
    // Throws once in the whole test: starting another loop does not enter the state again.
    a.entered("Swing").connect(a.lifetime(), [] { throw std::runtime_error("broken hook"); });
    playSeconds(1.2); // three loops begun, three hits
    EXPECT_EQ(heard, 3);
    // Starts at 0, 0.5 and 1 throw three times, hits at 0.185, 0.685 and 1.185 three times, and
    // the entry hook once.
    EXPECT_EQ(log.exceptions, 3 + 3 + 1);
    // Normalized time counts whole loops as well as the fraction: 1.2 seconds of a 0.5 second clip
    // is 2.4.
    EXPECT_GT(a.normalizedTime(), 2.0);
}

TEST(Animator, AnEventWithoutAHandlerIsLoggedOnceNamingTheClip)
{
    LogCount log;
    // Both rigs share a controller name that no other test uses, so reports about another test's
    // Cast cannot be mixed up with this one.
    Rigged first(fighter, "unhandled"), second(fighter, "unhandled");
    for (Animator* a : {first.animator, second.animator}) {
        a->setTrigger("canCast");
        a->fired.connect(a->lifetime(), [](const AnimationEvent&) {}); // watching is no handling
    }
    playSeconds(3);
    // Cast has long returned to Idle, so this fires the unhandled event a third time: twice by the
    // first animator, once by the second. One error has to cover them all.
    first.animator->setTrigger("canCast");
    playSeconds(1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("fireProjectile"), std::string::npos);
    EXPECT_NE(log.errors[0].find("unhandled/Cast"), std::string::npos) << log.errors[0];
}

TEST(Animator, PauseAndZeroSpeedFreezeItButNotGameTime)
{
    Rigged rig(eventClip(1, true));
    Animator& a = *rig.animator;
    int hits = 0;
    // Handled by nothing in particular, only to keep these events from being logged as unhandled.
    for (const char* name : {"start", "end"})
        a.on(name, a.lifetime(), [](const AnimationEvent&) {});
    a.on("hit", a.lifetime(), [&](const AnimationEvent&) { ++hits; });
    playSeconds(0.2);
    // 0.2 seconds into a clip of one second, short of the hit at 0.37, so a hit during the pause
    // would show that it had moved.
    const double before = a.normalizedTime();
    const double gameTime = Loop::instance().time();

    Pause::set(true);
    playSeconds(1);
    EXPECT_EQ(a.normalizedTime(), before);
    EXPECT_EQ(hits, 0);
    EXPECT_NEAR(Loop::instance().time() - gameTime, 1.0, 1e-9);
    // The pause is global, so it is lifted before going on; left set, it would also hold the
    // animators of later tests.
    Pause::set(false);

    a.setSpeed(0);
    playSeconds(1);
    EXPECT_EQ(a.normalizedTime(), before);
    a.setSpeed(1);
    // Goes on from 0.2 to 0.4 and passes the hit at 0.37 once; neither the paused second nor the
    // one at zero speed is made up for.
    playSeconds(0.2);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(a.normalizedTime(), before + 0.2, 1e-9);
}

TEST(Animator, PlayIsAwaitedUntilTheClipHasRun)
{
    Rigged rig;
    Animator& a = *rig.animator;
    a.on("dealCritDamage", a.lifetime(), [](const AnimationEvent&) {});
    std::vector<std::string> steps;
    // The lambda is a temporary, gone while the routine is still suspended, and its captures would
    // go with it. The animator and the list are therefore passed as parameters, whose references
    // stay valid in the routine.
    a.start([](Animator& animator, std::vector<std::string>& out) -> Routine {
        auto crit = animator.play("Crit");
        co_await crit;
        out.push_back("crit done in " + animator.currentState());
    }(a, steps));
    // Crit lasts 0.6 seconds: after 0.5 the routine still waits, after 0.7 it has gone on. By then
    // the exit transition has been taken, so the state it reads is Idle.
    playSeconds(0.5);
    EXPECT_TRUE(steps.empty());
    playSeconds(0.2);
    EXPECT_EQ(steps, (std::vector<std::string>{"crit done in Idle"}));
}

TEST(Animator, ALoopingStateOffersItsExitTimeOnceALoop)
{
    Rigged rig(R"({
      "parameters": { "attack": ["bool", false] },
      "entry": "Idle",
      "states": { "Idle": { "clip": { "length": 1 }, "loop": true }, "Swing": { "clip": { "length": 1 } } },
      "transitions": [{ "from": "Idle", "to": "Swing", "exitTime": 0.5, "when": [["attack", true]] }]
    })");
    Animator& a = *rig.animator;
    // The exit mark at 0.5 goes by while "attack" is still false, so the first offer is lost and
    // the next comes at 1.5.
    playSeconds(0.7);
    a.setBool("attack", true);
    playSeconds(0.7); // 1.4: the half-way mark of the second loop is still ahead
    EXPECT_EQ(a.currentState(), "Idle");
    // Reaches 1.6, past the mark at 1.5, with the condition now holding.
    playSeconds(0.2);
    EXPECT_EQ(a.currentState(), "Swing");
}
