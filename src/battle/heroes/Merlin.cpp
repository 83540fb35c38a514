/*
 * Turns a point in the world into a shot at the nearest enemy. Taps, the burst and the stream
 * share fireProjectile: below the top tier it hands the target to the shot's own script, which
 * does the damage on arrival, and at the top tier it deals the damage at once and the shot is only
 * drawn. burstStep and streamStep decide, frame by frame, when the next shot is due. The coroutine
 * bolt() sets up a stream and counts it down, and endTimedEffects takes down what it set up. World
 * points have y upwards and item pixels y downwards, so y changes sign at the crossings.
 */
#include "Merlin.h"

#include "Animator.h"
#include "AudioSource.h"
#include "Input.h"
#include "Loop.h"
#include "Random.h"
#include "ScreenHost.h"

#include "Arthur.h"
#include "BackgroundScript.h"
#include "DestroyScript.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "InGameTutorial.h"
#include "MerlinBoltScript.h"
#include "ObjectTemplate.h"
#include "Options.h"
#include "ScenePool.h"
#include "TutorialManager.h"

#include <QtCore/QLineF>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Compared with squared distances, so no root is taken: it reaches just under 1000 units.
constexpr double targetRangeSquared = 999999;
constexpr int bossFreeTutorialStage = 6;
constexpr int firstEnemyTutorialStage = 3;
constexpr int firstCritTutorialStage = 25;
constexpr int topTier = 2;
constexpr double beamSeconds = 0.25;
constexpr float quietBoltVolume = 0.25f;
constexpr float burstRearm = 0.25f;
// His gestures: a flick of the staff for each bolt, a sweep for a critical one, both arms raised
// for the stream. They only show: the bolts leave on the tap, not on a key frame.
constexpr const char* boltGesture = "Attack 1";
constexpr const char* critGesture = "Crit";
constexpr const char* castGesture = "Active Skill 1";

double squaredDistance(QPointF a, QPointF b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

// The aim of a bolt is off by up to a unit each way, so that a volley spreads over its enemy.
QPointF aimOffset()
{
    // The upper bound is left out, as in the picks of a sound by range(0, size), so each axis gets
    // -1, 0 or 1.
    auto& random = engine::Random::game();
    return {static_cast<double>(random.range(-1, 2)), static_cast<double>(random.range(-1, 2))};
}

} // namespace

Merlin::Merlin(QObject* parent) : Hero(parent) {}

Merlin::~Merlin() = default;

Merlin* Merlin::instance()
{
    // Only the front of the party is looked at: a Merlin in a later place is not found, and a
    // front hero of another class gives null.
    return playerHeroes.empty() ? nullptr : qobject_cast<Merlin*>(playerHeroes.front().data());
}

QQuickItem* Merlin::field() const
{
    return node() ? node()->parentItem() : nullptr;
}

QPointF Merlin::touchToWorld(QPointF hostPoint) const
{
    QQuickItem* fieldItem = field();
    // The battlefield fills the scene, whose pixels are the host's design pixels.
    if (!fieldItem || !fieldItem->parentItem()) return {};
    return fieldToWorld(fieldItem->mapFromItem(fieldItem->parentItem(), hostPoint));
}

QPointF Merlin::fieldToWorld(QPointF fieldPoint)
{
    const double ppu = pixelsPerUnit();
    // At 50 pixels to the unit, the field point (100, -200) becomes (2, 4).
    return {fieldPoint.x() / ppu, -fieldPoint.y() / ppu};
}

Enemy* Merlin::nearestEnemy(QPointF from) const
{
    Enemy* best = nullptr;
    double bound = targetRangeSquared;
    const bool skipBosses = TutorialManager::tutorialStage() == bossFreeTutorialStage;
    for (const auto& enemy : Enemy::enemies) {
        if (!enemy || (skipBosses && enemy->isBoss)) continue;
        const double d = squaredDistance(enemy->worldPosition(), from);
        // The bound shrinks to the best distance so far, and an equal distance does not replace
        // it, so of two enemies equally near the earlier in the list is kept.
        if (d < bound) {
            bound = d;
            best = enemy;
        }
    }
    return best;
}

