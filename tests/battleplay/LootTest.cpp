#include "BattleFixture.h"

#include "Dragon.h"
#include "DropResourceManager.h"
#include "FloatingNumber.h"
#include "GuideGeometry.h"
#include "MerlinBonus.h"
#include "Random.h"
#include "ResourceSpawnSprite.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// A scene with the loot layer, the top panel's counters and the tabs the sprites fly to.
constexpr const char* sceneWithCounters = R"(
    Node {
        id: scene
        width: 750; height: 1334
        ResourcePanel { width: 750 }
        Item { objectName: "HeroesTab"; x: 40; y: 1250; width: 60; height: 60 }
        Node { id: ground; objectName: "Field"; x: 375; y: 667 }
        Node { objectName: "FarFlank"; x: 700; y: 667 }
        LootLayer { anchors.fill: parent; scene: scene }
    })";

class LootTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        scene = build(sceneWithCounters);
        field = named(scene, "Field");
        Globals::setStage(12);
        GameLoop::bossStage = false;
        GameLoop::bossWave = false;
        Globals::ResetEnemyStageLoot();
    }
    void TearDown() override
    {
        Globals::ResetEnemyStageLoot();
        BattleFixture::TearDown();
    }
    // Runs `body` and checks that it drew nothing from the game's chance: the next draw is the one a
    // generator seeded the same gives untouched.
    template <class Body>
    void expectNoChanceDrawn(Body body)
    {
        auto& chance = engine::Random::game();
        chance.seed(9);
        const float next = chance.value();
        chance.seed(9);
        body();
        EXPECT_EQ(chance.value(), next);
    }
    // Landed sprites rest hidden in the pool for the next ones; only the shown ones fly.
    int flying() const
    {
        const auto sprites = scene->findChildren<ResourceSpawnSprite*>();
        return static_cast<int>(std::ranges::count_if(
            sprites, [](const ResourceSpawnSprite* s) { return s->node() && s->node()->isVisible(); }));
    }

    QQuickItem* scene = nullptr;
};

} // namespace

