#pragma once
// A timed mark on a fighter: stunned, slowed or bleeding. It counts its time down in tenths of a
// second of game time, shows what is left, undoes its change and goes. Pause does not stop it.

#include "Behaviour.h"

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

class Unit;

class StatusFx : public engine::Behaviour
{
    Q_OBJECT
    QML_ANONYMOUS
    // The label that shows the seconds left.
    Q_PROPERTY(QQuickItem* timer MEMBER timer)

public:
    // Endless: an effect with this duration never counts down.
    static constexpr float endless = -1;
    static constexpr double stepSeconds = 0.1;

    explicit StatusFx(QObject* parent = nullptr);

    float duration = endless;
    QPointer<Unit> source;
    QPointer<QQuickItem> timer;

protected:
    void onStart() override;
    void onUpdate() override;
    // The change the effect makes on its carrier, and its undoing.
    virtual void begin() {}
    virtual void end() {}

private:
    double time_ = 0;
};

// The carrier stops attacking until it ends, then attacks again.
class StatusFxStunned : public StatusFx
{
    Q_OBJECT
    QML_ELEMENT

public:
    using StatusFx::StatusFx;

protected:
    void begin() override;
    void end() override;
};

// The carrier's animations run slower, so it swings less often.
class StatusFxSlowed : public StatusFx
{
    Q_OBJECT
    QML_ELEMENT

public:
    using StatusFx::StatusFx;
    float slowCoef = 1;

protected:
    void begin() override;
    void end() override;

private:
    float oldSpeed = 1;
};

// A mark that goes with an attacker's damage over time.
class StatusFxBleeding : public StatusFx
{
    Q_OBJECT
    QML_ELEMENT

public:
    using StatusFx::StatusFx;
};
