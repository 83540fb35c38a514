#pragma once
// A backdrop's weather: specks that cross the field, each on a slow path of its own, and come round
// again. One clock drives them all, and each speck's place, fade, sway and spin are worked out from
// it only when a frame is drawn: a step that draws nothing moves nothing. A speck's path follows the
// animations a speck would run, value for value: a first lap from part of the way along, then whole
// laps; a fade in and out at each crossing; a sway and a twinkle eased in and out.

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <vector>

class WeatherDrift : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Milliseconds since the weather set off; an animation of the game's clock moves it.
    Q_PROPERTY(double clock READ clock WRITE setClock NOTIFY clockChanged)
    // How far a speck travels in one crossing, in design pixels; a distance beyond half the field
    // makes it cross the whole field, from one edge to the other.
    Q_PROPERTY(double travelX MEMBER travelX_ NOTIFY pathsChanged)
    Q_PROPERTY(double travelY MEMBER travelY_ NOTIFY pathsChanged)
    // Milliseconds of one crossing, and how much the specks differ in speed.
    Q_PROPERTY(int crossing MEMBER crossing_ NOTIFY pathsChanged)
    Q_PROPERTY(double speedSpread MEMBER speedSpread_ NOTIFY pathsChanged)
    Q_PROPERTY(double size MEMBER size_ NOTIFY pathsChanged)
    Q_PROPERTY(double sizeSpread MEMBER sizeSpread_ NOTIFY pathsChanged)
    Q_PROPERTY(double aspect MEMBER aspect_ NOTIFY pathsChanged)
    // Side to side, in pixels, and how many times in one crossing.
    Q_PROPERTY(double sway MEMBER sway_ NOTIFY pathsChanged)
    Q_PROPERTY(double swayWaves MEMBER swayWaves_ NOTIFY pathsChanged)
    // Degrees a speck turns in one crossing.
    Q_PROPERTY(double spin MEMBER spin_ NOTIFY pathsChanged)
    Q_PROPERTY(double peak MEMBER peak_ NOTIFY pathsChanged)
    // Glowing specks pulse this many times in a crossing.
    Q_PROPERTY(double twinkles MEMBER twinkles_ NOTIFY pathsChanged)
    // The band the specks keep to when they do not cross the field that way, as shares of it.
    Q_PROPERTY(double bandTop MEMBER bandTop_ NOTIFY pathsChanged)
    Q_PROPERTY(double bandHeight MEMBER bandHeight_ NOTIFY pathsChanged)

public:
    explicit WeatherDrift(QQuickItem* parent = nullptr);

    double clock() const { return clock_; }
    void setClock(double milliseconds);

    // A speck of the weather: its item, the picture inside it, and the picture's sway, a Translate.
    Q_INVOKABLE void enlist(int index, QQuickItem* speck, QQuickItem* picture, QObject* sway);

    // Where a speck stands at a moment of the clock, and how it is drawn.
    struct Look
    {
        double width = 0;
        double height = 0;
        double x = 0;
        double y = 0;
        double opacity = 1;
        double sway = 0;
        double rotation = 0;
        double glow = 1;
    };
    Look lookAt(int index, int milliseconds) const;

Q_SIGNALS:
    void clockChanged();
    void pathsChanged();

protected:
    void updatePolish() override;

private:
    struct Speck
    {
        int index = 0;
        QPointer<QQuickItem> item;
        QPointer<QQuickItem> picture;
        QPointer<QObject> sway;
    };

    double clock_ = 0;
    double travelX_ = 0;
    double travelY_ = 0;
    int crossing_ = 9000;
    double speedSpread_ = 0.4;
    double size_ = 22;
    double sizeSpread_ = 0.6;
    double aspect_ = 1;
    double sway_ = 0;
    double swayWaves_ = 2;
    double spin_ = 0;
    double peak_ = 0.9;
    double twinkles_ = 0;
    double bandTop_ = 0;
    double bandHeight_ = 1;
    std::vector<Speck> specks_;
};