TEST_F(LootTest, AFallPaysGoldThatFliesToItsCounterAndAKindDropsOncePerTable)
{
    auto mana = std::make_shared<OfflineBonusesData::Mana>();
    mana->setAmount("25");
    Globals::enemyStageLoot["Mana"] = OfflineBonusesData::Item(mana);
    Globals::setGold(0);
    Globals::setMana(0);
    Enemy* first = make("Goblin_2");
    Enemy* second = make("Goblin_2");
    for (Enemy* e : {first, second}) {
        e->manaDropChance = 1;
        e->dodge = 0;
    }
    const double gold = first->goldDrop;
    first->takeDamage(nullptr, 1e9, "Tap.Tap", false);
    EXPECT_DOUBLE_EQ(Globals::gold(), gold * Globals::goldCoef());
    EXPECT_DOUBLE_EQ(Globals::mana(), 25);
    const int sprites = flying();
    EXPECT_GE(sprites, 3 + 2) << "three to nine coins and two or three drops of mana";
    EXPECT_LE(sprites, 9 + 3);
    EXPECT_GE(FloatingNumber::shownCount(field), 2) << "the hit and the gold rise over it";

    // Offline, the service never took the mana out: the table keeps it, and the next fall drops it
    // again. With the table emptied, as the service's answer does, it does not.
    Globals::enemyStageLoot.clear("Mana");
    // A running timed gold bonus doubles the gold that falls, not what is saved as the coefficient.
    MerlinBonus::timedGoldFactor = 2;
    const double before = Globals::gold();
    const double drop = second->goldDrop;
    second->takeDamage(nullptr, 1e9, "Tap.Tap", false);
    MerlinBonus::timedGoldFactor = 1;
    EXPECT_DOUBLE_EQ(Globals::gold() - before, drop * Globals::goldCoef() * 2);
    EXPECT_DOUBLE_EQ(Globals::mana(), 25);

    playSeconds(3);
    EXPECT_EQ(flying(), 0) << "every sprite has reached its counter";
    EXPECT_EQ(FloatingNumber::shownCount(field), 0);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(LootTest, EachKindHasItsCountAndItsTarget)
{
    const std::vector<std::tuple<std::string, int, int, QString>> kinds{
        {"Gold", 3, 9, "GoldIcon"},    {"Mana", 2, 3, "ManaIcon"},  {"Gems", 2, 3, "GemsIcon"},
        {"Chest", 1, 1, "RewardsTab"}, {"Rune", 1, 1, "HeroesTab"}, {"Hourglass Journey", 1, 1, "BuffsTab"},
        {"Reroll", 0, 0, QString()},
    };
    for (const auto& [kind, least, most, target] : kinds) {
        SCOPED_TRACE(kind);
        for (int i = 0; i < 20; ++i) {
            const int count = DropResourceManager::usualCount(kind);
            EXPECT_GE(count, least);
            EXPECT_LE(count, most);
        }
        EXPECT_EQ(DropResourceManager::targetName(kind), target);
    }
}

namespace {

// Where a counter's figure has ink, in the scene's pixels.
QRectF figureInk(const QQuickItem* counter)
{
    for (QQuickItem* item : counter->findChildren<QQuickItem*>())
        if (item->inherits("QQuickText")) return guideGeometry::inkOf(item);
    return {};
}

} // namespace

// Loot lands on its counter's icon, so that the balance it has just raised reads as it lands, from
// wherever on the field it falls, and reads on its way there.
TEST_F(LootTest, LootLandsOnItsCountersIconClearOfTheFigures)
{
    Globals::setGold(3.1e9);
    Globals::setMana(4.5e7);
    Globals::setDust(22000);
    Globals::setGem(2400);
    playFrames(1);
    const std::vector<std::pair<const char*, const char*>> kinds{
        {"Gold", "GoldCounter"}, {"Mana", "ManaCounter"}, {"Dust", "DustCounter"}, {"Gems", "GemsCounter"}};
    std::vector<QRectF> figures;
    for (const auto& [kind, counter] : kinds) {
        figures.push_back(figureInk(named(scene, counter)));
        ASSERT_GT(figures.back().width(), 0) << counter << " shows its balance";
    }
    ASSERT_TRUE(DropResourceManager::Instance);
    for (QQuickItem* from : {field, named(scene, "FarFlank")})
        for (const auto& [kind, counter] : kinds)
            DropResourceManager::Instance->SpawnResourceCount(kind, from, 3, false, false);
    int landings = 0;
    for (const ResourceSpawnSprite* s : scene->findChildren<ResourceSpawnSprite*>()) {
        const QQuickItem* sprite = s->node();
        if (!sprite || !sprite->isVisible()) continue;
        SCOPED_TRACE(s->resource);
        const auto kind =
            std::ranges::find(kinds, s->resource, [](const auto& k) { return std::string(k.first); });
        ASSERT_NE(kind, kinds.end());
        EXPECT_TRUE(named(scene, kind->second)->isAncestorOf(s->resourceTarget))
            << "it flies to its own counter";
        const QPointF move =
            sprite->parentItem()->mapToScene(s->death) - sprite->parentItem()->mapToScene(sprite->position());
        const QRectF landing =
            sprite->mapRectToScene(QRectF(0, 0, sprite->width(), sprite->height())).translated(move);
        for (std::size_t i = 0; i < figures.size(); ++i)
            EXPECT_FALSE(guideGeometry::roundOver(landing, figures[i]))
                << "it lands on the figure of " << kinds[i].second;
        ++landings;
    }
    EXPECT_EQ(landings, 2 * 3 * 4);
    // On its way it passes no figure either: one that comes in low from the far flank rises under
    // its icon rather than brushing the foot of the figure beside it.
    for (int frame = 0; frame < 3 * 60 && flying() > 0; ++frame) {
        playFrames(1);
        for (const ResourceSpawnSprite* s : scene->findChildren<ResourceSpawnSprite*>()) {
            const QQuickItem* sprite = s->node();
            if (!sprite || !sprite->isVisible()) continue;
            const QRectF round = sprite->mapRectToScene(QRectF(0, 0, sprite->width(), sprite->height()));
            for (std::size_t i = 0; i < figures.size(); ++i)
                EXPECT_FALSE(guideGeometry::roundOver(round, figures[i]))
                    << s->resource << " passes over the figure of " << kinds[i].second << " at frame "
                    << frame << ", at " << round.center().x() << "," << round.center().y();
        }
    }
    EXPECT_EQ(flying(), 0) << "every sprite has landed";
}

// A sprite shows the record it stands for, and one taken again from the pool shows only its own. A
// crystal is its own pale picture in its rarity's tint, the one the chest and the inventory give it.
TEST_F(LootTest, ASpriteShowsItsChestsRarityItsRunesFamilyAndItsHerosRelics)
{
    using Data = OfflineBonusesData;
    auto chest = std::make_shared<Data::Chest>();
    chest->Rarity = "Epic";
    auto rune = std::make_shared<Data::Rune>();
    rune->Family = "zeus";
    rune->Rarity = "rare";
    auto relics = std::make_shared<Data::Relics>();
    relics->HeroType = "Elaine";
    auto crystal = std::make_shared<Data::Crystals>();
    crystal->Type = "crystal3a";
    crystal->Rarity = "supreme";
    auto plainCrystal = std::make_shared<Data::Crystals>();
    plainCrystal->Type = "crystal1b";
    plainCrystal->Rarity = "common";
    struct Case
    {
        Data::Item item;
        QString art;
        QString mark;
        QString tint;
    };
    for (const Case& c : {Case{chest, "chests/epic-closed.svg", "", ""},
                          Case{rune, "runes/stone-rare.svg", "runes/zeus.svg", ""}, Case{relics, "", "", ""},
                          Case{crystal, "items/crystal3a.svg", "", "#DC3F3CFF"},
                          Case{plainCrystal, "items/crystal1b.svg", "", "#FFFFFFFF"}}) {
        const LootLook look = LootLook::of(*c.item);
        EXPECT_EQ(look.art, c.art) << c.item->name();
        EXPECT_EQ(look.mark, c.mark) << c.item->name();
        EXPECT_EQ(look.tint, c.tint) << c.item->name();
    }
    EXPECT_EQ(LootLook::chest("").art, "chests/common-closed.svg");

    DropResourceManager* drops = DropResourceManager::Instance;
    ASSERT_NE(drops, nullptr);
    auto shown = [&](const char* property) {
        QStringList seen;
        for (const ResourceSpawnSprite* s : scene->findChildren<ResourceSpawnSprite*>())
            if (s->node() && s->node()->isVisible()) seen << s->node()->property(property).toString();
        return seen;
    };
    drops->SpawnResourceCount("Rune", field, 1, false, false, LootLook::of(*rune));
    EXPECT_EQ(shown("mark"), QStringList{"runes/zeus.svg"});
    playSeconds(6);
    ASSERT_EQ(flying(), 0) << "the rune has landed";
    drops->SpawnResourceCount("Gold", field, 1, false, false);
    EXPECT_EQ(shown("mark"), QStringList{""}) << "the pooled sprite keeps no rune's sign";
    EXPECT_EQ(shown("art"), QStringList{"loot/coin.svg"});
}

TEST_F(LootTest, WhatIsOnlySeenOrHeardLeavesTheGamesChanceAlone)
{
    // Sprites, their sound and a floating number roll on their own stream, so a seeded fight goes
    // the same however many of them it shows.
    ASSERT_TRUE(DropResourceManager::Instance);
    expectNoChanceDrawn([&] {
        DropResourceManager::Instance->SpawnResources("Gold", field, false, false);
        DropResourceManager::lootClip("Rune", "common");
        FloatingNumber::show(field, {10, 10}, "hit", QStringLiteral("12"));
        playFrames(30);
    });
    EXPECT_GT(flying(), 0);
}

TEST_F(LootTest, SpritesAndNumbersMadeAheadWaitHiddenForTheNextKill)
{
    // Made at the fight's start so that a kill's frame makes none; the fight's chance is not drawn.
    ASSERT_TRUE(DropResourceManager::Instance);
    DropResourceManager& drops = *DropResourceManager::Instance;
    expectNoChanceDrawn([&] {
        const std::vector<bool> made{drops.prepareSprites(3), drops.prepareSprites(3),
                                     drops.prepareSprites(3), drops.prepareSprites(3)};
        EXPECT_EQ(made, (std::vector<bool>{true, true, true, false}));
        EXPECT_TRUE(FloatingNumber::prepare(field, 2));
        EXPECT_TRUE(FloatingNumber::prepare(field, 2));
        EXPECT_FALSE(FloatingNumber::prepare(field, 2));
        playFrames(2);
        EXPECT_EQ(flying(), 0);
        EXPECT_EQ(FloatingNumber::shownCount(field), 0);

        drops.SpawnResourceCount("Gold", field, 3, false, false);
        FloatingNumber::show(field, {10, 10}, "hit", QStringLiteral("12"));
        playFrames(2);
        EXPECT_EQ(flying(), 3);
        EXPECT_EQ(scene->findChildren<ResourceSpawnSprite*>().size(), 3)
            << "the kill took the waiting sprites";
        EXPECT_EQ(FloatingNumber::shownCount(field), 1);
        EXPECT_EQ(field->findChildren<FloatingNumber*>().size(), 2);
    });
}

TEST_F(LootTest, TheDragonCrossesAndTakesTheStagesOfferAwayUnlessTapped)
{
    auto offer = std::make_shared<OfflineBonusesData::AdDrop>();
    auto flyOne = [&] {
        Globals::enemyStageLoot["Ad"] = StageLootTable::AdOffer(offer);
        Globals::dragonVisible = true;
        return QPointer<QQuickItem>(Config::prefabRefs->dragon.obj->instantiate(field));
    };
    QPointer<QQuickItem> dragon = flyOne();
    playSeconds(4);
    EXPECT_FALSE(dragon.isNull()) << "it is still on its way";
    playSeconds(6);
    EXPECT_TRUE(dragon.isNull());
    EXPECT_FALSE(Globals::dragonVisible);
    EXPECT_TRUE(Globals::enemyStageLoot.isEmpty("Ad")) << "flown off, the offer is gone";

    dragon = flyOne();
    playSeconds(2);
    // A finger on it, as the scenarios play it through real touches.
    auto* flight = dragon->findChild<Dragon*>();
    ASSERT_NE(flight, nullptr);
    flight->onTapped();
    playFrames(1);
    EXPECT_TRUE(dragon.isNull());
    EXPECT_FALSE(Globals::dragonVisible);
    EXPECT_FALSE(Globals::enemyStageLoot.isEmpty("Ad")) << "tapped, the offer stays for its popup";
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// The numbers over a field whose top has the stage strip at -300 and, right of 100, buttons down
// to -200.
class NumbersTest : public BattleFixture
{
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        scene = build(R"(
            Node {
                width: 750; height: 1334
                Node {
                    objectName: "Field"; x: 375; y: 667
                    readonly property real numbersBelow: -300
                    readonly property var numbersAside: [Qt.point(100, -200)]
                }
            })");
        numbers = named(scene, "Field");
    }
    // The rows of the numbers in sight, in the field's coordinates.
    std::vector<QRectF> rows() const
    {
        std::vector<QRectF> shown;
        for (auto* number : numbers->childItems()) {
            if (!number->isVisible() || number->opacity() <= 0 || number->childItems().isEmpty()) continue;
            QQuickItem* row = number->childItems().front();
            shown.push_back(row->mapRectToItem(numbers, QRectF(0, 0, row->width(), row->height())));
        }
        return shown;
    }
    // Plays `seconds`, checking at each frame that no two rows in sight meet and none reaches above
    // the strip or under the buttons.
    void playApart(double seconds)
    {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            playFrames(1);
            const auto shown = rows();
            for (std::size_t i = 0; i < shown.size(); ++i) {
                EXPECT_GE(shown[i].top(), -300.5) << "frame " << frame;
                if (shown[i].right() > 100) {
                    EXPECT_GE(shown[i].top(), -200.5) << "frame " << frame;
                }
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(shown[i].adjusted(0.5, 0.5, -0.5, -0.5).intersects(shown[j]))
                        << "frame " << frame << ": " << i << " meets " << j;
            }
        }
    }
    QQuickItem* scene = nullptr;
    QQuickItem* numbers = nullptr;
};

