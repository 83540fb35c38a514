#include "ArtProvider.h"

#include <gtest/gtest.h>

// A picture asked for at no height (or width) is a layout half settled: it is not drawn, while a
// whole size, or none at all for the art's own, is.
TEST(ArtProvider, DrawsOnlyWholeSizes)
{
    engine::ArtProvider art(QStringLiteral(":/art"));
    const QSize own = engine::ArtProvider::render(QStringLiteral(":/art/icons/coin.svg"), {}).size();
    const struct
    {
        QSize asked;
        QSize given;
    } cases[] = {
        {{40, 30}, {40, 30}}, {{68, 0}, {1, 1}}, {{0, 22}, {1, 1}}, {{0, 0}, own}, {{-1, -1}, own},
    };
    for (const auto& c : cases) {
        QSize size;
        const QImage image = art.requestImage(QStringLiteral("icons/coin.svg"), &size, c.asked);
        EXPECT_EQ(image.size(), c.given) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(size, c.given);
    }
}
