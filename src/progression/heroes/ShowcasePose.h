#pragma once
// The showcase's hero strikes a blow now and then, as it does in battle but at no one: its normal
// attacks, its critical blow and its casts in turn, with what they throw and show (fire balls,
// arrows, bolts, Danzo's smoke, Drogo's arc and whirlwind) flying off ahead of it, and without
// their hits or sounds.

#include "Animator.h"
#include "Behaviour.h"
#include "Rig.h"
#include "Routine.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

struct ShowcaseSpawn;

class ShowcasePose : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER animator_)
    Q_PROPERTY(engine::Rig* rig MEMBER rig_)
    // The hero's kind, "Celeste": what its blows throw.
    Q_PROPERTY(QString kind MEMBER kind_)

public:
    // Seconds between two blows, the first one after the figure has stood a moment.
    static constexpr double blowSeconds = 3.5;
    // How far a shot flies ahead of the figure, in widths of the figure's box.
    static constexpr double flightWidths = 1.1;

    explicit ShowcasePose(QObject* parent = nullptr) : Behaviour(parent) {}

    // The shot or effect that a showcase figure made last; a swipe across the showcase wipes it.
    static inline QPointer<QQuickItem> heroAdditionalSpawn;
    static void clearAdditionalSpawn();

protected:
    void onStart() override;

private:
    void strike();
    void spawnFor(const char* event, int type);
    void spawn(const ShowcaseSpawn& what);
    QPointF stagePoint(const char* part, QPointF rigUnits) const;
    engine::Routine fly(QPointer<QQuickItem> shot, double pixelsPerSecond, double seconds);

    QPointer<engine::Animator> animator_;
    QPointer<engine::Rig> rig_;
    QString kind_;
    int blow_ = 0;
};
