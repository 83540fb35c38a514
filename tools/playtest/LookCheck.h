#pragma once
// What a player would wince at in a picture, read off the item tree as it was drawn: a text cut
// short or spilling out of its box, a label key shown in place of its text, and a control whose
// middle lies under a phone's bars. The gallery prints these beside each picture; it fails nothing,
// since a picture's eye is the judge.

#include <QtCore/QMarginsF>
#include <QtCore/QSize>

#include <string>
#include <vector>

class Screen;

std::vector<std::string> lookFaults(const Screen& screen, QSize window, const QMarginsF& safeArea);
