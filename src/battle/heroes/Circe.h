#pragma once
// Circe, the enchantress: she hurls fire balls at random enemies. Her hits are the plain ones; what
// her fire balls and her cast do on arrival is set by their templates.

#include "Hero.h"

class Circe : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pfxBallPrefab1 MEMBER pfxBallPrefab1)
    Q_PROPERTY(QString pfxBallPrefab2 MEMBER pfxBallPrefab2)
    Q_PROPERTY(QString critBallPrefab MEMBER critBallPrefab)
    Q_PROPERTY(QString activeFx1 MEMBER activeFx1)
    Q_PROPERTY(QString activeFx2 MEMBER activeFx2)

public:
    explicit Circe(QObject* parent = nullptr);
    ~Circe() override;

    QString pfxBallPrefab1;
    QString pfxBallPrefab2;
    QString critBallPrefab;
    QString activeFx1;
    QString activeFx2;

    void active_skill(int) override {}
    void passive_skill() {}
    void fireProjectile(int type);

protected:
    void hookAnimationEvents() override;
};
