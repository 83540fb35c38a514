/*
 * Keeps the player's balances, progress and records as shared state and passes each change on to
 * the statistics and to listeners. Waves drive progress: incWave ends a stage through setStage,
 * which raises the highest stage, starts a due lesson and refreshes the shop, and then loot for
 * the new stage is requested. The statistics are read from their saved text at first use and
 * changed in memory; they reach the store only through setUserProperties. The setters differ in
 * whether they emit before or after storing, so a listener must know which balance it reads.
 */
#include "Globals.h"
#include "Letters.h"

#include "ConfigParser.h"
#include "EclipseManager.h"
#include "GameLoop.h"
#include "GameScenes.h"
#include "Hero.h"
#include "HeroKinds.h"
#include "HeroesSelectionScript.h"
#include "InGameTutorial.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "NumberFormat.h"
#include "Numbers.h"
#include "Random.h"
#include "RateGameManager.h"
#include "ResourcePanelScript.h"
#include "SavingSystem.h"
#include "Scenes.h"
#include "Shop.h"
#include "Stage.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

using rules::lower;
using rules::upper;

constexpr int lastNormalStage = 1000;
constexpr int lastNightmareStage = 2000;

// The highest stage is raised only once the opening battle is over.
constexpr int lastOpeningTutorialStage = 10;

constexpr int wavesPerStage = 5;
constexpr int lastEclipseStage = 50;
// Stages on which the shop is refreshed besides every tenth.
constexpr int shopRefreshStage = 11;
constexpr int shopRefreshEvery = 10;
// The rating prompt comes at these stages.
constexpr int firstRatingStage = 25;
constexpr int secondRatingStage = 150;

constexpr const char* userPropertiesKey = "UserPropertiesJSON";

constexpr int leastEclipseStrength = 5;
constexpr int greatestEclipseStrength = 45;

// The power curve flattens each sum by its own root.
constexpr double damageRoot = 180.0 / 9.0;
constexpr double skillDamageRoot = 219.0 / 9.0;
constexpr double healthRoot = 163.0 / 9.0;
constexpr double powerScale = 100.0;

constexpr double monthlyCardDays = 30.0;

// The order sets the level: GetRarityLevel gives the position here plus one.
const std::array<std::string_view, 6> rarityWords{"common",  "uncommon", "rare",
                                                  "supreme", "epic",     "legendary"};

void replaceAll(std::string& text, std::string_view what, std::string_view with)
{
    // The search goes on after the inserted text, so a replacement that itself holds `what` is not
    // replaced again and the loop ends. `what` must not be empty.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

bool inGameScene()
{
    return engine::Scenes::instance().currentIndex() == GameScenes::game;
}

// Takes the root-th root of the sum through its logarithm: with a root of 20, 1e20 becomes 10 and
// 1e180 becomes 1e9. Zero and negative sums give 0, since they have no logarithm to work with.
double rootOf(double sum, double root)
{
    return sum > 0 ? std::pow(10.0, std::log10(sum) / root) : 0.0;
}

// Starts at most one tutorial lesson: the first whose stage and tutorial step have come.
void startDueTutorialChapter()
{
    if (InGameTutorial::lessonHeldBack()) return;
    // The rules see the highest stage, the hero count and the current stage as they are now, so
    // setStage must store its stages before it comes here.
    const auto due = tutorial::dueLesson(TutorialManager::tutorialStage(), Globals::maxStage(),
                                         static_cast<int>(Globals::heroesByType.size()),
                                         HeroesSelectionScript::PurchaseUnderWay(), Globals::stage());
    switch (due.lesson) {
    case tutorial::Lesson::None:
        return;
    case tutorial::Lesson::Chests:
        return InGameTutorial::StartChestTutorial();
    case tutorial::Lesson::NewHero:
        return InGameTutorial::StartNewHeroTutorial();
    case tutorial::Lesson::SkipNewHero:
        return InGameTutorial::SkipNewHeroTutorial();
    case tutorial::Lesson::Journeys:
        return InGameTutorial::StartJourneysTutorial();
    case tutorial::Lesson::RankUp:
        return InGameTutorial::StartRankUpTutorial();
    case tutorial::Lesson::Eclipse:
        return InGameTutorial::StartEclipseTutorial();
    case tutorial::Lesson::Perks:
        return InGameTutorial::StartPerksTutorial();
    case tutorial::Lesson::WorldMap:
        return InGameTutorial::StartWorldMapHint(due.worldMapPart);
    case tutorial::Lesson::FinalHint:
        return InGameTutorial::StartFinalBattleHint();
    }
}

void refreshWaveIcons()
{
    // The panel exists only while its scene does, and waves may move without it.
    if (ResourcePanelScript::Instance) ResourcePanelScript::Instance->updateWaveIcons();
}

} // namespace

