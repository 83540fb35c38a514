#include "ActiveSkillsHandler.h"

#include "Animator.h"
#include "Input.h"
#include "Loop.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "Localizer.h"
#include "Main.h"
#include "Merlin.h"
#include "NetworkHelper.h"
#include "ObjectTemplate.h"
#include "PopupScript.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "Vocabulary.h"

#include <QtCore/QLineF>
#include <QtGui/QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

constexpr int lastScriptedCastStage = 10;
constexpr int notLearnedDragStage = 8;
// The opening's skill lesson casts its own spells from the release on; a release at any other
// step, a later lesson's in-between one included, casts as in play.
constexpr int lastLessonReleaseStage = 8;
constexpr int merlinSlot = 0;

using engine::label;

QString skillLabel(const Hero& hero, const Skill& skill)
{
    return engine::Localizer::instance().tr(
        QString::fromStdString("heroes." + hero.name() + "." + skill.skillName).toLower());
}

void toast(const QString& title, const QString& text)
{
    if (PopupScript* popups = PopupScript::instance()) popups->ShowInfoPopup(title, text);
}

} // namespace

ActiveSkillsHandler::ActiveSkillsHandler(QObject* parent) : Behaviour(parent)
{
    for (int i = 0; i < slotCount; ++i)
        buttons_.append(QVariantMap{});
}

ActiveSkillsHandler::~ActiveSkillsHandler() = default;

void ActiveSkillsHandler::onCreate()
{
    Instance = this;
    Skill3::buttonChanged.connect(lifetime(), [this](Skill3*) { refresh(); });
    StateProbe::add(lifetime(), "aiming", [this] { return StateProbe::Value(aiming()); });
    StateProbe::add(lifetime(), "aimedCasts", [this] {
        return StateProbe::Value({{"casts", aimedCasts_}, {"paused", pausedWhileAiming_}});
    });
    StateProbe::add(lifetime(), "paused", [] {
        return StateProbe::Value(GameLoop::GameStateProperty() == GameLoop::GameState::pause);
    });
}

void ActiveSkillsHandler::onDestroy()
{
    if (Instance == this) Instance = nullptr;
    // A fight left paused by an aim cut short would never resume.
    if (selection_) GameLoop::setGameStateProperty(GameLoop::GameState::fight);
}

Hero* ActiveSkillsHandler::heroOfSlot(int slot)
{
    for (Hero* hero : Main::GetAllHeroes())
        if (hero->selectionSlot == slot) return hero;
    return nullptr;
}

void ActiveSkillsHandler::refresh()
{
    QVariantList list;
    list.reserve(slotCount);
    for (int i = 0; i < slotCount; ++i) {
        QVariantMap view;
        Hero* hero = heroOfSlot(i);
        Skill3* skill = hero ? hero->activeSkill() : nullptr;
        view["locked"] = skill == nullptr;
        if (skill) {
            view["icon"] = hero->activeSkillIcon;
            view["usable"] = skill->enabled;
            // A skill not learned stays tappable, so that a tap can say why it does nothing.
            view["clickable"] = skill->enabled || skill->level < 0;
            view["timer"] = QString::fromStdString(skill->timerText());
            view["charges"] = skill->castsRemaining >= 2 ? skill->castsRemaining : 0;
            // The cast circle takes the colour of the hero's rank.
            const rules::Rgba colour = rules::Util::GetColorForStarLvl(hero->starLvl);
            view["circle"] = QColor(colour.r, colour.g, colour.b).name();
        }
        list.append(view);
    }
    if (list == buttons_) return;
    buttons_ = list;
    Q_EMIT buttonsChanged();
}

void ActiveSkillsHandler::onActiveSkillClick(int i)
{
    Hero* hero = heroOfSlot(i);
    if (!hero) {
        const QString text =
            label("skills.locked.recruit")
                .replace("{0}", QString::fromLatin1(rules::Util::GetHeroName(2 * i - 1).data()))
                .replace("{1}", QString::fromLatin1(rules::Util::GetHeroName(2 * i).data()));
        toast(label("skills.locked.title"), text);
        return;
    }
    Skill3* skill = hero->activeSkill();
    if (skill->level == Skill::notLearned) {
        toast(label("skills.locked.title"),
              label("skills.locked.upgrade").replace("{0}", skillLabel(*hero, *skill)));
        return;
    }
    // A tap that reached a button greyed a moment ago finds no charge; it casts nothing. Nor does
    // a hero on his way out: the service benched him as it took his swap, and refuses his casts.
    if (!skill->usable() || hero->swapAsked()) return;
    skill->castsRemaining -= 1;
    const int stage = TutorialManager::tutorialStage();
    if (stage >= 0 && stage <= lastScriptedCastStage) {
        skill->updateActiveSkillButton();
        return;
    }
    skill->cooldown = skill->castsRemaining > 0 ? hero->skillActivationCooldown : hero->ActiveSkillCooldown();
    skill->updateActiveSkillButton();
    NetworkHelper::ActiveSkillCast(hero->name(), nullptr, nullptr);
    if (i == merlinSlot) {
        hero->active_skill(1);
    } else if (hero->animator) {
        hero->animator->play(engine::Random::game().range(0, 2) == 0 ? "Active Skill 1" : "Active Skill 2");
    }
    Globals::Events::OnSkillCast.emit(0);
}

