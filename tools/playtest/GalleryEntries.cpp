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
    for (const TapShot& shot : shots)
        gallery.add(shot.name, [setUp, taps = shot.taps, settle](GalleryStage& s) {
            setUp(s);
            tapEach(s, taps, settle);
        });
}

Gallery::SetUp tapsInFight(std::vector<std::string> names, double settle)
{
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
