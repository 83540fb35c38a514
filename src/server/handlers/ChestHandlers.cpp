#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include "EssentialBoosts.h"

#include <fmt/format.h>

#include <algorithm>

namespace server::handlers {

namespace {

// A free unlock the game saw within the Liberator's last seconds may reach the server a little
// after them.
constexpr int freeUnlockGraceSeconds = 10;

ChestRecord& chestIn(EventContext& context, int slot)
{
    auto& chests = context.account.chests.edit().chests;
    auto it = std::ranges::find(chests, slot, &ChestRecord::slot);
    if (it == chests.end())
        throw Refusal(ErrorCode::NoSuchChest, fmt::format("slot {} holds no chest", slot));
    return *it;
}

// The record the game is shown, whose unlock price becomes the price of an unlock at once.
Record quoted(EventContext& context, ChestRecord& chest)
{
    Record record = context.rules.chests.record(chest, context.now(), &context.account);
    chest.quotedGems = record["UnlockCost"]["Gems"].get<int>();
    return record;
}

// Rolls the chest's contents, pays them into the account and empties its slot.
Record open(EventContext& context, int slot)
{
    const ChestRecord chest = chestIn(context, slot);
    Record contents = context.rules.chestLoot.roll(chest, context.account, context.chance(),
                                                   context.chance().hexId(runeIdDigits), ChestSource::won);
    // The chest lesson's own chest shows what relics are: it always holds some.
    if (chest.tutorial)
        context.rules.chestLoot.guarantee(contents, chest, context.account, context.chance(), "relics", "");
    ChestLoot::pay(context.account, contents, context.nextSerial());
    std::erase_if(context.account.chests.edit().chests, [&](const ChestRecord& c) { return c.slot == slot; });
    return contents;
}

} // namespace

// The chests in the account's slots, with their unlock times and gem prices as of now.
Record chestGetSlots(EventContext& context)
{
    auto& chests = context.account.chests.edit().chests;
    std::ranges::sort(chests, {}, &ChestRecord::slot);
    Record list = Record::array();
    for (ChestRecord& chest : chests)
        list.push_back(quoted(context, chest));
    return Record{{"Response", std::move(list)}};
}

// Starts a chest's countdown. The game sends it again on every tick until it hears back, so a chest
// already started answers as it stands and its countdown goes on; only chests still counting down
// take up one of the locksmith's hands.
Record chestStartUnlock(EventContext& context)
{
    const std::int64_t now = context.now();
    ChestRecord& chest = chestIn(context, context.integer("SlotId"));
    if (!chest.unlockStarted) {
        const ChestRules& rules = context.rules.chests;
        auto counting = std::ranges::count_if(context.account.chests->chests, [&](const ChestRecord& c) {
            return c.unlockStarted && rules.secondsLeft(c, now) > 0;
        });
        int hands = std::max(1, context.account.profile->locksmithLevel);
        if (counting >= hands)
            throw Refusal(
                ErrorCode::ChestNotEnoughLocksmiths,
                fmt::format("{} chests are unlocking; the locksmith has {} hands", counting, hands));
        chest.unlockStarted = true;
        chest.unlockStartedMs = now;
    }
    return Record{{"Response", quoted(context, chest)}};
}

// Unlocks and opens a chest at once, for the price the game was last shown. The tutorial's own
// chest is free in its lesson; the lesson's flag on any other chest changes nothing. "Free" says the
// game counted the chest into the Liberator's free last seconds, which the server checks.
Record chestUnlock(EventContext& context)
{
    const int slot = context.integer("SlotId");
    ChestRecord& chest = chestIn(context, slot);
    const ChestRules& chests = context.rules.chests;
    const int left = chests.secondsLeft(chest, context.now());
    if (context.has("Free") &&
        !rules::freeUnlock(chest.unlockStarted, left,
                           chests.freeSeconds(context.account) + freeUnlockGraceSeconds)) {
        // The game's countdown runs ahead of this clock when the device's clock has gone back, as
        // this clock then stands still: it counts the slot down again from this time.
        if (chest.unlockStarted) return Record{{"TimeLeft", left}};
        throw Refusal(
            ErrorCode::PriceMismatch,
            fmt::format("the chest in slot {} has {} s to go, past the free last seconds", slot, left));
    }
    const bool free = (chest.tutorial && context.has("Tutorial")) || context.has("Free");
    int price =
        chest.quotedGems >= 0 ? chest.quotedGems : chests.unlockGems(chest, context.now(), context.account);
    if (free) price = 0;
    payGems(context.account.profile.edit(), price, "the chest");
    return Record{{"Response", Record{{"Chest", open(context, slot)}}}};
}

// Opens a chest whose countdown has run out. One still counting down by this clock is answered
// with its time left: the game's countdown runs ahead of it when the device's clock has gone back,
// as this clock then stands still, and the game counts the slot down again from this time.
Record chestOpen(EventContext& context)
{
    const int slot = context.integer("SlotId");
    const ChestRecord& chest = chestIn(context, slot);
    int left = context.rules.chests.secondsLeft(chest, context.now());
    if (left > 0 && chest.unlockStarted) return Record{{"TimeLeft", left}};
    // Never started, it has no countdown for the game to take up.
    if (left > 0)
        throw Refusal(ErrorCode::ChestNotReady,
                      fmt::format("the chest in slot {} has not started unlocking", slot));
    return Record{{"chest", open(context, slot)}};
}

// A developer's chest, for preview builds only: one of any rarity at the account's stage, in the
// first free owned slot, waiting to be unlocked.
Record debugAddChest(EventContext& context)
{
    const std::optional<int> slot = freeChestSlot(context.account);
    if (!slot) throw Refusal(ErrorCode::SlotTaken, "every chest slot holds a chest");
    const auto rarity = static_cast<rules::Rarity>(context.chance().between(0, rules::rarityCount - 1));
    ChestRecord chest = context.rules.chests.make(context.account.profile->stage, rarity);
    chest.slot = *slot;
    context.account.chests.edit().chests.push_back(chest);
    return Record{{"Response", quoted(context, context.account.chests.edit().chests.back())}};
}

} // namespace server::handlers
