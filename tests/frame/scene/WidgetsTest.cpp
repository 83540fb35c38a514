/*
 * Exercises the widget helpers on small scenes written as QML text: each scene test builds a tree,
 * finds its nodes by objectName, then acts on one node and reads the effect on others. Input
 * arrives as mouse events through touch(), as property changes or as direct calls. Effects that
 * need time are read after playFrames or playSeconds; those read straight after a call must have
 * happened within it. The snapper tests share one ten-row list, and the mirror tests need no
 * scene, since they paint into an image and read its pixels.
 */
#include "AbsoluteToRelative.h"
#include "AudioSource.h"
#include "ButtonWithSound.h"
#include "ExtendedButton.h"
#include "ExtendedSlider.h"
#include "ExtendedToggle.h"
#include "ImageDontMove.h"
#include "SaveAspectRatio.h"
#include "SceneFixture.h"
#include "ScrollSnapper.h"
#include "SliderBase.h"
#include "SoundManager.h"
#include "TestClock.h"
#include "UIMirror.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <gtest/gtest.h>

namespace {

// A real press, drag or release at x on a control.
void touch(QQuickItem* item, QEvent::Type type, double x)
{
    // x is in the item's own coordinates, and the height is halved so that the event lands on the
    // control's middle line.
    const QPointF at(x, item->height() / 2);
    // Qt reports in buttons() what is held after the event, so a release names the left button as
    // its cause but holds none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, item->mapToScene(at), at, Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent delivers before it returns and goes straight to the item, with no hit test by the
    // window. The caller can therefore check the result on the next line, and the event may live
    // on the stack.
    QCoreApplication::sendEvent(item, &event);
}

} // namespace

class WidgetsTest : public SceneFixture
{};

