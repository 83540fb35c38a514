#include "ScriptRunner.h"

#include "Loop.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "Pause.h"
#include "PlayFailure.h"
#include "ScriptLine.h"
#include "ServerControl.h"
#include "Session.h"
#include "StateProbe.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtQml/QJSValue>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// The checks of a script: `expect`, `until` and `keep apart`, on what the screen shows and on the
// keys of `state`.

namespace {

// How long `expect agreed` waits for the requests under way to be answered.
constexpr double settleLimitSeconds = 60;
// How many visible texts a failed text check lists.
constexpr std::size_t textsInMessage = 12;
// The smallest text the look allows, in design pixels, as drawn: a text's own size (after it
// shrinks to fit its box) times the scale it is drawn at.
constexpr double smallestText = 20;
// What rounding may take off that before it counts.
constexpr double textSlack = 0.05;
// The smallest control the look allows, in design pixels on its shorter side, as drawn.
constexpr double smallestTouch = 88;
// What rounding may take off that before it counts.
constexpr double touchSlack = 0.5;

// The red the game's theme draws a price in while it cannot be paid, read from the theme itself.
QColor unaffordableColour(QQuickItem& anyItem)
{
    QQmlEngine* engine = qmlEngine(&anyItem);
    if (!engine) throw PlayFailure("the theme's red of a price that cannot be paid cannot be read");
    QQmlComponent component(engine);
    component.setData(
        "import QtQuick\nimport Engine\nQtObject { readonly property color red: Theme.unaffordable }\n",
        QUrl(QStringLiteral("qrc:/playtest/Unaffordable.qml")));
    const std::unique_ptr<QObject> made(component.create());
    if (!made) throw PlayFailure("the theme's red of a price that cannot be paid cannot be read");
    return made->property("red").value<QColor>();
}

// The texts shown in a target: the target itself when it is one, or those inside it.
std::vector<Screen::ShownText> textsIn(const Screen& now, const QQuickItem* target)
{
    std::vector<Screen::ShownText> inside;
    for (const Screen::ShownText& shown : now.texts())
        if (Screen::isText(shown.item) && (shown.item == target || target->isAncestorOf(shown.item)))
            inside.push_back(shown);
    return inside;
}

// The item a check names, which must stand on the screen.
Screen::Aim shownAim(const Screen& now, const ScriptWord& target)
{
    Screen::Aim aim = now.locate(target.text, target.quoted);
    if (!aim.item || !now.shownRect(aim.item))
        throw PlayFailure(fmt::format("{} is not an item on the screen", aim.name));
    return aim;
}

// Fails with what `fault` finds in each text of the target, all of them at once, so that one run
// lists all a screen's long words; `fault` gives nothing for a text that is sound.
void failEachText(const Screen& now, const QQuickItem* target,
                  const std::function<std::optional<std::string>(const Screen::ShownText&)>& fault,
                  std::string_view after = {})
{
    std::string faults;
    for (const Screen::ShownText& shown : textsIn(now, target))
        if (const std::optional<std::string> found = fault(shown))
            faults +=
                fmt::format("{}\"{}\" {}", faults.empty() ? "" : "; ", shown.text.toStdString(), *found);
    if (!faults.empty()) throw PlayFailure(faults + std::string(after));
}

std::string visibleTexts(const Screen& screen)
{
    std::string list;
    std::size_t count = 0;
    for (const auto& shown : screen.texts()) {
        if (count++ == textsInMessage) {
            list += ", ...";
            break;
        }
        list += (list.empty() ? "" : ", ") + ("\"" + shown.text.toStdString() + "\"");
    }
    return list.empty() ? "no text is visible" : "visible: " + list;
}

nlohmann::ordered_json parseValue(const ScriptWord& word)
{
    if (word.quoted) return word.text;
    auto value = nlohmann::ordered_json::parse(word.text, nullptr, false);
    if (value.is_discarded())
        throw PlayFailure(
            fmt::format("{} is no value: write a number, true, false, null or a \"text\"", word.text));
    return value;
}

bool compare(const nlohmann::ordered_json& actual, const std::string& op,
             const nlohmann::ordered_json& wanted)
{
    if (op == "==") return actual == wanted;
    if (op == "!=") return actual != wanted;
    if (!actual.is_number() || !wanted.is_number())
        throw PlayFailure(fmt::format("{} compares numbers, and {} is none", op, actual.dump()));
    const double a = actual.get<double>();
    const double b = wanted.get<double>();
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    throw PlayFailure(fmt::format("no comparison {}: use == != < <= > >=", op));
}

} // namespace

