#pragma once
// Every gem purchase goes through the shop: it checks the balance, and short of gems opens the
// not-enough-gems popup with the same purchase as its retry; otherwise it sends the event, takes
// the gems on success and reports the purchase. A second tap while a purchase of the same kind is
// out is ignored. The shop also sells gem packs, bundles and the monthly card through the store,
// loads the shop record when the game scene starts and refreshes it.

#include "AnalyticsRecords.h"
#include "BaseSingleton.h"
#include "Event.h"
#include "EventResults.h"
#include "HeldBalances.h"
#include "OfflineBonusesData.h"
#include "ShopData.h"
#include "Slots.h"
#include "Store.h"
#include "StoreHandovers.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class IAPManager;
class NotEnoughGemsPopup;
class PopupScript;
Q_MOC_INCLUDE("NotEnoughGemsPopup.h")
Q_MOC_INCLUDE("PopupScript.h")

class Shop : public SINGLETON_BASE(Shop)
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PopupScript* popupScript MEMBER popupScript REQUIRED)
    Q_PROPERTY(NotEnoughGemsPopup* notEnoughGemsPopup MEMBER notEnoughGemsPopup REQUIRED)

public:
    explicit Shop(QObject* parent = nullptr);
    ~Shop() override;

    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& error)>;
    using ChestContents = std::shared_ptr<OfflineBonusesData::Chest>;
    using Rewards = std::vector<OfflineBonusesData::Item>;

    // Raised once the shop record has arrived at start.
    static inline engine::Event<> onGetShopData;

    // The gem price of a slot from the shop's slot cards (boss slot n is entry n + 1); 0 when no
    // card matches.
    static int GetSlotPrice(int id, SlotType type);
    // Whether the shop's answer has given the slot its price yet.
    static bool slotPriceKnown(int id, SlotType type);
    // How many slots of the kind the player owns; 0 for the skills' charges, which each hero counts.
    static int ownedSlots(SlotType type);
    // Whether the shop is up in the game scene.
    static bool exists() { return Instance != nullptr; }

    static void BuyLootSlot(int id, Success onSuccess = {}, Failure onFailed = {});
    static void BuyChestSlot(int id, Success onSuccess = {}, Failure onFailed = {});
    static void BuyJourneySlot(int id, Success onSuccess = {}, Failure onFailed = {});
    static void BuyBossSlot(int id, Success onSuccess = {}, Failure onFailed = {});
    // One more cast of the hero's active skill.
    static void BuySkillSlot(int id, const std::string& heroType, Success onSuccess = {},
                             Failure onFailed = {});
    // Unlocks the chest of a slot at once for `price` gems, the price the player was shown; for
    // nothing within the Liberator's free last seconds. A chest not within them by the service's
    // clock stays shut, and its time left there goes to `onTimeLeft`.
    static void ChestUnlock(int slotId, int price, std::function<void(const ChestContents&)> onSuccess,
                            std::function<void()> onFailed = {}, bool liberatorFree = false,
                            std::function<void(int)> onTimeLeft = {});
    // The vendor's drop card and chest card, and an essential at the level its card shows.
    static void DropBuy(int id, int price, Success onSuccess = {}, Failure onFailed = {});
    static void ChestBuy(int id, double price, std::function<void(const ChestContents&)> onSuccess,
                         Failure onFailed = {});
    static void EssentialBuy(const std::string& essentialName, int essentialNumber, double price,
                             Success onSuccess = {}, Failure onFailed = {});
    // Only the gem check of the eclipse's entry: the eclipse takes the gems once it has started.
    static void EnterEclipse(double price, Success onSuccess);
    // Whether a gem purchase is out.
    static bool purchasing() { return !inFlight_.empty(); }
    // Whether the vendor's drop of that number, or the essential of that name, is being bought: its
    // answer is out.
    static bool buyingDrop(int id);
    static bool buyingEssential(const std::string& essentialName);
    // The gems a new purchase may spend: the balance less what the purchases still out will take,
    // since the service takes theirs first.
    static int gemsAtHand();
    // A gem purchase paid outside the routine below (a perk, a rank-up, a rune's forge, a rename,
    // an ad, the eclipse) holds its price from its request to its answer, so the next purchase counts
    // it spent; the mana and dust of a purchase are held beside them (HeldBalances).
    [[nodiscard]] static HeldBalances::Held holdGems(int gems)
    {
        return HeldBalances::hold(rules::Currency::Gems, gems);
    }
    static void releaseGems(const HeldBalances::Held& held) { HeldBalances::release(held); }
    // Whether a charge slot of the hero is bought and not yet answered: the service counts it from
    // the request on, the game from the answer.
    static bool chargeSlotAsked(const std::string& heroType) { return chargeSlotsAsked_.contains(heroType); }
    // Whether the chest of the slot is bought open and not yet answered: the service has emptied
    // the slot from the request on.
    static bool chestUnlockAsked(int slotId) { return chestUnlocksAsked_.contains(slotId); }

    // Opens the not-enough-gems popup for the shortage; `onSuccess` is the purchase to retry once
    // a pack is bought there.
    static void ShowNotEnoughGemsPopup(int amountOfGems, Success onSuccess);
    // Every failed slot or drop purchase is read as a shortage.
    static bool IsNotEnoughGems(const std::string& error);

    // Adds a reward to the balances; crystals and chests add nothing here.
    static void ApplyValues(const OfflineBonusesData::ILootItem& item);
    static void ApplyValues(const std::string& name, double value);

    // Reports the state, then asks for the shop again and rebuilds what shows it.
    static void UpdateShopValues(Success onSuccess = {});

    // Store purchases. Each is granted by the game service, which answers what it granted; the
    // store forgets a purchase only once it is granted. A pack's `mayReadyBonus` is false for a
    // grant that can make the purchase bonus ready no more.
    static void BuyGemsPack(int id, std::function<void(const Rewards&, bool mayReadyBonus)> onSuccess,
                            Failure onFailed);
    static void BuyBundle(const std::string& purchaseId, std::function<void(const ChestContents&)> onSuccess,
                          Failure onFailed);
    static void BuyMonthlyCard(const std::string& purchaseId, Success onSuccess, Failure onFailed);
    static std::optional<platform::StoreProduct> GetInAppMetadata(const std::string& id);
    static IAPManager* iap();

    // The price text of a product: the store's price and currency, or the record's US dollars.
    static QString priceText(const std::string& productId, double usd);
    // An amount of money with its currency, "4.99 USD", in the decimal mark of the game's language.
    static QString moneyText(double amount, const std::string& currency);
    // Stores a shop answer as the current record, and shows it.
    static void storeShop(const ShopData& shop);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    // What every gem purchase does first: nothing while the same purchase (`guard`) is out, and
    // short of gems the not-enough-gems popup with `retry`. The hold of the price when the request
    // may go; the guard, and the price with it, is then held until its answer.
    static std::optional<HeldBalances::Held> beginGemPurchase(const std::string& guard, int price,
                                                              Success retry);
    // Its answer lets both go; false, and nothing let go, for a purchase of a scene gone since.
    static bool endGemPurchase(const std::string& guard, const HeldBalances::Held& held);
    static void buySlot(SlotType type, int id, const std::string& heroType, Success onSuccess,
                        Failure onFailed);
    // The store's part that all three store purchases share: the sheet, one purchase of a product
    // at a time, then `grant` with the store's purchase to have the service grant it.
    static void buyInStore(const std::string& productId,
                           std::function<void(const platform::StorePurchase&)> grant);
    // Hands a completed purchase to the service until the service answers it (StoreHandovers).
    static void handOver(const platform::StorePurchase& purchase, StoreHandovers::Send send);
    static void forgetHandovers();
    // Sends the purchases that waited for the service once it is back.
    engine::Routine keepHandingOver();
    // A purchase the service granted: the store forgets it, and its record is filled.
    static void storeGranted(const platform::StorePurchase& purchase);
    // A grant the server refused by its rules: the purchase waits with the store for the next start.
    static Failure storeFailed(const std::string& productId, Failure onFailed);
    static void fillIAPRecord(const std::string& productId);
    // A purchase the store completed with nobody waiting, from before this run.
    static void grantOrphan(const platform::StorePurchase& purchase);

    PopupScript* popupScript = nullptr;
    NotEnoughGemsPopup* notEnoughGemsPopup = nullptr;
    std::unique_ptr<IAPManager> iapManager;

    // The purchases whose answer is out, by kind (a vendor's deal by its own); their gems are held
    // (HeldBalances).
    static inline std::set<std::string> inFlight_;
    // The heroes of the charge slots whose answer is out.
    static inline std::set<std::string> chargeSlotsAsked_;
    // The slots of the chests bought open whose answer is out.
    static inline std::set<int> chestUnlocksAsked_;
};
