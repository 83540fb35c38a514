// The fight's sound: the cap on voices, and every fighter speaking with clips that exist.

#include "BattleFixture.h"

#include "AudioSource.h"
#include "DropResourceManager.h"
#include "Enemy.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroKinds.h"
#include "Options.h"
#include "Skill.h"
#include "SkillsPanelScript.h"
#include "TestClock.h"
#include "VoiceCap.h"

#include <QtCore/QSet>
#include <QtCore/QUrl>

#include <algorithm>
#include <array>
#include <map>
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

// Every fighter's clips are real sounds of its own, each sound in two takes picked at random where
// the fighter has a choice, and its voice shares the cap.
class FighterSoundTest : public BattleFixture
{
protected:
    // The takes of each list: attack, second attack, crit, cast, second cast, passive. Two where
    // a fighter picks at random, one where he always plays the same clip, none where the event
    // borrows another list (a second swing the first's, a passive the cast's) or makes no sound
    // (Merlin's skill, whose bolts sound as his swings).
    static std::array<int, 6> takesOf(const std::string& who)
    {
        static const std::map<std::string, std::array<int, 6>> heroes = {
            {"Merlin", {4, 0, 2, 0, 0, 0}}, {"Arthur", {2, 2, 2, 2, 1, 2}}, {"Atlas", {2, 2, 2, 2, 2, 2}},
            {"Balrog", {2, 2, 2, 2, 2, 2}}, {"Borgia", {1, 1, 1, 1, 1, 1}}, {"Celeste", {2, 2, 2, 2, 2, 2}},
            {"Circe", {2, 2, 2, 2, 2, 2}},  {"Danzo", {2, 2, 2, 2, 0, 2}},  {"Drogo", {2, 2, 2, 2, 2, 2}},
            {"Edith", {2, 0, 2, 2, 0, 2}},  {"Elaine", {1, 1, 2, 1, 1, 2}},
        };
        const auto found = heroes.find(who);
        // Every enemy swings, strikes critically and casts, each in two takes.
        return found == heroes.end() ? std::array<int, 6>{2, 0, 2, 2, 0, 0} : found->second;
    }

    void expectVoice(const Unit& unit, const std::string& kind, const std::string& who)
    {
        ASSERT_TRUE(unit.audioSource) << who << " has no voice";
        EXPECT_TRUE(unit.audioSource->capped()) << who << "'s voice is not capped";
        for (const auto* list : {&unit.attackSounds, &unit.critSounds})
            EXPECT_FALSE(list->isEmpty()) << who << " is silent";
        const std::array<const QList<QUrl>*, 6> lists = {&unit.attackSounds,     &unit.secondAttackSounds,
                                                         &unit.critSounds,       &unit.castSounds,
                                                         &unit.secondCastSounds, &unit.passiveSounds};
        const std::array<int, 6> takes = takesOf(kind);
        for (size_t k = 0; k < lists.size(); ++k) {
            const QList<QUrl>& list = *lists[k];
            EXPECT_EQ(list.size(), takes[k])
                << who << ": " << list.size() << " takes of " << list.value(0).toString().toStdString();
            EXPECT_EQ(QSet<QUrl>(list.begin(), list.end()).size(), list.size()) << who << " repeats a take";
            for (const QUrl& clip : list)
                EXPECT_GT(engine::VoiceCap::clipSeconds(clip), 0.0)
                    << who << ": " << clip.toString().toStdString();
        }
    }
};

