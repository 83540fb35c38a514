// The fight's sound: the cap on voices, and every fighter speaking with clips that exist.

#include "BattleFixture.h"

#include "AudioSource.h"
#include "Enemy.h"
#include "Hero.h"
#include "VoiceCap.h"

#include <QtCore/QUrl>

#include <string>
#include <vector>

namespace {

const QUrl swing(QStringLiteral("qrc:/sounds/arthur_attack_1.wav"));
const QUrl chop(QStringLiteral("qrc:/sounds/drogo_attack_1.wav"));

// Players are only told apart by address here.
const int players[8] = {};
const void* player(int i)
{
    return &players[i];
}

TEST(VoiceCap, SkipsWhatWouldCrowdTheMix)
{
    engine::VoiceCap cap(2, 0.05);
    EXPECT_TRUE(cap.admit(player(0), swing, 0.0, 1.0));
    EXPECT_FALSE(cap.admit(player(1), swing, 0.01, 1.0)) << "the same clip twice in a breath is a flam";
    EXPECT_TRUE(cap.admit(player(1), swing, 0.1, 1.0)) << "a breath later it is a second swing";
    EXPECT_FALSE(cap.admit(player(2), chop, 0.2, 1.0)) << "two voices already ring";
    EXPECT_EQ(cap.ringing(0.2), 2);
    // The first swing ends at 1.0: its voice is free again.
    EXPECT_TRUE(cap.admit(player(2), chop, 1.0, 1.0));
    // A player that starts again ends its own sound, so it never counts twice.
    EXPECT_TRUE(cap.admit(player(2), swing, 1.05, 1.0));
    EXPECT_EQ(cap.ringing(1.05), 2);
    cap.release(player(2));
    EXPECT_EQ(cap.ringing(1.05), 1);
}

TEST(VoiceCap, ReadsTheLengthOfAClip)
{
    EXPECT_NEAR(engine::VoiceCap::clipSeconds(QUrl(QStringLiteral("qrc:/sounds/button.wav"))), 0.08, 1e-3);
    EXPECT_NEAR(engine::VoiceCap::clipSeconds(QUrl(QStringLiteral("qrc:/sounds/music_battle.wav"))), 48.0,
                1e-3);
    EXPECT_EQ(engine::VoiceCap::clipSeconds(QUrl(QStringLiteral("qrc:/sounds/no_such_sound.wav"))), 0.0);
}

// Every fighter's clips are real sounds of its own, and its voice shares the cap.
class FighterSoundTest : public BattleFixture
{
protected:
    void expectVoice(const Unit& unit, const std::string& who)
    {
        ASSERT_TRUE(unit.audioSource) << who << " has no voice";
        EXPECT_TRUE(unit.audioSource->capped()) << who << "'s voice is not capped";
        for (const auto* list : {&unit.attackSounds, &unit.critSounds, &unit.castSounds}) {
            EXPECT_FALSE(list->isEmpty()) << who << " is silent";
            for (const QUrl& clip : *list)
                EXPECT_GT(engine::VoiceCap::clipSeconds(clip), 0.0)
                    << who << ": " << clip.toString().toStdString();
        }
    }
};

TEST_F(FighterSoundTest, EveryHeroAtEveryTierAndEveryEnemySpeaks)
{
    for (const char* kind : {"Merlin", "Arthur", "Atlas", "Borgia", "Balrog", "Celeste", "Circe", "Danzo",
                             "Drogo", "Edith", "Elaine"})
        for (int tier = 0; tier < 3; ++tier) {
            Hero* hero = Hero::MakeHero(kind, tier, 1, {0, 0, 0, 0, 0, 0}, field);
            ASSERT_NE(hero, nullptr) << kind;
            expectVoice(*hero, kind + std::to_string(tier));
        }
    for (const char* model :
         {"Celt_1",     "Celt_2",     "Celt_3",    "Goblin_1",  "Goblin_2",  "Goblin_3", "Skeleton_1",
          "Skeleton_2", "Skeleton_3", "Samurai_1", "Samurai_2", "Samurai_3", "Dwarf_1",  "Dwarf_2",
          "Dwarf_3",    "Knight_1",   "Knight_2",  "Knight_3",  "Mage_1",    "Mage_2",   "Mage_3",
          "Pirate_1",   "Pirate_2",   "Pirate_3",  "Golem_1",   "Golem_2",   "Golem_3",  "Mordred"})
        expectVoice(*make(model), model);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
