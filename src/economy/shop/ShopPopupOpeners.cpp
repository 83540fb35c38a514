// The popup host's openers of the shop's popups.

#include "PopupScript.h"

#include "Globals.h"
#include "Log.h"
#include "Node.h"
#include "NotEnoughResourcesPopup.h"
#include "PurchaseSlotPopup.h"
#include "Shop.h"
#include "ShopPopup.h"
#include "SoundManager.h"

QQuickItem* PopupScript::popupNamed(const char* name) const
{
    // The search goes by objectName through all descendants of the host's node. A host without a
    // node gives null, as a missing popup does.
    return node() ? node()->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

void PopupScript::showPurchaseSlotPopup(int slotId, SlotType type, const std::string& customTitle,
                                        std::function<void()> onBuy,
                                        std::function<void(std::string)> onFailed)
{
    // Without a popup instance nothing is shown and neither callback runs, so a caller can't count
    // on hearing back.
    PurchaseSlotPopup* popup = PurchaseSlotPopup::instance();
    if (!popup) return;
    popup->Init(slotId, type, customTitle);
    popup->AddButtonClickEvent(
        [this, slotId, type, onBuy, onFailed] { onPurchaseSlotClick(slotId, type, onBuy, onFailed); });
    popup->Show();
}

void PopupScript::showPurchaseSkillSlotPopup(int slotId, const std::string& customTitle,
                                             const std::string& heroName, const std::string& skill,
                                             std::function<void()> onBuy,
                                             std::function<void(std::string)> onFailed)
{
    // The type is fixed to Skills, so a confirming tap goes straight to onBuy without a purchase
    // here. The caller's onBuy must buy the charge and deal with its failure itself, as onFailed
    // isn't reached on this path.
    PurchaseSlotPopup* popup = PurchaseSlotPopup::instance();
    if (!popup) return;
    popup->InitSkills(slotId, customTitle, heroName, skill);
    popup->AddButtonClickEvent(
        [this, slotId, onBuy, onFailed] { onPurchaseSlotClick(slotId, SlotType::Skills, onBuy, onFailed); });
    popup->Show();
}

void PopupScript::onPurchaseSlotClick(int slotId, SlotType type, std::function<void()> onSuccess,
                                      std::function<void(std::string)> onFailed)
{
    // The popup is hidden before the purchase is asked for, so it is gone whether the purchase
    // succeeds or fails.
    if (PurchaseSlotPopup* popup = PurchaseSlotPopup::instance()) popup->Hide();
    auto failed = [onFailed](const std::string& error) {
        engine::Log::info("Not enough gems!");
        if (onFailed) onFailed(error);
    };
    switch (type) {
    case SlotType::Loot:
        Shop::BuyLootSlot(slotId, onSuccess, failed);
        break;
    case SlotType::Chests:
        Shop::BuyChestSlot(slotId, onSuccess, failed);
        break;
    case SlotType::Journeys:
        Shop::BuyJourneySlot(slotId, onSuccess, failed);
        break;
    case SlotType::Bosses:
        Shop::BuyBossSlot(slotId, onSuccess, failed);
        break;
    case SlotType::Skills:
        // The caller's own step buys the charge.
        if (onSuccess) onSuccess();
        break;
    }
}

void PopupScript::showShopPurchaseBonusPopup()
{
    if (QQuickItem* popup = popupNamed("PurchaseBonusPopup")) showUnderBackground(popup);
}

void PopupScript::showPacksShopMonthlyCardPopup()
{
    if (QQuickItem* popup = popupNamed("MonthlyCardPopup")) {
        showUnderBackground(popup);
        SoundManager::PlaySound(SoundType::Popup);
    }
}

void PopupScript::showShopBundlePopup(int id, double closeDelay)
{
    const auto& bundles = Globals::shopData().bundles;
    // The sign is tested before the cast, which would turn -1 into a huge index. With two bundles
    // only ids 0 and 1 pass, and then only while the bundle is active.
    if (id < 0 || static_cast<std::size_t>(id) >= bundles.size() ||
        !bundles[static_cast<std::size_t>(id)].active)
        return;
    // A delay of 0 or less leaves the closing as it is.
    if (closeDelay > 0) EnableCloseAfter(closeDelay);
    if (QQuickItem* popup = popupNamed("BundlePopup")) {
        showUnderBackground(popup);
        SoundManager::PlaySound(SoundType::Popup);
    }
}

void PopupScript::OpenNotEnoughResourcesPopup(rules::Currency currency, double amount,
                                              std::function<void()> callback)
{
    NotEnoughResourcesPopup* popup = NotEnoughResourcesPopup::instance();
    if (!popup) return;
    popup->Show();
    popup->Init(currency, amount, std::move(callback));
}

void PopupScript::OpenShopPopup(double price)
{
    ShopPopup* popup = ShopPopup::instance();
    // A missing instance is handed on as a null node. The check must refuse it, because popup is
    // used without another test below.
    if (!present(popup ? popup->node() : nullptr, "ShopPopup")) return;
    // Show first, then set the price: enabling the popup resets its missing count to 0, which
    // would wipe out a price set earlier. With a price of 120 and 50 gems at hand, SetPrice then
    // tells of 70 missing.
    showUnderBackground(popup->node());
    popup->SetPrice(price);
}
