#pragma once
// The pace of a long game as the bot plays it: when the early landmarks come, how long a player
// goes with nothing to do, where progress first stalls, how high each run between eclipses gets,
// and what each resource brought in and cost. It only keeps figures; the bot feeds it what the
// game showed, in seconds of play (time in the background not counted).

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PaceRecord
{
public:
    struct Sample
    {
        double played = 0;
        // The day of play, from 1.
        int day = 1;
        int maxStage = 0;
        // The stage being fought: after an eclipse the road starts again below the highest.
        int stage = 0;
        int tutorialStage = 0;
        bool eclipse = false;
        // The stage of the eclipse run, while one is on.
        int eclipseStage = 0;
        // Each balance by name, as shown.
        std::map<std::string, double> balances;
    };

    // The first stage at which ten minutes of play pass without a higher stage than the road has
    // reached since the last eclipse.
    static constexpr double wallSeconds = 10 * 60;
    // The first hour, whose quiet stretches count.
    static constexpr double firstHour = 60 * 60;
    static constexpr int earlyStage = 11;
    static constexpr int farStage = 1000;

    void sample(const Sample& now);
    // Something was bought, collected or won at that moment.
    void event(double played);
    // A purchase whose price is known, paid since the last sample: a balance far larger than the
    // price does not show it.
    void paid(const std::string& name, double amount) { paid_[name] += amount; }
    // What the player could not yet buy, as last seen on the screens (the gold at hand against the
    // cheapest level and the next hero, the heroes held at their caps): a long quiet stretch is
    // listed with what was wanting when it began.
    void lacking(std::string what) { lacking_ = std::move(what); }

    // How long the road has gone without a new highest stage since the last eclipse, in seconds of
    // play outside eclipses.
    double stalledFor(double played) const;
    int maxStage() const { return last_ ? last_->maxStage : 0; }
    // What a balance has brought in so far.
    double earned(const std::string& name) const
    {
        const auto found = earned_.find(name);
        return found == earned_.end() ? 0 : found->second;
    }

    // One line of figures as JSON, and a table of them for reading.
    std::string json() const;
    void print(std::ostream& out) const;

    double longestQuietInFirstHour() const;

private:
    // A moment something happened, with where the player stood then.
    struct Mark
    {
        double at = 0;
        int stage = 0;
        int tutorialStage = 0;
        std::string lacking;
    };

    // The first hour's stretches longer than a minute with nothing happening: the moments either side.
    std::vector<std::pair<const Mark*, const Mark*>> quietStretches() const;

    std::optional<Sample> last_;
    std::vector<Mark> events_;
    std::string lacking_;
    // When each stage was first reached, in the first hour.
    std::map<int, double> firstReached_;
    std::optional<double> stageElevenAt_;
    std::optional<double> firstEclipseAt_;
    std::optional<double> eclipseLessonAt_;
    std::optional<int> firstWall_;
    std::optional<int> farStageDay_;
    std::optional<double> farStageAt_;
    // Since when the road's highest stage since the last eclipse has stood still, outside eclipses.
    double stillSince_ = 0;
    int stillAt_ = 0;
    // The highest stage of each stretch before an eclipse, and of the current one.
    std::vector<int> bestBeforeEclipses_;
    int eclipses_ = 0;
    // Whether an eclipse cut short by the end of the day before has yet to take the gold.
    bool eclipseCutShort_ = false;
    std::map<std::string, double> earned_;
    std::map<std::string, double> spent_;
    std::map<std::string, double> paid_;
};
