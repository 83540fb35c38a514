#pragma once
// The numbers that rise over a fighter: the damage of a hit, a bigger one for a critical, "DODGE!",
// and the gold and mana an enemy pays. They come from a small pool on the field, since a busy fight
// shows dozens a second.

#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QtNumeric>
#include <QtQuick/QQuickItem>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FloatingNumber : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FloatingNumber(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr double lifeSeconds = 0.9;
    static constexpr double risePixels = 70;
    static constexpr double fadeSeconds = 0.3;
    // A number that the newer ones under it cannot push higher fades this quickly, to make room.
    static constexpr double crowdedFadeSeconds = 0.15;

    // Shows a number of a kind ("hit", "crit", "dodge", "gold", "mana") at a point of `field`,
    // in its pixels.
    static void show(QQuickItem* field, QPointF at, const std::string& kind, const QString& text);
    // How many numbers are up on a field now, and how many wait in its pool.
    static int shownCount(QQuickItem* field);
    // How long ago the oldest number up on a field started, 0 when none is up.
    static double oldestAge(QQuickItem* field);
    // Ends every number up on a field at once: they wait in its pool for the next ones.
    static void clear(QQuickItem* field);
    // Makes one number to wait on `field`, unless `count` wait there already: a busy fight's
    // numbers are made at its start rather than in its frames. True when it made one.
    static bool prepare(QQuickItem* field, std::size_t count);

protected:
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void start(QPointF at, const std::string& kind, const QString& text);
    void finish();
    // Where its point stands that part of the way up its rise, from 0 to 1, alone on the field.
    double riseTo(double part) const;
    // Its row about its point, in its parent's scale, for the numbers in sight to keep apart.
    // Measured here at the start rather than bound in the template, where each change of the row
    // would make a rectangle of script garbage.
    QRectF rowExtent();
    // Tells the number how far it may stand either way inside the window, in its field's pixels.
    void keepInWindow();
    // Keeps the numbers shown on `field` apart: over one head the newest reads lowest, the older
    // ones are pushed up above it, and one that cannot rise further makes way.
    static void keepApart(QQuickItem* field);
    // A number made from the template under `field`, hidden and waiting; none without a template.
    static FloatingNumber* make(QQuickItem* field);

    QPointF from_;
    // The number's `highest`, the top of its rise that keeps it whole under what is over the field,
    // and its row about its point, as they were when it started.
    double highest_ = -qInf();
    QRectF extent_;
    // The row of the number's icon and text, the part a player sees.
    QPointer<QQuickItem> row_;
    double time_ = 0;
    bool running_ = false;
    // Where it stands this frame, alone, and the order it started in: the newer, the higher.
    double natural_ = 0;
    std::uint64_t order_ = 0;
    // The frame whose numbers on its field were last kept apart.
    std::uint64_t apartFrame_ = 0;
    // What it showed last, which it keeps while it waits.
    std::string kind_;
    QString text_;
    // Every number made, on whichever field; a number gone with its field reads as none.
    static inline std::vector<QPointer<FloatingNumber>> made_;
    static inline std::uint64_t started_ = 0;
};
