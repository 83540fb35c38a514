#include "Handlers.h"

#include "ChestLoot.h"
#include "Refusal.h"
#include "Rulebook.h"

#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server::handlers {

namespace {

constexpr std::int64_t msPerDay = 24LL * 3600 * 1000;
// The struck-through price of the monthly card, as a multiple of its own.
constexpr double monthlyCardPriceMultiplier = 5;
// A multiplier the game sends as text may differ from the table's in its last digits.
constexpr double multiplierTolerance = 1e-4;

bool monthlyCardActive(const ShopState& shop, const ShopRules::MonthlyCard& card)
{
    return shop.monthlyCardSinceMs > 0 && shop.monthlyClaims < card.days;
}

void addGems(EventContext& context, long long gems)
{
    Profile& profile = context.account.profile.edit();
    profile.gems = static_cast<int>(std::clamp<long long>(profile.gems + gems, 0, context.rules.limits.gems));
}

Record gemsReward(int gems)
{
    return Record{{"Gems", Record{{"Amount", rules::numberText(gems)}}}};
}

// The bundle on offer, renewed here when its time is up. None below the bundle stage, or once the
// offer has been bought.
const ShopRules::Bundle* offeredBundle(EventContext& context, std::int64_t now, int* secondsLeft)
{
    const ShopRules& rules = context.rules.shop;
    if (context.account.profile->highestStage < rules.bundleStage()) return nullptr;
    const ShopState& state = *context.account.shop;
    if (state.bundle < 0 || now >= state.bundleSinceMs + rules.bundleMs()) {
        ShopState& shop = context.account.shop.edit();
        shop.bundle = (shop.bundle + 1) % static_cast<int>(rules.bundles().size());
        shop.bundleSinceMs = now;
        shop.bundleBought = false;
    }
    if (context.account.shop->bundleBought) return nullptr;
    *secondsLeft = wholeSecondsUntil(context.account.shop->bundleSinceMs + rules.bundleMs(), now);
    return &rules.bundles()[static_cast<std::size_t>(context.account.shop->bundle)];
}

Record resourceReward(const std::string& kind, double amount)
{
    return Record{{kind, Record{{"Amount", rules::numberText(amount)}}}};
}

Record bundleRecord(const ShopRules::Bundle& bundle, int secondsLeft)
{
    Record rewards = Record::array();
    for (const auto& [kind, amount] : bundle.resources)
        rewards.push_back(resourceReward(kind, amount));
    if (bundle.chest)
        rewards.push_back(Record{
            {"Chest", Record{{"Rarity", rules::rarityWord(*bundle.chest)}, {"Slots", Record::array()}}}});
    return Record{{"type", bundle.product->id},
                  {"active", true},
                  {"price", bundle.product->usd},
                  {"background", bundle.background},
                  {"background_hero", bundle.hero},
                  {"req_stage", 0},
                  {"price_multiplier", bundle.priceMultiplier},
                  {"title", bundle.title},
                  {"description", bundle.description},
                  {"available_for", secondsLeft},
                  {"rewards", std::move(rewards)}};
}

Record slotList(const ShopRules& rules, std::string_view kind)
{
    Record list = Record::array();
    for (const ShopRules::SlotPrice& price : rules.slotPrices(kind))
        list.push_back(Record{{"id", price.id}, {"gems", price.gems}, {"boost", 0}});
    return list;
}

// Rolls a chest of the given rarity for the account's stage and pays what it holds but its gold,
// which the game reports itself.
Record rolledChest(EventContext& context, rules::Rarity rarity)
{
    const ChestRecord chest = context.rules.chests.make(context.account.profile->stage, rarity);
    Record contents = context.rules.chestLoot.roll(chest, context.account, context.chance(),
                                                   context.chance().hexId(runeIdDigits));
    ChestLoot::pay(context.account, contents, context.nextSerial());
    return contents;
}

// What a bundle grants: gems, mana and dust here, gold by the game's own report, a chest opened at
// once.
Record grantBundle(EventContext& context, const ShopRules::Bundle& bundle)
{
    Record rewards = Record::array();
    for (const auto& [kind, amount] : bundle.resources) {
        Profile& profile = context.account.profile.edit();
        if (kind == "Gems")
            addGems(context, static_cast<long long>(amount));
        else if (kind == "Mana")
            profile.mana += amount;
        else if (kind == "Dust")
            profile.dust += amount;
        rewards.push_back(resourceReward(kind, amount));
    }
    if (bundle.chest) rewards.push_back(Record{{"Chest", rolledChest(context, *bundle.chest)}});
    return rewards;
}

// A gem pack at or above the price the current bonus names makes the bonus ready.
void noteBonusPurchase(EventContext& context, const StoreRules::Product& product)
{
    const ShopRules& rules = context.rules.shop;
    const ShopState& state = *context.account.shop;
    if (state.bonusReady) return;
    const ShopRules::BonusRow* row = rules.bonus(state.bonusNumber);
    if (!row || row->priceCard < 0) return;
    const auto cards = rules.gemCards();
    if (static_cast<std::size_t>(row->priceCard) >= cards.size()) return;
    if (product.usd + 1e-9 >= ShopRules::shownPrice(*cards[static_cast<std::size_t>(row->priceCard)]))
        context.account.shop.edit().bonusReady = true;
}

const ShopRules::BonusRow& readyBonus(EventContext& context)
{
    const ShopState& state = *context.account.shop;
    const ShopRules::BonusRow* row = context.rules.shop.bonus(state.bonusNumber);
    if (!row || !state.bonusReady)
        throw Refusal(ErrorCode::BonusNotReady, fmt::format("bonus {} is not ready", state.bonusNumber));
    return *row;
}

void advanceBonus(EventContext& context)
{
    ShopState& shop = context.account.shop.edit();
    shop.bonusReady = false;
    shop.bonusNumber = ShopRules::nextBonus(shop.bonusNumber);
}

} // namespace

