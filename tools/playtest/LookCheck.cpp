#include "LookCheck.h"

#include "GuideGeometry.h"
#include "ResourceSpawnSprite.h"
#include "Screen.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QTextLayout>
#include <QtQml/QJSValue>
#include <QtQuick/QQuickItem>

#include <algorithm>
#include <optional>
#include <set>

#include <fmt/format.h>

namespace {

// A text may spill this far beyond its box, in window pixels, before it counts: across, the
// rounding of glyph metrics; down, a line's own leading over a tight pill.
constexpr double spillAcross = 2;
constexpr double spillDown = 8;
// How far a control may reach under the bars, in window pixels, for the rounding of its edge.
constexpr double edgeSlack = 1;

// How label keys are written in the label tables: "heroes.skills.title"; not a factor such as "x1.25".
bool looksLikeLabelKey(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("^[a-z]{2,}[a-z0-9_]*(\\.[a-z0-9_]+)+$"));
    return key.match(text).hasMatch();
}

bool spills(const QQuickItem* text)
{
    if (text->width() <= 0 || text->height() <= 0 || text->clip()) return false;
    const double wide = text->property("contentWidth").toDouble();
    const double tall = text->property("contentHeight").toDouble();
    return wide > text->width() + spillAcross || tall > text->height() + spillDown;
}

// The game's own bars, drawn over the screens and popups beneath them: the strip of the
// navigation bar's buttons, not the room its panels open in, and the top panel.
const QString navigationBar = QStringLiteral("NavigationBar");
const QString panelRoom = QStringLiteral("NavContent");
const QString topPanel = QStringLiteral("ResourcePanel");

// The game's bar that an item lies in, the item itself included, or none.
const QQuickItem* barHolding(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        const QString name = item->objectName();
        if (name == panelRoom) return nullptr;
        if (name == navigationBar || name == topPanel) return item;
    }
    return nullptr;
}

// Whether the item is a list or lies in one, whose drag may bring it out from under a bar.
bool inList(const QQuickItem* item)
{
    for (const QQuickItem* a = item; a; a = a->parentItem())
        if (a->inherits("QQuickFlickable")) return true;
    return false;
}

// The game's bar drawn over an item's middle or taking a touch there, or none: the player can
// neither see nor reach what lies so, unless a list holds it and a drag brings it out.
const QQuickItem* barOver(const Screen& screen, const QQuickItem* item)
{
    if (barHolding(item) || inList(item)) return nullptr;
    const auto rect = screen.shownRect(item);
    if (!rect) return nullptr;
    const QPointF middle = rect->center();
    if (const QQuickItem* bar = barHolding(screen.touchTakerAt(middle))) return bar;
    return barHolding(screen.paintedAt(middle));
}

// The room the navigation bar's panels open in that holds an item with no list between, or none.
const QQuickItem* roomHolding(const QQuickItem* item)
{
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        if (a->inherits("QQuickFlickable")) return nullptr;
        if (a->objectName() == panelRoom) return a;
    }
    return nullptr;
}

// Whether a control of a panel reaches out of the foot of the panels' room, where the strip of the
// navigation bar's buttons is drawn over it and no drag brings it out. Above the room it stands over
// the top panel, as a popup's cross and ribbon do; a dim over the whole room covers it on purpose.
bool pastRoom(const QQuickItem* control, const QRectF& rect)
{
    const QQuickItem* room = roomHolding(control);
    if (!room) return false;
    const QRectF frame = Screen::wholeRect(room);
    return !rect.contains(frame) && rect.bottom() > frame.bottom() + edgeSlack;
}

// Whether an item is one of the panels that screens and popups are made of.
bool isPanelFrame(const QQuickItem* item)
{
    for (const QMetaObject* m = item->metaObject(); m; m = m->superClass()) {
        // A type of QML's own is named after its file, an inline one by its bare name.
        if (const QByteArray type(m->className()); type == "Frame" || type.startsWith("Frame_QML")) {
            const QString variant = item->property("variant").toString();
            return variant == QLatin1String("popup") || variant == QLatin1String("panel");
        }
    }
    return false;
}

// The panel that holds a control with no list between, or none. The popup's own cross and ribbon
// stand on its frame's top edge on purpose.
const QQuickItem* panelHolding(const QQuickItem* item)
{
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem()) {
        if (a->inherits("QQuickFlickable")) return nullptr;
        if (isPanelFrame(a)) return a;
    }
    return nullptr;
}

