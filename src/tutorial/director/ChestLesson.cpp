// The chest lesson, when stage 11 is first reached: the two chests that stage 10 paid wait in the
// first two slots. Merlin opens the rewards screen, has the first chest unlocked for nothing and
// opened, shows the relic it held, starts the second one unlocking and closes the screen again.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "MissionManager.h"
#include "NavigationScript.h"
#include "OpenChestWindow.h"
#include "RewardsChestsWindow.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

#include <algorithm>

namespace {

constexpr const char* chestPart = "02_chest_and_relics";
constexpr double chestTapPause = 0.5;
// What the relic the first chest held is for.
constexpr int relicHint = 35;

using lesson::setStage;
using lesson::stage;

void toggleRewards()
{
    if (NavigationScript* bar = NavigationScript::instance()) bar->OnRewardsClick();
}

} // namespace

bool InGameTutorial::tutorialChestsWaiting()
{
    auto waiting = [](int slot, bool lessonsOwn) {
        return std::ranges::any_of(Globals::chests, [&](const RewardChest& c) {
            return c.Id == slot && !c.StartUnlock && (c.Tutorial || !lessonsOwn);
        });
    };
    return waiting(0, true) && waiting(1, false);
}

void InGameTutorial::StartChestTutorial()
{
    if (!Instance) return;
    InGameTutorial& t = *Instance;
    // Without its own chest the lesson would promise a free unlock the service does not give: the
    // player goes on with the next lesson, and the reward of this one is due.
    if (!tutorialChestsWaiting()) {
        setStage(tutorial::heroLesson);
        t.EnableUI();
        t.ShowStageCompleteBanner();
        MissionManager::start();
        return;
    }
    AnalyticsManager::SendTutorialEvent("started", chestPart);
    t.DisableUI();
    t.closeScreens();
    setStage(26);
    t.PointAt(t.findInScene(QStringLiteral("RewardsTab")));
    t.ShowMerlin(true, 0, false, true);
    t.ShowHint(30);
}

void InGameTutorial::chestButton()
{
    switch (stage()) {
    case 26: {
        PointAt(nullptr);
        toggleRewards();
        ShowMerlin(true, 0, false, true);
        ShowHint(31);
        // The window draws its slots once it shows; the first chest is pointed at then.
        auto shown = std::make_shared<engine::Lifetime>();
        RewardsChestsWindow::doneUpdating.connect(*shown, [this, shown] {
            if (stage() != 26) return;
            setStage(27);
            if (chestsWindow) PointAt(chestsWindow->slotItem(0));
            shown->reset();
        });
        // A window that was drawn already says nothing more.
        if (chestsWindow && chestsWindow->slotItem(0) && chestsWindow->slotItem(0)->isVisible()) {
            setStage(27);
            PointAt(chestsWindow->slotItem(0));
            shown->reset();
        }
        break;
    }
    case 27:
        PointAt(nullptr);
        HideMerlin();
        HideHint();
        if (chestsWindow) chestsWindow->TutorialOpenChestPopup();
        // The popup offers the chest at once, for nothing here.
        PointAtNamed(QStringLiteral("ChestBuyNow"), false);
        setStage(28);
        EnableUI();
        break;
    case 31:
        setStage(32);
        PointAt(nullptr);
        if (chestsWindow) chestsWindow->TutorialUnlockChest();
        PointAtNamed(QStringLiteral("ChestStartUnlock"));
        // The other way to open it and what it always or may hold stay in sight beside the hand,
        // under neither Merlin nor his words, which keep off the rest of what the chest tells too:
        // where it was found and how long it takes.
        KeepGuideOff({QStringLiteral("ChestUnlockNow"), QStringLiteral("ChestMayHold"),
                      QStringLiteral("ChestAlwaysInside")});
        KeepSpeechOff({QStringLiteral("ChestUnlockNow"), QStringLiteral("ChestMayHold"),
                       QStringLiteral("ChestAlwaysInside"), QStringLiteral("ChestFoundOn"),
                       QStringLiteral("ChestUnlockTime")});
        break;
    case 32:
        setStage(33);
        ShowMerlin(false, 0);
        ShowHint(37);
        // The words speak of closing the rewards: their cross stays in sight.
        KeepInSight({QStringLiteral("ClosePanel")});
        if (chestsWindow) chestsWindow->TutorialUnlockChest2();
        PointAt(findInScene(QStringLiteral("RewardsTab")));
        break;
    case 33:
        PointAt(nullptr);
        toggleRewards();
        HideHint();
        HideMerlin();
        EnableUI();
        setStage(tutorial::heroLesson);
        AnalyticsManager::SendTutorialEvent("ended", chestPart);
        ShowStageCompleteBanner();
        MissionManager::start();
        break;
    default:
        break;
    }
}

