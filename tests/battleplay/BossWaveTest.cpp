/*
 * Plays the end of a boss stage and the fall of a loot goblin. BossWaveTest builds a small scene
 * around a GameLoop, sets the state in which the boss is due and lets time bring him; the button,
 * his defeat or his time running out then decides what follows. GoblinFallTest strikes a goblin
 * down in mid-stage and watches whether the fight waits for the loot to be reported. Both rely on
 * static state of GameLoop and Globals, which is set after the base SetUp and put back before the
 * base TearDown.
 */
#include "BattleFixture.h"
#include "ServedBattleFixture.h"

#include "BattleEffects.h"
#include "PopupScript.h"
#include "Pressable.h"
#include "Projectile.h"
#include "Stage.h"

namespace {

// A battlefield with the boss timer and the LEAVE/FIGHT button, bare, and the popup host with both
// banners.
constexpr const char* hud = R"(
    Node {
        Node { id: ground; objectName: "Field" }
        Item { id: timer; property real value; property string text; visible: false }
        Pressable { id: button; property string label; visible: false }
        Item { id: stageBanner; property string text; visible: false; function expand() {} }
        Item { id: bossBanner; property string title; property var mods; property int modCount
               visible: false; function expand() {} }
        GameLoop { field: ground; bossTimer: timer; challengeBossBtn: button }
        Node {
            PopupScript {
                background: back; exitPopup: exit.behaviour; noConnectionPopup: lost
                noConnectionClose: lost.closeButton; backgroundButton: dim; infoLarge: large
                miniExplanationPopup: bubble.behaviour; stagePopup: stageBanner; bossPopup: bossBanner
            }
            Node { id: back; active: false; Pressable { id: dim } }
            ExitPopup { id: exit }
            InfoLargePopup { id: large }
            ExplanationBubble { id: bubble }
            NoConnectionPopup { id: lost }
        }
    })";

class BossWaveTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Stage and wave are set before the scene is built, so the loop starts on the last wave of
        // a boss stage.
        Globals::setStage(bossStage);
        Globals::wave = GameLoop::wavesPerStage;
        Globals::delayedDrops.clear();
        scene = build(hud);
        loop = scene->findChild<GameLoop*>();
        button = scene->findChild<engine::Pressable*>();
        // The loop starts with no boss due; the last wave of a boss stage has just been cleared.
        playFrames(1);
        // These flags come after the loop's first frame, because its start would overwrite them.
        GameLoop::bossWave = true;
        GameLoop::bossDefeated = false;
        GameLoop::bossStage = true;
        GameLoop::gameState = GameLoop::GameState::fight;
    }
    void TearDown() override
    {
        // The flags are static and outlast the scene, so they are put back, along with the stage's
        // loot, before the base fixture takes the field down.
        GameLoop::gameState = GameLoop::GameState::wait;
        GameLoop::bossWave = false;
        GameLoop::bossStage = false;
        Globals::ResetEnemyStageLoot();
        BattleFixture::TearDown();
    }
    bool bossOnField() const
    {
        // Entries in the list can be null, so each is tested before it is read.
        return std::ranges::any_of(Enemy::enemies, [](const auto& e) { return e && e->isBoss; });
    }
    void strikeDown(Enemy* enemy)
    {
        // Dodging and invulnerability would turn blows away, and the limit of 40 below keeps a
        // boss who will not fall from hanging the test.
        enemy->dodge = 0;
        enemy->invulnerable = false;
        // A boss takes a share of its health a blow; enough blows bring it down.
        for (int i = 0; i < 40 && enemy->active; ++i)
            enemy->takeDamage(nullptr, 1e12, "Tap.Tap", false);
    }
    void clearField()
    {
        // Works on a copy because a fall can change the list, and even start the next wave, while
        // the loop is running.
        auto field = Enemy::enemies;
        for (const auto& enemy : field)
            if (enemy) strikeDown(enemy);
    }

    static constexpr int bossStage = 10;
    QQuickItem* scene = nullptr;
    GameLoop* loop = nullptr;
    engine::Pressable* button = nullptr;
};

} // namespace

