#pragma once
// Small components that scene objects carry to animate or lay themselves out: a spin about the
// upright axis, flares stretched to the screen's width, a one-shot effect played again after a
// pause, an icon kept on a marker character inside a text, and a slider that writes its value
// into a label and snaps to a step.

#include "Behaviour.h"
#include "Event.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QVector3D>

#include <optional>

namespace engine {
class MatrixTransform;
class Particles;
class SliderBase;
} // namespace engine

// Spins its object about the upright axis at 100 degrees a second; the other angles stay.
class Rotate : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double degreesPerSecond = 100;
    explicit Rotate(QObject* parent = nullptr);

    QVector3D angle;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    engine::MatrixTransform* turn_ = nullptr;
};

// Stretches its object across the screen once, as it starts: at 9:16 the width factor is exactly
// `standardWidth`, and a wider screen stretches it in proportion.
class FlaresScaler : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double standardWidth MEMBER standardWidth)
    Q_PROPERTY(double standardCoef MEMBER standardCoef)

public:
    explicit FlaresScaler(QObject* parent = nullptr);

    double standardWidth = 100;
    double standardCoef = 0.5625;
    // The factor for a screen of that width and height.
    double widthFactor(double screenWidth, double screenHeight) const;

protected:
    void onStart() override;
};

// Plays a one-shot particle effect of its object again, `loopDelay` seconds after each run ends.
class ParticleSystemController : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double loopDelay MEMBER loopDelay)
    Q_PROPERTY(bool looping MEMBER looping)

public:
    explicit ParticleSystemController(QObject* parent = nullptr);

    double loopDelay = 0;
    bool looping = false;
    double countdown = 0;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    QPointer<engine::Particles> system_;
};

// Keeps `follower` on the first marker character of its own text item, hidden while the text has
// none: an icon that sits inside a sentence wherever the language puts it.
class ObjectCharAttacher : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* follower MEMBER follower)
    Q_PROPERTY(QString CharTarget READ charTarget WRITE setCharTarget)

public:
    explicit ObjectCharAttacher(QObject* parent = nullptr);

    QPointer<QQuickItem> follower;
    QString charTarget() const { return marker_; }
    // An empty text is ignored; a longer one leaves its last character as the marker.
    void setCharTarget(const QString& target);
    // Where the marker's middle lies in the text item, or none when it is not shown.
    std::optional<QPointF> markerPosition() const;

protected:
    void onLateUpdate() override;

private:
    QString marker_ = QStringLiteral("*");
};

// Writes its slider's value into a label (a whole percentage, or a whole number snapped down to
// `step`), swaps the handle's picture at zero, and tells its listeners the whole value.
class SliderValue : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* valueLabel MEMBER valueLabel)
    Q_PROPERTY(QQuickItem* handle MEMBER handle)
    Q_PROPERTY(QString activeHandleSprite MEMBER activeHandleSprite)
    Q_PROPERTY(QString inactiveHandleSprite MEMBER inactiveHandleSprite)
    Q_PROPERTY(bool percent MEMBER percent)
    Q_PROPERTY(int step MEMBER step)

public:
    explicit SliderValue(QObject* parent = nullptr);

    QPointer<QQuickItem> valueLabel;
    QPointer<QQuickItem> handle;
    QString activeHandleSprite;
    QString inactiveHandleSprite;
    bool percent = true;
    int step = 1;
    bool zero = false;
    engine::Event<int> onValueChanged;

    Q_INVOKABLE void OnValueChanged(double value);

protected:
    void onCreate() override;

private:
    void show(const QString& text);
    QPointer<engine::SliderBase> slider_;
};
