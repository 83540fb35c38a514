#include "HeldBalances.h"

#include "Globals.h"

#include <algorithm>
#include <array>

namespace {

// By currency, gold's unused.
std::array<double, 4> held{};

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

void hold(rules::Currency currency, double amount)
{
    if (currency != rules::Currency::Gold) heldOf(currency) += amount;
}

void release(rules::Currency currency, double amount)
{
    if (currency == rules::Currency::Gold) return;
    double& h = heldOf(currency);
    h = std::max(0.0, h - amount);
}

void clear()
{
    held.fill(0);
}

} // namespace HeldBalances
