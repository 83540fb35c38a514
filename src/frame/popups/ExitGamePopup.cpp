#include "ExitGamePopup.h"

#include "InGameTutorial.h"
#include "Loop.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "PopupScript.h"
#include "TutorialManager.h"

#include <memory>

namespace {
// The opening battle cannot be left from here.
constexpr int lastOpeningTutorialStage = 11;
// How long the last report may take before the game quits without its answer.
constexpr double reportSeconds = 5.0;
} // namespace

void ExitGamePopup::onCreate()
{
    connect(yesButton, &engine::Pressable::clicked, this, &ExitGamePopup::OnClickYes);
    connect(noButton, &engine::Pressable::clicked, this, &ExitGamePopup::OnClickNo);
}

void ExitGamePopup::onEnable()
{
    InGameTutorial* guide = InGameTutorial::Instance;
    if (!guide) return;
    merlinWasActive = guide->merlinActive();
    overlayWasShown = guide->overlayShown();
    if (merlinWasActive)
        guide->HideHint();
    else
        guide->ShowMerlin(true, 0, false, true);
    // The question is not put in the dark with the game behind it.
    guide->setOverlayShown(false);
}

void ExitGamePopup::OnClickYes()
{
    if (TutorialManager::tutorialStage() <= lastOpeningTutorialStage || leaving_) return;
    leaving_ = true;
    wasRunning_ = Main::running;
    Main::running = false;
    start(QuitWhenReported(), "QuitWhenReported");
}

void ExitGamePopup::OnClickNo()
{
    stop("QuitWhenReported");
    // The game goes on as it was before Yes: a battle held by a report stays held.
    if (leaving_) Main::running = wasRunning_;
    leaving_ = false;
    if (InGameTutorial* guide = InGameTutorial::Instance) {
        if (merlinWasActive)
            guide->ShowHint();
        else
            guide->HideMerlin();
        guide->setOverlayShown(overlayWasShown);
    }
    engine::Node::setActive(node(), false);
}

engine::Routine ExitGamePopup::QuitWhenReported()
{
    auto answered = std::make_shared<bool>(false);
    NetworkHelper::LastPing([answered] { *answered = true; });
    const double deadline = engine::Loop::instance().realtimeSinceStartup() + reportSeconds;
    auto reportedOrLate = [answered, deadline] {
        return *answered || engine::Loop::instance().realtimeSinceStartup() >= deadline;
    };
    co_await engine::Until{reportedOrLate};
    Main::QuitApplication();
}

#include "moc_ExitGamePopup.cpp"
