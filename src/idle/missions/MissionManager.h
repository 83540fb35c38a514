#pragma once
// The missions of the process: three spans of six a period, three on show at a time. Game events
// count towards the missions on show whether or not the panel is open; a finished mission asks the
// service for its reward, and collecting merges it. The state is saved after every roll, reward and
// collect, and whenever the game pauses or quits, so a kill never revives a paid mission.

#include "Event.h"
#include "Lifetime.h"
#include "MissionState.h"
#include "Missions.h"

#include <cstdint>

class QQuickItem;
#include <functional>
#include <optional>
#include <set>

class MissionManager
{
public:
    // The state; the first use loads it from the data folder.
    static MissionState& state();
    // Starts counting: brings the periods up to date, shows each span's missions and hooks the
    // game events and the one-second clock. Again after a scene restart, it keeps the state.
    static void start();
    static void stop();
    // Lets go of the state, so that the next use loads it again: for a new game in the same
    // process with a data folder of its own (playtest's pictures), where a process starts afresh.
    static void forget();
    static bool started() { return started_; }
    // The clock moved on: periods count down by the time that really passed, never back.
    static void tick();

    static std::vector<const Mission*> shown(int span);
    // Collects a mission whose reward has arrived; one collect at a time.
    static void collect(int span, int missionId);
    static bool collecting() { return collecting_; }
    static void persist();
    // Raised whenever a mission, a deadline or a span changes.
    static inline engine::Event<> onChanged;
    // Heard when a mission on show reaches its goal, and at the start for each one whose reward
    // still waits, with the mission's card when one is on screen.
    static inline engine::Event<QQuickItem*> OnMissionComplete;

    // The seconds from a local time (milliseconds since 1970, local) to the end of a span's period:
    // the next midnight, the midnight that ends Sunday, the midnight that ends the month.
    static std::int64_t secondsToPeriodEnd(int span, std::int64_t localMs);
    // A target rolled for a mission: a whole number in the span's range, rounded to its step (ties
    // up); ids 18 to 20 scale a player total instead. At least 1.
    static double rollTarget(const Missions::Definition& def, int id, int span, double total,
                             const std::function<int(int, int)>& integer, const std::function<float()>& unit);

private:
    static std::filesystem::path file();
    static std::int64_t localNow();
    static void fill(int span);
    static void endPeriod(int span);
    static Mission roll(int span);
    static void count(int id, double value);
    static void requestReward(Mission& mission);
    static void finishCollect(int span, int missionId, bool grant, const Mission& mission);
    // Counts a mission as collected in a state: out of the missions on show, into the period's list;
    // false when it was not on show.
    static bool markCollected(MissionState& s, int span, int missionId);
    // The same for a collect whose merge went unanswered, with the progress its finish event brings.
    static void countCollected(MissionState& s, int span, int missionId);
    static void endRun();

    // The state report's period, with which the progress is saved.
    static constexpr std::int64_t saveEverySeconds = 20;
    static inline std::int64_t unsavedSeconds_ = 0;
    static inline bool started_ = false;
    static inline bool collecting_ = false;
    // The collect whose merge is under way, by span and mission id. The service may have paid it
    // by the time the game goes, so every save counts it as collected.
    static inline std::optional<std::pair<int, int>> merging_;
    // Moves on whenever a run ends, so that an answer of an earlier run is not applied twice.
    static inline int run_ = 0;
    static inline std::set<std::pair<int, int>> asking_;
    static inline engine::Lifetime hooks_;
};
