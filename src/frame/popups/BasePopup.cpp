#include "BasePopup.h"

#include "Node.h"
#include "PopupScript.h"
#include "SoundManager.h"
#include "TutorialManager.h"

namespace {
// The chest tutorial's steps, which keep their popup open.
constexpr int chestTutorialFirst = 32;
constexpr int chestTutorialLast = 33;
} // namespace

void BasePopup::onCreate()
{
    if (closeButton) connect(closeButton, &engine::Pressable::clicked, this, &BasePopup::ClosePopup);
}

void BasePopup::onEnable()
{
    if (SoundManager::Instance && playSound) SoundManager::PlaySound(SoundType::Popup);
}

void BasePopup::onDisable()
{
    if (SoundManager::Instance && playSound) SoundManager::PlaySound(SoundType::ClosePopup);
}

void BasePopup::ClosePopup()
{
    const int stage = TutorialManager::tutorialStage();
    if (stage >= chestTutorialFirst && stage <= chestTutorialLast) return;
    engine::Node::setActive(node(), false);
    // The dim goes with the last popup it lay under, so that nothing blocks the game unseen.
    if (PopupScript* host = PopupScript::instance()) host->ReleaseBackground();
}

void PopupsBackground::onCreate()
{
    connect(button, &engine::Pressable::clicked, this, &PopupsBackground::ClosePopup);
}

void PopupsBackground::ClosePopup()
{
    if (PopupScript* host = PopupScript::instance()) host->onClick();
    SoundManager::PlaySound(SoundType::ClosePopup);
}

#include "moc_BasePopup.cpp"
