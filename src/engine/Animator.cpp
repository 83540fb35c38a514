#include "Animator.h"

#include "AnimationLibrary.h"
#include "Log.h"
#include "Loop.h"
#include "MatrixTransform.h"
#include "Node.h"
#include "Pause.h"
#include "Rig.h"

#include <QtCore/QtMath>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace engine {

namespace {

// Instant states (a dispatcher, a chooser) may hand on to each other within one step, but a loop
// of them must not hang the frame.
constexpr int maximumTransitionsAStep = 8;

const std::string noState;

const char* typeName(ParameterType type)
{
    switch (type) {
    case ParameterType::Bool:
        return "a bool";
    case ParameterType::Int:
        return "an int";
    case ParameterType::Float:
        return "a float";
    case ParameterType::Trigger:
        return "a trigger";
    }
    return "?";
}

// A missing handler is logged once for the whole game, not once for each of thirty goblins.
void reportUnhandled(const std::string& clip, const std::string& event)
{
    static std::set<std::string> reported;
    if (!reported.insert(clip + '\n' + event).second) return;
    Log::error("animation event \"" + event + "\" of clip \"" + clip + "\" has no handler");
}

} // namespace

int AnimationEvent::intArgument() const
{
    if (const int* v = std::get_if<int>(&key.argument)) return *v;
    throw std::runtime_error("animation event \"" + key.name + "\" of " + clip + " carries no whole number");
}

const std::string& AnimationEvent::textArgument() const
{
    if (const std::string* v = std::get_if<std::string>(&key.argument)) return *v;
    throw std::runtime_error("animation event \"" + key.name + "\" of " + clip + " carries no text");
}

Animator::Animator(QObject* parent) : Behaviour(parent) {}

Animator::~Animator() = default;

Animator* Animator::of(const QQuickItem* node)
{
    if (!node) return nullptr;
    return node->findChild<Animator*>(QString(), Qt::FindDirectChildrenOnly);
}

Animator& Animator::require(const QQuickItem* node)
{
    if (Animator* animator = of(node)) return *animator;
    throw std::runtime_error("no animator on " +
                             (node ? node->objectName().toStdString() : std::string("nothing")));
}

void Animator::onCreate()
{
    rig_ = qobject_cast<Rig*>(node());
}

void Animator::onAnimate()
{
    if (Pause::on()) return;
    step(Loop::instance().deltaTime());
}

void Animator::setControllerName(const QString& name)
{
    if (name == controllerName_) return;
    controllerName_ = name;
    std::shared_ptr<const AnimatorController> loaded;
    if (!name.isEmpty())
        guarded("Animator", [&] { loaded = AnimationLibrary::controller(name.toStdString()); });
    setController(std::move(loaded));
    Q_EMIT controllerChanged();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller)
{
    controller_ = std::move(controller);
    values_.clear();
    if (controller_)
        for (const Parameter& p : controller_->parameters)
            values_.push_back(p.initial);
    state_ = -1;
    time_ = 0;
    fresh_ = true;
    ++generation_;
    bindings_.clear();
    poseDirty_ = true;
}

void Animator::setSpeed(double speed)
{
    speed = std::max(0.0, speed);
    if (speed == speed_) return;
    speed_ = speed;
    Q_EMIT speedChanged();
}

// States

int Animator::stateIndex(std::string_view name) const
{
    if (!controller_)
        throw std::runtime_error("animator has no controller, so no state \"" + std::string(name) + "\"");
    const int index = controller_->stateIndex(name);
    if (index < 0)
        throw std::runtime_error(controller_->name + " has no state \"" + std::string(name) + "\"");
    return index;
}

bool Animator::hasState(std::string_view state) const
{
    return controller_ && controller_->stateIndex(state) >= 0;
}

const std::string& Animator::currentState() const
{
    if (!controller_) return noState;
    return controller_->states[state_ >= 0 ? state_ : controller_->entry].name;
}

double Animator::normalizedTime() const
{
    if (!controller_ || state_ < 0) return 0;
    const double length = controller_->states[state_].length();
    // A state without motion is over as soon as any time has passed in it.
    if (length <= 0) return fresh_ ? 0.0 : 1.0;
    return time_ / length;
}

