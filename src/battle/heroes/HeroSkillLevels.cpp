// A hero's six skills: attached and levelled rank by rank, reset by an eclipse, the active skill's
// charges, and the records of them that the keep-alive and the service's view carry.

#include "Hero.h"

#include "HeroSkills.h"
#include "PerksPanel.h"
#include "SavingSystem.h"
#include "TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Best damages are recorded from this tutorial stage on.
constexpr int firstRecordedTutorialStage = 25;

} // namespace

// The order of attachment fixes the indices: Skill3 lands at activeSkillIndex (2) and Skill4 at 3,
// and the unchecked casts in activeSkill() and ResetSkills() depend on that.
void Hero::addSkills()
{
    QQuickItem* item = node();
    skills_ = {engine::Behaviour::attach<Skill1>(item), engine::Behaviour::attach<Skill2>(item),
               engine::Behaviour::attach<Skill3>(item), engine::Behaviour::attach<Skill4>(item),
               engine::Behaviour::attach<Skill5>(item), engine::Behaviour::attach<Skill6>(item)};
    // Runs only once all six are stored, so an init can already reach its siblings through the
    // hero.
    for (Skill* skill : skills())
        skill->init();
}

Skill3* Hero::activeSkill() const
{
    return static_cast<Skill3*>(skills_[activeSkillIndex].data());
}

// An index outside 0 to 5 throws, a negative one too, since the cast turns it into a huge number;
// a skill whose component is gone comes back as null.
Skill* Hero::skill(int index) const
{
    return skills_.at(static_cast<std::size_t>(index)).data();
}

std::array<Skill*, 6> Hero::skills() const
{
    std::array<Skill*, 6> all{};
    std::ranges::transform(skills_, all.begin(), [](const QPointer<Skill>& s) { return s.data(); });
    return all;
}

bool Hero::allSkillsMaxed() const
{
    return std::ranges::all_of(skills_, [](const QPointer<Skill>& s) { return s && s->isMaxed; });
}

std::string Hero::skillsConfigKey(int index) const
{
    return index < skillsConfigKeys.size() ? skillsConfigKeys[index].toStdString() : std::string();
}

std::string Hero::skillsIcon(int index) const
{
    return index < skillsIcons.size() ? skillsIcons[index].toStdString() : std::string();
}

// Replays the hero's rank-ups instead of jumping to the final levels. With caps of 5 and 10 for
// the first two ranks, a rank 2 hero with a recorded level of 8 is raised to 5, moved to rank 2,
// then raised to 8. Levels only go up here, and an empty list leaves even the rank buffs unlaid.
void Hero::SetSkillLevels(const std::vector<int>& levels, Hero& hero)
{
    if (levels.empty()) return;
    hero.ApplyRankupDamageAndHealthBuffs();
    for (int r = 0; r < hero.starLvl; ++r) {
        for (std::size_t j = 0; j < hero.skills_.size() && j < levels.size(); ++j) {
            Skill* skill = hero.skills_[j];
            const int target = std::min(levels[j], skill->upgradeLevels[static_cast<std::size_t>(r)]);
            while (skill->level < target)
                skill->levelUp(true, false);
        }
        // The last rank has no step after it: a rank 3 hero moves his skills on twice, from 1 to
        // 3.
        if (r == hero.starLvl - 1) break;
        for (Skill* skill : hero.skills_) {
            // The finished rank's upgrade count is read through the skill's old starLvl, so this
            // must come before the increment below.
            skill->levelOffset += skill->currentUpgradeCount[static_cast<std::size_t>(skill->starLvl - 1)];
            skill->isMaxed = false;
            ++skill->starLvl;
        }
        hero.canRankUp = false;
    }
}

