// The world-map lessons: each time the highest stage passes another hundred, a new land of the map
// comes within reach, and Merlin opens the map on it to show the land and then its building. The
// map stays open when he is done; once the first lesson is over, closing it leads to its reward.

#include "InGameTutorial.h"
#include "TutorialSteps.h"

#include "AnalyticsManager.h"
#include "NavigationScript.h"
#include "Node.h"
#include "TutorialManager.h"
#include "TutorialNotification.h"
#include "TutorialRules.h"

#include <fmt/format.h>

namespace {

constexpr double startPause = 1.2;
// The second lesson shows its building first and its land after; the fourth has one hint more.
constexpr int buildingFirstPart = 1;
constexpr int longerPart = 3;
// Area 1 is the start of the road; the lesson of part n shows area n + 2 and its building n + 1.
constexpr int firstAreaShown = 2;
constexpr int firstBuildingShown = 1;
constexpr double landShownAt = 0.3;

using lesson::setStage;
using lesson::stage;

int baseOf(int part)
{
    return tutorial::firstWorldMapLesson + tutorial::worldMapLessonStep * part;
}

std::string worldMapPartId(int part)
{
    return fmt::format("10_world_map_0{}", part + 1);
}

QString areaName(int part)
{
    return QStringLiteral("MapArea%1").arg(part + firstAreaShown);
}

QString buildingName(int part)
{
    return QStringLiteral("Building%1").arg(part + firstBuildingShown);
}

} // namespace

void InGameTutorial::StartWorldMapHint(int number)
{
    if (!Instance || number < 0 || number >= tutorial::worldMapLessons) return;
    InGameTutorial& t = *Instance;
    t.worldMapNumber = number;
    t.DestroyRewardPopup();
    AnalyticsManager::SendTutorialEvent("started", worldMapPartId(number));
    // The profile and the other popups lie above the map: they close as at any lesson's start. The
    // map stays open, since its close is what leads on to a finished lesson's reward.
    if (NavigationScript* bar = NavigationScript::instance()) bar->CloseAllPanels();
    t.DisableUI();
    t.ignoreTaps = true;
    t.ActionAfterDelay(startPause, [&t] { t.ignoreTaps = false; });
    setStage(baseOf(number) + 1);
    engine::Node::setActive(t.worldMap, true);
    t.stop("WorldMapPart");
    t.start(t.showWorldMapPart(), "WorldMapPart");
}

// Once the map has laid out its lands and stands where it opens, it is turned to the lesson's land.
// A map that was open already is ready at once. A land far from the stage's gets its building only
// once the map is drawn: the lesson that shows the building first waits for it.
engine::Routine InGameTutorial::showWorldMapPart()
{
    const int part = worldMapNumber;
    auto ready = [this, part] {
        QQuickItem* scroller = findInScene(QStringLiteral("WorldMapScroll"));
        return scroller && scroller->property("placed").toBool() && findInScene(areaName(part)) &&
               (part != buildingFirstPart || findInScene(buildingName(part)));
    };
    if (!ready()) co_await engine::Until{ready};
    if (stage() != baseOf(part) + 1) co_return;
    QQuickItem* area = findInScene(areaName(part));
    ShowMerlin(true, 0, false, true);
    ShowHint(stage());
    darkBackground->setVisible(false);
    // High on the map, clear of Merlin and his words below.
    scrollMapTo(area, landShownAt);
    Highlight(area);
    if (part == buildingFirstPart) HighlightInLight(findInScene(buildingName(part)));
}

void InGameTutorial::worldMapTap()
{
    const int s = stage();
    if (s <= tutorial::firstWorldMapLesson || s >= tutorial::finalHint) return;
    const int part = worldMapNumber;
    const int base = baseOf(part);
    const int step = s - base;
    if (step < 1 || step >= tutorial::worldMapLessonStep) return;
    const bool longer = part == longerPart;
    const int lastStep = longer ? 3 : 2;
    if (step == lastStep) {
        endWorldMapPart();
        return;
    }
    setStage(s + 1);
    if (part == buildingFirstPart) {
        // From the building to the land it stands in.
        darkBackground->setVisible(false);
        Highlight(findInScene(areaName(part)));
    } else if (!longer || step == 2) {
        HighlightInLight(findInScene(buildingName(part)));
    }
    ShowHint(s + 1);
}

void InGameTutorial::endWorldMapPart()
{
    const int part = worldMapNumber;
    setStage(baseOf(part) + tutorial::worldMapLessonStep);
    Highlight(nullptr);
    HideHint();
    HideMerlin();
    EnableUI();
    AnalyticsManager::SendTutorialEvent("ended", worldMapPartId(part));
}

// The first lesson's reward is due once its map is closed.
void InGameTutorial::worldMapClosed()
{
    if (worldMap->isVisible()) return;
    const int s = stage();
    if (s >= baseOf(1) && TutorialNotification::shownAt(s)) ShowStageCompleteBanner();
}
