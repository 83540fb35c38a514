#include "InGameTutorial.h"

#include "AnalyticsManager.h"
#include "Display.h"
#include "Globals.h"
#include "HintBubble.h"
#include "HintPositions.h"
#include "Input.h"
#include "Localizer.h"
#include "Log.h"
#include "Loop.h"
#include "Main.h"
#include "MiniExplanationPopup.h"
#include "NavigationScript.h"
#include "Node.h"
#include "ObjectTemplate.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Rig.h"
#include "SavingSystem.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "TutorialSteps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

constexpr const char* playerNameKey = "HeroName";
constexpr const char* defaultPlayerName = "Hero";
// The default name in the player's language.
constexpr const char* defaultNameLabel = "name.default";
// Before Main, which reads the repaired stage as it starts the battle.
constexpr int repairsFirst = 10;
// A later lesson's first touches wait this long, so that a tap meant for the fight does not skip
// its first words.
constexpr double lessonStartPause = 1.2;
// The director's set-up starts the opening battle up to this stage.
constexpr int lastSetUpStage = 5;

using lesson::setStage;
using lesson::stage;

bool touchDownThisFrame()
{
    const auto& touches = engine::Input::instance().touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

} // namespace

// --- lesson starts -------------------------------------------------------------------------

void InGameTutorial::beginLesson(const char* partId, int firstStage, bool guideLeft)
{
    closeScreens();
    AnalyticsManager::SendTutorialEvent("started", partId);
    DestroyRewardPopup();
    ignoreTaps = true;
    ActionAfterDelay(lessonStartPause, [this] { ignoreTaps = false; });
    DisableUI();
    setStage(firstStage);
    ShowMerlin(guideLeft, 0, false, true);
    ShowHint(firstStage);
}

bool InGameTutorial::lessonHeldBack()
{
    const PopupScript* popups = PopupScript::instance();
    return popups && (engine::Node::activeInHierarchy(popups->welcomeBackScreen()) ||
                      engine::Node::activeInHierarchy(popups->claimEclipseItem()));
}

void InGameTutorial::StartFinalBattleHint()
{
    if (!Instance) return;
    InGameTutorial& t = *Instance;
    t.DisableUI();
    t.ignoreTaps = true;
    t.ActionAfterDelay(1.2, [&t] { t.ignoreTaps = false; });
    setStage(TutorialStep::FinalHintFirst);
    t.ShowMerlin(true, 0, false, true);
    t.ShowHint(TutorialStep::FinalHintFirst);
}

// --- the final hint ------------------------------------------------------------------------

void InGameTutorial::finalHintStep()
{
    switch (stage()) {
    case TutorialStep::FinalHintFirst:
        setStage(TutorialStep::FinalHintLast);
        ShowHint(TutorialStep::FinalHintLast);
        break;
    case TutorialStep::FinalHintLast:
        setStage(tutorial::finished);
        HideHint();
        HideMerlin();
        EnableUI();
        break;
    default:
        break;
    }
}

// --- life ----------------------------------------------------------------------------------

int InGameTutorial::startOrder() const
{
    return repairsFirst;
}

void InGameTutorial::onCreate()
{
    BaseSingleton::onCreate();
    for (QQuickItem* item :
         {darkBackground, merlin, pointer, static_cast<QQuickItem*>(overlayButton), tapHint, holdHint,
          skillRow, highlight, fade, runesDarkBackgrounds, heroRaycastMask, rankUpAreaMask, heroTwoStars,
          perksMask, heroSwapMask, eclipseMask, showcaseMask, mapMask})
        item->setVisible(false);
    engine::Node::setActive(namePopup, false);
    connect(overlayButton, &engine::Pressable::clicked, this, [this] { OnButtonClick(); });
    connect(worldMap, &QQuickItem::visibleChanged, this, [this] { worldMapClosed(); });
    Main::onReadyToStart.connect(lifetime(), [this] { reopenEclipseReward(); });
    // What the hand points at, by the name of the nearest named control; empty while it shows nothing.
    StateProbe::add(lifetime(), "tutorialPointer", [this] {
        QQuickItem* named = pointer->isVisible() ? pointedAt_.data() : nullptr;
        while (named && named->objectName().isEmpty())
            named = named->parentItem();
        return StateProbe::Value(named ? named->objectName().toStdString() : std::string());
    });
    // Where the guide stands ("left", "right", "left-low", "right-low", "top", or on the bar,
    // "left-bar" or "right-bar"); empty while he is out of sight.
    StateProbe::add(lifetime(), "tutorialGuide", [this] { return StateProbe::Value(guidePlace()); });
}

void InGameTutorial::onStart()
{
    // Neither flag is saved: a start finds them as the stage sets them.
    initialTutorial = false;
    rankUpHeroTutorial = false;
    const int s = stage();
    if (s >= tutorial::openingBattle && s <= lastSetUpStage) setUpOpening();
    repairSavedStage();
    resumeFinalHint();
}

