#pragma once
// Real input for the window, as a player's mouse and keyboard would give it: the mouse is the
// touch, Escape the back key. Events go to the window itself, so they take the same way as a
// player's: the game's input filter, then the controls.

#include <QtCore/QPointF>
#include <QtCore/QString>

#include <functional>

class QEvent;
class QQuickWindow;

class Pointer
{
public:
    // `now` gives the time stamp of each event, in milliseconds.
    Pointer(QQuickWindow& window, std::function<quint64()> now);

    // Points in window pixels.
    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    // A finger of a touch screen, beside the mouse: the other hand's.
    void fingerDown(QPointF point);
    void fingerUp(QPointF point);
    // A key pressed and let go, with the text it types.
    void key(int key, const QString& text = {});
    // Types a text into whatever has the keyboard focus, one key at a time.
    void type(const QString& text);
    void back();

private:
    void mouse(int type, QPointF point, bool down);
    void finger(int type, int state, QPointF point);
    void send(QEvent& event);

    QQuickWindow& window_;
    std::function<quint64()> now_;
};
