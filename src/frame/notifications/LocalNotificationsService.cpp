/*
 * Schedules the game's local notices and withdraws them. Init prepares the channel, clears the
 * tray, restarts the reminders and installs the arrival listener, which stays in place until the
 * application quits. Reminders and countdown notices both end in send, which turns a delay in
 * seconds into a wall-clock time. The entry points return early where the platform has no
 * notifications, so the helpers behind them don't check again.
 */
#include "LocalNotificationsService.h"

#include "Clocks.h"
#include "GameServices.h"
#include "Lifetime.h"
#include "Main.h"
#include "Notifications.h"
#include "Random.h"

#include <array>
#include <span>
#include <string>

namespace {

constexpr const char* smallIcon = "local_notification";
// Ends the arrival listener's quit hook when the game starts again.
engine::Lifetime quitListener;
constexpr double hour = 3600;
// A notice comes one minute after its countdown ends.
constexpr int noticeDelaySeconds = 60;

// The count in the type must match the texts in these tables: a text too many does not compile,
// and one too few leaves an empty entry that pick can draw.
constexpr std::array<std::string_view, 4> after_chest{
    "Chest unlock done. Time to run!", "Chest unlocked, don\u2019t get blocked!",
    "Meet chest. Stop being stressed!", "One more chest! Time for a quest!"};
constexpr std::array<std::string_view, 4> after_journey{
    "Journey complete! Time to tweet!", "Heroes returned, much was learned!",
    "Awesome reward, let\u2019s own the horde!", "Journey done! Say \u201cGet better son\u201d"};
constexpr std::array<std::string_view, 4> after_6_hours{
    "Gold grind done! Time to have fun!", "Plenty of gold getting kinda old!",
    "Plenty of gold getting some mold!", "Be bold and collect your gold!"};
constexpr std::array<std::string_view, 2> after_24_hours{"Stop the slack, time to get back!!",
                                                         "After relax, time to grab the axe!"};
constexpr std::array<std::string_view, 3> after_48_hours{"Merlin\u2019s calling! Let\u2019s get rolling!",
                                                         "Party call! Let\u2019s go in the brawl!",
                                                         "Let\u2019s get back, time to rank-up!"};

// The size is passed as the upper bound, so range must leave that end out: four texts give indexes
// 0 to 3. The span must not be empty, since no index would be valid then.
std::string_view pick(std::span<const std::string_view> texts)
{
    return texts[static_cast<std::size_t>(
        engine::Random::cosmetic().range(0, static_cast<int>(texts.size())))];
}

} // namespace

void LocalNotificationsService::Init()
{
    if (!GameServices::hasNotifications()) return;
    auto& system = GameServices::notifications();
    const std::string name(brk_text);
    if (!system.channel(name)) system.registerChannel({name, name, name});
    system.cancelAllDisplayed();
    scheduleAwayReminders();
    // The player is already in the game: a notice that arrives now is taken off the tray at once.
    system.onArrival([](int id) {
        if (GameServices::hasNotifications()) GameServices::notifications().cancelDisplayed(id);
    });
    // Dropping the previous hook first keeps a second Init from leaving two quit handlers
    // connected.
    quitListener.reset();
    Main::onApplicationQuit.connect(quitListener, [] {
        // With the listener gone, a notice that arrives after the quit is no longer taken off the
        // tray.
        if (GameServices::hasNotifications()) GameServices::notifications().onArrival({});
        quitListener.reset();
    });
}

void LocalNotificationsService::scheduleAwayReminders()
{
    auto& system = GameServices::notifications();
    // Withdrawing the old reminders restarts the countdown at each Init, so they fire only when
    // the player has stayed away for the full time. A notice scheduled elsewhere under one of
    // these ids would be withdrawn here too.
    for (int id : {sixHoursId, dayId, twoDaysId})
        system.cancelScheduled(id);
    send(sixHoursId, pick(after_6_hours), 6 * hour);
    send(dayId, pick(after_24_hours), 24 * hour);
    send(twoDaysId, pick(after_48_hours), 48 * hour);
}

void LocalNotificationsService::ScheduleNotification(NotificationType type, int id, int fireAfter)
{
    if (!GameServices::hasNotifications()) return;
    // Any type other than CHEST gets a journey text. A fireAfter of 300 seconds becomes 360 with
    // the delay; the cast comes before the sum, so a large int cannot overflow.
    send(id,
         pick(type == NotificationType::CHEST ? std::span<const std::string_view>(after_chest)
                                              : std::span<const std::string_view>(after_journey)),
         static_cast<double>(fireAfter) + noticeDelaySeconds);
}

void LocalNotificationsService::CancelNotification(int id)
{
    // The id must be the one given to ScheduleNotification.
    if (!GameServices::hasNotifications()) return;
    GameServices::notifications().cancelScheduled(id);
}

void LocalNotificationsService::send(int id, std::string_view text, double secondsFromNow)
{
    platform::ScheduledNotification n;
    n.id = id;
    n.title = std::string(brk_text);
    n.text = std::string(text);
    // The platform takes an absolute time in milliseconds: a delay of 360 seconds adds 360000 to
    // the current wall clock.
    n.fireTime =
        engine::Clocks::current().wallMilliseconds() + static_cast<std::int64_t>(secondsFromNow * 1000.0);
    n.smallIcon = smallIcon;
    // This must be the same id that Init registers the channel under.
    n.channelId = std::string(brk_text);
    GameServices::notifications().send(n);
}
