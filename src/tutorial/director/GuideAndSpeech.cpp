// The tutorial director's guide and his speech: where Merlin stands, sliding in beside his place
// and crossing to another where he would hide what a step shows, and where his speech lies, off
// the hand and what the step speaks of.

#include "InGameTutorial.h"

#include "Display.h"
#include "GuidePlaces.h"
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

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace tutorialLayout;
using guidePlaces::barStatures;
using guidePlaces::shortMapShown;
using guidePlaces::statures;
using lesson::stage;
using tutorialSpeech::KeepsOff;

// The guide slides in from this far beside its anchor, in design pixels, at this rate a second.
constexpr double slideDistance = 250;
constexpr double slideRate = 5;
// When he steps across to the other side, he crosses at this rate a second.
constexpr double crossRate = 3;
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
// Beside a building's ring on the world map the speech may grow this narrow, no narrower: its words
// would stand too many lines high.
constexpr double besideRingLeast = 340;
// A text that shares its room with the speech keeps this far from it, in a part of its box at least
// this wide or this tall, which holds a few of its words.
constexpr double sharedRoomGap = 12;
constexpr QSizeF sharedRoomLeast{160, 60};

// The column the speech moves up and down in, in its layer's terms: its left edge and width, its
// height with its arrow, and the highest and lowest its arrow may point.
struct SpeechColumn
{
    double left;
    double width;
    double tall;
    double highest;
    double lowest;
    // The highest it would go with no bar at the top: the heights tried are counted from there,
    // on every screen alike.
    double screenTop;
    // The speaker's banner from the bubble's top left corner: it rises above the bubble's edge.
    QRectF banner;
    // The middle of what the speech speaks of: standing below it, the speech turns its arrow up, and
    // its banner stands inside it, over the arrow's strip.
    double subjectMiddle;

    // The speech with its arrow, pointing at a spot this high, as the bubble draws it: a spot too
    // near the top brings it down.
    QRectF at(double y) const { return QRectF(left, std::max(y - tall, highest), width, tall); }
    // What of the speaker's banner stands above the speech pointing at a spot this high.
    QRectF bannerAbove(double y) const
    {
        const QRectF speech = at(y);
        if (speech.top() >= subjectMiddle) return {};
        const QRectF shown = banner.translated(speech.topLeft());
        return shown.top() < speech.top()
                   ? QRectF(shown.left(), shown.top(), shown.width(), speech.top() - shown.top())
                   : QRectF();
    }
};

// `barFoot` is the foot of the counters' bar at the top, where it shows: the speech and its
// speaker's banner go no higher than below it, wherever the hint's table puts them.
SpeechColumn speechColumn(const QQuickItem* layer, double x, const QSizeF& size, double barFoot,
                          const QRectF& banner, const QRectF& subject)
{
    const engine::Display& display = engine::Display::instance();
    const double screenTop = display.safeTop() + MiniExplanationPopup::bannerRoom;
    const double highest = std::max(display.safeTop(), barFoot) + MiniExplanationPopup::bannerRoom;
    // No lower than the screen's foot: a speech cut off there would say nothing.
    const double lowest = layer->height() - display.safeBottom() - hintMargin;
    return {layer->width() / 2 + x - size.width() / 2,
            size.width(),
            hintArrow + size.height(),
            highest,
            lowest,
            screenTop,
            banner,
            subject.isEmpty() ? std::numeric_limits<double>::infinity() : subject.center().y()};
}

// What the speech, standing where it is, must move off: the hand with what it points at where it
// lies over either, what the step speaks of where it lies over it, and a figure or place lit up once
// it would hide a fair part of it.
QRectF speechMeets(const QRectF& bubble, const KeepsOff& off)
{
    QRectF taken;
    if (bubble.intersects(off.hand) || bubble.intersects(off.target)) taken = off.pointed;
    if (bubble.intersects(off.spoken)) taken |= off.spoken;
    const QRectF hidden = bubble.intersected(off.lit);
    if (hidden.width() * hidden.height() > off.lit.width() * off.lit.height() * speechOverLit)
        taken |= off.lit;
    return taken;
}

