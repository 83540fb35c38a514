#pragma once
// The prices of perk points, which the perks screen shows and the server charges: a point's mana
// price grows by a factor per point already held, and its gem price is a tier's price per point
// times the point count. Also what a perk's points are worth, which the game lays on its stats and
// the server pays drops by.

#include <array>

namespace rules {

inline constexpr int maxPerkPoints = 20;

// The gem price of one point for point counts 1 to 4, 5 to 9, and 10 and above.
using PerkGemTiers = std::array<double, 3>;

// base x exponential^(level - 1); levels 0 and 1 both cost the base.
double perkManaPrice(double base, double exponential, int level);

// The tier of the level times the level, rounded half to even; 0 for level 0.
int perkGemPrice(const PerkGemTiers& tiers, int level);

// What a perk does at a number of points: start + step x (points - 1), or start x step^(points - 1)
// for a perk that grows by a factor; levels 0 and 1 both give the start.
double perkValue(bool exponential, double start, double step, int level);

} // namespace rules
