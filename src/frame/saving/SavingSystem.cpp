/*
 * Passes typed reads and writes to the one attached store. Every save and load goes through
 * store(), so a store must be attached first. A load writes its default when the key is missing,
 * then reads the key back in the kind it expects and falls back to the default if that kind is not
 * there.
 */
#include "SavingSystem.h"

#include "Numbers.h"
#include "Preferences.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int storedTrue = 1;
constexpr int storedFalse = 0;

} // namespace

void SavingSystem::attach(platform::Preferences* store)
{
    store_ = store;
    // Raised even when the same store is attached again or none is, so kept values are always read
    // afresh.
    ++generation_;
}

platform::Preferences& SavingSystem::store()
{
    if (!store_) throw std::logic_error("The saved preferences are used before a store is attached");
    return *store_;
}

void SavingSystem::SaveInt(const std::string& key, int value)
{
    store().setInt(key, value);
}

void SavingSystem::SaveFloat(const std::string& key, float value)
{
    store().setFloat(key, value);
}

void SavingSystem::SaveString(const std::string& key, const std::string& value)
{
    store().setText(key, value);
}

void SavingSystem::SaveBool(const std::string& key, bool value)
{
    store().setInt(key, value ? storedTrue : storedFalse);
}

void SavingSystem::SaveDouble(const std::string& key, double value)
{
    // Kept as text that LoadDouble parses back, because a float would lose digits.
    store().setText(key, rules::roundTripText(value));
}

int SavingSystem::LoadInt(const std::string& key, int defaultValue)
{
    // The test is for the key under whatever kind, so a key held as text is not overwritten here.
    if (!store().has(key)) SaveInt(key, defaultValue);
    return store().getInt(key).value_or(defaultValue);
}

float SavingSystem::LoadFloat(const std::string& key, float defaultValue)
{
    if (!store().has(key)) SaveFloat(key, defaultValue);
    return store().getFloat(key).value_or(defaultValue);
}

std::string SavingSystem::LoadString(const std::string& key, const std::string& defaultValue)
{
    if (!store().has(key)) SaveString(key, defaultValue);
    return store().getText(key).value_or(defaultValue);
}

bool SavingSystem::LoadBool(const std::string& key, bool defaultValue)
{
    if (!store().has(key)) SaveBool(key, defaultValue);
    auto stored = store().getInt(key);
    if (!stored) return defaultValue;
    // A stored 0 or 2 both read as false, whatever the default is.
    return *stored == storedTrue;
}

double SavingSystem::LoadDouble(const std::string& key, double defaultValue)
{
    if (!store().has(key)) SaveDouble(key, defaultValue);
    auto text = store().getText(key);
    if (!text) return defaultValue;
    auto value = rules::parseDouble(*text);
    if (!value)
        throw std::runtime_error(fmt::format("The saved value {} is not a number: \"{}\"", key, *text));
    return *value;
}

void SavingSystem::DeleteAll()
{
    store().deleteAll();
    ++generation_;
}
