#include "Shop.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "PopupScript.h"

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

void Shop::ChestUnlock(int slotId, int price, std::function<void(const ChestContents&)> onSuccess,
                       std::function<void()> onFailed)
{
    if (purchasing_) return;
    if (Main::gem() < price) {
        // TODO(feature): shortage popups: the not-enough-gems popup with its packs and the retry.
        if (PopupScript* popups = PopupScript::instance())
            popups->ShowInfoPopup(QStringLiteral("shop.no_gems.title"), QStringLiteral("shop.no_gems.text"));
        if (onFailed) onFailed();
        return;
    }
    purchasing_ = true;
    NetworkHelper::ChestUnlock(
        slotId,
        [price, onSuccess](const ChestContents& contents) {
            purchasing_ = false;
            Main::setGem(Main::gem() - price);
            if (onSuccess) onSuccess(contents);
            auto& purchase = Globals::userProperties().purchaseProperties;
            purchase = {};
            purchase.item_id = "chest.unlock." + contents->Rarity.value_or("");
            purchase.item_category = "chest.unlock";
            purchase.item_quantity_received = 1;
            purchase.virtual_currency = "Gems";
            purchase.virtual_amount = price;
            AnalyticsManager::SendPurchaseEvent();
        },
        [onFailed](const std::string& error) {
            purchasing_ = false;
            engine::Log::warning("ChestUnlock failed: " + error);
            if (onFailed) onFailed();
        });
}
