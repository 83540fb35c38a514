#include "Hero.h"

#include "Animator.h"
#include "Log.h"
#include "Loop.h"
#include "Random.h"

#include "Arthur.h"
#include "BattleEffects.h"
#include "Config.h"
#include "ConfigParser.h"
#include "DestroyScript.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "HeroesSelectionScript.h"
#include "Merlin.h"
#include "MerlinAuxSpawn.h"
#include "MerlinBonus.h"
#include "Numbers.h"
#include "ObjectTemplate.h"
#include "PerksManager.h"
#include "PerksPanel.h"
#include "PrefabReferences.h"
#include "Projectile.h"
#include "Rig.h"
#include "RigPart.h"
#include "SavingSystem.h"
#include "ScenePool.h"
#include "TextResources.h"
#include "TutorialManager.h"

#include "HeroKinds.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* dieState = "Die";
// Heroes look only at enemies this close, squared.
constexpr double targetRangeSquared = 999999;
// The opening tutorial's heroes cannot be hurt.
constexpr int lastUnhurtTutorialStage = 10;
constexpr int unhurtTutorialStepStage = -1;
// Best damages are recorded from this tutorial stage on.
constexpr int firstRecordedTutorialStage = 25;
constexpr int activeSkillIndex = 2;
constexpr double auxDelaySeconds = 0.1;
constexpr double auxSeconds = 20;
constexpr double auxSideOffset = 5;
constexpr double auxDamageShare = 0.05;

enum Column : std::size_t
{
    reachCell = 1,
    natureCell = 2,
    critChanceCell = 4,
    skillCritChanceCell = 5,
    critMultCell = 6,
    skillCritMultCell = 7,
    skillChanceCell = 8,
    cooldownCell = 9,
    rateCell = 10,
    activeCooldownCell = 11,
    chargeWaitCell = 12,
    respawnCell = 13,
    reviveMultCell = 14,
    invulnerableCell = 16,
    missCell = 19,
    dodgeCell = 20,
    regenCell = 21,
    leechCell = 22,
    slotPriceCell = 24,
    relicCells = 25,
    manaCells = 31,
    damageFactorCells = 37,
    healthFactorCells = 43,
};

const rules::Row& propertiesRow(const std::string& key)
{
    const rules::Row* row = ConfigParser::props.find(key);
    if (!row) throw ConfigError(fmt::format("config/properties has no row \"{}\"", key));
    return *row;
}

template <class T>
T cell(const rules::Row& row, std::size_t column, std::optional<T> (*parse)(std::string_view))
{
    if (column >= row.size())
        throw ConfigError(fmt::format("config/properties: {} has no cell {}", row[0], column));
    auto value = parse(row[column]);
    if (!value)
        throw ConfigError(fmt::format("config/properties: cell {} of {} is no number", column, row[0]));
    return *value;
}

float floatCell(const rules::Row& row, std::size_t column)
{
    return cell<float>(row, column, &rules::parseFloat);
}

double doubleCell(const rules::Row& row, std::size_t column)
{
    return cell<double>(row, column, &rules::parseDouble);
}

} // namespace

Hero::Hero(QObject* parent) : Unit(parent) {}

Hero::~Hero() = default;

int Hero::typeOf(const std::string& name)
{
    return rules::heroType(name).value_or(-1);
}

Hero* Hero::MakeHero(const std::string& name, int phase, int starLvl, const std::vector<int>& skillLevels,
                     QQuickItem* field)
{
    const int type = typeOf(name);
    if (type < 0) {
        engine::Log::error("There is no such hero " + name);
        return nullptr;
    }
    return MakeHero(type, phase, starLvl, skillLevels, field);
}

