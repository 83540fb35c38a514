#pragma once
// Plays a button's press animation on another node: on its first frame it hands its
// `buttonAnimator` to the ExtendedButton beside it, so that, for example, a card's picture sinks
// when the card's button is pressed.

#include "Animator.h"
#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>

class ExtendedButtonAnimator : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* buttonAnimator MEMBER buttonAnimator NOTIFY buttonAnimatorChanged)

public:
    explicit ExtendedButtonAnimator(QObject* parent = nullptr) : Behaviour(parent) {}

    engine::Animator* buttonAnimator = nullptr;

Q_SIGNALS:
    void buttonAnimatorChanged();

protected:
    void onStart() override;
};
