#pragma once
// playtest bench: how fast the game steps and draws in its busiest fight. It plays the chosen
// save up to a running fight, taps the battlefield ten times a second, and prints one line of
// figures: undrawn steps (median and 99th percentile, and how many times faster than real time
// the game runs), then drawn frames at the window's size in software.

#include <iosfwd>

struct CommandLine;
class LogWatch;
class SimulatedTime;

namespace Bench {

// A window the size of a small phone, as the figures are quoted for.
inline constexpr int benchWidth = 540;
inline constexpr int benchHeight = 960;

int run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out, std::ostream& err);

} // namespace Bench
