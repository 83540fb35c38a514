#include "InGameTutorial.h"

#include "AnalyticsManager.h"
#include "Display.h"
#include "Globals.h"
#include "HintBubble.h"
#include "HintPositions.h"
#include "Input.h"
#include "Localizer.h"
#include "Log.h"
#include "Loop.h"
#include "Main.h"
#include "MiniExplanationPopup.h"
#include "NavigationScript.h"
#include "Node.h"
#include "ObjectTemplate.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Rig.h"
#include "SavingSystem.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "TutorialSteps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

constexpr const char* playerNameKey = "HeroName";
constexpr const char* defaultPlayerName = "Hero";
// The guide slides in from this far beside its anchor, in design pixels, at this rate a second.
constexpr double slideDistance = 250;
constexpr double slideRate = 5;
// When he steps across to the other side, he crosses at this rate a second.
constexpr double crossRate = 3;
// The share of the guide's figure at each side that may lie over a control without hiding it.
constexpr double guideSlack = 0.2;
// The share of a figure lit up that the guide may stand over, and the share of the guide's figure his
// speech may cover, before he steps aside.
constexpr double guideOverFigure = 0.15;
constexpr double speechOverGuide = 0.2;
// The share of the control the hand points at that his whole figure may cover.
constexpr double targetUnderGuide = 0.3;
// Before Main, which reads the repaired stage as it starts the battle.
constexpr int repairsFirst = 10;
constexpr const char* delayedAction = "DelayedAction";
constexpr const char* hintDelay = "HintDelay";
constexpr const char* idleWatch = "IdleWatch";
// The large sign shows again after this many idle seconds, the finger after these.
constexpr double bigSignAfter = 8;
constexpr double fingerAfter = 2;
// The ring round a fighter, whose node is a point at its feet.
constexpr double figureWidth = 230;
constexpr double figureHeight = 300;
// The hand's picture below its fingertip, and how the speech keeps clear of it: the arrow under the
// speech, the room kept, and the highest the speech goes (below the top panel).
constexpr QSizeF handSize{96, 130};
constexpr double hintArrow = 34;
constexpr double hintMargin = 16;
constexpr double hintTopLimit = 200;
// The share of a figure or place lit up that the speech may cover before it moves off it.
constexpr double speechOverLit = 0.1;
// A later lesson's first touches wait this long, so that a tap meant for the fight does not skip
// its first words.
constexpr double lessonStartPause = 1.2;
// The director's set-up starts the opening battle up to this stage.
constexpr int lastSetUpStage = 5;

using lesson::setStage;
using lesson::stage;

bool touchDownThisFrame()
{
    const auto& touches = engine::Input::instance().touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

} // namespace

// --- lesson starts -------------------------------------------------------------------------

void InGameTutorial::beginLesson(const char* partId, int firstStage, bool guideLeft)
{
    closeScreens();
    AnalyticsManager::SendTutorialEvent("started", partId);
    DestroyRewardPopup();
    ignoreTaps = true;
    ActionAfterDelay(lessonStartPause, [this] { ignoreTaps = false; });
    DisableUI();
    setStage(firstStage);
    ShowMerlin(guideLeft, 0, false, true);
    ShowHint(firstStage);
}

bool InGameTutorial::lessonHeldBack()
{
    const PopupScript* popups = PopupScript::instance();
    return popups && (engine::Node::activeInHierarchy(popups->welcomeBackScreen()) ||
                      engine::Node::activeInHierarchy(popups->claimEclipseItem()));
}

void InGameTutorial::StartFinalBattleHint()
{
    if (!Instance) return;
    InGameTutorial& t = *Instance;
    t.DisableUI();
    t.ignoreTaps = true;
    t.ActionAfterDelay(1.2, [&t] { t.ignoreTaps = false; });
    setStage(TutorialStep::FinalHintFirst);
    t.ShowMerlin(true, 0, false, true);
    t.ShowHint(TutorialStep::FinalHintFirst);
}

// --- the final hint ------------------------------------------------------------------------

