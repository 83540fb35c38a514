/*
 * Keeps a running sum of held amounts per currency beside a scene counter that is stamped on every
 * hold of mana, dust or gems. hold() adds to the sum, atHand() subtracts it from the live balance,
 * and release() takes the amount back only while the stamp still matches. clear() must zero the
 * sums and move the counter on together, or a late release would eat into the new scene's holds.
 */
#include "HeldBalances.h"

#include "Globals.h"

#include <algorithm>
#include <array>

namespace {

// By currency, gold's unused.
std::array<double, 4> held{};
// Moved on by every clear(), so that what an earlier scene held is told from the present one's.
std::uint64_t sceneNow = 1;

double& heldOf(rules::Currency currency)
{
    return held[static_cast<std::size_t>(currency)];
}

double balance(rules::Currency currency)
{
    switch (currency) {
    case rules::Currency::Mana:
        return Globals::mana();
    case rules::Currency::Dust:
        return Globals::dust();
    case rules::Currency::Gems:
        return Globals::gem();
    case rules::Currency::Gold:
        break;
    }
    return Globals::gold();
}

} // namespace

namespace HeldBalances {

double atHand(rules::Currency currency)
{
    if (currency == rules::Currency::Gold) return Globals::gold();
    return std::max(0.0, balance(currency) - heldOf(currency));
}

Held hold(rules::Currency currency, double amount)
{
    // The default Held carries scene 0, while sceneNow starts at 1, so it is not current and
    // releasing it changes nothing.
    if (currency == rules::Currency::Gold) return {};
    heldOf(currency) += amount;
    return {currency, amount, sceneNow};
}

void release(const Held& what)
{
    if (what.currency == rules::Currency::Gold || !current(what)) return;
    double& h = heldOf(what.currency);
    h = std::max(0.0, h - what.amount);
}

bool current(const Held& what)
{
    return what.scene == sceneNow;
}

void clear()
{
    held.fill(0);
    ++sceneNow;
}

std::uint64_t scene()
{
    return sceneNow;
}

} // namespace HeldBalances
