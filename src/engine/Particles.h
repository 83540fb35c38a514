#pragma once
// Lets game code play and stop a particle effect declared in a template, and holds it still while
// the scene-wide Pause is on. Attach it to a QtQuick.Particles ParticleSystem, or point `system`
// at one:
//
//     ParticleSystem { id: sparks; running: false; Particles {} ImageParticle { ... } Emitter { ... } }
//
// Particles are decoration only: the offscreen platform draws none, so nothing the player must
// see may rest on them alone.

#include "Behaviour.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

namespace engine {

class Particles : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The ParticleSystem; its own node when not set.
    Q_PROPERTY(QQuickItem* system READ system WRITE setSystem NOTIFY systemChanged)

public:
    explicit Particles(QObject* parent = nullptr);

    QQuickItem* system() const;
    void setSystem(QQuickItem* system);

    // Starts the effect afresh, with every emitter on.
    void play();
    // Stops emitting; what is in the air lives out its life.
    void stop();
    // Stops and removes every particle at once.
    void clear();
    bool playing() const;

Q_SIGNALS:
    void systemChanged();

protected:
    void onCreate() override;

private:
    void followPause();
    void setEmitting(bool emitting);

    QPointer<QQuickItem> system_;
};

} // namespace engine
