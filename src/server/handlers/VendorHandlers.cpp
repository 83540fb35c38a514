#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include <fmt/format.h>

#include <algorithm>

namespace server::handlers {

namespace {

constexpr int topLiberatorCard = 6;
constexpr int topLocksmithCard = 11;

// The deals as they stand, rolled afresh when there are none yet or their time is up.
const Record& currentDeals(EventContext& context)
{
    const std::int64_t now = context.now();
    const ShopState& state = *context.account.shop;
    const bool due = state.vendor.empty() || now >= state.vendorSinceMs + context.rules.vendor.renewalMs();
    if (due) {
        ShopState& shop = context.account.shop.edit();
        shop.vendor = context.rules.vendor.roll(context.account, context.chance());
        shop.vendorSinceMs = now;
    }
    return context.account.shop->vendor;
}

// The card of a row by its number from 1, for sale; refused when there is none or it is sold.
Record& dealFor(EventContext& context, const char* row)
{
    const int id = context.integer("Id");
    const Record& deals = context.account.shop->vendor;
    if (!deals.contains(row) || id < 1 || static_cast<std::size_t>(id) > deals.at(row).size())
        throw Refusal(ErrorCode::NoSuchDeal, fmt::format("the vendor has no {} card {}", row, id));
    Record& card = context.account.shop.edit().vendor.at(row).at(static_cast<std::size_t>(id) - 1);
    if (card.value("bought", false))
        throw Refusal(ErrorCode::DealSold, fmt::format("{} card {} is sold", row, id));
    return card;
}

Record essentialCards(EventContext& context, const char* word, int top)
{
    Record cards = Record::array();
    const ServerTables& tables = context.rules.tables;
    for (int level = 1; level <= top; ++level) {
        const std::string key = fmt::format("shop.chests.essentials.{}{}", word, level);
        cards.push_back(Record{{"id", level},
                               {"gems", tables.integer(key + ".gem.price")},
                               {"boost", tables.number(key + ".boost")},
                               {"description", tables.text(key + ".description")}});
    }
    return cards;
}

} // namespace

Record vendorDeals(EventContext& context)
{
    const Record& deals = currentDeals(context);
    const int secondsLeft = wholeSecondsUntil(
        context.account.shop->vendorSinceMs + context.rules.vendor.renewalMs(), context.now());
    Record chests = deals.at("chests");
    for (Record& card : chests)
        card["time_left"] = secondsLeft;
    return Record{
        {"chest_cards", std::move(chests)},
        {"drop_cards", deals.at("drops")},
        {"essential_cards", Record{{"liberator", essentialCards(context, "liberator", topLiberatorCard)},
                                   {"locksmith", essentialCards(context, "locksmith", topLocksmithCard)}}}};
}

// A chest card's chest, for its price, opened at once: its gold and mana from the ranges the card
// showed, and the special drop it promised.
Record chestBuy(EventContext& context)
{
    Record& card = dealFor(context, "chests");
    payGems(context.account.profile.edit(), card.at("gems").get<int>(), "the deal");
    card["bought"] = true;
    const ChestRecord chest = context.rules.vendor.chestOf(card);
    const std::string runeId = context.chance().hexId(runeIdDigits);
    Record contents = context.rules.chestLoot.roll(chest, context.account, context.chance(), runeId);
    context.rules.chestLoot.guarantee(contents, chest, context.account, context.chance(),
                                      card.at("name").get<std::string>(), runeId);
    // No rune is sold before the rune lesson, whatever the chest's stage.
    if (!VendorRules::runesSold(context.account)) {
        Record kept = Record::array();
        for (Record& slot : contents.at("Slots"))
            if (!slot.contains("Rune")) kept.push_back(std::move(slot));
        contents["Slots"] = std::move(kept);
    }
    ChestLoot::pay(context.account, contents, context.nextSerial());
    return Record{{"Chest", std::move(contents)}};
}

// A drop card's loot, for its price: the amount, relics or rune the card showed.
Record dropBuy(EventContext& context)
{
    Record& card = dealFor(context, "drops");
    payGems(context.account.profile.edit(), card.at("gems").get<int>(), "the deal");
    card["bought"] = true;
    // Gold arrives with the game's next state report, as from a chest.
    ChestLoot::pay(context.account, Record{{"Slots", Record::array({card.at("loot")})}},
                   context.nextSerial());
    return Record::object();
}

} // namespace server::handlers
