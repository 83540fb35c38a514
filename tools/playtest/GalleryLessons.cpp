// The gallery's pictures of the tutorial: every step of the opening battle and of each lesson, each
// played from its start with a player's taps, and the tutorial's reward popup and last words.

#include "GalleryLessons.h"

#include "Gallery.h"
#include "GalleryStage.h"
#include "InGameTutorial.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "TutorialSteps.h"

#include <QtCore/QSize>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A step of a lesson as a picture: each plays the steps before it with a player's taps, at a phone's
// 9:16 in every language, and at a tall phone's 9:21 and a tablet's 3:4 in the game's own.
struct LessonStep
{
    std::string name;
    // What the player does to reach this step from the one before.
    std::vector<std::string> commands;
    // Time for the step to come in before the picture.
    double settle;
};

struct Shape
{
    std::string name;
    QSize window;
    bool perLanguage;
};

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all{
        {"9x16", {750, 1334}, true}, {"9x21", {750, 1750}, false}, {"3x4", {750, 1000}, false}};
    return all;
}

// The opening battle, step by step, as a new player meets it.

const std::vector<LessonStep>& openingSteps()
{
    const std::string tap = "tap 0.5,0.5";
    static const std::vector<LessonStep> steps{
        {"0", {}, 8},
        {"2", {tap}, 0.8},
        {"3", {tap}, 1},
        {"4",
         {"tap 0.7,0.3", "tap 0.7,0.3", "tap 0.7,0.3", "tap 0.7,0.3", "tap 0.7,0.3", "tap 0.7,0.3",
          "tap 0.7,0.3", "tap 0.7,0.3", "tap 0.7,0.3", "tap 0.7,0.3", "tap 0.7,0.3"},
         2},
        {"6", {tap}, 1},
        {"7", {"hold 0.7,0.5 8"}, 1},
        {"7-skills", {tap}, 0.8},
        {"8",
         {"tap TutorialButton", "wait 0.3", "tap TutorialButton", "wait 0.3", "tap TutorialButton",
          "wait 0.3", "tap TutorialButton", "wait 0.3", "tap TutorialButton"},
         0.8},
        {"9", {"drag TutorialSkill6 0.6,0.4"}, 0.6},
        {"10", {}, 3.6},
        {"11", {tap}, 1.6},
        {"12", {}, 3},
        {"13", {tap}, 0.8},
        {"14", {tap}, 0.8},
        {"15", {tap}, 0.8},
        {"-15", {tap}, 0.8},
        {"16", {tap}, 0.8},
        {"17", {tap}, 0.8},
        {"18", {"tap TutorialNameField", "type \"Ann\"", "tap ConfirmTutorialName"}, 1.5},
        {"-18", {"tap TutorialButton"}, 2.5},
        {"19", {tap}, 0.8},
        {"-21", {tap}, 0.8},
        {"-22", {tap}, 0.8},
        {"20", {tap}, 0.8},
        {"25", {"tap TutorialButton"}, 1},
    };
    return steps;
}

// The chest lesson, on the early save's chests, from its start as stage 11 comes.
const std::vector<LessonStep>& chestSteps()
{
    const std::string button = "tap TutorialButton";
    const std::string tap = "tap 0.5,0.3";
    static const std::vector<LessonStep> steps{
        {"26", {}, 12},        {"27", {button}, 1},        {"28", {button}, 1},
        {"29", {tap}, 0.4},    {"30", {"wait 4", tap}, 1}, {"31", {tap}, 0.8},
        {"32", {button}, 0.8}, {"33", {button}, 1},        {"34", {button}, 1},
    };
    return steps;
}

// The journeys, runes and rank-up lessons, each from the boss that opens it.
const std::vector<LessonStep>& journeySteps()
{
    const std::string button = "tap TutorialButton";
    const std::string tap = "tap 0.5,0.3";
    static const std::vector<LessonStep> steps{
        {"41", {"until tutorialStage == 41 300"}, 1.5},
        {"44", {button}, 1},
        {"45", {button}, 1},
        {"46", {button}, 3},
        {"-46", {button}, 5},
        {"50", {tap}, 1},
        {"55", {tap}, 1},
    };
    return steps;
}

