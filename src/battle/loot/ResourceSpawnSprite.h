#pragma once
// One flying loot sprite: it bursts out in a little arc where the loot was earned, holds a moment,
// then flies in a curve to the counter or tab that keeps that kind, pulses it and is gone. It changes
// no balance; the giver has done that already.

#include "Behaviour.h"
#include "Event.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include <optional>
#include <string>

class ResourceSpawnSprite : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool singleton MEMBER singleton)
    Q_PROPERTY(bool nonGoldCurrency MEMBER nonGoldCurrency)
    Q_PROPERTY(bool speedUp MEMBER speedUp)

public:
    explicit ResourceSpawnSprite(QObject* parent = nullptr) : Behaviour(parent) {}

    // Design pixels per world unit: the burst and flight speeds are given in world units.
    static constexpr double pixelsPerUnit = 24.7;
    static constexpr double clockFactorSpedUp = 1.5;

    bool singleton = false;
    bool nonGoldCurrency = false;
    bool speedUp = true;

    // Sets the sprite up for a kind; `target` is the counter or tab it flies to, none for none.
    void Init(const std::string& resource, QQuickItem* target, bool moveToResources, bool speedUp);

    // In the sprite's parent's coordinates, design pixels.
    QPointF startPos;
    QPointF death;
    double scaling = 0.01;
    double time = 0;
    double n = 0;
    double m = 0;
    double p = 0;
    double q = 40;
    std::string resource;
    bool moveToResources = true;
    QPointer<QQuickItem> resourceTarget;

    // Heard when a sprite reaches its counter or tab, with its kind.
    static inline engine::Event<const std::string&, QQuickItem*> arrived;

protected:
    void onUpdate() override;

private:
    void land();
    // The flight's curve at `t` from 0 to 1, and its pace there (pixels per unit of `t`).
    QPointF along(double t) const;
    double paceAt(double t) const;
    void startFlight();

    // The holds as the template set them, before the first flight changed them.
    struct Flags
    {
        bool singleton;
        bool nonGoldCurrency;
    };
    std::optional<Flags> template_;
    // The flight from where the burst left the sprite to `death`, bent through `bend_` so that it
    // comes in from under its target: a straight line from low on the far flank would cross the
    // figure beside a counter's icon. `t_` is how far along it the sprite is, none before it sets
    // off; `stretch_` is the curve's length over the straight line's, by which it goes faster so
    // that the flight takes no longer than a straight one.
    QPointF from_;
    QPointF bend_;
    std::optional<double> t_;
    double stretch_ = 1;
};