// The height the speech points at once it moves off what it meets, with what the step speaks of:
// above, with room to spare or, short of that, with what room there is, or else below. Moved off,
// it never lands on the hand instead, nor, moved off one place of the world map, on the name plate
// of the next one.
double moveSpeechOff(const SpeechColumn& column, QRectF taken, const KeepsOff& off)
{
    double y = 0;
    auto moveOff = [&](const QRectF& area) {
        if (area.top() - hintMargin - column.tall >= hintTopLimit)
            y = area.top() - hintMargin;
        else if (area.top() - column.tall >= hintTopLimit)
            y = hintTopLimit + column.tall;
        else
            y = std::min(area.bottom() + hintMargin + column.tall, column.lowest);
    };
    taken |= off.spoken;
    moveOff(taken);
    if (!off.pointed.isEmpty() && column.at(y).intersects(off.pointed)) moveOff(taken | off.pointed);
    for (const QRectF& sign : off.signs)
        if (column.at(y).intersects(sign)) {
            moveOff(taken | sign);
            break;
        }
    return y;
}

// How much the speech pointing at this height hides, weighed: the hand and its control count most,
// then the name plates, then what is kept in sight, kept off or lit, then, `spokenToo`, what the
// step speaks of.
double hiddenBySpeech(const SpeechColumn& column, const KeepsOff& off, bool shortMap, double y,
                      bool spokenToo)
{
    const QRectF speech = column.at(y);
    auto under = [&](const QRectF& area) {
        const QRectF part = speech.intersected(area);
        return part.width() * part.height();
    };
    double weight = (shortMap ? shortMapHandWeight : handWeight) * under(off.pointed);
    for (const QRectF& area : off.kept)
        weight += keptWeight * under(area);
    // The speaker's banner above it hides what the step keeps the words off as much as they do.
    const QRectF banner = column.bannerAbove(y);
    for (const QRectF& area : off.speechKept) {
        const QRectF plate = banner.intersected(area);
        weight += keptWeight * plate.width() * plate.height();
    }
    for (const QRectF& area : off.signs)
        weight += (shortMap ? lowSignWeight : signWeight) * under(area);
    if (!spokenToo) return weight;
    for (const QRectF& area : off.spokenParts)
        weight += under(area);
    return weight;
}

// Where the speech pointing at `chosen` still hides the hand, what the step keeps in sight or lights
// up, or a place's name plate on the world map, every height from the top to the foot is weighed,
// and the one where it hides least taken. Of equal places the nearest to the chosen one is taken;
// on the short map's lands the highest, the land's far end, clear of its foot, where its name, its
// landmark and the road's first stage stand.
double leastHiddenHeight(const SpeechColumn& column, const KeepsOff& off, bool shortMap, double chosen)
{
    if (hiddenBySpeech(column, off, shortMap, chosen, false) <= 0) return chosen;
    double best = chosen;
    double least = hiddenBySpeech(column, off, shortMap, chosen, true);
    auto nearer = [&](double y) {
        return shortMap ? y < best : std::abs(y - chosen) < std::abs(best - chosen);
    };
    const double below = std::ceil((column.highest - column.screenTop) / scanStep) * scanStep;
    for (double y = column.screenTop + below + column.tall; y <= column.lowest; y += scanStep)
        if (const double weight = hiddenBySpeech(column, off, shortMap, y, true);
            weight < least || (weight == least && nearer(y))) {
            least = weight;
            best = y;
        }
    return best;
}

// A speaker's words standing below him rise above him where there is room and they hide no more
// there: their arrow then points down at him, not up at whoever stands above them (the guide).
double aboveSpeaker(const SpeechColumn& column, const KeepsOff& off, const QRectF& subject, double chosen)
{
    if (subject.isEmpty() || column.at(chosen).top() < subject.center().y()) return chosen;
    const double above = subject.top() - hintMargin;
    if (above - column.tall < column.highest || !speechMeets(column.at(above), off).isEmpty()) return chosen;
    const bool hidesMore =
        hiddenBySpeech(column, off, false, above, true) > hiddenBySpeech(column, off, false, chosen, true);
    return hidesMore ? chosen : above;
}

