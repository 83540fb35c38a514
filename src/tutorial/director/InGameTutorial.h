#pragma once
// The tutorial director: leads a new player through the opening battle and each feature's first
// use. The battle asks it whether the opening part runs, which changes the rules of the fight.

#include <string>

class InGameTutorial
{
public:
    // Each moves the tutorial to the chapter's first step and shows the guide.
    static void StartChestTutorial();
    static void StartNewHeroTutorial();
    static void StartJourneysTutorial();
    static void StartRankUpTutorial();
    static void StartEclipseTutorial();
    static void StartPerksTutorial();
    static void StartFinalBattleHint();
    // The runes chapter, once a boss has paid the first rune.
    static void StartRunesTutorial();
    // Hint 0 to 8 of the world map.
    static void StartWorldMapHint(int number);

    // The player's name, saved as "HeroName" ("Hero" until one is given) and told to analytics.
    static std::string playerName();
    static void setPlayerName(const std::string& name);

    // Set while the opening part of the tutorial runs: no leech, no regeneration, scripted hits.
    // TODO(feature): tutorial: the director sets it as the opening battle starts and ends.
    static inline bool initialTutorial = false;
    // TODO(feature): tutorial: the rank-up lesson, in which Merlin's bolts deal nothing.
    static inline bool rankUpHeroTutorial = false;
};
