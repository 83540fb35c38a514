#pragma once
// On a button's highlight: each time the highlight is shown it flashes once, and then it hides
// itself again.

#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>

class NavButtonAnimation : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // How long the flash lasts; its look is the template's.
    Q_PROPERTY(double seconds MEMBER seconds)

public:
    explicit NavButtonAnimation(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnFinishAnimation();

protected:
    void onEnable() override;

private:
    engine::Routine play();

    double seconds = 0.6;
};
