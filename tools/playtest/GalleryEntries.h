#pragma once
// The gallery's entries, a group for each part of the game, and the set-up steps they share.

#include "Gallery.h"

#include <string>
#include <vector>

class GalleryStage;

// Plays a new start for long enough that the save's fight runs, every bar settled.
void playIntoFight(GalleryStage& s);
// Taps each control in turn, with no time between.
void tapEach(GalleryStage& s, const std::vector<std::string>& names);
// A whole set-up: into the fight, a tap on each control in turn, and a while for the last to settle.
Gallery::SetUp tapsInFight(std::vector<std::string> names, double settle);
// Selects the hero of a roster slot on the heroes screen. The roster keeps its selection from one
// picture to the next, so the first hero is tapped first: the tap on the slot is then a choice.
void selectHero(GalleryStage& s, int slot);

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
