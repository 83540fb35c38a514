#include "Property.h"
#include "TempPreferences.h"
#include "TutorialManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int skillLevellingStage = 83;

Property::Mod timesFloat(float factor)
{
    return Property::makeMod([factor](float& f, double&) { f *= factor; });
}

Property::Mod timesDouble(double factor)
{
    return Property::makeMod([factor](float&, double& d) { d *= factor; });
}

// Removal goes through the tutorial stage, so every test has a store.
class PropertyTest : public ::testing::Test
{
protected:
    void SetUp() override { TutorialManager::setTutorialStage(1000); }
    TempPreferences store;
};

// A stat that counts the removals that reach it, as the unit stats override them.
class CountingProperty : public Property
{
public:
    using Property::Property;
    void removeMods(const std::vector<Mod>& list) override
    {
        ++removals;
        Property::removeMods(list);
    }
    int removals = 0;
};

} // namespace

TEST_F(PropertyTest, Constructors)
{
    Property one(1.0f);
    EXPECT_EQ(one.FloatVal(), 1.0f);
    EXPECT_EQ(one.DoubleVal(), 1.0);
    Property narrowed(0.1);
    EXPECT_EQ(narrowed.FloatVal(), 0.1f);
    EXPECT_EQ(narrowed.DoubleVal(), 0.1);
    Property both(2.0f, 3.0);
    EXPECT_EQ(both.getFloatValOrig(), 2.0f);
    EXPECT_EQ(both.getDoubleValOrig(), 3.0);
}

TEST_F(PropertyTest, RemovingAModifierLeavesTheValueAsIfNeverAdded)
{
    Property stat(1.0f);
    auto twice = timesFloat(2);
    auto thrice = timesFloat(3);
    stat.addMod(twice);
    stat.addMod(thrice);
    EXPECT_EQ(stat.FloatVal(), 6);
    stat.removeMod(twice);
    EXPECT_EQ(stat.FloatVal(), 3);
    stat.removeMod(thrice);
    EXPECT_EQ(stat.FloatVal(), 1);
    // Taking away a modifier that is not there is no error.
    stat.removeMod(thrice);
    stat.removeMods({twice, thrice});
    EXPECT_EQ(stat.FloatVal(), 1);
}

TEST_F(PropertyTest, RecomputesInOrderFromTheBase)
{
    Property stat(1.0f, 1.0);
    auto plusOne = Property::makeMod([](float& f, double&) { f += 1; });
    auto twice = timesFloat(2);
    auto tenfold = timesDouble(10);
    stat.addMod(plusOne);
    stat.addMod(twice);
    stat.addMod(tenfold);
    EXPECT_EQ(stat.FloatVal(), 4);
    EXPECT_EQ(stat.DoubleVal(), 10);
    stat.setFloatVal(5);
    EXPECT_EQ(stat.FloatVal(), 12);
    EXPECT_EQ(stat.getFloatValOrig(), 5);
    stat.removeMod(plusOne);
    EXPECT_EQ(stat.FloatVal(), 10);
    // Setting the double base alone waits for the next recompute.
    stat.setDoubleValOrig(2);
    EXPECT_EQ(stat.DoubleVal(), 10);
    stat.applyAllMods();
    EXPECT_EQ(stat.DoubleVal(), 20);
}

TEST_F(PropertyTest, ModifiersAreKnownByIdentity)
{
    Property a(1.0f);
    Property b(1.0f);
    auto twice = timesFloat(2);
    auto lookalike = timesFloat(2);
    a.addMod(twice);
    a.addMod(twice);
    b.addMod(twice);
    EXPECT_EQ(a.FloatVal(), 4);
    // One removal takes out one of the two entries; an equal-looking modifier takes out nothing.
    a.removeMod(twice);
    EXPECT_EQ(a.FloatVal(), 2);
    a.removeMod(lookalike);
    EXPECT_EQ(a.FloatVal(), 2);
    // The same modifier on another stat is untouched.
    EXPECT_EQ(b.FloatVal(), 2);
}

TEST_F(PropertyTest, Labels)
{
    CountingProperty stat(1.0f);
    auto twice = timesFloat(2);
    auto thrice = timesFloat(3);
    auto kept = timesFloat(5);
    stat.addMod(twice, "journey_7");
    stat.addMod(thrice, "journey_7");
    stat.addMod(kept);
    stat.addMod(kept, "");
    stat.addMod(nullptr, "journey_8");
    EXPECT_EQ(stat.FloatVal(), 30);
    stat.removeModsByLabel("journey_9");
    EXPECT_EQ(stat.removals, 0);
    stat.removeModsByLabel("journey_7");
    EXPECT_EQ(stat.removals, 1);
    EXPECT_EQ(stat.FloatVal(), 5);
    // The label is gone, so a second removal reaches nothing.
    stat.removeModsByLabel("journey_7");
    EXPECT_EQ(stat.removals, 1);
}

TEST_F(PropertyTest, NothingFallsOffDuringTheSkillLevellingStep)
{
    Property stat(1.0f);
    auto twice = timesFloat(2);
    auto thrice = timesFloat(3);
    stat.addMod(twice, "perk");
    stat.addMod(thrice);
    TutorialManager::setTutorialStage(skillLevellingStage);
    stat.removeMods({twice, thrice});
    stat.removeModsByLabel("perk");
    EXPECT_EQ(stat.FloatVal(), 6);
    // The label was forgotten all the same; a single removal still works.
    stat.removeMod(thrice);
    EXPECT_EQ(stat.FloatVal(), 2);
    TutorialManager::setTutorialStage(1000);
    stat.removeModsByLabel("perk");
    EXPECT_EQ(stat.FloatVal(), 2);
}

TEST_F(PropertyTest, AModifierThatThrows)
{
    Property stat(1.0f);
    auto twice = timesFloat(2);
    stat.addMod(twice);
    auto broken = Property::makeMod([](float& f, double&) {
        f = 99;
        throw std::runtime_error("broken");
    });
    EXPECT_THROW(stat.addMod(broken), std::runtime_error);
    EXPECT_EQ(stat.FloatVal(), 2);
    stat.setFloatVal(3);
    EXPECT_EQ(stat.FloatVal(), 6);
    EXPECT_THROW(stat.addMod(nullptr), std::invalid_argument);
}

TEST_F(PropertyTest, AModifierEndsWithItsOwner)
{
    Property stat(1.0f);
    auto kept = timesFloat(3);
    stat.addMod(kept, "journey_7");
    {
        auto passing = timesFloat(2);
        stat.addMod(passing);
        EXPECT_EQ(stat.FloatVal(), 6);
    }
    // Its owner let go: it is never run again, and the next recompute forgets it.
    stat.setFloatVal(1);
    EXPECT_EQ(stat.FloatVal(), 3);
    stat.removeModsByLabel("journey_7");
    EXPECT_EQ(stat.FloatVal(), 1);
}
