#pragma once
// What a player would wince at in a picture, read off the item tree as it was drawn: a text cut
// short, spilling out of its box or leaving a figure alone on its last line, a label key or a
// broken number shown, a control that lies or reaches under a phone's bars or that the window's
// edge cuts, and what the game's own bars hide or a control that reaches out of the panels' room or
// of its own panel, where no list brings it out, flying loot that will land on a counter's figure,
// and the guide's hand on a control, or his ring round what, the tutorial's dark lies over.
// The gallery prints these beside each picture; it fails nothing, since a picture's eye is the judge.

#include <QtCore/QMarginsF>
#include <QtCore/QSize>

#include <string>
#include <vector>

class QString;
class Screen;

// Whether a shown text holds a number the game could not write: "???" beyond the last suffix, or a
// not-a-number or an infinity that reached a text.
bool looksLikeBrokenNumber(const QString& text);

// Whether the last line of a wrapped text is a figure and nothing else ("150.", "(÷1,0148)"): torn
// from the words it belongs to, it reads as a stray number under them.
bool looksLikeStrayFigure(const QString& line);

std::vector<std::string> lookFaults(const Screen& screen, QSize window, const QMarginsF& safeArea);
