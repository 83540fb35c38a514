#pragma once
// The static game state: the client's copy of the player's balances, stage and wave, the records
// the service sends, the hero tables, the stage loot tables, relics and the counters kept in saved
// preferences. One copy per process; a restart keeps it until the next account answer fills it
// again. Balance changes are heard through Globals::Events and copied into the analytics records.

#include "EclipseData.h"
#include "Event.h"
#include "OfflineBonusesData.h"
#include "Property.h"
#include "RewardChest.h"
#include "ShopData.h"
#include "Slots.h"
#include "StageLootTable.h"
#include "UserProperties.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Globals
{
public:
    // The game's event bus; each event carries a signed change or a count.
    struct Events
    {
        static inline engine::Event<double> OnGoldChange;
        static inline engine::Event<double> OnManaChange;
        static inline engine::Event<double> OnGemsChange;
        static inline engine::Event<double> OnEnemyDeath;
        static inline engine::Event<double> OnBossDeath;
        static inline engine::Event<double> OnMegaBossDeath;
        static inline engine::Event<double> OnStageComplete;
        static inline engine::Event<double> OnDustChange;
        static inline engine::Event<double> OnCrystalsChange;
        static inline engine::Event<double> OnRelicsChange;
        static inline engine::Event<double> OnRuneCollect;
        static inline engine::Event<double> OnTap;
        static inline engine::Event<double> OnCrit;
        static inline engine::Event<double> OnSkillCast;
        static inline engine::Event<double> OnChestCollect;
        static inline engine::Event<double> OnChestOpen;
        static inline engine::Event<double> OnHeroUpgrage;
        static inline engine::Event<double> OnRuneUpgrade;
        // No item upgrade exists yet, so nothing raises it.
        static inline engine::Event<double> OnItemUpgrade;
        static inline engine::Event<double> OnEnterEclipse;
        static inline engine::Event<double> OnFinishDailyMission;
        static inline engine::Event<double> OnFinishWeeklyMission;
        static inline engine::Event<double> OnFinishMonthlyMission;
        static inline engine::Event<double> OnJourneyCollect;
        static inline engine::Event<double> OnMineUpgrageCollect;
        static inline engine::Event<double> OnDealDamage;
    };

    // The global multipliers on drops and prices. Each starts at 1 and changes only by modifiers:
    // perks, journeys and ad bonuses add theirs, and quitting takes all of them off again, since
    // every start adds them anew.
    struct Modifiers
    {
        static inline Property goldDrop{1.0f};
        static inline Property manaDrop{1.0f};
        static inline Property gemsDrop{1.0f};
        static inline Property dustDrop{1.0f};
        static inline Property manaDropBossStage{1.0f};
        static inline Property gemsDropBossStage{1.0f};
        static inline Property dustDropBossStage{1.0f};
        static inline Property relicsDropChance{1.0f};
        static inline Property goldDropChance{1.0f};
        static inline Property manaDropChance{1.0f};
        static inline Property gemsDropChance{1.0f};
        static inline Property dustDropChance{1.0f};
        static inline Property runesDropChance{1.0f};
        static inline Property crystalsDropChance{1.0f};
        static inline Property chestDropChance{1.0f};
        static inline Property goldDropBossStage{1.0f};
        static inline Property goldUpgrade{1.0f};
        static inline Property goldRankup{1.0f};
        static inline Property manaUpgrade{1.0f};
        static inline Property manaRankup{1.0f};
        static inline Property journeyDuration{1.0f};

        static float GoldDrop() { return goldDrop.FloatVal(); }
        static float ManaDrop() { return manaDrop.FloatVal(); }
        static float GemsDrop() { return gemsDrop.FloatVal(); }
        static float DustDrop() { return dustDrop.FloatVal(); }
        static float ManaDropBossStage() { return manaDropBossStage.FloatVal(); }
        static float GemsDropBossStage() { return gemsDropBossStage.FloatVal(); }
        static float DustDropBossStage() { return dustDropBossStage.FloatVal(); }
        static float RelicsDropChance() { return relicsDropChance.FloatVal(); }

        // All 21, in declaration order.
        static std::array<Property*, 21> all();
        // Takes every modifier off every multiplier; part of quitting.
        static void resetAll();
    };

    // Colours as red, green, blue and alpha from 0 to 1.
    using Color = std::array<float, 4>;
    struct Colors
    {
        // The tints of the rarities, in the palette's colours that the screens' theme gives them
        // too, so that a crystal or a rune has one colour on the field, in a chest and in the
        // inventory: green, royal, red, violet and ember. Common leaves a picture as drawn: a tint
        // multiplies, and its stone over a pale crystal is the grey of a disabled control.
        struct RuneColors
        {
            static constexpr Color Common{1, 1, 1, 1};
            static constexpr Color Uncommon{0x72 / 255.0f, 0xCC / 255.0f, 0x3E / 255.0f, 1};
            static constexpr Color Rare{0x3A / 255.0f, 0x78 / 255.0f, 0xDE / 255.0f, 1};
            static constexpr Color Supreme{0xDC / 255.0f, 0x3F / 255.0f, 0x3C / 255.0f, 1};
            static constexpr Color Epic{0x83 / 255.0f, 0x52 / 255.0f, 0xDA / 255.0f, 1};
            static constexpr Color Legendary{0xF5 / 255.0f, 0x82 / 255.0f, 0x2A / 255.0f, 1};
            // The colour of a lower-case rarity word.
            static const std::map<std::string, Color, std::less<>>& CrystalColors();
            // The colour of a rarity word in any case; Common for a word that names none.
            static Color GetRuneColor(std::string_view rarity);
        };
        struct TextColors
        {
            static constexpr Color ActiveText{1, 0.78f, 0.349f, 1};
            static constexpr Color InactiveText{0.592f, 0.42f, 0.22f, 1};
            static constexpr Color Currency{0.305f, 1, 0, 1};
        };
    };

    // --- balances ---------------------------------------------------------------------------
    // Gold and mana fire their event after storing, on every write; gems and dust fire before
    // storing and only when they grow. Any value is taken, negative too; Main clamps at 0.
    static double gold() { return gold_; }
    static void setGold(double value);
    static double mana() { return mana_; }
    static void setMana(double value);
    static double dust() { return dust_; }
    static void setDust(double value);
    static int gem() { return gem_; }
    static void setGem(int value);
    // All gold and mana ever received.
    static inline double maxGold = 0;
    static inline double maxMana = 0;

    // --- stage and wave ---------------------------------------------------------------------
    // The stage the fight is on; -1 until the account answer sets it.
    static int stage() { return stage_; }
    static void setStage(int stage);
    // What reaching the stage starts in the game scene: the lesson that is due, the rating question.
    static void greetStage();
    // The wave of the stage, 1 to 5.
    static inline int wave = 1;
    // The battle calls it when a wave's last enemy dies.
    static void incWave();
    // Adds the enemies of the stages from startStage to the current one to those met so far.
    static void UpdateEncounteredEnemies(int startStage);
    static inline std::vector<std::string> encounteredEnemies;
    // The same, without bosses (names that end in "1").
    static inline std::vector<std::string> encounteredEnemiesWithoutBossTypes;
    // Heard with every new stage.
    static inline engine::Event<int> onUpdateStage;

    // The difficulty word of the current stage: "normal" to 1000, "nightmare" to 2000, "hell" above.
    static std::string_view Difficulty() { return difficultyOf(stage_); }
    // The same word for the highest stage reached.
    static std::string_view MaxDifficulty();
    static std::string_view difficultyOf(int stage);

    // --- records from the service -----------------------------------------------------------
    static const ShopData& shopData() { return shopData_; }
    static void setShopData(ShopData data);
    // The shop record in place, for the bought marks and mended multipliers the shop writes back.
    static ShopData& editShopData() { return shopData_; }
    static const Slots& slots() { return slots_; }
    static void setSlots(Slots slots);
    static const std::optional<EclipseData>& eclipseData() { return eclipseData_; }
    static void setEclipseData(EclipseData data);
    // The eclipse runs completed; 0 before the eclipse record arrives.
    static int playerLevel() { return eclipseData_ ? eclipseData_->Total : 0; }
    static inline std::vector<RewardChest> chests;
    // The account's hero records as received.
    static inline std::vector<nlohmann::ordered_json> heroes;
    static inline OfflineBonusesData offlineBonuses;
    static inline bool newPlayer = false;
    static inline bool isAdBonusActive = false;
    static inline bool dragonVisible = false;

    // --- heroes -----------------------------------------------------------------------------
    // The type ids of the heroes the player owns now.
    static inline std::vector<int> heroesByType;
    // The hero name of a type id; an id that names no hero throws.
    static std::string_view heroTypes(int type);
    // The two hero types that can fill each roster slot.
    static constexpr std::array<std::array<int, 2>, 6> slotHeroes{
        {{0, 0}, {1, 2}, {3, 7}, {6, 8}, {4, 5}, {9, 10}}};
    static inline bool showAllEnemies = false;
    static inline bool showAllHeroes = false;
    static constexpr int maxLiberatorLevel = 6;
    static constexpr int maxLocksmithLevel = 11;

    // --- power ------------------------------------------------------------------------------
    // The power of the party from its summed best damage, best active-skill damage and best health.
    // Mirrors it into analytics and raises the saved best power.
    static int playerPower();
    // Reads the party's three maxima and keeps nothing; the reads store a maximum not yet saved.
    static void LogPlayerPower() { partyMaxima(); }
    // The party's summed best damage.
    static double maxDamage() { return partyMaxima().damage; }
    // The power of these sums; too large a power saturates.
    static int powerOf(double damage, double skillDamage, double health);
    // The sums over the party of the best damage, best active-skill damage and health.
    struct PartyMaxima
    {
        double damage = 0;
        double skillDamage = 0;
        double health = 0;
    };
    static PartyMaxima partyMaxima();
    // A random strength from 5 to 45, new on every read.
    static int eclipseStrength();

    // --- counters in saved preferences ------------------------------------------------------
    static int maxStage();
    static void setMaxStage(int stage);
    static int liberatorLevel();
    static void setLiberatorLevel(int level);
    static int locksmithLevel();
    static void setLocksmithLevel(int level);
    static int bonusNumber();
    static void setBonusNumber(int number);
    static bool shopBonusReady();
    static void setShopBonusReady(bool ready);
    static float goldCoef();
    static void setGoldCoef(float coef);
    static float manaCoef();
    static void setManaCoef(float coef);
    static double totalIAPPrice();
    static void setTotalIAPPrice(double price);
    static int numberOfIAP();
    static void setNumberOfIAP(int count);
    static float lastIAPPrice();
    static void setLastIAPPrice(float price);
    static bool wasPurchase();
    static void setWasPurchase(bool was);
    static int enemiesKilledOffline();
    static void setEnemiesKilledOffline(int count);
    // The first read stores the local date and time.
    static std::string registerTime();
    static void setRegisterTime(const std::string& time);
    static int maxHeroes();
    static void setMaxHeroes(int count);
    static int maxPlayerPower();
    static void setMaxPlayerPower(int power);

    // --- analytics --------------------------------------------------------------------------
    // The records of the process; a record saved under "UserPropertiesJSON" is taken up at the
    // first use.
    static UserProperties& userProperties();
    static void setUserProperties(UserProperties properties);
    // Stores the records as they stand, so that the statistics' all-time counts outlive the process.
    static void saveUserProperties();
    // Lets go of the records, so that the next use takes them up again: for a new game in the same
    // process with a data folder of its own (playtest's pictures), where a process starts afresh.
    static void forgetUserProperties();

    // --- stage loot, relics, chests and slots -----------------------------------------------
    static inline StageLootTable enemyStageLoot{"Mana",   "Gems", "Dust", "Crystals",  "Chest",
                                                "Relics", "Rune", "Ad",   "LootGoblin"};
    static inline StageLootTable goblinLoot{"Mana",  "Gems",   "Dust", "Crystals",
                                            "Chest", "Relics", "Rune", "Ad"};
    // Kinds rolled on a boss stage and held until the boss falls.
    static inline std::vector<std::string> delayedDrops;
    // A new stage: no delayed drops, the boss flag from the stage table, and new loot asked for.
    static void UpdateEnemyDropLoot();
    static void ResetEnemyStageLoot();

    static const std::map<std::string, int>& relics() { return relics_; }
    // The account's relic counts, in the order the service lists them (by hero, then tier), which
    // the analytics text keeps: its tiers are left out, so their order tells them apart.
    static void setRelics(const std::vector<std::pair<std::string, int>>& relics);
    static int GetRelicsAmount(std::string_view hero, std::string_view tier);
    // Adds relics to a key the account has; returns the new count, or 0 for a key it lacks.
    static int AddRelic(std::string_view hero, std::string_view tier, int amount);

    static RewardChest* FindChest(int id);
    static int GetChestId(const RewardChest* chest);
    static int MaxSlotNumber(SlotType type);
    static SlotPopupValues GetSlotPopupValues(int slotId, SlotType type, const std::string& customTitle);
    // 1 for "common" to 6 for "legendary", in any case; 0 and an error for any other word.
    static int GetRarityLevel(std::string_view rarity);

    // Every non-empty subset, in the order of the bit masks 1 to 2^n - 1.
    template <class T>
    static std::vector<std::vector<T>> PowerSet(const std::vector<T>& list)
    {
        std::vector<std::vector<T>> subsets;
        const std::size_t masks = std::size_t{1} << list.size();
        for (std::size_t mask = 1; mask < masks; ++mask) {
            std::vector<T> subset;
            for (std::size_t k = 0; k < list.size(); ++k)
                if (mask & (std::size_t{1} << k)) subset.push_back(list[k]);
            subsets.push_back(std::move(subset));
        }
        return subsets;
    }

    // A shuffled copy. Each place swaps with any place of the whole list, not only the later
    // ones; the battle's picks were tuned with this spread, so it stays.
    template <class T>
    static std::vector<T> shuffle(std::vector<T> items)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            std::swap(items[i], items[randomIndex(static_cast<int>(items.size()))]);
        return items;
    }

private:
    static int randomIndex(int size);

    static inline int stage_ = -1;
    static inline double gold_ = 0;
    static inline double mana_ = 0;
    static inline double dust_ = 0;
    static inline int gem_ = 0;
    static inline ShopData shopData_;
    static inline Slots slots_;
    static inline std::optional<EclipseData> eclipseData_;
    static inline std::map<std::string, int> relics_;
};
