#pragma once
// playtest monkey: plays the game as a careless crowd would, to find what breaks. It mixes taps
// on controls and anywhere, holds, drags, typing and the back key with backgrounding, quits,
// kills, the device's clock jumping both ways, and a server that is down, slow or refusing. After
// every step it checks what must always hold:
//
//   - the game logs no error, exception or QML warning, and shows no number that is not finite;
//   - no balance, the client's or the server's, is below zero;
//   - after every start with the server up, and whenever the player looks, client and server
//     agree on the account;
//   - between two runs of the game, both saves pass SQLite's integrity check and the server's save
//     holds all it confirmed to the last run;
//   - at the end, with the server up, the fight is reached again.
//
// Its last line is one JSON record with `violations`, the counts of what it did and the final
// state; the same seed gives the same record.

#include <iosfwd>

struct CommandLine;
class LogWatch;
class SimulatedTime;

namespace Monkey {

int run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out, std::ostream& err);

} // namespace Monkey