double Merlin::boltDamage() const
{
    double d = Damage();
    // With 100 damage of his own, 400 of Arthur's and a perk of 0.25, a bolt carries 200.
    if (arthur && arthurPerk1 > 0) d += arthur->Damage() * static_cast<double>(arthurPerk1);
    return d;
}

void Merlin::playBoltSound(bool crit)
{
    if (!audioSource) return;
    const auto& sounds = crit ? critSounds : attackSounds;
    if (sounds.isEmpty()) return;
    // Drawn from the cosmetic generator, apart from the one that decides crits, misses and aim.
    const int pick = engine::Random::cosmetic().range(0, static_cast<int>(sounds.size()));
    audioSource->setSource(sounds[pick]);
    audioSource->setVolume(Options::effectsVolume() * (phase == topTier ? 1.0f : quietBoltVolume));
    audioSource->play();
}

void Merlin::fireProjectile(QPointF startPos, bool isActiveSkill)
{
    Enemy* target = nearestEnemy(startPos);
    QQuickItem* fieldItem = field();
    // Left before any roll, sound or event, so a tap with no enemy to hit does not count as a tap.
    if (!target || !fieldItem) return;
    const int stage = TutorialManager::tutorialStage();
    // Below the stage of the first crit the roll is not even drawn. From there on, a chance of 0.2
    // makes a roll of 0.15 critical.
    const bool crit = stage >= firstCritTutorialStage && engine::Random::game().value() <= AttackCritChance();
    QQuickItem* shot = ScenePool::take(crit ? critBoltPrefab : boltPrefab, fieldItem);
    if (!shot) return;
    const double ppu = pixelsPerUnit();
    shot->setPosition({startPos.x() * ppu, -startPos.y() * ppu});
    merlinBolt = shot;
    playBoltSound(crit);
    // The stream's bolts leave from the point it was cast at; Merlin's hands stay raised for it.
    if (!isActiveSkill) gesture(crit ? critGesture : boltGesture);
    // In this lesson the first enemy of the list takes the shot, even if another is nearer; the
    // search above still had to find one.
    if (stage == firstEnemyTutorialStage && !Enemy::enemies.empty() && Enemy::enemies.front())
        target = Enemy::enemies.front();
    const QPointF o = aimOffset();
    const QPointF aim = target->worldPosition() - startPos - o;
    // Item rotation runs clockwise on a screen whose y points down, hence the minus: an aim of (3,
    // 3) is 45 degrees up and gives -45.
    shot->setRotation(-std::atan2(aim.y(), aim.x()) * 180.0 / M_PI);
    if (phase < topTier) {
        if (auto* flight = shot->findChild<MerlinBoltScript*>()) {
            // Less the same offset as the aim, so that the bolt flies along the line it was turned
            // to. Its damage field is left alone, which makes the script ask boltDamage on impact.
            flight->targetPos = target->worldPosition() - o;
            flight->target = target;
            flight->source = this;
        }
    } else {
        const double d = std::hypot(aim.x(), aim.y());
        shot->setProperty("length", d * pixelsPerUnit());
        if (auto* ending = shot->findChild<DestroyScript*>()) ending->destroyAfter(beamSeconds);
        crit ? dealCritDamage(target) : dealDamage(target);
    }
    if (BackgroundScript::Instance) BackgroundScript::Instance->UpdateMerlinBonus();
    Globals::Events::OnTap.emit(0);
}

void Merlin::gesture(const char* state)
{
    if (animator && animator->hasState(state)) animator->play(state);
}

void Merlin::dealDamage(Unit* t)
{
    // The miss is rolled first, so a roll is spent even on a null or dead target.
    if (engine::Random::game().value() <= miss || !t || t->Health() <= 0) return;
    const double d = boltDamage();
    t->takeDamage(this, d, damageType, false);
    Globals::Events::OnDealDamage.emit(d);
}

