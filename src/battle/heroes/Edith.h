#pragma once
// Edith, the huntress: she shoots crossbow bolts at random enemies, and her critical hits make the
// enemy bleed. Her cast is the bolt that her cast animation looses.

#include "Hero.h"

class Edith : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString arrowNormal MEMBER arrowNormal)
    Q_PROPERTY(QString arrowCrit MEMBER arrowCrit)
    Q_PROPERTY(QString arrowCast MEMBER arrowCast)

public:
    explicit Edith(QObject* parent = nullptr);
    ~Edith() override;

    QString arrowNormal;
    QString arrowCrit;
    QString arrowCast;

    void dealCritDamage(Unit* t) override;
    void active_skill(int) override {}
    void passive_skill() {}
    void fireProjectile(int type);

protected:
    void hookAnimationEvents() override;
};
