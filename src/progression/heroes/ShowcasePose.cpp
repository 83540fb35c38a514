#include "ShowcasePose.h"

#include "Animator.h"
#include "DestroyScript.h"
#include "Loop.h"
#include "ObjectTemplate.h"
#include "Rig.h"
#include "RigPart.h"

#include "Projectile.h"
#include "Unit.h"

#include <array>
#include <cstring>
#include <string_view>

// What one event of a blow's clip makes in the showcase: a shot that flies off ahead (no life
// given) or an effect that stays where it shows for its seconds.
struct ShowcaseSpawn
{
    const char* kind;
    const char* event;
    // The event's argument that it answers; 0 for any.
    int type;
    const char* prefab;
    // The rig part that carries the point, so that it follows the clip's pose; none for the rest pose.
    const char* part;
    QPointF rigUnits;
    double seconds;
};

namespace {

// The blows in the order the figure strikes them; a kind without one of them skips it.
constexpr std::array<const char*, 5> blows{"Attack 1", "Attack 2", "Crit", "Active Skill 1",
                                           "Active Skill 2"};
// Events the blows fire in battle that mean nothing here.
constexpr std::array<const char*, 10> quietEvents{
    "dealDamage", "dealCritDamage",  "passive_skill", "SpawnMerlinAux",        "SpawnTeleportFx",
    "Swap",       "playActiveSound", "playCritSound", "playNormalAttackSound", "playPassiveSound"};
// The events that throw or show something, per kind.
constexpr std::array<const char*, 6> spawningEvents{
    "fireProjectile", "fireCritProjectile", "fireActiveSkillProjectile",
    "active_skill",   "ambush_blink",       "normalAttack02Ph01"};
constexpr std::array<const char*, 2> drogoCasts{"ambushShockwave", "WhirlwindFx"};

// The points are those the battle throws from, on each kind's rig; Drogo's whirlwind turns about
// the figure itself, which the showcase shows in a narrow box.
constexpr ShowcaseSpawn spawns[] = {
    {"Balrog", "fireProjectile", 1, "BalrogFireball", "fireball", {63, -193}, 0},
    {"Balrog", "fireProjectile", 2, "BalrogFireball", "flame", {-38, -96}, 0},
    {"Balrog", "fireProjectile", 3, "BalrogCritFireball", "fireball", {63, -199}, 0},
    {"Balrog", "active_skill", 1, "BalrogBurn", nullptr, {300, 0}, 2},
    {"Balrog", "active_skill", 2, "BalrogBurn2", nullptr, {300, 0}, 2},
    {"Celeste", "fireProjectile", 1, "CelesteArrow", nullptr, {116, -108}, 0},
    {"Celeste", "fireProjectile", 2, "CelesteArrow2", nullptr, {116, -108}, 0},
    {"Celeste", "fireCritProjectile", 0, "CelesteCritArrow", nullptr, {116, -108}, 0},
    {"Celeste", "fireActiveSkillProjectile", 0, "CelesteArrow", nullptr, {116, -108}, 0},
    {"Circe", "fireProjectile", 1, "CirceOrb", nullptr, {96, -185}, 0},
    {"Circe", "fireProjectile", 2, "CirceOrb2", nullptr, {96, -185}, 0},
    {"Circe", "fireProjectile", 3, "CirceCritOrb", nullptr, {96, -185}, 0},
    {"Circe", "fireProjectile", 4, "CirceCastOrb", nullptr, {-48, -100}, 0},
    {"Circe", "fireProjectile", 5, "CirceCastOrb", nullptr, {-48, -100}, 0},
    {"Edith", "fireProjectile", 1, "EdithBolt", nullptr, {124, -114}, 0},
    {"Edith", "fireProjectile", 2, "EdithCritBolt", nullptr, {124, -114}, 0},
    {"Edith", "fireProjectile", 3, "EdithCastBolt", nullptr, {124, -114}, 0},
    // The smoke of the blink, where he stands and where he would land.
    {"Danzo", "ambush_blink", 0, "DanzoSmoke", nullptr, {20, -60}, 1},
    {"Danzo", "ambush_blink", 0, "DanzoSmoke", nullptr, {280, -60}, 1},
    {"Drogo", "normalAttack02Ph01", 0, "DrogoArc", nullptr, {120, -90}, 0.5},
    {"Drogo", "ambushShockwave", 0, "DrogoWhirl", nullptr, {20, 0}, 1.5},
    {"Drogo", "WhirlwindFx", 0, "DrogoWhirl", nullptr, {20, 0}, 4},
};

// A shot's pace when its template names none, in world units a second.
constexpr double defaultShotSpeed = 30;
// The battle draws its figures and their shots at this scale of the rig's units.
constexpr double battleUnitScale = 0.76;

} // namespace