TEST_F(BossWaveTest, LeaveLetsTheBossGoAndFightBringsTheSameBossBack)
{
    // A little over a second brings the boss's wave in; the banner is then still open.
    playSeconds(1.1);
    ASSERT_TRUE(bossOnField());
    // Type and mods are copied now so that the boss who returns after FIGHT can be compared with
    // this one.
    const std::string type = loop->bossType;
    const std::vector<std::string> mods = loop->mods;
    EXPECT_EQ(type, Stage::at(bossStage).bossType) << "the stage table's boss";
    // The boss holds the whole list of mods, but only the first few count: rand, from 2 to 4, says
    // how many the banner shows.
    EXPECT_EQ(mods.size(), GameLoop::allMods.size());
    EXPECT_GE(loop->rand, 2);
    EXPECT_LE(loop->rand, 4);
    QQuickItem* banner = PopupScript::instance()->bossBanner();
    EXPECT_TRUE(banner->isVisible()) << "the banner comes first";
    EXPECT_EQ(banner->property("mods").toStringList().size(), loop->rand);
    EXPECT_TRUE(GameLoop::enemiesInPosition) << "nobody walks in before the banner closes";

    playSeconds(PopupScript::bossBannerSeconds + 0.1);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(loop->bossTimer->isVisible());
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->property("label").toString(), "battle.leave");

    // The click is emitted straight from the button. LEAVE and FIGHT are the same button, and its
    // label tells which one the next click means.
    Q_EMIT button->clicked();
    playFrames(2);
    EXPECT_FALSE(bossOnField()) << "LEAVE ends the boss's time at once";
    EXPECT_FALSE(GameLoop::challengeBoss);
    EXPECT_EQ(button->property("label").toString(), "battle.fight");

    // Wave 5 is played again without the boss for as long as it is not challenged.
    clearField();
    playSeconds(1.2);
    EXPECT_EQ(Globals::stage(), bossStage);
    EXPECT_EQ(Globals::wave, GameLoop::wavesPerStage);
    EXPECT_FALSE(Enemy::enemies.empty());
    EXPECT_FALSE(bossOnField());

    // The second click calls the boss back. His type and mods were kept while he was away, so the
    // player meets the same fight again.
    Q_EMIT button->clicked();
    playSeconds(1.2);
    ASSERT_TRUE(bossOnField()) << "FIGHT clears the field and calls the boss back";
    EXPECT_EQ(loop->bossType, type);
    EXPECT_EQ(loop->mods, mods);

    playSeconds(PopupScript::bossBannerSeconds + 0.1);
    // The pointer is read afresh, since the boss who came back is a new enemy on the field.
    Enemy* boss = loop->boss;
    ASSERT_NE(boss, nullptr);
    strikeDown(boss);
    EXPECT_TRUE(GameLoop::bossDefeated);
    EXPECT_FALSE(GameLoop::bossWave);
    EXPECT_FALSE(button->isVisible());
    // Victory forgets the type, unlike LEAVE, so a later boss is chosen anew.
    EXPECT_TRUE(loop->bossType.empty());
    // The boss's fall alone does not end the wave; the stage goes from 10 to 11 when his
    // companions are down too.
    clearField();
    EXPECT_EQ(Globals::stage(), bossStage + 1) << "the stage moves on once the boss's wave is down";
    EXPECT_FALSE(GameLoop::bossDefeated);
}

TEST_F(BossWaveTest, ABossWhoseTimeRunsOutTakesHisSpellsAndShotsWithHimAndLeavesTheirs)
{
    playSeconds(1.1 + PopupScript::bossBannerSeconds + 0.1);
    Enemy* boss = loop->boss;
    ASSERT_NE(boss, nullptr);
    QQuickItem* ground = GameLoop::battlefield();
    // A hero's figure beside him on the field, and what each of them has under way.
    QQuickItem* hero = build("Node {}");
    hero->setParentItem(ground);
    Target aimedAt;
    // One of the boss's two spells plays at 20 and the other at -4, close to the hero's at -6.
    // Both must vanish with him, which shows that a spell belongs to its caster and not to its
    // place on the field.
    ASSERT_NE(BattleEffects::spawnAt("GoblinGrowth", boss->root(), {20, 0}, 1.5), nullptr);
    ASSERT_NE(BattleEffects::spawnAt("GoblinGrowth", boss->root(), {-4, 0}, 1.5), nullptr);
    ASSERT_NE(BattleEffects::spawnAt("GoblinGrowth", hero, {-6, 0}, 1.5), nullptr);
    Projectile* hisShot = Projectile::launch("MageFireball", ground, {20, 4}, &aimedAt);
    Projectile* theirShot = Projectile::launch("MageFireball", ground, {-6, 4}, boss);
    ASSERT_TRUE(hisShot && theirShot);
    // The source is what ties a shot to the boss. The other shot has him merely as its target and
    // no source set here, so it stays in the air after he is gone.
    hisShot->setSource(boss);
    playFrames(1);
    EXPECT_EQ(BattleEffects::shownOn(ground), 3);

    Q_EMIT button->clicked();
    playFrames(2);
    ASSERT_EQ(loop->boss, nullptr) << "LEAVE ran his time out";
    // Three spells were showing and the boss's two are gone, leaving the hero's.
    EXPECT_EQ(BattleEffects::shownOn(ground), 1) << "the hero's spell plays on";
    EXPECT_FALSE(hisShot->node()->isVisible()) << "his shot in flight went with him";
    EXPECT_TRUE(theirShot->node()->isVisible());
}

