/*
 * Reads each limit once, at construction, from its own key of the server's tables; the
 * initialisers are listed in the order the members are declared, in which they run.
 */
#include "Limits.h"

#include "ServerTables.h"

namespace server {

Limits::Limits(const ServerTables& tables)
    : stage(tables.integer("limit.stage")), skillLevel(tables.integer("limit.skill.level")),
      countdownSeconds(tables.integer("limit.countdown.seconds")), gems(tables.integer("limit.gems")),
      nameLength(tables.integer("limit.name.length")), reportLength(tables.integer("limit.report.length")),
      chargeSlots(tables.integer("limit.charge.slots")),
      journeyHeroes(tables.integer("limit.journey.heroes")),
      rewardSteps(tables.integer("limit.reward.stages"))
{}

} // namespace server
