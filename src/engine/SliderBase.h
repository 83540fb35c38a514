#pragma once
// The drag logic of sliders and switches: a value between a minimum and a maximum that follows the
// finger along the track, optionally in whole numbers.

#include "Pressable.h"

namespace engine {

class SliderBase : public engine::Pressable
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers_ NOTIFY rangeChanged)
    // 0 at the minimum, 1 at the maximum: where the knob is drawn.
    Q_PROPERTY(double position READ position NOTIFY valueChanged)
    // The part of the control's width that the knob travels over, from each end.
    Q_PROPERTY(double inset MEMBER inset_ NOTIFY rangeChanged)

public:
    explicit SliderBase(QQuickItem* parent = nullptr);

    double value() const { return value_; }
    // Clamps, rounds in whole-number mode, and reports a change as the player's own would be.
    void setValue(double value);
    double minimum() const { return minimum_; }
    void setMinimum(double m);
    double maximum() const { return maximum_; }
    void setMaximum(double m);
    double position() const;

Q_SIGNALS:
    void valueChanged(double value);
    void rangeChanged();
    // The finger left the slider; switches snap here.
    void dragEnded();

protected:
    void pointerPressed(QPointF at) override;
    void pointerMoved(QPointF at) override;
    void pointerReleased(QPointF at) override;

private:
    void followPointer(double x);

    double value_ = 0;
    double requested_ = 0;
    double minimum_ = 0;
    double maximum_ = 1;
    bool wholeNumbers_ = false;
    double inset_ = 0;
};

} // namespace engine
