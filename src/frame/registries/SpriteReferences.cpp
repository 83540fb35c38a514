#include "SpriteReferences.h"

std::shared_ptr<const SpriteReferences> SpriteReferences::load(const std::string&)
{
    return std::make_shared<const SpriteReferences>();
}
