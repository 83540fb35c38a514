/*
 * Turns the registry's text table into named lists of sprites and looks entries up in them. A load
 * reads the text and parses it row by row; listsOf ties each list name to its member, and both the
 * parser and the public walk over the lists go through it. A list missing there could be neither
 * filled nor walked.
 */
#include "SpriteReferences.h"

#include "TextResources.h"
#include "TextTable.h"

#include <fmt/format.h>

namespace {

constexpr char spriteSeparator = ';';

// The lists with their names in the table, writable or not as the registry is.
template <class Registry>
auto listsOf(Registry& refs)
{
    using List = decltype(&refs.chests);
    // The pairs point at members of refs, so they hold only while that registry lives at the same
    // place.
    return std::vector<std::pair<std::string_view, List>>{
        {"journeySlotStates", &refs.journeySlotStates},
        {"runeFamilies", &refs.runeFamilies},
        {"chests", &refs.chests},
        {"relics", &refs.relics},
        {"crystals", &refs.crystals},
        {"ads", &refs.ads},
        {"heroPortraits", &refs.heroPortraits},
        {"missions", &refs.missions},
        {"resources", &refs.resources},
        {"hero_portraits_small", &refs.hero_portraits_small},
    };
}

std::vector<SpriteRef>* listNamed(SpriteReferences& refs, std::string_view name)
{
    for (const auto& [listName, list] : listsOf(refs))
        if (listName == name) return list;
    return nullptr;
}

} // namespace

std::shared_ptr<const SpriteReferences> SpriteReferences::load(const std::string& path)
{
    return parse(TextResources::read(path), path);
}

std::shared_ptr<const SpriteReferences> SpriteReferences::parse(std::string_view text,
                                                                const std::string& path)
{
    auto refs = std::make_shared<SpriteReferences>();
    int line = 0;
    for (const auto& row : rules::splitTable(text, spriteSeparator)) {
        // Counted before empty rows are skipped, so the number in an error is the row's place
        // among all rows split from the text.
        ++line;
        if (row.empty()) continue;
        std::vector<SpriteRef>* list = listNamed(*refs, row[0]);
        if (!list)
            throw ConfigError(
                fmt::format("{}, line {}: the registry has no list \"{}\"", path, line, row[0]));
        if (row.size() < 3)
            throw ConfigError(fmt::format("{}, line {}: an entry without its sprite", path, line));
        // Cells after the third are ignored, and a repeated name is kept as a further entry.
        list->push_back({row[1], row[2]});
    }
    return refs;
}

const SpriteRef* SpriteReferences::getRef(const std::string& name, const std::vector<SpriteRef>& list)
{
    // The pointer given back leads into the list itself and ends with it.
    for (const SpriteRef& entry : list)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::vector<std::pair<std::string_view, const std::vector<SpriteRef>*>> SpriteReferences::lists() const
{
    return listsOf(*this);
}
