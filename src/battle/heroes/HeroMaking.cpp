// How a hero comes onto the field: its kind's template of its tier, its place in the roster, its
// stats from its row of the hero properties with its rank's factors laid on them, and its skills at
// the levels its record holds.

#include "Hero.h"

#include "Log.h"

#include "Arthur.h"
#include "Config.h"
#include "ConfigParser.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "HeroesSelectionScript.h"
#include "Merlin.h"
#include "Numbers.h"
#include "ObjectTemplate.h"
#include "PrefabReferences.h"

#include "HeroKinds.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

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
    const bool refilled = countdown <= 0 && remaining == 0 && total > 0;
    hero->UpdateActiveSkillCharges(total, refilled ? total : remaining, countdown);
    // The service, which counts charges from the reports alone, still counts none: the refill is
    // reported ahead of the hero's first cast, which it would otherwise refuse.
    if (refilled) hero->activeSkill()->rechargeUnreported = true;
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