const std::vector<LessonStep>& runeSteps()
{
    const std::string button = "tap TutorialButton";
    static const std::vector<LessonStep> steps{
        {"58", {"until tutorialStage == 58 300"}, 3},
        {"59", {button}, 1.5},
        {"60", {button}, 1.5},
        {"61", {"tap 0.5,0.3"}, 1.5},
        {"62", {"drag InventoryRune0 RuneSlot1"}, 2},
        {"63", {button}, 3},
        {"64", {button}, 3},
        {"65", {button}, 1.5},
        {"66", {button}, 3},
        {"67", {button}, 1.5},
        {"80", {button}, 3},
    };
    return steps;
}

const std::vector<LessonStep>& heroSteps()
{
    const std::string button = "tap TutorialButton";
    static const std::vector<LessonStep> steps{
        {"35", {"until tutorialStage == 35 120"}, 1.5},
        {"36", {button}, 1.5},
        {"37", {button}, 1.5},
        {"37-left", {"drag 0.8,0.45 0.2,0.45"}, 1.5},
        {"39", {"drag 0.2,0.45 0.8,0.45"}, 1.5},
        {"40", {button}, 1.5},
    };
    return steps;
}

const std::vector<LessonStep>& rankUpSteps()
{
    const std::string button = "tap TutorialButton";
    const std::string tap = "tap 0.5,0.3";
    static const std::vector<LessonStep> steps{
        {"81", {"until tutorialStage == 81 300"}, 2},
        {"82", {button}, 1},
        {"83", {tap}, 2.5},
        {"85", {"tap BuyAll"}, 1.5},
        {"86", {button}, 2},
        {"87", {button}, 3},
        {"88", {tap}, 1},
        {"89", {tap}, 1},
        {"90", {button}, 1},
    };
    return steps;
}

// Each step of a lesson at every shape; a step's picture is played from the lesson's start through
// that step. `add` files the picture under its name.
template <class Add>
void addEachStep(const std::string& lesson, std::vector<LessonStep> steps, Add add)
{
    auto shared = std::make_shared<const std::vector<LessonStep>>(std::move(steps));
    for (std::size_t last = 0; last < shared->size(); ++last)
        for (const Shape& shape : shapes())
            add("tutorial-" + lesson + "-" + (*shared)[last].name + "-" + shape.name, shape,
                [shared, last](GalleryStage& s) {
                    for (std::size_t i = 0; i <= last; ++i) {
                        for (const std::string& command : (*shared)[i].commands)
                            s.run(command);
                        s.play((*shared)[i].settle);
                    }
                });
}

// A lesson played from its start on the save given.
void addLessonSteps(Gallery& gallery, const std::string& lesson, const std::string& save, int stage,
                    std::vector<LessonStep> steps)
{
    addEachStep(lesson, std::move(steps), [&](std::string name, const Shape& shape, Gallery::SetUp play) {
        gallery.addLesson(std::move(name), save, stage, shape.window, shape.perLanguage, std::move(play));
    });
}

void addLessonsEntries(Gallery& gallery)
{
    addLessonSteps(gallery, "chests", "early", 25, chestSteps());
    addLessonSteps(gallery, "hero", "pair", 34, heroSteps());
    addLessonSteps(gallery, "journeys", "boss20", 40, journeySteps());
    addLessonSteps(gallery, "runes", "boss30", 55, runeSteps());
    addLessonSteps(gallery, "rankup", "boss40", 80, rankUpSteps());
}

// The opening battle, from a new player's first start.
void addOpeningEntries(Gallery& gallery)
{
    addEachStep("opening", openingSteps(), [&](std::string name, const Shape& shape, Gallery::SetUp play) {
        gallery.addTutorial(std::move(name), shape.window, shape.perLanguage, std::move(play));
    });
}