// What a completed store purchase grants, as the answer lists it: a gem pack its gems (and
// perhaps the purchase bonus), the monthly card its gems and a month of daily gems, a bundle its
// rewards.
Record grantStoreProduct(EventContext& context, const StoreRules::Product& product)
{
    Record rewards = Record::array();
    switch (product.kind) {
    case StoreRules::Kind::Pack:
    case StoreRules::Kind::Base:
        addGems(context, product.gems);
        noteBonusPurchase(context, product);
        rewards.push_back(gemsReward(product.gems));
        break;
    case StoreRules::Kind::MonthlyCard: {
        addGems(context, product.gems);
        ShopState& shop = context.account.shop.edit();
        shop.monthlyCardSinceMs = context.now();
        shop.monthlyClaims = 0;
        rewards.push_back(gemsReward(product.gems));
        break;
    }
    case StoreRules::Kind::Bundle: {
        const ShopRules::Bundle* bundle = context.rules.shop.bundleOf(product.id);
        if (!bundle) throw Refusal(ErrorCode::UnknownProduct, fmt::format("{} is no bundle", product.id));
        rewards = grantBundle(context, *bundle);
        const ShopState& state = *context.account.shop;
        if (state.bundle >= 0 &&
            &context.rules.shop.bundles()[static_cast<std::size_t>(state.bundle)] == bundle)
            context.account.shop.edit().bundleBought = true;
        break;
    }
    }
    return rewards;
}

