#include "Input.h"
#include "Loop.h"
#include "Pressable.h"
#include "ScreenHost.h"
#include "TestClock.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <memory>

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

// A window at the design's size with the screen host in it, taking the game's input.
class HostedInput : public ::testing::Test
{
protected:
    HostedInput()
    {
        window.resize(750, 1334);
        window.contentItem()->setSize({750, 1334});
        Input::instance().attach(&window, &host);
    }
    void send(QEvent::Type type, QPointF at)
    {
        QMouseEvent event(type, at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    QQuickWindow window;
    ScreenHost host{window.contentItem()};
};

// The host holds a press that no control takes, and is no control itself: a touch beside the
// button is not over the interface, and the button still has the presses on it.
TEST_F(HostedInput, TheHostHoldsWhatNoControlTakes)
{
    Pressable button(&host);
    button.setSize({100, 100});
    int presses = 0;
    QObject::connect(&button, &Pressable::pressed, [&] { ++presses; });

    send(QEvent::MouseButtonPress, {400, 400});
    EXPECT_EQ(window.mouseGrabberItem(), &host);
    EXPECT_FALSE(Input::instance().overUi({400, 400}));
    send(QEvent::MouseButtonRelease, {400, 400});
    EXPECT_EQ(window.mouseGrabberItem(), nullptr);

    send(QEvent::MouseButtonPress, {50, 50});
    EXPECT_EQ(window.mouseGrabberItem(), &button);
    EXPECT_TRUE(button.down());
    EXPECT_TRUE(Input::instance().overUi({50, 50}));
    send(QEvent::MouseButtonRelease, {50, 50});
    EXPECT_EQ(presses, 1);
}

// A text takes no touch: Qt passes the press by to the host. A tap on it still counts as one on the
// interface, unless the text lies inside something that takes no touch.
TEST_F(HostedInput, ATextTakesNoTouchYetCountsAsTheInterface)
{
    QQmlEngine qml;
    qml.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&qml);
    component.setData(R"(
        import QtQuick
        import Engine
        Item {
            width: 750
            height: 1334
            Label { x: 0; y: 0; width: 200; height: 60; content: "12.3K" }
            Item {
                enabled: false
                y: 200
                width: 200
                height: 60
                Label { width: 200; height: 60; content: "4.56M" }
            }
        })",
                      QUrl());
    std::unique_ptr<QQuickItem> panel(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(panel) << component.errorString().toStdString();
    panel->setParentItem(&host);

    send(QEvent::MouseButtonPress, {100, 30});
    EXPECT_EQ(window.mouseGrabberItem(), &host);
    send(QEvent::MouseButtonRelease, {100, 30});

    EXPECT_TRUE(Input::instance().overUi({100, 30}));
    EXPECT_FALSE(Input::instance().overUi({100, 230}));
    EXPECT_FALSE(Input::instance().overUi({400, 30}));
}

// A thumb holding the field while another finger works the controls: each control hears the finger
// that pressed it, whatever other fingers do, and the game's input sees both fingers as they are.
TEST_F(HostedInput, AControlHearsASecondFinger)
{
    QPointingDevice* screen = QTest::createTouchDevice();
    const auto fingers = [&] { return QTest::touchEvent(&window, screen); };
    Pressable button(&host);
    button.setSize({100, 100});
    Pressable other(&host);
    other.setPosition({200, 0});
    other.setSize({100, 100});
    int clicks = 0;
    int otherClicks = 0;
    QObject::connect(&button, &Pressable::clicked, [&] { ++clicks; });
    QObject::connect(&other, &Pressable::clicked, [&] { ++otherClicks; });

    fingers().press(1, {400, 400});
    playFrames(1);
    fingers().stationary(1).press(2, {50, 60});
    EXPECT_TRUE(button.down());
    EXPECT_EQ(button.pressTouch(), 2);
    EXPECT_EQ(button.pressPoint(), QPointF(50, 60));
    playFrames(1);
    const auto& touches = Input::instance().touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[1].id, 2);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::instance().overUi(touches[1].position));

    // The field's finger moving is nothing to the button; a third finger on another control is
    // that control's alone.
    fingers().move(1, {420, 420}).stationary(2).press(3, {250, 50});
    EXPECT_TRUE(button.down());
    EXPECT_TRUE(other.down());
    fingers().stationary(1).stationary(2).release(3, {250, 50});
    EXPECT_EQ(otherClicks, 1);
    fingers().stationary(1).release(2, {50, 60});
    EXPECT_FALSE(button.down());
    EXPECT_EQ(clicks, 1);
    fingers().release(1, {420, 420});
    playFrames(1);

    // A second finger that slides off before it lifts clicks nothing, and one on a control that does
    // not react is still the interface's.
    fingers().press(1, {400, 400});
    fingers().stationary(1).press(2, {50, 50});
    // (The window holds a move back until its next frame or press or release.)
    fingers().stationary(1).move(2, {150, 50});
    fingers().stationary(1).release(2, {150, 50});
    button.setInteractable(false);
    fingers().stationary(1).press(2, {50, 50});
    EXPECT_FALSE(button.down());
    fingers().stationary(1).release(2, {50, 50});
    fingers().release(1, {400, 400});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window.mouseGrabberItem(), nullptr);
}

// A gesture follows the finger it began with: a thumb that holds or lifts meanwhile, or another
// finger that goes down, is not read in its place, and a lift in the frame of the last move ends it
// where the finger left the glass.
TEST_F(HostedInput, AGestureFollowsItsOwnFinger)
{
    QPointingDevice* screen = QTest::createTouchDevice();
    const auto fingers = [&] { return QTest::touchEvent(&window, screen); };
    FollowedFinger swipe;
    const auto frame = [&] {
        playFrames(1);
        if (const Touch* touch = Input::instance().began()) swipe.press(*touch);
        return swipe.lift();
    };

    // The thumb was down before the gesture was looked for.
    fingers().press(1, {100, 700});
    playFrames(1);
    fingers().stationary(1).press(2, {600, 400});
    EXPECT_FALSE(frame());
    fingers().stationary(1).move(2, {400, 410});
    EXPECT_FALSE(frame());
    // A third finger while the swipe's is down, and the thumb lifting, are no end of it.
    fingers().stationary(1).stationary(2).press(3, {700, 900});
    EXPECT_FALSE(frame());
    fingers().release(1, {100, 700}).stationary(2).stationary(3);
    EXPECT_FALSE(frame());
    fingers().move(2, {200, 420}).stationary(3);
    fingers().release(2, {150, 420}).stationary(3);
    const auto stroke = frame();
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->from, QPointF(600, 400));
    EXPECT_EQ(stroke->to, QPointF(150, 420));
    fingers().release(3, {700, 900});
    EXPECT_FALSE(frame());

    // A lift that went unheard (the gesture was not read that frame) leaves no finger followed.
    send(QEvent::MouseButtonPress, {300, 300});
    frame();
    send(QEvent::MouseButtonRelease, {320, 300});
    playFrames(1);
    send(QEvent::MouseButtonPress, {500, 300});
    EXPECT_FALSE(frame());
    send(QEvent::MouseButtonRelease, {560, 300});
    const auto mouse = frame();
    ASSERT_TRUE(mouse);
    EXPECT_EQ(mouse->from, QPointF(500, 300));
    EXPECT_EQ(mouse->to, QPointF(560, 300));
}
