// The gallery's pictures of the heroes: the heroes screen with its offers, skills, rank-ups,
// evolutions and perks, and the runes and items screens with their popups.

#include "GalleryEntries.h"

#include "GalleryStage.h"
#include "Globals.h"
#include "Hero.h"
#include "ItemsManager.h"
#include "ItemsPanel.h"
#include "Main.h"
#include "RunesManager.h"
#include "RunesPanel.h"
#include "Skill.h"
#include "TutorialManager.h"
#include "Vocabulary.h"

#include <string>
#include <vector>

namespace {

// Every skill of a hero at its cap, which opens the hero's rank-up.
void maxSkills(const std::string& name)
{
    if (Hero* hero = Main::GetHero(name))
        for (Skill* skill : hero->skills())
            while (skill && !skill->isMaxed)
                skill->levelUp(true, false);
}

// Arthur's skills tab.
void openArthursSkills(GalleryStage& s)
{
    s.run("tap HeroesTab");
    s.play(0.2);
    selectHero(s, 1);
    s.run("tap SkillsTab");
    s.play(0.2);
}

// The empty slot's offer, with gold of the client's alone, enough for the picture of an affordable
// offer and for the slot's showcase to open.
void openSlotOffer(GalleryStage& s)
{
    playIntoFight(s);
    Main::setGold(7000);
    s.run("tap HeroesTab");
    s.play(0.2);
    s.run("tap HeroSlot2");
}

// Arthur at his caps, whom the heroes screen opens on his rank-up.
void openArthursRankUp(GalleryStage& s)
{
    playIntoFight(s);
    s.run("tap HeroesTab");
    maxSkills("Arthur");
    selectHero(s, 1);
}

// The names of a view's two pictures: as it opens, and after a tap on one of its buttons.
struct OpenedAndTapped
{
    const char* opened;
    const char* tapped;
};

// A view as it stands once opened, and again after a tap on `button`: `before` lets it settle for
// the tap, `after` lets what the tap brings up come in.
void addOpenedAndTapped(Gallery& gallery, OpenedAndTapped names, void (*open)(GalleryStage&),
                        const std::string& button, double before, double after)
{
    gallery.add(names.opened, [open](GalleryStage& s) {
        open(s);
        s.play(0.3);
    });
    gallery.add(names.tapped, [open, button, before, after](GalleryStage& s) {
        open(s);
        s.play(before);
        s.run("tap " + button);
        s.play(after);
    });
}

// A hero's skills tab, some levels bought, and a skill's info; the offer of an empty slot, the
// rank-up view and its payment, an evolution and the perks.
void addHeroesScreen(Gallery& gallery)
{
    gallery.add("skills-tab", [](GalleryStage& s) {
        playIntoFight(s);
        Main::setGold(500);
        openArthursSkills(s);
        s.run("tap LevelUp1");
        // The second row, which the shortest screen brings into sight by a drag.
        s.dragToAndTap("LevelUp2", "0.5,0.66 0.5,0.6");
        s.play(0.3);
    });
    // Celeste's skills, her third at its peak: its row keeps the margins of the levelling ones.
    gallery.add("skills-peak", "mid", [](GalleryStage& s) {
        playIntoFight(s);
        s.run("tap HeroesTab");
        selectHero(s, 3);
        s.run("tap SkillsTab");
        s.play(0.3);
    });
    // What a skill does, opened from its icon on the skills tab.
    gallery.add("skill-info", [](GalleryStage& s) {
        playIntoFight(s);
        openArthursSkills(s);
        s.run("tap SkillInfo1");
        s.play(0.4);
    });
    addOpenedAndTapped(gallery, {"heroes-offer", "heroes-info"}, openSlotOffer, "HeroInfo", 0.5, 0.3);
    addOpenedAndTapped(gallery, {"heroes-rankup", "heroes-payment"}, openArthursRankUp, "RankUpHero", 0.1,
                       1.0);
    // A hero at the last rank of his tier: the evolution's preview and its tier's relic.
    gallery.add("heroes-evolution", "evolve", tapsInFight({"HeroesTab", "HeroSlot1"}, 0.3));
    gallery.add("heroes-perks", tapsInFight({"HeroesTab", "PerksTab", "Perk0Left"}, 0.5));
    // A perk with a point in it: its figure now and at the next point.
    gallery.add("heroes-perk-point", "early", [](GalleryStage& s) {
        playIntoFight(s);
        tapEach(s, {"HeroesTab", "PerksTab", "Perk0Left", "PerkWithMana"});
        s.play(2.0);
    });
    // The longest words of the tree: the speed perk's two figures, each with the next point's.
    gallery.add("heroes-perk-speed", "early", [](GalleryStage& s) {
        playIntoFight(s);
        tapEach(s, {"HeroesTab", "PerksTab", "Perk0Right", "PerkWithMana"});
        s.play(2.0);
    });
    // The gems' well of a perk beyond the exchange's reach, and what its tap says.
    gallery.add("heroes-perk-earn", "early", [](GalleryStage& s) {
        playIntoFight(s);
        Globals::maxMana = 1;
        tapEach(s, {"HeroesTab", "PerksTab", "Perk0Left"});
        s.play(0.5);
        s.run("tap PerkWithGems");
        s.play(0.5);
    });
}

// A rune on the game's side alone, of the first slot, with a property for each of its rarity's
// ranks; those beyond its stars are still to identify. Its last star's property waits for gems
// until the rune reaches the end of that star's upgrades, which identifies it as play does.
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
        if (i == stars - 1 && i > 0 && level < RunesManager::instance().RunesData().stepEnd(i)) {
            p.State = "IdentifyGems";
            p.IdentifyCost.Gems = 30;
        }
        p.Definition.Family = families[static_cast<std::size_t>(i)];
        p.Definition.PropertyId = i == 0 ? 2 : i % 3 + 1;
        r.Properties.push_back(p);
    }
    return r;
}

