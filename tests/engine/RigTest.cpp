#include "Rig.h"
#include "AnimationLibrary.h"
#include "Animator.h"
#include "Log.h"
#include "Loop.h"
#include "RigArt.h"
#include "RigPart.h"
#include "TestClock.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtQuick/QQuickWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

const QString merlin = QStringLiteral(":/fixtures/merlin.svg");

void expectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << "x of (" << actual.x() << ", " << actual.y() << ")";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << "y of (" << actual.x() << ", " << actual.y() << ")";
}

std::shared_ptr<const AnimatorController> swing()
{
    return AnimationLibrary::parseController(R"({
      "entry": "Swing",
      "states": { "Swing": { "loop": true, "clip": { "length": 1, "tracks": {
        "body":    { "rotation": [[0, 0], [1, 90]] },
        "tail":    { "rotation": [[0, 0], [1, 45]] },
        "hat":     { "opacity": [[0, 1], [1, 0]] },
        ".":       { "y": [[0, 0], [1, -20]] }
      } } } }
    })",
                                             "swing", [](const std::string&) { return nullptr; });
}

} // namespace

TEST(Rig, SplitsTheArtIntoItsPartsBackToFront)
{
    Node scene;
    auto* rig = new Rig(&scene);
    auto* healthBar = new QQuickItem(rig); // what a template puts inside stays on top
    rig->setSource(merlin);
    ASSERT_EQ(rig->partCount(), 9);

    const std::vector<std::pair<std::string, std::string>> partsAndParents{
        {"shadow", ""},       {"arm-far", "body"}, {"weapon", "arm-far"}, {"feet", ""},     {"body", ""},
        {"arm-near", "body"}, {"head", "body"},    {"hat", "head"},       {"brows", "head"}};
    const auto children = rig->childItems();
    ASSERT_EQ(children.size(), 10);
    for (int i = 0; i < rig->partCount(); ++i) {
        const RigPartArt& art = rig->art()->parts()[i];
        EXPECT_EQ(art.id, partsAndParents[i].first);
        EXPECT_EQ(art.parent < 0 ? "" : rig->art()->parts()[art.parent].id, partsAndParents[i].second)
            << art.id;
        EXPECT_EQ(children[i], rig->partAt(i));
        EXPECT_EQ(rig->partAt(i)->objectName().toStdString(), art.id);
        EXPECT_FALSE(art.bounds.isEmpty()) << art.id;
    }
    EXPECT_EQ(children.last(), healthBar);
    expectNear(rig->part("weapon")->pivot(), {70, -99});
    expectNear(rig->part("hat")->pivot(), {2, -176});
    // The staff's glow reaches furthest up; the brim reaches furthest left.
    const QRectF bounds = rig->restBounds();
    EXPECT_LT(bounds.top(), -200 * Rig::designUnitScale);
    EXPECT_NEAR(bounds.bottom(), 10 * Rig::designUnitScale, 3);
    EXPECT_EQ(RigArt::load(merlin), rig->art()) << "read once for every rig that shows it";
}

TEST(Rig, PartsTurnAboutTheirPivotsAndFollowTheirParents)
{
    Node scene;
    auto* rig = new Rig(&scene);
    rig->setSource(merlin);
    rig->setUnitScale(1);
    std::vector<Pose> pose(rig->partCount());
    pose[rig->partIndex("body")].rotation = 90;
    pose[rig->partIndex("body")].opacity = 0.5f;
    pose[rig->partIndex("arm-far")].x = 10;
    rig->setPose(pose);

    // The body turns a quarter clockwise about (0, -50); the far arm rides along, then moves on
    // by its own offset, and the staff in its hand follows both.
    expectNear(rig->part("body")->rigPoint({0, -50}), {0, -50});
    expectNear(rig->part("body")->rigPoint({0, -100}), {50, -50});
    expectNear(rig->part("weapon")->rigPoint({70, -99}), {49, 20 + 10});
    expectNear(rig->part("feet")->rigPoint({0, -8}), {0, -8});
    EXPECT_DOUBLE_EQ(rig->part("head")->opacity(), 0.5);

    rig->setUnitScale(2);
    rig->setFlipped(true);
    expectNear(rig->part("body")->rigPoint({0, -100}), {-100, -100});
}

