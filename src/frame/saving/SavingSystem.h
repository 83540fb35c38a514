#pragma once
// The one typed access to the saved preferences for the whole game. Five value types sit on the
// store's three kinds: bool is kept as the int 1 or 0, double as its text with "." for the point.
// The first read of a key writes its default, so every later read of it sees the same value.
//
// A value stored under another kind than the one asked for reads as the default and is left as
// it is, so a mistaken read never overwrites what is saved.

#include <cstdint>
#include <string>

namespace platform {
class Preferences;
}

class SavingSystem
{
public:
    // Attaches the store that every later call uses; the game does it once at start, tests with a
    // store of their own. Passing none detaches.
    static void attach(platform::Preferences* store);
    // The attached store; using SavingSystem with none attached throws std::logic_error.
    static platform::Preferences& store();
    // Whether a store is attached, so that values can be read.
    static bool attached() { return store_ != nullptr; }

    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveString(const std::string& key, const std::string& value);
    static void SaveBool(const std::string& key, bool value);
    static void SaveDouble(const std::string& key, double value);

    static int LoadInt(const std::string& key, int defaultValue);
    static float LoadFloat(const std::string& key, float defaultValue);
    static std::string LoadString(const std::string& key, const std::string& defaultValue);
    // True only for a stored 1.
    static bool LoadBool(const std::string& key, bool defaultValue);
    // A saved text that is not a number throws std::runtime_error naming the key.
    static double LoadDouble(const std::string& key, double defaultValue);

    // Deletes every key, for a new account; each key returns to its default at its next read.
    // Go through here rather than the store, so that values cached from it are read afresh.
    static void DeleteAll();

    // Changes whenever the store as a whole may hold other values (attached or emptied), so that a
    // value read once and kept can tell when to read again. 0 while none was ever attached.
    static std::uint64_t generation() { return generation_; }

private:
    static inline platform::Preferences* store_ = nullptr;
    static inline std::uint64_t generation_ = 0;
};
