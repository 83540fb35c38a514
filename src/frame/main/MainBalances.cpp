// The balances of Main: gold, mana and gems clamped at 0 as they are written, the crystals kept on the
// client alone, the perk points and the free rune rerolls.

#include "Main.h"

#include "Globals.h"
#include "SavingSystem.h"
#include "WireNumbers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// What each start of this process added to the free rerolls, in their order, less what refunds of
// points spent before it have since set against it: the top-up already stood in for those.
std::vector<double>& freeRerollTopUps()
{
    // Being static, the list outlives a restart of the scene, and entries are only appended, so a
    // count taken by spendFreeRerolls stays a valid index later.
    static std::vector<double> topUps;
    return topUps;
}

// The setter is passed in so that gold and mana share one clamp. With 0.0 as the first argument,
// std::max also turns a NaN into 0.
void clampedWrite(double value, void (*set)(double))
{
    set(std::max(0.0, value));
}

} // namespace

double Main::gold()
{
    return Globals::gold();
}
void Main::setGold(double value)
{
    clampedWrite(value, Globals::setGold);
}
double Main::mana()
{
    return Globals::mana();
}
void Main::setMana(double value)
{
    clampedWrite(value, Globals::setMana);
}
int Main::gem()
{
    return Globals::gem();
}
void Main::setGem(int value)
{
    Globals::setGem(std::max(0, value));
}

void Main::setCrystals(CrystalBalances crystals)
{
    crystals_ = std::move(crystals);
    std::string text;
    for (const auto& [id, balances] : crystals_)
        text += id + "_rarity" + rules::numberText(balances[0]) + ",";
    auto& session = Globals::userProperties().sessionUserProperties;
    session.total_crystals_received = text;
    session.current_crystals_received = text;
    Globals::userProperties().baseUserProperties.balance_crystals = static_cast<int>(crystals_.size());
}

double Main::GetCrystalAmount(std::string_view crystalId, int rarity)
{
    auto it = crystals_.find(crystalId);
    // The range is checked before the cast, since a negative rarity would become a huge index. An
    // id that setCrystals has not supplied throws as well.
    if (it == crystals_.end() || rarity < 0 || rarity >= rarityCount)
        throw std::out_of_range("no crystal " + std::string(crystalId));
    return it->second[static_cast<std::size_t>(rarity)];
}

void Main::AddCrystalAmount(std::string_view crystalId, int rarity, double amount)
{
    auto& stats = Globals::userProperties().otherStatsProperties;
    stats.totalCrystalsCollected += amount;
    stats.currentCrystalsCollected += amount;
    auto it = crystals_.find(crystalId);
    if (it == crystals_.end() || rarity < 0 || rarity >= rarityCount)
        throw std::out_of_range("no crystal " + std::string(crystalId));
    double& balance = it->second[static_cast<std::size_t>(rarity)];
    // Taking 8 from a balance of 5 stores 0, while the event below still carries -8.
    balance = std::max(0.0, balance + amount);
    Globals::Events::OnCrystalsChange.emit(amount);
}

void Main::setPerkPoints(double points)
{
    // Only a rise counts as received: going from 10 to 14 adds 4, and going down to 9 adds
    // nothing. The comparison needs the old balance, so the assignment comes after it.
    if (points > perkPoints_) {
        auto& session = Globals::userProperties().sessionUserProperties;
        session.total_perk_points_received += points - perkPoints_;
        session.current_perk_points_received += points - perkPoints_;
    }
    perkPoints_ = points;
    Globals::userProperties().baseUserProperties.balance_perk_points = points;
}

double Main::freeRerolls()
{
    return SavingSystem::LoadDouble(freeRerollsKey, leastFreeRerolls);
}
void Main::setFreeRerolls(double rerolls)
{
    SavingSystem::SaveDouble(freeRerollsKey, rerolls);
}

Main::FreeRerollsSpent Main::spendFreeRerolls(double points)
{
    setFreeRerolls(freeRerolls() - points);
    // The count marks which top-ups the balance already held; later ones have a higher index.
    return {points, freeRerollTopUps().size()};
}

// With 7 rerolls, spending 3 leaves 4, and a start then tops up by 1 to 5. The refund sets that 1
// against the 3 owed and adds 2, which makes 7 again.
void Main::giveBackFreeRerolls(const FreeRerollsSpent& spent)
{
    double owed = spent.points;
    std::vector<double>& topUps = freeRerollTopUps();
    for (std::size_t start = spent.topUpsBefore; start < topUps.size() && owed > 0; ++start) {
        const double covered = std::min(owed, topUps[start]);
        // What is used up here is taken off the record, so a second refund cannot count the same
        // top-up again.
        topUps[start] -= covered;
        owed -= covered;
    }
    setFreeRerolls(freeRerolls() + owed);
}

void Main::topUpFreeRerolls()
{
    const double before = freeRerolls();
    // An entry is added even when it is 0, as for a balance of 8; a balance of 4 records 1.
    freeRerollTopUps().push_back(std::max(0.0, leastFreeRerolls - before));
    setFreeRerolls(std::max(before, leastFreeRerolls));
}