Hero* Hero::MakeHero(int type, int phase, int starLvl, const std::vector<int>& skillLevels, QQuickItem* field)
{
    const std::string kind(rules::heroName(type));
    auto prefab =
        Config::prefabRefs ? Config::prefabRefs->getHeroPrefab(fmt::format("{}{}", kind, phase)) : nullptr;
    if (!prefab) throw ConfigError(fmt::format("The hero {} of tier {} has no template", kind, phase));
    QQuickItem* item = prefab->instantiate(field);
    item->setObjectName(QString::fromStdString(kind));
    Hero* hero = item->findChild<Hero*>();
    if (!hero) throw ConfigError(fmt::format("The template of {} holds no hero", kind));
    // The roster and the journeys know the hero from now on; a kind made anew (an evolution, a
    // second account download) is listed once.
    if (std::ranges::find(Globals::heroesByType, type) == Globals::heroesByType.end())
        Globals::heroesByType.push_back(type);
    if (hero->selectionSlot >= 0 && hero->selectionSlot < HeroesSelectionScript::slotCount)
        HeroesSelectionScript::heroSelectionSlots[static_cast<std::size_t>(hero->selectionSlot)] = type;
    hero->makeUnit();
    hero->starLvl = starLvl;
    hero->tierLevel = 0;
    hero->parseProperties();
    hero->skillSlotsNumber = 1;
    hero->skillCasts = 1;
    hero->addSkills();
    if (type != merlinType) UpdateUIstars(*hero);
    hero->activeSkill()->castsRemaining = 1;
    SetSkillLevels(skillLevels, *hero);
    hero->pos = standingPlace(hero->selectionSlot);
    hero->placeAt(hero->pos);
    return hero;
}

void Hero::addSkills()
{
    QQuickItem* item = node();
    skills_ = {engine::Behaviour::attach<Skill1>(item), engine::Behaviour::attach<Skill2>(item),
               engine::Behaviour::attach<Skill3>(item), engine::Behaviour::attach<Skill4>(item),
               engine::Behaviour::attach<Skill5>(item), engine::Behaviour::attach<Skill6>(item)};
    for (Skill* skill : skills())
        skill->init();
}

Skill3* Hero::activeSkill() const
{
    return static_cast<Skill3*>(skills_[activeSkillIndex].data());
}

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
        if (r == hero.starLvl - 1) break;
        for (Skill* skill : hero.skills_) {
            skill->levelOffset += skill->currentUpgradeCount[static_cast<std::size_t>(skill->starLvl - 1)];
            skill->isMaxed = false;
            ++skill->starLvl;
        }
        hero.canRankUp = false;
    }
}

