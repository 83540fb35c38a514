#pragma once
// Raw touches for the battlefield. Widgets take their pointer events from Qt; the battle also
// sees every touch of this frame with its phase, whatever the widgets did with it, and asks
// whether a point lies over a widget. The mouse is a touch with id 0.

#include "Lifetime.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>

#include <cstdint>
#include <optional>
#include <vector>

class QQuickWindow;
class QQuickItem;

namespace engine {

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

struct Touch
{
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    // Position in the scene host's coordinates (design pixels, origin top left).
    QPointF position;
};

class Input : public QObject
{
    Q_OBJECT

public:
    static Input& instance();

    // Watches a window; `host` is the item whose coordinates touches are given in.
    void attach(QQuickWindow* window, QQuickItem* host);

    // This frame's touches, in the order they happened; a held finger shows as Stationary.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The first finger that went down this frame, or none.
    const Touch* began() const;
    // Whether a finger is down once this frame's touches are done: held, moved or gone down.
    bool down(int id) const;
    // A point of the scene in the host's coordinates, the ones touches are given in.
    QPointF fromScene(QPointF scenePoint) const;
    // Whether a control that takes touches lies under a point of the host; `besides`, with all it
    // holds, is left out of the search.
    bool overUi(QPointF hostPoint, const QQuickItem* besides = nullptr) const;
    // Called by the frame before the updates; back presses since the last frame are heard here.
    void beginFrame();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void record(int id, TouchPhase phase, QPointF windowPoint);
    // The system took the fingers back (a gesture of its own, a call, the game sent away).
    void cancelFingersDown();

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> host_;
    std::vector<Touch> pending_;
    std::vector<Touch> touches_;
    std::vector<Touch> held_;
    int backPresses_ = 0;
    std::vector<int> keyPresses_;
    Lifetime lifetime_;
};

// One finger followed from its press to its lift, whatever other fingers do meanwhile: what a
// gesture reads.
class FollowedFinger
{
public:
    struct Stroke
    {
        QPointF from;
        QPointF to;
    };

    // Follows the finger of this press, unless the one followed is another and still down. A
    // finger that lifted unheard is let go.
    void press(const Touch& began);
    // The followed finger's lift this frame, also one in the frame of its last move, with where it
    // went down; none for a finger the system took back.
    std::optional<Stroke> lift();
    void reset() { from_.reset(); }

private:
    int id_ = 0;
    std::optional<QPointF> from_;
};

// One finger followed while it holds, from the frame it is taken up to its lift, whatever other
// fingers do meanwhile: what a hold reads.
class HeldFinger
{
public:
    // Follows the finger of this id from this frame on.
    void follow(int id);
    bool following() const { return id_.has_value(); }
    // The followed finger's touch of this frame: its lift, when it lifted (also in the frame of its
    // last move), else its last move or rest. A lift lets the finger go, and so does a lift that went
    // unheard (the finger gone, or down anew), which gives none.
    std::optional<Touch> now();
    void reset() { id_.reset(); }

private:
    std::optional<int> id_;
    std::uint64_t since_ = 0;
};

// The fingers that were down while something covered the field, each until it lifts: when the
// cover goes, a finger still resting where it was is the cover's, not a press on what lies under it.
class CoveredFingers
{
public:
    // Once a frame, with whether the field is covered now.
    void heed(bool covered);
    bool holds(int id) const;

private:
    std::vector<int> ids_;
};

} // namespace engine
