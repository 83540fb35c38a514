// The tutorial director's guide and his speech: where Merlin stands, sliding in beside his place
// and crossing to another where he would hide what a step shows, and where his speech lies, off
// the hand and what the step speaks of.

#include "InGameTutorial.h"

#include "Display.h"
#include "HintBubble.h"
#include "HintPositions.h"
#include "Localizer.h"
#include "Log.h"
#include "Loop.h"
#include "MiniExplanationPopup.h"
#include "Node.h"
#include "Rig.h"
#include "ScreenHost.h"
#include "TutorialLayout.h"
#include "TutorialSteps.h"

#include <QtGui/QColor>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

using namespace tutorialLayout;
using lesson::stage;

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
// The heights he stands at, as shares of his full one, tried tallest first where no place leaves
// room for all of him: below the least he would read as a stranger standing over the screen.
constexpr std::array<double, 5> statures{1, 0.85, 0.75, 0.65, 0.6};
// Where the step needs all the screen above the bar, he may stand smaller still on the bar's
// corner, beside its tabs and below them all, rather than leave the screen.
constexpr std::array<double, 5> barStatures{0.55, 0.5, 0.45, 0.4, 0.35};
// On the bar he keeps this far from the screen's edge, and his shadow reaches this far below his
// feet at his full height (the bar's stance keeps it clear of the gesture bar).
constexpr double barEdgeMargin = 6;
constexpr double shadowReach = 28;
// The share of the control the hand points at that his whole figure may cover, and of the hand.
constexpr double targetUnderGuide = 0.3;
constexpr double handUnderGuide = 0.1;
// His head, hat and face, is this share of his figure's height from the top and of its width
// round his feet, of which his words may cover this much.
constexpr double headShare = 0.4;
constexpr double speechOverHead = 0.15;
constexpr double hintMargin = 16;
// The least height of a speech, for a line or two under its speaker's banner.
constexpr double speechLeast = 96;
constexpr double hintTopLimit = 200;
// The share of a figure or place lit up that the speech may cover before it moves off it.
constexpr double speechOverLit = 0.1;
// Where no place is free, how much more the hand and its control weigh than what the step speaks of,
// and what it keeps in sight or lights up; and the steps in which the heights are tried.
constexpr double handWeight = 100;
constexpr double keptWeight = 10;
// A place's name plate is small beside the land it names, which the step speaks of: it weighs more.
constexpr double signWeight = 50;
// On a short screen no place may be clear of both a land lit and the name plate of the land above,
// which stands low over its edge: there a plate is kept clear whatever the speech hides instead,
// but for the hand, which still weighs most.
constexpr double lowSignWeight = 1000;
constexpr double shortMapHandWeight = 100 * lowSignWeight;
constexpr double scanStep = 8;
constexpr const char* hintDelay = "HintDelay";
// How far a speech's arrow, turned up, keeps from the bubble's left edge, where the speaker's banner
// stands, and from its right edge.
constexpr double arrowClearOfBanner = 200;
constexpr double arrowClearOfEdge = 50;
// Where none of his places is clear, he looks for room of his own on spots this far apart, taken
// again this many frames on, while the screen settles or where it leaves him none.
constexpr double freeStep = 16;
constexpr std::uint64_t freeLookAgain = 15;
// A picture or control this large, as a share of the screen, is a backdrop or a panel he may stand
// on, and one drawn opaque hides what lies under it; what is all but transparent is not in his way.
constexpr double panelShare = 0.2;
constexpr double unseen = 0.05;

// Whether the world map is shown on a screen too short for a land with the next one's sign above
// it, as the map itself tells.
bool shortMapShown(const QQuickItem* worldMap)
{
    return worldMap && worldMap->isVisible() && worldMap->property("compact").toBool();
}

// Calls `visit` on the item and on everything shown under it, the hidden left out with theirs.
void eachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        eachShown(child, visit);
}

// What is drawn of the item in the layer's terms: a row scrolled out of its list lies outside
// its clip, wherever its rectangle reaches.
QRectF shownPart(QQuickItem* item, QQuickItem* layer)
{
    QRectF shown = item->mapRectToItem(layer, item->boundingRect());
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip()) shown &= up->mapRectToItem(layer, up->boundingRect());
    return shown;
}

// The part of a text's box that its words fill, as its alignment lays them: a centred line in a
// wide box leaves the box's sides free.
QRectF wordsIn(QQuickItem* text)
{
    const double w = std::min(text->width(), text->property("contentWidth").toDouble());
    const double h = std::min(text->height(), text->property("contentHeight").toDouble());
    const int across = text->property("effectiveHorizontalAlignment").toInt();
    const int down = text->property("verticalAlignment").toInt();
    const double x = across & Qt::AlignRight     ? text->width() - w
                     : across & Qt::AlignHCenter ? (text->width() - w) / 2
                                                 : 0;
    const double y = down & Qt::AlignBottom    ? text->height() - h
                     : down & Qt::AlignVCenter ? (text->height() - h) / 2
                                               : 0;
    return {x, y, w, h};
}

