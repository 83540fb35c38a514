// The counters that the game keeps in its preferences through Globals: the highest stage, the
// purchase bonus and its coefficients, the store's totals, the account's register time and the party's
// records. A counter that was never saved reads as its first value.

#include "Globals.h"

#include "Clocks.h"
#include "SavingSystem.h"

#include "PurchaseBonus.h"

#include <fmt/format.h>

#include <ctime>

namespace {

// Saved values are found by these exact strings, so changing one makes every existing player's
// counter read as its default again. The names do not all match the constants: bonusNumberKey is
// stored as "ShopBonus", a separate entry from "ShopBonusReady".
constexpr const char* maxStageKey = "MaxStage";
constexpr const char* liberatorKey = "liberatorLevel";
constexpr const char* locksmithKey = "locksmithLevel";
constexpr const char* bonusNumberKey = "ShopBonus";
constexpr const char* shopBonusReadyKey = "ShopBonusReady";
constexpr const char* goldCoefKey = "GoldCoef";
constexpr const char* manaCoefKey = "ManaCoef";
constexpr const char* totalIAPPriceKey = "totalIAPPrice";
constexpr const char* numberOfIAPKey = "numberOfIAP";
constexpr const char* lastIAPPriceKey = "lastIAPPrice";
constexpr const char* wasPurchaseKey = "wasPurchase";
constexpr const char* enemiesKilledOfflineKey = "enemiesKilledOffline";
constexpr const char* registerTimeKey = "RegisterTime";
constexpr const char* maxHeroesKey = "MaxHeroes";
constexpr const char* maxPlayerPowerKey = "MaxPlayerPower";

// Default for the stage, both levels and the bonus number, and the floor to which locksmithLevel()
// mends a saved value.
constexpr int firstLevel = 1;

} // namespace

int Globals::maxStage()
{
    return SavingSystem::LoadInt(maxStageKey, firstLevel);
}

// Stores what it is given without comparing, so a lower stage would lower the record; the caller
// has to check. The analytics copy changes only in memory, as saveUserProperties() is not called
// here.
void Globals::setMaxStage(int stage)
{
    SavingSystem::SaveInt(maxStageKey, stage);
    userProperties().baseUserProperties.player_max_stage = stage;
}

int Globals::liberatorLevel()
{
    return SavingSystem::LoadInt(liberatorKey, firstLevel);
}
void Globals::setLiberatorLevel(int level)
{
    SavingSystem::SaveInt(liberatorKey, level);
}

int Globals::locksmithLevel()
{
    int level = SavingSystem::LoadInt(locksmithKey, firstLevel);
    // A saved level below 1 is mended in the preferences too: a stored 0 returns 1 and is
    // overwritten, so the next read leaves here.
    if (level >= firstLevel) return level;
    SavingSystem::SaveInt(locksmithKey, firstLevel);
    return firstLevel;
}

void Globals::setLocksmithLevel(int level)
{
    SavingSystem::SaveInt(locksmithKey, level);
}

int Globals::bonusNumber()
{
    return SavingSystem::LoadInt(bonusNumberKey, firstLevel);
}

void Globals::setBonusNumber(int number)
{
    // The last bonus number is itself kept; only a larger one wraps, and it goes to
    // firstChestPurchaseBonus instead of firstLevel. There is no lower bound.
    SavingSystem::SaveInt(bonusNumberKey,
                          number > rules::lastPurchaseBonus ? rules::firstChestPurchaseBonus : number);
}

