#include "Behaviour.h"

#include "Log.h"
#include "Loop.h"

namespace engine {

Behaviour::Behaviour(QObject* parent) : QObject(parent) {}

Behaviour::~Behaviour()
{
    // Destroyed without the engine's teardown (Qt deleted it directly): the hooks cannot run any
    // more, but nothing of it may outlive it, which the lifetime and routine owner see to.
    if (registered_) Loop::instance().remove(this);
}

QQuickItem* Behaviour::node() const
{
    // Asked every frame by many behaviours: Qt's own flag, not a walk up the parent's classes.
    QObject* owner = parent();
    return owner && owner->isQuickItemType() ? static_cast<QQuickItem*>(owner) : nullptr;
}

bool Behaviour::nodeActive() const
{
    QQuickItem* item = node();
    return !item || item->isVisible();
}

void Behaviour::setEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Q_EMIT enabledChanged();
    if (registered_ && !dormant_) refresh();
}

void Behaviour::completed()
{
    if (registered_) return;
    registered_ = true;
    Loop::instance().add(this);
    if (QQuickItem* item = node())
        connect(item, &QQuickItem::visibleChanged, this, [this] {
            if (!dormant_) refresh();
        });
    if (Loop::instance().holdingCreations()) {
        dormant_ = true;
        Loop::instance().held_.push_back(this);
        return;
    }
    wake();
}

void Behaviour::wake()
{
    dormant_ = false;
    refresh();
}

void Behaviour::refresh()
{
    if (tornDown_) return;
    const bool active = nodeActive();
    if (active && !created_) {
        created_ = true;
        guarded(metaObject()->className(), [this] { onCreate(); });
    }
    const bool live = active && enabled_ && created_;
    if (live == live_) return;
    live_ = live;
    updateAwake();
    if (live) {
        guarded(metaObject()->className(), [this] { onEnable(); });
        if (!started_) Loop::instance().queueStart(this);
    } else {
        guarded(metaObject()->className(), [this] { onDisable(); });
        // A node that goes inactive stops its routines; disabling only the behaviour does not.
        if (!active) stopRoutines();
    }
}

void Behaviour::rejoin()
{
    if (!registered_ || tornDown_) return;
    Loop::instance().remove(this);
    Loop::instance().add(this);
    started_ = false;
    updateAwake();
    if (live_) Loop::instance().queueStart(this);
}

void Behaviour::runStart()
{
    if (started_ || !live_) return;
    started_ = true;
    updateAwake();
    guarded(metaObject()->className(), [this] { onStart(); });
}

void Behaviour::updateAwake()
{
    Loop::instance().setAwake(this, registered_ && live_ && started_);
}

void Behaviour::teardown()
{
    if (tornDown_) return;
    if (live_) {
        live_ = false;
        updateAwake();
        guarded(metaObject()->className(), [this] { onDisable(); });
    }
    tornDown_ = true;
    stopRoutines();
    if (created_) guarded(metaObject()->className(), [this] { onDestroy(); });
    lifetime_.reset();
    if (registered_) {
        registered_ = false;
        Loop::instance().remove(this);
    }
}

} // namespace engine
