#include "LookCheck.h"

#include "Screen.h"

#include <QtCore/QMarginsF>
#include <QtCore/QString>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace {

// A text and whether a check of texts should flag it.
struct FlagCase
{
    const char* text;
    bool flagged;
};

// Holds a check of texts to a table of cases, naming each text it gets wrong.
void expectFlagged(bool (*check)(const QString&), std::initializer_list<FlagCase> cases)
{
    for (const FlagCase& c : cases)
        EXPECT_EQ(check(QString::fromUtf8(c.text)), c.flagged) << c.text;
}

// A window of 400x800 with the given QML laid out in it, as the screens lay theirs, and what the
// check reports of it.
class LaidOut
{
public:
    explicit LaidOut(const QByteArray& qml)
    {
        QQmlComponent component(&engine_);
        component.setData(qml, QUrl());
        made_.reset(component.create());
        EXPECT_TRUE(made_) << component.errorString().toStdString();
        window_.resize(400, 800);
        if (auto* root = qobject_cast<QQuickItem*>(made_.get())) {
            root->setParentItem(window_.contentItem());
            screen_.emplace(window_, *root);
        }
    }

    // Every fault, a line each, with a phone's bars given by `bars`.
    std::string faults(const QMarginsF& bars = {}) const
    {
        std::string all;
        if (!screen_) return all;
        for (const std::string& fault : lookFaults(*screen_, window_.size(), bars))
            all += fault + "\n";
        return all;
    }

private:
    QQmlEngine engine_;
    std::unique_ptr<QObject> made_;
    QQuickWindow window_;
    std::optional<Screen> screen_;
};

} // namespace

TEST(LookCheck, FindsNumbersTheGameCouldNotWrite)
{
    expectFlagged(looksLikeBrokenNumber, {
                                             {"???", true},
                                             {"Gold ??? ", true},
                                             {"nan", true},
                                             {"x inf", true},
                                             {"-Infinity %", true},
                                             {"NaN gold", true},
                                             {"2.14bb", false},
                                             {"x1.25", false},
                                             {"Information", false},
                                             {"Infanterie", false},
                                             {"Ресурсы", false},
                                             {"Why?", false},
                                         });
}

// A figure torn from its words onto a line of its own: "täglich / 150." reads as a stray number.
TEST(LookCheck, FindsAFigureAloneOnTheLastLine)
{
    expectFlagged(looksLikeStrayFigure, {
                                            {"150.", true},
                                            {"(÷1,0148)", true},
                                            {"+4,37 %", true},
                                            {"22.2K / 30.0K", false},
                                            {"150 Gold", false},
                                            {"Stufe 3", false},
                                            {"ЕЩЁ 5", false},
                                            {"...", false},
                                        });

    const LaidOut laid(R"(
        import QtQuick
        Column {
            width: 400; height: 800
            Text { text: "Gold 150."; width: 60; wrapMode: Text.WordWrap; font.pixelSize: 20 }
            Text { text: "150 Gold"; width: 60; wrapMode: Text.WordWrap; font.pixelSize: 20 }
            Text { text: "Gold 150."; width: 300; wrapMode: Text.WordWrap; font.pixelSize: 20 }
            Text { text: "Gold: 150"; width: 60; wrapMode: Text.WordWrap; font.pixelSize: 20 }
        })");
    EXPECT_EQ(laid.faults(), "a figure alone on the last line \"Gold 150.\"\n");
}

// A window of controls laid out as the screens lay theirs: what the check reports of each, with a
// phone's bars and without.
TEST(LookCheck, FindsControlsCutByTheWindowOrUnderTheBars)
{
    const LaidOut laid(R"(
        import QtQuick
        Item {
            width: 400; height: 800
            // A backdrop from the top to the foot, a bar along the foot a little wider than the
            // window, a thin one along the top, and a button down in a corner.
            MouseArea { objectName: "Backdrop"; anchors.fill: parent; z: -1 }
            MouseArea { objectName: "Bar"; x: -10; y: 700; width: 420; height: 100 }
            MouseArea { objectName: "Strip"; width: 400; height: 40 }
            MouseArea { objectName: "Corner"; x: 20; y: 640; width: 100; height: 160; z: 1 }
            MouseArea { objectName: "Inside"; x: 20; y: 300; width: 100; height: 100 }
            MouseArea { objectName: "PastRight"; x: 350; y: 300; width: 100; height: 100 }
            // A list's row scrolled half out of its view, and a list that runs past the right edge.
            Flickable {
                objectName: "List"; clip: true; y: 100; width: 400; height: 150; contentHeight: 400
                MouseArea { objectName: "Scrolled"; x: 20; y: 100; width: 100; height: 100 }
            }
            Flickable {
                objectName: "Wide"; clip: true; x: 200; y: 450; width: 300; height: 150
                MouseArea { objectName: "Row"; x: 100; width: 150; height: 100 }
            }
        })");
    EXPECT_EQ(laid.faults(), "control cut by the window's edge PastRight from 350,300 to 450,400\n"
                             "control cut by the window's edge Wide from 200,450 to 500,600\n"
                             "control cut by the window's edge Row from 300,450 to 450,550\n");
    EXPECT_EQ(laid.faults({0, 60, 0, 40}),
              "control under the bars Strip at y 20\n"
              "control cut by the window's edge PastRight from 350,300 to 450,400\n"
              "control cut by the window's edge Wide from 200,450 to 500,600\n"
              "control cut by the window's edge Row from 300,450 to 450,550\n"
              "control reaching under the bars Corner from y 640 to 800\n");
}

