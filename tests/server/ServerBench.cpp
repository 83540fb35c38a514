// How long the server takes for one event, on a save of its own in a temporary folder. Besides the
// mean that the benchmark prints, each case reports the 99th percentile of single events (p99_us),
// which must stay under 5 ms.

#include "../TempFolder.h"
#include "Server.h"

#include "WireNumbers.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using server::Record;

// A throwaway save with its server logged in, built by each case before its timed loop so that
// opening and login stay out of the figures.
class BenchSave
{
public:
    BenchSave()
    {
        server::ServerOptions o;
        o.folder = folder_.path();
        o.tables = server::ServerTables::folder(SERVER_TABLES_DIR);
        // The clock moves 10 ms at each reading, so server time advances without waiting: the
        // first reading gives 1'700'000'000'010.
        o.wallClock = [this] { return wallMs_ += 10; };
        o.seed = 11;
        server = std::make_unique<server::Server>(o);
        server->login();
    }
    // Members are destroyed in reverse order of declaration, which would remove folder_ while the
    // server still had its save there. Resetting the server first closes it before the folder
    // goes.
    ~BenchSave() { server.reset(); }

    server::Answer send(std::string_view key, const Record& attributes = Record::object())
    {
        // The id comes from the server for each event, so a sample measures a new request and not
        // the stored answer to an old one.
        return server->handle(server->nextRequestId(), key, attributes);
    }

    Record ping(double gold, int stage) const
    {
        Record heroes = Record::array();
        Record view = server->view();
        for (const Record& hero : view["heroes"]) {
            Record skills = Record::array();
            for (int k = 0; k < server::skillCount; ++k)
                skills.push_back(
                    Record{{"Id", k}, {"Level", 3}, {"Countdown", 1.5}, {"Slots", Record::array({true})}});
            heroes.push_back(Record{{"Type", hero["Type"]}, {"Skills", skills}});
        }
        return Record{
            {"Gold", rules::numberText(gold)}, {"Stage", stage}, {"WaveOnStage", 1}, {"Heroes", heroes}};
    }

    std::unique_ptr<server::Server> server;

private:
    TempFolder folder_;
    std::int64_t wallMs_ = 1'700'000'000'000;
};

// Times each run of `event` alone and reports the 99th percentile.
template <class F>
void timeEvents(benchmark::State& state, F&& event)
{
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        event();
        // The clock is read before push_back runs, so growth of the vector never counts in a
        // sample, though it does in the benchmark's own mean.
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(micros);
    // With 1000 samples the index is 990, leaving nine slower ones above it. Up to 100 samples it
    // is the last index, so p99_us equals max_us.
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["max_us"] = micros.back();
}

void statePing(benchmark::State& state)
{
    BenchSave save;
    int n = 0;
    // Building the report, with its read of the view, is inside the timing. Gold rises by one each
    // time, so no two reports are alike.
    timeEvents(state, [&] { save.send("Ping", save.ping(100 + ++n, 40)); });
}
BENCHMARK(statePing);

void stageLoot(benchmark::State& state)
{
    BenchSave save;
    // Reports stage 200 first, above every stage the loop asks for, so that loot is not held back.
    save.send("Ping", save.ping(100, 200));
    int stage = 100;
    // Stages run from 10 to 199 and wrap: 101 gives 111, 189 gives 199, 190 gives 10. Neighbouring
    // requests never name the same stage, which would keep its bundle.
    timeEvents(state, [&] { save.send("GetEnemyStageLoot", {{"Stage", ++stage % 190 + 10}}); });
}
BENCHMARK(stageLoot);

void lootMerges(benchmark::State& state)
{
    BenchSave save;
    save.send("Ping", save.ping(100, 200));
    // The stage formula below divides by 5, the length of this list; change both together. With n
    // from 0 to 4 the stage is 10, with n = 5 it is 11.
    const std::array<const char*, 5> kinds = {"Mana", "Dust", "Gems", "Rune", "Relics"};
    int n = 0;
    timeEvents(state, [&] {
        // A new bundle every five merges, outside the timing would hide its cost in the merge: time both.
        if (n % kinds.size() == 0) save.send("GetEnemyStageLoot", {{"Stage", 10 + n / 5 % 190}});
        save.send("MergeEnemyDropLoot", {{"Loot", kinds[n++ % kinds.size()]}});
    });
    state.SetLabel("one merge, and a new bundle every fifth");
}
BENCHMARK(lootMerges);

void chestSlots(benchmark::State& state)
{
    BenchSave save;
    timeEvents(state, [&] { save.send("ChestGetSlots"); });
}
BENCHMARK(chestSlots);

void refusedEvent(benchmark::State& state)
{
    BenchSave save;
    timeEvents(state, [&] { save.send("GemsDecrease", {{"Amount", 1000}}); });
}
BENCHMARK(refusedEvent);

void accountDetailsOfAManyRunedAccount(benchmark::State& state)
{
    BenchSave save;
    save.send("Ping", save.ping(100, 500));
    // Stops at 100 runes or after stage 499, whichever comes first. A bundle may hold no rune, so
    // the label reports the count really reached.
    for (int stage = 30; stage < 500 && save.server->view()["runes"].get<int>() < 100; ++stage) {
        save.send("GetEnemyStageLoot", {{"Stage", stage}});
        save.send("MergeEnemyDropLoot", {{"Loot", "Rune"}});
    }
    timeEvents(state, [&] { benchmark::DoNotOptimize(save.server->accountDetails()); });
    state.SetLabel(fmt::format("{} runes", save.server->view()["runes"].get<int>()));
}
BENCHMARK(accountDetailsOfAManyRunedAccount);

} // namespace

BENCHMARK_MAIN();