void InGameTutorial::finalHintStep()
{
    switch (stage()) {
    case TutorialStep::FinalHintFirst:
        setStage(TutorialStep::FinalHintLast);
        ShowHint(TutorialStep::FinalHintLast);
        break;
    case TutorialStep::FinalHintLast:
        setStage(tutorial::finished);
        HideHint();
        HideMerlin();
        EnableUI();
        break;
    default:
        break;
    }
}

// --- life ----------------------------------------------------------------------------------

int InGameTutorial::startOrder() const
{
    return repairsFirst;
}

void InGameTutorial::onCreate()
{
    BaseSingleton::onCreate();
    for (QQuickItem* item :
         {darkBackground, merlin, pointer, static_cast<QQuickItem*>(overlayButton), tapHint, holdHint,
          skillRow, highlight, fade, runesDarkBackgrounds, heroRaycastMask, rankUpAreaMask, heroTwoStars,
          perksMask, heroSwapMask, showcaseMask})
        item->setVisible(false);
    engine::Node::setActive(namePopup, false);
    connect(overlayButton, &engine::Pressable::clicked, this, [this] { OnButtonClick(); });
    connect(worldMap, &QQuickItem::visibleChanged, this, [this] { worldMapClosed(); });
    Main::onReadyToStart.connect(lifetime(), [this] { reopenEclipseReward(); });
    // What the hand points at, by the name of the nearest named control; empty while it shows nothing.
    StateProbe::add(lifetime(), "tutorialPointer", [this] {
        QQuickItem* named = pointer->isVisible() ? pointedAt_.data() : nullptr;
        while (named && named->objectName().isEmpty())
            named = named->parentItem();
        return StateProbe::Value(named ? named->objectName().toStdString() : std::string());
    });
    // Where the guide stands ("left", "right", "left-low", "right-low" or "top"); empty while he
    // is out of sight.
    StateProbe::add(lifetime(), "tutorialGuide", [this] { return StateProbe::Value(guidePlace()); });
}

void InGameTutorial::onStart()
{
    // Neither flag is saved: a start finds them as the stage sets them.
    initialTutorial = false;
    rankUpHeroTutorial = false;
    const int s = stage();
    if (s >= tutorial::openingBattle && s <= lastSetUpStage) setUpOpening();
    repairSavedStage();
    resumeFinalHint();
}

// The last words are not repaired away: after a relaunch Merlin says again what he was saying.
void InGameTutorial::resumeFinalHint()
{
    const int s = stage();
    if (s != TutorialStep::FinalHintFirst && s != TutorialStep::FinalHintLast) return;
    DisableUI();
    ShowMerlin(true, 0, false, true);
    ShowHint(s);
}

void InGameTutorial::onDestroy()
{
    initialTutorial = false;
    rankUpHeroTutorial = false;
    BaseSingleton::onDestroy();
}

void InGameTutorial::repairSavedStage()
{
    const auto repair = tutorial::startRepair(stage(), Globals::maxStage(), tutorialChestsWaiting());
    if (!repair) return;
    setStage(repair->stage);
    if (repair->battleStage) Globals::setStage(*repair->battleStage);
}

void InGameTutorial::onUpdate()
{
    if (stage() == tutorial::finished) return;
    if (showTermsPopup) {
        keepTermsClear();
        return;
    }
    fadeStep();
    holdChestOpen();
    if (ignoreTaps || answeringPopup() || chestOverLesson()) return;
    if (touchDownThisFrame()) routeTouchDown();
    routeHeldAndReleased();
}

// The exit question and the no-connection notice hear touches under a lesson; an answer to them
// is no step of it.
bool InGameTutorial::answeringPopup() const
{
    if (!popupScript) return false;
    const QQuickItem* exit = popupScript->exitPopupItem();
    const QQuickItem* offline = popupScript->noConnectionItem();
    return (exit && exit->isVisible()) || (offline && offline->isVisible());
}

