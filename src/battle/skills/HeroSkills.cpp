#include "HeroSkills.h"

#include "Animator.h"
#include "Input.h"
#include "Loop.h"
#include "Rig.h"

#include "Config.h"
#include "ConfigParser.h"
#include "GameLoop.h"
#include "Hero.h"
#include "HeroKinds.h"
#include "InGameTutorial.h"
#include "Merlin.h"
#include "NetworkHelper.h"
#include "PrefabReferences.h"
#include "TutorialManager.h"

#include <QtCore/QLineF>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

using ValueTypes = rules::ValueTypes;
constexpr auto percent = ValueTypes::percentVal;

enum HeroType
{
    merlin = 0,
    arthur = 1,
    atlas = 2,
    borgia = 3,
    drogo = 4,
    danzo = 5,
    balrog = 7,
    circe = 8,
};

constexpr int lastSilentButtonStage = 6;
// The swap is taught from this tutorial stage on, and during the eclipse lesson's step.
constexpr int firstSwapStage = 110;
constexpr int swapLessonStage = -111;
constexpr float pressSeconds = 1;
constexpr float raysBaseSpeed = 0.4f;
constexpr float raysRipeningSpeed = 0.6f;
constexpr const char* leavingState = "Teleport_Out";

bool isMerlin(const Hero* hero)
{
    return hero && hero->type == merlin;
}

// Sets the value types a kind shows as percentages; `which` holds "x", "y" or "z".
void percentFor(Skill& skill, std::string_view which)
{
    if (which.find('x') != std::string_view::npos) skill.xValType = percent;
    if (which.find('y') != std::string_view::npos) skill.yValType = percent;
    if (which.find('z') != std::string_view::npos) skill.zValType = percent;
}

std::string_view percentNumbers(int skillNumber, int heroType)
{
    switch (skillNumber) {
    case 2:
        return heroType == merlin ? "y" : (heroType == balrog || heroType == circe) ? "x" : "";
    case 3:
        switch (heroType) {
        case merlin:
            return "x";
        case arthur:
            return "yz";
        case atlas:
        case balrog:
            return "y";
        case circe:
            return "x";
        default:
            return "";
        }
    case 4:
        switch (heroType) {
        case arthur:
        case balrog:
            return "xy";
        case atlas:
        case borgia:
        case drogo:
        case danzo:
        case circe:
            return "x";
        default:
            return "";
        }
    case 5:
        switch (heroType) {
        case arthur:
        case atlas:
        case borgia:
        case danzo:
            return "x";
        case balrog:
            return "xy";
        case circe:
            return "y";
        default:
            return "";
        }
    default:
        return "";
    }
}

// Reads a passive or active kind's row with its percentages, and fills the view for its first
// raise without sending it.
void initLearnable(Skill& skill, int index)
{
    skill.level = Skill::notLearned;
    if (skill.hero) percentFor(skill, percentNumbers(index, skill.hero->type));
}

std::string clockText(float seconds)
{
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

} // namespace

// --- a skill without its hero ----------------------------------------------------------------

