/*
 * Sets the button's picture from the current stage at start and again on stage updates, while a
 * click activates the map item.
 */
#include "WorldMapButton.h"

#include "Globals.h"
#include "Node.h"
#include "ResourceBuildingManager.h"
#include "SoundManager.h"

namespace {
constexpr int pictureCount = 10;
constexpr int stagesPerPicture = 100;
} // namespace

int WorldMapButton::GetBgIndex(int stage)
{
    // Stage 100 still gives 0 and 101 gives 1; 1001 wraps back to 0.
    return stage <= 0 ? 0 : ((stage - 1) / stagesPerPicture) % pictureCount;
}

void WorldMapButton::UpdateBackgroundImage(int stage)
{
    int index = GetBgIndex(stage);
    // The initial -1 matches no index, so the first call sets the icon.
    if (index == oldIndex_) return;
    oldIndex_ = index;
    button->setProperty("icon", QStringLiteral("map/button-%1.svg").arg(index + 1));
}

void WorldMapButton::onCreate()
{
    connect(button, &engine::Pressable::clicked, this, [this] {
        SoundManager::PlaySound(SoundType::Popup);
        engine::Node::setActive(worldMap, true);
    });
}

void WorldMapButton::onStart()
{
    ResourceBuildingManager::Init();
    UpdateBackgroundImage(Globals::stage());
    Globals::onUpdateStage.connect(hooks_, [this](int stage) { UpdateBackgroundImage(stage); });
}
