#pragma once
// What the guide's place search shares with the rest of the guide: the heights he stands at, where
// his head is, and whether the world map lies on a screen too short for its lands.

#include <QtCore/QRectF>

#include <array>

class QQuickItem;

namespace guidePlaces {

// The heights he stands at, as shares of his full one, tried tallest first where no place leaves
// room for all of him: below the least he would read as a stranger standing over the screen.
constexpr std::array<double, 5> statures{1, 0.85, 0.75, 0.65, 0.6};
// Where the step needs all the screen above the bar, he may stand smaller still: on the bar's
// corner, beside its tabs and below them all, or in what room the screen leaves above it.
constexpr std::array<double, 5> barStatures{0.55, 0.5, 0.45, 0.4, 0.35};
// Every height he may stand at, tallest first, for the search of room of his own.
constexpr std::array<double, 10> allStatures{1, 0.85, 0.75, 0.65, 0.6, 0.55, 0.5, 0.45, 0.4, 0.35};

// His head, hat and face, which read him as himself: this share of his figure's height from the
// top and of its width round his feet.
constexpr double headShare = 0.4;
// His head as he stands, his figure drawn at `standing` with his feet at `feetX`.
QRectF headOf(const QRectF& standing, double feetX);

// Whether the world map is shown on a screen too short for a land with the next one's sign above
// it, as the map itself tells.
bool shortMapShown(const QQuickItem* worldMap);

} // namespace guidePlaces