std::unique_ptr<Skill> Skill::preview(int heroType, int phase, int index)
{
    // A kind's six rows stand together in the table, in skill order, under "Arthur1." and so on.
    const std::string name(rules::heroName(heroType));
    const std::string prefix = fmt::format("{}{}.", name, phase + 1);
    int seen = 0;
    for (const rules::Row& row : ConfigParser::skills) {
        if (row.empty() || !row[0].starts_with(prefix) || seen++ != index) continue;
        auto skill = std::make_unique<Skill>();
        skill->skillNumber = index;
        skill->reqLvlGold = std::make_unique<Property>(0.0);
        skill->config = row;
        skill->parseConfig();
        percentFor(*skill, percentNumbers(index, heroType));
        std::string lowerName = name;
        std::ranges::transform(lowerName, lowerName.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        skill->previewIcon_ = fmt::format("skills/{}-{}.svg", lowerName, index + 1);
        return skill;
    }
    return nullptr;
}

// --- Skill1 --------------------------------------------------------------------------------

void Skill1::init()
{
    initCommon();
    readRow(0);
    levelUp(true, false);
}

void Skill1::levelUp(bool forFree, bool fake)
{
    Skill::levelUp(forFree, fake);
    if (fake || !hero) return;
    hero->setDamage(x);
    if (hero->getDamage().hasMods()) updateView();
}

void Skill1::updateView()
{
    if (hero) {
        Property& damage = hero->getDamage();
        const double base = damage.getDoubleValOrig();
        currentVal = rules::Util::valToText2(damage.DoubleVal());
        // The stat itself is borrowed for the sum, so that the modifiers apply as they do.
        damage.setDoubleVal(x * xStep);
        newVal = rules::Util::valToText2(damage.DoubleVal());
        damage.setDoubleVal(base);
    }
    sendRow();
}

// --- Skill2 --------------------------------------------------------------------------------

void Skill2::init()
{
    initCommon();
    type = hero ? hero->type : 0;
    readRow(1);
    levelUp(true, false);
    skillNumber = 1;
    active = true;
    if (!hero) return;
    if (!isMerlin(hero)) {
        hero->setMaxHealth(x);
        hero->setHealth(x);
    } else {
        enabled = true;
        merlinScript = qobject_cast<Merlin*>(hero);
    }
}

void Skill2::levelUp(bool forFree, bool fake)
{
    Skill::levelUp(forFree, fake);
    if (fake || !hero) return;
    if (isMerlin(hero)) {
        merlinBoltCount = static_cast<int>(x);
        return;
    }
    hero->setMaxHealth(x);
    if (hero->getMaxHealth().hasMods()) updateView();
}

void Skill2::updateView()
{
    if (hero && !isMerlin(hero)) {
        MaxHealthProperty& maxHealth = hero->getMaxHealth();
        currentVal = rules::Util::valToText2(maxHealth.DoubleVal());
        // The unmodified base times the next step, under the same modifiers; health is untouched.
        double value = x * xStep;
        const double factor =
            maxHealth.getDoubleValOrig() != 0 ? maxHealth.DoubleVal() / maxHealth.getDoubleValOrig() : 1.0;
        value *= factor;
        newVal = rules::Util::valToText2(value);
    }
    sendRow();
}

void Skill2::onDestroy()
{
    if (launcher) engine::Loop::instance().destroyLater(launcher);
    launcher = nullptr;
    Skill::onDestroy();
}

void Skill2::onUpdate()
{
    if (!hero) return;
    // The panel closing under a resting finger (the other hand's tap on its cross) leaves the
    // field behind no press.
    panelFingers_.heed(GameLoop::panelOverField());
    if (merlinScript) {
        merlinScript->burstStep(*this);
        return;
    }
    swapGesture();
}

QRectF Skill2::screenRect() const
{
    auto* rig = hero ? qobject_cast<engine::Rig*>(hero->node()) : nullptr;
    QQuickItem* fieldItem = rig ? rig->parentItem() : nullptr;
    if (!fieldItem || !fieldItem->parentItem()) return {};
    return rig->mapRectToItem(fieldItem->parentItem(), rig->restBounds());
}

// Another state cut in on the way out (a cast, a stun, a blow that makes him reel) before its end
// asked the service: the hero stays and may be pressed again, or he would stand for good as one
// leaving, never sent away nor sent on a journey.
void Skill2::watchLeaving()
{
    if (!leavingShown || !hero->animator || hero->animator->isInState(leavingState)) return;
    leavingShown = false;
    swapping = false;
}

void Skill2::swapGesture()
{
    watchLeaving();
    const bool lookedBefore = std::exchange(looked_, false);
    if (InGameTutorial::rankUpHeroTutorial || InGameTutorial::initialTutorial || swapping || !hero->active)
        return;
    auto& input = engine::Input::instance();
    if (input.touchCount() == 0 && !finger.following()) return;
    if (GameLoop::panelOverField()) return;
    const int stage = TutorialManager::tutorialStage();
    if (stage < firstSwapStage && stage != swapLessonStage) return;
    looked_ = true;

    // The press follows its own finger: a thumb that holds the field meanwhile, or another finger
    // that taps or lifts, neither starts it nor ends it. With none under way, any lift is still the
    // release after which presses wait less.
    const auto lifted = [](const engine::Touch& t) {
        return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
    };
    const bool pressing = finger.following();
    std::optional<engine::Touch> touch = finger.now();
    // A popup that opened over the held finger takes it, and so does a panel; one beside the field
    // leaves him his press.
    const bool taken = touch && (input.overUi(touch->position) || panelHolds(touch->id));
    if (pressing ? !touch || lifted(*touch) || taken : std::ranges::any_of(input.touches(), lifted))
        endSwapPress();
    if (!finger.following()) {
        if (!takeUpPress(lookedBefore)) return;
        touch = finger.now();
        if (!touch || lifted(*touch)) {
            endSwapPress();
            return;
        }
    }
    // A press that wandered off is a drag; it waits for the finger to lift.
    const bool still = QLineF(pressedAt, touch->position).length() < stillRadius;
    if (!still || !screenRect().contains(touch->position)) return;
    const float dt = static_cast<float>(engine::Loop::instance().deltaTime());
    if (swapActivation > 0) {
        swapActivation -= dt;
        return;
    }
    if (countdownToSwap < pressSeconds) {
        countdownToSwap += dt;
        if (!teleportRays) {
            const auto& refs = Config::prefabRefs;
            auto* rig = qobject_cast<engine::Rig*>(hero->node());
            if (refs && refs->heroTeleportRays.obj && rig) {
                teleportRays = refs->heroTeleportRays.obj->instantiate(rig);
                teleportRays->setPosition(rig->restBounds().center());
            }
        } else {
            teleportRays->setProperty("speed", raysBaseSpeed + raysRipeningSpeed * swapActivation);
        }
        return;
    }
    swapping = true;
    if (hero->animator && hero->animator->hasState(leavingState)) {
        hero->animator->play(leavingState);
        leavingShown = true;
    }
    if (teleportRays) engine::Loop::instance().destroyLater(teleportRays);
    teleportRays = nullptr;
}

bool Skill2::takeUpPress(bool lookedBefore)
{
    // A finger already down counts only when the gesture did not see it come: one that slid onto the
    // hero is a drag. One on what is drawn over him (a lesson's words, a button) means that.
    const QRectF figure = screenRect();
    const engine::Input& input = engine::Input::instance();
    const auto covered = [&input](QPointF at) {
        QQuickItem* field = GameLoop::battlefield();
        const InGameTutorial* lesson = InGameTutorial::Instance;
        return input.overUi(at) || (lesson && field && lesson->wordsOver(field->parentItem(), at));
    };
    for (const engine::Touch& t : input.touches()) {
        const bool comes = t.phase == engine::TouchPhase::Began ||
                           (!lookedBefore && (t.phase == engine::TouchPhase::Moved ||
                                              t.phase == engine::TouchPhase::Stationary));
        if (!comes || panelHolds(t.id) || !figure.contains(t.position) || covered(t.position)) continue;
        finger.follow(t.id);
        pressedAt = t.position;
        return true;
    }
    return false;
}

void Skill2::endSwapPress()
{
    finger.reset();
    swapActivation = laterSwapActivation;
    countdownToSwap = 0;
    if (teleportRays) engine::Loop::instance().destroyLater(teleportRays);
    teleportRays = nullptr;
}

// --- Skill3 --------------------------------------------------------------------------------

void Skill3::init()
{
    initCommon();
    level = notLearned;
    cooldownStep = 1;
    type = hero ? hero->type : 0;
    merlinScript = qobject_cast<Merlin*>(hero.data());
    initLearnable(*this, 2);
    readRow(2);
    fillViewFor(0);
    if (hero) hero->setActiveSkillDamage(x);
    skillNumber = 2;
}

void Skill3::levelUp(bool forFree, bool fake)
{
    Skill::levelUp(forFree, fake);
    if (fake) return;
    updateActiveSkillButton();
    if (hero) hero->setActiveSkillDamage(x);
    // Learning the active skill is told at once; other levels ride on the next keep-alive.
    if (!forFree && level == 0) NetworkHelper::Ping();
}

bool Skill3::usable() const
{
    return cooldown <= 0 && level >= 0 && castsRemaining > 0 && !active && hero &&
           (hero->active || isMerlin(hero));
}

void Skill3::updateActiveSkillButton()
{
    const int stage = TutorialManager::tutorialStage();
    if (stage >= 0 && stage <= lastSilentButtonStage) return;
    if (usable()) {
        timerText_.clear();
        enabled = true;
    } else {
        if (cooldown <= 0)
            timerText_.clear();
        else if (enabled && !ticking)
            start(cooldownDecrease(), "cooldownDecrease");
        enabled = false;
    }
    buttonChanged.emit(this);
}

engine::Routine Skill3::cooldownDecrease()
{
    ticking = true;
    for (;;) {
        if (cooldown <= 0) {
            ticking = false;
            const bool recharged = castsRemaining == 0 && hero;
            if (recharged) castsRemaining = hero->skillCasts;
            enabled = true;
            updateActiveSkillButton();
            // The service counts the charges from the reports alone: told now, it has them before
            // the next cast arrives, which it would otherwise refuse.
            if (recharged && !InGameTutorial::initialTutorial) {
                rechargeUnreported = true;
                QPointer<Skill3> self(this);
                NetworkHelper::Ping([self] {
                    if (self) self->rechargeUnreported = false;
                });
            }
            co_return;
        }
        cooldown -= cooldownStep;
        timerText_ = clockText(cooldown);
        buttonChanged.emit(this);
        co_await engine::Seconds{1};
    }
}

void Skill3::onUpdate()
{
    if (active && merlinScript && GameLoop::GameStateProperty() != GameLoop::GameState::pause)
        merlinScript->streamStep(*this);
}

// --- Skill4 to Skill6 ----------------------------------------------------------------------

void Skill4::init()
{
    initCommon();
    initLearnable(*this, 3);
    readRow(3);
    fillViewFor(0);
    skillNumber = 3;
}

void Skill4::levelUp(bool forFree, bool fake)
{
    Skill::levelUp(forFree, fake);
    if (fake || !hero || hero->phase != 0) return;
    if (hero->type != arthur && hero->type != atlas) return;
    if (level == 0 && !defenseMod) {
        // The divisor is read when the entries recompute, so it follows x at every level.
        defenseMod = Property::makeMod([this](float& f, double&) {
            if (x != 0) f = static_cast<float>(f / x);
        });
        guarded = hero->type == arthur
                      ? std::vector<std::string>{"Ranged.Physical", "Ranged.Magic", "Ranged.Mixed"}
                      : std::vector<std::string>{"Melee.Physical", "Melee.Magic", "Melee.Mixed"};
        for (const auto& key : guarded)
            hero->defenseOf(key).addMod(defenseMod);
        return;
    }
    for (const auto& key : guarded)
        hero->defenseOf(key).applyAllMods();
}

void Skill4::removeDefenseMod()
{
    if (!defenseMod || !hero) return;
    for (const auto& key : guarded)
        hero->defenseOf(key).removeMod(defenseMod);
    defenseMod = nullptr;
    guarded.clear();
}

void Skill5::init()
{
    initCommon();
    initLearnable(*this, 4);
    readRow(4);
    fillViewFor(0);
    skillNumber = 4;
}

void Skill6::init()
{
    initCommon();
    initLearnable(*this, 5);
    readRow(5);
    fillViewFor(0);
    skillNumber = 5;
}
