#include "Stage.h"

#include <stdexcept>
#include <string>

void Stage::parse() {}

const Stage& Stage::rowFor(int stage)
{
    if (auto it = rows.find(stage); it != rows.end()) return it->second;
    if (!rows.empty() && stage > rows.rbegin()->first) return rows.rbegin()->second;
    throw std::out_of_range("no stage row " + std::to_string(stage));
}