// What of the item's own rectangle is drawn, in the layer's terms, its lists' clips cutting it.
QRectF drawnIn(QQuickItem* item, const QRectF& own, QQuickItem* layer)
{
    QRectF shown = item->mapRectToItem(layer, own);
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip()) shown &= up->mapRectToItem(layer, up->boundingRect());
    return shown;
}

// What of each rectangle stays in sight once an opaque panel is drawn over it: none where the
// panel covers all of it, the strip beside the panel where it covers it but for one side (a row
// of a list behind a popup that reaches a pixel past the popup's edge).
void hideUnder(std::vector<QRectF>& shown, const QRectF& panel)
{
    std::erase_if(shown, [&](const QRectF& r) { return panel.contains(r); });
    for (QRectF& r : shown) {
        if (!r.intersects(panel)) continue;
        const bool across = panel.left() <= r.left() && panel.right() >= r.right();
        const bool down = panel.top() <= r.top() && panel.bottom() >= r.bottom();
        if (across && panel.top() <= r.top())
            r.setTop(panel.bottom());
        else if (across && panel.bottom() >= r.bottom())
            r.setBottom(panel.top());
        else if (down && panel.left() <= r.left())
            r.setLeft(panel.right());
        else if (down && panel.right() >= r.right())
            r.setRight(panel.left());
    }
}

bool isPicture(const QQuickItem* item)
{
    return QByteArray(item->metaObject()->className()).startsWith("Picture");
}

} // namespace

