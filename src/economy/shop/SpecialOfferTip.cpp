/*
 * Runs the offer badge: its countdown, its bounces and the automatic opening of the bundle popup.
 * Init() fills the badge and hooks it to the timer, after which OnTick() moves the time and the
 * bounce counter until Disable() unhooks it. Show() leads to OpenAtStart(), at once or when the
 * game is ready, and decide() rules on the opening from counts kept in the save. A tap and an
 * automatic opening both end in OnClick(), differing only in the close delay.
 */
#include "SpecialOfferTip.h"

#include "GameLoop.h"

#include "Clocks.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "NavigationScript.h"
#include "Node.h"
#include "PacksPanelScript.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "Timer.h"

#include "Durations.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

namespace {

// Ticks of 100 ns from 1 January of year 1 to 1970, and per millisecond and hour.
constexpr std::int64_t ticksTo1970 = 621355968000000000LL;
constexpr std::int64_t ticksPerMs = 10000;
// 36,000,000,000 ticks, more than 32 bits hold, hence the 64-bit constants.
constexpr std::int64_t ticksPerHour = 3600LL * 1000 * ticksPerMs;
constexpr std::int64_t msPerDay = 24LL * 3600 * 1000;

struct FrameColour
{
    std::string_view name;
    bool light;
    int r, g, b;
};
constexpr std::array frames = {
    FrameColour{"Atlas", false, 122, 0, 0},       FrameColour{"Eline", false, 122, 0, 0},
    FrameColour{"Balrog", false, 0, 218, 221},    FrameColour{"Borgia", false, 0, 187, 221},
    FrameColour{"Celeste", false, 4, 140, 1},     FrameColour{"Circe", true, 212, 175, 0},
    FrameColour{"Circle", true, 212, 175, 0},     FrameColour{"Danzo", false, 82, 0, 100},
    FrameColour{"Drogo", true, 171, 117, 0},      FrameColour{"Edith", false, 1, 98, 33},
    FrameColour{"Merlin_01", false, 147, 1, 138}, FrameColour{"Merlin_02", false, 147, 1, 138},
};
// Used for a hero whose name is not in the table.
constexpr FrameColour otherFrame{"", false, 3, 27, 128};

} // namespace

// The offset is added in milliseconds before scaling: at +60 minutes the result is 3,600,000 ms,
// or one ticksPerHour, ahead of UTC.
std::int64_t SpecialOfferTip::localTicks()
{
    const engine::Clocks& clocks = engine::Clocks::current();
    const std::int64_t localMs = clocks.wallMilliseconds() + clocks.utcOffsetMinutes() * 60000LL;
    return ticksTo1970 + localMs * ticksPerMs;
}

int SpecialOfferTip::dayOfMonth()
{
    const engine::Clocks& clocks = engine::Clocks::current();
    const std::int64_t localMs = clocks.wallMilliseconds() + clocks.utcOffsetMinutes() * 60000LL;
    // The division drops the time of day: 90,000,000 ms gives day 1 after 1 January 1970, so the
    // result is 2.
    const auto days = std::chrono::sys_days{std::chrono::days{localMs / msPerDay}};
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{days}.day()));
}

void SpecialOfferTip::onCreate()
{
    claimInstance();
}

void SpecialOfferTip::onDestroy()
{
    releaseInstance();
}

// Works on its arguments alone and saves nothing. With a saved count of 2 for today and the last
// opening over an hour ago, the count becomes 3 and the popup opens; the next such attempt gives 4
// and stays shut. A different saved day starts again at 1.
SpecialOfferTip::Openings SpecialOfferTip::decide(std::int64_t now, std::int64_t last, int today,
                                                  int savedDay, int savedCount)
{
    Openings result;
    // Zero means no opening is on record; making it equal to `now` lets the next test pass it.
    if (last == 0) last = now;
    if (now != last && now - last < ticksPerHour) return result;
    result.counted = true;
    result.dayNumber = today;
    result.count = savedDay == today ? savedCount + 1 : 1;
    result.open = result.count <= openingsPerDay;
    return result;
}

// Variant suffixes are cut so that "Atlas_01" finds "Atlas". Merlin keeps his, because the table
// lists "Merlin_01" and "Merlin_02" by their full names.
std::pair<bool, QColor> SpecialOfferTip::frameOf(std::string name)
{
    if (name.find("Merlin") == std::string::npos)
        for (std::string_view suffix : {"_01", "_02"})
            for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix))
                name.erase(at, suffix.size());
    FrameColour frame = otherFrame;
    for (const FrameColour& f : frames)
        if (f.name == name) frame = f;
    return {frame.light, QColor(frame.r, frame.g, frame.b)};
}

