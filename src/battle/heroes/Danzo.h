#pragma once
// Danzo, the assassin: his blows can execute an enemy weaker than himself outright or slow it, and
// his active skill blinks him in a cloud of smoke behind a random enemy, stabs it, opens its armour,
// makes it bleed and brings him back to his place.

#include "Hero.h"
#include "Stacks.h"

#include "Routine.h"

class Danzo : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString smoke MEMBER smoke)

public:
    static constexpr float bashSlow = 0.3f;
    static constexpr double smokeSeconds = 1;
    static constexpr const char* stabState = "DANZO[1]_Cast_Skill_02";

    explicit Danzo(QObject* parent = nullptr);
    ~Danzo() override;

    QString smoke;

    void dealDamage(Unit* t) override;
    void active_skill(int i) override;
    void ambush_blink();
    void passive_skill() {}
    // Away from his place between a blink and the stab that brings him back.
    bool away() const { return away_; }

protected:
    void hookAnimationEvents() override;
    void endTimedEffects() override;
    void onDestroy() override;

private:
    void spawnSmoke(QPointF secondaryPos);
    void comeBack();
    engine::Routine backstab();
    engine::Routine bash();
    void endStab();

    DefenceMods armourBreak;
    bool away_ = false;
};
