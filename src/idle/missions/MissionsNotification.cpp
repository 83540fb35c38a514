/*
 * Follows one ongoing mission and publishes its text, picture and progress to the notice. Changes
 * to the missions, clock ticks and language changes all end in draw(), which works everything out
 * again and signals only when something differs. The mission is remembered by span and id, not by
 * pointer, because the list it sits in can change between calls.
 */
#include "MissionsNotification.h"

#include "GameLoop.h"
#include "Localizer.h"
#include "MissionManager.h"
#include "MissionPanelScript.h"
#include "NavigationScript.h"
#include "Options.h"
#include "Particles.h"
#include "RewardsTabScript.h"
#include "SoundManager.h"
#include "Timer.h"
#include "TutorialManager.h"

#include <algorithm>

namespace {

constexpr int shownFromTutorialStage = 40;
// How long the sparks of a mission done are thrown.
constexpr double burstSeconds = 0.4;

// Not capped: a mission past its target gives more than 1. draw() caps it for the bar.
double ratioOf(const Mission& m)
{
    return m.progress / m.progressMax;
}

} // namespace

void MissionsNotification::onStart()
{
    MissionManager::onChanged.connect(hooks_, [this] { Paint(); });
    // An eclipse hides it; the clock brings it back once the run is over.
    if (Timer::Instance) Timer::Instance->onTick.connect(hooks_, [this](int) { draw(); });
    Options::onChangeLang.connect(hooks_, [this] { draw(true); });
    SetMostProgressedMission();
}

// The pointer leads into the ongoing list, so use it before that list changes. Null means nothing
// was picked or the picked mission is gone.
const Mission* MissionsNotification::current() const
{
    if (!shownMission_) return nullptr;
    for (const Mission& m : MissionManager::state().ongoing)
        if (m.type == shownMission_->first && m.id == shownMission_->second) return &m;
    return nullptr;
}

void MissionsNotification::SetMostProgressedMission()
{
    const auto& ongoing = MissionManager::state().ongoing;
    shownMission_.reset();
    const Mission* best = nullptr;
    for (const Mission& m : ongoing) {
        // The first mission done ends the search, even if a later one is further past its target:
        // of 0.5, 1.0 and 1.5 the second is taken.
        if (ratioOf(m) >= 1) {
            best = &m;
            break;
        }
        if (!best || ratioOf(m) > ratioOf(*best)) best = &m;
    }
    if (best) shownMission_ = std::make_pair(best->type, best->id);
    draw();
}

void MissionsNotification::Paint()
{
    const Mission* shownNow = current();
    // The one shown was collected, or its period ended: pick again.
    if (!shownNow) return SetMostProgressedMission();
    // shownNow moves along with the loop, so the highest ratio wins. The strict comparison keeps
    // the mission already shown on a tie, and the notice does not flip between equals.
    for (const Mission& m : MissionManager::state().ongoing)
        if (ratioOf(m) > ratioOf(*shownNow)) {
            shownNow = &m;
            shownMission_ = std::make_pair(m.type, m.id);
        }
    draw();
}

void MissionsNotification::draw(bool relabelled)
{
    const Mission* m = current();
    // A mission can be picked while the notice stays hidden; the text, picture and ratio are still
    // kept up to date below.
    const bool visible = m && MissionManager::started() &&
                         TutorialManager::tutorialStage() >= shownFromTutorialStage && !GameLoop::isEclipse;
    const double ratio = m ? std::min(1.0, ratioOf(*m)) : 0;
    const QString text =
        !m ? QString()
           : (ratio >= 1 ? engine::Localizer::instance().tr(QStringLiteral("missions.notice.done"))
                         : QString::fromStdString(MissionPanelScript::Description(*m)));
    const QString art = m ? MissionPanelScript::SpanArt(*m) : QString();
    // The clock calls this on every tick, so an unchanged notice stops here without a signal.
    if (visible == shown_ && text == text_ && art == art_ && ratio == ratio_) return;
    // A mission comes to show done: as it is done, or as the notice comes back with it.
    const bool justDone = visible && ratio >= 1 && (!shown_ || ratio_ < 1 || (text != text_ && !relabelled));
    // justDone compares against the values last shown, so it has to be worked out before the
    // fields below are overwritten. Going from 0.9 to 1 while visible throws sparks; a language
    // change at 1 does not.
    if (justDone) start(burst(), "Burst");
    shown_ = visible;
    text_ = text;
    art_ = art;
    ratio_ = ratio;
    Q_EMIT changed();
}

// Clearing first removes sparks left from an earlier burst. The wait suspends this routine without
// blocking the game, and then both emitters are stopped.
engine::Routine MissionsNotification::burst()
{
    for (engine::Particles* fx : {fx1, fx2})
        if (fx) {
            fx->clear();
            fx->play();
        }
    co_await engine::Seconds{burstSeconds};
    for (engine::Particles* fx : {fx1, fx2})
        if (fx) fx->stop();
}

// A tap on a hidden notice is ignored. The missions tab is asked for last, after the navigation
// has been sent to the rewards.
void MissionsNotification::OnClick()
{
    if (!shown_) return;
    SoundManager::PlaySound(SoundType::Button);
    if (rewardsTabScript) rewardsTabScript->HideChestPanel();
    if (NavigationScript* navigation = NavigationScript::instance()) navigation->OnRewardsClick();
    if (rewardsTabScript) rewardsTabScript->onMissionsClick();
}

#include "moc_MissionsNotification.cpp"
