#pragma once
// How many sounds of the fight may ring at once. Six heroes, a wave of enemies and a burst of loot
// all swing and chime together; past a handful of voices the mix is only louder and muddier, and the
// same clip started twice in a breath sounds like one clip with a flam. So a capped sound starts only
// while fewer than `voices` capped sounds are still ringing and no other player started the same clip
// within `sameClipGap` seconds; otherwise it is skipped, never cut short.

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <vector>

namespace engine {

class VoiceCap
{
public:
    static constexpr int defaultVoices = 6;
    static constexpr double defaultSameClipGap = 0.05;

    explicit VoiceCap(int voices = defaultVoices, double sameClipGap = defaultSameClipGap);

    // Whether `player` may start `clip`, `length` seconds long, at `now`; if so it counts as
    // ringing until it ends. Restarting a player ends whatever it was playing.
    bool admit(const void* player, const QUrl& clip, double now, double length);
    // The player stopped early: its voice is free at once.
    void release(const void* player);
    int ringing(double now) const;

    // The cap shared by every capped player of the game.
    static VoiceCap& shared();

    // Seconds of sound in a PCM WAV file (a resource or a local file); 0 when it cannot be read.
    // Cached, since every swing asks.
    static double clipSeconds(const QUrl& clip);

private:
    struct Voice
    {
        const void* player;
        QUrl clip;
        double start;
        double end;
    };
    void expire(double now);

    int voices_;
    double sameClipGap_;
    std::vector<Voice> ringing_;
};

} // namespace engine
