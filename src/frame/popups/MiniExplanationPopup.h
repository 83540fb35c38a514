#pragma once
// The explanation bubble: a sized bubble with a title, a text and an arrow pointing at the thing
// explained. The host's bubble closes by itself after its close time, or at the first release of
// the pointer after the frame that opened it; the tutorial's own bubble, with no close time, stays.
//
// Positions are in the popup layer's design pixels: x from the middle of the screen, y from the
// top. A bubble that would leave the screen is pushed back in, and its arrow still points at x.

#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class PopupScript;

class MiniExplanationPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* basePanel MEMBER basePanel REQUIRED)
    Q_PROPERTY(QQuickItem* pointer MEMBER pointer REQUIRED)
    Q_PROPERTY(QQuickItem* pointerDown MEMBER pointerDown REQUIRED)
    Q_PROPERTY(QQuickItem* titleLabel MEMBER titleLabel REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionLabel MEMBER descriptionLabel REQUIRED)

public:
    explicit MiniExplanationPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    // How far from either edge of the half-width the bubble's middle may go.
    static constexpr double edgeMargin = 50;
    // Room above a bubble, below the safe area's top, for the speaker's banner on its top edge: a
    // bubble goes no higher.
    static constexpr double bannerRoom = 40;

    void Show(QPointF position, QSizeF size, bool pointerOnTop, const QString& title,
              const QString& description, double timeToClose, Qt::Alignment alignment);
    void SetSize(QSizeF size);
    void SetPosition(QPointF position);
    // Turns the arrow to point up from the bubble's top, or down from its foot, at the same spot.
    void SetPointerOnTop(bool onTop);
    // Moves the arrow along the bubble's edge, this far from its middle, the bubble staying put.
    void SetArrowOffset(double offset);
    // The bubble's middle, from the middle of the screen, once pushed inside.
    double bubbleX() const { return bubbleX_; }
    double arrowOffset() const { return arrowOffset_; }

protected:
    void onLateUpdate() override;

private:
    engine::Routine hideAfter(double seconds);
    void hideBubble();
    void place();

    QQuickItem* basePanel = nullptr;
    QQuickItem* pointer = nullptr;
    QQuickItem* pointerDown = nullptr;
    QQuickItem* titleLabel = nullptr;
    QQuickItem* descriptionLabel = nullptr;

    QSizeF size;
    QPointF targetPosition;
    bool pointerOnTop_ = true;
    bool shouldShow = false;
    double bubbleX_ = 0;
    double arrowOffset_ = 0;
};
