#pragma once
// The registry of object templates, found by name: heroes, enemies, showcase models, loot sprites,
// popups and effects.

#include <memory>
#include <string>

class PrefabReferences
{
public:
    // The registry kept in the resource `path`.
    // TODO(feature): reference registries: the lists, their lookups and reading the asset.
    static std::shared_ptr<const PrefabReferences> load(const std::string& path);
};
