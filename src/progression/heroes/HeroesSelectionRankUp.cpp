// The heroes screen's rank-up: its view and the progress of the skills towards it, the payment
// popup with the mana and relics or the gems the service quotes, and the new star or tier laid on
// the hero's record and on the hero on the field once the service has answered.

#include "HeroesSelectionScript.h"

#include "AnalyticsManager.h"
#include "HeroesScreenParts.h"
#include "RunesManager.h"
#include "Skill.h"
#include "SkillsPanelScript.h"

#include "NotEnoughResourcesPopup.h"
#include "Shop.h"

#include "Config.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "InGameTutorial.h"
#include "Loop.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "SpriteReferences.h"

#include "HeroKinds.h"
#include "Letters.h"
#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace HeroesScreenParts;
using rules::lower;

// A tier's properties row holds the relics and the mana of each rank from these cells on.
constexpr std::size_t relicCells = 25;
constexpr std::size_t manaCells = 31;
// The first rank's damage and health factors of a tier's properties row.
constexpr std::size_t damageFactorCell = 37;
constexpr std::size_t healthFactorCell = 43;

// The relic of a hero's tier, as the relic sprite list names it ("Arthur.1").
QString relicArt(std::string_view name, int phase)
{
    if (Config::spriteRefs)
        if (const SpriteRef* ref = Config::spriteRefs->GetRelicsSprite(fmt::format("{}.{}", name, phase)))
            return QString::fromStdString(ref->sprite);
    return QStringLiteral("icons/relic.svg");
}

// The product of the factors a hero's first `stars` ranks lay on a stat; a 0 in the table is none.
double rankFactor(const std::array<double, 6>& factors, int stars)
{
    double product = 1;
    for (int r = 0; r < std::min(stars, static_cast<int>(factors.size())); ++r)
        if (factors[static_cast<std::size_t>(r)] != 0) product *= factors[static_cast<std::size_t>(r)];
    return product;
}

// The damage and health a six-star hero has once evolved: the next tier's first values at its first
// rank, under every other modifier the hero's stats carry now (its perks, journeys and runes).
std::pair<double, double> evolvedStats(Hero& hero)
{
    const std::string name = hero.name();
    const int next = hero.phase + 2;
    const std::string props = fmt::format("{}_{}", name, next);
    auto first = [&](int skill, std::size_t factorCell) {
        const Skill* own = hero.skill(skill);
        const double start =
            own ? propertyCellOf(ConfigParser::skills, fmt::format("{}{}.{}", name, next, own->skillName), 2)
                : 0;
        const double factor = propertyCellOf(ConfigParser::props, props, factorCell);
        return start * (factor != 0 ? factor : 1);
    };
    // What the other modifiers make of a stat: its value over its own and the ranks' part.
    auto others = [](Property& stat, double rank) {
        const double own = stat.getDoubleValOrig() * rank;
        return own > 0 ? stat.DoubleVal() / own : 1.0;
    };
    const double damage = first(0, damageFactorCell) *
                          others(hero.getDamage(), rankFactor(hero.damageMultStarLvl, hero.starLvl));
    const double healthRank = hero.type == 0 ? 1 : rankFactor(hero.healthMultStarLvl, hero.starLvl);
    const double health = first(1, healthFactorCell) * others(hero.getMaxHealth(), healthRank);
    return {damage, health};
}

// What an evolution changes in how the hero's first skill grows: the share a level adds to its
// number at this tier and at the next ("+8%", "+19%"), or nothing where the tables do not tell.
std::pair<QString, QString> evolvedGrowth(Hero& hero)
{
    const Skill* own = hero.skill(0);
    if (!own) return {};
    constexpr std::size_t stepCell = 3;
    auto step = [&](int row) {
        return propertyCellOf(ConfigParser::skills, fmt::format("{}{}.{}", hero.name(), row, own->skillName),
                              stepCell);
    };
    const double now = step(hero.phase + 1);
    const double next = step(hero.phase + 2);
    if (now <= 1 || next <= 1) return {};
    auto share = [](double factor) { return QStringLiteral("+%1%").arg(std::lround((factor - 1) * 100)); };
    return {share(now), share(next)};
}

