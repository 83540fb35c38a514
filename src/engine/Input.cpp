#include "Input.h"

#include "Loop.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QTouchEvent>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <algorithm>
#include <utility>

namespace engine {

Input& Input::instance()
{
    static Input* input = new Input;
    return *input;
}

void Input::attach(QQuickWindow* window, QQuickItem* host)
{
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    host_ = host;
    window->installEventFilter(this);
    lifetime_.reset();
    Loop::instance().beginFrame.connect(lifetime_, [this] { beginFrame(); });
}

QPointF Input::fromScene(QPointF scenePoint) const
{
    return host_ ? host_->mapFromScene(scenePoint) : scenePoint;
}

const Touch* Input::began() const
{
    const auto it = std::ranges::find(touches_, TouchPhase::Began, &Touch::phase);
    return it == touches_.end() ? nullptr : &*it;
}

bool Input::down(int id) const
{
    return std::ranges::any_of(held_, [id](const Touch& t) { return t.id == id; });
}

void Input::record(int id, TouchPhase phase, QPointF windowPoint)
{
    pending_.push_back({id, phase, fromScene(windowPoint)});
}

bool Input::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt makes mouse events of touches too; the touches are recorded as such below.
        if (mouse->source() != Qt::MouseEventNotSynthesized) break;
        if (event->type() == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton)) break;
        if (mouse->button() != Qt::LeftButton && event->type() != QEvent::MouseMove) break;
        const TouchPhase phase = event->type() == QEvent::MouseButtonPress ? TouchPhase::Began
                                 : event->type() == QEvent::MouseMove      ? TouchPhase::Moved
                                                                           : TouchPhase::Ended;
        record(0, phase, mouse->scenePosition());
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        for (const auto& p : touch->points()) {
            TouchPhase phase = TouchPhase::Stationary;
            switch (p.state()) {
            case QEventPoint::Pressed:
                phase = TouchPhase::Began;
                break;
            case QEventPoint::Updated:
                phase = TouchPhase::Moved;
                break;
            case QEventPoint::Released:
                phase = TouchPhase::Ended;
                break;
            default:
                continue;
            }
            if (event->type() == QEvent::TouchCancel) phase = TouchPhase::Canceled;
            record(p.id(), phase, p.scenePosition());
        }
        if (event->type() == QEvent::TouchCancel) cancelFingersDown();
        break;
    }
    case QEvent::KeyPress: {
        // Escape is the back key on a desktop; the game hears it on the next frame, as a touch.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat())
            ++backPresses_;
        else if (!key->isAutoRepeat())
            keyPresses_.push_back(key->key());
        break;
    }
    default:
        break;
    }
    return false; // never eats an event: widgets get theirs as usual
}

void Input::cancelFingersDown()
{
    // The system's cancel may list no finger at all: each one still down, held or gone down since
    // the last frame, is taken back where it was last.
    std::vector<Touch> down = held_;
    for (const Touch& t : pending_) {
        std::erase_if(down, [&](const Touch& d) { return d.id == t.id; });
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary)
            down.push_back(t);
    }
    for (const Touch& t : down)
        pending_.push_back({t.id, TouchPhase::Canceled, t.position});
}

void Input::beginFrame()
{
    for (; backPresses_ > 0; --backPresses_)
        Loop::instance().backPressed.emit();
    const auto keys = std::exchange(keyPresses_, {});
    for (int key : keys)
        Loop::instance().keyPressed.emit(key);
    touches_.clear();
    // Fingers that were down and did nothing this frame are reported as held.
    for (const Touch& h : held_) {
        const bool acted =
            std::any_of(pending_.begin(), pending_.end(), [&](const Touch& t) { return t.id == h.id; });
        if (!acted) touches_.push_back({h.id, TouchPhase::Stationary, h.position});
    }
    for (const Touch& t : pending_) {
        touches_.push_back(t);
        std::erase_if(held_, [&](const Touch& h) { return h.id == t.id; });
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary)
            held_.push_back(t);
    }
    pending_.clear();
}

