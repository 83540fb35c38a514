#include "WorldMapScript.h"

#include "WorldMapParts.h"

#include "ArtProvider.h"
#include "Display.h"
#include "DropResourceManager.h"
#include "Globals.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "ResourceBuildingManager.h"
#include "SavingSystem.h"
#include "SoundManager.h"
#include "StateProbe.h"

#include "Durations.h"
#include "NumberText.h"

#include <fmt/format.h>

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace WorldMapParts;

// A building's store counts as empty below this share of its ring, when a tap upgrades it.
constexpr double emptyRing = 0.01;

std::string areaKey(int area)
{
    return fmt::format("WorldMapArea{}Unlocked", area);
}

// An area's scenery, and its size in design pixels as the map lays it out.
QString areaArt(int area)
{
    return QStringLiteral("map/World_Map_%1b_Unlocked.svg").arg(area, 2, 10, QLatin1Char('0'));
}
constexpr QSize areaSize(750, 700);

// The icon of what the building makes beside its ring; the portal makes nothing and has none.
QString resourceIcon(int id)
{
    static const std::map<std::string_view, const char*> icons{
        {"gold", "icons/coin.svg"},    {"mana", "icons/mana.svg"},        {"gems", "icons/gem.svg"},
        {"relics", "icons/relic.svg"}, {"crystals", "icons/crystal.svg"}, {"dust", "icons/dust.svg"}};
    const auto it = icons.find(rules::buildingResource(id));
    return it == icons.end() ? QString() : QString::fromLatin1(it->second);
}

// How far round a building's ring is, for its saved state.
double ringFill(int id)
{
    using M = ResourceBuildingManager;
    State state = M::GetBuildingState(id);
    double value = M::GetBuildingValue(id);
    switch (state) {
    case State::Full:
    case State::UpgradeReady:
        return 1;
    case State::Upgrading: {
        double total = std::round(M::GetUpgrateTime(id, -1));
        return total > 0 ? std::round(value) / total : 1;
    }
    case State::Generating: {
        if (M::GetBuildingType(id) == BuildingKind::timeToCollect) {
            double total = M::GetTimeToCollect(id, -1);
            return total > 0 ? std::round(value) / total : 0;
        }
        double maximum = M::GetMaximumGoodsValue(id, -1);
        return maximum > 0 ? value / maximum : 0;
    }
    case State::Blocked:
        return 0;
    }
    return 0;
}

// The loot sprite a building's collection flies to its counter; the portal has none.
const char* lootKind(int id)
{
    switch (id) {
    case 1:
    case 8:
        return "Gold";
    case 2:
    case 7:
        return "Mana";
    case 3:
        return "Gems";
    case 4:
        return "Relics";
    case 5:
        return "Crystals";
    case 6:
        return "Dust";
    default:
        return "";
    }
}

