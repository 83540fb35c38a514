/*
 * Plays one clip through a QSoundEffect that is made at the first start with sound on. The
 * looping, paused and counted state is kept apart from that effect, so it moves the same way on a
 * silent machine. A start passes the mute, then the voice cap when capped, and only then reaches
 * the effect. The setters store a value and hand it to an effect that already exists; one made
 * later takes the stored values.
 */
#include "AudioSource.h"

#include "Clocks.h"
#include "VoiceCap.h"

#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QSoundEffect>

namespace engine {

namespace {
int& soundSwitch()
{
    static int state = -1; // not decided yet
    return state;
}
} // namespace

bool AudioSource::enabled()
{
    // The device is asked once, at the first call; a setEnabled() before that settles the switch
    // instead.
    if (soundSwitch() < 0) soundSwitch() = QMediaDevices::defaultAudioOutput().isNull() ? 0 : 1;
    return soundSwitch() == 1;
}

void AudioSource::setEnabled(bool on)
{
    soundSwitch() = on ? 1 : 0;
}

AudioSource::AudioSource(QObject* parent) : QObject(parent) {}
AudioSource::~AudioSource()
{
    if (capped_) VoiceCap::shared().release(this);
}

QSoundEffect* AudioSource::effect()
{
    if (!enabled()) return nullptr;
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(source_);
        effect_->setVolume(static_cast<float>(volume_));
    }
    return effect_.get();
}

void AudioSource::setSource(const QUrl& source)
{
    if (source == source_) return;
    source_ = source;
    if (effect_) effect_->setSource(source_);
    Q_EMIT sourceChanged();
}

void AudioSource::setVolume(double volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == volume_) return;
    volume_ = volume;
    if (effect_) effect_->setVolume(static_cast<float>(volume_));
    Q_EMIT volumeChanged();
}

void AudioSource::setMuted(bool muted)
{
    muted_ = muted;
    if (muted_) stop();
}

void AudioSource::play()
{
    if (muted_) return;
    if (capped_ && !VoiceCap::shared().admit(this, source_, Clocks::current().monotonicSeconds(),
                                             VoiceCap::clipSeconds(source_)))
        return;
    ++plays_;
    // One-shots do not count as playing, so pause() passes them by and resume() finds nothing to
    // restart.
    playing_ = loop_;
    paused_ = false;
    if (QSoundEffect* e = effect()) {
        e->setLoopCount(loop_ ? QSoundEffect::Infinite : 1);
        e->stop();
        e->play();
    }
}

void AudioSource::stop()
{
    playing_ = false;
    paused_ = false;
    if (capped_) VoiceCap::shared().release(this);
    if (effect_) effect_->stop();
}

void AudioSource::pause()
{
    if (!playing_ || paused_) return;
    paused_ = true;
    if (effect_) effect_->stop();
}

void AudioSource::resume()
{
    if (!paused_) return;
    paused_ = false;
    // Counts as another start, but does not ask the cap again.
    ++plays_;
    if (QSoundEffect* e = effect()) e->play();
}

} // namespace engine
