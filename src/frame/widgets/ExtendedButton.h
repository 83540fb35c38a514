#pragma once
// The game's button: a control whose press plays a press animation, on the control itself or on
// the node an ExtendedButtonAnimator names. Pressing holds "ButtonPressed" and fires "Shrink";
// letting go clears "ButtonPressed". Its clicks are the control's own.
//
// TODO(feature): animator: set the "ButtonPressed" bool and the "Shrink" trigger on the engine's
// animator. Until it lands the press is drawn from the control's own down state: the animated node
// shrinks while the button is held and springs back when it is let go.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class ExtendedButton : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* buttonAnimator READ buttonAnimator NOTIFY buttonAnimatorChanged)

public:
    static constexpr const char* shrinkHash = "Shrink";
    static constexpr const char* buttonPressedHash = "ButtonPressed";
    // How far the animated node shrinks while held.
    static constexpr double pressedScale = 0.94;

    explicit ExtendedButton(QObject* parent = nullptr) : Behaviour(parent) {}

    // The control this button extends: its own node.
    engine::Pressable* button() const;
    // The node that shows the press: its own, unless an ExtendedButtonAnimator named another.
    QQuickItem* buttonAnimator() const { return buttonAnimator_; }
    void setButtonAnimator(QQuickItem* animator);
    bool buttonPressed() const { return buttonPressed_; }

Q_SIGNALS:
    void buttonAnimatorChanged();

protected:
    void onCreate() override;
    void onDisable() override;

private:
    void OnPointerDown();
    void OnPointerUp();
    void showPressed(bool pressed);

    QPointer<QQuickItem> buttonAnimator_;
    bool buttonPressed_ = false;
};
