#include "Pointer.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPointingDevice>
#include <QtGui/QTouchEvent>
#include <QtQuick/QQuickWindow>

namespace {

// The touch screen's fingers at most; the playtest puts down one.
constexpr int fingerCount = 5;

} // namespace

Pointer::Pointer(QQuickWindow& window, std::function<quint64()> now) : window_(window), now_(std::move(now))
{}

void Pointer::send(QEvent& event)
{
    QCoreApplication::sendEvent(&window_, &event);
}

void Pointer::mouse(int type, QPointF point, bool down)
{
    const auto eventType = static_cast<QEvent::Type>(type);
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = down ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(eventType, point, point, window_.mapToGlobal(point), button, buttons, Qt::NoModifier);
    event.setTimestamp(now_());
    send(event);
}

void Pointer::press(QPointF point)
{
    mouse(QEvent::MouseButtonPress, point, true);
}

void Pointer::move(QPointF point)
{
    mouse(QEvent::MouseMove, point, true);
}

void Pointer::release(QPointF point)
{
    mouse(QEvent::MouseButtonRelease, point, false);
}

void Pointer::finger(int type, int state, QPointF point)
{
    // Kept to the end of the process: events and Qt's records of the fingers point at it.
    static const auto* screen = new QPointingDevice(
        QStringLiteral("playtest touch screen"), 1, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, fingerCount, 0);
    constexpr int fingerId = 1;
    const QEventPoint touch(fingerId, static_cast<QEventPoint::State>(state), point,
                            window_.mapToGlobal(point));
    QTouchEvent event(static_cast<QEvent::Type>(type), screen, Qt::NoModifier, {touch});
    event.setTimestamp(now_());
    send(event);
}

void Pointer::fingerDown(QPointF point)
{
    finger(QEvent::TouchBegin, QEventPoint::Pressed, point);
}

void Pointer::fingerUp(QPointF point)
{
    finger(QEvent::TouchEnd, QEventPoint::Released, point);
}

void Pointer::key(int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    press.setTimestamp(now_());
    send(press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    release.setTimestamp(now_());
    send(release);
}

void Pointer::type(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&c, 1);
        // Plain letters, digits and the space have keys of the same code; anything else is
        // typed with its text alone, as an input method would.
        const bool plainKey = c < 0x80 && (typed.at(0).isLetterOrNumber() || c == U' ');
        key(plainKey ? typed.toUpper().at(0).unicode() : int(Qt::Key_unknown), typed);
    }
}

void Pointer::back()
{
    key(Qt::Key_Escape);
}
