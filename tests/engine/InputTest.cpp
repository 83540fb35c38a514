#include "Input.h"
#include "Loop.h"
#include "TestClock.h"

#include <QtGui/QKeyEvent>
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
