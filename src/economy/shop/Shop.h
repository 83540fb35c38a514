#pragma once
// Every gem purchase goes through the shop: it checks the balance, sends the event, takes the gems
// on success and reports the purchase.

#include "OfflineBonusesData.h"
#include "Slots.h"

#include <functional>
#include <memory>

class Shop
{
public:
    // The gem price of a slot from the shop's slot cards; 0 when no card matches.
    static int GetSlotPrice(int slot, SlotType type);
    // Whether the shop is up in the game scene.
    static bool exists();
    // Reports the state, then asks for the shop again.
    static void UpdateShopValues();

    using ChestContents = std::shared_ptr<OfflineBonusesData::Chest>;
    // Unlocks the chest of a slot at once for `price` gems, the price the player was shown. Short of
    // gems, the player is told so and nothing is sent. While the request is out a second tap is
    // ignored; on success the gems are taken off, the caller gets the contents and the purchase is
    // reported.
    static void ChestUnlock(int slotId, int price, std::function<void(const ChestContents&)> onSuccess,
                            std::function<void()> onFailed = {});
    // Whether a gem purchase is out.
    static bool purchasing() { return purchasing_; }

    // TODO(feature): shop: purchases of slots, drops and essentials, store purchases and
    // ApplyValues.

private:
    static inline bool purchasing_ = false;
};
