#pragma once
// Loads clips and animator controllers from JSON, and keeps each one parsed once for the whole
// process. They live under resources/animations/ and are named by their path there without
// ".json": "biped/attack-1" is ":/animations/biped/attack-1.json".
//
// A clip:
//
//     {
//       "length": 0.8,
//       "tracks": {
//         "arm-far": { "rotation": [[0, 0], [0.3, -70, "ease"], [0.42, 35], [0.8, 0]] },
//         "body":    { "x": [[0, 0], [0.42, 6, "step"], [0.8, 0]] }
//       },
//       "events": [[0.42, "dealDamage"], [0.45, "fireProjectile", 2]]
//     }
//
//   - "length" in seconds, required.
//   - "tracks": for each part, the channels it moves: "rotation" (degrees, clockwise), "x" and "y"
//     (rig units, y downwards as in the art), "scaleX", "scaleY", "scale" (both) and "opacity".
//     A key is [time, value] or [time, value, how], where how says how the value moves on to the
//     next key: "linear" (the default), "step" (holds, then jumps) or "ease" (eases in and out).
//     Keys run forwards in time; before the first and after the last the value holds.
//   - A part is named by the shared vocabulary of the rigs (body, head, hat, arm-far, arm-near,
//     hand-far, hand-near, leg-far, leg-near, weapon, shield, cape, tail, wing-far, wing-near,
//     shadow...). A rig that lacks a part skips its tracks. "." is the animated node itself, and
//     any other name that is no part of a rig is a path of child names below the node
//     ("Content/Text"), which is how a plain item is animated (x and y then in pixels).
//   - "events": [time, name] or [time, name, argument]; the argument is a whole number (2), a
//     number (2.5) or a text ("left"). Times lie within the length.
//
// A controller:
//
//     {
//       "parameters": { "attack": ["bool", false], "attackType": ["int", 0],
//                       "attackRate": ["float", 1], "canCast": ["trigger"] },
//       "entry": "Idle",
//       "states": {
//         "Idle":       { "clip": "biped/idle", "loop": true },
//         "Dispatcher": { "clip": null },
//         "Attack 1":   { "clip": "biped/attack-1", "speedParameter": "attackRate" },
//         "Cast":       { "clip": { "length": 1, "events": [[0.5, "skillCast"]] }, "speed": 1.5 }
//       },
//       "transitions": [
//         { "from": "Dispatcher", "to": "Attack 1", "when": [["attackType", "==", 1]] },
//         { "from": "Attack 1", "to": "Idle", "exitTime": 1 },
//         { "from": "any", "to": "Cast", "when": [["canCast"], ["attack", true]] }
//       ]
//     }
//
//   - "parameters" (optional): name to [type, initial value]; types "bool", "int", "float" and
//     "trigger" (which has no initial value: it starts unset).
//   - "states" (required), in any order; "entry" (required) names the first one. A state has a
//     "clip" (required: a clip's name, a clip written in place, or null for a state with no
//     motion, such as one that only dispatches), and optionally "loop" (false), "speed" (1) and
//     "speedParameter" (a float parameter that multiplies the speed).
//   - "transitions" (optional), tried from any state ("from": "any") first, then the current
//     state's own, each in file order; the first that holds is taken at once. "when" lists
//     conditions that must all hold: [bool, true|false], [trigger], [int, "==" | "!=" | ">" | "<",
//     whole number], [float, ">" | "<", number]. A trigger is used up by the transition that takes
//     it. "exitTime" is the source state's normalised time from which the transition may be
//     taken (once a loop in a looping state). "toSelf": true lets a transition from any state
//     restart the state it leads to. A transition needs a condition or an exit time.
//
// Unknown keys are errors, so a misspelt key fails at load rather than doing nothing.

#include "AnimationClip.h"
#include "AnimatorController.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationLibrary
{
public:
    using ClipSource = std::function<std::shared_ptr<const Clip>(const std::string& name)>;

    // Parses a clip; `name` names it in errors and in its events. Throws on bad data.
    static std::shared_ptr<const Clip> parseClip(std::string_view json, const std::string& name);
    // Parses a controller, asking `clips` for the clips that its states name.
    static std::shared_ptr<const AnimatorController>
    parseController(std::string_view json, const std::string& name, const ClipSource& clips);

    // From the animations folder, parsed once. Throws when missing or bad.
    static std::shared_ptr<const Clip> clip(const std::string& name);
    static std::shared_ptr<const AnimatorController> controller(const std::string& name);

    // Where the animations folder is: ":/animations" unless a test points elsewhere.
    static void setRoot(const QString& root);
    static void clearCache();
};

} // namespace engine
