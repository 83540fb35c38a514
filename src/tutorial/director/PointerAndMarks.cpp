// The tutorial director's hold on the interface: the interface made deaf and heard again, the
// hand and the overlay button over the control a step asks for, the ring, the masks and markers
// round what a step shows, and the idle watches that show the signs again.

#include "InGameTutorial.h"

#include "Display.h"
#include "Input.h"
#include "NavigationScript.h"
#include "Node.h"
#include "PopupScript.h"
#include "Rig.h"
#include "TutorialLayout.h"
#include "TutorialSteps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace tutorialLayout;
using lesson::stage;

constexpr const char* idleWatch = "IdleWatch";
// The large sign shows again after this many idle seconds, the finger after these.
constexpr double bigSignAfter = 8;
constexpr double fingerAfter = 2;
// How far the map may turn from the place asked to keep a land's sign from under its title.
constexpr double signShift = 200;
// A swipe's hand hangs over the upper part of what it swipes, clear of this share at its foot,
// where a showcase names its heroes.
constexpr double swipeFoot = 1.0 / 3;

} // namespace

void InGameTutorial::DisableUI()
{
    uiDisabled_ = true;
    if (uiRaycasterNavContent) uiRaycasterNavContent->setEnabled(false);
    setMainUIEnabled(false);
    // The popups go deaf one by one: the exit question and the no-connection notice keep hearing.
    const QQuickItem* exit = popupScript ? popupScript->exitPopupItem() : nullptr;
    const QQuickItem* offline = popupScript ? popupScript->noConnectionItem() : nullptr;
    if (popupRaycaster)
        for (QQuickItem* popup : popupRaycaster->childItems())
            popup->setEnabled(popup == exit || popup == offline);
}

void InGameTutorial::EnableUI()
{
    uiDisabled_ = false;
    if (uiRaycasterNavContent) uiRaycasterNavContent->setEnabled(true);
    setMainUIEnabled(true);
    if (popupRaycaster)
        for (QQuickItem* popup : popupRaycaster->childItems())
            popup->setEnabled(true);
}

void InGameTutorial::setMainUIEnabled(bool on)
{
    for (const QVariant& part : uiRaycasterMainUI)
        if (auto* item = qvariant_cast<QQuickItem*>(part)) item->setEnabled(on);
}

void InGameTutorial::PointAtNamed(const QString& name, bool withButton)
{
    PointAt(findInScene(name, true), withButton);
    pointedName_ = name;
    pointedWithButton_ = withButton;
}

void InGameTutorial::PointAt(QQuickItem* target, bool withButton)
{
    pointedName_.clear();
    if (!target) dragTo_.clear();
    pointedAt_ = target;
    if (held_) {
        held_ = false;
        Q_EMIT skillRowChanged();
    }
    pointer->setVisible(target != nullptr);
    overlayButton->setVisible(target != nullptr && withButton);
    placePointer();
}

void InGameTutorial::PointAtHeld(QQuickItem* target)
{
    PointAt(target, false);
    held_ = target != nullptr;
    Q_EMIT skillRowChanged();
}

void InGameTutorial::FollowWay(int atStage, QStringList way)
{
    auto follow = [this, atStage, way] {
        if (stage() != atStage) {
            stop("FollowWay");
            PointAt(nullptr);
            return;
        }
        // The world map, opened meanwhile, lies over the whole way: its close comes first.
        if (QQuickItem* map = findInScene(QStringLiteral("CloseWorldMap"), true)) {
            if (pointedAt_ != map) PointAt(map, false);
            return;
        }
        // The last step of the way that shows is the next one to take.
        for (auto name = way.crbegin(); name != way.crend(); ++name)
            if (QQuickItem* item = findInScene(*name); item && item->isVisible()) {
                if (pointedAt_ != item) PointAt(item, false);
                return;
            }
        PointAt(nullptr);
    };
    stop("FollowWay");
    follow();
    every(0.25, follow, "FollowWay");
}

void InGameTutorial::Highlight(QQuickItem* target)
{
    // A window in the dark belongs to the ring it was opened for.
    if (mapMask->isVisible()) Unmark(mapMask);
    if (target) layOut(target);
    highlighted_ = target;
    highlight->setVisible(target != nullptr);
    placeHighlight();
}

