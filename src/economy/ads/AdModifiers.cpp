/*
 * Grants an offer in one of two ways, chosen in ApplyAdBonus by its Duration. Below 1,
 * grantInstant sends the reward to the server and passes along a callback that adds it to the
 * player's balance. Otherwise startTimed shows the countdown badge and starts one coroutine for
 * the kind of bonus, which changes a stat, waits on bonusTime and then undoes the change. Time in
 * the background reaches both sides through wentAway, as a running total that bonusTime reads and
 * as a skip for the badge, so the two stay in step. adBonus must be set before ApplyAdBonus is
 * called.
 */
#include "AdModifiers.h"

#include "AdNotification.h"

#include "Clocks.h"
#include "Log.h"
#include "Loop.h"
#include "Random.h"

#include "AdvertisingAgent.h"
#include "AnalyticsManager.h"
#include "Config.h"
#include "DropResourceManager.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "Numbers.h"
#include "Skill.h"
#include "SpriteReferences.h"
#include "StateProbe.h"
#include "Unit.h"
#include "Util.h"
#include "WireNumbers.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using AdDrop = OfflineBonusesData::AdDrop;

constexpr const char* allHeroes = "All heroes";
constexpr const char* uiElement = "dragon video";
constexpr int fewestSprites = 5;
constexpr int mostSprites = 10;
constexpr int relicSprites = 5;
// The slice of the attack-speed bonus that shortens the cooldown and the one that quickens the rate.
constexpr float cooldownShare = 0.9f;
constexpr float rateShare = 0.1f;
// A bonus checks this often whether its time is up.
constexpr double checkEvery = 0.25;

// The heroes a bonus reaches now: the whole party, or the one hero it names.
std::vector<QPointer<Hero>> affected(const AdDrop& bonus)
{
    // Held as QPointer because the list is kept across the whole bonus, and a hero destroyed
    // meanwhile then reads as null. A name that matches no hero gives an empty list: the bonus
    // still runs its time but changes no stat.
    std::vector<QPointer<Hero>> heroes;
    if (bonus.Scope == allHeroes) {
        for (Hero* hero : Main::GetAllHeroes())
            heroes.emplace_back(hero);
    } else if (Hero* hero = Main::GetHero(bonus.Scope)) {
        heroes.emplace_back(hero);
    }
    return heroes;
}

// A bonus for the whole party ends for whoever is in it at the end; one for a single hero ends for
// that hero, if still there.
std::vector<QPointer<Hero>> atEnd(const AdDrop& bonus, const std::vector<QPointer<Hero>>& started)
{
    if (bonus.Scope == allHeroes) return affected(bonus);
    return started;
}

// The callers here change the balance first, so with no DropResourceManager the reward is still
// granted and just no drops appear.
void spawn(const std::string& kind, int count, const LootLook& look = {})
{
    if (DropResourceManager::Instance)
        DropResourceManager::Instance->SpawnResourceCount(kind, nullptr, count, true, false, look, true, true,
                                                          true);
}

// The number of drops shown has no bearing on the amount granted, which is added separately.
int someSprites()
{
    return engine::Random::cosmetic().range(fewestSprites, mostSprites + 1);
}

// Gives an empty string when the sprite table is not there or has no entry of that name.
QString adSprite(const std::string& name)
{
    if (!Config::spriteRefs) return {};
    const SpriteRef* sprite = Config::spriteRefs->GetAdSprite(name);
    return sprite ? QString::fromStdString(sprite->sprite) : QString();
}

} // namespace

AdModifiers::AdModifiers(QObject* parent) : BaseSingleton(parent) {}

// The type picks the skill whose icon stands for the offer: index 0 for Damage and AttackSpeed,
// index 2 for SkillDamage and SkillCooldown. Any other type, a hero who is not found or a hero
// without that skill falls back to the picture stored under the offer's label.
QString AdModifiers::pictureOf(const AdDrop& offer)
{
    const bool attack = offer.Type == "Damage" || offer.Type == "AttackSpeed";
    const bool skill = offer.Type == "SkillDamage" || offer.Type == "SkillCooldown";
    if (!attack && !skill) return adSprite(offer.Label);
    if (offer.Scope == allHeroes) return adSprite(attack ? "Attack all heroes" : "Skill all heroes");
    Hero* hero = Main::GetHero(offer.Scope);
    Skill* shown = hero ? hero->skill(attack ? 0 : 2) : nullptr;
    return shown ? QString::fromStdString(shown->icon()) : adSprite(offer.Label);
}

