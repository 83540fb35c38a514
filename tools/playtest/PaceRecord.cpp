#include "PaceRecord.h"

#include "TutorialRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>

namespace {

double minutes(double seconds)
{
    return seconds / 60;
}

// Quiet stretches of the first hour longer than this are listed.
constexpr double quietWorthNoting = 60;

nlohmann::ordered_json orNull(const std::optional<double>& value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json();
}

} // namespace

void PaceRecord::sample(const Sample& now)
{
    const std::optional<Sample> previous = last_;
    last_ = now;
    if (now.played <= firstHour && now.maxStage > 0) firstReached_.try_emplace(now.maxStage, now.played);
    if (!stageElevenAt_ && now.maxStage >= earlyStage) stageElevenAt_ = now.played;
    if (!eclipseLessonAt_ && now.tutorialStage >= tutorial::eclipseLesson &&
        now.tutorialStage != tutorial::finished)
        eclipseLessonAt_ = now.played;
    if (!farStageDay_ && now.maxStage >= farStage) {
        farStageDay_ = now.day;
        farStageAt_ = now.played;
    }
    if (now.eclipse && !(previous && previous->eclipse)) {
        if (!firstEclipseAt_) firstEclipseAt_ = now.played;
        bestBeforeEclipses_.push_back(previous ? previous->maxStage : now.maxStage);
        ++eclipses_;
    }
    // A stage won is something won, on the way back up after an eclipse too; what counts as standing
    // still is the road going no higher than it has come since the last eclipse.
    const bool eclipseEnded = previous && previous->eclipse && !now.eclipse;
    if (eclipseEnded || now.stage > stillAt_) {
        if (now.stage > stillAt_ && previous) event(now.played);
        stillAt_ = now.stage;
        stillSince_ = now.played;
    }
    if (now.eclipse) stillSince_ = now.played;
    // Inside an eclipse nothing drops, but each stage of it is won.
    if (now.eclipse && previous && previous->eclipse && now.eclipseStage > previous->eclipseStage)
        event(now.played);
    if (!firstWall_ && now.played - stillSince_ >= wallSeconds) firstWall_ = stillAt_;

    // An eclipse still on when the day's hour ended is finished as the next start's report is
    // collected, before anything else is done, and takes the gold then: the day's first fall of it.
    if (previous && previous->eclipse && !now.eclipse && now.day != previous->day) eclipseCutShort_ = true;
    // Rises are earnings and falls are spending, except the gold an eclipse takes away. What was
    // paid at a known price is spending whether or not the balance showed it, and the earnings
    // were that much more than the rise.
    if (previous) {
        for (const auto& [name, value] : now.balances) {
            const auto before = previous->balances.find(name);
            if (before == previous->balances.end()) continue;
            const auto known = paid_.find(name);
            const double paid = known == paid_.end() ? 0 : known->second;
            const double change = value - before->second + paid;
            const bool cutShortTook = name == "gold" && eclipseCutShort_ && change < 0;
            if (cutShortTook) eclipseCutShort_ = false;
            const bool eclipseTook = now.eclipse != previous->eclipse || cutShortTook;
            if (paid > 0) {
                spent_[name] += paid;
                event(now.played);
            }
            if (change > 0)
                earned_[name] += change;
            else if (change < 0 && !eclipseTook) {
                spent_[name] -= change;
                if (paid <= 0) event(now.played);
            }
        }
    }
    paid_.clear();
}

void PaceRecord::event(double played)
{
    events_.push_back({played, last_ ? last_->stage : 0, last_ ? last_->tutorialStage : 0, lacking_});
}

double PaceRecord::stalledFor(double played) const
{
    return last_ && last_->eclipse ? 0 : played - stillSince_;
}

double PaceRecord::longestQuietInFirstHour() const
{
    double longest = 0;
    double previous = 0;
    const double end = last_ ? std::min(last_->played, firstHour) : 0;
    for (const Mark& mark : events_) {
        if (mark.at > end) break;
        longest = std::max(longest, mark.at - previous);
        previous = mark.at;
    }
    return std::max(longest, end - previous);
}

std::vector<std::pair<const PaceRecord::Mark*, const PaceRecord::Mark*>> PaceRecord::quietStretches() const
{
    std::vector<std::pair<const Mark*, const Mark*>> stretches;
    static const Mark start;
    const Mark* previous = &start;
    for (const Mark& mark : events_) {
        if (mark.at > firstHour) break;
        if (mark.at - previous->at > quietWorthNoting) stretches.emplace_back(previous, &mark);
        previous = &mark;
    }
    return stretches;
}

