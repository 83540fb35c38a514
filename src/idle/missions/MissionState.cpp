/*
 * Turns the missions' state into JSON and back. Loading builds a local state field by field and
 * returns it only when the whole file has been read. A missing key, a wrong type or a bad mission
 * value throws, and one catch sets the file aside and falls back to a fresh state. Saving writes
 * the keys that loading requires, so a key renamed or added on one side has to follow on the
 * other.
 */
#include "MissionState.h"

#include "Random.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

using Json = nlohmann::json;
constexpr int rewardTypes = rules::mission::rewardTypeCount;
constexpr int lastRewardRow = rules::mission::lastRewardRow;
// Ids run from 0, so this must stay one below Missions::definitionCount (22).
constexpr int lastMissionId = 21;

// Both bounds are allowed. The exception carries the key; a missing key or a value that is no
// number throws from the JSON library instead, and load() treats all of these alike.
int ranged(const Json& j, const char* key, int low, int high)
{
    int value = j.at(key).get<int>();
    if (value < low || value > high) throw std::out_of_range(key);
    return value;
}

Json toJson(const Mission& m)
{
    Json j{{"id", m.id},
           {"rewardId", m.rewardId},
           {"type", m.type},
           {"rewardType", m.rewardType},
           {"progress", m.progress},
           {"progressMax", m.progressMax}};
    // Without a granted reward the key is left out, and missionFrom reads its absence as no
    // reward.
    if (m.reward) {
        j["reward"] = Json{{"amount", m.reward->amount}, {"heroType", m.reward->heroType}};
        if (m.reward->rune) j["reward"]["rune"] = *m.reward->rune;
    }
    return j;
}

Mission missionFrom(const Json& j)
{
    Mission m;
    m.id = ranged(j, "id", 0, lastMissionId);
    m.rewardId = ranged(j, "rewardId", 0, lastRewardRow);
    m.type = ranged(j, "type", 0, MissionState::spans - 1);
    m.rewardType = ranged(j, "rewardType", 0, rewardTypes - 1);
    m.progress = std::max(0.0, j.at("progress").get<double>());
    m.progressMax = j.at("progressMax").get<double>();
    // Mission::complete() divides by this, so zero must not get in. The negated test would turn
    // away a NaN as well, which `< 1` would let through.
    if (!(m.progressMax >= 1)) throw std::out_of_range("progressMax");
    if (auto r = j.find("reward"); r != j.end() && !r->is_null()) {
        m.reward =
            Mission::Reward{r->at("amount").get<std::string>(), r->at("heroType").get<std::string>(), {}};
        // Files from before rune rewards were kept have none.
        if (auto rune = r->find("rune"); rune != r->end() && rune->is_object()) m.reward->rune = *rune;
    }
    return m;
}

} // namespace

MissionState MissionState::fresh()
{
    MissionState state;
    for (int& type : state.lastRewardTypeInd)
        type = engine::Random::game().range(0, rewardTypes);
    return state;
}

MissionState MissionState::load(const std::filesystem::path& file, bool* damaged)
{
    if (damaged) *damaged = false;
    QFile in(QString::fromStdString(file.string()));
    if (!in.exists()) return fresh();
    try {
        if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("unreadable");
        Json j = Json::parse(in.readAll().toStdString());
        MissionState state;
        for (const Json& m : j.at("ongoing"))
            state.ongoing.push_back(missionFrom(m));
        for (int s = 0; s < spans; ++s) {
            const auto index = static_cast<std::size_t>(s);
            for (const Json& id : j.at("completed").at(index))
                state.completed[index].push_back(id.get<int>());
            // Out-of-range counts are pulled in, not treated as damage: a saved 9 becomes 6, a -2
            // becomes 0.
            state.remaining[index] = std::clamp(j.at("remaining").at(index).get<int>(), 0, perPeriod);
            state.missionDeadlines[index] = j.at("missionDeadlines").at(index).get<std::int64_t>();
            state.lastRewardTypeInd[index] =
                std::clamp(j.at("lastRewardTypeInd").at(index).get<int>(), 0, rewardTypes - 1);
        }
        state.logoffAt = j.at("logoffAt").get<std::int64_t>();
        return state;
    } catch (const std::exception&) {
        // The file is closed first because some platforms refuse to rename an open one.
        in.close();
        QString path = QString::fromStdString(file.string());
        // QFile::rename does not overwrite, so an earlier damaged copy has to go first; just the
        // latest is kept.
        QFile::remove(path + ".damaged");
        QFile::rename(path, path + ".damaged");
        if (damaged) *damaged = true;
        return fresh();
    }
}

bool MissionState::save(const std::filesystem::path& file) const
{
    Json list = Json::array();
    for (const Mission& m : ongoing)
        list.push_back(toJson(m));
    Json j{{"ongoing", list},
           {"completed", completed},
           {"remaining", remaining},
           {"logoffAt", logoffAt},
           {"missionDeadlines", missionDeadlines},
           {"lastRewardTypeInd", lastRewardTypeInd}};
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly)) return false;
    std::string text = j.dump();
    out.write(text.data(), static_cast<qint64>(text.size()));
    // A failed write makes commit() return false and leaves the old file in place, so the result
    // of write() needs no check of its own.
    return out.commit();
}