void AdModifiers::onCreate()
{
    BaseSingleton::onCreate();
    engine::Loop::instance().applicationPaused.connect(lifetime(), [this](bool paused) { wentAway(paused); });
    StateProbe::add(lifetime(), "adBonusActive", [] { return StateProbe::Value(Globals::isAdBonusActive); });
    // The multiplier a timed bonus has on its stat right now, 1 while none runs.
    StateProbe::add(lifetime(), "adBonusFactor", [this] { return StateProbe::Value(appliedFactor_); });
    // Offers granted: a timed bonus once started, an instant reward once the server confirmed it.
    StateProbe::add(lifetime(), "adRewardsGranted", [this] { return StateProbe::Value(granted_); });
    StateProbe::add(lifetime(), "adOffer",
                    [this] { return adBonus ? StateProbe::Value(adBonus->Label) : StateProbe::Value(); });
    // What the timed hero bonuses change, hero by hero.
    StateProbe::add(lifetime(), "heroAttackRates", [] {
        StateProbe::Value rates = StateProbe::Value::array();
        for (Hero* hero : Main::GetAllHeroes())
            rates.push_back(hero->getAttackRate().FloatVal());
        return rates;
    });
    StateProbe::add(lifetime(), "dragon", [] { return StateProbe::Value(Globals::dragonVisible); });
    // The offer the stage's loot holds for the dragon, if any.
    StateProbe::add(lifetime(), "stageAd", [] {
        // Two things can be missing: get_if gives null when the entry holds another kind of loot,
        // and the offer pointer inside may itself be empty. Both read as an empty value.
        auto* offer = std::get_if<StageLootTable::AdOffer>(&Globals::enemyStageLoot["Ad"]);
        return offer && *offer ? StateProbe::Value((*offer)->Label) : StateProbe::Value();
    });
    StateProbe::add(lifetime(), "goldDropMultiplier",
                    [] { return StateProbe::Value(Globals::Modifiers::GoldDrop()); });
    StateProbe::add(lifetime(), "manaDropMultiplier",
                    [] { return StateProbe::Value(Globals::Modifiers::ManaDrop()); });
}

// Relics are written with their hero and a nested item; every other kind carries its amount just
// as the item holds it. A relic reward without an Item is written with an empty rarity and an
// amount of 0.
nlohmann::ordered_json AdModifiers::rewardRecord(const OfflineBonusesData::ILootItem& item)
{
    nlohmann::ordered_json body;
    if (const auto* relics = dynamic_cast<const OfflineBonusesData::Relics*>(&item)) {
        const int amount = relics->Item ? relics->Item->Amount : 0;
        const std::string rarity = relics->Item ? relics->Item->Rarity : std::string();
        body = {{"HeroType", relics->HeroType}, {"Item", {{"Rarity", rarity}, {"Amount", amount}}}};
    } else {
        body = {{"Amount", item.Amount()}};
    }
    // The JSON library turns a list whose elements are all pairs starting with a string into an
    // object, so this single pair becomes one key over the body and not an array.
    return nlohmann::ordered_json{{std::string(item.name()), std::move(body)}};
}

void AdModifiers::ApplyAdBonus()
{
    if (!adBonus) return;
    // The bonus keeps its own copy: a later offer may take the place of adBonus meanwhile.
    const AdDrop bonus = *adBonus;
    // Gold is the game's own to report; every other offer tells the server that the stage's ad was
    // taken, which lets a timed bonus boost the drops the server pays.
    if (bonus.Label != "Gold") NetworkHelper::MergeEnemyDropLoot("Ad", false);

    // Stays 0 for a timed bonus, so the ad event reports an amount for instant rewards only.
    double amount = 0;
    if (bonus.Duration < 1) {
        amount = grantInstant(bonus);
    } else {
        startTimed(bonus);
        ++granted_;
    }

    // Filled in and sent without waiting for the server's word on an instant reward, so the amount
    // is the one offered, not the one confirmed.
    auto& ads = Globals::userProperties().adsProperties;
    ads.action = "finished";
    ads.provider = AdvertisingAgent::providerName();
    ads.ui_element = uiElement;
    ads.reward_id = bonus.Label;
    ads.amount_received = amount;
    AnalyticsManager::SendAdEvent();
}

