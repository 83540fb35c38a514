#pragma once
// Sizes the tutorial director's files share: the hand's picture below its fingertip, and the arrow
// under the guide's speech.

#include <QtCore/QSizeF>

namespace tutorialLayout {

// The hand's picture below its fingertip, and how the speech keeps clear of it: the arrow under the
// speech, the room kept, and the highest the speech goes (below the top panel).
constexpr QSizeF handSize{96, 130};
// The fingertip's distance from the hand picture's left edge (TutorialPointer.qml draws it there).
constexpr double handTipX = 38;
constexpr double hintArrow = 34;

} // namespace tutorialLayout
