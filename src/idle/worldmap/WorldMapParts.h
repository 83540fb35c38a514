#pragma once
// What the world map's files share: the names of a building's states and kinds, and a duration as
// the map shows it.

#include "ResourceBuildingManager.h"

#include "Durations.h"

#include <QtCore/QString>

#include <algorithm>

namespace WorldMapParts {

using State = ResourceBuildingState;
using rules::BuildingKind;

inline QString duration(int seconds)
{
    return QString::fromStdString(rules::Util::valToTime(std::max(0, seconds)));
}

} // namespace WorldMapParts
