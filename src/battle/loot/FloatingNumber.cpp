#include "FloatingNumber.h"

#include "Log.h"
#include "Loop.h"
#include "Random.h"

#include "Config.h"
#include "PrefabReferences.h"

#include <QtQuick/QQuickWindow>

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

double FloatingNumber::oldestAge(QQuickItem* field)
{
    double oldest = 0;
    for (const auto& number : made_)
        if (number && number->running_ && number->node() && number->node()->parentItem() == field)
            oldest = std::max(oldest, number->time_);
    return oldest;
}

void FloatingNumber::clear(QQuickItem* field)
{
    for (const auto& number : made_)
        if (number && number->running_ && number->node() && number->node()->parentItem() == field)
            number->finish();
}

void FloatingNumber::finish()
{
    running_ = false;
    node()->setVisible(false);
}

void FloatingNumber::start(QPointF at, const std::string& kind, const QString& text)
{
    QQuickItem* item = node();
    if (kind != kind_) item->setProperty("kind", QString::fromStdString(kind));
    if (text != text_) item->setProperty("text", text);
    kind_ = kind;
    text_ = text;
    from_ = at + QPointF(engine::Random::cosmetic().range(-sideJitter, sideJitter), 0);
    // The field says where the numbers keep below what is drawn over it, if anything is; the
    // corners beside it each number reads from the field itself.
    QQuickItem* field = item->parentItem();
    if (const QVariant ceiling = field->property("numbersBelow"); ceiling.isValid())
        item->setProperty("ceiling", ceiling);
    keepInWindow();
    item->setProperty("startY", from_.y());
    // Its place across first, which the top of its rise and its row depend on; both then hold for
    // its whole rise.
    item->setX(from_.x());
    const QMetaObject* meta = item->metaObject();
    const QVariant highest = meta->property(meta->indexOfProperty("highest")).read(item);
    highest_ = highest.isValid() ? highest.toDouble() : -qInf();
    extent_ = rowExtent();
    order_ = ++started_;
    natural_ = riseTo(0);
    item->setY(natural_);
    item->setOpacity(1);
    item->setVisible(true);
    // Over whatever was drawn before it: the newest number reads first.
    QQuickItem* last = item->parentItem()->childItems().last();
    if (last != item) item->stackAfter(last);
    time_ = 0;
    running_ = true;
}

void FloatingNumber::keepInWindow()
{
    QQuickItem* item = node();
    QQuickItem* field = item->parentItem();
    const QQuickWindow* window = item->window();
    if (!field || !window) {
        item->setProperty("windowLeft", -qInf());
        item->setProperty("windowRight", qInf());
        return;
    }
    const double room = item->property("sideRoom").toDouble();
    item->setProperty("windowLeft", field->mapFromScene(QPointF(room, 0)).x());
    item->setProperty("windowRight", field->mapFromScene(QPointF(window->width() - room, 0)).x());
}

QRectF FloatingNumber::rowExtent()
{
    if (!row_) row_ = node()->findChild<QQuickItem*>(QStringLiteral("RisingNumber"));
    if (!row_) return {};
    const double scale = node()->scale();
    return {row_->x() * scale, -row_->height() * scale, row_->width() * scale, row_->height() * scale};
}

double FloatingNumber::riseTo(double part) const
{
    // No higher than the number lets it, which keeps it clear of what is drawn over the field.
    return std::max(from_.y() - risePixels * part, highest_);
}

void FloatingNumber::onUpdate()
{
    if (!running_) return;
    time_ += engine::Loop::instance().deltaTime();
    QQuickItem* item = node();
    const double t = std::min(time_ / lifeSeconds, 1.0);
    // Quick out, slow at the top.
    natural_ = riseTo(1 - (1 - t) * (1 - t));
    item->setY(natural_);
    const double fadeFrom = lifeSeconds - fadeSeconds;
    item->setOpacity(time_ < fadeFrom ? 1 : std::max(0.0, 1 - (time_ - fadeFrom) / fadeSeconds));
    if (time_ < lifeSeconds) return;
    finish();
}

void FloatingNumber::onLateUpdate()
{
    if (!running_ || apartFrame_ == engine::Loop::instance().frameCount()) return;
    keepApart(node()->parentItem());
}

void FloatingNumber::keepApart(QQuickItem* field)
{
    struct Shown
    {
        FloatingNumber* number;
        double left;
        double right;
        double height;
        double y;
        // Whether a newer number under it pushed it as high as it may go.
        bool pinned = false;
    };
    std::vector<Shown> shown;
    for (const auto& number : made_) {
        if (!number || !number->running_ || number->node()->parentItem() != field) continue;
        number->apartFrame_ = engine::Loop::instance().frameCount();
        const QRectF& extent = number->extent_;
        const double x = number->from_.x();
        shown.push_back({number, x + extent.left(), x + extent.right(), extent.height(), number->natural_});
    }
    if (shown.size() < 2) return;
    std::sort(shown.begin(), shown.end(),
              [](const Shown& a, const Shown& b) { return a.number->order_ > b.number->order_; });
    const auto over = [](const Shown& a, const Shown& b) { return a.left < b.right && b.left < a.right; };
    // Newest first: each older number over the same place stands above the newer ones.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        Shown& older = shown[i];
        for (std::size_t j = 0; j < i; ++j)
            if (over(older, shown[j])) older.y = std::min(older.y, shown[j].y - shown[j].height);
        if (older.y < older.number->highest_) {
            older.y = older.number->highest_;
            older.pinned = true;
        }
    }
    // Oldest first: where one could not rise far enough, the newer ones wait below it, down to a
    // row below where they appeared (a kill's hit and gold both read under the strip). A number
    // pushed further makes the oldest in its way fade now, and the others rise into its place.
    for (std::size_t i = shown.size() - 1; i-- > 0;) {
        Shown& newer = shown[i];
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (over(newer, shown[j])) newer.y = std::max(newer.y, shown[j].y + newer.height);
        if (newer.y <= newer.number->from_.y() + newer.height) continue;
        for (std::size_t j = shown.size(); j-- > i + 1;) {
            if (!shown[j].pinned || !over(newer, shown[j])) continue;
            FloatingNumber& oldest = *shown[j].number;
            oldest.time_ = std::max(oldest.time_, lifeSeconds - crowdedFadeSeconds);
            break;
        }
    }
    for (const Shown& s : shown)
        s.number->node()->setY(s.y);
}
