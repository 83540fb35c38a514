/*
 * Opens the options screen, with the popup sound, when the settings button is clicked.
 */
#include "OptionsOpener.h"

#include "Node.h"
#include "SoundManager.h"

void OptionsOpener::onCreate()
{
    connect(button, &engine::Pressable::clicked, this, [this] {
        SoundManager::PlaySound(SoundType::Popup);
        engine::Node::setActive(optionsScreen, true);
    });
}