Routine Animator::play(std::string_view state, double normalizedTime)
{
    enterState(stateIndex(state), normalizedTime);
    return untilPlayed(this, generation_);
}

// Ends once the state has run its course or is gone; checked from the next frame on.
Routine Animator::untilPlayed(QPointer<Animator> self, std::uint64_t generation)
{
    // A named condition (see Until): this routine is dropped whenever play() is not awaited.
    auto played = [self, generation] {
        if (!self || self->generation_ != generation) return true;
        const AnimatorState& s = self->controller_->states[self->state_];
        return !s.loop && self->normalizedTime() >= 1.0;
    };
    co_await Until{played};
}

Animator::Hooks& Animator::hooks(std::string_view state)
{
    stateIndex(state);
    const auto it = hooks_.find(state);
    if (it != hooks_.end()) return it->second;
    return hooks_.try_emplace(std::string(state)).first->second;
}

Event<>& Animator::entered(std::string_view state)
{
    return hooks(state).entered;
}

Event<>& Animator::exited(std::string_view state)
{
    return hooks(state).exited;
}

void Animator::enterState(int state, double normalizedTime)
{
    QPointer<Animator> self(this);
    const std::uint64_t generation = ++generation_;
    if (state_ >= 0) {
        if (const auto it = hooks_.find(controller_->states[state_].name); it != hooks_.end())
            it->second.exited.emit();
        // An exit hook that plays another state has the last word.
        if (!self || generation != generation_) return;
    }
    state_ = state;
    time_ = std::max(0.0, normalizedTime) * controller_->states[state].length();
    fresh_ = true;
    poseDirty_ = true;
    if (const auto it = hooks_.find(controller_->states[state].name); it != hooks_.end())
        it->second.entered.emit();
}

double Animator::effectiveSpeed() const
{
    const AnimatorState& s = controller_->states[state_];
    double speed = speed_ * s.speed;
    if (s.speedParameter >= 0) speed *= values_[s.speedParameter].number;
    return std::max(0.0, speed);
}

// Stepping

void Animator::step(double seconds)
{
    if (!controller_) return;
    QPointer<Animator> self(this);
    if (state_ < 0) {
        enterState(controller_->entry, 0);
        if (!self) return;
    }
    // What the parameters ask for now is taken before time moves on.
    if (!takeTransitions(nullptr) || !self) return;
    const double advance = seconds * effectiveSpeed();
    if (advance > 0) {
        const Window window{time_, time_ + advance, fresh_};
        time_ = window.to;
        fresh_ = false;
        poseDirty_ = true;
        const std::uint64_t generation = generation_;
        if (!fireEvents(window) || !self) return;
        if (generation == generation_ && (!takeTransitions(&window) || !self)) return;
    }
    if (poseDirty_) applyPose();
}

// Returns false when the animator is gone.
bool Animator::takeTransitions(const Window* window)
{
    QPointer<Animator> self(this);
    if (static_cast<std::size_t>(state_) >= controller_->outgoing.size()) return true;
    for (int taken = 0; taken < maximumTransitionsAStep; ++taken) {
        const Transition* chosen = nullptr;
        for (int index : controller_->outgoing[state_]) {
            const Transition& t = controller_->transitions[index];
            if (t.from == Transition::anyState && t.to == state_ && !t.toSelf) continue;
            if (holds(t, window)) {
                chosen = &t;
                break;
            }
        }
        if (!chosen) return true;
        for (const Condition& c : chosen->conditions)
            if (c.test == Condition::Test::Triggered) values_[c.parameter].flag = false;
        enterState(chosen->to, 0);
        if (!self) return false;
        if (state_ < 0) return true; // a hook gave the animator another controller
        // The state just entered has played no time yet, so only its conditions count.
        window = nullptr;
    }
    return true;
}

