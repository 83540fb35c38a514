/*
 * Connects the control's click to the sound on creation, throwing when the node is no Pressable;
 * the switch is read at each click, so a change counts from the next one.
 */
#include "ButtonWithSound.h"

#include "Log.h"
#include "Pressable.h"
#include "SoundManager.h"

#include <stdexcept>

void ButtonWithSound::onCreate()
{
    auto* control = qobject_cast<engine::Pressable*>(node());
    if (!control) throw std::logic_error("ButtonWithSound sits on a node that is no control");
    connect(control, &engine::Pressable::clicked, this, &ButtonWithSound::PlaySound);
}

void ButtonWithSound::PlaySound()
{
    if (!playSound) return;
    engine::guarded("ButtonWithSound", [] { SoundManager::PlaySound(SoundType::Button); });
}
