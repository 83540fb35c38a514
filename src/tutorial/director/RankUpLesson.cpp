// The rank-up lesson, once the stages pass 40: Merlin opens Arthur's skills with the gold to level
// them all, points at what to press until Arthur can rank up, then walks through the rank-up view
// and its payment with the relics the boss of stage 40 paid. The reward follows.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Input.h"
#include "NavigationScript.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "ScreenHost.h"
#include "SkillsPanelScript.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

#include <memory>

namespace {

constexpr const char* rankUpPart = "06_hero_rankup";
constexpr int arthursSlot = 1;
constexpr int skillsTab = 0;
constexpr const char* skillsWatch = "RankUpSkillsWatch";
// The watch of the skills step ticks once a second; the finger shows after this long without a
// touch, and the lesson gives up after this long with nothing to press.
constexpr double watchEvery = 1;
constexpr double fingerIdle = 2;
constexpr double stuckAfter = 5;
constexpr int skillRows = 6;

using lesson::setStage;
using lesson::stage;

bool pressable(const QQuickItem* item)
{
    return item && item->isVisible() && item->property("interactable").toBool();
}

constexpr int rosterSlots = 6;

// Once the star is won he speaks of it, and stands off what the lesson has just shown: the
// skills' rows with their names and levels, buy all and the rank-up, greyed until the skills reach
// their new caps, and the roster, where Arthur's card wears the new star.
QStringList shownByLesson()
{
    QStringList names{QStringLiteral("BuyAll"), QStringLiteral("OpenRankUp")};
    for (int row = 1; row <= skillRows; ++row)
        names << QStringLiteral("SkillRow%1").arg(row);
    for (int slot = 0; slot < rosterSlots; ++slot)
        names << QStringLiteral("HeroSlot%1").arg(slot);
    return names;
}

// What the skills step leaves in reach or shows of the heroes screen's controls: the skills' own
// buttons, buy all and the rank-up with its reason, the tabs and the screen's close.
QStringList skillsStepControls()
{
    QStringList names{
        QStringLiteral("BuyAll"),    QStringLiteral("OpenRankUp"), QStringLiteral("RankUpNeedsSkills"),
        QStringLiteral("SkillsTab"), QStringLiteral("RunesTab"),   QStringLiteral("PerksTab"),
        QStringLiteral("ItemsTab"),  QStringLiteral("ClosePanel")};
    for (int row = 1; row <= skillRows; ++row)
        names << QStringLiteral("LevelUp%1").arg(row);
    return names;
}

// What the skills step's words keep off: its controls and the screen's title. A squat screen leaves
// no room for them between the title and the tabs: there they lie over the tabs, which the lesson
// does not go on with, rather than over the title.
QStringList skillsStepWordsKeepOff(const QQuickItem* layer)
{
    QStringList kept = skillsStepControls();
    if (layer && layer->height() < engine::ScreenHost::designHeight)
        for (const char* tab : {"SkillsTab", "RunesTab", "PerksTab", "ItemsTab"})
            kept.removeAll(QString::fromLatin1(tab));
    return kept << QStringLiteral("ScreenTitle");
}

} // namespace

void InGameTutorial::StartRankUpTutorial()
{
    if (!Instance) return;
    InGameTutorial& t = *Instance;
    rankUpHeroTutorial = true;
    t.beginLesson(rankUpPart, 81, false);
    t.PointAt(t.findInScene(QStringLiteral("HeroesTab")));
}

