#pragma once
// Plays a state machine of clips on its node (see AnimationLibrary for the data). It poses the
// parts of a Rig on the same node, or plain items below it, and fires the clips' key-frame events,
// which is how a swing deals its damage at the moment the blade lands.
//
//     animator.on("dealDamage", lifetime(), [this](const AnimationEvent&) { dealDamage(nullptr); });
//     animator.entered("Dispatcher").connect(lifetime(), [this] { chooseAttack(); });
//     animator.setBool("attack", true);
//     auto dying = animator.play("Die");      // or just animator.play("Die");
//     co_await dying;
//
// It steps in the frame's animate phase on game time, whether or not anything is drawn, so a fight
// behind a covering panel goes on exactly as in view. Each key-frame event fires exactly once each
// time the clip's time passes it: at any speed, across loops, and however many loops one long step
// crosses. An event with no handler of its name is logged once as an error naming the clip; an
// exception in a handler is logged and the animator goes on. A scene-wide Pause freezes it.
//
// The machine enters its entry state on its first step, so hooks connected when the game's
// behaviours are created or started hear it; play() before that starts in the given state.

#include "AnimatorController.h"
#include "Behaviour.h"
#include "Event.h"
#include "Routine.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class MatrixTransform;
class Rig;

// One key-frame event as it fires.
struct AnimationEvent
{
    const ClipEvent& key;
    const std::string& clip;
    const std::string& state;

    const std::string& name() const { return key.name; }
    bool hasArgument() const { return !std::holds_alternative<std::monostate>(key.argument); }
    // The argument of that kind; asking for a kind the event does not carry throws.
    int intArgument() const;
    const std::string& textArgument() const;
};

class Animator : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // A controller's name under the animations folder, such as "units/hero".
    Q_PROPERTY(QString controller READ controllerName WRITE setControllerName NOTIFY controllerChanged)
    // Multiplies every state's speed; 0 freezes the animator.
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)

public:
    explicit Animator(QObject* parent = nullptr);
    ~Animator() override;

    // The animator attached to a node, or nullptr; require() throws when there is none.
    static Animator* of(const QQuickItem* node);
    static Animator& require(const QQuickItem* node);

    QString controllerName() const { return controllerName_; }
    // Loads a controller by name; a bad one is logged and leaves the animator without.
    void setControllerName(const QString& name);
    // Starts afresh on this controller: parameters at their initial values, the entry state next.
    void setController(std::shared_ptr<const AnimatorController> controller);
    // Starts afresh on the controller it has, as a new animator would, its figure at rest.
    void restart();
    const AnimatorController* controller() const { return controller_.get(); }

    // Enters a state now, from the start or from a normalised time, leaving the current one (its
    // exit hook, then the new state's enter hook). Playing the current state restarts it. The
    // routine that comes back ends when the state has played to its end or was left; awaiting it
    // is optional.
    Routine play(std::string_view state, double normalizedTime = 0);
    bool hasState(std::string_view state) const;
    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    // The clip time played in the current state over the clip's length (it keeps growing across
    // loops, and past 1 at the end of a clip that does not loop).
    double normalizedTime() const;

    // Parameters. A name the controller lacks, or a value of the wrong kind, throws.
    bool hasParameter(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const;

    double speed() const { return speed_; }
    void setSpeed(double speed);

    // Heard when the machine enters or leaves the state; a name the controller lacks throws. The
    // hooks belong to the state's name and survive a change of controller.
    Event<>& entered(std::string_view state);
    Event<>& exited(std::string_view state);

    // Every key-frame event, for whoever watches them all (sounds, tests). Watching here does not
    // count as handling: a hit is handled by a handler of its name.
    Event<const AnimationEvent&> fired;
    // Handles the key-frame events of one name.
    Connection on(std::string_view event, const Lifetime& owner,
                  std::function<void(const AnimationEvent&)> handler);

    // Plays `seconds` of game time. The engine calls it every frame; tests may call it directly.
    void step(double seconds);

Q_SIGNALS:
    void controllerChanged();
    void speedChanged();

protected:
    void onCreate() override;
    void onAnimate() override;

private:
    struct Hooks
    {
        Event<> entered;
        Event<> exited;
    };
    // A plain item that the clips move, through a transform of its own.
    struct ItemTarget
    {
        std::string name;
        QPointer<QQuickItem> item;
        MatrixTransform* transform;
        qreal restOpacity;
        Pose pose;
    };
    // Where a track goes: a part of the rig, an item target, or nowhere.
    struct Binding
    {
        enum Kind : std::uint8_t
        {
            None,
            Part,
            Item
        } kind;
        int index;
    };
    struct Window
    {
        double from;
        double to;
        bool inclusive;
    };

    static Routine untilPlayed(QPointer<Animator> self, std::uint64_t generation);
    int parameter(std::string_view name, ParameterType type) const;
    int stateIndex(std::string_view name) const;
    Hooks& hooks(std::string_view state);
    void enterState(int state, double normalizedTime);
    double effectiveSpeed() const;
    bool takeTransitions(const Window* window);
    bool holds(const Transition& t, const Window* window) const;
    bool exitTimeReached(double exitTime, const Window& window) const;
    bool fireEvents(const Window& window);
    bool dispatch(const ClipEvent& event, const std::shared_ptr<const Clip>& clip,
                  const AnimatorState& state);
    void applyPose();
    // The pose of every part and item back to rest, then put on them.
    void poseAtRest();
    void placePose();
    const std::vector<Binding>& bindings(const Clip& clip);
    Binding bind(const std::string& part);

    QString controllerName_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::map<std::string, Hooks, std::less<>> hooks_;
    std::map<std::string, Event<const AnimationEvent&>, std::less<>> handlers_;
    int state_ = -1;
    double time_ = 0;
    // Time has not moved since the state was entered, so an event at the very start is still due.
    bool fresh_ = true;
    // Counts state changes, so a step notices when a hook or handler has moved the machine on.
    std::uint64_t generation_ = 0;
    double speed_ = 1;
    bool poseDirty_ = true;

    QPointer<Rig> rig_;
    std::uint64_t rigVersion_ = 0;
    std::vector<Pose> rigPose_;
    std::vector<ItemTarget> items_;
    std::unordered_map<const Clip*, std::vector<Binding>> bindings_;
};

} // namespace engine
