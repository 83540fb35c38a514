// The tutorial director's search for the guide's place: what he keeps clear of, how much he is in
// the way on each of his places, and where the screen leaves room of his own.

#include "InGameTutorial.h"

#include "Display.h"
#include "GuideGeometry.h"
#include "GuidePlaces.h"
#include "Loop.h"
#include "Rig.h"
#include "TutorialLayout.h"

#include <QtGui/QColor>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace {

using namespace guideGeometry;
using namespace tutorialLayout;
using guidePlaces::allStatures;
using guidePlaces::shortMapShown;

// The share of the guide's figure at each side that may lie over a control without hiding it.
constexpr double guideSlack = 0.2;
// The share of a figure lit up that the guide may stand over, and the share of the guide's figure his
// speech may cover, before he steps aside.
constexpr double guideOverFigure = 0.15;
constexpr double speechOverGuide = 0.2;
// On the bar he keeps this far from the screen's edge, and his shadow reaches this far below his
// feet at his full height (the bar's stance keeps it clear of the gesture bar).
constexpr double barEdgeMargin = 6;
constexpr double shadowReach = 28;
// The share of the control the hand points at that his whole figure may cover, and of the hand.
constexpr double targetUnderGuide = 0.3;
constexpr double handUnderGuide = 0.1;
// Of his head, his words may cover this much.
constexpr double speechOverHead = 0.15;
// Where none of his places is clear, he looks for room of his own on spots this far apart, taken
// again this many frames on, while the screen settles or where it leaves him none.
constexpr double freeStep = 16;
// Drawn smaller than his least height in room of his own, he keeps this far from what is shown.
constexpr double speckAir = 12;
constexpr std::uint64_t freeLookAgain = 15;
// A picture or control this large, as a share of the screen, is a backdrop or a panel he may stand
// on, and one drawn opaque hides what lies under it; what is all but transparent is not in his way.
constexpr double panelShare = 0.2;
constexpr double unseen = 0.05;

// He looks for a stand covering fewer words where words lie under more than this share of his
// body's area, a line's worth: the corner of a label under his sleeve is no reason to walk off. He
// moves only to a stand with less than that under him, at most this share of the words he leaves,
// words under less than this many square pixels of him being a letter's edge.
constexpr double wordsUnderBody = 0.08;
constexpr double fewerWordsShare = 0.5;
constexpr double wordsSlack = 40;
// Of the stands left, he takes the one where the least of him stands over what the screen shows: a
// word or a figure under him counts whole, anything else by half. Each share of his full height he
// gives up counts as this much more of him over the screen: he would rather stand over a panel's
// edge than shrink to a speck. Where he stands already counts this much less, so that he stays.
constexpr double othersWeight = 0.5;
constexpr double shrinkWeight = 1;
constexpr double stayWeight = 0.9;
constexpr double awayWeight = 0.3;
// A word beside his body, under his staff, orb or sleeve, counts as this much of one under his robe:
// the staff is thin, but its orb's glow over the first letters of a line hides them as well.
constexpr double staffWordsWeight = 0.75;

// The guide's figure at rest facing the middle from his side, at his height, round his feet.
QRectF restFacing(const engine::Rig* figure, bool left, double stature)
{
    QRectF rest = figure->restBounds();
    if (figure->flipped() == left) rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
    return {rest.topLeft() * stature, rest.size() * stature};
}

// What a figure standing so covers: the words under any of it, the same as a share of its body's
// area, and how much of its body stands over what is shown, as a share of it, the words under his
// staff and sleeves beside it counted too. The words of his own speech lie over him, not under.
struct Covered
{
    double words = 0;
    double wordsShare = 0;
    double share = 0;
};

