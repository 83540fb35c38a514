/*
 * Runs LocalNotificationsService against an in-memory notification system and a clock that moves
 * by hand, so that fire times can be checked to the millisecond. The service reaches the fake
 * through GameServices, and the tests then read what the fake recorded. Both are installed
 * globally, so the fixture puts them in before a test and takes them out after it.
 */
#include "Clocks.h"
#include "GameServices.h"
#include "LocalNotificationsService.h"
#include "Main.h"
#include "Notifications.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

// The system's schedule as a map from id to notification.
class FakeNotifications : public platform::Notifications
{
public:
    std::optional<platform::NotificationChannel> registered;
    // Keyed by id, so a notice sent again under the same id replaces the earlier one.
    std::map<int, platform::ScheduledNotification> scheduled;
    int trayClears = 0;
    std::vector<int> takenOffTray;
    std::function<void(int)> listener;

    std::optional<platform::NotificationChannel> channel(const std::string& id) const override
    {
        if (registered && registered->id == id) return registered;
        return std::nullopt;
    }
    void registerChannel(const platform::NotificationChannel& c) override { registered = c; }
    void cancelAllDisplayed() override { ++trayClears; }
    void cancelDisplayed(int id) override { takenOffTray.push_back(id); }
    void cancelScheduled(int id) override { scheduled.erase(id); }
    void send(const platform::ScheduledNotification& n) override { scheduled[n.id] = n; }
    void onArrival(std::function<void(int)> l) override { listener = std::move(l); }
};

class LocalNotificationsTest : public ::testing::Test
{
protected:
    FakeNotifications system;
    engine::ManualClocks clocks;

    void SetUp() override
    {
        engine::Clocks::install(&clocks);
        // Only the notification system is supplied; the other three services stay null.
        GameServices::install({nullptr, nullptr, nullptr, &system});
    }
    void TearDown() override
    {
        // Both installs hold addresses of members of this fixture, so they are withdrawn before
        // those members are destroyed.
        GameServices::install({});
        engine::Clocks::install(nullptr);
    }
};

} // namespace

TEST_F(LocalNotificationsTest, EachStartLeavesOneSetOfRemindersFromThatStart)
{
    LocalNotificationsService::Init();
    // The clock moves between the two starts, so a reminder left over from the first would show an
    // earlier fireTime below.
    clocks.advance(1800);
    LocalNotificationsService::Init();
    ASSERT_TRUE(system.registered);
    EXPECT_EQ(system.registered->name, "Brindlemark");
    EXPECT_EQ(system.trayClears, 2);
    ASSERT_EQ(system.scheduled.size(), 3u);
    const auto now = clocks.wallMilliseconds();
    EXPECT_EQ(system.scheduled.at(10000).fireTime, now + 6 * 3600'000LL);
    EXPECT_EQ(system.scheduled.at(10001).fireTime, now + 24 * 3600'000LL);
    EXPECT_EQ(system.scheduled.at(10002).fireTime, now + 48 * 3600'000LL);
    EXPECT_EQ(system.scheduled.at(10002).title, "Brindlemark");
    EXPECT_EQ(system.scheduled.at(10002).smallIcon, "local_notification");
}

TEST_F(LocalNotificationsTest, AChestNoticeComesAMinuteAfterItsUnlockUnderItsNegatedId)
{
    LocalNotificationsService::ScheduleNotification(LocalNotificationsService::NotificationType::CHEST, -3,
                                                    3600);
    ASSERT_EQ(system.scheduled.count(-3), 1u);
    // The delay of 3600 seconds is 3,600,000 ms, and the extra minute adds 60,000, which makes
    // 3,660,000.
    EXPECT_EQ(system.scheduled.at(-3).fireTime, clocks.wallMilliseconds() + 3660'000LL);
    LocalNotificationsService::CancelNotification(-3);
    EXPECT_TRUE(system.scheduled.empty());
}

TEST_F(LocalNotificationsTest, ANoticeArrivingWhileTheGameRunsIsTakenOffTheTrayUntilTheGameQuits)
{
    LocalNotificationsService::Init();
    ASSERT_TRUE(system.listener);
    system.listener(LocalNotificationsService::sixHoursId);
    EXPECT_EQ(system.takenOffTray, std::vector<int>{LocalNotificationsService::sixHoursId});
    Main::onApplicationQuit.emit();
    // Quitting leaves an empty function in the fake, which tests as false.
    EXPECT_FALSE(system.listener);
}