bool pastPanel(const QQuickItem* control, const QRectF& rect)
{
    const QQuickItem* panel = panelHolding(control);
    if (!panel) return false;
    const QRectF frame = Screen::wholeRect(panel);
    if (rect.top() < frame.top() && rect.bottom() > frame.top()) return false;
    return rect.left() < frame.left() - edgeSlack || rect.right() > frame.right() + edgeSlack ||
           rect.top() < frame.top() - edgeSlack || rect.bottom() > frame.bottom() + edgeSlack;
}

std::string quoted(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

} // namespace

bool looksLikeBrokenNumber(const QString& text)
{
    static const QRegularExpression broken(QStringLiteral("\\?\\?\\?|\\b(nan|inf|infinity)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return broken.match(text).hasMatch();
}

bool looksLikeStrayFigure(const QString& line)
{
    // No letter among them: a figure with its sign, its unit symbol or its stop, and nothing else.
    static const QRegularExpression figure(QStringLiteral("^[^\\p{L}]*\\d[^\\p{L}]*$"));
    return figure.match(line).hasMatch();
}

namespace {

using Faults = std::vector<std::string>;

// What a game's bar hides: a control, or a text outside any control that one already named. The
// controls it names are left to it.
std::set<const QQuickItem*> barFaults(const Screen& screen, Faults& faults)
{
    std::set<const QQuickItem*> underBar;
    const auto reportUnderBar = [&](const QQuickItem* item) {
        const QQuickItem* bar = barOver(screen, item);
        if (!bar) return;
        for (const QQuickItem* a = item; a; a = a->parentItem())
            if (underBar.count(a)) return;
        underBar.insert(item);
        faults.push_back(
            fmt::format("{} under the game's {}", Screen::describe(item), Screen::describe(bar)));
    };
    for (QQuickItem* control : screen.controls())
        reportUnderBar(control);
    for (const Screen::ShownText& shown : screen.texts())
        reportUnderBar(shown.item);
    return underBar;
}

// Whether the text is a tab's words: a tab's words keep to one line, shrinking rather than break.
bool inTab(const QQuickItem* text)
{
    int up = 0;
    for (const QQuickItem* a = text->parentItem(); a && up < 3; a = a->parentItem(), ++up)
        if (const QByteArray type(a->metaObject()->className()); type == "Tab" || type.startsWith("Tab_QML"))
            return true;
    return false;
}

// A text broken onto lines the way the item breaks it, at the size it was drawn at after any shrink
// to fit: the last line's words, or none for a text whose breaks cannot be told so (styled words,
// a line break of its own, a layout that comes out another length than the item's).
std::optional<QString> lastLine(const QQuickItem* text, const QString& shown)
{
    const int lines = text->property("lineCount").toInt();
    const QString raw = text->property("text").toString();
    if (lines < 2 || raw.contains(QLatin1Char('<')) || raw.contains(QLatin1Char('\n'))) return std::nullopt;
    QFont font = text->property("font").value<QFont>();
    const int drawn = text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    if (drawn > 0) font.setPixelSize(drawn);
    const double width =
        text->width() - text->property("leftPadding").toDouble() - text->property("rightPadding").toDouble();
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QString last;
    int made = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++made) {
        line.setLineWidth(width);
        last = shown.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (made != lines) return std::nullopt;
    return last.trimmed();
}

// Whether the words before a text's last line are a caption for it ("POWER:" over "118"): a figure
// stacked under its caption on purpose.
bool captionOver(const QString& text, const QString& last)
{
    return text.left(text.size() - last.size()).trimmed().endsWith(QLatin1Char(':'));
}

void textFaults(const Screen& screen, Faults& faults)
{
    for (const Screen::ShownText& shown : screen.texts()) {
        if (looksLikeLabelKey(shown.text)) faults.push_back("label key " + quoted(shown.text));
        if (looksLikeBrokenNumber(shown.text)) faults.push_back("broken number " + quoted(shown.text));
        if (!Screen::isText(shown.item)) continue;
        if (shown.item->property("truncated").toBool())
            faults.push_back("cut text " + quoted(shown.text));
        else if (spills(shown.item))
            faults.push_back("text beyond its box " + quoted(shown.text));
        else if (shown.item->property("lineCount").toInt() > 1 && inTab(shown.item))
            faults.push_back("a tab's words on two lines " + quoted(shown.text));
        else if (const auto last = lastLine(shown.item, shown.text);
                 last && looksLikeStrayFigure(*last) && !captionOver(shown.text, *last))
            faults.push_back("a figure alone on the last line " + quoted(shown.text));
    }
}

// The tutorial's own layer, drawn over the game: its dark, its masks, the guide and his hand.
const QString tutorialLayer = QStringLiteral("TutorialLayer");

// The tutorial's layer that an item lies in, or the item itself where it lies in none.
const QQuickItem* tutorialLayerOf(const QQuickItem* item)
{
    for (const QQuickItem* a = item; a; a = a->parentItem())
        if (a->objectName() == tutorialLayer) return a;
    return item;
}

void guideFaults(const Screen& screen, Faults& faults)
{
    if (const auto speech = screen.shownNamed(QStringLiteral("TutorialSpeechBubble"))) {
        // The guide's speech over his own hand hides what the step asks the player to press.
        if (const auto hand = screen.shownNamed(QStringLiteral("TutorialHand"));
            hand && speech->intersects(*hand))
            faults.push_back("the guide's speech over his hand");
        // Over the edge of the ring round what the step lights, the speech cuts the ring short; it
        // may lie inside a ring as large as a land of the world map. A land's name plate names what
        // the step shows.
        if (const auto ring = screen.shownNamed(QStringLiteral("TutorialHighlight"));
            ring && speech->intersects(*ring) && !ring->contains(*speech))
            faults.push_back("the guide's speech over the edge of his ring");
        for (const QQuickItem* sign : screen.allShownNamed(QStringLiteral("AreaSign")))
            if (const auto plate = screen.shownRect(sign); plate && speech->intersects(*plate))
                faults.push_back("the guide's speech over a place's name plate");
    }
    // A land's ring holds its own name plate; one whose edge runs across a plate (the plate of the
    // land above, which a short screen lets down over the land's top) cuts it through. What a plate
    // shows is its name and, under it, the lock or the unlock, and it is judged where it is in sight.
    if (const auto frame = screen.shownNamed(QStringLiteral("TutorialHighlightFrame")))
        for (const QQuickItem* sign : screen.allShownNamed(QStringLiteral("AreaSign"))) {
            const auto inSight = screen.shownRect(sign);
            if (!inSight) continue;
            const double shownHeight = sign->property("shownHeight").toDouble();
            const QRectF plate = *inSight & sign->mapRectToScene(QRectF(0, 0, sign->width(), shownHeight));
            if (frame->intersects(plate) && !frame->contains(plate))
                faults.push_back("the guide's ring across a place's name plate");
        }
    // A list's fade at an edge where it goes on dims what lies there: what the guide points at or
    // rings has to be seen whole, out of it. The hand is on a fade that is drawn at its fingertip,
    // the tutorial's own layer looked through: not on one under a popup laid over the list.
    const auto pointer = screen.shownNamed(QStringLiteral("TutorialPointer"));
    const auto ring = screen.shownNamed(QStringLiteral("TutorialHighlight"));
    const std::vector<QQuickItem*> hands = screen.allShownNamed(QStringLiteral("TutorialPointer"));
    const QQuickItem* underTip =
        pointer ? screen.paintedAt(pointer->topLeft(), tutorialLayerOf(hands.back())) : nullptr;
    for (const QQuickItem* fade : screen.allShownNamed(QStringLiteral("ListFade"))) {
        const auto faded = screen.shownRect(fade);
        if (!faded) continue;
        if (pointer && faded->contains(pointer->topLeft()) && underTip == fade)
            faults.push_back("the guide's hand on a list's fade");
        if (ring && ring->intersects(*faded)) faults.push_back("the guide's ring over a list's fade");
    }
}

// The tutorial's dark that a painted item is part of: the dark over the whole screen or the dark
// part of a mask round a window, or none. The gold edge of a window is no dark.
const QQuickItem* darkOf(const QQuickItem* item)
{
    for (const QQuickItem* a = item; a; a = a->parentItem()) {
        const QString name = a->objectName();
        if (!name.startsWith(QLatin1String("Tutorial"))) continue;
        if (name.endsWith(QLatin1String("Window"))) return nullptr;
        if (name == QLatin1String("TutorialDark") || name.endsWith(QLatin1String("Mask"))) return a;
    }
    return nullptr;
}

bool inTutorialLayer(const QQuickItem* item)
{
    for (const QQuickItem* a = item; a; a = a->parentItem())
        if (a->objectName() == tutorialLayer) return true;
    return false;
}

// The guide's hand on a control that the tutorial's dark lies over: the one control the step asks
// the player to press reads as one out of use. So does his ring round what the dark lies over.
void darkFaults(const Screen& screen, Faults& faults)
{
    const std::vector<QQuickItem*> rings = screen.allShownNamed(QStringLiteral("TutorialHighlight"));
    if (!rings.empty()) {
        const QQuickItem* ring = rings.back();
        const QPointF middle = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
        if (const QQuickItem* dark = darkOf(screen.paintedAt(middle, ring)))
            faults.push_back(fmt::format("the guide's ring round what the tutorial's dark {} lies over",
                                         Screen::describe(dark)));
    }
    const std::vector<QQuickItem*> pointers = screen.allShownNamed(QStringLiteral("TutorialPointer"));
    if (pointers.empty()) return;
    const QQuickItem* pointer = pointers.back();
    // A swipe's hand shows a way across what it swipes, no control to press.
    if (pointer->property("swipe").toInt() != 0) return;
    const QPointF tip = pointer->mapToScene(QPointF(0, 0));
    const QQuickItem* dark = darkOf(screen.paintedAt(tip, pointer));
    if (!dark) return;
    // The game's control under the fingertip, the last drawn.
    const QQuickItem* pointed = nullptr;
    for (const QQuickItem* control : screen.controls())
        if (const auto rect = screen.shownRect(control);
            rect && rect->contains(tip) && !inTutorialLayer(control))
            pointed = control;
    faults.push_back(fmt::format("the guide's hand on {} under the tutorial's dark {}",
                                 Screen::describe(pointed), Screen::describe(dark)));
}

// Whether a text is the figure of one of the top panel's counters: the balance a player watches.
bool counterFigure(const QQuickItem* text)
{
    const QQuickItem* bar = barHolding(text);
    if (!bar || bar->objectName() != topPanel) return false;
    for (const QQuickItem* a = text->parentItem(); a && a != bar; a = a->parentItem())
        if (a->objectName().endsWith(QLatin1String("Counter"))) return true;
    return false;
}

// Where a flying sprite will land, in window pixels: its own rectangle moved to its target, or none
// for one that stays where its burst ends.
std::optional<QRectF> landingRect(const QQuickItem* sprite)
{
    const auto* motion = sprite->findChild<ResourceSpawnSprite*>();
    const QQuickItem* parent = sprite->parentItem();
    if (!motion || !parent || !motion->moveToResources || !motion->resourceTarget) return std::nullopt;
    return Screen::wholeRect(sprite).translated(parent->mapToScene(motion->death) -
                                                parent->mapToScene(sprite->position()));
}

// Loot lands on its counter's icon, beside the figure: loot landing over the figure hides the
// number that it has just made rise, one sprite after another.
void lootFaults(const Screen& screen, Faults& faults)
{
    std::vector<Screen::ShownText> figures;
    for (const Screen::ShownText& shown : screen.texts())
        if (Screen::isText(shown.item) && counterFigure(shown.item)) figures.push_back(shown);
    if (figures.empty()) return;
    std::vector<QRectF> landings;
    for (const QQuickItem* sprite : screen.allShownNamed(QStringLiteral("LootSprite")))
        if (const auto landing = landingRect(sprite)) landings.push_back(*landing);
    for (const Screen::ShownText& figure : figures) {
        const QRectF ink = guideGeometry::inkOf(figure.item) & figure.rect;
        if (ink.isEmpty()) continue;
        const auto over = std::ranges::count_if(
            landings, [&](const QRectF& landing) { return guideGeometry::roundOver(landing, ink); });
        if (over > 0)
            faults.push_back(fmt::format("loot landing on the counter's figure {} ({} sprites)",
                                         quoted(figure.text), over));
    }
}

// The gold frames round what a lesson lights (the ring, the windows of the dark and of the masks)
// keep whole inside the window and off its bars, however what they light stands: one that the
// window's edge cuts reads as a thing torn off. One round what spans the screen from side to side
// is a band across it, and runs on past both sides; a ring or a mask's window round what a list's
// view cuts runs on with the list.
void frameFaults(const Screen& screen, QSize window, const QMarginsF& safeArea, Faults& faults)
{
    const QRectF whole(QPointF(0, 0), QSizeF(window));
    const QRectF room = whole.marginsRemoved(safeArea).adjusted(-edgeSlack, -edgeSlack, edgeSlack, edgeSlack);
    auto keeps = [](double low, double high, double from, double to, double size) {
        return (low >= from && high <= to) || (low <= edgeSlack && high >= size - edgeSlack);
    };
    for (QQuickItem* layer : screen.allShownNamed(tutorialLayer))
        guideGeometry::eachShown(layer, [&](QQuickItem* item) {
            const QString name = item->objectName();
            const bool frame =
                name == QLatin1String("TutorialHighlightFrame") ||
                (name.startsWith(QLatin1String("Tutorial")) && name.endsWith(QLatin1String("Window")));
            const QRectF rect = Screen::wholeRect(item);
            if (!frame || rect.isEmpty()) return;
            // A ring or a mask's window round what its list's view cuts runs on out of sight with it.
            const QQuickItem* owner = item->parentItem();
            const QVariant runsOn = owner ? owner->property("runsOn") : QVariant();
            if (runsOn.toBool() ||
                std::ranges::any_of(runsOn.toList(), [](const QVariant& side) { return side.toBool(); }))
                return;
            if (keeps(rect.left(), rect.right(), room.left(), room.right(), whole.width()) &&
                keeps(rect.top(), rect.bottom(), room.top(), room.bottom(), whole.height()))
                return;
            faults.push_back(fmt::format("tutorial frame out of the window or under its bars {} from "
                                         "{:.0f},{:.0f} to {:.0f},{:.0f}",
                                         Screen::describe(item), rect.left(), rect.top(), rect.right(),
                                         rect.bottom()));
        });
}

// A control's own faults where it is in sight: out of its panel or the panels' room, cut by the
// window's edge, under the bars of the safe area.
void controlFaults(const Screen& screen, QQuickItem* control, QSize window, const QMarginsF& safeArea,
                   Faults& faults)
{
    const QRectF frame(QPointF(0, 0), QSizeF(window));
    const double safeTop = safeArea.top();
    const double safeFoot = window.height() - safeArea.bottom();
    // Where it is in sight: a list's view cuts a control scrolled part way out of it, as a drag
    // brings it whole, but the window's edge and the bars do not move.
    const QRectF rect = screen.inSightRect(control);
    if (rect.isEmpty()) return;
    if (pastPanel(control, rect))
        faults.push_back(
            fmt::format("control reaching out of its panel {} from {:.0f},{:.0f} to {:.0f},{:.0f}",
                        Screen::describe(control), rect.left(), rect.top(), rect.right(), rect.bottom()));
    if (pastRoom(control, rect))
        faults.push_back(fmt::format("control reaching out of the panels' room {} from y {:.0f} to {:.0f}",
                                     Screen::describe(control), rect.top(), rect.bottom()));
    // A control meant to run to the window's edge (a backdrop, a full-width bar, a piece of the dark
    // round the guide's hole) may run past the sides it spans, but not cut across them.
    const bool acrossWidth = rect.left() <= edgeSlack && rect.right() >= frame.right() - edgeSlack;
    const bool acrossHeight = rect.top() <= edgeSlack && rect.bottom() >= frame.bottom() - edgeSlack;
    const bool cutAcross =
        !acrossWidth && (rect.left() < -edgeSlack || rect.right() > frame.right() + edgeSlack);
    const bool cutDown =
        !acrossHeight && (rect.top() < -edgeSlack || rect.bottom() > frame.bottom() + edgeSlack);
    if (cutAcross || cutDown)
        faults.push_back(
            fmt::format("control cut by the window's edge {} from {:.0f},{:.0f} to {:.0f},{:.0f}",
                        Screen::describe(control), rect.left(), rect.top(), rect.right(), rect.bottom()));
    if (safeTop <= 0 && safeArea.bottom() <= 0) return;
    const QRectF shown = rect & frame;
    const double middle = shown.center().y();
    // A backdrop that runs from the window's top to its foot, or a bar across the window along its
    // top or foot (the navigation bar, a piece of the dark round the guide's hole), reaches under
    // the bars on purpose, and what scrolls may run under them as long as its content scrolls
    // clear; any other control lies wholly between them, a row of a list in sight too.
    const bool alongEdge =
        acrossWidth && (rect.top() <= edgeSlack || rect.bottom() >= frame.bottom() - edgeSlack);
    const bool keepsClear = !acrossHeight && !alongEdge && !control->inherits("QQuickFlickable");
    if (middle < safeTop || middle > safeFoot)
        faults.push_back(
            fmt::format("control under the bars {} at y {:.0f}", Screen::describe(control), middle));
    else if (keepsClear && (shown.top() < safeTop - edgeSlack || shown.bottom() > safeFoot + edgeSlack))
        faults.push_back(fmt::format("control reaching under the bars {} from y {:.0f} to {:.0f}",
                                     Screen::describe(control), shown.top(), shown.bottom()));
}

} // namespace

std::vector<std::string> lookFaults(const Screen& screen, QSize window, const QMarginsF& safeArea)
{
    Faults faults;
    const std::set<const QQuickItem*> underBar = barFaults(screen, faults);
    textFaults(screen, faults);
    guideFaults(screen, faults);
    darkFaults(screen, faults);
    lootFaults(screen, faults);
    frameFaults(screen, window, safeArea, faults);
    for (QQuickItem* control : screen.controls())
        if (!underBar.count(control) && !screen.covered(control))
            controlFaults(screen, control, window, safeArea, faults);
    return faults;
}
