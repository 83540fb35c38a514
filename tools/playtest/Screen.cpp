/*
 * Answers questions about a window by walking its Qt Quick item tree afresh on each call, so
 * nothing is cached between calls and the answers follow the tree as it stands. Three recursive
 * walks carry the work: eachItem in paint order, where a later hit lies over an earlier one;
 * takerUnder in the reverse order, as touches arrive; and paintedAt's own walk for what is drawn
 * at a point. shownRect decides what counts as seen, and the searches by name and by text build on
 * it. A script's target goes through find to findText, parsePoint or findNamed, and aim then adds
 * checkReachable. Layouts still waiting for a pass give old positions, so settle comes before
 * reading.
 */
#include "Screen.h"

#include "Markup.h"
#include "PlayFailure.h"
#include "Rig.h"
#include "ScreenHost.h"

#include <QtGui/QTextDocumentFragment>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>

namespace {

// Fainter than this, a player does not make an item out.
constexpr double minimumOpacity = 0.02;
// Layouts that size their children may need a second pass to settle.
constexpr int settlePasses = 2;

// Qt's format numbers of Text.textFormat.
constexpr int richTextFormat = 1;
constexpr int autoTextFormat = 2;
constexpr int styledTextFormat = 4;

// Children from back to front, as they are drawn and the reverse of how touches reach them.
QList<QQuickItem*> paintOrder(const QQuickItem* item)
{
    // childItems() hands back a list of its own, so sorting it leaves the item tree as it was.
    QList<QQuickItem*> children = item->childItems();
    // The sort must be stable: siblings of equal z keep their order in the tree, which is how Qt
    // Quick draws them. Children A, B, C with z 0, 1, 0 come out as A, C, B.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

// Visits the item itself and then its children, hidden ones included, so each visitor has to test
// visibility for itself. A visitor that overwrites its result ends with the item drawn last; one
// that keeps the first hit ends with the one drawn first.
template <class Visit>
void eachItem(QQuickItem* item, const Visit& visit)
{
    visit(item);
    for (QQuickItem* child : paintOrder(item))
        eachItem(child, visit);
}

// Works from the leaves up, so a parent that places its children by their sizes finds them already
// laid out.
void polishTree(QQuickItem* item)
{
    // A hidden item hides its whole subtree, so nothing below it needs laying out.
    if (!item->isVisible()) return;
    for (QQuickItem* child : item->childItems())
        polishTree(child);
    item->ensurePolished();
}

// Finds the front-most item under a scene point that would take a touch, depth first: the children
// are asked before their parent because they are drawn over it.
QQuickItem* takerUnder(QQuickItem* item, QPointF point)
{
    // Both states pass down to children in Qt Quick, so the whole branch can be dropped here.
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const QPointF local = item->mapFromScene(point);
    // Only a clipping item rules out its children by its own bounds. Without a clip a child may
    // stick out of its parent and still be touched there, so the search has to go on.
    if (item->clip() && !item->contains(local)) return nullptr;
    const QList<QQuickItem*> children = paintOrder(item);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* taker = takerUnder(*it, point)) return taker;
    // Reached only when no child took the touch.
    if (Screen::takesTouches(item) && item->contains(local)) return item;
    // A text takes a touch only on a link; elsewhere the touch goes on to what lies below.
    if (Screen::isText(item) && item->contains(local) && !Screen::linkAt(item, local).isEmpty()) return item;
    return nullptr;
}

// The item's rectangle in scene coordinates, before any clip. Mapping it applies the scale of the
// item and of its ancestors, so the size is the drawn one.
QRectF ownRect(const QQuickItem* item)
{
    // A figure is drawn at its own origin, between its feet: what it shows is its body at rest.
    if (const auto* rig = qobject_cast<const engine::Rig*>(item))
        return item->mapRectToScene(rig->restBounds());
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Turns a meta-object's class name into the name used in QML: "SkillButton_QMLTYPE_12" gives
// "SkillButton", "engine::Rig" gives "Rig" and "QQuickText" gives "Text".
std::string typeName(const QQuickItem* item)
{
    std::string name = item->metaObject()->className();
    for (const char* suffix : {"_QMLTYPE_", "_QML_"})
        if (auto at = name.find(suffix); at != std::string::npos) name.erase(at);
    if (auto at = name.rfind("::"); at != std::string::npos) name.erase(0, at + 2);
    // Qt's own types go by their QML names.
    if (name.rfind("QQuick", 0) == 0) name.erase(0, 6);
    return name;
}

// Reads "x,y" as fractions of the screen. Text of another form gives none, so that find() can take
// it for an object name; two well-formed numbers outside 0 to 1 throw instead, since no name is
// meant by them.
std::optional<QPointF> parsePoint(const std::string& text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    double x = 0;
    double y = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto a = std::from_chars(first, first + comma, x);
    const auto b = std::from_chars(first + comma + 1, last, y);
    // Each number must fill its side of the comma entirely. "0.5,0.25" passes, while "0.5, 0.25"
    // does not, because from_chars skips no white space.
    if (a.ec != std::errc() || a.ptr != first + comma || b.ec != std::errc() || b.ptr != last)
        return std::nullopt;
    if (x < 0 || x > 1 || y < 0 || y > 1)
        throw PlayFailure(fmt::format("{} lies outside the screen: fractions go from 0 to 1", text));
    return QPointF(x, y);
}

} // namespace

// Keeps references only, so the window and the host must outlive this object.
Screen::Screen(QQuickWindow& window, QQuickItem& host) : window_(window), host_(host) {}

void Screen::settle()
{
    for (int pass = 0; pass < settlePasses; ++pass)
        polishTree(window_.contentItem());
}

// Asks by class name, which also holds for QML types derived from Text and needs none of Qt's
// private headers.
bool Screen::isText(const QQuickItem* item)
{
    return item->inherits("QQuickText");
}

// `local` is in the text's own coordinates. The link stays empty where there is none.
QString Screen::linkAt(QQuickItem* text, QPointF local)
{
    QString link;
    QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, local.x()),
                              Q_ARG(qreal, local.y()));
    return link;
}

