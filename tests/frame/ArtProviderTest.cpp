#include "ArtProvider.h"
#include "Display.h"

#include <QtGui/QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

bool blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}

} // namespace

// A picture asked for at no height (or width) is a layout half settled, and one asked at no size
// at all a layout not yet run: neither is drawn, the second blank at the art's own size, which
// sizes an item that takes its size from its picture. A whole size is drawn, and so is the art's
// own when no size is named.
TEST(ArtProvider, DrawsOnlyWholeSizes)
{
    engine::ArtProvider art(QStringLiteral(":/art"));
    const QSize own = engine::ArtProvider::render(QStringLiteral(":/art/icons/coin.svg"), {}).size();
    const struct
    {
        QSize asked;
        QSize given;
        bool drawn;
    } cases[] = {
        {{40, 30}, {40, 30}, true}, {{68, 0}, {1, 1}, false}, {{0, 22}, {1, 1}, false},
        {{0, 0}, own, false},       {{0, -60}, own, false},   {{-1, -1}, own, true},
    };
    for (const auto& c : cases) {
        QSize size;
        const QImage image = art.requestImage(QStringLiteral("icons/coin.svg"), &size, c.asked);
        EXPECT_EQ(image.size(), c.given) << c.asked.width() << "x" << c.asked.height();
        EXPECT_EQ(size, c.given);
        EXPECT_EQ(!blank(image), c.drawn) << c.asked.width() << "x" << c.asked.height();
    }
}

// A picture is drawn once and then served from the cache, unless it asks not to be kept.
TEST(ArtProvider, KeepsWhatItDrewUnlessAskedNot)
{
    engine::ArtProvider art(QStringLiteral(":/art"));
    engine::ArtProvider::takeDrawnHere();
    QSize size;
    for (int i = 0; i < 2; ++i) {
        art.requestImage(QStringLiteral("icons/gem.svg"), &size, QSize(30, 30));
        art.requestImage(QStringLiteral("icons/gem.svg?keep=0"), &size, QSize(30, 30));
    }
    EXPECT_EQ(
        engine::ArtProvider::takeDrawnHere(),
        QStringList({QStringLiteral("icons/gem.svg@30x30"), QStringLiteral("icons/gem.svg?keep=0@30x30"),
                     QStringLiteral("icons/gem.svg?keep=0@30x30")}));
}

// A backdrop's layers drawn into one picture look as the layers stacked one over another do, and
// a picture they cover whole comes without an alpha channel, so that it is drawn without blending.
TEST(ArtProvider, LayersDrawnOverAPictureAreTheLayersStacked)
{
    engine::ArtProvider art(QStringLiteral(":/art"));
    const QString folder = QStringLiteral("backdrops/avalon-passing/");
    const QSize size(150, 267);
    QSize given;
    const QImage whole =
        art.requestImage(folder + QStringLiteral("sky.svg?over=") + folder + QStringLiteral("far.svg%2C") +
                             folder + QStringLiteral("mid.svg%2C") + folder + QStringLiteral("ground.svg"),
                         &given, size);
    ASSERT_EQ(given, size);
    EXPECT_FALSE(whole.hasAlphaChannel());

    QImage stacked(size, QImage::Format_ARGB32_Premultiplied);
    stacked.fill(Qt::transparent);
    QPainter painter(&stacked);
    for (const char* layer : {"sky", "far", "mid", "ground"})
        painter.drawImage(
            0, 0, engine::ArtProvider::render(QStringLiteral(":/art/") + folder + layer + ".svg", size));
    painter.end();
    int worst = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = whole.pixel(x, y), b = stacked.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 2) << "the largest difference of a colour channel";

    // An icon drawn over another leaves the corners clear.
    const QImage icons =
        art.requestImage(QStringLiteral("icons/coin.svg?over=icons/gem.svg"), &given, QSize(40, 40));
    EXPECT_TRUE(icons.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icons.pixel(0, 0)), 0);
}

// The drawn part of a building, which stands on its foot low in its box, so that a row can centre
// what shows of it; art missing or unnamed has none.
TEST(ArtProvider, FindsTheDrawnPartOfArt)
{
    const engine::Display& display = engine::Display::instance();
    const QRectF mine = display.artInk(QStringLiteral("map/building-1-1.svg?grey=1"));
    EXPECT_GT(mine.top(), 110) << "the gold mine stands in the lower half of its 220 box";
    EXPECT_LE(mine.bottom(), 220);
    EXPECT_GT(mine.height(), 60);
    EXPECT_LT(display.artInk(QStringLiteral("map/building-7-3.svg")).top(), 20) << "the tall tower";
    EXPECT_TRUE(display.artInk(QString()).isEmpty());
    EXPECT_TRUE(display.artInk(QStringLiteral("map/no-such-art.svg")).isEmpty());
}
