#include "PopupCover.h"

#include "Pressable.h"

#include <algorithm>

namespace {

// The item and its ancestors, the scene's root first.
std::vector<const QQuickItem*> lineage(const QQuickItem* item)
{
    std::vector<const QQuickItem*> line;
    for (; item; item = item->parentItem())
        line.push_back(item);
    std::reverse(line.begin(), line.end());
    return line;
}

} // namespace

PopupCover::~PopupCover()
{
    // Its parts may be gone already: only its place in the list is given up.
    std::erase_if(shown_, [this](const QPointer<PopupCover>& p) { return p.isNull() || p == this; });
}

bool PopupCover::drawnOver(const QQuickItem* upper, const QQuickItem* lower)
{
    const auto up = lineage(upper);
    const auto low = lineage(lower);
    std::size_t common = 0;
    while (common < up.size() && common < low.size() && up[common] == low[common])
        ++common;
    if (common == 0) return false;
    if (common == low.size()) return common < up.size();
    if (common == up.size()) return false;
    // Siblings paint by their z, and at one z in the order of their parent's children.
    const QQuickItem* a = up[common];
    const QQuickItem* b = low[common];
    if (a->z() != b->z()) return a->z() > b->z();
    const QList<QQuickItem*> siblings = up[common - 1]->childItems();
    return siblings.indexOf(const_cast<QQuickItem*>(a)) > siblings.indexOf(const_cast<QQuickItem*>(b));
}

bool PopupCover::shownOver(const QQuickItem* item)
{
    return item && std::ranges::any_of(shown_, [item](const QPointer<PopupCover>& other) {
               const QQuickItem* popup = other ? other->node() : nullptr;
               if (!popup || !drawnOver(popup, item)) return false;
               const auto line = lineage(popup);
               return std::ranges::find(line, item) == line.end();
           });
}

void PopupCover::onEnable()
{
    shown_.emplace_back(this);
    restack();
}

void PopupCover::onDisable()
{
    leave();
}

void PopupCover::leave()
{
    const auto was =
        std::ranges::find_if(shown_, [this](const QPointer<PopupCover>& p) { return p == this; });
    if (was == shown_.end()) return;
    shown_.erase(was);
    setCovered(false);
    restack();
}

QList<QQuickItem*> PopupCover::hiddenParts() const
{
    QList<QQuickItem*> items;
    for (const QVariant& part : parts)
        if (auto* item = part.value<QQuickItem*>()) items.push_back(item);
    if (items.isEmpty() && node()) items.push_back(node());
    return items;
}

bool PopupCover::holds(const QQuickItem* other) const
{
    const QList<QQuickItem*> hidden = hiddenParts();
    for (const QQuickItem* item = other; item; item = item->parentItem())
        if (hidden.contains(const_cast<QQuickItem*>(item))) return true;
    return false;
}

void PopupCover::restack()
{
    std::erase_if(shown_, [](const QPointer<PopupCover>& p) { return p.isNull(); });
    // Only a popup opened later covers one: a message that a popup opens, drawn under it, must not
    // make it step aside, nor step aside itself.
    for (auto lower = shown_.begin(); lower != shown_.end(); ++lower) {
        const bool covered =
            std::any_of(std::next(lower), shown_.end(), [&](const QPointer<PopupCover>& upper) {
                return drawnOver(upper->node(), (*lower)->node()) && !(*lower)->holds(upper->node());
            });
        (*lower)->setCovered(covered);
    }
}

QList<QQuickItem*> PopupCover::pieces() const
{
    QList<QQuickItem*> items;
    for (QQuickItem* part : hiddenParts())
        items.append(part == node() ? part->childItems() : QList<QQuickItem*>{part});
    return items;
}

engine::Pressable* PopupCover::dimOf(QQuickItem* piece) const
{
    auto* dim = qobject_cast<engine::Pressable*>(piece);
    const QQuickItem* popup = node();
    return dim && popup && dim->width() >= popup->width() && dim->height() >= popup->height() ? dim : nullptr;
}

void PopupCover::setCovered(bool covered)
{
    if (covered == covered_) return;
    covered_ = covered;
    const QList<QQuickItem*> hidden = hiddenParts();
    if (covered) {
        opacities_.clear();
        for (QQuickItem* part : hidden) {
            opacities_.push_back(part->opacity());
            part->setOpacity(0);
        }
        // What cannot be seen takes no touch: a tap where the covered popup's panel or button stood
        // is not a press on it. Clipped to a shape that holds no point, none of a part's controls is
        // looked into (switched off instead, it would fight the lessons, which switch popups off and
        // on themselves).
        // A dim goes on catching the taps beside the popup over it, which would otherwise fall
        // through to what lies under (the host's dim closes every popup, the eclipse's rewards
        // among them), but does not react to them: the popup it would close is out of sight.
        untouchable_.clear();
        silenced_.clear();
        if (!noTouch_) noTouch_ = std::make_unique<QQuickItem>();
        for (QQuickItem* part : pieces()) {
            if (engine::Pressable* dim = dimOf(part)) {
                if (dim->interactable()) {
                    silenced_.emplace_back(dim);
                    dim->setInteractable(false);
                }
                continue;
            }
            untouchable_.push_back({part, part->clip(), part->containmentMask()});
            part->setContainmentMask(noTouch_.get());
            part->setClip(true);
        }
    } else {
        for (qsizetype i = 0; i < hidden.size() && i < static_cast<qsizetype>(opacities_.size()); ++i)
            hidden[i]->setOpacity(opacities_[static_cast<std::size_t>(i)]);
        for (const Untouchable& was : untouchable_)
            if (was.part) {
                was.part->setClip(was.clip);
                was.part->setContainmentMask(was.mask);
            }
        untouchable_.clear();
        for (const QPointer<engine::Pressable>& dim : silenced_)
            if (dim) dim->setInteractable(true);
        silenced_.clear();
    }
    Q_EMIT coveredChanged();
}

#include "moc_PopupCover.cpp"