TEST(Rig, BadArtIsRefusedSayingWhy)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="a"><rect width="1" height="1"/></g></svg>)",
         "no data-pivot"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><g data-pivot="0 0"/></svg>)", "without an id"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="a" data-pivot="0 0"/><g id="a" data-pivot="0 0"/></svg>)",
         "two parts"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="a" data-pivot="0 x"/></svg>)", "bad data-pivot"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="a" data-pivot="0 0" data-parent="b"/></svg>)",
         "missing part \"b\""},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="a" data-pivot="0 0" data-parent="b"/>
            <g id="b" data-pivot="0 0" data-parent="a"/></svg>)",
         "circle"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><defs/><g id="a" data-pivot="0 0"/><circle r="3"/></svg>)",
         "outside any part"},
        {R"(<html/>)", "no SVG"},
    };
    for (const auto& [svg, message] : cases) {
        try {
            RigArt::parse(svg, "bad.svg");
            ADD_FAILURE() << "loaded " << svg;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // Set from a template, a bad source is logged and leaves an empty rig.
    int errors = 0;
    Log::setHook([&](const LogEntry& e) { errors += e.type == LogType::Exception; });
    Node scene;
    auto* rig = new Rig(&scene);
    rig->setSource(":/fixtures/missing.svg");
    Log::setHook({});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(rig->partCount(), 0);
}

// The animator on a rig's node poses its parts, skips the tracks of parts this body plan lacks,
// and moves the node itself through ".".
TEST(Rig, AnAnimatorOnItsNodePosesItMidClip)
{
    int errors = 0;
    Log::setHook([&](const LogEntry& e) { errors += e.type != LogType::Info; });
    auto* rig = new Rig;
    rig->setSource(merlin);
    rig->setUnitScale(1);
    auto* animator = Behaviour::attach<Animator>(rig);
    animator->setController(swing());
    playSeconds(0.5);
    Log::setHook({});
    EXPECT_EQ(errors, 0) << "the rig has no tail, which is no error";
    // Half way: the body has turned 45 degrees, the hat (and only the hat) is half faded.
    const QPointF top = rig->part("body")->rigPoint({0, -100});
    EXPECT_NEAR(top.x(), 50 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(top.y(), -50 - 50 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(rig->part("hat")->opacity(), 0.5, 1e-3);
    EXPECT_DOUBLE_EQ(rig->part("head")->opacity(), 1.0);
    EXPECT_NEAR(rig->mapToItem(nullptr, QPointF(0, 0)).y(), -10, 1e-3);
    Loop::instance().destroyNow(rig);
}

// Drawn offscreen, in software as on the test machines: the figure shows where its art is, a
// posed part has moved, a flash washes it white and a tint colours it.
TEST(Rig, DrawsPosedTintedAndFlashedOffscreen)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(300, 300);
    auto* rig = new Rig(window.contentItem());
    rig->setSource(merlin);
    rig->setUnitScale(1);
    rig->setPosition({150, 280});
    window.show();

    const auto grab = [&] {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return window.grabWindow();
    };
    // The orb of the staff at rest, in window pixels; the staff tilts 22 degrees in the art.
    const QPoint orb(150 + 71 + 31, 280 - 99 - 78);
    const QImage rest = grab();
    ASSERT_FALSE(rest.isNull());
    EXPECT_GT(qBlue(rest.pixel(orb)), 150) << "the mana orb is blue";
    EXPECT_EQ(rest.pixel(10, 10), qRgb(0, 0, 0));

    std::vector<Pose> pose(rig->partCount());
    pose[rig->partIndex("arm-far")].rotation = -90;
    rig->setPose(pose);
    const QImage raised = grab();
    EXPECT_LT(qBlue(raised.pixel(orb)), 60) << "the staff has swung away";

    rig->setPose(std::vector<Pose>(rig->partCount()));
    rig->setFlash(1);
    const QImage flashed = grab();
    const QPoint robe(150 - 30, 280 - 40);
    EXPECT_GT(qRed(flashed.pixel(robe)), 240);
    EXPECT_GT(qGreen(flashed.pixel(robe)), 240);
    EXPECT_EQ(flashed.pixel(20, 5), qRgb(0, 0, 0)) << "no white copy drawn astray";

    rig->setFlash(0.5);
    const QImage halfFlashed = grab();
    EXPECT_NEAR(qGreen(halfFlashed.pixel(robe)), (qGreen(rest.pixel(robe)) + 255) / 2, 3);

    rig->setFlash(0);
    rig->setTint(QColor(255, 0, 0));
    const QImage tinted = grab();
    EXPECT_EQ(qBlue(tinted.pixel(orb)), 0);
    EXPECT_EQ(qGreen(tinted.pixel(robe)), 0);
    EXPECT_GT(qRed(tinted.pixel(robe)), 60);
}

// Only the rigs drawn last keep their art parsed: a rig that was let go while others were drawn
// parses it again and draws its parts as a rig read afresh does.
TEST(Rig, ArtLetGoDrawsAsBefore)
{
    QFile file(merlin);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    const auto first = RigArt::parse(svg, QStringLiteral("first.svg"));
    const QImage before = first->image(0, 1.0, 0xffffffffu);
    std::vector<std::shared_ptr<RigArt>> others;
    for (int i = 0; i < 8; ++i) {
        others.push_back(RigArt::parse(svg, QStringLiteral("other%1.svg").arg(i)));
        others.back()->image(1, 0.5, 0xffffffffu);
    }
    const auto fresh = RigArt::parse(svg, QStringLiteral("fresh.svg"));
    for (int part = 0; part < static_cast<int>(first->parts().size()); ++part)
        EXPECT_EQ(first->image(part, 0.75, 0xffffffffu), fresh->image(part, 0.75, 0xffffffffu))
            << first->parts()[part].id;
    EXPECT_EQ(first->image(0, 1.0, 0xffffffffu), before) << "the pictures drawn before are kept";
    others.clear();
    EXPECT_EQ(first->flash(2, 0.75), fresh->flash(2, 0.75));
}
