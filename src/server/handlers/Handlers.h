#pragma once
// The handlers of the events the server plays, one for each event, in a file for each family. Each
// works on the draft of its event and returns the answer's script data, or throws a Refusal.

#include "EventContext.h"
#include "Record.h"

namespace server::handlers {

// State and error reports.
Record ping(EventContext& context);
Record notifyError(EventContext& context);

// Gems.
Record gemsDecrease(EventContext& context);

// Tutorial rewards.
Record mergeTutorialGems(EventContext& context);

// Chests.
Record chestGetSlots(EventContext& context);

// Stage and goblin loot.
Record getEnemyStageLoot(EventContext& context);
Record getGoblinStageLoot(EventContext& context);
Record mergeEnemyDropLoot(EventContext& context);
Record mergeGoblinDropLoot(EventContext& context);

} // namespace server::handlers