void ScriptRunner::expect(const ScriptLine& line)
{
    const auto& w = line.words;
    if (w.size() == 2 && w[1].quoted) return expectText(w[1].text, true);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "no" && w[2].quoted)
        return expectText(w[2].text, false);
    if (w.size() == 2 && !w[1].quoted && w[1].text == "agreed") return expectAgreed();
    if (w.size() == 3 && !w[1].quoted && w[1].text == "no" && !w[2].quoted && w[2].text == "refusal")
        return expectNoRefusal();
    if (w.size() == 4 && !w[1].quoted && w[1].text == "on" && !w[2].quoted && w[2].text == "top" &&
        w[3].quoted)
        return expectOnTop(w[3].text);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "under") return expectUnder(w[2]);
    if (w.size() == 4 && !w[1].quoted && w[1].text == "apart") return expectApart(w[2], w[3]);
    if (w.size() == 4 && !w[1].quoted && w[1].text == "inside") return expectInside(w[2], w[3]);
    if (w.size() == 4 && !w[1].quoted && w[1].text == "over") return expectOver(w[2], w[3]);
    if (w.size() == 4 && !w[1].quoted && w[1].text == "below") return expectBelow(w[2], w[3]);
    if (w.size() == 5 && !w[1].quoted && w[1].text == "as" && !w[2].quoted && w[2].text == "large")
        return expectAsLarge(w[3], w[4]);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "whole") return expectWhole(w[2]);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "hidden") return expectHidden(w[2]);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "readable") return expectReadable(w[2]);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "unshrunk") return expectUnshrunk(w[2]);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "unwrapped") return expectUnwrapped(w[2]);
    if (w.size() == 3 && !w[1].quoted && w[1].text == "touchable") return expectTouchable(w[2]);
    if (w.size() == 3 && !w[1].quoted && (w[1].text == "unaffordable" || w[1].text == "affordable"))
        return expectAffordable(w[2], w[1].text == "affordable");
    if (w.size() == 4 && !w[1].quoted && !w[2].quoted)
        return expectKey(w[1].text, w[2].text, parseValue(w[3]));
    throw PlayFailure(
        "usage: expect \"TEXT\" | expect no \"TEXT\" | expect on top \"TEXT\" | expect under T | "
        "expect apart T T | expect inside T T | expect below T T | expect as large T T | expect whole T | "
        "expect hidden T | "
        "expect readable T | "
        "expect unshrunk T | expect unwrapped T | "
        "expect touchable T | expect affordable T | expect unaffordable T | expect KEY OP VALUE | "
        "expect agreed | expect no refusal");
}

void ScriptRunner::expectNoRefusal()
{
    const std::vector<ServerRefusal>& refused = session_.refusals();
    if (refused.empty()) return;
    const ServerRefusal& first = refused.front();
    throw PlayFailure(fmt::format("the server refused {}: {} ({}), {} refusal(s) in all", first.event,
                                  first.code, first.message, refused.size()));
}

void ScriptRunner::expectText(const std::string& text, bool present)
{
    const Screen now = screen();
    const bool shown = now.shows(shownText(text));
    if (shown == present) return;
    if (present)
        throw PlayFailure(fmt::format("no visible text contains \"{}\" ({})", text, visibleTexts(now)));
    throw PlayFailure(fmt::format("\"{}\" is visible", text));
}

void ScriptRunner::expectOnTop(const std::string& text)
{
    const Screen now = screen();
    const QString wanted = shownText(text);
    if (now.showsOnTop(wanted)) return;
    if (!now.shows(wanted))
        throw PlayFailure(fmt::format("no visible text contains \"{}\" ({})", text, visibleTexts(now)));
    throw PlayFailure(fmt::format("\"{}\" is drawn under something else", text));
}

