/*
 * Turns JSON text into clips and controllers, checking each value as it is read and throwing an
 * error that says where the bad one stands. The loaders by name look in a cache first, then read
 * the file under the root, parse it and store the result, while the parsers work on the text they
 * are given. A controller is built in a fixed order, parameters, state names, states, then
 * transitions, because the later parts refer to the earlier ones by index. Controllers loaded by
 * name fetch their named clips through the clip cache, so they share them.
 */
#include "AnimationLibrary.h"

#include <QtCore/QFile>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Throws a runtime_error that reads "where: what". Being noreturn, it lets the parsers below end
// on a call to it without a return value, and lets them use a checked value straight after the
// check.
[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    throw std::runtime_error(where + ": " + what);
}

// Expects an object, so callers check the type first. It stops at the first key that is not
// listed.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys, const std::string& where)
{
    for (const auto& [key, value] : object.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            fail(where, "unknown key \"" + key + "\"");
}

// Returns a reference into the object, not a copy, so the document must outlive its use.
const Json& member(const Json& object, const char* key, const std::string& where)
{
    const auto it = object.find(key);
    if (it == object.end()) fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

// Takes whole and fractional numbers alike, so 1 and 1.0 both serve as a time or a value.
double number(const Json& value, const std::string& where)
{
    if (!value.is_number()) fail(where, "expected a number, found " + value.dump());
    return value.get<double>();
}

// The reference points into the JSON value and is good only as long as that value lives.
const std::string& text(const Json& value, const std::string& where)
{
    if (!value.is_string()) fail(where, "expected a text, found " + value.dump());
    return value.get_ref<const std::string&>();
}

Channel parseChannel(const std::string& name, const std::string& where)
{
    static const std::map<std::string, Channel, std::less<>> channels{
        {"rotation", Channel::Rotation}, {"x", Channel::X},           {"y", Channel::Y},
        {"scaleX", Channel::ScaleX},     {"scaleY", Channel::ScaleY}, {"scale", Channel::Scale},
        {"opacity", Channel::Opacity}};
    const auto it = channels.find(name);
    if (it == channels.end()) fail(where, "unknown channel \"" + name + "\"");
    return it->second;
}

Interpolation parseInterpolation(const std::string& name, const std::string& where)
{
    if (name == "linear") return Interpolation::Linear;
    if (name == "step") return Interpolation::Step;
    if (name == "ease") return Interpolation::EaseInOut;
    fail(where, "unknown interpolation \"" + name + "\"");
}

// Secures what Track::sample() relies on: at least one key, in order of time.
std::vector<Key> parseKeys(const Json& keys, const std::string& where)
{
    if (!keys.is_array() || keys.empty()) fail(where, "expected a list of keys");
    std::vector<Key> out;
    for (const Json& key : keys) {
        if (!key.is_array() || key.size() < 2 || key.size() > 3)
            fail(where, "a key is [time, value] or [time, value, how], found " + key.dump());
        Key k{number(key[0], where), static_cast<float>(number(key[1], where)), Interpolation::Linear};
        if (key.size() == 3) k.toNext = parseInterpolation(text(key[2], where), where);
        // Equal times pass, which allows a jump: with [0.5, 0] followed by [0.5, 10], sampling at
        // 0.5 finds the later key and gives 10.
        if (!out.empty() && k.time < out.back().time) fail(where, "keys run backwards at " + key.dump());
        out.push_back(k);
    }
    return out;
}

EventArgument parseArgument(const Json& value, const std::string& where)
{
    // Whole numbers are tried first, so the way the number is written picks the type: 2 becomes an
    // int and 2.0 a float. True, false and null match none of the tests and fail.
    if (value.is_number_integer()) {
        const auto v = value.get<long long>();
        // Read in the wider type first so that the range can be checked: 3000000000 is refused
        // here rather than wrapped by the cast.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            fail(where, "argument out of range");
        return static_cast<int>(v);
    }
    if (value.is_number_float()) return static_cast<float>(value.get<double>());
    if (value.is_string()) return value.get<std::string>();
    fail(where, "an argument is a number or a text, found " + value.dump());
}

// Serves both clip files and clips written inside a state. Only the length is required; a clip
// with no tracks and no events is valid.
std::shared_ptr<const Clip> clipFromJson(const Json& json, const std::string& name)
{
    if (!json.is_object()) fail(name, "a clip is an object");
    allowOnly(json, {"length", "tracks", "events"}, name);
    auto clip = std::make_shared<Clip>();
    clip->name = name;
    clip->length = number(member(json, "length", name), name);
    if (clip->length < 0) fail(name, "negative length");
    if (const auto tracks = json.find("tracks"); tracks != json.end()) {
        if (!tracks->is_object()) fail(name, "\"tracks\" maps parts to channels");
        for (const auto& [part, channels] : tracks->items()) {
            // The part, and below it the channel, join the clip's name, so an error in a key reads
            // like "biped/attack-1 arm-far rotation: ...".
            const std::string where = name + " " + part;
            if (!channels.is_object()) fail(where, "a part maps channels to keys");
            for (const auto& [channel, keys] : channels.items())
                clip->tracks.push_back(
                    {part, parseChannel(channel, where), parseKeys(keys, where + " " + channel)});
        }
    }
    if (const auto events = json.find("events"); events != json.end()) {
        if (!events->is_array()) fail(name, "\"events\" is a list");
        for (const Json& event : *events) {
            if (!event.is_array() || event.size() < 2 || event.size() > 3)
                fail(name, "an event is [time, name] or [time, name, argument], found " + event.dump());
            ClipEvent e{number(event[0], name), text(event[1], name), {}};
            if (event.size() == 3) e.argument = parseArgument(event[2], name + " " + e.name);
            // Both ends count as inside: in a clip of 0.8 seconds an event at 0 or at 0.8 is
            // accepted, one at 0.9 is not.
            if (e.time < 0 || e.time > clip->length)
                fail(name, "event \"" + e.name + "\" lies outside the clip, which would never fire it");
            clip->events.push_back(std::move(e));
        }
        // Unlike keys, events may be listed in any order and are sorted here, as Clip promises
        // them by time. The sort is stable, so events at the same time keep their file order.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    return clip;
}

Json parseJson(std::string_view source, const std::string& name)
{
    try {
        return Json::parse(source.begin(), source.end());
    } catch (const Json::parse_error& e) {
        // Rethrown through fail(), so that a syntax error carries the name of the clip or
        // controller and has the same type as the other errors.
        fail(name, e.what());
    }
}

ParameterType parseParameterType(const std::string& type, const std::string& where)
{
    if (type == "bool") return ParameterType::Bool;
    if (type == "int") return ParameterType::Int;
    if (type == "float") return ParameterType::Float;
    if (type == "trigger") return ParameterType::Trigger;
    fail(where, "unknown parameter type \"" + type + "\"");
}

// Reads [type, initial value]. The type comes first because it decides how many entries are
// allowed and what kind the second must be.
Parameter parseParameter(const std::string& name, const Json& data, const std::string& where)
{
    if (!data.is_array() || data.empty()) fail(where, "a parameter is [type, initial value]");
    Parameter p{name, parseParameterType(text(data[0], where), where), {}};
    // A trigger returns here, before the check for two entries, so its case in the switch below
    // does nothing.
    if (p.type == ParameterType::Trigger) {
        if (data.size() != 1) fail(where, "a trigger has no initial value");
        return p;
    }
    if (data.size() != 2) fail(where, "a parameter is [type, initial value]");
    const Json& initial = data[1];
    switch (p.type) {
    case ParameterType::Bool:
        if (!initial.is_boolean()) fail(where, "a bool starts true or false");
        p.initial.flag = initial.get<bool>();
        break;
    case ParameterType::Int:
        if (!initial.is_number_integer()) fail(where, "an int starts at a whole number");
        p.initial.integer = initial.get<int>();
        break;
    case ParameterType::Float:
        p.initial.number = static_cast<float>(number(initial, where));
        break;
    case ParameterType::Trigger:
        break;
    }
    return p;
}

// Resolves the parameter's name to its index, so the controller's parameters must already be
// filled in. The parameter's type then decides the form: a trigger takes one entry, a bool two, a
// number three.
Condition parseCondition(const Json& data, const AnimatorController& controller, const std::string& where)
{
    if (!data.is_array() || data.empty()) fail(where, "a condition is a list, found " + data.dump());
    const std::string& name = text(data[0], where);
    const int index = controller.parameterIndex(name);
    if (index < 0) fail(where, "no parameter \"" + name + "\"");
    // Starts as Triggered, which is already right for a trigger; the other types replace the test
    // below.
    Condition c{index, Condition::Test::Triggered};
    const std::string context = where + " " + data.dump();
    switch (controller.parameters[index].type) {
    case ParameterType::Trigger:
        if (data.size() != 1) fail(context, "a trigger condition is just [name]");
        return c;
    case ParameterType::Bool:
        if (data.size() != 2 || !data[1].is_boolean())
            fail(context, "a bool condition is [name, true|false]");
        c.test = data[1].get<bool>() ? Condition::Test::IsTrue : Condition::Test::IsFalse;
        return c;
    case ParameterType::Int:
    case ParameterType::Float:
        break;
    }
    if (data.size() != 3) fail(context, "a number condition is [name, test, value]");
    const std::string& test = text(data[1], context);
    // Equality is offered to ints only: ["attackType", "==", 1] is accepted for an int, while the
    // same test on a float ends in the unknown test error.
    const bool isInt = controller.parameters[index].type == ParameterType::Int;
    if (test == ">")
        c.test = Condition::Test::Greater;
    else if (test == "<")
        c.test = Condition::Test::Less;
    else if (isInt && test == "==")
        c.test = Condition::Test::Equals;
    else if (isInt && test == "!=")
        c.test = Condition::Test::NotEquals;
    else
        fail(context, "unknown test \"" + test + "\" for " + (isInt ? "an int" : "a float"));
    if (isInt) {
        if (!data[2].is_number_integer()) fail(context, "an int is compared with a whole number");
        c.integer = data[2].get<int>();
    } else {
        c.number = static_cast<float>(number(data[2], context));
    }
    return c;
}

// Gives the state's index in the controller, and needs the states to have been entered by name
// before.
int requireState(const AnimatorController& controller, const std::string& name, const std::string& where)
{
    const int index = controller.stateIndex(name);
    if (index < 0) fail(where, "no state \"" + name + "\"");
    return index;
}

// Reads one state. It looks up the speed parameter by name, so the parameters must be parsed
// before any state.
AnimatorState parseState(const std::string& stateName, const Json& data, AnimatorController& controller,
                         const AnimationLibrary::ClipSource& clips)
{
    const std::string where = controller.name + " state \"" + stateName + "\"";
    if (!data.is_object()) fail(where, "a state is an object");
    allowOnly(data, {"clip", "loop", "speed", "speedParameter"}, where);
    AnimatorState state{stateName, nullptr};
    // The key must be present even for a state without motion, which says null and keeps the null
    // clip set above. A name goes to the clip source, while a clip written in place is parsed here
    // and named "controller/state".
    const Json& clip = member(data, "clip", where);
    if (clip.is_string())
        state.clip = clips(clip.get<std::string>());
    else if (clip.is_object())
        state.clip = clipFromJson(clip, controller.name + "/" + stateName);
    else if (!clip.is_null())
        fail(where, "\"clip\" is a clip's name, a clip or null");
    if (const auto loop = data.find("loop"); loop != data.end()) {
        if (!loop->is_boolean()) fail(where, "\"loop\" is true or false");
        state.loop = loop->get<bool>();
    }
    if (const auto speed = data.find("speed"); speed != data.end()) state.speed = number(*speed, where);
    // Zero passes, so a state may stand still; only a negative speed is refused.
    if (state.speed < 0) fail(where, "a state plays forwards");
    if (const auto param = data.find("speedParameter"); param != data.end()) {
        state.speedParameter = controller.parameterIndex(text(*param, where));
        // The index is tested first, since a name that isn't found gives a negative one that must
        // not reach the vector.
        if (state.speedParameter < 0 ||
            controller.parameters[state.speedParameter].type != ParameterType::Float)
            fail(where, "\"speedParameter\" names no float parameter");
    }
    return state;
}

// Reads one transition and turns its state names into indices, so it can run only when the states
// and parameters are in the controller.
Transition parseTransition(const Json& data, const AnimatorController& controller)
{
    const std::string where = controller.name + " transition " + data.dump();
    if (!data.is_object()) fail(where, "a transition is an object");
    allowOnly(data, {"from", "to", "when", "exitTime", "toSelf"}, where);
    const std::string& from = text(member(data, "from", where), where);
    Transition t;
    // The word "any" is taken before state names are searched, so as a source it means every state
    // even if a state has that name. As a target it is looked up like any other name.
    t.from = from == "any" ? Transition::anyState : requireState(controller, from, where);
    t.to = requireState(controller, text(member(data, "to", where), where), where);
    if (const auto when = data.find("when"); when != data.end()) {
        if (!when->is_array()) fail(where, "\"when\" is a list of conditions");
        for (const Json& condition : *when)
            t.conditions.push_back(parseCondition(condition, controller, where));
    }
    if (const auto exit = data.find("exitTime"); exit != data.end()) t.exitTime = number(*exit, where);
    if (const auto toSelf = data.find("toSelf"); toSelf != data.end()) {
        if (!toSelf->is_boolean()) fail(where, "\"toSelf\" is true or false");
        t.toSelf = toSelf->get<bool>();
    }
    // An empty "when" list counts as no condition, so it needs an exit time just as a missing list
    // does.
    if (t.conditions.empty() && !t.exitTime) fail(where, "needs a condition or an exit time");
    return t;
}

// Holds the folder path in a function's static, made on first use and handed out by reference so
// that setRoot() can replace it.
QString& root()
{
    static QString path = QStringLiteral(":/animations");
    return path;
}

// The name may contain folders: with the default root, "biped/idle" opens
// ":/animations/biped/idle.json".
std::string readResource(const std::string& name)
{
    QFile file(root() + u'/' + QString::fromStdString(name) + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        fail(name, "no such animation file " + file.fileName().toStdString());
    return file.readAll().toStdString();
}

// Keyed by name alone, without the root, which is why setRoot() has to empty it.
std::map<std::string, std::shared_ptr<const Clip>, std::less<>>& clipCache()
{
    static std::map<std::string, std::shared_ptr<const Clip>, std::less<>> cache;
    return cache;
}

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& controllerCache()
{
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

} // namespace

// Leaves the cache alone, so each call parses anew and returns a separate clip.
std::shared_ptr<const Clip> AnimationLibrary::parseClip(std::string_view json, const std::string& name)
{
    return clipFromJson(parseJson(json, name), name);
}

std::shared_ptr<const AnimatorController>
AnimationLibrary::parseController(std::string_view source, const std::string& name, const ClipSource& clips)
{
    const Json json = parseJson(source, name);
    if (!json.is_object()) fail(name, "a controller is an object");
    allowOnly(json, {"parameters", "entry", "states", "transitions"}, name);
    auto controller = std::make_shared<AnimatorController>();
    // Set before the states are read, as parseState() and parseTransition() use it in their errors
    // and in the names of clips written in place.
    controller->name = name;
    if (const auto params = json.find("parameters"); params != json.end()) {
        if (!params->is_object()) fail(name, "\"parameters\" maps names to [type, value]");
        for (const auto& [param, data] : params->items())
            controller->parameters.push_back(
                parseParameter(param, data, name + " parameter \"" + param + "\""));
    }
    const Json& states = member(json, "states", name);
    if (!states.is_object() || states.empty()) fail(name, "\"states\" maps names to states");
    // Names first, so that a clip's failure or a transition can name any state.
    for (const auto& [state, data] : states.items())
        controller->states.push_back({state, nullptr});
    // Both loops walk the same ordered object, so the index meets the states in the order in which
    // their names were entered, and each placeholder is replaced by its own state.
    std::size_t i = 0;
    for (const auto& [state, data] : states.items())
        controller->states[i++] = parseState(state, data, *controller, clips);
    controller->entry = requireState(*controller, text(member(json, "entry", name), name), name);
    if (const auto transitions = json.find("transitions"); transitions != json.end()) {
        if (!transitions->is_array()) fail(name, "\"transitions\" is a list");
        for (const Json& t : *transitions)
            controller->transitions.push_back(parseTransition(t, *controller));
    }
    // Comes last, when the states, the entry and the transitions are all in place.
    controller->link();
    return controller;
}

std::shared_ptr<const Clip> AnimationLibrary::clip(const std::string& name)
{
    auto& cache = clipCache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // Parsed before anything is stored, so a missing or bad file throws and leaves no entry
    // behind, and a later call reads the file again.
    auto clip = parseClip(readResource(name), name);
    cache.emplace(name, clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(const std::string& name)
{
    auto& cache = controllerCache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // Named clips come through clip(), so two controllers that name "biped/idle" hold the same
    // object. Clips loaded before a failure further on stay in the clip cache.
    auto controller = parseController(readResource(name), name, [](const std::string& c) { return clip(c); });
    cache.emplace(name, controller);
    return controller;
}

void AnimationLibrary::setRoot(const QString& path)
{
    // The path changes before the caches are emptied; entries read under the old root would
    // otherwise still answer to the same names.
    root() = path;
    clearCache();
}

// Drops only the cache's own share. Clips and controllers still held elsewhere live on, and the
// next request by name loads a new object beside them.
void AnimationLibrary::clearCache()
{
    clipCache().clear();
    controllerCache().clear();
}

} // namespace engine