// On a taller screen a centred popup meets a speech placed from the bottom: the speech moves above
// the control the hand points at, or below the hand where there is no room above. On a short
// screen, where neither is free and it would hide the hand, it takes the place where it hides least.
void InGameTutorial::keepHintClearOfHand()
{
    if (!hintPopup->node()->isVisible()) return;
    QQuickItem* layer = hintPopup->node()->parentItem();
    // A window resized while the speech is up puts it where the hint would on the new screen.
    QPointF at = hintPlace(layer);
    if (hintPointsUp_) {
        if (at != shownHintAt_) {
            shownHintAt_ = at;
            hintPopup->SetPosition(at);
        }
        return;
    }
    const double tall = hintArrow + hintSize_.height();
    const double highest = engine::Display::instance().safeTop() + MiniExplanationPopup::bannerRoom;
    // No lower than the screen's foot: a speech cut off there would say nothing.
    const double lowest = layer->height() - engine::Display::instance().safeBottom() - hintMargin;
    // The speech with its arrow, pointing at a spot this high, as the bubble draws it: a spot too
    // near the top brings it down.
    auto speechAt = [&](double y) {
        return QRectF(layer->width() / 2 + at.x() - hintSize_.width() / 2, std::max(y - tall, highest),
                      hintSize_.width(), tall);
    };
    const QRectF bubble = speechAt(at.y());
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
    std::vector<QRectF> spokenParts;
    for (const QString& name : spokenOf_)
        if (QQuickItem* item = findInScene(name, true)) {
            // A row takes its size only as it is laid out.
            if (item->width() <= 0 || item->height() <= 0)
                layOut(item);
            else
                item->ensurePolished();
            spokenParts.push_back(boundsIn(item, layer));
            spoken |= spokenParts.back();
        }
    if (bubble.intersects(spoken)) taken |= spoken;
    QRectF lit;
    if (highlight->isVisible() && highlighted_) {
        lit = highlight->mapRectToItem(layer, highlight->boundingRect());
        const QRectF hidden = bubble.intersected(lit);
        if (hidden.width() * hidden.height() > lit.width() * lit.height() * speechOverLit) taken |= lit;
    }
    std::vector<QRectF> signs = areaSigns(layer);
    // On a screen taller than the design's, where a speech placed from the bottom stands low on the
    // map, over the land below the one it speaks of, it keeps off a locked building's lock as off a
    // name plate.
    if (layer->height() > engine::ScreenHost::designHeight && !shortMapShown(worldMap))
        for (const QRectF& plot : lockedBuildings(layer))
            signs.push_back(plot);
    if (!taken.isEmpty()) {
        taken |= spoken;
        auto moveOff = [&](const QRectF& off) {
            // Above, with room to spare or, short of that, with what room there is.
            if (off.top() - hintMargin - tall >= hintTopLimit)
                at.setY(off.top() - hintMargin);
            else if (off.top() - tall >= hintTopLimit)
                at.setY(hintTopLimit + tall);
            else
                at.setY(std::min(off.bottom() + hintMargin + tall, lowest));
        };
        moveOff(taken);
        // Moved off what it keeps off, the speech never lands on the hand instead.
        if (!pointed.isEmpty() && speechAt(at.y()).intersects(pointed)) moveOff(taken | pointed);
        // Moved off one place of the world map, it keeps off the name plate of the next one too.
        for (const QRectF& sign : signs)
            if (speechAt(at.y()).intersects(sign)) {
                moveOff(taken | sign);
                break;
            }
    }
    // Where it still hides the hand, what the step keeps in sight or lights up, or a place's name
    // plate on the world map, every height from the top to the foot is weighed: the hand and its
    // control count most, then the name plates, then what is kept in sight, kept off or lit, then what the
    // step speaks of. Of equal places the nearest to the chosen one is taken (on the short map the
    // highest, below).
    const bool shortMap = shortMapShown(worldMap);
    std::vector<QRectF> kept;
    for (const QStringList* names : {&keptInSight_, &speechKeepsOff_})
        for (const QString& name : *names)
            if (QQuickItem* item = findInScene(name, true)) kept.push_back(boundsIn(item, layer));
    if (!lit.isEmpty()) kept.push_back(lit);
    // On the world map its title stays in sight: a speech pushed up off a land lit below stops
    // under it, or keeps to the land.
    if (worldMap && worldMap->isVisible())
        if (QQuickItem* title = findInScene(QStringLiteral("WorldMapTitle"), true))
            kept.push_back(boundsIn(title, layer));
    auto hidden = [&](double y, bool spokenToo) {
        const QRectF speech = speechAt(y);
        auto under = [&](const QRectF& area) {
            const QRectF part = speech.intersected(area);
            return part.width() * part.height();
        };
        double weight = (shortMap ? shortMapHandWeight : handWeight) * under(pointed);
        for (const QRectF& area : kept)
            weight += keptWeight * under(area);
        for (const QRectF& area : signs)
            weight += (shortMap ? lowSignWeight : signWeight) * under(area);
        if (!spokenToo) return weight;
        for (const QRectF& area : spokenParts)
            weight += under(area);
        return weight;
    };
    // On the short map's lands, of equal places the highest is taken: the land's far end, clear of
    // its foot, where its name, its landmark and the road's first stage stand.
    if (hidden(at.y(), false) > 0) {
        const double chosen = at.y();
        double least = hidden(chosen, true);
        auto nearer = [&](double y) {
            return shortMap ? y < at.y() : std::abs(y - chosen) < std::abs(at.y() - chosen);
        };
        for (double y = highest + tall; y <= lowest; y += scanStep)
            if (const double weight = hidden(y, true); weight < least || (weight == least && nearer(y))) {
                least = weight;
                at.setY(y);
            }
    }
    // Standing below what it speaks of, the speech points up at it rather than at what lies under it.
    const QRectF shown = speechAt(at.y());
    const QRectF subject = !pointed.isEmpty() ? pointed : !lit.isEmpty() ? lit : spoken;
    const bool pointsUp = !subject.isEmpty() && shown.top() >= subject.center().y();
    if (at != shownHintAt_ || pointsUp != hintTurnedUp_) {
        shownHintAt_ = at;
        hintTurnedUp_ = pointsUp;
        // Turned up, the arrow's tip stands where the top of the speech with its arrow would.
        hintPopup->SetPointerOnTop(pointsUp);
        hintPopup->SetPosition(pointsUp ? QPointF(at.x(), shown.top()) : at);
        // Its arrow then leans towards what it speaks of, clear of the speaker's banner at the left.
        if (pointsUp) {
            const double middle = hintPopup->bubbleX();
            const double towards = subject.center().x() - layer->width() / 2 - middle;
            const double half = hintSize_.width() / 2;
            hintPopup->SetArrowOffset(
                std::clamp(towards, -half + arrowClearOfBanner, half - arrowClearOfEdge));
        }
    }
}

std::string InGameTutorial::guidePlace() const
{
    if (!merlin->isVisible() || !guidePlaced_) return {};
    if (standingAt_ == merlinPosTop) return "top";
    const std::string side = standingLeft_ ? "left" : "right";
    if (onBar(standingAt_)) return side + "-bar";
    if (standingAt_ == merlinPosFree) return side + "-free";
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
    statureCap_ = 1;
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

// How much the guide, standing at the anchor, would be in the way: 2 when he hides the hand, the
// control it points at or the figure lit up, 1 more when his head or much of him stands under his
// own words.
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
    for (const QRectF& plot : landmarks(layer))
        clear.push_back(plot);
    for (const QString& name : guideKeepsOff_)
        if (QQuickItem* item = findInScene(name, true))
            if (const QRectF shown = shownPart(item, layer); !shown.isEmpty()) kept.wholly.push_back(shown);
    return kept;
}

std::vector<QRectF> InGameTutorial::areaSigns(QQuickItem* layer) const
{
    std::vector<QRectF> found;
    if (!worldMap || !worldMap->isVisible()) return found;
    eachShown(worldMap, [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("AreaSign")) found.push_back(boundsIn(item, layer));
    });
    return found;
}

bool InGameTutorial::onLand(const QPointF& feet, QQuickItem* layer) const
{
    if (!worldMap || !worldMap->isVisible()) return true;
    bool found = false;
    eachShown(worldMap, [&](QQuickItem* item) {
        if (!found && item->objectName().startsWith(QLatin1String("MapArea")))
            found = boundsIn(item, layer).contains(feet);
    });
    return found;
}

