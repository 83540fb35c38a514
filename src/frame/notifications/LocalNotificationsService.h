#pragma once
// Local notifications: reminders that call an absent player back after 6, 24 and 48 hours, and a
// notice when a chest has unlocked or a journey has come back. All go to one channel named after
// the game. The reminders are set anew at every start of the game scene, so they always count from
// the latest start. With no notification service installed, nothing is scheduled.

#include <string_view>

class LocalNotificationsService
{
public:
    enum class NotificationType
    {
        JOURNEY = 0,
        CHEST = 1
    };

    static constexpr std::string_view brk_text = "Brindlemark";
    static constexpr int sixHoursId = 10000;
    static constexpr int dayId = 10001;
    static constexpr int twoDaysId = 10002;

    // The channel, a clear tray and the three away reminders.
    static void Init();
    // A chest (its id negated) or journey notice, a minute after `fireAfter` seconds from now.
    static void ScheduleNotification(NotificationType type, int id, int fireAfter);
    static void CancelNotification(int id);

private:
    static void scheduleAwayReminders();
    static void send(int id, std::string_view text, double secondsFromNow);
};
