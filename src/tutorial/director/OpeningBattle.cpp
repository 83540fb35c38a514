// The opening battle: a new player's first minutes. Six heroes at their height face a skeleton, a
// mage and Mordred on stage 999, in a fight that cannot be lost; Merlin teaches the tap, the hold
// and the skills, and Mordred, left alone, gathers his power to leave. The scene fades then, and
// the real game begins on stage 1 (OpeningStageOne.cpp). The taps of every step, those of stage 1
// too, come in here.

#include "OpeningBattle.h"
#include "InGameTutorial.h"

#include "AnalyticsManager.h"
#include "Animator.h"
#include "Display.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Hero.h"
#include "InitialConsentPopup.h"
#include "Input.h"
#include "Loop.h"
#include "Main.h"
#include "Merlin.h"
#include "MiniExplanationPopup.h"
#include "Node.h"
#include "PopupScript.h"
#include "Random.h"
#include "Routine.h"
#include "TutorialLayout.h"
#include "TutorialSteps.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <array>

namespace {

// Taps at stage 3 before the scripted blow; the next one is it.
constexpr int tapsBeforeBlow = 10;
constexpr double holdBoltEvery = 0.15;
constexpr double blowPause = 1.2;
constexpr double castLasts = 3;
constexpr double fadeAfter = 1.25;
constexpr double dragShare = 0.1;
constexpr double mordredKeeps = 0.15;
// How long Mordred takes to step into sight as he speaks.
constexpr double stepInSeconds = 0.4;
constexpr int skillButtons = 6;
// Where the map's second land stands in view, from the top, at its step: lower than the middle, so
// that the land beyond it stands whole below the title, its building's lock with it, rather than
// poking out between the top panel and the title. A short screen, where the map is compact, keeps
// the middle.
constexpr double secondLandShownAt = 0.69;
// The opening party, at tier 2 and rank 5.
constexpr std::array<const char*, 6> openingParty{"Merlin", "Arthur", "Balrog", "Circe", "Drogo", "Elaine"};
constexpr int openingTier = 2;
constexpr int openingRank = 5;

using lesson::setStage;
using lesson::stage;
using opening::figureOf;
using opening::heroNamed;
using opening::partId;
using opening::step;

Enemy* firstEnemy(bool bossesToo)
{
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->Health() > 0 && (bossesToo || !enemy->isBoss)) return enemy;
    return nullptr;
}

// Where a foe stands to be seen whole, `shown` (in the layer's pixels) all in `room`: at his place,
// or as far in as it takes.
QPointF placeInSight(Enemy& enemy, QQuickItem* layer, const QRectF& shown, const QRectF& room)
{
    QQuickItem* figure = enemy.root();
    const QPointF place = enemy.worldPosition();
    if (!figure || !figure->parentItem() || !layer) return place;
    QPointF shift;
    if (shown.right() > room.right())
        shift.setX(std::max(room.right() - shown.right(), room.left() - shown.left()));
    if (shown.top() < room.top())
        shift.setY(std::min(room.top() - shown.top(), room.bottom() - shown.bottom()));
    if (shift.isNull()) return place;
    // From the screen's pixels to the field's, then to world units, whose y runs up.
    QQuickItem* field = figure->parentItem();
    const QPointF moved = field->mapFromItem(layer, shift) - field->mapFromItem(layer, QPointF());
    return place + QPointF(moved.x(), -moved.y()) / Unit::pixelsPerUnit();
}

// Glides the figure from where it stands to `to`, easing in and out.
engine::Routine stepTo(QPointer<Enemy> enemy, QPointF to)
{
    const QPointF from = enemy->worldPosition();
    for (double done = 0; done < 1;) {
        co_await engine::NextFrame{};
        if (!enemy) co_return;
        done = std::min(1.0, done + engine::Loop::instance().deltaTime() / stepInSeconds);
        enemy->placeAt(from + (to - from) * (done * done * (3 - 2 * done)));
    }
}

} // namespace

void opening::step(const char* action)
{
    AnalyticsManager::SendTutorialEvent(action, partId);
}

QQuickItem* opening::figureOf(Unit* unit)
{
    if (!unit) return nullptr;
    if (auto* enemy = qobject_cast<Enemy*>(unit)) return enemy->root();
    return unit->node();
}

QStringList opening::arthurShown()
{
    return {QStringLiteral("Arthur"), QStringLiteral("ArthurHealthBar")};
}

QStringList opening::arthurSpeaking()
{
    return arthurShown() << QStringLiteral("ActiveSkills") << QStringLiteral("TapBonusBar")
                         << QStringLiteral("StageNumber") << QStringLiteral("WaveMarkers")
                         << QStringLiteral("NextStage") << arthursWords();
}

