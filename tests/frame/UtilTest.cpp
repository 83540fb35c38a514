/*
 * Checks four groups of static helpers against small hand-made inputs: layers set down a tree,
 * corner tests against a screen rectangle, currency text and relic picture names. No QML scene or
 * clock takes part, so each test stands on the values it builds itself.
 */
#include "Util.h"
#include "Node.h"

#include <QtQuick/QQuickItem>
#include <gtest/gtest.h>

TEST(Util, LayersReachEveryNodeOfATree)
{
    engine::Node root;
    auto* child = new engine::Node(&root);
    // A plain QQuickItem has no renderLayer, so the grandchild can get its 8 only if the walk goes
    // on through items that are not Nodes.
    auto* plain = new QQuickItem(child);
    auto* grandchild = new engine::Node(plain);
    Util::SetLayerRecursively(&root, 8);
    EXPECT_EQ(root.renderLayer(), 8);
    EXPECT_EQ(child->renderLayer(), 8);
    EXPECT_EQ(grandchild->renderLayer(), 8);
    Util::SetLayerRecursively(nullptr, 3); // a missing object is ignored
}

TEST(Util, CornersCountOnlyInsideTheScreen)
{
    QQuickItem host;
    host.setSize({750, 1334});
    QQuickItem item(&host);
    item.setSize({100, 50});
    const QRectF screen(0, 0, 750, 1334);
    item.setPosition({10, 10});
    EXPECT_TRUE(Util::CountCornersVisibleFrom(&item, screen, &host));
    // The right edge itself lies outside.
    item.setPosition({650, 10});
    EXPECT_FALSE(Util::CountCornersVisibleFrom(&item, screen, &host));
    // Now the right corners lie at 649 + 100 = 749, inside; at 650 they lay at 750.
    item.setPosition({649, 10});
    EXPECT_TRUE(Util::CountCornersVisibleFrom(&item, screen, &host));
    item.setPosition({10, -1});
    // The two lower corners are still inside, but that is not enough.
    EXPECT_FALSE(Util::CountCornersVisibleFrom(&item, screen, &host));
}

TEST(Util, CurrencyTextsFollowTheCurrencysLocale)
{
    EXPECT_TRUE(Util::FormatCurrency(4.99, QStringLiteral("usd")).contains(QStringLiteral("4.99")));
    EXPECT_EQ(Util::FormatCurrency(4.5, QStringLiteral("XXZ")), QStringLiteral("4.50"));
}

TEST(Util, RelicPicturesFollowTheHerosTier)
{
    // No such hero in the party: bronze.
    EXPECT_EQ(Util::GetRelicReference("Arthur"), "Relics_Bronze_Arthur");
    EXPECT_EQ(Util::GetRelicColor(nullptr), "Bronze");
}
