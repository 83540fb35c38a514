#pragma once
// The touch logic of every control: press, release and click, with a switch that turns
// hit-testing off. It hears the mouse and each finger on its own, so that a thumb held on the field
// leaves the other hand's taps to the controls. Templates give it a look; behaviours connect to its
// signals in C++.

#include "Node.h"

namespace engine {

class Pressable : public engine::Node
{
    Q_OBJECT
    QML_ELEMENT
    // Whether the control reacts; a control that does not react still blocks touches.
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
    // Whether touches land on it at all; off lets them fall through to what lies below.
    Q_PROPERTY(bool hitTest READ hitTest WRITE setHitTest NOTIFY hitTestChanged)
    Q_PROPERTY(bool down READ down NOTIFY downChanged)
    Q_PROPERTY(int pressTouch READ pressTouch NOTIFY downChanged)

public:
    explicit Pressable(QQuickItem* parent = nullptr);

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool hitTest() const { return hitTest_; }
    void setHitTest(bool on);
    bool down() const { return down_; }
    // Where the press that put the control down began, in scene coordinates, and the id of its
    // touch as the game's input gives it (the mouse's is 0): what a drag from the control follows.
    QPointF pressPoint() const { return pressPoint_; }
    int pressTouch() const { return pressTouch_; }

    // What playtest and the tutorial call: the same path as a real tap.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();
    void interactableChanged();
    void hitTestChanged();
    void downChanged();

protected:
    // One press of the mouse or a finger, in the control's coordinates: what a slider follows too.
    virtual void pointerPressed(QPointF at);
    virtual void pointerMoved(QPointF at);
    virtual void pointerReleased(QPointF at);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void setDown(bool down);
    void updateAcceptance();

    bool interactable_ = true;
    bool hitTest_ = true;
    bool down_ = false;
    QPointF pressPoint_;
    int pressTouch_ = 0;
    // The finger the control follows, while one presses it.
    int finger_ = noFinger;
    static constexpr int noFinger = -1;
};

} // namespace engine