TEST_F(NumbersTest, ABurstOfHitsOnOneHeadReadsOneAboveAnother)
{
    // In the open, close under the strip, and under the buttons: three at once, then one every
    // tenth of a second, some of them the same figure. Where there is room for one or two, the
    // older ones make way for the newer.
    const std::vector<std::pair<QPointF, int>> heads{{{-200, 0}, 5}, {{-200, -240}, 2}, {{180, -150}, 2}};
    for (const auto& [head, inSight] : heads) {
        SCOPED_TRACE(head.y());
        for (const char* kind : {"hit", "crit", "dodge"})
            FloatingNumber::show(numbers, head, kind, kind == std::string("dodge") ? "DODGE!" : "1,25K");
        playApart(0.1);
        EXPECT_EQ(FloatingNumber::shownCount(numbers), 3);
        for (int i = 0; i < 8; ++i) {
            FloatingNumber::show(numbers, head, i % 3 ? "hit" : "gold", i % 2 ? "12,5" : "+340");
            playApart(0.1);
        }
        EXPECT_GE(FloatingNumber::shownCount(numbers), inSight);
        playApart(1.2);
        EXPECT_EQ(FloatingNumber::shownCount(numbers), 0);
    }
}

TEST_F(NumbersTest, ANumberUnderTheButtonsStopsBelowThemOrStandsBesideThem)
{
    // Whole below their foot, it rises up to it; up beside them, it stands left of them, where it
    // rises as far as over any head.
    FloatingNumber::show(numbers, {200, -120}, "dodge", "DODGE!");
    FloatingNumber::show(numbers, {700, -120}, "hit", "12,5");
    playApart(0.6);
    auto shown = rows();
    ASSERT_EQ(shown.size(), 2u);
    for (const QRectF& row : shown)
        EXPECT_NEAR(row.top(), -200, 0.5);
    playApart(0.6);

    FloatingNumber::show(numbers, {200, -190}, "dodge", "DODGE!");
    playApart(0.9);
    shown = rows();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_LE(shown[0].right(), 100);
    EXPECT_LT(shown[0].bottom(), -190 - FloatingNumber::risePixels + 1);
}