Covered coveredBy(const QRectF& standing, const std::vector<QRectF>& words,
                  const std::vector<QRectF>& figures, const std::vector<QRectF>& shown, const QRectF& speech)
{
    const auto area = [](const QRectF& r) { return r.isEmpty() ? 0.0 : r.width() * r.height(); };
    const QRectF body =
        standing.adjusted(standing.width() * guideSlack, 0, -standing.width() * guideSlack, 0);
    Covered covered;
    double over = 0;
    for (const QRectF& word : words)
        if (!speech.contains(word)) {
            covered.words += area(standing & word);
            over += area(body & word) * (1 - othersWeight) +
                    (area(standing & word) - area(body & word)) * staffWordsWeight;
        }
    for (const QRectF& figure : figures)
        over += area(body & figure) * (1 - othersWeight);
    for (const QRectF& r : shown)
        if (!speech.contains(r)) over += area(body & r) * othersWeight;
    if (area(body) > 0) {
        covered.wordsShare = covered.words / area(body);
        covered.share = over / area(body);
    }
    return covered;
}

// Of the rectangles, those that may meet the figure's rectangle `own` with its feet on the row at
// `y`, wherever along the row: a rectangle wholly above or below it meets it nowhere. It keeps a
// pixel to spare each way, so that no rectangle the figure meets is left out.
std::vector<QRectF> acrossRow(const std::vector<QRectF>& rects, const QRectF& own, double y)
{
    constexpr double spare = 1;
    const double top = own.top() + y - spare;
    const double bottom = own.bottom() + y + spare;
    std::vector<QRectF> across;
    for (const QRectF& r : rects)
        if (std::max(r.top(), r.bottom()) >= top && std::min(r.top(), r.bottom()) <= bottom)
            across.push_back(r);
    return across;
}

} // namespace

QRectF guidePlaces::headOf(const QRectF& standing, double feetX)
{
    const double headWidth = standing.width() * headShare;
    return {feetX - headWidth / 2, standing.top(), headWidth, standing.height() * headShare};
}

bool guidePlaces::shortMapShown(const QQuickItem* worldMap)
{
    return worldMap && worldMap->isVisible() && worldMap->property("compact").toBool();
}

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
        if (QQuickItem* item = findInScene(name, true)) {
            // A figure's item is a point at its feet: what he keeps off is the figure at rest.
            const QRectF shown =
                qobject_cast<engine::Rig*>(item) ? boundsIn(item, layer) : shownPart(item, layer);
            if (!shown.isEmpty()) kept.wholly.push_back(shown);
        }
    return kept;
}

void InGameTutorial::keepOffCounters(KeptClear& kept) const
{
    QQuickItem* layer = merlin->parentItem();
    for (const char* counter : {"GoldCounter", "ManaCounter", "DustCounter", "GemsCounter"})
        if (QQuickItem* item = findInScene(QLatin1String(counter), true))
            if (const QRectF shown = shownPart(item, layer); !shown.isEmpty()) kept.wholly.push_back(shown);
}

bool InGameTutorial::overTabNames(const GuideStand& stand) const
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!figure || !stand.place.anchor || stand.place.cost >= 2) return false;
    const QRectF standing = restFacing(figure, stand.place.left, stand.stature)
                                .translated(guideFeet(stand.place.anchor, stand.place.left, stand.stature));
    return std::ranges::any_of(tabNames(merlin->parentItem()),
                               [&](const QRectF& name) { return standing.intersects(name); });
}

double InGameTutorial::wordsUnder(const GuideStand& stand)
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!figure || !stand.place.anchor || stand.place.cost >= 2) return 0;
    QQuickItem* layer = merlin->parentItem();
    const QRectF standing = restFacing(figure, stand.place.left, stand.stature)
                                .translated(guideFeet(stand.place.anchor, stand.place.left, stand.stature));
    return coveredBy(standing, shownNow(layer).words, {}, {}, speechArea(layer)).words;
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