// A few runes, so the runes screen has something to show: the party's first hero wears a Rare Ares
// rune with two stars, `upgradesShort` of the end of its second star's upgrades (at the end, ready to
// rank up), and the inventory holds three more of the first slot.
void openRunes(GalleryStage& s, int upgradesShort = 0)
{
    playIntoFight(s);
    TutorialManager::setTutorialStage(1000);
    Globals::setMana(5000);
    Globals::setGold(5000);
    Globals::setGem(400);
    RunesManager& runes = RunesManager::instance();
    constexpr int wornStars = 2;
    const int wornLevel = runes.RunesData().stepEnd(wornStars - 1) - upgradesShort;
    runes.AddAndEquipRune(galleryRune("ares", "rare", wornLevel, wornStars, RunesPanel::selectedHero()));
    runes.AddRune(galleryRune("zeus", "epic", 3, 1, ""));
    runes.AddRune(galleryRune("selene", "uncommon", 1, 1, ""));
    runes.AddRune(galleryRune("chronos", "supreme", 7, 1, ""));
    tapEach(s, {"HeroesTab", "RunesTab", "RunesButton"});
    s.play(0.3);
}

// The items screen of the party's first hero; its helmet at a level of its own, if given.
void openItems(GalleryStage& s, int helmetLevel)
{
    playIntoFight(s);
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

// The runes screen and its popups; the items screen, which only the gallery and tests open for
// now, and its popups, the rank-up's with the helmet past its first levels.
void addRunesAndItems(Gallery& gallery)
{
    addTapShots(gallery,
                {
                    {"runes", {}},
                    {"runes-inventory-rune", {"InventoryRune0"}},
                    {"runes-replace", {"InventoryRune0", "InventoryRune0"}},
                    {"runes-rankup", {"RankUpRune"}},
                    {"runes-reroll", {"RerollRune", "RerollRarity0", "RerollProperty0"}},
                    // One part chosen, the other left: the two looks of its toggles side by side.
                    {"runes-reroll-one", {"RerollRune", "RerollProperty0"}},
                },
                [](GalleryStage& s) { openRunes(s); });
    // Two upgrades short of its star's end, the second property is still for sale.
    gallery.add("runes-identify", [](GalleryStage& s) {
        openRunes(s, 2);
        tapEach(s, {"Identify1"});
    });
    struct ItemShot
    {
        const char* name;
        int helmetLevel;
        std::vector<std::string> taps;
    };
    const ItemShot itemShots[] = {
        {"items", 0, {}},
        {"items-locked", 0, {"Item4"}},
        {"items-rankup", 10, {"PropertyTab0"}},
        {"items-reroll", 0, {"RerollItemProperty", "ItemRerollProperty"}},
        {"items-crystals", 0, {"CrystalsLocation", "Crystal0"}},
    };
    for (const ItemShot& shot : itemShots) {
        gallery.add(shot.name, [taps = shot.taps, level = shot.helmetLevel](GalleryStage& s) {
            openItems(s, level);
            tapEach(s, taps);
        });
    }
}

} // namespace

void addHeroEntries(Gallery& gallery)
{
    addHeroesScreen(gallery);
    addRunesAndItems(gallery);
}
