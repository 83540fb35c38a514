// The eclipse lesson, once the party has gone past stage 41: Merlin shows the way to the eclipse
// tab of the profile, has the player enter a short eclipse of the lesson's own, and once it is over
// and its reward is taken, teaches the swap of a hero by holding it. The fight goes on from there.

#include "InGameTutorial.h"

#include "AnalyticsManager.h"
#include "EclipseData.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "NavigationScript.h"
#include "Node.h"
#include "PlayerProfile.h"
#include "PopupScript.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "TutorialSteps.h"
#include "Unit.h"

#include <QtCore/QPointer>

#include <algorithm>

namespace {

constexpr const char* eclipsePart = "07_eclipse";

// The lesson's steps by the numbers they are saved as.
constexpr int eclipseBegun = 91;
constexpr int wayShown = 96;
constexpr int screenOpen = 97;
constexpr int enterAwaited = 98;
constexpr int runBegun = 99;
constexpr int runExplained = 100;
constexpr int swapShown = -110;
constexpr int eclipseTab = 0;
constexpr const char* swapWatch = "SwapWatch";
// The run's banner stands over the field for its first moments: on a short screen the words go
// below it while it does.
constexpr const char* runBanner = "BossBanner";

using lesson::setStage;
using lesson::stage;

// The hero the swap is shown on: the first on the field who has a partner to swap with.
Hero* swappableHero()
{
    for (const auto& unit : Unit::playerHeroes) {
        auto* hero = qobject_cast<Hero*>(unit.data());
        if (hero && hero->active && hero->type != Hero::merlinType && hero->Health() > 0) return hero;
    }
    return nullptr;
}

bool fieldEmpty()
{
    return std::none_of(Enemy::enemies.begin(), Enemy::enemies.end(),
                        [](const auto& enemy) { return enemy && enemy->Health() > 0; });
}

} // namespace

void InGameTutorial::StartEclipseTutorial()
{
    if (!Instance) return;
    Instance->beginLesson(eclipsePart, eclipseBegun, true);
}

void InGameTutorial::eclipseTap()
{
    switch (stage()) {
    case eclipseBegun:
        ShowHint(93);
        setStage(wayShown);
        // The way in is the profile, behind the player's portrait at the top.
        PointAt(findInScene(QStringLiteral("ProfileButton")));
        break;
    case screenOpen:
        Unmark(eclipseMask);
        HideMerlin();
        HideHint();
        EnableUI();
        setStage(enterAwaited);
        FollowWay(enterAwaited, {QStringLiteral("ProfileButton"), QStringLiteral("EclipseProfileTab"),
                                 QStringLiteral("EnterTutorialEclipse")});
        break;
    case runBegun:
        setStage(runExplained);
        ShowHint(runExplained);
        KeepInSight({QStringLiteral("EclipseCountdown")});
        KeepSpeechOff({QString::fromLatin1(runBanner)});
        break;
    case runExplained:
        HideMerlin();
        HideHint();
        EnableUI();
        setStage(tutorial::eclipseFought);
        AnalyticsManager::SendTutorialEvent("ended", eclipsePart);
        break;
    case swapShown:
        showSwap();
        break;
    case TutorialStep::SwapFinalHint:
        setStage(tutorial::perksLesson);
        stop(swapWatch);
        Unmark(heroSwapMask);
        HideMerlin();
        HideHint();
        PointAt(nullptr);
        // The eclipse left the field empty; a wave still standing there fights on.
        GameLoop::setGameStateProperty(fieldEmpty() ? GameLoop::GameState::createWave
                                                    : GameLoop::GameState::fight);
        break;
    case tutorial::perksLesson:
        EnableUI();
        HideMerlin();
        HideHint();
        break;
    default:
        break;
    }
}

void InGameTutorial::eclipseButton()
{
    if (stage() == wayShown) OnClickProfileButton();
    // A press while touches wait leads on as a tap would: the swap is shown on the field, where
    // heroes are swapped.
    if (stage() == swapShown && ignoreTaps) showSwap();
}

void InGameTutorial::showSwap()
{
    // Heroes are swapped on the field: a screen that lies over it, open already or opened by the
    // very tap, closes first.
    closeScreens();
    if (popupScript) popupScript->CloseAll();
    ShowMerlin(false, 0, false, true);
    ShowHint(swapShown);
    darkBackground->setVisible(false);
    setStage(TutorialStep::SwapAwaited);
    stop(swapWatch);
    followSwap();
    every(
        0.25, [this] { followSwap(); }, swapWatch);
}

