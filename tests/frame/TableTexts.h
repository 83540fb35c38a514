#pragma once
// Tables handed in as texts, in place of the built-in resources: a path not among them is a
// missing resource. The map is read at each look-up, so a test may fill it as it goes.

#include "TextResources.h"

#include <map>
#include <string>

inline TextResources::Reader tableTexts(const std::map<std::string, std::string>& files)
{
    return [&files](const std::string& path) {
        auto it = files.find(path);
        if (it == files.end()) throw MissingResource(path);
        return it->second;
    };
}
