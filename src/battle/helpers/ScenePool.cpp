#include "ScenePool.h"

#include "Loop.h"

#include "ObjectTemplate.h"

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// What the pool knows of each item it made: the name of its template, and whether it rests, so that
// a second ending does not shelve it twice. Kept beside the items rather than as properties of
// theirs, which Qt looks up by name on every shot and spark.
struct Mark
{
    std::string templateName;
    bool resting = false;
};

std::unordered_map<const QQuickItem*, Mark>& marks()
{
    // Never destroyed, as the last items may go after the program's statics.
    static auto* all = new std::unordered_map<const QQuickItem*, Mark>;
    return *all;
}

Mark* markOf(const QQuickItem* item)
{
    const auto found = marks().find(item);
    return found == marks().end() ? nullptr : &found->second;
}

// More than a busy fight ever shows of one kind at once; beyond it an ended item is destroyed.
constexpr std::size_t shelfLimit = 48;

struct Shelf
{
    std::string name;
    QPointer<QQuickItem> parent;
    std::vector<QPointer<QQuickItem>> items;
};

std::vector<Shelf>& shelves()
{
    static std::vector<Shelf> all;
    return all;
}

Shelf& shelfOf(const std::string& name, QQuickItem* parent)
{
    auto& all = shelves();
    // Shelves of a field that is gone (a restart) are dropped with it.
    std::erase_if(all, [](const Shelf& s) { return !s.parent; });
    for (Shelf& shelf : all)
        if (shelf.parent == parent && shelf.name == name) return shelf;
    return all.emplace_back(Shelf{name, parent, {}});
}

void raise(QQuickItem* item)
{
    // Drawn over what came before it, as a newly made one is.
    QQuickItem* parent = item->parentItem();
    if (!parent) return;
    const auto children = parent->childItems();
    if (!children.isEmpty() && children.last() != item) item->stackAfter(children.last());
}

} // namespace

namespace ScenePool {

QQuickItem* take(const QString& templateName, QQuickItem* parent)
{
    auto found = ObjectTemplate::find(templateName.toStdString());
    return found ? take(*found, parent) : nullptr;
}

QQuickItem* take(const ObjectTemplate& from, QQuickItem* parent)
{
    if (!parent) return nullptr;
    Shelf& shelf = shelfOf(from.name(), parent);
    while (!shelf.items.empty()) {
        QPointer<QQuickItem> item = shelf.items.back();
        shelf.items.pop_back();
        if (!item || item->parentItem() != parent) continue;
        if (Mark* mark = markOf(item)) mark->resting = false;
        raise(item);
        item->setVisible(true);
        return item;
    }
    return make(from, parent);
}

QQuickItem* make(const ObjectTemplate& from, QQuickItem* parent)
{
    if (!parent) return nullptr;
    QQuickItem* made = from.instantiate(parent);
    marks()[made] = Mark{from.name()};
    QObject::connect(made, &QObject::destroyed, [made] { marks().erase(made); });
    return made;
}

void retire(QQuickItem* item)
{
    if (!item) return;
    Mark* mark = markOf(item);
    if (!mark || !item->parentItem()) {
        engine::Loop::instance().destroyLater(item);
        return;
    }
    if (mark->resting) return;
    Shelf& shelf = shelfOf(mark->templateName, item->parentItem());
    if (shelf.items.size() >= shelfLimit) {
        engine::Loop::instance().destroyLater(item);
        return;
    }
    mark->resting = true;
    item->setVisible(false);
    shelf.items.emplace_back(item);
}

std::string templateOf(const QQuickItem& item)
{
    const Mark* mark = markOf(&item);
    return mark ? mark->templateName : std::string();
}

std::size_t resting(const QQuickItem* parent, const std::string& templateName)
{
    std::size_t count = 0;
    for (const Shelf& shelf : shelves())
        if (shelf.parent == parent && (templateName.empty() || shelf.name == templateName))
            count += static_cast<std::size_t>(
                std::count_if(shelf.items.begin(), shelf.items.end(), [](const auto& i) { return i; }));
    return count;
}

} // namespace ScenePool
