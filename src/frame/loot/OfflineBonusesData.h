#pragma once
// Everything the service grants arrives as loot items: stage drops, goblin loot, chest contents,
// mission, journey and ad rewards, shop purchases and the welcome-back bundle. ILootItem is the
// one face through which a reward is read, its kind name and its amount as text (balances travel
// as text, as they outgrow every integer); the kinds carry what else a relic, crystal, chest or
// rune needs. OfflineBonusesData itself is the welcome-back bundle of the login answer.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class OfflineBonusesData
{
public:
    using Json = nlohmann::ordered_json;

    enum class LootKind
    {
        Gold,
        Mana,
        Dust,
        Gems,
        Reroll,
        Relics,
        Crystals,
        Chest,
        Rune
    };

    class ILootItem
    {
    public:
        virtual ~ILootItem() = default;
        virtual std::string Amount() const = 0;
        virtual void setAmount(const std::string& amount) = 0;
        virtual LootKind type() const = 0;
        // The kind's name, which reward code dispatches on: "Gold", "Relics", ...
        virtual std::string_view name() const = 0;
    };
    using Item = std::shared_ptr<ILootItem>;

    class BaseLootItem : public ILootItem
    {
    public:
        std::optional<std::string> Rarity;
    };

    // A balance-like kind whose amount is kept exactly as it was received.
    template <LootKind Kind>
    class TextAmountItem : public BaseLootItem
    {
    public:
        std::string Amount() const override { return amount_; }
        void setAmount(const std::string& amount) override { amount_ = amount; }
        LootKind type() const override { return Kind; }
        std::string_view name() const override { return kindName(Kind); }

    private:
        std::string amount_;
    };
    using Gold = TextAmountItem<LootKind::Gold>;
    using Mana = TextAmountItem<LootKind::Mana>;
    using Dust = TextAmountItem<LootKind::Dust>;
    using Gems = TextAmountItem<LootKind::Gems>;
    // Free rune rerolls.
    using Reroll = TextAmountItem<LootKind::Reroll>;

    struct SpecialLootItem
    {
        std::string Rarity;
        int Amount = 0;
    };

    // Relics and crystals count in a nested item; an item that lost it fails on any amount access.
    class CountedItem : public BaseLootItem
    {
    public:
        std::optional<SpecialLootItem> Item = SpecialLootItem{};
        std::string Amount() const override;
        // A text that is not an integer throws.
        void setAmount(const std::string& amount) override;
    };

    class Relics : public CountedItem
    {
    public:
        // The hero the relics belong to; whoever applies them adds them at the hero's own tier.
        std::string HeroType;
        LootKind type() const override { return LootKind::Relics; }
        std::string_view name() const override { return kindName(LootKind::Relics); }
    };

    class Crystals : public CountedItem
    {
    public:
        // The crystal id, which is also its picture's name.
        std::string Type;
        LootKind type() const override { return LootKind::Crystals; }
        std::string_view name() const override { return kindName(LootKind::Crystals); }
    };

    class Chest : public BaseLootItem
    {
    public:
        // The contents, one item per card; a chest from a loot list has none.
        std::vector<Item> Slots;
        // The number of cards.
        std::string Amount() const override { return std::to_string(Slots.size()); }
        // A chest's amount is its cards: this only logs the mistake.
        void setAmount(const std::string& amount) override;
        LootKind type() const override { return LootKind::Chest; }
        std::string_view name() const override { return kindName(LootKind::Chest); }
    };

    struct RuneUpgradeCost
    {
        std::string Gold;
        std::string Mana;
    };

    struct RuneProperty
    {
        struct RunePropertyDefinition
        {
            int PropertyId = 0;
            std::string Family;
            double Xstart = 0;
            double Xstep = 0;
            std::string Xsteptype;
            double Weight = 0;
        };
        struct RunePropertyCost
        {
            int Gems = 0;
        };
        struct RunePropertyFreeCost
        {
            int Reroll = 0;
        };

        int Id = 0;
        std::string Rarity;
        std::string State;
        RunePropertyDefinition Definition;
        std::string RerollRarityPivot;
        double RerollPropertyMultiplier = 0;
        double RerollRarityMultiplier = 0;
        RunePropertyCost RerollPropertyCost;
        RunePropertyCost RerollRarityCost;
        RunePropertyCost IdentifyCost;
        RunePropertyFreeCost RerollPropertyFreeCost;
        RunePropertyFreeCost RerollRarityFreeCost;
    };

    class Rune : public BaseLootItem
    {
    public:
        std::string Id;
        std::string Hero;
        std::string Family;
        int Slot = 0;
        int Level = 0;
        int Stars = 0;
        int amount = 1;
        int UpgradeMultiplier = 0;
        bool Success = false;
        // The runes lesson's own rune, until its lesson has identified it.
        bool Tutorial = false;
        RuneUpgradeCost UpgradeCost;
        RuneUpgradeCost RankUpCost;
        std::vector<RuneProperty> Properties;

        std::string Amount() const override { return std::to_string(amount); }
        // A text that is not an integer stores 0.
        void setAmount(const std::string& amount) override;
        LootKind type() const override { return LootKind::Rune; }
        std::string_view name() const override { return kindName(LootKind::Rune); }
    };

    struct OfflineProgress
    {
        std::string gold = "0";
        std::string mana = "0";
        int waves = 0;
        int stages = 0;
    };

    // Marks the extra rewards of the welcome-back screen.
    struct IBonusItem
    {
        virtual ~IBonusItem() = default;
    };
    struct BaseBonusItem : IBonusItem
    {
        int weight = 0;
        std::optional<float> koef = 0.0f;
        std::string desc;
        // A bonus is offered only with a factor above 0.
        bool applies() const { return koef && *koef > 0; }
    };
    struct ProgressBonusItem : BaseBonusItem
    {};
    struct GoldBonusItem : BaseBonusItem
    {};
    struct LootBonusItem : BaseBonusItem
    {
        int slot_id = 0;
    };
    struct SkillBonusItem : BaseBonusItem
    {
        std::string type;
    };

    struct ADBonuses
    {
        ProgressBonusItem progress;
        GoldBonusItem gold;
        LootBonusItem loot;
        std::map<std::string, SkillBonusItem> skills;
        // The extra stages the welcome-back screen offers, set by that screen.
        int stageBonus = 0;
    };

    // The ad offer a stage may drop.
    struct AdDrop
    {
        struct AdReward
        {
            std::shared_ptr<OfflineBonusesData::Gold> Gold;
            std::shared_ptr<OfflineBonusesData::Mana> Mana;
            std::shared_ptr<OfflineBonusesData::Gems> Gems;
            std::shared_ptr<OfflineBonusesData::Relics> Relics;
            // The first of gold, mana, gems and relics that is there, or none.
            Item GetReward() const;
        };

        float Multiplier = 0;
        std::string Label;
        int Duration = 0;
        std::string Scope;
        std::string Type;
        std::string Rarity;
        AdReward Reward;
    };

    struct JourneySlotRewards
    {
        std::shared_ptr<OfflineBonusesData::Chest> Chest;
        std::shared_ptr<OfflineBonusesData::Gems> Gems;
        std::shared_ptr<OfflineBonusesData::Crystals> Crystals;
        std::shared_ptr<OfflineBonusesData::Relics> Relics;
    };

    OfflineProgress progress;
    std::vector<Item> loot;
    std::vector<std::shared_ptr<Chest>> chests;
    std::vector<std::shared_ptr<Rune>> runes;
    // Hero name to one entry per active-skill charge gained, in the order received.
    std::vector<std::pair<std::string, std::vector<int>>> skills;
    ADBonuses bonuses;
    std::vector<std::string> bosses;

    void AddChest(std::shared_ptr<Chest> item) { chests.push_back(std::move(item)); }
    void AddRune(std::shared_ptr<Rune> item) { runes.push_back(std::move(item)); }
    // The charges gained by a hero named in any letter case; 0 when the hero gained none.
    int GetChargesSum(std::string_view heroName) const;

    static std::string_view kindName(LootKind kind);
    // The kind of a record key such as "Gems"; none for a key that names no kind.
    static std::optional<LootKind> kindOf(std::string_view name);
    // An item's amount as a number; 0 when its text is not one.
    static double amountOf(const ILootItem& item);

    // One item of a kind from its record. A chest read this way has only its rarity, since its
    // cards come with a chest record (readFullChest).
    static Item readItem(LootKind kind, const Json& record);
    // A chest with its cards: "Rarity" and one card for each record of "Slots", of the first kind
    // found among gold, dust, mana, gems, reroll, relics, crystals and rune. A card of no known
    // kind is logged and left out.
    static std::shared_ptr<Chest> readFullChest(const Json& record);
    static std::shared_ptr<Rune> readRune(const Json& record);
    // The record readRune reads back as the same rune.
    static Json writeRune(const Rune& rune);
    static AdDrop readAdDrop(const Json& record);
    static OfflineProgress readProgress(const Json& record);
    static ADBonuses readAdBonuses(const Json& record);
};
