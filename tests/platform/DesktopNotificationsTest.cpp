/*
 * Checks that scheduled notices are kept in a JSON file, move to the tray when due and can be
 * cancelled. Each test works on a file in a folder of its own, made before it and removed after
 * it. Time is passed in as a plain number, so no test waits. What was saved is checked by opening
 * a second object on the same file.
 */
#include "DesktopNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DesktopNotificationsTest : public ::testing::Test
{
protected:
    // One folder per test: the tests of this suite may run at the same time.
    fs::path folder;
    fs::path file;

    void SetUp() override
    {
        folder =
            fs::temp_directory_path() / (std::string("brindlemark-notifications-") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        file = folder / "notifications.json";
        // Clears what an interrupted run may have left, so each test starts without a schedule.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Only the id and the fire time differ between notices, as the tests tell them apart by these.
    static platform::ScheduledNotification notice(int id, std::int64_t fire)
    {
        return {id, "Brindlemark", "Chest unlocked", fire, "local_notification", "Brindlemark"};
    }
};

} // namespace

TEST_F(DesktopNotificationsTest, TheScheduleOutlivesTheGame)
{
    {
        // The inner scope destroys this object before the file is opened again, as at the end of a
        // run.
        platform::DesktopNotifications system(file);
        system.registerChannel({"Brindlemark", "Brindlemark", "Brindlemark"});
        system.send(notice(10000, 5000));
        system.send(notice(-3, 9000));
        system.send(notice(-3, 7000));
        system.cancelScheduled(10000);
    }
    platform::DesktopNotifications reopened(file);
    ASSERT_TRUE(reopened.channel("Brindlemark"));
    EXPECT_FALSE(reopened.channel("Other"));
    ASSERT_EQ(reopened.scheduled().size(), 1u);
    // Sent again under its id, a notice replaces the earlier one.
    EXPECT_EQ(reopened.scheduled().at(-3).fireTime, 7000);
}

TEST_F(DesktopNotificationsTest, ADueNoticeMovesToTheTrayAndIsReportedOnce)
{
    platform::DesktopNotifications system(file);
    std::vector<int> arrived;
    system.onArrival([&](int id) { arrived.push_back(id); });
    system.send(notice(1, 1000));
    system.send(notice(2, 2000));
    system.deliverDue(1500);
    // The second call finds notice 1 already delivered and must not report it again; notice 2 is
    // not due before 2000.
    system.deliverDue(1600);
    EXPECT_EQ(arrived, std::vector<int>{1});
    ASSERT_EQ(system.displayed().size(), 1u);
    system.cancelDisplayed(1);
    EXPECT_TRUE(system.displayed().empty());

    // With no one listening a notice still reaches the tray, and a new start clears it.
    system.onArrival({});
    // A notice is due at its exact fire time, not only after it.
    system.deliverDue(2000);
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_EQ(system.displayed().size(), 1u);
    system.cancelAllDisplayed();
    EXPECT_TRUE(platform::DesktopNotifications(file).displayed().empty());
}

TEST_F(DesktopNotificationsTest, AnUnreadableScheduleStartsEmptyAndIsWrittenAnew)
{
    {
        std::ofstream(file) << "not json";
    }
    platform::DesktopNotifications system(file);
    EXPECT_TRUE(system.scheduled().empty());
    system.send(notice(5, 100));
    // The first object is still alive here, so sending must have written the file at once.
    EXPECT_EQ(platform::DesktopNotifications(file).scheduled().size(), 1u);
}
