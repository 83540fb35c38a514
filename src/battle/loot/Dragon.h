#pragma once
// The ad dragon: it flies across the top of the battlefield, turns, and flies off; a tap on it
// opens the ad offer. If it is not tapped, the stage's offer leaves with it.

#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace engine {
class Animator;
class Pressable;
} // namespace engine
Q_MOC_INCLUDE("Animator.h")
Q_MOC_INCLUDE("Pressable.h")

class Dragon : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* col MEMBER col REQUIRED)
    Q_PROPERTY(engine::Animator* animator MEMBER animator)

public:
    explicit Dragon(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr double speed = 7;
    // In, across, and away to the left, in world units.
    static constexpr std::array<QPointF, 3> targets{QPointF{-10.62, 17.48}, QPointF{11.11, 17.48},
                                                    QPointF{-20.41, 17.48}};
    int currentTarget = 0;

    // The tap on the dragon: the ad offer opens, and the dragon is gone.
    void onTapped();

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    QPointF worldPosition() const;
    void placeAt(QPointF world);
    void leave();
    // One step along the path; true once the dragon has flown off.
    bool fly();
    bool fingerOnDragon() const;

    engine::Pressable* col = nullptr;
    engine::Animator* animator = nullptr;
};