void Hero::ResetSkills()
{
    canRankUp = false;
    std::vector<int> levels(skills_.size(), 0);
    const float fraction =
        type == merlinType || MaxHealth() <= 0 ? 0.0f : static_cast<float>(Health() / MaxHealth());
    // The guard's defence would otherwise stack with every reset.
    if (auto* guard = static_cast<Skill4*>(skills_[3].data())) guard->removeDefenseMod();
    for (std::size_t k = 0; k < skills_.size(); ++k) {
        Skill* skill = skills_[k];
        skill->isMaxed = false;
        skill->init();
        if (starLvl == 1 && k == activeSkillIndex) skill->levelUp(true, false);
        if (starLvl >= 2) {
            skill->levelOffset = 0;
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
    for (int k = 0; k < skillCasts; ++k)
        slots.push_back(k < active->castsRemaining + unsentCasts);
    nlohmann::ordered_json skillList = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < skills_.size(); ++k) {
        const double countdown = k == activeSkillIndex ? static_cast<double>(active->cooldown) : 1.0;
        skillList.push_back(
            {{"Id", k}, {"Level", skills_[k]->level}, {"Countdown", countdown}, {"Slots", slots}});
    }
    return {{"Type", name()}, {"Skills", std::move(skillList)}};
}

nlohmann::ordered_json Hero::stateView() const
{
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
    if (!activeSkillDamage) return;
    activeSkillDamage->setDoubleVal(value);
    if (TutorialManager::tutorialStage() >= firstRecordedTutorialStage && value > MaxActiveSkillDamage())
        setMaxActiveSkillDamage(value);
}

double Hero::MaxActiveSkillDamage() const
{
    if (TutorialManager::tutorialStage() < firstRecordedTutorialStage) return ActiveSkillDamage();
    return SavingSystem::LoadDouble(fmt::format("Hero{}MaxActiveSkillDamage", name()), ActiveSkillDamage());
}

void Hero::setMaxActiveSkillDamage(double value)
{
    SavingSystem::SaveDouble(fmt::format("Hero{}MaxActiveSkillDamage", name()), value);
}

QPointF Hero::standingPlace(int slot)
{
    // Merlin stands at the back; the five roster slots form two ranks in front of him, facing
    // the places the waves walk to.
    static constexpr std::array<std::pair<double, double>, 6> places{
        {{-12.2, -3.4}, {-5.6, -5.2}, {-8.6, -12.6}, {-9.4, 4.6}, {-4.8, 2.2}, {-11.6, -9.8}}};
    const auto& [x, y] = places.at(static_cast<std::size_t>(std::clamp(slot, 0, 5)));
    return {x, y};
}

Hero* Hero::ParseHero(const nlohmann::ordered_json& record, QQuickItem* field)
{
    const std::string kind = record.at("Type").get<std::string>();
    const int tier = record.at("Phase").get<int>() - 1;
    const int rank = record.at("StarLvl").get<int>();
    auto skills = record.find("Skills");
    if (skills == record.end() || !skills->is_array()) return nullptr;
    std::vector<int> levels;
    for (const auto& skill : *skills)
        levels.push_back(skill.at("Level").get<int>());
    const int type = typeOf(kind);
    if (type < 0) {
        engine::Log::error("There is no such hero " + kind);
        return nullptr;
    }
    // A kind without a template of its tier cannot stand on the field; the account keeps it.
    if (!Config::prefabRefs || !Config::prefabRefs->getHeroPrefab(fmt::format("{}{}", kind, tier))) {
        engine::Log::error(fmt::format("{} has no template of tier {}", kind, tier));
        return nullptr;
    }
    Hero* hero = MakeHero(type, tier, rank, levels, field);
    if (!hero) return nullptr;
    // The charges come with the active skill's record: one flag a slot, true while charged.
    const auto& active = (*skills).at(activeSkillIndex);
    const auto& slots = active.at("Slots");
    const int total = static_cast<int>(slots.size());
    const int remaining = static_cast<int>(std::count(slots.begin(), slots.end(), true));
    hero->skillSlotsNumber = total;
    // A hero saved with no charge and its countdown run out refills at once.
    const int countdown = remaining > 0 ? 0 : active.at("Countdown").get<int>();
    hero->UpdateActiveSkillCharges(total, countdown <= 0 && remaining == 0 ? total : remaining, countdown);
    if (type == arthurType)
        if (Merlin* merlin = Merlin::instance()) merlin->arthur = qobject_cast<Arthur*>(hero);
    // A Merlin made anew, by an evolution, keeps his link to the Arthur already on the field.
    if (auto* merlin = qobject_cast<Merlin*>(hero))
        for (const QPointer<Unit>& unit : playerHeroes)
            if (auto* arthur = qobject_cast<Arthur*>(unit.data())) merlin->arthur = arthur;
    // The journeys read a hero's tier and rank from the hero itself (JourneyBook::phaseAndStars),
    // so they follow every rank-up without a table of their own.
    return hero;
}

void Hero::UpdateUIstars(Hero& hero)
{
    if (hero.uiContainer) hero.uiContainer->setProperty("stars", hero.starLvl);
}

std::string Hero::name() const
{
    return node() ? node()->objectName().toStdString() : std::string();
}

void Hero::parseProperties()
{
    const rules::Row& row = propertiesRow(fmt::format("{}_{}", name(), phase + 1));
    if (row.size() <= healthFactorCells + 5)
        throw ConfigError(fmt::format("config/properties: {} is too short", row[0]));
    damageType = row[reachCell] + "." + row[natureCell];
    setAttackCritChance(floatCell(row, critChanceCell));
    skillCritChance = floatCell(row, skillCritChanceCell);
    setAttackCritMult(floatCell(row, critMultCell));
    skillCritMult = std::make_unique<Property>(0.0f);
    skillCritMult->setFloatVal(floatCell(row, skillCritMultCell));
    setSkillActivationChance(floatCell(row, skillChanceCell));
    setAttackCooldown(floatCell(row, cooldownCell));
    setAR(floatCell(row, rateCell));
    activeSkillCooldown = std::make_unique<Property>(0.0f);
    activeSkillCooldown->setFloatVal(floatCell(row, activeCooldownCell));
    skillActivationCooldown = floatCell(row, chargeWaitCell);
    respawn = floatCell(row, respawnCell);
    reviveMult = floatCell(row, reviveMultCell);
    respawnInvulnerable = floatCell(row, invulnerableCell);
    miss = floatCell(row, missCell);
    dodge = floatCell(row, dodgeCell);
    regen = floatCell(row, regenCell);
    lifeleech = floatCell(row, leechCell);
    activeSkillDamage = std::make_unique<Property>(1.0);
    manaCost = std::make_unique<Property>(1.0f);
    goldCoef = std::make_unique<Property>(1.0f);
    for (std::size_t k = 0; k < 6; ++k) {
        relicRankupCost[k] = cell<int>(row, relicCells + k, &rules::parseInt);
        manaRankupCost[k] = doubleCell(row, manaCells + k);
        damageMultStarLvl[k] = doubleCell(row, damageFactorCells + k);
        healthMultStarLvl[k] = doubleCell(row, healthFactorCells + k);
    }
}

std::pair<double, double> Hero::nextRankFactors() const
{
    if (starLvl < 0 || starLvl >= static_cast<int>(damageMultStarLvl.size())) return {1, 1};
    const auto s = static_cast<std::size_t>(starLvl);
    // A factor of 0 in the table is no factor, as the buffs read it; Merlin's health never grows.
    const double damage = damageMultStarLvl[s] != 0 ? damageMultStarLvl[s] : 1;
    const double health = type != merlinType && healthMultStarLvl[s] != 0 ? healthMultStarLvl[s] : 1;
    return {damage, health};
}

void Hero::ApplyRankupDamageAndHealthBuffs()
{
    double damageMult = 1;
    double healthMult = 1;
    for (int r = 0; r < std::min(starLvl, 6); ++r) {
        if (damageMultStarLvl[r] != 0) damageMult *= damageMultStarLvl[r];
        if (healthMultStarLvl[r] != 0) healthMult *= healthMultStarLvl[r];
    }
    if (rankDamageBuff) getDamage().removeMod(rankDamageBuff);
    rankDamageBuff = Property::makeMod([damageMult](float&, double& d) { d *= damageMult; });
    getDamage().addMod(rankDamageBuff);
    if (rankHealthBuff) getMaxHealth().removeMod(rankHealthBuff);
    rankHealthBuff = nullptr;
    if (type == merlinType || healthMult <= 1) return;
    rankHealthBuff = Property::makeMod([healthMult](float&, double& d) { d *= healthMult; });
    getMaxHealth().addMod(rankHealthBuff);
}

bool Hero::IsSkillCast()
{
    const Skill* cast = skills_[5];
    if (!cast || cast->level < 0 || cast->active) return false;
    return engine::Random::game().value() <= SkillActivationChance();
}

Unit* Hero::getClosestOpponent()
{
    closestOpponent = nullptr;
    if (!GameLoop::enemiesVisible) return nullptr;
    double best = targetRangeSquared;
    const QPointF here = worldPosition();
    for (const auto& enemy : Enemy::enemies) {
        if (!enemy) continue;
        const QPointF d = enemy->worldPosition() - here;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < best) {
            best = distance;
            closestOpponent = enemy;
        }
    }
    return closestOpponent;
}

