/*
 * Builds a status effect item from the template named after its type, attaches it to the unit and
 * fills in the effect's fields. An unsupported type, a template not found or a template without an
 * effect component each end in an exception.
 */
#include "StatusFxFactory.h"

#include "Config.h"
#include "ObjectTemplate.h"
#include "PrefabReferences.h"
#include "StatusFx.h"
#include "TextResources.h"
#include "Unit.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

const char* templateName(StatusFxType type)
{
    // With no default case, an unlisted value falls through to the throw below, as Invulnerable
    // does.
    switch (type) {
    case StatusFxType::Stunned:
        return "Stunned";
    case StatusFxType::Bleeding:
        return "Bleeding";
    case StatusFxType::Slowed:
        return "Slowed";
    case StatusFxType::Invulnerable:
        break;
    }
    throw std::invalid_argument(
        fmt::format("Status effect {} is not made by the factory", static_cast<int>(type)));
}

} // namespace

QQuickItem* StatusFxFactory::MakeStatusFx(Unit* source, StatusFxType type, float duration, float slowCoef)
{
    const char* name = templateName(type);
    auto effect = Config::prefabRefs ? Config::prefabRefs->getStatusFx(name) : nullptr;
    if (!effect) throw ConfigError(fmt::format("The status effect {} has no template", name));
    // Without a status anchor of its own, the unit's node carries the effect.
    QQuickItem* anchor = source->statusFx ? source->statusFx.data() : source->node();
    QQuickItem* item = effect->instantiate(anchor);
    auto* fx = item->findChild<StatusFx*>();
    if (!fx) throw ConfigError(fmt::format("The template of {} holds no status effect", name));
    // These must be set before the effect starts, since its start reads source and, for a slow,
    // slowCoef.
    fx->duration = duration;
    fx->source = source;
    if (auto* slowed = qobject_cast<StatusFxSlowed*>(fx)) slowed->slowCoef = slowCoef;
    return item;
}