// --- multipliers ---------------------------------------------------------------------------

std::array<Property*, 21> Globals::Modifiers::all()
{
    return {&goldDrop,          &manaDrop,           &gemsDrop,          &dustDrop,
            &manaDropBossStage, &gemsDropBossStage,  &dustDropBossStage, &relicsDropChance,
            &goldDropChance,    &manaDropChance,     &gemsDropChance,    &dustDropChance,
            &runesDropChance,   &crystalsDropChance, &chestDropChance,   &goldDropBossStage,
            &goldUpgrade,       &goldRankup,         &manaUpgrade,       &manaRankup,
            &journeyDuration};
}

void Globals::Modifiers::resetAll()
{
    for (Property* p : all())
        p->removeAllMods();
}

// --- colours -------------------------------------------------------------------------------

const std::map<std::string, Globals::Color, std::less<>>& Globals::Colors::RuneColors::CrystalColors()
{
    static const std::map<std::string, Color, std::less<>> colors{
        {"common", Common},   {"uncommon", Uncommon}, {"rare", Rare},
        {"supreme", Supreme}, {"epic", Epic},         {"legendary", Legendary}};
    return colors;
}

Globals::Color Globals::Colors::RuneColors::GetRuneColor(std::string_view rarity)
{
    const auto& colors = CrystalColors();
    auto it = colors.find(lower(rarity));
    // Case does not matter, so "Rare" and "rare" give the same colour; an unknown word gets the
    // common one.
    return it == colors.end() ? Common : it->second;
}

// --- balances ------------------------------------------------------------------------------

void Globals::setGold(double value)
{
    const double change = value - gold_;
    // Only gains add to maxGold: going from 100 to 150 adds 50, and spending down to 120 takes
    // nothing off, though listeners hear -30.
    if (change > 0) maxGold += change;
    gold_ = value;
    userProperties().baseUserProperties.balance_gold = value;
    Events::OnGoldChange.emit(change);
}

void Globals::setMana(double value)
{
    const double change = value - mana_;
    if (change > 0) {
        auto& session = userProperties().sessionUserProperties;
        session.total_mana_received += change;
        session.current_mana_received += change;
        maxMana += change;
    }
    mana_ = value;
    userProperties().baseUserProperties.balance_mana = value;
    // Sent for spending as well as for gains, and after the store, so a listener already reads the
    // new balance.
    Events::OnManaChange.emit(change);
}

void Globals::setDust(double value)
{
    const double change = value - dust_;
    // Only a gain counts for the session and is announced; spending dust changes the balance
    // silently.
    if (change > 0) {
        auto& session = userProperties().sessionUserProperties;
        session.total_dust_received += change;
        session.current_dust_received += change;
        // Heard before the store, so a listener still reads the old balance.
        Events::OnDustChange.emit(change);
    }
    dust_ = value;
    userProperties().baseUserProperties.balance_dust = value;
}

void Globals::setGem(int value)
{
    const int change = value - gem_;
    if (change > 0) {
        auto& session = userProperties().sessionUserProperties;
        session.total_gems_received += change;
        session.current_gems_received += change;
        // As with dust, only gains are announced, and a listener still reads the old balance and
        // must add the change itself.
        Events::OnGemsChange.emit(change);
    }
    gem_ = value;
    userProperties().baseUserProperties.balance_gems = value;
}

// --- stage and wave ------------------------------------------------------------------------

