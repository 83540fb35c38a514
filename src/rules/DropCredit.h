#pragma once
// What a stage drop of mana, dust or gems adds to a balance. The battle multiplies the loot of a
// stage by factors that no event carries (perks, journeys, bonuses); the service derives the same
// factors from what it knows and pays through these same functions, so both sides credit one amount.

namespace rules {

// The factors in force for one drop: on a boss stage the caller passes the boss-stage modifiers.
struct DropFactors
{
    double manaCoef = 1;
    double mana = 1;
    double dust = 1;
    float gems = 1;
};

double creditedMana(double amount, const DropFactors& factors);
double creditedDust(double amount, const DropFactors& factors);
// Gem drops are whole: the product is rounded to the nearest integer, halves to the even one.
int creditedGems(float amount, const DropFactors& factors);

// Rounds to the nearest integer, halves to the even neighbour, saturating at the int range.
int roundHalfEven(double value);

} // namespace rules
