#pragma once
// The desktop's stand-in for the system's local notifications. The channels, the schedule and the
// tray live in one small file of the data folder. Each frame it looks whether the next notice has
// fallen due by the wall clock; one that has moves to the tray and is reported to the listener.

#include "Lifetime.h"
#include "Notifications.h"
#include "SaveFile.h"

#include <map>
#include <vector>

namespace platform {

class DesktopNotifications : public Notifications
{
public:
    // Reads the stored schedule; one that cannot be read is logged and the schedule starts empty.
    explicit DesktopNotifications(std::filesystem::path file);

    std::optional<NotificationChannel> channel(const std::string& id) const override;
    void registerChannel(const NotificationChannel& channel) override;
    void cancelAllDisplayed() override;
    void cancelDisplayed(int id) override;
    void cancelScheduled(int id) override;
    void send(const ScheduledNotification& notification) override;
    void onArrival(std::function<void(int id)> listener) override;
    std::vector<ScheduledNotification> pending() const override;

    const std::map<int, ScheduledNotification>& scheduled() const { return scheduled_; }
    const std::vector<ScheduledNotification>& displayed() const { return displayed_; }
    // Moves every notice due by this wall-clock time to the tray and reports it.
    void deliverDue(std::int64_t nowMilliseconds);

private:
    void load();
    void save() const;

    SaveFile file_;
    std::map<std::string, NotificationChannel> channels_;
    std::map<int, ScheduledNotification> scheduled_;
    std::vector<ScheduledNotification> displayed_;
    std::function<void(int)> listener_;
    engine::Lifetime lifetime_;
};

} // namespace platform
