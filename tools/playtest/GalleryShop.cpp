// The gallery's pictures of what the game sells and offers: the shop's three tabs and every popup
// its purchases open, the dragon's offers and the rewarded video, and the rating question.

#include "GalleryEntries.h"

#include "AdModifiers.h"
#include "GalleryStage.h"
#include "Globals.h"
#include "PopupScript.h"
#include "RewardedVideoCard.h"
#include "Shop.h"
#include "ShopData.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// How long the rating popup and each of its steps take to come in.
constexpr double rateSettle = 1.2;

// Opens the shop on the save's running fight, then taps through the given controls (or runs a step
// given whole, such as a drag), giving each a moment to settle.
Gallery::SetUp shopThen(std::vector<std::string> taps, double settle = 0.5)
{
    return [taps = std::move(taps), settle](GalleryStage& s) {
        playIntoFight(s);
        s.run("tap ShopTab");
        s.play(1.0);
        for (const std::string& tap : taps) {
            s.run(tap.find(' ') == std::string::npos ? "tap " + tap : tap);
            s.play(settle);
        }
    };
}

// The packs, the slots and the vendor, with their popups; the world map's packs; and the exchange
// that a rank-up offers for what it lacks.
void addShop(Gallery& gallery)
{
    gallery.add("shop-packs", "early", shopThen({}));
    gallery.add("shop-slots", "early", shopThen({"SlotsTabButton"}));
    gallery.add("shop-slot-popup", "early", shopThen({"SlotsTabButton", "BuySlot0"}));
    // The second purchase of a slot the gems do not stretch to.
    gallery.add(
        "shop-not-enough-gems", "early",
        shopThen({"SlotsTabButton", "BuySlot2", "PurchaseSlotBuy", "BuySlot2", "PurchaseSlotBuy"}, 1.0));
    // The packs lie below the bundle and the monthly card, under the fold of a short screen.
    gallery.add("shop-store-sheet", "early", shopThen({"drag 0.5,0.75 0.5,0.55", "BuyPack1"}, 1.0));
    gallery.add("shop-monthly-card", "early", shopThen({"MonthlyCardButton"}));
    gallery.add("shop-bundle", "early", shopThen({"BundleCard0"}));
    // The last pack lies at the foot of the list, which a 3:4 screen scrolls to: under a notch,
    // a quarter of the screen.
    gallery.add("shop-bonus", "early", shopThen({"drag 0.5,0.75 0.5,0.5", "BuyPack6"}));
    // The vendor's drops lie below its chests.
    const std::string vendorScroll = "drag 0.5,0.8 0.5,0.3";
    gallery.add("vendor", "early", shopThen({"VendorTabButton"}));
    gallery.add("vendor-essential", "early", shopThen({"VendorTabButton", "LocksmithCard"}));
    // The Liberator's first level, whose words name the common chests whole.
    gallery.add("vendor-liberator", "mid", shopThen({"VendorTabButton", "LiberatorCard"}));
    gallery.add("vendor-drop", "early", shopThen({"VendorTabButton", vendorScroll, "VendorDrop1"}));
    // Every look a deal's price takes: plain, a deal's, out of reach, and bought.
    gallery.add("vendor-deals", "early",
                shopThen({"VendorTabButton", vendorScroll, "VendorDrop1", "BuyDrop"}, 2.0));
    // A rune deal of each rarity, each card the stone of its rarity.
    gallery.add("vendor-runes", "early", [vendorScroll](GalleryStage& s) {
        playIntoFight(s);
        ShopData shop = Globals::shopData();
        std::vector<ShopData::DropCard> runes;
        for (std::size_t rarity = 0; rarity < galleryRarities.size(); ++rarity) {
            ShopData::DropCard card;
            card.id = static_cast<int>(rarity) + 1;
            card.name = std::string("Rune.") + galleryRarities[rarity];
            card.item = "Rune";
            card.rarity = galleryRarities[rarity];
            card.gems = 40 + 60 * static_cast<int>(rarity);
            card.realLoot = runeOf(rarity);
            runes.push_back(card);
        }
        shop.drop_cards = runes;
        Globals::setShopData(shop);
        tapEach(s, {"ShopTab", "VendorTabButton"}, 0.5);
        s.run(vendorScroll);
        s.play(0.5);
    });
    // On a short screen its chests begin below the fold too.
    gallery.add("vendor-chest", "early",
                shopThen({"VendorTabButton", "drag 0.5,0.7 0.5,0.5", "VendorChest1"}));
    // The world map's packs for a building that costs more gems than the player has.
    gallery.add("shop-popup", "early", [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->OpenShopPopup(1500);
        s.play(0.5);
    });
    // The same packs short of one gem alone, and the shop's word for the gems a purchase lacks.
    gallery.add("shop-popup-one", "early", [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->OpenShopPopup(Globals::gem() + 1);
        s.play(0.5);
    });
    gallery.add("shop-no-gems", "early", [](GalleryStage& s) {
        playIntoFight(s);
        Shop::ShowNotEnoughGemsPopup(1, {});
        s.play(0.5);
    });
    gallery.add("special-offer", "early", playIntoFight);
    gallery.add("shop-exchange", "rankup", [](GalleryStage& s) {
        playIntoFight(s);
        s.run("tap HeroesTab");
        // Celeste, at her first caps and short of relics.
        selectHero(s, 3);
        s.run("tap RankUpHero");
        s.play(1.0);
        s.run("tap PayWithResources");
        s.play(1.5);
    });
}