// Covers the whole chain: a touch moves the slider's value, letting go snaps it to 0 or 1, and
// both switchedOn() and the opacity of the "off" handle follow the snapped value. The numbers: a
// 124 by 66 toggle has an inset of 33 and a track of 58, so a release at 0.75 is a touch at x = 33
// + 43.5 = 76.5.
TEST_F(WidgetsTest, AToggleLetGoBetweenItsEndsSnapsToTheNearerOne)
{
    QQuickItem* root = build(R"(Node {
        ExtendedToggle { objectName: "switch"; slider: toggle; handleOff: off }
        Toggle { id: toggle; objectName: "toggle"; width: 124; height: 66 }
        Item { id: off; objectName: "off" }
    })");
    auto* toggle = named<engine::SliderBase>(root, "toggle");
    auto* extended = named<ExtendedToggle>(root, "switch");
    QQuickItem* off = named(root, "off");
    ASSERT_TRUE(toggle && extended && off);
    // The knob travels from one inset to the other.
    const double inset = toggle->height() / 2, track = toggle->width() - 2 * inset;

    // All but `on` are shares of the track, from 0 at the left end to 1 at the right.
    struct Case
    {
        double start, released, snapped;
        bool on;
    };
    // 0.5 and 0.49 pin the tie: exactly half way counts as on. Every case starts at the end
    // opposite to the one it should snap to, so a value left unchanged cannot pass.
    for (const Case& c : {Case{0, 0.5, 1, true}, Case{1, 0.49, 0, false}, Case{1, 0, 0, false},
                          Case{0, 1, 1, true}, Case{0, 0.75, 1, true}}) {
        toggle->setValue(c.start);
        touch(toggle, QEvent::MouseButtonPress, inset + c.released * track);
        // The press alone must bring the knob under the finger, without a drag. The tolerance is
        // for the rounding in turning the share into x and back; the snapped value below must be
        // exact.
        EXPECT_NEAR(toggle->value(), c.released, 1e-9) << c.released;
        touch(toggle, QEvent::MouseButtonRelease, inset + c.released * track);
        EXPECT_EQ(toggle->value(), c.snapped) << c.released;
        EXPECT_EQ(extended->switchedOn(), c.on) << c.released;
        EXPECT_DOUBLE_EQ(off->opacity(), 1 - c.snapped) << c.released;
    }

    // The last case above left the switch on, so the first Toggle() has to turn it off.
    extended->Toggle();
    EXPECT_FALSE(extended->switchedOn());
    EXPECT_EQ(toggle->value(), 0);
    extended->Toggle();
    EXPECT_TRUE(extended->switchedOn());
    EXPECT_EQ(toggle->value(), 1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(WidgetsTest, ASliderShowsItsShareAndClipsUntilFull)
{
    QQuickItem* root = build(R"(Node {
        Slider {
            id: slider; objectName: "slider"; maximum: 100
            ExtendedSlider { objectName: "extended"; percentage: true; currentValueLabel: current; maxValueLabel: top; mask: fill }
        }
        Label { id: current; objectName: "current" }
        Label { id: top; objectName: "top" }
        Item { id: fill; objectName: "fill" }
    })");
    auto* slider = named<engine::SliderBase>(root, "slider");
    QQuickItem* current = named(root, "current");
    QQuickItem* fill = named(root, "fill");
    ASSERT_TRUE(slider && current && fill);
    // Both labels must be filled as soon as the scene is built, before any value is set.
    EXPECT_EQ(named(root, "top")->property("content").toString(), "100");
    EXPECT_EQ(current->property("content").toString(), "0%");

    // 29 and 57 catch a share that is cut off instead of rounded: in doubles 0.29 * 100 is
    // 28.999999999999996, which would show as 28%. 99 shows that the mask still clips just short
    // of full.
    for (int value : {33, 29, 57, 99}) {
        slider->setValue(value);
        EXPECT_EQ(current->property("content").toString(), QString::number(value) + "%");
        EXPECT_TRUE(fill->clip()) << value;
    }
    slider->setValue(100);
    EXPECT_EQ(current->property("content").toString(), "100%");
    EXPECT_FALSE(fill->clip());

    auto* extended = named<ExtendedSlider>(root, "extended");
    // The value is changed after the flag, from 100 to 42.5, and the label is read after that
    // change; it then shows the plain value with its fraction.
    extended->percentage = false;
    slider->setValue(42.5);
    EXPECT_EQ(current->property("content").toString(), "42.5");
    EXPECT_EQ(ExtendedSlider::percentText(1.0 / 3.0, 1.0), "33%");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Shares the list and its lookups among the snapper tests. buildList() must run first, as `view`
// and `snapper` are null until then.
class SnapperTest : public WidgetsTest
{
protected:
    // A view 300 high over ten rows of 100; row `index` carries the snapper.
    void buildList(int index, double rowHeight = 100)
    {
        // Only the snapper's row takes rowHeight. With no spacing and 100 for the other rows, row
        // i starts at 100 * i, which is what the expected positions below are worked out from.
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += i == index ? "Item { width: 400; height: " + std::to_string(rowHeight) +
                                     "; ScrollSnapper { objectName: \"snapper\" } }\n"
                               : "Item { width: 400; height: 100 }\n";
        QQuickItem* root = build(
            "Node { ScrollView { objectName: \"view\"; width: 400; height: 300; spacing: 0\n" + rows + "} }");
        view = named(root, "view");
        snapper = named<ScrollSnapper>(root, "snapper");
        // gtest's ASSERT macros need a function that returns void, so the helper hands its results
        // over in members.
        ASSERT_TRUE(view && snapper);
        playFrames(1);
        ASSERT_FALSE(snapper->enabled()) << "a snapper waits to be enabled";
    }
    double contentY() const { return view->property("contentY").toDouble(); }
    void scrollTo(double y) { view->setProperty("contentY", y); }

    QQuickItem* view = nullptr;
    ScrollSnapper* snapper = nullptr;
};

// Row 1 spans 100 to 200, wholly inside the 0 to 300 that the view shows, so the snapper has only
// to switch itself off.
TEST_F(SnapperTest, ARowAlreadyInViewStopsAtOnceWithoutScrolling)
{
    buildList(1);
    snapper->setEnabled(true);
    playFrames(1);
    EXPECT_FALSE(snapper->enabled());
    EXPECT_EQ(contentY(), 0);
}

TEST_F(SnapperTest, ARowBelowOrAboveIsBroughtToTheNearerEdge)
{
    buildList(5);
    snapper->setEnabled(true);
    playFrames(2);
    // Row 5 spans 500 to 600: its bottom meets the view's.
    EXPECT_EQ(contentY(), 300);
    EXPECT_FALSE(snapper->enabled());

    // The view now shows 550 to 850 and cuts off the upper half of row 5, so this time the row's
    // top meets the view's top, at 500. The snapper switched itself off after the first trip and
    // has to be enabled again.
    scrollTo(550);
    snapper->setEnabled(true);
    playFrames(2);
    EXPECT_EQ(contentY(), 500);
    EXPECT_FALSE(snapper->enabled());
}

// With a ratio of 0.5 the first frame covers half of the 300 to go, and the snapper stays enabled
// because it has not arrived. If each later frame also halves the rest (75, 37.5 and so on),
// twenty more leave far less than a thousandth, so it must have stopped by then, within a
// tolerance tied to its own minDistance.
TEST_F(SnapperTest, ASmallerRatioEasesTheRowIn)
{
    buildList(5);
    snapper->dragRatio = 0.5;
    snapper->setEnabled(true);
    playFrames(1);
    EXPECT_EQ(contentY(), 150);
    EXPECT_TRUE(snapper->enabled());
    playFrames(20);
    EXPECT_FALSE(snapper->enabled());
    EXPECT_NEAR(contentY(), 300, 2 * snapper->minDistance);
}

// Row 5 spans 500 to 950 and cannot fit in 300. Matching bottoms would give 650, which hides the
// row's top, and matching tops gives 500, which hides its bottom; a snapper that kept correcting
// whichever edge is hidden would swing between the two and never switch off. The top has to win.
TEST_F(SnapperTest, ARowTallerThanTheViewSettlesAtItsTop)
{
    buildList(5, 450);
    scrollTo(100);
    snapper->setEnabled(true);
    playFrames(3);
    EXPECT_EQ(contentY(), 500);
    EXPECT_FALSE(snapper->enabled());
}

TEST_F(WidgetsTest, APictureKeepsItsProportions)
{
    QQuickItem* root = build(R"(Node {
        Item {
            objectName: "picture"; width: 300; height: 150
            SaveAspectRatio { objectName: "keeper"; imageSize: Qt.size(300, 150) }
        }
    })");
    QQuickItem* picture = named(root, "picture");
    auto* keeper = named<SaveAspectRatio>(root, "keeper");
    ASSERT_TRUE(picture && keeper);
    // The item already has the picture's 2:1 shape, so restoring it must change nothing.
    keeper->RestoreOriginalAspectRatio();
    EXPECT_EQ(picture->height(), 150);
    EXPECT_EQ(picture->y(), 0);

    // The width is what counts: 600 at 2:1 gives a height of 300. With changePosition set the item
    // also moves, from y 0 to -300, as far up as it is now high.
    picture->setWidth(600);
    keeper->changePosition = true;
    keeper->RestoreOriginalAspectRatio();
    EXPECT_EQ(picture->height(), 300);
    EXPECT_EQ(picture->y(), -300);
}