// How much the guide, standing at the anchor, would be in the way: 2 when he hides the hand, the
// control it points at or the figure lit up, 1 more when his head or much of him stands under his
// own words.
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
        const QRectF head = guidePlaces::headOf(standing, feet.x());
        const QRectF overHead = head.intersected(speech);
        if (covered.width() * covered.height() > body.width() * body.height() * speechOverGuide ||
            overHead.width() * overHead.height() > head.width() * head.height() * speechOverHead)
            cost += 1;
    }
    return cost;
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
    // The hand hangs below its fingertip, or above it, turned round, where it points down; its
    // thumb and palm lie to the fingertip's right as it hangs.
    const QPointF tip = pointer->mapToItem(layer, QPointF(0, 0));
    const bool fromAbove = pointer->property("fromAbove").toBool();
    const double left = fromAbove ? handSize.width() - handTipX : handTipX;
    return {tip.x() - left, fromAbove ? tip.y() - handSize.height() : tip.y(), handSize.width(),
            handSize.height()};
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

std::optional<InGameTutorial::GuidePlace> InGameTutorial::topPlace(const KeptClear& keepClear, double stature)
{
    // On top at the left, over a screen's first row and clear of its close at the right, where that
    // is clear altogether, and no line of the words below that row lies under any of him: a tab's
    // name under his robe's hem is a word lost.
    const GuidePlace top{merlinPosTop, true, 0};
    if (!merlinPosTop || guideInTheWay(merlinPosTop, true, keepClear, stature) != 0 ||
        (stature < 1 && guideMeets(top, stature, keepClear)))
        return std::nullopt;
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!figure) return top;
    QQuickItem* layer = merlin->parentItem();
    // His head and staff's orb stand over the first row by design: only what lies below them counts.
    QRectF below = restFacing(figure, true, stature).translated(guideFeet(merlinPosTop, true, stature));
    below.setTop(below.top() + below.height() * guidePlaces::headShare);
    const QRectF speech = speechArea(layer);
    double words = 0;
    for (const QRectF& word : shownNow(layer).words)
        if (!speech.contains(word))
            if (const QRectF under = below & word; !under.isEmpty()) words += under.width() * under.height();
    if (words > wordsSlack) return std::nullopt;
    return top;
}

const InGameTutorial::ShownUnder& InGameTutorial::shownNow(QQuickItem* layer)
{
    // What the screen shows is looked at now and then, as for the free place.
    const std::uint64_t frame = engine::Loop::instance().frameCount();
    if (!shownSeen_ || frame >= wordsSought_ + freeLookAgain || frame < wordsSought_) {
        shownSeen_ = shownUnderGuide(layer);
        wordsSought_ = frame;
        fewestSought_ = false;
    }
    return *shownSeen_;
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
    if (!figure) return at;
    // On top, drawn smaller, his hat keeps where it stands at his full height, below the counters,
    // and his feet rise off the row below him.
    if (anchor == merlinPosTop) return {at.x(), at.y() + figure->restBounds().top() * (1 - stature)};
    if (!onBar(anchor)) return at;
    // On the bar he stands as near its corner as his figure allows, his back to the screen's edge,
    // so that what stands beside the bar's corner above it keeps clear of him.
    QRectF rest = figure->restBounds();
    if (figure->flipped() == left) rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
    const double back = (left ? -rest.left() : rest.right()) * stature + barEdgeMargin;
    // His shadow keeps above the gesture bar, and drawn smaller it reaches less far below his feet.
    const double lower = shadowReach * (1 - stature);
    return {at.x() + (left ? back : -back), at.y() + lower};
}

std::vector<QRectF> InGameTutorial::tabNames(QQuickItem* layer) const
{
    std::vector<QRectF> found;
    if (!navigationBar || !navigationBar->isVisible()) return found;
    // The bar's item holds the panels its tabs open too: only its strip of buttons holds the tabs.
    QQuickItem* buttons = navigationBar->findChild<QQuickItem*>(QStringLiteral("NavButtons"));
    if (!buttons) return found;
    eachShown(buttons, [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            found.push_back(drawnIn(item, wordsIn(item), layer));
    });
    std::erase_if(found, [](const QRectF& r) { return r.isEmpty(); });
    return found;
}

