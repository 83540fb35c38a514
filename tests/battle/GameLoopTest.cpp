#include "BattleFixture.h"
#include "Hero.h"

namespace {

class GameLoopTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        Globals::setStage(1);
        Globals::wave = 1;
        GameLoop::gameState = GameLoop::GameState::wait;
        scene = build("Node { Node { id: ground; objectName: \"Field\" } GameLoop { field: ground } }");
    }
    void TearDown() override
    {
        GameLoop::gameState = GameLoop::GameState::wait;
        BattleFixture::TearDown();
    }

    // Strikes down every enemy on the field once it has walked in.
    void clearWave()
    {
        auto walkedIn = [] { return GameLoop::enemiesInPosition; };
        for (int i = 0; i < 120 && !walkedIn(); ++i)
            playFrames(1);
        ASSERT_TRUE(GameLoop::enemiesInPosition);
        auto field = Enemy::enemies;
        for (const auto& enemy : field) {
            ASSERT_TRUE(enemy);
            EXPECT_EQ(enemy->worldPosition(), enemy->pos) << "it stands at its place";
            enemy->dodge = 0;
            enemy->takeDamage(nullptr, 1e9, "Tap.Tap", false);
        }
    }

    QQuickItem* scene = nullptr;
};

} // namespace

TEST_F(GameLoopTest, WavesWalkInAndFiveOfThemMakeAStage)
{
    playSeconds(1);
    EXPECT_TRUE(Enemy::enemies.empty()) << "a waiting battle builds nothing";
    GameLoop::gameState = GameLoop::GameState::fight;
    playSeconds(1.1);
    const Stage& first = Stage::at(1);
    ASSERT_EQ(Enemy::enemies.size(), static_cast<std::size_t>(first.enemyCount));
    EXPECT_GT(Enemy::enemies.front()->worldPosition().x(), GameLoop::visibleFromX)
        << "it comes from the right";
    EXPECT_GT(GameLoop::waveMaxValue, 0);
    for (int wave = 1; wave <= 5; ++wave) {
        SCOPED_TRACE(wave);
        EXPECT_EQ(Globals::wave, wave);
        EXPECT_EQ(Globals::stage(), 1);
        clearWave();
        EXPECT_TRUE(Enemy::enemies.empty());
        playFrames(2);
        if (wave < 5) {
            EXPECT_FALSE(Enemy::enemies.empty()) << "the next wave comes at once";
        }
    }
    EXPECT_EQ(Globals::stage(), 2);
    EXPECT_EQ(Globals::wave, 1);
    EXPECT_TRUE(Enemy::enemies.empty()) << "a breath between stages";
    playSeconds(1.1);
    EXPECT_EQ(Enemy::enemies.size(), static_cast<std::size_t>(Stage::at(2).enemyCount));
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(GameLoopTest, RandomPlacesAndSubstitutesBecomeRealEnemies)
{
    Globals::setStage(300);
    GameLoop* loop = scene->findChild<GameLoop*>();
    const Stage& row = Stage::at(300);
    EXPECT_NE(loop->GetEnemyType("random", ""), "random");
    EXPECT_EQ(loop->GetEnemyType(row.main, "Golem_1"), row.main == "Golem_1" ? row.support1 : row.main);
    EXPECT_TRUE(Config::enemyProperties().contains(loop->GetEnemyType(row.main, row.main)));
}