// How far a speaker's words standing below him move along, where their arrow, kept clear of the
// banner and the bubble's edge, would not reach under him: as far as the screen allows, and only
// where they hide no more there. Leaning short of him, the arrow points at whoever stands beside.
double alongUnderSpeaker(const SpeechColumn& column, const KeepsOff& off, const QRectF& subject, double y,
                         double screenWidth)
{
    const QRectF speech = column.at(y);
    if (subject.isEmpty() || speech.top() < subject.center().y()) return 0;
    const double x = subject.center().x();
    double along = 0;
    if (x < speech.left() + arrowClearOfBanner)
        along = std::min(0.0, std::max(x - speech.left() - arrowClearOfBanner, hintMargin - speech.left()));
    else if (x > speech.right() - arrowClearOfEdge)
        along = std::max(
            0.0, std::min(x - speech.right() + arrowClearOfEdge, screenWidth - hintMargin - speech.right()));
    if (along == 0) return 0;
    SpeechColumn moved = column;
    moved.left += along;
    if (!speechMeets(moved.at(y), off).isEmpty() ||
        hiddenBySpeech(moved, off, false, y, true) > hiddenBySpeech(column, off, false, y, true))
        return 0;
    return along;
}

// Whether the speech drawn here hides part of what the step lights inside its ring, rather than
// lying wholly inside a ring as large as a land; or a name plate of the map.
bool hidesRingOrPlate(const QRectF& speech, const KeepsOff& off)
{
    if (!off.lit.isEmpty() && speech.intersects(off.lit) && !off.lit.contains(speech)) return true;
    return std::any_of(off.signs.begin(), off.signs.end(),
                       [&](const QRectF& sign) { return speech.intersects(sign); });
}

// The column beside the ring, on the side with more room, as wide as the table has the speech or
// as the room leaves it; none where the room is narrower than the speech may grow.
std::optional<SpeechColumn> columnBesideRing(const SpeechColumn& column, const QRectF& ring,
                                             double screenWidth)
{
    const double leftRoom = ring.left() - 2 * hintMargin;
    const double rightRoom = screenWidth - ring.right() - 2 * hintMargin;
    const double room = std::max(leftRoom, rightRoom);
    if (room < besideRingLeast) return std::nullopt;
    SpeechColumn beside = column;
    beside.width = std::min(column.width, room);
    // As near the table's place as the room allows.
    beside.left =
        rightRoom >= leftRoom
            ? std::clamp(column.left, ring.right() + hintMargin, screenWidth - hintMargin - beside.width)
            : std::clamp(column.left, hintMargin, ring.left() - hintMargin - beside.width);
    return beside;
}

// The height the speech in the column beside the ring points at where neither it nor its speaker's
// banner meets anything it keeps clear of: the one that stands it nearest level with the ring.
std::optional<double> heightBesideRing(const SpeechColumn& beside, const std::vector<QRectF>& clear,
                                       const QRectF& banner, const QRectF& ring)
{
    auto free = [&](double y) {
        const QRectF speech = beside.at(y);
        const QRectF plate = banner.translated(speech.topLeft());
        return std::none_of(clear.begin(), clear.end(), [&](const QRectF& area) {
            return speech.intersects(area) || plate.intersects(area);
        });
    };
    auto offLevel = [&](double y) { return std::abs(beside.at(y).center().y() - ring.center().y()); };
    std::optional<double> best;
    for (double y = beside.highest + beside.tall; y <= beside.lowest; y += scanStep)
        if (free(y) && (!best || offLevel(y) < offLevel(*best))) best = y;
    return best;
}

