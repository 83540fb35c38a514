#pragma once
// Elaine, the gunslinger: she shoots at random enemies with a pistol in each hand, and her active
// skill is a two-gun volley in which every second shot stuns.

#include "Hero.h"

class Elaine : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bullet1 MEMBER bullet1)
    Q_PROPERTY(QString bullet2 MEMBER bullet2)
    Q_PROPERTY(QString bulletCrit MEMBER bulletCrit)

public:
    explicit Elaine(QObject* parent = nullptr);
    ~Elaine() override;

    QString bullet1;
    QString bullet2;
    QString bulletCrit;
    // Volley shots landed since the last stun.
    int akimboCount = 0;

    void active_skill(int i) override;
    void passive_skill() {}
    void fireProjectile(int type);

protected:
    void hookAnimationEvents() override;

private:
    void akimbo();
};
