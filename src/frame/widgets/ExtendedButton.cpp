/*
 * Turns a control's press and release into animator parameters. onCreate() finds or attaches the
 * animator and connects the signals; these, disabling and a change of animator all go through
 * showPressed(), which keeps held_ in step with what the animator was told.
 */
#include "ExtendedButton.h"

#include "Log.h"

#include <stdexcept>

engine::Pressable* ExtendedButton::button() const
{
    return qobject_cast<engine::Pressable*>(node());
}

void ExtendedButton::onCreate()
{
    engine::Pressable* own = button();
    if (!own) throw std::logic_error("ExtendedButton sits on a node that is no control");
    buttonAnimator_ = engine::Animator::of(own);
    if (!buttonAnimator_) {
        buttonAnimator_ = Behaviour::attach<engine::Animator>(own);
        // Only an animator attached here is given the controller; one already on the control keeps
        // its own.
        buttonAnimator_->setControllerName(QString::fromLatin1(pressController));
    }
    connect(own, &engine::Pressable::pressed, this, &ExtendedButton::OnPointerDown);
    connect(own, &engine::Pressable::released, this, &ExtendedButton::OnPointerUp);
}

void ExtendedButton::onDisable()
{
    // A button hidden while held must not come back pressed.
    if (held_) showPressed(false);
}

void ExtendedButton::setButtonAnimator(engine::Animator* animator)
{
    if (animator == buttonAnimator_) return;
    // Copied first because showPressed(false) clears held_. The old animator is released before
    // the new one takes over the press, so neither is left stuck.
    const bool held = held_;
    if (held) showPressed(false);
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
    // Set outside the guard, so the state is right even with no animator, and one named in
    // mid-press still gets the press.
    held_ = pressed;
    // Called from the control's signals: an animator without these parameters is logged here.
    engine::guarded("ExtendedButton", [&] {
        if (!buttonAnimator_ || !buttonAnimator_->controller()) return;
        buttonAnimator_->setBool(buttonPressedHash, pressed);
        if (pressed) buttonAnimator_->setTrigger(shrinkHash);
    });
}
