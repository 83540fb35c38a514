#pragma once
// The essentials, two upgrades bought in levels in the vendor tab: the Liberator, under whose level
// waiting chests start unlocking by themselves, and the Locksmith, which lets more chests unlock at
// once. A card shows the level the player holds, and buying it takes the level one up; past the top
// level the card stays on the top level's texts and is maxed.

#include <string>

enum class EssentialType
{
    Liberator = 0,
    Locksmith = 1
};

struct EssentialCard
{
    EssentialType type = EssentialType::Liberator;
    // The level shown, at most the type's top.
    int level = 1;
    bool maxed = false;
    // The type word and level, "liberator3".
    std::string key;
    std::string description;
    int price = 0;
    // The two boxes of the purchase popup.
    std::string bonus1;
    std::string bonus2;
};

class Essentials
{
public:
    // "Liberator" or "Locksmith", as the purchase names it.
    static std::string name(EssentialType type);
    static int topLevel(EssentialType type);
    static int savedLevel(EssentialType type);
    static void raiseSavedLevel(EssentialType type);
    // The card of a level, from the table of the shop's chests.
    static EssentialCard card(EssentialType type, int level);
    // The last seconds of an unlocking chest's countdown that the saved Liberator level skips for
    // free.
    static int liberatorFreeSeconds();
};
