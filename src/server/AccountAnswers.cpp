/*
 * Turns the sections of an account into JSON records without changing the account. The download is
 * assembled from small helpers for heroes, journeys, runes and the eclipse, and the comparison
 * view has helpers of its own that sort and reduce the same sections. Both share essentialsAnswer,
 * so the two levels there cannot drift apart. Stored end times are absolute milliseconds; they
 * become whole seconds left, measured from the nowMs the caller passes in.
 */
#include "AccountAnswers.h"

#include "ChestRules.h"
#include "ServerClock.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server {

namespace {

// Every skill but the active one reports a countdown of 1, as the game's own snapshot does.
constexpr int idleCountdown = 1;
constexpr double msPerSecond = 1000;

// Charges are interchangeable, so the flags fill from the front: 3 slots with 2 charges left give
// true, true, false. A count above the number of slots gives all true, and no slots give an empty
// list.
Record chargeFlags(const HeroRecord& hero)
{
    Record flags = Record::array();
    for (int i = 0; i < hero.chargeSlots; ++i)
        flags.push_back(i < hero.chargesLeft);
    return flags;
}

Record journeysAnswer(const JourneyState& journeys, std::int64_t nowMs)
{
    // Started as an object so that an account with no completions sends an empty record, not null.
    // JSON keys are texts, hence the formatting of each id.
    Record completions = Record::object();
    for (const auto& [id, count] : journeys.completions)
        completions[fmt::format("{}", id)] = count;
    Record slots = Record::array();
    for (const RunningJourney& running : journeys.running) {
        // The division is done in double so that the rounding up below sees the fraction: 1500 ms
        // left are 1.5 and go out as 2, and a single millisecond still shows as 1, so a running
        // journey does not read 0 early.
        auto left = static_cast<double>(ServerClock::elapsed(nowMs, running.endsAtMs)) / msPerSecond;
        slots.push_back(Record{{"Id", running.id},
                               {"Heroes", running.heroes},
                               {"TimeLeft", static_cast<int>(std::ceil(left))},
                               {"Rewards", running.rewards}});
    }
    return Record{
        {"FinishedJourneys", journeys.finished}, {"MaxFinishedJourneys", completions}, {"Slots", slots}};
}

// A rune belongs to exactly one of the two lists, chosen by whether it names a hero. Both lists
// keep the order of the book.
Record runesAnswer(const RuneBook& book)
{
    Record inventory = Record::array();
    Record equipped = Record::array();
    // The choice yields a reference to one of the two arrays, so the push lands in the array
    // itself and not in a copy.
    for (const auto& rune : book.runes)
        (rune->hero.empty() ? inventory : equipped).push_back(runeJson(*rune));
    return Record{{"Inventory", inventory}, {"Equipped", equipped}};
}

Record eclipseAnswer(const EclipseState& eclipse, std::int64_t nowMs)
{
    int untilNext = 0;
    // Without a positive nextAtMs there is no moment to count towards and the answer stays 0.
    // Otherwise the seconds round up as for journeys: 2001 ms go out as 3.
    if (eclipse.nextAtMs > 0)
        untilNext = static_cast<int>(
            std::ceil(static_cast<double>(ServerClock::elapsed(nowMs, eclipse.nextAtMs)) / msPerSecond));
    return Record{{"UntilNextEclipse", untilNext}, {"Total", eclipse.total}, {"Finished", eclipse.finished}};
}

// The levels the essentials' cards stand on, as the game keeps them.
Record essentialsAnswer(const Profile& profile)
{
    return Record{{"Liberator", profile.liberatorLevel}, {"Locksmith", profile.locksmithLevel}};
}

} // namespace

// The hero keeps one count of charges, not one per skill, so all skills repeat the same flags.
// Skill ids are the indexes into skillLevels, from 0 to skillCount - 1.
Record heroAnswer(const HeroRecord& hero)
{
    Record skills = Record::array();
    for (int k = 0; k < skillCount; ++k)
        skills.push_back(Record{{"Id", k},
                                {"Level", hero.skillLevels[static_cast<std::size_t>(k)]},
                                {"Countdown", k == activeSkillId ? hero.activeCountdown : idleCountdown},
                                {"Slots", chargeFlags(hero)}});
    Record perks = Record::array();
    for (const PerkLevel& perk : hero.perks)
        perks.push_back(Record{{"Left", perk.left}, {"Right", perk.right}});
    return Record{{"Id", hero.type},       {"Type", hero.name()}, {"Phase", hero.phase},
                  {"StarLvl", hero.stars}, {"Skills", skills},    {"PerkLevels", perks}};
}

Record loginAnswer(const Account& account)
{
    return Record{{"Stage", account.profile->stage}};
}

