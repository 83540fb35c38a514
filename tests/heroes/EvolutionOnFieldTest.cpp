// A hero's evolution on the field in the middle of a timed effect: his old form ends as a swap ends
// one, with the ends of his timed effects. The party keeps no haste of Arthur's brawl, and the field
// keeps neither the portal of Merlin's stream nor the launcher of his burst.

#include "ServedBattleFixture.h"
#include "TestClock.h"

#include "Arthur.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "HeroesSelectionScript.h"
#include "Main.h"
#include "Merlin.h"
#include "ObjectTemplate.h"
#include "Skill.h"

#include <QtCore/QPointer>

#include <string>

namespace {

constexpr int merlinType = 0;
constexpr int arthurType = 1;
constexpr int drogoType = 4;
constexpr int lastStar = 6;
constexpr int skillCount = 6;
constexpr int brawlSkill = 5;
// His brawl hastens each melee partner by a tenth of its share, for longer than the test runs.
constexpr double brawlShare = 0.5;
constexpr double brawlSeconds = 100;
constexpr float brawlHaste = 1 + 0.1 * brawlShare;
// Enough to pay the evolution whatever it costs.
constexpr double plentyOfMana = 1e30;
constexpr int plentyOfRelics = 1000000;

class EvolutionOnFieldTest : public ServedBattleFixture
{
protected:
    void TearDown() override
    {
        Unit::playerHeroes.clear();
        HeroesSelectionScript::ResetOnRestart();
        ServedBattleFixture::TearDown();
    }

    // The selected hero, who must be `name` before his first evolution, evolves through the roster's
    // Rank up and its mana-and-relics button, with plenty of mana and of his bronze relics (the
    // relics held are replaced); his form on the field once the service has answered.
    QPointer<Hero> evolveThroughRoster(const std::string& name)
    {
        Globals::setMana(plentyOfMana);
        Globals::setRelics({{name + "_Bronze", plentyOfRelics}});
        HeroesSelectionScript roster;
        roster.Rankup();
        roster.OnResourcesButtonClick();
        settleQueue();
        playFrames(2);
        return Main::GetHero(name);
    }
};

// Every skill of the hero at the cap of his rank, as an evolution asks.
void maxSkills(Hero& hero)
{
    for (Skill* skill : hero.skills())
        while (skill && !skill->isMaxed)
            skill->levelUp(true, false);
}

nlohmann::ordered_json record(const char* kind, int phase, int stars)
{
    nlohmann::ordered_json skills = nlohmann::ordered_json::array();
    for (int k = 0; k < skillCount; ++k)
        skills.push_back({{"Level", 0}, {"Slots", {true}}, {"Countdown", 0}});
    return {{"Type", kind}, {"Phase", phase}, {"StarLvl", stars}, {"Skills", skills}};
}

TEST_F(EvolutionOnFieldTest, TheOldFormsBrawlEndsWithIt)
{
    buildPopupHost();
    auto* knight = static_cast<Arthur*>(Hero::MakeHero("Arthur", 0, lastStar, {0, 0, 0, 0, 0, 0}, field));
    Hero* partner = Hero::MakeHero("Drogo", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    ASSERT_TRUE(knight && partner);
    Unit::playerHeroes = {knight, partner};
    maxSkills(*knight);
    seatRoster({record("Arthur", 1, lastStar), record("Drogo", 1, 1)},
               {-1, arthurType, drogoType, -1, -1, -1}, 1);
    HeroesSelectionScript::selectedHeroPosition = 1;

    const float rate = partner->AR();
    Skill* brawl = knight->skill(brawlSkill);
    brawl->x = brawlShare;
    brawl->y = brawlSeconds;
    knight->passive_skill();
    ASSERT_NEAR(partner->AR(), rate * brawlHaste, 1e-5) << "the brawl hastens his partner";

    const QPointer<Hero> evolved = evolveThroughRoster("Arthur");
    ASSERT_TRUE(evolved && evolved != knight);
    ASSERT_EQ(evolved->phase, 1) << "he evolved";
    EXPECT_FLOAT_EQ(partner->AR(), rate) << "the old form's brawl ended with it";
}

TEST_F(EvolutionOnFieldTest, TheOldWizardsPortalAndLauncherGoWithHim)
{
    buildPopupHost();
    auto* wizard = qobject_cast<Merlin*>(Hero::MakeHero("Merlin", 0, lastStar, {0, 0, 0, 0, 0, 0}, field));
    ASSERT_TRUE(wizard);
    Unit::playerHeroes = {wizard};
    maxSkills(*wizard);
    seatRoster({record("Merlin", 1, lastStar)}, {merlinType, -1, -1, -1, -1, -1}, 0);
    HeroesSelectionScript::selectedHeroPosition = 0;

    // His stream pours from its portal for longer than the test runs; a finger holds his burst.
    const QList<QQuickItem*> before = field->childItems();
    wizard->active_skill(1);
    QPointer<QQuickItem> portal;
    for (QQuickItem* item : field->childItems())
        if (!before.contains(item)) portal = item;
    ASSERT_TRUE(portal) << "the stream opened its portal on the field";
    auto* burst = static_cast<Skill2*>(wizard->skill(1));
    const QPointer<QQuickItem> launcher = ObjectTemplate::find("MerlinLauncher")->instantiate(field);
    burst->launcher = launcher;

    const QPointer<Hero> evolved = evolveThroughRoster("Merlin");
    ASSERT_TRUE(evolved && evolved != wizard);
    ASSERT_EQ(evolved->phase, 1) << "he evolved";
    EXPECT_FALSE(portal) << "the old form's stream ended with it";
    EXPECT_FALSE(launcher) << "the old form's burst ended with it";
}

} // namespace
