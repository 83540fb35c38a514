#pragma once
// The registry of sprites, found by name: journey slot states, rune families, chests, relics,
// crystals, ad badges, portraits, missions and resources. A sprite is a path under the game's art
// folder, as pictures show it ("icons/chest.svg").
//
// The registry is the table "config/SpriteReferences": one entry to a row, "list;name;sprite".
// A list that no screen looks up stays empty: the journeys, missions and portraits screens and the
// resource counters name their art themselves.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SpriteRef
{
    std::string name;
    std::string sprite;
};

class SpriteReferences
{
public:
    std::vector<SpriteRef> journeySlotStates;
    std::vector<SpriteRef> runeFamilies;
    // By rarity word, "Common" to "Legendary".
    std::vector<SpriteRef> chests;
    // By hero and tier, "Arthur.1", and "Generic" for a hero the player does not have.
    std::vector<SpriteRef> relics;
    // By crystal id, "crystal1a" to "crystal4m".
    std::vector<SpriteRef> crystals;
    std::vector<SpriteRef> ads;
    std::vector<SpriteRef> heroPortraits;
    std::vector<SpriteRef> missions;
    std::vector<SpriteRef> resources;
    std::vector<SpriteRef> hero_portraits_small;

    // The registry kept in the table `path`. A row naming no list, or lacking its sprite, throws
    // ConfigError naming the table and the row.
    static std::shared_ptr<const SpriteReferences> load(const std::string& path);
    static std::shared_ptr<const SpriteReferences> parse(std::string_view text, const std::string& path);

    // The first entry of the list with exactly that name, or none. A repeated name is its first.
    static const SpriteRef* getRef(const std::string& name, const std::vector<SpriteRef>& list);

    const SpriteRef* GetJourneySlotStates(const std::string& name) const
    {
        return getRef(name, journeySlotStates);
    }
    const SpriteRef* GetRuneFamiliesSprite(const std::string& name) const
    {
        return getRef(name, runeFamilies);
    }
    const SpriteRef* GetChestSprite(const std::string& name) const { return getRef(name, chests); }
    const SpriteRef* GetRelicsSprite(const std::string& name) const { return getRef(name, relics); }
    const SpriteRef* GetCrystalsSprite(const std::string& name) const { return getRef(name, crystals); }
    const SpriteRef* GetAdSprite(const std::string& name) const { return getRef(name, ads); }
    const SpriteRef* GetHeroPortrait(const std::string& name) const { return getRef(name, heroPortraits); }
    const SpriteRef* GetMissionsSprite(const std::string& name) const { return getRef(name, missions); }
    const SpriteRef* GetResourceSprite(const std::string& name) const { return getRef(name, resources); }
    const SpriteRef* GetHeroPortraitSmall(const std::string& name) const
    {
        return getRef(name, hero_portraits_small);
    }

    // Every list with its name in the table, for those who walk them all.
    std::vector<std::pair<std::string_view, const std::vector<SpriteRef>*>> lists() const;
};
