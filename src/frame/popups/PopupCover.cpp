#include "PopupCover.h"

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
    for (const QPointer<PopupCover>& lower : shown_) {
        const bool covered = std::ranges::any_of(shown_, [&](const QPointer<PopupCover>& upper) {
            return upper != lower && drawnOver(upper->node(), lower->node()) && !lower->holds(upper->node());
        });
        lower->setCovered(covered);
    }
}

void PopupCover::setCovered(bool covered)
{
    if (covered == covered_) return;
    covered_ = covered;
    const QList<QQuickItem*> hidden = hiddenParts();
    // Out of sight, its parts take no touch either: clipped to a shape that holds no point, none of
    // their controls is looked into, and a tap where its panel or a button of it stood goes to what
    // lies below, the host's dim among them, as the player sees it.
    if (covered) {
        kept_.clear();
        if (!noTouch_) noTouch_ = std::make_unique<QQuickItem>();
        for (QQuickItem* part : hidden) {
            kept_.push_back({part->opacity(), part->clip(), part->containmentMask()});
            part->setOpacity(0);
            part->setContainmentMask(noTouch_.get());
            part->setClip(true);
        }
    } else {
        for (qsizetype i = 0; i < hidden.size() && i < static_cast<qsizetype>(kept_.size()); ++i) {
            const Kept& was = kept_[static_cast<std::size_t>(i)];
            hidden[i]->setOpacity(was.opacity);
            hidden[i]->setClip(was.clip);
            hidden[i]->setContainmentMask(was.mask);
        }
    }
    Q_EMIT coveredChanged();
}

#include "moc_PopupCover.cpp"
