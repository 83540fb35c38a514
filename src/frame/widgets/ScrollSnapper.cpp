#include "ScrollSnapper.h"

#include <QtQuick/QQuickItem>

#include <cmath>
#include <stdexcept>

namespace {

QQuickItem* nearestScrollView(QQuickItem* item)
{
    for (QQuickItem* up = item ? item->parentItem() : nullptr; up; up = up->parentItem())
        if (up->inherits("QQuickFlickable")) return up;
    return nullptr;
}

} // namespace

void ScrollSnapper::onStart()
{
    scrollRect = nearestScrollView(node());
    setEnabled(false);
    if (!scrollRect) throw std::logic_error("ScrollSnapper sits in no scroll view");
}

double ScrollSnapper::stepFor(double top, double height, double viewHeight, double ratio)
{
    // Bringing the bottom of a node taller than the view in would push its top out, and the next
    // frame would bring the top back: such a node is shown from its top.
    if (height > viewHeight) return ratio * top;
    if (top >= 0 && top + height > viewHeight) return ratio * (top + height - viewHeight);
    if (top < 0) return ratio * top;
    return 0.0;
}

void ScrollSnapper::onUpdate()
{
    QQuickItem* own = node();
    if (!scrollRect || !own) {
        setEnabled(false);
        return;
    }
    const QRectF shown = own->mapRectToItem(scrollRect, QRectF(0, 0, own->width(), own->height()));
    const double step = stepFor(shown.top(), shown.height(), scrollRect->height(), dragRatio);
    if (step == 0.0) {
        setEnabled(false);
        return;
    }
    // Moving the content up by the step is scrolling down by it.
    scrollRect->setProperty("contentY", scrollRect->property("contentY").toDouble() + step);
    if (std::abs(step) <= minDistance) setEnabled(false);
}
