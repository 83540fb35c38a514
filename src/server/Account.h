#pragma once
// The account the server owns: balances, stage, heroes, slots, chests, runes, relics, the eclipse,
// journeys and the loot bundles on offer. Each part is a section of its own, stored as one JSON
// document, except runes, which are stored one to a row because an account gathers hundreds.

#include "Record.h"
#include "Section.h"

#include "Rarity.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

inline constexpr int skillCount = 6;
inline constexpr int activeSkillId = 2;
inline constexpr int perkNodeCount = 10;

struct PerkLevel
{
    int left = 0;
    int right = 0;
};

struct HeroRecord
{
    int type = 0;
    // Phases count from 1 in every record; the game's tier is one less.
    int phase = 1;
    int stars = 1;
    // -1 is a skill not yet learned.
    std::array<int, skillCount> skillLevels{};
    // Whole seconds left of the active skill's cooldown, as last reported.
    int activeCountdown = 0;
    int chargeSlots = 1;
    int chargesLeft = 1;
    std::array<PerkLevel, perkNodeCount> perks{};

    std::string_view name() const;
};

// Which of the tutorial's forced drops have been merged; until then some loot stays out of reach.
struct TutorialDrops
{
    bool chest = false;
    bool rune = false;
    bool relics = false;
};

struct Profile
{
    std::string userId;
    std::int64_t createdAtMs = 0;
    int stage = 1;
    int wave = 1;
    int highestStage = 1;
    double gold = 0;
    double mana = 0;
    double dust = 0;
    int gems = 0;
    double collectedGold = 0;
    double collectedMana = 0;
    int perkPoints = 0;
    // One flag per paid step of the tutorial's reward popup.
    std::vector<bool> tutorialGems;
    TutorialDrops tutorialDrops;
    // The essentials: how many chests may unlock at once, and below which rarity level they start
    // unlocking by themselves.
    int locksmithLevel = 1;
    int liberatorLevel = 1;
    // The store transactions already granted, each of which pays once.
    std::vector<std::string> grantedPurchases;
    // The gems given for saying yes to the rating question, once for an account.
    bool ratingGiftPaid = false;
};

// The server's own bookkeeping: where chance stands, the latest time acted on, the next serial.
struct Counters
{
    std::uint64_t chance = 0;
    std::int64_t latestSeenMs = 0;
    std::uint64_t nextSerial = 1;
};

struct OwnedSlots
{
    int chests = 0;
    int journeys = 0;
    int bosses = 0;
    int loot = 0;
};

struct ChestRecord
{
    int slot = 0;
    int stage = 1;
    rules::Rarity rarity = rules::Rarity::Common;
    int unlockSeconds = 0;
    bool unlockStarted = false;
    std::int64_t unlockStartedMs = 0;
    double goldMin = 0;
    double goldMax = 0;
    double manaMin = 0;
    double manaMax = 0;
    // The unlock price the game was last shown, which is what an unlock at once costs; -1 before
    // any was shown.
    int quotedGems = -1;
    // The tutorial's chest, which its lesson unlocks for free.
    bool tutorial = false;
};

struct ChestList
{
    std::vector<ChestRecord> chests;
};

struct EclipseState
{
    // When the next eclipse opens; 0 while none is scheduled.
    std::int64_t nextAtMs = 0;
    // Runs started, counted at the start so that an interrupted first run is still finished.
    int total = 0;
    bool finished = true;
    // The running eclipse: the stage the normal game goes on at, and whether it is the tutorial's.
    int restartStage = 1;
    bool tutorial = false;
};

struct RunningJourney
{
    int id = 0;
    std::vector<int> heroes;
    std::int64_t endsAtMs = 0;
    Record rewards = Record::array();
};

struct JourneyState
{
    std::vector<int> finished;
    std::vector<std::pair<int, int>> completions;
    std::vector<RunningJourney> running;
};

// A mission reward rolled for the game and not yet merged, kept under its mission id and span.
struct PendingMissionReward
{
    int missionId = 0;
    int span = 0;
    int rewardType = 0;
    // The loot record as the answer carried it; a rune also keeps the id it takes when merged.
    Record item = Record::object();
    std::string runeId;
};

// The last report of time away: its loot list as the game was shown it, and the one loot item an
// ad may multiply, once.
struct AwayReport
{
    Record loot = Record::array();
    int boostSlot = -1;
    double boostFactor = 0;
    bool boostUsed = false;
};

struct MissionRewards
{
    std::vector<PendingMissionReward> pending;
};

// One world-map building. Production counts from `sinceMs`: the last collection, or the end of the
// last upgrade; an upgrade runs from `upgradeStartedMs` while `upgrading`.
struct BuildingRecord
{
    int id = 0;
    int level = 0;
    bool upgrading = false;
    std::int64_t upgradeStartedMs = 0;
    std::int64_t sinceMs = 0;
    // What its store made more under timed gold bonuses that have been replaced since it was emptied.
    double boostedGold = 0;
};