void ShowcasePose::clearAdditionalSpawn()
{
    if (heroAdditionalSpawn) engine::Loop::instance().destroyLater(heroAdditionalSpawn);
    heroAdditionalSpawn = nullptr;
}

void ShowcasePose::onStart()
{
    if (!animator_) return;
    for (const char* event : quietEvents)
        animator_->on(event, lifetime(), [](const engine::AnimationEvent&) {});
    auto spawning = [this](const char* event) {
        animator_->on(event, lifetime(), [this, event](const engine::AnimationEvent& e) {
            spawnFor(event, e.hasArgument() ? e.intArgument() : 0);
        });
    };
    for (const char* event : spawningEvents)
        spawning(event);
    for (const char* event : drogoCasts)
        spawning(event);
    every(
        blowSeconds, [this] { strike(); }, "ShowcaseBlow");
}

void ShowcasePose::strike()
{
    if (!animator_ || !animator_->isInState("Idle")) return;
    for (std::size_t tried = 0; tried < blows.size(); ++tried) {
        const char* blow = blows[static_cast<std::size_t>(blow_++) % blows.size()];
        if (animator_->hasState(blow)) {
            animator_->play(blow);
            return;
        }
    }
}

void ShowcasePose::spawnFor(const char* event, int type)
{
    const std::string kind = kind_.toStdString();
    for (const ShowcaseSpawn& what : spawns)
        if (kind == what.kind && std::strcmp(event, what.event) == 0 && (what.type == 0 || what.type == type))
            spawn(what);
}

QPointF ShowcasePose::stagePoint(const char* part, QPointF rigUnits) const
{
    if (engine::RigPart* carrier = part ? rig_->part(part) : nullptr)
        return rig_->parentItem()->mapFromItem(rig_, carrier->rigPoint(rigUnits));
    const double facing = rig_->flipped() ? -1 : 1;
    return rig_->position() +
           QPointF(facing * rigUnits.x() * rig_->unitScale(), rigUnits.y() * rig_->unitScale());
}

void ShowcasePose::spawn(const ShowcaseSpawn& what)
{
    auto made = ObjectTemplate::find(what.prefab);
    if (!made || !rig_ || !rig_->parentItem()) return;
    QQuickItem* stage = rig_->parentItem();
    QQuickItem* item = made->instantiate(stage);
    const double scale = rig_->unitScale() / battleUnitScale;
    item->setScale(scale);
    item->setPosition(stagePoint(what.part, what.rigUnits));
    item->setZ(1);
    heroAdditionalSpawn = item;
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) ending = engine::Behaviour::attach<DestroyScript>(item);
    if (what.seconds > 0) {
        ending->destroyAfter(what.seconds);
        return;
    }
    // A shot flies straight ahead and goes, dealing nothing: the figure has no one to reach.
    auto* shot = item->findChild<Projectile*>();
    if (shot) shot->setEnabled(false);
    const double facing = rig_->flipped() ? -1 : 1;
    item->setRotation(rig_->flipped() ? 180 : 0);
    const double speed = (shot ? shot->speed : defaultShotSpeed) * Unit::pixelsPerUnit() * scale;
    const double seconds = flightWidths * stage->width() / speed;
    ending->destroyAfter(seconds);
    start(fly(item, facing * speed, seconds));
}

engine::Routine ShowcasePose::fly(QPointer<QQuickItem> shot, double pixelsPerSecond, double seconds)
{
    for (double flown = 0; shot && flown < seconds; flown += engine::Loop::instance().deltaTime()) {
        shot->setX(shot->x() + pixelsPerSecond * engine::Loop::instance().deltaTime());
        co_await engine::NextFrame{};
    }
}
