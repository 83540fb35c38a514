/*
 * Turns the heroes' perk points into stat changes, and lists perks with their prices. The
 * constructor only parses the perk table; ParsePerks then copies the saved points from
 * Globals::heroes, and InitModifiers applies the perks that have points. Merlin's perks go through
 * an effect table and put a Property::Mod on the stats concerned, kept in _activeModifiers so that
 * it can be taken off again, while Arthur's set a share on a hero object. RankUpPerk and
 * ResetPerks change only the stored points, so the stats follow only once ApplyModifier is called.
 */
#include "PerksManager.h"

#include "Arthur.h"
#include "Enemy.h"
#include "Globals.h"
#include "Hero.h"
#include "Main.h"
#include "Merlin.h"
#include "NetworkHelper.h"
#include "Skill.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

enum class Target
{
    Heroes,
    Enemies,
    // The gold price of every skill of every hero on the field.
    SkillPrices,
    GoldDrop,
    ManaDrop
};

// One of Merlin's effects: the key it is kept under, whom it touches, which stat, how it changes
// it, and for enemies the debuff list that brings it to enemies made later.
struct MerlinEffect
{
    // Counted from 1, while ApplyMerlinModifier is given an index from 0. The side is 0 for the
    // left perk and 1 for the right.
    int node;
    int side;
    std::string key;
    Target target;
    std::function<Property*(Unit&)> stat;
    std::function<void(float v, float& f, double& d)> change;
    std::string debuffKey;
};

Property* damage(Unit& u)
{
    return &u.getDamage();
}
Property* attackRate(Unit& u)
{
    return &u.getAttackRate();
}
Property* attackCooldown(Unit& u)
{
    return &u.getAttackCoolDown();
}
Property* critChance(Unit& u)
{
    return &u.getAttackCritChance();
}
Property* critMult(Unit& u)
{
    return &u.getAttackCritMult();
}
// Only a Hero has an active skill, so another unit gives null and statsOf leaves it out.
Property* activeSkillDamage(Unit& u)
{
    auto* hero = qobject_cast<Hero*>(&u);
    return hero ? &hero->getActiveSkillDamage() : nullptr;
}
Property* activeSkillCooldown(Unit& u)
{
    auto* hero = qobject_cast<Hero*>(&u);
    return hero ? &hero->getActiveSkillCooldown() : nullptr;
}

constexpr float tenth = PerksManager::RateShare;
constexpr float nineTenths = PerksManager::CooldownShare;

// The table is static and const, so pointers to its entries stay valid. The perk value v is a full
// multiplier or divisor where it stands alone, and a share where it is added to or taken from 1:
// with v = 0.25, node 3's left perk multiplies f by 1.25 and node 7's right perk by 0.75. Nodes 3
// and 5 change the same stats under keys of their own, so both can be active at once.
const std::vector<MerlinEffect>& merlinEffects()
{
    static const std::vector<MerlinEffect> effects = {
        {1, 0, "Merlin.node1.perk1", Target::Heroes, damage, [](float v, float&, double& d) { d *= v; }, ""},
        {1, 1, "Merlin.node1.perk2", Target::Heroes, attackRate,
         [](float v, float& f, double&) { f *= 1 + tenth * v; }, ""},
        {1, 1, "Merlin.node1.perk2.2", Target::Heroes, attackCooldown,
         [](float v, float& f, double&) { f *= 1 - nineTenths * v; }, ""},
        {2, 0, "Merlin.node2.perk1", Target::SkillPrices, nullptr, [](float v, float&, double& d) { d /= v; },
         ""},
        {3, 0, "Merlin.node3.perk1", Target::Heroes, critChance,
         [](float v, float& f, double&) { f *= v + 1; }, ""},
        {3, 1, "Merlin.node3.perk2", Target::Heroes, critMult, [](float v, float& f, double&) { f *= v; },
         ""},
        {4, 0, "Merlin.node4.perk1", Target::Enemies, attackRate,
         [](float v, float& f, double&) { f *= 1 - tenth * v; }, "AR.All.All"},
        {4, 0, "Merlin.node4.perk1.2", Target::Enemies, attackCooldown,
         [](float v, float& f, double&) { f *= 1 + nineTenths * v; }, "AttackCooldown.All.All"},
        {4, 1, "Merlin.node4.perk2", Target::Enemies, damage, [](float v, float&, double& d) { d /= v; },
         "Damage.All.All"},
        {5, 0, "Merlin.node5.perk1", Target::Heroes, critChance,
         [](float v, float& f, double&) { f *= v + 1; }, ""},
        {5, 1, "Merlin.node5.perk2", Target::Heroes, critMult, [](float v, float& f, double&) { f *= v; },
         ""},
        {6, 0, "Merlin.node6.perk1", Target::GoldDrop, nullptr, [](float v, float& f, double&) { f *= v; },
         ""},
        {6, 1, "Merlin.node6.perk2", Target::ManaDrop, nullptr, [](float v, float& f, double&) { f *= v; },
         ""},
        {7, 0, "Merlin.node7.perk1", Target::Heroes, activeSkillDamage,
         [](float v, float&, double& d) { d *= v; }, ""},
        {7, 1, "Merlin.node7.perk2", Target::Heroes, activeSkillCooldown,
         [](float v, float& f, double&) { f *= 1 - v; }, ""},
    };
    return effects;
}