// Returns the amount offered, or 0 when the offer holds no reward, in which case the server is not
// asked at all.
double AdModifiers::grantInstant(const AdDrop& bonus)
{
    OfflineBonusesData::Item reward = bonus.Reward.GetReward();
    if (!reward) {
        engine::Log::error("The ad offer " + bonus.Label + " holds no reward");
        return 0;
    }
    const double amount = OfflineBonusesData::amountOf(*reward);
    // The callback can run after this call has returned, when the bonus reference may be gone, so
    // it captures its own label, reward and amount.
    const std::string label = bonus.Label;
    // Granted only once the server has confirmed it.
    QPointer<AdModifiers> self(this);
    // Only the counter depends on this object. The balances live in Main and Globals, so a reward
    // confirmed after AdModifiers is destroyed is still added.
    auto grant = [self, label, reward, amount] {
        if (self) ++self->granted_;
        if (label == "Gold") {
            Main::setGold(Main::gold() + amount);
            spawn("Gold", someSprites());
        } else if (label == "Mana") {
            Main::setMana(Main::mana() + amount);
            spawn("Mana", someSprites());
        } else if (label == "Gems") {
            Main::setGem(rules::addedCount(Main::gem(), amount));
            spawn("Gems", someSprites());
        } else if (label == "Relics") {
            const auto* relics = dynamic_cast<const OfflineBonusesData::Relics*>(reward.get());
            if (!relics) return;
            Globals::AddRelic(relics->HeroType, Util::GetRelicColor(Main::GetHero(relics->HeroType)),
                              rules::saturatedInt(amount));
            spawn("Relics", relicSprites, LootLook::relics(relics->HeroType));
        }
    };
    NetworkHelper::MergeAdReward(rewardRecord(*reward), grant);
    return amount;
}

// The two drop bonuses are told apart by Label and are tested first; the hero bonuses go by Type.
// The badge is optional: without one the bonus runs all the same.
void AdModifiers::startTimed(const AdDrop& bonus)
{
    if (adNotification) adNotification->Show(bonus.Duration, pictureOf(bonus));
    if (bonus.Label == "Gold drops")
        start(GoldDrops(bonus));
    else if (bonus.Label == "Mana drops")
        start(ManaDrops(bonus));
    else if (bonus.Type == "Damage")
        start(AttackDamage(bonus));
    else if (bonus.Type == "AttackSpeed")
        start(AttackSpeed(bonus));
    else if (bonus.Type == "SkillCooldown")
        start(SkillCooldown(bonus));
    else if (bonus.Type == "SkillDamage")
        start(SkillDamage(bonus));
}

// Notes the time on pausing and adds up the gap on return; -1 means no pause is open, so a return
// without one is ignored. Paused at 100 and back at 130.6, awaySeconds_ grows by 30.6 while the
// badge, which counts whole seconds, skips 30.
void AdModifiers::wentAway(bool paused)
{
    const double now = engine::Clocks::current().monotonicSeconds();
    if (paused) {
        pausedAtSeconds_ = now;
        return;
    }
    if (pausedAtSeconds_ < 0) return;
    const double away = std::max(0.0, now - pausedAtSeconds_);
    pausedAtSeconds_ = -1;
    awaySeconds_ += away;
    if (adNotification) adNotification->skip(static_cast<int>(away));
}

// The offer is taken by value, here and in the other coroutines, because a reference parameter
// would dangle once the caller had returned and the coroutine went on.
engine::Routine AdModifiers::bonusTime(OfflineBonusesData::AdDrop bonus)
{
    appliedFactor_ = bonus.Multiplier;
    const double seconds = bonus.Duration;
    // awaySeconds_ adds up over the life of this object, so only its growth since the start
    // belongs to this bonus.
    const double awayBefore = awaySeconds_;
    double played = 0;
    while (played + (awaySeconds_ - awayBefore) < seconds) {
        // Short waits let time spent away count soon after the return. With 60 seconds to run, 10
        // played and 30 away, 20 are left; the last wait is cut to what remains when that is under
        // a quarter second.
        const double wait = std::min(checkEvery, seconds - played - (awaySeconds_ - awayBefore));
        co_await engine::Seconds{wait};
        played += wait;
    }
    appliedFactor_ = 1;
}