// The share is measured at the point's centre: (90 + 10) / 400 = 0.25 across and (40 + 10) / 200 =
// 0.25 down. On a map of 800 by 400 that is (200, 100).
TEST_F(WidgetsTest, APointKeepsItsShareOfThePictureWhenItGrows)
{
    QQuickItem* root = build(R"(Node {
        Item {
            id: map; objectName: "map"; width: 400; height: 200
            Item { Item { Item {
                objectName: "point"; x: 90; y: 40; width: 20; height: 20
                AbsoluteToRelative { objectName: "placer" }
            } } }
        }
    })");
    QQuickItem* map = named(root, "map");
    QQuickItem* point = named(root, "point");
    auto* placer = named<AbsoluteToRelative>(root, "placer");
    ASSERT_TRUE(map && point && placer);
    // Given no parent, the placer has to find the map itself, past the two plain items that wrap
    // the point.
    placer->Init(nullptr);
    EXPECT_EQ(placer->parentTransform(), map);
    EXPECT_EQ(placer->anchor, QPointF(0.25, 0.25));
    // No frame is played before the check, so the point must move within the resize itself.
    map->setSize(QSizeF(800, 400));
    EXPECT_EQ(point->mapToItem(map, QPointF(10, 10)), QPointF(200, 100));
}