// The guide's hand and ring against a list's fade: on it or over it is a fault, clear of it not,
// nor is the hand on a popup laid over the list's fade. What the tutorial's own layer draws over the
// fingertip (a dim, the hand's art) is looked through.
TEST(LookCheck, FindsTheGuidePointingIntoAListsFade)
{
    const struct
    {
        int pointerY, ringY;
        bool popupOver;
        const char* faults;
    } cases[] = {
        {300, 200, false, ""},
        {380, 200, false, "the guide's hand on a list's fade\n"},
        {300, 330, false, "the guide's ring over a list's fade\n"},
        {380, 200, true, ""},
    };
    for (const auto& c : cases) {
        const LaidOut laid(QStringLiteral(R"(
            import QtQuick
            Item {
                width: 400; height: 800
                Rectangle { objectName: "ListFade"; y: 360; width: 400; height: 40 }
                Rectangle { objectName: "Popup"; visible: %3; y: 340; width: 400; height: 100 }
                Item {
                    objectName: "TutorialLayer"
                    anchors.fill: parent
                    Rectangle { anchors.fill: parent; opacity: 0.5 }
                    Item {
                        objectName: "TutorialPointer"; x: 200; y: %1; width: 1; height: 1
                        Rectangle { x: -20; y: -10; width: 60; height: 80 }
                    }
                    Item { objectName: "TutorialHighlight"; x: 100; y: %2; width: 200; height: 40 }
                }
            })")
                               .arg(c.pointerY)
                               .arg(c.ringY)
                               .arg(c.popupOver ? "true" : "false")
                               .toUtf8());
        EXPECT_EQ(laid.faults(), c.faults) << c.pointerY << "," << c.ringY << "," << c.popupOver;
    }
}

// What the game's own bars lie over: the strip of the navigation bar's buttons and the top panel
// hide a control or a text at its middle, unless a list holds it that a drag brings out; the room
// the bar's panels open in covers the field beneath on purpose, and a panel's control may not
// reach out of that room's foot into the strip, though a dim over the whole of it may, and a cross
// above it stands over the top panel.
TEST(LookCheck, FindsWhatTheGamesBarsHide)
{
    const LaidOut laid(R"(
        import QtQuick
        Item {
            width: 400; height: 800
            MouseArea { objectName: "Field"; x: 20; y: 300; width: 100; height: 60 }
            MouseArea { objectName: "Gold"; x: 20; y: 20; width: 100; height: 40 }
            Column {
                x: 150; y: 640
                MouseArea { objectName: "Slot"; width: 100; height: 100 }
                Text { text: "Price"; width: 100; height: 40 }
            }
            Flickable {
                clip: true; x: 260; y: 620; width: 100; height: 180; contentHeight: 400
                MouseArea { objectName: "Row"; y: 60; width: 100; height: 100 }
            }
            Rectangle { objectName: "ResourcePanel"; width: 400; height: 80 }
            Item {
                objectName: "NavigationBar"; anchors.fill: parent
                Rectangle {
                    objectName: "NavContent"; y: 100; width: 400; height: 580
                    MouseArea { objectName: "Dim"; y: -100; width: 400; height: 800 }
                    MouseArea { objectName: "Tab"; x: 20; y: 20; width: 100; height: 40 }
                    MouseArea { objectName: "Cross"; x: 300; y: -30; width: 50; height: 50 }
                    MouseArea { objectName: "Deep"; x: 20; y: 540; width: 100; height: 60 }
                }
                Rectangle {
                    y: 680; width: 400; height: 120
                    MouseArea { objectName: "Heroes"; anchors.fill: parent }
                }
            }
        })");
    EXPECT_EQ(laid.faults(), "Gold under the game's ResourcePanel\n"
                             "Slot under the game's NavigationBar\n"
                             "Text \"Price\" under the game's NavigationBar\n"
                             "control reaching out of the panels' room Deep from y 640 to 700\n");
}