void InGameTutorial::rankUpButton()
{
    switch (stage()) {
    case 81: {
        // A journey on its way out holds the bar: the hand stays on the tab until it is free.
        if (!barFree()) return;
        PointAt(nullptr);
        if (popupScript) popupScript->CloseAll();
        if (NavigationScript* bar = NavigationScript::instance()) {
            bar->CloseAllPanels();
            bar->onHeroesClick();
        }
        putRunesScreenAway();
        HeroesSelectionScript* heroes = roster();
        if (heroes) {
            heroes->openTab(skillsTab);
            heroes->onHeroSelect(arthursSlot);
        }
        setStage(82);
        ShowHint(82);
        // He speaks of the skills and the rank-up: he stands clear of their buttons and bars, and
        // his words keep off the controls the lesson goes on with, the way out and the title.
        KeepGuideOff({QStringLiteral("SkillsPage"), QStringLiteral("OpenRankUp")});
        KeepSpeechOff(skillsStepWordsKeepOff(merlin->parentItem()));
        darkBackground->setVisible(false);
        // The skills are what the lesson is about: the hero and the rest of the screen are out
        // of reach until the rank-up opens.
        Mark(heroRaycastMask, {QStringLiteral("SkillsPage"), QStringLiteral("OpenRankUp"),
                               QStringLiteral("RankUpNeedsSkills")});
        // Arthur's rank-up view was open already: it is the next step at once.
        if (heroes && heroes->view() == QStringLiteral("rankup")) GoToRankUpScreen();
        break;
    }
    case 85: {
        PointAt(nullptr);
        HeroesSelectionScript* heroes = roster();
        if (!heroes) return endRankUpLesson();
        heroes->Rankup();
        const QVariantMap pay = heroes->payment();
        // Short of what the star costs, the lesson has nothing more to show; the popup of the
        // shortage would only lie deaf under it.
        if (!pay.value("open").toBool() || !pay.value("enough").toBool() || pay.value("blocked").toBool()) {
            heroes->ClosePopup();
            return endRankUpLesson();
        }
        darkBackground->setVisible(false);
        // The popup lies lit with its title, which stands above its frame.
        Mark(rankUpAreaMask, {QStringLiteral("RankUpPayment"), QStringLiteral("RankUpTitle")});
        ShowHint(85);
        SpeakOf({QStringLiteral("RankUpPrices")});
        // The popup's title, which names what is paid for, and its other way to pay stay in sight.
        KeepInSight({QStringLiteral("RankUpTitle"), QStringLiteral("PayWithGems")});
        // The popup lies lit: no hat or staff of his reaches over its frame, nor over its title.
        KeepGuideOff({QStringLiteral("RankUpPayment"), QStringLiteral("RankUpTitle")});
        PointAtNamed(QStringLiteral("PayWithResources"));
        setStage(86);
        break;
    }
    case 86:
        PointAt(nullptr);
        if (HeroesSelectionScript* heroes = roster()) heroes->OnResourcesButtonClick();
        break;
    case 89:
        endRankUpLesson();
        break;
    default:
        break;
    }
}

void InGameTutorial::rankUpTap()
{
    switch (stage()) {
    case 82: {
        HideMerlin();
        HideHint();
        EnableUI();
        setStage(83);
        // Enough gold to level every skill of the hero to its cap.
        if (SkillsPanelScript::Instance) {
            Globals::setGold(Globals::gold() + SkillsPanelScript::Instance->TutorialGetTotalCost());
            // The service hears the gold the game holds, as it does before every purchase.
            NetworkHelper::Ping();
        }
        watchSkills();
        break;
    }
    case 87:
        ShowHint(87);
        KeepGuideOff(shownByLesson());
        Unmark(heroTwoStars);
        setStage(88);
        break;
    case 88:
        setStage(89);
        PointAt(findInScene(QStringLiteral("HeroesTab")));
        ShowHint(89);
        KeepGuideOff(shownByLesson());
        break;
    default:
        break;
    }
}