const MerlinEffect* effectOf(const std::string& key)
{
    for (const MerlinEffect& e : merlinEffects())
        if (e.key == key) return &e;
    return nullptr;
}

// Every stat an effect sits on now.
std::vector<Property*> statsOf(const MerlinEffect& effect)
{
    std::vector<Property*> stats;
    // The stat function is empty for prices and drops, so only the Heroes and Enemies cases may
    // call it. The units are those on the field at this moment.
    switch (effect.target) {
    case Target::GoldDrop:
        stats.push_back(&Globals::Modifiers::goldDrop);
        break;
    case Target::ManaDrop:
        stats.push_back(&Globals::Modifiers::manaDrop);
        break;
    case Target::SkillPrices:
        for (const auto& unit : Unit::playerHeroes)
            if (auto* hero = qobject_cast<Hero*>(unit.data()))
                for (Skill* skill : hero->skills())
                    if (skill && skill->reqLvlGold) stats.push_back(skill->reqLvlGold.get());
        break;
    case Target::Heroes:
        for (const auto& unit : Unit::playerHeroes)
            if (unit)
                if (Property* p = effect.stat(*unit)) stats.push_back(p);
        break;
    case Target::Enemies:
        for (const auto& enemy : Enemy::enemies)
            if (enemy)
                if (Property* p = effect.stat(*enemy)) stats.push_back(p);
        break;
    }
    return stats;
}

// The skill rows show prices and damage: a change of either is drawn again at once.
void redrawSkills(const MerlinEffect& effect)
{
    if (effect.target != Target::Heroes && effect.target != Target::SkillPrices) return;
    for (const auto& unit : Unit::playerHeroes)
        if (auto* hero = qobject_cast<Hero*>(unit.data()))
            for (Skill* skill : hero->skills())
                if (skill) skill->updateView();
}

// Points are stored as floats; the cast drops the fraction, so 2.9 counts as 2 and 0.5 as none.
int whole(float points)
{
    return static_cast<int>(points);
}

} // namespace

PerksManager::PerksManager(std::string_view perksTable) : PerksData(PerksParametersParser::Parse(perksTable))
{}

// The global drop properties and Enemy::debuffs outlive this object, so its mods must come off
// here. The loop is valid because removeEverywhere does not erase from _activeModifiers.
PerksManager::~PerksManager()
{
    for (const auto& [key, mod] : _activeModifiers)
        removeEverywhere(key);
}

// Takes the mod kept under this key off the stats its effect reaches now, and out of the list for
// later enemies. A key that is not held changes nothing. The map entry stays, so a caller that
// goes on using the manager must erase or overwrite it.
void PerksManager::removeEverywhere(const std::string& key)
{
    auto held = _activeModifiers.find(key);
    const MerlinEffect* effect = effectOf(key);
    if (held == _activeModifiers.end() || !effect) return;
    for (Property* stat : statsOf(*effect))
        stat->removeMod(held->second);
    redrawSkills(*effect);
    if (!effect->debuffKey.empty()) {
        auto list = Enemy::debuffs.find(effect->debuffKey);
        if (list != Enemy::debuffs.end()) std::erase(list->second, held->second);
    }
}

// Loads the points of all heroes before applying any. The party must already be on the field,
// since the mods go on the units present.
void PerksManager::ParsePerks()
{
    for (const auto& record : Globals::heroes)
        ParsePerks(record.at("Type").get<std::string>(), record.at("PerkLevels"));
    InitModifiers();
}