// The eclipse lesson up to its claim, then from the reward it leads to, which a start after the
// claim opens by itself; the perks lesson; and each of the world-map lessons from its own start.
void addLaterLessons(Gallery& gallery)
{
    const std::string tap = "tap 0.5,0.4";
    const std::string button = "tap TutorialButton";
    addLessonSteps(gallery, "eclipse", "climb", 90,
                   {{"91", {"until tutorialStage == 91 60"}, 1.5},
                    {"96", {tap}, 0.8},
                    {"97", {button}, 1},
                    {"98", {"tap 0.5,0.3"}, 0.8},
                    {"99", {"tap EnterTutorialEclipse"}, 2},
                    {"100", {tap}, 0.8},
                    {"109", {tap}, 0.8},
                    {"claim", {"until \"@eclipse.claim.button\" 400"}, 0.5}});
    addLessonSteps(gallery, "eclipse", "climb", 109,
                   {{"109-reward", {"until \"@tutorial.rewards.title\" 30"}, 0.5},
                    {"-110", {"tap TutorialRewardsClose"}, 1},
                    {"-111", {tap}, 1},
                    {"-112", {"hold TutorialPointer 2.5"}, 3},
                    {"110", {tap}, 1}});
    addLessonSteps(gallery, "perks", "climb", 110,
                   {{"111", {"until tutorialStage == 111 60"}, 1.5},
                    {"112", {tap}, 0.8},
                    {"113", {button}, 1},
                    {"114", {button}, 1},
                    {"114-right", {}, 2},
                    {"115", {"tap 0.5,0.3"}, 1},
                    {"116", {"tap PerkWithMana"}, 1.5},
                    {"130", {"tap 0.5,0.3"}, 1}});
    for (int part = 0; part < tutorial::worldMapLessons; ++part) {
        const int base = tutorial::firstWorldMapLesson + part * tutorial::worldMapLessonStep;
        std::vector<LessonStep> steps{
            {std::to_string(base + 1), {fmt::format("until tutorialStage == {} 60", base + 1)}, 1.5},
            {std::to_string(base + 2), {tap}, 0.8}};
        // The fourth land has one thing more to say.
        if (part == 3) steps.push_back({std::to_string(base + 3), {tap}, 0.8});
        addLessonSteps(gallery, "worldmap", "climb", base, std::move(steps));
    }
}

} // namespace

void addTutorialEntries(Gallery& gallery)
{
    addLaterLessons(gallery);
    addOpeningEntries(gallery);
    addLessonsEntries(gallery);
    // The reward popup with a step to collect and with one collected, and Merlin's last words, each
    // at every shape, on a finished tutorial's save set to their steps once it has come in.
    for (const Shape& shape : shapes()) {
        auto entry = [&gallery, &shape](const std::string& name, std::function<void(GalleryStage&)> steps) {
            gallery.addLesson(name + "-" + shape.name, "", tutorial::finished, shape.window,
                              shape.perLanguage, [steps = std::move(steps)](GalleryStage& s) {
                                  s.play(12.0);
                                  steps(s);
                              });
        };
        auto rewardsAt = [](int stage) {
            return [stage](GalleryStage& s) {
                TutorialManager::setTutorialStage(stage);
                s.play(0.2);
                s.run("tap TutorialProgressIcon");
                s.play(0.6);
            };
        };
        entry("tutorial-rewards", rewardsAt(25));
        entry("tutorial-rewards-paid", [paid = rewardsAt(34)](GalleryStage& s) {
            paid(s);
            s.run("tap TutorialReward0");
            s.play(1.0);
        });
        for (int step : {TutorialStep::FinalHintFirst, TutorialStep::FinalHintLast})
            entry("tutorial-" + std::to_string(step), [step](GalleryStage& s) {
                TutorialManager::setTutorialStage(tutorial::finalHint);
                InGameTutorial::StartFinalBattleHint();
                s.play(1.5);
                if (step == TutorialStep::FinalHintLast) {
                    s.run("tap 0.5,0.4");
                    s.play(0.8);
                }
            });
    }
}
