// What a fallen enemy pays: gold always, and from the stage's loot the kinds its chances win. Each
// kind drops once per loot table, since the service takes it out when the drop is reported; on a
// boss stage the kills only earn the kinds, which the boss pays all at once when it falls.
#include "Enemy.h"

#include "Log.h"
#include "Random.h"

#include "AdvertisingAgent.h"
#include "AnalyticsManager.h"
#include "Config.h"
#include "DropResourceManager.h"
#include "GameLoop.h"
#include "Globals.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "MerlinBonus.h"
#include "NetworkHelper.h"
#include "Numbers.h"
#include "ObjectTemplate.h"
#include "PrefabReferences.h"
#include "TutorialManager.h"
#include "Util.h"

#include <algorithm>
#include <cmath>

namespace {

// The rune, relic and first dragon values are compared with TutorialManager::tutorialStage(); the
// two dragon values after them are compared with Globals::stage(), a separate counter.
constexpr int runeTutorialStage = 55;
constexpr int relicTutorialStage = 80;
constexpr int dragonTutorialStage = 40;
constexpr int dragonTutorialOnStage = 16;
constexpr int dragonAlwaysOnStage = 6;

using Item = OfflineBonusesData::Item;

// Gives null when the entry holds another alternative, such as a rune list, a chest list or a
// flag, so callers must test the result.
Item itemOf(const StageLootTable::Entry& entry)
{
    const Item* item = std::get_if<Item>(&entry);
    return item ? *item : nullptr;
}

// The amount is kept as text. A missing item or text that does not parse counts as 0, so a bad
// entry pays nothing.
double amountOf(const StageLootTable::Entry& entry)
{
    Item item = itemOf(entry);
    return item ? rules::parseDouble(item->Amount()).value_or(0) : 0;
}

// Each call takes a number from the game's shared generator, so adding, skipping or reordering
// rolls shifts the outcome of the later ones.
bool roll(float chance)
{
    return engine::Random::game().value() < chance;
}

// False also when the table holds no chest list. The comparison is strict: with 4 slots, 3 chests
// leave room and 4 do not.
bool chestSlotFree(const StageLootTable& bundle)
{
    const auto* chests = std::get_if<StageLootTable::Chests>(&bundle["Chest"]);
    return chests && static_cast<int>(Globals::chests.size()) < Globals::slots().Chests;
}

} // namespace

// Only shows the loot: without a manager nothing flies, while the balances that callers change
// themselves are still paid.
void Enemy::spawnResourceSprites(const std::string& resource, const LootLook& look)
{
    if (!DropResourceManager::Instance) return;
    DropResourceManager::Instance->SpawnResources(resource, root(), false, isBoss, look, true, false, false);
}

// The flag names the table the kind belongs to, and must match the choice between goblin and stage
// loot made in calculateDrops.
void Enemy::report(const std::string& kind)
{
    NetworkHelper::MergeEnemyDropLoot(kind, type == lootGoblinKind);
}

// Meant to run once per fall, because it multiplies goldDrop and relicsDropChance in place. With
// goldDrop 100, a coefficient of 1.5 and a timed factor of 2 the first call pays 300; a second
// would start from 300.
void Enemy::calculateDrops(Unit* source)
{
    if (InGameTutorial::initialTutorial) return;
    const bool goblin = type == lootGoblinKind;
    StageLootTable& bundle = goblin ? Globals::goblinLoot : Globals::enemyStageLoot;

    // A running timed gold bonus counts on top of the saved coefficient, never saved itself.
    goldDrop *= Globals::goldCoef() * MerlinBonus::timedGoldFactor;
    Main::setGold(Main::gold() + goldDrop);
    // Must come before the relic roll further down, which reads the raised chance. A null source
    // or one without a node leaves it as it was.
    if (source && source->node() && source->node()->objectName() == QLatin1String("Merlin"))
        relicsDropChance *= Globals::Modifiers::RelicsDropChance();
    if (!GameLoop::isEclipse) {
        drawAttackNumbers("", "gold", goldDrop);
        spawnResourceSprites("Gold");
    }

    // The flag is read from the stage's table even when a goblin falls. Clearing it once the roll
    // wins stops later kills from calling another goblin; during a boss wave it stays set.
    auto* goblinFlag = std::get_if<bool>(&Globals::enemyStageLoot["LootGoblin"]);
    if (goblinFlag && *goblinFlag && roll(spawnGoblin) && !GameLoop::bossWave) {
        GameLoop::spawnGoblin = true;
        *goblinFlag = false;
    }

    // A goblin goes on to the ordinary drops even on a boss stage, since its loot lies in its own
    // table and does not wait for the boss.
    if (!goblin && GameLoop::bossStage) {
        earnBossStageDrops();
        return;
    }
    ordinaryDrops(bundle);
}