// An offer as the server makes them: a timed bonus for the party, or an instant reward.
std::shared_ptr<OfflineBonusesData::AdDrop> galleryOffer(bool timed)
{
    auto offer = std::make_shared<OfflineBonusesData::AdDrop>();
    offer->Label = timed ? "Gold drops" : "Gold";
    offer->Type = timed ? "Drops" : "Instant";
    offer->Scope = timed ? "All heroes" : "";
    offer->Multiplier = timed ? 2 : 0;
    offer->Duration = timed ? 300 : 0;
    offer->Rarity = timed ? "rare" : "common";
    if (!timed) {
        offer->Reward.Gold = std::make_shared<OfflineBonusesData::Gold>();
        offer->Reward.Gold->setAmount("2500");
    }
    return offer;
}

// The dragon's offer, a timed one and an instant one, the badge of a running bonus shown in the
// offer popup, and the rewarded video's card.
void addAds(Gallery& gallery)
{
    for (bool timed : {true, false}) {
        gallery.add(timed ? "ad-offer" : "ad-offer-instant", [timed](GalleryStage& s) {
            playIntoFight(s);
            Globals::enemyStageLoot["Ad"] = galleryOffer(timed);
            PopupScript::instance()->showAdPopup();
            s.play(0.4);
        });
    }
    gallery.add("ad-bonus-running", [](GalleryStage& s) {
        playIntoFight(s);
        AdModifiers::Instance->adBonus = galleryOffer(true);
        AdModifiers::Instance->ApplyAdBonus();
        s.play(3.0);
        s.run("tap AdBonusButton");
        s.play(0.4);
    });
    gallery.add("ad-video", [](GalleryStage& s) {
        playIntoFight(s);
        RewardedVideoCard::present({});
        s.play(2.0);
    });
}

// The rating question, its gift and its store request, each a tap further; and the consent asked
// at a first start.
void addRating(Gallery& gallery)
{
    const auto rateQuestion = [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->ShowRateGamePopup();
        s.play(rateSettle);
    };
    addTapShots(gallery,
                {
                    {"rate-question", {}},
                    {"rate-gift", {"RateLike"}},
                    {"rate-store", {"RateLike", "RateBackground"}},
                },
                rateQuestion, rateSettle);
    gallery.add("consent", [](GalleryStage& s) {
        playIntoFight(s);
        PopupScript::instance()->ShowInitialConsentPopup();
        s.play(0.5);
    });
}

} // namespace

void addShopEntries(Gallery& gallery)
{
    addShop(gallery);
    addAds(gallery);
    addRating(gallery);
}
