#include "PrefabReferences.h"

std::shared_ptr<const PrefabReferences> PrefabReferences::load(const std::string&)
{
    return std::make_shared<const PrefabReferences>();
}
