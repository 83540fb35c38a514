#include "Shop.h"

std::string_view slotTypeName(SlotType type)
{
    switch (type) {
    case SlotType::Loot:
        return "Loot";
    case SlotType::Chests:
        return "Chests";
    case SlotType::Journeys:
        return "Journeys";
    case SlotType::Bosses:
        return "Bosses";
    case SlotType::Skills:
        return "Skills";
    }
    return "Unknown";
}

// TODO(feature): shop: the price from the slot cards of the shop record.
int Shop::GetSlotPrice(int, SlotType)
{
    return 0;
}

// TODO(feature): shop: the shop singleton of the game scene.
bool Shop::exists()
{
    return false;
}

// TODO(feature): shop: a state report, then the shop request.
void Shop::UpdateShopValues() {}
