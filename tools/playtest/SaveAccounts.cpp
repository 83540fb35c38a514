#include "SaveAccounts.h"

#include "DropCredit.h"
#include "HeroKinds.h"
#include "Rarity.h"
#include "Relics.h"
#include "Rulebook.h"
#include "Server.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

using server::Account;
using server::HeroRecord;
using Levels = std::array<int, server::skillCount>;

struct Party
{
    int stage;
    double gold, mana, dust;
    int gems;
    // Merlin comes first; the others are hero type ids.
    std::vector<int> heroes;
    int phase, stars;
    // Empty: the levels a new account's heroes have.
    std::optional<std::array<int, server::skillCount>> levels;
    int runes, chests, eclipses;
    int wave = 1;
    // The highest stage reached; 0: the stage itself.
    int highestStage = 0;
};

// The gems of the wall save: enough for the relics of one hero's second star, not of two.
constexpr int wallGems = 15;
constexpr int frugalGems = 12;

// What each save holds: stage 12 with three heroes, three chests and a first eclipse behind it; stage 280
// with six of the second tier, runes, chests and one eclipse behind it; stage 950 with every slot filled
// at the top tier; each party about as strong as its stage asks (a second-tier hero is at least as
// strong as a maxed first-tier one, which fits about stage 200);
// the last wave of stage 10, the first boss stage, with Merlin, Arthur and Celeste strong enough for its
// boss.
Party partyOf(const std::string& name)
{
    if (name == "boss")
        return {10, 5000, 800, 0, 100, {0, 1, 6}, 1, 2, Levels{50, 50, 10, 10, 10, -1}, 0, 0, 0, 5};
    // The bosses that open the lessons of journeys, runes and rank-ups, each on its last wave.
    if (name == "boss20")
        return {20, 5000, 800, 0, 100, {0, 1, 6}, 1, 2, Levels{50, 50, 10, 10, 10, -1}, 0, 0, 0, 5};
    if (name == "boss30" || name == "boss40")
        return {name == "boss30" ? 30 : 40,    20000, 12000, 0, 200, {0, 1, 6}, 1, 3,
                Levels{75, 75, 15, 15, 15, 5}, 0,     0,     0, 5};
    if (name == "early") return {12, 8000, 3000, 40, 300, {0, 1, 6}, 1, 1, {}, 0, 3, 1};
    // The boss party on the last wave of stage 24 with an eclipse run behind it: the next stage asks
    // for a rating.
    if (name == "rating") {
        Party party = partyOf("boss20");
        party.stage = 24;
        party.eclipses = 1;
        return party;
    }
    // The rating save four stages back from its best: a night away wins them back, and the report's
    // video adds the one more that reaches the rating's stage.
    if (name == "rating-back") {
        Party party = partyOf("rating");
        party.stage = 20;
        party.wave = 1;
        party.highestStage = 24;
        return party;
    }
    // Merlin and Arthur alone on the last wave of stage 12, where the third hero's lesson begins.
    if (name == "pair")
        return {12, 8000, 3000, 40, 300, {0, 1}, 1, 1, Levels{50, 50, 10, 10, 10, -1}, 0, 0, 1, 5};
    // The early party with every skill at its first cap, ready for a rank-up but short of relics.
    if (name == "rankup")
        return {12, 8000, 3000, 40, 300, {0, 1, 6}, 1, 1, Levels{25, 25, 5, 5, 5, 5}, 0, 3, 1};
    // The rank-up party with the mid save's runes to wear: a first-rank hero's rune power is soon spent.
    if (name == "runed") {
        Party party = partyOf("rankup");
        party.runes = partyOf("mid").runes;
        return party;
    }
    // Merlin alone on the first stage, his bolts felling an enemy of it at a tap: nothing on the field
    // strikes but the player's taps.
    if (name == "alone") return {1, 100, 0, 0, 0, {0}, 1, 1, Levels{40, 0, -1, -1, -1, -1}, 0, 0, 0};
    // The mid party with its runes chosen by hand (see fillRunes) rather than drawn.
    if (name == "runes") {
        Party party = partyOf("mid");
        party.runes = 0;
        return party;
    }
    // The mid party back on stage 45 of a road that went as far as stage 960: the stages go by fast
    // and every lesson of the later road is due.
    if (name == "climb") {
        Party party = partyOf("mid");
        party.stage = 45;
        party.highestStage = 960;
        return party;
    }
    // The mid party climbing back after its eclipse, on stage 280 of a road that reached stage 320:
    // time away takes it up to there.
    if (name == "back") {
        Party party = partyOf("mid");
        party.highestStage = 320;
        return party;
    }
    // The mid party at the last rank of its tier with every skill maxed, on a stage it fits: each
    // hero's next rank-up is an evolution, and the relics are there for it.
    if (name == "evolve") {
        Party party = partyOf("mid");
        party.stage = 610;
        party.stars = 6;
        party.levels = Levels{325, 325, 65, 65, 65, 65};
        return party;
    }
    // Every slot filled at the first tier, each hero at his first caps without a relic for his next
    // star, on a stage far beyond the party: a wall. The mana pays every star and the gems the missing
    // relics of one.
    if (name == "wall")
        return {400, 0, 1e5, 0, wallGems, {0, 1, 3, 6, 4, 9}, 1, 1, Levels{25, 25, 5, 5, 5, 5}, 0, 0, 1};
    // The mid party with not a gem left: every price in gems is a shortage.
    if (name == "broke") {
        Party party = partyOf("mid");
        party.gems = 0;
        return party;
    }
    // The mid party with twelve gems: with the few that play brings on the way, sixteen one-gem
    // speed-ups take its gold mine to the level whose upgrade first asks for two, and leave one.
    if (name == "frugal") {
        Party party = partyOf("mid");
        party.gems = frugalGems;
        return party;
    }
    // Each slot's first kind, or its partner, at the first tier with every skill learned, where the
    // kinds' own effects work: the fights to watch each hero in.
    if (name == "cast" || name == "partners") {
        std::vector<int> heroes =
            name == "cast" ? std::vector<int>{0, 1, 3, 6, 4, 9} : std::vector<int>{0, 2, 7, 8, 5, 10};
        return {40, 2e7, 4e5, 2000, 600, heroes, 1, 3, Levels{50, 50, 10, 10, 10, 10}, 0, 0, 1};
    }
    if (name == "mid")
        return {280, 3.1e9, 4.5e7, 2.2e4, 2400, {0, 1, 3, 6, 4, 9}, 2, 3, Levels{68, 60, 24, 16, 10, -1},
                24,  3,     1};
    return {950, 8.8e40, 3.0e38, 6.1e9, 14200, {0, 1, 3, 6, 4, 9}, 3, 6, Levels{260, 260, 60, 55, 50, 45},
            120, 4,      12};
}

