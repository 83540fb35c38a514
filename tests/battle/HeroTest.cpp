/*
 * Checks heroes on the fixture's battlefield: the numbers they are made with, how they fall and
 * rise, what their skills cost and show, and how a fight plays out. A test makes its hero, often
 * through arthur(), removes the chances that would leave a hit uncertain, lets time pass with
 * playSeconds or playFrames and then reads the state. The tutorial stage, the list of player
 * heroes, the perks and the journey bonuses outlive a single hero, so tests set them before the
 * action or undo them at the end.
 */
#include "Hero.h"
#include "BattleFixture.h"
#include "Journey.h"
#include "NumberText.h"
#include "PerksManager.h"
#include "PerksPanel.h"
#include "Skill.h"
#include "StatusFxFactory.h"

#include "Log.h"

namespace {

class HeroTest : public BattleFixture
{
protected:
    // Puts the hero among the player's heroes, where code that looks at the whole side finds him.
    // The maximum goes first because setHealth caps at it. Phases count from 0 and table rows from
    // 1, so phase 1 reads the row Arthur_2.
    Hero* arthur(int phase, int rank)
    {
        Hero* hero = Hero::MakeHero("Arthur", phase, rank, {0, 0, -1, -1, -1, -1}, field);
        hero->setMaxHealth(1000);
        hero->setHealth(1000);
        Unit::playerHeroes.emplace_back(hero);
        return hero;
    }
};

} // namespace

TEST_F(HeroTest, AHeroReadsItsTierRowAndItsRankFactors)
{
    Hero* knight = arthur(1, 3);
    EXPECT_EQ(knight->name(), "Arthur");
    const rules::Row& row = ConfigParser::props.at("Arthur_2");
    EXPECT_EQ(knight->damageType, row[1] + "." + row[2]);
    EXPECT_FLOAT_EQ(knight->respawn, std::stof(row[13]));
    knight->setDamage(100);
    // Ranks 1 to 3 multiply damage by the tier's first factor, then 1.5 and 1.8.
    EXPECT_DOUBLE_EQ(knight->Damage(), 100 * std::stod(row[37]) * 1.5 * 1.8);
    // An unknown name yields a null pointer and a logged line, which is cleared here because it
    // was expected.
    EXPECT_EQ(Hero::MakeHero("Lancelot", 0, 1, {}, field), nullptr);
    EXPECT_FALSE(logged.empty());
    logged.clear();
}

TEST_F(HeroTest, AFallenHeroRisesAfterItsRespawnAndRefusesHitsAWhile)
{
    TutorialManager::setTutorialStage(1000);
    Hero* hero = arthur(0, 1);
    // takeDamage returns true for a refused hit, so with dodging ruled out the false below means
    // that the blow landed.
    hero->dodge = 0;
    Enemy* goblin = make("Goblin_2");
    goblin->animator->setBool("attack", true);
    EXPECT_FALSE(hero->takeDamage(goblin, 1e6, "Melee.Physical", false));
    EXPECT_FALSE(hero->active);
    EXPECT_EQ(hero->Health(), 0);
    EXPECT_EQ(hero->animator->currentState(), "Die");
    EXPECT_FALSE(goblin->animator->getBool("attack")) << "with every fighting hero down, enemies rest";
    playSeconds(hero->respawn + 0.1);
    EXPECT_TRUE(hero->active);
    EXPECT_EQ(hero->Health(), hero->MaxHealth());
    EXPECT_TRUE(goblin->animator->getBool("attack"));
    // The same blow of 10 is tried twice: refused just after the hero rises, then taken once
    // respawnInvulnerable has run out.
    EXPECT_TRUE(hero->takeDamage(goblin, 10, "Melee.Physical", false));
    playSeconds(hero->respawnInvulnerable);
    EXPECT_FALSE(hero->takeDamage(goblin, 10, "Melee.Physical", false));
    EXPECT_LT(hero->Health(), hero->MaxHealth());
}

