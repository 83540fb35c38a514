// The runes lesson, when a boss first pays the lesson's own rune: Merlin opens Merlin's runes,
// has the rune laid into its slot, upgraded twice, ranked up and one of its hidden properties
// identified, each for nothing, and closes the screen again. The reward follows.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "HeroesSelectionScript.h"
#include "NavigationScript.h"
#include "NetworkClient.h"
#include "Node.h"
#include "RunesManager.h"
#include "RunesPanel.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

namespace {

constexpr const char* runesPart = "05_runes";
constexpr int merlinsSlot = 0;
constexpr int runesTab = 1;

using lesson::setStage;
using lesson::stage;

// The lesson's rune: the first the inventory took since the lesson began, which is the rune that
// began it (the account's older runes are not loaded before the lesson).
RunesManager::Rune lessonRune()
{
    if (!RunesManager::exists()) return nullptr;
    const auto& inventory = RunesManager::instance().inventory();
    if (!inventory.empty()) return inventory.front();
    // Laid in its slot already.
    std::vector<RuneDisplayData> worn;
    RunesManager::instance().FillHeroRunes(worn, RunesPanel::selectedHero());
    return worn.empty() ? nullptr : RunesManager::instance().GetRuneBy(worn.front().Id);
}

QString slotName(const RunesManager::Rune& rune)
{
    return QStringLiteral("RuneSlot%1").arg(rune ? rune->SlotType : 1);
}

// What the drag lights: the slot, the bag and the words between them that say what to do. The
// words stand across the screen, wider than the bag where the actions stand beside it.
QStringList dragMarks(const RunesManager::Rune& rune)
{
    return {slotName(rune), QStringLiteral("RuneDetails"), QStringLiteral("RuneInventory")};
}

// What the upgrades lead on to: the rune's rows, whose identify buttons come last, and its
// rank-up and reroll beside the upgrade; and the empty bag's note below, which says how more come.
QStringList runeActions()
{
    return {QStringLiteral("RuneDetails"), QStringLiteral("RankUpRune"), QStringLiteral("RerollRune"),
            QStringLiteral("RuneBagEmpty")};
}

// The first property the rune keeps hidden behind a gem price.
int identifyRow(const RunesManager::Rune& rune)
{
    if (!rune) return -1;
    for (std::size_t i = 0; i < rune->properties.size(); ++i)
        if (rune->properties[i].State == PropertyState::IdentifyGems) return static_cast<int>(i);
    return -1;
}

} // namespace

void InGameTutorial::StartRunesTutorial()
{
    if (!Instance || stage() != tutorial::runesLesson) return;
    InGameTutorial& t = *Instance;
    AnalyticsManager::SendTutorialEvent("started", runesPart);
    t.closeScreens();
    t.DestroyRewardPopup();
    t.DisableUI();
    setStage(58);
    t.ShowMerlin(false, 0, false, true);
    t.ShowHint(57);
    t.lightRunesStep({QStringLiteral("HeroesTab")});
    t.PointAt(t.findInScene(QStringLiteral("HeroesTab")));
}

