#pragma once
// The system's local notifications on one channel. The local stand-in keeps a stored schedule and
// shows a notification through the desktop when one falls due while the game runs.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
};

struct ScheduledNotification
{
    int id = 0;
    std::string title;
    std::string text;
    // When it is shown, in wall-clock milliseconds since 1970.
    std::int64_t fireTime = 0;
    std::string smallIcon;
    std::string channelId;
};

class Notifications
{
public:
    virtual ~Notifications() = default;
    virtual std::optional<NotificationChannel> channel(const std::string& id) const = 0;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void cancelAllDisplayed() = 0;
    virtual void cancelDisplayed(int id) = 0;
    virtual void cancelScheduled(int id) = 0;
    virtual void send(const ScheduledNotification& notification) = 0;
};

} // namespace platform