// A rank-up whose mana lies beyond the reach of all the mana ever collected.
bool beyondReach(double mana)
{
    return mana > Globals::maxMana * HeroesSelectionScript::manaReach;
}

// Neither payment is tried for a rank-up beyond the mana's reach: the player is told what to reach.
bool toldBeyondReach(double mana)
{
    if (!beyondReach(mana)) return false;
    if (PopupScript* popups = PopupScript::instance())
        popups->ShowInfoPopup(
            QStringLiteral("heroes.not_enough_mana"),
            label("heroes.reach_mana").arg(shortNumber(std::ceil(mana / HeroesSelectionScript::manaReach))));
    return true;
}

// A swap of the hero asked and not yet answered: the service may have benched him already, and
// would refuse his rank-up as of a hero not owned. His payment waits for the swap's answer.
bool swapOnItsWay(int type)
{
    return type >= 0 && NetworkHelper::swapUnderWay(std::string(rules::heroName(type)));
}

// The record's skills as a new hero of its phase has them: the first two learned, the rest not.
void startSkillsAgain(nlohmann::ordered_json& record)
{
    auto& skills = record["Skills"];
    for (std::size_t k = 0; k < skills.size(); ++k)
        skills[k]["Level"] = k < 2 ? 0 : -1;
}

// The hero on the field made anew in the next form that his record now names, keeping what the
// old one had bought or wore: his charge slots and the worn runes' effects.
void evolveOnField(Hero& hero, const nlohmann::ordered_json& record, const std::string& name)
{
    auto slotsNumber = hero.skillSlotsNumber;
    auto conditions = hero.condMods;
    const int casts = hero.skillCasts;
    const Skill3* active = hero.activeSkill();
    const int charges = active ? active->castsRemaining : 1;
    const float countdown = active ? active->cooldown : 0;
    auto place = std::ranges::find_if(Unit::playerHeroes, [&](const auto& u) { return u.data() == &hero; });
    Hero* evolved = Hero::ParseHero(record, GameLoop::battlefield());
    if (evolved) {
        evolved->skillSlotsNumber = slotsNumber;
        evolved->condMods = std::move(conditions);
        // The charges left and the countdown to the next run on.
        evolved->UpdateActiveSkillCharges(casts, charges, static_cast<int>(std::ceil(countdown)));
        evolved->activeSkill()->updateActiveSkillButton();
        if (place != Unit::playerHeroes.end())
            *place = evolved;
        else
            Unit::playerHeroes.emplace_back(evolved);
    } else if (place != Unit::playerHeroes.end()) {
        Unit::playerHeroes.erase(place);
    }
    // Through the engine, as a swap's old form goes: its behaviours' ends run (his brawl's haste
    // leaves the party); Qt's own deletion would skip them. Till the frame's end he is put aside at
    // once: a clip's event of his (a swap's end) would act for the hero of his name, the new form.
    if (QQuickItem* oldForm = hero.node()) {
        engine::Node::setActive(oldForm, false);
        engine::Loop::instance().destroyLater(oldForm);
    }
    if (!evolved) return;
    // Making him anew pointed Merlin's link at the new Arthur; the journeys' and perks' bonuses and
    // the worn runes' effects are laid on the new form.
    evolved->ApplyGlobalBuffs();
    if (RunesManager::exists()) RunesManager::instance().RefreshEffects(name);
    // The skills tab shows the new form's skills.
    if (SkillsPanelScript::Instance) SkillsPanelScript::Instance->selectHero(QString::fromStdString(name));
}

// The hero on the field a star above `stars`: the rank's factors on his stats, and the next step
// of every skill open.
void starOnField(Hero& hero, int stars)
{
    hero.starLvl = stars + 1;
    hero.canRankUp = false;
    hero.ApplyRankupDamageAndHealthBuffs();
    Hero::UpdateUIstars(hero);
    // The new star opens the next step of every skill: its cap moves on by the step's levels.
    for (Skill* skill : hero.skills()) {
        if (!skill) continue;
        skill->levelOffset += skill->currentUpgradeCount[static_cast<std::size_t>(stars - 1)];
        skill->isMaxed = false;
        ++skill->starLvl;
    }
    // Each skill shows its figures under the new rank's factors.
    for (Skill* skill : hero.skills())
        if (skill) skill->updateView();
    if (SkillsPanelScript::Instance) SkillsPanelScript::Instance->updateSkillsPanel();
}

} // namespace

