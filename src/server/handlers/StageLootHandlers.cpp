#include "Handlers.h"

#include "LootAmounts.h"
#include "Refusal.h"
#include "Rulebook.h"

#include "DropCredit.h"
#include "HeroKinds.h"
#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

namespace server::handlers {

namespace {

// How long after a timed ad offer's end a boosted drop still counts as made during it.
constexpr std::int64_t adRunGraceMs = 10'000;
// The instant ad rewards kept payable at once; older ones lapse.
constexpr std::size_t issuedAdsKept = 8;

struct TutorialDrop
{
    std::string_view attribute;
    int stage;
    TutorialCase forced;
};

// Every tenth stage is a boss's.
constexpr int bossEvery = 10;

// The three steps of the tutorial that ask for a drop of their own, each on its stage.
constexpr std::array<TutorialDrop, 3> tutorialDrops = {{
    {"TutorialChest", LootRoller::firstChestStage, TutorialCase::Chest},
    {"TutorialRune", LootRoller::firstRuneStage, TutorialCase::Rune},
    {"TutorialRelics", LootRoller::firstArthurRelicsStage, TutorialCase::Relics},
}};

// The runes lesson's rune, while its lesson has not come to its identify.
bool isLessonRune(const RuneRecord& rune)
{
    return rune.body.value("Tutorial", false);
}

bool holdsLessonRune(const Account& account)
{
    return account.runes->holdsLessonRune();
}

bool alreadyDropped(const Account& account, TutorialCase forced)
{
    const TutorialDrops& done = account.profile->tutorialDrops;
    switch (forced) {
    case TutorialCase::Chest:
        return done.chest;
    case TutorialCase::Rune:
        // A lesson left before its end starts again at its drop: the rune it never finished is given
        // anew, and the old one goes when the new one is merged.
        return done.rune && !holdsLessonRune(account);
    case TutorialCase::Relics:
        return done.relics;
    case TutorialCase::None:
        break;
    }
    return false;
}

// The lesson's rune and relics go with every boss stage from their first on, so that a player who
// passed that stage before the lesson came still meets them; the chests belong to their one stage.
bool dropStage(const TutorialDrop& drop, int stage)
{
    if (drop.forced != TutorialCase::Chest) return stage >= drop.stage && stage % bossEvery == 0;
    return stage == drop.stage;
}

TutorialCase requestedTutorialDrop(const EventContext& context, int stage)
{
    TutorialCase forced = TutorialCase::None;
    for (const TutorialDrop& drop : tutorialDrops) {
        if (!context.has(drop.attribute)) continue;
        if (forced != TutorialCase::None)
            throw Refusal(ErrorCode::BadTutorialCase, "a stage asks for one tutorial drop at most");
        if (!dropStage(drop, stage))
            throw Refusal(ErrorCode::BadTutorialCase,
                          fmt::format("{} belongs to stage {}, not {}", drop.attribute, drop.stage, stage));
        forced = drop.forced;
    }
    // A drop that was merged already is not forced again: the request, retried until it succeeds,
    // gets an ordinary bundle.
    return alreadyDropped(context.account, forced) ? TutorialCase::None : forced;
}

// Merlin's perk on mana drops: his sixth node, right side.
constexpr int manaDropPerkNode = 5;
constexpr int manaDropPerkSide = 1;

// The battle's mana-drop multiplier without any ad offer, a 32-bit float as the game holds it:
// Merlin's mana perk is all that changes it. The dust and gem drops and the boss-stage forms of all
// three have nothing that changes them, so they stay 1.
float knownManaDrop(const EventContext& context)
{
    const HeroRecord* merlin = context.account.hero("Merlin");
    if (!merlin) return 1;
    const int points = merlin->perks[static_cast<std::size_t>(manaDropPerkNode)].right;
    if (points <= 0) return 1;
    return 1.0f * context.rules.heroes.perkValue("Merlin", manaDropPerkNode, manaDropPerkSide, points);
}

// The factors the battle multiplies a drop by that the server can know of. An ordinary mana drop
// comes with the game's whole multiplier as "Boost" (the bought coefficient times the mana-drop
// modifier, one 32-bit product); a boss stage's comes without, and is paid by the bought coefficient
// alone, since its own modifier is always 1. While the mana-drops offer the game took last runs, the
// claim is paid up to that offer's multiplier on top of what the server knows of. A drop made in the
// offer's last moments reaches the server a little later, through the request queue, so the run is
// given a short grace. A claim outside it (the offer was taken while the game was offline, or has
// ended) is paid at what the server knows of.
rules::DropFactors knownDropFactors(EventContext& context, std::optional<double> claimedBoost)
{
    rules::DropFactors factors;
    const auto coef = static_cast<float>(context.account.shop->manaCoef);
    if (!claimedBoost) {
        factors.manaCoef = static_cast<double>(coef);
        return factors;
    }
    const float manaDrop = knownManaDrop(context);
    factors.mana = static_cast<double>(coef * manaDrop);
    const Record& taken = context.account.bundles->takenAd;
    if (taken.is_null() || taken["Offer"]["Label"] != LootRoller::manaDropsLabel) return factors;
    const std::int64_t endsMs = taken["AtMs"].get<std::int64_t>() +
                                taken["Offer"]["Duration"].get<std::int64_t>() * 1000 + adRunGraceMs;
    if (context.now() > endsMs) return factors;
    // The game's modifier holds the offer's factor beside the perk's, and its coefficient multiplies
    // the two: the same products in the same order.
    const auto offer = static_cast<float>(taken["Offer"]["Multiplier"].get<double>());
    factors.mana = std::min(*claimedBoost, static_cast<double>(coef * (manaDrop * offer)));
    return factors;
}

double offeredAmount(const Record& item)
{
    auto amount = rules::parseNumberText(item.at("Amount").get<std::string>());
    if (!amount) throw std::logic_error("an offered amount is not a number");
    return *amount;
}

// Kinds the game always reads from a bundle stay in it, paid down to zero, so that asking for the
// same bundle again still decodes; the others leave it.
void spend(LootBundle& bundle, const std::string& kind, bool goblin)
{
    bool alwaysRead = kind == "Mana" || kind == "Dust" || kind == "Gems" ||
                      (goblin && (kind == "Crystals" || kind == "Relics"));
    if (!alwaysRead) {
        bundle.offer.erase(kind);
        return;
    }
    Record& item = bundle.offer[kind];
    if (item.contains("Item"))
        item["Item"]["Amount"] = 0;
    else
        item["Amount"] = "0";
}

void payCrystals(Account& account, const Record& item)
{
    auto rarity = rules::rarityFromWord(item.at("Item").at("Rarity").get<std::string>());
    auto& counts = account.crystals.edit().counts[item.at("Type").get<std::string>()];
    int& count = counts[static_cast<std::size_t>(rarity.value_or(rules::Rarity::Common))];
    count = addSaturated(count, item.at("Item").at("Amount").get<int>());
}

void payStageRelics(Account& account, const Record& item)
{
    const HeroRecord* hero = account.hero(item.at("HeroType").get<std::string>());
    // Relics of a hero swapped out since the offer have nobody to go to.
    if (!hero) return;
    int* count = account.relics.edit().find(rules::relicKey(hero->name(), hero->phase - 1));
    if (count) *count = addSaturated(*count, item.at("Item").at("Amount").get<int>());
}

Record payRunes(EventContext& context, LootBundle& bundle)
{
    Record ids = Record::array();
    const Record& runes = bundle.offer["Rune"];
    if (bundle.forced == TutorialCase::Rune) {
        std::vector<std::string> unfinished;
        for (const auto& r : context.account.runes->runes)
            if (isLessonRune(*r)) unfinished.push_back(r->id);
        for (const std::string& id : unfinished)
            context.account.removeRune(id);
    }
    for (std::size_t i = 0; i < runes.size() && i < bundle.runeIds.size(); ++i) {
        RuneRecord rune;
        rune.id = bundle.runeIds[i];
        rune.serial = context.nextSerial();
        for (const auto& [key, value] : runes[i].items())
            if (key != "Id") rune.body[key] = value;
        context.account.putRune(std::move(rune));
        ids.push_back(Record{{"$oid", bundle.runeIds[i]}});
    }
    bundle.runeIds.clear();
    return ids;
}

// Chests go into free owned slots, lowest first, in the order the bundle offered them; one that finds
// no free slot is not kept.
Record payChests(EventContext& context, const LootBundle& bundle)
{
    Record ids = Record::array();
    auto& chests = context.account.chests.edit().chests;
    for (const Record& offered : bundle.offer["Chest"]) {
        const std::optional<int> slot = freeChestSlot(context.account);
        if (!slot) break;
        ChestRecord chest = context.rules.chests.fromOffer(offered);
        chest.slot = *slot;
        // The lesson unlocks its own chest, the first of its bundle, for free.
        chest.tutorial = bundle.forced == TutorialCase::Chest && ids.empty();
        chests.push_back(chest);
        Record id{{"Id", *slot}};
        if (chest.tutorial) id["Tutorial"] = true;
        ids.push_back(std::move(id));
    }
    return ids;
}

void markTutorialDrop(Account& account, TutorialCase forced)
{
    TutorialDrops& done = account.profile.edit().tutorialDrops;
    if (forced == TutorialCase::Chest) done.chest = true;
    if (forced == TutorialCase::Rune) done.rune = true;
    if (forced == TutorialCase::Relics) done.relics = true;
}

TutorialCase caseOfKind(const std::string& kind)
{
    if (kind == "Chest") return TutorialCase::Chest;
    if (kind == "Rune") return TutorialCase::Rune;
    if (kind == "Relics") return TutorialCase::Relics;
    return TutorialCase::None;
}

// Merging is the game telling the server that a kind it offered has dropped. A kind that is stale
// (another bundle since, merged already, never offered) succeeds and pays nothing: the game has
// shown the drop already, and a refused blocking merge would only show the no-connection popup.
Record merge(EventContext& context, bool goblin)
{
    const std::string& kind = context.text("Loot");
    if (context.has("Boost") && kind != "Mana")
        throw Refusal(ErrorCode::BoostNotAllowed, fmt::format("only mana drops are boosted, not {}", kind));

    Record answer = Record::object();
    if (kind == "Rune") answer["RuneIds"] = Record::array();
    if (kind == "Chest") answer["ChestIds"] = Record::array();

    const std::optional<LootBundle>& current =
        goblin ? context.account.bundles->goblin : context.account.bundles->stage;
    if (!current || !current->offer.contains(kind)) return answer;

    Account& account = context.account;
    LootBundle bundle = *current;
    const Record& item = bundle.offer[kind];
    rules::DropFactors factors = knownDropFactors(
        context, context.has("Boost") ? std::optional<double>(context.numberText("Boost")) : std::nullopt);
    if (kind == "Mana") {
        double mana = rules::creditedMana(offeredAmount(item), factors);
        Profile& profile = account.profile.edit();
        profile.mana += mana;
        profile.collectedMana += mana;
    } else if (kind == "Dust") {
        account.profile.edit().dust += rules::creditedDust(offeredAmount(item), factors);
    } else if (kind == "Gems") {
        Profile& profile = account.profile.edit();
        int gems = rules::creditedGems(static_cast<float>(offeredAmount(item)), factors);
        profile.gems = addSaturated(profile.gems, std::max(0, gems), context.rules.limits.gems);
    } else if (kind == "Crystals") {
        payCrystals(account, item);
    } else if (kind == "Relics") {
        payStageRelics(account, item);
    } else if (kind == "Rune") {
        answer["RuneIds"] = payRunes(context, bundle);
    } else if (kind == "Chest") {
        answer["ChestIds"] = payChests(context, bundle);
        if (answer["ChestIds"].empty()) bundle.forced = TutorialCase::None;
    } else if (kind == "Ad") {
        account.bundles.edit().takenAd = Record{{"Offer", item}, {"AtMs", context.now()}};
    }
    if (bundle.forced != TutorialCase::None && bundle.forced == caseOfKind(kind))
        markTutorialDrop(account, bundle.forced);

    spend(bundle, kind, goblin);
    auto& bundles = account.bundles.edit();
    (goblin ? bundles.goblin : bundles.stage) = std::move(bundle);
    return answer;
}

// An instant ad reward of a new bundle is kept apart from the bundle, so that the reward can be paid
// once, whatever stage the game is on by the time the player has watched the video for it.
void issueAdReward(Account& account)
{
    const LootBundle& bundle = *account.bundles->stage;
    if (!bundle.offer.contains("Ad")) return;
    const Record& reward = bundle.offer["Ad"]["Reward"];
    if (reward.empty()) return;
    Record& issued = account.bundles.edit().issuedAds;
    issued.push_back(Record{{"Serial", bundle.serial}, {"Reward", reward}});
    while (issued.size() > issuedAdsKept)
        issued.erase(issued.begin());
}

// The rank-up lesson's relics pay for the hero's next star with what he holds, whatever stars he
// gathered before the lesson came; the table's amount is the least they give.
void fitLessonRelics(EventContext& context, LootBundle& bundle)
{
    if (bundle.forced != TutorialCase::Relics || !bundle.offer.contains("Relics")) return;
    Record& offer = bundle.offer["Relics"];
    const HeroRecord* hero = context.account.hero(offer.at("HeroType").get<std::string>());
    if (!hero) return;
    const std::optional<RankUpPrice> price = context.rules.heroes.rankUpPrice(*hero);
    if (!price) return;
    const auto& counts = context.account.relics->counts;
    auto held = std::ranges::find(counts, price->relicKey, &std::pair<std::string, int>::first);
    Record& amount = offer["Item"]["Amount"];
    amount = std::max(amount.get<int>(), price->relics - (held == counts.end() ? 0 : held->second));
}

} // namespace

// The stage's loot. Asking again for the stage of the bundle on offer gets that bundle with what is
// left of it, so neither a restart nor a repeated request rolls the stage again.
Record getEnemyStageLoot(EventContext& context)
{
    int stage = context.integer("Stage");
    TutorialCase forced = requestedTutorialDrop(context, stage);
    const LootRoller& loot = context.rules.loot;
    const std::optional<LootBundle>& current = context.account.bundles->stage;
    if (current && current->stage == stage) {
        // A boss that holds the party back is asked for again and again; a star bought meanwhile
        // (with gems, at the wall) raises what the lesson's relics must pay, so they are fitted anew.
        const bool refit = forced == TutorialCase::Relics && current->forced == forced;
        // The lesson's rune was merged and its lesson left since: the same boss gives it again.
        const bool runeAgain = forced == TutorialCase::Rune && !current->offer.contains("Rune");
        if (forced != TutorialCase::None && (current->forced != forced || refit || runeAgain)) {
            LootBundle bundle = *current;
            if (!refit) loot.addForced(bundle, context.account, context.chance(), forced);
            fitLessonRelics(context, bundle);
            context.account.bundles.edit().stage = std::move(bundle);
        }
    } else {
        LootBundle bundle =
            loot.rollStage(context.account, context.chance(), stage, forced, context.nextSerial());
        fitLessonRelics(context, bundle);
        context.account.bundles.edit().stage = std::move(bundle);
        issueAdReward(context.account);
    }
    return Record{{"EnemyStageLoot", context.account.bundles->stage->offer}};
}

// A loot goblin's bundle, rolled once beside each stage bundle.
Record getGoblinStageLoot(EventContext& context)
{
    int stage = context.integer("Stage");
    const LootBundles& bundles = *context.account.bundles;
    std::uint64_t stageSerial = bundles.stage ? bundles.stage->serial : 0;
    bool same =
        bundles.goblin && bundles.goblin->stage == stage && bundles.goblin->stageSerial == stageSerial;
    if (!same)
        context.account.bundles.edit().goblin = context.rules.loot.rollGoblin(
            context.account, context.chance(), stage, stageSerial, context.nextSerial());
    return Record{{"GoblinStageLoot", context.account.bundles->goblin->offer}};
}

Record mergeEnemyDropLoot(EventContext& context)
{
    return merge(context, false);
}

Record mergeGoblinDropLoot(EventContext& context)
{
    return merge(context, true);
}

} // namespace server::handlers