// The one nowMs serves the chests, the eclipse and the journeys, so all countdowns in a download
// refer to the same moment.
Record accountDetailsAnswer(const Account& account, const ChestRules& chestRules, std::int64_t nowMs)
{
    const Profile& profile = *account.profile;
    Record heroes = Record::array();
    for (const HeroRecord& hero : *account.heroes)
        heroes.push_back(heroAnswer(hero));

    // Sorted in a copy because the account is const here and its stored order must stay as it is.
    // The game then gets the chests by slot, whatever order they were won in.
    std::vector<ChestRecord> chests = account.chests->chests;
    std::ranges::sort(chests, {}, &ChestRecord::slot);
    Record chestSlots = Record::array();
    for (const ChestRecord& chest : chests)
        chestSlots.push_back(chestRules.record(chest, nowMs));

    // Relics at zero are sent as well, unlike in accountView, which drops them.
    Record relics = Record::object();
    for (const auto& [key, count] : account.relics->counts)
        relics[key] = count;

    const OwnedSlots& slots = *account.slots;
    Record details = Record::object();
    // The keys are set in the order the header gives as the game's reading order, so a new key
    // goes in at its place in that order, and into the header's list too.
    details["Heroes"] = std::move(heroes);
    details["Slots"] = Record{{"Chests", slots.chests},
                              {"Journeys", slots.journeys},
                              {"Bosses", slots.bosses},
                              {"Loot", slots.loot}};
    details["Wave"] = profile.wave;
    details["Stage"] = profile.stage;
    // These four amounts travel as text, while the counts below them stay JSON numbers.
    // accountView gives gold and mana as plain numbers, so the two records are not
    // interchangeable.
    details["Gold"] = rules::numberText(profile.gold);
    details["Mana"] = rules::numberText(profile.mana);
    details["CollectedMana"] = rules::numberText(profile.collectedMana);
    details["CollectedGold"] = rules::numberText(profile.collectedGold);
    details["PerkPoints"] = profile.perkPoints;
    details["TutorialGems"] = profile.tutorialGems;
    details["Eclipse"] = eclipseAnswer(*account.eclipse, nowMs);
    details["ChestSlots"] = std::move(chestSlots);
    details["Journeys"] = journeysAnswer(*account.journeys, nowMs);
    details["Runes"] = runesAnswer(*account.runes);
    details["Relics"] = std::move(relics);
    // The purchase bonus as the service keeps it: a claim whose answer never came is not shown as
    // ready again, and the multiplier it gave is not lost with the answer.
    const ShopState& shop = *account.shop;
    details["PurchaseBonus"] = Record{{"Number", shop.bonusNumber},
                                      {"Ready", shop.bonusReady},
                                      {"GoldCoef", shop.goldCoef},
                                      {"ManaCoef", shop.manaCoef}};
    // The essentials' levels as the service keeps them: a purchase whose answer never came still
    // counts, so the game sells the next level and unlocks as many chests as the account holds.
    details["Essentials"] = essentialsAnswer(profile);
    details["RatingGiftPaid"] = profile.ratingGiftPaid;
    return details;
}

Record balancesAnswer(const Account& account)
{
    return Record{{"Gems", account.profile->gems}, {"Dust", account.profile->dust}};
}