int SpecialOfferTip::nextInterval(int interval)
{
    // From 5 the steps run 10, 20, 40 and on to 655,360, then stay at 1,048,576, so the doubling
    // never overflows an int.
    return std::min(interval * 2, longestInterval);
}

bool SpecialOfferTip::lessonRunning() const
{
    InGameTutorial* tutorial = InGameTutorial::Instance;
    return tutorial && (tutorial->uiDisabled() || tutorial->merlinActive());
}

bool SpecialOfferTip::wouldOpenUnseen() const
{
    PopupScript* popups = PopupScript::instance();
    return popups && popups->wouldOpenUnseen(popups->popupNamed(bundlePopupName));
}

void SpecialOfferTip::Show()
{
    shown_ = true;
    Q_EMIT shownChanged();
    if (Main::running)
        OpenAtStart();
    else
        Main::onReadyToStart.connect(lifetime(), [this] {
            // Disconnects before opening, so that a later ready signal does not run this again.
            Main::onReadyToStart.disconnect(lifetime());
            OpenAtStart();
        });
}

void SpecialOfferTip::OpenAtStart()
{
    // Over a lesson it does not open, nor under what lies over the popups (the terms, the
    // eclipse's end, the chest opening), where it would wait unseen: such an attempt does not
    // count.
    if (lessonRunning() || wouldOpenUnseen() || !shown_) return;
    const std::int64_t now = localTicks();
    const std::int64_t last = std::stoll(SavingSystem::LoadString(lastShownKey, "0"));
    Openings openings = decide(now, last, dayOfMonth(), SavingSystem::LoadInt(dayKey, 0),
                               SavingSystem::LoadInt(openingsKey, 0));
    if (!openings.counted) return;
    // The count is saved even when the day's limit keeps the popup shut, whereas the time below is
    // saved only after an opening, so the hour runs from the last opening.
    SavingSystem::SaveInt(openingsKey, openings.count);
    SavingSystem::SaveInt(dayKey, openings.dayNumber);
    if (!openings.open) return;
    OnClick(autoCloseDelay);
    // Kept as text because the tick count is far beyond the range of an int.
    SavingSystem::SaveString(lastShownKey, std::to_string(now));
}

void SpecialOfferTip::Init(const std::string& heroName, int id, const QString& backgroundArt,
                           const QString& heroArt, int seconds)
{
    timeRemaining = seconds;
    bundleId = id;
    // Init() can run again for a new bundle; a second connection would take two seconds off at
    // each tick. Without a timer the flag stays false, so a later Init() tries again.
    if (!ticking_ && Timer::Instance) {
        Timer::Instance->onTick.connect(lifetime(), [this](int) { OnTick(); });
        ticking_ = true;
    }
    auto [light, colour] = frameOf(heroName);
    light_ = light;
    color_ = colour;
    background_ = backgroundArt;
    hero_ = heroArt;
    timeText_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(timeRemaining));
    NavigationScript* navigation = NavigationScript::instance();
    // With content open the badge hides and the interval is not advanced.
    if (navigation && navigation->contentOpen())
        shown_ = false;
    else
        BounseAnimation();
    Q_EMIT changed();
    Q_EMIT timeChanged();
    Q_EMIT shownChanged();
}

bool SpecialOfferTip::shown() const
{
    return shown_ && !GameLoop::isEclipse;
}

void SpecialOfferTip::Disable()
{
    if (Timer::Instance) Timer::Instance->onTick.disconnect(lifetime());
    ticking_ = false;
    shown_ = false;
    Q_EMIT shownChanged();
}

void SpecialOfferTip::OnTick()
{
    timeRemaining -= 1;
    // The counter itself may go below zero; only the text is held at zero.
    timeText_ = QString::fromStdString(rules::Util::valToTimeWholeNumbers(std::max(0, timeRemaining)));
    if (shown_) {
        showtime += 1;
        // An interval still at its first value means no bounce has happened yet, so the first
        // shown tick bounces at once. That sets the interval to 10, and the next bounce comes 10
        // shown ticks later.
        if (showtime >= interval || interval == firstInterval) BounseAnimation();
    }
    Q_EMIT timeChanged();
    // An eclipse run hides the badge and its end shows it again.
    Q_EMIT shownChanged();
}

void SpecialOfferTip::BounseAnimation()
{
    bounces_ += 1;
    showtime = 0;
    // Doubling at each bounce makes the bounces ever rarer while the badge stays up.
    interval = nextInterval(interval);
    Q_EMIT bounced();
}

void SpecialOfferTip::OnClick(double closeDelay)
{
    if (PacksPanelScript* packs = PacksPanelScript::instance()) packs->ShowBundlePopup(bundleId, closeDelay);
}

#include "moc_SpecialOfferTip.cpp"
