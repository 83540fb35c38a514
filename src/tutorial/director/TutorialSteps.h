#pragma once
// The tutorial's steps by name, with the stage numbers they are saved as, and the saved stage
// every lesson reads and moves on.

#include "TutorialManager.h"

namespace TutorialStep {

// The opening battle's talk with Arthur, shown over the battlefield without the dark overlay.
inline constexpr int ArthurSpeaks = 12;
inline constexpr int ArthurAndMerlin = 15;
// The answer to the question of how much help is wanted; no step leads on from it.
inline constexpr int TierChosen = 22;
// The last words, once the highest battle stage reaches 1000.
inline constexpr int FinalHintFirst = 221;
inline constexpr int FinalHintLast = 222;
// The journeys lesson's step after the collect, whose chest opens over it.
inline constexpr int JourneyCollected = -46;
// The eclipse lesson: the step that waits for the swap, and the one after it.
inline constexpr int SwapAwaited = -111;
inline constexpr int SwapFinalHint = -112;

} // namespace TutorialStep

namespace lesson {

inline int stage()
{
    return TutorialManager::tutorialStage();
}

inline void setStage(int value)
{
    TutorialManager::setTutorialStage(value);
}

} // namespace lesson
