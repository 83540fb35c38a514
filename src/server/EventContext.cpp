/*
 * Gives a handler typed reads of its attributes and lends it the event's time and chance, both
 * fetched on first use and then kept for the rest of the event. finish writes them back into the
 * draft's counters, and only when they moved, so it must run after the handler and before the
 * commit; runAfterCommit follows the commit.
 */
#include "EventContext.h"

#include "ServerClock.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {

EventContext::EventContext(Account& draft, const Record& attrs, const Rulebook& rulebook,
                           const ServerClock& clock, ErrorReportLog& log)
    : account(draft), attributes(attrs), rules(rulebook), errorLog(log), clock_(clock)
{}

bool EventContext::has(std::string_view name) const
{
    return attributes.contains(name);
}

int EventContext::integer(std::string_view name) const
{
    return attributes.at(std::string(name)).get<int>();
}

const std::string& EventContext::text(std::string_view name) const
{
    return attributes.at(std::string(name)).get_ref<const std::string&>();
}

double EventContext::numberText(std::string_view name) const
{
    auto value = rules::parseNumberText(text(name));
    if (!value) throw std::logic_error(fmt::format("{} passed the schema without being a number", name));
    return *value;
}

const Record& EventContext::record(std::string_view name) const
{
    return attributes.at(std::string(name));
}

std::int64_t EventContext::now()
{
    if (!now_) now_ = clock_.now(account.counters->latestSeenMs);
    return *now_;
}

bool EventContext::upgradeSucceeds(double probability)
{
    const bool rolled = chance().chance(probability);
    return upgradeLuck.value_or(rolled);
}

Chance& EventContext::chance()
{
    if (!chance_) chance_.emplace(account.counters->chance);
    return *chance_;
}

// The serial is raised in the draft at once, so a dropped draft gives the number back.
std::uint64_t EventContext::nextSerial()
{
    return account.counters.edit().nextSerial++;
}

void EventContext::finish()
{
    if (now_ && *now_ > account.counters->latestSeenMs) account.counters.edit().latestSeenMs = *now_;
    if (chance_ && chance_->state() != account.counters->chance)
        account.counters.edit().chance = chance_->state();
}

void EventContext::runAfterCommit()
{
    // A step must not register another step: growing the list here could invalidate the loop's
    // iterators.
    for (auto& step : afterCommit_)
        step();
    afterCommit_.clear();
}

} // namespace server
