/*
 * Checks what a player reports as playing and how many plays it counts, with audio switched off
 * throughout. One test runs a table of histories through pause and resume; the other mutes and
 * unmutes a looping player. The fixture restores the shared switch after each test.
 */
#include "AudioSource.h"

#include <QtCore/QVariant>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Without a device the player still keeps what it was asked to do.
struct SilentAudio : ::testing::Test
{
    void SetUp() override
    {
        // The switch is static and outlives the test, so its earlier value is kept for TearDown to
        // put back.
        wasEnabled = engine::AudioSource::enabled();
        engine::AudioSource::setEnabled(false);
    }
    void TearDown() override { engine::AudioSource::setEnabled(wasEnabled); }
    bool wasEnabled = false;
};

} // namespace

TEST_F(SilentAudio, OnlyAPausedLoopTakesUpAgain)
{
    struct Case
    {
        const char* name;
        bool loop;
        std::function<void(engine::AudioSource&)> before;
        bool stoppedWhileAway;
        bool playingAfter;
        int playsAfter;
    };
    const Case cases[] = {
        {"a looping tune", true, [](engine::AudioSource& a) { a.play(); }, false, true, 2},
        {"a one-shot sound", false, [](engine::AudioSource& a) { a.play(); }, false, false, 1},
        {"a tune stopped while away", true, [](engine::AudioSource& a) { a.play(); }, true, false, 1},
        {"a tune stopped before", true,
         [](engine::AudioSource& a) {
             a.play();
             a.stop();
         },
         false, false, 1},
        {"a tune never started", true, [](engine::AudioSource&) {}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioSource audio;
        audio.setProperty("loop", QVariant(c.loop));
        c.before(audio);
        audio.pause();
        EXPECT_FALSE(audio.playing());
        // A second pause, as when the window hides and the game then quits, changes nothing.
        audio.pause();
        // A stop between pause and resume cancels the restart, so even a looping tune stays at 1
        // play.
        if (c.stoppedWhileAway) audio.stop();
        audio.resume();
        // Resuming twice must restart only once: the looping tune ends at 2 plays, one from play()
        // and one from the first resume().
        audio.resume();
        EXPECT_EQ(audio.playing(), c.playingAfter);
        EXPECT_EQ(audio.plays(), c.playsAfter);
    }
}

TEST_F(SilentAudio, AMutedPlayerPlaysNothingUntilUnmuted)
{
    engine::AudioSource audio;
    audio.setProperty("loop", QVariant(true));
    audio.play();
    audio.setMuted(true);
    EXPECT_FALSE(audio.playing()) << "what it played stops";
    audio.play();
    // The request made while muted is not counted; the 1 is the play before muting.
    EXPECT_EQ(audio.plays(), 1);
    audio.setMuted(false);
    audio.play();
    EXPECT_EQ(audio.plays(), 2);
    EXPECT_TRUE(audio.playing());
}
