#pragma once
// Local notifications: reminders to come back after 6, 24 and 48 hours away, and notices when a
// chest or a journey is done.

class LocalNotificationsService
{
public:
    // TODO(feature): local notifications: the channel, the away reminders and the quit step.
    static void Init() {}
};
