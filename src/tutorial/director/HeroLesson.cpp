// The hero lesson, while the early stages last and the party has two heroes: Merlin opens the
// heroes screen, the third slot's showcase, has both of its heroes looked at with a swipe each way
// and points at the front hero's story. Buying the hero then opens the reward.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Input.h"
#include "NavigationScript.h"
#include "NetworkHelper.h"
#include "Pressable.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

#include <algorithm>
#include <functional>

namespace {

constexpr const char* heroPart = "03_hero_selection";
constexpr int thirdSlot = 2;
// A swipe is a finger drawn this share of the screen's width across the showcase.
constexpr double swipeShare = 0.15;

// The words the guide's speech in the showcase keeps clear of: the screen's title and the tier
// tabs' names; the navigation bar too, where a speech with no room over the roster would go instead.
QStringList speechClearOf()
{
    return {QStringLiteral("ScreenTitleWords"), QStringLiteral("Tier1Words"), QStringLiteral("Tier2Words"),
            QStringLiteral("Tier3Words"), QStringLiteral("NavButtons")};
}

using lesson::setStage;
using lesson::stage;

} // namespace

HeroesSelectionScript* InGameTutorial::roster() const
{
    QQuickItem* root = node();
    while (root && root->parentItem())
        root = root->parentItem();
    std::function<HeroesSelectionScript*(QQuickItem*)> search =
        [&](QQuickItem* item) -> HeroesSelectionScript* {
        if (auto* found = item->findChild<HeroesSelectionScript*>(QString(), Qt::FindDirectChildrenOnly))
            return found;
        for (QQuickItem* child : item->childItems())
            if (HeroesSelectionScript* found = search(child)) return found;
        return nullptr;
    };
    return root ? search(root) : nullptr;
}

// The third hero came before the lesson: it has nothing to show, and counts as done.
void InGameTutorial::SkipNewHeroTutorial()
{
    if (!Instance) return;
    Instance->EnableUI();
    setStage(tutorial::journeysLesson);
    AnalyticsManager::SendTutorialEvent("ended", heroPart);
}

void InGameTutorial::StartNewHeroTutorial()
{
    if (!Instance) return;
    InGameTutorial& t = *Instance;
    AnalyticsManager::SendTutorialEvent("started", heroPart);
    t.DestroyRewardPopup();
    // The third slot's hero is within reach whatever the player has spent.
    const double price = HeroesSelectionScript::SlotPrice(thirdSlot);
    if (Globals::gold() < price) {
        Globals::setGold(price);
        // The service hears the gold the game holds, as it does before every purchase.
        NetworkHelper::Ping();
    }
    t.closeScreens();
    t.DisableUI();
    setStage(35);
    t.ShowMerlin(false, 0, false, true);
    t.ShowHint(72);
    t.PointAt(t.findInScene(QStringLiteral("HeroesTab")));
}

void InGameTutorial::heroButton()
{
    switch (stage()) {
    case 35:
        PointAt(nullptr);
        if (NavigationScript* bar = NavigationScript::instance()) {
            bar->CloseAllPanels();
            bar->onHeroesClick();
        }
        if (HeroesSelectionScript* heroes = roster()) heroes->openTab(0);
        PointAtNamed(QStringLiteral("HeroSlot2"));
        setStage(36);
        ShowHint(73);
        // On a tall screen his foot is below the skill rows, beside the button that buys them all:
        // he stands off it, whose longer labels ran under his robe, and off each row's own.
        KeepGuideOff({QStringLiteral("BuyAll"), QStringLiteral("LevelUp1"), QStringLiteral("LevelUp2"),
                      QStringLiteral("LevelUp3"), QStringLiteral("LevelUp4"), QStringLiteral("LevelUp5"),
                      QStringLiteral("LevelUp6")});
        break;
    case 36:
        PointAt(nullptr);
        if (HeroesSelectionScript* heroes = roster()) heroes->onHeroSelect(thirdSlot);
        swipe_.reset();
        swipeShown_ = 1;
        PointAtNamed(QStringLiteral("ShowcaseStage"), false);
        // The hero in front, whichever the swipes bring forward, stands out of the dark.
        darkBackground->setVisible(false);
        Mark(showcaseMask, {QStringLiteral("ShowcaseFront")});
        setStage(37);
        Q_EMIT skillRowChanged();
        ShowHint(74);
        // Both heroes, the front one's skills and the buttons below the showcase stay in sight.
        SpeakOf({QStringLiteral("ShowcaseStage"), QStringLiteral("ShowcaseSkills"),
                 QStringLiteral("BackToRoster"), QStringLiteral("BuyHero")});
        // His words stand clear of the screen's title and the tier tabs' names, over the roster.
        KeepSpeechOff(speechClearOf());
        break;
    case 39: {
        // The front hero is the one the story is about.
        PointAt(nullptr);
        Unmark(showcaseMask);
        setStage(tutorial::journeysLesson);
        HideHint();
        HideMerlin();
        EnableUI();
        if (auto* info = qobject_cast<engine::Pressable*>(findInScene(QStringLiteral("HeroInfo"))))
            info->click();
        AnalyticsManager::SendTutorialEvent("ended", heroPart);
        break;
    }
    default:
        break;
    }
}

// The showcase is swiped through the director, since the screen under the overlay is deaf.
void InGameTutorial::heroSwipe()
{
    if (stage() != 37) return;
    // The finger the swipe began with ends it, whatever another finger does meanwhile.
    if (const engine::Touch* touch = engine::Input::instance().began()) swipe_.press(*touch);
    const auto stroke = swipe_.lift();
    if (!stroke) return;
    const double moved = (stroke->to.x() - stroke->from.x()) / darkBackground->width();
    HeroesSelectionScript* heroes = roster();
    if (moved < -swipeShare) {
        if (heroes) heroes->SwipeRight();
        HeroSwipeRight();
    } else if (moved > swipeShare) {
        if (heroes) heroes->SwipeLeft();
        HeroSwipeLeft();
    }
}

void InGameTutorial::HeroSwipeRight()
{
    if (!Instance || stage() != 37 || Instance->swipeShown_ != 1) return;
    Instance->swipeShown_ = -1;
    Q_EMIT Instance->skillRowChanged();
}

void InGameTutorial::HeroSwipeLeft()
{
    if (!Instance || stage() != 37 || Instance->swipeShown_ != -1) return;
    InGameTutorial& t = *Instance;
    t.swipeShown_ = 0;
    Q_EMIT t.skillRowChanged();
    setStage(38);
    t.ShowHint(75);
    // The story is the front hero's; what is under the showcase stays in sight as well.
    t.SpeakOf({QStringLiteral("ShowcaseFront"), QStringLiteral("ShowcaseSkills"),
               QStringLiteral("BackToRoster"), QStringLiteral("BuyHero")});
    t.KeepSpeechOff(speechClearOf());
    t.PointAtNamed(QStringLiteral("HeroInfo"));
    setStage(39);
}
