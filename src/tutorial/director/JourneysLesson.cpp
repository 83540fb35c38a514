// The journeys lesson, once the stages pass 20: Merlin opens the buffs, has the first journey's
// party picked and sent off, has it collected (a longer one is called home at once), and points at
// the next journey slot. The reward follows.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "JourneysPanelScript.h"
#include "NavigationScript.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

namespace {

constexpr const char* journeysPart = "04_journeys";
constexpr int firstSlot = 0;
constexpr int nextSlot = 1;
constexpr int shortJourneyHint = 46;
constexpr int longJourneyHint = 48;

using lesson::setStage;
using lesson::stage;

// Whether the journey whose action button this is can be launched, as its entry shows it.
bool launchable(const QQuickItem* action)
{
    for (const QQuickItem* item = action; item; item = item->parentItem())
        if (QVariant v = item->property("launchable"); v.isValid()) return v.toBool();
    return false;
}

// The journey's card round its action, by the name its list gives it.
QString cardOf(const QQuickItem* action)
{
    for (const QQuickItem* up = action ? action->parentItem() : nullptr; up; up = up->parentItem())
        if (up->objectName().startsWith(QLatin1String("Journey"))) return up->objectName();
    return {};
}

} // namespace

void InGameTutorial::StartJourneysTutorial()
{
    if (!Instance) return;
    InGameTutorial& t = *Instance;
    AnalyticsManager::SendTutorialEvent("started", journeysPart);
    t.DestroyRewardPopup();
    t.closeScreens();
    setStage(41);
    t.DisableUI();
    t.ShowMerlin(false, 0, false, true);
    t.ShowHint(41);
    t.PointAt(t.findInScene(QStringLiteral("BuffsTab")));
}

void InGameTutorial::journeysButton()
{
    const int s = stage();
    if (s != 41 && s != 44 && s != 45 && s != 46) return;
    auto* journeys = behaviourInScene<JourneysPanelScript>();
    switch (s) {
    case 41: {
        PointAt(nullptr);
        if (NavigationScript* bar = NavigationScript::instance()) {
            bar->CloseAllPanels();
            bar->onBuffsClick();
        }
        QQuickItem* action = journeys ? journeys->TutorialResetFirstJourney() : nullptr;
        // Nothing on offer to send: there is nothing to show, and the lesson is over.
        if (!action) return endJourneysLesson();
        setStage(44);
        ShowMerlin(true, 0, false, true);
        ShowHint(44);
        // The journey and the kinds of hero it asks for, which the speech tells of.
        SpeakOf({QStringLiteral("JourneyDescription"), QStringLiteral("JourneyRequirementsRow")});
        // Out of room above the bar he stands on it, off the whole of the journey's card.
        KeepGuideOff({cardOf(action)});
        PointAt(action);
        break;
    }
    case 44: {
        PointAt(nullptr);
        if (journeys) journeys->onJourneyActionBtnClick();
        QQuickItem* action = journeys ? journeys->TutorialFirstJourneyAction() : nullptr;
        // No party of the player's fits the journey: the lesson cannot go on.
        if (!action || !launchable(action)) return endJourneysLesson();
        setStage(45);
        ShowHint(45);
        KeepGuideOff({cardOf(action)});
        // His words are of the party: they keep off the journey it goes on, the kinds it was
        // picked by and its seats.
        KeepSpeechOff({QStringLiteral("JourneyDescription"), QStringLiteral("JourneyRequirementsRow"),
                       QStringLiteral("Seats")});
        PointAt(action);
        break;
    }
    case 45:
        PointAt(nullptr);
        setStage(46);
        HideHint();
        if (!journeys) return journeyLaunched(false);
        journeys->TutorialLaunch([self = QPointer<InGameTutorial>(this)](bool launched) {
            if (self) self->journeyLaunched(launched);
        });
        break;
    case 46:
        PointAt(nullptr);
        setStage(-46);
        HideHint();
        HideMerlin();
        // A short journey came home with its launch: what it paid is shown, and is the player's.
        if (journeys && journeys->slotViewShown()) {
            journeys->TutorialCloseView();
            return journeyCollected(true);
        }
        journeyCollecting_ = true;
        if (!journeys) return journeyCollected(false);
        journeys->TutorialCollect([self = QPointer<InGameTutorial>(this)](bool collected) {
            if (self) self->journeyCollected(collected);
        });
        break;
    default:
        break;
    }
}

