#include "Saves.h"

#include "Bootstrap.h"
#include "Clocks.h"
#include "CommandLine.h"
#include "PlayFailure.h"
#include "Preferences.h"
#include "Server.h"
#include "Session.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using server::Record;

constexpr int earlyStage = 12;
// The lesson's chest drops on this stage.
constexpr int tutorialChestStage = 10;
constexpr std::size_t earlyChests = 3;
constexpr int earlyGems = 60;
constexpr int tutorialFinished = 1000;

class SaveWriter
{
public:
    explicit SaveWriter(const std::filesystem::path& folder)
    {
        server::ServerOptions options;
        options.folder = folder;
        options.tables = Bootstrap::serverTables();
        options.wallClock = [] { return engine::Clocks::current().wallMilliseconds(); };
        options.seed = 1;
        server_ = std::make_unique<server::Server>(options);
        server_->login();
    }

    Record send(std::string_view key, const Record& attributes = Record::object())
    {
        server::Answer answer = server_->handle(nextId_++, key, attributes);
        if (answer.failed())
            throw PlayFailure(fmt::format("the save's {} was refused: {}", key, answer.scriptData.dump()));
        return answer.scriptData;
    }
    // A state report of every hero at the stage, which the server takes as reached.
    void reach(int stage)
    {
        Record heroes = Record::array();
        Record view = server_->view();
        for (const Record& hero : view["heroes"]) {
            Record skills = Record::array();
            for (int k = 0; k < server::skillCount; ++k)
                skills.push_back(Record{{"Id", k},
                                        {"Level", hero["Levels"][static_cast<std::size_t>(k)]},
                                        {"Countdown", 1.0},
                                        {"Slots", Record::array({true})}});
            heroes.push_back(Record{{"Type", hero["Type"]}, {"Skills", skills}});
        }
        send("Ping", {{"Gold", rules::numberText(view["gold"].get<double>())},
                      {"Stage", stage},
                      {"WaveOnStage", 1},
                      {"Heroes", heroes}});
    }
    Record view() const { return server_->view(); }

private:
    std::unique_ptr<server::Server> server_;
    std::uint64_t nextId_ = 1;
};

// Stage 12, the lesson's chest and two more in their slots, and gems enough for a speed-up.
// TODO(feature): heroes: the early save's third hero, once heroes can be bought.
void writeEarly(const std::filesystem::path& folder)
{
    {
        SaveWriter save(folder);
        save.reach(tutorialChestStage);
        save.send("GetEnemyStageLoot", {{"Stage", tutorialChestStage}, {"TutorialChest", 1}});
        save.send("MergeEnemyDropLoot", {{"Loot", "Chest"}});
        for (int round = 0; round < 400; ++round) {
            const int stage = 1 + round % earlyStage;
            save.reach(std::max(stage, tutorialChestStage));
            Record loot = save.send("GetEnemyStageLoot", {{"Stage", stage}})["EnemyStageLoot"];
            if (save.view()["gems"].get<int>() < earlyGems)
                save.send("MergeEnemyDropLoot", {{"Loot", "Gems"}});
            if (loot.contains("Chest") && save.view()["chests"].size() < earlyChests)
                save.send("MergeEnemyDropLoot", {{"Loot", "Chest"}});
            if (save.view()["chests"].size() >= earlyChests && save.view()["gems"].get<int>() >= earlyGems)
                break;
        }
        save.reach(earlyStage);
    }
    platform::Preferences preferences(folder / "preferences.db");
    preferences.setInt("TutorialStage", tutorialFinished);
    preferences.setInt("MaxStage", earlyStage);
}

} // namespace

const std::vector<std::string>& Saves::names()
{
    static const std::vector<std::string> all{"new", "early", "mid", "late"};
    return all;
}

void Saves::requireKnown(const std::string& name)
{
    if (std::find(names().begin(), names().end(), name) == names().end())
        throw UsageError(fmt::format("no save \"{}\": the saves are new, early, mid and late", name));
}

void Saves::prepare(const std::string& name, Session& session)
{
    requireKnown(name);
    if (name == "new") return;
    if (name == "early") {
        writeEarly(session.dataFolder());
        return;
    }
    // TODO(feature): mid (stage 120, six heroes, runes, chests, one eclipse done) and late (stage
    // 950, top tiers), written through the embedded server.
    throw NotAvailable(fmt::format("the {} save needs the game's state, which this build does not have yet; "
                                   "new and early are available",
                                   name));
}