// A chest opened before the lesson began lies over it: the taps that turn its cards and take its
// loot are no steps of the lesson. The chest and journeys lessons open chests of their own.
bool InGameTutorial::chestOverLesson() const
{
    const int s = stage();
    if ((s >= tutorial::chestsLesson && s < tutorial::heroLesson) || s == TutorialStep::JourneyCollected)
        return false;
    return openChestWindow && openChestWindow->node()->isVisible();
}

void InGameTutorial::routeTouchDown()
{
    // Each lesson acts on its own stages only, in the order they come in the game.
    openingTap();
    chestTap();
    journeysTap();
    runesTap();
    rankUpTap();
    eclipseTap();
    perksTap();
    itemsTap();
    worldMapTap();
    finalHintStep();
}

void InGameTutorial::onLateUpdate()
{
    placeGuide();
    placePointer();
    placeHighlight();
    placeMarks();
    keepHintClearOfHand();
}

// On a taller screen a centred popup meets a speech placed from the bottom: the speech moves above
// the control the hand points at, or below the hand where there is no room above.
void InGameTutorial::keepHintClearOfHand()
{
    if (hintPointsUp_ || !hintPopup->node()->isVisible()) return;
    QPointF at = hintAt_;
    QQuickItem* layer = hintPopup->node()->parentItem();
    const QRectF bubble(layer->width() / 2 + at.x() - hintSize_.width() / 2,
                        at.y() - hintArrow - hintSize_.height(), hintSize_.width(),
                        hintSize_.height() + hintArrow);
    // What the speech must not lie over: the hand with what it points at, and a figure or place
    // lit up, once the speech would hide a fair part of it.
    QRectF taken;
    QRectF pointed;
    if (pointer->isVisible() && pointedAt_) {
        const QRectF target = pointedAt_->mapRectToItem(layer, pointedAt_->boundingRect());
        const QPointF tip = pointer->mapToItem(layer, QPointF(0, 0));
        // The hand hangs below its fingertip, or above it where it points down at the bar.
        const bool fromAbove = pointer->property("fromAbove").toBool();
        const QRectF hand(tip.x() - handSize.width() / 2, fromAbove ? tip.y() - handSize.height() : tip.y(),
                          handSize.width(), handSize.height());
        pointed = hand.united(target);
        if (bubble.intersects(hand) || bubble.intersects(target)) taken = pointed;
    }
    // What the step speaks of, wherever the speech goes.
    QRectF spoken;
    for (const QString& name : spokenOf_)
        if (QQuickItem* item = findInScene(name, true)) {
            // A row takes its size only as it is laid out.
            if (item->width() <= 0 || item->height() <= 0)
                layOut(item);
            else
                item->ensurePolished();
            spoken |= boundsIn(item, layer);
        }
    if (bubble.intersects(spoken)) taken |= spoken;
    if (highlight->isVisible() && highlighted_) {
        const QRectF lit = highlight->mapRectToItem(layer, highlight->boundingRect());
        const QRectF hidden = bubble.intersected(lit);
        if (hidden.width() * hidden.height() > lit.width() * lit.height() * speechOverLit) taken |= lit;
    }
    if (!taken.isEmpty()) {
        taken |= spoken;
        const double tall = hintArrow + hintSize_.height();
        auto moveOff = [&](const QRectF& off) {
            // Above, with room to spare or, short of that, with what room there is.
            if (off.top() - hintMargin - tall >= hintTopLimit)
                at.setY(off.top() - hintMargin);
            else if (off.top() - tall >= hintTopLimit)
                at.setY(hintTopLimit + tall);
            else
                // Below, no lower than the screen's foot: a speech cut off there would say nothing.
                at.setY(std::min(off.bottom() + hintMargin + tall,
                                 layer->height() - engine::Display::instance().safeBottom() - hintMargin));
        };
        moveOff(taken);
        // Moved off what it keeps off, the speech never lands on the hand instead.
        if (!pointed.isEmpty() && bubble.translated(0, at.y() - hintAt_.y()).intersects(pointed))
            moveOff(taken | pointed);
        // Moved off one place of the world map, it keeps off the name plate of the next one too.
        for (const QRectF& sign : areaSigns(layer))
            if (bubble.translated(0, at.y() - hintAt_.y()).intersects(sign)) {
                moveOff(taken | sign);
                break;
            }
    }
    if (at != shownHintAt_) {
        shownHintAt_ = at;
        hintPopup->SetPosition(at);
    }
}