// A plain function, not a coroutine: it only picks the property and hands on the routine of
// DropsBonus, so the offer can be moved along.
engine::Routine AdModifiers::GoldDrops(AdDrop bonus)
{
    return DropsBonus(std::move(bonus), Globals::Modifiers::goldDrop);
}

engine::Routine AdModifiers::ManaDrops(AdDrop bonus)
{
    return DropsBonus(std::move(bonus), Globals::Modifiers::manaDrop);
}

// The property is held by reference across the wait, so it must outlive the bonus. The mod is kept
// in a local because removeMod needs the same one that addMod was given.
engine::Routine AdModifiers::DropsBonus(AdDrop bonus, Property& drop)
{
    const float m = bonus.Multiplier;
    Property::Mod mod = Property::makeMod([m](float& f, double&) { f *= m; });
    drop.addMod(mod);
    engine::Routine running = bonusTime(bonus);
    co_await running;
    drop.removeMod(mod);
}

engine::Routine AdModifiers::AttackDamage(AdDrop bonus)
{
    // Damage is a double, so this modifier changes the second argument, where the other bonuses
    // change the float.
    const double m = bonus.Multiplier;
    Property::Mod mod = Property::makeMod([m](float&, double& d) { d *= m; });
    std::vector<QPointer<Hero>> heroes = affected(bonus);
    for (const QPointer<Hero>& hero : heroes)
        if (hero) hero->getDamage().addMod(mod);
    engine::Routine running = bonusTime(bonus);
    co_await running;
    for (const QPointer<Hero>& hero : atEnd(bonus, heroes)) {
        if (!hero) continue;
        hero->getDamage().removeMod(mod);
        // Refreshed only after the modifier is off, so that the view does not keep the boosted
        // damage.
        if (Skill* damageSkill = hero->skill(0)) damageSkill->updateView();
    }
}

engine::Routine AdModifiers::AttackSpeed(AdDrop bonus)
{
    const float m = bonus.Multiplier;
    // With a multiplier of 2 the cooldown is divided by 0.9 * 2 = 1.8 and the rate is multiplied
    // by 1 + 0.1 * 2 = 1.2, so a cooldown of 1.8 becomes 1.
    Property::Mod cooldown = Property::makeMod([m](float& f, double&) { f /= cooldownShare * m; });
    Property::Mod rate = Property::makeMod([m](float& f, double&) { f *= 1 + rateShare * m; });
    std::vector<QPointer<Hero>> heroes = affected(bonus);
    for (const QPointer<Hero>& hero : heroes) {
        if (!hero) continue;
        hero->getAttackCoolDown().addMod(cooldown);
        hero->getAttackRate().addMod(rate);
    }
    engine::Routine running = bonusTime(bonus);
    co_await running;
    for (const QPointer<Hero>& hero : atEnd(bonus, heroes)) {
        if (!hero) continue;
        hero->getAttackCoolDown().removeMod(cooldown);
        hero->getAttackRate().removeMod(rate);
    }
}

engine::Routine AdModifiers::SkillCooldown(AdDrop bonus)
{
    // Unlike the other hero bonuses this overwrites a plain field instead of adding a modifier.
    // The end writes the normal step of 1 and does not restore an earlier value, so another writer
    // of cooldownStep would clash with it.
    std::vector<QPointer<Hero>> heroes = affected(bonus);
    for (const QPointer<Hero>& hero : heroes)
        if (hero && hero->activeSkill()) hero->activeSkill()->cooldownStep = bonus.Multiplier;
    engine::Routine running = bonusTime(bonus);
    co_await running;
    for (const QPointer<Hero>& hero : atEnd(bonus, heroes))
        if (hero && hero->activeSkill()) hero->activeSkill()->cooldownStep = 1;
}

engine::Routine AdModifiers::SkillDamage(AdDrop bonus)
{
    // Works through the hero's skill critical multiplier; the damage stat that AttackDamage
    // changes is left alone.
    const float m = bonus.Multiplier;
    Property::Mod mod = Property::makeMod([m](float& f, double&) { f *= m; });
    std::vector<QPointer<Hero>> heroes = affected(bonus);
    for (const QPointer<Hero>& hero : heroes)
        if (hero) hero->getSkillCritMult().addMod(mod);
    engine::Routine running = bonusTime(bonus);
    co_await running;
    for (const QPointer<Hero>& hero : atEnd(bonus, heroes))
        if (hero) hero->getSkillCritMult().removeMod(mod);
}

#include "moc_AdModifiers.cpp"
