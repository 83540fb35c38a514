#pragma once
// What a player sees of the window and where a touch would land: the visible texts with markup
// removed, the controls that take touches, and the aim of a script's target. Only items that are
// effectively visible (shown, not transparent, not clipped away) and inside the screen count.
// It reads the item tree as it stands and never draws.

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>

#include <optional>
#include <string>
#include <vector>

class QQuickItem;
class QQuickWindow;

class Screen
{
public:
    struct ShownText
    {
        QQuickItem* item;
        // What a player reads: markup removed, runs of white space as one space.
        QString text;
        // The visible part, in window pixels.
        QRectF rect;
    };

    // Where a target of the script lies: the item (none for a bare point) and the point to touch.
    struct Aim
    {
        QQuickItem* item = nullptr;
        QPointF point;
        std::string name;
    };

    Screen(QQuickWindow& window, QQuickItem& host);

    // Lays out whatever waits for it (rows, columns, layouts), as drawing would, without drawing.
    void settle();

    std::vector<ShownText> texts() const;
    // Every visible item that takes touches, in tree order.
    std::vector<QQuickItem*> controls() const;
    // Whether some visible text contains `text`, compared as a player reads it.
    bool shows(const QString& text) const;
    // Whether such a text is drawn over everything else at its middle, not under some panel.
    bool showsOnTop(const QString& text) const;
    // The last-drawn visible item that paints at a window point, or none; `passing` and what lies
    // in it are looked through (a pointer over what it points at).
    QQuickItem* paintedAt(QPointF point, const QQuickItem* passing = nullptr) const;
    // The window's item, under which all that is drawn lies.
    QQuickItem* root() const;

    // A target: an object name, a visible "text" (quoted), or "x,y" in fractions of the screen.
    // A target that is missing, hidden or covered by another control throws a PlayFailure.
    Aim aim(const std::string& target, bool quoted) const;
    // Like aim(), but a covered target is fine: where a drag may end.
    Aim locate(const std::string& target, bool quoted) const;

    // The visible part of an item in window pixels, or none when a player cannot see it.
    std::optional<QRectF> shownRect(const QQuickItem* item) const;
    // Its rectangle as the clips of the items it lies in cut it (a list's view), but not the
    // window's edge; empty when they hide it.
    static QRectF inSightRect(const QQuickItem* item);
    // Its rectangle as drawn, whether or not a clip or the window's edge cuts it.
    static QRectF wholeRect(const QQuickItem* item);
    // The visible part of the last-drawn item of that name, or none when none can be seen.
    std::optional<QRectF> shownNamed(const QString& name) const;
    // Every item of that name that can be seen, in tree order.
    std::vector<QQuickItem*> allShownNamed(const QString& name) const;
    // Whether any item, shown or not, bears that name.
    bool hasNamed(const QString& name) const;
    // A window rectangle in the design pixels of the host.
    QRectF designRect(const QRectF& windowRect) const;
    // Whether a touch at the middle of a visible control would reach something else.
    bool covered(QQuickItem* control) const;
    // The item that a touch at a window point would reach first, or none.
    QQuickItem* touchTakerAt(QPointF point) const;

    static bool takesTouches(const QQuickItem* item);
    // Qt's Text, which Label is: it takes touches on its links only.
    static bool isText(const QQuickItem* item);
    static QString linkAt(QQuickItem* text, QPointF local);
    // The text an item shows, markup removed, or none when it shows no text.
    static std::optional<QString> textOf(const QQuickItem* item);
    // How playtest names an item in its messages: its object name, else its type and text.
    static std::string describe(const QQuickItem* item);
    static QString normalised(const QString& text);

private:
    Aim find(const std::string& target, bool quoted) const;
    Aim findNamed(const std::string& name) const;
    Aim findText(const std::string& text) const;
    void checkReachable(const Aim& aim) const;
    // Why the first item of that name cannot be seen.
    std::string whyUnseen(const QString& name) const;

    QQuickWindow& window_;
    QQuickItem& host_;
};