// The save's draws start from the seed, as the server's own chance does, and its account would go on
// to draw the same numbers again: a rune of its own would get the id of a rune in the save, and take
// that rune's place on the server while the game holds both. The account's chance goes on from
// past the save's last draw instead, as if the server had drawn the save's runes itself.
void continuePast(Account& account, const server::Chance& saveChance)
{
    account.counters.edit().chance = saveChance.state();
}

void fillParty(Account& account, const server::Rulebook& rules, const Party& party, std::uint64_t seed)
{
    auto& profile = account.profile.edit();
    profile.stage = party.stage;
    profile.highestStage = party.highestStage > 0 ? party.highestStage : party.stage;
    profile.wave = party.wave;
    profile.gold = party.gold;
    profile.mana = party.mana;
    // An account holding mana has collected at least as much.
    profile.collectedMana = std::max(profile.collectedMana, party.mana);
    profile.dust = party.dust;
    profile.gems = party.gems;
    std::fill(profile.tutorialGems.begin(), profile.tutorialGems.end(), true);
    profile.tutorialDrops = {true, true, true};

    auto& heroes = account.heroes.edit();
    const HeroRecord first = heroes.back();
    heroes.clear();
    for (int type : party.heroes) {
        HeroRecord hero = first;
        hero.type = type;
        hero.phase = party.phase;
        hero.stars = party.stars;
        if (party.levels) hero.skillLevels = *party.levels;
        heroes.push_back(hero);
    }

    auto& slots = account.slots.edit();
    slots.chests = std::max(slots.chests, party.chests);
    auto& chests = account.chests.edit().chests;
    chests.clear();
    for (int slot = 0; slot < party.chests; ++slot) {
        // The server's own chest of that stage and rarity, so its gold and mana are those it would drop.
        server::ChestRecord chest = rules.chests.make(party.stage, static_cast<rules::Rarity>(slot % 3));
        chest.slot = slot;
        chest.unlockSeconds = 1800 * (slot + 1);
        chests.push_back(chest);
    }

    server::Chance chance(seed);
    for (int i = 0; i < party.runes; ++i) {
        server::RuneRecord rune;
        rune.id = chance.hexId(24);
        rune.serial = account.counters.edit().nextSerial++;
        const server::Record made = rules.runes.make(chance);
        for (const auto& [key, value] : made.items())
            if (key != "Id") rune.body[key] = value;
        account.putRune(std::move(rune));
    }
    if (party.runes > 0) continuePast(account, chance);

    auto& eclipse = account.eclipse.edit();
    eclipse.total = party.eclipses;
    eclipse.finished = true;
}

// The early save also holds the means for a first hire, a star and a perk.
void fillEarly(Account& account)
{
    auto& profile = account.profile.edit();
    profile.collectedGold = 20000;
    profile.collectedMana = 5000;
    profile.perkPoints = 3;
    *account.relics.edit().find("Arthur_Bronze") = 60;
}