// The shop as it stands for this player: the gem packs, the monthly card, the bundle on offer, the
// price of every slot and the vendor's deals. The bundle offer and the deals change only here.
Record getShop(EventContext& context)
{
    const ShopRules& rules = context.rules.shop;
    const std::int64_t now = context.now();

    Record gemCards = Record::array();
    for (const StoreRules::Product* product : rules.gemCards())
        gemCards.push_back(Record{{"type", product->id},
                                  {"price", product->usd},
                                  {"price_multiplier", 1},
                                  {"label", product->label},
                                  {"gems", product->gems},
                                  {"original_price", product->originalUsd},
                                  {"original_gems", product->originalGems}});

    const ShopRules::MonthlyCard& card = rules.monthlyCard();
    const ShopState& state = *context.account.shop;
    const bool cardActive = monthlyCardActive(state, card);
    const int nextGemsAfter =
        cardActive ? wholeSecondsUntil(state.monthlyCardSinceMs + state.monthlyClaims * msPerDay, now) : 0;
    Record monthly{{"type", card.product->id},
                   {"active", cardActive},
                   {"next_gems_after", nextGemsAfter},
                   {"available_for", 0},
                   {"price", card.product->usd},
                   {"price_multiplier", monthlyCardPriceMultiplier},
                   {"req_stage", 0},
                   {"title", "shop.monthly.title"},
                   {"description", "shop.monthly.text"},
                   {"gems", card.product->gems},
                   {"daily_gems", card.dailyGems}};

    Record bundles = Record::array();
    int secondsLeft = 0;
    if (const ShopRules::Bundle* bundle = offeredBundle(context, now, &secondsLeft))
        bundles.push_back(bundleRecord(*bundle, secondsLeft));

    Record slots{{"skills", slotList(rules, "Skills")},
                 {"chests", slotList(rules, "Chests")},
                 {"journeys", slotList(rules, "Journeys")},
                 {"bosses", slotList(rules, "Bosses")},
                 {"loot", slotList(rules, "Loot")}};

    Record vendor = vendorDeals(context);
    Record shop{{"monthly_card", std::move(monthly)},
                {"bundles", std::move(bundles)},
                {"gem_cards", std::move(gemCards)},
                {"slot_cards", Record{{"types", Record::object()}, {"slots", std::move(slots)}}},
                {"gold_bonus", Record::object()},
                {"mana_bonus", Record::object()},
                {"chest_cards", std::move(vendor["chest_cards"])},
                {"drop_cards", std::move(vendor["drop_cards"])},
                {"heroes", Record::array()},
                {"essential_cards", Record{{"liberator", Record::array()}, {"locksmith", Record::array()}}}};
    return Record{{"Shop", std::move(shop)}};
}

// One more slot of a kind, or one more charge of a hero's active skill, for the price of its entry
// in the shop (a boss slot n is entry n + 1). Only the next one can be bought.
Record slotBuy(EventContext& context)
{
    const std::string& kind = context.text("Name");
    const int id = context.integer("Id");
    OwnedSlots& slots = context.account.slots.edit();
    int* owned = kind == "Loot"       ? &slots.loot
                 : kind == "Chests"   ? &slots.chests
                 : kind == "Journeys" ? &slots.journeys
                 : kind == "Bosses"   ? &slots.bosses
                                      : nullptr;
    HeroRecord* hero = nullptr;
    if (kind == "Skills") {
        if (!context.has("HeroType"))
            throw Refusal(ErrorCode::MissingAttribute, "a skill charge names its hero");
        hero = context.account.editHero(context.text("HeroType"));
        if (!hero)
            throw Refusal(ErrorCode::HeroNotOwned,
                          fmt::format("the account does not own {}", context.text("HeroType")));
        owned = &hero->chargeSlots;
    } else if (context.has("HeroType")) {
        throw Refusal(ErrorCode::UnexpectedAttribute, "only a skill charge names a hero");
    }
    if (id != *owned + 1)
        throw Refusal(ErrorCode::SlotOutOfOrder,
                      fmt::format("{} {} is not the next: {} are owned", kind, id, *owned));
    const int entry = kind == "Bosses" ? id + 1 : id;
    std::optional<int> price = context.rules.shop.slotPrice(kind, entry);
    if (!price) throw Refusal(ErrorCode::OutOfRange, fmt::format("no more {} are sold", kind));
    payGems(context.account.profile.edit(), *price, fmt::format("{} {}", kind, id));
    ++*owned;
    // A charge slot bought fills every slot of the hero at once and ends its wait, as the game does.
    if (hero) {
        hero->chargesLeft = hero->chargeSlots;
        hero->activeCountdown = 0;
    }
    return Record{{"Name", kind}, {"Id", id}, {"Gems", *price}};
}