std::vector<QRectF> InGameTutorial::landmarks(QQuickItem* layer) const
{
    std::vector<QRectF> found;
    if (!worldMap || !worldMap->isVisible()) return found;
    eachShown(worldMap, [&](QQuickItem* item) {
        const QString name = item->objectName();
        const bool face = name.startsWith(QLatin1String("Building")) && item->parentItem() &&
                          item->parentItem()->objectName().startsWith(QLatin1String("MapBuilding"));
        if (face || name == QLatin1String("Landmark")) found.push_back(shownPart(item, layer));
    });
    std::erase_if(found, [](const QRectF& r) { return r.isEmpty(); });
    return found;
}

std::vector<QRectF> InGameTutorial::lockedBuildings(QQuickItem* layer) const
{
    std::vector<QRectF> found;
    if (!worldMap || !worldMap->isVisible()) return found;
    eachShown(worldMap, [&](QQuickItem* item) {
        if (item->objectName().startsWith(QLatin1String("MapBuilding")) && item->property("locked").toBool())
            for (QQuickItem* face : item->childItems())
                if (face->objectName().startsWith(QLatin1String("Building")))
                    found.push_back(boundsIn(face, layer));
    });
    return found;
}

int InGameTutorial::guideInTheWay(QQuickItem* anchor, bool left, const KeptClear& keepClear, double stature,
                                  bool staffOverRims) const
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!anchor || !figure) return 0;
    QQuickItem* layer = merlin->parentItem();
    // His figure as it stands on the anchor's point, facing the middle as he does there, less the
    // shadow and the staff's reach, at the height he stands at.
    QRectF rest = figure->restBounds();
    if (figure->flipped() == left) rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
    rest = QRectF(rest.topLeft() * stature, rest.size() * stature);
    const QPointF feet = guideFeet(anchor, left, stature);
    QRectF body = rest.translated(feet);
    body.adjust(body.width() * guideSlack, body.height() * guideSlack, -body.width() * guideSlack, 0);
    int cost = 0;
    // The control the hand points at, or what the step keeps in sight, is hidden once its middle
    // is, or a good part of it under his staff and sleeves.
    const QRectF standing = rest.translated(feet);
    auto hides = [&](const QRectF& control) {
        const QRectF under = control.intersected(standing);
        return body.contains(control.center()) ||
               under.width() * under.height() > control.width() * control.height() * targetUnderGuide;
    };
    if (pointer->isVisible() && pointedAt_ && hides(boundsIn(pointedAt_, layer))) cost += 2;
    // On the world map he stands on a land, not on the sea below the first.
    if (!onLand(feet, layer)) cost += 2;
    // Nor does he stand over the hand itself: its cuff on his staff's orb muddles both.
    if (const QRectF hand = handArea(layer); !hand.isEmpty()) {
        const QRectF under = hand.intersected(standing);
        if (under.width() * under.height() > hand.width() * hand.height() * handUnderGuide) cost += 2;
    }
    if (std::any_of(keepClear.inSight.begin(), keepClear.inSight.end(), hides)) cost += 2;
    // What he keeps off wholly lies under none of him; but where no other place is left, the tip of
    // his staff may reach over its rim from the bar's corner below it.
    const QRectF whole =
        staffOverRims ? standing.adjusted(standing.width() * guideSlack, 0, -standing.width() * guideSlack, 0)
                      : standing;
    if (std::ranges::any_of(keepClear.wholly, [&](const QRectF& area) { return whole.intersects(area); }))
        cost += 2;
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
    if (const QRectF speech = speechArea(layer); !speech.isEmpty()) {
        const QRectF covered = body.intersected(speech);
        // His head, hat and face, above his feet, reads him as himself: words over it hide him
        // however little of his body they cover.
        const double headWidth = standing.width() * headShare;
        const QRectF head(feet.x() - headWidth / 2, standing.top(), headWidth, standing.height() * headShare);
        const QRectF overHead = head.intersected(speech);
        if (covered.width() * covered.height() > body.width() * body.height() * speechOverGuide ||
            overHead.width() * overHead.height() > head.width() * head.height() * speechOverHead)
            cost += 1;
    }
    return cost;
}

QRectF InGameTutorial::speechArea(QQuickItem* layer) const
{
    QQuickItem* speechLayer = hintPopup->node()->parentItem();
    if (!hintPopup->node()->isVisible() || !speechLayer) return {};
    const double top = hintPointsUp_ ? shownHintAt_.y() : shownHintAt_.y() - hintArrow - hintSize_.height();
    const QRectF speech(speechLayer->width() / 2 + shownHintAt_.x() - hintSize_.width() / 2, top,
                        hintSize_.width(), hintSize_.height() + hintArrow);
    return speechLayer->mapRectToItem(layer, speech);
}

