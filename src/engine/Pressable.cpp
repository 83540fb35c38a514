#include "Pressable.h"

#include "Log.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QTouchEvent>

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
    // Qt makes a mouse press of one finger only: the others reach a control as touches.
    setAcceptTouchEvents(hitTest_);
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

void Pressable::pointerPressed(QPointF)
{
    if (interactable_) setDown(true);
}

void Pressable::pointerMoved(QPointF at)
{
    // Sliding off a control lifts it; sliding back does not press it again.
    if (down_ && !contains(at)) setDown(false);
}

void Pressable::pointerReleased(QPointF at)
{
    const bool wasDown = down_;
    setDown(false);
    if (wasDown && interactable_ && contains(at)) guarded("clicked", [this] { Q_EMIT clicked(); });
}

void Pressable::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    pressPoint_ = event->scenePosition();
    // A finger that a window system turns into the mouse keeps its own id.
    pressTouch_ = event->source() == Qt::MouseEventNotSynthesized ? 0 : event->point(0).id();
    pointerPressed(event->position());
}

void Pressable::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    pointerMoved(event->position());
}

void Pressable::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    pointerReleased(event->position());
}

void Pressable::mouseUngrabEvent()
{
    setDown(false);
}

void Pressable::touchEvent(QTouchEvent* event)
{
    // The first finger to press the control is the one it follows; Qt hands it the points it holds
    // and the new ones on it, and a second finger on the same control is held and ignored.
    for (const QEventPoint& point : event->points()) {
        if (finger_ == noFinger && point.state() == QEventPoint::Pressed) {
            finger_ = point.id();
            pressPoint_ = point.scenePosition();
            pressTouch_ = point.id();
            pointerPressed(point.position());
        } else if (point.id() == finger_) {
            if (point.state() == QEventPoint::Updated) pointerMoved(point.position());
            if (point.state() != QEventPoint::Released) continue;
            finger_ = noFinger;
            pointerReleased(point.position());
        }
    }
    // Every point Qt gave the control is the control's: none falls through to the field.
    event->accept();
}

void Pressable::touchUngrabEvent()
{
    finger_ = noFinger;
    setDown(false);
}

void Pressable::itemChange(ItemChange change, const ItemChangeData& value)
{
    Node::itemChange(change, value);
    // A control taken out of sight while pressed never hears its release: it is let go now, or
    // the first press after it shows again would find it still down and be lost.
    if (change == ItemVisibleHasChanged && !value.boolValue) {
        finger_ = noFinger;
        setDown(false);
    }
}

} // namespace engine
