/*
 * Sells slots, chests, deals and essentials for gems, adds rewards to the player's balances, and
 * keeps the stored shop record current. A gem purchase passes through beginGemPurchase, which
 * refuses a repeat or a short balance and holds the price; then the request goes out, and its
 * answer ends the hold through endGemPurchase before any gems are deducted. The guards in
 * inFlight_, the held balances and the sets of asked slots are shared by these static steps, so
 * each answer must clear what its request set. Records from the service enter through storeShop,
 * which passes them on to the open vendor and packs panels.
 */
#include "Shop.h"
#include "Letters.h"

#include "AnalyticsManager.h"
#include "ChestsWindow.h"
#include "GameServices.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "IAPManager.h"
#include "Log.h"
#include "Loop.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "NotEnoughGemsPopup.h"
#include "PacksPanelParts.h"
#include "PacksPanelScript.h"
#include "PopupScript.h"
#include "Random.h"
#include "RunesManager.h"
#include "StateProbe.h"
#include "Util.h"

#include "DropCredit.h"
#include "Numbers.h"
#include "WireNumbers.h"

#include <algorithm>

namespace {

using rules::lower;

void reportGemPurchase(const std::string& itemId, const std::string& category, double gems)
{
    AnalyticsManager::SendPurchaseEvent(itemId, category, "Gems", gems);
}

} // namespace

// These names are sent to the service as the slot's kind, and in lower case they form label keys
// and image names, so changing one changes all of these.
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

std::string slotKindKey(SlotType type)
{
    return rules::lower(slotTypeName(type));
}

// Skill charges belong to a hero rather than to this count, so they give 0, and buySlot leaves
// them out of its ownership check.
int Shop::ownedSlots(SlotType type)
{
    const Slots& slots = Globals::slots();
    switch (type) {
    case SlotType::Loot:
        return slots.Loot;
    case SlotType::Chests:
        return slots.Chests;
    case SlotType::Journeys:
        return slots.Journeys;
    case SlotType::Bosses:
        return slots.Bosses;
    case SlotType::Skills:
        break;
    }
    return 0;
}

Shop::Shop(QObject* parent) : BaseSingleton(parent) {}
Shop::~Shop() = default;

void Shop::onCreate()
{
    BaseSingleton::onCreate();
    // What a scene gone with a restart had asked is answered to nobody: a charge slot still
    // marked as asked would keep its hero out of every later state report.
    inFlight_.clear();
    HeldBalances::clear();
    chargeSlotsAsked_.clear();
    chestUnlocksAsked_.clear();
    forgetHandovers();
    // Back from the background, the offers and the monthly card's day may have moved on.
    engine::Loop::instance().applicationPaused.connect(lifetime(), [](bool paused) {
        // The signal comes on leaving as well as on returning; only the return, with paused false,
        // fetches the record.
        if (!paused) UpdateShopValues();
    });
    StateProbe::add(lifetime(), "platformPurchases",
                    [] { return StateProbe::Value(PacksPanelParts::platformPurchases); });
    StateProbe::add(lifetime(), "slots", [] {
        const Slots& slots = Globals::slots();
        return StateProbe::Value{{"Chests", slots.Chests},
                                 {"Journeys", slots.Journeys},
                                 {"Bosses", slots.Bosses},
                                 {"Loot", slots.Loot}};
    });
}

// The guards and marks are static and would outlive this object, so they are cleared here as well
// as in onCreate.
void Shop::onDestroy()
{
    BaseSingleton::onDestroy();
    inFlight_.clear();
    HeldBalances::clear();
    chargeSlotsAsked_.clear();
    chestUnlocksAsked_.clear();
    // What the service never answered stays pending with the store, for the next start.
    forgetHandovers();
}

void Shop::onStart()
{
    start(keepHandingOver(), "StoreHandovers");
    // The store's manager is made only once the first record is stored, and an answer that finds
    // this object gone is dropped whole.
    NetworkHelper::GetShop(
        [self = QPointer<Shop>(this)](const ShopData& answer) {
            if (!self) return;
            storeShop(answer);
            // The store becomes ready on a later frame, once the record is stored.
            if (!self->iapManager)
                self->iapManager = std::make_unique<IAPManager>(GameServices::store(), &Shop::grantOrphan);
            // Listeners run after both the record and the store's manager exist, so they can use
            // either.
            onGetShopData.emit();
        },
        nullptr);
}