double HeroesSelectionScript::manaAtHand(int type)
{
    // What purchases on their way hold is not there for a rank-up (its tap says so); the mana of
    // the rank-up on its way is still its own hero's price, and no other's.
    return HeldBalances::atHand(rules::Currency::Mana) + (type == manaOnItsWayFor_ ? manaOnItsWay_ : 0);
}

bool HeroesSelectionScript::rankableNow(int type)
{
    return type >= 0 && !priceOf(type).maxed && skillsMaxed(type);
}

HeroesSelectionScript::RankUpPrice HeroesSelectionScript::priceOf(int type)
{
    RankUpPrice price;
    const auto* record = recordOf(type);
    if (!record) return price;
    const int phase = record->at("Phase").get<int>() - 1;
    const int stars = record->at("StarLvl").get<int>();
    const std::string name(rules::heroName(type));
    price.relicTier = std::string(rules::relicTierWord(phase));
    if (stars >= maxStars && phase >= maxPhase) {
        price.maxed = true;
        return price;
    }
    const Hero* hero = heroOnField(name);
    const double manaCoef = hero ? hero->ManaCoef() : 1.0;
    if (stars < maxStars) {
        const std::string row = fmt::format("{}_{}", name, phase + 1);
        price.mana = propertyCell(row, manaCells + static_cast<std::size_t>(stars)) * manaCoef;
        price.relics = static_cast<int>(propertyCell(row, relicCells + static_cast<std::size_t>(stars)));
    } else {
        const std::string next = fmt::format("{}_{}", name, phase + 2);
        price.mana = propertyCell(next, manaCells) * manaCoef;
        price.relics = static_cast<int>(propertyCell(next, relicCells));
    }
    return price;
}

void HeroesSelectionScript::addPrice(QVariantMap& map, int type, const std::string& name,
                                     const RankUpPrice& price)
{
    map["mana"] = shortNumber(price.mana);
    const int relics = Globals::GetRelicsAmount(name, price.relicTier);
    map["relics"] = QStringLiteral("%1/%2").arg(relics).arg(price.relics);
    // A part of the price that cannot be paid is drawn red.
    const Shortfall shortfall = shortfallOf(type);
    map["manaShort"] = shortfall.mana;
    map["relicsShort"] = shortfall.relics;
}

HeroesSelectionScript::Shortfall HeroesSelectionScript::shortfallOf(int type)
{
    Shortfall shortfall;
    const RankUpPrice price = priceOf(type);
    if (!recordOf(type) || price.maxed) return shortfall;
    shortfall.mana = manaAtHand(type) < price.mana;
    shortfall.relics =
        Globals::GetRelicsAmount(std::string(rules::heroName(type)), price.relicTier) < price.relics;
    return shortfall;
}

bool HeroesSelectionScript::RankUpAffordable(int type)
{
    const auto* record = recordOf(type);
    const Hero* hero = heroOnField(rules::heroName(type));
    if (!record || !hero || record->at("StarLvl").get<int>() >= maxStars) return false;
    if (!hero->canRankUp) return false;
    const RankUpPrice price = priceOf(type);
    return !price.maxed && manaAtHand(type) >= price.mana &&
           Globals::GetRelicsAmount(rules::heroName(type), price.relicTier) >= price.relics;
}