bool InGameTutorial::guideMeets(const GuidePlace& place, double stature, const KeptClear& keepClear) const
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!place.anchor || !figure) return false;
    QQuickItem* layer = merlin->parentItem();
    QRectF rest = figure->restBounds();
    if (figure->flipped() == place.left)
        rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
    rest = QRectF(rest.topLeft() * stature, rest.size() * stature);
    const QRectF standing = rest.translated(guideFeet(place.anchor, place.left, stature));
    if (highlight->isVisible() && highlighted_ &&
        standing.intersects(highlight->mapRectToItem(layer, highlight->boundingRect())))
        return true;
    // At his full height above the bar the rules of his place hold; drawn smaller, or on the bar,
    // he fits only where his figure, hat included, lies over none of it, or a small figure would
    // stand on a large one's head.
    if (stature >= 1 && !onBar(place.anchor)) return false;
    const QRectF body =
        standing.adjusted(standing.width() * guideSlack, 0, -standing.width() * guideSlack, 0);
    auto meets = [&](const QRectF& area) { return body.intersects(area); };
    for (const auto* areas : {&keepClear.areas, &keepClear.inSight, &keepClear.wholly})
        if (std::ranges::any_of(*areas, meets)) return true;
    // Nor do his own words lie over a small figure: they would hide what little there is of him.
    if (const QRectF speech = speechArea(layer); !speech.isEmpty() && meets(speech)) return true;
    if (!pointer->isVisible() || !pointedAt_) return false;
    return meets(handArea(layer)) || meets(boundsIn(pointedAt_, layer));
}

QRectF InGameTutorial::handArea(QQuickItem* layer) const
{
    if (!pointer->isVisible() || !pointedAt_) return {};
    // The hand hangs below its fingertip, or above it where it points down.
    const QPointF tip = pointer->mapToItem(layer, QPointF(0, 0));
    const bool fromAbove = pointer->property("fromAbove").toBool();
    return {tip.x() - handSize.width() / 2, fromAbove ? tip.y() - handSize.height() : tip.y(),
            handSize.width(), handSize.height()};
}

InGameTutorial::GuidePlace InGameTutorial::leastInTheWay(const KeptClear& keepClear) const
{
    // Where he stands would hide what the step shows, or his words would hide him: he steps across,
    // or up or down, to the first place that is least in the way.
    GuidePlace place{guideAnchor_, merlinIsLeft_, guideInTheWay(guideAnchor_, merlinIsLeft_, keepClear)};
    if (place.cost > 0) {
        // Off what the step shows he crosses over; from under his words he steps up or down first,
        // but on the short map's lands he crosses over then too, since lower down he would stand on
        // a land's foot, over its name and landmark.
        const bool l = merlinIsLeft_;
        const bool b = guideBottom_;
        using Place = std::pair<bool, bool>;
        const bool crossFirst = place.cost >= 2 || shortMapShown(worldMap);
        const std::array<Place, 3> others = crossFirst ? std::array<Place, 3>{{{!l, b}, {l, !b}, {!l, !b}}}
                                                       : std::array<Place, 3>{{{l, !b}, {!l, !b}, {!l, b}}};
        for (const auto& [side, bottom] : others)
            if (QQuickItem* other = anchorFor(side, bottom); other) {
                if (const int cost = guideInTheWay(other, side, keepClear); cost < place.cost)
                    place = {other, side, cost};
            }
    }
    return place;
}

std::optional<InGameTutorial::GuidePlace> InGameTutorial::topPlace(const KeptClear& keepClear) const
{
    // On top at the left, over a screen's first row and clear of its close at the right, where that
    // is clear altogether.
    if (merlinPosTop && guideInTheWay(merlinPosTop, true, keepClear) == 0)
        return GuidePlace{merlinPosTop, true, 0};
    return std::nullopt;
}

std::optional<InGameTutorial::GuidePlace> InGameTutorial::smallPlace(const KeptClear& keepClear,
                                                                     double stature, bool ownSide) const
{
    // Drawn smaller he keeps to the ground at the screen's foot, on his own side first: standing
    // high, a small figure would float over the screen. The world map keeps him at his height: its
    // lands and locks reach to its foot.
    if (worldMap && worldMap->isVisible()) return std::nullopt;
    for (const bool side : {merlinIsLeft_, !merlinIsLeft_}) {
        if (ownSide && side != merlinIsLeft_) break;
        const GuidePlace here{anchorFor(side, true), side, 0};
        if (here.anchor && guideInTheWay(here.anchor, side, keepClear, stature) == 0 &&
            !guideMeets(here, stature, keepClear))
            return here;
    }
    return std::nullopt;
}

QPointF InGameTutorial::guideFeet(QQuickItem* anchor, bool left, double stature) const
{
    const QPointF at = anchor->mapToItem(merlin->parentItem(), QPointF(0, 0));
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!onBar(anchor) || !figure) return at;
    // On the bar he stands as near its corner as his figure allows, his back to the screen's edge,
    // so that what stands beside the bar's corner above it keeps clear of him.
    QRectF rest = figure->restBounds();
    if (figure->flipped() == left) rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
    const double back = (left ? -rest.left() : rest.right()) * stature + barEdgeMargin;
    // His shadow keeps above the gesture bar, and drawn smaller it reaches less far below his feet.
    const double lower = shadowReach * (1 - stature);
    return {at.x() + (left ? back : -back), at.y() + lower};
}

