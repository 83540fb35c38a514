#pragma once
// The game's button: a control whose press plays a press animation, on the control itself or on
// the node an ExtendedButtonAnimator names. Pressing holds the animator's "ButtonPressed" and
// fires its "Shrink"; letting go clears "ButtonPressed". Its clicks are the control's own.
//
// A control without an animator of its own gets one playing "ui/button": it shrinks while held
// and springs back when let go.

#include "Animator.h"
#include "Behaviour.h"
#include "Pressable.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class ExtendedButton : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* buttonAnimator READ buttonAnimator NOTIFY buttonAnimatorChanged)

public:
    static constexpr const char* shrinkHash = "Shrink";
    static constexpr const char* buttonPressedHash = "ButtonPressed";
    static constexpr const char* pressController = "ui/button";

    explicit ExtendedButton(QObject* parent = nullptr) : Behaviour(parent) {}

    // The control this button extends: its own node.
    engine::Pressable* button() const;
    // What plays the press: the animator on its own node, unless an ExtendedButtonAnimator named
    // another.
    engine::Animator* buttonAnimator() const { return buttonAnimator_; }
    void setButtonAnimator(engine::Animator* animator);

Q_SIGNALS:
    void buttonAnimatorChanged();

protected:
    void onCreate() override;
    void onDisable() override;

private:
    void OnPointerDown();
    void OnPointerUp();
    void showPressed(bool pressed);

    QPointer<engine::Animator> buttonAnimator_;
    bool held_ = false;
};