std::string PaceRecord::json() const
{
    nlohmann::ordered_json line;
    line["played_h"] = last_ ? last_->played / 3600 : 0;
    line["days"] = last_ ? last_->day : 0;
    line["max_stage"] = maxStage();
    line["stage11_min"] = orNull(stageElevenAt_ ? std::optional(minutes(*stageElevenAt_)) : std::nullopt);
    line["eclipse_lesson_min"] =
        orNull(eclipseLessonAt_ ? std::optional(minutes(*eclipseLessonAt_)) : std::nullopt);
    line["first_eclipse_min"] =
        orNull(firstEclipseAt_ ? std::optional(minutes(*firstEclipseAt_)) : std::nullopt);
    line["quiet_first_hour_s"] = longestQuietInFirstHour();
    // Where the long quiet stretches of the first hour lie, in minutes from the start, and the
    // stage and tutorial step they began on.
    nlohmann::ordered_json quiet = nlohmann::ordered_json::array();
    for (const auto& [from, to] : quietStretches())
        quiet.push_back({minutes(from->at), to->at - from->at, from->stage, from->tutorialStage});
    line["quiet_stretches"] = quiet;
    // When each tenth stage and the one past its boss were first reached, in minutes.
    nlohmann::ordered_json reached;
    for (const auto& [stage, at] : firstReached_)
        if (stage % 10 == 0 || stage % 10 == 1) reached[std::to_string(stage)] = minutes(at);
    line["first_reached_min"] = reached;
    line["first_wall"] = firstWall_ ? nlohmann::ordered_json(*firstWall_) : nlohmann::ordered_json();
    line["eclipses"] = eclipses_;
    line["best_before_eclipses"] = bestBeforeEclipses_;
    line["stage1000_day"] = farStageDay_ ? nlohmann::ordered_json(*farStageDay_) : nlohmann::ordered_json();
    line["stage1000_h"] = orNull(farStageAt_ ? std::optional(*farStageAt_ / 3600) : std::nullopt);
    line["earned"] = earned_;
    line["spent"] = spent_;
    return line.dump();
}

void PaceRecord::print(std::ostream& out) const
{
    auto at = [](const std::optional<double>& seconds) {
        return seconds ? fmt::format("{:.1f} min", minutes(*seconds)) : std::string("not reached");
    };
    out << fmt::format("pace: played {:.1f} h over {} day(s), highest stage {}\n",
                       last_ ? last_->played / 3600 : 0, last_ ? last_->day : 0, maxStage());
    out << fmt::format("  stage {}                  {}\n", earlyStage, at(stageElevenAt_));
    out << fmt::format("  eclipse lesson            {}\n", at(eclipseLessonAt_));
    out << fmt::format("  first eclipse             {}\n", at(firstEclipseAt_));
    out << fmt::format("  longest quiet, 1st hour   {:.0f} s\n", longestQuietInFirstHour());
    out << fmt::format("  first wall (10 min)       {}\n",
                       firstWall_ ? fmt::format("stage {}", *firstWall_) : std::string("none"));
    std::string best;
    for (int stage : bestBeforeEclipses_)
        best += fmt::format(" {}", stage);
    out << fmt::format("  highest before eclipses  {}\n", best.empty() ? std::string(" none") : best);
    out << fmt::format("  stage {}                {}\n", farStage,
                       farStageDay_
                           ? fmt::format("day {} ({:.1f} h of play)", *farStageDay_, *farStageAt_ / 3600)
                           : std::string("not reached"));
    for (const auto& [from, to] : quietStretches())
        out << fmt::format("  quiet {:4.0f} s from {:5.1f} min, stage {} step {}: {}\n", to->at - from->at,
                           minutes(from->at), from->stage, from->tutorialStage, from->lacking);
    for (const auto& [name, value] : earned_)
        out << fmt::format("  {:<12} earned {:>14.0f} spent {:>14.0f}\n", name, value,
                           spent_.count(name) ? spent_.at(name) : 0.0);
    for (const auto& [name, value] : spent_)
        if (!earned_.count(name))
            out << fmt::format("  {:<12} earned {:>14.0f} spent {:>14.0f}\n", name, 0.0, value);
}