// --- the guide -----------------------------------------------------------------------------

std::string InGameTutorial::guidePlace() const
{
    if (!merlin->isVisible() || !guidePlaced_) return {};
    if (standingAt_ == merlinPosTop) return "top";
    const std::string side = standingLeft_ ? "left" : "right";
    const bool low = standingAt_ == merlinPosLeftBottom || standingAt_ == merlinPosRightBottom;
    return low ? side + "-low" : side;
}

QQuickItem* InGameTutorial::anchorFor(bool isLeft, bool bottom) const
{
    if (isLeft) return bottom ? merlinPosLeftBottom : merlinPosLeft;
    return bottom ? merlinPosRightBottom : merlinPosRight;
}

void InGameTutorial::ShowMerlin(bool isLeft, int number, bool, bool bottom)
{
    if (number < 0 || number >= merlinTemplates) {
        engine::Log::error(fmt::format("Number can't be more than {}", merlinTemplates - 1));
        return;
    }
    merlinIsLeft_ = isLeft;
    guideBottom_ = bottom;
    guideAnchor_ = anchorFor(isLeft, bottom);
    merlin->setProperty("pose", number);
    merlin->setProperty("facingLeft", !isLeft);
    merlin->setVisible(true);
    merlinShown_ = true;
    slide_ = 0;
    guidePlaced_ = false;
    crossing_ = false;
    placeGuide();
    // The opening battle's talk with Arthur leaves the battlefield in plain sight.
    const int s = stage();
    if (s < TutorialStep::ArthurSpeaks || s > TutorialStep::ArthurAndMerlin) darkBackground->setVisible(true);
}

void InGameTutorial::HideMerlin()
{
    merlin->setVisible(false);
    merlinShown_ = false;
    darkBackground->setVisible(false);
}

bool InGameTutorial::overlayShown() const
{
    return darkBackground->isVisible();
}

void InGameTutorial::setOverlayShown(bool shown)
{
    darkBackground->setVisible(shown);
}

// How much the guide, standing at the anchor, would be in the way: 2 when he hides the control the
// hand points at or the figure lit up, 1 more when much of him stands under his own words.
InGameTutorial::KeptClear InGameTutorial::guideKeepsClearOf() const
{
    KeptClear kept;
    std::vector<QRectF>& clear = kept.areas;
    QQuickItem* layer = merlin->parentItem();
    for (const QStringList* names : {&spokenOf_, &keptInSight_})
        for (const QString& name : *names)
            if (QQuickItem* item = findInScene(name, true)) {
                // A grid or a row filled since it was last drawn takes its new size first.
                item->ensurePolished();
                // Each thing a row or a grid holds is kept in sight by itself: to cover one of
                // them is to hide it, however many there are.
                if (item->inherits("QQuickBasePositioner")) {
                    for (QQuickItem* child : item->childItems())
                        if (child->isVisible() && child->width() > 0 && child->height() > 0)
                            clear.push_back(boundsIn(child, layer));
                } else {
                    clear.push_back(boundsIn(item, layer));
                    if (names == &keptInSight_) kept.inSight.push_back(clear.back());
                }
            }
    for (const QRectF& sign : areaSigns(layer))
        clear.push_back(sign);
    return kept;
}

std::vector<QRectF> InGameTutorial::areaSigns(QQuickItem* layer) const
{
    std::vector<QRectF> found;
    if (!worldMap || !worldMap->isVisible()) return found;
    std::function<void(QQuickItem*)> signs = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        if (item->objectName() == QLatin1String("AreaSign")) found.push_back(boundsIn(item, layer));
        for (QQuickItem* child : item->childItems())
            signs(child);
    };
    signs(worldMap);
    return found;
}