void InGameTutorial::HighlightInLight(QQuickItem* target)
{
    Highlight(target);
    if (!target) return;
    // The whole dark would lie over what the ring marks: the window leaves it lit, a land whole.
    darkBackground->setVisible(false);
    QQuickItem* whole =
        target->findChild<QQuickItem*>(QStringLiteral("LandBounds"), Qt::FindDirectChildrenOnly);
    Mark(mapMask, std::vector<QQuickItem*>{whole ? whole : target});
}

void InGameTutorial::placeHighlight()
{
    if (!highlighted_) {
        if (highlight->isVisible()) highlight->setVisible(false);
        return;
    }
    QQuickItem* layer = highlight->parentItem();
    // A land of the world map gives the bounds of its whole, sign included.
    QQuickItem* whole =
        highlighted_->findChild<QQuickItem*>(QStringLiteral("LandBounds"), Qt::FindDirectChildrenOnly);
    QRectF target = qobject_cast<engine::Rig*>(highlighted_.data())
                        ? highlighted_->mapRectToItem(layer, highlighted_->boundingRect())
                        : boundsIn(whole ? whole : highlighted_.data(), layer);
    if (target.isEmpty()) target = fighterBounds(highlighted_, layer);
    // A foe standing half off the screen is ringed where he is in sight: the ring keeps inside the
    // screen and off its bars. What a list's view cuts goes on out of sight with the list, as a
    // drag brings it: its ring runs on past that edge too, rather than across what the list shows
    // at its edge.
    const QRectF screenRoom = frameRoom(layer->size(), engine::Display::instance().safeArea());
    const QRectF room = runOnWithList(screenRoom, target, whole ? whole : highlighted_.data(), layer);
    target = keptInside(target, highlight->property("reach").toDouble(), room);
    const bool runsOn = room != screenRoom;
    if (highlight->property("runsOn").toBool() != runsOn) highlight->setProperty("runsOn", runsOn);
    highlight->setPosition(target.topLeft());
    highlight->setSize(target.size());
}

QRectF InGameTutorial::runOnWithList(QRectF room, const QRectF& target, QQuickItem* item, QQuickItem* layer)
{
    QQuickItem* list = item->parentItem();
    while (list && !list->inherits("QQuickFlickable"))
        list = list->parentItem();
    if (!list) return room;
    const QRectF view = list->mapRectToItem(layer, list->boundingRect());
    // Far enough for any frame round it.
    const double open = target.width() + target.height();
    if (target.left() < view.left()) room.setLeft(target.left() - open);
    if (target.top() < view.top()) room.setTop(target.top() - open);
    if (target.right() > view.right()) room.setRight(target.right() + open);
    if (target.bottom() > view.bottom()) room.setBottom(target.bottom() + open);
    return room;
}

void InGameTutorial::SpeakOf(QStringList names)
{
    spokenOf_ = std::move(names);
}

void InGameTutorial::KeepInSight(QStringList names)
{
    keptInSight_ = std::move(names);
}

void InGameTutorial::KeepSpeechOff(QStringList names)
{
    speechKeepsOff_ = std::move(names);
    speechKeptAt_.clear();
}

void InGameTutorial::KeepGuideOff(QStringList names)
{
    guideKeepsOff_ = std::move(names);
}

void InGameTutorial::ShareRoomWith(QStringList names)
{
    // Those shared with before have their whole box back.
    for (const QString& name : roomSharedWith_)
        if (QQuickItem* text = findInScene(name))
            for (const char* side :
                 {"speechOverLeft", "speechOverTop", "speechOverRight", "speechOverBottom"})
                text->setProperty(side, 0.0);
    roomSharedWith_ = std::move(names);
}

void InGameTutorial::Mark(QQuickItem* item, QStringList around)
{
    mark(item, std::move(around), {});
}

void InGameTutorial::Mark(QQuickItem* item, std::vector<QQuickItem*> around)
{
    mark(item, {}, {around.begin(), around.end()});
}

void InGameTutorial::mark(QQuickItem* item, QStringList names, std::vector<QPointer<QQuickItem>> items)
{
    if (!item) return;
    auto marked = std::ranges::find_if(marked_, [item](const Marked& m) { return m.item == item; });
    if (marked == marked_.end()) marked = marked_.insert(marked_.end(), Marked{item, {}, {}});
    marked->around = std::move(names);
    marked->items = std::move(items);
    item->setVisible(true);
    placeMarks();
}

