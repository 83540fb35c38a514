// The items lesson: Merlin would open the heroes screen on its items tab, press his hat and its
// upgrade, and talk the player through the items one tap at a time. The items are still being
// made, so nothing starts the lesson; its start only passes it by.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "HeroesSelectionScript.h"
#include "NavigationScript.h"
#include "PopupScript.h"
#include "Pressable.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

namespace {

constexpr const char* itemsPart = "09_items";
constexpr int itemsBegun = 121;
constexpr int heroesShown = 122;
constexpr int itemsTabShown = 123;
constexpr int hatPressed = 124;
// Upper end of the range itemsTap answers. Stages 125 to 127 have no constant of their own and are
// plain talk.
constexpr int lastTalk = 128;
constexpr int itemsTab = 3;
constexpr double hatAfter = 0.1;

using lesson::setStage;
using lesson::stage;

} // namespace

// Moves the stage straight to the one the last tap of itemsTap also sets, showing no hint on the
// way; the "ended" event is sent only from that last tap.
void InGameTutorial::StartItemsTutorial()
{
    AnalyticsManager::SendTutorialEvent("started", itemsPart);
    setStage(tutorial::firstWorldMapLesson);
}

// Each tap acts on the stage it finds, then stores the next one and shows the hint of the same
// number, so stage and words move together from 121 to 128.
void InGameTutorial::itemsTap()
{
    const int s = stage();
    // Without this guard the default case would push a stage outside the lesson on by one.
    if (s < itemsBegun || s > lastTalk) return;
    auto press = [this](const char* name) {
        // The cast gives null for an item that is missing or not pressable, and the press is then
        // skipped.
        if (auto* button = qobject_cast<engine::Pressable*>(findInScene(QString::fromLatin1(name))))
            button->click();
    };
    switch (s) {
    case itemsBegun:
        setStage(heroesShown);
        ShowHint(heroesShown);
        PointAt(findInScene(QStringLiteral("HeroesTab")), false);
        break;
    case heroesShown: {
        PointAt(nullptr);
        if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
        QQuickItem* slot = findInScene(QStringLiteral("HeroSlot0"));
        // The bar is clicked only while the first hero slot is missing or hidden, so heroes
        // already in view are not clicked for again.
        if (NavigationScript* bar = NavigationScript::instance(); bar && !(slot && slot->isVisible()))
            bar->onHeroesClick();
        if (HeroesSelectionScript* heroes = roster()) {
            heroes->openTab(0);
            heroes->onHeroSelect(0);
        }
        PointAt(findInScene(QStringLiteral("ItemsTab")), false);
        setStage(itemsTabShown);
        ShowHint(itemsTabShown);
        break;
    }
    case itemsTabShown:
        PointAt(nullptr);
        if (HeroesSelectionScript* heroes = roster()) heroes->openTab(itemsTab);
        // The button is looked up by name when the delay ends, not now. The lambda holds its own
        // copy of press, as the local one is gone by then.
        ActionAfterDelay(hatAfter, [press] { press("Item0"); });
        Highlight(findInScene(QStringLiteral("Item0")));
        setStage(hatPressed);
        ShowHint(hatPressed);
        break;
    case hatPressed:
        press("UpgradeItem");
        Highlight(nullptr);
        setStage(s + 1);
        ShowHint(s + 1);
        break;
    case lastTalk:
        HideHint();
        HideMerlin();
        EnableUI();
        setStage(tutorial::firstWorldMapLesson);
        AnalyticsManager::SendTutorialEvent("ended", itemsPart);
        break;
    // Reached with 125, 126 and 127: a tap at 127 stores 128, and the tap after that closes the
    // lesson.
    default:
        setStage(s + 1);
        ShowHint(s + 1);
        break;
    }
}
