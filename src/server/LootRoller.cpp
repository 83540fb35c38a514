/*
 * Rolls the loot offered for a stage or a goblin into a LootBundle, from weights, chances and
 * ranges read once from the tables. rollStage and rollGoblin first settle the loot stage, which
 * the amounts grow with, then let the add methods each write one kind into the bundle's offer.
 * Nothing is paid here: the account is only read, and chests offered by a live bundle count as
 * slots taken. All draws come from the one Chance passed in, so the order of the steps is part of
 * the outcome.
 */
#include "LootRoller.h"

#include "Chance.h"
#include "ChestRules.h"
#include "RuneForge.h"
#include "ServerTables.h"

#include "Crystals.h"
#include "HeroKinds.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace server {

namespace {

constexpr int arthur = 1;
constexpr std::size_t runeIdDigits = 24;
constexpr std::string_view adPrefix = "ad.offer.";
constexpr std::string_view noScope = "none";
constexpr std::string_view instantType = "Instant";

// The cells of an ad offer's row, after its key.
namespace AdColumn {
constexpr std::size_t label = 1, type = 2, scope = 3, multiplier = 4, duration = 5, rarity = 6, weight = 7;
}

// Writes the amount as text, in the wire's number form, whereas itemRecord below leaves it a JSON
// number; readers must treat the two differently.
Record amountRecord(double amount)
{
    return Record{{"Amount", rules::numberText(amount)}};
}

Record itemRecord(rules::Rarity rarity, int amount)
{
    return Record{{"Rarity", rules::rarityWord(rarity)}, {"Amount", amount}};
}

// Throws for an unknown word instead of falling back, so a misspelt rarity in the tables stops the
// constructor.
rules::Rarity rarityNamed(const std::string& word)
{
    auto rarity = rules::rarityFromWord(word);
    if (!rarity) throw std::invalid_argument(fmt::format("the loot table names no rarity: {}", word));
    return *rarity;
}

int chestsOffered(const std::optional<LootBundle>& bundle)
{
    // The key is tested first because a const JSON record must not be indexed with a key it does
    // not have.
    if (!bundle || !bundle->offer.contains("Chest")) return 0;
    return static_cast<int>(bundle->offer["Chest"].size());
}

} // namespace

LootRoller::LootRoller(const ServerTables& tables, const ChestRules& chests, const RuneForge& runes)
    : chests_(chests), runes_(runes), essentials_(tables), lead_(tables.integer("loot.stage.lead")),
      manaBase_(tables.number("loot.mana", 1)), manaGrowth_(tables.number("loot.mana", 2)),
      dustBase_(tables.number("loot.dust", 1)),
      dustGrowth_(tables.number("loot.dust", 2)), gems_{tables.integer("loot.gems", 1),
                                                        tables.integer("loot.gems", 2)},
      crystals_{tables.integer("loot.crystals", 1), tables.integer("loot.crystals", 2)},
      relics_{tables.integer("loot.relics", 1), tables.integer("loot.relics", 2)},
      goblinGems_{tables.integer("loot.goblin.gems", 1), tables.integer("loot.goblin.gems", 2)},
      goblinCrystals_{tables.integer("loot.goblin.crystals", 1), tables.integer("loot.goblin.crystals", 2)},
      goblinRelics_{tables.integer("loot.goblin.relics", 1), tables.integer("loot.goblin.relics", 2)},
      crystalsChance_(tables.number("loot.crystals.chance")),
      relicsChance_(tables.number("loot.relics.chance")), runeChance_(tables.number("loot.rune.chance")),
      chestChance_(tables.number("loot.chest.chance")), adChance_(tables.number("loot.ad.chance")),
      goblinFactor_(tables.number("loot.goblin.factor")),
      goblinRuneChance_(tables.number("loot.goblin.rune.chance")),
      goblinChestChance_(tables.number("loot.goblin.chest.chance")),
      rarityWeights_(tables.numbers("loot.rarity.weights")),
      tutorialChestRarity_(rarityNamed(tables.text("loot.tutorial.chest.rarity"))),
      tutorialRuneRarity_(rarityNamed(tables.text("loot.tutorial.rune.rarity"))),
      tutorialRelics_(tables.integer("loot.tutorial.relics")), adGoldFactor_(tables.number("ad.reward.gold")),
      adManaFactor_(tables.number("ad.reward.mana")), adGems_{tables.integer("ad.reward.gems", 1),
                                                              tables.integer("ad.reward.gems", 2)},
      adRelics_{tables.integer("ad.reward.relics", 1), tables.integer("ad.reward.relics", 2)}
{
    // rarity() casts the index drawn from these weights straight to a Rarity, so their number must
    // match the enum.
    if (rarityWeights_.size() != rules::rarityCount)
        throw std::invalid_argument("loot.rarity.weights needs one weight per rarity");
    for (double stage : tables.numbers("loot.ad.stages"))
        adStages_.push_back(static_cast<int>(stage));
    for (const rules::Row* row : tables.rowsStartingWith(adPrefix)) {
        const std::string& key = row->front();
        AdOffer offer{tables.text(key, AdColumn::label),        tables.text(key, AdColumn::type),
                      tables.text(key, AdColumn::scope),        tables.text(key, AdColumn::rarity),
                      tables.number(key, AdColumn::multiplier), tables.integer(key, AdColumn::duration),
                      tables.number(key, AdColumn::weight)};
        // The table writes a word where an offer has no scope, while the offer itself carries
        // empty text.
        if (offer.scope == noScope) offer.scope.clear();
        // Called only for its exception: the word is checked here and kept as text.
        rarityNamed(offer.rarity);
        // Remembers the strongest mana boost that the ads can offer, over all rows with that
        // label.
        if (offer.label == LootRoller::manaDropsLabel)
            maxManaBoost_ = std::max(maxManaBoost_, offer.multiplier);
        adOffers_.push_back(std::move(offer));
    }
    // addAd always picks an offer, so it needs at least one.
    if (adOffers_.empty()) throw std::invalid_argument("the ads table offers nothing");
}