// A text that the speech, drawn over `over` in the layer's terms (its bubble and its speaker's
// banner), stands over keeps its words to the side of its box that the speech leaves the most of,
// this far from it, where that side is wide or tall enough for a few words; with the speech gone or
// elsewhere it has its whole box back.
void giveSpeechRoom(QQuickItem* text, const QRectF& over, QQuickItem* layer)
{
    const std::array<const char*, 4> sides{"speechOverLeft", "speechOverTop", "speechOverRight",
                                           "speechOverBottom"};
    std::array<double, 4> taken{};
    for (std::size_t i = 0; i < sides.size(); ++i)
        taken[i] = text->property(sides[i]).toDouble();
    const QRectF whole(text->x() - taken[0], text->y() - taken[1], text->width() + taken[0] + taken[2],
                       text->height() + taken[1] + taken[3]);
    const QRectF speech =
        over.isEmpty() || !text->parentItem() ? QRectF() : layer->mapRectToItem(text->parentItem(), over);
    std::array<double, 4> wanted{};
    if (speech.intersects(whole)) {
        // What the speech leaves of the box at each side, in the order of `sides`.
        const std::array<double, 4> free{speech.left() - whole.left(), speech.top() - whole.top(),
                                         whole.right() - speech.right(), whole.bottom() - speech.bottom()};
        double bestArea = 0;
        for (std::size_t i = 0; i < free.size(); ++i) {
            const bool across = i % 2 == 0;
            const double room = free[i] - sharedRoomGap;
            if (room < (across ? sharedRoomLeast.width() : sharedRoomLeast.height())) continue;
            const double area = room * (across ? whole.height() : whole.width());
            if (area <= bestArea) continue;
            bestArea = area;
            wanted = {};
            // The speech takes the rest of the box, from the side opposite the room.
            wanted[(i + 2) % 4] = (across ? whole.width() : whole.height()) - room;
        }
    }
    for (std::size_t i = 0; i < sides.size(); ++i)
        if (wanted[i] != taken[i]) text->setProperty(sides[i], wanted[i]);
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
    QQuickItem* bar = findInScene(QStringLiteral("ResourcePanel"), true);
    tutorialSpeech::KeepsOff off = speechKeepsOff(layer);
    // Another speaker's words with nothing else to speak of come from him: they keep off his figure
    // and their arrow leans to it, not to the guide standing elsewhere.
    const QRectF speaker = speakerFigure(layer);
    const bool fromSpeaker =
        !speaker.isEmpty() && off.pointed.isEmpty() && off.lit.isEmpty() && off.spoken.isEmpty();
    if (fromSpeaker) {
        off.spoken = speaker;
        off.spokenParts.push_back(speaker);
    }
    // Standing below what it speaks of, the speech points up at it rather than at what lies under it.
    const QRectF subject = !off.pointed.isEmpty() ? off.pointed : !off.lit.isEmpty() ? off.lit : off.spoken;
    const SpeechColumn column = speechColumn(
        layer, at.x(), hintSize_, bar ? boundsIn(bar, layer).bottom() : 0, speakerBanner(), subject);
    // Placed from the foot of a short screen, the speech comes down below the bar.
    at.setY(std::max(at.y(), column.highest + column.tall));
    if (const QRectF taken = speechMeets(column.at(at.y()), off); !taken.isEmpty())
        at.setY(moveSpeechOff(column, taken, off));
    at.setY(leastHiddenHeight(column, off, shortMapShown(worldMap), at.y()));
    if (!speaker.isEmpty()) at.setY(aboveSpeaker(column, off, subject, at.y()));
    // On a short map the land and its name plate leave the speech no room above or below a
    // building's ring: it stands beside the ring, narrower and taller, where there is room.
    if (worldMap && worldMap->isVisible() && hidesRingOrPlate(column.at(at.y()), off)) {
        // The ring as drawn, round what it lights.
        const double reach = highlight->property("reach").toDouble();
        const QRectF ring = off.lit.adjusted(-reach, -reach, reach, reach);
        if (std::optional<SpeechColumn> beside = columnBesideRing(column, ring, layer->width())) {
            beside->tall = hintArrow + speechHeightAt(beside->width);
            if (const auto y =
                    heightBesideRing(*beside, clearOfBesideRing(layer, off, ring), speakerBanner(), ring)) {
                sizeSpeech({beside->width, beside->tall - hintArrow});
                const QPointF pointAt(beside->left + beside->width / 2 - layer->width() / 2, *y);
                turnSpeech(pointAt, beside->at(*y), subject, layer);
                return;
            }
        }
    }
    sizeSpeech(hintSize_);
    const double along =
        speaker.isEmpty() ? 0 : alongUnderSpeaker(column, off, subject, at.y(), layer->width());
    at.setX(at.x() + along);
    const QRectF shown = column.at(at.y()).translated(along, 0);
    // A speaker's words lean their arrow to him, or to the ring round him, from wherever they stand.
    turnSpeech(at, shown, subject, layer, !speaker.isEmpty());
    // His words' corner is the one nearest him.
    std::optional<HintType> corner;
    if (!speaker.isEmpty()) {
        const bool left = speaker.center().x() < shown.center().x();
        const bool above = speaker.center().y() < shown.center().y();
        corner = above ? (left ? HintType::TopLeft : HintType::TopRight)
                       : (left ? HintType::BottomLeft : HintType::BottomRight);
    }
    if (corner != speakerCorner_) {
        speakerCorner_ = corner;
        showBubbleFrame();
    }
}

