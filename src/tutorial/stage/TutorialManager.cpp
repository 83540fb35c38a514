#include "TutorialManager.h"

namespace {

constexpr const char* stageKey = "TutorialStage";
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
    readFrom_ = SavingSystem::generation();
}