void Shop::storeShop(const ShopData& shop)
{
    // Copied before the new record replaces it, because the vendor is handed the old record to
    // compare with.
    ShopData before = Globals::shopData();
    Globals::setShopData(shop);
    // An open vendor tab sells only the deals of the record stored.
    if (ChestsWindow* vendor = ChestsWindow::instance()) vendor->ShopChanged(before);
    // Every record stored is the one the packs show: the monthly card is rebuilt from it.
    if (PacksPanelScript* packs = PacksPanelScript::instance())
        if (Shop::iap() && Shop::iap()->initialized()) packs->createMonthlyCard();
}

// ---- Gem purchases ---------------------------------------------------------------------------

namespace {

// Finds the record's card for a slot, or null when the record has no slot cards yet or none with
// that id. The pointer leads into the shared record, so it must be used before storeShop replaces
// it.
const ShopData::SlotCards::SlotItem* slotCard(int id, SlotType type)
{
    const auto& cards = Globals::shopData().slot_cards;
    if (!cards) return nullptr;
    const std::vector<ShopData::SlotCards::SlotItem>* list = nullptr;
    switch (type) {
    case SlotType::Loot:
        list = &cards->slots.loot;
        break;
    case SlotType::Chests:
        list = &cards->slots.chests;
        break;
    case SlotType::Journeys:
        list = &cards->slots.journeys;
        break;
    case SlotType::Bosses:
        list = &cards->slots.bosses;
        break;
    case SlotType::Skills:
        list = &cards->slots.skills;
        break;
    }
    if (!list) return nullptr;
    // Boss cards are numbered one higher than their slots: boss slot 2 is found under id 3, while
    // loot slot 2 is found under id 2.
    const int lookedUp = type == SlotType::Bosses ? id + 1 : id;
    for (const auto& item : *list)
        if (item.id == lookedUp) return &item;
    return nullptr;
}

} // namespace

// An unknown price also comes back as 0, so a caller that would spend on it must ask
// slotPriceKnown first.
int Shop::GetSlotPrice(int id, SlotType type)
{
    const ShopData::SlotCards::SlotItem* card = slotCard(id, type);
    return card ? card->gems : 0;
}

bool Shop::slotPriceKnown(int id, SlotType type)
{
    return slotCard(id, type) != nullptr;
}

// The four slot kinds pass an empty hero type; only a skill charge belongs to a hero.
void Shop::BuyLootSlot(int id, Success onSuccess, Failure onFailed)
{
    buySlot(SlotType::Loot, id, "", std::move(onSuccess), std::move(onFailed));
}
void Shop::BuyChestSlot(int id, Success onSuccess, Failure onFailed)
{
    buySlot(SlotType::Chests, id, "", std::move(onSuccess), std::move(onFailed));
}
void Shop::BuyJourneySlot(int id, Success onSuccess, Failure onFailed)
{
    buySlot(SlotType::Journeys, id, "", std::move(onSuccess), std::move(onFailed));
}
void Shop::BuyBossSlot(int id, Success onSuccess, Failure onFailed)
{
    buySlot(SlotType::Bosses, id, "", std::move(onSuccess), std::move(onFailed));
}
void Shop::BuySkillSlot(int id, const std::string& heroType, Success onSuccess, Failure onFailed)
{
    buySlot(SlotType::Skills, id, heroType, std::move(onSuccess), std::move(onFailed));
}

// The player's gems less those held for purchases not yet answered, so several purchases at once
// cannot spend the same gems.
int Shop::gemsAtHand()
{
    return static_cast<int>(HeldBalances::atHand(rules::Currency::Gems));
}

