#include "LookCheck.h"

#include "Screen.h"

#include <QtCore/QRegularExpression>
#include <QtQuick/QQuickItem>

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

std::vector<std::string> lookFaults(const Screen& screen, QSize window, const QMarginsF& safeArea)
{
    std::vector<std::string> faults;
    for (const Screen::ShownText& shown : screen.texts()) {
        if (looksLikeLabelKey(shown.text)) faults.push_back("label key " + quoted(shown.text));
        if (looksLikeBrokenNumber(shown.text)) faults.push_back("broken number " + quoted(shown.text));
        if (!Screen::isText(shown.item)) continue;
        if (shown.item->property("truncated").toBool())
            faults.push_back("cut text " + quoted(shown.text));
        else if (spills(shown.item))
            faults.push_back("text beyond its box " + quoted(shown.text));
    }
    // The guide's speech over his own hand hides what the step asks the player to press.
    if (const auto speech = screen.shownNamed(QStringLiteral("TutorialSpeechBubble")))
        if (const auto hand = screen.shownNamed(QStringLiteral("TutorialHand"));
            hand && speech->intersects(*hand))
            faults.push_back("the guide's speech over his hand");
    if (safeArea.top() <= 0 && safeArea.bottom() <= 0) return faults;
    const double safeTop = safeArea.top();
    const double safeFoot = window.height() - safeArea.bottom();
    for (QQuickItem* control : screen.controls()) {
        const auto rect = screen.shownRect(control);
        if (!rect || screen.covered(control)) continue;
        const double middle = rect->center().y();
        // A control that runs to the window's edge (a backdrop, or a piece of the dark round the
        // guide's hole, that takes the touches around what is lit) lies under the bars on purpose,
        // and what scrolls may run under them as long as its content scrolls clear; any other lies
        // wholly between them.
        const bool backdrop = rect->top() <= 0 || rect->bottom() >= window.height();
        const bool keepsClear = !backdrop && !control->inherits("QQuickFlickable");
        if (middle < safeTop || middle > safeFoot)
            faults.push_back(
                fmt::format("control under the bars {} at y {:.0f}", Screen::describe(control), middle));
        else if (keepsClear && (rect->top() < safeTop - edgeSlack || rect->bottom() > safeFoot + edgeSlack))
            faults.push_back(fmt::format("control reaching under the bars {} from y {:.0f} to {:.0f}",
                                         Screen::describe(control), rect->top(), rect->bottom()));
    }
    return faults;
}
