#include "EnemyReuse.h"

#include "Enemy.h"
#include "ObjectTemplate.h"
#include "ScenePool.h"

#include "Animator.h"
#include "AudioSource.h"
#include "Loop.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include <array>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// What a life changes on the figure itself: a boss's size and name, the flash and tilt of a hit,
// the opening's smaller skeleton.
constexpr std::array<const char*, 7> figureLooks{"scale",     "rotation", "opacity",   "z",
                                                 "unitScale", "flash",    "objectName"};
// What it changes on the items the enemy is wired to: the health bar that a fall hides, its fill,
// a boss's name for it.
constexpr std::array<const char*, 4> wiredLooks{"visible", "opacity", "value", "objectName"};

// Every object of a tree: its QObject children and its child items, which need not be the same.
void collect(QObject* object, std::vector<QObject*>& out)
{
    out.push_back(object);
    for (QObject* child : object->children())
        collect(child, out);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            if (child->parent() != item) collect(child, out);
}

// Destroys, at the end of the frame, every item and behaviour below `object` that is not kept,
// with everything below it.
void clearBelow(QObject& object, const std::unordered_set<const QObject*>& kept)
{
    auto visit = [&kept](QObject* child) {
        if (kept.contains(child))
            clearBelow(*child, kept);
        else if (qobject_cast<QQuickItem*>(child) || qobject_cast<engine::Behaviour*>(child))
            engine::Loop::instance().destroyLater(child);
    };
    for (QObject* child : object.children())
        visit(child);
    if (auto* item = qobject_cast<QQuickItem*>(&object))
        for (QQuickItem* child : item->childItems())
            if (child->parent() != item) visit(child);
}

QObject* objectIn(const QVariant& value)
{
    if (!(value.metaType().flags() & QMetaType::PointerToQObject)) return nullptr;
    return *static_cast<QObject* const*>(value.constData());
}

// The figure as its template made it, kept on the figure from its first life.
class Birth : public QObject
{
public:
    Birth(QQuickItem& figure, const Enemy& enemy) : QObject(&figure), kind_(enemy.metaObject())
    {
        for (int i = 0; i < kind_->propertyCount(); ++i) {
            const QMetaProperty property = kind_->property(i);
            if (!property.isWritable()) continue;
            QVariant value = property.read(&enemy);
            if (auto* item = qobject_cast<QQuickItem*>(objectIn(value))) remember(*item, wiredLooks);
            wiring_.emplace_back(i, std::move(value));
        }
        remember(figure, figureLooks);
        if (enemy.animator) speed_ = enemy.animator->speed();
        std::vector<QObject*> all;
        collect(&figure, all);
        parts_.assign(all.begin(), all.end());
    }

    // A class that cannot be made from its meta-object (no invokable constructor) keeps no figure.
    bool renewable() const { return kind_->constructorCount() > 0; }

    // Whatever the last life added to the figure goes: items and behaviours that are not the
    // template's. Plain objects stay, such as the transforms an animator puts on the items it moves.
    void clearAdditions(QQuickItem& figure, const Enemy& fallen) const
    {
        std::unordered_set<const QObject*> kept{&fallen};
        for (const auto& part : parts_)
            if (part) kept.insert(part.data());
        clearBelow(figure, kept);
    }

    // A new enemy on the figure, wired as the first, the figure put back as the template made it.
    Enemy* renew(QQuickItem& figure) const
    {
        for (const auto& [object, name, value] : looks_)
            if (object) object->setProperty(name, value);
        auto* enemy = qobject_cast<Enemy*>(kind_->newInstance());
        if (!enemy) return nullptr;
        for (const auto& [index, value] : wiring_)
            kind_->property(index).write(enemy, value);
        if (enemy->animator) {
            enemy->animator->restart();
            enemy->animator->setSpeed(speed_);
        }
        engine::Behaviour::adopt(enemy, &figure);
        // A template's behaviours come to life last to first, the enemy before the figure's own:
        // so they take their turns again, and the fight draws its chances as with a new figure.
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
            if (auto* behaviour = qobject_cast<engine::Behaviour*>(part->data())) behaviour->rejoin();
        return enemy;
    }

private:
    template <std::size_t N>
    void remember(QObject& object, const std::array<const char*, N>& names)
    {
        for (const char* name : names)
            if (object.metaObject()->indexOfProperty(name) >= 0)
                looks_.emplace_back(QPointer<QObject>(&object), name, object.property(name));
    }

    const QMetaObject* kind_;
    std::vector<std::pair<int, QVariant>> wiring_;
    std::vector<std::tuple<QPointer<QObject>, const char*, QVariant>> looks_;
    std::vector<QPointer<QObject>> parts_;
    double speed_ = 1;
};

Birth* birthOf(const QQuickItem& figure)
{
    for (QObject* child : figure.children())
        if (auto* birth = dynamic_cast<Birth*>(child)) return birth;
    return nullptr;
}

// The enemy of a figure just made, with the record of its birth.
Enemy* born(QQuickItem& figure)
{
    auto* enemy = figure.findChild<Enemy*>();
    // What the template made is what every later life on this figure starts from.
    if (enemy) new Birth(figure, *enemy);
    return enemy;
}

} // namespace

namespace EnemyReuse {

Enemy* take(const ObjectTemplate& from, QQuickItem* field)
{
    QQuickItem* figure = ScenePool::take(from, field);
    if (!figure) return nullptr;
    if (const Birth* birth = birthOf(*figure)) return birth->renew(*figure);
    return born(*figure);
}

bool prepare(const ObjectTemplate& from, QQuickItem* field, std::size_t spares)
{
    if (!field || ScenePool::resting(field, from.name()) >= spares) return false;
    QQuickItem* figure = ScenePool::make(from, field);
    Enemy* enemy = born(*figure);
    if (!enemy) {
        engine::Loop::instance().destroyLater(figure);
        return false;
    }
    engine::Loop::instance().destroyNow(enemy);
    const Birth* birth = birthOf(*figure);
    if (!birth || !birth->renewable()) {
        engine::Loop::instance().destroyLater(figure);
        return false;
    }
    ScenePool::retire(figure);
    return true;
}

std::string templateOf(const Enemy& enemy)
{
    return enemy.node() ? ScenePool::templateOf(*enemy.node()) : std::string();
}

void rest(Enemy& fallen)
{
    QQuickItem* figure = fallen.node();
    if (!figure) return;
    const Birth* birth = birthOf(*figure);
    if (!birth || !birth->renewable()) {
        engine::Loop::instance().destroyLater(figure);
        return;
    }
    if (fallen.audioSource) fallen.audioSource->stop();
    birth->clearAdditions(*figure, fallen);
    ScenePool::retire(figure);
}

} // namespace EnemyReuse
