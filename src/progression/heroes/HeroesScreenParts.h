#pragma once
// What the heroes screen's files share: its texts by label, short numbers, the hero on the field,
// the animation controller a hero fights with and the cells of the hero tables.

#include "CharacterSheet.h"
#include "ConfigParser.h"
#include "Localizer.h"
#include "Main.h"

#include "NumberText.h"
#include "WireNumbers.h"

#include <QtCore/QString>

#include <string>
#include <string_view>

class Hero;

namespace HeroesScreenParts {

// The animation controller each hero fights with; the showcase plays the same.
inline QString controllerOf(int type)
{
    return QString::fromStdString(library::heroController(type));
}

inline double propertyCellOf(const ConfigParser::Table& table, const std::string& row, std::size_t column)
{
    const rules::Row* cells = table.find(row);
    if (!cells || column >= cells->size()) return 0;
    return rules::parseNumberText((*cells)[column]).value_or(0);
}

inline double propertyCell(const std::string& row, std::size_t column)
{
    return propertyCellOf(ConfigParser::props, row, column);
}

using engine::label;

inline QString shortNumber(double value)
{
    return QString::fromStdString(rules::Util::valToText2(value));
}

inline Hero* heroOnField(std::string_view name)
{
    return Main::GetHero(std::string(name));
}

} // namespace HeroesScreenParts
