#pragma once
// The state machine an Animator runs, as loaded from data: parameters, states that each play a
// clip, and transitions between them. Shared read-only by every animator that uses it; each
// animator keeps its own parameter values and current state.

#include "AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType : std::uint8_t
{
    Bool,
    Int,
    Float,
    Trigger
};

// A parameter's value. Only the field of its type is used; a trigger uses `flag` for "set".
struct ParameterValue
{
    bool flag = false;
    int integer = 0;
    float number = 0;
};

struct Parameter
{
    std::string name;
    ParameterType type;
    ParameterValue initial;
};

struct Condition
{
    enum class Test : std::uint8_t
    {
        IsTrue,
        IsFalse,
        Equals,
        NotEquals,
        Greater,
        Less,
        Triggered
    };
    int parameter; // index into the controller's parameters
    Test test;
    int integer = 0;
    float number = 0;
};

struct AnimatorState
{
    std::string name;
    std::shared_ptr<const Clip> clip; // null for a state that only waits or dispatches
    double speed = 1;
    int speedParameter = -1; // a float parameter multiplying the speed, or -1
    bool loop = false;

    double length() const { return clip ? clip->length : 0.0; }
};

struct Transition
{
    static constexpr int anyState = -1;
    int from; // a state index, or anyState
    int to;
    std::vector<Condition> conditions; // all must hold
    // Normalised time of the source state at which the transition may be taken; a looping state
    // offers it once a loop. Without one, the conditions alone decide.
    std::optional<double> exitTime;
    // Whether a transition from any state may restart the state it leads to.
    bool toSelf = false;
};

struct AnimatorController
{
    std::string name;
    std::vector<Parameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions; // in file order
    int entry = 0;
    // For each state, the transitions it may take in the order they are tried: those from any
    // state first, then its own, each in file order. Built by link().
    std::vector<std::vector<int>> outgoing;

    void link();

    // -1 when there is none of that name.
    int stateIndex(std::string_view name) const;
    int parameterIndex(std::string_view name) const;
};

} // namespace engine