int InGameTutorial::guideInTheWay(QQuickItem* anchor, bool left, const KeptClear& keepClear) const
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!anchor || !figure) return 0;
    QQuickItem* layer = merlin->parentItem();
    // His figure as it stands on the anchor's point, facing the middle as he does there, less the
    // shadow and the staff's reach.
    QRectF rest = figure->restBounds();
    if (figure->flipped() == left) rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
    QRectF body = rest.translated(anchor->mapToItem(layer, QPointF(0, 0)));
    body.adjust(body.width() * guideSlack, body.height() * guideSlack, -body.width() * guideSlack, 0);
    int cost = 0;
    // The control the hand points at, or what the step keeps in sight, is hidden once its middle
    // is, or a good part of it under his staff and sleeves.
    const QRectF standing = rest.translated(anchor->mapToItem(layer, QPointF(0, 0)));
    auto hides = [&](const QRectF& control) {
        const QRectF under = control.intersected(standing);
        return body.contains(control.center()) ||
               under.width() * under.height() > control.width() * control.height() * targetUnderGuide;
    };
    if (pointer->isVisible() && pointedAt_ && hides(boundsIn(pointedAt_, layer))) cost += 2;
    if (std::any_of(keepClear.inSight.begin(), keepClear.inSight.end(), hides)) cost += 2;
    // A figure lit up, or what the step keeps in sight, is hidden once a good part of it is, his hat
    // included.
    const QRectF figureArea(body.left(), body.top() - body.height() * guideSlack / (1 - guideSlack),
                            body.width(), body.height() / (1 - guideSlack));
    if (highlight->isVisible() && highlighted_) {
        const QRectF lit = highlight->mapRectToItem(layer, highlight->boundingRect());
        const QRectF hidden = figureArea.intersected(lit);
        if (hidden.width() * hidden.height() > lit.width() * lit.height() * guideOverFigure) cost += 2;
    }
    for (const QRectF& kept : keepClear.areas) {
        const QRectF hidden = figureArea.intersected(kept);
        if (hidden.width() * hidden.height() > kept.width() * kept.height() * guideOverFigure) {
            cost += 2;
            break;
        }
    }
    if (QQuickItem* speechLayer = hintPopup->node()->parentItem(); hintPopup->node()->isVisible()) {
        const double top =
            hintPointsUp_ ? shownHintAt_.y() : shownHintAt_.y() - hintArrow - hintSize_.height();
        const QRectF speech(speechLayer->width() / 2 + shownHintAt_.x() - hintSize_.width() / 2, top,
                            hintSize_.width(), hintSize_.height() + hintArrow);
        const QRectF covered = body.intersected(speechLayer->mapRectToItem(layer, speech));
        if (covered.width() * covered.height() > body.width() * body.height() * speechOverGuide) cost += 1;
    }
    return cost;
}

