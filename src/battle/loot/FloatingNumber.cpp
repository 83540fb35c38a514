#include "FloatingNumber.h"

#include "Log.h"
#include "Loop.h"
#include "Random.h"

#include "Config.h"
#include "PrefabReferences.h"

#include <algorithm>

namespace {

constexpr float sideJitter = 14;

} // namespace

void FloatingNumber::show(QQuickItem* field, QPointF at, const std::string& kind, const QString& text)
{
    if (!field || !Config::prefabRefs) return;
    // A finished number waits hidden under the field for the next one.
    std::erase_if(made_, [](const QPointer<FloatingNumber>& n) { return !n || !n->node(); });
    // The first that waits, or better one that last showed this very number (a hero's blows hit
    // alike): it is dressed already, and its text needs no new layout.
    FloatingNumber* idle = nullptr;
    for (const auto& number : made_) {
        if (number->running_ || number->node()->parentItem() != field) continue;
        if (number->kind_ == kind && number->text_ == text) {
            idle = number;
            break;
        }
        if (!idle) idle = number;
    }
    if (!idle) idle = make(field);
    if (idle) idle->start(at, kind, text);
}

FloatingNumber* FloatingNumber::make(QQuickItem* field)
{
    const Refs& ref = Config::prefabRefs->getUnitDamageResourceNumber();
    if (!ref.obj) return nullptr;
    QQuickItem* item = ref.obj->instantiate(field);
    auto* made = item->findChild<FloatingNumber*>();
    if (!made) return nullptr;
    made_.emplace_back(made);
    return made;
}

bool FloatingNumber::prepare(QQuickItem* field, std::size_t count)
{
    if (!field || !Config::prefabRefs) return false;
    std::erase_if(made_, [](const QPointer<FloatingNumber>& n) { return !n || !n->node(); });
    const auto waiting =
        static_cast<std::size_t>(std::count_if(made_.begin(), made_.end(), [field](const auto& n) {
            return !n->running_ && n->node()->parentItem() == field;
        }));
    if (waiting >= count) return false;
    FloatingNumber* made = make(field);
    if (!made) return false;
    made->node()->setVisible(false);
    return true;
}

int FloatingNumber::shownCount(QQuickItem* field)
{
    if (!field) return 0;
    const auto numbers = field->findChildren<FloatingNumber*>();
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [](auto* n) { return n->running_; }));
}

void FloatingNumber::start(QPointF at, const std::string& kind, const QString& text)
{
    QQuickItem* item = node();
    if (kind != kind_) item->setProperty("kind", QString::fromStdString(kind));
    if (text != text_) item->setProperty("text", text);
    kind_ = kind;
    text_ = text;
    from_ = at + QPointF(engine::Random::cosmetic().range(-sideJitter, sideJitter), 0);
    // The field says where the numbers keep below what is drawn over it, if anything is.
    if (const QVariant ceiling = item->parentItem()->property("numbersBelow"); ceiling.isValid())
        item->setProperty("ceiling", ceiling);
    if (!highest_.isValid())
        highest_ = item->metaObject()->property(item->metaObject()->indexOfProperty("highest"));
    rise(0);
    item->setOpacity(1);
    item->setVisible(true);
    // Over whatever was drawn before it: the newest number reads first.
    QQuickItem* last = item->parentItem()->childItems().last();
    if (last != item) item->stackAfter(last);
    time_ = 0;
    running_ = true;
}

void FloatingNumber::rise(double part)
{
    QQuickItem* item = node();
    // No higher than the number lets it, which keeps it clear of what is drawn over the field.
    const double highest = highest_.isValid() ? highest_.read(item).toDouble() : -qInf();
    item->setPosition(QPointF(from_.x(), std::max(from_.y() - risePixels * part, highest)));
}

void FloatingNumber::onUpdate()
{
    if (!running_) return;
    time_ += engine::Loop::instance().deltaTime();
    QQuickItem* item = node();
    const double t = std::min(time_ / lifeSeconds, 1.0);
    // Quick out, slow at the top.
    rise(1 - (1 - t) * (1 - t));
    const double fadeFrom = lifeSeconds - fadeSeconds;
    item->setOpacity(time_ < fadeFrom ? 1 : std::max(0.0, 1 - (time_ - fadeFrom) / fadeSeconds));
    if (time_ < lifeSeconds) return;
    running_ = false;
    item->setVisible(false);
}
