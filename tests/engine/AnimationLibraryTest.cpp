/*
 * Turns JSON text into clips and controllers and checks what comes out, then feeds in faulty text
 * and checks what is said of it. Good data is parsed once and read back through samples, event
 * order, state indexes and transition lists. Bad data runs through a table of texts, each of which
 * must throw with a message that names the controller and the fault. No frames are played, and the
 * tests share no state.
 */
#include "AnimationLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The name given here is the one the bad data cases look for at the head of their messages. A clip
// that a controller refers to by name is answered with an empty two-second clip carrying that
// name, so tests can check the reference without defining the clip.
std::shared_ptr<const AnimatorController> parse(const std::string& json)
{
    return AnimationLibrary::parseController(json, "units/hero", [](const std::string& name) {
        return AnimationLibrary::parseClip(R"({ "length": 2 })", name);
    });
}

} // namespace

TEST(AnimationLibrary, KeysMoveLinearlyInStepsOrEased)
{
    // The mode on a key governs the span that follows it: "step" on the key at 2 holds 20 until 3,
    // and a key without a mode moves linearly to the next.
    const auto clip = AnimationLibrary::parseClip(R"({
      "length": 3,
      "tracks": { "arm-far": { "rotation": [[1, 10], [2, 20, "step"], [3, 40, "ease"]],
                               "opacity": [[0, 1], [1, 0, "linear"]] } },
      "events": [[2.5, "swap"], [0.5, "fireProjectile", 1.5], [0.5, "say", "left"]]
    })",
                                                  "biped/attack-1");
    ASSERT_EQ(clip->tracks.size(), 2u);
    const Track& rotation = clip->tracks[0];
    EXPECT_EQ(rotation.part, "arm-far");
    EXPECT_EQ(rotation.channel, Channel::Rotation);
    EXPECT_FLOAT_EQ(rotation.sample(0), 10) << "holds before the first key";
    // Halfway from 10 at 1 to 20 at 2 gives 15.
    EXPECT_FLOAT_EQ(rotation.sample(1.5), 15);
    EXPECT_FLOAT_EQ(rotation.sample(2.9), 20) << "a step holds to the next key";
    EXPECT_FLOAT_EQ(rotation.sample(3), 40);
    EXPECT_FLOAT_EQ(rotation.sample(5), 40) << "holds after the last key";
    EXPECT_FLOAT_EQ(clip->tracks[1].sample(0.25), 0.75f);

    // Events come sorted by time, keeping the file's order among equal times.
    ASSERT_EQ(clip->events.size(), 3u);
    // Written as swap, fireProjectile, say; the two events at 0.5 keep that order and swap at 2.5
    // moves to the end. An argument is held as a float, a string, or monostate when the event has
    // none.
    EXPECT_EQ(clip->events[0].name, "fireProjectile");
    EXPECT_EQ(std::get<float>(clip->events[0].argument), 1.5f);
    EXPECT_EQ(std::get<std::string>(clip->events[1].argument), "left");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(clip->events[2].argument));

    const auto eased = AnimationLibrary::parseClip(R"({ "length": 1, "tracks": { "body": {
      "y": [[0, 0, "ease"], [1, 10]] } } })",
                                                   "ease");
    EXPECT_FLOAT_EQ(eased->tracks[0].sample(0.5), 5);
    // A linear track would give exactly 1 here, so a lower value is what tells the ease apart; the
    // midpoint alone would not.
    EXPECT_LT(eased->tracks[0].sample(0.1), 1.0f) << "starts slowly";
}

