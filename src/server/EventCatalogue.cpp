/*
 * Declares which events the server accepts, what attributes each one carries and which handler
 * runs it. The constructor first builds the shared attribute types from the limits and game rules,
 * then combines them into the event table, and find looks an entry up by name. The bounds here
 * cover the shape and range of a request by itself; whether the account can afford or owns
 * something is not expressed in this table.
 */
#include "EventCatalogue.h"

#include "Limits.h"
#include "handlers/Handlers.h"

#include "HeroKinds.h"
#include "MissionKinds.h"
#include "Rarity.h"
#include "WorldMap.h"

#include <algorithm>

namespace server {

using namespace schema;

namespace {

// How far a bought coefficient times a perk may go, as a bound for what the game claims.
constexpr double maxClaimedCoefficient = 100;

// The tutorial's practice eclipse: stage 10 for no gems. Any other practice run is a developer's.
bool isTutorialEclipse(const Record& attributes)
{
    // The attribute must be present, stored as a JSON integer and equal to the value, so 10.0 or
    // the text "10" does not match. Reading it as long long matters: 4294967306 squeezed into 32
    // bits would wrap round to 10 and pass as the tutorial's stage.
    auto is = [&](const char* key, int value) {
        auto found = attributes.find(key);
        return found != attributes.end() && found->is_number_integer() && found->get<long long>() == value;
    };
    // The size test comes with the three lookups so that nothing else can ride along: the three
    // expected values plus one more attribute is not the tutorial's run, and neither is stage 10
    // at a price of 1.
    return attributes.size() == 3 && is("DefaultStage", 10) && is("SelectedStage", 10) && is("Price", 0);
}

} // namespace

// The local types below are building blocks, named once so that events sharing an attribute share
// its bounds. Changing one of them changes every event that uses it, so search the table for the
// name before widening or narrowing a range.
EventCatalogue::EventCatalogue(const Limits& limits, double maxManaBoost)
{
    // heroNames() is called twice, and the two iterators form a range only if both calls refer to
    // the same sequence. The views hold no characters of their own; they point at the text behind
    // heroNames().
    const std::vector<std::string_view> heroes(rules::heroNames().begin(), rules::heroNames().end());
    // A hero attribute has both a length limit and the list of known names, whereas id below has a
    // length limit only. A handler that receives an id therefore still has to find out whether it
    // names anything.
    const Text hero{static_cast<std::size_t>(limits.nameLength), heroes};
    const Text id{static_cast<std::size_t>(limits.nameLength)};
    const Int gems{0, limits.gems};
    // Stages count from 1, so a stage of 0 is outside the range; the eclipse's count of finished
    // stages has a range of its own that does start at 0.
    const Int stage{1, limits.stage};
    // Both ends belong to the range, so 0 to 11 makes twelve slots.
    const Int chestSlot{0, 11};
    const Int shopItem{0, 1000};
    const Int building{1, 9};
    const Int journey{1, 3600};
    // The range holds the single value 1. The table uses this flag as an optional attribute
    // throughout, so a sender either leaves it out or sends 1, and a 0 for "no" does not fit.
    const Int tutorialFlag{1, 1};
    // Spans and reward types are indexes, so the last valid one is the count less one; a new kind
    // added to the rules widens these ranges by itself.
    const Int missionSpan{0, rules::mission::spanCount - 1};
    const Int missionReward{0, rules::mission::rewardTypeCount - 1};
    // Only the lower bound is given: amounts cannot be negative, but no upper bound is set here,
    // unlike gems, which stop at limits.gems.
    const NumberText amount{0};
    const Text lootKinds{16, {"Mana", "Dust", "Gems", "Crystals", "Relics", "Rune", "Chest", "Ad"}};
    // The same kinds as for enemies except "Ad", which a goblin's loot event does not take. A new
    // kind of loot has to be added to each list that should accept it.
    const Text goblinLootKinds{16, {"Mana", "Dust", "Gems", "Crystals", "Relics", "Rune", "Chest"}};
    const Text exchangeable{16, {"Gold", "Mana", "Dust", "Relics"}};
    // A multiplier the game claims is paid only up to what the server knows of the account (its
    // bought coefficients, perks and offers), so its bound only turns away absurd figures: the
    // product of a bought coefficient, a perk and an offer goes well past any one of them.
    const NumberText claimedFactor{1, maxManaBoost * maxClaimedCoefficient};
    const Text report{static_cast<std::size_t>(limits.reportLength)};

    // One skill's state inside a Ping. Level may go down to -1, one below the zero that other
    // ranges start from, Countdown has no bounds, and Slots needs at least one flag and at most
    // limits.chargeSlots.
    auto skill = fields({{"Id", Int{0, skillCount - 1}},
                         {"Level", Int{-1, limits.skillLevel}},
                         {"Countdown", Number{}},
                         {"Slots", FlagList{1, static_cast<std::size_t>(limits.chargeSlots)}}});
    // The least and greatest lengths are the same, so a hero's report must list exactly skillCount
    // skills, not just the ones that changed.
    auto heroReport = fields({{"Type", hero}, {"Skills", NestedList{skillCount, skillCount, skill}}});
    const Text rarity{16, {"common", "uncommon", "rare", "supreme", "epic", "legendary"}};
    // One property of a RuneReroll, which takes from 1 to rules::rarityCount of them. Its rarity
    // and its pivot use the same six words, and both multipliers are whole numbers from 0 to a
    // million.
    auto rerolledProperty = fields({{"Family", id},
                                    {"PropertyId", Int{1, 9}},
                                    {"Rarity", rarity},
                                    {"RerollRarityPivot", rarity},
                                    {"RerollRarityMultiplier", Int{0, 1000000}},
                                    {"RerollPropertyMultiplier", Int{0, 1000000}}});
    // Shared by EclipseStart and DebugEclipseStart, which differ in handler and in where they are
    // allowed. Its three attributes are the ones isTutorialEclipse checks, so adding a required
    // one here would make that check's size test fail for every start.
    auto eclipseStart = Fields{{"DefaultStage", stage}, {"SelectedStage", stage}, {"Price", gems}};
    // A collection carries what the game counted, the gold or mana coefficient it counted with, and
    // for relics the hero it picked.
    auto collection =
        Fields{{"Id", building}, {"Amount", amount}, optional("Coef", claimedFactor), optional("Hero", id)};
    // Used for both the price question and the exchange itself, so the same attributes can be sent
    // first to one and then to the other.
    auto exchange = Fields{{"ResourceName", exchangeable}, {"ResourceType", id}, {"Amount", amount}};

    // Each entry gives name, attributes and handler, then by position fullSync, previewOnly,
    // allowedOutsidePreview and storeSide. Trailing values may be left out, but none can be
    // skipped: StorePurchase spells out all four to reach the last. DebugAddChest's "false, true"
    // therefore means no full sync and preview only, and DebugEclipseStart adds the function that
    // recognises the tutorial's run. Names should stay unique, since find stops at the first
    // match.
    events_ = {
        // Heroes, perks and runes.
        {"HeroBuy", {{"Type", hero}}, handlers::heroBuy},
        {"HeroRankUp", {{"Name", hero}, {"Gems", gems}}, handlers::heroRankUp},
        {"HeroRankUpPriceGet", {{"Hero", hero}}, handlers::heroRankUpPriceGet},
        {"HeroSwap", {{"Hero", hero}}, handlers::heroSwap},
        {"ActiveSkillCast", {{"Hero", hero}}, handlers::activeSkillCast},
        {"PerkRankup",
         {{"Hero", hero},
          {"Node", Int{0, perkNodeCount - 1}},
          {"Perk", Int{0, 1}},
          {"Resource", Text{8, {"Mana", "Gems"}}},
          {"Amount", amount}},
         handlers::perkRankup},
        {"PerkReset",
         {{"Hero", hero}, {"Node", Int{0, perkNodeCount - 1}}, {"Amount", gems}},
         handlers::perkReset},
        {"RuneEquip", {{"Id", id}, {"Hero", hero}}, handlers::runeEquip},
        {"RuneUnequip", {{"Id", id}}, handlers::runeUnequip},
        {"RuneUpgrade", {{"Id", id}, optional("Tutorial", tutorialFlag)}, handlers::runeUpgrade},
        {"RuneRankUp", {{"Id", id}, optional("Tutorial", tutorialFlag)}, handlers::runeRankUp},
        {"RuneReroll",
         {{"Id", id},
          {"Properties", NestedList{1, rules::rarityCount, rerolledProperty}},
          optional("Gems", gems),
          optional("FreeRerolls", Int{0, limits.gems})},
         handlers::runeReroll},
        {"RuneIdentifyProperty",
         {{"Id", id}, {"PropertyId", IntText{0, 5}}, optional("Tutorial", tutorialFlag)},
         handlers::runeIdentifyProperty},
        // Shop, purchases and rewards.
        {"GemsDecrease", {{"Amount", gems}}, handlers::gemsDecrease},
        {"SlotBuy",
         {{"Name", Text{16, {"Loot", "Chests", "Journeys", "Bosses", "Skills"}}},
          {"Id", Int{0, 20}},
          optional("HeroType", hero)},
         handlers::slotBuy},
        {"DropBuy", {{"Id", shopItem}}, handlers::dropBuy},
        {"EssentialBuy", {{"Name", id}, {"Id", shopItem}}, handlers::essentialBuy},
        {"GetShop", {}, handlers::getShop},
        {"ClaimDailyReward", {}, handlers::claimDailyReward},
        {"MultiplierChange",
         {{"Type", Text{8, {"Gold", "Mana"}}}, {"Value", NumberText{0, 1000}}},
         handlers::multiplierChange},
        {"BonusClaim", {{"Id", shopItem}}, handlers::bonusClaim},
        {"AdBonusApply",
         {{"Type", Text{16, {"Progress", "Loot", "Gold", "Charge", "Other"}}},
          {"Config", Nested{fields({{"SlotId", Int{0, 20}}})}}},
         handlers::adBonusApply},
        {"MergeAdReward", {{"Reward", Nested{}}}, handlers::mergeAdReward},
        {"GiveStuff",
         {{"Loot", Text{16, {"Gold", "Mana", "Dust", "Gems"}}}, {"Amount", amount}},
         handlers::giveStuff},
        {"ExchangeGetPrice", exchange, handlers::exchangeGetPrice},
        {"Exchange", exchange, handlers::exchange},
        // A completed store purchase, handed over by the service's store side.
        {"StorePurchase",
         {{"ProductId", Text{32}}, {"TransactionId", Text{64}}, {"Receipt", Text{1024}}},
         handlers::storePurchase,
         /*fullSync=*/true,
         /*previewOnly=*/false,
         /*allowedOutsidePreview=*/nullptr,
         /*storeSide=*/true},
        // Chests.
        {"ChestOpen", {{"SlotId", chestSlot}}, handlers::chestOpen},
        {"ChestBuy", {{"Id", shopItem}}, handlers::chestBuy},
        {"ChestStartUnlock", {{"SlotId", chestSlot}}, handlers::chestStartUnlock},
        {"ChestUnlock",
         {{"SlotId", chestSlot}, optional("Tutorial", tutorialFlag), optional("Free", tutorialFlag)},
         handlers::chestUnlock},
        {"ChestGetSlots", {}, handlers::chestGetSlots},
        {"DebugAddChest", {}, handlers::debugAddChest, false, true},
        // World-map buildings.
        {"MapGet", {}, handlers::mapGet},
        {"BuildingCollect", collection, handlers::buildingCollect},
        {"BuildingCollectAll",
         {{"Buildings", NestedList{1, rules::buildingCount, fields(collection)}}},
         handlers::buildingCollectAll},
        {"BuildingUpgrade", {{"Id", building}}, handlers::buildingUpgrade},
        {"BuildingUpgradeFinish", {{"Id", building}}, handlers::buildingUpgradeFinish},
        {"BuildingUpgradeSpeedUp", {{"Id", building}, {"Price", gems}}, handlers::buildingUpgradeSpeedUp},
        // The eclipse.
        {"EclipseGetPossibleRewards", {}, handlers::eclipseGetPossibleRewards},
        {"EclipseStart", eclipseStart, handlers::eclipseStart},
        {"DebugEclipseStart", eclipseStart, handlers::debugEclipseStart, false, true, isTutorialEclipse},
        {"EclipseFinish", {{"Stages", Int{0, 100}}}, handlers::eclipseFinish},
        // Journeys, missions, tutorial rewards and the Merlin bonus.
        {"StartJourney",
         {{"JourneyId", journey},
          {"Heroes",
           IntList{0, static_cast<std::size_t>(limits.journeyHeroes), -1, rules::heroKindCount - 1}}},
         handlers::startJourney},
        {"SpeedupJourney",
         {{"SlotId", Int{0, 4}}, {"JourneyId", journey}, {"Price", gems}},
         handlers::speedupJourney},
        {"ClaimJourneyReward", {{"Id", journey}}, handlers::claimJourneyReward},
        {"GetMissionReward",
         {{"MissionId", Int{0, 100000}},
          {"Span", missionSpan},
          {"RewardType", missionReward},
          {"Mult", Text{32}}},
         handlers::getMissionReward},
        {"MergeMissionReward",
         {{"MissionId", Int{0, 100000}}, {"Span", missionSpan}},
         handlers::mergeMissionReward},
        {"MergeTutorialGems", {{"Id", Int{0, limits.rewardSteps}}}, handlers::mergeTutorialGems},
        {"MergeMerlinBonus",
         {{"Type", Int{0, 100}}, {"Amount", Int{0}}, optional("Id", Int{0, 3600})},
         handlers::mergeMerlinBonus},
        // Reports.
        {"Ping",
         {{"Gold", NumberText{}},
          {"Stage", stage},
          {"WaveOnStage", Int{1, 5}},
          {"Heroes", NestedList{0, rules::heroKindCount, heroReport}}},
         handlers::ping},
        {"NotifyError", {{"Message", report}, {"StackTrace", report}}, handlers::notifyError},
        // Stage loot.
        {"GetEnemyStageLoot",
         {{"Stage", stage},
          optional("TutorialChest", tutorialFlag),
          optional("TutorialRune", tutorialFlag),
          optional("TutorialRelics", tutorialFlag)},
         handlers::getEnemyStageLoot},
        {"GetGoblinStageLoot", {{"Stage", stage}}, handlers::getGoblinStageLoot},
        {"MergeEnemyDropLoot",
         {{"Loot", lootKinds}, optional("Boost", claimedFactor)},
         handlers::mergeEnemyDropLoot},
        {"MergeGoblinDropLoot",
         {{"Loot", goblinLootKinds}, optional("Boost", claimedFactor)},
         handlers::mergeGoblinDropLoot},
    };
}

// Returns null for an unknown name, so callers must test the result. The entry still belongs to
// the catalogue, and the pointer must not be used after the catalogue is gone.
const EventEntry* EventCatalogue::find(std::string_view key) const
{
    // Compares each entry's key member with the whole name, in table order; a prefix does not
    // match.
    auto it = std::ranges::find(events_, key, &EventEntry::key);
    return it == events_.end() ? nullptr : &*it;
}

} // namespace server
