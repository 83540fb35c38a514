#include "EclipseManager.h"

#include "SavingSystem.h"

namespace {
constexpr const char* eclipseStageKey = "EclipseStage";
constexpr int firstEclipseStage = 1;
} // namespace

int EclipseManager::stage()
{
    if (stage_ == 0) return SavingSystem::LoadInt(eclipseStageKey, firstEclipseStage);
    return stage_;
}

void EclipseManager::setStage(int stage)
{
    stage_ = stage;
    SavingSystem::SaveInt(eclipseStageKey, stage);
}
