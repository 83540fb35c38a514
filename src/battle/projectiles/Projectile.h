#pragma once
// A flying shot (arrow, bolt, hook, fireball): it flies straight to where its target stood at
// launch, shows its impact, hands the hit back to whoever launched it and is gone. The launcher
// computes the hit at impact, from its stats of that moment. A paused battle holds it in the air.

#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>

class Unit;

class Projectile : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(int attackType READ attackTypeNumber WRITE setAttackTypeNumber)
    Q_PROPERTY(QString fxPrefab MEMBER fxPrefab)
    Q_PROPERTY(double fxDuration MEMBER fxDuration)

public:
    enum class AttackType
    {
        normal = 0,
        normal2 = 1,
        crit = 2,
        activeSkill = 3,
        splitBolt = 4,
        none = 5
    };

    explicit Projectile(QObject* parent = nullptr);

    // The point to fly to, in world units.
    QPointF targetPos;
    double speed = 30;
    QPointer<Unit> target;
    AttackType attackType = AttackType::normal;
    // The impact effect's template, and how long it lives.
    QString fxPrefab;
    double fxDuration = 0.4;
    // Delivered only by a shot that nobody launched.
    double damage = 0;
    std::string dmgType;

    // Makes a shot of a template at a world point under `field`, aimed at `target`.
    static Projectile* launch(const QString& prefab, QQuickItem* field, QPointF from, Unit* target);
    // The launcher; a shot whose launcher is gone when it lands delivers nothing.
    void setSource(Unit* unit);
    Unit* source() const { return source_; }

    int attackTypeNumber() const { return static_cast<int>(attackType); }
    void setAttackTypeNumber(int type) { attackType = static_cast<AttackType>(type); }

    // Turns the shot so that its right axis points along its flight.
    void aim();

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

private:
    QPointF position() const;
    void setPosition(QPointF world);
    void showImpact();
    void hit();

    QPointer<Unit> source_;
    AttackType templateAttackType_ = AttackType::normal;
    bool launched_ = false;
};
