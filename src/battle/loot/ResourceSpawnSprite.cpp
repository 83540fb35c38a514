/*
 * Carries a loot sprite through its burst, its holds and its curved flight, one step a frame, then
 * announces the arrival and gives the sprite back to the pool. Init must run before each use, once
 * the sprite has its parent and place, since it reads both. From then on onUpdate picks the phase
 * from `time` and `t_`: an empty `t_` means the flight has not begun.
 */
#include "ResourceSpawnSprite.h"

#include "Loop.h"
#include "Random.h"

#include "ScenePool.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double arcFrequency = 6;
constexpr double holdAfterBurst = 0.5;
constexpr double singletonHold = 2;
constexpr double strandedLife = 3;
constexpr double sameSpot = 0.00001;
// The flight's curve turns at half its height, under its target, and is measured in this many
// straight pieces.
constexpr double bendHeight = 0.5;
constexpr int measuredPieces = 16;

} // namespace

void ResourceSpawnSprite::Init(const std::string& kind, QQuickItem* target, bool move, bool spedUp)
{
    auto& random = engine::Random::cosmetic();
    // A pooled sprite comes back with the last flight's state: it starts from the template's.
    if (!template_) template_ = Flags{singleton, nonGoldCurrency};
    time = 0;
    singleton = template_->singleton;
    nonGoldCurrency = template_->nonGoldCurrency;
    resource = kind;
    moveToResources = move;
    startPos = node()->position();
    n = random.range(-20, 0);
    q = 40;
    m = random.range(2.8f, 5.6f);
    p = random.range(0.3f, 0.8f);
    scaling = 0.01;
    // A finished flight leaves this at 1, which would make the next one land without flying.
    t_.reset();
    if (spedUp) {
        singleton = false;
        nonGoldCurrency = true;
    }
    speedUp = spedUp;
    if (kind == "Gold") {
        n = random.range(-20.0f, 20.0f);
        p = 0.35;
        q = 60;
        scaling = 0;
        node()->setScale(random.range(0.35f, 0.45f) / 0.4);
    } else if (kind == "Mana" || kind == "Dust" || kind == "Gems") {
        scaling = 0;
        node()->setScale(random.range(0.25f, 0.45f) / 0.4);
    } else if (kind == "Chest" && !move) {
        n = random.range(-10, 10);
    } else if (kind.starts_with("Hourglass")) {
        p = 0;
    }
    resourceTarget = target;
    if (target && node()->parentItem()) {
        const QPointF centre(target->width() / 2, target->height() / 2);
        // An item's position is its top left corner, hence the half size taken off. This is worked
        // out once, so a target that moves later is not followed.
        death = target->mapToItem(node()->parentItem(), centre) -
                QPointF(node()->width() / 2, node()->height() / 2);
    } else {
        death = {};
    }
}

void ResourceSpawnSprite::onUpdate()
{
    QQuickItem* sprite = node();
    if (!sprite) return;
    const double dt = engine::Loop::instance().deltaTime();
    const double k = speedUp ? clockFactorSpedUp : 1;
    if (time < p) {
        // The arc: out sideways at n units a second, up and down again once in about a second.
        sprite->setPosition(startPos + QPointF(time * n, -std::sin(arcFrequency * time) * m) * pixelsPerUnit);
        time += dt * k;
        return;
    }
    // The first hold counts from the start, the second from the burst's end: with p at 0.35 it
    // lasts until 0.85, about 0.57 real seconds when sped up.
    if ((singleton && time < singletonHold) || (nonGoldCurrency && time < p + holdAfterBurst)) {
        time += dt * k;
        return;
    }
    const QPointF d = death - sprite->position();
    if (!t_ && std::hypot(d.x(), d.y()) >= sameSpot) {
        if (!moveToResources) {
            time += dt * k;
            // Retired without `arrived`, since it reached nothing.
            if (time >= strandedLife) ScenePool::retire(sprite);
            return;
        }
        startFlight();
    }
    if (t_ && *t_ < 1) {
        // Along the curve at the flight's speed, stretched to the straight line's time.
        const double step = q * pixelsPerUnit * dt * stretch_;
        // Pixels over pixels per unit of `t` give the advance. With start and target level, the
        // bend falls on the target and the pace sinks towards zero near the end; the floor keeps
        // the division finite.
        t_ = std::min(1.0, *t_ + step / std::max(paceAt(*t_), sameSpot));
        sprite->setPosition(*t_ < 1 ? along(*t_) : death);
        sprite->setScale(sprite->scale() + scaling);
        if (*t_ < 1) return;
    }
    land();
}

QPointF ResourceSpawnSprite::along(double t) const
{
    const double u = 1 - t;
    return u * u * from_ + 2 * u * t * bend_ + t * t * death;
}

double ResourceSpawnSprite::paceAt(double t) const
{
    const QPointF v = 2 * (1 - t) * (bend_ - from_) + 2 * t * (death - bend_);
    return std::hypot(v.x(), v.y());
}

void ResourceSpawnSprite::startFlight()
{
    from_ = node()->position();
    // Straight above or below the target, so the last stretch is vertical: from (0, 400) to (300,
    // 0) it bends at (300, 200).
    bend_ = QPointF(death.x(), from_.y() + (death.y() - from_.y()) * bendHeight);
    double curve = 0;
    for (int i = 0; i < measuredPieces; ++i) {
        const QPointF piece = along((i + 1.0) / measuredPieces) - along(double(i) / measuredPieces);
        curve += std::hypot(piece.x(), piece.y());
    }
    const QPointF line = death - from_;
    const double straight = std::hypot(line.x(), line.y());
    stretch_ = straight > sameSpot ? curve / straight : 1;
    t_ = 0;
}

void ResourceSpawnSprite::land()
{
    // The target reads as null here if it was destroyed during the flight, so listeners must allow
    // for that.
    arrived.emit(resource, resourceTarget.data());
    ScenePool::retire(node());
}