bool Screen::takesTouches(const QQuickItem* item)
{
    // Styled text asks for the mouse only to find its links, and lets every other touch through;
    // the screen's host catches only the touches that no control takes.
    if (isText(item) || qobject_cast<const engine::ScreenHost*>(item)) return false;
    return (item->acceptedMouseButtons() & Qt::LeftButton) || item->acceptTouchEvents();
}

QString Screen::normalised(const QString& text)
{
    return text.simplified();
}

std::optional<QString> Screen::textOf(const QQuickItem* item)
{
    const bool input = item->inherits("QQuickTextInput");
    if (!input && !isText(item) && !item->inherits("QQuickTextEdit")) return std::nullopt;
    QString text;
    // A label keeps the game text it shows, markup and all, beside the styled text it draws.
    const QVariant shown = item->property("shown");
    // This property goes first: where an item has it as a string, the text drawn is not looked at.
    if (shown.metaType().id() == QMetaType::QString) {
        text = engine::Markup::plain(shown.toString());
    } else if (input) {
        // What the field displays rather than what it holds: the two differ when the echo mode
        // masks the input.
        text = item->property("displayText").toString();
    } else {
        text = item->property("text").toString();
        // Plain text must not go through the HTML reader, which would swallow anything that looks
        // like a tag. Automatic format is therefore converted only when Qt itself would take the
        // text for rich.
        const int format = item->property("textFormat").toInt();
        if (format == richTextFormat || format == styledTextFormat ||
            (format == autoTextFormat && Qt::mightBeRichText(text)))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    text = normalised(text);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

// Meant for a name already found to be unseen: it tests hidden, then transparent, and takes what
// is left to be a matter of position or clipping.
std::string Screen::whyUnseen(const QString& name) const
{
    const QQuickItem* found = nullptr;
    eachItem(window_.contentItem(), [&](QQuickItem* item) {
        if (!found && item->objectName() == name) found = item;
    });
    if (!found || !found->isVisible()) return "is hidden";
    for (const QQuickItem* i = found; i; i = i->parentItem())
        if (i->opacity() < minimumOpacity) return "is hidden (transparent)";
    return "is hidden (off the screen or clipped away)";
}

QRectF Screen::wholeRect(const QQuickItem* item)
{
    return ownRect(item);
}

QRectF Screen::inSightRect(const QQuickItem* item)
{
    QRectF rect = ownRect(item);
    // Starts at the parent, as an item's own clip cuts its children and not itself. Once the
    // intersection is empty it stays empty.
    for (const QQuickItem* a = item->parentItem(); a; a = a->parentItem())
        if (a->clip()) rect &= ownRect(a);
    return rect;
}

// An item counts as seen when it is visible, opaque enough through all its ancestors, and has some
// area left after their clips and the window's edge.
std::optional<QRectF> Screen::shownRect(const QQuickItem* item) const
{
    if (!item->isVisible()) return std::nullopt;
    // Opacities multiply down the tree: 0.1 inside 0.1 gives 0.01, below the limit, though neither
    // is so alone.
    double opacity = 1;
    for (const QQuickItem* i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    if (opacity < minimumOpacity) return std::nullopt;
    QRectF rect = ownRect(item);
    if (rect.isEmpty()) {
        // A bare container shows whatever its children show.
        if (item->clip()) return std::nullopt;
        // Each child's rectangle has already been cut by the clips and the window, so their union
        // needs no further cutting.
        QRectF children;
        for (const QQuickItem* child : item->childItems())
            if (auto shown = shownRect(child)) children = children.united(*shown);
        return children.isEmpty() ? std::nullopt : std::optional<QRectF>(children);
    }
    // In a window 1080 wide, an item from x 1000 to 1200 keeps a width of 80.
    rect = inSightRect(item) & QRectF(QPointF(0, 0), QSizeF(window_.size()));
    if (rect.isEmpty()) return std::nullopt;
    return rect;
}

std::optional<QRectF> Screen::shownNamed(const QString& name) const
{
    std::optional<QRectF> found;
    eachItem(window_.contentItem(), [&](QQuickItem* item) {
        if (item->objectName() != name) return;
        if (auto rect = shownRect(item)) found = rect;
    });
    return found;
}

std::vector<QQuickItem*> Screen::allShownNamed(const QString& name) const
{
    std::vector<QQuickItem*> found;
    eachItem(window_.contentItem(), [&](QQuickItem* item) {
        if (item->objectName() == name && shownRect(item)) found.push_back(item);
    });
    return found;
}

bool Screen::hasNamed(const QString& name) const
{
    bool found = false;
    eachItem(window_.contentItem(), [&](QQuickItem* item) { found = found || item->objectName() == name; });
    return found;
}

// Undoes the host's scaling: with the host drawn at half size, 44 window pixels come back as 88
// design pixels.
QRectF Screen::designRect(const QRectF& windowRect) const
{
    return host_.mapRectFromScene(windowRect);
}

QQuickItem* Screen::touchTakerAt(QPointF point) const
{
    return takerUnder(window_.contentItem(), point);
}

std::vector<Screen::ShownText> Screen::texts() const
{
    std::vector<ShownText> found;
    eachItem(window_.contentItem(), [&](QQuickItem* item) {
        auto text = textOf(item);
        if (!text) return;
        if (auto rect = shownRect(item)) found.push_back({item, *text, *rect});
    });
    return found;
}

std::vector<QQuickItem*> Screen::controls() const
{
    std::vector<QQuickItem*> found;
    eachItem(window_.contentItem(), [&](QQuickItem* item) {
        // The window's own content item is left out, as it is the ground everything lies on and no
        // control.
        if (item != window_.contentItem() && takesTouches(item) && shownRect(item)) found.push_back(item);
    });
    return found;
}

bool Screen::shows(const QString& text) const
{
    const QString wanted = normalised(text);
    const auto all = texts();
    return std::any_of(all.begin(), all.end(), [&](const ShownText& t) { return t.text.contains(wanted); });
}

// Unlike touchTakerAt, this looks at drawing alone, so a picture that lets touches through still
// counts.
QQuickItem* Screen::paintedAt(QPointF point, const QQuickItem* passing) const
{
    QQuickItem* top = nullptr;
    // Drawn as Qt Quick draws: a parent before its children, siblings by z, then in order.
    std::function<void(QQuickItem*, double)> walk = [&](QQuickItem* item, double opacity) {
        opacity *= item->opacity();
        // Returning here drops the children too, which is how everything inside `passing` is
        // looked through.
        if (!item->isVisible() || opacity < minimumOpacity || item == passing) return;
        const bool inside = item->contains(item->mapFromScene(point));
        if (item->clip() && !inside) return;
        // Items without contents of their own, such as bare containers, paint nothing and cannot
        // be on top. A later hit replaces an earlier one.
        if (inside && (item->flags() & QQuickItem::ItemHasContents)) top = item;
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (QQuickItem* child : children)
            walk(child, opacity);
    };
    walk(window_.contentItem(), 1);
    return top;
}

QQuickItem* Screen::root() const
{
    return window_.contentItem();
}

bool Screen::showsOnTop(const QString& text) const
{
    const QString wanted = normalised(text);
    const auto all = texts();
    return std::any_of(all.begin(), all.end(), [&](const ShownText& t) {
        if (!t.text.contains(wanted)) return false;
        // Tests the middle of the visible part, so a text half scrolled away is judged by the half
        // that shows.
        QQuickItem* top = paintedAt(t.rect.center());
        return top == t.item || (top && t.item->isAncestorOf(top));
    });
}

std::string Screen::describe(const QQuickItem* item)
{
    if (!item) return "nothing";
    if (!item->objectName().isEmpty()) return item->objectName().toStdString();
    std::string name = typeName(item);
    std::optional<QString> text = textOf(item);
    // Only direct children are searched, which is enough for a button to be named by its label.
    if (!text)
        for (const QQuickItem* child : item->childItems())
            if ((text = textOf(child))) break;
    if (text) name += " \"" + text->toStdString() + "\"";
    return name;
}

// Keeps two failures apart: a name no item bears, and one whose items are all unseen.
Screen::Aim Screen::findNamed(const std::string& name) const
{
    const QString wanted = QString::fromStdString(name);
    bool exists = false;
    Aim aim;
    eachItem(window_.contentItem(), [&](QQuickItem* item) {
        if (item->objectName() != wanted) return;
        exists = true;
        // The last one drawn lies on top.
        if (auto rect = shownRect(item)) aim = {item, rect->center(), name};
    });
    if (!exists) throw PlayFailure(fmt::format("nothing is named {}", name));
    if (!aim.item) throw PlayFailure(fmt::format("{} {}", name, whyUnseen(wanted)));
    return aim;
}

// Prefers a text equal to the target over one that merely contains it, and within each kind the
// one drawn last. With "Play" and "Play again" both shown, the target "Play" goes to the first
// whatever their order.
Screen::Aim Screen::findText(const std::string& text) const
{
    const QString wanted = normalised(QString::fromStdString(text));
    const std::string name = "\"" + text + "\"";
    Aim exact;
    Aim partial;
    bool hidden = false;
    eachItem(window_.contentItem(), [&](QQuickItem* item) {
        auto shown = textOf(item);
        if (!shown || !shown->contains(wanted)) return;
        auto rect = shownRect(item);
        if (!rect) {
            hidden = true;
            return;
        }
        Aim& best = *shown == wanted ? exact : partial;
        best.item = item;
        best.point = rect->center();
        best.name = name;
    });
    // A hidden match matters only when no visible one was found; it then changes the message.
    if (exact.item) return exact;
    if (partial.item) return partial;
    throw PlayFailure(hidden ? fmt::format("the text {} is hidden", name)
                             : fmt::format("no text {} is on the screen", name));
}

Screen::Aim Screen::find(const std::string& target, bool quoted) const
{
    if (quoted) return findText(target);
    // In a window of 1080 by 1920, "0.5,0.25" aims at 540,480. Such an aim has no item, so
    // checkReachable lets it pass.
    if (auto fraction = parsePoint(target))
        return {nullptr, QPointF(fraction->x() * window_.width(), fraction->y() * window_.height()), target};
    return findNamed(target);
}

// Throws unless a touch at the aim's point lands on the control the item belongs to, or on
// something inside that control.
void Screen::checkReachable(const Aim& aim) const
{
    if (!aim.item) return;
    // A text or a picture is touched through the control it belongs to, if any.
    QQuickItem* control = aim.item;
    while (control && !takesTouches(control))
        control = control->parentItem();
    if (!control) control = aim.item;
    QQuickItem* taker = touchTakerAt(aim.point);
    if (taker == control || (taker && control->isAncestorOf(taker))) return;
    if (!taker) {
        // With nothing taking the touch, a plain text or picture is still a fair target, but a
        // control that should have taken it is not.
        if (!takesTouches(control)) return;
        throw PlayFailure(fmt::format("{} does not take touches (disabled?)", aim.name));
    }
    throw PlayFailure(fmt::format("{} is covered by {}", aim.name, describe(taker)));
}

// A control that cannot be seen gives false, so callers have to test for that separately.
bool Screen::covered(QQuickItem* control) const
{
    const auto rect = shownRect(control);
    if (!rect) return false;
    QQuickItem* taker = touchTakerAt(rect->center());
    return taker != control && !(taker && control->isAncestorOf(taker));
}

Screen::Aim Screen::aim(const std::string& target, bool quoted) const
{
    Aim found = find(target, quoted);
    checkReachable(found);
    return found;
}

Screen::Aim Screen::locate(const std::string& target, bool quoted) const
{
    return find(target, quoted);
}
