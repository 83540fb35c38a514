// The gallery's entries. A feature adds its screens here, one line each:
//
//     gallery.add("options", [](GalleryStage& s) { s.open("OptionsScreen"); });

#include "AdModifiers.h"
#include "ButtonNotificationsAgent.h"
#include "Durations.h"
#include "Gallery.h"
#include "GalleryLessons.h"
#include "GallerySheets.h"
#include "GalleryStage.h"
#include "Globals.h"
#include "Hero.h"
#include "ItemsManager.h"
#include "ItemsPanel.h"
#include "JourneyBook.h"
#include "Localizer.h"
#include "Main.h"
#include "MissionManager.h"
#include "NavigationScript.h"
#include "NumberFormat.h"
#include "PopupScript.h"
#include "RewardedVideoCard.h"
#include "RunesManager.h"
#include "RunesPanel.h"
#include "Skill.h"
#include "TutorialManager.h"

#include <QtCore/QDir>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The shop: its three tabs, and every popup its purchases open.
void addShopEntries(Gallery& gallery)
{
    // Opens the shop on the save's running fight, then taps through the given controls (or runs a
    // step given whole, such as a drag), giving each a moment to settle.
    auto shopThen = [](std::vector<std::string> taps, double settle = 0.5) {
        return [taps = std::move(taps), settle](GalleryStage& s) {
            s.play(12.0);
            s.run("tap ShopTab");
            s.play(1.0);
            for (const std::string& tap : taps) {
                s.run(tap.find(' ') == std::string::npos ? "tap " + tap : tap);
                s.play(settle);
            }
        };
    };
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
    // The last pack lies at the foot of the list, which a 3:4 screen scrolls to.
    gallery.add("shop-bonus", "early", shopThen({"drag 0.5,0.75 0.5,0.6", "BuyPack6"}));
    // The vendor's drops lie below its chests.
    const std::string vendorScroll = "drag 0.5,0.8 0.5,0.3";
    gallery.add("vendor", "early", shopThen({"VendorTabButton"}));
    gallery.add("vendor-essential", "early", shopThen({"VendorTabButton", "LocksmithCard"}));
    gallery.add("vendor-drop", "early", shopThen({"VendorTabButton", vendorScroll, "VendorDrop1"}));
    // Every look a deal's price takes: plain, a deal's, out of reach, and bought.
    gallery.add("vendor-deals", "early",
                shopThen({"VendorTabButton", vendorScroll, "VendorDrop1", "BuyDrop"}, 2.0));
    // On a short screen its chests begin below the fold too.
    gallery.add("vendor-chest", "early",
                shopThen({"VendorTabButton", "drag 0.5,0.7 0.5,0.5", "VendorChest1"}));
    // The world map's packs for a building that costs more gems than the player has.
    gallery.add("shop-popup", "early", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->OpenShopPopup(1500);
        s.play(0.5);
    });
    gallery.add("special-offer", "early", [](GalleryStage& s) { s.play(12.0); });
    // A tall phone with a notch above and a gesture bar below: the bars keep clear of both.
    const QSize notchedPhone{750, 1624};
    const QMarginsF notches{0, 132, 0, 102};
    gallery.addNotched("frame-notch", notchedPhone, notches, [](GalleryStage& s) { s.play(12.0); });
    gallery.addNotched("frame-notch-map", notchedPhone, notches, [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap WorldMapButton");
        s.play(1.0);
    });
    // A short screen with a notch, and a phone whose notch leaves too little room for the profile at
    // full size: the profile shrinks into the safe area and keeps inside it.
    auto profile = [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.play(0.3);
    };
    gallery.addNotched("profile-notch-short", {768, 1024}, {0, 60, 0, 40}, profile);
    gallery.addNotched("profile-notch", {750, 1334}, {0, 56, 0, 42}, profile);
    gallery.add("shop-exchange", "rankup", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        // Merlin first, so that the second tap selects Celeste whatever the last picture chose.
        s.run("tap HeroSlot0");
        s.run("tap HeroSlot3");
        s.run("tap RankUpHero");
        s.play(1.0);
        s.run("tap PayWithResources");
        s.play(1.5);
    });
}

