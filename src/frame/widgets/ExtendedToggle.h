#pragma once
// An on/off switch made from a slider running from 0 to 1. The off handle fades as the knob
// travels; the switch is on at exactly 1 and off at exactly 0, and a knob let go in between
// snaps to the nearer end, the middle counting as on.

#include "Behaviour.h"
#include "SliderBase.h"

#include <QtQml/qqmlregistration.h>

class ExtendedToggle : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Drawn over the track while the switch is off; its opacity follows the knob.
    Q_PROPERTY(QQuickItem* handleOff MEMBER handleOff REQUIRED)
    Q_PROPERTY(engine::SliderBase* slider MEMBER slider REQUIRED)
    // Whether the switch is on. (The behaviour's own `enabled` says whether it runs at all.)
    Q_PROPERTY(bool switchedOn READ switchedOn NOTIFY switchedOnChanged)

public:
    static constexpr double snapPoint = 0.5;

    explicit ExtendedToggle(QObject* parent = nullptr) : Behaviour(parent) {}

    bool switchedOn() const { return switchedOn_; }

    void OnValueChanged(double value);
    // Flips the switch and moves the knob to the matching end.
    Q_INVOKABLE void Toggle();

Q_SIGNALS:
    void switchedOnChanged();

protected:
    void onCreate() override;

private:
    void snapToEnd();
    void setSwitchedOn(bool on);

    QQuickItem* handleOff = nullptr;
    engine::SliderBase* slider = nullptr;
    bool switchedOn_ = true;
};
