#include "Handlers.h"

#include "LootAmounts.h"
#include "Refusal.h"
#include "Rulebook.h"

#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace server::handlers {

namespace {

constexpr const char* ratingGiftKey = "rate.gift.gems";

std::optional<double> rewardAmount(const Record& item)
{
    const Record* amount = nullptr;
    if (item.contains("Item") && item["Item"].is_object() && item["Item"].contains("Amount"))
        amount = &item["Item"]["Amount"];
    else if (item.contains("Amount"))
        amount = &item["Amount"];
    if (!amount) return std::nullopt;
    if (amount->is_number()) return amount->get<double>();
    if (amount->is_string()) return rules::parseNumberText(amount->get<std::string>());
    return std::nullopt;
}

// Whether the reward the game merges is the one offered: the same kind, amount and hero. Amounts are
// compared as numbers, since the game may write "250" where the offer said 250.
bool sameReward(const Record& offered, const Record& merged)
{
    if (!merged.is_object() || merged.size() != 1 || offered.size() != 1) return false;
    const std::string& kind = merged.begin().key();
    const Record& item = merged.begin().value();
    if (!offered.contains(kind) || !item.is_object()) return false;
    const Record& expected = offered[kind];
    if (expected.contains("HeroType") && item.value("HeroType", Record()) != expected["HeroType"])
        return false;
    auto have = rewardAmount(item);
    auto want = rewardAmount(expected);
    return have && want && *have == *want;
}

// Relics go to the hero's tier of now; a hero no longer on the roster takes them as bronze, as the
// game credits them.
void payAdRelics(Account& account, const Record& item)
{
    const std::string& heroName = item.at("HeroType").get<std::string>();
    const HeroRecord* hero = account.hero(heroName);
    int tier = hero ? hero->phase - 1 : 0;
    if (int* count = account.relics.edit().find(rules::relicKey(heroName, tier)))
        *count = addSaturated(*count, static_cast<long long>(*rewardAmount(item)));
}

void pay(EventContext& context, const std::string& kind, const Record& item)
{
    Profile& profile = context.account.profile.edit();
    double amount = *rewardAmount(item);
    // Gold is the game's to report, with the next state report.
    if (kind == "Gold") return;
    if (kind == "Mana") {
        profile.mana += amount;
        profile.collectedMana += amount;
    } else if (kind == "Gems") {
        profile.gems = addSaturated(profile.gems, static_cast<long long>(amount), context.rules.limits.gems);
    } else if (kind == "Relics") {
        payAdRelics(context.account, item);
    }
}

} // namespace

// The instant reward of an ad offer, once the player has watched the video or paid for it. It pays
// what the server offered, once, whatever the game says it is worth.
Record mergeAdReward(EventContext& context)
{
    const Record& merged = context.record("Reward");
    Record& issued = context.account.bundles.edit().issuedAds;
    // The newest match first: two offers of the same reward are paid one at a time either way.
    auto offer = std::find_if(issued.rbegin(), issued.rend(),
                              [&](const Record& entry) { return sameReward(entry["Reward"], merged); });
    if (offer == issued.rend())
        throw Refusal(ErrorCode::AdNotOffered, fmt::format("no ad offered the reward {}", merged.dump()));
    const Record& reward = (*offer)["Reward"];
    pay(context, reward.begin().key(), reward.begin().value());
    issued.erase(std::next(offer).base());
    return Record::object();
}

// The gems given once to a player who says they like the game.
Record giveStuff(EventContext& context)
{
    const int gift = context.rules.tables.integer(ratingGiftKey);
    if (context.text("Loot") != "Gems")
        throw Refusal(ErrorCode::NotAllowed, fmt::format("the gift is gems, not {}", context.text("Loot")));
    if (context.numberText("Amount") != gift)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("the gift is {} gems", gift));
    Profile& profile = context.account.profile.edit();
    if (profile.ratingGiftPaid) throw Refusal(ErrorCode::AlreadyCollected, "the gift was given already");
    profile.ratingGiftPaid = true;
    profile.gems = addSaturated(profile.gems, gift, context.rules.limits.gems);
    return Record::object();
}

} // namespace server::handlers