void ScriptRunner::expectUnder(const ScriptWord& target)
{
    const Screen now = screen();
    if (target.quoted) {
        const QString wanted = shownText(target.text);
        if (!now.shows(wanted))
            throw PlayFailure(
                fmt::format("no visible text contains \"{}\" ({})", target.text, visibleTexts(now)));
        if (now.showsOnTop(wanted)) throw PlayFailure(fmt::format("\"{}\" is drawn on top", target.text));
        return;
    }
    // A figure or a control: something is laid over the middle of each of its parts that draws.
    const Screen::Aim aim = now.locate(target.text, false);
    if (!aim.item || !now.shownRect(aim.item)) throw PlayFailure(fmt::format("{} is not shown", aim.name));
    std::function<bool(const QQuickItem*)> drawnOnTop = [&](const QQuickItem* item) {
        if (!item->isVisible()) return false;
        const auto rect = item->flags() & QQuickItem::ItemHasContents ? now.shownRect(item) : std::nullopt;
        const QQuickItem* top = rect ? now.paintedAt(rect->center()) : nullptr;
        if (top && (top == aim.item || aim.item->isAncestorOf(top))) return true;
        const QList<QQuickItem*> children = item->childItems();
        return std::any_of(children.begin(), children.end(), drawnOnTop);
    };
    if (drawnOnTop(aim.item)) throw PlayFailure(fmt::format("{} is drawn on top", aim.name));
}

namespace {

// A target of a check as the player sees it: its name and its rectangle on the screen.
std::pair<std::string, QRectF> shownTarget(const Screen& now, const ScriptWord& word)
{
    const Screen::Aim aim = now.locate(word.text, word.quoted);
    const auto rect = aim.item ? now.shownRect(aim.item) : std::nullopt;
    if (!rect) throw PlayFailure(fmt::format("{} is not an item on the screen", aim.name));
    return {aim.name, *rect};
}

} // namespace

void ScriptRunner::expectApart(const ScriptWord& first, const ScriptWord& second)
{
    const Screen now = screen();
    const auto shown = [&now](const ScriptWord& word) { return shownTarget(now, word); };
    const auto [a, aRect] = shown(first);
    const auto [b, bRect] = shown(second);
    if (!aRect.intersects(bRect)) return;
    const QRectF both = aRect & bRect;
    throw PlayFailure(fmt::format("{} and {} meet in {:.0f}x{:.0f} pixels at {:.0f},{:.0f}", a, b,
                                  both.width(), both.height(), both.x(), both.y()));
}

// Where two figures meet, the one a player is to see whole is drawn over the other: it comes after
// all of the other, in the order Qt Quick draws (a parent before its children, siblings by z).
void ScriptRunner::expectOver(const ScriptWord& upper, const ScriptWord& lower)
{
    const Screen now = screen();
    const auto shown = [&now](const ScriptWord& word) { return shownTarget(now, word); };
    const auto [a, aRect] = shown(upper);
    const auto [b, bRect] = shown(lower);
    if (!aRect.intersects(bRect)) throw PlayFailure(fmt::format("{} and {} do not meet", a, b));
    const QQuickItem* first = now.locate(upper.text, upper.quoted).item;
    const QQuickItem* second = now.locate(lower.text, lower.quoted).item;
    int order = 0;
    int firstAt = -1;
    int secondEnds = -1;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        const int at = order++;
        if (item == first) firstAt = at;
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* x, const QQuickItem* y) { return x->z() < y->z(); });
        for (QQuickItem* child : children)
            walk(child);
        if (item == second) secondEnds = order;
    };
    walk(now.root());
    if (firstAt >= secondEnds) return;
    throw PlayFailure(fmt::format("{} is drawn under {} where they meet", a, b));
}

