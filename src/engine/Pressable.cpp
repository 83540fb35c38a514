#include "Pressable.h"

#include "Log.h"

#include <QtGui/QMouseEvent>

namespace engine {

Pressable::Pressable(QQuickItem* parent) : Node(parent)
{
    updateAcceptance();
}

void Pressable::setInteractable(bool on)
{
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) setDown(false);
    Q_EMIT interactableChanged();
}

void Pressable::setHitTest(bool on)
{
    if (hitTest_ == on) return;
    hitTest_ = on;
    updateAcceptance();
    Q_EMIT hitTestChanged();
}

void Pressable::updateAcceptance()
{
    setAcceptedMouseButtons(hitTest_ ? Qt::LeftButton : Qt::NoButton);
}

void Pressable::setDown(bool down)
{
    if (down_ == down) return;
    down_ = down;
    Q_EMIT downChanged();
    // Handlers are the game's: whatever they throw is logged, never let into Qt.
    if (down)
        guarded("pressed", [this] { Q_EMIT pressed(); });
    else
        guarded("released", [this] { Q_EMIT released(); });
}

void Pressable::click()
{
    if (!interactable_ || !isVisible() || !isEnabled()) return;
    guarded("clicked", [this] { Q_EMIT clicked(); });
}

void Pressable::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    pressPoint_ = event->scenePosition();
    // A touch reaches a control as a mouse event made of it, under the touch's own id.
    pressTouch_ = event->source() == Qt::MouseEventNotSynthesized ? 0 : event->point(0).id();
    if (interactable_) setDown(true);
}

void Pressable::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Sliding off a control lifts it; sliding back does not press it again.
    if (down_ && !contains(event->position())) setDown(false);
}

void Pressable::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool wasDown = down_;
    setDown(false);
    if (wasDown && interactable_ && contains(event->position()))
        guarded("clicked", [this] { Q_EMIT clicked(); });
}

void Pressable::mouseUngrabEvent()
{
    setDown(false);
}

void Pressable::itemChange(ItemChange change, const ItemChangeData& value)
{
    Node::itemChange(change, value);
    // A control taken out of sight while pressed never hears its release: it is let go now, or
    // the first press after it shows again would find it still down and be lost.
    if (change == ItemVisibleHasChanged && !value.boolValue) setDown(false);
}

} // namespace engine