// Reads exactly StoredNodes entries: a shorter list throws from at(), and further entries are
// ignored. The pairs are moved in last, so a throw leaves the hero's earlier progress as it was.
void PerksManager::ParsePerks(const std::string& hero, const nlohmann::ordered_json& perkLevels)
{
    std::vector<std::pair<float, float>> pairs;
    for (int i = 0; i < StoredNodes; ++i) {
        const auto& level = perkLevels.at(static_cast<std::size_t>(i));
        pairs.emplace_back(level.at("Left").get<int>(), level.at("Right").get<int>());
    }
    _playerPerksProgress[hero] = std::move(pairs);
}

// A side without points is skipped, so it gets no mod at all. Saved nodes beyond the end of the
// tree are passed over, as is a hero without a tree.
void PerksManager::InitModifiers()
{
    for (const auto& [hero, pairs] : _playerPerksProgress) {
        const auto tree = PerksData.find(hero);
        if (tree == PerksData.end()) continue;
        for (std::size_t i = 0; i < pairs.size() && i < tree->second.Perks.size(); ++i) {
            const auto& node = tree->second.Perks[i];
            if (int left = whole(pairs[i].first); left > 0)
                ApplyModifier(hero, static_cast<int>(i), 0,
                              static_cast<float>(node.LeftPerk.CalculateValue(left)), false);
            if (int right = whole(pairs[i].second); right > 0)
                ApplyModifier(hero, static_cast<int>(i), 1,
                              static_cast<float>(node.RightPerk.CalculateValue(right)), false);
        }
    }
}

// The stored points tell which perk to take off, so they are erased last. The value 0 never
// reaches a multiplication or division: on reset Merlin's branch returns before making a mod, and
// Arthur's writes a share of 0.
void PerksManager::ResetAndRemovePerkBuffs(const std::string& hero)
{
    auto found = _playerPerksProgress.find(hero);
    if (found == _playerPerksProgress.end()) return;
    for (int i = 0; i < StoredNodes && i < static_cast<int>(found->second.size()); ++i) {
        const auto [left, right] = found->second[static_cast<std::size_t>(i)];
        if (whole(left) > 0)
            ApplyModifier(hero, i, 0, 0, true);
        else if (whole(right) > 0)
            ApplyModifier(hero, i, 1, 0, true);
    }
    _playerPerksProgress.erase(hero);
}

std::vector<PerkPairDisplayData> PerksManager::GetPerksToDisplay(const std::string& heroName,
                                                                 bool getRealPrice, bool unlockedOnly)
{
    auto tree = PerksData.find(heroName);
    if (tree == PerksData.end()) throw std::out_of_range(heroName + " has no perk tree");
    const int level = Globals::playerLevel();
    const int nodes = static_cast<int>(tree->second.Perks.size());
    // At player level 3 with 7 nodes, unlockedOnly lists the first 3.
    const int shown = unlockedOnly ? std::min(level, nodes) : nodes;
    std::vector<PerkPairDisplayData> pairs;
    for (int i = 0; i < shown; ++i) {
        int left = 0;
        int right = 0;
        GetPerksPairProgress(heroName, i, left, right);
        pairs.push_back(CreatePerkPairDisplayData(tree->second.Perks[static_cast<std::size_t>(i)], level,
                                                  left, right, getRealPrice));
    }
    return pairs;
}

// Both sides take the higher of the two unlock levels, so they open together: 2 and 4 give 4.
// Points in one side lock the other, whose reset cost is then the gem price of the side holding
// the points. Definition points into perksData, so the records must not outlive it.
PerkPairDisplayData PerksManager::CreatePerkPairDisplayData(const CharacterPerksData::PerkPairData& perksData,
                                                            int currentLevel, int leftPerkPoints,
                                                            int rightPerkPoints, bool) const
{
    const int unlock = std::max(perksData.LeftPerk.UnlockLevel, perksData.RightPerk.UnlockLevel);
    auto record = [&](const PerkConfigurationData& perk, bool isLeft, int points, int opposite,
                      const PerkConfigurationData& oppositePerk) {
        PerkDisplayData data;
        data.IsLeft = isLeft;
        data.UnlockLevel = unlock;
        data.IsLocked = currentLevel < unlock;
        data.Definition = &perk;
        data.InvestedPerkPoints = points;
        data.MaxPerkPoints = MaxPerkPoints;
        data.IsLockedByOppositePerk = opposite > 0;
        data.ResetCost = oppositePerk.CalculateGemPrice(opposite);
        // Prices are for the next point: with 2 invested, they are those of the third.
        data.ManaCost = perk.CalculateManaPrice(points + 1);
        data.GemCost = perk.CalculateGemPrice(points + 1);
        return data;
    };
    return {record(perksData.LeftPerk, true, leftPerkPoints, rightPerkPoints, perksData.RightPerk),
            record(perksData.RightPerk, false, rightPerkPoints, leftPerkPoints, perksData.LeftPerk)};
}

