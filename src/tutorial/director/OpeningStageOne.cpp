// The opening battle's second half: the camera's fade from stage 999 to stage 1, where Merlin and
// Arthur stand alone; Arthur is introduced, the player gives a name and is shown the world map, and
// closing it ends the part, with the first reward due. Its taps come in through openingTap
// (OpeningBattle.cpp), which leads each stage to its step.

#include "InGameTutorial.h"
#include "OpeningBattle.h"

#include "Analytics.h"
#include "AnalyticsManager.h"
#include "BattleEffects.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "GameServices.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "HeroesSelectionScript.h"
#include "Loop.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "PopupScript.h"
#include "Skill.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "TutorialSteps.h"

#include <nlohmann/json.hpp>

#include <QtCore/QPointer>

#include <algorithm>
#include <string>

namespace {

// The camera's fade, each way.
constexpr double fadeSeconds = 0.8;
constexpr double mapStepDelay = 1;
constexpr int startingGold = 120;

using lesson::setStage;
using lesson::stage;
using opening::figureOf;
using opening::heroNamed;
using opening::partId;
using opening::step;

} // namespace

// --- the camera's fade ---------------------------------------------------------------------

void InGameTutorial::fadeStep()
{
    if (fadeDirection_ == 0) return;
    fadeLevel_ = std::clamp(fadeLevel_ + fadeDirection_ * engine::Loop::instance().deltaTime() / fadeSeconds,
                            0.0, 1.0);
    fade->setOpacity(fadeLevel_);
    if (fadeDirection_ > 0 && fadeLevel_ >= 1) {
        fadeDirection_ = -1;
        BlurReady();
    } else if (fadeDirection_ < 0 && fadeLevel_ <= 0) {
        fadeDirection_ = 0;
        fade->setVisible(false);
        BlurDone();
    }
}

void InGameTutorial::BlurReady()
{
    if (stage() != 11) return;
    Globals::setStage(1);
    Globals::wave = 1;
    const auto enemies = Enemy::enemies;
    for (const auto& enemy : enemies)
        if (enemy) engine::Loop::instance().destroyLater(enemy->root());
    Enemy::enemies.clear();
    for (const auto& unit : Unit::playerHeroes)
        if (unit && unit->node()) engine::Loop::instance().destroyLater(unit->node());
    Unit::playerHeroes.clear();
    // The spells cast at Mordred (Merlin's orbs among them) leave with the party that cast them.
    BattleEffects::clearField(GameLoop::battlefield());
    // The opening's borrowed party leaves the roster with the field.
    Globals::heroesByType.clear();
    HeroesSelectionScript::heroSelectionSlots = {0, -1, -1, -1, -1, -1};
    GameLoop::waveMaxValue = 0;
    GameLoop::enemiesInPosition = false;
    GameLoop::enemiesVisible = false;
    if (Hero* merlin = Main::MakeHero(Hero::merlinType, 0, 1, {})) {
        Unit::playerHeroes.emplace_back(merlin);
        if (Skill3* skill = merlin->activeSkill(); skill && skill->level == Skill::notLearned)
            skill->levelUp(true, false);
    }
    NetworkHelper::GetEnemyStageLoot(false);
    Globals::UpdateEncounteredEnemies(1);
    Globals::setGold(startingGold);
    // Arthur, whom every account has, joins for nothing; the ping that goes first may fail. He
    // joins all the same when the purchase fails or its answer lacks him: the account holds him,
    // as the record of its download says.
    NetworkHelper::Ping();
    auto joinArthur = [self = QPointer<InGameTutorial>(this)](const nlohmann::ordered_json* record) {
        // An answer that comes once the game scene is gone has no field to stand on.
        if (!self || heroNamed("Arthur")) return;
        if (!record) {
            auto owned = std::ranges::find_if(Globals::heroes, [](const nlohmann::ordered_json& r) {
                return r.value("Type", std::string()) == "Arthur";
            });
            if (owned != Globals::heroes.end()) record = &*owned;
        }
        Hero* arthur = record ? Hero::ParseHero(*record, GameLoop::battlefield())
                              : Main::MakeHero(Hero::arthurType, 0, 1, {});
        if (!arthur) return;
        // Bought on the map, he waits out of the fight until the opening is over.
        arthur->active = !self->initialTutorial;
        Unit::playerHeroes.emplace_back(arthur);
    };
    NetworkHelper::HeroBuy(
        "Arthur",
        [joinArthur](const platform::ServiceAnswer& answer) {
            auto found = answer.scriptData.find("Hero");
            joinArthur(found != answer.scriptData.end() && found->is_object() ? &*found : nullptr);
        },
        [joinArthur](const std::string&) { joinArthur(nullptr); });
    setMainScreenShown(false);
    navigationBar->setVisible(true);
    if (skillsPanel) skillsPanel->setVisible(true);
    skillRow->setVisible(false);
}

