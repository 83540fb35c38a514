#pragma once
// Put on a popup that brings a dim of its own, or lies over the host's: while another such popup
// is drawn over it, it steps out of sight, dim and all, so that a popup opened over another reads
// as one popup over the one dark game, without the lower one's ribbon and cross beside it. The
// lower popup stays open, takes no touch but on its dim while out of sight, and comes back as the
// one over it closes.

#include "Behaviour.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <memory>
#include <vector>

namespace engine {
class Pressable;
}

class PopupCover : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // What steps out of sight while the popup is covered; the popup itself when none is named (a
    // screen that holds popups of its own names its dim and its frame, which they lie beside).
    Q_PROPERTY(QVariantList parts MEMBER parts)
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

public:
    explicit PopupCover(QObject* parent = nullptr) : Behaviour(parent) {}
    ~PopupCover() override;

    bool covered() const { return covered_; }
    // True when `upper` is painted after `lower`: inside it, or later in the tree's drawing order.
    static bool drawnOver(const QQuickItem* upper, const QQuickItem* lower);
    // Whether a covering popup in sight, outside `item`, is drawn over it: a popup opened now would
    // open under that one.
    static bool shownOver(const QQuickItem* item);

Q_SIGNALS:
    void coveredChanged();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    QList<QQuickItem*> hiddenParts() const;
    // The hidden parts, each child of the popup where it hides whole.
    QList<QQuickItem*> pieces() const;
    // The piece as a dim: a control that fills the popup.
    engine::Pressable* dimOf(QQuickItem* piece) const;
    // Whether hiding this popup's parts would hide `other` too.
    bool holds(const QQuickItem* other) const;
    void setCovered(bool covered);
    void leave();
    static void restack();

    QVariantList parts;
    bool covered_ = false;
    // The parts' own opacities, given back when the popup comes out again.
    std::vector<qreal> opacities_;
    // The parts it made untouchable, with what they had of their own, given back when it comes out.
    struct Untouchable
    {
        QPointer<QQuickItem> part;
        bool clip;
        QPointer<QObject> mask;
    };
    std::vector<Untouchable> untouchable_;
    // The dims it stopped from reacting, which react again when it comes out.
    std::vector<QPointer<engine::Pressable>> silenced_;
    // An empty shape: a part clipped to it takes no touch, nor does anything inside it.
    std::unique_ptr<QQuickItem> noTouch_;

    // The covering popups now in sight, in the order they came.
    static inline std::vector<QPointer<PopupCover>> shown_;
};
