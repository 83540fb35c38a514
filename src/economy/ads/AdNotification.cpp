/*
 * Runs the countdown of a timed bonus. Show stores its length and picture and activates the node,
 * onEnable starts a tick each second, and tick or skip calls end once no time is left.
 * Globals::isAdBonusActive is raised with the countdown and lowered in end; the offer popup reads
 * it.
 */
#include "AdNotification.h"

#include "Node.h"

#include "Durations.h"
#include "Globals.h"
#include "Main.h"
#include "PopupScript.h"
#include "TutorialManager.h"

namespace {

// Missions open at this tutorial stage; their badge comes back only from then on.
constexpr int missionsTutorialStage = 40;

} // namespace

void AdNotification::onCreate()
{
    connect(button, &engine::Pressable::clicked, this, &AdNotification::OnClick);
    // A restarted game scene starts with no bonus running.
    Main::onApplicationQuit.connect(lifetime(), [] { Globals::isAdBonusActive = false; });
}

void AdNotification::Show(int seconds, const QString& art)
{
    time = seconds;
    art_ = art;
    Q_EMIT changed();
    // A badge that is already active would not be enabled again, so onEnable is called directly.
    auto* badge = qobject_cast<engine::Node*>(node());
    if (badge && badge->active())
        onEnable();
    else
        engine::Node::setActive(node(), true);
}

void AdNotification::onEnable()
{
    if (missionsNotification) engine::Node::setActive(missionsNotification, false);
    if (Globals::isAdBonusActive || time <= 0) return;
    step = 1.0f / static_cast<float>(time);
    Globals::isAdBonusActive = true;
    progress_ = 1;
    // The first second is taken at once: a bonus of 60 opens at 59. One of 1 second ends right
    // here, hence the second check before the repeat starts.
    tick();
    if (Globals::isAdBonusActive)
        every(
            1, [this] { tick(); }, "tick");
}

void AdNotification::onDisable()
{
    if (missionsNotification && TutorialManager::tutorialStage() >= missionsTutorialStage)
        engine::Node::setActive(missionsNotification, true);
}

void AdNotification::tick()
{
    time -= 1;
    progress_ -= step;
    timer_ = QString::fromStdString(rules::Util::valToTime2(std::max(0, time)));
    Q_EMIT changed();
    if (time <= 0) end();
}

void AdNotification::skip(int seconds)
{
    if (!Globals::isAdBonusActive || seconds <= 0) return;
    time -= seconds;
    // With 60 seconds the step is 1/60, so 30 seconds away empty half the bar.
    progress_ -= step * static_cast<float>(seconds);
    timer_ = QString::fromStdString(rules::Util::valToTime2(std::max(0, time)));
    Q_EMIT changed();
    if (time <= 0) end();
}

void AdNotification::end()
{
    stop("tick");
    Globals::isAdBonusActive = false;
    engine::Node::setActive(node(), false);
}

void AdNotification::OnClick()
{
    if (PopupScript* popups = PopupScript::instance()) popups->showAdPopup();
}

#include "moc_AdNotification.cpp"