// The monthly card's daily gems: one claim a day from the purchase on, the first at once, thirty in
// all. Days away are not claimed in a row: a late claim puts the next one a day after it.
Record claimDailyReward(EventContext& context)
{
    const ShopRules::MonthlyCard& card = context.rules.shop.monthlyCard();
    const ShopState& state = *context.account.shop;
    if (!monthlyCardActive(state, card))
        throw Refusal(ErrorCode::NothingToClaim, "there is no monthly card running");
    const std::int64_t due = state.monthlyCardSinceMs + state.monthlyClaims * msPerDay;
    if (context.now() < due)
        throw Refusal(ErrorCode::NothingToClaim,
                      fmt::format("the next daily gems come in {} s", wholeSecondsUntil(due, context.now())));
    addGems(context, card.dailyGems);
    ShopState& shop = context.account.shop.edit();
    if (context.now() > due) shop.monthlyCardSinceMs = context.now() - shop.monthlyClaims * msPerDay;
    ++shop.monthlyClaims;
    return Record{{"Gems", card.dailyGems}};
}

// The purchase bonus as a gold or mana multiplier: exactly the value of the ready bonus row.
Record multiplierChange(EventContext& context)
{
    const ShopRules::BonusRow& row = readyBonus(context);
    const std::string& type = context.text("Type");
    const double value = context.numberText("Value");
    if (row.multiplier != type || std::abs(value - row.value) > multiplierTolerance)
        throw Refusal(ErrorCode::PriceMismatch, fmt::format("bonus {} is a {} multiplier of {}", row.number,
                                                            row.multiplier, row.value));
    ShopState& shop = context.account.shop.edit();
    (type == "Gold" ? shop.goldCoef : shop.manaCoef) = row.value;
    advanceBonus(context);
    return Record::object();
}

// The purchase bonus as a chest, opened at once.
Record bonusClaim(EventContext& context)
{
    const ShopRules::BonusRow& row = readyBonus(context);
    if (context.integer("Id") != row.number || !row.chest)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("bonus {} is not a chest", context.integer("Id")));
    Record chest = rolledChest(context, *row.chest);
    advanceBonus(context);
    return Record{{"Response", Record{{"Chest", std::move(chest)}}}};
}

// Gems for the resource the last quote priced, at that price.
Record exchange(EventContext& context)
{
    const std::string& resource = context.text("ResourceName");
    const std::string& type = context.text("ResourceType");
    const double amount = context.numberText("Amount");
    const Record& quotes = context.account.shop->quotes;
    auto quote = quotes.find(resource);
    if (quote == quotes.end() || quote->value("Type", "") != type ||
        std::abs(quote->value("Amount", -1.0) - amount) > 1e-6)
        throw Refusal(ErrorCode::NoQuote, fmt::format("no price was quoted for {} {}", amount, resource));
    const int gems = quote->value("Gems", 0);
    Profile& profile = context.account.profile.edit();
    payGems(profile, gems, fmt::format("the exchange for {} {}", amount, resource));
    Record item;
    if (resource == "Relics") {
        // Relics go to the hero's tier of the moment.
        const HeroRecord* hero = context.account.hero(type);
        if (!hero) throw Refusal(ErrorCode::HeroNotOwned, fmt::format("the account does not own {}", type));
        int* count = context.account.relics.edit().find(rules::relicKey(type, hero->phase - 1));
        if (!count) throw Refusal(ErrorCode::NotAllowed, fmt::format("no relics are kept for {}", type));
        *count += static_cast<int>(amount);
        item = Record{{"HeroType", type}, {"Item", Record{{"Amount", static_cast<int>(amount)}}}};
    } else {
        if (resource == "Mana") profile.mana += amount;
        if (resource == "Dust") profile.dust += amount;
        // Gold arrives with the game's next state report.
        item = Record{{"Amount", rules::numberText(amount)}};
    }
    context.account.shop.edit().quotes.erase(resource);
    return Record{{"Response", Record{{"Exchange", Record{{resource, std::move(item)}}}}}};
}

} // namespace server::handlers