void Merlin::dealCritDamage(Unit* t)
{
    if (TutorialManager::tutorialStage() == firstEnemyTutorialStage && t) {
        // The opening battle's scripted blow, which the enemy takes whole.
        t->takeDamage(this, Damage() * static_cast<double>(AttackCritMult()) * 1e20, "Crit", true);
        // This blow skips the miss roll and Arthur's share, and emits neither OnCrit nor
        // OnDealDamage.
        return;
    }
    if (engine::Random::game().value() <= miss || !t || t->Health() <= 0) return;
    double d = Damage() * static_cast<double>(AttackCritMult());
    // Arthur's share joins after the critical factor: 100 damage at a factor of 3, with 400 of
    // Arthur's at 0.25, makes 400.
    if (arthur && arthurPerk1 > 0) d += arthur->Damage() * static_cast<double>(arthurPerk1);
    t->takeDamage(this, d, damageType, false);
    Globals::Events::OnCrit.emit(0);
    Globals::Events::OnDealDamage.emit(d);
}

void Merlin::active_skill(int)
{
    start(bolt(), "bolt");
}

engine::Routine Merlin::bolt()
{
    Skill3* stream = activeSkill();
    const double boost = stream->y + 1;
    // The stream multiplies the critical chance: a y of 0.5 gives a boost of 1.5, which turns 0.2
    // into 0.3.
    streamCrit = Property::makeMod([boost](float& f, double&) { f = static_cast<float>(f * boost); });
    // The drag is used up by this cast, so the next one without a drag draws its own source: x is
    // 10, and a k of -6 with a roll of 0.5 puts y at -3. The launcher then stands two units to the
    // left, at (8, -3).
    if (isActiveSkillDragged) {
        launcherPos = stream->merlinBoltSource;
        isActiveSkillDragged = false;
    } else {
        auto& random = engine::Random::game();
        const int k = random.range(-10, 10);
        stream->merlinBoltSource = {10, random.value() * k};
        launcherPos = {stream->merlinBoltSource.x() - 2, stream->merlinBoltSource.y()};
    }
    // The handle stays in streamCrit, because endTimedEffects needs it to remove this very
    // modifier and takes it as the sign that a stream is running.
    getAttackCritChance().addMod(streamCrit);
    stream->active = true;
    gesture(castGesture);
    if (auto launcherTemplate = ObjectTemplate::find(launcherS3.toStdString()); launcherTemplate && field()) {
        activeLauncher = launcherTemplate->instantiate(field());
        const double ppu = pixelsPerUnit();
        activeLauncher->setPosition({launcherPos.x() * ppu, -launcherPos.y() * ppu});
    }
    double left = activeSkillSeconds;
    // Counted by frames instead of one long wait, so that a pause stops the clock: a stream paused
    // for 5 seconds ends 25 seconds after the cast.
    while (left > 0) {
        co_await engine::NextFrame{};
        if (GameLoop::GameStateProperty() != GameLoop::GameState::pause)
            left -= engine::Loop::instance().deltaTime();
    }
    endTimedEffects();
}

void Merlin::endTimedEffects()
{
    if (activeLauncher) engine::Loop::instance().destroyLater(activeLauncher);
    activeLauncher = nullptr;
    // Makes a second call harmless, as when he is destroyed after his stream has already run out.
    if (!streamCrit) return;
    getAttackCritChance().removeMod(streamCrit);
    streamCrit = nullptr;
    if (Skill3* stream = activeSkill()) {
        stream->active = false;
        stream->updateActiveSkillButton();
    }
}

void Merlin::onDestroy()
{
    // An evolution ends his stream as its time does; the field keeps no portal of his.
    endTimedEffects();
    Hero::onDestroy();
}

void Merlin::streamStep(Skill3& stream)
{
    // With no enemies in view the countdown runs on below zero, so the first bolt leaves as soon
    // as they appear. It then restarts from the full delay, and the time waited brings no extra
    // bolts.
    if (stream.countdown <= 0 && GameLoop::enemiesVisible) {
        fireProjectile(stream.merlinBoltSource, true);
        stream.countdown = Skill3::merlinBoltDelay;
    } else {
        stream.countdown -= static_cast<float>(engine::Loop::instance().deltaTime());
    }
}