QStringList opening::arthursWords()
{
    return {QStringLiteral("TutorialSpeechBubble"), QStringLiteral("TutorialSpeakerBanner"),
            QStringLiteral("BubbleArrowUp"), QStringLiteral("BubbleArrowDown")};
}

Hero* opening::heroNamed(const char* name)
{
    for (const auto& unit : Unit::playerHeroes)
        if (auto* hero = qobject_cast<Hero*>(unit.data()); hero && hero->name() == name) return hero;
    return nullptr;
}

void InGameTutorial::MakeOpeningParty()
{
    // Nothing of an earlier field stays in the list.
    std::erase_if(Unit::playerHeroes, [](const QPointer<Unit>& u) { return u.isNull(); });
    for (const char* name : openingParty)
        if (Hero* hero = Main::MakeHero(name, openingTier, openingRank, {}))
            Unit::playerHeroes.emplace_back(hero);
}

// --- set-up --------------------------------------------------------------------------------

void InGameTutorial::setUpOpening()
{
    navigationBar->setVisible(false);
    if (skillsPanel) skillsPanel->setVisible(false);
    setMainScreenShown(false);
    skillRow->setVisible(false);
    DisableUI();
    // A player who never answered the terms is asked first; Merlin waits until they are accepted.
    if (!InitialConsentPopup::accepted() && popupScript) {
        showTermsPopup = true;
        HideHint();
        HideMerlin();
        popupScript->ShowInitialConsentPopup();
        if (QQuickItem* consent = findInScene(QStringLiteral("InitialConsentPopup")))
            consent->setEnabled(true);
    }
    initialTutorial = true;
    AnalyticsManager::SendTutorialEvent("started", partId);
    if (showTermsPopup) return;
    ShowMerlin(true, 2);
    ShowHint(0);
}

void InGameTutorial::OnClickAcceptTerms()
{
    // Only the opening battle waits for the answer; a consent asked later leaves the lesson alone.
    if (!Instance || !Instance->showTermsPopup) return;
    InGameTutorial& t = *Instance;
    t.showTermsPopup = false;
    t.DisableUI();
    t.ShowMerlin(true, 2);
    t.ShowHint(0);
}

void InGameTutorial::keepTermsClear()
{
    if (hintPopup->node()->isVisible() || merlinShown_) {
        HideHint();
        HideMerlin();
    }
}

// The guide and his first words come with the director's set-up, which may run after this.
void InGameTutorial::CreateEnemies()
{
    if (GameLoop* loop = GameLoop::instance()) loop->CreateOpeningWave();
}

// --- taps ----------------------------------------------------------------------------------

void InGameTutorial::openingTap()
{
    switch (stage()) {
    case 0:
        setStage(2);
        ShowHint(1);
        step("Step_01_no_pressure");
        break;
    case 1:
        setStage(2);
        ShowHint(2);
        step("Step_02_tap_for_damage");
        break;
    case 2:
        startTapping();
        break;
    case 3:
        tapAtThree();
        break;
    case 4:
    case 5:
        startHolding();
        break;
    case 7:
        if (numberOfTaps == 0)
            showSkillRow();
        else if (touchOn(skillButton(skillPressable_)))
            OnSkillButton(skillPressable_);
        break;
    case 8:
        if (const engine::Touch* touch = engine::Input::instance().began()) drag_.press(*touch);
        HideHint();
        HideMerlin();
        darkBackground->setVisible(true);
        break;
    case 10:
        mordredFades();
        break;
    case 12:
        setStage(13);
        ShowHint(13);
        KeepGuideOff(opening::arthurSpeaking());
        break;
    case 13:
        setStage(14);
        Highlight(nullptr);
        ShowMerlin(true, 0);
        step("Step_11_arthurs_first_cue");
        ShowHint(14);
        // The words are of the stages, which the strip at the top counts.
        KeepSpeechOff(
            {QStringLiteral("StageNumber"), QStringLiteral("WaveMarkers"), QStringLiteral("NextStage")});
        KeepGuideOff(opening::arthurShown());
        break;
    case 14:
        setStage(15);
        ShowHint(15);
        KeepGuideOff(opening::arthurShown());
        break;
    case 15:
        setStage(-15);
        ShowHint(-15);
        KeepGuideOff(opening::arthurSpeaking());
        Highlight(figureOf(heroNamed("Arthur")));
        darkBackground->setVisible(false);
        break;
    case -15:
        Highlight(nullptr);
        darkBackground->setVisible(true);
        setStage(16);
        ShowHint(16);
        KeepGuideOff(opening::arthurShown());
        break;
    case 16:
        setStage(17);
        engine::Node::setActive(namePopup, true);
        HideHint();
        HideMerlin();
        break;
    case -18:
        setStage(19);
        ShowHint(20);
        scrollMapTo(findInScene(QStringLiteral("MapArea2")),
                    worldMap->property("compact").toBool() ? 0.5 : secondLandShownAt);
        ShowMerlin(false, 0);
        HighlightInLight(findInScene(QStringLiteral("MapArea2")));
        break;
    case 19:
        setStage(-21);
        ShowHint(21);
        ShowMerlin(true, 0);
        HighlightInLight(findInScene(QStringLiteral("Building1")));
        break;
    case -21:
        setStage(-22);
        ShowHint(-21);
        break;
    case -22:
        setStage(20);
        Highlight(nullptr);
        HideHint();
        HideMerlin();
        PointAt(findInScene(QStringLiteral("CloseWorldMap")));
        break;
    default:
        break;
    }
}