std::optional<InGameTutorial::GuidePlace> InGameTutorial::barPlace(const KeptClear& keepClear, double stature,
                                                                   bool staffOverRims, bool offTabNames) const
{
    // The bar is his ground only while it shows, with no world map laid over it.
    if (!navigationBar || !navigationBar->isVisible() || (worldMap && worldMap->isVisible()))
        return std::nullopt;
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    const std::vector<QRectF> names = offTabNames ? tabNames(merlin->parentItem()) : std::vector<QRectF>{};
    for (const bool side : {merlinIsLeft_, !merlinIsLeft_}) {
        const GuidePlace here{side ? merlinPosLeftBar : merlinPosRightBar, side, 0};
        if (!here.anchor || guideInTheWay(here.anchor, side, keepClear, stature, staffOverRims) != 0 ||
            guideMeets(here, stature, keepClear))
            continue;
        // His figure, staff and sleeves too, over a tab's name hides the word.
        if (figure && !names.empty()) {
            QRectF rest = figure->restBounds();
            if (figure->flipped() == side)
                rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
            const QRectF standing = QRectF(rest.topLeft() * stature, rest.size() * stature)
                                        .translated(guideFeet(here.anchor, side, stature));
            if (std::ranges::any_of(names, [&](const QRectF& name) { return standing.intersects(name); }))
                continue;
        }
        return here;
    }
    return std::nullopt;
}