// The finger shows the control to press next: all skills at once while they can be bought, one
// skill, or the rank-up once the skills are at their caps. A touch hides it; it comes back after a
// while without one. With nothing left to press the lesson has no way on, and ends.
void InGameTutorial::watchSkills()
{
    stop(skillsWatch);
    stopRoutine = false;
    click = false;
    PointAt(nullptr);
    auto idle = std::make_shared<double>(0);
    auto stuck = std::make_shared<double>(0);
    every(
        watchEvery,
        [this, idle, stuck] {
            if (stage() != 83) return;
            QQuickItem* next = skillToPress();
            *stuck = next ? 0 : *stuck + watchEvery;
            if (*stuck >= stuckAfter) return endRankUpLesson();
            *idle = click ? 0 : *idle + watchEvery;
            click = false;
            if (*idle < fingerIdle || stopRoutine) return;
            if (next != pointedAt_) PointAt(next, false);
        },
        skillsWatch);
}

// Every touch at the skills step hides the finger until the player rests again.
void InGameTutorial::skillsTouched()
{
    if (stage() != 83 || engine::Input::instance().touches().empty()) return;
    click = true;
    if (pointedAt_) PointAt(nullptr);
}

QQuickItem* InGameTutorial::skillToPress() const
{
    if (QQuickItem* rankUp = findInScene(QStringLiteral("OpenRankUp")); pressable(rankUp)) return rankUp;
    if (QQuickItem* all = findInScene(QStringLiteral("BuyAll")); pressable(all)) return all;
    for (int row = 1; row <= skillRows; ++row)
        if (QQuickItem* one = findInScene(QStringLiteral("LevelUp%1").arg(row)); pressable(one)) return one;
    return nullptr;
}

void InGameTutorial::GoToRankUpScreen()
{
    const int s = stage();
    if (!Instance || (s != 82 && s != 83)) return;
    InGameTutorial& t = *Instance;
    t.stop(skillsWatch);
    t.stopRoutine = true;
    t.Unmark(t.heroRaycastMask);
    setStage(84);
    t.DisableUI();
    t.ShowMerlin(true, 0, false, true);
    // The rank-up view lies lit, with the button the hand points at; the roster and the tabs,
    // which the lesson does not go on with, lie dark.
    t.darkBackground->setVisible(false);
    t.Mark(t.rankUpAreaMask, {QStringLiteral("RankUpView")});
    t.ShowHint(84);
    // The hero and what the star brings him stay in sight.
    t.SpeakOf({QStringLiteral("RankUpFigure"), QStringLiteral("RankUpStats")});
    // The price the next step pays, and the way back, stay in sight too.
    t.KeepInSight({QStringLiteral("RankUpCost"), QStringLiteral("BackFromRankUp")});
    setStage(85);
    t.PointAtNamed(QStringLiteral("RankUpHero"));
}

void InGameTutorial::AfterHeroRankup()
{
    if (!Instance || stage() != 86) return;
    InGameTutorial& t = *Instance;
    t.Unmark(t.rankUpAreaMask);
    t.ShowMerlin(false, 0, false, true);
    t.ShowHint(86);
    t.KeepGuideOff(shownByLesson());
    t.Mark(t.heroTwoStars, {QStringLiteral("RelicsCount")});
    // The new stars are what he speaks of: his words keep off them.
    t.SpeakOf({QStringLiteral("TutorialTwoStars")});
    setStage(87);
}

void InGameTutorial::HeroRankUpFailed()
{
    if (Instance && stage() == 86) Instance->PointAtNamed(QStringLiteral("PayWithResources"));
}

void InGameTutorial::endRankUpLesson()
{
    for (QQuickItem* mark : {heroRaycastMask, rankUpAreaMask, heroTwoStars})
        Unmark(mark);
    stop(skillsWatch);
    PointAt(nullptr);
    HideHint();
    HideMerlin();
    EnableUI();
    setStage(tutorial::eclipseLesson);
    if (popupScript) popupScript->CloseAll();
    if (HeroesSelectionScript* heroes = roster()) heroes->ClosePopup();
    if (NavigationScript* bar = NavigationScript::instance()) bar->CloseAllPanels();
    rankUpHeroTutorial = false;
    AnalyticsManager::SendTutorialEvent("ended", rankUpPart);
    ShowStageCompleteBanner();
}
