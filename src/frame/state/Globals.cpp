#include "Globals.h"

#include "SavingSystem.h"
#include "TutorialManager.h"

namespace {

constexpr int lastNormalStage = 1000;
constexpr int lastNightmareStage = 2000;

// The highest stage is raised only once the opening battle is over.
constexpr int firstStageRecordingTutorialStage = 11;

constexpr const char* maxStageKey = "MaxStage";
constexpr int firstStage = 1;
constexpr const char* locksmithKey = "locksmithLevel";
constexpr int firstLocksmithLevel = 1;
constexpr const char* bonusNumberKey = "ShopBonus";
constexpr int firstBonusNumber = 1;
// The bonus table ends at 14; any later claim is kept as bonus 11.
constexpr int lastBonusNumber = 14;
constexpr int bonusNumberAfterLast = 11;

} // namespace

void Globals::setStage(int stage)
{
    stage_ = stage;
    if (maxStage() < stage && TutorialManager::tutorialStage() >= firstStageRecordingTutorialStage)
        setMaxStage(stage);
}

std::string_view Globals::MaxDifficulty()
{
    return difficultyOf(maxStage());
}

std::string_view Globals::difficultyOf(int stage)
{
    if (stage <= lastNormalStage) return "normal";
    if (stage <= lastNightmareStage) return "nightmare";
    return "hell";
}

int Globals::maxStage()
{
    return SavingSystem::LoadInt(maxStageKey, firstStage);
}

void Globals::setMaxStage(int stage)
{
    SavingSystem::SaveInt(maxStageKey, stage);
}

int Globals::locksmithLevel()
{
    int level = SavingSystem::LoadInt(locksmithKey, firstLocksmithLevel);
    if (level >= firstLocksmithLevel) return level;
    SavingSystem::SaveInt(locksmithKey, firstLocksmithLevel);
    return firstLocksmithLevel;
}

void Globals::setLocksmithLevel(int level)
{
    SavingSystem::SaveInt(locksmithKey, level);
}

int Globals::bonusNumber()
{
    return SavingSystem::LoadInt(bonusNumberKey, firstBonusNumber);
}

void Globals::setBonusNumber(int number)
{
    SavingSystem::SaveInt(bonusNumberKey, number > lastBonusNumber ? bonusNumberAfterLast : number);
}