TEST(AnimationLibrary, AControllerNamesItsClipsAndLinksTransitions)
{
    // States keep the order they are written in, so Dispatcher is 0, Idle 1 and Attack 2, and the
    // entry is an index into them. The checks below rely on those positions.
    const auto c = parse(R"({
      "parameters": { "attack": ["bool", true], "attackType": ["int", 3], "attackRate": ["float", 1.25],
                      "canCast": ["trigger"] },
      "entry": "Idle",
      "states": { "Dispatcher": { "clip": null }, "Idle": { "clip": "biped/idle", "loop": true },
                  "Attack": { "clip": "biped/attack", "speed": 1.5, "speedParameter": "attackRate" } },
      "transitions": [{ "from": "Dispatcher", "to": "Attack", "when": [["attackType", "==", 1]] },
                      { "from": "any", "to": "Idle", "when": [["canCast"]], "toSelf": true }]
    })");
    EXPECT_EQ(c->states[c->entry].name, "Idle");
    EXPECT_EQ(c->states[1].clip->name, "biped/idle");
    EXPECT_EQ(c->states[0].clip, nullptr);
    EXPECT_EQ(c->states[2].speed, 1.5);
    EXPECT_EQ(c->parameters[1].initial.integer, 3);
    EXPECT_EQ(c->parameters[2].initial.number, 1.25f);
    // From any state first, then the state's own.
    EXPECT_EQ(c->outgoing[0], (std::vector<int>{1, 0}));
    // Attack has no transition of its own and is left with transition 1, the one from any state.
    EXPECT_EQ(c->outgoing[2], (std::vector<int>{1}));
}

TEST(AnimationLibrary, BadDataFailsAtLoadSayingWhere)
{
    // Kept without its outer braces so that a case can put parameters before it or transitions
    // after it and be wrong in one place only.
    const std::string states = R"("entry": "Idle", "states": { "Idle": { "clip": null } })";
    // Each text is paired with a fragment of the message it must give, not the whole sentence.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({ "states": { "Idle": { "clip": null } } })", "missing \"entry\""},
        {R"({ "entry": "Run", "states": { "Idle": { "clip": null } } })", "no state \"Run\""},
        {R"({ "entry": "Idle", "states": { "Idle": { "clip": null, "lop": true } } })",
         "unknown key \"lop\""},
        {R"({ "entry": "Idle", "states": { "Idle": { } } })", "missing \"clip\""},
        {R"({ "parameters": { "n": ["number", 1] }, )" + states + "}", "unknown parameter type"},
        {R"({ "parameters": { "n": ["int", 1.5] }, )" + states + "}", "whole number"},
        {R"({ "parameters": { "t": ["trigger", false] }, )" + states + "}", "no initial value"},
        {"{ " + states + R"(, "transitions": [{ "from": "Idle", "to": "Idle" }] })", "needs a condition"},
        {"{ " + states + R"(, "transitions": [{ "from": "Idle", "to": "Idle", "when": [["nope"]] }] })",
         "no parameter \"nope\""},
        {R"({ "parameters": { "f": ["float", 0] }, )" + states +
             R"(, "transitions": [{ "from": "any", "to": "Idle", "when": [["f", "==", 1]] }] })",
         "unknown test \"==\" for a float"},
        {R"({ "parameters": { "b": ["bool", false] }, )" + states +
             R"(, "transitions": [{ "from": "any", "to": "Idle", "when": [["b", 1]] }] })",
         "[name, true|false]"},
        {R"({ "entry": "Idle", "states": { "Idle": { "clip": { "length": 1, "events": [[1.5, "late"]] } } } })",
         "outside the clip"},
        {R"({ "entry": "Idle", "states": { "Idle": { "clip": { "length": 1,
             "tracks": { "head": { "spin": [[0, 1]] } } } } } })",
         "unknown channel \"spin\""},
        {R"({ "entry": "Idle", "states": { "Idle": { "clip": { "length": 1,
             "tracks": { "head": { "x": [[0.5, 1], [0.2, 0]] } } } } } })",
         "keys run backwards"},
        {R"({ "entry": "Idle", "states": { "Idle": { "clip": { "length": 1,
             "tracks": { "head": { "x": [[0, 1, "bounce"]] } } } } } })",
         "unknown interpolation"},
        {R"({ "entry": "Idle", )", "units/hero"},
    };
    // A text that loads is reported without ending the loop, so the remaining cases still run.
    for (const auto& [json, message] : cases) {
        try {
            parse(json);
            ADD_FAILURE() << "loaded: " << json;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(message), std::string::npos) << what;
            // Searching backwards from position 0 can match only at the very start, so the message
            // has to begin with the name, even for the last case, whose JSON breaks off.
            EXPECT_EQ(what.rfind("units/hero", 0), 0u) << "names the file: " << what;
        }
    }
}
