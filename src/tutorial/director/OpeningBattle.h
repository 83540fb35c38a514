#pragma once
// What the opening battle's two halves share: the part's name in analytics, its steps' report, and
// the figures its steps ring.

#include <QtCore/QStringList>

class Hero;
class QQuickItem;
class Unit;

namespace opening {

inline constexpr const char* partId = "01_ftue";

// Tells analytics that the player reached a step of the opening.
void step(const char* action);
// The figure of a unit on the field: an enemy's root, a hero's node.
QQuickItem* figureOf(Unit* unit);
// The hero of that name in the party, if he stands in it.
Hero* heroNamed(const char* name);
// Arthur's figure and the plate above it with his stars and health: once he has joined, the guide
// keeps off them while he speaks to the party, or he would stand over the hero he speaks of.
QStringList arthurShown();
// What the guide keeps off while Arthur speaks, as he joins the party: Arthur, the row of skill
// buttons at the battlefield's foot, whose locked ones say whom to recruit, the tap bonus above them
// on a squat screen, the strip that counts the stages, and Arthur's words; the field beside Arthur
// is left him.
QStringList arthurSpeaking();
// Arthur's words, his banner and the arrow to him: the guide standing under them, or with his hat
// or staff at their foot or arrow, would read as the one speaking them.
QStringList arthursWords();

} // namespace opening
