/*
 * Decides whether a sound may start by listing the voices still ringing, and reads clip lengths
 * from WAV headers. admit clears the player's old voice and the expired ones before it counts,
 * then records the new voice with its end time. Time comes only from the caller's now, so the
 * calls must share one clock in seconds.
 */
#include "VoiceCap.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QHash>

#include <algorithm>

namespace engine {

VoiceCap::VoiceCap(int voices, double sameClipGap) : voices_(voices), sameClipGap_(sameClipGap) {}

VoiceCap& VoiceCap::shared()
{
    static VoiceCap cap;
    return cap;
}

void VoiceCap::expire(double now)
{
    std::erase_if(ringing_, [now](const Voice& v) { return v.end <= now; });
}

bool VoiceCap::admit(const void* player, const QUrl& clip, double now, double length)
{
    // Comes before the checks, so a restarting player neither fills a voice nor counts as its own
    // echo. Its old voice is gone even when the answer is false.
    release(player);
    expire(now);
    if (static_cast<int>(ringing_.size()) >= voices_) return false;
    const bool echo = std::any_of(ringing_.begin(), ringing_.end(), [&](const Voice& v) {
        return v.clip == clip && now - v.start < sameClipGap_;
    });
    if (echo) return false;
    // A clip of length 0 still rings for the gap: started at 10 with a gap of 0.05, it is kept
    // until 10.05.
    ringing_.push_back({player, clip, now, now + std::max(length, sameClipGap_)});
    return true;
}

void VoiceCap::release(const void* player)
{
    std::erase_if(ringing_, [player](const Voice& v) { return v.player == player; });
}

int VoiceCap::ringing(double now) const
{
    return static_cast<int>(
        std::count_if(ringing_.begin(), ringing_.end(), [now](const Voice& v) { return v.end > now; }));
}

namespace {

// Walks the RIFF chunks for the format and the data size.
double readWavSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char riff[4], wave[4];
    quint32 size = 0;
    if (in.readRawData(riff, 4) != 4) return 0;
    in >> size;
    if (in.readRawData(wave, 4) != 4 || QByteArray(riff, 4) != "RIFF" || QByteArray(wave, 4) != "WAVE")
        return 0;
    quint32 bytesPerSecond = 0;
    while (!in.atEnd()) {
        char id[4];
        quint32 chunk = 0;
        if (in.readRawData(id, 4) != 4) return 0;
        in >> chunk;
        const QByteArray name(id, 4);
        if (name == "fmt ") {
            quint16 format = 0, channels = 0;
            quint32 rate = 0;
            in >> format >> channels >> rate >> bytesPerSecond;
            // The four reads above took 2 + 2 + 4 + 4 = 12 bytes, so a 16-byte chunk has 4 left to
            // skip.
            in.skipRawData(static_cast<int>(chunk) - 12);
        } else if (name == "data") {
            // 176400 bytes at 88200 a second give 2 seconds. Data that comes before any format
            // chunk gives 0.
            return bytesPerSecond ? static_cast<double>(chunk) / bytesPerSecond : 0;
        } else {
            // RIFF pads chunks to an even length: a size of 5 skips 6 bytes.
            in.skipRawData(static_cast<int>(chunk + (chunk & 1)));
        }
        if (in.status() != QDataStream::Ok) return 0;
    }
    return 0;
}

} // namespace

double VoiceCap::clipSeconds(const QUrl& clip)
{
    static QHash<QUrl, double> cache;
    if (auto it = cache.constFind(clip); it != cache.constEnd()) return *it;
    QString path = clip.isLocalFile() ? clip.toLocalFile() : clip.toString();
    // Qt opens resources under a colon path, so qrc:/a.wav becomes :/a.wav.
    if (clip.scheme() == QLatin1String("qrc")) path = QLatin1Char(':') + clip.path();
    const double seconds = readWavSeconds(path);
    // A failed read is cached as 0 too, so that file is not tried again.
    cache.insert(clip, seconds);
    return seconds;
}

} // namespace engine