QVariantMap HeroesSelectionScript::rankUp() const
{
    QVariantMap map;
    const int type = slotTypeOf(selectedHeroPosition);
    const auto* record = recordOf(type);
    if (!record) return map;
    const int phase = record->at("Phase").get<int>() - 1;
    const int stars = record->at("StarLvl").get<int>();
    const std::string name(rules::heroName(type));
    const RankUpPrice price = priceOf(type);
    map["name"] = QString::fromStdString(name);
    map["art"] = QString::fromStdString(fmt::format("cast/{}-{}.svg", lower(name), phase));
    map["controller"] = controllerOf(type);
    map["stars"] = stars;
    map["phase"] = phase;
    map["maxed"] = price.maxed;
    map["evolution"] = stars >= maxStars && !price.maxed;
    addPrice(map, type, name, price);
    map["relicArt"] = relicArt(name, phase);
    // The hero's info at its tier, as the library tells it.
    map["infoLevel"] = phase + 1;
    Hero* hero = heroOnField(name);
    const bool merlin = type == 0;
    map["showHealth"] = !merlin;
    // The skills the two figures come from: the first for damage, the second for health.
    QVariantList icons;
    if (hero)
        for (int k = 0; k < 2; ++k)
            if (const Skill* skill = hero->skill(k)) icons.push_back(QString::fromStdString(skill->icon()));
    map["skillIcons"] = icons;
    // Until the hero's first two skills give it damage and health there is nothing to compare.
    if (hero && !price.maxed && hero->getDamage().DoubleVal() > 0) {
        const double damage = hero->getDamage().DoubleVal();
        const double health = hero->getMaxHealth().DoubleVal();
        map["oldDamage"] = shortNumber(damage);
        map["oldHealth"] = shortNumber(health);
        if (stars < maxStars) {
            const auto [damageStep, healthStep] = hero->nextRankFactors();
            map["newDamage"] = shortNumber(damage * damageStep);
            map["newHealth"] = shortNumber(health * healthStep);
        } else {
            // An evolution starts the next tier at its first rank, as strong as the hero is now:
            // what it gains is the next tier, whose skills level up again, faster where the
            // tables say so.
            const auto [evolvedDamage, evolvedHealth] = evolvedStats(*hero);
            map["newDamage"] = shortNumber(evolvedDamage);
            map["newHealth"] = shortNumber(evolvedHealth);
            map["nextTier"] = phase + 2;
            const auto [growthNow, growthNext] = evolvedGrowth(*hero);
            if (growthNow != growthNext) map["growth"] = growthNow + QStringLiteral("  →  ") + growthNext;
        }
    } else {
        map["oldDamage"] = map["newDamage"] = map["oldHealth"] = map["newHealth"] = QStringLiteral("-");
    }
    return map;
}

QVariantMap HeroesSelectionScript::progress() const
{
    QVariantMap map;
    const int type = slotTypeOf(selectedHeroPosition);
    const auto* record = recordOf(type);
    if (!record) return map;
    const std::string name(rules::heroName(type));
    const RankUpPrice price = priceOf(type);
    map["name"] = QString::fromStdString(fmt::format("heroes.{}.name", lower(name)));
    map["relicArt"] = relicArt(name, record->at("Phase").get<int>() - 1);
    const int relics = Globals::GetRelicsAmount(name, price.relicTier);
    map["relics"] = price.maxed ? QStringLiteral("-") : QStringLiteral("%1/%2").arg(relics).arg(price.relics);
    map["relicsShort"] = shortfallOf(type).relics;
    const Hero* hero = heroOnField(name);
    const bool rankable = rankableNow(type);
    map["rankable"] = rankable;
    map["needsSkills"] = !price.maxed && !rankable;
    map["maxed"] = price.maxed;
    // The levels the rank's skills have taken of all they can take, rounded down.
    int most = 0;
    int taken = 0;
    if (hero)
        for (const Skill* skill : hero->skills()) {
            if (!skill) continue;
            most += skill->cap();
            // A skill counts between none and all of its rank's levels, whatever its record says.
            if (skill->level > 0) taken += std::clamp(skill->levelInRank(), 0, skill->cap());
        }
    // At the very top nothing is left to take.
    const int percent =
        price.maxed ? 100
        : most > 0
            ? static_cast<int>(std::floor(static_cast<float>(taken) / static_cast<float>(most) * 100.0f))
            : 0;
    map["skillPercent"] = percent;
    map["skillPercentText"] = QStringLiteral("%1%").arg(percent);
    return map;
}