bool Animator::holds(const Transition& t, const Window* window) const
{
    if (t.exitTime && (!window || !exitTimeReached(*t.exitTime, *window))) return false;
    for (const Condition& c : t.conditions) {
        const ParameterValue& v = values_[c.parameter];
        const bool isInt = controller_->parameters[c.parameter].type == ParameterType::Int;
        bool ok = false;
        switch (c.test) {
        case Condition::Test::IsTrue:
        case Condition::Test::Triggered:
            ok = v.flag;
            break;
        case Condition::Test::IsFalse:
            ok = !v.flag;
            break;
        case Condition::Test::Equals:
            ok = v.integer == c.integer;
            break;
        case Condition::Test::NotEquals:
            ok = v.integer != c.integer;
            break;
        case Condition::Test::Greater:
            ok = isInt ? v.integer > c.integer : v.number > c.number;
            break;
        case Condition::Test::Less:
            ok = isInt ? v.integer < c.integer : v.number < c.number;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitTimeReached(double exitTime, const Window& window) const
{
    const AnimatorState& s = controller_->states[state_];
    const double length = s.length();
    if (length <= 0) return exitTime <= 1.0;
    const double to = window.to / length;
    if (!s.loop) return to >= exitTime;
    // A looping state offers its exit once a loop: at exitTime, exitTime + 1, ...
    const double from = window.from / length;
    double n = std::max(0.0, std::ceil(from - exitTime));
    if (!window.inclusive && exitTime + n <= from) n += 1;
    return exitTime + n <= to;
}

// Fires every event whose time lies in the window, in order; stops when a handler moves the
// machine to another state. Returns false when the animator is gone.
bool Animator::fireEvents(const Window& window)
{
    const AnimatorState& state = controller_->states[state_];
    if (!state.clip || state.clip->events.empty()) return true;
    // Held here, as a handler may replace the controller that owns the clip.
    const std::shared_ptr<const Clip> clip = state.clip;
    const double length = clip->length;
    const std::uint64_t generation = generation_;
    const auto due = [&](double t) {
        return (t > window.from || (window.inclusive && t == window.from)) && t <= window.to;
    };
    if (!state.loop || length <= 0) {
        for (const ClipEvent& e : clip->events) {
            if (!due(e.time)) continue;
            if (!dispatch(e, clip, state)) return false;
            if (generation != generation_) return true;
        }
        return true;
    }
    // Loop n puts each event at n * length + its time; every loop the window touches is looked at,
    // so a long step that crosses many loops fires each event once for each.
    const auto first = std::max(0LL, static_cast<long long>(std::floor(window.from / length)) - 1);
    const auto last = static_cast<long long>(std::floor(window.to / length));
    for (long long n = first; n <= last; ++n) {
        for (const ClipEvent& e : clip->events) {
            // An event on the last instant of a loop falls on the very time the next loop
            // starts, reckoned the same way, so no window can split the two.
            const double at = e.time >= length ? static_cast<double>(n + 1) * length
                                               : static_cast<double>(n) * length + e.time;
            if (!due(at)) continue;
            if (!dispatch(e, clip, state)) return false;
            if (generation != generation_) return true;
        }
    }
    return true;
}

bool Animator::dispatch(const ClipEvent& event, const std::shared_ptr<const Clip>& clip,
                        const AnimatorState& state)
{
    QPointer<Animator> self(this);
    const std::string stateName = state.name;
    const AnimationEvent current{event, clip->name, stateName};
    const auto handler = handlers_.find(event.name);
    if (handler != handlers_.end() && handler->second.hasListeners())
        handler->second.emit(current);
    else
        reportUnhandled(clip->name, event.name);
    if (!self) return false;
    fired.emit(current);
    return static_cast<bool>(self);
}

Connection Animator::on(std::string_view event, const Lifetime& owner,
                        std::function<void(const AnimationEvent&)> handler)
{
    auto it = handlers_.find(event);
    if (it == handlers_.end()) it = handlers_.try_emplace(std::string(event)).first;
    return it->second.connect(owner, std::move(handler));
}

// Parameters

int Animator::parameter(std::string_view name, ParameterType type) const
{
    if (!controller_)
        throw std::runtime_error("animator has no controller, so no parameter \"" + std::string(name) + "\"");
    const int index = controller_->parameterIndex(name);
    if (index < 0)
        throw std::runtime_error(controller_->name + " has no parameter \"" + std::string(name) + "\"");
    if (controller_->parameters[index].type != type)
        throw std::runtime_error(controller_->name + " parameter \"" + std::string(name) + "\" is not " +
                                 typeName(type));
    return index;
}

bool Animator::hasParameter(std::string_view name) const
{
    return controller_ && controller_->parameterIndex(name) >= 0;
}

void Animator::setBool(std::string_view name, bool value)
{
    values_[parameter(name, ParameterType::Bool)].flag = value;
}

void Animator::setInteger(std::string_view name, int value)
{
    values_[parameter(name, ParameterType::Int)].integer = value;
}

void Animator::setFloat(std::string_view name, float value)
{
    values_[parameter(name, ParameterType::Float)].number = value;
}

void Animator::setTrigger(std::string_view name)
{
    values_[parameter(name, ParameterType::Trigger)].flag = true;
}

void Animator::resetTrigger(std::string_view name)
{
    values_[parameter(name, ParameterType::Trigger)].flag = false;
}

bool Animator::getBool(std::string_view name) const
{
    return values_[parameter(name, ParameterType::Bool)].flag;
}

float Animator::getFloat(std::string_view name) const
{
    return values_[parameter(name, ParameterType::Float)].number;
}

bool Animator::isTriggerSet(std::string_view name) const
{
    return values_[parameter(name, ParameterType::Trigger)].flag;
}

// Posing

void Animator::applyPose()
{
    poseDirty_ = false;
    if (!controller_ || state_ < 0) return;
    if (rig_ && rig_->version() != rigVersion_) {
        // The rig was given other art: its parts are new, and so are the tracks' places.
        rigVersion_ = rig_->version();
        bindings_.clear();
    }
    const AnimatorState& state = controller_->states[state_];
    // Whatever this clip leaves alone returns to rest, so no limb keeps the last clip's angle.
    poseAtRest();
    if (state.clip) {
        const Clip& clip = *state.clip;
        double t = std::min(time_, clip.length);
        if (state.loop && clip.length > 0) t = std::fmod(time_, clip.length);
        const std::vector<Binding>& places = bindings(clip);
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            const Binding& b = places[i];
            if (b.kind == Binding::None) continue;
            const Track& track = clip.tracks[i];
            Pose& pose = b.kind == Binding::Part ? rigPose_[b.index] : items_[b.index].pose;
            pose.set(track.channel, track.sample(t));
        }
    }
    placePose();
}

void Animator::restart()
{
    setController(controller_);
    // A new animator's figure stands at rest until its first state plays, not in the last pose
    // of the machine it had.
    poseAtRest();
    placePose();
}

void Animator::poseAtRest()
{
    if (rig_ && rig_->partCount() > 0) rigPose_.assign(static_cast<std::size_t>(rig_->partCount()), Pose{});
    for (ItemTarget& target : items_)
        target.pose = Pose{.opacity = static_cast<float>(target.restOpacity)};
}

void Animator::placePose()
{
    if (rig_ && rig_->partCount() > 0) rig_->setPose(rigPose_);
    for (ItemTarget& target : items_) {
        if (!target.item) continue;
        const Pose& p = target.pose;
        const QPointF origin = target.item->transformOriginPoint();
        QTransform m;
        m.translate(origin.x() + p.x, origin.y() + p.y);
        m.rotate(p.rotation);
        m.scale(p.scaleX, p.scaleY);
        m.translate(-origin.x(), -origin.y());
        target.transform->setMatrix(m);
        target.item->setOpacity(p.opacity);
    }
}

const std::vector<Animator::Binding>& Animator::bindings(const Clip& clip)
{
    const auto it = bindings_.find(&clip);
    if (it != bindings_.end()) return it->second;
    std::vector<Binding> places;
    places.reserve(clip.tracks.size());
    for (const Track& track : clip.tracks)
        places.push_back(bind(track.part));
    return bindings_.emplace(&clip, std::move(places)).first->second;
}

Animator::Binding Animator::bind(const std::string& part)
{
    if (rig_) {
        const int index = rig_->partIndex(part);
        if (index >= 0) return {Binding::Part, index};
    }
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].name == part) return {Binding::Item, static_cast<int>(i)};
    QQuickItem* item = part == "." ? node() : Node::find(node(), QString::fromStdString(part));
    // Rigs of one body plan share clips, and a rig without a tail just has no tail to wag.
    if (!item) return {Binding::None, -1};
    items_.push_back({part, item, new MatrixTransform(item), item->opacity(), Pose{}});
    return {Binding::Item, static_cast<int>(items_.size() - 1)};
}

} // namespace engine
