// What the monkey's hand does: taps on controls and anywhere, holds, drags, keys and the back key.

#include "MonkeyRun.h"

#include "Pointer.h"
#include "Screen.h"
#include "ScreenHost.h"
#include "Session.h"
#include "SimulatedTime.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <fmt/format.h>

#include <iterator>

namespace {

// How many moves a drag takes between its ends, a frame each.
constexpr int dragMoves = 8;
// What the monkey types, a word at a time; the empty one is the Return key.
const char* const typedWords[] = {"Ayla", "x", "Brindle", "Zo 9", "Ωmega", ""};

} // namespace

Pointer MonkeyRun::pointer()
{
    return Pointer(session_.window(), [this] { return session_.time().eventMilliseconds(); });
}

// The middle of a control that a touch would reach, or anywhere when none is shown.
QPointF MonkeyRun::controlPoint()
{
    Screen screen(session_.window(), session_.host());
    screen.settle();
    std::vector<QPointF> points;
    for (QQuickItem* control : screen.controls()) {
        if (screen.covered(control)) continue;
        if (const auto rect = screen.shownRect(control)) points.push_back(rect->center());
    }
    if (points.empty()) return anywhere();
    return points[static_cast<std::size_t>(below(static_cast<int>(points.size())))];
}

// What a touch at the point would reach, for the record of steps.
std::string MonkeyRun::touched(QPointF point)
{
    Screen screen(session_.window(), session_.host());
    screen.settle();
    QQuickItem* taker = screen.touchTakerAt(point);
    return taker ? Screen::describe(taker) : fmt::format("{:.0f},{:.0f}", point.x(), point.y());
}

void MonkeyRun::tapControl()
{
    tap(controlPoint());
}

void MonkeyRun::tapAnywhere()
{
    tap(anywhere());
}

// The time is drawn before the place, and a drag's end before its start, as they always were: the
// same seed plays the same game.
void MonkeyRun::holdAnywhere()
{
    const double seconds = between(0.3, 3);
    const QPointF point = anywhere();
    hold(point, seconds);
}

void MonkeyRun::dragControl()
{
    const QPointF to = anywhere();
    const QPointF from = controlPoint();
    drag(from, to);
}

void MonkeyRun::tap(QPointF point)
{
    remember("tap " + touched(point));
    Pointer touch = pointer();
    touch.press(point);
    frame();
    touch.release(point);
    frame();
}

void MonkeyRun::hold(QPointF point, double seconds)
{
    remember(fmt::format("hold {} {:.1f}s", touched(point), seconds));
    Pointer touch = pointer();
    touch.press(point);
    frames(seconds);
    touch.release(point);
    frame();
}

void MonkeyRun::drag(QPointF from, QPointF to)
{
    remember(fmt::format("drag {} to {}", touched(from), touched(to)));
    Pointer touch = pointer();
    touch.press(from);
    frame();
    for (int i = 1; i <= dragMoves; ++i) {
        touch.move(from + (to - from) * (static_cast<double>(i) / dragMoves));
        frame();
    }
    touch.release(to);
    frame();
}

// Letters into whatever field has the focus, or a key that means nothing to the game.
void MonkeyRun::key()
{
    const char* word = typedWords[below(std::size(typedWords))];
    remember(*word ? fmt::format("type \"{}\"", word) : std::string("key Return"));
    if (*word)
        pointer().type(QString::fromUtf8(word));
    else
        pointer().key(Qt::Key_Return);
    frame();
}

void MonkeyRun::back()
{
    remember("back");
    pointer().back();
    frame();
}

// Taps the named control where a player sees it and a touch would reach it; whether it did.
bool MonkeyRun::tapShown(const char* name)
{
    Screen screen(session_.window(), session_.host());
    screen.settle();
    for (QQuickItem* control : screen.controls()) {
        if (control->objectName() != QLatin1String(name) || screen.covered(control)) continue;
        if (const auto rect = screen.shownRect(control)) {
            tap(rect->center());
            return true;
        }
    }
    return false;
}