// Caps the stage asked for at a fixed lead over the furthest stage reached: with 30 reached and a
// lead of 5, asking for 50 gives the loot of 35. The result is at least 1, which keeps the
// exponent in growing from going below 0.
int LootRoller::lootStage(const Account& account, int stage) const
{
    int reached = std::max(account.profile->stage, account.profile->highestStage);
    return std::max(1, std::min(stage, reached + lead_));
}

// Stage 1 gives the base itself. With base 10 and growth 1.5, stage 3 gives 10 * 2.25 = 22.5,
// rounded to 23. The result is never less than 1.
double LootRoller::growing(double base, double growth, int stage) const
{
    return std::max(1.0, std::round(base * std::pow(growth, stage - 1)));
}

rules::Rarity LootRoller::rarity(Chance& chance) const
{
    return static_cast<rules::Rarity>(chance.weighted(rarityWeights_));
}

// The locksmith's bonus is a share of the base: a base of 0.2 with a bonus of 0.5 gives 0.3.
double LootRoller::chestChance(const Account& account, double base) const
{
    return base * (1 + essentials_.locksmithDropBonus(account.profile->locksmithLevel));
}

// With 4 slots, 2 chests held and 1 offered by the goblin, 1 is free. The result can fall below 0,
// so callers compare it with 0 instead of testing for equality. The bundle about to be replaced
// must be cleared from the account first, or its chests count as well.
int LootRoller::freeChestSlots(const Account& account) const
{
    // Chests already offered by the other live bundle will want a slot too.
    int taken = static_cast<int>(account.chests->chests.size()) + chestsOffered(account.bundles->goblin) +
                chestsOffered(account.bundles->stage);
    return account.slots->chests - taken;
}

// Leaves Arthur out while the tutorial holds his relics back at this loot stage. The list may come
// out empty, so callers test it before drawing an index.
std::vector<int> LootRoller::relicHeroes(const Account& account, int lootStage) const
{
    std::vector<int> heroes;
    for (const HeroRecord& hero : *account.heroes) {
        bool arthurHeld = hero.type == arthur && account.profile->tutorialDrops.holdsArthurRelics(lootStage);
        if (!arthurHeld) heroes.push_back(hero.type);
    }
    return heroes;
}

// The factor is applied after growing has rounded, so the product may have a fraction. Gems do not
// grow with the stage: they come from the range alone.
void LootRoller::addAmounts(LootBundle& bundle, Chance& chance, double factor, Range gems) const
{
    bundle.offer["Mana"] = amountRecord(growing(manaBase_, manaGrowth_, bundle.lootStage) * factor);
    bundle.offer["Dust"] = amountRecord(growing(dustBase_, dustGrowth_, bundle.lootStage) * factor);
    bundle.offer["Gems"] = amountRecord(chance.between(gems.low, gems.high));
}

void LootRoller::addCrystals(LootBundle& bundle, Chance& chance, Range amount) const
{
    // Rarity, kind and amount are drawn in this order; another order would give other loot from
    // the same chance state.
    rules::Rarity r = rarity(chance);
    const auto& ids = rules::crystalIds();
    std::string_view id = ids[static_cast<std::size_t>(chance.between(0, rules::crystalKindCount - 1))];
    bundle.offer["Crystals"] = Record{{"Rarity", rules::rarityWord(r)},
                                      {"Type", id},
                                      {"Item", itemRecord(r, chance.between(amount.low, amount.high))}};
}