// The launch came back: the heroes are away, or the step is offered again.
void InGameTutorial::journeyLaunched(bool launched)
{
    if (stage() != 46) return;
    auto* journeys = behaviourInScene<JourneysPanelScript>();
    if (launched && journeys) {
        // The first journeys are short and back at once; a longer one is called home from its slot.
        const bool back = journeys->slotViewShown();
        ShowHint(back ? shortJourneyHint : longJourneyHint);
        if (back) {
            // The journey come home, its party and what it found: Merlin and his words stand off them.
            SpeakOf({QStringLiteral("SlotViewRibbon"), QStringLiteral("SlotViewDescription"),
                     QStringLiteral("SlotViewSeats"), QStringLiteral("SlotViewRewards")});
            // On a squat screen his words go below the popup, over the bar beside him; where that
            // leaves them no room under the hand (a tablet's, under a notch above all), the popup
            // lays its rows closer and lifts its button for them. Short of room even so, they lie
            // over the journey's title and bonus rather than over the heroes come home or what
            // they found.
            if (speechShortBelow(findInScene(QStringLiteral("SlotViewAction"), true)) > 0)
                journeys->TutorialLayViewCloser();
            KeepSpeechOff({QStringLiteral("SlotViewSeats"), QStringLiteral("SlotViewRewards")});
            // No hat of his reaches over the popup's frame.
            KeepGuideOff({QStringLiteral("SlotViewCard")});
            // The popup is what the step is about, its button what the hand points at: out of the dark.
            darkBackground->setVisible(false);
            PointAtNamed(QStringLiteral("SlotViewAction"));
        } else
            PointAt(journeys->slotButton(firstSlot));
        return;
    }
    setStage(45);
    ShowHint(45);
    PointAt(journeys ? journeys->TutorialFirstJourneyAction() : nullptr);
}

void InGameTutorial::journeyCollected(bool collected)
{
    journeyCollecting_ = false;
    if (stage() != -46) return;
    // The heroes are home: what they brought speaks for itself, and a tap takes it.
    if (collected) return;
    auto* journeys = behaviourInScene<JourneysPanelScript>();
    setStage(46);
    ShowMerlin(true, 0, false, true);
    ShowHint(longJourneyHint);
    PointAt(journeys ? journeys->slotButton(firstSlot) : nullptr);
}

void InGameTutorial::journeysTap()
{
    switch (stage()) {
    case -46: {
        // The heroes' haul is looked at first: its chest, still to come up while the rest flies
        // home, and then shown.
        if (journeyCollecting_) break;
        if (openChestWindow && (openChestWindow->showsLater() || (openChestWindow->node()->isVisible() &&
                                                                  !openChestWindow->animationFinished())))
            break;
        if (auto* journeys = behaviourInScene<JourneysPanelScript>()) {
            journeys->TutorialCloseView();
            PointAt(journeys->slotButton(nextSlot), false);
        }
        if (popupScript) popupScript->CloseAll();
        setStage(50);
        ShowMerlin(true, 0, false, true);
        ShowHint(47);
        // The words speak of the slots: Merlin keeps off their row.
        SpeakOf({QStringLiteral("JourneySlot1"), QStringLiteral("JourneySlot2"),
                 QStringLiteral("JourneySlot3"), QStringLiteral("JourneySlot4"),
                 QStringLiteral("JourneySlot5")});
        break;
    }
    case 50:
        PointAt(nullptr);
        endJourneysLesson();
        break;
    default:
        break;
    }
}

void InGameTutorial::endJourneysLesson()
{
    HideMerlin();
    HideHint();
    EnableUI();
    setStage(tutorial::runesLesson);
    AnalyticsManager::SendTutorialEvent("ended", journeysPart);
    if (NavigationScript* bar = NavigationScript::instance()) bar->CloseAllPanels();
    ShowStageCompleteBanner();
}