// What belongs to a thing lies within it: a hero's stars on his card, lit with it.
void ScriptRunner::expectInside(const ScriptWord& inner, const ScriptWord& outer)
{
    const Screen now = screen();
    const auto shown = [&now](const ScriptWord& word) { return shownTarget(now, word); };
    const auto [a, aRect] = shown(inner);
    const auto [b, bRect] = shown(outer);
    if (bRect.contains(aRect)) return;
    throw PlayFailure(fmt::format("{} ({:.0f},{:.0f} to {:.0f},{:.0f}) runs out of {} ({:.0f},{:.0f} to "
                                  "{:.0f},{:.0f})",
                                  a, aRect.left(), aRect.top(), aRect.right(), aRect.bottom(), b,
                                  bRect.left(), bRect.top(), bRect.right(), bRect.bottom()));
}

// An arrow under what it points at: wholly below it, its middle within the other's width.
void ScriptRunner::expectBelow(const ScriptWord& lower, const ScriptWord& upper)
{
    const Screen now = screen();
    const auto [a, aRect] = shownTarget(now, lower);
    const auto [b, bRect] = shownTarget(now, upper);
    const double middle = aRect.center().x();
    if (aRect.top() >= bRect.bottom() && middle >= bRect.left() && middle <= bRect.right()) return;
    throw PlayFailure(fmt::format("{} ({:.0f},{:.0f} to {:.0f},{:.0f}) is not below {} ({:.0f},{:.0f} to "
                                  "{:.0f},{:.0f})",
                                  a, aRect.left(), aRect.top(), aRect.right(), aRect.bottom(), b,
                                  bRect.left(), bRect.top(), bRect.right(), bRect.bottom()));
}

// A picture beside its row-mates: drawn as large as the other, across and down.
void ScriptRunner::expectAsLarge(const ScriptWord& first, const ScriptWord& second)
{
    const Screen now = screen();
    const auto [a, aRect] = shownTarget(now, first);
    const auto [b, bRect] = shownTarget(now, second);
    // A fraction of a pixel is rounding, not a smaller picture.
    constexpr double slack = 0.5;
    if (aRect.width() >= bRect.width() - slack && aRect.height() >= bRect.height() - slack) return;
    throw PlayFailure(fmt::format("{} is drawn at {:.0f}x{:.0f}, smaller than {} at {:.0f}x{:.0f}", a,
                                  aRect.width(), aRect.height(), b, bRect.width(), bRect.height()));
}

// `keep apart NAME TARGET... SECONDS`: for what comes and goes near a control (the numbers rising
// by the buttons over the field), whatever it shows. Every frame, each shown item of that name stays
// clear of every target; and one of them at least comes within its own height of one, or the check
// tried nothing and fails.
void ScriptRunner::keep(const ScriptLine& line)
{
    const auto& w = line.words;
    if (w.size() < 5 || w[1].quoted || w[1].text != "apart" || w[2].quoted)
        throw PlayFailure("usage: keep apart NAME TARGET [TARGET...] SECONDS");
    const double seconds = secondsIn(line, w.size() - 1);
    const QString name = QString::fromStdString(w[2].text);
    bool cameNear = false;
    auto stillApart = [&] {
        const Screen now = screen();
        std::vector<std::pair<std::string, QRectF>> targets;
        for (std::size_t i = 3; i + 1 < w.size(); ++i) {
            const Screen::Aim aim = now.locate(w[i].text, w[i].quoted);
            const auto rect = aim.item ? now.shownRect(aim.item) : std::nullopt;
            if (!rect) throw PlayFailure(fmt::format("{} is not an item on the screen", aim.name));
            targets.emplace_back(aim.name, *rect);
        }
        for (QQuickItem* item : now.allShownNamed(name)) {
            const QRectF rect = *now.shownRect(item);
            const double reach = rect.height();
            for (const auto& [target, targetRect] : targets) {
                if (rect.intersects(targetRect)) {
                    // Named by what it reads, where it reads anything.
                    const std::vector<Screen::ShownText> inside = textsIn(now, item);
                    const std::string shown =
                        inside.empty() ? std::string() : " \"" + inside.front().text.toStdString() + "\"";
                    const QRectF both = rect & targetRect;
                    throw PlayFailure(fmt::format("{}{} and {} meet in {:.0f}x{:.0f} pixels at {:.0f},{:.0f}",
                                                  w[2].text, shown, target, both.width(), both.height(),
                                                  both.x(), both.y()));
                }
                cameNear = cameNear || rect.adjusted(-reach, -reach, reach, reach).intersects(targetRect);
            }
        }
        // Never done early: the whole time is checked.
        return false;
    };
    stillApart();
    session_.playUntil(seconds, stillApart);
    if (!cameNear)
        throw PlayFailure(
            fmt::format("no {} came near the targets in {} s: nothing was kept apart", w[2].text, seconds));
}

