#pragma once
// Plays a script against a session, one command to a line:
//
//     wait S                       plays S seconds
//     tap T, hold T S, drag T T    touches; T is an object name, a visible "text", or x,y in
//                                  fractions of the screen from the top left
//     press T, lift                a finger beside the mouse goes down and stays over the lines
//                                  between
//     type TEXT, back              keys: the text into the focused field, the back key
//     away S                       the game goes to the background for S seconds
//     relaunch S, kill S           quits, or dies; it starts again S seconds later (S may be
//                                  negative: the clock went back) and plays up to its game scene
//     server up|down|refuse [EVENT]|slow   the fault at the service boundary
//     expect "text", expect no "text", until "text" S, until no "text" S
//     expect apart T T             the two targets' shown rectangles do not meet
//     expect whole T               the target is shown uncut by a clip or the window's edge
//     keep apart NAME T... S       plays S seconds; every shown item of that name stays apart from
//                                  the targets, and one at least comes near them
//     expect KEY OP VALUE          a key of `state` (server.KEY for the server's), OP == != < <= > >=
//     until KEY OP VALUE S         plays until the key holds, at most S seconds
//     expect agreed                client and server agree once no request is under way
//     state, controls              print JSON lines
//     shot FILE                    saves a picture of the screen
//     open TEMPLATE                makes a template over the scene, as a popup lies: one screen
//                                  on its own, e.g. "open OptionsScreen" or "open Engine/Button";
//                                  a file "x.qml" lies beside the script
//
// The first line that fails ends the run.

#include "Screen.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

class Session;
struct ScriptLine;
struct ScriptWord;

class ScriptRunner
{
public:
    // Files that a script names are found from `folder`.
    ScriptRunner(Session& session, std::ostream& out, std::string folder = ".");

    // A stream that writes nowhere, for the runners of the bot, the monkey and the bench, whose
    // lines only act.
    static std::ostream& nowhere();

    // Plays every line; returns false after reporting the first failure to `errors`.
    bool run(std::istream& script, const std::string& name, std::ostream& errors);
    // Plays one line; a failure throws a PlayFailure.
    void runLine(const ScriptLine& line);

    // Whether a command of that name exists.
    bool knows(const std::string& command) const;

private:
    using Command = void (ScriptRunner::*)(const ScriptLine&);
    static const std::map<std::string, Command>& commands();

    void wait(const ScriptLine& line);
    void tap(const ScriptLine& line);
    void hold(const ScriptLine& line);
    void press(const ScriptLine& line);
    void lift(const ScriptLine& line);
    void drag(const ScriptLine& line);
    void type(const ScriptLine& line);
    void back(const ScriptLine& line);
    void key(const ScriptLine& line);
    void away(const ScriptLine& line);
    void relaunch(const ScriptLine& line);
    void kill(const ScriptLine& line);
    void server(const ScriptLine& line);
    void expect(const ScriptLine& line);
    void until(const ScriptLine& line);
    void untilKey(const ScriptLine& line);
    void state(const ScriptLine& line);
    void controls(const ScriptLine& line);
    void shot(const ScriptLine& line);
    void open(const ScriptLine& line);
    void maybe(const ScriptLine& line);
    void keep(const ScriptLine& line);

    // A text written "@key" is that label in the game's language, so one script reads every language.
    static QString shownText(const std::string& written);
    static void requireWords(const ScriptLine& line, std::size_t count, const char* usage);
    static double secondsIn(const ScriptLine& line, std::size_t index, bool mayBeNegative = false);

    Screen screen();
    // The checks, in ScriptChecks.cpp.
    void expectOnTop(const std::string& text);
    void expectUnder(const ScriptWord& target);
    void expectApart(const ScriptWord& first, const ScriptWord& second);
    void expectInside(const ScriptWord& inner, const ScriptWord& outer);
    void expectOver(const ScriptWord& upper, const ScriptWord& lower);
    void expectBelow(const ScriptWord& lower, const ScriptWord& upper);
    void expectAsLarge(const ScriptWord& first, const ScriptWord& second);
    void expectWhole(const ScriptWord& target);
    void expectHidden(const ScriptWord& target);
    void expectReadable(const ScriptWord& target);
    void expectUnshrunk(const ScriptWord& target);
    void expectUnwrapped(const ScriptWord& target);
    void expectTouchable(const ScriptWord& target);
    // Every text shown in the target is drawn in the theme's red of a price that cannot be paid
    // (`affordable` false), or none is.
    void expectAffordable(const ScriptWord& target, bool affordable);
    void expectText(const std::string& text, bool present);
    void expectKey(const std::string& key, const std::string& op, const nlohmann::ordered_json& wanted);
    void expectAgreed();
    void expectNoRefusal();
    nlohmann::ordered_json readKey(const std::string& path);
    nlohmann::ordered_json stateRecord();
    // One frame between the steps of a touch, so the game sees each on its own frame.
    void touchFrame();

    Session& session_;
    std::ostream& out_;
    std::string folder_;
    // Where the finger went down at `press`, until its `lift`.
    std::optional<QPointF> pressedAt_;
};