struct BuildingBook
{
    std::vector<BuildingRecord> buildings;
    // The tap bonus's timed gold factor the service granted last, and the span it runs; the gold
    // buildings make that much more in it. A span is settled into `boostedGold` when the next begins.
    double goldBoost = 1;
    std::int64_t goldBoostFromMs = 0;
    std::int64_t goldBoostUntilMs = 0;

    // The record of a building, made at level 0 when the account has none yet.
    BuildingRecord& edit(int id);
    const BuildingRecord* find(int id) const;
};

struct RelicCounts
{
    // Every relic key, in the order of the game's heroes and tiers.
    std::vector<std::pair<std::string, int>> counts;

    int* find(std::string_view key);
};

struct CrystalCounts
{
    // Per crystal id, one count per rarity.
    std::map<std::string, std::array<int, rules::rarityCount>> counts;
};

struct RuneRecord
{
    std::string id;
    // Arrival order, which the inventory keeps.
    std::uint64_t serial = 0;
    // The hero wearing it, or empty while it lies in the inventory.
    std::string hero;
    // Every other field of the rune's record, in the order the game reads them.
    Record body = Record::object();
};

struct RuneBook
{
    std::vector<std::shared_ptr<const RuneRecord>> runes;
    // Whether the runes lesson's own rune is held, not yet come to its identify: while it is, no
    // other rune drops, so that the lesson finds its rune.
    bool holdsLessonRune() const;
};

enum class TutorialCase
{
    None,
    Chest,
    Rune,
    Relics
};

// The loot a stage (or a loot goblin) may still drop. Each kind leaves the offer when it is merged,
// so each pays once.
struct LootBundle
{
    std::uint64_t serial = 0;
    // For a goblin: the stage bundle it was rolled beside.
    std::uint64_t stageSerial = 0;
    // The stage the game asked for, and the stage the amounts were rolled for.
    int stage = 0;
    int lootStage = 0;
    TutorialCase forced = TutorialCase::None;
    // The kinds not merged yet, exactly as the answer carries them.
    Record offer = Record::object();
    // The ids the offered runes take when they are merged, in offer order.
    std::vector<std::string> runeIds;
};

struct LootBundles
{
    std::optional<LootBundle> stage;
    std::optional<LootBundle> goblin;
    // The ad offer the game last took from a stage ({"Offer", "AtMs"}), which a boosted drop is
    // checked against; null while none was taken.
    Record takenAd;
    // The instant ad rewards offered and not yet paid, newest last ({"Serial", "Reward"}). An offer
    // stays payable after its stage has passed, since the game may show it a little later.
    Record issuedAds = Record::array();
};

// What the shop remembers of a player: the monthly card, the purchase bonus, the bundle on offer and
// the exchange prices last quoted.
struct ShopState
{
    // The monthly card: when it was bought (0: never) and how many daily gems were claimed.
    std::int64_t monthlyCardSinceMs = 0;
    int monthlyClaims = 0;
    // The purchase bonus: its row, whether a pack purchase made it ready, and the multipliers it
    // gave.
    int bonusNumber = 1;
    bool bonusReady = false;
    double goldCoef = 1;
    double manaCoef = 1;
    // The bundle on offer: its row (-1 before the first), since when, and whether it was bought.
    int bundle = -1;
    std::int64_t bundleSinceMs = 0;
    bool bundleBought = false;
    // The last quote of each exchangeable resource: {"Type", "Amount", "Gems"} by resource name.
    Record quotes = Record::object();
    // The vendor's deals as rolled, with their bought marks: {"chests": [...], "drops": [...]};
    // empty before the first. They are renewed when `vendorSinceMs` is far enough behind.
    Record vendor = Record::object();
    std::int64_t vendorSinceMs = 0;
};

struct Account
{
    Section<Profile> profile;
    Section<Counters> counters;
    Section<OwnedSlots> slots;
    Section<std::vector<HeroRecord>> heroes;
    // Heroes swapped out of their roster slot, kept with their progress for a swap back.
    Section<std::vector<HeroRecord>> bench;
    Section<RelicCounts> relics;
    Section<CrystalCounts> crystals;
    Section<ChestList> chests;
    Section<EclipseState> eclipse;
    Section<JourneyState> journeys;
    Section<LootBundles> bundles;
    Section<MissionRewards> missions;
    Section<BuildingBook> buildings;
    Section<ShopState> shop;
    Section<AwayReport> away;
    Section<RuneBook> runes;
    // Runes added, changed or removed since the account was loaded or committed.
    std::set<std::string> touchedRunes;

    const HeroRecord* hero(std::string_view name) const;
    HeroRecord* editHero(std::string_view name);
    const RuneRecord* rune(std::string_view id) const;
    void putRune(RuneRecord rune);
    void removeRune(std::string_view id);
};

// The JSON sections by their stored names; runes are not among them.
const std::vector<std::string_view>& accountSectionNames();
Record sectionJson(const Account& account, std::string_view name);
void loadSection(Account& account, std::string_view name, const Record& json);
bool sectionChanged(const Account& account, std::string_view name);
// Sections that came after the first saves: a save without one starts it empty.
bool sectionIsNewerThanSaves(std::string_view name);

Record runeJson(const RuneRecord& rune);
RuneRecord runeFromJson(const Record& json, std::uint64_t serial);

} // namespace server
