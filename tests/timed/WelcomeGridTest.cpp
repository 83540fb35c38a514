// The welcome-back report's loot grid: the owned empty slots, then the next slot to buy and the
// locked ones that complete its row, up to a grid of eight; and the heroes its locked charge cells
// wait for.

#include "WelcomeBackScreen.h"

#include <gtest/gtest.h>

namespace {

using Cell = ProgressItemState;

TEST(WelcomeGrid, EmptySlotsThenTheNextToBuyAndLockedOnesCompleteTheRow)
{
    struct Case
    {
        const char* name;
        int filled;
        int lootSlots;
        std::vector<Cell> cells;
    };
    const std::vector<Case> cases{
        // Gold and two items in three slots: one owned slot empty, then a row of buy and locked.
        {"three slots, two items", 3, 3, {Cell::Active, Cell::ReadyForUnlock, Cell::Locked}},
        {"no slots", 1, 0, {Cell::ReadyForUnlock, Cell::Locked}},
        {"a full row", 3, 2, {Cell::ReadyForUnlock, Cell::Locked, Cell::Locked}},
        {"two rows and two", 8, 5, {Cell::ReadyForUnlock}},
        // Nine cells or more: every slot is owned or the grid is large; nothing is for sale here.
        {"eight slots", 4, 8, std::vector<Cell>(5, Cell::Active)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WelcomeBackScreen::emptyCells(c.filled, c.lootSlots), c.cells);
    }
}

TEST(WelcomeGrid, AChargeBoostFillsEmptyChargeSlotsOnly)
{
    struct Case
    {
        int slots, remaining;
        float k;
        int after;
    };
    const Case cases[] = {
        {3, 0, 1.0f, 1}, {3, 2, 1.0f, 3}, {3, 3, 1.0f, 3}, {2, 1, 5.0f, 2}, {1, 0, 0.4f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remaining << " of " << c.slots << " + " << c.k);
        EXPECT_EQ(WelcomeBackScreen::chargesAfterBoost(c.slots, c.remaining, c.k), c.after);
    }
}

TEST(WelcomeGrid, LockedChargeCellsNameTheRosterPlacesStillEmpty)
{
    struct Case
    {
        const char* name;
        std::vector<int> held;
        std::vector<int> toRecruit;
    };
    const std::vector<Case> cases{
        {"Merlin alone", {0}, {1, 2, 3, 4, 5}},
        {"places filled in order", {0, 1, 2}, {3, 4, 5}},
        // A party that skipped a place: its locked cells do not name the heroes it has.
        {"a place skipped", {0, 1, 3}, {2, 4, 5}},
        {"a full roster", {0, 1, 2, 3, 4, 5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WelcomeBackScreen::placesToRecruit(c.held), c.toRecruit);
    }
}

} // namespace
