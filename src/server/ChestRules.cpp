/*
 * Builds chests and prices them by the clock. The constructor copies the tuning numbers out of the
 * server tables, and make turns a stage and rarity into a chest with unlock time and drop ranges,
 * which fromOffer then overwrites with what an offer showed. The price and the record both start
 * from secondsLeft, so every method working on one moment must be given the same nowMs.
 */
#include "ChestRules.h"

#include "ServerClock.h"
#include "ServerTables.h"

#include "EssentialBoosts.h"

#include <cmath>
#include <stdexcept>

namespace server {

namespace {

// A double on purpose of the division in unlockGems: with an integer here, 1800 seconds would come
// out as 0 hours instead of 0.5.
constexpr double secondsPerHour = 3600;
constexpr double msPerSecond = 1000;
constexpr int noSlot = -1;

template <std::size_t N>
void fillPerRarity(std::array<double, N>& out, const std::vector<double>& values, std::string_view key)
{
    // The loop below indexes values up to N, so a shorter list would be read past its end and a
    // longer one would silently lose its tail.
    if (values.size() != N) throw std::invalid_argument(std::string(key) + " needs one value per rarity");
    for (std::size_t i = 0; i < N; ++i)
        out[i] = values[i];
}

} // namespace

// The numbers are copied, but essentials_ keeps a reference to the tables and reads them on later
// calls, so the tables must outlive this object.
ChestRules::ChestRules(const ServerTables& tables)
    : essentials_(tables), gemsPerHour_(tables.number("chest.unlock.gems.per.hour")),
      minGems_(tables.integer("chest.unlock.gems.min")), goldBase_(tables.number("chest.gold", 1)),
      goldGrowth_(tables.number("chest.gold", 2)), manaBase_(tables.number("chest.mana", 1)),
      manaGrowth_(tables.number("chest.mana", 2)), rangeLow_(tables.number("chest.range", 1)),
      rangeHigh_(tables.number("chest.range", 2))
{
    std::array<double, rules::rarityCount> seconds{};
    fillPerRarity(seconds, tables.numbers("chest.unlock.seconds"), "chest.unlock.seconds");
    // The table holds doubles while a chest counts whole seconds; the cast drops any fraction.
    for (std::size_t i = 0; i < seconds.size(); ++i)
        unlockSeconds_[i] = static_cast<int>(seconds[i]);
    fillPerRarity(rarityFactor_, tables.numbers("chest.rarity.factor"), "chest.rarity.factor");
}

ChestRecord ChestRules::make(int stage, rules::Rarity rarity) const
{
    auto r = static_cast<std::size_t>(rarity);
    // The exponent is stage - 1, so stage 1 yields the base times the rarity factor and each
    // further stage multiplies by the growth once more.
    double gold = std::round(goldBase_ * std::pow(goldGrowth_, stage - 1) * rarityFactor_[r]);
    double mana = std::round(manaBase_ * std::pow(manaGrowth_, stage - 1) * rarityFactor_[r]);
    ChestRecord chest;
    chest.slot = noSlot;
    chest.stage = stage;
    chest.rarity = rarity;
    chest.unlockSeconds = unlockSeconds_[r];
    // The ends are taken from the already rounded middle value and rounded again: a middle of 100
    // with a range of 0.8 to 1.2 gives 80 to 120.
    chest.goldMin = std::round(gold * rangeLow_);
    chest.goldMax = std::round(gold * rangeHigh_);
    chest.manaMin = std::round(mana * rangeLow_);
    chest.manaMax = std::round(mana * rangeHigh_);
    return chest;
}

ChestRecord ChestRules::fromOffer(const Record& offered) const
{
    auto rarity = rules::rarityFromWord(offered.at("Rarity").get<std::string>());
    if (!rarity) throw std::invalid_argument("an offered chest has no known rarity");
    // make fills in the slot, stage and rarity; the time and ranges below then replace its table
    // values, so the chest keeps the figures the offer showed. A missing key makes at() throw.
    ChestRecord chest = make(offered.at("Stage").get<int>(), *rarity);
    chest.unlockSeconds = offered.at("TimeLeft").get<int>();
    const Record& range = offered.at("DropRange");
    chest.goldMin = range.at("Gold").at("Min").get<double>();
    chest.goldMax = range.at("Gold").at("Max").get<double>();
    chest.manaMin = range.at("Mana").at("Min").get<double>();
    chest.manaMax = range.at("Mana").at("Max").get<double>();
    return chest;
}

int ChestRules::secondsLeft(const ChestRecord& chest, std::int64_t nowMs) const
{
    if (!chest.unlockStarted) return chest.unlockSeconds;
    // With 60 seconds to wait and 12300 ms passed, 47.7 remain and 48 is returned. Once the time
    // is over the difference turns negative and is held at 0.
    auto passed = static_cast<double>(ServerClock::elapsed(chest.unlockStartedMs, nowMs)) / msPerSecond;
    // Rounded up: a countdown the player sees never ends before the server agrees.
    return static_cast<int>(std::max(0.0, std::ceil(chest.unlockSeconds - passed)));
}

int ChestRules::unlockGems(int secondsLeft) const
{
    if (secondsLeft <= 0) return 0;
    // Part gems round up before the minimum applies: at 10 gems per hour, 5400 seconds cost 15,
    // while 10 seconds come to 1 gem or the minimum, whichever is more.
    return std::max(minGems_, static_cast<int>(std::ceil(secondsLeft / secondsPerHour * gemsPerHour_)));
}

int ChestRules::freeSeconds(const Account& account) const
{
    return essentials_.liberatorFreeSeconds(account.profile->liberatorLevel);
}

int ChestRules::unlockGems(const ChestRecord& chest, std::int64_t nowMs, const Account& account) const
{
    const int left = secondsLeft(chest, nowMs);
    // The free window is tested before the price, because the minimum would otherwise charge for
    // even the last second.
    if (rules::freeUnlock(chest.unlockStarted, left, freeSeconds(account))) return 0;
    return unlockGems(left);
}

Record ChestRules::record(const ChestRecord& chest, std::int64_t nowMs, const Account* account) const
{
    int left = secondsLeft(chest, nowMs);
    Record json = Record::object();
    json["Id"] = chest.slot;
    json["Stage"] = chest.stage;
    json["TimeLeft"] = left;
    json["Rarity"] = rules::rarityWord(chest.rarity);
    json["StartUnlock"] = chest.unlockStarted;
    // With an account the time is worked out again from the same nowMs, so the price matches the
    // TimeLeft above.
    json["UnlockCost"] = Record{{"Gems", account ? unlockGems(chest, nowMs, *account) : unlockGems(left)}};
    json["opened"] = false;
    // The game replays its chest lesson only on the lesson's own chest, the one unlocked for free.
    if (chest.tutorial) json["Tutorial"] = true;
    // Lists of pairs that start with a string become JSON objects, which gives the nested Gold and
    // Mana, Min and Max keys that fromOffer reads back.
    json["DropRange"] = Record{{"Gold", Record{{"Min", chest.goldMin}, {"Max", chest.goldMax}}},
                               {"Mana", Record{{"Min", chest.manaMin}, {"Max", chest.manaMax}}}};
    return json;
}

} // namespace server