// The mid save's party holds relics of its tier, enough for a star each.
void fillMid(Account& account, const Party& party)
{
    for (int type : party.heroes)
        if (int* count = account.relics.edit().find(
                fmt::format("{}_{}", rules::heroName(type), rules::relicTierWord(party.phase - 1))))
            *count = 250;
}

// The mid party with a bag of runes chosen rather than drawn: a legendary rune for each slot, whose
// power soon passes a hero's limit and whose second property waits to be identified, and a rare
// Ares rune of slot 2 whose second property, known, is the multiplier against wounded enemies.
// Arthur stands at his tier's top star, ready to evolve; Atlas, off the field, wears a copy of the
// Ares rune.
void fillRunes(Account& account, const server::Rulebook& rules, std::uint64_t seed)
{
    server::Chance chance(seed);
    auto add = [&](server::Record body, const std::string& wearer = {}) {
        server::RuneRecord rune;
        rune.id = chance.hexId(24);
        rune.serial = account.counters.edit().nextSerial++;
        rune.hero = wearer;
        body.erase("Id");
        rune.body = std::move(body);
        account.putRune(std::move(rune));
    };
    for (int slot = 1; slot <= server::RuneForge::slotCount; ++slot) {
        server::Record legendary = rules.runes.make(chance, rules::Rarity::Legendary);
        legendary["Slot"] = slot;
        // The second property of each is shown, still to be identified for gems.
        server::Record& second = legendary["Properties"][1];
        second["State"] = "IdentifyGems";
        second["IdentifyCost"] =
            server::Record{{"Gems", rules::roundHalfEven(rules.runeParameters.identifyCost(
                                        1, *rules::rarityFromWord(second["Rarity"].get<std::string>())))}};
        add(std::move(legendary));
    }
    // Arthur at the top star of his tier with his skills at their caps, the gold to finish them and
    // evolve him.
    for (server::HeroRecord& hero : account.heroes.edit())
        if (hero.type == 1) {
            hero.stars = 6;
            hero.skillLevels.fill(300);
        }
    account.profile.edit().gold = 1e16;
    server::Record ares = rules.runes.make(chance, rules::Rarity::Rare);
    ares["Slot"] = 2;
    ares["Family"] = "ares";
    const std::array<std::pair<const char*, int>, 3> properties{{{"ares", 1}, {"ares", 2}, {"zeus", 1}}};
    for (std::size_t i = 0; i < properties.size(); ++i) {
        server::Record& p = ares["Properties"][i];
        p["Definition"] =
            server::Record{{"PropertyId", properties[i].second}, {"Family", properties[i].first}};
        p["State"] = i < 2 ? "Enabled" : "Unknown";
    }
    // A copy worn by Atlas, Arthur's partner of the slot, who waits off the field for a swap.
    server::Record worn = ares;
    add(std::move(ares));
    add(std::move(worn), "Atlas");
    continuePast(account, chance);
}

// A save started inside the tutorial holds what the tutorial has given by that step: the chest
// lesson finds its own chest in the first slot, and the runes and rank-up lessons' drops are due.
void fitTutorial(Account& account, int step)
{
    auto& drops = account.profile.edit().tutorialDrops;
    constexpr int chestLessonFirst = 25, chestLessonLast = 33, runeDropped = 58, relicsDropped = 81;
    if (step >= chestLessonFirst && step <= chestLessonLast)
        for (server::ChestRecord& chest : account.chests.edit().chests)
            chest.tutorial = chest.slot == 0;
    if (step >= 0 && step < runeDropped) drops.rune = false;
    if (step >= 0 && step < relicsDropped) drops.relics = false;
}

} // namespace

void SaveAccounts::fill(const std::string& name, Account& account, const server::Rulebook& rules,
                        std::uint64_t seed, std::optional<int> tutorialStage, std::optional<int> runes)
{
    if (name != "new") {
        Party party = partyOf(name);
        if (runes) party.runes = *runes;
        fillParty(account, rules, party, seed);
    }
    if (name == "early" || name == "runed") fillEarly(account);
    if (name == "mid" || name == "climb" || name == "back" || name == "runes" || name == "evolve" ||
        name == "broke" || name == "frugal")
        fillMid(account, partyOf(name));
    if (name == "runes") fillRunes(account, rules, seed);
    // The points of the eclipses behind it, still to be spent, and the world map's lesson and
    // its reward still to come.
    if (name == "climb") {
        account.profile.edit().perkPoints = 3;
        account.profile.edit().tutorialGems.back() = false;
    }
    // The late road's eclipses left points to spend, on nodes far down the trees.
    if (name == "late") account.profile.edit().perkPoints = 3;
    if (tutorialStage) fitTutorial(account, *tutorialStage);
}

int SaveAccounts::highestStage(const std::string& name)
{
    const Party party = partyOf(name);
    return std::max(party.stage, party.highestStage);
}
