#pragma once
// The registry of sprites, found by name: journey slot states, rune families, chests, relics,
// crystals, ad badges, portraits, missions and resources.

#include <memory>
#include <string>

class SpriteReferences
{
public:
    // The registry kept in the resource `path`.
    // TODO(feature): reference registries: the ten lists, their lookups and reading the asset.
    static std::shared_ptr<const SpriteReferences> load(const std::string& path);
};
