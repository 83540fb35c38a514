// The gallery's entries. A feature adds its screens to its group's file, one line each:
//
//     gallery.add("options", [](GalleryStage& s) { s.open("OptionsScreen"); });

#include "GalleryEntries.h"

#include "GalleryLessons.h"
#include "GallerySheets.h"
#include "GalleryStage.h"

#include <string>

namespace {

// From a new start to the save's fight with its bars settled.
constexpr double fightSeconds = 12.0;

} // namespace

// Has the shape of a Gallery::SetUp, so it can be handed to gallery.add as it is or called first
// inside a longer set-up.
void playIntoFight(GalleryStage& s)
{
    s.play(fightSeconds);
}

void tapEach(GalleryStage& s, const std::vector<std::string>& names, double settle)
{
    for (const std::string& name : names) {
        s.run("tap " + name);
        if (settle > 0) s.play(settle);
    }
}

void addTapShots(Gallery& gallery, std::initializer_list<TapShot> shots, const Gallery::SetUp& setUp,
                 double settle)
{
    // The lambda runs only when the gallery draws, long after this call and its initializer list
    // are gone. It therefore holds copies of the set-up and the taps; a captured reference to
    // `shot` would dangle.
    for (const TapShot& shot : shots)
        gallery.add(shot.name, [setUp, taps = shot.taps, settle](GalleryStage& s) {
            setUp(s);
            tapEach(s, taps, settle);
        });
}

Gallery::SetUp tapsInFight(std::vector<std::string> names, double settle)
{
    // Unlike the shots above, the taps follow one another with no play between them, and `settle`
    // comes once at the end. A control that needs time to appear calls for a set-up with its own
    // pauses.
    return [names = std::move(names), settle](GalleryStage& s) {
        playIntoFight(s);
        tapEach(s, names);
        s.play(settle);
    };
}

void selectHero(GalleryStage& s, int slot)
{
    s.run("tap HeroSlot0");
    s.run("tap HeroSlot" + std::to_string(slot));
}

std::shared_ptr<OfflineBonusesData::Crystals> crystalOf(std::size_t rarity, int amount)
{
    // Runs parallel to galleryRarities: index 4 gives an "epic" crystal of kind "crystal1b". The
    // index is not checked, so it must be from 0 to 5.
    constexpr std::array<const char*, 6> kinds{"crystal1a", "crystal2a", "crystal3a",
                                               "crystal4a", "crystal1b", "crystal2b"};
    auto crystal = std::make_shared<OfflineBonusesData::Crystals>();
    crystal->Rarity = galleryRarities[rarity];
    crystal->Type = kinds[rarity];
    crystal->Item = OfflineBonusesData::SpecialLootItem{galleryRarities[rarity], amount};
    return crystal;
}

std::shared_ptr<OfflineBonusesData::Rune> runeOf(std::size_t rarity)
{
    auto rune = std::make_shared<OfflineBonusesData::Rune>();
    rune->Id = std::string("chest-") + galleryRarities[rarity];
    rune->Rarity = galleryRarities[rarity];
    rune->Family = "ares";
    rune->Slot = 1;
    rune->Level = 1;
    rune->Stars = 1;
    // Families that have a property of each rank.
    constexpr std::array<const char*, 6> families{"ares", "zeus", "kratos", "ares", "selene", "hermes"};
    // One property for each rank up to the rune's own: rarity 2 ("rare") gets three, of ares, zeus
    // and kratos. The first is enabled with id 2; the others are "Unknown", with ids cycling
    // through 1 to 3, here 2 and 3. As above, `rarity` must stay below 6.
    for (std::size_t i = 0; i <= rarity; ++i) {
        OfflineBonusesData::RuneProperty p;
        p.Rarity = "uncommon";
        p.State = i == 0 ? "Enabled" : "Unknown";
        p.Definition.Family = families[i];
        p.Definition.PropertyId = i == 0 ? 2 : static_cast<int>(i % 3) + 1;
        rune->Properties.push_back(p);
    }
    return rune;
}

std::shared_ptr<OfflineBonusesData::Chest> chestOf(std::size_t rarity)
{
    auto chest = std::make_shared<OfflineBonusesData::Chest>();
    chest->Rarity = galleryRarities[rarity];
    return chest;
}

// Entries are drawn in the order they are added, and --part deals pictures out by their count, so
// moving a group also changes which share draws which picture.
void addGalleryEntries(Gallery& gallery)
{
    addFrameEntries(gallery);
    addHeroEntries(gallery);
    addRewardEntries(gallery);
    addWorldEntries(gallery);
    addShopEntries(gallery);
    addTutorialEntries(gallery);
    addContactSheets(gallery);
}
