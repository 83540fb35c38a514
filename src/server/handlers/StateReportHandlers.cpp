#include "Handlers.h"

#include "ErrorReportLog.h"
#include "Refusal.h"
#include "Rulebook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace server::handlers {

namespace {

// Every reported hero must be owned, reported once, with its six skills in order and as many charge
// flags as it owns charge slots. Checked whole before anything changes.
void checkHeroReports(const Account& account, const Record& reports)
{
    std::set<std::string> seen;
    for (const Record& report : reports) {
        const auto& name = report["Type"].get_ref<const std::string&>();
        const HeroRecord* hero = account.hero(name);
        if (!hero) throw Refusal(ErrorCode::HeroNotOwned, fmt::format("the account does not own {}", name));
        if (!seen.insert(name).second)
            throw Refusal(ErrorCode::DuplicateHero, fmt::format("{} is reported twice", name));
        const Record& skills = report["Skills"];
        for (std::size_t k = 0; k < skills.size(); ++k) {
            if (skills[k]["Id"].get<std::size_t>() != k)
                throw Refusal(ErrorCode::BadSkillList,
                              fmt::format("{} reports its skills out of order", name));
            if (skills[k]["Slots"].size() != static_cast<std::size_t>(hero->chargeSlots))
                throw Refusal(ErrorCode::ChargeSlotsMismatch,
                              fmt::format("{} owns {} charge slots, not {}", name, hero->chargeSlots,
                                          skills[k]["Slots"].size()));
        }
    }
}

int wholeCountdown(double seconds, int limit)
{
    // Rounded up, so a cooldown is never cut short by the report.
    return static_cast<int>(std::clamp(std::ceil(seconds), 0.0, static_cast<double>(limit)));
}

} // namespace

// The game is the truth for gold, stage, wave and skill levels, since only it plays the fight; they
// are stored as reported, also when they go down. A hero it does not report stays as it was.
Record ping(EventContext& context)
{
    const Record& reports = context.record("Heroes");
    checkHeroReports(context.account, reports);

    Profile& profile = context.account.profile.edit();
    double gold = std::max(0.0, context.numberText("Gold"));
    if (gold > profile.gold) profile.collectedGold += gold - profile.gold;
    profile.gold = gold;
    profile.stage = context.integer("Stage");
    profile.wave = context.integer("WaveOnStage");
    profile.highestStage = std::max(profile.highestStage, profile.stage);

    for (const Record& report : reports) {
        HeroRecord* hero = context.account.editHero(report["Type"].get_ref<const std::string&>());
        const Record& skills = report["Skills"];
        for (std::size_t k = 0; k < skills.size(); ++k)
            hero->skillLevels[k] = skills[k]["Level"].get<int>();
        const Record& active = skills[activeSkillId];
        hero->activeCountdown =
            wholeCountdown(active["Countdown"].get<double>(), context.rules.limits.countdownSeconds);
        const Record& slots = active["Slots"];
        hero->chargesLeft = static_cast<int>(std::count(slots.begin(), slots.end(), true));
    }
    return Record::object();
}

Record notifyError(EventContext& context)
{
    std::int64_t at = context.now();
    context.afterCommit([&log = context.errorLog, at, message = context.text("Message"),
                         trace = context.text("StackTrace")] { log.append(at, message, trace); });
    return Record::object();
}

} // namespace server::handlers
