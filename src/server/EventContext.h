#pragma once
// What a handler works with: a draft of the account to change, the validated attributes, the rules,
// the event's time and chance. The draft is committed with the answer, or dropped whole when the
// handler refuses.

#include "Account.h"
#include "Chance.h"
#include "Record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class ErrorReportLog;
class ServerClock;
struct Rulebook;

class EventContext
{
public:
    EventContext(Account& draft, const Record& attributes, const Rulebook& rules, const ServerClock& clock,
                 ErrorReportLog& errorLog);

    Account& account;
    const Record& attributes;
    const Rulebook& rules;
    ErrorReportLog& errorLog;

    // The attributes by name; the schema has already checked kind and range.
    bool has(std::string_view name) const;
    int integer(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    // An attribute that carries a number as text.
    double numberText(std::string_view name) const;
    const Record& record(std::string_view name) const;

    // The event's time: never earlier than any time the account has acted on.
    std::int64_t now();
    Chance& chance();
    std::uint64_t nextSerial();
    // Whether an upgrade roll of this chance succeeds. The draw is made either way, so that a
    // rigged outcome leaves the rest of the account's chance as it would have been.
    bool upgradeSucceeds(double probability);

    // When set, every upgrade roll comes out this way: a test's way to a known outcome.
    std::optional<bool> upgradeLuck;

    // Runs after the commit, for effects outside the save (the error report log).
    void afterCommit(std::function<void()> step) { afterCommit_.push_back(std::move(step)); }

    // Writes the time and chance used back into the draft, ready for the commit.
    void finish();
    void runAfterCommit();

private:
    const ServerClock& clock_;
    std::optional<std::int64_t> now_;
    std::optional<Chance> chance_;
    std::vector<std::function<void()>> afterCommit_;
};

} // namespace server