std::optional<InGameTutorial::GuidePlace> InGameTutorial::barPlace(const KeptClear& keepClear, double stature,
                                                                   bool staffOverRims) const
{
    // The bar is his ground only while it shows, with no world map laid over it.
    if (!navigationBar || !navigationBar->isVisible() || (worldMap && worldMap->isVisible()))
        return std::nullopt;
    for (const bool side : {merlinIsLeft_, !merlinIsLeft_}) {
        const GuidePlace here{side ? merlinPosLeftBar : merlinPosRightBar, side, 0};
        if (here.anchor && guideInTheWay(here.anchor, side, keepClear, stature, staffOverRims) == 0 &&
            !guideMeets(here, stature, keepClear))
            return here;
    }
    return std::nullopt;
}

InGameTutorial::ShownUnder InGameTutorial::shownUnderGuide(QQuickItem* layer) const
{
    ShownUnder under;
    std::vector<QRectF>& shown = under.all;
    QQuickWindow* window = layer->window();
    if (!window) return under;
    const double panel = layer->width() * layer->height() * panelShare;
    auto large = [&](const QRectF& r) { return r.width() * r.height() > panel; };
    // Walked in the order they are drawn: a panel drawn opaque over what came before hides it.
    std::function<void(QQuickItem*, double)> visit = [&](QQuickItem* item, double opacity) {
        if (item == layer || !item->isVisible()) return;
        opacity *= item->opacity();
        if (opacity < unseen) return;
        // A row filled since it was last drawn lays its new children out first.
        item->ensurePolished();
        const QRectF box = drawnIn(item, item->boundingRect(), layer);
        if (auto* figure = qobject_cast<engine::Rig*>(item)) {
            shown.push_back(drawnIn(item, figure->restBounds(), layer));
            return;
        }
        const bool words = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
        // A control counts while the lesson holds the interface deaf too; a list that scrolls is
        // ground to stand on, what it holds counting by itself.
        const bool control =
            item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickFlickable");
        const bool picture = isPicture(item) && !item->property("shownArt").toString().isEmpty();
        if (words) {
            shown.push_back(drawnIn(item, wordsIn(item), layer));
            under.words.push_back(shown.back());
        } else if ((control || picture) && !box.isEmpty() && !large(box))
            shown.push_back(box);
        else if (large(box) && opacity > 1 - unseen &&
                 (picture || item->inherits("QQuickRectangle") ||
                  QByteArray(item->metaObject()->className()).startsWith("Skin"))) {
            if (!item->inherits("QQuickRectangle") ||
                item->property("color").value<QColor>().alpha() == 255) {
                hideUnder(shown, box);
                hideUnder(under.words, box);
            }
        }
        QList<QQuickItem*> children = item->childItems();
        std::ranges::stable_sort(children, {}, [](const QQuickItem* c) { return c->z(); });
        for (QQuickItem* child : children)
            visit(child, opacity);
    };
    visit(window->contentItem(), 1);
    std::erase_if(shown, [](const QRectF& r) { return r.isEmpty(); });
    std::erase_if(under.words, [](const QRectF& r) { return r.isEmpty(); });
    return under;
}