// A control of a panel that reaches out of its frame, with no list between: the cross standing on
// the frame's top edge is meant to, and a card's own parts are not the panel's business.
TEST(LookCheck, FindsControlsOutOfTheirPanel)
{
    const LaidOut laid(R"(
        import QtQuick
        Item {
            // The game's panel, as the check knows it: by its type and its variant.
            component Frame: Item { property string variant }
            width: 400; height: 800
            Frame {
                variant: "popup"; x: 50; y: 200; width: 300; height: 300
                MouseArea { objectName: "Cross"; x: 260; y: -20; width: 50; height: 50 }
                MouseArea { objectName: "Inside"; x: 20; y: 20; width: 100; height: 40 }
                MouseArea { objectName: "Below"; x: 20; y: 280; width: 100; height: 40 }
                Frame {
                    variant: "card"; x: 150; y: 100; width: 100; height: 50
                    MouseArea { objectName: "Pill"; x: 60; width: 60; height: 20 }
                }
            }
        })");
    EXPECT_EQ(laid.faults(), "control reaching out of its panel Below from 70,480 to 170,520\n");
}

// The guide's hand on a control of the game: under the tutorial's dark, or the dark of a lesson's
// mask, the control reads as out of use; in a window of either, or drawn over the dark by the
// tutorial itself, it does not. His ring round what lies under the dark is as bad. A swipe's hand
// shows a way across, not a control to press.
TEST(LookCheck, FindsTheGuidePointingUnderTheDark)
{
    const struct
    {
        const char* case_;
        const char* dark;
        int pointerX;
        bool own;
        bool ring;
        const char* faults;
        int swipe = 0;
    } cases[] = {
        {"under the dark", R"(Rectangle { objectName: "TutorialDark"; anchors.fill: parent; opacity: 0.7 })",
         100, false, false, "the guide's hand on Play under the tutorial's dark TutorialDark\n"},
        {"in the dark's window",
         R"(Item { objectName: "TutorialDark"; anchors.fill: parent
                   Rectangle { y: 400; width: 400; height: 400; opacity: 0.7 }
                   Rectangle { objectName: "TutorialDarkWindow"; x: 30; y: 270; width: 140; height: 100
                               color: "transparent"; border.width: 3 } })",
         100, false, false, ""},
        {"under a mask",
         R"(Item { objectName: "TutorialRunesMask"; anchors.fill: parent
                   Rectangle { x: 200; width: 200; height: 800; opacity: 0.7 } })",
         300, false, false, "the guide's hand on Sell under the tutorial's dark TutorialRunesMask\n"},
        {"the tutorial's own button",
         R"(Rectangle { objectName: "TutorialDark"; anchors.fill: parent; opacity: 0.7 })", 300, true, false,
         ""},
        {"a ring in the dark",
         R"(Rectangle { objectName: "TutorialDark"; anchors.fill: parent; opacity: 0.7 })", 300, true, true,
         "the guide's ring round what the tutorial's dark TutorialDark lies over\n"},
        {"a swipe across the dark",
         R"(Rectangle { objectName: "TutorialDark"; anchors.fill: parent; opacity: 0.7 })", 100, false, false,
         "", 1},
    };
    for (const auto& c : cases) {
        const LaidOut laid(QStringLiteral(R"(
            import QtQuick
            Item {
                width: 400; height: 800
                MouseArea { objectName: "Play"; x: 50; y: 280; width: 100; height: 80 }
                MouseArea { objectName: "Sell"; x: 250; y: 280; width: 100; height: 80 }
                Item {
                    objectName: "TutorialLayer"; anchors.fill: parent
                    %1
                    MouseArea { objectName: "Own"; visible: %3; x: 250; y: 280; width: 100; height: 80
                                Rectangle { anchors.fill: parent } }
                    Rectangle { objectName: "TutorialHighlight"; visible: %4; x: 50; y: 280; width: 100
                                height: 80; color: "transparent"; border.width: 6 }
                    Item { objectName: "TutorialPointer"; x: %2; y: 320; width: 1; height: 1
                           property int swipe: %5
                           Rectangle { width: 96; height: 120 } }
                }
            })")
                               .arg(QString::fromUtf8(c.dark))
                               .arg(c.pointerX)
                               .arg(c.own ? "true" : "false")
                               .arg(c.ring ? "true" : "false")
                               .arg(c.swipe)
                               .toUtf8());
        EXPECT_EQ(laid.faults(), c.faults) << c.case_;
    }
}
