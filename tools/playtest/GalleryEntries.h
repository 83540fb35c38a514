#pragma once
// The gallery's entries, a group for each part of the game, and the set-up steps they share.

#include "Gallery.h"
#include "OfflineBonusesData.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class GalleryStage;

// Plays a new start for long enough that the save's fight runs, every bar settled.
void playIntoFight(GalleryStage& s);
// Taps each control in turn, each tap followed by `settle` seconds of play (none: the taps at once).
void tapEach(GalleryStage& s, const std::vector<std::string>& names, double settle = 0);
// An entry that a shared set-up and a few taps make: its name and the controls tapped in turn.
struct TapShot
{
    const char* name;
    std::vector<std::string> taps;
};
// Adds each shot as an entry: the set-up, then the shot's taps, each followed by `settle` seconds.
void addTapShots(Gallery& gallery, std::initializer_list<TapShot> shots, const Gallery::SetUp& setUp,
                 double settle = 0);
// A whole set-up: into the fight, a tap on each control in turn, and a while for the last to settle.
Gallery::SetUp tapsInFight(std::vector<std::string> names, double settle);
// Selects the hero of a roster slot on the heroes screen. The roster keeps its selection from one
// picture to the next, so the first hero is tapped first: the tap on the slot is then a choice.
void selectHero(GalleryStage& s, int slot);

// The rarities from the lowest up, and made-up loot of each, for the screens that draw a rarity.
inline constexpr std::array<const char*, 6> galleryRarities{"common",  "uncommon", "rare",
                                                            "supreme", "epic",     "legendary"};
// A crystal of the rarity (an index into the above), each rarity of its own kind, so that every
// rarity's tint shows on a picture.
std::shared_ptr<OfflineBonusesData::Crystals> crystalOf(std::size_t rarity, int amount = 1);
// A rune of slot 1 of the rarity, with a property for each of its rarity's ranks, the first known.
std::shared_ptr<OfflineBonusesData::Rune> runeOf(std::size_t rarity);
// An unopened chest of the rarity, as a loot list holds it.
std::shared_ptr<OfflineBonusesData::Chest> chestOf(std::size_t rarity);

// The loading scene, the options, the game scene's bars and panels, its small popups and banners,
// and the profile with its library.
void addFrameEntries(Gallery& gallery);
// The heroes screen: its offers, skills, rank-ups, evolutions and perks; the runes and the items.
void addHeroEntries(Gallery& gallery);
// The chests, the missions and the journeys.
void addRewardEntries(Gallery& gallery);
// The world map and its buildings, the eclipse, and the report of the time away.
void addWorldEntries(Gallery& gallery);
// The shop and the vendor, the dragon's offers and the rewarded video, and the rating question.
void addShopEntries(Gallery& gallery);
