#include "InGameTutorial.h"

#include "Globals.h"
#include "SavingSystem.h"

#include "TutorialManager.h"

namespace {

// The first step of each chapter, as saved.
constexpr int chestChapter = 26;
constexpr int newHeroChapter = 35;
constexpr int journeysChapter = 41;
constexpr int rankUpChapter = 81;
constexpr int eclipseChapter = 91;
constexpr int perksChapter = 111;
constexpr int finalBattleChapter = 221;
constexpr int worldMapFirstHint = 131;
constexpr int worldMapHintStep = 10;

} // namespace

// TODO(feature): tutorial director: report each chapter to analytics and show the guide with its
// first hint; until then a chapter only moves the saved stage on.
void InGameTutorial::StartRunesTutorial()
{
    // TODO(feature): tutorial director: the runes chapter and its guide.
}
void InGameTutorial::StartChestTutorial()
{
    TutorialManager::setTutorialStage(chestChapter);
}
void InGameTutorial::StartNewHeroTutorial()
{
    TutorialManager::setTutorialStage(newHeroChapter);
}
void InGameTutorial::StartJourneysTutorial()
{
    TutorialManager::setTutorialStage(journeysChapter);
}
void InGameTutorial::StartRankUpTutorial()
{
    TutorialManager::setTutorialStage(rankUpChapter);
}
void InGameTutorial::StartEclipseTutorial()
{
    TutorialManager::setTutorialStage(eclipseChapter);
}
void InGameTutorial::StartPerksTutorial()
{
    TutorialManager::setTutorialStage(perksChapter);
}
void InGameTutorial::StartFinalBattleHint()
{
    TutorialManager::setTutorialStage(finalBattleChapter);
}

void InGameTutorial::StartWorldMapHint(int number)
{
    TutorialManager::setTutorialStage(number * worldMapHintStep + worldMapFirstHint);
}

std::string InGameTutorial::playerName()
{
    return SavingSystem::LoadString("HeroName", "Hero");
}

void InGameTutorial::setPlayerName(const std::string& name)
{
    SavingSystem::SaveString("HeroName", name);
    Globals::userProperties().baseUserProperties.player_name = name;
}