// The server resets the party's levels to the same ones when an eclipse ends, so keep the two in step.
void Hero::ResetSkills()
{
    canRankUp = false;
    std::vector<int> levels(skills_.size(), 0);
    // Measured before any skill is reset, as 300 of 400 gives 0.75. Zero means health is left
    // alone below: for Merlin, for a hero without maximum health and for one who has fallen.
    const float fraction =
        type == merlinType || MaxHealth() <= 0 ? 0.0f : static_cast<float>(Health() / MaxHealth());
    // The guard's defence would otherwise stack with every reset.
    if (auto* guard = static_cast<Skill4*>(skills_[3].data())) guard->removeDefenseMod();
    for (std::size_t k = 0; k < skills_.size(); ++k) {
        Skill* skill = skills_[k];
        skill->isMaxed = false;
        skill->init();
        // At rank 1 only the active skill starts out learned, with one level-up.
        if (starLvl == 1 && k == activeSkillIndex) skill->levelUp(true, false);
        if (starLvl >= 2) {
            // SetSkillLevels adds to the offset at each rank, so it has to start again from zero.
            skill->levelOffset = 0;
            // The level reached at the end of the rank before: at rank 3 this is entry 1, the cap
            // of rank 2.
            levels[k] = skill->upgradeLevels[static_cast<std::size_t>(starLvl - 2)];
        }
    }
    if (fraction > 0) setHealth(MaxHealth() * fraction);
    if (starLvl >= 2) SetSkillLevels(levels, *this);
    // The fresh prices take the perks' discounts again (the journeys lay theirs where the reset is
    // made); laying them is idempotent.
    PerksPanel::PerksModel().InitModifiers();
    activeSkill()->updateActiveSkillButton();
}

// The total also sets how many slot flags heroData() writes. The button is refreshed last, once
// charges and cooldown are both in place.
void Hero::UpdateActiveSkillCharges(int total, int remaining, int cooldown)
{
    skillCasts = total;
    Skill3* active = activeSkill();
    active->castsRemaining = remaining;
    active->cooldown = static_cast<float>(cooldown);
    active->enabled = true;
    active->updateActiveSkillButton();
}

nlohmann::ordered_json Hero::heroData(int unsentCasts) const
{
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    const Skill3* active = activeSkill();
    // With three slots, one charge left and one cast unsent, the flags are true, true, false; a
    // sum above the total simply fills every slot.
    for (int k = 0; k < skillCasts; ++k)
        slots.push_back(k < active->castsRemaining + unsentCasts);
    nlohmann::ordered_json skillList = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < skills_.size(); ++k) {
        // Only the active skill has a real countdown; the others carry a constant 1, and all six
        // repeat the same slots.
        const double countdown = k == activeSkillIndex ? static_cast<double>(active->cooldown) : 1.0;
        skillList.push_back(
            {{"Id", k}, {"Level", skills_[k]->level}, {"Countdown", countdown}, {"Slots", slots}});
    }
    return {{"Type", name()}, {"Skills", std::move(skillList)}};
}

nlohmann::ordered_json Hero::stateView() const
{
    // A skill that is gone still takes its place as notLearned, so positions keep matching skill
    // indices.
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const Skill* skill : skills_)
        levels.push_back(skill ? skill->level : Skill::notLearned);
    return {{"Type", name()},
            {"Phase", phase + 1},
            {"StarLvl", starLvl},
            {"Levels", std::move(levels)},
            {"Charges", activeSkill() ? activeSkill()->castsRemaining : 0}};
}

double Hero::ActiveSkillDamage() const
{
    return activeSkillDamage ? activeSkillDamage->DoubleVal() : 0;
}

void Hero::setActiveSkillDamage(double value)
{
    // The property exists only after parseProperties(); until then a set is dropped and the getter
    // gives 0.
    if (!activeSkillDamage) return;
    activeSkillDamage->setDoubleVal(value);
    if (TutorialManager::tutorialStage() >= firstRecordedTutorialStage && value > MaxActiveSkillDamage())
        setMaxActiveSkillDamage(value);
}

double Hero::MaxActiveSkillDamage() const
{
    if (TutorialManager::tutorialStage() < firstRecordedTutorialStage) return ActiveSkillDamage();
    // The key holds the kind alone, so the best is shared across tiers and ranks; with nothing
    // saved, the current damage is returned.
    return SavingSystem::LoadDouble(fmt::format("Hero{}MaxActiveSkillDamage", name()), ActiveSkillDamage());
}

void Hero::setMaxActiveSkillDamage(double value)
{
    SavingSystem::SaveDouble(fmt::format("Hero{}MaxActiveSkillDamage", name()), value);
}
