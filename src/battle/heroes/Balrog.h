#pragma once
// Balrog, the fire demon: he hurls fire balls at random enemies; repeated critical hits on one enemy
// build stacks that multiply his damage on it, his active skill burns one enemy for four seconds and
// stuns its neighbour, and his passive weakens the melee enemies against magic.

#include "Hero.h"
#include "Stacks.h"

#include "Routine.h"

class Balrog : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pfxBallPrefab MEMBER pfxBallPrefab)
    Q_PROPERTY(QString pfxCritBallPrefab MEMBER pfxCritBallPrefab)
    Q_PROPERTY(QString activeFxBall1 MEMBER activeFxBall1)
    Q_PROPERTY(QString activeFxBall2 MEMBER activeFxBall2)

public:
    static constexpr int burnTicks = 4;

    explicit Balrog(QObject* parent = nullptr);
    ~Balrog() override;

    QString pfxBallPrefab;
    QString pfxCritBallPrefab;
    QString activeFxBall1;
    QString activeFxBall2;

    void dealDamage(Unit* t) override;
    void dealCritDamage(Unit* t) override;
    void active_skill(int i) override;
    void passive_skill();
    void fireProjectile(int type);

protected:
    void hookAnimationEvents() override;
    void endTimedEffects() override;
    void onDestroy() override;

private:
    void orb(int i);
    engine::Routine fervor(QPointer<Unit> t);
    engine::Routine subdue();
    void endSubdue();

    CritStacks stacks;
    DefenceMods weakened;
};