void InGameTutorial::placeGuide()
{
    if (!merlinShown_ || !guideAnchor_) return;
    // Where he stands would hide what the step shows, or his words would hide him: he steps across,
    // or up or down, to the first place that is least in the way.
    bool left = merlinIsLeft_;
    QQuickItem* anchor = guideAnchor_;
    const KeptClear keepClear = guideKeepsClearOf();
    int least = guideInTheWay(anchor, left, keepClear);
    if (least > 0) {
        // Off what the step shows he crosses over; from under his words he steps up or down first.
        const bool l = merlinIsLeft_;
        const bool b = guideBottom_;
        using Place = std::pair<bool, bool>;
        const std::array<Place, 3> others = least >= 2 ? std::array<Place, 3>{{{!l, b}, {l, !b}, {!l, !b}}}
                                                       : std::array<Place, 3>{{{l, !b}, {!l, !b}, {!l, b}}};
        for (const auto& [side, bottom] : others)
            if (QQuickItem* other = anchorFor(side, bottom); other) {
                if (const int cost = guideInTheWay(other, side, keepClear); cost < least) {
                    least = cost;
                    left = side;
                    anchor = other;
                }
            }
    }
    // Every place on the ground hides what the step shows: he stands on top at the left, over a
    // screen's first row and clear of its close at the right, where that is clear altogether, or
    // else steps out of sight until a place comes free.
    if (least >= 2 && merlinPosTop && guideInTheWay(merlinPosTop, true, keepClear) == 0) {
        least = 0;
        left = true;
        anchor = merlinPosTop;
    }
    if (least >= 2) {
        if (merlin->isVisible()) merlin->setVisible(false);
        // He comes back as he came first, sliding in beside his place.
        guidePlaced_ = false;
        slide_ = 0;
        return;
    }
    if (!merlin->isVisible()) merlin->setVisible(true);
    if (merlin->property("facingLeft").toBool() != !left) merlin->setProperty("facingLeft", !left);
    // Once he stands, a change of place is a walk across from where he is, not a jump.
    if (!guidePlaced_ || anchor != standingAt_) {
        if (guidePlaced_) {
            crossFrom_ = merlin->position();
            crossing_ = true;
            slide_ = 0;
        }
        guidePlaced_ = true;
        standingAt_ = anchor;
        standingLeft_ = left;
        showBubbleFrame();
    }
    const double rate = crossing_ ? crossRate : slideRate;
    slide_ = std::min(1.0, slide_ + engine::Loop::instance().deltaTime() * rate);
    const QPointF at = anchor->mapToItem(merlin->parentItem(), QPointF(0, 0));
    if (crossing_) {
        const double eased = slide_ * slide_ * (3 - 2 * slide_);
        merlin->setPosition(crossFrom_ + (at - crossFrom_) * eased);
        if (slide_ >= 1) crossing_ = false;
        return;
    }
    const double away = (1 - slide_) * slideDistance * (left ? -1 : 1);
    merlin->setPosition({at.x() + away, at.y()});
}

// The bubble's corner marks the side its speaker stands on: when Merlin has stepped across, his
// words point at him there.
void InGameTutorial::showBubbleFrame()
{
    const bool merlinSpeaks =
        shownBanner_ == HintBannerType::MerlinPurple || shownBanner_ == HintBannerType::MerlinRed;
    const bool across = merlinShown_ && guidePlaced_ && standingLeft_ != merlinIsLeft_ && merlinSpeaks;
    hintBubble->ShowHint(across ? mirroredCorner(shownCorner_) : shownCorner_, shownBanner_);
}

// --- hints ---------------------------------------------------------------------------------

void InGameTutorial::ShowHint(int number, bool withDelay)
{
    const auto hint = HintPositions::game().GetHintPosition(number);
    if (!hint) return;
    const QString description = HintPositions::descriptionFor(
        engine::Localizer::instance().tr(hint->description), QString::fromStdString(playerName()));
    const QQuickItem* layer = hintPopup->node()->parentItem();
    QPointF position = hint->position;
    // A negative height counts from the bottom, so a hint near the bar sits right on any screen.
    if (position.y() < 0 && layer) position.setY(layer->height() + position.y());
    engine::Node::setActive(hintPopup->node(), true);
    hintPopup->Show(position, hint->size, hint->pointerOnTop(), hint->title, description, 0,
                    hint->textAlignment);
    hintAt_ = position;
    shownHintAt_ = position;
    spokenOf_.clear();
    keptInSight_.clear();
    hintSize_ = hint->size;
    hintPointsUp_ = hint->pointerOnTop();
    shownCorner_ = hint->hintType;
    shownBanner_ = hint->hintBannerType;
    showBubbleFrame();
    if (withDelay) {
        ignoreTaps = true;
        stop(hintDelay);
        after(
            hintTouchDelay, [this] { ignoreTaps = false; }, hintDelay);
    }
}

void InGameTutorial::ShowHint()
{
    engine::Node::setActive(hintPopup->node(), true);
}

void InGameTutorial::HideHint()
{
    engine::Node::setActive(hintPopup->node(), false);
}

