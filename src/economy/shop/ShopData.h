#pragma once
// The shop as the service last sent it: the gem packs, bundle offers and monthly card sold in the
// store, the gem prices of slots and skill charges, and the vendor's chest and drop cards. It is
// replaced whole by every answer; the game writes into it only the bought marks and the price
// multipliers it mends.

#include "OfflineBonusesData.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <vector>

struct ShopData
{
    struct MonthlyCard
    {
        std::string type;
        bool active = false;
        // Seconds until the next daily gems; 0 or less: now.
        int next_gems_after = 0;
        int available_for = 0;
        float price = 0;
        float price_multiplier = 0;
        int req_stage = 0;
        std::string title;
        std::string description;
        int gems = 0;
        int daily_gems = 0;
    };

    struct Bundle
    {
        std::string type;
        bool active = true;
        float price = 0;
        // Picture names as the art is named ("castle", "Arthur_02"), or "random".
        std::string background;
        std::string background_hero;
        int req_stage = 0;
        float price_multiplier = 0;
        std::string title;
        std::string description;
        int available_for = 0;

        void SetRewards(std::vector<OfflineBonusesData::Item> rewards) { rewards_ = std::move(rewards); }
        const std::optional<std::vector<OfflineBonusesData::Item>>& GetRewards() const { return rewards_; }

    private:
        std::optional<std::vector<OfflineBonusesData::Item>> rewards_;
    };

    struct GemCard
    {
        std::string type;
        float price = 0;
        float price_multiplier = 0;
        // Empty for a plain pack; "25% OFF" for a discount, "20% MORE" for extra gems.
        std::string label;
        int gems = 0;
        float original_price = 0;
        int original_gems = 0;
    };

    struct Bonus
    {
        std::string pack_title;
        std::string popup_title;
        std::string popup_text;
        float multiplier_old = 0;
        float multiplier_new = 0;
        float dynamic_reward = 0;
    };

    struct ChestCard
    {
        struct GuaranteedDrops
        {
            struct DropRange
            {
                double Min = 0;
                double Max = 0;
            };
            DropRange Gold;
            DropRange Mana;
        };

        int id = 0;
        std::string rarity;
        std::string name;
        std::string item;
        int unlock_stage = 0;
        double gems = 0;
        std::string description;
        int time_left = 0;
        std::optional<bool> bought;
        int discount = 0;
        GuaranteedDrops drop_range;
    };

    struct DropCard
    {
        int id = 0;
        std::string name;
        std::string item;
        int unlock_stage = 0;
        float multiplier = 0;
        std::string rarity;
        int gems = 0;
        bool bought = false;
        int discount = 0;
        // The rarity of the card's loot record.
        std::optional<std::string> lootRarity;
        OfflineBonusesData::Item realLoot;
    };

    struct ShopHero
    {
        struct HeroPrice
        {
            std::string Gold;
        };
        std::string Type;
        HeroPrice Price;
    };

    struct SlotCards
    {
        struct SlotCardType
        {
            std::string header1;
            std::string header2;
            std::string text1;
            std::string text2;
        };
        struct SlotCardTypes
        {
            SlotCardType chests;
            SlotCardType journeys;
            SlotCardType bosses;
            SlotCardType loot;
            SlotCardType skills;
        };
        struct SlotItem
        {
            int id = 0;
            int gems = 0;
            float boost = 0;
        };
        struct AllSlots
        {
            std::vector<SlotItem> skills;
            std::vector<SlotItem> chests;
            std::vector<SlotItem> journeys;
            std::vector<SlotItem> bosses;
            std::vector<SlotItem> loot;
        };
        SlotCardTypes types;
        AllSlots slots;
    };

    struct EssentialItem
    {
        int id = 0;
        int gems = 0;
        float boost = 0;
        std::string description;
    };
    struct EssentialCards
    {
        std::vector<EssentialItem> liberator;
        std::vector<EssentialItem> locksmith;
    };

    MonthlyCard monthly_card;
    std::vector<Bundle> bundles;
    std::vector<GemCard> gem_cards;
    std::optional<SlotCards> slot_cards;
    Bonus gold_bonus;
    Bonus mana_bonus;
    std::vector<ChestCard> chest_cards;
    std::optional<std::vector<DropCard>> drop_cards;
    std::vector<ShopHero> heroes;
    std::optional<EssentialCards> essential_cards;
    // Seconds until the vendor's cards renew: the first chest card's.
    int time_left = 0;

    // A "GetShop" answer's "Shop" record as the service wrote it, with the loot and pictures the
    // backend's decoders read from it.
    struct Wire
    {
        struct Bundle
        {
            // Picture names as the art is named ("Arthur_02", "dark_forest").
            std::string heroPicture;
            std::string background;
            std::vector<OfflineBonusesData::Item> rewards;
        };
        nlohmann::ordered_json shop;
        // Seconds until the chest cards change; 0 without chest cards.
        int timeLeft = 0;
        // The loot behind each drop card, by position.
        std::vector<OfflineBonusesData::Item> dropLoot;
        std::vector<Bundle> bundles;
    };

    // The record from its wire form. Throws for a record whose fields have the wrong types.
    static ShopData fromWire(const Wire& answer);
};