// The picture starts at (105, 105) in the scene. Moving its own parent must not carry it along,
// while moving the anchor from 10 to 30 must shift it by the same 20, to 125.
TEST_F(WidgetsTest, APictureFollowsOnlyTheNodeItIsTiedTo)
{
    QQuickItem* root = build(R"(Node {
        Item { id: anchor; objectName: "anchor"; x: 10 }
        Node {
            objectName: "panel"; x: 100; y: 100
            Item {
                objectName: "picture"; x: 5; y: 5
                ImageDontMove { parentTransform: anchor }
            }
        }
    })");
    QQuickItem* panel = named(root, "panel");
    QQuickItem* anchor = named(root, "anchor");
    QQuickItem* picture = named(root, "picture");
    ASSERT_TRUE(panel && anchor && picture);
    // A frame passes before anything moves, so that the picture's place is settled from the layout
    // as built.
    playFrames(1);
    panel->setY(400);
    playFrames(1);
    EXPECT_EQ(picture->mapToScene(QPointF(0, 0)), QPointF(105, 105));
    anchor->setX(30);
    playFrames(1);
    EXPECT_EQ(picture->mapToScene(QPointF(0, 0)), QPointF(125, 105));
}

// Two arrangements are compared: a button that plays the press on itself, and a pressable whose
// ExtendedButtonAnimator points at the animator of a separate picture.
TEST_F(WidgetsTest, APressPlaysOnTheNodeThatShowsIt)
{
    QQuickItem* root = build(R"(Node {
        Button {
            id: button; objectName: "button"; width: 300; height: 100
            ExtendedButton { objectName: "extended" }
        }
        Node {
            objectName: "card"
            Pressable {
                objectName: "cardButton"; width: 100; height: 100
                ExtendedButton { objectName: "cardExtended" }
                ExtendedButtonAnimator { buttonAnimator: pictureAnimator }
            }
            Item {
                objectName: "picture"; width: 100; height: 100
                Animator { id: pictureAnimator; objectName: "pictureAnimator"; controller: "ui/button" }
            }
        }
    })");
    QQuickItem* button = named(root, "button");
    QQuickItem* cardButton = named(root, "cardButton");
    QQuickItem* picture = named(root, "picture");
    ASSERT_TRUE(button && cardButton && picture);
    // No animator is named for this button in the scene, yet it must have one.
    engine::Animator* own = named<ExtendedButton>(root, "extended")->buttonAnimator();
    ASSERT_TRUE(own);
    // Measures scale rather than size: a rectangle 100 wide is mapped through the item's
    // transforms, so 100 means unscaled and 95 means shrunk by a twentieth, even for the button
    // that is 300 wide.
    const auto shownWidth = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, 100, 100)).width();
    };

    playFrames(1);
    touch(button, QEvent::MouseButtonPress, 150);
    playSeconds(0.3);
    EXPECT_EQ(own->currentState(), "Pressed");
    EXPECT_TRUE(own->getBool(ExtendedButton::buttonPressedHash));
    EXPECT_LT(shownWidth(button), 95);
    touch(button, QEvent::MouseButtonRelease, 150);
    playSeconds(0.5);
    EXPECT_EQ(own->currentState(), "Normal");
    EXPECT_NEAR(shownWidth(button), 100, 1e-6);

    auto* pictureAnimator = named<engine::Animator>(root, "pictureAnimator");
    EXPECT_EQ(named<ExtendedButton>(root, "cardExtended")->buttonAnimator(), pictureAnimator);
    touch(cardButton, QEvent::MouseButtonPress, 50);
    playSeconds(0.3);
    EXPECT_EQ(pictureAnimator->currentState(), "Pressed");
    EXPECT_LT(shownWidth(picture), 95);
    // The pressed control itself must keep its size, as the effect belongs to the picture alone.
    EXPECT_NEAR(shownWidth(cardButton), 100, 1e-6);
    touch(cardButton, QEvent::MouseButtonRelease, 50);
    playSeconds(0.5);
    EXPECT_EQ(pictureAnimator->currentState(), "Normal");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(WidgetsTest, AClickPlaysTheButtonSoundUnlessTurnedOff)
{
    // Gives each sound slot its own named source, for example buttonAudioSource with the
    // objectName "buttonSound", so that a test can tell which one played.
    std::string sources;
    for (const char* kind : {"button", "popup", "info", "closePopup", "tapBottom", "tapTopBottom", "tapHero",
                             "perkUpgrade", "perkUpgradeLocked", "perkUnlockBreak"})
        sources += std::string(kind) + "AudioSource: AudioSource { objectName: \"" + kind + "Sound\" }\n";
    QQuickItem* root = build("Node {\nSoundManager {\n" + sources + R"(}
        Button {
            objectName: "button"; width: 300; height: 100
            ButtonWithSound { objectName: "sound" }
        }
    })");
    auto* button = named<engine::Pressable>(root, "button");
    auto* click = named<engine::AudioSource>(root, "buttonSound");
    ASSERT_TRUE(button && click);
    touch(button, QEvent::MouseButtonPress, 150);
    touch(button, QEvent::MouseButtonRelease, 150);
    EXPECT_EQ(click->plays(), 1);
    EXPECT_EQ(named<engine::AudioSource>(root, "popupSound")->plays(), 0);
    named<ButtonWithSound>(root, "sound")->playSound = false;
    // click() triggers the button without mouse events. The count must stay at the 1 left by the
    // touch above.
    button->click();
    EXPECT_EQ(click->plays(), 1);
}