// The field lies dark and deaf round the heroes who can swap, whoever stands there now, and the hand
// holds one of them down until the swap is done; a screen opened over the field meanwhile is shown
// the way out of first.
void InGameTutorial::followSwap()
{
    const int s = stage();
    if (s != TutorialStep::SwapAwaited && s != TutorialStep::SwapFinalHint) {
        stop(swapWatch);
        Unmark(heroSwapMask);
        return;
    }
    const bool awaited = s == TutorialStep::SwapAwaited;
    for (const char* close : {"CloseWorldMap", "ClosePlayer", "ClosePanel"})
        if (QQuickItem* item = findInScene(QString::fromLatin1(close), true)) {
            Mark(heroSwapMask, std::vector<QQuickItem*>{item});
            if (awaited && pointedAt_ != item) PointAt(item, false);
            return;
        }
    std::vector<QQuickItem*> heroes;
    for (const auto& unit : Unit::playerHeroes)
        if (auto* hero = qobject_cast<Hero*>(unit.data());
            hero && hero->node() && hero->active && hero->type != Hero::merlinType) {
            heroes.push_back(hero->node());
            // Their stars and health above them are in the light too.
            if (hero->uiContainer)
                for (QQuickItem* bar : hero->uiContainer->childItems())
                    if (bar->isVisible()) heroes.push_back(bar);
        }
    Mark(heroSwapMask, heroes);
    if (!awaited) return;
    if (Hero* hero = swappableHero(); hero && (pointedAt_ != hero->node() || !held_))
        PointAtHeld(hero->node());
}

void InGameTutorial::OnClickProfileButton()
{
    PointAt(nullptr);
    if (PopupScript* popups = PopupScript::instance()) popups->ShopPlayerPopup();
    if (QQuickItem* profile = findInScene(QStringLiteral("PlayerPopup")))
        if (auto* tabs = profile->findChild<PlayerPopup*>()) tabs->setTab(eclipseTab);
}

void InGameTutorial::OpenEclipseScreen()
{
    if (!Instance || stage() != wayShown) return;
    setStage(screenOpen);
    Instance->PointAt(nullptr);
    Instance->ShowHint(screenOpen);
    // The whole tab is spoken of, so the speech lies above it; the guide keeps off its figures
    // and its list of what a run may bring.
    Instance->SpeakOf({QStringLiteral("EclipseFigures"), QStringLiteral("EclipseRewards"),
                       QStringLiteral("EclipseScreen")});
    // The way in, which the next step takes, and the screen's title stay clear of his staff.
    Instance->KeepInSight({QStringLiteral("EnterTutorialEclipse"), QStringLiteral("ProfileRibbon")});
    // The tab he speaks of lies lit, the rest of the profile dark; his words keep off the tabs
    // above it, which the way in goes through.
    Instance->KeepSpeechOff({QStringLiteral("EclipseProfileTab"), QStringLiteral("LibraryTab")});
    Instance->darkBackground->setVisible(false);
    Instance->Mark(Instance->eclipseMask, {QStringLiteral("EclipseScreen")});
}

void InGameTutorial::BeginEclipse()
{
    if (!Instance || stage() != enterAwaited) return;
    InGameTutorial& t = *Instance;
    if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
    t.stop("FollowWay");
    t.PointAt(nullptr);
    setStage(runBegun);
    t.ShowMerlin(true, 0, false, true);
    t.ShowHint(runBegun);
    // The run's clock, which both steps speak of, stays clear of his figure; on a short screen it
    // stands low, beside where he would.
    t.KeepInSight({QStringLiteral("EclipseCountdown")});
    t.KeepSpeechOff({QString::fromLatin1(runBanner)});
    t.DisableUI();
}

void InGameTutorial::ShowEndEclipseHint()
{
    if (!Instance || stage() != tutorial::perksLesson) return;
    Instance->ShowMerlin(true, 0, false, true);
    Instance->ShowHint(tutorial::perksLesson);
    Instance->DisableUI();
}

void InGameTutorial::ShowHeroSwapFinalHint()
{
    if (!Instance || stage() != TutorialStep::SwapAwaited) return;
    setStage(TutorialStep::SwapFinalHint);
    // The hand lets go; the window stays on the heroes until the last words are read.
    Instance->PointAt(nullptr);
    Instance->ShowHint(TutorialStep::SwapAwaited);
}

// A game left after the lesson's eclipse was claimed but before its reward was taken comes back to
// that reward: the popup whose closing leads on opens once the game is ready (after the welcome-back
// report's collect, when one shows).
void InGameTutorial::reopenEclipseReward()
{
    if (stage() != tutorial::eclipseFought || GameLoop::isEclipse || tutorialProgressPopup) return;
    const auto eclipse = Globals::eclipseData();
    if (!eclipse || !eclipse->Finished) return;
    QQuickItem* claim = findInScene(QStringLiteral("ClaimEclipsePopup"));
    if (claim && claim->isVisible()) return;
    ShowStageCompleteBanner();
}
