#pragma once
// Every gem purchase goes through the shop: it checks the balance, sends the event, takes the gems
// on success and reports the purchase.

#include "Slots.h"

class Shop
{
public:
    // The gem price of a slot from the shop's slot cards; 0 when no card matches.
    static int GetSlotPrice(int slot, SlotType type);
    // Whether the shop is up in the game scene.
    static bool exists();
    // Reports the state, then asks for the shop again.
    static void UpdateShopValues();

    // TODO(feature): shop: purchases of slots, chests, drops and essentials, store purchases and
    // ApplyValues.
};