// A few runes on the game's side alone, so the runes screen has something to show: the party's first hero
// wears a Rare Ares rune ready to rank up, and the inventory holds three more of the first slot.
OfflineBonusesData::Rune galleryRune(const std::string& family, const std::string& rarity, int level,
                                     int stars, const std::string& hero)
{
    OfflineBonusesData::Rune r;
    r.Id = family + rarity;
    r.Hero = hero;
    r.Family = family;
    r.Rarity = rarity;
    r.Slot = 1;
    r.Level = level;
    r.Stars = stars;
    r.UpgradeCost.Gold = "1250";
    r.RankUpCost.Mana = "2400";
    const std::vector<std::string> families = {family, "zeus", "kratos", family, "selene", "hermes"};
    for (int i = 0; i <= static_cast<int>(rules::Util::GetRarity(rarity)); ++i) {
        OfflineBonusesData::RuneProperty p;
        p.Rarity = i == 1 ? "rare" : "uncommon";
        p.State = i < stars ? "Enabled" : "Unknown";
        if (i == stars - 1 && i > 0) {
            p.State = "IdentifyGems";
            p.IdentifyCost.Gems = 30;
        }
        p.Definition.Family = families[static_cast<std::size_t>(i)];
        p.Definition.PropertyId = i == 0 ? 2 : i % 3 + 1;
        r.Properties.push_back(p);
    }
    return r;
}

void seedRunes(GalleryStage& s)
{
    s.play(12.0);
    TutorialManager::setTutorialStage(1000);
    Globals::setMana(5000);
    Globals::setGold(5000);
    Globals::setGem(400);
    RunesManager& runes = RunesManager::instance();
    runes.AddAndEquipRune(galleryRune("ares", "rare", 10, 2, RunesPanel::selectedHero()));
    runes.AddRune(galleryRune("zeus", "epic", 3, 1, ""));
    runes.AddRune(galleryRune("selene", "uncommon", 1, 1, ""));
    runes.AddRune(galleryRune("chronos", "supreme", 7, 1, ""));
    s.run("tap HeroesTab");
    s.run("tap RunesTab");
    s.run("tap RunesButton");
    s.play(0.3);
}

// Every skill of a hero at its cap, which opens the hero's rank-up.
// A figure of a made-up record as the game writes it, in the language's decimal mark; a label key
// stays as it is.
QString shown(const char* figure)
{
    const bool number = std::isdigit(static_cast<unsigned char>(figure[0]));
    return QString::fromStdString(number ? rules::withDecimalMark(figure) : std::string(figure));
}

void maxSkills(const std::string& name)
{
    if (Hero* hero = Main::GetHero(name))
        for (Skill* skill : hero->skills())
            while (skill && !skill->isMaxed)
                skill->levelUp(true, false);
}

