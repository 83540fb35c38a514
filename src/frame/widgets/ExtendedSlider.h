#pragma once
// Labels and a mask for a slider: the current value (as a whole percentage of the maximum, or as
// the number itself) and the maximum, and a mask that clips the fill while the slider is short of
// full, so that a full bar shows its rounded end. Without a slider of its own it extends the
// slider it sits on.

#include "Behaviour.h"
#include "SliderBase.h"

#include <QtQml/qqmlregistration.h>

class ExtendedSlider : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Labels (their `content` is set) or none.
    Q_PROPERTY(QQuickItem* currentValueLabel MEMBER currentValueLabel NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem* maxValueLabel MEMBER maxValueLabel NOTIFY referencesChanged)
    // An item whose clipping is switched, or none.
    Q_PROPERTY(QQuickItem* mask MEMBER mask NOTIFY referencesChanged)
    Q_PROPERTY(bool percentage MEMBER percentage NOTIFY referencesChanged)
    Q_PROPERTY(engine::SliderBase* slider MEMBER slider NOTIFY referencesChanged)

public:
    explicit ExtendedSlider(QObject* parent = nullptr) : Behaviour(parent) {}

    QQuickItem* currentValueLabel = nullptr;
    QQuickItem* maxValueLabel = nullptr;
    QQuickItem* mask = nullptr;
    bool percentage = false;
    engine::SliderBase* slider = nullptr;

    void OnValueChanged(double value);

    // "33%" for 33 of 100: the share of the maximum in whole percent, cut towards zero.
    static std::string percentText(double value, double maximum);
    // A number as the game shows a single-precision value: 0.5 is "0.5", 100 is "100".
    static std::string floatText(double value);

Q_SIGNALS:
    void referencesChanged();

protected:
    void onCreate() override;

private:
    void takeOwnSlider();
};
