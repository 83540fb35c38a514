#include "ExtendedButton.h"

#include <stdexcept>

engine::Pressable* ExtendedButton::button() const
{
    return qobject_cast<engine::Pressable*>(node());
}

void ExtendedButton::onCreate()
{
    engine::Pressable* own = button();
    if (!own) throw std::logic_error("ExtendedButton sits on a node that is no control");
    buttonAnimator_ = own;
    connect(own, &engine::Pressable::pressed, this, &ExtendedButton::OnPointerDown);
    connect(own, &engine::Pressable::released, this, &ExtendedButton::OnPointerUp);
}

void ExtendedButton::onDisable()
{
    // A button hidden while held must not come back shrunk.
    showPressed(false);
}

void ExtendedButton::setButtonAnimator(QQuickItem* animator)
{
    if (animator == buttonAnimator_) return;
    const bool held = buttonPressed_;
    showPressed(false);
    buttonAnimator_ = animator;
    if (held) showPressed(true);
    Q_EMIT buttonAnimatorChanged();
}

void ExtendedButton::OnPointerDown()
{
    showPressed(true);
}

void ExtendedButton::OnPointerUp()
{
    showPressed(false);
}

void ExtendedButton::showPressed(bool pressed)
{
    buttonPressed_ = pressed;
    if (buttonAnimator_) buttonAnimator_->setScale(pressed ? pressedScale : 1.0);
}
