#pragma once
// What runs in the game scene whether or not its panels are shown: it fills the journey book from
// the account download and counts the running journeys down every second. Main lays the bonuses of
// finished journeys once the heroes exist and starts the missions.

#include "Behaviour.h"
#include "Lifetime.h"

#include <QtQml/qqmlregistration.h>

class TimedSystems : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TimedSystems(QObject* parent = nullptr) : Behaviour(parent) {}

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    // After the heroes are made.
    int startOrder() const override { return 100; }

private:
    engine::Lifetime tick_;
};