void InGameTutorial::runesButton()
{
    const int s = stage();
    if (s < 58 || s > 67) return;
    auto* runes = behaviourInScene<RunesPanel>();
    const RunesManager::Rune rune = lessonRune();
    // The rune that began the lesson is on its way from the service while it merges; once nothing
    // is under way without it, there is nothing to show.
    if (s > 58 && (!runes || !rune)) {
        if (NetworkClient::instance().idle()) endRunesLesson();
        return;
    }
    switch (s) {
    case 58: {
        // A journey on its way out holds the bar, and the heroes screen would not open: the hand
        // stays on the tab until the bar is free again.
        if (!barFree()) return;
        NavigationScript* bar = NavigationScript::instance();
        PointAt(nullptr);
        setStage(59);
        if (bar) {
            bar->CloseAllPanels();
            bar->onHeroesClick();
        }
        if (HeroesSelectionScript* heroes = roster()) {
            heroes->onHeroSelect(merlinsSlot);
            heroes->openTab(runesTab);
        }
        // The runes tab's button opens the runes over the heroes screen.
        if (QQuickItem* screen = findInScene(QStringLiteral("RunesScreen")))
            screen->setProperty("active", true);
        ShowHint(59);
        PointAtNamed(slotName(rune));
        // He speaks of the six slots and the hand points at one: the row stands in the light, and
        // his words keep off it and off the empty slot's words under it.
        lightRunesStep({QStringLiteral("RuneSlot1"), QStringLiteral("RuneSlot6")});
        SpeakOf(
            {QStringLiteral("RuneSlot1"), QStringLiteral("RuneSlot6"), QStringLiteral("RuneEmptySlotWords")});
        break;
    }
    case 59:
        PointAt(nullptr);
        // The inventory shows the runes this slot takes; at this step the lesson's rune is one.
        setStage(60);
        runes->selectSlot(rune->SlotType);
        ShowHint(60);
        PointAtNamed(QStringLiteral("InventoryRune0"), false);
        // The words are of the bag and the slot it fills: they stand in the light, the rest dark.
        lightRunesStep({slotName(rune), QStringLiteral("RuneInventory")});
        break;
    case 62:
    case 63:
        // Free at these two steps; the answers move the lesson on.
        runes->upgrade();
        break;
    case 64:
        setStage(65);
        runes->openRankUp();
        // The popup tells what the new star brings: Merlin falls silent and stands off it, frame
        // and all, out of sight where the screen has no room beside it.
        HideHint();
        SpeakOf({QStringLiteral("RuneRankUpAbout")});
        KeepInSight({QStringLiteral("PopupRibbon")});
        KeepGuideOff({QStringLiteral("RunePopupFrame")});
        lightRunesStep({QStringLiteral("RunePopupFrame"), QStringLiteral("PopupRibbon")});
        PointAtNamed(QStringLiteral("ConfirmRankUp"));
        break;
    case 65:
        runes->confirmRankUp();
        break;
    case 66: {
        const int row = identifyRow(rune);
        if (row < 0) return endRunesLesson();
        setStage(67);
        runes->openIdentify(row);
        HideHint();
        // Merlin says nothing here: the popup tells what identifying does.
        SpeakOf({QStringLiteral("RuneIdentifyAbout")});
        KeepInSight({QStringLiteral("PopupRibbon")});
        KeepGuideOff({QStringLiteral("RunePopupFrame")});
        lightRunesStep({QStringLiteral("RunePopupFrame"), QStringLiteral("PopupRibbon")});
        PointAtNamed(QStringLiteral("ConfirmIdentify"));
        break;
    }
    case 67:
        PointAt(nullptr);
        runes->confirmIdentify();
        break;
    default:
        break;
    }
}

void InGameTutorial::runesTap()
{
    if (stage() != 60) return;
    const RunesManager::Rune rune = lessonRune();
    darkBackground->setVisible(false);
    setStage(61);
    ShowHint(61);
    // The empty slot's words, lit with the slot and the bag, say the same: his speech stands off
    // them, and Merlin off them and the slot, out of sight where a short screen leaves him no room.
    const QString words = QStringLiteral("RuneEmptySlotWords");
    SpeakOf({words});
    KeepGuideOff({words});
    KeepInSight({slotName(rune)});
    EnableUI();
    // The rune is laid into its slot by hand: the hand shows the way, and the rest of the screen
    // lies dark.
    PointAtNamed(QStringLiteral("InventoryRune0"), false);
    dragTo_ = slotName(rune);
    Mark(runesDarkBackgrounds, dragMarks(rune));
}

void InGameTutorial::lightRunesStep(QStringList lit)
{
    // The control the hand points at stands in the light: under the dark it would read as one out
    // of use.
    darkBackground->setVisible(false);
    Mark(runesDarkBackgrounds, std::move(lit));
}

void InGameTutorial::RuneLifted()
{
    if (!Instance || stage() != 61) return;
    Instance->Unmark(Instance->runesDarkBackgrounds);
}

void InGameTutorial::RuneLanded()
{
    if (!Instance || stage() != 61) return;
    Instance->Mark(Instance->runesDarkBackgrounds, dragMarks(lessonRune()));
}