TEST_F(BossWaveTest, TheBossPaysWhatTheStagesFallsEarned)
{
    auto mana = std::make_shared<OfflineBonusesData::Mana>();
    mana->setAmount("40");
    // The stage's loot table says what a drop is worth, here 40 mana. The purse starts at 0, so
    // the final sum shows exactly what was paid.
    Globals::enemyStageLoot["Mana"] = OfflineBonusesData::Item(mana);
    Globals::setMana(0);
    playSeconds(1.1);
    ASSERT_TRUE(bossOnField());
    playSeconds(PopupScript::bossBannerSeconds + 0.1);
    // With a drop chance of 1 a fall earns mana for certain. It is set after the banner, when the
    // wave's enemies, boss included, already exist.
    for (const auto& enemy : Enemy::enemies)
        if (enemy) enemy->manaDropChance = 1;
    Enemy* grunt = nullptr;
    for (const auto& enemy : Enemy::enemies)
        if (enemy && !enemy->isBoss) grunt = enemy;
    ASSERT_NE(grunt, nullptr);
    strikeDown(grunt);
    EXPECT_DOUBLE_EQ(Globals::mana(), 0) << "on a boss stage a fall only earns the mana";
    ASSERT_FALSE(Globals::delayedDrops.empty());
    EXPECT_EQ(Globals::delayedDrops.front(), "Mana");
    // His fall turns the kinds waiting in delayedDrops into payment from the loot table, so the
    // purse goes from 0 to 40.
    strikeDown(loop->boss);
    EXPECT_DOUBLE_EQ(Globals::mana(), 40) << "the boss pays it; kinds the table lacks are skipped";
}

namespace {

// The loot goblin's wave with its own loot table emptied, as a new goblin's is before its loot comes.
class GoblinFallTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first and the loot is emptied after it, so a test starts with
        // just the kinds it adds itself.
        ServedBattleFixture::SetUp();
        clearGoblinLoot();
    }
    void TearDown() override
    {
        clearGoblinLoot();
        GameLoop::gameState = GameLoop::GameState::wait;
        ServedBattleFixture::TearDown();
    }
    static void clearGoblinLoot()
    {
        for (const char* kind : {"Mana", "Dust", "Gems", "Crystals", "Relics", "Rune", "Chest"})
            Globals::goblinLoot.clear(kind);
    }
    // A goblin struck down in the middle of wave 3 of a fight under way.
    void strikeDownGoblin()
    {
        // Wave and state are set on every call, so a second goblin starts from wave 3 again and
        // reaching wave 4 is proved anew.
        Globals::wave = 3;
        GameLoop::gameState = GameLoop::GameState::fight;
        Enemy* goblin = make("Goblin_loot");
        goblin->dodge = 0;
        goblin->manaDropChance = 1;
        goblin->takeDamage(nullptr, 1e12, "Tap.Tap", false);
    }
};

} // namespace

TEST_F(GoblinFallTest, TheFightWaitsForTheGoblinsLootReportsAndGoesOnAtOnceWhenItMadeNone)
{
    auto mana = std::make_shared<OfflineBonusesData::Mana>();
    mana->setAmount("25");
    Globals::goblinLoot["Mana"] = OfflineBonusesData::Item(mana);
    strikeDownGoblin();
    EXPECT_EQ(GameLoop::gameState, GameLoop::GameState::wait) << "the mana's report is on its way";
    EXPECT_EQ(Globals::wave, 4);
    // Lets the queued report go out and be answered; the wave has moved on to 4 before that, and
    // only the fight was held back.
    settleQueue();
    EXPECT_EQ(GameLoop::gameState, GameLoop::GameState::fight) << "its answer lets the fight go on";

    // A goblin whose loot never came pays its gold alone: nothing is asked, so nothing is waited for.
    clearGoblinLoot();
    strikeDownGoblin();
    // An idle client shows that no request was made, so there is no answer that could hold the
    // fight.
    EXPECT_TRUE(NetworkClient::instance().idle());
    EXPECT_EQ(GameLoop::gameState, GameLoop::GameState::fight);
    EXPECT_EQ(Globals::wave, 4) << "the wave it stood in still counts";
}