TEST_F(HeroTest, TheEclipseRecordNamesEachFallenHeroOnceButTheFirstSlotsPair)
{
    TutorialManager::setTutorialStage(1000);
    auto& fallen = Globals::userProperties().eclipseProperties.time_heroes_dead;
    fallen = std::string();
    Hero* knight = arthur(0, 1);
    Hero* giant = Hero::MakeHero("Atlas", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    Hero* poisoner = Hero::MakeHero("Borgia", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    // Borgia is struck twice to show that his name is not written again. Arthur and Atlas fall as
    // well but leave no entry, so the record ends as one name and its comma.
    for (Hero* hero : {knight, giant, poisoner, poisoner}) {
        hero->dodge = 0;
        hero->invulnerable = false;
        hero->takeDamage(nullptr, 1e12, "Melee.Physical", false);
        EXPECT_FALSE(hero->active);
    }
    EXPECT_EQ(*fallen, "Borgia,");
}

TEST_F(HeroTest, AResetKeepsTheSkillPricePerk)
{
    TutorialManager::setTutorialStage(1000);
    Hero* merlin = Hero::MakeHero("Merlin", 0, 1, {0, 0, 0, -1, -1, -1}, field);
    Unit::playerHeroes.emplace_back(merlin);
    // Merlin's second perk on the left divides every skill's gold price.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    // Node 1 is the second on the left, counting from 0; it gets level 5 and the other nodes stay
    // at 0, so a lower price can come from that perk alone.
    for (int node = 0; node < PerksManager::StoredNodes; ++node)
        levels.push_back({{"Left", node == 1 ? 5 : 0}, {"Right", 0}});
    PerksManager& perks = PerksPanel::PerksModel();
    perks.ParsePerks("Merlin", levels);
    perks.InitModifiers();
    // Compares the price now asked with the unmodified one, so the check holds whatever the
    // skill's base price is.
    auto discounted = [](const Skill& skill) {
        return skill.ReqLvlGold() < skill.reqLvlGold->getDoubleValOrig();
    };
    ASSERT_TRUE(discounted(*merlin->skills().front()));
    merlin->ResetSkills();
    for (const Skill* skill : merlin->skills())
        EXPECT_TRUE(discounted(*skill)) << skill->skillName;
    // The perks model is shared, so Merlin's levels must not stay behind for a later test.
    perks.ResetAndRemovePerkBuffs("Merlin");
}

// A journey's damage or health bonus shows on the hero's skill rows at once, as any bonus there does.
TEST_F(HeroTest, AJourneysDamageAndHealthBonusShowOnTheSkillRowsAtOnce)
{
    TutorialManager::setTutorialStage(1000);
    Config::parseJourneys();
    Hero* knight = Hero::MakeHero("Arthur", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    Unit::playerHeroes.emplace_back(knight);
    // Both rows are taken before the bonuses are applied, so the texts compared below must have
    // been refreshed in place.
    Skill& damageRow = *knight->skills()[0];
    Skill& healthRow = *knight->skills()[1];
    // Journey 1 raises Arthur's damage, journey 3 his maximum health.
    for (int id : {1, 3}) {
        Journey j(id);
        ASSERT_EQ(j.affectedHero, "Arthur");
        j.applyJourneyBonus();
    }
    EXPECT_EQ(damageRow.currentVal, rules::Util::valToText2(knight->getDamage().DoubleVal()));
    EXPECT_EQ(healthRow.currentVal, rules::Util::valToText2(knight->getMaxHealth().DoubleVal()));
    Journey::forgetBonuses();
}

TEST_F(HeroTest, OpeningTutorialHeroesTakeNoDamage)
{
    // At stage 5 a landed blow of 500 would leave 500 of the 1000 health; the hero keeps it all.
    TutorialManager::setTutorialStage(5);
    Hero* hero = arthur(0, 1);
    hero->dodge = 0;
    hero->takeDamage(nullptr, 500, "Melee.Physical", false);
    EXPECT_EQ(hero->Health(), 1000);
}

// Both sides fight through their clips until the goblin falls to Arthur's blows.
TEST_F(HeroTest, HeroAndEnemyTradeBlowsByTheirKeyFrames)
{
    Hero* hero = arthur(0, 1);
    hero->setDamage(30);
    hero->miss = 0;
    hero->regen = 0;
    hero->placeAt({-6, 0});
    Enemy* goblin = make("Goblin_2");
    goblin->placeAt({6, 0});
    goblin->miss = 0;
    goblin->dodge = 0;
    GameLoop::enemiesVisible = true;
    Unit::toggleAttack(Unit::playerHeroes, true);
    goblin->animator->setBool("attack", true);
    // The goblin may be deleted after its fall, so a QPointer watches it and reads null from then
    // on. The loop gives the fight at most 30 times 0.5, or 15 seconds.
    QPointer<Enemy> alive = goblin;
    for (int i = 0; i < 30 && alive && alive->active; ++i)
        playSeconds(0.5);
    EXPECT_TRUE(!alive || !alive->active);
    EXPECT_LT(hero->Health(), hero->MaxHealth());
    GameLoop::enemiesVisible = false;
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(HeroTest, AStunStopsTheAttackForItsTimeInTenths)
{
    Enemy* goblin = make("Goblin_2");
    goblin->animator->setBool("attack", true);
    QPointer<QQuickItem> stun = StatusFxFactory::MakeStatusFx(goblin, StatusFxType::Stunned, 2, 0);
    playFrames(1);
    EXPECT_TRUE(goblin->affected);
    EXPECT_FALSE(goblin->animator->getBool("attack"));
    // Twenty steps of a tenth of a second, each taken on the first frame at or past its time.
    playSeconds(1.95);
    EXPECT_FALSE(stun.isNull());
    // Frames overshoot their tenths, so the stun lasts somewhat more than 2 seconds; by 2.55 it
    // has to be gone.
    playSeconds(0.6);
    EXPECT_TRUE(stun.isNull());
    EXPECT_FALSE(goblin->affected);
    EXPECT_TRUE(goblin->animator->getBool("attack"));

    goblin->animator->setSpeed(1);
    // Here 0.05 is the time in seconds and 0.3 the animation speed while slowed, which returns to
    // the 1 set above.
    QPointer<QQuickItem> slow = StatusFxFactory::MakeStatusFx(goblin, StatusFxType::Slowed, 0.05f, 0.3f);
    playFrames(1);
    EXPECT_FLOAT_EQ(static_cast<float>(goblin->animator->speed()), 0.3f);
    playSeconds(0.2);
    EXPECT_TRUE(slow.isNull());
    EXPECT_FLOAT_EQ(static_cast<float>(goblin->animator->speed()), 1.0f);
    EXPECT_THROW(StatusFxFactory::MakeStatusFx(goblin, StatusFxType::Invulnerable, 1, 0),
                 std::invalid_argument);
}