QRectF InGameTutorial::speakerFigure(QQuickItem* layer) const
{
    if (shownBanner_ != HintBannerType::Arthur) return {};
    QQuickItem* figure = findInScene(QStringLiteral("Arthur"), true);
    return figure && qobject_cast<engine::Rig*>(figure) ? boundsIn(figure, layer) : QRectF();
}

std::vector<QRectF> InGameTutorial::clearOfBesideRing(QQuickItem* layer, const KeepsOff& off,
                                                      const QRectF& ring) const
{
    std::vector<QRectF> clear = off.kept;
    clear.push_back(ring);
    clear.insert(clear.end(), off.signs.begin(), off.signs.end());
    clear.insert(clear.end(), off.spokenParts.begin(), off.spokenParts.end());
    if (!off.pointed.isEmpty()) clear.push_back(off.pointed);
    if (QQuickItem* close = findInScene(QStringLiteral("CloseWorldMap"), true))
        clear.push_back(boundsIn(close, layer));
    // Beside the ring it leaves the guide where he stands, whole.
    if (merlin->isVisible() && guidePlaced_) clear.push_back(boundsIn(merlin, layer));
    return clear;
}

double InGameTutorial::speechHeightAt(double width)
{
    const int key = static_cast<int>(std::lround(width));
    if (const auto known = heightAtWidth_.find(key); known != heightAtWidth_.end()) return known->second;
    // The words lay themselves out at the bubble's width as it is set.
    hintPopup->SetSize({width, hintSize_.height()});
    const double needed = std::max(speechLeast, hintPopup->node()->property("neededHeight").toDouble());
    hintPopup->SetSize(shownHintSize_);
    heightAtWidth_[key] = needed;
    return needed;
}

void InGameTutorial::sizeSpeech(const QSizeF& size)
{
    if (size == shownHintSize_) return;
    shownHintSize_ = size;
    hintPopup->SetSize(size);
    // The bubble keeps to the screen by its width: it is placed anew.
    speechResized_ = true;
}

void InGameTutorial::shareRoomWithSpeech()
{
    if (roomSharedWith_.isEmpty()) return;
    QQuickItem* layer = hintPopup->node()->parentItem();
    QRectF over = layer ? speechArea(layer) : QRectF();
    if (!over.isEmpty()) {
        // The arrow's strip beside the bubble leaves what lies under it in sight; the speaker's
        // banner on its top edge does not.
        over = hintPointsUp_ || hintTurnedUp_ ? over.adjusted(0, hintArrow, 0, 0)
                                              : over.adjusted(0, 0, 0, -hintArrow);
        if (const QRectF banner = speakerBanner(); !banner.isEmpty())
            over |= banner.translated(over.topLeft());
    }
    for (const QString& name : roomSharedWith_)
        if (QQuickItem* text = findInScene(name)) giveSpeechRoom(text, over, layer);
}

