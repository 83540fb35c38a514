#pragma once
// One game of the monkey's, step by step. Its parts, each in a file of its own:
//
//   - Monkey.cpp: the loop, the choice of each step, the chance behind it and the record of steps;
//   - MonkeyHand.cpp: what the player's hand does, taps, holds, drags, keys and the back key;
//   - MonkeyStarts.cpp: the background, quits, kills, the device's clock, the server's moods and
//     the starts they bring;
//   - MonkeyVerdicts.cpp: the checks after each step, between two runs and at the end.

#include "ScriptRunner.h"
#include "ServerControl.h"

#include <QtCore/QPointF>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <random>
#include <set>
#include <string>
#include <vector>

class PlayFailure;
class Pointer;
class Session;
struct CommandLine;

class MonkeyRun
{
public:
    MonkeyRun(Session& session, std::uint64_t seed, std::ostream& out);
    ~MonkeyRun();
    MonkeyRun(const MonkeyRun&) = delete;
    MonkeyRun& operator=(const MonkeyRun&) = delete;

    void play(double minutes);
    nlohmann::ordered_json record(const CommandLine& options, double minutes) const;

private:
    // Past this many, the run stops: the game is broken beyond what more steps can show.
    static constexpr int violationLimit = 25;

    // What the last line counts.
    struct Tally
    {
        int actions = 0;
        int kills = 0;
        int starts = 0;
        int violations = 0;
        int refusals = 0;
    };

    // The fault at the service's door, and how long it lasts yet.
    struct ServerMood
    {
        ServerFault fault = ServerFault::Up;
        double secondsLeft = 0;
    };

    // What the server refused by its own rules: as it refused it, since the last step, and all the
    // requests and codes it has refused so far.
    struct Refusals
    {
        std::vector<ServerRefusal> fresh;
        std::set<std::uint64_t> ids;
        std::set<std::string> codes;
    };

    // Monkey.cpp: the loop and its chance.
    void step();
    void act();
    int below(int n);
    double between(double low, double high);
    QPointF anywhere();
    void frames(double seconds);
    void frame();
    void rest();
    void remember(std::string step);
    void violation(const std::string& what);

    // MonkeyHand.cpp.
    Pointer pointer();
    QPointF controlPoint();
    std::string touched(QPointF point);
    void tapControl();
    void tapAnywhere();
    void holdAnywhere();
    void dragControl();
    void tap(QPointF point);
    void hold(QPointF point, double seconds);
    void drag(QPointF from, QPointF to);
    void key();
    void back();
    bool tapShown(const char* name);

    // MonkeyStarts.cpp.
    void goAway();
    void cameBack();
    void quit();
    void kill();
    void clockBack();
    void clockJump();
    void fault();
    void applyFault();
    void tickFault(double seconds);
    void start(const std::function<void()>& begin);
    void restart();
    bool running();
    bool chestOnShow();

    // MonkeyVerdicts.cpp.
    void checkAgreement();
    void failed(const PlayFailure& failure, const std::string& context = {});
    void checkRefusals();
    void checkState();
    void checkShownNumbers();
    void finish();
    void reachFight();
    std::string battleState();
    bool checkIntegrity(const std::filesystem::path& file);
    void checkSaved(const nlohmann::ordered_json& lastView);

    Session& session_;
    std::mt19937_64 random_;
    ScriptRunner runner_;
    std::ostream& out_;
    ServerMood mood_;
    // Game time played by the steps; a start's own frames do not count.
    double played_ = 0;
    Tally tally_;
    Refusals refusals_;
    // Each broken number's text, reported once however long it stays on the screen.
    std::set<std::string> brokenTexts_;
    // An agreement check put off while a chest was on show.
    bool agreementDue_ = false;
    nlohmann::ordered_json finalState_;
    // The last steps, which a violation's report recalls.
    std::deque<std::string> recent_;
};
