#pragma once
// Gives a control the button sound: every click plays it, unless `playSound` is off.

#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>

class ButtonWithSound : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playSound MEMBER playSound NOTIFY playSoundChanged)

public:
    explicit ButtonWithSound(QObject* parent = nullptr) : Behaviour(parent) {}

    bool playSound = true;

    void PlaySound();

Q_SIGNALS:
    void playSoundChanged();

protected:
    void onCreate() override;
};
