#pragma once
// A sound player on a node: one clip, a volume, looped or not. With no audio device the game is
// silent and nothing waits for a sound (a player without a device may report "playing" for ever).
// A capped player (the fighters' and the loot's) shares the fight's cap on voices (VoiceCap): when
// the fight is already loud enough, its sound is skipped.

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QSoundEffect;

namespace engine {

class AudioSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool loop MEMBER loop_ NOTIFY loopChanged)
    Q_PROPERTY(bool capped MEMBER capped_ NOTIFY cappedChanged)

public:
    explicit AudioSource(QObject* parent = nullptr);
    ~AudioSource() override;

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    double volume() const { return volume_; }
    void setVolume(double volume);

    // Plays from the start, unless the cap on voices skips it.
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    // While the game is in the background: a looping sound that plays stops, and resume() starts
    // it again from its top. One-shot sounds are never taken up again.
    void pause();
    void resume();
    // A looping sound started and neither stopped nor paused since.
    bool playing() const { return playing_ && !paused_; }
    // How many sounds it started: what tests can check without a device.
    int plays() const { return plays_; }
    bool capped() const { return capped_; }
    // A muted player plays nothing, and stops what it plays (a screen over the field silences it).
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // Sound as a whole: off when the machine has no audio output, or when playtest says so.
    static bool enabled();
    static void setEnabled(bool enabled);

Q_SIGNALS:
    void sourceChanged();
    void volumeChanged();
    void loopChanged();
    void cappedChanged();

private:
    QSoundEffect* effect();

    QUrl source_;
    double volume_ = 1;
    bool loop_ = false;
    bool capped_ = false;
    int plays_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool muted_ = false;
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace engine
