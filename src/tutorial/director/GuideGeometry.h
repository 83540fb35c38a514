#pragma once
// Where the screens' items are drawn, as the guide and his speech see them: what of an item is in
// sight through its lists' clips, where a text's words lie in its box, and what an opaque panel
// leaves in sight of what lies under it.

#include <QtCore/QRectF>

#include <functional>
#include <vector>

class QQuickItem;

namespace guideGeometry {

// Calls `visit` on the item and on everything shown under it, the hidden left out with theirs.
void eachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);

// What is drawn of the item in the layer's terms: a row scrolled out of its list lies outside
// its clip, wherever its rectangle reaches.
QRectF shownPart(QQuickItem* item, QQuickItem* layer);

// The part of a text's box that its words fill, as its alignment lays them: a centred line in a
// wide box leaves the box's sides free.
QRectF wordsIn(QQuickItem* text);

// Where a text's words have ink, in the scene's terms: their run across as `wordsIn` lays it, and
// from the height of a capital down to the baseline (a figure's descent and line gap left out).
QRectF inkOf(QQuickItem* text);

// Whether a round thing within the box `round` (a coin of loot) lies over the rectangle.
bool roundOver(const QRectF& round, const QRectF& rect);

// What of the item's own rectangle is drawn, in the layer's terms, its lists' clips cutting it.
QRectF drawnIn(QQuickItem* item, const QRectF& own, QQuickItem* layer);

// What of each rectangle stays in sight once an opaque panel is drawn over it: none where the
// panel covers all of it, the strip beside the panel where it covers it but for one side (a row
// of a list behind a popup that reaches a pixel past the popup's edge).
void hideUnder(std::vector<QRectF>& shown, const QRectF& panel);

// Whether the item is one of the game's pictures, a skin drawn from sliced art, a title ribbon, or
// a progress bar.
bool isPicture(const QQuickItem* item);
bool isSkin(const QQuickItem* item);
bool isRibbon(const QQuickItem* item);
bool isProgressBar(const QQuickItem* item);

} // namespace guideGeometry
