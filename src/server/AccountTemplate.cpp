/*
 * Reads the starting values of an account from the server's tables once, checks them, and then
 * stamps out accounts and heroes by copying what it kept. Bad hero rows or a wrong number of skill
 * levels throw while the template is built, so make and freshHero can rely on a list that starts
 * with Merlin.
 */
#include "AccountTemplate.h"

#include "ServerTables.h"

#include "Crystals.h"
#include "HeroKinds.h"
#include "Relics.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {

AccountTemplate::AccountTemplate(const ServerTables& tables)
{
    profile_.stage = tables.integer("account.stage");
    profile_.wave = tables.integer("account.wave");
    // The opening stage is also the highest reached, and below, the opening gold and mana count as
    // already collected.
    profile_.highestStage = profile_.stage;
    profile_.gold = tables.number("account.gold");
    profile_.mana = tables.number("account.mana");
    profile_.dust = tables.number("account.dust");
    profile_.gems = tables.integer("account.gems");
    profile_.collectedGold = profile_.gold;
    profile_.collectedMana = profile_.mana;
    profile_.perkPoints = tables.integer("account.perkpoints");
    profile_.tutorialGems.assign(static_cast<std::size_t>(tables.integer("account.tutorialgems")), false);

    slots_.chests = tables.integer("account.slots.chests");
    slots_.journeys = tables.integer("account.slots.journeys");
    slots_.bosses = tables.integer("account.slots.bosses");
    slots_.loot = tables.integer("account.slots.loot");

    std::vector<double> levels = tables.numbers("account.hero.skills");
    // The loop below reads exactly skillCount levels by index, so a shorter row would be read past
    // its end.
    if (levels.size() != skillCount) throw std::invalid_argument("account.hero.skills needs six levels");
    const rules::Row& names = tables.row("account.heroes");
    // Merlin is the tap hero and always leads the list the game builds its party from.
    if (names.size() < 2 || names[1] != rules::heroName(0))
        throw std::invalid_argument("account.heroes must start with Merlin");
    for (std::size_t i = 1; i < names.size(); ++i) {
        auto type = rules::heroType(names[i]);
        if (!type) throw std::invalid_argument(fmt::format("account.heroes names no hero: {}", names[i]));
        HeroRecord hero;
        hero.type = *type;
        hero.phase = tables.integer("account.hero.phase");
        hero.stars = tables.integer("account.hero.stars");
        for (std::size_t s = 0; s < skillCount; ++s)
            hero.skillLevels[s] = static_cast<int>(levels[s]);
        hero.chargeSlots = tables.integer("account.hero.chargeslots");
        // A hero starts with all its charges ready.
        hero.chargesLeft = hero.chargeSlots;
        heroes_.push_back(hero);
    }
}

// Any hero would do as the pattern, since all get the same phase, stars, levels and slots from the
// table. The constructor guarantees that a first one exists.
HeroRecord AccountTemplate::freshHero(int type) const
{
    HeroRecord hero = heroes_.front();
    hero.type = type;
    hero.activeCountdown = 0;
    hero.perks = {};
    return hero;
}

Account AccountTemplate::make(std::string userId, std::int64_t nowMs, std::uint64_t chanceState) const
{
    Profile profile = profile_;
    profile.userId = std::move(userId);
    profile.createdAtMs = nowMs;

    // Every key gets an entry at zero because ChestLoot::pay adds relics only to a key it can
    // find.
    RelicCounts relics;
    for (std::string& key : rules::allRelicKeys())
        relics.counts.emplace_back(std::move(key), 0);
    CrystalCounts crystals;
    for (std::string_view id : rules::crystalIds())
        crystals.counts[std::string(id)] = {};

    // Sections not set here keep the defaults of Account. The counters are filled by position, so
    // their order must match the struct.
    Account account;
    account.profile = Section<Profile>(std::move(profile));
    account.counters = Section<Counters>(Counters{chanceState, nowMs, 1});
    account.slots = Section<OwnedSlots>(slots_);
    account.heroes = Section<std::vector<HeroRecord>>(heroes_);
    account.relics = Section<RelicCounts>(std::move(relics));
    account.crystals = Section<CrystalCounts>(std::move(crystals));
    return account;
}

} // namespace server
