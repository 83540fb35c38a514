/*
 * Drives a Qt Quick particle system through property names and invoked methods, without its C++
 * type. Starting and stopping switch the emitters found under the system, while the scene-wide
 * pause is copied to its "paused" property on creation, on each pause change, on a change of
 * system and after play().
 */
#include "Particles.h"

#include "Log.h"
#include "Pause.h"

#include <QtCore/QMetaObject>

namespace engine {

namespace {
// Compared through inherits(), so emitters derived from this class match too.
constexpr const char* emitterClass = "QQuickParticleEmitter";
}

Particles::Particles(QObject* parent) : Behaviour(parent) {}

QQuickItem* Particles::system() const
{
    return system_ ? system_.data() : node();
}

void Particles::setSystem(QQuickItem* system)
{
    if (system == system_) return;
    system_ = system;
    // Before creation there is nothing to do: onCreate() brings the system in step with the pause
    // itself.
    if (created()) followPause();
    Q_EMIT systemChanged();
}

void Particles::onCreate()
{
    QQuickItem* s = system();
    if (!s || !s->inherits("QQuickParticleSystem"))
        Log::error("Particles on " + (node() ? node()->objectName().toStdString() : std::string()) +
                   " has no ParticleSystem to drive");
    // Connected even when the check above fails, so a system set later still follows the pause.
    Pause::changed().connect(lifetime(), [this](bool) { followPause(); });
    followPause();
}

void Particles::play()
{
    QQuickItem* s = system();
    if (!s) return;
    // The emitters go on first, as an earlier stop() or clear() has left them disabled.
    setEmitting(true);
    s->setProperty("running", true);
    QMetaObject::invokeMethod(s, "restart");
    // Starting a system unpauses it; a paused scene keeps it still until the pause ends.
    followPause();
}

void Particles::stop()
{
    setEmitting(false);
}

void Particles::clear()
{
    if (QQuickItem* s = system()) QMetaObject::invokeMethod(s, "reset");
    setEmitting(false);
}

bool Particles::playing() const
{
    const QQuickItem* s = system();
    if (!s || !s->property("running").toBool()) return false;
    // A running system whose emitters are all off does not count, so this is false right after
    // stop(), even with particles still in the air.
    for (const QQuickItem* child : s->findChildren<QQuickItem*>())
        if (child->inherits(emitterClass) && child->property("enabled").toBool()) return true;
    return false;
}

void Particles::setEmitting(bool emitting)
{
    QQuickItem* s = system();
    if (!s) return;
    for (QQuickItem* child : s->findChildren<QQuickItem*>())
        if (child->inherits(emitterClass)) child->setProperty("enabled", emitting);
}

void Particles::followPause()
{
    if (QQuickItem* s = system()) s->setProperty("paused", Pause::on());
}

} // namespace engine
