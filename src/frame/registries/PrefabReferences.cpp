/*
 * Reads the table of named templates into lists and answers lookups against them. `parse` uses the
 * first cell of a row to pick a filler, which stores the rest of the row in the matching member;
 * the lookups then search these lists and get the template from `ObjectTemplate::find`. Errors in
 * a row's form stop the load with a ConfigError, but a template whose file does not exist is
 * simply none.
 */
#include "PrefabReferences.h"

#include "Log.h"
#include "TextResources.h"
#include "TextTable.h"

#include <fmt/format.h>

#include <functional>
#include <map>

namespace {

constexpr char separator = ';';
constexpr const char* statusFxSuffix = "Effect";

// Where the rows of each list of the table go.
using Filler = std::function<void(PrefabReferences&, const rules::Row&)>;

// Expects at least two cells, which `parse` has checked. A row "heroes;Arthur" has only two, so it
// throws, naming the table, "Arthur" and "heroes".
std::string templateCell(const rules::Row& row, const std::string& path)
{
    if (row.size() < 3)
        throw ConfigError(fmt::format("{}: the entry \"{}\" of {} names no template", path, row[1], row[0]));
    return row[2];
}

// Stores only the template's name and leaves `obj` empty: after "heroes;Arthur;Arthur0", a lookup
// of "Arthur" finds the entry and loads Arthur0.
Filler extended(std::vector<ExtendedRefs> PrefabReferences::*list, const std::string& path)
{
    return [list, path](PrefabReferences& refs, const rules::Row& row) {
        ExtendedRefs entry;
        entry.name = row[1];
        entry.objName = templateCell(row, path);
        (refs.*list).push_back(std::move(entry));
    };
}

Filler held(std::vector<Refs> PrefabReferences::*list, const std::string& path)
{
    // The entry is added even when `find` gives none, so a caller may get a listed entry whose
    // `obj` is null.
    return [list, path](PrefabReferences& refs, const rules::Row& row) {
        (refs.*list).push_back({row[1], ObjectTemplate::find(templateCell(row, path))});
    };
}

// Popups and status effects are loaded by their own names, so a row needs nothing more.
Filler named(std::vector<Refs> PrefabReferences::*list)
{
    return [list](PrefabReferences& refs, const rules::Row& row) {
        (refs.*list).push_back({row[1], nullptr});
    };
}

// There is one place for the entry, so a later row of the same list replaces the earlier one,
// unlike the lists, where the first of a repeated name wins.
Filler single(Refs PrefabReferences::*entry, const std::string& path)
{
    return [entry, path](PrefabReferences& refs, const rules::Row& row) {
        refs.*entry = {row[1], ObjectTemplate::find(templateCell(row, path))};
    };
}

// The keys are the words allowed in a row's first cell. A new list needs a line here, or `parse`
// rejects its rows.
std::map<std::string, Filler, std::less<>> fillers(const std::string& path)
{
    using P = PrefabReferences;
    return {
        {"heroes", extended(&P::heroes, path)},
        {"enemies", extended(&P::enemies, path)},
        {"heroesShowcase", extended(&P::heroesShowcase, path)},
        {"resources", held(&P::resources, path)},
        {"ads", held(&P::ads, path)},
        {"popups", named(&P::popups)},
        {"statusFx", named(&P::statusFx)},
        {"unit_damage_resource_number", single(&P::unit_damage_resource_number, path)},
        {"dragon", single(&P::dragon, path)},
        {"heroTeleport", single(&P::heroTeleport, path)},
        {"heroTeleportRays", single(&P::heroTeleportRays, path)},
    };
}

// None has two causes here: the name is not in the list, or the template it points to has no file.
PrefabReferences::Template loadNamed(const std::vector<ExtendedRefs>& list, const std::string& name)
{
    const ExtendedRefs* entry = PrefabReferences::getRef(name, list);
    return entry ? ObjectTemplate::find(entry->objName) : nullptr;
}

} // namespace

std::shared_ptr<const PrefabReferences> PrefabReferences::load(const std::string& path)
{
    return parse(TextResources::read(path), path);
}

std::shared_ptr<const PrefabReferences> PrefabReferences::parse(std::string_view text,
                                                                const std::string& path)
{
    auto refs = std::make_shared<PrefabReferences>();
    const auto fill = fillers(path);
    int line = 0;
    for (const auto& row : rules::splitTable(text, separator)) {
        // Counted before empty rows are skipped, so they still advance the number that the errors
        // report.
        ++line;
        if (row.empty()) continue;
        auto list = fill.find(row[0]);
        if (list == fill.end())
            throw ConfigError(
                fmt::format("{}, line {}: the registry has no list \"{}\"", path, line, row[0]));
        // Every filler reads the second cell unchecked, so this test has to come before the call.
        if (row.size() < 2)
            throw ConfigError(fmt::format("{}, line {}: an entry without a name", path, line));
        list->second(*refs, row);
    }
    return refs;
}

PrefabReferences::Template PrefabReferences::getHeroPrefab(const std::string& name) const
{
    return loadNamed(heroes, name);
}

PrefabReferences::Template PrefabReferences::getEnemyPrefab(const std::string& name) const
{
    return loadNamed(enemies, name);
}

PrefabReferences::Template PrefabReferences::getHeroShowcase(const std::string& name) const
{
    // Checked apart from `loadNamed` so that only an unlisted name is logged; a listed one whose
    // template has no file gives none silently.
    if (!getRef(name, heroesShowcase)) {
        engine::Log::error("Reference for " + name + " not found!");
        return nullptr;
    }
    return loadNamed(heroesShowcase, name);
}

PrefabReferences::Template PrefabReferences::getPopup(const std::string& name) const
{
    // The list acts as a gate: a template file that exists but has no row under "popups" is not
    // handed out.
    return getRef(name, popups) ? ObjectTemplate::find(name) : nullptr;
}

PrefabReferences::Template PrefabReferences::getStatusFx(const std::string& name) const
{
    // The list is searched by the plain name, and the suffix is added only for the file: "Stunned"
    // must be listed as "Stunned", not as "StunnedEffect".
    return getRef(name, statusFx) ? ObjectTemplate::find(statusFxTemplate(name)) : nullptr;
}

std::string PrefabReferences::statusFxTemplate(const std::string& name)
{
    return name + statusFxSuffix;
}