void Globals::setStage(int stage)
{
    // Stored first, because greetStage and the lesson rules read the stage from here and not from
    // the argument.
    stage_ = stage;
    if (maxStage() < stage && TutorialManager::tutorialStage() > lastOpeningTutorialStage) setMaxStage(stage);
    // Outside the game scene the greeting is left out; whoever enters that scene later can call
    // greetStage for the stage already set.
    if (inGameScene()) greetStage();
    // Stages 10, 11 and 20 refresh the shop, while 12 does not.
    if ((stage % shopRefreshEvery == 0 || stage == shopRefreshStage) && Shop::exists())
        Shop::UpdateShopValues();
    onUpdateStage.emit(stage);
    userProperties().baseUserProperties.player_current_stage = stage;
}

void Globals::greetStage()
{
    startDueTutorialChapter();
    // Compared for equality, so a jump from stage 24 to 26 shows no prompt.
    if (stage_ == firstRatingStage || stage_ == secondRatingStage) RateGameManager::ShowPopup();
}

void Globals::incWave()
{
    // An eclipse has its own wave and stage counters, and the normal ones stand still while it
    // runs.
    if (GameLoop::isEclipse) {
        if (EclipseManager::wave == wavesPerStage) {
            EclipseManager::wave = 1;
            EclipseManager::setStage(EclipseManager::stage() + 1);
            // Past the last eclipse stage it leaves at once, without refreshing the wave icons.
            if (EclipseManager::stage() > lastEclipseStage) return;
        } else {
            ++EclipseManager::wave;
        }
    } else if (wave < wavesPerStage) {
        ++wave;
    } else if (Stage::rowFor(stage_).bossTimer > 0 && !GameLoop::bossDefeated) {
        // The wave stays at 5 and the stage does not move on. Once bossDefeated is set, the next
        // call takes the branch below instead.
        GameLoop::bossWave = true;
    } else {
        // Must come before setStage: with the old stage as both start and end, exactly the row
        // just finished is recorded.
        UpdateEncounteredEnemies(stage_);
        wave = 1;
        setStage(stage_ + 1);
        // Cleared so that the next boss stage asks for its own boss fight.
        GameLoop::bossDefeated = false;
        // Reads the stage again, so it must follow setStage to ask for the new stage's loot.
        UpdateEnemyDropLoot();
        Events::OnStageComplete.emit(0);
    }
    refreshWaveIcons();
}

void Globals::UpdateEncounteredEnemies(int startStage)
{
    // Both ends count: from 3 with the current stage at 5, rows 3, 4 and 5 are read. A start past
    // the current stage adds nothing.
    for (int s = startStage; s <= stage_; ++s) {
        const Stage& row = Stage::rowFor(s);
        for (const std::string* name : {&row.main, &row.support1, &row.support2}) {
            if (*name == "random") continue;
            // Both lists stay free of duplicates through this one test, since the second list is
            // only added to together with the first.
            if (std::ranges::find(encounteredEnemies, *name) != encounteredEnemies.end()) continue;
            encounteredEnemies.push_back(*name);
            // A name ending in 1 goes into the first list only.
            if (!name->ends_with('1')) encounteredEnemiesWithoutBossTypes.push_back(*name);
        }
    }
}

std::string_view Globals::MaxDifficulty()
{
    return difficultyOf(maxStage());
}

std::string_view Globals::difficultyOf(int stage)
{
    // The bounds belong to the easier side: 1000 is normal, 1001 and 2000 are nightmare, 2001 is
    // hell.
    if (stage <= lastNormalStage) return "normal";
    if (stage <= lastNightmareStage) return "nightmare";
    return "hell";
}

// --- records -------------------------------------------------------------------------------

void Globals::setShopData(ShopData data)
{
    shopData_ = std::move(data);
    auto& base = userProperties().baseUserProperties;
    // Read from the member, because the argument has been moved from. Without an active card both
    // figures are 0.
    const bool card = shopData_.monthly_card.active;
    base.player_monthlycard_status = card ? shopData_.monthly_card.daily_gems : 0;
    // The daily gems spread over 30 days: 60 gems give 2.0. The divisor is a double, so fractions
    // are kept.
    base.player_monthlycard_efficiency =
        card ? static_cast<float>(shopData_.monthly_card.daily_gems / monthlyCardDays) : 0.0f;
}