bool Hero::takeDamage(Unit*, double amount, const std::string& dmgType, bool isCrit)
{
    if (engine::Random::game().value() <= dodge || invulnerable) {
        drawAttackNumbers("dodge", {}, 0);
        return true;
    }
    double val = amount * static_cast<double>(defenseOf(dmgType).FloatVal());
    drawAttackNumbers(isCrit ? "crit" : "hit", {}, val);
    const int tutorialStage = TutorialManager::tutorialStage();
    if ((tutorialStage >= 0 && tutorialStage <= lastUnhurtTutorialStage) ||
        tutorialStage == unhurtTutorialStepStage)
        val = 0;
    if (val < Health()) {
        setHealth(Health() - val);
        return false;
    }
    die();
    return false;
}

void Hero::die()
{
    active = false;
    // A hit on a fallen hero lays it down again: its revive wait starts over.
    stopRoutines();
    // A fall cuts a teleport short, out or in: the hero is seen again and may be swapped later.
    // While the service is asked, its answer decides.
    if (!swapAsked_) {
        if (Skill2* gesture = swapGesture()) gesture->swapping = false;
        MakeInvisibe(false);
    }
    endTimedEffects();
    regenerating = false;
    setHealth(0);
    if (animator && animator->hasState(dieState)) animator->play(dieState);
    start(revive(), "revive");
    if (allHeroesDown())
        for (const auto& enemy : Enemy::enemies)
            if (enemy && enemy->animator) enemy->animator->setBool("attack", false);
    if (Skill3* button = activeSkill()) button->updateActiveSkillButton();
    noteFallen();
}