void InGameTutorial::Unmark(QQuickItem* item)
{
    if (!item) return;
    item->setVisible(false);
    std::erase_if(marked_, [item](const Marked& m) { return m.item == item; });
}

void InGameTutorial::layOut(QQuickItem* item)
{
    // Rows and columns place their children, and take their own size, only as they are drawn: the
    // screen of a control just shown is laid out first, its inner layouts before the outer ones,
    // then the control's own line from the outermost in, so that the hand does not point where it
    // stood before.
    std::vector<QQuickItem*> chain;
    for (QQuickItem* up = item; up; up = up->parentItem())
        chain.push_back(up);
    // The screen: the part of the scene the control lies in, below the scene's own root.
    QQuickItem* screen = chain.size() >= 3 ? chain[chain.size() - 3] : chain.back();
    std::function<void(QQuickItem*)> inner = [&inner](QQuickItem* at) {
        if (!at->isVisible()) return;
        for (QQuickItem* child : at->childItems())
            inner(child);
        at->ensurePolished();
    };
    inner(screen);
    for (auto up = chain.rbegin(); up != chain.rend(); ++up)
        (*up)->ensurePolished();
}

QRectF InGameTutorial::boundsIn(QQuickItem* item, QQuickItem* layer)
{
    if (auto* rig = qobject_cast<engine::Rig*>(item)) return rig->mapRectToItem(layer, rig->restBounds());
    return item->mapRectToItem(layer, item->boundingRect());
}

QRectF InGameTutorial::fighterBounds(QQuickItem* figure, QQuickItem* layer)
{
    QRectF bounds = figureStandingOn(figure->mapRectToItem(layer, figure->boundingRect()).center());
    if (qobject_cast<engine::Rig*>(figure)) bounds |= boundsIn(figure, layer);
    return bounds;
}

void InGameTutorial::placeMarks()
{
    for (Marked& m : marked_) {
        if (!m.item) continue;
        QQuickItem* layer = m.item->parentItem();
        QRectF around;
        // Looked for anew each frame: the screens make their controls anew as they change.
        // In the layer's terms, which a mask fills and a marker stands in.
        std::vector<QQuickItem*> controls;
        for (const QString& name : m.around)
            if (QQuickItem* control = findInScene(name, true)) controls.push_back(control);
        for (const QPointer<QQuickItem>& control : m.items)
            if (control) controls.push_back(control);
        // The sides where a list's view cuts what the window lies round, which it runs on past
        // with the list: left, top, right, bottom.
        const QRectF screenRoom = frameRoom(layer->size(), engine::Display::instance().safeArea());
        QVariantList runsOn{false, false, false, false};
        for (QQuickItem* control : controls) {
            const QRectF bounds = boundsIn(control, layer);
            around |= bounds;
            const QRectF room = runOnWithList(screenRoom, bounds, control, layer);
            const bool open[] = {room.left() != screenRoom.left(), room.top() != screenRoom.top(),
                                 room.right() != screenRoom.right(), room.bottom() != screenRoom.bottom()};
            for (int side = 0; side < 4; ++side)
                if (open[side]) runsOn[side] = true;
        }
        // Nothing to lie round: a mask over the whole screen would leave the player no way on.
        if (around.isEmpty()) around = m.item->boundingRect();
        if (m.item->property("around").toRectF() != around) m.item->setProperty("around", around);
        if (m.item->property("runsOn").toList() != runsOn) m.item->setProperty("runsOn", runsOn);
    }
}

void InGameTutorial::runeDragged()
{
    const bool masked =
        std::ranges::any_of(marked_, [this](const Marked& m) { return m.item == runesDarkBackgrounds; });
    if (stage() != 61 || !masked) return;
    const auto& touches = engine::Input::instance().touches();
    const bool dragging = std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Moved;
    });
    if (dragging)
        runesDarkBackgrounds->setVisible(false);
    else if (touches.empty())
        runesDarkBackgrounds->setVisible(true);
}