// The items screen of the party's first hero; its helmet at a level of its own, if given.
void openItems(GalleryStage& s, int helmetLevel = 0)
{
    s.play(12.0);
    Globals::setMana(5000);
    Globals::setGold(5000);
    if (helmetLevel > 0) {
        ItemsManager& items = ItemsManager::instance();
        if (auto* helmet = items.find(ItemsPanel::shownHero(), ItemType::Head)) {
            helmet->setLevel(helmetLevel);
            items.CalculateUpgradeCost(*helmet);
            items.CalculateRankUpCost(*helmet);
        }
    }
    s.run("tap HeroesTab");
    s.open("ItemsScreen");
    s.play(0.3);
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
void addAdEntries(Gallery& gallery)
{
    for (bool timed : {true, false}) {
        gallery.add(timed ? "ad-offer" : "ad-offer-instant", [timed](GalleryStage& s) {
            s.play(12.0);
            Globals::enemyStageLoot["Ad"] = galleryOffer(timed);
            PopupScript::instance()->showAdPopup();
            s.play(0.4);
        });
    }
    gallery.add("ad-bonus-running", [](GalleryStage& s) {
        s.play(12.0);
        AdModifiers::Instance->adBonus = galleryOffer(true);
        AdModifiers::Instance->ApplyAdBonus();
        s.play(3.0);
        s.run("tap AdBonusButton");
        s.play(0.4);
    });
    gallery.add("ad-video", [](GalleryStage& s) {
        s.play(12.0);
        RewardedVideoCard::present({});
        s.play(2.0);
    });
}

// The rating question, its gift and its store request, and the consent asked at a first start.
void addRatingEntries(Gallery& gallery)
{
    gallery.add("rate-question", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->ShowRateGamePopup();
        s.play(1.2);
    });
    gallery.add("rate-gift", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->ShowRateGamePopup();
        s.play(1.2);
        s.run("tap RateLike");
        s.play(1.2);
    });
    gallery.add("rate-store", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->ShowRateGamePopup();
        s.play(1.2);
        s.run("tap RateLike");
        s.play(1.2);
        s.run("tap RateBackground");
        s.play(1.2);
    });
    gallery.add("consent", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->ShowInitialConsentPopup();
        s.play(0.5);
    });
}

} // namespace