void Globals::setSlots(Slots slots)
{
    slots_ = slots;
    auto& base = userProperties().baseUserProperties;
    base.player_slots_boss = slots.Bosses;
    base.player_slots_chests = slots.Chests;
    base.player_slots_journeys = slots.Journeys;
    base.player_slots_loot = slots.Loot;
}

void Globals::setEclipseData(EclipseData data)
{
    eclipseData_ = data;
    userProperties().baseUserProperties.player_level = data.Total;
}

std::string_view Globals::heroTypes(int type)
{
    return rules::heroName(type);
}

// --- power ---------------------------------------------------------------------------------

int Globals::powerOf(double damage, double skillDamage, double health)
{
    const double a = rootOf(damage, damageRoot);
    const double b = rootOf(skillDamage, skillDamageRoot);
    const double c = rootOf(health, healthRoot);
    // Damage and skill damage weigh a quarter each and health a half. With damage 1e20 and nothing
    // else, the damage root is 10, and (100 * 10 * 0.5) * 0.5 gives 250.
    const double power = std::nearbyint(((powerScale * a + powerScale * b) * 0.5 + powerScale * c) * 0.5);
    // Converting a double too large for int is undefined, so the result stops at INT_MAX. The
    // negated test sends a NaN the same way.
    if (!(power < static_cast<double>(INT_MAX))) return INT_MAX;
    return static_cast<int>(power);
}

Globals::PartyMaxima Globals::partyMaxima()
{
    PartyMaxima sums;
    for (const Hero* hero : Main::GetAllHeroes()) {
        sums.damage += hero->MaxDamage();
        sums.skillDamage += hero->MaxActiveSkillDamage();
        sums.health += hero->MaxHealth();
    }
    return sums;
}

// More than a read: each call also records the power in the statistics and raises the greatest
// power when the new one is higher.
int Globals::playerPower()
{
    const PartyMaxima sums = partyMaxima();
    const int power = powerOf(sums.damage, sums.skillDamage, sums.health);
    userProperties().baseUserProperties.player_power = power;
    if (power > maxPlayerPower()) setMaxPlayerPower(power);
    return power;
}

int Globals::eclipseStrength()
{
    // The upper bound is passed as one more than the greatest strength, just as randomIndex passes
    // the size and not the last index.
    return engine::Random::game().range(leastEclipseStrength, greatestEclipseStrength + 1);
}

int Globals::randomIndex(int size)
{
    return engine::Random::game().range(0, size);
}

// --- analytics -----------------------------------------------------------------------------

namespace {
std::optional<UserProperties>& userPropertiesStore()
{
    // Empty means not loaded yet, which is how userProperties knows to read the save again after
    // forgetUserProperties.
    static std::optional<UserProperties> properties;
    return properties;
}
} // namespace

UserProperties& Globals::userProperties()
{
    auto& properties = userPropertiesStore();
    if (!properties) {
        const std::string saved = SavingSystem::LoadString(userPropertiesKey, "");
        // Set before parsing, so that when parsing throws, fresh counters are already in place and
        // later calls do not try the broken text again.
        properties = UserProperties{};
        // A broken save costs the counters, never the start.
        try {
            if (!saved.empty()) properties = UserProperties::fromJson(analytics::Json::parse(saved));
        } catch (const std::exception& e) {
            engine::Log::warning(std::string("The saved statistics could not be read: ") + e.what());
        }
    }
    return *properties;
}

void Globals::saveUserProperties()
{
    // The parameter is taken by value, so the store is assigned from a copy and never moved into
    // itself.
    setUserProperties(userProperties());
}

void Globals::forgetUserProperties()
{
    // Changes not yet saved are lost, and a reference taken earlier from userProperties must not
    // be used any more.
    userPropertiesStore().reset();
}

void Globals::setUserProperties(UserProperties properties)
{
    userPropertiesStore() = std::move(properties);
    SavingSystem::SaveString(userPropertiesKey, userPropertiesStore()->toJson().dump());
}

// --- stage loot, relics, chests and slots --------------------------------------------------