// Returns a hold when the purchase may go ahead, and nothing when it may not. Whoever receives a
// hold must pass it to endGemPurchase on every outcome, or the guard stays set and that purchase
// is refused from then on.
std::optional<HeldBalances::Held> Shop::beginGemPurchase(const std::string& guard, int price, Success retry)
{
    // A repeat of a purchase still under way is dropped silently, before the balance is looked at;
    // the gems it already holds could otherwise bring up the not-enough-gems popup.
    if (inFlight_.contains(guard)) return std::nullopt;
    const int gems = gemsAtHand();
    if (gems < price) {
        // The popup is told only what is missing: a price of 100 with 80 at hand asks for 20. The
        // retry is handed over with it.
        ShowNotEnoughGemsPopup(price - gems, std::move(retry));
        return std::nullopt;
    }
    inFlight_.insert(guard);
    return holdGems(price);
}

bool Shop::endGemPurchase(const std::string& guard, const HeldBalances::Held& held)
{
    // Begun in a scene gone since: the guard of that name is a purchase of this one's.
    if (!HeldBalances::current(held)) return false;
    // The hold goes before the caller deducts the price, or the same gems would count as gone
    // twice. With 500 gems and a price of 100, 400 are at hand while waiting, 500 after the
    // release, and 400 again once paid.
    releaseGems(held);
    inFlight_.erase(guard);
    return true;
}

// Buys one slot of any kind. The checks run from ownership to known price to balance, and nothing
// is held or marked until all have passed.
void Shop::buySlot(SlotType type, int id, const std::string& heroType, Success onSuccess, Failure onFailed)
{
    const std::string name(slotTypeName(type));
    // One guard for each kind: a loot slot and a chest slot can be bought at the same time, two
    // loot slots cannot. Skill charges share one guard across the heroes.
    const std::string guard = "SlotBuy." + name;
    // A popup opened while the slot's purchase was on its way still offers that slot once it is
    // answered; the slot is the player's already, and the service sells only the next one.
    if (type != SlotType::Skills && id != ownedSlots(type) + 1) {
        // With 3 slots owned only id 4 goes further. Neither callback is called here, as nothing
        // was asked.
        engine::Log::info(fmt::format("{} slot {} is owned already", name, id));
        return;
    }
    // The retry starts the purchase from the top, so ownership, price and balance are checked
    // afresh against whatever has changed in the meantime.
    auto retry = [type, id, heroType, onSuccess, onFailed] {
        buySlot(type, id, heroType, onSuccess, onFailed);
    };
    // Until the shop's answer has come no slot has its price: weighed as free, the purchase would go
    // and meet the service's own price.
    if (!slotPriceKnown(id, type)) {
        if (PopupScript* popups = PopupScript::instance())
            popups->ShowInfoPopup(QStringLiteral("popup.could_not_complete"),
                                  QStringLiteral("popup.try_again"));
        return;
    }
    const int price = GetSlotPrice(id, type);
    const auto held = beginGemPurchase(guard, price, retry);
    if (!held) return;
    // Marked only once the purchase holds its gems. A mark left by a refused purchase would have
    // no answer to clear it.
    if (type == SlotType::Skills) chargeSlotsAsked_.insert(heroType);
    NetworkHelper::SlotBuy(
        name, id, heroType,
        [guard, held = *held, type, id, name, heroType, price, onSuccess](const platform::ServiceAnswer&) {
            // The mark is cleared only when the hold belongs to this scene; an answer from an
            // earlier one must not clear a mark set since.
            if (endGemPurchase(guard, held)) chargeSlotsAsked_.erase(heroType);
            // Paid whether or not the scene that asked is still there, since the service has sold
            // the slot either way.
            Main::setGem(Main::gem() - price);
            if (onSuccess) onSuccess();
            static constexpr const char* items[] = {"loot_slot_", "chest_slot_", "journey_slot_",
                                                    "boss_slot_", "skills_slot_"};
            static constexpr const char* categories[] = {"slots.loot", "slots.chest", "slots.journey",
                                                         "slots.boss", "slots.skills"};
            // The kind's numeric value picks the entry, so both tables must keep the order of
            // SlotType. Chest slot 3 is reported as "chest_slot_3" under "slots.chest".
            const auto index = static_cast<std::size_t>(type);
            reportGemPurchase(items[index] + std::to_string(id), categories[index], price);
            if (type != SlotType::Skills) return;
            // The hero casts once more at once.
            if (Hero* hero = Main::GetHero(heroType)) {
                hero->skillCasts += 1;
                if (Skill3* skill = hero->activeSkill()) {
                    // The remaining casts are filled up to the new total and the cooldown ended
                    // before the button is redrawn, so it shows the hero ready.
                    skill->castsRemaining = hero->skillCasts;
                    skill->cooldown = 0;
                    skill->updateActiveSkillButton();
                }
            }
        },
        [guard, held = *held, heroType, price, retry, onFailed](const std::string& error) {
            if (endGemPurchase(guard, held)) chargeSlotsAsked_.erase(heroType);
            IsNotEnoughGems(error);
            ShowNotEnoughGemsPopup(price - Main::gem(), retry);
            if (onFailed) onFailed(error);
        });
}

