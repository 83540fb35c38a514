#pragma once
// Plays single events of the hero and perk families on an account of its own, through the event
// table's attribute checks and handlers, as the server does: a refusal leaves the account as it was.

#include "AttributeSchema.h"
#include "ErrorReportLog.h"
#include "EventCatalogue.h"
#include "EventContext.h"
#include "Refusal.h"
#include "Rulebook.h"
#include "ServerClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace heroestest {

using server::Record;

class HeroRulesTest : public ::testing::Test
{
protected:
    struct Result
    {
        Record data;
        // The refusal's code; empty when the event was played.
        std::string code;
    };

    Result play(std::string_view key, const Record& attributes)
    {
        const server::EventEntry* entry = catalogue.find(key);
        if (!entry || !entry->handler) return {Record(), "NoHandler"};
        server::Account draft = account;
        server::EventContext context(draft, attributes, rules, clock, log);
        try {
            server::schema::validate(entry->attributes, attributes);
            Record data = entry->handler(context);
            context.finish();
            account = std::move(draft);
            return {std::move(data), ""};
        } catch (const server::Refusal& refusal) {
            return {Record(), std::string(server::errorCodeName(refusal.code()))};
        }
    }

    server::Profile& profile() { return account.profile.edit(); }
    server::HeroRecord& hero(std::string_view name) { return *account.editHero(name); }
    int& relics(const std::string& key) { return *account.relics.edit().find(key); }
    int quote(const char* resource, const std::string& amount)
    {
        return play("ExchangeGetPrice",
                    {{"ResourceName", resource}, {"ResourceType", ""}, {"Amount", amount}})
            .data["Response"]["Gems"]
            .get<int>();
    }

    server::Rulebook rules{server::ServerTables::folder(SERVER_TABLES_DIR)};
    server::EventCatalogue catalogue{rules.limits, 4};
    server::Account account = rules.newAccount.make("player", 0, 1);
    server::ServerClock clock{[] { return std::int64_t{1'700'000'000'000}; }};
    server::ErrorReportLog log{std::filesystem::temp_directory_path() / "heroes-test-errors.log", 4096};
};

} // namespace heroestest