double InGameTutorial::guideFloor(QQuickItem* layer) const
{
    // He stands above the bar, on the screen's floor, his hat below its top.
    double floor = layer->height() - engine::Display::instance().safeBottom();
    if (navigationBar && navigationBar->isVisible())
        if (QQuickItem* tab = findInScene(QStringLiteral("HeroesTab"), true); tab && tab->parentItem())
            floor = std::min(floor, boundsIn(tab->parentItem(), layer).top());
    return floor;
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
        // The weather's specks drift across the field as scenery: he stands in front of them, or
        // his room would come and go as they pass.
        if (item == layer || !item->isVisible() || item->inherits("WeatherDrift")) return;
        opacity *= item->opacity();
        if (opacity < unseen) return;
        // A row filled since it was last drawn lays its new children out first.
        item->ensurePolished();
        const QRectF box = drawnIn(item, item->boundingRect(), layer);
        if (auto* figure = qobject_cast<engine::Rig*>(item)) {
            shown.push_back(drawnIn(item, figure->restBounds(), layer));
            under.figures.push_back(shown.back());
            return;
        }
        const bool words = item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
        // A control counts while the lesson holds the interface deaf too; a list that scrolls is
        // ground to stand on, what it holds counting by itself.
        const bool control =
            item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickFlickable");
        const bool picture = isPicture(item) && !item->property("shownArt").toString().isEmpty();
        // A title ribbon's band is drawn as much as a picture: a small figure on its tail is clutter.
        const bool band = isSkin(item) && item->parentItem() && isRibbon(item->parentItem());
        // A progress bar tells how far something has come, as its words do: a small figure keeps off it
        // among the stands tried where his own covers words; the search for room of his own sees none.
        if (isProgressBar(item) && !box.isEmpty() && !large(box)) under.bars.push_back(box);
        if (words) {
            shown.push_back(drawnIn(item, wordsIn(item), layer));
            under.words.push_back(shown.back());
        } else if ((control || picture || band) && !box.isEmpty() && !large(box))
            shown.push_back(box);
        else if (large(box) && opacity > 1 - unseen &&
                 (picture || item->inherits("QQuickRectangle") || isSkin(item))) {
            if (!item->inherits("QQuickRectangle") ||
                item->property("color").value<QColor>().alpha() == 255) {
                hideUnder(shown, box);
                hideUnder(under.words, box);
                hideUnder(under.figures, box);
                hideUnder(under.bars, box);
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
    std::erase_if(under.figures, [](const QRectF& r) { return r.isEmpty(); });
    std::erase_if(under.bars, [](const QRectF& r) { return r.isEmpty(); });
    return under;
}

std::optional<InGameTutorial::GuidePlace> InGameTutorial::freePlace(const KeptClear& keepClear,
                                                                    double stature)
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!merlinPosFree || !figure || (worldMap && worldMap->isVisible())) return std::nullopt;
    const auto height = std::ranges::find(allStatures, stature);
    if (height == allStatures.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(height - allStatures.begin());
    QQuickItem* layer = merlin->parentItem();
    const std::uint64_t frame = engine::Loop::instance().frameCount();
    // Looked for on every height at once, and kept for a few frames.
    if (freeFound_.size() != allStatures.size() || frame >= freeSought_ + freeLookAgain ||
        frame < freeSought_) {
        freeSought_ = frame;
        freeFound_.assign(allStatures.size(), std::nullopt);
        const ShownUnder under = shownUnderGuide(layer);
        std::vector<QRectF> shown = under.all;

        for (const auto* areas : {&keepClear.areas, &keepClear.inSight, &keepClear.wholly})
            shown.insert(shown.end(), areas->begin(), areas->end());
        if (const QRectF speech = speechArea(layer); !speech.isEmpty()) shown.push_back(speech);
        if (const QRectF hand = handArea(layer); !hand.isEmpty()) shown.push_back(hand);
        const double floor = guideFloor(layer);
        const double ceiling = engine::Display::instance().safeTop();
        const QPointF kept = merlinPosFree->position();
        const auto foundOne = [this] {
            return std::ranges::any_of(freeFound_, &std::optional<QPointF>::has_value);
        };
        for (std::size_t i = 0; i < allStatures.size(); ++i)
            for (const bool side : {merlinIsLeft_, !merlinIsLeft_}) {
                // He takes the tallest height he may that has room, so none below it is looked for.
                if (allStatures[i] > statureCap_ || foundOne()) break;
                QRectF rest = figure->restBounds();
                if (figure->flipped() == side)
                    rest = QRectF(-rest.right(), rest.top(), rest.width(), rest.height());
                rest = QRectF(rest.topLeft() * allStatures[i], rest.size() * allStatures[i]);
                // Drawn smaller than his least height, his staff and sleeves are as much of him as
                // his body, and he keeps a little air round him: a title ribbon's end under his
                // sleeve, or a card's edge under his feet, makes a speck of him on its edge.
                const bool speck = allStatures[i] < guidePlaces::statures.back();
                const QRectF body =
                    speck ? rest.adjusted(-speckAir, -speckAir, speckAir, speckAir)
                          : rest.adjusted(rest.width() * guideSlack, 0, -rest.width() * guideSlack, 0);
                // His body keeps off all that is shown, and his whole figure, staff and sleeves
                // too, off words: a word under his staff's orb is a word lost.
                auto clear = [&](const QPointF& feet, const std::vector<QRectF>& things,
                                 const std::vector<QRectF>& words) {
                    const QRectF whole = rest.translated(feet);
                    const QRectF at = body.translated(feet);
                    return whole.top() >= ceiling && whole.left() >= 0 && whole.right() <= layer->width() &&
                           std::ranges::none_of(things, [&](const QRectF& r) { return at.intersects(r); }) &&
                           std::ranges::none_of(words, [&](const QRectF& r) { return whole.intersects(r); });
                };
                auto fits = [&](const QPointF& feet, const std::vector<QRectF>& things,
                                const std::vector<QRectF>& words) {
                    if (!clear(feet, things, words)) return false;
                    merlinPosFree->setPosition(feet);
                    return guideInTheWay(merlinPosFree, side, keepClear, allStatures[i]) == 0 &&
                           !guideMeets(GuidePlace{merlinPosFree, side, 0}, allStatures[i], keepClear);
                };
                // Where he stands already, while it stays clear: he does not wander as the screen
                // stirs.
                const bool standingHere = guidePlaced_ && standingAt_ == merlinPosFree &&
                                          stature_ == allStatures[i] &&
                                          (standingFreeAt_.x() < layer->width() / 2) == side;
                if (standingHere && fits(standingFreeAt_, shown, under.words))
                    freeFound_[i] = standingFreeAt_;
                // Nearest the floor, then nearest his own side's edge, on the screen's half of his side.
                const double half = layer->width() / 2;
                for (double y = floor; y - rest.height() >= ceiling && !freeFound_[i]; y -= freeStep) {
                    // Only what lies across his height on this row can meet him anywhere along it.
                    const std::vector<QRectF> rowThings = acrossRow(shown, body, y);
                    const std::vector<QRectF> rowWords = acrossRow(under.words, rest, y);
                    for (double across = 0; across <= half && !freeFound_[i]; across += freeStep) {
                        const QPointF feet(side ? across : layer->width() - across, y);
                        if (fits(feet, rowThings, rowWords)) freeFound_[i] = feet;
                    }
                }
                if (freeFound_[i]) break;
            }
        merlinPosFree->setPosition(kept);
    }
    if (!freeFound_[index]) return std::nullopt;
    merlinPosFree->setPosition(*freeFound_[index]);
    return GuidePlace{merlinPosFree, freeFound_[index]->x() < layer->width() / 2, 0};
}

std::optional<InGameTutorial::GuideStand> InGameTutorial::fewerWordsStand(const KeptClear& keepClear,
                                                                          const GuideStand& given)
{
    auto* figure = qobject_cast<engine::Rig*>(merlin);
    if (!figure || !merlinPosFree || !given.place.anchor || given.place.cost >= 2 ||
        (worldMap && worldMap->isVisible()))
        return std::nullopt;
    QQuickItem* layer = merlin->parentItem();
    shownNow(layer);
    const QRectF speech = speechArea(layer);
    const auto standingOn = [&](const GuideStand& stand) {
        return restFacing(figure, stand.place.left, stand.stature)
            .translated(guideFeet(stand.place.anchor, stand.place.left, stand.stature));
    };
    const Covered here =
        coveredBy(standingOn(given), shownSeen_->words, shownSeen_->figures, shownSeen_->all, speech);
    // Grown small he speaks beside his words: a small stand far from them counts as more of him in
    // the way, the screen's height away as three tenths of him. At his full height he is seen
    // wherever he stands, and is not made smaller only to come nearer.
    const auto awayFromWords = [&](const GuideStand& stand) {
        if (stand.stature >= 1 || speech.isEmpty() || layer->height() <= 0) return 0.0;
        const QRectF standing = standingOn(stand);
        const double dx = std::max({0.0, speech.left() - standing.right(), standing.left() - speech.right()});
        const double dy = std::max({0.0, speech.top() - standing.bottom(), standing.top() - speech.bottom()});
        return std::hypot(dx, dy) / layer->height() * awayWeight;
    };
    if (here.wordsShare <= wordsUnderBody) return std::nullopt;
    const QPointF kept = merlinPosFree->position();
    if (!fewestSought_) {
        fewestSought_ = true;
        fewestWords_.reset();
        double least = std::numeric_limits<double>::infinity();
        // A stand is taken only where the step leaves it him: off the hand, what it points at, what
        // it speaks of and lights, and from under his words, which drawn smaller he does not touch
        // with his staff or sleeve either.
        const auto allowed = [&](const GuideStand& stand) {
            return guideInTheWay(stand.place.anchor, stand.place.left, keepClear, stand.stature) == 0 &&
                   !guideMeets(stand.place, stand.stature, keepClear) &&
                   (stand.stature >= 1 || !standingOn(stand).intersects(speech));
        };
        // Drawn smaller, his staff, sleeves and orb are as much of him as his body, as in room of his
        // own: a progress bar under any of him, more than its edge, is lost to the player with so
        // little of him gained.
        const auto smallOver = [&](const GuideStand& stand, const std::vector<QRectF>& bars) {
            if (stand.stature >= 1) return false;
            const QRectF whole = standingOn(stand);
            double over = 0;
            for (const QRectF& r : bars)
                if (const QRectF under = whole & r; !under.isEmpty() && !speech.contains(r))
                    over += under.width() * under.height();
            return over > wordsSlack;
        };
        const auto consider = [&](const GuideStand& stand, const std::vector<QRectF>& words,
                                  const std::vector<QRectF>& figures, const std::vector<QRectF>& shown,
                                  const std::vector<QRectF>& bars, double weigh) {
            const Covered covered = coveredBy(standingOn(stand), words, figures, shown, speech);
            if (covered.wordsShare > wordsUnderBody ||
                covered.words > std::max(wordsSlack, here.words * fewerWordsShare) || smallOver(stand, bars))
                return;
            const double rank =
                (covered.share + (1 - stand.stature) * shrinkWeight + awayFromWords(stand)) * weigh;
            if (rank >= least || !allowed(stand)) return;
            least = rank;
            fewestWords_ = stand;
            fewestWordsAt_ = merlinPosFree->position();
        };
        // Where he stands already, while it still covers few.
        if (guidePlaced_ && standingAt_ == merlinPosFree && fewestWordsAt_ == standingFreeAt_) {
            merlinPosFree->setPosition(standingFreeAt_);
            consider({{merlinPosFree, standingLeft_, 0}, stature_}, shownSeen_->words, shownSeen_->figures,
                     shownSeen_->all, shownSeen_->bars, stayWeight);
        }
        // The bar's corners, smaller, where the bar shows.
        if (navigationBar && navigationBar->isVisible())
            for (const double height : guidePlaces::barStatures)
                for (const bool side : {merlinIsLeft_, !merlinIsLeft_})
                    if (QQuickItem* corner = side ? merlinPosLeftBar : merlinPosRightBar;
                        corner && height <= statureCap_)
                        consider({{corner, side, 0}, height}, shownSeen_->words, shownSeen_->figures,
                                 shownSeen_->all, shownSeen_->bars, 1);
        // Spots above the bar on the screen's half of his side, at every height he may stand at.
        const double floor = guideFloor(layer);
        const double ceiling = engine::Display::instance().safeTop();
        const double half = layer->width() / 2;
        for (const double height : allStatures)
            for (const bool side : {merlinIsLeft_, !merlinIsLeft_}) {
                if (height > statureCap_) break;
                const QRectF rest = restFacing(figure, side, height);
                for (double y = floor; y + rest.top() >= ceiling; y -= freeStep) {
                    const std::vector<QRectF> rowWords = acrossRow(shownSeen_->words, rest, y);
                    const std::vector<QRectF> rowFigures = acrossRow(shownSeen_->figures, rest, y);
                    const std::vector<QRectF> rowShown = acrossRow(shownSeen_->all, rest, y);
                    const std::vector<QRectF> rowBars = acrossRow(shownSeen_->bars, rest, y);
                    for (double across = 0; across <= half; across += freeStep) {
                        const QPointF feet(side ? across : layer->width() - across, y);
                        const QRectF whole = rest.translated(feet);
                        if (whole.left() < 0 || whole.right() > layer->width()) continue;
                        merlinPosFree->setPosition(feet);
                        consider({{merlinPosFree, side, 0}, height}, rowWords, rowFigures, rowShown, rowBars,
                                 1);
                    }
                }
            }
    }
    merlinPosFree->setPosition(kept);
    if (!fewestWords_) return std::nullopt;
    if (fewestWords_->place.anchor == merlinPosFree) merlinPosFree->setPosition(fewestWordsAt_);
    return fewestWords_;
}
