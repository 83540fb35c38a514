#include "Handlers.h"

#include "Rulebook.h"

#include <algorithm>

namespace server::handlers {

// The chests in the account's slots, with their unlock times and gem prices as of now.
Record chestGetSlots(EventContext& context)
{
    std::vector<ChestRecord> chests = context.account.chests->chests;
    std::ranges::sort(chests, {}, &ChestRecord::slot);
    std::int64_t now = context.now();
    Record list = Record::array();
    for (const ChestRecord& chest : chests)
        list.push_back(context.rules.chests.record(chest, now));
    return Record{{"Response", std::move(list)}};
}

} // namespace server::handlers