void addGalleryEntries(Gallery& gallery)
{
    // The first scene, as a new start shows it.
    gallery.add("loading", [](GalleryStage& s) { s.play(1.0); });
    // A start without the service: the loading scene's notice with its retry.
    gallery.add("loading-offline", [](GalleryStage& s) {
        s.run("server down");
        s.play(8.0);
    });
    gallery.add("widgets", [](GalleryStage& s) { s.open("WidgetSheet"); });
    // The options as the game scene's settings button opens them, with the player's id in them.
    gallery.add("options", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap Settings");
        s.play(0.3);
    });
    gallery.add("languages", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap Settings");
        s.play(0.3);
        s.run("tap LanguageButton");
    });
    // The game scene with its bars, each panel of the navigation bar, the popups and a toast.
    gallery.add("game", [](GalleryStage& s) { s.play(12.0); });
    for (const char* tab : {"Heroes", "Buffs", "Shop", "Rewards"}) {
        const std::string name = tab;
        gallery.add("panel-" + name, [name](GalleryStage& s) {
            s.play(12.0);
            s.run("tap " + name + "Tab");
            s.play(0.3);
        });
    }
    gallery.add("exit-popup", [](GalleryStage& s) {
        s.play(12.0);
        s.run("back");
        s.play(0.3);
    });
    // In the opening battle, which cannot be left yet.
    gallery.addTutorial("exit-popup-opening", QSize(), true, [](GalleryStage& s) {
        s.play(8.0);
        s.run("back");
        s.play(0.3);
    });
    gallery.add("toast", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap SocialTab");
        s.play(0.5);
    });
    // The runes screen and its popups.
    gallery.add("runes", [](GalleryStage& s) { seedRunes(s); });
    gallery.add("runes-inventory-rune", [](GalleryStage& s) {
        seedRunes(s);
        s.run("tap InventoryRune0");
    });
    gallery.add("runes-replace", [](GalleryStage& s) {
        seedRunes(s);
        s.run("tap InventoryRune0");
        s.run("tap InventoryRune0");
    });
    gallery.add("runes-rankup", [](GalleryStage& s) {
        seedRunes(s);
        s.run("tap RankUpRune");
    });
    gallery.add("runes-identify", [](GalleryStage& s) {
        seedRunes(s);
        s.run("tap Identify1");
    });
    gallery.add("runes-reroll", [](GalleryStage& s) {
        seedRunes(s);
        s.run("tap RerollRune");
        s.run("tap RerollRarity0");
        s.run("tap RerollProperty0");
    });
    // The items screen, which only the gallery and tests open for now, and its two popups.
    gallery.add("items", [](GalleryStage& s) { openItems(s); });
    gallery.add("items-locked", [](GalleryStage& s) {
        openItems(s);
        s.run("tap Item4");
    });
    gallery.add("items-rankup", [](GalleryStage& s) {
        openItems(s, 10);
        s.run("tap PropertyTab0");
    });
    gallery.add("items-reroll", [](GalleryStage& s) {
        openItems(s);
        s.run("tap RerollItemProperty");
        s.run("tap ItemRerollProperty");
    });
    gallery.add("items-crystals", [](GalleryStage& s) {
        openItems(s);
        s.run("tap CrystalsLocation");
        s.run("tap Crystal0");
    });
    gallery.add("info-large", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->showInfoLarge("nav.social.title", "nav.social.text");
        s.play(0.3);
    });
    // As the game's failures show it: a short message with no caption.
    gallery.add("info-large-plain", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->showInfoLarge(QString(), "popup.could_not_perform");
        s.play(0.3);
    });
    gallery.add("explanation-bubble", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->ShowMiniExplanationPopup({-180, 300}, {360, 170}, true,
                                                          "nav.buffs_locked.title", "nav.buffs_locked.text");
        s.play(0.3);
    });
    // A hero's skills tab, some levels bought; the tap bonus and the aim of an active skill.
    gallery.add("skills-tab", [](GalleryStage& s) {
        s.play(12.0);
        Main::setGold(500);
        s.run("tap HeroesTab");
        s.play(0.2);
        // The roster keeps its selection from one picture to the next; Merlin first makes it Arthur.
        s.run("tap HeroSlot0");
        s.run("tap HeroSlot1");
        s.run("tap SkillsTab");
        s.play(0.2);
        s.run("tap LevelUp1");
        // The second row, which the shortest screen brings into sight by a drag.
        s.dragToAndTap("LevelUp2", "0.5,0.66 0.5,0.6");
        s.play(0.3);
    });
    // Celeste's skills, her third at its peak: its row keeps the margins of the levelling ones.
    gallery.add("skills-peak", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        s.run("tap HeroSlot0");
        s.run("tap HeroSlot3");
        s.run("tap SkillsTab");
        s.play(0.3);
    });
    gallery.add("tap-bonus", [](GalleryStage& s) {
        s.play(14.0);
        for (int k = 0; k < 6; ++k) {
            s.run("tap 0.7,0.5");
            s.play(0.1);
        }
        s.play(0.3);
    });
    // The heroes screen: an empty slot's offer, the rank-up view and its payment.
    gallery.add("heroes-offer", [](GalleryStage& s) {
        s.play(12.0);
        // Gold of the client's alone, enough for the picture of an affordable offer.
        Main::setGold(7000);
        s.run("tap HeroesTab");
        s.play(0.2);
        s.run("tap HeroSlot2");
        s.play(0.3);
    });
    gallery.add("heroes-info", [](GalleryStage& s) {
        s.play(12.0);
        // Gold of the client's alone, so that the slot's showcase opens.
        Main::setGold(7000);
        s.run("tap HeroesTab");
        s.play(0.2);
        s.run("tap HeroSlot2");
        s.play(0.5);
        s.run("tap HeroInfo");
        s.play(0.3);
    });
    // The profile: its sign-ins and the library, an enemy's info, and the statistics.
    gallery.add("profile", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.play(0.3);
    });
    gallery.add("library", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap LibraryTab");
        s.play(0.3);
    });
    gallery.add("library-enemy", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap LibraryTab");
        s.dragToAndTap("LibraryEnemyB1", "0.5,0.7 0.5,0.6");
        s.play(0.5);
    });
    gallery.add("library-locked", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap LibraryTab");
        s.run("tap LibraryArthur3");
        s.play(0.3);
    });
    gallery.add("statistics", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap Settings");
        s.play(0.3);
        s.run("tap ShowStats");
        s.play(0.3);
    });
    gallery.add("heroes-rankup", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        maxSkills("Arthur");
        // A hero at his caps opens on his rank-up; Merlin first makes the tap on Arthur a choice.
        s.run("tap HeroSlot0");
        s.run("tap HeroSlot1");
        s.play(0.3);
    });
    gallery.add("heroes-payment", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        maxSkills("Arthur");
        s.run("tap HeroSlot0");
        s.run("tap HeroSlot1");
        s.play(0.1);
        s.run("tap RankUpHero");
        s.play(1.0);
    });
    // A hero at the last rank of his tier: the evolution's preview and its tier's relic.
    gallery.add("heroes-evolution", "evolve", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        s.run("tap HeroSlot1");
        s.play(0.3);
    });
    gallery.add("heroes-perks", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        s.run("tap PerksTab");
        s.run("tap Perk0Left");
        s.play(0.5);
    });
    gallery.add("name-popup", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap Settings");
        s.run("tap ChangeName");
        s.play(0.3);
    });
    // Journeys: a party picked for the first journey, and what a quick journey brought back.
    gallery.add("journey-picked", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap BuffsTab");
        s.run("tap JourneyAction");
        s.play(0.3);
    });
    gallery.add("journey-done", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap BuffsTab");
        s.run("tap JourneyAction");
        s.run("tap JourneyAction");
        s.play(1.0);
    });
    // The world map as a new player sees it, and its two popups filled as for a player further on.
    gallery.add("world-map", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap WorldMapButton");
        s.play(1.0);
    });
    // Back on the first land of a road that reached far: the stage's point and its land's sign
    // stand clear of the bars, the next land's unlock above them.
    gallery.add("world-map-climb", "climb", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap WorldMapButton");
        s.play(1.0);
    });
    // The gold mine built and collected: its flash and its gold on the way to the counter.
    gallery.add("building-collect", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap WorldMapButton");
        s.play(1.0);
        // The map opens on the stage's area; a short screen shows the one below only once dragged.
        s.dragToAndTap("UnlockArea2", "0.5,0.7 0.5,0.6");
        s.dragToAndTap("Building1", "0.5,0.7 0.5,0.6");
        s.run("tap ConfirmUpgrade");
        s.play(400.0);
        s.run("tap Building1");
        s.play(0.15);
    });
    gallery.add("building-upgrade", [](GalleryStage& s) {
        // Over the fight, where the map opens it, not over the loading scene.
        s.play(12.0);
        QVariantList figures{
            QVariantMap{{"title", "map.figure.rate"}, {"now", shown("70.8M")}, {"next", shown("83.5M")}},
            QVariantMap{{"title", "map.figure.storage"}, {"now", "566M"}, {"next", "668M"}},
        };
        const QString upgradeTime = QString::fromStdString(rules::Util::valToTimeWholeNumbers(89));
        s.open("BuildingUpgradePopup", {{"record", QVariantMap{{"id", 1},
                                                               {"name", "map.building.1"},
                                                               {"about", "map.building.1.about"},
                                                               {"art", "map/building-1-1.svg"},
                                                               {"level", 2},
                                                               {"maxLevel", 300},
                                                               {"figures", figures},
                                                               {"panel", "upgrade"},
                                                               {"time", upgradeTime},
                                                               {"price", "595M"},
                                                               {"currencyIcon", "icons/coin.svg"},
                                                               // A new game's 120 gold is short of it.
                                                               {"affordable", false},
                                                               {"busy", false}}}});
    });
    gallery.add("building-stack", [](GalleryStage& s) {
        s.play(12.0);
        QVariantList rows;
        const char* values[] = {"480M",       "1.60B",      "map.locked", "00:42:10",
                                "map.locked", "map.locked", "map.locked", "map.locked"};
        for (int id = 1; id <= 8; ++id)
            rows.append(QVariantMap{{"id", id},
                                    {"title", id == 4 ? QStringLiteral("map.next_relic")
                                                      : QStringLiteral("map.building.%1").arg(id)},
                                    {"value", shown(values[id - 1])},
                                    {"art", QStringLiteral("map/building-%1-1.svg").arg(id)},
                                    {"grey", id > 4 || id == 3},
                                    {"ready", id <= 2}});
        s.open("ResourceStackPopup", {{"record", QVariantMap{{"rows", rows}}}});
    });
    // The notice as it lies over the game once the service is lost.
    gallery.add("no-connection", [](GalleryStage& s) {
        s.play(12.0);
        s.open("NoConnectionPopup", {{"active", true}});
    });
    // The chests: the slots with chests waiting, the chest popup, and the opening with its cards.
    gallery.add("chests", "early", [](GalleryStage& s) {
        s.play(5.0);
        s.run("tap RewardsTab");
        s.play(1.0);
    });
    gallery.add("chest-popup", "early", [](GalleryStage& s) {
        s.play(5.0);
        s.run("tap RewardsTab");
        s.play(1.0);
        s.run("tap ChestSlot2");
        s.play(0.5);
    });
    gallery.add("chest-unlocking", "early", [](GalleryStage& s) {
        s.play(5.0);
        s.run("tap RewardsTab");
        s.play(1.0);
        s.run("tap ChestSlot0");
        s.play(0.5);
        s.run("tap ChestStartUnlock");
        s.play(2.0);
        s.run("tap ChestSlot0");
        s.play(0.5);
    });
    gallery.add("chest-opening", "early", [](GalleryStage& s) {
        s.play(5.0);
        s.run("tap RewardsTab");
        s.play(1.0);
        s.run("tap ChestSlot1");
        s.play(0.5);
        s.run("tap ChestUnlockNow");
        s.play(4.0);
    });
    // The eclipse: its tab, the level-up popup, the run and its claim; and the report of time away
    // that a player past the first eclipse sees at every start.
    gallery.add("welcome-back", "mid", [](GalleryStage& s) {
        s.play(2.0);
        s.run("relaunch 28800");
        s.play(1.0);
    });
    // A party of three: the locked loot slot and the heroes' locked charges say what opens them.
    gallery.add("welcome-back-locked", "rating", [](GalleryStage& s) {
        s.play(2.0);
        s.run("relaunch 28800");
        s.play(1.0);
    });
    // A loot slot bought from the report: the purchase alone over the dark game.
    gallery.add("welcome-back-slot-purchase", "rating", [](GalleryStage& s) {
        s.play(2.0);
        s.run("relaunch 28800");
        s.play(1.0);
        s.run("tap LootCell1");
        s.play(0.6);
    });
    gallery.add("eclipse-screen", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.play(1.0);
    });
    gallery.add("eclipse-levelup", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap EnterEclipse");
        s.play(0.5);
    });
    gallery.add("eclipse-run", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap EnterEclipse");
        s.run("tap EclipseStartFree");
        s.play(8.0);
    });
    // The camera going soft as the eclipse comes over the field.
    gallery.add("eclipse-blur", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap EnterEclipse");
        s.play(1.0);
        s.run("tap EclipseStartFree");
        s.play(0.7);
    });
    gallery.add("eclipse-end", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap EnterEclipse");
        s.run("tap EclipseStartFree");
        s.play(5.0);
        s.run("tap EndEclipse");
        s.play(0.3);
    });
    gallery.add("eclipse-claim", "mid", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap ProfileButton");
        s.run("tap EnterEclipse");
        s.run("tap EclipseStartFree");
        s.play(5.0);
        s.run("tap EndEclipse");
        s.run("tap EndEclipseYes");
        s.play(3.0);
    });
    // The missions tab, its first daily done and its reward granted, waiting to be collected.
    gallery.add("missions", [](GalleryStage& s) {
        s.play(12.0);
        for (Mission& m : MissionManager::state().ongoing)
            if (m.type == Mission::Daily) {
                m.progress = m.progressMax;
                m.reward = Mission::Reward{"250", "", {}};
                break;
            }
        MissionManager::onChanged.emit();
        s.run("tap RewardsTab");
        s.run("tap MissionsTab");
        s.play(0.3);
    });
    // The battle screen's missions notice once a mission is done: its span, "Completed!" and the tick.
    gallery.add("missions-notice-done", [](GalleryStage& s) {
        s.play(12.0);
        if (!MissionManager::state().ongoing.empty()) {
            Mission& m = MissionManager::state().ongoing.front();
            m.progress = m.progressMax;
        }
        MissionManager::onChanged.emit();
        s.play(0.5);
    });
    gallery.add("journey-requirements", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap BuffsTab");
        s.run("tap JourneyRequirementsRow");
        s.play(0.3);
    });
    gallery.add("journey-bulk", "early", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap BuffsTab");
        // Under a notch on a 3:4 screen the button stands under the journeys, a drag away.
        s.dragToAndTap("BulkJourneys", "0.5,0.7 0.5,0.4");
        s.play(0.3);
    });
    // A journey whose four requirements take three rows in Russian, unfolded at the list's top. The
    // table offers one only far down the road, to a party such as the mid save's: the journeys
    // before it count as done.
    gallery.add("journey-three-rows", "mid", [](GalleryStage& s) {
        constexpr int fourLongRequirements = 215;
        s.play(12.0);
        for (int id = 1; id < fourLongRequirements; ++id)
            if (!JourneyBook::isUnavailable(id)) JourneyBook::unavailableJourneys.push_back(id);
        JourneyBook::onChanged.emit();
        s.run("tap BuffsTab");
        s.play(0.3);
    });
    gallery.add("journey-hero-picker", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap BuffsTab");
        s.run("tap Seat1");
        s.run("tap PickHero0");
        s.run("tap Seat2");
        s.play(0.3);
    });
    // What a skill does, opened from its icon on the skills tab.
    gallery.add("skill-info", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        s.play(0.2);
        // As on the skills tab's picture: Merlin first, so that the second tap selects Arthur.
        s.run("tap HeroSlot0");
        s.run("tap HeroSlot1");
        s.run("tap SkillsTab");
        s.play(0.2);
        s.run("tap SkillInfo1");
        s.play(0.4);
    });
    // The red dots on the bar, on a tab and on the profile, as the agent draws them.
    gallery.add("badges", [](GalleryStage& s) {
        s.play(12.0);
        auto* nav = NavigationScript::instance();
        QQuickItem* root = nav->node();
        const auto anchor = [root](const char* name) { return root->findChild<QQuickItem*>(name); };
        ButtonNotificationsAgent::DrawNotifications(
            nullptr, {anchor("HeroesTabBadges"), anchor("RewardsTabBadges"), anchor("RewardsTabBadges")},
            true);
        s.run("tap BuffsTab");
        s.play(0.3);
        ButtonNotificationsAgent::DrawNotifications(root->findChild<QQuickItem*>("JourneySlot1"), {}, true);
        s.play(0.3);
    });
    // The battle's banners, raised through the popup host.
    gallery.add("stage-banner", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->toggleStagePopup(
            engine::Localizer::instance().tr(QStringLiteral("battle.stage")).arg(12));
        s.play(0.5);
    });
    gallery.add("boss-banner", [](GalleryStage& s) {
        s.play(12.0);
        QQuickItem* banner = PopupScript::instance()->bossBanner();
        banner->setProperty("title", QStringLiteral("battle.boss"));
        banner->setProperty(
            "mods", QStringList{QStringLiteral("battle.mod.health"), QStringLiteral("battle.mod.damage")});
        PopupScript::instance()->toggleBossPopup(0, 2);
        s.play(0.5);
    });
    addShopEntries(gallery);
    addTutorialEntries(gallery);
    addContactSheets(gallery);
    addAdEntries(gallery);
    addRatingEntries(gallery);
}