void ActiveSkillsHandler::onPress(int i, engine::Pressable* button)
{
    // A finger on another button while one aims is not a second aim.
    if (selection_ || !button) return;
    pressedSlot_ = i;
    dragged_ = false;
    pressedButton_ = button;
    pressedTouch_ = button->pressTouch();
    // The press is heard before the game's input holds its touch: the point comes from the press.
    pressedAt_ = engine::Input::instance().fromScene(button->pressPoint());
    pressSeen_ = false;
}

void ActiveSkillsHandler::onClick(int i)
{
    if (dragged_) {
        dragged_ = false;
        return;
    }
    // A tap is done with its finger: whatever it did on the way up aims nothing.
    pressedSlot_ = -1;
    onActiveSkillClick(i);
}

QPointF ActiveSkillsHandler::toWorld(QPointF hostPoint) const
{
    if (!field || !field->parentItem()) return {};
    return Merlin::fieldToWorld(field->mapFromItem(field->parentItem(), hostPoint));
}

void ActiveSkillsHandler::onUpdate()
{
    // A hero made, swapped or evolved brings a button of its own. The party is told apart by its
    // members, not its size: a swap leaves the size as it was.
    std::size_t party = Unit::playerHeroes.size();
    for (const auto& unit : Unit::playerHeroes)
        party = party * 31 + reinterpret_cast<std::uintptr_t>(unit.data());
    if (party != partySize_) {
        partySize_ = party;
        refresh();
    }
    if (pressedSlot_ < 0) return;
    // Only the finger that pressed the button aims, step by step, whatever other fingers do on
    // the field: a release in the same frame as its last move still ends the aim.
    const auto& touches = engine::Input::instance().touches();
    auto from = touches.begin();
    // The frame that brings the press may also bring the end of an earlier touch under the same id
    // (a phone gives the next finger the id of the one just lifted; the mouse has one): the press
    // is the finger's last start in it.
    if (!pressSeen_) {
        const auto began = std::find_if(touches.rbegin(), touches.rend(), [this](const engine::Touch& t) {
            return t.id == pressedTouch_ && t.phase == engine::TouchPhase::Began;
        });
        if (began != touches.rend()) from = std::prev(began.base());
    }
    for (auto touch = from; touch != touches.end(); ++touch) {
        if (touch->id != pressedTouch_) continue;
        follow(*touch);
        if (pressedSlot_ < 0) return;
    }
}

void ActiveSkillsHandler::follow(const engine::Touch& touch)
{
    const bool ended =
        touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    if (touch.phase == engine::TouchPhase::Began) {
        // A second start of the finger means its lift went unheard: the press is over.
        if (pressSeen_) {
            if (selection_) OnDragEnd();
            pressedSlot_ = -1;
            return;
        }
        pressSeen_ = true;
    }
    if (!selection_) {
        // A finger's jitter is no drag; only a move past the threshold starts the aim, also once
        // the finger has left the button.
        const bool far = QLineF(pressedAt_, touch.position).length() >= dragThreshold;
        if (far && pressedButton_ && pressedButton_->isVisible()) OnBeginDrag(touch.position);
        if (!selection_) {
            if (ended || far) pressedSlot_ = -1;
            return;
        }
        if (!ended) return;
    } else if (!ended) {
        OnDrag(touch.position);
        return;
    }
    OnDragEnd();
}

void ActiveSkillsHandler::OnBeginDrag(QPointF point)
{
    buttonId_ = pressedSlot_ + 1;
    const int slot = pressedSlot_;
    Hero* hero = heroOfSlot(slot);
    if (!hero || !field) return;
    Skill3* skill = hero->activeSkill();
    const bool clickable = skill->enabled || skill->level < 0;
    if (!clickable) return;
    if (skill->level < 0 && TutorialManager::tutorialStage() != notLearnedDragStage) return;
    dragged_ = true;
    GameLoop::setGameStateProperty(GameLoop::GameState::pause);
    pausedWhileAiming_ = GameLoop::GameStateProperty() == GameLoop::GameState::pause;
    if (selection_) engine::Loop::instance().destroyLater(selection_);
    Merlin* merlin = Merlin::instance();
    if (merlin && merlin->skill(1)) merlin->skill(1)->active = false;
    hero_ = hero;
    QString marker = selectionCircle;
    if (slot == merlinSlot && merlin) {
        marker = merlin->launcherS3;
        merlin->isActiveSkillDragged = true;
    } else if (hero->type == Hero::arthurType) {
        marker = selectionLine;
    }
    auto markerTemplate = ObjectTemplate::find(marker.toStdString());
    if (!markerTemplate) return;
    selection_ = markerTemplate->instantiate(field);
    selection_->setZ(aimedZ);
    selection_->setProperty("unit", Unit::pixelsPerUnit());
    if (slot != merlinSlot) raise(hero->node(), true);
    Q_EMIT aimingChanged();
    OnDrag(point);
}

