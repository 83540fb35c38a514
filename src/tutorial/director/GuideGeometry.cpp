// Where the screens' items are drawn, as the guide and his speech see them.

#include "GuideGeometry.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtQuick/QQuickItem>

#include <algorithm>

namespace guideGeometry {

// Walks depth first, each parent before its children, siblings in `childItems()` order rather than
// sorted by z.
void eachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        eachShown(child, visit);
}

QRectF wordsIn(QQuickItem* text)
{
    // Capped at the box, so words that overflow it can't give a negative offset below.
    const double w = std::min(text->width(), text->property("contentWidth").toDouble());
    const double h = std::min(text->height(), text->property("contentHeight").toDouble());
    // The effective alignment is the one after any mirroring for right-to-left layouts.
    const int across = text->property("effectiveHorizontalAlignment").toInt();
    const int down = text->property("verticalAlignment").toInt();
    // In a box 200 wide, words 80 wide start at 120 when aligned right and at 60 when centred;
    // left and justified text starts at 0.
    const double x = across & Qt::AlignRight     ? text->width() - w
                     : across & Qt::AlignHCenter ? (text->width() - w) / 2
                                                 : 0;
    const double y = down & Qt::AlignBottom    ? text->height() - h
                     : down & Qt::AlignVCenter ? (text->height() - h) / 2
                                               : 0;
    return {x, y, w, h};
}

QRectF inkOf(QQuickItem* text)
{
    const QRectF words = wordsIn(text);
    // A text shrunk to fit its box keeps its font's proportions.
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const double line = metrics.ascent() + metrics.descent();
    // With ascent 30, descent 10, capitals 20 high and words 20 high, the scale is 0.5 and the ink
    // runs from 5 to 15 below the words' top. A font without height keeps scale 1 rather than
    // dividing by zero.
    const double scale = line > 0 ? words.height() / line : 1;
    const double capTop = (metrics.ascent() - metrics.capHeight()) * scale;
    const double baseline = metrics.ascent() * scale;
    return text->mapRectToScene(QRectF(words.x(), words.y() + capTop, words.width(), baseline - capTop));
}

bool roundOver(const QRectF& round, const QRectF& rect)
{
    const QPointF centre = round.center();
    const double radius = std::min(round.width(), round.height()) / 2;
    // Clamping finds the rectangle's point nearest the centre, so a centre inside gives 0 both
    // ways. With radius 10, offsets of 6 and 8 only touch, which doesn't count as over.
    const double dx = centre.x() - std::clamp(centre.x(), rect.left(), rect.right());
    const double dy = centre.y() - std::clamp(centre.y(), rect.top(), rect.bottom());
    return dx * dx + dy * dy < radius * radius;
}

QRectF drawnIn(QQuickItem* item, const QRectF& own, QQuickItem* layer)
{
    QRectF shown = item->mapRectToItem(layer, own);
    // Starts at the parent, so the item's own clip doesn't cut `own`. Once a clip leaves nothing,
    // the result stays empty.
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip()) shown &= up->mapRectToItem(layer, up->boundingRect());
    return shown;
}

QRectF shownPart(QQuickItem* item, QQuickItem* layer)
{
    return drawnIn(item, item->boundingRect(), layer);
}

void hideUnder(std::vector<QRectF>& shown, const QRectF& panel)
{
    // Goes first, so each rectangle trimmed below keeps a strip.
    std::erase_if(shown, [&](const QRectF& r) { return panel.contains(r); });
    for (QRectF& r : shown) {
        if (!r.intersects(panel)) continue;
        const bool across = panel.left() <= r.left() && panel.right() >= r.right();
        const bool down = panel.top() <= r.top() && panel.bottom() >= r.bottom();
        // A row from 100 to 160 under a panel ending at 150 keeps 150 to 160. A panel over just a
        // corner or across the middle leaves no single strip, so the rectangle stays whole.
        if (across && panel.top() <= r.top())
            r.setTop(panel.bottom());
        else if (across && panel.bottom() >= r.bottom())
            r.setBottom(panel.top());
        else if (down && panel.left() <= r.left())
            r.setLeft(panel.right());
        else if (down && panel.right() >= r.right())
            r.setRight(panel.left());
    }
}

bool isPicture(const QQuickItem* item)
{
    // QML adds a generated suffix to its types' class names, hence the prefix match.
    return QByteArray(item->metaObject()->className()).startsWith("Picture");
}

bool isSkin(const QQuickItem* item)
{
    return QByteArray(item->metaObject()->className()).startsWith("Skin");
}

bool isRibbon(const QQuickItem* item)
{
    return QByteArray(item->metaObject()->className()).startsWith("Ribbon");
}

bool isProgressBar(const QQuickItem* item)
{
    // Only the item's most derived class is tested, not its bases as `inherits` would.
    return QByteArray(item->metaObject()->className()).startsWith("ProgressBar");
}

} // namespace guideGeometry
