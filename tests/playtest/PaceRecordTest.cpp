#include "PaceRecord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace {

PaceRecord::Sample atGold(double played, double gold)
{
    PaceRecord::Sample sample;
    sample.played = played;
    sample.stage = sample.maxStage = 12;
    sample.balances["gold"] = gold;
    return sample;
}

struct Purchase
{
    const char* name;
    const char* what;
    double before;
    double paid;
    double after;
    double spent;
    double earned;
};

void PrintTo(const Purchase& purchase, std::ostream* out)
{
    *out << purchase.what;
}

class PaceRecordSpending : public testing::TestWithParam<Purchase>
{};

// Two samples a third of a second apart, with one purchase of a known price or none between them.
TEST_P(PaceRecordSpending, CountsWhatWasPaidAndWhatCameIn)
{
    const Purchase& p = GetParam();
    PaceRecord record;
    record.sample(atGold(0, p.before));
    if (p.paid > 0) record.paid("gold", p.paid);
    record.sample(atGold(1.0 / 3, p.after));
    const nlohmann::json line = nlohmann::json::parse(record.json());
    EXPECT_DOUBLE_EQ(line["spent"].value("gold", 0.0), p.spent) << p.what;
    EXPECT_DOUBLE_EQ(line["earned"].value("gold", 0.0), p.earned) << p.what;
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, PaceRecordSpending,
    testing::Values(
        // The balance falls by what a tap bought: a known price is not counted twice.
        Purchase{"SmallBalance", "levels paid from a small balance", 1000, 900, 110, 900, 10},
        Purchase{"UnknownPrice", "a purchase only the balance shows", 1000, 0, 400, 600, 0},
        // A level late in the road costs less than the last digit of the gold at hand:
        // the balance does not move, and what came in meanwhile hides any fall as well.
        Purchase{"FarBelowTheBalance", "levels far below the balance", 1e50, 1e13, 1e50, 1e13, 1e13},
        Purchase{"WhileMoreCameIn", "levels while more came in", 5000, 1000, 7000, 1000, 3000}),
    [](const testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

// The day's hour ends inside an eclipse; the next start finishes it as its report is collected, a
// tap in, and the gold goes then (a few kills' worth comes in before the look after): taken, not
// spent. A purchase later that day is spent.
TEST(PaceRecordEclipse, CutShortByTheDayTakesTheGoldAtTheNextStart)
{
    PaceRecord record;
    PaceRecord::Sample sample = atGold(0, 1e42);
    record.sample(sample);
    sample.eclipse = true;
    sample.played = 1;
    record.sample(sample);
    sample.eclipse = false;
    sample.day = 2;
    sample.played = 2;
    record.sample(sample);
    sample.played = 3;
    sample.balances["gold"] = 20;
    record.sample(sample);
    sample.played = 4;
    sample.balances["gold"] = 500;
    record.sample(sample);
    sample.played = 5;
    sample.balances["gold"] = 200;
    record.sample(sample);
    const nlohmann::json line = nlohmann::json::parse(record.json());
    EXPECT_DOUBLE_EQ(line["spent"].value("gold", 0.0), 300);
    EXPECT_EQ(line["eclipses"], 1);
}

} // namespace