double InGameTutorial::speechShortBelow(QQuickItem* control) const
{
    QQuickItem* layer = hintPopup->node()->parentItem();
    if (!control || !layer) return 0;
    layOut(control);
    const double lowest = layer->height() - engine::Display::instance().safeBottom() - hintMargin;
    const double foot = boundsIn(control, layer).center().y() + handSize.height() + hintMargin + hintArrow +
                        hintSize_.height();
    return foot - lowest;
}

tutorialSpeech::KeepsOff InGameTutorial::speechKeepsOff(QQuickItem* layer) const
{
    tutorialSpeech::KeepsOff off;
    if (pointer->isVisible() && pointedAt_) {
        off.target = pointedAt_->mapRectToItem(layer, pointedAt_->boundingRect());
        off.hand = handArea(layer);
        off.pointed = off.hand.united(off.target);
    }
    for (const QString& name : spokenOf_)
        if (QQuickItem* item = findInScene(name, true)) {
            // A row takes its size only as it is laid out.
            if (item->width() <= 0 || item->height() <= 0)
                layOut(item);
            else
                item->ensurePolished();
            off.spokenParts.push_back(boundsIn(item, layer));
            off.spoken |= off.spokenParts.back();
        }
    if (highlight->isVisible() && highlighted_)
        off.lit = highlight->mapRectToItem(layer, highlight->boundingRect());
    off.signs = areaSigns(layer);
    // On a screen taller than the design's, where a speech placed from the bottom stands low on the
    // map, over the land below the one it speaks of, it keeps off what stands on the lands there, a
    // building, its lock or the first land's castle, as off a name plate.
    const bool tallMap = layer->height() > engine::ScreenHost::designHeight && worldMap &&
                         worldMap->isVisible() && !shortMapShown(worldMap);
    if (tallMap)
        for (const QRectF& plot : landmarks(layer))
            off.signs.push_back(plot);
    for (const QString& name : keptInSight_)
        if (QQuickItem* item = findInScene(name, true)) off.kept.push_back(boundsIn(item, layer));
    // What the speech alone keeps off holds its place once it goes, while the words stay: a banner
    // that leaves does not bring the words back up over where it stood.
    speechKeptAt_.resize(static_cast<std::size_t>(speechKeepsOff_.size()));
    for (std::size_t i = 0; i < speechKeptAt_.size(); ++i) {
        if (QQuickItem* item = findInScene(speechKeepsOff_[static_cast<qsizetype>(i)], true)) {
            // A row of a list stands where its column puts it only once that is laid out.
            layOut(item);
            speechKeptAt_[i] = boundsIn(item, layer);
        }
        if (!speechKeptAt_[i].isEmpty()) {
            off.kept.push_back(speechKeptAt_[i]);
            off.speechKept.push_back(speechKeptAt_[i]);
        }
    }
    if (!off.lit.isEmpty()) off.kept.push_back(off.lit);
    // Kept off those there, it keeps off the head of the guide who speaks too, rather than climb over
    // his face.
    if (tallMap && merlin->isVisible() && guidePlaced_)
        off.kept.push_back(
            guidePlaces::headOf(boundsIn(merlin, layer), merlin->mapToItem(layer, QPointF(0, 0)).x()));
    // On the world map its title stays in sight: a speech pushed up off a land lit below stops
    // under it, or keeps to the land.
    if (worldMap && worldMap->isVisible())
        if (QQuickItem* title = findInScene(QStringLiteral("WorldMapTitle"), true))
            off.kept.push_back(boundsIn(title, layer));
    return off;
}

