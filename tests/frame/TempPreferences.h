#pragma once
// A preference store in a fresh temporary folder, attached to SavingSystem for one test.

#include "Preferences.h"
#include "SavingSystem.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class TempPreferences
{
public:
    TempPreferences()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlemark-prefs-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        open();
    }
    ~TempPreferences()
    {
        SavingSystem::attach(nullptr);
        prefs_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    platform::Preferences& prefs() { return *prefs_; }
    // Writes everything out and opens the same file again, as the next run of the game would.
    void reopen()
    {
        prefs_->flush();
        SavingSystem::attach(nullptr);
        prefs_.reset();
        open();
    }

private:
    void open()
    {
        prefs_ = std::make_unique<platform::Preferences>(folder_ / "prefs.db");
        SavingSystem::attach(prefs_.get());
    }

    std::filesystem::path folder_;
    std::unique_ptr<platform::Preferences> prefs_;
};
