#pragma once
// Put on a popup that brings a dim of its own, or lies over the host's: while another such popup
// is drawn over it, it steps out of sight, dim and all, so that a popup opened over another reads
// as one popup over the one dark game, without the lower one's ribbon and cross beside it. The
// lower popup stays open, takes no touch while out of sight, and comes back as the one over it
// closes.

#include "Behaviour.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <memory>
#include <vector>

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

Q_SIGNALS:
    void coveredChanged();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    QList<QQuickItem*> hiddenParts() const;
    // Whether hiding this popup's parts would hide `other` too.
    bool holds(const QQuickItem* other) const;
    void setCovered(bool covered);
    void leave();
    static void restack();

    QVariantList parts;
    bool covered_ = false;
    // What the parts had of their own, given back when the popup comes out again.
    struct Kept
    {
        qreal opacity;
        bool clip;
        QPointer<QObject> mask;
    };
    std::vector<Kept> kept_;
    // An empty shape: a part clipped to it takes no touch, nor does anything inside it.
    std::unique_ptr<QQuickItem> noTouch_;

    // The covering popups now in sight, in the order they came.
    static inline std::vector<QPointer<PopupCover>> shown_;
};
