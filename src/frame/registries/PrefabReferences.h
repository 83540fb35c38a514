#pragma once
// The registry of object templates, found by name: heroes, enemies, showcase models, the flying
// loot sprites, ad-bonus scope badges, popups, status effects and a few single effects. Code never
// names a template itself; it asks here.
//
// The registry is the table "config/PrefabReferences": one entry to a row, "list;name;template".
// Heroes, enemies and showcase models name the template they load at every lookup; the loot
// sprites, scope badges and single effects hold theirs from the moment the table is read; popups
// and status effects are loaded by their own name (a status effect's template adds "Effect":
// "Stunned" is StunnedEffect). A template that the game does not have yet is none, and so is
// the lookup that reaches it.

#include "ObjectTemplate.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One named entry with the template it holds, or none.
struct Refs
{
    std::string name;
    std::shared_ptr<const ObjectTemplate> obj;
};

// An entry that names its template instead of holding it; the template is loaded at each lookup.
struct ExtendedRefs : Refs
{
    std::string objName;
};

class PrefabReferences
{
public:
    using Template = std::shared_ptr<const ObjectTemplate>;

    std::vector<ExtendedRefs> heroes;
    std::vector<ExtendedRefs> enemies;
    std::vector<ExtendedRefs> heroesShowcase;
    // The flying loot sprites by kind: "Gold", "Mana", ... "Hourglass Journey".
    std::vector<Refs> resources;
    // Ad-bonus scope badges by scope: "All heroes" or a hero's name.
    std::vector<Refs> ads;
    std::vector<Refs> popups;
    std::vector<Refs> statusFx;
    Refs unit_damage_resource_number;
    Refs dragon;
    Refs heroTeleport;
    Refs heroTeleportRays;

    // The registry kept in the table `path`. A row naming no list of the registry, or lacking its
    // template, throws ConfigError naming the table and the row.
    static std::shared_ptr<const PrefabReferences> load(const std::string& path);
    static std::shared_ptr<const PrefabReferences> parse(std::string_view text, const std::string& path);

    // The first entry of the list with exactly that name, or none. A repeated name is its first.
    template <class Entry>
    static const Entry* getRef(const std::string& name, const std::vector<Entry>& list)
    {
        for (const Entry& entry : list)
            if (entry.name == name) return &entry;
        return nullptr;
    }

    const Refs* getResourcePrefab(const std::string& name) const { return getRef(name, resources); }
    const Refs* getAdScope(const std::string& name) const { return getRef(name, ads); }
    const Refs& getUnitDamageResourceNumber() const { return unit_damage_resource_number; }
    Template getHeroPrefab(const std::string& name) const;
    Template getEnemyPrefab(const std::string& name) const;
    // Like getHeroPrefab; a name that is not listed is logged as an error as well.
    Template getHeroShowcase(const std::string& name) const;
    Template getPopup(const std::string& name) const;
    Template getStatusFx(const std::string& name) const;

    // The template name of a status effect.
    static std::string statusFxTemplate(const std::string& name);
};