void Hero::noteFallen() const
{
    // Each fallen hero is named once in the eclipse record, in the order they fell.
    auto& fallen = Globals::userProperties().eclipseProperties.time_heroes_dead;
    const std::string heroName = name();
    if (!fallen) fallen = std::string();
    if (fallen->find(heroName) == std::string::npos) *fallen += heroName + ",";
}

engine::Routine Hero::revive()
{
    co_await engine::Seconds{respawn};
    rise();
    setHealth(MaxHealth());
    active = true;
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->animator) enemy->animator->setBool("attack", true);
    if (Skill3* button = activeSkill()) button->updateActiveSkillButton();
    invulnerable = true;
    showInvulnerable();
    co_await engine::Seconds{respawnInvulnerable};
    invulnerable = false;
}

void Hero::showInvulnerable()
{
    auto shield = Config::prefabRefs ? Config::prefabRefs->getStatusFx("Invulnerable") : nullptr;
    if (!shield || !node()) return;
    // Each rise shows the hero's own resting shield again rather than building a new one.
    QQuickItem* item = ScenePool::take(*shield, statusFx ? statusFx.data() : node());
    if (auto* ending = item->findChild<DestroyScript*>()) ending->destroyAfter(respawnInvulnerable);
}

engine::Routine Hero::dealDamageOverTime(QPointer<Unit> source, QPointer<Unit> target, std::string damageType,
                                         int seconds)
{
    for (int tick = 1; tick <= seconds; ++tick) {
        co_await engine::Seconds{1};
        if (!target || target->Health() <= 0) co_return;
        target->takeDamage(source, DamageOverTime(), damageType, false);
    }
}

float Hero::SkillCritMult() const
{
    return skillCritMult->FloatVal();
}

float Hero::ActiveSkillCooldown() const
{
    return activeSkillCooldown->FloatVal();
}

float Hero::ManaCoef() const
{
    return manaCost->FloatVal();
}

float Hero::GoldCoef() const
{
    return goldCoef->FloatVal();
}

void Hero::onCreate()
{
    hookAnimationEvents();
    ObjectTemplate::prepareNamedBy(*this);
}

void Hero::hookShooterEvents(std::function<void(int)> fire, std::function<void()> passive)
{
    if (!animator) return;
    animator->on("fireProjectile", lifetime(),
                 [fire](const engine::AnimationEvent& e) { fire(e.hasArgument() ? e.intArgument() : 1); });
    animator->on("passive_skill", lifetime(), [passive](const engine::AnimationEvent&) { passive(); });
}

void Hero::hookAnimationEvents()
{
    if (!animator) return;
    animator->on("dealDamage", lifetime(), [this](const engine::AnimationEvent&) { dealDamage(nullptr); });
    animator->on("dealCritDamage", lifetime(),
                 [this](const engine::AnimationEvent&) { dealCritDamage(nullptr); });
    animator->on("active_skill", lifetime(), [this](const engine::AnimationEvent& e) {
        active_skill(e.hasArgument() ? e.intArgument() : 1);
    });
    animator->on("SpawnTeleportFx", lifetime(), [this](const engine::AnimationEvent&) { spawnTeleportFx(); });
    animator->on("Swap", lifetime(), [this](const engine::AnimationEvent&) { Swap(); });
    animator->on("SpawnMerlinAux", lifetime(), [this](const engine::AnimationEvent& e) {
        SpawnMerlinAux(e.hasArgument() ? e.intArgument() : selectionSlot);
    });
    hookSoundEvents();
}

void Hero::onHitDelivered(double damage, bool)
{
    Globals::Events::OnDealDamage.emit(damage);
}

void Hero::onCritAttempted()
{
    Globals::Events::OnCrit.emit(0);
}