void Globals::UpdateEnemyDropLoot()
{
    // Drops still waiting belong to the loot before this one, so they go before the new loot is
    // requested.
    delayedDrops.clear();
    GameLoop::bossStage = Stage::rowFor(stage_).bossTimer > 0;
    NetworkHelper::GetEnemyStageLoot(false);
}

void Globals::ResetEnemyStageLoot()
{
    for (const char* kind : {"Mana", "Dust", "Gems", "Crystals", "Relics", "Ad", "Rune", "Chest"})
        enemyStageLoot.clear(kind);
    // Set again on each reset, unlike the kinds above, which are cleared.
    enemyStageLoot["LootGoblin"] = true;
}

void Globals::setRelics(const std::vector<std::pair<std::string, int>>& relics)
{
    relics_ = {relics.begin(), relics.end()};
    std::string text;
    for (const auto& [key, count] : relics) {
        // The count is joined on first, because the tier is cut out with both its underscores:
        // "Arthur_Bronze" with 3 makes "Arthur_Bronze_3," and then "Arthur3,".
        std::string piece = fmt::format("{}_{},", key, count);
        for (const char* tier : {"_Bronze_", "_Silver_", "_Gold_"})
            replaceAll(piece, tier, "");
        text += piece;
    }
    auto& session = userProperties().sessionUserProperties;
    session.total_relics_received = text;
    session.current_relics_received = text;
    // The number of relic entries, not the sum of their counts.
    userProperties().baseUserProperties.balance_relics = static_cast<int>(relics_.size());
}

int Globals::GetRelicsAmount(std::string_view hero, std::string_view tier)
{
    // The key is hero and tier joined by an underscore, the same form that AddRelic looks up.
    auto it = relics_.find(fmt::format("{}_{}", hero, tier));
    return it == relics_.end() ? 0 : it->second;
}

int Globals::AddRelic(std::string_view hero, std::string_view tier, int amount)
{
    auto& stats = userProperties().otherStatsProperties;
    stats.totalRelicsCollected = rules::addedCount(stats.totalRelicsCollected, amount);
    stats.currentRelicsCollected = rules::addedCount(stats.currentRelicsCollected, amount);
    const std::string key = fmt::format("{}_{}", hero, tier);
    // Only relics already in the collection can grow. An unknown key is logged with the whole
    // collection, is not added, and gives 0; otherwise the new count is returned, after listeners
    // have heard the amount.
    if (auto it = relics_.find(key); it != relics_.end()) {
        it->second = rules::addedCount(it->second, amount);
        Events::OnRelicsChange.emit(amount);
        return it->second;
    }
    engine::Log::error("Relic " + key + " Not found!");
    for (const auto& [k, count] : relics_)
        engine::Log::info(fmt::format("{} = {}", k, count));
    return 0;
}

RewardChest* Globals::FindChest(int id)
{
    auto it = std::ranges::find_if(chests, [id](const RewardChest& c) { return c.Id == id; });
    // The pointer leads into the chest list, so it must not be kept across a change to that list.
    return it == chests.end() ? nullptr : &*it;
}

int Globals::GetChestId(const RewardChest* chest)
{
    // Compares addresses, so the result is the chest's position and not its Id. A copy of a chest,
    // or null, gives -1.
    for (std::size_t i = 0; i < chests.size(); ++i)
        if (&chests[i] == chest) return static_cast<int>(i);
    return -1;
}

int Globals::MaxSlotNumber(SlotType type)
{
    switch (type) {
    case SlotType::Loot:
        return 8;
    case SlotType::Chests:
        return 12;
    case SlotType::Journeys:
        return 5;
    case SlotType::Bosses:
        return 20;
    case SlotType::Skills:
        return 3;
    }
    return 0;
}

