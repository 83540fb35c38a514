#pragma once
// The numbers of the purchase bonuses, as the game and the server step them: bonuses 1 to 10 raise
// a multiplier and later ones give a chest; after 14 they run 11 to 14 again.

namespace rules {

constexpr int firstChestPurchaseBonus = 11;
constexpr int lastPurchaseBonus = 14;

// The bonus after `number`.
constexpr int purchaseBonusAfter(int number)
{
    return number + 1 > lastPurchaseBonus ? firstChestPurchaseBonus : number + 1;
}

} // namespace rules