QQuickItem* InGameTutorial::findInScene(const QString& name, bool shownOnly) const
{
    QQuickItem* root = node();
    while (root && root->parentItem())
        root = root->parentItem();
    // The visual tree, since the items a repeater makes are not its object children. A screen's
    // popups may hold a hidden row of the same name as the shown one.
    std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* item) -> QQuickItem* {
        if (shownOnly && !item->isVisible()) return nullptr;
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = search(child)) return found;
        return nullptr;
    };
    return root ? search(root) : nullptr;
}

void InGameTutorial::closeScreens()
{
    if (NavigationScript* bar = NavigationScript::instance()) bar->CloseAllPanels();
    if (popupScript) popupScript->CloseWorldMap();
}

bool InGameTutorial::barFree()
{
    const NavigationScript* bar = NavigationScript::instance();
    return !bar || bar->IsInteractable;
}

void InGameTutorial::putRunesScreenAway() const
{
    if (QQuickItem* screen = findInScene(QStringLiteral("RunesScreen"))) screen->setProperty("active", false);
}

void InGameTutorial::scrollMapTo(QQuickItem* target, double share)
{
    auto* scroller = findInScene(QStringLiteral("WorldMapScroll"));
    QQuickItem* content = scroller ? qvariant_cast<QQuickItem*>(scroller->property("contentItem")) : nullptr;
    if (!target || !content) return;
    // The lands are stacked by a column that lays them out only before it is drawn.
    if (QQuickItem* column = target->parentItem()) column->ensurePolished();
    const QPointF at = target->mapToItem(content, QPointF(0, target->height() / 2));
    // As far down as the map itself scrolls: past its foot by its bottom margin, where a tall screen
    // reaches out to sea so that the land above the two in view stands out of sight.
    const double most = std::max(0.0, scroller->property("contentHeight").toDouble() +
                                          scroller->property("bottomMargin").toDouble() - scroller->height());
    double y = std::clamp(at.y() - scroller->height() * share, 0.0, most);
    // A little higher or lower, no land's sign lies half under the map's title.
    QVariant clear;
    if (QMetaObject::invokeMethod(scroller, "clearOfTitle", Q_RETURN_ARG(QVariant, clear), Q_ARG(QVariant, y),
                                  Q_ARG(QVariant, signShift)))
        y = clear.toDouble();
    // On a whole pixel: at a fraction the seam between two lands shows. Rounded up, the map's end
    // could pass by half a pixel.
    scroller->setProperty("contentY", std::min(std::round(y), std::floor(most)));
}

void InGameTutorial::scrollIntoSight(QQuickItem* target)
{
    QQuickItem* scroller = target ? target->parentItem() : nullptr;
    while (scroller && !scroller->inherits("QQuickFlickable"))
        scroller = scroller->parentItem();
    auto* content = scroller ? qvariant_cast<QQuickItem*>(scroller->property("contentItem")) : nullptr;
    if (!content) return;
    // A column lays its rows out only before it is drawn: a row that just grew may stand stale, and
    // so may every column around it up to the list, whose content height follows theirs.
    for (QQuickItem* item = target->parentItem(); item && item != scroller; item = item->parentItem())
        item->ensurePolished();
    const QRectF at = target->mapRectToItem(content, QRectF(0, 0, target->width(), target->height()));
    const double view = scroller->height();
    const double most = std::max(0.0, scroller->property("contentHeight").toDouble() - view);
    double y = scroller->property("contentY").toDouble();
    // On whole pixels, rounded towards the target's own edge.
    if (at.bottom() > y + view) y = std::ceil(at.bottom() - view);
    if (at.top() < y) y = std::floor(at.top());
    scroller->setProperty("contentY", std::clamp(y, 0.0, std::floor(most)));
}

void InGameTutorial::StartIdleWatches(QQuickItem* bigSign, QQuickItem* target)
{
    StopIdleWatches();
    stopRoutine = false;
    watchedSign_ = bigSign;
    watchedTarget_ = target;
    bigSign->setVisible(true);
    PointAt(target, false);
    auto watch = [this](bool second, double threshold) {
        auto idle = std::make_shared<double>(0);
        every(
            1.0,
            [this, second, threshold, idle] {
                bool& touched = second ? click2 : click;
                *idle = touched ? 0 : *idle + 1;
                touched = false;
                if (*idle < threshold || stopRoutine) return;
                if (second && watchedTarget_)
                    PointAt(watchedTarget_, false);
                else if (!second && watchedSign_)
                    watchedSign_->setVisible(true);
            },
            idleWatch);
    };
    watch(false, bigSignAfter);
    watch(true, fingerAfter);
}

