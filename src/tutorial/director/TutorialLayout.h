#pragma once
// Sizes the tutorial director's files share: the hand's picture below its fingertip, the arrow
// under the guide's speech, and the room a lesson's frames keep to.

#include <QtCore/QMarginsF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <algorithm>
#include <utility>

namespace tutorialLayout {

// The hand's picture below its fingertip, and how the speech keeps clear of it: the arrow under the
// speech, the room kept, and the highest the speech goes (below the top panel).
constexpr QSizeF handSize{96, 130};
// The fingertip's distance from the hand picture's left edge (TutorialPointer.qml draws it there).
constexpr double handTipX = 38;
constexpr double hintArrow = 34;

// How far a gold frame round what a lesson lights keeps from the screen's edge and from the bars
// of its notch and gesture bar (TutorialDark.qml and TutorialMask.qml keep their windows' edges as
// far).
constexpr double frameEdge = 6;

// The ring round a fighter, whose node is a point at its feet, takes the figure standing on it.
constexpr QSizeF ringedFigure{230, 300};

inline QRectF figureStandingOn(const QPointF& feet)
{
    return QRectF(feet.x() - ringedFigure.width() / 2, feet.y() - ringedFigure.height(), ringedFigure.width(),
                  ringedFigure.height());
}

// The room a lesson's frames keep to: the screen less its bars, less the frames' edge.
inline QRectF frameRoom(const QSizeF& screen, const QMarginsF& bars)
{
    return QRectF(QPointF(0, 0), screen)
        .marginsRemoved(bars)
        .adjusted(frameEdge, frameEdge, -frameEdge, -frameEdge);
}

// One side to side of what a frame standing `reach` round it marks, from `low` to `high`, kept in
// the room from `from` to `to`: where the frame fits, as it stands; where it would run out of the
// room (a foe standing half off the screen), only what of it leaves the frame room, the frame
// narrowed on that side. What spans the room from side to side (a land of the world map across the
// screen) is framed as a band across it, running on past both sides as it did.
inline std::pair<double, double> keptAlong(double low, double high, double reach, double from, double to)
{
    const bool across = low <= from && high >= to;
    const bool outOfSight = high + reach <= from || low - reach >= to;
    if (across || outOfSight || (low - reach >= from && high + reach <= to)) return {low, high};
    const double first = std::max(low - reach, from) + reach;
    const double last = std::min(high + reach, to) - reach;
    if (first <= last) return {first, last};
    // Less of it in sight than the frame's own breadth (a sliver of a foe at the edge): the frame
    // closes on it at the room's edge, whole. A room too small for the frame leaves it round the
    // room's middle.
    const double inFrom = from + reach;
    const double inTo = to - reach;
    const double at = inFrom > inTo ? (from + to) / 2 : std::clamp((first + last) / 2, inFrom, inTo);
    return {at, at};
}

// Where to lay what a frame standing `reach` round it marks, so that the frame keeps in the room,
// across and down.
inline QRectF keptInside(const QRectF& marked, double reach, const QRectF& room)
{
    const auto [left, right] = keptAlong(marked.left(), marked.right(), reach, room.left(), room.right());
    const auto [top, bottom] = keptAlong(marked.top(), marked.bottom(), reach, room.top(), room.bottom());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace tutorialLayout