// More than a read: it creates the hero's entry if needed and pads it with zero pairs up to index.
// RankUpPerk and ResetPerks use at() and throw where no pair exists, so calling this first makes
// their index valid.
void PerksManager::GetPerksPairProgress(const std::string& heroName, int index, int& leftPerk, int& rightPerk)
{
    auto& pairs = _playerPerksProgress[heroName];
    while (static_cast<int>(pairs.size()) < index + 1)
        pairs.emplace_back(0.f, 0.f);
    leftPerk = whole(pairs[static_cast<std::size_t>(index)].first);
    rightPerk = whole(pairs[static_cast<std::size_t>(index)].second);
}

void PerksManager::RankUpPerk(const std::string& heroName, int perkIndex, bool isLeft)
{
    auto& pair = _playerPerksProgress.at(heroName).at(static_cast<std::size_t>(perkIndex));
    (isLeft ? pair.first : pair.second) += 1;
}

void PerksManager::ResetPerks(const std::string& heroName, int perkIndex)
{
    _playerPerksProgress.at(heroName).at(static_cast<std::size_t>(perkIndex)) = {0.f, 0.f};
}

void PerksManager::ApplyModifier(const std::string& hero, int node, int perk, float value, bool reset)
{
    if (hero == "Merlin")
        ApplyMerlinModifier(node, perk, value, reset);
    else if (hero == "Arthur")
        ApplyArthurModifier(node, perk, value, reset);
}

// One perk can have several effects: node 0 with perk 1 selects both "Merlin.node1.perk2" and
// "Merlin.node1.perk2.2". The old mods come off before the new ones go on, so a second call with a
// higher value replaces the effect instead of stacking on it.
void PerksManager::ApplyMerlinModifier(int node, int perk, float value, bool reset)
{
    std::vector<const MerlinEffect*> side;
    for (const MerlinEffect& e : merlinEffects())
        if (e.node == node + 1 && e.side == perk) side.push_back(&e);
    if (side.empty()) return;

    for (const MerlinEffect* effect : side)
        removeEverywhere(effect->key);
    if (reset) {
        for (const MerlinEffect* effect : side)
            _activeModifiers.erase(effect->key);
        return;
    }
    for (const MerlinEffect* effect : side) {
        auto change = effect->change;
        // The same mod goes to the stats, the debuff list and _activeModifiers, because
        // removeEverywhere finds it again by the kept one. The move into the map must stay after
        // the other uses.
        Property::Mod mod = Property::makeMod([change, value](float& f, double& d) { change(value, f, d); });
        for (Property* stat : statsOf(*effect))
            stat->addMod(mod);
        if (!effect->debuffKey.empty()) Enemy::debuffs[effect->debuffKey].push_back(mod);
        _activeModifiers[effect->key] = std::move(mod);
        redrawSkills(*effect);
    }
}

// Only the first node has an effect. The share is overwritten rather than stacked, so nothing has
// to be taken off first.
void PerksManager::ApplyArthurModifier(int node, int perk, float value, bool reset)
{
    if (node != 0) return;
    const float share = reset ? 0.f : value;
    if (perk == 0) {
        // The left perk: each of Arthur's blows carries this share of the rest of the party's damage.
        if (auto* arthur = qobject_cast<Arthur*>(Main::GetHero("Arthur"))) arthur->perk1DamageMod = share;
        return;
    }
    // The right perk: Merlin's attacks carry this share of Arthur's damage.
    if (Unit::playerHeroes.empty()) return;
    // Merlin is looked for only at the front of the party; for another unit the cast gives null
    // and nothing is set.
    if (auto* merlin = qobject_cast<Merlin*>(Unit::playerHeroes.front().data())) merlin->arthurPerk1 = share;
}

// Asks for the gem price of an amount of mana and answers through the callback. A 0 stands for no
// price: it comes at once, without a request, when the amount is above ExchangeLimit times
// maxMana, and also when the request fails. The callback may be empty, and the lambdas hold copies
// of it so that they do not depend on this call's parameter.
void PerksManager::GetRealPrice(double manaPrice, std::function<void(double)> callback)
{
    if (manaPrice > ExchangeLimit * Globals::maxMana) {
        if (callback) callback(0);
        return;
    }
    NetworkHelper::ExchangeGetPrice(
        "Mana", "", rules::numberText(manaPrice),
        [callback](double gems) {
            if (callback) callback(gems);
        },
        [callback](const std::string&) {
            if (callback) callback(0);
        });
}
