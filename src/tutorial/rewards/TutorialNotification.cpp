#include "TutorialNotification.h"

#include "GameLoop.h"
#include "InGameTutorial.h"
#include "Node.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "TutorialRewards.h"
#include "TutorialRules.h"

namespace {

constexpr int firstShownStage = 22;
constexpr int firstOpeningShownStage = 12;
constexpr int lastLessonStage = 140;
constexpr int lastStep = 8;
constexpr double sliderPerStep = 0.111;
constexpr int runeStep = 4;
// The runes lesson's step glows in the runes' green.
constexpr const char* runeTint = "#68ED62FF";

} // namespace

bool TutorialNotification::shownAt(int t)
{
    if (t >= firstShownStage && t < lastLessonStage) return true;
    // The opening battle shows it once the real game has come into sight.
    if (InGameTutorial::initialTutorial && (t >= firstOpeningShownStage || t < 0)) return true;
    // The first map lesson's reward waits while it is unpaid, also through the lessons after it: a
    // game left inside that lesson comes back at its end, where no map is closed to offer it. A
    // finished tutorial shows nothing.
    return t >= lastLessonStage && t < tutorial::finished && !TutorialManager::collected(lastStep);
}

void TutorialNotification::onCreate()
{
    Instance = this;
    connect(button, &engine::Pressable::clicked, this, [this] { OnClick(); });
    StateProbe::add(lifetime(), "tutorialIcon", [this] { return StateProbe::Value(button->isVisible()); });
}

void TutorialNotification::onStart()
{
    SetStep();
}

void TutorialNotification::onUpdate()
{
    // An eclipse run turns the top panel's buttons off, this one with them; its claim brings the
    // lesson's reward.
    const bool shown = shownAt(TutorialManager::tutorialStage()) && !GameLoop::isEclipse;
    if (button->isVisible() != shown) {
        button->setVisible(shown);
        if (shown) SetStep();
    }
}

void TutorialNotification::onDestroy()
{
    if (Instance == this) Instance = nullptr;
}

void TutorialNotification::SetStep()
{
    step_ = tutorial::notificationStep(TutorialManager::tutorialStage(), step_);
    if (step_ < icons.size()) button->setProperty("icon", icons[step_]);
    button->setProperty("tint", step_ == runeStep ? QString::fromLatin1(runeTint) : QString());
    progressBar->setProperty("value", step_ * sliderPerStep);
}

void TutorialNotification::OnClick()
{
    if (InGameTutorial::Instance) InGameTutorial::Instance->ShowStageCompleteBanner();
}

#include "moc_TutorialNotification.cpp"
