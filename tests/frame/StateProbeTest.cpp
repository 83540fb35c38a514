/*
 * Registers named readers of live state, one tied to an owner and one without, and checks them
 * read singly and as a JSON snapshot.
 */
#include "StateProbe.h"

#include <gtest/gtest.h>

#include <memory>

TEST(StateProbe, KeysLastWithTheirOwnerAndMissingOnesReadAsNull)
{
    auto owner = std::make_unique<engine::Lifetime>();
    double gold = 12.5;
    StateProbe::add(*owner, "gold", [&gold] { return StateProbe::Value(gold); });
    // With no owner given, this key stays until it is removed by name.
    StateProbe::add("extraCounter", [] { return StateProbe::Value(3); });

    gold = 40;
    // The reader runs at each read, so it gives 40 and not the 12.5 of its registration.
    EXPECT_EQ(StateProbe::read("gold"), 40.0);
    const auto state = StateProbe::snapshot();
    EXPECT_EQ(state.begin().key(), "gold");
    // Nothing registered mana or heroes, yet the snapshot lists both as null.
    EXPECT_TRUE(state.at("mana").is_null());
    EXPECT_TRUE(state.at("heroes").is_null());
    EXPECT_EQ(state.at("extraCounter"), 3);
    EXPECT_EQ(std::prev(state.end()).key(), "extraCounter");

    // The feature is gone: its key reads as missing, and reading it alone is an error.
    owner.reset();
    EXPECT_FALSE(StateProbe::has("gold"));
    EXPECT_TRUE(StateProbe::snapshot().at("gold").is_null());
    EXPECT_THROW(StateProbe::read("gold"), UnknownStateKey);
    StateProbe::remove("extraCounter");
    EXPECT_THROW(StateProbe::read("extraCounter"), UnknownStateKey);
}
