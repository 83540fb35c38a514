#pragma once
// The saves a run can start from, built by code rather than kept as files, so they follow the
// game as it changes: `new` (nothing saved), `early`, `mid`, `late` and the others of `names()`.

#include <optional>
#include <string>
#include <vector>

class Session;

class Saves
{
public:
    static const std::vector<std::string>& names();
    // The names as a sentence lists them: "new, early, ... and wall".
    static std::string listed();
    // Throws a UsageError for a name that is no save.
    static void requireKnown(const std::string& name);
    // Fills the session's data folder, before the game first starts; a tutorial step, when given,
    // replaces the save's own.
    // `runes` asks for that many runes in the inventory instead of the save's own number.
    static void prepare(const std::string& name, Session& session, std::optional<int> tutorialStage = {},
                        std::optional<int> runes = {});
};