namespace {

bool takesTouchAt(const QQuickItem* item, QPointF scenePoint, const QQuickItem* besides)
{
    if (item == besides || !item->isVisible() || item->opacity() <= 0) return false;
    const bool leftButton = item->acceptedMouseButtons() & Qt::LeftButton;
    // The search stops at whatever takes no touch, but for a text: the game's texts take none, so
    // that Qt's own search passes them by, and a tap on one over the field is still the interface's.
    // (Only a text's own flag is met here, as no disabled item is looked into.)
    if (!item->isEnabled())
        return leftButton && item->inherits("QQuickText") && item->contains(item->mapFromScene(scenePoint));
    if (leftButton && item->contains(item->mapFromScene(scenePoint))) return true;
    // Whether any control takes it, not which one: the stacking order does not matter here.
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem* child) { return takesTouchAt(child, scenePoint, besides); });
}

} // namespace

bool Input::overUi(QPointF hostPoint, const QQuickItem* besides) const
{
    if (!host_) return false;
    // The host itself catches what no control takes, which is no control.
    const QPointF scenePoint = host_->mapToScene(hostPoint);
    const auto children = host_->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem* child) { return takesTouchAt(child, scenePoint, besides); });
}

void FollowedFinger::press(const Touch& began)
{
    if (from_ && began.id != id_ && Input::instance().down(id_)) return;
    id_ = began.id;
    from_ = began.position;
}

std::optional<FollowedFinger::Stroke> FollowedFinger::lift()
{
    if (!from_) return std::nullopt;
    for (const Touch& t : Input::instance().touches()) {
        if (t.id != id_ || (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)) continue;
        const QPointF from = *std::exchange(from_, std::nullopt);
        if (t.phase == TouchPhase::Canceled) return std::nullopt;
        return Stroke{from, t.position};
    }
    return std::nullopt;
}

void HeldFinger::follow(int id)
{
    id_ = id;
    since_ = Loop::instance().frameCount();
}

std::optional<Touch> HeldFinger::now()
{
    if (!id_) return std::nullopt;
    const bool takenNow = since_ == Loop::instance().frameCount();
    const auto& touches = Input::instance().touches();
    auto from = touches.begin();
    // Taken in this frame, the finger starts at its last press in it: the same frame may bring the
    // lift of an earlier touch under its id (the mouse has one, a phone gives the next finger the
    // id of the one just lifted).
    if (takenNow) {
        const auto began = std::find_if(touches.rbegin(), touches.rend(), [this](const Touch& t) {
            return t.id == *id_ && t.phase == TouchPhase::Began;
        });
        if (began != touches.rend()) from = std::prev(began.base());
    }
    std::optional<Touch> last;
    for (auto it = from; it != touches.end(); ++it) {
        const Touch& t = *it;
        if (t.id != *id_) continue;
        if (t.phase == TouchPhase::Began && !takenNow) {
            last.reset();
            break;
        }
        last = t;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
    }
    if (!last || last->phase == TouchPhase::Ended || last->phase == TouchPhase::Canceled) id_.reset();
    return last;
}

void CoveredFingers::heed(bool covered)
{
    const Input& input = Input::instance();
    // A finger that lifted, or went down anew under the same id, is free again.
    std::erase_if(ids_, [&input](int id) {
        return !input.down(id) || std::ranges::any_of(input.touches(), [id](const Touch& t) {
            return t.id == id && t.phase == TouchPhase::Began;
        });
    });
    if (!covered) return;
    for (const Touch& t : input.touches())
        if (input.down(t.id) && !holds(t.id)) ids_.push_back(t.id);
}

bool CoveredFingers::holds(int id) const
{
    return std::ranges::find(ids_, id) != ids_.end();
}

} // namespace engine