void ScriptRunner::expectHidden(const ScriptWord& target)
{
    // A text that is not shown is `expect no "text"`; a name that nothing bears is a slip.
    if (target.quoted) throw PlayFailure("expect hidden takes an object name");
    const Screen now = screen();
    const QString name = QString::fromStdString(target.text);
    if (!now.hasNamed(name)) throw PlayFailure(fmt::format("nothing is named {}", target.text));
    if (now.shownNamed(name)) throw PlayFailure(fmt::format("{} is shown", target.text));
}

void ScriptRunner::expectWhole(const ScriptWord& target)
{
    const Screen now = screen();
    const Screen::Aim aim = now.locate(target.text, target.quoted);
    const auto shown = aim.item ? now.shownRect(aim.item) : std::nullopt;
    if (!shown) throw PlayFailure(fmt::format("{} is not an item on the screen", aim.name));
    const QRectF whole = Screen::wholeRect(aim.item);
    // A bare container's size says nothing of what it holds, so it would always pass.
    if (whole.isEmpty())
        throw PlayFailure(fmt::format("{} has no size of its own: name one of its parts", aim.name));
    // A fraction of a pixel is the rounding of a scroll, not a cut.
    constexpr double slack = 0.5;
    if (shown->height() < whole.height() - slack || shown->width() < whole.width() - slack)
        throw PlayFailure(fmt::format("{} is cut to {:.0f}x{:.0f} of its {:.0f}x{:.0f} pixels", aim.name,
                                      shown->width(), shown->height(), whole.width(), whole.height()));
    // The notch and the gesture bar cut off what lies under them as surely as the window's edge.
    const QMarginsF& bars = session_.safeArea();
    const double foot = session_.window().height() - bars.bottom();
    if (shown->top() < bars.top() - slack || shown->bottom() > foot + slack)
        throw PlayFailure(fmt::format(
            "{} reaches under the bars: from y {:.0f} to {:.0f}, the safe area from {:.0f} to {:.0f}",
            aim.name, shown->top(), shown->bottom(), bars.top(), foot));
}

void ScriptRunner::expectReadable(const ScriptWord& target)
{
    const Screen now = screen();
    const Screen::Aim aim = shownAim(now, target);
    for (const Screen::ShownText& shown : textsIn(now, aim.item)) {
        // The font the text is laid out in, after it shrank to fit its box.
        const double own =
            shown.item->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
        const QRectF unit = now.designRect(shown.item->mapRectToScene(QRectF(0, 0, 0, 100)));
        const double drawn = own * unit.height() / 100;
        if (drawn >= smallestText - textSlack) continue;
        throw PlayFailure(fmt::format("\"{}\" is drawn {:.1f} pixels tall, under {:.0f}",
                                      shown.text.toStdString(), drawn, smallestText));
    }
}

void ScriptRunner::expectUnshrunk(const ScriptWord& target)
{
    const Screen now = screen();
    const Screen::Aim aim = shownAim(now, target);
    failEachText(
        now, aim.item,
        [](const Screen::ShownText& shown) -> std::optional<std::string> {
            // The size the text asks for against the one it is laid out in once it has fitted its box.
            const double asked = shown.item->property("font").value<QFont>().pixelSize();
            const double own =
                shown.item->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
            if (own >= asked - textSlack) return std::nullopt;
            return fmt::format("shrinks from {:.0f} to {:.0f} pixels", asked, own);
        },
        " to fit its box");
}