void InGameTutorial::chestTap()
{
    switch (stage()) {
    case 28:
        ignoreTaps = true;
        ActionAfterDelay(chestTapPause, [this] { ignoreTaps = false; });
        if (!chestsWindow) break;
        chestsWindow->TutorialCloseChestPopup();
        PointAt(nullptr);
        chestOpened_ = false;
        chestOpenFailed_ = false;
        chestsWindow->TutorialOpenChest([self = QPointer<InGameTutorial>(this)](bool opened) {
            if (!self) return;
            self->chestOpened_ = opened;
            self->chestOpenFailed_ = !opened;
        });
        setStage(29);
        break;
    case 29:
        // Only once the chest has shown what it held: its cards have all turned, its window has
        // opened and closed again, or the unlock failed and there is nothing to wait for.
        if (!chestOpeningDone()) break;
        setStage(30);
        ShowMerlin(true, 0);
        ShowHint(relicHint);
        SpeakOf({QStringLiteral("ChestCards")});
        // The chest's name above and the line that says how to go on below stay readable, under
        // neither the speech nor Merlin's staff and orb; the cards he speaks of lie under no part
        // of him, robe included.
        KeepSpeechOff({QStringLiteral("ChestTitle"), QStringLiteral("ChestTapLine")});
        KeepGuideOff(
            {QStringLiteral("ChestTitle"), QStringLiteral("ChestTapLine"), QStringLiteral("ChestCards")});
        DisableUI();
        if (chestOnShow()) {
            // The chest's own backdrop darkens the screen.
            setOverlayShown(false);
            PointAtNamed(QStringLiteral("ChestRelicCard"), false);
        }
        break;
    case 30:
        PointAt(nullptr);
        if (chestOnShow()) openChestWindow->Close();
        setStage(31);
        ShowMerlin(true, 0, false, true);
        ShowHint(-35);
        if (chestsWindow) PointAt(chestsWindow->slotItem(1));
        break;
    default:
        break;
    }
}

bool InGameTutorial::chestOnShow() const
{
    return openChestWindow && openChestWindow->node()->isVisible() && openChestWindow->animationFinished();
}

// Once its cards are out, the lesson's chest stays open on them until Merlin has spoken of the
// relic among them: the tap that would close it moves the lesson on instead.
void InGameTutorial::holdChestOpen()
{
    const bool hold = (stage() == 29 || stage() == 30) && chestOnShow();
    // Merlin, his words and his hand stand over the chest while it is held open.
    QQuickItem* layer = merlin->parentItem();
    const double z = hold ? openChestWindow->node()->z() + 1 : 0;
    if (layer && layer->z() != z) layer->setZ(z);
    if (hold && !heldChestTap_) {
        heldChestTap_ = findInScene(QStringLiteral("OpenChestTap"));
        if (heldChestTap_) heldChestTap_->setEnabled(false);
    } else if (!hold && heldChestTap_) {
        heldChestTap_->setEnabled(true);
        heldChestTap_ = nullptr;
    }
}

bool InGameTutorial::chestOpeningDone() const
{
    if (chestOpenFailed_) return true;
    if (!chestOpened_ || !openChestWindow) return false;
    return openChestWindow->animationFinished() || !openChestWindow->node()->isVisible();
}
