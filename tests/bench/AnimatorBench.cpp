// How long a frame of animation costs with a wave's worth of figures: 30 rigs of nine parts, each
// with an animator that sways every part and strikes once a loop. Nothing is drawn, as in
// playtest; the software-drawn frame is a cost of its own.
#include "AnimationLibrary.h"
#include "Animator.h"
#include "Clocks.h"
#include "Loop.h"
#include "Rig.h"

#include <QtGui/QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int figures = 30;
const QString merlin = QStringLiteral(":/fixtures/merlin.svg");

ManualClocks& simulatedClock()
{
    static ManualClocks clocks;
    return clocks;
}

std::shared_ptr<const AnimatorController> fighter()
{
    static const auto controller =
        AnimationLibrary::parseController(R"({
      "parameters": { "attack": ["bool", true], "attackRate": ["float", 1.2] },
      "entry": "Idle",
      "states": {
        "Idle": { "loop": true, "clip": { "length": 1.2, "tracks": {
          "shadow":   { "scaleX": [[0, 1], [0.6, 0.94, "ease"], [1.2, 1]] },
          "body":     { "y": [[0, 0], [0.6, 3, "ease"], [1.2, 0]], "rotation": [[0, 0], [0.6, 2], [1.2, 0]] },
          "head":     { "rotation": [[0, 0], [0.5, -3, "ease"], [1.2, 0]] },
          "hat":      { "rotation": [[0, 0], [0.7, 6, "ease"], [1.2, 0]] },
          "brows":    { "y": [[0, 0], [0.9, -1, "step"], [1.0, 0]] },
          "arm-far":  { "rotation": [[0, 0], [0.6, -8, "ease"], [1.2, 0]] },
          "arm-near": { "rotation": [[0, 0], [0.6, 6, "ease"], [1.2, 0]] },
          "weapon":   { "rotation": [[0, 0], [0.3, 4], [0.9, -4], [1.2, 0]] }
        }, "events": [[0.6, "dealDamage"]] } }
      }
    })",
                                          "bench", [](const std::string&) { return nullptr; });
    return controller;
}

struct Wave
{
    Wave()
    {
        for (int i = 0; i < figures; ++i) {
            auto* rig = new Rig(root);
            rig->setSource(merlin);
            auto* animator = Behaviour::attach<Animator>(rig);
            animator->setController(fighter());
            animator->on("dealDamage", animator->lifetime(), [this](const AnimationEvent&) { ++hits; });
            // Out of step with each other, as a real wave is.
            animator->play("Idle", i / static_cast<double>(figures));
        }
    }
    ~Wave() { Loop::instance().destroyNow(root); }

    Node* root = new Node;
    int hits = 0;
};

void frame()
{
    simulatedClock().advance(1.0 / 60.0);
    Loop::instance().frame();
}

} // namespace

static void StepThirtyRigs(benchmark::State& state)
{
    Wave wave;
    frame(); // the first frame starts every behaviour
    for (auto _ : state)
        frame();
    state.counters["hits"] = wave.hits;
}
BENCHMARK(StepThirtyRigs)->Unit(benchmark::kMicrosecond);

static void MakeAndDestroyARig(benchmark::State& state)
{
    Node root;
    for (auto _ : state) {
        auto* rig = new Rig(&root);
        rig->setSource(merlin);
        Behaviour::attach<Animator>(rig)->setController(fighter());
        Loop::instance().destroyNow(rig);
    }
}
BENCHMARK(MakeAndDestroyARig)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Clocks::install(&simulatedClock());
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