TEST(UIMirror, BothMirrorsFillTheFourQuartersWithMirroredCopies)
{
    // A picture that is different in each corner: red, green / blue, white.
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(255, 255, 255));

    // `across` mirrors left to right and `down` top to bottom. With only `across`, each half is 4
    // wide and 8 high, so a picture pixel fills two cells one above the other and its row of
    // letters appears twice.
    struct Case
    {
        bool across, down;
        // The corner pixel of the picture seen at each of the 4 x 4 canvas's cells, row by row.
        const char* expected;
    };
    // r g b w name the picture's corners; the canvas is 4 x 4 cells of 2 x 2 pixels.
    for (const Case& c : {Case{true, true,
                               "rggr"
                               "bwwb"
                               "bwwb"
                               "rggr"},
                          Case{true, false,
                               "rggr"
                               "rggr"
                               "bwwb"
                               "bwwb"},
                          Case{false, true,
                               "rrgg"
                               "bbww"
                               "bbww"
                               "rrgg"},
                          Case{false, false,
                               "rrgg"
                               "rrgg"
                               "bbww"
                               "bbww"}}) {
        QImage canvas(8, 8, QImage::Format_ARGB32);
        // Starting transparent lets a spot that was never painted show up as '.' below instead of
        // passing for a colour.
        canvas.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the canvas is read.
            QPainter painter(&canvas);
            UIMirror::drawMirrored(painter, picture, QRectF(0, 0, 8, 8), c.across, c.down);
        }
        std::string seen;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                // One pixel stands for each 2 by 2 cell, its lower right one: column 3 is read at
                // x = 7.
                const QRgb p = canvas.pixel(column * 2 + 1, row * 2 + 1);
                // White has to be tested first, since it also has the red and green that the later
                // tests look for.
                seen += qRed(p) && qGreen(p) ? 'w' : qRed(p) ? 'r' : qGreen(p) ? 'g' : qBlue(p) ? 'b' : '.';
            }
        EXPECT_EQ(seen, c.expected) << c.across << c.down;
    }
}

// Goes through the item's own properties and paint(), called directly without a window. Mirrored
// both ways, 200 by 100 splits into quarters of 100 by 50, whose centres are the four points
// checked.
TEST(UIMirror, DrawsTheGamesArtIntoEachQuarter)
{
    UIMirror mirror;
    mirror.setSize(QSizeF(200, 100));
    mirror.setArt(QStringLiteral("icons/chest.svg"));
    mirror.setMirrorHorizontal(true);
    mirror.setMirrorVertical(true);
    QImage canvas(200, 100, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        mirror.paint(&painter);
    }
    // The chest sits in the middle of its picture, so the middle of each quarter is painted.
    for (QPoint middle : {QPoint(50, 25), QPoint(150, 25), QPoint(50, 75), QPoint(150, 75)})
        EXPECT_GT(qAlpha(canvas.pixel(middle)), 0) << middle.x() << "," << middle.y();
}