// --- the interface -------------------------------------------------------------------------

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
    if (target) layOut(target);
    highlighted_ = target;
    highlight->setVisible(target != nullptr);
    placeHighlight();
}

void InGameTutorial::placeHighlight()
{
    if (!highlighted_) {
        if (highlight->isVisible()) highlight->setVisible(false);
        return;
    }
    QQuickItem* layer = highlight->parentItem();
    QRectF target = qobject_cast<engine::Rig*>(highlighted_.data())
                        ? highlighted_->mapRectToItem(layer, highlighted_->boundingRect())
                        : boundsIn(highlighted_, layer);
    // A fighter's node is a point at its feet: the ring takes the figure standing on it.
    if (target.isEmpty())
        target = QRectF(target.center().x() - figureWidth / 2, target.center().y() - figureHeight,
                        figureWidth, figureHeight);
    highlight->setPosition(target.topLeft());
    highlight->setSize(target.size());
}

void InGameTutorial::SpeakOf(QStringList names)
{
    spokenOf_ = std::move(names);
}

void InGameTutorial::KeepInSight(QStringList names)
{
    keptInSight_ = std::move(names);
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

void InGameTutorial::placeMarks()
{
    for (Marked& m : marked_) {
        if (!m.item) continue;
        QQuickItem* layer = m.item->parentItem();
        QRectF around;
        // Looked for anew each frame: the screens make their controls anew as they change.
        // In the layer's terms, which a mask fills and a marker stands in.
        for (const QString& name : m.around)
            if (QQuickItem* control = findInScene(name, true)) around |= boundsIn(control, layer);
        for (const QPointer<QQuickItem>& control : m.items)
            if (control) around |= boundsIn(control, layer);
        // Nothing to lie round: a mask over the whole screen would leave the player no way on.
        if (around.isEmpty()) around = m.item->boundingRect();
        if (m.item->property("around").toRectF() != around) m.item->setProperty("around", around);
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
    const double most = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
    scroller->setProperty("contentY", std::clamp(at.y() - scroller->height() * share, 0.0, most));
}

// --- idle watches --------------------------------------------------------------------------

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
    pointer->setPosition(target.center());
    // A control at the foot of the screen, such as a tab of the bar, is pointed at from above: the
    // hand hanging below it would be off the screen.
    const bool fromAbove = target.center().y() + handSize.height() > layer->height();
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

// --- timing --------------------------------------------------------------------------------

void InGameTutorial::ActionAfterDelay(double seconds, std::function<void()> action)
{
    callback_ = std::move(action);
    // Every wait runs the newest action when it ends, as one held action would.
    after(seconds, [this] {
        if (callback_) callback_();
    });
}

// --- rewards -------------------------------------------------------------------------------

void InGameTutorial::ShowStageCompleteBanner()
{
    static const auto prefab = ObjectTemplate::find(rewardPopupTemplate);
    if (!prefab) {
        engine::Log::error(fmt::format("no template {}", rewardPopupTemplate));
        return;
    }
    DestroyRewardPopup();
    tutorialProgressPopup = prefab->instantiate(popupHost);
}

void InGameTutorial::DestroyRewardPopup()
{
    if (tutorialProgressPopup) engine::Loop::instance().destroyLater(tutorialProgressPopup.data());
    tutorialProgressPopup = nullptr;
}

void InGameTutorial::OnButtonClick(int)
{
    openingButton();
    chestButton();
    heroButton();
    journeysButton();
    runesButton();
    rankUpButton();
    eclipseButton();
    perksButton();
}

// --- the player's name ---------------------------------------------------------------------

std::string InGameTutorial::playerName()
{
    return SavingSystem::LoadString(playerNameKey, defaultPlayerName);
}

void InGameTutorial::setPlayerName(const std::string& name)
{
    SavingSystem::SaveString(playerNameKey, name);
    Globals::userProperties().baseUserProperties.player_name = name;
}

#include "moc_InGameTutorial.cpp"