void LootRoller::addRelics(LootBundle& bundle, const Account& account, Chance& chance, Range amount) const
{
    std::vector<int> heroes = relicHeroes(account, bundle.lootStage);
    // With no hero to receive them the bundle simply has no relics, and nothing is drawn.
    if (heroes.empty()) return;
    int hero = heroes[static_cast<std::size_t>(chance.between(0, static_cast<int>(heroes.size()) - 1))];
    rules::Rarity r = rarity(chance);
    bundle.offer["Relics"] = Record{{"Rarity", rules::rarityWord(r)},
                                    {"HeroType", rules::heroName(hero)},
                                    {"Item", itemRecord(r, chance.between(amount.low, amount.high))}};
}

// Replaces any rune already in the bundle together with its id, so the offer and runeIds stay in
// step at one rune each.
void LootRoller::addRune(LootBundle& bundle, Chance& chance, std::optional<rules::Rarity> rarity,
                         bool tutorial) const
{
    Record rune = Record::object();
    // The rune's id is the server's to give, once the rune is merged into the account.
    rune["Id"] = "";
    Record made = tutorial ? runes_.makeTutorial(chance) : runes_.make(chance, rarity);
    for (const auto& [key, value] : made.items())
        rune[key] = value;
    bundle.offer["Rune"] = Record::array({rune});
    // The real id is kept beside the offer, not in it.
    bundle.runeIds = {chance.hexId(runeIdDigits)};
}

void LootRoller::addChest(LootBundle& bundle, rules::Rarity rarity) const
{
    bundle.offer["Chest"] = Record::array({chests_.record(chests_.make(bundle.lootStage, rarity), 0)});
}

void LootRoller::addAd(LootBundle& bundle, const Account& account, Chance& chance) const
{
    // Built in the order of adOffers_, so the index drawn from the weights is also the index of
    // the offer.
    std::vector<double> weights;
    for (const AdOffer& offer : adOffers_)
        weights.push_back(offer.weight);
    const AdOffer& offer = adOffers_[chance.weighted(weights)];

    // Gold and mana rewards are both multiples of the stage's mana amount: at 200 mana, a gold
    // factor of 3 pays 600 gold.
    double mana = growing(manaBase_, manaGrowth_, bundle.lootStage);
    Record reward = Record::object();
    // Only an instant offer pays a reward of its own; for the other types the reward goes out as
    // an empty object, next to the multiplier and duration.
    if (offer.type == instantType) {
        if (offer.label == "Gold") reward["Gold"] = amountRecord(mana * adGoldFactor_);
        if (offer.label == "Mana") reward["Mana"] = amountRecord(mana * adManaFactor_);
        if (offer.label == "Gems") reward["Gems"] = amountRecord(chance.between(adGems_.low, adGems_.high));
        if (offer.label == "Relics") {
            std::vector<int> heroes = relicHeroes(account, bundle.lootStage);
            // Without a hero to receive relics, the offer still goes out, with an empty reward.
            if (!heroes.empty()) {
                int hero =
                    heroes[static_cast<std::size_t>(chance.between(0, static_cast<int>(heroes.size()) - 1))];
                reward["Relics"] =
                    Record{{"HeroType", rules::heroName(hero)},
                           {"Item", itemRecord(rules::Rarity::Common,
                                               chance.between(adRelics_.low, adRelics_.high))}};
            }
        }
    }
    bundle.offer["Ad"] = Record{{"Multiplier", offer.multiplier}, {"Label", offer.label},
                                {"Scope", offer.scope},           {"Type", offer.type},
                                {"Rarity", offer.rarity},         {"Duration", offer.duration},
                                {"Reward", std::move(reward)}};
}

// Chance drops come first and the forced one last, because addForced has to see which chests are
// already offered. The order of the calls also fixes the order of the draws.
LootBundle LootRoller::rollStage(const Account& account, Chance& chance, int stage, TutorialCase forced,
                                 std::uint64_t serial) const
{
    const TutorialDrops& done = account.profile->tutorialDrops;
    LootBundle bundle;
    bundle.serial = serial;
    bundle.stage = stage;
    bundle.lootStage = lootStage(account, stage);
    addAmounts(bundle, chance, 1, gems_);
    if (chance.chance(crystalsChance_)) addCrystals(bundle, chance, crystals_);
    if (chance.chance(relicsChance_)) addRelics(bundle, account, chance, relics_);
    // A listed stage always carries an ad, and the ad chance is then not rolled.
    if (std::ranges::find(adStages_, stage) != adStages_.end() || chance.chance(adChance_))
        addAd(bundle, account, chance);
    // Random runes begin at firstRuneStage, or earlier once the rune lesson is done. The roll
    // stands before the last two tests, so it is spent even when the forced lesson or a lesson
    // rune still held rules the rune out.
    if ((done.rune || bundle.lootStage >= firstRuneStage) && chance.chance(runeChance_) &&
        forced != TutorialCase::Rune && !account.runes->holdsLessonRune())
        addRune(bundle, chance, std::nullopt);
    // The stage bundle being replaced no longer holds slots; the goblin's still does.
    Account rest = account;
    rest.bundles.edit().stage.reset();
    // Free slots are tested before the roll, so a full account spends no chance on a chest.
    if ((done.chest || bundle.lootStage >= firstChestStage) && freeChestSlots(rest) > 0 &&
        chance.chance(chestChance(account, chestChance_)))
        addChest(bundle, rarity(chance));
    addForced(bundle, rest, chance, forced);
    return bundle;
}