TEST_F(FighterSoundTest, EveryHeroAtEveryTierAndEveryEnemySpeaks)
{
    for (std::string_view name : rules::heroNames())
        for (int tier = 0; tier < 3; ++tier) {
            const std::string kind(name);
            Hero* hero = Hero::MakeHero(kind, tier, 1, {0, 0, 0, 0, 0, 0}, field);
            ASSERT_NE(hero, nullptr) << kind;
            expectVoice(*hero, kind, kind + std::to_string(tier));
        }
    for (const char* model :
         {"Celt_1",     "Celt_2",     "Celt_3",    "Goblin_1",  "Goblin_2",  "Goblin_3", "Skeleton_1",
          "Skeleton_2", "Skeleton_3", "Samurai_1", "Samurai_2", "Samurai_3", "Dwarf_1",  "Dwarf_2",
          "Dwarf_3",    "Knight_1",   "Knight_2",  "Knight_3",  "Mage_1",    "Mage_2",   "Mage_3",
          "Pirate_1",   "Pirate_2",   "Pirate_3",  "Golem_1",   "Golem_2",   "Golem_3",  "Mordred"})
        expectVoice(*make(model), model, model);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// A hero's clips speak by their type: the second swing and the second cast have their own sounds,
// and the passive skill's cast its own (in either of its takes).
TEST_F(FighterSoundTest, EachSwingAndCastPlaysTheSoundOfItsType)
{
    struct Clip
    {
        const char* state;
        const char* sound;
    };
    const Clip clips[] = {{"Attack 1", "celeste_attack_1.wav"},   {"Attack 2", "celeste_attack_2.wav"},
                          {"Active Skill 1", "celeste_cast.wav"}, {"Active Skill 2", "celeste_cast_2.wav"},
                          {"Cast", "celeste_passive.wav"},        {"Crit", "celeste_crit.wav"}};
    Hero* hero = Hero::MakeHero("Celeste", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    for (const Clip& clip : clips) {
        hero->animator->play(clip.state);
        playSeconds(1.2);
        const QString played = hero->audioSource->source().fileName();
        EXPECT_EQ(QString(played).replace(QStringLiteral("_alt.wav"), QStringLiteral(".wav")).toStdString(),
                  clip.sound)
            << clip.state << ": " << played.toStdString();
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// The skills tab's level-up sounds sit under the effects volume: a tap a little louder, a hold one
// run at a time and its closing phrase when the finger lifts.
TEST_F(FighterSoundTest, TheSkillsTabPlaysItsLevelUpsAtTheEffectsVolume)
{
    Options::setEffectsVolume(0.5f);
    Hero* hero = Hero::MakeHero("Arthur", 0, 6, {0, 0, 0, 0, 0, 0}, field);
    Unit::playerHeroes.emplace_back(hero);
    Globals::setGold(1e15);
    QQuickItem* tab = build(R"(Node {
        SkillsPanelScript {
            objectName: "tab"
            audioSource: voice
            levelUpSound: "qrc:/sounds/level_up.wav"
            levelUpSound_out: "qrc:/sounds/level_up_out.wav"
        }
        AudioSource { id: voice; objectName: "voice" }
    })");
    auto* script = named<SkillsPanelScript>(tab, "tab");
    auto* voice = named<engine::AudioSource>(tab, "voice");
    playSeconds(0.1);
    EXPECT_FLOAT_EQ(voice->volume(), 0.3f);
    script->selectHero(QStringLiteral("Arthur"));

    script->levelUpOnce(0);
    EXPECT_EQ(voice->plays(), 1);
    EXPECT_FLOAT_EQ(voice->volume(), 0.48f);
    EXPECT_EQ(voice->source().fileName(), QStringLiteral("level_up.wav"));

    // Held for a second the row buys many levels, but the run starts again only once it has played.
    const int before = hero->skill(0)->level;
    script->onHoldLevelUp(0);
    playSeconds(1.0);
    EXPECT_GE(hero->skill(0)->level - before, 5);
    const int duringHold = voice->plays();
    EXPECT_LE(duringHold, 3);
    script->onReleaseLevelUp(0);
    EXPECT_EQ(voice->plays(), duringHold + 1);
    EXPECT_EQ(voice->source().fileName(), QStringLiteral("level_up_out.wav"));
    EXPECT_FLOAT_EQ(voice->volume(), 0.3f);
    Options::setEffectsVolume(1.0f);
    EXPECT_FLOAT_EQ(voice->volume(), 0.6f);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Each loot kind's sound, by the clips it may draw; a chest's by the band of its rarity.
TEST(LootSound, EachKindHasItsClip)
{
    struct Case
    {
        const char* resource;
        const char* rarity;
        std::vector<const char*> clips; // none: silent
    };
    const std::vector<Case> cases{
        {"Gold", "", {"coin_collect", "coin_collect_2", "coin_collect_3"}},
        {"Rune", "", {"rune_1", "rune_2", "rune_3"}},
        {"Gems", "", {"gem_collect"}},
        {"Mana", "", {"mana_collect"}},
        {"Dust", "", {"dust_collect"}},
        {"Crystals", "", {"crystal_collect"}},
        {"Relics", "", {"relic_collect"}},
        {"Chest", "common", {"chest_common"}},
        {"Chest", "Uncommon", {"chest_common"}},
        {"Chest", "rare", {"chest_rare"}},
        {"Chest", "supreme", {"chest_rare"}},
        {"Chest", "epic", {"chest_epic"}},
        {"Chest", "Legendary", {"chest_epic"}},
        {"Chest", "mythic", {}},
        {"Reroll", "", {}},
    };
    for (const Case& c : cases)
        for (int draw = 0; draw < 12; ++draw) {
            const QUrl clip = DropResourceManager::lootClip(c.resource, c.rarity);
            SCOPED_TRACE(std::string(c.resource) + " " + c.rarity + ": " + clip.toString().toStdString());
            if (c.clips.empty()) {
                EXPECT_TRUE(clip.isEmpty());
                continue;
            }
            EXPECT_TRUE(std::ranges::any_of(c.clips, [&](const char* name) {
                return clip.toString() == QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name));
            }));
            EXPECT_GT(engine::VoiceCap::clipSeconds(clip), 0.0);
        }
}

} // namespace
