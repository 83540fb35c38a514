#pragma once
// The bot: a player who follows the tutorial. It looks only at what the screen shows: it types a
// name where a name is asked, collects the rewards the reward popup offers, taps or drags where
// the guide's hand points, holds where the sign says to hold, taps on through the guide's speech,
// and otherwise plays: it taps the battlefield and, while the tutorial waits for its next lesson,
// keeps its party growing as the long game does. From tutorial step 130 on, where only the stages'
// hundreds lead on, it is given its stages.
//
// With --hours N or --days N (an hour of play a day, the game closed in between) it plays the long
// game instead: three taps a second, every skill when ready, every affordable purchase outside the
// store, chests, journeys, missions and an eclipse at each wall, then prints the pace of the game
// (see PaceRecord) as a table and a JSON line.
//
// Each change of the tutorial step is printed on a line; the last line is the state record, with
// `tutorialStage`. It succeeds once the tutorial is finished, or has reached `--until STEP`.

#include <iosfwd>

class LogWatch;
class SimulatedTime;
struct CommandLine;

namespace Bot {

int run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out, std::ostream& err);

} // namespace Bot
