#pragma once
// What the runes panel's files share: its texts by label, a format's "{0}" filled, a hero's name, and
// whether a rune's property may be rerolled.

#include "Localizer.h"
#include "RunesManager.h"

#include "Letters.h"
#include "Rarity.h"

#include <QtCore/QString>

#include <string>

namespace RunesPanelParts {

using engine::label;

inline QString filled(QString format, const QString& value)
{
    return format.replace(QStringLiteral("{0}"), value);
}

inline QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// A hero's name in the player's language.
inline QString heroName(const std::string& hero)
{
    return label(("heroes." + rules::lower(hero) + ".name").c_str());
}

inline bool rerollable(const RunesManager::RuneInstance& rune, std::size_t position, bool rarity)
{
    if (position >= rune.properties.size() || rune.properties[position].State != PropertyState::Enabled)
        return false;
    return !rarity || rune.Definition.properties[position].rarity != rules::Rarity::Legendary;
}

inline RunesManager& runes()
{
    return RunesManager::instance();
}

} // namespace RunesPanelParts
