#pragma once
// A preference store in a fresh temporary folder, attached to SavingSystem for one test.

#include "../TempFolder.h"
#include "Preferences.h"
#include "SavingSystem.h"

#include <memory>
#include <string>

class TempPreferences
{
public:
    TempPreferences() { open(); }
    ~TempPreferences()
    {
        SavingSystem::attach(nullptr);
        prefs_.reset();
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
        prefs_ = std::make_unique<platform::Preferences>(folder_.path() / "prefs.db");
        SavingSystem::attach(prefs_.get());
    }

    TempFolder folder_;
    std::unique_ptr<platform::Preferences> prefs_;
};
