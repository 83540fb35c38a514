/*
 * Shows the selected hero's skills as rows for the interface and buys their levels by tap, by hold
 * or all at once. Skills push their figures through updateSkill, selectHero pulls them through
 * updateSkillsPanel, and both end in show, which rebuilds one entry of rows_ and signals the
 * change. Purchases go through skillLvlUp, which counts them and opens the rank-up view. onUpdate
 * watches the party and the gold each frame and repeats purchases while a button is held, using
 * the pressed flags, finger ids and one delay shared by the rows.
 */
#include "SkillsPanelScript.h"
#include "Letters.h"

#include "ArtProvider.h"
#include "AudioSource.h"
#include "Clocks.h"
#include "Display.h"
#include "Input.h"
#include "VoiceCap.h"

#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "HeroesSelectionScript.h"
#include "Main.h"
#include "Options.h"
#include "PopupScript.h"
#include "Skill.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using rules::lower;

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A row's skill icon, in design pixels, as the row draws it.
constexpr double rowIconSize = 96;

} // namespace

SkillsPanelScript::SkillsPanelScript(QObject* parent) : Behaviour(parent)
{
    // show and onUpdate index rows_ directly, so it must hold rowCount entries from the start.
    for (int i = 0; i < rowCount; ++i)
        rows_.append(QVariantMap{});
}

SkillsPanelScript::~SkillsPanelScript() = default;

namespace {
constexpr float tabVolume = 0.6f;
// Multiplies with tabVolume: a tap sounds at 0.6 * 1.6 = 0.96 of the effects volume, a held or
// maxing level at 0.6.
constexpr float tapVolume = 1.6f;
} // namespace

void SkillsPanelScript::onCreate()
{
    Instance = this;
    // The event tells only of later changes, so the present volume is applied once by hand.
    OnChangeEffectsVolume(Options::effectsVolume());
    Options::onChangeEffectsVolume.connect(lifetime(),
                                           [this](float volume) { OnChangeEffectsVolume(volume); });
}

void SkillsPanelScript::OnChangeEffectsVolume(float volume)
{
    if (audioSource) audioSource->setVolume(volume * tabVolume);
}

void SkillsPanelScript::playLevelUp(float volumeFactor)
{
    if (!audioSource) return;
    audioSource->setSource(levelUpSound);
    audioSource->setVolume(Options::effectsVolume() * tabVolume * volumeFactor);
    audioSource->play();
    // The end is reckoned from the clip's length on the monotonic clock; levelUpPlaying compares
    // against it instead of asking the audio source.
    levelUpEnds_ = engine::Clocks::current().monotonicSeconds() + engine::VoiceCap::clipSeconds(levelUpSound);
}

bool SkillsPanelScript::levelUpPlaying() const
{
    return engine::Clocks::current().monotonicSeconds() < levelUpEnds_;
}

// Clearing the end time lets the next held purchase start the sound at once. The closing phrase
// does not set it, so levelUpPlaying does not count that phrase.
void SkillsPanelScript::stopLevelUp(bool closing)
{
    levelUpEnds_ = 0;
    if (!audioSource) return;
    audioSource->stop();
    if (!closing) return;
    audioSource->setSource(levelUpSound_out);
    audioSource->setVolume(Options::effectsVolume() * tabVolume);
    audioSource->play();
}