bool HeroesSelectionScript::skillsMaxed(int type)
{
    if (type < 0) return false;
    // From the skills themselves: a hero whose skills came maxed from the account never levelled
    // one up in this run, so the flag that a level-up sets is not enough.
    const Hero* hero = heroOnField(rules::heroName(type));
    return hero && (hero->canRankUp || hero->allSkillsMaxed());
}

void HeroesSelectionScript::ShowRankupView()
{
    const int type = slotTypeOf(selectedHeroPosition);
    if (!rankableNow(type)) return;
    selectedTabIndex = 0;
    view_ = QStringLiteral("rankup");
    Q_EMIT changed();
    // The rank-up lesson takes the player on from here.
    InGameTutorial::GoToRankUpScreen();
}

void HeroesSelectionScript::Rankup()
{
    const int type = slotTypeOf(selectedHeroPosition);
    if (type < 0 || priceOf(type).maxed || !skillsMaxed(type)) return;
    popupOpen_ = true;
    SetGemPrice();
    Q_EMIT changed();
}

QVariantMap HeroesSelectionScript::payment() const
{
    QVariantMap map;
    const int type = slotTypeOf(selectedHeroPosition);
    map["open"] = popupOpen_;
    if (type < 0) return map;
    const std::string name(rules::heroName(type));
    const RankUpPrice price = priceOf(type);
    const bool blocked = beyondReach(price.mana);
    addPrice(map, type, name, price);
    map["blocked"] = blocked;
    if (const auto* record = recordOf(type))
        map["relicArt"] = relicArt(name, record->at("Phase").get<int>() - 1);
    map["gems"] = blocked || quoteFailed_ ? QStringLiteral("-")
                  : quotesAwaited_ > 0    ? QString()
                  : gemsShort_            ? shortNumber(gemsPrice_)
                                          : QString::number(static_cast<qlonglong>(gemsPrice_));
    // Beyond the mana's reach no gem price is asked: the gems' well says what opens it instead,
    // the mana still to collect before all the mana collected reaches a sixth of the price, as the
    // perks' well says it. Whole mana: a fraction of one would read as nonsense beside the counter.
    if (blocked)
        map["gemsUnlock"] =
            label("heroes.gems.reach").arg(shortNumber(std::ceil(price.mana / manaReach - Globals::maxMana)));
    const bool gemsReady = !blocked && !quoteFailed_ && quotesAwaited_ == 0;
    map["gemsReady"] = gemsReady;
    // Like the mana and the relics, a gem price the gems at hand cannot pay is drawn red; a tap
    // still offers the gems it lacks. The gems of the rank-up on its way are still its own.
    map["gemsShort"] =
        gemsReady && static_cast<int>(std::nearbyint(gemsPrice_)) > Shop::gemsAtHand() + gemsOnItsWay_;
    map["busy"] = requestOut_ || swapOnItsWay(type);
    map["enough"] =
        manaAtHand(type) >= price.mana && Globals::GetRelicsAmount(name, price.relicTier) >= price.relics;
    return map;
}

bool HeroesSelectionScript::followExchangeReach()
{
    const int type = slotTypeOf(selectedHeroPosition);
    if (!popupOpen_ || type < 0 || beyondReach(priceOf(type).mana) == quotedBeyondReach_) return false;
    SetGemPrice();
    return true;
}

void HeroesSelectionScript::SetGemPrice()
{
    const int type = slotTypeOf(selectedHeroPosition);
    const RankUpPrice price = priceOf(type);
    gemsPrice_ = 0;
    quoteFailed_ = false;
    const std::uint64_t serial = ++quoteSerial_;
    quotedBeyondReach_ = beyondReach(price.mana);
    if (quotedBeyondReach_) {
        quotesAwaited_ = 0;
        return;
    }
    quotesAwaited_ = 2;
    QPointer<HeroesSelectionScript> self(this);
    // A quote that arrives after another was asked for belongs to a price no longer shown.
    // The label shows the sum as the last answer leaves it: short after the mana's, plain after the
    // relics'.
    auto answered = [self, serial](bool shortText) {
        return [self, serial, shortText](double gems) {
            if (!self || serial != self->quoteSerial_) return;
            self->gemsPrice_ += gems;
            self->gemsShort_ = shortText;
            --self->quotesAwaited_;
            Q_EMIT self->changed();
        };
    };
    auto failed = [self, serial](const std::string&) {
        if (!self || serial != self->quoteSerial_) return;
        self->quoteFailed_ = true;
        --self->quotesAwaited_;
        Q_EMIT self->changed();
    };
    NetworkHelper::ExchangeGetPrice("Mana", "", rules::numberText(price.mana), answered(true), failed);
    NetworkHelper::ExchangeGetPrice("Relics", std::string(rules::heroName(type)),
                                    std::to_string(price.relics), answered(false), failed);
}