bool InGameTutorial::touchOn(QQuickItem* item) const
{
    // The finger that went down, not one already holding the field.
    const engine::Touch* touch = engine::Input::instance().began();
    if (!item || !touch) return false;
    // Touches are in design pixels of the screen, which the overlay fills.
    const QPointF at = darkBackground->mapToItem(item, touch->position);
    return item->contains(at);
}

double InGameTutorial::touchHeightShare(QPointF at) const
{
    // Touches are in design pixels from the top, as the overlay that fills the screen; the share
    // counts from the bottom.
    const double height = darkBackground->height();
    return height > 0 ? 1 - at.y() / height : 0;
}

void InGameTutorial::startTapping()
{
    setStage(3);
    // The hint of this step is only its touch delay: the field speaks for itself.
    ShowHint(3);
    HideHint();
    HideMerlin();
    numberOfTaps = 0;
    StartIdleWatches(tapHint, figureOf(firstEnemy(false)));
}

void InGameTutorial::tapAtThree()
{
    click = click2 = true;
    tapHint->setVisible(false);
    pointer->setVisible(false);
    Merlin* merlin = Merlin::instance();
    Enemy* target = firstEnemy(false);
    // The bolt goes where the new tap is, not where another finger holds.
    const engine::Touch* touch = engine::Input::instance().began();
    if (merlin && target)
        merlin->fireProjectile(merlin->touchToWorld(touch ? touch->position : QPointF()), false);
    if (++numberOfTaps <= tapsBeforeBlow) return;
    StopIdleWatches();
    ignoreTaps = true;
    ActionAfterDelay(blowPause, [this] {
        ignoreTaps = false;
        ShowMerlin(true, 2);
        ShowHint(4);
        step("Step_03_golem_dies");
    });
    if (merlin && target) merlin->dealCritDamage(target);
    setStage(4);
}

void InGameTutorial::startHolding()
{
    setStage(6);
    ShowHint(6);
    HideHint();
    HideMerlin();
    StartIdleWatches(holdHint, figureOf(firstEnemy(false)));
    step("Step_04_tap_and_hold_for_damage");
}

void InGameTutorial::holdStep()
{
    if (stage() != 6) return;
    // Only Mordred stands, whom nothing fells: the step has done what it shows, and goes on.
    if (!firstEnemy(false)) return GoToStage(7);
    if (engine::Input::instance().touchCount() == 0) return;
    click = click2 = true;
    holdHint->setVisible(false);
    pointer->setVisible(false);
    holdBoltIn_ -= engine::Loop::instance().deltaTime();
    if (holdBoltIn_ > 0) return;
    holdBoltIn_ = holdBoltEvery;
    Merlin* merlin = Merlin::instance();
    Enemy* target = firstEnemy(false);
    if (!merlin || !target) return;
    // The bolt rises beside the target, wherever the finger rests.
    merlin->fireProjectile(target->worldPosition() + QPointF(-2, 0), false);
}

void InGameTutorial::GoToStage(int next)
{
    if (!Instance || next != 7 || stage() != 6) return;
    InGameTutorial& t = *Instance;
    setStage(7);
    t.StopIdleWatches();
    t.ShowMerlin(true, 2);
    t.ShowHint(7);
    t.numberOfTaps = 0;
}

// --- the skills ----------------------------------------------------------------------------

void InGameTutorial::showSkillRow()
{
    step("Step_05_another_enemy_dies");
    skillRow->setVisible(true);
    step("Step_06_skill_icons_shown");
    StopIdleWatches();
    HideHint();
    HideMerlin();
    darkBackground->setVisible(true);
    GameLoop::setGameStateProperty(GameLoop::GameState::pause);
    setSkillPressable(0);
    numberOfTaps = 1;
}

QQuickItem* InGameTutorial::skillButton(int index) const
{
    return findInScene(QStringLiteral("TutorialSkill%1").arg(index + 1));
}

void InGameTutorial::setSkillPressable(int index)
{
    skillPressable_ = index;
    Q_EMIT skillRowChanged();
    if (index < 0) {
        PointAt(nullptr);
        return;
    }
    PointAt(skillButton(index));
}