namespace {

// Takes the ids by value, so sorting leaves the account's list alone. A fixed order lets two views
// be compared without regard to which journey was started or finished first.
std::vector<int> sortedJourneys(std::vector<int> ids)
{
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> runningJourneys(const JourneyState& journeys)
{
    std::vector<int> ids;
    for (const RunningJourney& running : journeys.running)
        ids.push_back(running.id);
    return sortedJourneys(std::move(ids));
}

// The runes as the game's view lists them: by id, each property known or not.
Record runeBookView(const Account& account)
{
    // Copies the pointers, not the runes, so the sort leaves the book's own order untouched. The
    // ids are texts and sort as such: "10" comes before "9".
    std::vector<std::shared_ptr<const RuneRecord>> byId = account.runes->runes;
    std::ranges::sort(byId, {}, [](const auto& r) { return r->id; });
    Record runeBook = Record::array();
    for (const auto& rune : byId) {
        const Record& body = rune->body;
        Record properties = Record::array();
        const Record& list = body.at("Properties");
        // The first property counts as known whatever its state. A later one is known only when
        // its State is "Enabled", and one without a State counts as hidden. With no state,
        // "Enabled" and no state again, the three read true, true, false.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Record& p = list[i];
            properties.push_back(Record{{"Family", p.at("Definition").at("Family")},
                                        {"PropertyId", p.at("Definition").at("PropertyId")},
                                        {"Rarity", p.at("Rarity")},
                                        {"Known", i == 0 || p.value("State", std::string()) == "Enabled"}});
        }
        // The cost is stored as text. A cost with no Gold entry, or with text that is not a
        // number, shows as 0.
        auto gold = rules::parseNumberText(body.at("UpgradeCost").value("Gold", std::string("0")));
        runeBook.push_back(Record{{"Id", rune->id},
                                  {"Hero", rune->hero},
                                  {"Slot", body.at("Slot")},
                                  {"Rarity", body.at("Rarity")},
                                  {"Level", body.at("Level")},
                                  {"Stars", body.at("Stars")},
                                  {"UpgradeCost", gold.value_or(0)},
                                  {"Properties", std::move(properties)}});
    }
    return runeBook;
}

// The next upgrade's gold price and the level of each rune, by its id.
Record runePricesView(const Account& account)
{
    // Keyed by rune id so that a price can be looked up directly, where runeBookView gives a
    // sorted list. The entries read with at must exist in the rune's body, or it throws.
    Record runePrices = Record::object();
    for (const auto& rune : account.runes->runes)
        runePrices[rune->id] = Record{
            {"Level", rune->body.at("Level")},
            {"UpgradeCost",
             rules::parseNumberText(rune->body.at("UpgradeCost").at("Gold").get<std::string>()).value_or(0)}};
    return runePrices;
}

// A loot bundle on offer: its stage and the kinds it holds.
Record bundleView(const std::optional<LootBundle>& b)
{
    // An empty Record is JSON null, which keeps "no bundle on offer" apart from a bundle that
    // holds no kinds.
    if (!b) return Record();
    Record kinds = Record::array();
    // Only the keys of the offer are listed; the amounts behind them are left out of the view.
    for (const auto& [kind, value] : b->offer.items())
        kinds.push_back(kind);
    return Record{{"Stage", b->stage}, {"Kinds", kinds}};
}

} // namespace

Record accountView(const Account& account)
{
    const Profile& profile = *account.profile;
    // Here a hero's levels are a plain list and its charges a count, where heroAnswer spells out a
    // record per skill with one flag per slot.
    Record heroes = Record::array();
    for (const HeroRecord& hero : *account.heroes)
        heroes.push_back(Record{{"Type", hero.name()},
                                {"Phase", hero.phase},
                                {"StarLvl", hero.stars},
                                {"Levels", hero.skillLevels},
                                {"Charges", hero.chargesLeft}});
    // The same heroes in the same order, cut down to type, phase and stars.
    Record roster = Record::array();
    for (const HeroRecord& hero : *account.heroes)
        roster.push_back(Record{{"Type", hero.name()}, {"Phase", hero.phase}, {"StarLvl", hero.stars}});
    // A new account holds every relic key at zero, so zeros are skipped to leave just the relics
    // the account really has.
    Record relics = Record::object();
    for (const auto& [key, count] : account.relics->counts)
        if (count != 0) relics[key] = count;
    Record chests = Record::array();
    std::vector<ChestRecord> bySlot = account.chests->chests;
    std::ranges::sort(bySlot, {}, &ChestRecord::slot);
    for (const ChestRecord& chest : bySlot)
        chests.push_back(Record{{"Id", chest.slot}, {"Rarity", rules::rarityWord(chest.rarity)}});
    // These names are the ones the other side of the comparison uses, so renaming a key here
    // breaks the match even though the download is unaffected.
    return Record{
        {"gold", profile.gold},
        {"mana", profile.mana},
        {"dust", profile.dust},
        {"gems", profile.gems},
        {"stage", profile.stage},
        {"wave", profile.wave},
        {"heroes", heroes},
        {"roster", roster},
        {"highestStage", profile.highestStage},
        {"perkPoints", profile.perkPoints},
        {"eclipseTotal", account.eclipse->total},
        {"relics", relics},
        {"chests", chests},
        {"runes", account.runes->runes.size()},
        {"runePrices", runePricesView(account)},
        {"runeBook", runeBookView(account)},
        {"slots", Record{{"Chests", account.slots->chests},
                         {"Journeys", account.slots->journeys},
                         {"Bosses", account.slots->bosses},
                         {"Loot", account.slots->loot}}},
        {"stageLoot", bundleView(account.bundles->stage)},
        {"goblinLoot", bundleView(account.bundles->goblin)},
        {"goldBoost", account.buildings->goldBoost},
        {"purchaseBonus", Record{{"Number", account.shop->bonusNumber}, {"Ready", account.shop->bonusReady}}},
        {"essentials", essentialsAnswer(profile)},
        {"ratingGiftPaid", profile.ratingGiftPaid},
        {"journeysFinished", sortedJourneys(account.journeys->finished)},
        {"journeysRunning", runningJourneys(*account.journeys)}};
}

} // namespace server
