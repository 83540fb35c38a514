/*
 * Picks targets for casts and keeps account of the timed effects among a field's direct child
 * items. spawnAt marks an effect with its caster's figure and sets its end, and clearCastBy later
 * finds it by that mark. The clearing and counting methods know an effect by a DestroyScript
 * directly under it and pass over hidden items, as a pooled effect may lie at rest there.
 */
#include "BattleEffects.h"

#include "Loop.h"
#include "Random.h"

#include "DestroyScript.h"
#include "FloatingNumber.h"
#include "ObjectTemplate.h"
#include "Projectile.h"
#include "ScenePool.h"
#include "Unit.h"

#include <QtQuick/QQuickItem>

#include <algorithm>

namespace {

// The figure of the unit that cast a spell on the field, kept on the spell.
constexpr const char* castByKey = "castBy";

} // namespace

std::vector<Unit*> BattleEffects::pickHeroes(std::size_t count)
{
    std::vector<Unit*> heroes;
    for (const auto& hero : Unit::playerHeroes)
        if (hero) heroes.push_back(hero);
    auto& random = engine::Random::game();
    // Shuffles from the back: with three heroes, slot 2 swaps with one of 0 to 2, then slot 1 with
    // 0 or 1. This relies on range leaving out its upper bound, as heroes[i] would run past the
    // end.
    for (std::size_t i = heroes.size(); i > 1; --i)
        std::swap(heroes[i - 1], heroes[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
    // Filtered before the cut, so the fallen take up no place: of five heroes with two down, a
    // count of 3 still gives three.
    std::erase_if(heroes, [](Unit* hero) { return !hero->active; });
    if (heroes.size() > count) heroes.resize(count);
    return heroes;
}

QQuickItem* BattleEffects::spawnAt(const QString& prefab, QQuickItem* near, QPointF world, double seconds)
{
    auto effect = ObjectTemplate::find(prefab.toStdString());
    if (!effect || !near || !near->parentItem()) return nullptr;
    QQuickItem* item = effect->instantiate(near->parentItem());
    const double ppu = Unit::pixelsPerUnit();
    // Item y grows downward and world y upward: at 100 pixels a unit, (2, 1) becomes (200, -100).
    item->setPosition({world.x() * ppu, -world.y() * ppu});
    item->setProperty(castByKey, QVariant::fromValue(static_cast<QObject*>(near)));
    // Replaces a delay the template has already started, because destroyAfter stops the running
    // routines first.
    if (auto* ending = item->findChild<DestroyScript*>()) ending->destroyAfter(seconds);
    return item;
}

namespace {

// The timer that ends an item of the field, when it is one that ends by itself.
DestroyScript* endingOf(QQuickItem* item)
{
    return item->findChild<DestroyScript*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void BattleEffects::clearField(QQuickItem* field)
{
    if (!field) return;
    for (QQuickItem* item : field->childItems())
        if (DestroyScript* ending = endingOf(item); ending && item->isVisible()) ending->destory();
    FloatingNumber::clear(field);
}

void BattleEffects::clearCastBy(QQuickItem* field, const Unit& caster)
{
    if (!field) return;
    const QObject* figure = caster.node();
    for (QQuickItem* item : field->childItems()) {
        if (!item->isVisible()) continue;
        // An unmarked item yields a null property, so without the check on figure a caster with no
        // node would match it.
        if (DestroyScript* ending = endingOf(item);
            ending && figure && item->property(castByKey).value<QObject*>() == figure)
            ending->destory();
        else if (const auto* shot = item->findChild<Projectile*>(); shot && shot->source() == &caster)
            ScenePool::retire(item);
    }
}

int BattleEffects::shownOn(QQuickItem* field)
{
    if (!field) return 0;
    const auto items = field->childItems();
    return FloatingNumber::shownCount(field) +
           static_cast<int>(std::ranges::count_if(
               items, [](QQuickItem* item) { return item->isVisible() && endingOf(item); }));
}

double BattleEffects::oldestOn(QQuickItem* field)
{
    if (!field) return 0;
    double oldest = FloatingNumber::oldestAge(field);
    const double now = engine::Loop::instance().time();
    for (QQuickItem* item : field->childItems())
        if (const DestroyScript* ending = endingOf(item); ending && item->isVisible())
            oldest = std::max(oldest, now - ending->shownAt());
    return oldest;
}
