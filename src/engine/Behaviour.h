#pragma once
// A behaviour is the logic of a node, in C++: a QObject attached to a node, declared in a template
// or added from code. The engine calls its hooks in a fixed frame order:
//
//   onCreate    once, when its node is first active (references are wired by then)
//   onEnable    whenever it becomes effectively active and enabled
//   onStart     once, on the first frame after its first enable, before that frame's updates
//   onUpdate, onAnimate, onLateUpdate   every frame while active and enabled
//   onDisable   whenever it stops being active and enabled; the node's routines stop with it
//   onDestroy   once, when it is destroyed after having been created
//
// A hook that throws is logged and the frame goes on.

#include "Lifetime.h"
#include "Routine.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <cstdint>

namespace engine {

class Behaviour : public QObject, public QQmlParserStatus, public RoutineOwner
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit Behaviour(QObject* parent = nullptr);
    ~Behaviour() override;

    // The node this behaviour is attached to (its parent item), or nullptr.
    QQuickItem* node() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool created() const { return created_; }

    // What owns this behaviour's connections and callbacks.
    const Lifetime& lifetime() const { return lifetime_; }

    // The order of first-frame hooks among behaviours that start on the same frame: lower first.
    virtual int startOrder() const { return 0; }

    // Attaches a behaviour made in code to a node and brings it to life as a template would.
    template <class T, class... Args>
    static T* attach(QQuickItem* node, Args&&... args)
    {
        auto* behaviour = new T(std::forward<Args>(args)...);
        adopt(behaviour, node);
        return behaviour;
    }
    // The same for a behaviour already made, of whatever class, its properties set.
    static void adopt(Behaviour* behaviour, QQuickItem* node)
    {
        behaviour->setParent(node);
        behaviour->completed();
    }
    // Takes its turn in the frame as if it had just been made: last in the order of the hooks,
    // which it joins from the next frame on, after its first-frame hook. A node taken up again
    // after a rest so plays as a new one would have.
    void rejoin();

    void classBegin() override {}
    void componentComplete() override { completed(); }

Q_SIGNALS:
    void enabledChanged();

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // Left as they are here, these three are called once and then no more: the loop learns that
    // this behaviour has nothing to do in that pass. An override never calls them.
    virtual void onUpdate() { emptyHooks_ |= updateHook; }
    virtual void onAnimate() { emptyHooks_ |= animateHook; }
    virtual void onLateUpdate() { emptyHooks_ |= lateUpdateHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Loop;
    enum FrameHook : std::uint8_t
    {
        updateHook = 1,
        animateHook = 2,
        lateUpdateHook = 4
    };
    void completed();
    void wake();
    void refresh();
    void teardown();
    void runStart();
    void updateAwake();
    bool nodeActive() const;

    Lifetime lifetime_;
    bool enabled_ = true;
    bool registered_ = false;
    bool dormant_ = false;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool tornDown_ = false;
    // Live and started, and so in the frame's passes (see Loop::setAwake).
    bool awake_ = false;
    // Its place in the order of the frame's hooks: when it joined the loop.
    std::uint64_t turn_ = 0;
    // The frame's hooks (FrameHook) that this behaviour leaves empty, as found when first called.
    std::uint8_t emptyHooks_ = 0;
};

} // namespace engine