void ScriptRunner::expectUnwrapped(const ScriptWord& target)
{
    const Screen now = screen();
    const Screen::Aim aim = shownAim(now, target);
    // A text kept to one line that ends in an ellipsis does not stand whole on it either.
    failEachText(now, aim.item, [](const Screen::ShownText& shown) -> std::optional<std::string> {
        const int lines = shown.item->property("lineCount").toInt();
        if (lines > 1) return fmt::format("stands on {} lines", lines);
        if (shown.item->property("truncated").toBool()) return "is cut short on one line";
        return std::nullopt;
    });
}

void ScriptRunner::expectTouchable(const ScriptWord& target)
{
    const Screen now = screen();
    const Screen::Aim aim = shownAim(now, target);
    // A text or a frame around a control says nothing of where a finger lands.
    if (!Screen::takesTouches(aim.item))
        throw PlayFailure(fmt::format("{} takes no touches: name the control", aim.name));
    // The whole control as drawn, every scale included; a clip that cuts it is `expect whole`.
    const QRectF drawn = now.designRect(Screen::wholeRect(aim.item));
    if (std::min(drawn.width(), drawn.height()) >= smallestTouch - touchSlack) return;
    throw PlayFailure(fmt::format("{} is drawn {:.1f}x{:.1f} pixels, under {:.0f} on its shorter side",
                                  aim.name, drawn.width(), drawn.height(), smallestTouch));
}

void ScriptRunner::expectAffordable(const ScriptWord& target, bool affordable)
{
    const Screen now = screen();
    const Screen::Aim aim = shownAim(now, target);
    const std::vector<Screen::ShownText> texts = textsIn(now, aim.item);
    if (texts.empty()) throw PlayFailure(fmt::format("{} shows no text", aim.name));
    const QColor red = unaffordableColour(*aim.item);
    for (const Screen::ShownText& shown : texts) {
        if ((shown.item->property("color").value<QColor>() == red) == !affordable) continue;
        throw PlayFailure(fmt::format("\"{}\" is {} in the red of a price that cannot be paid",
                                      shown.text.toStdString(), affordable ? "drawn" : "not drawn"));
    }
}

void ScriptRunner::until(const ScriptLine& line)
{
    const auto& w = line.words;
    if (w.size() == 5 && !w[1].quoted && !w[2].quoted) return untilKey(line);
    const bool absent = w.size() == 4 && !w[1].quoted && w[1].text == "no";
    if (!(w.size() == 3 && w[1].quoted) && !(absent && w[2].quoted))
        throw PlayFailure(
            "usage: until \"TEXT\" SECONDS | until no \"TEXT\" SECONDS | until KEY OP VALUE SECONDS");
    const QString text = shownText(w[absent ? 2 : 1].text);
    const double limit = secondsIn(line, absent ? 3 : 2);
    auto holds = [&] { return screen().shows(text) != absent; };
    if (holds() || session_.playUntil(limit, holds)) return;
    if (absent)
        throw PlayFailure(fmt::format("\"{}\" is still visible after {} s", text.toStdString(), limit));
    throw PlayFailure(fmt::format("no visible text contains \"{}\" after {} s ({})", text.toStdString(),
                                  limit, visibleTexts(screen())));
}

// `until KEY OP VALUE SECONDS`: plays until a key of `state` holds, at most that long.
void ScriptRunner::untilKey(const ScriptLine& line)
{
    const auto& w = line.words;
    const nlohmann::ordered_json wanted = parseValue(w[3]);
    const double limit = secondsIn(line, 4);
    // A key that no feature reports yet (the game is still loading) does not hold yet.
    auto holds = [&] {
        try {
            return compare(readKey(w[1].text), w[2].text, wanted);
        } catch (const NotAvailable&) {
            return false;
        }
    };
    if (holds() || session_.playUntil(limit, holds)) return;
    throw PlayFailure(fmt::format("{} is {}, still not {} {} after {} s", w[1].text,
                                  readKey(w[1].text).dump(), w[2].text, wanted.dump(), limit));
}