void Shop::ChestUnlock(int slotId, int price, std::function<void(const ChestContents&)> onSuccess,
                       std::function<void()> onFailed, bool liberatorFree,
                       std::function<void(int)> onTimeLeft)
{
    // One guard for all chest slots, so a second chest waits until the first is answered. Being
    // static, it needs no capture in the callbacks.
    static const std::string guard = "ChestUnlock";
    // Set to zero before the hold, so a free unlock holds nothing, is charged nothing and is
    // reported at 0.
    if (liberatorFree) price = 0;
    const auto held = beginGemPurchase(guard, price, [slotId, price, onSuccess, onFailed] {
        ChestUnlock(slotId, price, onSuccess, onFailed);
    });
    if (!held) return;
    // Records which slot is being opened, as the shared guard does not tell.
    chestUnlocksAsked_.insert(slotId);
    NetworkHelper::ChestUnlock(
        slotId,
        [held = *held, slotId, price, onSuccess](const ChestContents& contents) {
            if (endGemPurchase(guard, held)) chestUnlocksAsked_.erase(slotId);
            Main::setGem(Main::gem() - price);
            if (onSuccess) onSuccess(contents);
            reportGemPurchase("chest_unlock_" + contents->Rarity.value_or(""), "chest.unlock", price);
        },
        [held = *held, slotId, onFailed](const std::string& error) {
            if (endGemPurchase(guard, held)) chestUnlocksAsked_.erase(slotId);
            engine::Log::warning("ChestUnlock failed: " + error);
            if (onFailed) onFailed();
        },
        liberatorFree,
        [held = *held, slotId, onTimeLeft](int left) {
            // A third outcome: the service answers with a time left instead of contents. The hold
            // and mark are cleared as for the others, and no gems are taken.
            if (endGemPurchase(guard, held)) chestUnlocksAsked_.erase(slotId);
            if (onTimeLeft) onTimeLeft(left);
        });
}

namespace {

// A price given as a double is paid and missed as a whole number, halves to even.
int wholeGems(double price)
{
    // 2.5 becomes 2 and 3.5 becomes 4. The hold and the later deduction both use this, so the
    // amount paid is the amount held.
    return rules::roundHalfEven(price);
}

// One guard for each deal: a deal on its way is not bought twice, and leaves the others to be bought
// with the gems it leaves.
std::string dropGuard(int id)
{
    return "DropBuy." + std::to_string(id);
}

// Keyed by the name without the number, so two levels of one essential cannot be on their way
// together.
std::string essentialGuard(const std::string& essentialName)
{
    return "EssentialBuy." + essentialName;
}

} // namespace

// Asks the same guard the purchase sets, so it is true from the moment the gems are held until the
// service answers.
bool Shop::buyingDrop(int id)
{
    return inFlight_.contains(dropGuard(id));
}

bool Shop::buyingEssential(const std::string& essentialName)
{
    return inFlight_.contains(essentialGuard(essentialName));
}