// The kinds are rolled independently, so one kill can win several or none. Emptiness is tested
// before the roll, so a kind that is not in the table uses up no random number.
void Enemy::ordinaryDrops(StageLootTable& bundle)
{
    if (!bundle.isEmpty("Mana") && roll(manaDropChance)) {
        const double amount = amountOf(bundle["Mana"]);
        const double boost = Globals::manaCoef() * Globals::Modifiers::ManaDrop();
        Main::setMana(Main::mana() + amount * boost);
        spawnResourceSprites("Mana");
        drawAttackNumbers("", "mana", amount);
        // Calls the service directly because report() has no parameter for the boost.
        NetworkHelper::MergeEnemyDropLoot("Mana", type == lootGoblinKind, false, boost);
    }
    if (!bundle.isEmpty("Dust") && roll(dustDropChance)) {
        Globals::setDust(Globals::dust() + amountOf(bundle["Dust"]) * Globals::Modifiers::DustDrop());
        spawnResourceSprites("Dust");
        report("Dust");
    }
    if (!bundle.isEmpty("Gems") && roll(gemsDropChance)) {
        // Gems are whole, so rounding follows the multiplier: 3 gems at 1.5 make 4.5, which
        // std::round turns into 5.
        Main::setGem(rules::addedCount(
            Main::gem(), std::round(amountOf(bundle["Gems"]) * Globals::Modifiers::GemsDrop())));
        spawnResourceSprites("Gems");
        report("Gems");
    }
    if (!bundle.isEmpty("Crystals") && roll(crystalsDropChance)) {
        spawnResourceSprites("Crystals", lookOf(itemOf(bundle["Crystals"])));
        report("Crystals");
    }
    // One roll decides for the whole list: either every rune in it is shown or none is.
    if (auto* runes = std::get_if<StageLootTable::Runes>(&bundle["Rune"]); runes && roll(runesDropChance)) {
        for (const auto& rune : *runes)
            spawnResourceSprites("Rune", lookOf(rune));
        report("Rune");
    }
    if (!bundle.isEmpty("Relics") && roll(relicsDropChance)) {
        payRelics(bundle);
    }
    if (type != lootGoblinKind) offerDragon(bundle);
    // With no free slot the chest is neither shown nor reported, even if the roll wins.
    if (auto* chests = std::get_if<StageLootTable::Chests>(&bundle["Chest"]);
        chests && roll(chestsDropChance) && chestSlotFree(bundle)) {
        for (const auto& chest : *chests)
            spawnResourceSprites("Chest", LootLook::chest(chest.Rarity));
        report("Chest");
    }
}

// Shared by ordinary and boss-stage falls. An item that is not of the Relics type ends it before
// anything is shown, credited or reported.
void Enemy::payRelics(StageLootTable& bundle)
{
    Item item = itemOf(bundle["Relics"]);
    auto relics = std::dynamic_pointer_cast<OfflineBonusesData::Relics>(item);
    if (!relics) return;
    spawnResourceSprites("Relics", lookOf(item));
    Globals::AddRelic(relics->HeroType, Util::GetRelicColor(Main::GetHero(relics->HeroType)),
                      rules::parseInt(relics->Amount()).value_or(0));
    report("Relics");
}

void Enemy::offerDragon(StageLootTable& bundle)
{
    if (bundle.isEmpty("Ad")) return;
    const int stage = Globals::stage();
    // Three ways to an offer: a won roll with an advert available, tutorial stage 40 while on
    // stage 16, or simply being on stage 6. The last two do not ask whether an advert is
    // available.
    const bool offered =
        (roll(adDropChance) && AdvertisingAgent::Available()) ||
        (TutorialManager::tutorialStage() == dragonTutorialStage && stage == dragonTutorialOnStage) ||
        stage == dragonAlwaysOnStage;
    if (!offered || Globals::dragonVisible || Globals::isAdBonusActive) return;
    auto dragon = Config::prefabRefs ? Config::prefabRefs->dragon.obj : nullptr;
    QQuickItem* field = GameLoop::battlefield();
    // Checked before dragonVisible is set; otherwise the flag would block later offers with no
    // dragon on the field.
    if (!dragon || !field) return;
    dragon->instantiate(field);
    Globals::dragonVisible = true;
    // SendAdEvent() takes no arguments, so the offer is described in these shared properties
    // before the call.
    auto& ads = Globals::userProperties().adsProperties;
    ads.action = "offered";
    ads.provider = AdvertisingAgent::providerName();
    ads.ui_element = "dragon video";
    ads.reward_id = std::string();
    ads.amount_received = 0;
    AnalyticsManager::SendAdEvent();
}

