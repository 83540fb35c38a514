#include "TutorialLayout.h"

#include <gtest/gtest.h>

namespace {

using tutorialLayout::frameEdge;
using tutorialLayout::frameRoom;
using tutorialLayout::keptInside;

// A 750x1334 screen under a notch of 80 and a gesture bar of 40, and a ring standing 25 round.
const QRectF notchedRoom = frameRoom({750, 1334}, QMarginsF(0, 80, 0, 40));
constexpr double ringReach = 25;

TEST(LessonFrame, TheRoomIsTheScreenLessItsBarsAndAnEdge)
{
    EXPECT_EQ(notchedRoom,
              QRectF(frameEdge, 80 + frameEdge, 750 - 2 * frameEdge, 1334 - 120 - 2 * frameEdge));
}

TEST(LessonFrame, AFrameKeepsInsideTheScreenAndOffItsBars)
{
    struct Case
    {
        const char* what;
        QRectF marked;
        QRectF kept;
    };
    const Case cases[] = {
        {"what fits stays as it stands", {100, 300, 200, 300}, {100, 300, 200, 300}},
        // Mordred standing half off the right edge: narrowed on that side only.
        {"a foe half off the right edge",
         {500, 400, 300, 320},
         {500, 400, 750 - frameEdge - ringReach - 500, 320}},
        {"a thing at the left edge",
         {10, 400, 100, 100},
         {frameEdge + ringReach, 400, 110 - frameEdge - ringReach, 100}},
        // A control under the notch: its frame comes down to the notch's foot.
        {"under the notch",
         {300, 60, 100, 80},
         {300, 80 + frameEdge + ringReach, 100, 140 - 80 - frameEdge - ringReach}},
        // Only a sliver in sight, narrower than the ring: the ring closes on it at the edge, whole.
        {"a sliver of a foe at the right edge",
         {730, 400, 100, 300},
         {750 - frameEdge - ringReach, 400, 0, 300}},
        {"a sliver under the notch", {300, 20, 100, 80}, {300, 80 + frameEdge + ringReach, 100, 0}},
        {"over the gesture bar",
         {300, 1250, 100, 70},
         {300, 1250, 100, 1334 - 40 - frameEdge - ringReach - 1250}},
        // A land across the whole screen is a band across it, closed above the gesture bar.
        {"across the screen", {0, 900, 750, 420}, {0, 900, 750, 1334 - 40 - frameEdge - ringReach - 900}},
        // Wholly out of sight, nothing of it is in the room to frame.
        {"wholly off the screen", {800, 400, 100, 100}, {800, 400, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRectF kept = keptInside(c.marked, ringReach, notchedRoom);
        EXPECT_EQ(kept, c.kept);
        if (c.marked.intersects(notchedRoom) && c.marked.width() < notchedRoom.width()) {
            EXPECT_TRUE(notchedRoom.contains(kept.adjusted(-ringReach, -ringReach, ringReach, ringReach)));
        }
    }
}

TEST(LessonFrame, ARoomTooSmallForTheFrameLeavesItRoundTheMiddle)
{
    const QRectF narrow(0, 0, 40, 400);
    const QRectF kept = keptInside({5, 100, 30, 100}, ringReach, narrow);
    EXPECT_EQ(kept.width(), 0);
    EXPECT_EQ(kept.center().x(), 20);
    EXPECT_EQ(kept.top(), 100);
}

} // namespace