// Buys one vendor deal. Each deal has its own guard, so others can go out meanwhile as long as the
// gems not yet held cover them.
void Shop::DropBuy(int id, int price, Success onSuccess, Failure onFailed)
{
    auto retry = [id, price, onSuccess, onFailed] { DropBuy(id, price, onSuccess, onFailed); };
    const std::string guard = dropGuard(id);
    const auto held = beginGemPurchase(guard, price, retry);
    if (!held) return;
    NetworkHelper::DropBuy(
        id,
        [guard, held = *held, price, onSuccess] {
            // The result is not needed here: apart from the guard and the hold, a deal leaves no
            // mark to clear.
            endGemPurchase(guard, held);
            Main::setGem(Main::gem() - price);
            if (onSuccess) onSuccess();
        },
        [guard, held = *held, price, retry, onFailed](const std::string& error) {
            endGemPurchase(guard, held);
            IsNotEnoughGems(error);
            ShowNotEnoughGemsPopup(price - Main::gem(), retry);
            if (onFailed) onFailed(error);
        });
}

void Shop::ChestBuy(int id, double price, std::function<void(const ChestContents&)> onSuccess,
                    Failure onFailed)
{
    // Unlike the deals, the vendor's chests share one guard, so only one of them can be on its
    // way.
    static const std::string guard = "ChestBuy";
    const auto held = beginGemPurchase(guard, wholeGems(price), [id, price, onSuccess, onFailed] {
        ChestBuy(id, price, onSuccess, onFailed);
    });
    if (!held) return;
    NetworkHelper::ChestBuy(
        id,
        [held = *held, price, onSuccess](const ChestContents& chest) {
            endGemPurchase(guard, held);
            Main::setGem(Main::gem() - wholeGems(price));
            if (onSuccess) onSuccess(chest);
            // An answer without a chest, or a chest without a rarity, is reported with nothing
            // after the last dot.
            reportGemPurchase("vendor.chest." + (chest ? chest->Rarity.value_or("") : std::string()),
                              "vendor.chest", price);
        },
        [held = *held, onFailed](const std::string& error) {
            endGemPurchase(guard, held);
            if (onFailed) onFailed(error);
        });
}

void Shop::EssentialBuy(const std::string& essentialName, int essentialNumber, double price,
                        Success onSuccess, Failure onFailed)
{
    const std::string guard = essentialGuard(essentialName);
    // The retry passes the card's own number, not the shifted one below; the locksmith's level
    // would otherwise move up again with each retry.
    const auto held = beginGemPurchase(guard, wholeGems(price), [=] {
        EssentialBuy(essentialName, essentialNumber, price, onSuccess, onFailed);
    });
    if (!held) return;
    // The locksmith's levels are sent one up from the card's number.
    const int n = essentialName == "Locksmith" ? essentialNumber + 1 : essentialNumber;
    // The shifted number goes into both the request and the report: the locksmith's card 2 is
    // asked for as 3 and reported as "essentials.locksmith.3".
    NetworkHelper::EssentialBuy(
        essentialName, n,
        [guard, held = *held, essentialName, n, price, onSuccess] {
            endGemPurchase(guard, held);
            Main::setGem(Main::gem() - wholeGems(price));
            if (onSuccess) onSuccess();
            const std::string name = lower(essentialName);
            reportGemPurchase("essentials." + name + "." + std::to_string(n), "essentials." + name, price);
        },
        [guard, held = *held, onFailed](const std::string& error) {
            endGemPurchase(guard, held);
            if (onFailed) onFailed(error);
        });
}

// Only checks that the price can be met. It neither holds nor takes gems, so the payment is left
// to onSuccess.
void Shop::EnterEclipse(double price, Success onSuccess)
{
    if (price <= gemsAtHand()) {
        if (onSuccess) onSuccess();
        return;
    }
    ShowNotEnoughGemsPopup(wholeGems(price) - gemsAtHand(),
                           [price, onSuccess] { EnterEclipse(price, onSuccess); });
}