void Merlin::burstStep(Skill2& burst)
{
    if (InGameTutorial::initialTutorial || InGameTutorial::rankUpHeroTutorial || !burst.active) return;
    const float dt = static_cast<float>(engine::Loop::instance().deltaTime());
    // The cooldown runs before any finger is looked at, so it passes whether or not one is held
    // down.
    if (!burst.enabled) {
        if (burst.cooldown > 0)
            burst.cooldown -= dt;
        else
            burst.enabled = true;
    }
    // The burst follows one finger, the first it finds down, to its lift: another finger's tap on a
    // skill, or its rest on a button, neither moves the launcher nor puts it out. A finger a panel
    // took is the panel's until it lifts, also once the panel is gone.
    auto& input = engine::Input::instance();
    if (!burst.finger.following()) {
        const auto free = std::ranges::find_if(
            input.touches(), [](const engine::Touch& t) { return !Skill2::panelHolds(t.id); });
        if (free == input.touches().end()) return;
        burst.finger.follow(free->id);
    }
    std::optional<engine::Touch> touch = burst.finger.now();
    // A finger taken by a panel counts as lifted, so the code below clears the launcher in this
    // same frame.
    if (touch && Skill2::panelHolds(touch->id)) {
        burst.finger.reset();
        touch.reset();
    }
    const bool ended =
        !touch || touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled;
    QQuickItem* fieldItem = field();
    // The finger must first rest on the right half of the screen until the delay is gone, about
    // fifteen frames at 60 a second after a lift. On the left half the delay stands still, and a
    // lift sets it back. Once it has run out, the finger may go anywhere on the field.
    if (burst.activationDelay > 0) {
        if (ended)
            burst.activationDelay = burstRearm;
        else if (touch->position.x() > std::floor(engine::ScreenHost::designWidth / 2))
            burst.activationDelay -= dt;
        return;
    }
    if (!fieldItem) return;
    // A panel over the field takes the finger, on its frame between its controls too.
    if (ended || GameLoop::panelOverField() || input.overUi(touch->position)) {
        if (burst.launcher) engine::Loop::instance().destroyLater(burst.launcher);
        burst.launcher = nullptr;
        launcherStatus = QString();
        burst.activationDelay = burstRearm;
        return;
    }
    burst.localPos = touchToWorld(touch->position);
    // Shows the bolts left or, while cooling down, minutes and seconds: 75.5 seconds reads 01:15.
    // The last frame can carry the cooldown below zero, so the seconds are clamped.
    launcherStatus =
        burst.enabled
            ? QString::number(burst.merlinBoltCount)
            : QString::fromStdString(fmt::format("{:02}:{:02}", static_cast<int>(burst.cooldown) / 60,
                                                 static_cast<int>(std::max(0.0f, burst.cooldown)) % 60));
    if (!burst.launcher)
        if (auto launcherTemplate = ObjectTemplate::find(launcherS2.toStdString()))
            burst.launcher = launcherTemplate->instantiate(fieldItem);
    const QPointF muzzle = burst.localPos + burst.fingerPosOffset;
    if (burst.launcher) {
        const double ppu = pixelsPerUnit();
        burst.launcher->setPosition({muzzle.x() * ppu, -muzzle.y() * ppu});
        burst.launcher->setProperty("status", launcherStatus);
    }
    if (burst.merlinBoltDelayCounter <= 0 && GameLoop::enemiesVisible && burst.enabled) {
        fireProjectile(muzzle, false);
        --burst.merlinBoltCount;
        // The last bolt refills the count at once, but enabled holds fire until the cooldown is
        // over. With x at 30 and y at 60, thirty bolts are followed by a minute's wait. The return
        // leaves the delay counter run out, so the next burst starts without a further pause.
        if (burst.merlinBoltCount <= 0) {
            burst.enabled = false;
            burst.cooldown = static_cast<float>(burst.y);
            burst.merlinBoltCount = static_cast<int>(burst.x);
            return;
        }
        burst.merlinBoltDelayCounter = burst.merlinBoltDelay;
    } else {
        burst.merlinBoltDelayCounter -= dt;
    }
}
