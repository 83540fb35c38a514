#include "ExitGamePopup.h"

#include "InGameTutorial.h"
#include "Loop.h"
#include "Main.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "PopupScript.h"
#include "StateProbe.h"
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
    // Whether the game has quit, for the scripts that end it there as the device would.
    StateProbe::add(lifetime(), "quitAsked", [this] { return StateProbe::Value(quitAsked_); });
    connect(yesButton, &engine::Pressable::clicked, this, &ExitGamePopup::OnClickYes);
    connect(noButton, &engine::Pressable::clicked, this, &ExitGamePopup::OnClickNo);
}

void ExitGamePopup::onEnable()
{
    const bool locked = TutorialManager::tutorialStage() <= lastOpeningTutorialStage;
    if (locked != leaveLocked_) {
        leaveLocked_ = locked;
        Q_EMIT leaveLockedChanged();
    }
    InGameTutorial* tutorial = InGameTutorial::Instance;
    if (!tutorial) return;
    merlinWasActive = tutorial->merlinActive();
    overlayWasShown = tutorial->overlayShown();
    // A lesson's guide holds his words; otherwise he comes to stand at the lower left. Both wait
    // under the question's dark with the rest of the game.
    if (merlinWasActive)
        tutorial->HideHint();
    else
        tutorial->ShowMerlin(true, 0, false, true);
    // The question brings its own dark.
    tutorial->setOverlayShown(false);
}

void ExitGamePopup::OnClickYes()
{
    if (TutorialManager::tutorialStage() <= lastOpeningTutorialStage || leaving_) return;
    setLeaving(true);
    wasRunning_ = Main::running;
    Main::running = false;
    start(QuitWhenReported(), "QuitWhenReported");
}

void ExitGamePopup::OnClickNo()
{
    stop("QuitWhenReported");
    // The game goes on as it was before Yes: a battle held by a report stays held, and what the way
    // out held goes as any request does, unless a start again still waits for it.
    if (leaving_) {
        Main::running = wasRunning_;
        NetworkClient::instance().backInTheGame();
    }
    setLeaving(false);
    if (InGameTutorial* tutorial = InGameTutorial::Instance) {
        if (merlinWasActive)
            tutorial->ShowHint();
        else
            tutorial->HideMerlin();
        tutorial->setOverlayShown(overlayWasShown);
    }
    engine::Node::setActive(node(), false);
}

void ExitGamePopup::setLeaving(bool leaving)
{
    if (leaving == leaving_) return;
    leaving_ = leaving;
    Q_EMIT leavingChanged();
}

engine::Routine ExitGamePopup::QuitWhenReported()
{
    auto answered = std::make_shared<bool>(false);
    NetworkHelper::LastPing([answered] { *answered = true; });
    // Behind a journey's start or claim still unanswered, the report leaves only once it is: the
    // game quits after it, or that play is lost.
    auto deliveredOrLate = NetworkClient::instance().heldLeftOrLate();
    co_await engine::Until{deliveredOrLate};
    const auto now = [] { return engine::Loop::instance().realtimeSinceStartup(); };
    const double deadline = now() + reportSeconds;
    auto reportedOrLate = [answered, deadline, now] { return *answered || now() >= deadline; };
    co_await engine::Until{reportedOrLate};
    quitAsked_ = true;
    Main::QuitApplication();
}

#include "moc_ExitGamePopup.cpp"