bool Globals::shopBonusReady()
{
    return SavingSystem::LoadBool(shopBonusReadyKey, false);
}
void Globals::setShopBonusReady(bool ready)
{
    SavingSystem::SaveBool(shopBonusReadyKey, ready);
}
float Globals::goldCoef()
{
    // Unsaved coefficients read as 1, which leaves whatever they multiply unchanged, where 0 would
    // wipe it out.
    return SavingSystem::LoadFloat(goldCoefKey, 1.0f);
}
void Globals::setGoldCoef(float coef)
{
    SavingSystem::SaveFloat(goldCoefKey, coef);
}
float Globals::manaCoef()
{
    return SavingSystem::LoadFloat(manaCoefKey, 1.0f);
}
void Globals::setManaCoef(float coef)
{
    SavingSystem::SaveFloat(manaCoefKey, coef);
}
double Globals::totalIAPPrice()
{
    return SavingSystem::LoadDouble(totalIAPPriceKey, 0);
}

void Globals::setTotalIAPPrice(double price)
{
    SavingSystem::SaveDouble(totalIAPPriceKey, price);
    auto& base = userProperties().baseUserProperties;
    base.total_revenue_in_game = price;
    // The store counts a purchase before it adds its price, so there is never a zero count here.
    const int count = numberOfIAP();
    // The average uses the saved count, so that must be stored first: a total of 15 with count 2
    // gives 7.5, but with the count still at 1 it gives 15. setNumberOfIAP() does not recompute
    // it.
    base.transaction_size_average = count > 0 ? price / count : 0;
}

int Globals::numberOfIAP()
{
    return SavingSystem::LoadInt(numberOfIAPKey, 0);
}

void Globals::setNumberOfIAP(int count)
{
    SavingSystem::SaveInt(numberOfIAPKey, count);
    // Goes through setWasPurchase() so that payer_status follows. A count of 0 does not clear the
    // flag.
    if (count > 0) setWasPurchase(true);
}

float Globals::lastIAPPrice()
{
    return SavingSystem::LoadFloat(lastIAPPriceKey, 0);
}

void Globals::setLastIAPPrice(float price)
{
    SavingSystem::SaveFloat(lastIAPPriceKey, price);
    userProperties().baseUserProperties.transaction_size_last = price;
}

bool Globals::wasPurchase()
{
    return SavingSystem::LoadBool(wasPurchaseKey, false);
}

void Globals::setWasPurchase(bool was)
{
    SavingSystem::SaveBool(wasPurchaseKey, was);
    userProperties().baseUserProperties.payer_status = was;
}

int Globals::enemiesKilledOffline()
{
    return SavingSystem::LoadInt(enemiesKilledOfflineKey, 0);
}
void Globals::setEnemiesKilledOffline(int count)
{
    SavingSystem::SaveInt(enemiesKilledOfflineKey, count);
}

std::string Globals::registerTime()
{
    std::string time = SavingSystem::LoadString(registerTimeKey, "");
    if (!time.empty()) return time;
    const auto& clocks = engine::Clocks::current();
    // The offset is added before gmtime_r, which applies no time zone of its own, so the parts
    // come out local: 22:30 UTC with an offset of 120 minutes becomes 00:30 on the next day.
    const std::time_t local =
        static_cast<std::time_t>(clocks.wallMilliseconds() / 1000 + clocks.utcOffsetMinutes() * 60);
    std::tm parts{};
    gmtime_r(&local, &parts);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    time = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1,
                       parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    // Storing the stamp makes later reads return this same time instead of the current one.
    setRegisterTime(time);
    return time;
}

void Globals::setRegisterTime(const std::string& time)
{
    SavingSystem::SaveString(registerTimeKey, time);
}
int Globals::maxHeroes()
{
    return SavingSystem::LoadInt(maxHeroesKey, 1);
}
void Globals::setMaxHeroes(int count)
{
    SavingSystem::SaveInt(maxHeroesKey, count);
}
int Globals::maxPlayerPower()
{
    return SavingSystem::LoadInt(maxPlayerPowerKey, 0);
}

// Overwrites the best power without comparing, so callers must pass only a higher one.
void Globals::setMaxPlayerPower(int power)
{
    SavingSystem::SaveInt(maxPlayerPowerKey, power);
    userProperties().baseUserProperties.player_max_power = power;
}