std::optional<InGameTutorial::GuidePlace> InGameTutorial::freePlace(const KeptClear& keepClear,
                                                                    double stature)
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!merlinPosFree || !figure || (worldMap && worldMap->isVisible())) return std::nullopt;
    const auto height = std::ranges::find(statures, stature);
    if (height == statures.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(height - statures.begin());
    QQuickItem* layer = merlin->parentItem();
    const std::uint64_t frame = engine::Loop::instance().frameCount();
    // Looked for on every height at once, and kept for a few frames.
    if (freeFound_.size() != statures.size() || frame >= freeSought_ + freeLookAgain || frame < freeSought_) {
        freeSought_ = frame;
        freeFound_.assign(statures.size(), std::nullopt);
        const ShownUnder under = shownUnderGuide(layer);
        std::vector<QRectF> shown = under.all;
        for (const auto* areas : {&keepClear.areas, &keepClear.inSight, &keepClear.wholly})
            shown.insert(shown.end(), areas->begin(), areas->end());
        if (const QRectF speech = speechArea(layer); !speech.isEmpty()) shown.push_back(speech);
        if (const QRectF hand = handArea(layer); !hand.isEmpty()) shown.push_back(hand);
        const engine::Display& display = engine::Display::instance();
        // He stands above the bar, on the screen's floor, his hat below its top.
        double floor = layer->height() - display.safeBottom();
        if (navigationBar && navigationBar->isVisible())
            if (QQuickItem* tab = findInScene(QStringLiteral("HeroesTab"), true); tab && tab->parentItem())
                floor = std::min(floor, boundsIn(tab->parentItem(), layer).top());
        const double ceiling = display.safeTop();
        const QPointF kept = merlinPosFree->position();
        const auto foundOne = [this] {
            return std::ranges::any_of(freeFound_, &std::optional<QPointF>::has_value);
        };
        for (std::size_t i = 0; i < statures.size(); ++i)
            for (const bool side : {merlinIsLeft_, !merlinIsLeft_}) {
                // He takes the tallest height he may that has room, so none below it is looked for.
                if (statures[i] > statureCap_ || foundOne()) break;
                QRectF rest = figure->restBounds();
                if (figure->flipped() == side)
                    rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
                rest = QRectF(rest.topLeft() * statures[i], rest.size() * statures[i]);
                const QRectF body =
                    rest.adjusted(rest.width() * guideSlack, 0, -rest.width() * guideSlack, 0);
                // His body keeps off all that is shown, and his whole figure, staff and sleeves
                // too, off words: a word under his staff's orb is a word lost.
                auto clear = [&](const QPointF& feet) {
                    const QRectF whole = rest.translated(feet);
                    const QRectF at = body.translated(feet);
                    return whole.top() >= ceiling && whole.left() >= 0 && whole.right() <= layer->width() &&
                           std::ranges::none_of(shown, [&](const QRectF& r) { return at.intersects(r); }) &&
                           std::ranges::none_of(under.words,
                                                [&](const QRectF& r) { return whole.intersects(r); });
                };
                auto fits = [&](const QPointF& feet) {
                    if (!clear(feet)) return false;
                    merlinPosFree->setPosition(feet);
                    return guideInTheWay(merlinPosFree, side, keepClear, statures[i]) == 0 &&
                           !guideMeets(GuidePlace{merlinPosFree, side, 0}, statures[i], keepClear);
                };
                // Where he stands already, while it stays clear: he does not wander as the screen
                // stirs.
                const bool standingHere = guidePlaced_ && standingAt_ == merlinPosFree &&
                                          stature_ == statures[i] &&
                                          (standingFreeAt_.x() < layer->width() / 2) == side;
                if (standingHere && fits(standingFreeAt_)) freeFound_[i] = standingFreeAt_;
                // Nearest the floor, then nearest his own side's edge, on the screen's half of his side.
                const double half = layer->width() / 2;
                for (double y = floor; y - rest.height() >= ceiling && !freeFound_[i]; y -= freeStep)
                    for (double across = 0; across <= half && !freeFound_[i]; across += freeStep) {
                        const QPointF feet(side ? across : layer->width() - across, y);
                        if (fits(feet)) freeFound_[i] = feet;
                    }
                if (freeFound_[i]) break;
            }
        merlinPosFree->setPosition(kept);
    }
    if (!freeFound_[index]) return std::nullopt;
    merlinPosFree->setPosition(*freeFound_[index]);
    return GuidePlace{merlinPosFree, freeFound_[index]->x() < layer->width() / 2, 0};
}

