/*
 * Keeps the tutorial stage and tier in the saved preferences and the paid reward flags in memory.
 * The stage is cached together with the store's generation, and tutorialStage rereads it through
 * readStage once that generation differs. The flags are not saved here: markCollected changes only
 * the list.
 */
#include "TutorialManager.h"

#include "Globals.h"
#include "UserProperties.h"

namespace {

constexpr const char* stageKey = "TutorialStage";
constexpr const char* tierKey = "TutorialTier";
constexpr int newPlayerStage = 0;

} // namespace

void TutorialManager::readStage()
{
    stage_ = SavingSystem::LoadInt(stageKey, newPlayerStage);
    readFrom_ = SavingSystem::generation();
}

void TutorialManager::setTutorialStage(int stage)
{
    SavingSystem::SaveInt(stageKey, stage);
    stage_ = stage;
    // Marks the kept stage as current, so the next tutorialStage returns it without going to the
    // store.
    readFrom_ = SavingSystem::generation();
}

TutorialTier TutorialManager::tutorialTier()
{
    // A saved number outside 0 to 2, such as 7, reads as Full.
    const int tier = SavingSystem::LoadInt(tierKey, static_cast<int>(TutorialTier::Full));
    return tier >= 0 && tier <= static_cast<int>(TutorialTier::Full) ? static_cast<TutorialTier>(tier)
                                                                     : TutorialTier::Full;
}

void TutorialManager::setTutorialTier(TutorialTier tier)
{
    SavingSystem::SaveInt(tierKey, static_cast<int>(tier));
    Globals::userProperties().baseUserProperties.merlin_final_cue_choice =
        tier == TutorialTier::None ? "Sure" : "Maybe";
}

void TutorialManager::Init(TutorialTier tier, int stage)
{
    setTutorialTier(tier);
    setTutorialStage(stage);
}

bool TutorialManager::collected(int step)
{
    return step >= 0 && step < static_cast<int>(gemsCollected.size()) && gemsCollected[step];
}

// On an empty list, step 4 grows it to five flags, the first four false.
void TutorialManager::markCollected(int step)
{
    if (step < 0) return;
    if (step >= static_cast<int>(gemsCollected.size()))
        gemsCollected.resize(static_cast<std::size_t>(step) + 1);
    gemsCollected[static_cast<std::size_t>(step)] = true;
}