void SkillsPanelScript::onDestroy()
{
    // Another panel may have taken Instance over by now, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void SkillsPanelScript::updateSkill(const Row& row)
{
    // A hero's skills push their rows whatever the tab shows; only the selected hero's are drawn.
    if (Instance && Instance->hero_ && Instance->hero_->name() == row.heroName) Instance->show(row);
}

void SkillsPanelScript::DrawIconsAhead()
{
    const Hero* hero = Main::GetHero(HeroesSelectionScript::GetSelectedHeroName());
    if (!hero) return;
    // Rounded up so that the picture is no smaller than the row draws it: at a pixel scale of 1.3,
    // 96 becomes 124.8 and then 125.
    const int pixels = static_cast<int>(std::ceil(rowIconSize * engine::Display::instance().pixelScale()));
    std::vector<std::pair<QString, QSize>> pictures;
    for (const Skill* skill : hero->skills())
        // A skill not learnt yet is greyed, as its row asks for it.
        if (skill)
            pictures.emplace_back(q(skill->icon()) +
                                      (skill->levelInRank() < 0 ? QStringLiteral("?grey=1") : QString()),
                                  QSize(pixels, pixels));
    engine::ArtProvider::drawAhead(std::move(pictures));
}

QString SkillsPanelScript::heroName() const
{
    return hero_ ? q(hero_->name()) : QString();
}

// With no hero found, updateSkillsPanel returns early and the rows keep their last contents.
void SkillsPanelScript::selectHero(const QString& name)
{
    hero_ = Main::GetHero(name.toStdString());
    updateSkillsPanel();
}

// Uses the texts the skills already hold and recomputes none of them, so it is cheap and changes
// no skill.
void SkillsPanelScript::updateSkillsPanel()
{
    if (!hero_) return;
    for (Skill* skill : hero_->skills()) {
        if (!skill) continue;
        show({hero_->name(), skill->skillNumber, skill->levelInRank(),
              rules::Util::valToText2(skill->ReqLvlGold()), skill->currentVal, skill->newVal,
              skill->difference, skill->valueType, skill->desc, skill->skillName, skill->currentUpgradeCount,
              hero_->starLvl, skill->isMaxed});
    }
}

void SkillsPanelScript::show(const Row& row)
{
    if (row.skillNumber < 0 || row.skillNumber >= rowCount) return;
    const Skill* skill = hero_ ? hero_->skill(row.skillNumber) : nullptr;
    // The clamp keeps the index within the six caps whatever rank the row brings.
    const int cap = row.currentUpgradeCount[static_cast<std::size_t>(std::clamp(row.starLvl, 1, 6) - 1)];
    const QString nameKey = q("heroes." + lower(row.heroName) + "." + lower(row.skillName));
    QVariantMap view;
    view["icon"] = skill ? q(skill->icon()) : QString();
    view["nameKey"] = nameKey;
    view["locked"] = row.skillLevel < 0;
    view["maxed"] = row.isMaxed;
    view["price"] = row.isMaxed ? QStringLiteral("maxed") : q(row.reqLvlupGold);
    // Locked is tested before maxed, and both leave the level and value texts empty. An open row
    // at level 3 of 5 shows "3/5" and a fill of 0.6.
    if (row.skillLevel < 0) {
        view["desc"] = nameKey;
        view["level"] = QString();
        view["fill"] = 0.0;
        view["current"] = QString();
        view["next"] = QString();
    } else if (row.isMaxed) {
        view["desc"] = QStringLiteral("heroes.max_skills_to_rankup");
        view["level"] = QString();
        view["fill"] = 1.0;
        view["current"] = QString();
        view["next"] = QString();
    } else {
        view["desc"] = q(row.desc);
        view["level"] = QStringLiteral("%1/%2").arg(row.skillLevel).arg(cap);
        view["fill"] = cap > 0 ? static_cast<double>(row.skillLevel) / cap : 0.0;
        view["current"] = q(row.currentVal);
        view["next"] = q(row.newVal);
    }
    // Taken from the skill and the gold balance at this moment, not from the row; onUpdate
    // corrects it when the balance moves.
    view["affordable"] = !row.isMaxed && affordable(row.skillNumber);
    rows_[row.skillNumber] = view;
    Q_EMIT rowsChanged();
}

bool SkillsPanelScript::affordable(int i) const
{
    const Skill* skill = hero_ ? hero_->skill(i) : nullptr;
    // Strictly more than the price, as the buttons have always asked.
    return skill && !skill->isMaxed && Globals::gold() > skill->ReqLvlGold();
}

bool SkillsPanelScript::anyAffordable() const
{
    for (int i = 0; i < rowCount; ++i)
        if (affordable(i)) return true;
    return false;
}

void SkillsPanelScript::skillLvlUp(int i)
{
    Skill* skill = hero_ ? hero_->skill(i) : nullptr;
    if (!skill) return;
    const bool couldRankUp = hero_->canRankUp;
    // levelUp returns nothing and leaves the level alone when the gold is short, so comparing
    // levels is how a purchase is recognised. The rank-up flag is also read beforehand, so that
    // the view opens only on the level that sets it.
    const int before = skill->level;
    skill->levelUp(false, false);
    if (skill->level != before) {
        auto& session = Globals::userProperties().sessionUserProperties;
        ++session.total_skill_upgrades_in_session;
        session.player_total_upgrades_skills += 1;
        session.player_current_upgrades_skills += 1;
        HeroesSelectionScript::IncSkillProgressBar();
        // The level that finishes the rank opens the hero's rank-up.
        if (!couldRankUp && hero_->canRankUp && HeroesSelectionScript::Instance &&
            HeroesSelectionScript::GetSelectedHero() == hero_)
            HeroesSelectionScript::Instance->ShowRankupView();
    }
    if (skill->isMaxed) {
        playLevelUp(1);
        Q_EMIT levelledUp(i);
    }
    // Sent even when no level was bought, so listeners cannot take it as proof of a purchase.
    Globals::Events::OnHeroUpgrage.emit(0);
}

void SkillsPanelScript::levelUpOnce(int i)
{
    // Comes before the purchase: if that level maxes the skill, skillLvlUp starts the sound anew
    // at the lower volume, and levelledUp is sent twice.
    playLevelUp(tapVolume);
    Q_EMIT levelledUp(i);
    skillLvlUp(i);
}

// Only records the press; the purchases happen in onUpdate. The finger id lets holdSlid tell this
// finger from others on the screen.
void SkillsPanelScript::onHoldLevelUp(int id, int finger)
{
    if (id < 0 || id >= rowCount) return;
    isLevelupPressed[static_cast<std::size_t>(id)] = true;
    holdFinger_[static_cast<std::size_t>(id)] = finger;
}

bool SkillsPanelScript::holdSlid() const
{
    // Only the fingers on the held buttons: a thumb that rests or slides elsewhere is not the hold.
    return std::ranges::any_of(engine::Input::instance().touches(), [this](const engine::Touch& t) {
        if (t.phase != engine::TouchPhase::Moved) return false;
        for (std::size_t i = 0; i < isLevelupPressed.size(); ++i)
            if (isLevelupPressed[i] && holdFinger_[i] == t.id) return true;
        return false;
    });
}

void SkillsPanelScript::onReleaseLevelUp(int id)
{
    if (id < 0 || id >= rowCount) return;
    // A hold that bought levels closes with its phrase; a maxed row has had its sound already.
    const Skill* skill = hero_ ? hero_->skill(id) : nullptr;
    // A delay of zero or less means the hold had reached its repeating stage, so this has to be
    // read before the reset below. The closing phrase plays only if another level could still be
    // bought; otherwise the sound just stops.
    if (levelUpHoldDelay <= 0 && skill && !skill->isMaxed) stopLevelUp(affordable(id));
    isLevelupPressed[static_cast<std::size_t>(id)] = false;
    levelUpHoldDelay = laterHoldDelay;
}

// Ends a repeating hold from onUpdate while the finger may still be down. That happens when the
// gold runs short or the skill is maxed, since affordable is false in both cases.
void SkillsPanelScript::endHold(int i)
{
    isLevelupPressed[static_cast<std::size_t>(i)] = false;
    levelUpHoldDelay = laterHoldDelay;
    stopLevelUp(true);
    Q_EMIT levelledUp(i);
}

// Fills the rows in order, so earlier skills take the gold first and later ones get what remains.
void SkillsPanelScript::Maxout()
{
    if (!hero_) return;
    for (int i = 0; i < rowCount; ++i) {
        Skill* skill = hero_->skill(i);
        bool bought = false;
        // Matches the gold check in Skill::levelUp, where a balance equal to the price still buys.
        // Each pass therefore raises the level; if levelUp refused here, the loop would not end.
        while (skill && !skill->isMaxed && Globals::gold() >= skill->ReqLvlGold()) {
            skillLvlUp(i);
            bought = true;
        }
        // A skill that got maxed has had its sound and signal from skillLvlUp, so only rows that
        // stopped short get them here.
        if (bought && skill && !skill->isMaxed) {
            playLevelUp(1);
            Q_EMIT levelledUp(i);
        }
    }
}

double SkillsPanelScript::TutorialGetTotalCost() const
{
    double total = 0;
    if (hero_)
        for (const Skill* skill : hero_->skills())
            if (skill) total += skill->GetTotalCost();
    return total;
}

void SkillsPanelScript::onUpdate()
{
    ++frame;
    QStringList party;
    for (const Hero* hero : Main::GetAllHeroes())
        party << q(hero->name());
    // Signals only a real difference, so the interface does not rebuild the party every frame.
    // This stands before the hero check and works with no hero selected.
    if (party != party_) {
        party_ = party;
        Q_EMIT partyChanged();
    }
    if (!hero_) return;
    bool changed = false;
    for (int i = 0; i < rowCount; ++i) {
        const bool can = affordable(i);
        // toMap gives a copy, so a changed entry has to be written back into rows_.
        QVariantMap view = rows_[i].toMap();
        if (view.value("affordable").toBool() != can) {
            view["affordable"] = can;
            rows_[i] = view;
            changed = true;
        }
        // A held row that can no longer pay ends its hold.
        if (!can && isLevelupPressed[static_cast<std::size_t>(i)] && levelUpHoldDelay <= 0) endHold(i);
    }
    if (changed) Q_EMIT rowsChanged();
    if (std::ranges::none_of(isLevelupPressed, [](bool held) { return held; })) return;
    // Levels repeat only while the finger rests on the button; a frame in which it slides buys none.
    if (holdSlid()) return;
    // Counted in frames, and only in frames where no holding finger slides. One delay serves every
    // held row.
    if (levelUpHoldDelay > 0) {
        --levelUpHoldDelay;
        return;
    }
    // Follows the running frame count, not the start of the hold. If holdEveryFrames were 5,
    // levels would come on frames 100, 105 and 110, and the first might wait up to four frames
    // after the delay.
    if (frame % holdEveryFrames != 0) return;
    for (int i = 0; i < rowCount; ++i)
        if (isLevelupPressed[static_cast<std::size_t>(i)] && affordable(i)) {
            skillLvlUp(i);
            // Levels can come faster than the clip lasts; starting it only once it has run out
            // keeps it from being cut off at every purchase.
            if (!levelUpPlaying()) playLevelUp(1);
        }
}

void SkillsPanelScript::showInfo(int i)
{
    // A missing label throws; it is logged here rather than passed into the template.
    engine::guarded("skill info", [i] {
        if (PopupScript* popups = PopupScript::instance()) popups->showSkillsPopup(i);
    });
}
