#pragma once
// The tutorial director: it starts each chapter of the tutorial when the game reaches it.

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
    // Hint 0 to 8 of the world map.
    static void StartWorldMapHint(int number);

    // Set during the opening part of the tutorial.
    static inline bool initialTutorial = false;
};