void InGameTutorial::OnSkillButton(int index)
{
    if (stage() != 7 || index != skillPressable_ || numberOfTaps < 1 || numberOfTaps > skillButtons) return;
    const int c = numberOfTaps;
    if (c <= skillButtons - 2) {
        setSkillPressable(c);
        numberOfTaps = c + 1;
        return;
    }
    // The fifth press: the last button stays lit, to be dragged onto the field.
    setSkillPressable(c);
    numberOfTaps = c + 1;
    step("Step_07_all_skills_tapped");
    dragging_ = true;
    Q_EMIT skillRowChanged();
    overlayButton->setVisible(false);
    ShowMerlin(true, 2);
    ShowHint(8, false);
    setStage(8);
    drag_.reset();
    step("Step_08_drag_and_drop_explained");
}

void InGameTutorial::routeHeldAndReleased()
{
    holdStep();
    heroSwipe();
    skillsTouched();
    runeDragged();
    if (stage() != 8) return;
    // The drag's own finger ends it, whatever another finger does meanwhile.
    const auto stroke = drag_.lift();
    if (!stroke) return;
    // Where the drag began and ended, as shares of the screen's height from the bottom.
    const double touchStartPoition = touchHeightShare(stroke->from);
    const double touchEndPoition = touchHeightShare(stroke->to);
    if (touchEndPoition - touchStartPoition > dragShare) castEverything();
}

void InGameTutorial::castEverything()
{
    setStage(9);
    darkBackground->setVisible(false);
    // The whole party spends its might at once: every hero falls back to his first tier.
    for (const auto& unit : Unit::playerHeroes) {
        auto* hero = qobject_cast<Hero*>(unit.data());
        if (!hero) continue;
        hero->tierLevel = 0;
        if (hero->type == Hero::merlinType || !hero->animator) continue;
        hero->animator->play(engine::Random::game().range(0, 2) == 0 ? "Active Skill 1" : "Active Skill 2");
    }
    dragging_ = false;
    setSkillPressable(-1);
    skillRow->setVisible(false);
    GameLoop::setGameStateProperty(GameLoop::GameState::fight);
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->isBoss) enemy->setHealth(enemy->MaxHealth() * mordredKeeps);
    ActionAfterDelay(castLasts, [this] { mordredAlone(); });
}

void InGameTutorial::mordredAlone()
{
    const auto field = Enemy::enemies;
    for (const auto& enemy : field)
        if (enemy && !enemy->isBoss) enemy->kill(false);
    step("Step_09_drag_and_drop_executed");
    GameLoop::setGameStateProperty(GameLoop::GameState::pause);
    ShowHint(10);
    darkBackground->setVisible(true);
    Enemy* mordred = firstEnemy(true);
    if (QQuickItem* figure = figureOf(mordred)) {
        // Left alone, he steps in to speak, whole with his ring: his cape past the right edge on a
        // phone, the ring across the stage strip (the wave's health in it) on a squat or wide
        // screen. Until now his place has kept him clear of the skeleton the first taps are for.
        QQuickItem* layer = highlight->parentItem();
        QRectF room = tutorialLayout::frameRoom(layer->size(), engine::Display::instance().safeArea());
        if (QQuickItem* strip = findInScene(QStringLiteral("StageStrip"), true))
            room.setTop(std::max(room.top(), boundsIn(strip, layer).bottom() + tutorialLayout::frameEdge));
        const double reach = highlight->property("reach").toDouble();
        // The ring takes him as the director's ring does (placeHighlight).
        const QRectF ring = fighterBounds(figure, layer).adjusted(-reach, -reach, reach, reach);
        const QPointF to = placeInSight(*mordred, layer, ring, room);
        mordred->pos = to;
        start(stepTo(mordred, to), "MordredStepsIn");
    }
    Highlight(figureOf(mordred));
    setStage(10);
}

void InGameTutorial::mordredFades()
{
    GameLoop::setGameStateProperty(GameLoop::GameState::fight);
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->isBoss && enemy->animator) {
            // Mordred gathers his dark power to leave; a figure without a passive stance casts.
            enemy->animator->setBool("attack", false);
            enemy->animator->play(enemy->animator->hasState("Passive") ? "Passive" : "Cast");
        }
    darkBackground->setVisible(false);
    Highlight(nullptr);
    setStage(11);
    HideHint();
    HideMerlin();
    ActionAfterDelay(fadeAfter, [this] {
        // The field stands still as the scene fades out.
        auto freeze = [](Unit* unit) {
            if (unit && unit->animator) unit->animator->setEnabled(false);
        };
        for (const auto& hero : Unit::playerHeroes)
            freeze(hero.data());
        for (const auto& enemy : Enemy::enemies)
            freeze(enemy.data());
        fadeDirection_ = 1;
        fade->setVisible(true);
    });
}