bool Hero::learned(int index) const
{
    const Skill* s = skills_.at(static_cast<std::size_t>(index));
    return s && s->level >= 0;
}

double Hero::cappedLeech(double base) const
{
    return std::min(base * static_cast<double>(lifeleech), health * 0.1);
}

Unit* Hero::randomEnemy()
{
    if (Enemy::enemies.empty()) return nullptr;
    const int pick = engine::Random::game().range(0, static_cast<int>(Enemy::enemies.size()));
    return Enemy::enemies[static_cast<std::size_t>(pick)];
}

QPointF Hero::rigPoint(QPointF rigUnits) const
{
    QPointF world = worldPosition();
    if (auto* rig = qobject_cast<engine::Rig*>(node())) {
        const double unitsToWorld = rig->unitScale() / pixelsPerUnit();
        const double facing = rig->flipped() ? -1 : 1;
        world += QPointF(facing * rigUnits.x() * unitsToWorld, -rigUnits.y() * unitsToWorld);
    }
    return world;
}

QPointF Hero::posedPoint(const char* part, QPointF rigUnits) const
{
    auto* rig = qobject_cast<engine::Rig*>(node());
    engine::RigPart* carrier = rig ? rig->part(part) : nullptr;
    QQuickItem* fieldItem = node() ? node()->parentItem() : nullptr;
    if (!carrier || !fieldItem) return rigPoint(rigUnits);
    const QPointF at = fieldItem->mapFromItem(rig, carrier->rigPoint(rigUnits));
    const double ppu = pixelsPerUnit();
    return {at.x() / ppu, -at.y() / ppu};
}

QQuickItem* Hero::spawnFx(const QString& prefab, QPointF world, double seconds) const
{
    auto fxTemplate = ObjectTemplate::find(prefab.toStdString());
    if (!fxTemplate || !node() || !node()->parentItem()) return nullptr;
    QQuickItem* item = fxTemplate->instantiate(node()->parentItem());
    const double ppu = pixelsPerUnit();
    item->setPosition({world.x() * ppu, -world.y() * ppu});
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) ending = engine::Behaviour::attach<DestroyScript>(item);
    ending->destroyAfter(seconds);
    return item;
}

Projectile* Hero::shoot(const QString& prefab, QPointF from, Unit* enemy)
{
    if (!enemy || !node()) return nullptr;
    Projectile* shot = Projectile::launch(prefab, node()->parentItem(), from, enemy);
    if (shot) shot->setSource(this);
    return shot;
}

// --- Merlin's orbs ------------------------------------------------------------------------

void Hero::SpawnMerlinAux(int slotId)
{
    start(spawnMerlinAux(slotId), "SpawnMerlinAux");
}

engine::Routine Hero::spawnMerlinAux(int slotId)
{
    co_await engine::Seconds{auxDelaySeconds};
    Merlin* merlin = Merlin::instance();
    if (slotId < 0 || slotId >= HeroesSelectionScript::slotCount || !merlin) co_return;
    Hero* beside = nullptr;
    const int wanted = HeroesSelectionScript::heroSelectionSlots[static_cast<std::size_t>(slotId)];
    for (const auto& unit : playerHeroes)
        if (auto* hero = qobject_cast<Hero*>(unit.data()); hero && hero->type == wanted) beside = hero;
    if (!beside || !beside->node() || !beside->node()->parentItem()) co_return;
    // Arthur, Drogo and Danzo call the large orb; Atlas, Borgia, Celeste and Balrog the middle one.
    int orb = 0;
    if (wanted == 1 || wanted == 4 || wanted == 5)
        orb = 2;
    else if (wanted == 2 || wanted == 3 || wanted == 6 || wanted == 7)
        orb = 1;
    if (orb >= merlin->skill3BallPrefabs.size()) co_return;
    const QPointF at = beside->worldPosition() + QPointF(auxSideOffset, 0);
    QQuickItem* item = BattleEffects::spawnAt(merlin->skill3BallPrefabs[orb], beside->node(), at, auxSeconds);
    if (!item) co_return;
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) engine::Behaviour::attach<DestroyScript>(item)->destroyAfter(auxSeconds);
    if (auto* aux = item->findChild<MerlinAuxSpawn*>())
        aux->damage = merlin->Damage() + beside->Damage() * auxDamageShare;
}
