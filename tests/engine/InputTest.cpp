#include "Input.h"
#include "Loop.h"
#include "Pressable.h"
#include "TestClock.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <gtest/gtest.h>

using namespace engine;

TEST(Input, EscapeIsHeardAsTheBackKeyOnTheNextFrame)
{
    QQuickWindow window;
    Input::instance().attach(&window, window.contentItem());
    Lifetime listener;
    int backs = 0;
    Loop::instance().backPressed.connect(listener, [&] { ++backs; });

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&window, &held);
    EXPECT_EQ(backs, 0);
    playFrames(1);
    EXPECT_EQ(backs, 1);
    playFrames(1);
    EXPECT_EQ(backs, 1);
}

// A control hidden in the middle of a press, as a window closed by that very press is, hears the
// first press after it shows again.
TEST(Input, AControlHiddenWhilePressedIsLetGo)
{
    QQuickWindow window;
    window.resize(100, 100);
    QQuickItem panel(window.contentItem());
    panel.setSize({100, 100});
    Pressable button(&panel);
    button.setSize({100, 100});
    int presses = 0;
    // The first press closes what the control is on.
    QObject::connect(&button, &Pressable::pressed, [&] {
        if (++presses == 1) panel.setVisible(false);
    });
    const auto press = [&](QEvent::Type type) {
        QMouseEvent event(type, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };

    press(QEvent::MouseButtonPress);
    EXPECT_EQ(presses, 1);
    press(QEvent::MouseButtonRelease);
    EXPECT_FALSE(button.down());
    panel.setVisible(true);
    press(QEvent::MouseButtonPress);
    EXPECT_EQ(presses, 2);
}