void InGameTutorial::turnSpeech(const QPointF& at, const QRectF& shown, const QRectF& subject,
                                QQuickItem* layer, bool fromSpeaker)
{
    const bool pointsUp = !subject.isEmpty() && shown.top() >= subject.center().y();
    const bool leans = pointsUp || fromSpeaker;
    const double leansTo = leans ? subject.center().x() - layer->width() / 2 : 0;
    if (at == shownHintAt_ && pointsUp == hintTurnedUp_ && !speechResized_ && leansTo == arrowLeansTo_)
        return;
    speechResized_ = false;
    shownHintAt_ = at;
    hintTurnedUp_ = pointsUp;
    arrowLeansTo_ = leansTo;
    // Turned up, the arrow's tip stands where the top of the speech with its arrow would.
    hintPopup->SetPointerOnTop(pointsUp);
    hintPopup->SetPosition(pointsUp ? QPointF(at.x(), shown.top()) : at);
    // Its arrow then leans towards what it speaks of, clear of the speaker's banner at the left; a
    // speaker's words lean to him from their foot as well.
    if (leans) {
        const double towards = leansTo - hintPopup->bubbleX();
        const double half = shownHintSize_.width() / 2;
        const double leftmost = pointsUp ? -half + arrowClearOfBanner : -half + arrowClearOfEdge;
        hintPopup->SetArrowOffset(std::clamp(towards, leftmost, half - arrowClearOfEdge));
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

QRectF InGameTutorial::speakerBanner() const
{
    auto* banner = hintBubble->property("titleIcon").value<QQuickItem*>();
    if (!banner || !banner->isVisible()) return {};
    return QRectF(banner->position(), banner->size());
}

QRectF InGameTutorial::speechArea(QQuickItem* layer) const
{
    QQuickItem* speechLayer = hintPopup->node()->parentItem();
    if (!hintPopup->node()->isVisible() || !speechLayer) return {};
    const double top =
        hintPointsUp_ ? shownHintAt_.y() : shownHintAt_.y() - hintArrow - shownHintSize_.height();
    const QRectF speech(speechLayer->width() / 2 + shownHintAt_.x() - shownHintSize_.width() / 2, top,
                        shownHintSize_.width(), shownHintSize_.height() + hintArrow);
    return speechLayer->mapRectToItem(layer, speech);
}

// Off the counters, words under less than this many square pixels of him are a letter's edge; he
// stands under the counters only at no less than this share of his height off them.
constexpr double counterWordsSlack = 40;
constexpr double leastShareUnderCounters = 0.75;

void InGameTutorial::placeGuide()
{
    if (!merlinShown_ || !guideAnchor_) return;
    const KeptClear keepClear = guideKeepsClearOf();
    // He keeps off the top panel's counters, a balance under his robe being one the player cannot
    // read, unless the stand that leaves him meets a tab's name: then he may stand under the
    // counters, where the screen leaves him room. So he may too where the stand off them covers
    // words and one under them covers fewer, unless that makes a speck of him. Each search keeps
    // the rooms it found apart.
    KeptClear offCounters = keepClear;
    keepOffCounters(offCounters);
    const GuideStand off = guideStand(offCounters);
    const QPointF offAt = merlinPosFree ? merlinPosFree->position() : QPointF();
    const double offWords = wordsUnder(off);
    // Judged now: the second search moves the free place that this stand may stand on.
    const bool offOverTabs = overTabNames(off);
    if (offWords <= counterWordsSlack && !offOverTabs) {
        moveGuideTo(off);
        return;
    }
    swapStandSearch();
    const GuideStand under = guideStand(keepClear);
    swapStandSearch();
    const bool takeUnder = offOverTabs || (under.place.cost < 2 && wordsUnder(under) < offWords &&
                                           under.stature >= off.stature * leastShareUnderCounters);
    // Each search leaves the free place where it found it: it goes back to the stand he takes.
    if (!takeUnder && merlinPosFree) merlinPosFree->setPosition(offAt);
    moveGuideTo(takeUnder ? under : off);
}

void InGameTutorial::swapStandSearch()
{
    StandSearch& other = countersAllowed_;
    std::swap(freeFound_, other.freeFound);
    std::swap(freeSought_, other.freeSought);
    std::swap(fewestWords_, other.fewestWords);
    std::swap(fewestWordsAt_, other.fewestWordsAt);
    std::swap(fewestSought_, other.fewestSought);
    // Where the screen was looked at again since the results swapped in were put apart, their stand
    // covering fewest words is looked for again, as for those in use.
    if (other.wordsSought != wordsSought_) fewestSought_ = false;
    other.wordsSought = wordsSought_;
}

InGameTutorial::GuideStand InGameTutorial::guideStand(const KeptClear& keepClear)
{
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
    // Set at the screen's foot with his own foot not clear, he keeps to the ground in room of his own
    // at his full height where the screen leaves him it, rather than step up over the field's rows.
    if (fullHeight && guideBottom_ && steppedUp) choose(freePlace(keepClear, 1), 1);
    if (fullHeight && ground.cost == 0 && !guideMeets(ground, 1, keepClear)) choose(ground, 1);
    // Where the step puts him at the screen's foot he keeps to it, smaller, before he climbs on
    // top over the screen's first row; and he stands under his words only where neither is clear.
    for (std::size_t i = 1; i < statures.size(); ++i)
        if (statures[i] <= statureCap_) choose(smallPlace(keepClear, statures[i]), statures[i]);
    // On top he stands smaller where his robe's hem would reach over the words below the first row,
    // and once there stays so.
    const bool onTop = guidePlaced_ && standingAt_ == merlinPosTop;
    if ((fullHeight || onTop) && ground.cost >= 1)
        for (const double height : statures)
            if (height <= statureCap_) choose(topPlace(keepClear, height), height);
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
    // On the bar's corner he would stand over a tab's name: smaller, in room of his own above the
    // bar where the screen leaves him some, before he stands there all the same.
    for (const double height : barStatures)
        if (!chosen && height <= statureCap_) choose(freePlace(keepClear, height), height);
    for (const double height : barStatures)
        if (height <= statureCap_) choose(barPlace(keepClear, height, false, false), height);
    // Where even that hides a control's edge, he still stands there, smallest, his staff over its
    // rim, rather than leave while he speaks.
    for (const double height : barStatures)
        if (height <= statureCap_) choose(barPlace(keepClear, height, true, false), height);
    // Grown small while he speaks and with no small place left, he may still stand on top; where
    // the ground hides nothing, he stands there beside the figure lit rather than on top.
    if (ground.cost >= 1)
        for (const double height : statures)
            choose(topPlace(keepClear, height), height);
    if (!chosen) place = ground;
    // Where that covers words after all, he takes the stand of those left him that covers fewest;
    // on top he stands over the screen's first row by design, off what the step shows below it.
    const GuideStand given{place, stature};
    if (place.anchor != merlinPosTop)
        if (const auto fewer = fewerWordsStand(keepClear, given)) return *fewer;
    return given;
}

void InGameTutorial::moveGuideTo(const GuideStand& stand)
{
    const GuidePlace& place = stand.place;
    const double stature = stand.stature;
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
    const HintType corner = speakerCorner_ ? *speakerCorner_
                            : across       ? mirroredCorner(shownCorner_)
                                           : shownCorner_;
    hintBubble->ShowHint(corner, shownBanner_);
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
    shownHintSize_ = hintSize_;
    heightAtWidth_.clear();
    hintPopup->SetSize(hintSize_);
    hintPopup->SetPosition(position);
    shownHintAt_ = position;
    spokenOf_.clear();
    keptInSight_.clear();
    speechKeepsOff_.clear();
    ShareRoomWith({});
    speechKeptAt_.clear();
    guideKeepsOff_.clear();
    hintPointsUp_ = hint->pointerOnTop();
    hintTurnedUp_ = false;
    // New words may leave him room to stand at his full height again.
    statureCap_ = 1;
    freeFound_.clear();
    shownSeen_.reset();
    countersAllowed_ = {};
    shownCorner_ = hint->hintType;
    shownBanner_ = hint->hintBannerType;
    speakerCorner_.reset();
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