void Shop::ShowNotEnoughGemsPopup(int amountOfGems, Success onSuccess)
{
    // A living shop uses the popup it was given; without one, the popup's own instance is looked
    // up.
    NotEnoughGemsPopup* popup = Instance ? Instance->notEnoughGemsPopup : NotEnoughGemsPopup::instance();
    if (!popup) {
        if (PopupScript* popups = PopupScript::instance())
            popups->ShowInfoPopup(QStringLiteral("shop.no_gems.title"), QStringLiteral("shop.no_gems.text"));
        // With only the plain message to show, the follow-up action is dropped and the player has
        // to start the purchase again.
        return;
    }
    popup->Show();
    popup->Init(amountOfGems, std::move(onSuccess));
}

bool Shop::IsNotEnoughGems(const std::string& error)
{
    engine::Log::info("IsNotEnoughGems? " + error);
    return true;
}

// ---- Rewards ---------------------------------------------------------------------------------

void Shop::ApplyValues(const OfflineBonusesData::ILootItem& item)
{
    // Names are compared in lower case, so "Gold" and "gold" are the same reward. A name with no
    // branch here changes nothing.
    const std::string name = lower(item.name());
    if (name == "gold") {
        Globals::setGold(Globals::gold() + OfflineBonusesData::amountOf(item));
    } else if (name == "mana") {
        Globals::setMana(Globals::mana() + OfflineBonusesData::amountOf(item));
    } else if (name == "dust") {
        Globals::setDust(Globals::dust() + OfflineBonusesData::amountOf(item));
    } else if (name == "gems") {
        Globals::setGem(rules::addedCount(Globals::gem(), OfflineBonusesData::amountOf(item)));
    } else if (name == "reroll") {
        Main::setFreeRerolls(Main::freeRerolls() + OfflineBonusesData::amountOf(item));
    } else if (name == "rune") {
        // A rune can only be added while its manager exists. The name alone picks the cast, so an
        // item called "rune" must really be a Rune, and the same goes for relics.
        if (RunesManager::exists())
            RunesManager::instance().AddRune(static_cast<const OfflineBonusesData::Rune&>(item));
    } else if (name == "relics") {
        const auto& relics = static_cast<const OfflineBonusesData::Relics&>(item);
        Hero* hero = Main::GetHero(relics.HeroType);
        Globals::AddRelic(relics.HeroType, Util::GetRelicColor(hero),
                          rules::saturatedInt(OfflineBonusesData::amountOf(item)));
    }
}

// The form for a bare name and amount. It has no item to read details from, so runes and rerolls
// are not handled and end in the log, and relics go to a hero picked at random.
void Shop::ApplyValues(const std::string& rawName, double value)
{
    const std::string name = lower(rawName);
    if (name == "gold") {
        Globals::setGold(Globals::gold() + value);
    } else if (name == "dust") {
        Globals::setDust(Globals::dust() + value);
    } else if (name == "mana") {
        Globals::setMana(Globals::mana() + value);
    } else if (name == "gems") {
        Globals::setGem(Globals::gem() + rules::roundHalfEven(value));
    } else if (name == "relics") {
        std::vector<Hero*> heroes = Main::GetAllHeroes();
        // Checked before the draw, because with no heroes there is no valid index to pick. The
        // relics are then not given.
        if (heroes.empty()) return;
        Hero* hero = heroes[static_cast<std::size_t>(
            engine::Random::game().range(0, static_cast<int>(heroes.size())))];
        Globals::AddRelic(hero->name(), Util::GetRelicColor(hero), rules::saturatedInt(value));
    } else {
        engine::Log::error("Can't apply value for " + rawName);
    }
}

// Pings the service first and asks for the record only from the ping's callback. The follow-up
// action runs only once the new record is stored, so it can rely on reading the fresh values.
void Shop::UpdateShopValues(Success onSuccess)
{
    NetworkHelper::Ping([onSuccess] {
        NetworkHelper::GetShop(
            [onSuccess](const ShopData& answer) {
                storeShop(answer);
                // storeShop has already rebuilt the monthly card, but not the bundles, so they are
                // rebuilt here from the record just stored.
                if (PacksPanelScript* packs = PacksPanelScript::instance()) packs->createBundle();
                if (onSuccess) onSuccess();
            },
            nullptr);
    });
}