Hero* ActiveSkillsHandler::aimedHero()
{
    if (hero_ || !selection_) return hero_;
    const int slot = buttonId_ - 1;
    hero_ = heroOfSlot(slot);
    if (!hero_) return nullptr;
    if (slot == merlinSlot) {
        if (auto* merlin = qobject_cast<Merlin*>(hero_.data())) merlin->isActiveSkillDragged = true;
    } else {
        raise(hero_->node(), true);
    }
    return hero_;
}

void ActiveSkillsHandler::OnDrag(QPointF point)
{
    if (!selection_ || !aimedHero()) return;
    const QPointF p = toWorld(point);
    const double ppu = Unit::pixelsPerUnit();
    if (buttonId_ == merlinSlot + 1) {
        selection_->setPosition({p.x() * ppu, -p.y() * ppu});
        hero_->activeSkill()->merlinBoltSource = p;
        return;
    }
    if (hero_->type == Hero::arthurType) {
        const QPointF from = hero_->worldPosition();
        selection_->setPosition({from.x() * ppu, -from.y() * ppu});
        const QPointF d = p - from;
        selection_->setRotation(-std::atan2(d.y(), d.x()) * 180.0 / M_PI);
        gatherTargets(p);
        return;
    }
    const QPointF centre{p.x(), p.y() + circleLift};
    selection_->setPosition({centre.x() * ppu, -centre.y() * ppu});
    gatherTargets(centre);
}

void ActiveSkillsHandler::gatherTargets(QPointF point)
{
    if (!hero_) return;
    std::vector<QPointer<Unit>> inside;
    const bool line = hero_->type == Hero::arthurType;
    const QPointF from = hero_->worldPosition();
    QPointF along = point - from;
    const double length = std::hypot(along.x(), along.y());
    if (length > 0) along /= length;
    for (const auto& enemy : Enemy::enemies) {
        if (!enemy) continue;
        const QPointF e = enemy->worldPosition();
        bool hit = false;
        if (line) {
            const QPointF r = e - from;
            const double t = r.x() * along.x() + r.y() * along.y();
            const double off = std::abs(r.x() * along.y() - r.y() * along.x());
            hit = t >= 0 && t <= lineLength && off <= lineHalfWidth;
        } else {
            hit = std::hypot(e.x() - point.x(), e.y() - point.y()) <= circleRadius;
        }
        if (hit) inside.emplace_back(enemy.data());
        raise(enemy->node(), hit);
    }
    hero_->skillTargets = std::move(inside);
}

void ActiveSkillsHandler::raise(QQuickItem* item, bool above)
{
    if (!item) return;
    auto found = std::ranges::find_if(raised_, [item](const auto& entry) { return entry.first == item; });
    if (above && found == raised_.end()) {
        raised_.emplace_back(item, item->z());
        item->setZ(aimedZ + 1);
    } else if (!above && found != raised_.end()) {
        item->setZ(found->second);
        raised_.erase(found);
    }
}

void ActiveSkillsHandler::OnDragEnd()
{
    // The fight stood still for the whole aim, up to this release.
    pausedWhileAiming_ = pausedWhileAiming_ && GameLoop::GameStateProperty() == GameLoop::GameState::pause;
    ++aimedCasts_;
    GameLoop::setGameStateProperty(GameLoop::GameState::fight);
    // Every fighter lifted above the veil goes back where it was drawn.
    for (auto& [item, z] : raised_)
        if (item) item->setZ(z);
    raised_.clear();
    const int slot = buttonId_ - 1;
    if (Hero* hero = aimedHero())
        std::erase_if(hero->skillTargets, [](const QPointer<Unit>& u) { return u.isNull(); });
    const int stage = TutorialManager::tutorialStage();
    if (stage < 0 || stage > lastLessonReleaseStage) {
        onActiveSkillClick(slot);
        if (Merlin* merlin = Merlin::instance(); merlin && merlin->skill(1)) merlin->skill(1)->active = true;
    }
    hero_ = nullptr;
    if (selection_) engine::Loop::instance().destroyLater(selection_);
    selection_ = nullptr;
    pressedSlot_ = -1;
    Q_EMIT aimingChanged();
}