void InGameTutorial::placeGuide()
{
    if (!merlinShown_ || !guideAnchor_) return;
    const KeptClear keepClear = guideKeepsClearOf();
    // Where every place hides what the step shows, or his hat meets the figure it lights, he
    // stands smaller, no smaller than leaves him clear of it. Grown small he stays so while he
    // speaks, rather than grow and shrink as the step lights one thing after another.
    GuidePlace place;
    double stature = 1;
    bool chosen = false;
    auto choose = [&](const std::optional<GuidePlace>& found, double height) {
        if (chosen || !found) return;
        place = *found;
        stature = height;
        chosen = true;
    };
    const GuidePlace ground = leastInTheWay(keepClear);
    const bool fullHeight = statureCap_ >= 1;
    // Where the step sets him at the screen's foot, only his words lie over him there and no other
    // foot is clear, he stays on his, smaller, below them, rather than step up over the screen's rows.
    const bool steppedUp = ground.anchor != anchorFor(ground.left, true);
    if (guideBottom_ && steppedUp && guideInTheWay(guideAnchor_, merlinIsLeft_, keepClear) == 1)
        for (std::size_t i = 1; i < statures.size(); ++i)
            if (statures[i] <= statureCap_) choose(smallPlace(keepClear, statures[i], true), statures[i]);
    if (fullHeight && ground.cost == 0 && !guideMeets(ground, 1, keepClear)) choose(ground, 1);
    // Where the step puts him at the screen's foot he keeps to it, smaller, before he climbs on
    // top over the screen's first row; and he stands under his words only where neither is clear.
    for (std::size_t i = 1; i < statures.size(); ++i)
        if (statures[i] <= statureCap_) choose(smallPlace(keepClear, statures[i]), statures[i]);
    if (fullHeight && ground.cost >= 1) choose(topPlace(keepClear), 1);
    if (fullHeight && ground.cost == 1) choose(ground, 1);
    // Then a place of his own, where the screen leaves room, before he climbs on the bar.
    for (const double height : statures)
        if (!chosen && height <= statureCap_) choose(freePlace(keepClear, height), height);
    // Then the bar's corners, where the step needs neither the bar nor the foot of the screen above
    // it; smaller still there rather than leave the screen, on a squat screen whose controls run down
    // to the bar as on a taller one whose step lights all the room above it.
    for (const double height : statures)
        if (height <= statureCap_) choose(barPlace(keepClear, height), height);
    for (const double height : barStatures)
        if (height <= statureCap_) choose(barPlace(keepClear, height), height);
    // Where even that hides a control's edge, he still stands there, smallest, his staff over its
    // rim, rather than leave while he speaks.
    for (const double height : barStatures)
        if (height <= statureCap_) choose(barPlace(keepClear, height, true), height);
    // Grown small while he speaks and with no small place left, he may still stand on top; where
    // the ground hides nothing, he stands there beside the figure lit rather than on top.
    if (ground.cost >= 1) choose(topPlace(keepClear), 1);
    if (!chosen) place = ground;
    // No place is clear even so: he steps out of sight until one comes free.
    if (place.cost >= 2) {
        if (merlin->isVisible()) merlin->setVisible(false);
        // He comes back as he came first, sliding in beside his place.
        guidePlaced_ = false;
        slide_ = 0;
        return;
    }
    const bool left = place.left;
    QQuickItem* anchor = place.anchor;
    if (!merlin->isVisible()) merlin->setVisible(true);
    if (merlin->property("facingLeft").toBool() != !left) merlin->setProperty("facingLeft", !left);
    // Once he stands, a change of place or height is a walk across from where he is, not a jump.
    const bool moved = anchor == merlinPosFree && merlinPosFree->position() != standingFreeAt_;
    if (!guidePlaced_ || anchor != standingAt_ || stature != stature_ || moved) {
        if (anchor == merlinPosFree) standingFreeAt_ = merlinPosFree->position();
        if (guidePlaced_) {
            crossFrom_ = merlin->position();
            statureFrom_ = merlin->scale();
            crossing_ = true;
            slide_ = 0;
        }
        guidePlaced_ = true;
        standingAt_ = anchor;
        standingLeft_ = left;
        stature_ = stature;
        // Room of his own is looked for afresh as the screen settles: he grows there as it frees.
        if (anchor != merlinPosFree) statureCap_ = stature;
        showBubbleFrame();
    }
    const double rate = crossing_ ? crossRate : slideRate;
    slide_ = std::min(1.0, slide_ + engine::Loop::instance().deltaTime() * rate);
    const QPointF at = guideFeet(anchor, left, stature_);
    if (crossing_) {
        const double eased = slide_ * slide_ * (3 - 2 * slide_);
        merlin->setPosition(crossFrom_ + (at - crossFrom_) * eased);
        merlin->setScale(statureFrom_ + (stature_ - statureFrom_) * eased);
        if (slide_ >= 1) crossing_ = false;
        return;
    }
    const double away = (1 - slide_) * slideDistance * (left ? -1 : 1);
    merlin->setPosition({at.x() + away, at.y()});
    if (merlin->scale() != stature_) merlin->setScale(stature_);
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

void InGameTutorial::ShowHint(int number, bool withDelay)
{
    const auto hint = HintPositions::game().GetHintPosition(number);
    if (!hint) return;
    const QString description =
        HintPositions::descriptionFor(engine::Localizer::instance().tr(hint->description), shownPlayerName());
    hintAt_ = hint->position;
    const QPointF position = hintPlace(hintPopup->node()->parentItem());
    engine::Node::setActive(hintPopup->node(), true);
    hintPopup->Show(position, hint->size, hint->pointerOnTop(), hint->title, description, 0,
                    hint->textAlignment);
    // The speech is as tall as its words at the table's width, however tall the table has it.
    const double needed = hintPopup->node()->property("neededHeight").toDouble();
    hintSize_ = QSizeF(hint->size.width(), std::max(speechLeast, needed));
    hintPopup->SetSize(hintSize_);
    hintPopup->SetPosition(position);
    shownHintAt_ = position;
    spokenOf_.clear();
    keptInSight_.clear();
    speechKeepsOff_.clear();
    guideKeepsOff_.clear();
    hintPointsUp_ = hint->pointerOnTop();
    hintTurnedUp_ = false;
    // New words may leave him room to stand at his full height again.
    statureCap_ = 1;
    freeFound_.clear();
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

QPointF InGameTutorial::hintPlace(const QQuickItem* layer) const
{
    QPointF at = hintAt_;
    // A negative height counts from the bottom, so a hint near the bar sits right on any screen.
    if (at.y() < 0 && layer) at.setY(layer->height() + at.y());
    return at;
}

void InGameTutorial::ShowHint()
{
    engine::Node::setActive(hintPopup->node(), true);
}

void InGameTutorial::HideHint()
{
    engine::Node::setActive(hintPopup->node(), false);
}