void InGameTutorial::StopIdleWatches()
{
    stop(idleWatch);
    stopRoutine = true;
    if (watchedSign_) watchedSign_->setVisible(false);
    if (watchedTarget_ && pointedAt_ == watchedTarget_) PointAt(nullptr);
    watchedSign_ = nullptr;
    watchedTarget_ = nullptr;
}

void InGameTutorial::placePointer()
{
    // A control named, which its screen has only now made, or made anew.
    if (!pointedAt_ && !pointedName_.isEmpty())
        if (QQuickItem* found = findInScene(pointedName_, true)) {
            pointedAt_ = found;
            pointer->setVisible(true);
            overlayButton->setVisible(pointedWithButton_);
        }
    if (!pointedAt_) {
        if (pointer->isVisible() && pointedAt_.isNull()) {
            pointer->setVisible(false);
            overlayButton->setVisible(false);
        }
        return;
    }
    QQuickItem* layer = overlayButton->parentItem();
    // A fighter's node is a point at its feet: the hand goes to the figure that stands on it.
    // A control just pointed at is laid out once; later frames find it as the last drawing left it.
    if (pointedAt_ != laidOut_) {
        laidOut_ = pointedAt_;
        layOut(pointedAt_);
    }
    const QRectF target = boundsIn(pointedAt_, layer);
    // A finger on the button holds it still, so that a screen laying itself out anew under it does
    // not take the press away before the release.
    if (overlayButton->down()) return;
    overlayButton->setPosition(target.topLeft());
    overlayButton->setSize(target.size());
    QPointF fingertip = target.center();
    if (swipeShown_ != 0)
        fingertip.setY(std::clamp(target.bottom() - target.height() * swipeFoot - handSize.height(),
                                  target.top(), fingertip.y()));
    pointer->setPosition(fingertip);
    // A control at the foot of the screen, such as a tab of the bar, is pointed at from above: the
    // hand hanging below it would be off the screen. So is a point that asks for it, where what
    // lies below must stay in sight.
    const bool fromAbove = target.center().y() + handSize.height() > layer->height() ||
                           pointedAt_->property("pointedFromAbove").toBool();
    if (pointer->property("fromAbove").toBool() != fromAbove) pointer->setProperty("fromAbove", fromAbove);
    QPointF drag;
    if (QQuickItem* end = dragTo_.isEmpty() ? nullptr : findInScene(dragTo_))
        drag = end->mapToItem(pointer->parentItem(), QPointF(end->width() / 2, end->height() / 2)) -
               pointer->position();
    if (drag != dragBy_) {
        dragBy_ = drag;
        Q_EMIT skillRowChanged();
    }
}

void InGameTutorial::placeLight()
{
    // The game's control that the hand points at stands in the light, in a window of the dark over
    // the whole screen and in the window of a lesson's mask: under either it would read as one out
    // of use. What the tutorial draws over its dark itself, such as its own skill row, is lit.
    QQuickItem* layer = darkBackground->parentItem();
    // A swipe's hand shows the way across a stage, which is no control: what the step lights on it
    // stays as it is.
    const bool pointing =
        pointer->isVisible() && pointedAt_ && !layer->isAncestorOf(pointedAt_) && swipeShown_ == 0;
    // Where the hand points at nothing of the game's, what the ring marks stands in the dark's
    // window instead: the one the guide speaks of, such as a foe who answers him.
    const bool ringing =
        !pointing && highlighted_ && highlight->isVisible() && !layer->isAncestorOf(highlighted_);
    for (QQuickItem* dark : {darkBackground, runesDarkBackgrounds, heroRaycastMask, rankUpAreaMask, perksMask,
                             heroSwapMask, eclipseMask, showcaseMask, mapMask}) {
        if (!dark) continue;
        QRectF lit;
        if (pointing && dark->isVisible())
            lit = boundsIn(pointedAt_, dark);
        else if (ringing && dark == darkBackground && dark->isVisible())
            lit = highlight->mapRectToItem(dark, highlight->boundingRect());
        if (dark->property("lit").toRectF() != lit) dark->setProperty("lit", lit);
    }
}
