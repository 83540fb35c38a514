#include "ResourceSpawnSprite.h"

#include "Loop.h"
#include "Random.h"

#include "ScenePool.h"

#include <cmath>

namespace {

constexpr double arcFrequency = 6;
constexpr double holdAfterBurst = 0.5;
constexpr double singletonHold = 2;
constexpr double strandedLife = 3;
constexpr double sameSpot = 0.00001;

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
    if ((singleton && time < singletonHold) || (nonGoldCurrency && time < p + holdAfterBurst)) {
        time += dt * k;
        return;
    }
    const QPointF here = sprite->position();
    const QPointF d = death - here;
    const double distance = std::hypot(d.x(), d.y());
    if (distance >= sameSpot) {
        if (!moveToResources) {
            time += dt * k;
            if (time >= strandedLife) ScenePool::retire(sprite);
            return;
        }
        const double step = q * pixelsPerUnit * dt;
        sprite->setPosition(distance <= step ? death : here + d * (step / distance));
        sprite->setScale(sprite->scale() + scaling);
        if (distance > step) return;
    }
    land();
}

void ResourceSpawnSprite::land()
{
    arrived.emit(resource, resourceTarget.data());
    ScenePool::retire(node());
}
