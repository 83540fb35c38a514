#pragma once
// Celeste, the archer: she shoots at random enemies; a hit can split into a second arrow that flies
// on to another enemy, her active skill is an aimed shot that stuns, her passive sharpens the
// critical chance of herself and two companions, and an echo raises her critical multiplier
// against the enemy she keeps hitting.

#include "Hero.h"

#include "Routine.h"

#include <vector>

class Celeste : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString arrowPrefab1 MEMBER arrowPrefab1)
    Q_PROPERTY(QString arrowPrefab2 MEMBER arrowPrefab2)
    Q_PROPERTY(QString critArrowPrefab MEMBER critArrowPrefab)

public:
    static constexpr float stunSeconds = 3;

    explicit Celeste(QObject* parent = nullptr);
    ~Celeste() override;

    QString arrowPrefab1;
    QString arrowPrefab2;
    QString critArrowPrefab;
    int stacks = 0;
    int hits = 0;
    QPointer<Unit> echoTarget;
    QPointer<Unit> activeSkillTarget;

    void dealDamage(Unit* t) override;
    void active_skill(int i) override;
    void passive_skill();
    void fireProjectile(int type);
    void fireCritProjectile();
    void fireActiveSkillProjectile();

protected:
    void hookAnimationEvents() override;
    void endTimedEffects() override;
    void onDestroy() override;

private:
    QPointF arrowRig() const;
    void fireSplitBolt(Unit* from);
    void buckshot();
    void echo();
    void dropEcho();
    engine::Routine echo_countdown(QPointer<Unit> t);
    engine::Routine precision();
    void endPrecision();

    Property::Mod critInc;
    Property::Mod precisionMod;
    std::vector<QPointer<Unit>> sharpened;
};