void HeroesSelectionScript::OnResourcesButtonClick()
{
    const int type = slotTypeOf(selectedHeroPosition);
    if (!popupOpen_ || requestOut_ || swapOnItsWay(type)) return;
    const RankUpPrice price = priceOf(type);
    if (toldBeyondReach(price.mana)) return;
    const std::string name(rules::heroName(type));
    const int relics = Globals::GetRelicsAmount(name, price.relicTier);
    const double mana = HeldBalances::atHand(rules::Currency::Mana);
    if (mana < price.mana || relics < price.relics) {
        if (NotEnoughResourcesPopup* popup = NotEnoughResourcesPopup::instance()) {
            popup->Show();
            const auto* record = recordOf(type);
            popup->Init(relicArt(name, record ? record->at("Phase").get<int>() - 1 : 0), name,
                        std::max(0.0, price.mana - mana), std::max(0, price.relics - relics));
            // Once the difference is bought the payment is tried again, with the balances as they are then.
            QPointer<HeroesSelectionScript> self(this);
            popup->addOnSuccess([self] {
                if (self) self->OnResourcesButtonClick();
            });
        }
        return;
    }
    RankupByResources();
}

void HeroesSelectionScript::OnGemsButtonClick()
{
    const int type = slotTypeOf(selectedHeroPosition);
    if (!popupOpen_ || requestOut_ || swapOnItsWay(type)) return;
    const RankUpPrice price = priceOf(type);
    if (toldBeyondReach(price.mana)) return;
    if (quotesAwaited_ > 0 || quoteFailed_) return;
    const int gems = static_cast<int>(std::nearbyint(gemsPrice_));
    if (gems > Shop::gemsAtHand()) {
        QPointer<HeroesSelectionScript> self(this);
        Shop::ShowNotEnoughGemsPopup(gems - Shop::gemsAtHand(), [self] {
            if (self) self->OnGemsButtonClick();
        });
        return;
    }
    RankupByGems(gems);
}

void HeroesSelectionScript::rankUpFailed()
{
    requestOut_ = false;
    // The request queue has shown its own notice of the blocking request; this one says what failed.
    info("popup.could_not_perform", QStringLiteral("popup.try_again"));
    Q_EMIT changed();
    InGameTutorial::HeroRankUpFailed();
}

void HeroesSelectionScript::RankupByResources()
{
    const int type = slotTypeOf(selectedHeroPosition);
    const RankUpPrice price = priceOf(type);
    const std::string name(rules::heroName(type));
    requestOut_ = true;
    Q_EMIT changed();
    QPointer<HeroesSelectionScript> self(this);
    // Analytics hear the gem quotes that had come by the request (0 when none did), whatever the
    // view shows when the answer comes.
    const double quote = gemsPrice_;
    // The mana is held till the answer, as a gem rank-up's gems are.
    const HeldBalances::Held held = HeldBalances::hold(rules::Currency::Mana, price.mana);
    manaOnItsWay_ = price.mana;
    manaOnItsWayFor_ = type;
    NetworkHelper::HeroRankUp(
        name, 0,
        [self, type, price, held, name, quote] {
            HeldBalances::release(held);
            manaOnItsWay_ = 0;
            manaOnItsWayFor_ = -1;
            Main::setMana(Main::mana() - price.mana);
            Globals::AddRelic(name, price.relicTier, -price.relics);
            if (self) self->DoRankUp(type);
            reportRankUp(name, false, quote, price.relics);
            InGameTutorial::AfterHeroRankup();
        },
        [self, held](const std::string&) {
            HeldBalances::release(held);
            manaOnItsWay_ = 0;
            manaOnItsWayFor_ = -1;
            if (self) self->rankUpFailed();
        });
}