void InGameTutorial::OnApplyRune()
{
    if (!Instance || stage() != 61) return;
    InGameTutorial& t = *Instance;
    t.dragTo_.clear();
    t.Unmark(t.runesDarkBackgrounds);
    setStage(62);
    t.ShowMerlin(true, 0, false, true);
    t.ShowHint(62);
    // The rune's rows with their identify buttons, and the actions beside the upgrade, are the
    // lesson's next steps: he stands off them, on the bar where nothing above it is free.
    t.KeepGuideOff(runeActions());
    t.lightRunesStep({QStringLiteral("UpgradeRune")});
    t.PointAtNamed(QStringLiteral("UpgradeRune"));
    t.DisableUI();
}

void InGameTutorial::RuneUpgraded(bool success)
{
    if (!success) return;
    if (stage() == 62) {
        setStage(63);
        return;
    }
    if (stage() == 63) ShowRuneRankup();
}

void InGameTutorial::ShowRuneRankup()
{
    if (!Instance || stage() != 63) return;
    setStage(64);
    Instance->ShowHint(622);
    Instance->KeepGuideOff(runeActions());
    Instance->lightRunesStep({QStringLiteral("RankUpRune")});
    Instance->PointAtNamed(QStringLiteral("RankUpRune"));
}

void InGameTutorial::RuneRankUpSent()
{
    // Pressed once: the hand lets go of the confirm and the lesson's button waits for the answer.
    if (!Instance || stage() != 65) return;
    Instance->overlayButton->setEnabled(false);
    Instance->PointAt(nullptr);
}

void InGameTutorial::RuneRankUpFailed()
{
    if (!Instance || stage() != 65) return;
    Instance->overlayButton->setEnabled(true);
    Instance->PointAtNamed(QStringLiteral("ConfirmRankUp"));
}

void InGameTutorial::ShowRuneIdentify()
{
    if (!Instance || stage() != 65) return;
    InGameTutorial& t = *Instance;
    t.overlayButton->setEnabled(true);
    const int row = identifyRow(lessonRune());
    if (row < 0) return t.endRunesLesson();
    setStage(66);
    t.ShowHint(64);
    // He stands off the rows, the one to identify among them, and off the actions and the bag's note.
    t.KeepGuideOff(runeActions() << QStringLiteral("UpgradeRune"));
    // His words keep off the rune's name, which tells whose properties they speak of, the slot it
    // was just put in and the actions the lesson has shown: where the rows leave no room under them,
    // the words stand lower still.
    t.KeepSpeechOff({QStringLiteral("RuneName"), slotName(lessonRune()), QStringLiteral("UpgradeRune"),
                     QStringLiteral("RerollRune")});
    // Where they stand over the empty bag, its note makes room for them beside them.
    t.ShareRoomWith({QStringLiteral("RuneBagEmpty")});
    // On a short screen the rune's rows scroll, and the row to identify may lie below their foot.
    const QString button = QStringLiteral("Identify%1").arg(row);
    if (QQuickItem* target = t.findInScene(button)) scrollIntoSight(target->parentItem());
    t.lightRunesStep({button});
    t.PointAtNamed(button);
}

void InGameTutorial::RuneIdentifyFailed()
{
    if (Instance && stage() == 67) Instance->PointAtNamed(QStringLiteral("ConfirmIdentify"));
}

void InGameTutorial::FinishRunesTutorial()
{
    if (Instance && stage() == 67) Instance->endRunesLesson();
}

void InGameTutorial::endRunesLesson()
{
    Unmark(runesDarkBackgrounds);
    PointAt(nullptr);
    dragTo_.clear();
    overlayButton->setEnabled(true);
    HideMerlin();
    HideHint();
    EnableUI();
    setStage(tutorial::rankUpLesson);
    AnalyticsManager::SendTutorialEvent("ended", runesPart);
    putRunesScreenAway();
    if (NavigationScript* bar = NavigationScript::instance()) bar->CloseAllPanels();
    ShowStageCompleteBanner();
}
