// The gold of chests that a scene starting over left for the next start: that start adds it, and it
// stays kept until a state report that holds it is answered, so a game killed before then pays it
// again at its next start rather than losing it.

#include "FakeService.h"
#include "Globals.h"
#include "OpenChestWindow.h"
#include "SavingSystem.h"
#include "TestClock.h"
#include "frame/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

class KeptChestGoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Loop::instance().resetForTests();
        plugIn(service);
        service.silent = true;
        Globals::setGold(100);
        SavingSystem::SaveString("ChestGoldKept", "500");
    }
    void TearDown() override { unplug(); }

    static std::string kept() { return SavingSystem::LoadString("ChestGoldKept", "0"); }

    TempPreferences prefs;
    FakeService service;
};

TEST_F(KeptChestGoldTest, TheGoldStaysKeptUntilAReportThatHoldsItIsAnswered)
{
    // A report filled before the start paid the gold, answered after it, does not hold it.
    NetworkHelper::Ping();
    playSeconds(0.6);
    ASSERT_EQ(service.held.size(), 1u);

    OpenChestWindow::PayKeptGold();
    EXPECT_EQ(Globals::gold(), 600);
    playSeconds(0.6);
    ASSERT_EQ(service.held.size(), 2u);
    EXPECT_EQ(kept(), "500") << "killed now, the next start pays it again";

    service.held[0]({});
    EXPECT_EQ(kept(), "500");
    service.held[1]({});
    EXPECT_EQ(kept(), "0");

    // Nothing kept: a start pays nothing.
    OpenChestWindow::PayKeptGold();
    EXPECT_EQ(Globals::gold(), 600);
}

} // namespace