QQuickItem* findNamed(QQuickItem* from, const QString& name)
{
    if (!from) return nullptr;
    for (QQuickItem* child : from->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// Ticks between two plays of a building's repeating effects.
constexpr int effectEvery = 5;
constexpr int fullStarsEvery = 10;

} // namespace

WorldMapScript::PathPointState WorldMapScript::pointState(int area, int point, int stage)
{
    int first = (area - 1) * stagesPerArea + point * (stagesPerArea / pointsPerArea);
    int last = first + stagesPerArea / pointsPerArea - 1;
    if ((stage >= first && stage <= last) || (area == 1 && point == 0 && stage == 0)) return Current;
    return stage < first ? Upcoming : Passed;
}

bool WorldMapScript::areaUnlocked(int area, int maxStage)
{
    if (area == 1) return true;
    return (area - 1) * stagesPerArea < maxStage && SavingSystem::LoadInt(areaKey(area), 0) == 1;
}

QString WorldMapScript::buildingArt(int id, int level)
{
    if (level < 1) return QStringLiteral("map/building-plot.svg");
    int grade = level <= 3 ? 1 : level <= 6 ? 2 : 3;
    return QStringLiteral("map/building-%1-%2.svg").arg(id).arg(grade);
}

int WorldMapScript::areaOfStage(int stage)
{
    return std::clamp((stage - 1) / stagesPerArea, 0, areaCount - 1);
}

void WorldMapScript::DrawSceneryAhead()
{
    const int shown = areaOfStage(Globals::stage());
    const double scale = engine::Display::instance().pixelScale();
    const QSize size(static_cast<int>(std::ceil(areaSize.width() * scale)),
                     static_cast<int>(std::ceil(areaSize.height() * scale)));
    std::vector<std::pair<QString, QSize>> pictures;
    // The stage's area first, which the first frame shows; a locked area is greyed, as it is drawn.
    for (int area : {shown, shown + 1, shown - 1}) {
        if (area < 0 || area >= areaCount) continue;
        const int n = area + 1;
        pictures.emplace_back(areaArt(n) + (areaUnlocked(n, Globals::maxStage()) ? "" : "?grey=1"), size);
    }
    engine::ArtProvider::drawAhead(std::move(pictures));
}

void WorldMapScript::onCreate()
{
    // How often each effect has played, and each collection flown its loot, since the scene came.
    StateProbe::add(lifetime(), "mapEffects", [this] {
        StateProbe::Value counts = StateProbe::Value::object();
        for (const auto& [effect, count] : played_)
            counts[effect] = count;
        return counts;
    });
    connect(closeButton, &engine::Pressable::clicked, this, [this] {
        SoundManager::PlaySound(SoundType::ClosePopup);
        engine::Node::setActive(node(), false);
    });
}

void WorldMapScript::onEnable()
{
    using M = ResourceBuildingManager;
    upgradeId_ = 0;
    stackShown_ = false;
    effectTicks_.fill(0);
    framesOpen_ = 0;
    view->setProperty("complete", false);
    view->setProperty("opened", view->property("opened").toInt() + 1);
    M::onUpdateValues.connect(listener_, [this] {
        // A finished upgrade completes by itself while the map is open.
        for (int id = 1; id <= rules::buildingCount; ++id)
            if (M::GetBuildingState(id) == State::UpgradeReady) M::Finish(id);
        refresh();
        paceEffects();
    });
    M::onSetBuildingState.connect(listener_, [this](int, State) { refresh(); });
    refresh();
    // The service's count may have moved on while the map was closed.
    QPointer<WorldMapScript> self(this);
    NetworkHelper::MapGet(
        [self](std::vector<platform::Record> buildings) {
            if (!self || !engine::Node::activeInHierarchy(self->node())) return;
            M::applyMapAnswer(buildings);
            self->answered_ = true;
            M::StartTimer();
            bool waiting = false;
            for (int id = 1; id < rules::buildingCount; ++id)
                waiting = waiting || M::canCollect(id);
            // The collect-all popup is offered once, at the first opening that has something.
            if (!self->stackOffered_) self->stackShown_ = waiting;
            self->stackOffered_ = true;
            self->refresh();
        },
        nullptr);
}

void WorldMapScript::onUpdate()
{
    // The frame after the one that opened the map, which has been drawn by then.
    if (framesOpen_ < framesBeforeComplete && ++framesOpen_ == framesBeforeComplete)
        view->setProperty("complete", true);
    // A purchase on its way answered or refused lets its hold go: the price's red follows at once.
    if (upgradeId_ != 0 && upgradeAffordable(upgradeId_) != shownAffordable_) refresh();
}

void WorldMapScript::onDisable()
{
    listener_.reset();
    ResourceBuildingManager::StopTimer();
    upgradeId_ = 0;
    stackShown_ = false;
}

QVariantMap WorldMapScript::buildingRecord(int id) const
{
    using M = ResourceBuildingManager;
    State state = M::GetBuildingState(id);
    int level = M::GetBuildingLevel(id);
    BuildingKind kind = M::GetBuildingType(id);
    double value = M::GetBuildingValue(id);
    QString text;
    switch (state) {
    case State::Blocked:
        text = QStringLiteral("map.build");
        break;
    case State::Upgrading:
        text = duration(M::GetUpgradeTimeLeft(id));
        break;
    case State::UpgradeReady:
        text = QStringLiteral("map.complete");
        break;
    case State::Generating:
    case State::Full:
        if (kind == BuildingKind::timeToCollect)
            text = duration(M::GetTimeLeft(id, -1));
        else if (kind == BuildingKind::collectible)
            text = QString::fromStdString(rules::Util::valToTextWholeNumbers(value));
        break;
    }
    bool done = state == State::Full || state == State::UpgradeReady;
    return QVariantMap{
        {"id", id},
        {"level", level},
        {"state", static_cast<int>(state)},
        {"art", buildingArt(id, level)},
        {"scaffold", state == State::Upgrading},
        {"complete", state == State::UpgradeReady},
        {"ring", state != State::Blocked && kind != BuildingKind::portal},
        {"ringArt", done ? "map/progress-ring-complete.svg" : "map/progress-ring.svg"},
        {"fill", ringFill(id)},
        {"value", text},
        {"icon", resourceIcon(id)},
        {"name", QStringLiteral("map.building.%1").arg(id)},
        {"busy", M::busy(id)},
    };
}

void WorldMapScript::refresh()
{
    using M = ResourceBuildingManager;
    const int stage = Globals::stage();
    const int maxStage = Globals::maxStage();
    QVariantList areas;
    for (int n = 1; n <= areaCount; ++n) {
        bool unlocked = areaUnlocked(n, maxStage);
        QVariantList points;
        for (int p = 0; p < pointsPerArea; ++p)
            points.append(unlocked ? pointState(n, p, stage) : Invisible);
        QVariantMap area{
            {"n", n},
            {"art", areaArt(n)},
            {"locked", !unlocked},
            {"unlockable", !unlocked && (n - 1) * stagesPerArea < maxStage},
            {"points", points},
            {"name", QStringLiteral("map.area.%1").arg(n)},
        };
        if (n >= 2) area.insert("building", buildingRecord(n - 1));
        areas.append(area);
    }
    // The area first, so that the areas made for the records know at once which lie near it.
    view->setProperty("currentArea", areaOfStage(stage));
    view->setProperty("areas", areas);
    // A running upgrade at its end closes its popup, also one that the service's count has just
    // found finished: what the popup would offer next is the level after.
    if (upgradeId_ != 0 && M::GetUpgradeTimeLeft(upgradeId_) == 0 &&
        (M::GetBuildingState(upgradeId_) == State::Upgrading ||
         M::GetBuildingState(upgradeId_) == State::UpgradeReady))
        upgradeId_ = 0;
    view->setProperty("upgrade", upgradeId_ != 0 ? upgradeRecord(upgradeId_) : QVariantMap{});
    shownAffordable_ = upgradeId_ != 0 && upgradeAffordable(upgradeId_);
    view->setProperty("stack", stackShown_ ? stackRecord() : QVariantMap{});
}

QVariantMap WorldMapScript::stackRecord() const
{
    using M = ResourceBuildingManager;
    QVariantList rows;
    for (int id = 1; id < rules::buildingCount; ++id) {
        State state = M::GetBuildingState(id);
        BuildingKind kind = M::GetBuildingType(id);
        QString title = QStringLiteral("map.building.%1").arg(id);
        QString value;
        if (state == State::Blocked)
            value = QStringLiteral("map.locked");
        else if (state == State::Upgrading || state == State::UpgradeReady)
            value = state == State::Upgrading ? QStringLiteral("map.upgrading")
                                              : QStringLiteral("map.upgrade_ready");
        else if (kind == BuildingKind::collectible)
            value = QString::fromStdString(rules::Util::valToText2(M::GetBuildingValue(id)));
        else if (state == State::Full)
            value = QString::fromStdString(
                rules::Util::valToText2DigitsAfterDot(M::GetMaximumGoodsValue(id, -1)));
        else {
            title = rules::buildingResource(id) == "crystals" ? QStringLiteral("map.next_crystal")
                                                              : QStringLiteral("map.next_relic");
            value = duration(M::GetTimeLeft(id, -1));
        }
        rows.append(QVariantMap{{"id", id},
                                {"title", title},
                                {"value", value},
                                {"art", buildingArt(id, std::max(1, M::GetBuildingLevel(id)))},
                                {"grey", state == State::Blocked},
                                {"ready", M::canCollect(id)}});
    }
    return QVariantMap{{"rows", rows}};
}

// On every tick each building counts towards its next effect: twinkles over a plot that can be
// built, a full store and a finished upgrade, the work going on over one that produces or is
// upgraded. Popups over the map hide them.
void WorldMapScript::paceEffects()
{
    using M = ResourceBuildingManager;
    if (upgradeId_ != 0 || stackShown_) return;
    for (int id = 1; id <= rules::buildingCount; ++id) {
        const char* effect = nullptr;
        int every = effectEvery;
        switch (M::GetBuildingState(id)) {
        case State::Blocked:
            if (areaUnlocked(id + 1, Globals::maxStage())) effect = "playStars";
            break;
        case State::Generating:
            if (M::GetBuildingType(id) != BuildingKind::portal) effect = "playOngoing";
            break;
        case State::Upgrading:
            effect = "playOngoing";
            break;
        case State::Full:
            effect = "playStars";
            every = fullStarsEvery;
            break;
        case State::UpgradeReady:
            effect = "playStars";
            break;
        }
        if (!effect) continue;
        int& ticks = effectTicks_[static_cast<std::size_t>(id)];
        if (++ticks < every) continue;
        ticks = 0;
        playEffect(id, effect);
    }
}

void WorldMapScript::playEffect(int id, const char* effect)
{
    QQuickItem* building = findNamed(node(), QStringLiteral("MapBuilding%1").arg(id));
    if (building && QMetaObject::invokeMethod(building, effect)) ++played_[effect];
}

// The flash plays at the tap; the loot flies from the building once the collection is paid, if
// the map is still open to show it.
void WorldMapScript::collected(int id)
{
    if (!engine::Node::activeInHierarchy(node()) || !DropResourceManager::Instance) return;
    const std::string kind = lootKind(id);
    if (kind.empty()) return;
    QQuickItem* heart = findNamed(node(), QStringLiteral("BuildingHeart%1").arg(id));
    DropResourceManager::Instance->SpawnResources(kind, heart, true, false, {}, true, true, true);
    ++played_["loot"];
}

void WorldMapScript::tapBuilding(int id)
{
    using M = ResourceBuildingManager;
    if (id < 1 || id > rules::buildingCount || M::busy(id)) return;
    SoundManager::PlaySound(SoundType::Button);
    switch (M::GetBuildingState(id)) {
    case State::Blocked:
        openUpgrade(id);
        break;
    case State::Generating:
        if (ringFill(id) < emptyRing)
            openUpgrade(id);
        else if (M::GetBuildingType(id) == BuildingKind::collectible && M::canCollect(id))
            collect(id);
        break;
    case State::Full:
        collect(id);
        break;
    case State::Upgrading:
        openUpgrade(id);
        break;
    case State::UpgradeReady:
        M::Finish(id);
        break;
    }
    refresh();
}

void WorldMapScript::collect(int id)
{
    playEffect(id, "playCollect");
    QPointer<WorldMapScript> self(this);
    ResourceBuildingManager::Collect(id, [self, id] {
        if (!self) return;
        self->collected(id);
        self->refresh();
    });
}

void WorldMapScript::unlockArea(int area)
{
    if (area < 2 || area > areaCount || (area - 1) * stagesPerArea >= Globals::maxStage()) return;
    SoundManager::PlaySound(SoundType::Popup);
    SavingSystem::SaveInt(areaKey(area), 1);
    refresh();
}

void WorldMapScript::collectAll()
{
    SoundManager::PlaySound(SoundType::Button);
    stackShown_ = false;
    using M = ResourceBuildingManager;
    for (int id = 1; id < rules::buildingCount; ++id)
        if (!M::busy(id) && M::canCollect(id)) playEffect(id, "playCollect");
    QPointer<WorldMapScript> self(this);
    M::CollectAll([self](std::vector<int> ids) {
        if (!self) return;
        for (int id : ids)
            self->collected(id);
        self->refresh();
    });
    refresh();
}

void WorldMapScript::closeStack()
{
    stackShown_ = false;
    refresh();
}