// The last words are not repaired away: after a relaunch Merlin says again what he was saying.
void InGameTutorial::resumeFinalHint()
{
    const int s = stage();
    if (s != TutorialStep::FinalHintFirst && s != TutorialStep::FinalHintLast) return;
    DisableUI();
    ShowMerlin(true, 0, false, true);
    ShowHint(s);
}

void InGameTutorial::onDestroy()
{
    initialTutorial = false;
    rankUpHeroTutorial = false;
    BaseSingleton::onDestroy();
}

void InGameTutorial::repairSavedStage()
{
    const auto repair = tutorial::startRepair(stage(), Globals::maxStage(), tutorialChestsWaiting());
    if (!repair) return;
    setStage(repair->stage);
    if (repair->battleStage) Globals::setStage(*repair->battleStage);
}

void InGameTutorial::onUpdate()
{
    if (stage() == tutorial::finished) return;
    if (showTermsPopup) {
        keepTermsClear();
        return;
    }
    fadeStep();
    holdChestOpen();
    if (ignoreTaps || answeringPopup() || chestOverLesson()) return;
    if (touchDownThisFrame()) routeTouchDown();
    routeHeldAndReleased();
}

// The exit question and the no-connection notice hear touches under a lesson; an answer to them
// is no step of it.
bool InGameTutorial::answeringPopup() const
{
    if (!popupScript) return false;
    const QQuickItem* exit = popupScript->exitPopupItem();
    const QQuickItem* offline = popupScript->noConnectionItem();
    return (exit && exit->isVisible()) || (offline && offline->isVisible());
}

// A chest opened before the lesson began lies over it: the taps that turn its cards and take its
// loot are no steps of the lesson. The chest and journeys lessons open chests of their own.
bool InGameTutorial::chestOverLesson() const
{
    const int s = stage();
    if ((s >= tutorial::chestsLesson && s < tutorial::heroLesson) || s == TutorialStep::JourneyCollected)
        return false;
    return openChestWindow && openChestWindow->node()->isVisible();
}

void InGameTutorial::routeTouchDown()
{
    // Each lesson acts on its own stages only, in the order they come in the game.
    openingTap();
    chestTap();
    journeysTap();
    runesTap();
    rankUpTap();
    eclipseTap();
    perksTap();
    itemsTap();
    worldMapTap();
    finalHintStep();
}

void InGameTutorial::onLateUpdate()
{
    placePointer();
    placeHighlight();
    placeMarks();
    placeLight();
    // The speech settles first: the guide keeps off his words where they lie this frame.
    keepHintClearOfHand();
    shareRoomWithSpeech();
    placeGuide();
    wordsDrawn_ = speechArea(nullptr);
    wordsDrawnFrame_ = engine::Loop::instance().frameCount();
}

bool InGameTutorial::wordsOver(const QQuickItem* layer, QPointF point) const
{
    // Words a hidden director drew long ago are gone.
    const bool lastFrame = wordsDrawnFrame_ && *wordsDrawnFrame_ + 1 >= engine::Loop::instance().frameCount();
    return layer && lastFrame && wordsDrawn_.contains(layer->mapToScene(point));
}

// --- timing --------------------------------------------------------------------------------

void InGameTutorial::ActionAfterDelay(double seconds, std::function<void()> action)
{
    callback_ = std::move(action);
    // Every wait runs the newest action when it ends, as one held action would.
    after(seconds, [this] {
        if (callback_) callback_();
    });
}

// --- rewards -------------------------------------------------------------------------------

void InGameTutorial::ShowStageCompleteBanner()
{
    static const auto prefab = ObjectTemplate::find(rewardPopupTemplate);
    if (!prefab) {
        engine::Log::error(fmt::format("no template {}", rewardPopupTemplate));
        return;
    }
    DestroyRewardPopup();
    tutorialProgressPopup = prefab->instantiate(popupHost);
}

void InGameTutorial::DestroyRewardPopup()
{
    if (tutorialProgressPopup) engine::Loop::instance().destroyLater(tutorialProgressPopup.data());
    tutorialProgressPopup = nullptr;
}

void InGameTutorial::OnButtonClick(int)
{
    openingButton();
    chestButton();
    heroButton();
    journeysButton();
    runesButton();
    rankUpButton();
    eclipseButton();
    perksButton();
}

// --- the player's name ---------------------------------------------------------------------

std::string InGameTutorial::playerName()
{
    return SavingSystem::LoadString(playerNameKey, defaultPlayerName);
}

QString InGameTutorial::shownName(const std::string& name)
{
    if (name == defaultPlayerName)
        return engine::Localizer::instance().tr(QString::fromLatin1(defaultNameLabel));
    return QString::fromStdString(name);
}

void InGameTutorial::setPlayerName(const std::string& name)
{
    SavingSystem::SaveString(playerNameKey, name);
    Globals::userProperties().baseUserProperties.player_name = name;
}

#include "moc_InGameTutorial.cpp"