void InGameTutorial::BlurDone()
{
    if (stage() != 11) return;
    ShowMerlin(false, 0, false, true);
    ShowHint(12);
    KeepGuideOff(opening::arthurSpeaking());
    Highlight(figureOf(heroNamed("Arthur")));
    setStage(12);
    darkBackground->setVisible(false);
    // The progress icon shows from here on (TutorialNotification).
    ActionAfterDelay(1, nullptr);
    step("Step_10_mordred_scene_fades_out");
}

// --- name and map --------------------------------------------------------------------------

void InGameTutorial::ApplyName(const std::string& name)
{
    if (!Instance || stage() != 17) return;
    InGameTutorial& t = *Instance;
    setPlayerName(name);
    engine::Node::setActive(t.namePopup, false);
    setStage(18);
    t.ShowHint(18);
    t.KeepGuideOff(opening::arthurShown());
    step("Step_12_player_selects_a_name");
    t.ShowMerlin(true, 0);
    t.ActionAfterDelay(mapStepDelay, [&t] {
        t.worldMapButton->setVisible(true);
        t.PointAt(t.worldMapButton);
        step("Step_13_merlin_wrap_up_with_world_map");
    });
}

void InGameTutorial::OpenWorldMap()
{
    if (stage() != 18 || !worldMapButton->isVisible()) return;
    HideHint();
    HideMerlin();
    PointAt(nullptr);
    worldMapButton->setVisible(false);
    if (PopupScript* popups = PopupScript::instance()) popups->ShowWorldMap();
    step("Step_14_world_map_pressed");
    ignoreTaps = true;
    ActionAfterDelay(mapStepDelay, [this] {
        ignoreTaps = false;
        ShowHint(19);
        ShowMerlin(true, 0);
        darkBackground->setVisible(false);
        QQuickItem* home = findInScene(QStringLiteral("MapArea1"));
        scrollMapTo(home);
        Highlight(home);
        ActionAfterDelay(mapStepDelay, [] { setStage(-18); });
    });
}

void InGameTutorial::closeWorldMap()
{
    PointAt(nullptr);
    if (PopupScript* popups = PopupScript::instance()) popups->CloseWorldMap();
    EnableUI();
    HideHint();
    HideMerlin();
    ShowStageCompleteBanner();
    setStage(tutorial::chestsLesson);
    setMainScreenShown(true);
    initialTutorial = false;
    AnalyticsManager::SendTutorialEvent("ended", partId);
    if (Hero* arthur = heroNamed("Arthur")) arthur->active = true;
    Globals::setMaxPlayerPower(0);
    // The standard app event of a finished tutorial, kept in the local analytics file.
    if (platform::Analytics* analytics = GameServices::analytics())
        analytics->logAppEvent("fb_mobile_tutorial_completion", nlohmann::ordered_json::object());
}

void InGameTutorial::openingButton()
{
    switch (stage()) {
    case 18:
        OpenWorldMap();
        break;
    case 20:
        closeWorldMap();
        break;
    default:
        break;
    }
}

// The answer is kept, and Merlin says what he makes of it; the opening battle stops there.
void InGameTutorial::SelectTierLevel(TutorialTier tier)
{
    if (!Instance) return;
    InGameTutorial& t = *Instance;
    TutorialManager::setTutorialTier(tier);
    engine::Node::setActive(t.selectTutorialTierPopup, false);
    switch (tier) {
    case TutorialTier::None:
        t.ShowHint(23);
        step("Step_15a_merlin_final_cue_bring_it_on");
        break;
    case TutorialTier::Partial:
        t.ShowHint(24);
        step("Step_15b_merlin_final_cue_let_me_try");
        break;
    case TutorialTier::Full:
        t.ShowHint(25);
        step("Step_15c_merlin_final_cue_uhh_no");
        break;
    }
    setStage(TutorialStep::TierChosen);
}

void InGameTutorial::setMainScreenShown(bool shown)
{
    for (const QVariant& part : mainScreenUI)
        if (auto* item = qvariant_cast<QQuickItem*>(part)) item->setVisible(shown);
}
