// Each first-tier skill effect of the cast, seen where it lands: the heroes with every skill at its
// first level and the skill table's own numbers, in front of sturdy enemies. Chances are made
// certain where an effect hangs on one; every other number is the table's.

#include "BattleFixture.h"
#include "TestClock.h"

#include "Atlas.h"
#include "Balrog.h"
#include "Borgia.h"
#include "Celeste.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Hero.h"
#include "Skill.h"
#include "StatusFx.h"

#include "Animator.h"

#include <cmath>
#include <string>

namespace {

// Skills by their place among the six.
constexpr int active = 2;
constexpr int fourth = 3;
constexpr int fifth = 4;
constexpr int sixth = 5;

// What a call cost a unit in health.
template <typename F>
double costOf(const Unit& unit, F&& blow)
{
    const double before = unit.Health();
    blow();
    return before - unit.Health();
}

// A mark counts down a tenth at a time, a step at most each frame, so it outlasts its seconds a little.
double markSeconds(double seconds)
{
    return seconds * 1.25 + 0.2;
}

void expectShare(double got, double want, const std::string& what)
{
    EXPECT_NEAR(got, want, std::abs(want) * 1e-5 + 1e-9) << what;
}

template <typename T>
T* markOn(const Unit& unit)
{
    return unit.node() ? unit.node()->findChild<T*>() : nullptr;
}

class SkillEffectsTest;
struct Effect
{
    const char* name;
    void (*check)(SkillEffectsTest&);
};

class SkillEffectsTest : public BattleFixture, public testing::WithParamInterface<Effect>
{
public:
    Hero* hero(const char* kind)
    {
        Hero* h = Hero::MakeHero(kind, 0, 1, {0, 0, 0, 0, 0, 0}, field);
        Unit::playerHeroes.emplace_back(h);
        makeSturdy(*h);
        h->setDamage(100);
        return h;
    }
    Enemy* foe(const std::string& type = "Golem_2", QPointF at = {8, 0})
    {
        Enemy* e = Enemy::MakeEnemy(type, at, field);
        Enemy::enemies.emplace_back(e);
        makeSturdy(*e);
        return e;
    }
    void play(double seconds) { playSeconds(seconds); }
};

// Repeated critical hits on one enemy multiply the blow by the stack count, up to the cap; a
// normal hit at the first tier carries the count too.
void balrogStacks(SkillEffectsTest& t)
{
    Hero* h = t.hero("Balrog");
    Enemy* e = t.foe();
    const Skill& s = *h->skill(fourth);
    ASSERT_EQ(std::floor(s.y), 3);
    const double plain = h->Damage() * h->AttackCritMult();
    const double want[] = {1, s.x, 2 * s.x, 3 * s.x, 3 * s.x};
    for (double factor : want)
        expectShare(costOf(*e, [&] { h->dealCritDamage(e); }), factor * plain, "Balrog's stacked crit");
    expectShare(costOf(*e, [&] { h->dealDamage(e); }), 3 * s.x * h->Damage(), "Balrog's stacked hit");
    t.play(s.z + 0.2);
    expectShare(costOf(*e, [&] { h->dealDamage(e); }), s.x * h->Damage(), "Balrog's hit after the window");
}

void borgiaStacks(SkillEffectsTest& t)
{
    Hero* h = t.hero("Borgia");
    Enemy* e = t.foe();
    const Skill& s = *h->skill(fourth);
    h->skill(fifth)->level = -1; // no prod among a wave of one anyway
    GameLoop::enemiesVisible = true;
    const double plain = h->Damage() * h->AttackCritMult();
    const double want[] = {1, 2 * s.x, 3 * s.x, 3 * s.x};
    for (double factor : want)
        expectShare(costOf(*e, [&] { h->dealCritDamage(nullptr); }), factor * plain, "Borgia's stacked crit");
    expectShare(costOf(*e, [&] { h->dealDamage(e); }), 3 * s.x * h->Damage(), "Borgia's stacked hit");
}

// The third hit in a row on one enemy raises the critical multiplier by the echo's factor, and every
// third after adds a stack; a hit on another enemy ends it.
void celesteEcho(SkillEffectsTest& t)
{
    Hero* h = t.hero("Celeste");
    h->skill(fifth)->level = -1;
    Enemy* e = t.foe();
    Enemy* other = t.foe("Golem_2", {14, 0});
    const double x = h->skill(fourth)->x;
    const double base = h->AttackCritMult();
    for (int i = 0; i < 2; ++i)
        h->dealDamage(e);
    expectShare(h->AttackCritMult(), base, "no echo before the third hit");
    h->dealDamage(e);
    expectShare(h->AttackCritMult(), base * x, "the echo of one stack");
    for (int i = 0; i < 3; ++i)
        h->dealDamage(e);
    expectShare(h->AttackCritMult(), base * 2 * x, "the echo of two stacks");
    h->dealDamage(other);
    expectShare(h->AttackCritMult(), base, "a new target ends the echo");
}

// A split arrow leaves the struck enemy and deals its share to the first other one of the wave.
void celesteSplit(SkillEffectsTest& t)
{
    Hero* h = t.hero("Celeste");
    h->skill(fourth)->level = -1;
    h->skill(fifth)->x = 1;
    Enemy* e = t.foe();
    Enemy* other = t.foe("Golem_2", {14, 0});
    GameLoop::enemiesVisible = true;
    h->dealDamage(e);
    t.play(2);
    expectShare(sturdy - other->Health(), h->Damage() * h->skill(fifth)->z, "the split arrow's share");
}

// The sharpening answers melee blows alone, once at a time, for four seconds.
void atlasSharpening(SkillEffectsTest& t)
{
    Hero* h = t.hero("Atlas");
    h->skill(fourth)->y = 1;
    Enemy* e = t.foe();
    const double base = h->AttackCritMult();
    h->takeDamage(e, 10, "Ranged.Physical", false);
    t.play(0.1);
    expectShare(h->AttackCritMult(), base, "a ranged blow sharpens nothing");
    h->takeDamage(e, 10, "Melee.Physical", false);
    t.play(0.1);
    const double z = h->skill(fourth)->z;
    EXPECT_GT(z, 1);
    expectShare(h->AttackCritMult(), base * z, "a melee blow sharpens his crits");
    h->takeDamage(e, 10, "Melee.Physical", false);
    t.play(0.1);
    expectShare(h->AttackCritMult(), base * z, "no second sharpening on top");
    t.play(Atlas::thornSeconds);
    expectShare(h->AttackCritMult(), base, "the sharpening ends");
}

// While the deflection lasts, the attacker takes its share of the blow before Atlas's defence; a
// lethal blow throws nothing back.
void atlasThrowBack(SkillEffectsTest& t)
{
    Hero* h = t.hero("Atlas");
    h->skill(fourth)->level = -1;
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    // The guard against melee divides the entry further; the throw-back goes by the blow itself.
    h->defenseOf("Melee.Physical").setFloatVal(0.2F);
    const double kept = 1000 * h->defenseOf("Melee.Physical").FloatVal();
    expectShare(costOf(*e, [&] { h->takeDamage(e, 1000, "Melee.Physical", false); }), 0, "no throw-back yet");
    h->active_skill(1);
    double taken = 0;
    const double thrown =
        costOf(*e, [&] { taken = costOf(*h, [&] { h->takeDamage(e, 1000, "Melee.Physical", false); }); });
    expectShare(taken, kept, "Atlas's own defence");
    expectShare(thrown, h->skill(active)->x * 1000, "the throw-back");
    h->setHealth(100);
    expectShare(costOf(*e, [&] { h->takeDamage(e, 1000, "Melee.Physical", false); }), 0, "a lethal blow");
    EXPECT_FALSE(h->active);
}

// The slowing holds the melee enemies back by the skill's factor; the ranged ones go on.
void atlasSlowing(SkillEffectsTest& t)
{
    auto* h = static_cast<Atlas*>(t.hero("Atlas"));
    Enemy* melee = t.foe("Golem_2");
    Enemy* ranged = t.foe("Skeleton_2", {14, 0});
    const Skill& s = *h->skill(sixth);
    const double rate = melee->AR();
    const double cooldown = melee->AttackCooldown();
    const double rangedRate = ranged->AR();
    h->passive_skill();
    expectShare(melee->AR(), rate * (1 - 0.1 * s.x), "the melee enemy's attack rate");
    expectShare(melee->AttackCooldown(), cooldown * (1 + 0.9 * s.x), "the melee enemy's cooldown");
    EXPECT_LT(melee->AR(), rate);
    expectShare(ranged->AR(), rangedRate, "the ranged enemy");
    t.play(s.y + 0.2);
    expectShare(melee->AR(), rate, "the slowing ends");
    expectShare(melee->AttackCooldown(), cooldown, "the cooldown comes back");
}

// A passive that lets more of a kind of damage through the melee enemies' defence, and only theirs.
template <typename Kind>
void expectOpened(SkillEffectsTest& t, const char* kind, std::initializer_list<const char*> entries)
{
    auto* h = static_cast<Kind*>(t.hero(kind));
    Enemy* melee = t.foe("Golem_2");
    Enemy* ranged = t.foe("Skeleton_2", {14, 0});
    const Skill& s = *h->skill(sixth);
    EXPECT_GT(s.x, 1) << kind << "'s passive must let more through, not less";
    h->passive_skill();
    for (const char* entry : entries) {
        expectShare(melee->defenseOf(entry).FloatVal(), s.x,
                    std::string(kind) + " on the melee enemy's " + entry);
        expectShare(ranged->defenseOf(entry).FloatVal(), 1,
                    std::string(kind) + " on the ranged enemy's " + entry);
    }
    const double blow = costOf(*melee, [&] { melee->takeDamage(h, 100, *entries.begin(), false); });
    expectShare(blow, 100 * s.x, std::string(kind) + "'s weakened enemy takes more");
    t.play(s.y + 0.2);
    for (const char* entry : entries)
        expectShare(melee->defenseOf(entry).FloatVal(), 1, std::string(kind) + "'s passive ends");
}

void balrogWeakening(SkillEffectsTest& t)
{
    expectOpened<Balrog>(t, "Balrog", {"Melee.Magic", "Ranged.Magic"});
}

void borgiaCrippling(SkillEffectsTest& t)
{
    expectOpened<Borgia>(t, "Borgia", {"Melee.Physical", "Ranged.Physical"});
}

// The precision sharpens the critical chance of Celeste and the first two heroes beside her.
void celestePrecision(SkillEffectsTest& t)
{
    auto* h = static_cast<Celeste*>(t.hero("Celeste"));
    Hero* first = t.hero("Arthur");
    Hero* second = t.hero("Borgia");
    Hero* third = t.hero("Drogo");
    const Skill& s = *h->skill(sixth);
    const std::vector<Hero*> party{h, first, second, third};
    std::vector<double> before;
    for (Hero* each : party)
        before.push_back(each->AttackCritChance());
    h->passive_skill();
    std::size_t i = 0;
    for (Hero* each : {party[0], party[1], party[2]})
        expectShare(each->AttackCritChance(), before[i++] * (1 + s.x), each->name() + "'s sharpened chance");
    expectShare(third->AttackCritChance(), before[3], "the third companion");
    t.play(s.y + 0.2);
    expectShare(h->AttackCritChance(), before[0], "the precision ends");
}

// Danzo stronger than his enemy can fell it with its own maximum health as pure damage.
void danzoExecution(SkillEffectsTest& t)
{
    Hero* h = t.hero("Danzo");
    h->skill(fourth)->x = 1;
    h->skill(fifth)->level = -1;
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    e->setMaxHealth(2000);
    e->setHealth(1500);
    e->defenseOf(Unit::pureDamage).setFloatVal(0.5F);
    expectShare(costOf(*e, [&] { h->dealDamage(nullptr); }), 1000, "the execution");
    h->setHealth(100);
    expectShare(costOf(*e, [&] { h->dealDamage(nullptr); }), h->Damage(), "no execution when weaker");
}

// The bash slows an unmarked enemy's animations to 0.3 for its time.
void danzoBash(SkillEffectsTest& t)
{
    Hero* h = t.hero("Danzo");
    h->skill(fourth)->level = -1;
    h->skill(fifth)->x = 1;
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    const double speed = e->animator->speed();
    h->dealDamage(nullptr);
    t.play(0.05);
    ASSERT_NE(markOn<StatusFxSlowed>(*e), nullptr);
    expectShare(e->animator->speed(), 0.3 * speed, "the bashed enemy's pace");
    t.play(markSeconds(h->skill(fifth)->y));
    expectShare(e->animator->speed(), speed, "the bash ends");
    EXPECT_FALSE(e->affected);
}

// From the third hit in a row on one enemy Drogo attacks faster and sharper, more every third hit.
void drogoFrenzy(SkillEffectsTest& t)
{
    Hero* h = t.hero("Drogo");
    Enemy* e = t.foe();
    Enemy* other = t.foe("Golem_2", {30, 0});
    GameLoop::enemiesVisible = true;
    const Skill& s = *h->skill(fifth);
    const double rate = h->AR();
    const double chance = h->AttackCritChance();
    for (int i = 0; i < 2; ++i)
        h->dealDamage(nullptr);
    expectShare(h->AR(), rate, "no frenzy before the third hit");
    h->dealDamage(nullptr);
    expectShare(h->AR(), rate * (1 + s.x), "one stack of speed");
    expectShare(h->AttackCritChance(), chance * (1 + s.y), "one stack of sharpness");
    for (int i = 0; i < 3; ++i)
        h->dealDamage(nullptr);
    expectShare(h->AR(), rate * (1 + 2 * s.x), "two stacks of speed");
    e->placeAt({60, 0});
    h->dealDamage(nullptr);
    expectShare(h->AR(), rate, "another enemy ends the frenzy");
    EXPECT_LT(other->Health(), sturdy);
}

// Below the berserk's share of health the critical blow grows by each tenth of health lost.
void drogoBerserk(SkillEffectsTest& t)
{
    Hero* h = t.hero("Drogo");
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    const Skill& s = *h->skill(fourth);
    const double plain = h->Damage() * h->AttackCritMult();
    expectShare(costOf(*e, [&] { h->dealCritDamage(nullptr); }), plain, "the crit at full health");
    h->setHealth(h->MaxHealth() * 0.35);
    ASSERT_LT(0.35, s.y);
    expectShare(costOf(*e, [&] { h->dealCritDamage(nullptr); }), plain * 6 * s.x, "the berserk crit");
}

// A critical bolt makes an unmarked enemy bleed: a tick a second for the whole seconds of the skill.
void edithBleed(SkillEffectsTest& t)
{
    Hero* h = t.hero("Edith");
    Enemy* e = t.foe();
    const Skill& s = *h->skill(fourth);
    const double plain = h->Damage() * h->AttackCritMult();
    expectShare(costOf(*e, [&] { h->dealCritDamage(e); }), plain, "the critical bolt");
    t.play(0.05);
    EXPECT_NE(markOn<StatusFxBleeding>(*e), nullptr);
    const double ticks = std::floor(s.y);
    expectShare(costOf(*e, [&] { t.play(markSeconds(s.y)); }), ticks * s.x * h->Damage(), "the bleeding");
    EXPECT_FALSE(e->affected);
}

// Every second shot of the volley stuns its enemy for the skill's time.
void elaineVolley(SkillEffectsTest& t)
{
    Hero* h = t.hero("Elaine");
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    h->target = e;
    const Skill& s = *h->skill(active);
    const double shot = h->Damage() * h->AttackCritMult() * s.x;
    expectShare(costOf(*e, [&] { h->active_skill(1); }), shot, "the first shot");
    t.play(0.05);
    EXPECT_FALSE(e->affected);
    expectShare(costOf(*e, [&] { h->active_skill(1); }), shot, "the second shot");
    t.play(0.05);
    auto* stun = markOn<StatusFxStunned>(*e);
    ASSERT_NE(stun, nullptr);
    EXPECT_NEAR(stun->duration, s.y, 0.11);
    t.play(markSeconds(s.y));
    EXPECT_FALSE(e->affected);
}

// The orb burns one enemy four ticks and stuns the nearest other one for the skill's time.
void balrogOrb(SkillEffectsTest& t)
{
    Hero* h = t.hero("Balrog");
    t.foe();
    t.foe("Golem_2", {14, 0});
    GameLoop::enemiesVisible = true;
    const Skill& s = *h->skill(active);
    h->active_skill(1);
    Unit* burnt = h->target;
    ASSERT_NE(burnt, nullptr);
    Unit* neighbour = Enemy::enemies[0] == burnt ? Enemy::enemies[1].data() : Enemy::enemies[0].data();
    t.play(0.05);
    auto* stun = markOn<StatusFxStunned>(*neighbour);
    ASSERT_NE(stun, nullptr);
    EXPECT_NEAR(stun->duration, s.y, 0.11);
    t.play(4.5);
    expectShare(sturdy - burnt->Health(), 4 * s.x * h->Damage(), "the burn");
}

// The thrust strikes twice as hard as a critical blow and opens the enemy's physical defence.
void borgiaThrust(SkillEffectsTest& t)
{
    Hero* h = t.hero("Borgia");
    h->skillCritChance = 0;
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    const Skill& s = *h->skill(active);
    EXPECT_GT(s.x, 1);
    expectShare(costOf(*e, [&] { h->active_skill(1); }), 2 * h->Damage() * h->AttackCritMult(), "the thrust");
    for (const char* entry : {"Melee.Physical", "Ranged.Physical"})
        expectShare(e->defenseOf(entry).FloatVal(), s.x, std::string("the broken ") + entry);
    t.play(s.y + 0.2);
    expectShare(e->defenseOf("Melee.Physical").FloatVal(), 1, "the armour closes");
}

// Two thrusts on one enemy lay two breaks; the first one's end leaves the second's in place.
void borgiaThrustsApart(SkillEffectsTest& t)
{
    Hero* h = t.hero("Borgia");
    h->skillCritChance = 0;
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    const Skill& s = *h->skill(active);
    h->active_skill(1);
    t.play(s.y / 2);
    h->active_skill(1);
    expectShare(e->defenseOf("Melee.Physical").FloatVal(), s.x * s.x, "both breaks");
    t.play(s.y / 2 + 0.2);
    expectShare(e->defenseOf("Melee.Physical").FloatVal(), s.x, "the second break alone");
    t.play(s.y / 2);
    expectShare(e->defenseOf("Melee.Physical").FloatVal(), 1, "the armour closes");
}

// The stab opens every defence entry but the pure one and bleeds the enemy a share of its health.
void danzoStab(SkillEffectsTest& t)
{
    Hero* h = t.hero("Danzo");
    h->skillCritChance = 0;
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    h->target = e;
    const Skill& s = *h->skill(active);
    expectShare(costOf(*e, [&] { h->active_skill(1); }), h->Damage() * h->AttackCritMult(), "the stab");
    expectShare(e->defenseOf("Melee.Magic").FloatVal(), s.z, "the opened defence");
    expectShare(e->defenseOf(Unit::pureDamage).FloatVal(), 0, "the pure entry");
    t.play(0.05);
    EXPECT_NE(markOn<StatusFxBleeding>(*e), nullptr);
    const double ticks = std::floor(s.y);
    expectShare(costOf(*e, [&] { t.play(s.y + 0.2); }), ticks * s.x * e->MaxHealth(), "the bleeding");
    expectShare(e->defenseOf("Melee.Magic").FloatVal(), 1, "the defence closes");
}

// A flurry that fells its enemy raises Drogo's damage for the skill's time.
void drogoFlurry(SkillEffectsTest& t)
{
    Hero* h = t.hero("Drogo");
    Enemy* e = t.foe();
    GameLoop::enemiesVisible = true;
    e->setMaxHealth(1e6);
    e->setHealth(10);
    const Skill& s = *h->skill(active);
    const double damage = h->Damage();
    h->active_skill(1);
    EXPECT_LE(e->Health(), 0);
    expectShare(h->Damage(), damage * s.y, "the boost after the kill");
    t.play(s.z + 0.2);
    expectShare(h->Damage(), damage, "the boost ends");
}

TEST_P(SkillEffectsTest, TheEffectLandsAsItsSkillSays)
{
    GetParam().check(*this);
    GameLoop::enemiesVisible = false;
    EXPECT_TRUE(logged.empty()) << logged.front();
}

INSTANTIATE_TEST_SUITE_P(
    FirstTier, SkillEffectsTest,
    testing::Values(Effect{"BalrogStacks", balrogStacks}, Effect{"BorgiaStacks", borgiaStacks},
                    Effect{"CelesteEcho", celesteEcho}, Effect{"CelesteSplitArrow", celesteSplit},
                    Effect{"AtlasThrowBack", atlasThrowBack}, Effect{"AtlasSharpening", atlasSharpening},
                    Effect{"AtlasSlowing", atlasSlowing}, Effect{"BalrogWeakening", balrogWeakening},
                    Effect{"BorgiaCrippling", borgiaCrippling}, Effect{"CelestePrecision", celestePrecision},
                    Effect{"DanzoExecution", danzoExecution}, Effect{"DanzoBash", danzoBash},
                    Effect{"DrogoFrenzy", drogoFrenzy}, Effect{"DrogoBerserk", drogoBerserk},
                    Effect{"EdithBleed", edithBleed}, Effect{"ElaineVolleyStun", elaineVolley},
                    Effect{"BalrogOrb", balrogOrb}, Effect{"BorgiaThrust", borgiaThrust},
                    Effect{"BorgiaThrustsApart", borgiaThrustsApart}, Effect{"DanzoStab", danzoStab},
                    Effect{"DrogoFlurry", drogoFlurry}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