// Unlike a stage, a goblin gives crystals and relics without a roll for whether they appear,
// scales mana and dust by its own factor, and has neither an ad nor a forced tutorial drop.
// stageSerial records the stage bundle it belongs to.
LootBundle LootRoller::rollGoblin(const Account& account, Chance& chance, int stage,
                                  std::uint64_t stageSerial, std::uint64_t serial) const
{
    const TutorialDrops& done = account.profile->tutorialDrops;
    LootBundle bundle;
    bundle.serial = serial;
    bundle.stageSerial = stageSerial;
    bundle.stage = stage;
    bundle.lootStage = lootStage(account, stage);
    addAmounts(bundle, chance, goblinFactor_, goblinGems_);
    addCrystals(bundle, chance, goblinCrystals_);
    addRelics(bundle, account, chance, goblinRelics_);
    if ((done.rune || bundle.lootStage >= firstRuneStage) && chance.chance(goblinRuneChance_) &&
        !account.runes->holdsLessonRune())
        addRune(bundle, chance, std::nullopt);
    Account rest = account;
    // The reverse of rollStage: the old goblin bundle gives up its slots, and the chests of the
    // stage bundle still count.
    rest.bundles.edit().goblin.reset();
    if ((done.chest || bundle.lootStage >= firstChestStage) && freeChestSlots(rest) > 0 &&
        chance.chance(chestChance(account, goblinChestChance_)))
        addChest(bundle, rarity(chance));
    return bundle;
}

// The chest lesson's two chests: the one it opens and the one it sets unlocking.
constexpr int lessonChests = 2;

// Puts the tutorial's drop into a bundle that already holds its chance drops, and marks it in
// bundle.forced. The account passed in must no longer hold the stage bundle being replaced.
void LootRoller::addForced(LootBundle& bundle, const Account& account, Chance& chance,
                           TutorialCase forced) const
{
    switch (forced) {
    case TutorialCase::None:
        return;
    case TutorialCase::Chest: {
        // The lesson opens one chest and sets the other unlocking: two, as far as the slots go.
        const int free = freeChestSlots(account);
        // Leaves before the key is touched, since indexing the offer below would create a "Chest"
        // entry.
        if (free <= 0) break;
        Record& chests = bundle.offer["Chest"];
        if (!chests.is_array()) chests = Record::array();
        // A chest that dropped by chance counts towards the two and keeps its own rarity: with one
        // there and three slots free, one is added; with only one slot free, none.
        while (static_cast<int>(chests.size()) < std::min(lessonChests, free))
            chests.push_back(chests_.record(chests_.make(bundle.lootStage, tutorialChestRarity_), 0));
        bundle.forced = forced;
        return;
    }
    case TutorialCase::Rune:
        // The lesson's own rune takes the place of any rune the stage offered by chance.
        addRune(bundle, chance, tutorialRuneRarity_, true);
        bundle.forced = forced;
        return;
    case TutorialCase::Relics: {
        // The rank-up lesson spends Arthur's relics; his slot's other hero stands in if he was swapped out.
        int hero = 0;
        // Takes the first hero with a type other than 0, and changes to Arthur if he turns up
        // later: types 4, 1, 7 give 4, then 1, and stay at 1.
        for (const HeroRecord& h : *account.heroes)
            if (h.type != 0 && (hero == 0 || h.type == arthur)) hero = h.type;
        // Overwrites relics that dropped by chance, so the lesson's amount is exact and not added
        // to them.
        bundle.offer["Relics"] = Record{{"Rarity", rules::rarityWord(rules::Rarity::Common)},
                                        {"HeroType", rules::heroName(hero)},
                                        {"Item", itemRecord(rules::Rarity::Common, tutorialRelics_)}};
        bundle.forced = forced;
        return;
    }
    }
    // The bundle already holds the kind: merging it is the forced drop.
    if (bundle.offer.contains(forced == TutorialCase::Chest ? "Chest" : "Rune")) bundle.forced = forced;
}

} // namespace server
