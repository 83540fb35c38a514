#include "Journey.h"

#include "Config.h"
#include "Globals.h"
#include "Hero.h"
#include "Main.h"
#include "NumberFormat.h"
#include "NumberText.h"
#include "Property.h"
#include "Skill.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view globalHero = "Global";
constexpr int merlinType = 0;
// The skills whose rows show a hero's damage and maximum health.
constexpr int damageSkill = 0;
constexpr int healthSkill = 1;

// The modifiers laid by journeys, by journey and target: each target takes a journey's bonus once,
// and the handles keep the modifiers alive (a stat holds them weakly).
std::map<std::pair<int, const Property*>, Property::Mod>& laidBonuses()
{
    static std::map<std::pair<int, const Property*>, Property::Mod> bonuses;
    return bonuses;
}

void lay(int journeyId, Property& target, Property::ModFunction effect)
{
    auto key = std::make_pair(journeyId, static_cast<const Property*>(&target));
    // A stat is known by where it lives, and a hero made anew may live where a fallen one did: only
    // a modifier the stat still carries counts as laid.
    if (auto laid = laidBonuses().find(key); laid != laidBonuses().end() && target.carries(laid->second))
        return;
    Property::Mod mod = Property::makeMod(std::move(effect));
    // Bonuses forgotten (at an eclipse's end) are gone from the stat but still counted in its value:
    // it is counted again from its base before the bonus goes on, or each eclipse would stack them.
    target.applyAllMods();
    target.addMod(mod, fmt::format("journey_{}", journeyId));
    laidBonuses().insert_or_assign(key, std::move(mod));
}

std::string labelText(const std::string& key)
{
    const std::string* text = Config::findLabel(key);
    return text ? *text : key;
}

std::vector<Hero*> allHeroes()
{
    std::vector<Hero*> heroes;
    for (int type : Globals::heroesByType)
        if (Hero* hero = Main::GetHero(std::string(Globals::heroTypes(type)))) heroes.push_back(hero);
    return heroes;
}

} // namespace

Journey::Journey(int id)
{
    const rules::Row* row = Config::journeys().find(std::to_string(id));
    if (!row) throw std::out_of_range(fmt::format("There is no journey {}", id));
    auto read = rules::readJourneyRow(*row);
    if (!read) throw std::runtime_error(fmt::format("The row of journey {} is not whole", id));
    this->id = read->id;
    cost = read->cost;
    timeLeft = read->seconds;
    isShort = read->isShort();
    affectedHero = read->affectedHero;
    bonusCode = read->bonusCode;
    formatFormat = read->description;
    parameter = read->parameter;
    rewards = read->rewards;
    starReq = read->starReq;
    reqHeroCount = read->seats;
    requirements = read->requirements;
    UpdateDescription();
}

std::vector<int> Journey::seated() const
{
    std::vector<int> heroes;
    for (int hero : selectedHeroes)
        if (hero != emptySeat) heroes.push_back(hero);
    return heroes;
}

void Journey::UpdateDescription()
{
    // A share is shown as a percentage; a factor as the number itself, as many digits as it has.
    std::string value = parameter <= 1.0f ? fmt::format("{} %", rules::Util::valToText2(parameter * 100.0))
                                          : rules::withDecimalMark(fmt::format("{}", parameter));
    std::string format = labelText(formatFormat);
    // {1} names one of Merlin's skills (codes 3 and 4), {2} the journey's hero.
    std::string skill = labelText(bonusCode == 4 ? "skill.Merlin.6.name" : "skill.Merlin.3.name");
    // The hero goes by the name the player's language gives it.
    std::string lower = affectedHero;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string* heroName = Config::findLabel("heroes." + lower + ".name");
    try {
        description = fmt::format(fmt::runtime(format), value, skill, heroName ? *heroName : affectedHero);
    } catch (const fmt::format_error&) {
        description = format;
    }
}

void Journey::reset()
{
    selectedHeroes.fill(emptySeat);
    state = JourneyState::Unlaunchable;
}

void Journey::setSelectedHeroes(const std::vector<int>& heroes)
{
    selectedHeroes.fill(emptySeat);
    for (std::size_t i = 0; i < heroes.size() && i < selectedHeroes.size(); ++i)
        selectedHeroes[i] = heroes[i];
}

void Journey::applyJourneyBonus(Hero* hero) const
{
    const bool global = affectedHero == globalHero;
    const bool forOne = hero != nullptr;
    if (!hero && !global) hero = Main::GetHero(affectedHero);
    if (!hero && !global) return;
    const float p = parameter;
    const int jid = id;
    auto divide = [p](float& f, double& d) {
        f /= p;
        d /= p;
    };
    // The one-hero and all-heroes forms of the codes that take both.
    auto each = [&](auto&& apply) {
        if (hero)
            apply(*hero);
        else if (global && !forOne)
            for (Hero* h : allHeroes())
                apply(*h);
    };
    switch (bonusCode) {
    case 1:
    case 11:
    case 19:
        each([&](Hero& h) {
            lay(jid, h.getGoldCoef(), divide);
            // Each skill's level-up price comes down as well, and its row shows the new price.
            for (Skill* skill : h.skills()) {
                if (!skill || !skill->reqLvlGold) continue;
                lay(jid, *skill->reqLvlGold, [p](float&, double& d) { d /= p; });
                skill->updateView();
            }
        });
        break;
    case 2:
    case 12:
    case 20:
        each([&](Hero& h) { lay(jid, h.getManaCost(), divide); });
        break;
    case 3:
        if (Hero* merlin = Main::GetHero("Merlin"))
            lay(jid, merlin->getActiveSkillCooldown(), [p](float& f, double&) { f *= 1.0f - p; });
        break;
    case 5:
        lay(jid, Globals::Modifiers::relicsDropChance, [p](float& f, double&) { f *= p + 1.0f; });
        break;
    case 21:
        lay(jid, Globals::Modifiers::goldDrop, [p](float& f, double&) { f *= p; });
        break;
    case 6:
    case 15:
    case 29:
        each([&](Hero& h) {
            lay(jid, h.getDamage(), [p](float&, double& d) { d *= p; });
            // The damage row of the hero's skills shows the new damage.
            if (Skill* row = h.skill(damageSkill)) row->updateView();
        });
        break;
    case 7:
    case 16:
        if (hero) lay(jid, hero->getAttackCritMult(), [p](float& f, double&) { f *= p; });
        break;
    case 8:
    case 17:
        if (hero) lay(jid, hero->getAttackCritChance(), [p](float& f, double&) { f *= p + 1.0f; });
        break;
    case 13:
    case 30:
        each([&](Hero& h) {
            if (bonusCode == 30 && Hero::typeOf(h.name()) == merlinType) return;
            lay(jid, h.getMaxHealth(), [p](float&, double& d) { d *= p; });
            if (Skill* row = h.skill(healthSkill)) row->updateView();
        });
        break;
    case 14:
        if (hero) {
            lay(jid, hero->getAttackRate(), [p](float& f, double&) { f *= 0.1f * p + 1.0f; });
            lay(jid, hero->getAttackCoolDown(), [p](float& f, double&) { f *= 1.0f - 0.9f * p; });
        }
        break;
    default:
        break;
    }
}

void Journey::forgetBonuses()
{
    laidBonuses().clear();
}

std::vector<int> Journey::bonusesOn(const Property& target)
{
    std::vector<int> ids;
    for (const auto& [key, mod] : laidBonuses())
        if (key.second == &target) ids.push_back(key.first);
    return ids;
}
