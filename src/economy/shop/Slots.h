#pragma once
// The slots a player has bought, by kind, and the kinds of slot the shop sells.

#include <string>
#include <string_view>

enum class SlotType
{
    Loot = 0,
    Chests = 1,
    Journeys = 2,
    Bosses = 3,
    Skills = 4
};

// The kind's name as the game writes it: "Loot", "Chests", ...; "Unknown" for any other value.
std::string_view slotTypeName(SlotType type);
// The kind as label keys and pictures name it: "loot", "chests", ...
std::string slotKindKey(SlotType type);

struct Slots
{
    int Chests = 0;
    int Journeys = 0;
    int Bosses = 0;
    int Loot = 0;
};

// The texts and price of the popup that sells one slot.
struct SlotPopupValues
{
    std::string title;
    std::string bonus1;
    std::string bonus2;
    std::string description;
    int price = 0;
    // The slot number, highlighted inside the description.
    std::string highlightedTextInBonus1;
    // The value with its unit, highlighted inside the description.
    std::string highlightedTextInBonus2;
};