// Runs for each fall on a boss stage except a goblin's. The boss makes its own rolls first, so
// what it wins is paid along with what earlier kills earned.
void Enemy::earnBossStageDrops()
{
    auto earn = [](const char* kind, bool won) {
        auto& earned = Globals::delayedDrops;
        // Keeps a kind from being listed twice, however many kills win it, so the boss pays it
        // once.
        if (won && std::ranges::find(earned, kind) == earned.end()) earned.emplace_back(kind);
    };
    const StageLootTable& bundle = Globals::enemyStageLoot;
    const int tutorialStage = TutorialManager::tutorialStage();
    // These four are earned without looking at the table; payBossStageDrops leaves out those whose
    // entry is empty.
    earn("Mana", roll(manaDropChance));
    earn("Dust", roll(dustDropChance));
    earn("Gems", roll(gemsDropChance));
    earn("Crystals", roll(crystalsDropChance));
    if (!bundle.isEmpty("Relics"))
        earn("Relics", roll(relicsDropChance) || tutorialStage == relicTutorialStage);
    if (!bundle.isEmpty("Rune")) earn("Rune", roll(runesDropChance) || tutorialStage == runeTutorialStage);
    // On the highest stage reached a chest is certain, provided the table has one and a slot is
    // free.
    if (!bundle.isEmpty("Chest") && chestSlotFree(bundle))
        earn("Chest", roll(chestsDropChance) || Globals::stage() == Globals::maxStage());
    if (isBoss) payBossStageDrops();
}

// Works in two passes: balances, relics, runes and chests first, then the sprites and reports of
// mana, gems, dust and crystals.
void Enemy::payBossStageDrops()
{
    StageLootTable& bundle = Globals::enemyStageLoot;
    const auto& earned = Globals::delayedDrops;
    auto has = [&](const char* kind) {
        // A kind whose loot never came cannot be paid; the others are.
        return std::ranges::find(earned, kind) != earned.end() && !bundle.isEmpty(kind);
    };
    if (has("Mana"))
        Main::setMana(Main::mana() + amountOf(bundle["Mana"]) * Globals::manaCoef() *
                                         Globals::Modifiers::ManaDropBossStage());
    if (has("Dust"))
        Globals::setDust(Globals::dust() +
                         amountOf(bundle["Dust"]) * Globals::Modifiers::DustDropBossStage());
    if (has("Gems"))
        Main::setGem(rules::addedCount(
            Main::gem(), std::round(amountOf(bundle["Gems"]) * Globals::Modifiers::GemsDropBossStage())));
    if (has("Relics")) payRelics(bundle);
    if (has("Rune")) {
        auto* runes = std::get_if<StageLootTable::Runes>(&bundle["Rune"]);
        // Only the lesson's own rune begins the lesson: an ordinary one has no free steps.
        const bool lessonRune =
            runes && std::ranges::any_of(*runes, [](const auto& rune) { return rune && rune->Tutorial; });
        if (TutorialManager::tutorialStage() == runeTutorialStage && lessonRune)
            InGameTutorial::StartRunesTutorial();
        if (runes)
            for (const auto& rune : *runes)
                spawnResourceSprites("Rune", lookOf(rune));
        report("Rune");
    }
    if (has("Chest")) {
        if (auto* chests = std::get_if<StageLootTable::Chests>(&bundle["Chest"]))
            for (const auto& chest : *chests)
                spawnResourceSprites("Chest", LootLook::chest(chest.Rarity));
        report("Chest");
    }
    // The name earned refers to the shared global list, so the loop walks a copy that stays valid
    // if a call inside changes that list.
    const std::vector<std::string> paid = earned;
    for (const auto& kind : paid) {
        // Relics, runes and chests were already shown and reported above; letting them through
        // would do both again.
        if (kind != "Mana" && kind != "Gems" && kind != "Dust" && kind != "Crystals") continue;
        if (bundle.isEmpty(kind)) continue;
        spawnResourceSprites(kind, kind == "Crystals" ? lookOf(itemOf(bundle[kind])) : LootLook{});
        if (kind == "Mana") drawAttackNumbers("", "mana", amountOf(bundle["Mana"]));
        report(kind);
    }
}

// A null item gets the default look, so callers may pass the result of itemOf() unchecked.
LootLook Enemy::lookOf(const std::shared_ptr<OfflineBonusesData::ILootItem>& item)
{
    return item ? LootLook::of(*item) : LootLook{};
}