SlotPopupValues Globals::GetSlotPopupValues(int slotId, SlotType type, const std::string& customTitle)
{
    // The first four chest slots and the first journey slot come free, so the table numbers only
    // the slots that can be bought.
    constexpr int freeChestSlots = 4;
    constexpr int freeJourneySlots = 1;
    constexpr double percent = 100.0;
    constexpr double secondsPerMinute = 60.0;

    // Two table rows make up the popup: the value row holds the slot's bonus, the text row the
    // wording with {X} where numbers go. The switch picks both keys, the title, and how the bonus
    // is scaled and marked.
    std::string valueKey;
    std::string textKey;
    std::string title;
    std::string unit = "%";
    double multiplier = percent;
    switch (type) {
    case SlotType::Loot:
        valueKey = fmt::format("shop.slots.loot.slot{}.offline.drop.boost", slotId);
        textKey = "shop.slots.skill.slot1.offline.chance.boost";
        title = "LOOT SLOT";
        break;
    case SlotType::Chests:
        // Chest slot 5 is the first one sold, so it reads the row of slot1.
        valueKey = fmt::format("shop.slots.chests.slot{}.offline.chance.boost", slotId - freeChestSlots);
        textKey = "shop.slots.skill.slot1.gem.price";
        title = "CHEST SLOT";
        break;
    case SlotType::Journeys:
        // Journey slot 2 reads the row of slot1. The value is a time, so the percent sign is
        // dropped.
        valueKey =
            fmt::format("shop.slots.journeys.slot{}.instant.speedup.extension", slotId - freeJourneySlots);
        textKey = "shop.slots.skill.slot2.gem.price";
        title = "JOURNEY SLOT";
        unit.clear();
        break;
    case SlotType::Bosses:
        valueKey = fmt::format("shop.slots.bosses.slot{}.offline.kill.boost", slotId);
        textKey = "shop.slots.skill.slot3.gem.price";
        title = "BOSS SLOT";
        break;
    case SlotType::Skills:
        // Skill slots read their value from the loot rows, and the caller names the title.
        valueKey = fmt::format("shop.slots.loot.slot{}.offline.drop.boost", slotId);
        textKey = "shop.slots.skill.slot2.offline.chance.boost";
        title = customTitle;
        break;
    default:
        engine::Log::error(fmt::format("Unrecognised type {}", slotTypeName(type)));
        title = upper(slotTypeName(type)) + " SLOT";
        unit.clear();
        multiplier = 1.0;
        break;
    }

    const rules::Row& valueRow = ConfigParser::shopSlots.at(valueKey);
    if (valueRow.size() < 2) throw std::out_of_range("shop slot row " + valueKey + " has no value");
    const auto cell = rules::parseNumberText(valueRow[1]);
    if (!cell) throw std::invalid_argument("shop slot value is not a number: " + valueRow[1]);
    // Journey values are divided by 60, so 1800 becomes 30; other slots are scaled by the
    // multiplier, so 0.25 becomes 25.
    const std::string value = rules::withDecimalMark(
        rules::numberText(type == SlotType::Journeys ? *cell / secondsPerMinute : *cell * multiplier));

    const rules::Row& textRow = ConfigParser::shopSlots.at(textKey);
    constexpr std::size_t lastTextColumn = 6;
    // Columns 3 to 6 are read below, so the row needs at least seven cells; this one test covers
    // them all.
    if (textRow.size() <= lastTextColumn)
        throw std::out_of_range("shop slot row " + textKey + " lacks texts");
    const std::string number = std::to_string(slotId);
    std::string description = textRow[5];
    // The order matters, as {X} means two things: in column 5 it is the slot number, so it is
    // filled in before column 6 is joined on, where it stands for the bonus.
    replaceAll(description, "{X}", number);
    description += "\n\n" + textRow[6];
    replaceAll(description, "{X}", value);
    std::string bonus2 = textRow[4];
    replaceAll(bonus2, "{X}", value);

    return SlotPopupValues{title,  textRow[3],  bonus2, description, Shop::GetSlotPrice(slotId, type),
                           number, value + unit};
}

int Globals::GetRarityLevel(std::string_view rarity)
{
    // Lowered first, so "Common" gives 1 and "Legendary" gives 6; an unknown word is logged and
    // gives 0, which no real rarity has.
    const std::string word = lower(rarity);
    for (std::size_t i = 0; i < rarityWords.size(); ++i)
        if (rarityWords[i] == word) return static_cast<int>(i) + 1;
    engine::Log::error("Can't find rarity level: " + word);
    return 0;
}
