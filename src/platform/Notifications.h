#pragma once
// The system's local notifications on one channel. The desktop stand-in keeps its schedule in a
// small file of the data folder, so that it outlives the game as a phone's does, and tells the game
// of each notice that falls due while the game runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // What is scheduled and not shown yet; a system that cannot tell lists nothing.
    virtual std::vector<ScheduledNotification> pending() const { return {}; }
    // Heard with the id of each notice that arrives while the game runs; an empty one stops it.
    virtual void onArrival(std::function<void(int id)> listener) = 0;
};

} // namespace platform
