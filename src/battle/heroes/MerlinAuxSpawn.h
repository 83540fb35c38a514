#pragma once
// One of Merlin's orbs, summoned beside a hero: for its twenty seconds it looses a bolt at the
// nearest enemy every fifth of a second (a beam every quarter at its highest phase), each carrying
// the fixed damage it was given. Its bolts count toward no tap bonus.

#include "AudioSource.h"
#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

class Enemy;

class MerlinAuxSpawn : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString boltPrefab MEMBER boltPrefab)
    Q_PROPERTY(int phase MEMBER phase)
    Q_PROPERTY(double countdown MEMBER countdown)
    Q_PROPERTY(QStringList attackSounds MEMBER attackSounds)
    Q_PROPERTY(engine::AudioSource* audioSource MEMBER audioSource)

public:
    static constexpr int beamPhase = 2;
    static constexpr double boltPause = 0.2;
    static constexpr double beamPause = 0.25;

    explicit MerlinAuxSpawn(QObject* parent = nullptr);

    double damage = 0;
    QString boltPrefab;
    int phase = 0;
    // Seconds to the next bolt; the template gives the first wait.
    double countdown = 0.5;
    // The two sounds of its shots, one drawn for each.
    QStringList attackSounds;
    QPointer<Enemy> closestUnit;
    QPointer<engine::AudioSource> audioSource;

protected:
    void onUpdate() override;

private:
    void fire(Enemy& enemy);
    QPointF worldPosition() const;
};
