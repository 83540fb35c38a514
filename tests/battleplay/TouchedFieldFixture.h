#pragma once
// A battlefield in a window that the game's input watches, laid out as the game scene holds it:
// the screen's host fills the window at the design's size, and presses of the mouse and of fingers
// come through the window system as a player's do.

#include "ServedBattleFixture.h"

#include "Input.h"
#include "ScreenHost.h"

#include <QtGui/QMouseEvent>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

class TouchedFieldFixture : public ServedBattleFixture
{
protected:
    // Puts `host` under the screen's host, which holds whatever press no control takes, and has the
    // game's input give touches in its coordinates.
    void showInWindow(QQuickItem* host)
    {
        window.resize(750, 1334);
        window.contentItem()->setSize({750, 1334});
        screen = new engine::ScreenHost(window.contentItem());
        host->setParentItem(screen);
        engine::Input::instance().attach(&window, host);
    }

    void mouse(QEvent::Type type, QPointF at)
    {
        QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    // Fingers on the glass, through the window system as a touch screen gives them.
    QTest::QTouchEventSequence fingers() { return QTest::touchEvent(&window, touchScreen); }
    // One finger goes down, and a frame later a second one while the first holds still.
    void twoFingersDown(int first, QPointF firstAt, int second, QPointF secondAt)
    {
        fingers().press(first, firstAt.toPoint());
        playFrames(1);
        fingers().stationary(first).press(second, secondAt.toPoint());
        playFrames(1);
    }
    // A control by name among an item's drawn children, at any depth (a repeater's are no QObject
    // children).
    static QQuickItem* drawnChild(QQuickItem* item, const QString& name)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name) return child;
            if (QQuickItem* found = drawnChild(child, name)) return found;
        }
        return nullptr;
    }
    // Where on the field a world point is drawn, in the window.
    QPointF drawnAt(QPointF world) const
    {
        const double ppu = Unit::pixelsPerUnit();
        return field->mapToScene({world.x() * ppu, -world.y() * ppu});
    }

    QQuickWindow window;
    QPointingDevice* touchScreen = QTest::createTouchDevice();
    engine::ScreenHost* screen = nullptr;
};
