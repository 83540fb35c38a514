// The perks lesson, on the first change of stage after the eclipse lesson: the eclipse paid perk
// points, and Merlin shows where they go. He opens the heroes screen on its perks tab for his own
// tree, lights the first pair of perks one side after the other, and lets the player spend a point.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "HeroesSelectionScript.h"
#include "Main.h"
#include "NavigationScript.h"
#include "PerksPanel.h"
#include "PopupScript.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

namespace {

constexpr const char* perksPart = "08_perks";
// Each side of the first pair is lit this long.
constexpr double sideLit = 2;
constexpr const char* sidesShown = "PerkSides";

constexpr int perksBegun = 111;
constexpr int heroesAwaited = 112;
constexpr int perksTabAwaited = 113;
constexpr int pairShown = 114;
constexpr int rankUpAwaited = 115;
constexpr int rankedUp = 116;
constexpr int perksTab = 2;
constexpr int merlinSlot = 0;
constexpr int rosterSlots = 6;

using lesson::setStage;
using lesson::stage;

PerksPanel* perksPanel(QQuickItem* screen)
{
    return screen ? screen->findChild<PerksPanel*>() : nullptr;
}

// The rows of the tree that a screen shows at once, at most: those scrolled out of sight are none
// of the guide's concern.
constexpr int treeRowsShown = 8;

QStringList treeInSight()
{
    QStringList names;
    for (int row = 0; row < treeRowsShown; ++row)
        names << QStringLiteral("Perk%1Left").arg(row) << QStringLiteral("Perk%1Right").arg(row);
    return names;
}

// The tree's rows, frames and all: the room between a row's two perks is the row's, and a guide
// standing there reads as one of its perks.
QStringList treeRows()
{
    QStringList names;
    for (int row = 0; row < treeRowsShown; ++row)
        names << QStringLiteral("PerkRow%1").arg(row);
    return names;
}

// The pair lit, the rest of the tree and the line under it that says how a perk is chosen, and the
// roster, whose first card says whose tree this is.
QStringList treeAndRoster()
{
    QStringList names = treeInSight();
    names << QStringLiteral("PerksChoose");
    for (int slot = 0; slot < rosterSlots; ++slot)
        names << QStringLiteral("HeroSlot%1").arg(slot);
    return names;
}

// Once a perk is ranked up: the tree, the perk's new words, the buttons that rank it up again and,
// as before, the roster, whose first card says whose tree this is.
QStringList treeAndActions()
{
    QStringList names = treeInSight();
    names << QStringLiteral("PerkDescription") << QStringLiteral("PerkWithMana")
          << QStringLiteral("PerkWithGems");
    for (int slot = 0; slot < rosterSlots; ++slot)
        names << QStringLiteral("HeroSlot%1").arg(slot);
    return names;
}

} // namespace

void InGameTutorial::StartPerksTutorial()
{
    if (!Instance) return;
    Instance->beginLesson(perksPart, perksBegun, true);
}

void InGameTutorial::perksTap()
{
    switch (stage()) {
    case perksBegun:
        setStage(heroesAwaited);
        ShowMerlin(false, 0, false, true);
        ShowHint(heroesAwaited);
        PointAt(findInScene(QStringLiteral("HeroesTab")));
        break;
    case pairShown: {
        stop(sidesShown);
        Highlight(nullptr);
        EnableUI();
        HideHint();
        HideMerlin();
        setStage(rankUpAwaited);
        PerksPanel* panel = perksPanel(findInScene(QStringLiteral("PerksScreen")));
        if (panel) panel->SelectPerk(0, 0);
        // The eclipse pays the points; a player who has none left is only told where they go.
        if (Main::perkPoints() <= 0 || !panel) {
            PerkUpdate();
            break;
        }
        // The rest of the screen lies dark and deaf round the first pair and what spends a point
        // on it; the hand shows the button.
        Mark(perksMask, {QStringLiteral("Perk0Left"), QStringLiteral("Perk0Right"),
                         QStringLiteral("PerkWithMana"), QStringLiteral("PerkWithGems")});
        FollowWay(rankUpAwaited, {QStringLiteral("PerkWithMana")});
        break;
    }
    case rankedUp:
        setStage(tutorial::firstWorldMapLesson);
        Unmark(perksMask);
        EnableUI();
        HideHint();
        HideMerlin();
        PointAt(nullptr);
        AnalyticsManager::SendTutorialEvent("ended", perksPart);
        if (NavigationScript* bar = NavigationScript::instance()) bar->CloseAllPanels();
        ShowStageCompleteBanner();
        break;
    default:
        break;
    }
}

void InGameTutorial::perksButton()
{
    switch (stage()) {
    case heroesAwaited: {
        QQuickItem* slot = findInScene(QStringLiteral("HeroSlot0"));
        const bool heroesShown = slot && slot->isVisible();
        // A journey on its way out holds the bar: the hand stays on the tab until it is free.
        if (!heroesShown && !barFree()) return;
        setStage(perksTabAwaited);
        PointAt(nullptr);
        if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
        putRunesScreenAway();
        if (NavigationScript* bar = NavigationScript::instance(); bar && !heroesShown) bar->onHeroesClick();
        if (HeroesSelectionScript* heroes = roster()) heroes->openTab(0);
        ShowHint(perksTabAwaited);
        PointAt(findInScene(QStringLiteral("PerksTab")));
        break;
    }
    case perksTabAwaited: {
        PointAt(nullptr);
        // Merlin's own tree, chosen before the tab shows it.
        if (HeroesSelectionScript* heroes = roster()) {
            heroes->onHeroSelect(merlinSlot);
            heroes->openTab(perksTab);
        }
        ShowHint(pairShown);
        // The speech keeps off the line under the rows, which says how a perk is chosen.
        KeepSpeechOff({QStringLiteral("PerksChoose")});
        // The guide stands off the tree, whose first pair is lit one side after the other, off the
        // points it counts, off the roster and off the hero's way to his next star above the tree.
        KeepGuideOff(treeAndRoster() << treeRows() << QStringLiteral("PerkPoints")
                                     << QStringLiteral("RelicsCount") << QStringLiteral("SkillProgress"));
        setStage(pairShown);
        Highlight(findInScene(QStringLiteral("Perk0Left")));
        after(
            sideLit,
            [this] {
                if (stage() != pairShown) return;
                Highlight(findInScene(QStringLiteral("Perk0Right")));
                after(
                    sideLit, [this] { Highlight(nullptr); }, sidesShown);
            },
            sidesShown);
        break;
    }
    default:
        break;
    }
}

void InGameTutorial::PerkUpdate()
{
    if (!Instance || stage() != rankUpAwaited) return;
    InGameTutorial& t = *Instance;
    t.stop("FollowWay");
    t.PointAt(nullptr);
    setStage(rankedUp);
    t.DisableUI();
    t.ShowMerlin(false, 0, false, true);
    t.ShowHint(rankedUp);
    t.KeepGuideOff(treeAndActions() << treeRows());
    // The words speak of the rows further down: they stand above the tree, off its locks and the
    // points it counts, rather than over them or down on the bar.
    t.KeepSpeechOff(treeAndActions() << QStringLiteral("PerkPoints") << QStringLiteral("HeroesTab")
                                     << QStringLiteral("BuffsTab") << QStringLiteral("ShopTab")
                                     << QStringLiteral("RewardsTab") << QStringLiteral("SocialTab"));
}
