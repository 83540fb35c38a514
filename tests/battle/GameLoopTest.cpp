/*
 * Runs a GameLoop over a bare field and checks how waves and stages follow each other, how enemy
 * types are chosen and where enemies stand. The fixture starts at stage 1, wave 1, with the battle
 * waiting; enemies are built only once a test sets gameState to fight and plays time. clearWave
 * then waits for the walk-in and kills the wave, which moves the counters in Globals on.
 */
#include "BattleFixture.h"
#include "Hero.h"

namespace {

class GameLoopTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp sets stage 12, so stage 1 has to be set after it.
        BattleFixture::SetUp();
        Globals::setStage(1);
        Globals::wave = 1;
        GameLoop::gameState = GameLoop::GameState::wait;
        scene = build("Node { Node { id: ground; objectName: \"Field\" } GameLoop { field: ground } }");
    }
    void TearDown() override
    {
        // The state is static, so a fight left running would carry over into the next test.
        GameLoop::gameState = GameLoop::GameState::wait;
        BattleFixture::TearDown();
    }

    // Strikes down every enemy on the field once it has walked in.
    void clearWave()
    {
        auto walkedIn = [] { return GameLoop::enemiesInPosition; };
        // At most 120 frames are played, so a wave that never arrives fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 120 && !walkedIn(); ++i)
            playFrames(1);
        ASSERT_TRUE(GameLoop::enemiesInPosition);
        // Iterates over a copy, because each kill takes its enemy out of Enemy::enemies.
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
    // The first wave of a stage comes after a pause, which 1.1 seconds outlasts.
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
    // The second argument is a type to avoid: if the row's main type is Golem_1 already, its first
    // support type steps in.
    EXPECT_EQ(loop->GetEnemyType(row.main, "Golem_1"), row.main == "Golem_1" ? row.support1 : row.main);
    EXPECT_TRUE(Config::enemyProperties().contains(loop->GetEnemyType(row.main, row.main)));
}

TEST_F(GameLoopTest, AWaveMovesOnlyThePlacesItNames)
{
    GameLoop* loop = scene->findChild<GameLoop*>();
    // A plain wave of four sets all four places, which gives the fourth a known value to watch.
    loop->UpdateEnemyPositions(4, false);
    const QPointF fourth = loop->enemyPositions[3];
    ASSERT_NE(fourth, QPointF());
    // A boss row names three places and a pair two: the fourth keeps the last four-enemy wave's.
    for (auto [count, boss] : {std::pair{4, true}, std::pair{2, false}, std::pair{3, false}}) {
        SCOPED_TRACE(count);
        loop->UpdateEnemyPositions(count, boss);
        EXPECT_EQ(loop->enemyPositions[3], fourth);
    }
    EXPECT_EQ(loop->enemyPositions[0], QPointF(11.36, 6.77));
    const auto before = loop->enemyPositions;
    // No layout exists for five, so the places of the last call, a plain wave of three, must
    // remain.
    loop->UpdateEnemyPositions(5, false);
    EXPECT_EQ(loop->enemyPositions, before) << "a count without places moves none";
}
