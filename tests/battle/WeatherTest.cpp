#include "SceneFixture.h"

#include <QtQuick/QQuickWindow>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The specks of a weather: its items that carry a picture.
std::vector<QQuickItem*> specksOf(QQuickItem* weather)
{
    std::vector<QQuickItem*> specks;
    for (QQuickItem* child : weather->childItems())
        if (!child->childItems().isEmpty()) specks.push_back(child);
    return specks;
}

// A weather and the stretch of a 1334-pixel field that its specks keep to, their travel included.
struct Stretch
{
    const char* weather;
    double top;
    double bottom;
};

} // namespace

class WeatherTest : public SceneFixture
{};

// The battlefield's layer for the weather gets its size only after the weather is made in it; the
// specks still keep to their band (sand blown across the flats' lower half) or rise from the
// field's foot (embers), and the clock moves them in the frames that are drawn.
TEST_F(WeatherTest, SpecksKeepToTheirStretchOfAFieldSizedLate)
{
    constexpr double fieldWidth = 750;
    constexpr double fieldHeight = 1334;
    const std::vector<Stretch> stretches{
        {"AmbientSand", 0.45 * fieldHeight - 30, 0.9 * fieldHeight + 30},
        {"AmbientEmbers", fieldHeight - 1450, fieldHeight},
    };
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(375, 667);
    for (const Stretch& stretch : stretches) {
        QQuickItem* field = build(std::string("Item { ") + stretch.weather + " {} }");
        ASSERT_TRUE(field);
        QQuickItem* weather = field->childItems().at(0);
        field->setParentItem(window.contentItem());
        field->setSize({fieldWidth, fieldHeight});
        window.show();
        const std::vector<QQuickItem*> specks = specksOf(weather);
        ASSERT_FALSE(specks.empty()) << stretch.weather;
        std::vector<QPointF> before;
        for (double clock : {0.0, 1700.0, 4100.0, 9300.0, 26000.0}) {
            weather->setProperty("clock", clock);
            window.grabWindow();
            std::vector<QPointF> places;
            for (QQuickItem* speck : specks) {
                places.push_back(speck->position());
                EXPECT_GE(speck->y(), stretch.top - 1) << stretch.weather << " at " << clock;
                EXPECT_LE(speck->y(), stretch.bottom + 1) << stretch.weather << " at " << clock;
            }
            EXPECT_NE(places, before) << stretch.weather << " stood still at " << clock;
            before = places;
        }
        field->setParentItem(nullptr);
    }
}
