/*
 * Checks that the shared loot and chest catalogues find an entry whatever the letter case of the
 * name, and return a null pointer for an unknown one.
 */
#include "DisplayCatalogues.h"

#include <gtest/gtest.h>

TEST(DisplayCatalogues, LookUpsIgnoreLetterCaseAndMissOnUnknownNames)
{
    const auto& loot = PossibleBonusItems::shared();
    const auto* gold = loot.GetItemSettings("GOLD");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "gold");
    EXPECT_EQ(loot.GetItemSettings("mystery"), nullptr);
    const auto& chests = ChestWindowItems::shared();
    ASSERT_NE(chests.GetItemSettings("Legendary"), nullptr);
    EXPECT_EQ(chests.GetItemSettings("mythic"), nullptr);
}