void HeroesSelectionScript::RankupByGems(int gems)
{
    const int type = slotTypeOf(selectedHeroPosition);
    const std::string name(rules::heroName(type));
    requestOut_ = true;
    Q_EMIT changed();
    QPointer<HeroesSelectionScript> self(this);
    const HeldBalances::Held held = Shop::holdGems(gems);
    gemsOnItsWay_ = gems;
    NetworkHelper::HeroRankUp(
        name, gems,
        [self, type, gems, held, name] {
            Shop::releaseGems(held);
            gemsOnItsWay_ = 0;
            Main::setGem(Main::gem() - gems);
            if (self) self->DoRankUp(type);
            reportRankUp(name, true, gems, 0);
        },
        [self, held](const std::string&) {
            Shop::releaseGems(held);
            gemsOnItsWay_ = 0;
            if (self) self->rankUpFailed();
        });
}

void HeroesSelectionScript::DoRankUp(int type)
{
    const std::string name(rules::heroName(type));
    auto record = std::ranges::find_if(Globals::heroes,
                                       [&](const auto& r) { return r.value("Type", std::string()) == name; });
    if (record == Globals::heroes.end()) return;
    const int stars = record->at("StarLvl").get<int>();
    const int phase = record->at("Phase").get<int>() - 1;
    Hero* hero = heroOnField(name);
    if (stars >= maxStars) {
        (*record)["Phase"] = phase + 2;
        (*record)["StarLvl"] = 1;
        startSkillsAgain(*record);
        SavingSystem::SaveInt(fmt::format("{}{}", name, phase + 1), 1);
        if (hero) evolveOnField(*hero, *record, name);
    } else {
        (*record)["StarLvl"] = stars + 1;
        SavingSystem::SaveInt(fmt::format("{}{}", name, phase), stars + 1);
        if (hero) starOnField(*hero, stars);
    }
    SavingSystem::SaveBool("ShowHeroRankable", true);
    auto& session = Globals::userProperties().sessionUserProperties;
    session.player_total_rankups_skills += 1;
    session.player_current_rankups_skills += 1;
    requestOut_ = false;
    popupOpen_ = false;
    view_ = QStringLiteral("skills");
    Q_EMIT changed();
}

void HeroesSelectionScript::reportRankUp(const std::string& name, bool withGems, double gems, int relics)
{
    auto record = std::ranges::find_if(Globals::heroes,
                                       [&](const auto& r) { return r.value("Type", std::string()) == name; });
    if (record == Globals::heroes.end()) return;
    // The star and phase the rank-up reached; five and six stars count as evolution.
    const int stars = record->at("StarLvl").get<int>();
    const int phase = record->at("Phase").get<int>() - 1;
    const bool star = stars <= lastRankUpStar;
    auto& purchase = Globals::userProperties().purchaseProperties;
    purchase = {};
    if (!star)
        purchase.item_id = fmt::format("hero.evolution.{}", phase);
    else if (withGems)
        purchase.item_id = fmt::format("hero.rankup.{}.star{}", name, phase);
    else
        purchase.item_id = fmt::format("hero.rankup.{}", stars);
    purchase.item_category = star ? "hero.rankup" : "hero.evolution";
    purchase.item_quantity_received = 0;
    purchase.virtual_currency = withGems ? "Gems" : "Mana, Relics";
    purchase.virtual_amount = gems;
    purchase.relic_type = withGems ? std::string() : name;
    purchase.relic_amount = withGems ? 0 : relics;
    purchase.crystal_type = "";
    purchase.crystal_amount = "";
    AnalyticsManager::SendPurchaseEvent();
}

void HeroesSelectionScript::ClosePopup()
{
    if (requestOut_) return;
    popupOpen_ = false;
    ++quoteSerial_;
    Q_EMIT changed();
}
