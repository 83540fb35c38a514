#pragma once
// The missions' saved state: the missions on show, what each span has collected this period, the
// seconds left in each period and the reward type each span's next mission gets. It lives in memory
// for the whole process and is written to "playerData.dat" in the data folder as typed JSON,
// replaced whole and atomically; a damaged file is set aside and the missions start afresh.

#include "MissionKinds.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Mission
{
    using Type = rules::mission::Span;
    using enum rules::mission::Span;
    using RewardType = rules::mission::RewardType;
    using enum rules::mission::RewardType;
    // The reward the service granted, as the card shows it and the merge applies it.
    struct Reward
    {
        std::string amount;
        std::string heroType;
        // A rune reward's record as the service made it; it joins the inventory at the merge.
        std::optional<nlohmann::ordered_json> rune;
    };

    int id = 0;
    int rewardId = 0;
    int type = Daily;
    int rewardType = Gold;
    double progress = 0;
    double progressMax = 1;
    std::optional<Reward> reward;

    bool complete() const { return progress / progressMax >= 1.0; }
};

struct MissionState
{
    static constexpr int spans = rules::mission::spanCount;
    static constexpr int perPeriod = 6;

    std::vector<Mission> ongoing;
    std::array<std::vector<int>, spans> completed;
    std::array<int, spans> remaining{perPeriod, perPeriod, perPeriod};
    // Wall-clock milliseconds up to which the deadlines are counted; 0 before the first count.
    std::int64_t logoffAt = 0;
    std::array<std::int64_t, spans> missionDeadlines{};
    std::array<int, spans> lastRewardTypeInd{};

    // A fresh state whose reward types start at random.
    static MissionState fresh();
    // The state of a file: none when there is no file; a file that does not read as a whole state
    // is renamed aside (".damaged") and gives a fresh state with `damaged` set.
    static MissionState load(const std::filesystem::path& file, bool* damaged = nullptr);
    // Writes the whole state through a temporary file that replaces the old one; false on failure.
    bool save(const std::filesystem::path& file) const;
};
