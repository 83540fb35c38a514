/*
 * Keeps channels, schedule and tray in memory and rewrites the whole file after each change to
 * them. The constructor loads them first and then hooks into the frame loop, so the schedule is
 * compared with the wall clock every frame. A due notice leaves the schedule, joins the tray, is
 * saved and only then reported to the listener.
 */
#include "DesktopNotifications.h"

#include "Clocks.h"
#include "Log.h"
#include "Loop.h"

#include <algorithm>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

Json toJson(const ScheduledNotification& n)
{
    return {{"id", n.id},         {"title", n.title},    {"text", n.text},
            {"fire", n.fireTime}, {"icon", n.smallIcon}, {"channel", n.channelId}};
}

// Missing keys fall back to zero or empty text. The keys must match those of toJson, or stored
// notices lose their fields on the next load.
ScheduledNotification fromJson(const Json& j)
{
    ScheduledNotification n;
    n.id = j.value("id", 0);
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    // The typed zero makes the value read as 64 bits; a plain 0 would narrow a millisecond time to
    // int.
    n.fireTime = j.value("fire", std::int64_t{0});
    n.smallIcon = j.value("icon", "");
    n.channelId = j.value("channel", "");
    return n;
}

} // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file) : file_(std::move(file))
{
    load();
    engine::Loop::instance().beginFrame.connect(
        lifetime_, [this] { deliverDue(engine::Clocks::current().wallMilliseconds()); });
}

void DesktopNotifications::load()
{
    std::optional<Json> stored;
    try {
        stored = file_.read();
    } catch (const std::exception& e) {
        // Reminders are no reason to keep the game from starting: it begins with none.
        engine::Log::warning(std::string("The notification schedule is unreadable and starts empty: ") +
                             e.what());
        return;
    }
    if (stored) {
        for (const auto& c : stored->value("channels", Json::array()))
            channels_[c.value("id", "")] = {c.value("id", ""), c.value("name", ""),
                                            c.value("description", "")};
        for (const auto& n : stored->value("scheduled", Json::array())) {
            auto notification = fromJson(n);
            scheduled_[notification.id] = std::move(notification);
        }
        for (const auto& n : stored->value("displayed", Json::array()))
            displayed_.push_back(fromJson(n));
    }
}

std::optional<NotificationChannel> DesktopNotifications::channel(const std::string& id) const
{
    const auto it = channels_.find(id);
    if (it == channels_.end()) return std::nullopt;
    return it->second;
}

void DesktopNotifications::registerChannel(const NotificationChannel& channel)
{
    channels_[channel.id] = channel;
    save();
}

void DesktopNotifications::cancelAllDisplayed()
{
    displayed_.clear();
    save();
}

void DesktopNotifications::cancelDisplayed(int id)
{
    // The tray is a list and may hold several notices with one id, for instance after a repeat;
    // all of them go.
    std::erase_if(displayed_, [id](const ScheduledNotification& n) { return n.id == id; });
    save();
}

void DesktopNotifications::cancelScheduled(int id)
{
    scheduled_.erase(id);
    save();
}

// Leaves the tray alone. A fire time already past is accepted and delivered at the next check.
void DesktopNotifications::send(const ScheduledNotification& notification)
{
    // A notice sent again under its id replaces the earlier one, as the system's do.
    scheduled_[notification.id] = notification;
    save();
}

void DesktopNotifications::onArrival(std::function<void(int id)> listener)
{
    listener_ = std::move(listener);
}

std::vector<ScheduledNotification> DesktopNotifications::pending() const
{
    std::vector<ScheduledNotification> list;
    for (const auto& [id, notification] : scheduled_)
        list.push_back(notification);
    return list;
}

// The comparison is inclusive: at 5000, notices for 4000 and 5000 arrive and one for 5001 stays.
// Notices that fell due while the game was closed arrive at the first check after loading.
// Arrivals follow id order, which is the map's, not fire time.
void DesktopNotifications::deliverDue(std::int64_t nowMilliseconds)
{
    std::vector<int> arrived;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (it->second.fireTime > nowMilliseconds) {
            ++it;
            continue;
        }
        arrived.push_back(it->first);
        displayed_.push_back(std::move(it->second));
        it = scheduled_.erase(it);
    }
    if (arrived.empty()) return;
    save();
    // The listener runs after the walk and the save, so it may itself send or cancel notices
    // without disturbing the iteration.
    for (int id : arrived)
        if (listener_) listener_(id);
}

void DesktopNotifications::save() const
{
    Json channels = Json::array();
    for (const auto& [id, c] : channels_)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    Json scheduled = Json::array();
    for (const auto& [id, n] : scheduled_)
        scheduled.push_back(toJson(n));
    Json displayed = Json::array();
    for (const auto& n : displayed_)
        displayed.push_back(toJson(n));
    file_.write({{"channels", channels}, {"scheduled", scheduled}, {"displayed", displayed}});
}

} // namespace platform
