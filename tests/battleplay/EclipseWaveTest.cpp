/*
 * Checks the eclipse mode of the game loop in two runs: how a wave is built from the eclipse
 * table, and how the countdown ends a run. The fixture feeds a small fixed table through the text
 * reader, builds a scene with just a field, a countdown item and the loop, then switches eclipse
 * mode on. The mode, the wave, the parsed values and the game state are static, so they outlive a
 * scene and are set before each test and largely put back after it.
 */
#include "BattleFixture.h"

#include "EclipseManager.h"

namespace {

constexpr const char* eclipseTable = "eclipse_duration;3\n"
                                     "eclipse_gameplay_stage1_base_stage;-5\n"
                                     "eclipse_gameplay_stage1_health_modifier;2\n"
                                     "eclipse_gameplay_stage1_damage_modifier;3\n"
                                     "eclipse_gameplay_stage1_chance_modifier;0.5\n"
                                     "eclipse_gameplay_stage1_crit_damage_modifier;4\n";

class EclipseWaveTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // Only these two configs are replaced; any other path still gets its built-in text. The
        // reader must be in place before the parse below asks for config/eclipse.
        TextResources::setReader([](const std::string& path) {
            if (path == "config/eclipse") return std::string(eclipseTable);
            if (path == "config/stagesettings") return stageSettings();
            return TextResources::readBuiltIn(path);
        });
        // Emptied first, so that the parse starts from no values left by an earlier test.
        ConfigParser::eclipseValues = {};
        ConfigParser::parse(ConfigParser::eclipseValues, "config/eclipse", ';');
        scene = build(R"(Node {
            Node { id: ground; objectName: "Field" }
            Item { id: countdown; objectName: "Countdown"; property string text }
            GameLoop { field: ground; eclipseCountdownTimer: countdown } })");
        loop = scene->findChild<GameLoop*>();
        playFrames(1);
        Globals::setStage(1);
        Globals::UpdateEncounteredEnemies(1);
        EclipseManager::setStage(1);
        EclipseManager::wave = 1;
        GameLoop::isEclipse = true;
    }
    void TearDown() override
    {
        // The countdown test ends with eclipse mode still on, so without this reset it would carry
        // over into later tests.
        GameLoop::isEclipse = false;
        GameLoop::gameState = GameLoop::GameState::wait;
        ConfigParser::eclipseValues = {};
        BattleFixture::TearDown();
    }
    QString countdown() const { return named(scene, "Countdown")->property("text").toString(); }

    QQuickItem* scene = nullptr;
    GameLoop* loop = nullptr;
};

} // namespace

TEST_F(EclipseWaveTest, EclipseWavesComeFromTheOffsetStageScaledAndPayingNothing)
{
    loop->createWave();
    const Stage& row = Stage::at(1);
    ASSERT_EQ(Enemy::enemies.size(), static_cast<std::size_t>(row.enemyCount)) << "stage 1 - 5 reads row 1";
    Enemy* first = Enemy::enemies.front();
    EXPECT_EQ(first->typeName, row.main);
    // The health modifier of 2 doubles the usual 100 times the type's own multiplier.
    EXPECT_DOUBLE_EQ(first->MaxHealth(), 100.0 * EnemyProperties::at(row.main).healthMult * 2);
    EXPECT_DOUBLE_EQ(first->goldDrop, 0);
    EXPECT_FLOAT_EQ(first->manaDropChance, 0);
    EXPECT_FLOAT_EQ(first->AttackCritMult(), 4);
    EXPECT_EQ(GameLoop::gameState, GameLoop::GameState::fight);
}

TEST_F(EclipseWaveTest, TheCountdownEndsTheRunAndLeavesNoBossBehind)
{
    // These flags start opposite to what is expected at the end, so the later checks can't pass on
    // untouched values.
    GameLoop::bossWave = true;
    GameLoop::challengeBoss = false;
    GameLoop::spawnGoblin = true;
    loop->StartEclipse();
    EXPECT_FALSE(GameLoop::spawnGoblin) << "a goblin promised before the run never comes in it";
    EXPECT_EQ(countdown(), "3s");
    // The extra 0.05 s puts this and the following checks just past each whole second: 1.05, 2.05
    // and 3.05.
    playSeconds(1.05);
    EXPECT_EQ(countdown(), "2s");
    playSeconds(1);
    EXPECT_EQ(countdown(), "1s");
    EXPECT_TRUE(GameLoop::isEclipse);
    playSeconds(1);
    // The step after 1s reports the run; with no service to take it, eclipse mode stays.
    EXPECT_TRUE(GameLoop::isEclipse) << "eclipse mode stays until the service has taken the run";
    EXPECT_EQ(GameLoop::gameState, GameLoop::GameState::wait);
    EXPECT_FALSE(GameLoop::bossWave);
    EXPECT_TRUE(GameLoop::challengeBoss);

    // Eclipse stage 51 is never played: the run counts as cleared whole and no wave comes.
    EclipseManager::setStage(51);
    // The count is compared rather than expected to be zero, so enemies already on the field don't
    // matter.
    const std::size_t before = Enemy::enemies.size();
    loop->createWave();
    EXPECT_EQ(EclipseManager::stage(), 50);
    EXPECT_TRUE(EclipseManager::cleared);
    EXPECT_EQ(Enemy::enemies.size(), before);
}