nlohmann::ordered_json ScriptRunner::readKey(const std::string& path)
{
    const auto dot = path.find('.');
    const std::string key = path.substr(0, dot);
    nlohmann::ordered_json value;
    if (key == "server") {
        if (!session_.server()) throw NotAvailable("no game server in this build");
        value = session_.server()->view();
    } else {
        try {
            value = StateProbe::read(key);
        } catch (const UnknownStateKey& e) {
            throw NotAvailable(e.what());
        }
    }
    std::size_t at = dot;
    while (at != std::string::npos) {
        const auto next = path.find('.', at + 1);
        const std::string step =
            path.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        if (value.is_object() && value.contains(step)) {
            value = nlohmann::ordered_json(value[step]);
        } else if (value.is_array()) {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
            if (error != std::errc() || end != step.data() + step.size() || index >= value.size())
                throw PlayFailure(fmt::format("{} has no item {}", path, step));
            value = nlohmann::ordered_json(value[index]);
        } else {
            throw PlayFailure(fmt::format("{} has no part {}", path, step));
        }
        at = next;
    }
    return value;
}

void ScriptRunner::expectKey(const std::string& key, const std::string& op,
                             const nlohmann::ordered_json& wanted)
{
    const nlohmann::ordered_json actual = readKey(key);
    if (!compare(actual, op, wanted))
        throw PlayFailure(fmt::format("{} is {}, not {} {}", key, actual.dump(), op, wanted.dump()));
}

namespace {

// Numbers cross the wire with fifteen significant digits, so two sides agree on a number that
// differs only beyond them.
bool sameState(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b)
{
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return x == y || std::abs(x - y) <= 1e-14 * std::max(std::abs(x), std::abs(y));
    }
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameState(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        for (const auto& [key, value] : a.items())
            if (!b.contains(key) || !sameState(value, b[key])) return false;
        return true;
    }
    return a == b;
}

} // namespace

void ScriptRunner::expectAgreed()
{
    ServerControl* server = session_.server();
    if (!server) throw NotAvailable("no game server in this build");
    // The fight moves the wave, gold and skill levels between two keep-alive reports; the game
    // reports them now, so that what is compared is what the service was last told. The scene
    // holds still meanwhile, or loot landing while the report is out would differ already.
    // Pausing stills the animations; the fight itself (blows, deaths, loot in flight) stands still
    // only while the game's time does not run.
    const bool wasPaused = engine::Pause::on();
    engine::Pause::set(true);
    engine::Loop& loop = engine::Loop::instance();
    struct Resume
    {
        bool paused;
        double timeScale;
        ~Resume()
        {
            engine::Pause::set(paused);
            engine::Loop::instance().setTimeScale(timeScale);
        }
    } resume{wasPaused, loop.timeScale()};
    loop.setTimeScale(0);
    auto reported = std::make_shared<bool>(false);
    NetworkHelper::Ping([reported] { *reported = true; },
                        [reported](const std::string&) { *reported = true; });
    session_.playUntil(settleLimitSeconds, [reported] { return *reported; });
    // The report's answer does not end every request before it: a payment whose answer was lost is
    // out until it goes again at the end of its wait, and a request made by an answer meanwhile (a
    // bulk run's next journey) leaves behind the report. What the service has done for them the game
    // learns from their answers, so the two are compared once none is out and no answer of a slow
    // service is on its way. A state report out tells only what the answered one told already.
    const auto settled = [server] {
        return server->settled() && !NetworkClient::instance().anyOut(
                                        [](const QueuedRequest& request) { return request.key != "Ping"; });
    };
    if (!settled() && !session_.playUntil(settleLimitSeconds, settled))
        throw PlayFailure(fmt::format("requests are still under way after {} s", settleLimitSeconds));
    const nlohmann::ordered_json client = StateProbe::snapshot();
    const nlohmann::ordered_json view = server->view();
    std::string differences;
    int compared = 0;
    for (const auto& [key, value] : client.items()) {
        if (value.is_null() || !view.is_object() || !view.contains(key) || view[key].is_null()) continue;
        ++compared;
        if (sameState(view[key], value)) continue;
        differences += fmt::format("{}{}: client {}, server {}", differences.empty() ? "" : "; ", key,
                                   value.dump(), view[key].dump());
    }
    // Agreeing on nothing proves nothing.
    if (compared == 0) throw NotAvailable("client and server report no state key in common yet");
    if (!differences.empty()) throw PlayFailure("client and server disagree: " + differences);
}
