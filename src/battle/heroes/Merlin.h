#pragma once
// Merlin, the tap hero. He never stands in the line of fire: his damage reaches the enemies as
// bolts, from wherever the player taps, from a launcher that follows a held finger (his burst),
// from the point his active skill was aimed at (a twenty-second stream), and from the orbs that
// other heroes summon. Each bolt flies to the enemy nearest its start; at the top tier it is an
// instant beam.

#include "Hero.h"

#include "Routine.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

class Arthur;
class Enemy;
class Skill2;
class Skill3;

class Merlin : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString launcherS2 MEMBER launcherS2)
    Q_PROPERTY(QString launcherS3 MEMBER launcherS3)
    Q_PROPERTY(QString boltPrefab MEMBER boltPrefab)
    Q_PROPERTY(QString critBoltPrefab MEMBER critBoltPrefab)
    Q_PROPERTY(QStringList skill3BallPrefabs MEMBER skill3BallPrefabs)

public:
    static constexpr double activeSkillSeconds = 20;
    static constexpr double boltSpeed = 78;

    explicit Merlin(QObject* parent = nullptr);
    ~Merlin() override;

    QString launcherS2;
    QString launcherS3;
    QString boltPrefab;
    QString critBoltPrefab;
    QStringList skill3BallPrefabs;
    QPointer<QQuickItem> merlinBolt;
    QPointF launcherPos;
    bool isActiveSkillDragged = false;
    // The share of Arthur's damage that each of Merlin's hits adds, from a perk of Arthur's.
    float arthurPerk1 = 0;
    QPointer<Arthur> arthur;

    // The tap hero of the party, or none.
    static Merlin* instance();

    // Fires one bolt from a world point to the nearest enemy; with none, nothing happens.
    void fireProjectile(QPointF startPos, bool isActiveSkill);
    // The instant hits of a top-tier beam.
    void dealDamage(Unit* t) override;
    void dealCritDamage(Unit* t) override;
    void active_skill(int i) override;
    // The damage of one bolt before the critical factor: his own and Arthur's share.
    double boltDamage() const;
    // Where a point of the field lies in the world.
    static QPointF fieldToWorld(QPointF fieldPoint);
    // Where a touch of the screen lies in the world.
    QPointF touchToWorld(QPointF hostPoint) const;

    // The per-frame steps of his burst and his active skill's stream.
    void burstStep(Skill2& burst);
    void streamStep(Skill3& stream);

protected:
    engine::Routine bolt();
    // His stream ends with him as with its time: its portal stands on the field, not on him.
    void endTimedEffects() override;
    void onDestroy() override;

private:
    Enemy* nearestEnemy(QPointF from) const;
    QQuickItem* field() const;
    void playBoltSound(bool crit);
    // Plays one of his gestures, where his figure has it.
    void gesture(const char* state);
    QPointer<QQuickItem> activeLauncher;
    // The stream's raise of his critical chance, while it pours.
    Property::Mod streamCrit;
    QString launcherStatus;
};
