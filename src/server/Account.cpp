/*
 * Looks up and changes the heroes, runes, relic counts and building records of an account, and
 * turns its parts into JSON and back. Each stored type has a to_json and from_json pair;
 * visitSections ties a stored name to each JSON section, so that sectionJson, loadSection and
 * sectionChanged reach one by name. Runes take another path: putRune and removeRune note the id in
 * touchedRunes, and runeJson and runeFromJson convert one rune at a time. Most keys are read with
 * at(), which throws when they are absent; those read with value() fall back to a default.
 */
#include "Account.h"

#include "HeroKinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace server {

// Worked out from `type` on each call and not stored as a key of its own, so a record's name
// cannot disagree with its type.
std::string_view HeroRecord::name() const
{
    return rules::heroName(type);
}

// A linear search that hands out a pointer into `counts`, so the caller changes the count in
// place. Adding or removing entries may leave the pointer dangling; an unknown key gives nullptr.
int* RelicCounts::find(std::string_view key)
{
    for (auto& [k, count] : counts)
        if (k == key) return &count;
    return nullptr;
}

// Searches the roster only: a hero lying on the bench gives nullptr here.
const HeroRecord* Account::hero(std::string_view name) const
{
    for (const HeroRecord& h : *heroes)
        if (h.name() == name) return &h;
    return nullptr;
}

HeroRecord* Account::editHero(std::string_view name)
{
    // The read-only search goes first, so that asking for a hero the roster lacks returns before
    // heroes.edit() is called.
    if (!hero(name)) return nullptr;
    // The search is repeated on the list that edit() hands out, because the pointer found above is
    // const and belongs to the read-only view.
    for (HeroRecord& h : heroes.edit())
        if (h.name() == name) return &h;
    return nullptr;
}

// The pointer does not own the rune. Replacing it through putRune or dropping it through
// removeRune may end the record, so look it up again after either.
const RuneRecord* Account::rune(std::string_view id) const
{
    for (const auto& r : runes->runes)
        if (r->id == id) return r.get();
    return nullptr;
}

bool RuneBook::holdsLessonRune() const
{
    // A rune without the "Tutorial" field counts as an ordinary one, and an empty book gives
    // false. The flag sits in `body` because only the id, the hero and the serial have members of
    // their own.
    return std::ranges::any_of(runes, [](const auto& r) { return r->body.value("Tutorial", false); });
}

// Adds the rune, or replaces the one with the same id at its place in the list, so ids stay unique
// as long as runes come in this way. Records are const once shared: to change a rune, copy it,
// alter the copy and put it back.
void Account::putRune(RuneRecord rune)
{
    // The id has to be noted, and the old entry searched for, before `rune` is moved from below;
    // afterwards rune.id can no longer be relied on.
    touchedRunes.insert(rune.id);
    auto& list = runes.edit().runes;
    auto it = std::ranges::find_if(list, [&](const auto& r) { return r->id == rune.id; });
    auto shared = std::make_shared<const RuneRecord>(std::move(rune));
    if (it == list.end())
        list.push_back(std::move(shared));
    else
        *it = std::move(shared);
}

// `id` is still compared while matching entries are being dropped, so it must not view the id
// string of a record that only this list keeps alive. The id is noted as touched even when no rune
// carries it.
void Account::removeRune(std::string_view id)
{
    touchedRunes.insert(std::string(id));
    std::erase_if(runes.edit().runes, [&](const auto& r) { return r->id == id; });
}

// The stored form of each section. Keys are the field names; every key is required on reading, so a
// save that lost one is unreadable rather than quietly reset.

void to_json(Record& j, const PerkLevel& p)
{
    // The converter of a nested type has to be declared before that of the type holding it, as the
    // JSON library looks it up when the outer one is compiled: PerkLevel before HeroRecord,
    // TutorialDrops before Profile, ChestRecord before ChestList.
    j = Record{{"left", p.left}, {"right", p.right}};
}
void from_json(const Record& j, PerkLevel& p)
{
    j.at("left").get_to(p.left);
    j.at("right").get_to(p.right);
}

void to_json(Record& j, const HeroRecord& h)
{
    j = Record{{"type", h.type},
               {"phase", h.phase},
               {"stars", h.stars},
               {"skillLevels", h.skillLevels},
               {"activeCountdown", h.activeCountdown},
               {"chargeSlots", h.chargeSlots},
               {"chargesLeft", h.chargesLeft},
               {"perks", h.perks}};
}
void from_json(const Record& j, HeroRecord& h)
{
    j.at("type").get_to(h.type);
    rules::heroName(h.type);
    j.at("phase").get_to(h.phase);
    j.at("stars").get_to(h.stars);
    // A fixed-size array is read element by element up to its own length, so a stored list that is
    // shorter throws. Raising skillCount from 6 to 7 would make every hero saved with six levels
    // unreadable; the same holds for perkNodeCount and `perks`.
    j.at("skillLevels").get_to(h.skillLevels);
    j.at("activeCountdown").get_to(h.activeCountdown);
    j.at("chargeSlots").get_to(h.chargeSlots);
    j.at("chargesLeft").get_to(h.chargesLeft);
    j.at("perks").get_to(h.perks);
}

void to_json(Record& j, const TutorialDrops& t)
{
    j = Record{{"chest", t.chest}, {"rune", t.rune}, {"relics", t.relics}};
}
void from_json(const Record& j, TutorialDrops& t)
{
    j.at("chest").get_to(t.chest);
    j.at("rune").get_to(t.rune);
    j.at("relics").get_to(t.relics);
}

void to_json(Record& j, const Profile& p)
{
    j = Record{{"userId", p.userId},
               {"createdAtMs", p.createdAtMs},
               {"stage", p.stage},
               {"wave", p.wave},
               {"highestStage", p.highestStage},
               {"gold", p.gold},
               {"mana", p.mana},
               {"dust", p.dust},
               {"gems", p.gems},
               {"collectedGold", p.collectedGold},
               {"collectedMana", p.collectedMana},
               {"perkPoints", p.perkPoints},
               {"tutorialGems", p.tutorialGems},
               {"tutorialDrops", p.tutorialDrops},
               {"locksmithLevel", p.locksmithLevel},
               {"liberatorLevel", p.liberatorLevel},
               {"ratingGiftPaid", p.ratingGiftPaid},
               {"grantedPurchases", p.grantedPurchases}};
}
void from_json(const Record& j, Profile& p)
{
    j.at("userId").get_to(p.userId);
    j.at("createdAtMs").get_to(p.createdAtMs);
    j.at("stage").get_to(p.stage);
    j.at("wave").get_to(p.wave);
    j.at("highestStage").get_to(p.highestStage);
    j.at("gold").get_to(p.gold);
    j.at("mana").get_to(p.mana);
    j.at("dust").get_to(p.dust);
    j.at("gems").get_to(p.gems);
    j.at("collectedGold").get_to(p.collectedGold);
    j.at("collectedMana").get_to(p.collectedMana);
    j.at("perkPoints").get_to(p.perkPoints);
    j.at("tutorialGems").get_to(p.tutorialGems);
    j.at("tutorialDrops").get_to(p.tutorialDrops);
    // Saves from before the essentials hold the starting levels.
    p.locksmithLevel = j.value("locksmithLevel", 1);
    p.liberatorLevel = j.value("liberatorLevel", 1);
    // The default stands in only for an absent key. A key that is present with a value of the
    // wrong type still throws.
    p.grantedPurchases = j.value("grantedPurchases", std::vector<std::string>{});
    p.ratingGiftPaid = j.value("ratingGiftPaid", false);
}

void to_json(Record& j, const ShopState& s)
{
    j = Record{{"monthlyCardSinceMs", s.monthlyCardSinceMs},
               {"monthlyClaims", s.monthlyClaims},
               {"bonusNumber", s.bonusNumber},
               {"bonusReady", s.bonusReady},
               {"goldCoef", s.goldCoef},
               {"manaCoef", s.manaCoef},
               {"bundle", s.bundle},
               {"bundleSinceMs", s.bundleSinceMs},
               {"bundleBought", s.bundleBought},
               {"quotes", s.quotes},
               {"vendor", s.vendor},
               {"vendorSinceMs", s.vendorSinceMs}};
}
void from_json(const Record& j, ShopState& s)
{
    j.at("monthlyCardSinceMs").get_to(s.monthlyCardSinceMs);
    j.at("monthlyClaims").get_to(s.monthlyClaims);
    j.at("bonusNumber").get_to(s.bonusNumber);
    j.at("bonusReady").get_to(s.bonusReady);
    j.at("goldCoef").get_to(s.goldCoef);
    j.at("manaCoef").get_to(s.manaCoef);
    j.at("bundle").get_to(s.bundle);
    j.at("bundleSinceMs").get_to(s.bundleSinceMs);
    j.at("bundleBought").get_to(s.bundleBought);
    // Kept as raw JSON, so nothing inside the quotes is checked on loading.
    s.quotes = j.at("quotes");
    // Saves from before the vendor's deals have none yet.
    s.vendor = j.value("vendor", Record::object());
    // value() returns the type of its default, so the 64-bit zero matters: with a plain 0 the time
    // would be read as an int, and a millisecond time such as 1700000000000 does not fit in one.
    s.vendorSinceMs = j.value("vendorSinceMs", std::int64_t{0});
}

void to_json(Record& j, const Counters& c)
{
    j = Record{{"chance", c.chance}, {"latestSeenMs", c.latestSeenMs}, {"nextSerial", c.nextSerial}};
}
void from_json(const Record& j, Counters& c)
{
    j.at("chance").get_to(c.chance);
    j.at("latestSeenMs").get_to(c.latestSeenMs);
    j.at("nextSerial").get_to(c.nextSerial);
}

void to_json(Record& j, const OwnedSlots& s)
{
    j = Record{{"chests", s.chests}, {"journeys", s.journeys}, {"bosses", s.bosses}, {"loot", s.loot}};
}
void from_json(const Record& j, OwnedSlots& s)
{
    j.at("chests").get_to(s.chests);
    j.at("journeys").get_to(s.journeys);
    j.at("bosses").get_to(s.bosses);
    j.at("loot").get_to(s.loot);
}

void to_json(Record& j, const ChestRecord& c)
{
    j = Record{{"slot", c.slot},
               {"stage", c.stage},
               {"rarity", rules::rarityWord(c.rarity)},
               {"unlockSeconds", c.unlockSeconds},
               {"unlockStarted", c.unlockStarted},
               {"unlockStartedMs", c.unlockStartedMs},
               {"goldMin", c.goldMin},
               {"goldMax", c.goldMax},
               {"manaMin", c.manaMin},
               {"manaMax", c.manaMax},
               {"quotedGems", c.quotedGems},
               {"tutorial", c.tutorial}};
}
void from_json(const Record& j, ChestRecord& c)
{
    j.at("slot").get_to(c.slot);
    j.at("stage").get_to(c.stage);
    // The rarity is stored as a word rather than a number, so reordering the enum leaves saves
    // readable, while changing a word does not. An unknown word refuses the whole chest instead of
    // passing as some default rarity.
    auto rarity = rules::rarityFromWord(j.at("rarity").get<std::string>());
    if (!rarity) throw std::invalid_argument("a stored chest has no known rarity");
    c.rarity = *rarity;
    j.at("unlockSeconds").get_to(c.unlockSeconds);
    j.at("unlockStarted").get_to(c.unlockStarted);
    j.at("unlockStartedMs").get_to(c.unlockStartedMs);
    j.at("goldMin").get_to(c.goldMin);
    j.at("goldMax").get_to(c.goldMax);
    j.at("manaMin").get_to(c.manaMin);
    j.at("manaMax").get_to(c.manaMax);
    // Chests stored before prices were quoted cost what they cost now.
    c.quotedGems = j.value("quotedGems", -1);
    c.tutorial = j.value("tutorial", false);
}

void to_json(Record& j, const ChestList& l)
{
    j = Record{{"chests", l.chests}};
}
void from_json(const Record& j, ChestList& l)
{
    j.at("chests").get_to(l.chests);
}

void to_json(Record& j, const EclipseState& e)
{
    j = Record{{"nextAtMs", e.nextAtMs},
               {"total", e.total},
               {"finished", e.finished},
               {"restartStage", e.restartStage},
               {"tutorial", e.tutorial}};
}
void from_json(const Record& j, EclipseState& e)
{
    j.at("nextAtMs").get_to(e.nextAtMs);
    j.at("total").get_to(e.total);
    j.at("finished").get_to(e.finished);
    // Saves from before the running eclipse was kept.
    e.restartStage = j.value("restartStage", 1);
    e.tutorial = j.value("tutorial", false);
}

void to_json(Record& j, const RunningJourney& r)
{
    j = Record{{"id", r.id}, {"heroes", r.heroes}, {"endsAtMs", r.endsAtMs}, {"rewards", r.rewards}};
}
void from_json(const Record& j, RunningJourney& r)
{
    j.at("id").get_to(r.id);
    j.at("heroes").get_to(r.heroes);
    j.at("endsAtMs").get_to(r.endsAtMs);
    r.rewards = j.at("rewards");
}

void to_json(Record& j, const PendingMissionReward& r)
{
    j = Record{{"missionId", r.missionId},
               {"span", r.span},
               {"rewardType", r.rewardType},
               {"item", r.item},
               {"runeId", r.runeId}};
}
void from_json(const Record& j, PendingMissionReward& r)
{
    j.at("missionId").get_to(r.missionId);
    j.at("span").get_to(r.span);
    j.at("rewardType").get_to(r.rewardType);
    r.item = j.at("item");
    j.at("runeId").get_to(r.runeId);
}

void to_json(Record& j, const MissionRewards& s)
{
    j = Record{{"pending", s.pending}};
}
void from_json(const Record& j, MissionRewards& s)
{
    j.at("pending").get_to(s.pending);
}

void to_json(Record& j, const BuildingRecord& b)
{
    j = Record{{"id", b.id},
               {"level", b.level},
               {"upgrading", b.upgrading},
               {"upgradeStartedMs", b.upgradeStartedMs},
               {"sinceMs", b.sinceMs},
               {"boostedGold", b.boostedGold}};
}
void from_json(const Record& j, BuildingRecord& b)
{
    j.at("id").get_to(b.id);
    j.at("level").get_to(b.level);
    j.at("upgrading").get_to(b.upgrading);
    j.at("upgradeStartedMs").get_to(b.upgradeStartedMs);
    j.at("sinceMs").get_to(b.sinceMs);
    // The default is written 0.0 because its type decides what is read: with an int 0, a stored
    // 12.5 would come back as 12.
    b.boostedGold = j.value("boostedGold", 0.0);
}

void to_json(Record& j, const BuildingBook& s)
{
    j = Record{{"buildings", s.buildings},
               {"goldBoost", s.goldBoost},
               {"goldBoostFromMs", s.goldBoostFromMs},
               {"goldBoostUntilMs", s.goldBoostUntilMs}};
}
void from_json(const Record& j, BuildingBook& s)
{
    j.at("buildings").get_to(s.buildings);
    // Without the three boost keys the factor is 1 and the span runs from 0 to 0, which means no
    // boost at all.
    s.goldBoost = j.value("goldBoost", 1.0);
    s.goldBoostFromMs = j.value("goldBoostFromMs", std::int64_t{0});
    s.goldBoostUntilMs = j.value("goldBoostUntilMs", std::int64_t{0});
}

// Adding a record may move the whole vector, so a reference from an earlier call must not be used
// after a call for another id: edit(3) followed by edit(5) can leave the first one dangling.
BuildingRecord& BuildingBook::edit(int id)
{
    auto it = std::ranges::find(buildings, id, &BuildingRecord::id);
    if (it != buildings.end()) return *it;
    // `id` fills the first member of the aggregate and the rest take their defaults, so `id` must
    // stay the first field of BuildingRecord.
    return buildings.emplace_back(BuildingRecord{id});
}

// Unlike edit, this never creates a record: nullptr means the account has none for the building
// yet.
const BuildingRecord* BuildingBook::find(int id) const
{
    auto it = std::ranges::find(buildings, id, &BuildingRecord::id);
    return it == buildings.end() ? nullptr : &*it;
}

void to_json(Record& j, const JourneyState& s)
{
    // The JSON library writes each pair in `completions` as a two-element array, so the pair (4,
    // 2) is stored as [4,2].
    j = Record{{"finished", s.finished}, {"completions", s.completions}, {"running", s.running}};
}
void from_json(const Record& j, JourneyState& s)
{
    j.at("finished").get_to(s.finished);
    j.at("completions").get_to(s.completions);
    j.at("running").get_to(s.running);
}

void to_json(Record& j, const RelicCounts& r)
{
    // Starting from an empty object makes an account without counts store {} rather than null.
    j = Record::object();
    for (const auto& [key, count] : r.counts)
        j[key] = count;
}
void from_json(const Record& j, RelicCounts& r)
{
    // The entries below are appended, so without the clear a record that already held counts would
    // list a key twice, and find would return the older one.
    r.counts.clear();
    for (const auto& [key, count] : j.items())
        r.counts.emplace_back(key, count.get<int>());
}

void to_json(Record& j, const CrystalCounts& c)
{
    j = Record::object();
    for (const auto& [id, counts] : c.counts)
        j[id] = counts;
}
void from_json(const Record& j, CrystalCounts& c)
{
    c.counts.clear();
    // operator[] makes a zeroed row for the id, which is then filled in place; a row with fewer
    // than rarityCount numbers throws.
    for (const auto& [id, counts] : j.items())
        counts.get_to(c.counts[id]);
}

namespace {

constexpr std::string_view noForcedDrop = "none";

// These words are part of the save format. None leaves the switch and shares the final return, as
// would an enumerator that has no case of its own, so a new one needs its case here.
std::string_view tutorialCaseName(TutorialCase c)
{
    switch (c) {
    case TutorialCase::Chest:
        return "chest";
    case TutorialCase::Rune:
        return "rune";
    case TutorialCase::Relics:
        return "relics";
    case TutorialCase::None:
        break;
    }
    return noForcedDrop;
}

// Inverts tutorialCaseName by trying each enumerator through it, so the words are spelled in one
// place. For "rune" it compares "none", then "chest", then "rune", and returns the third. A new
// enumerator must join this list too, or its stored word throws on loading.
TutorialCase tutorialCaseFromName(const std::string& name)
{
    for (TutorialCase c : {TutorialCase::None, TutorialCase::Chest, TutorialCase::Rune, TutorialCase::Relics})
        if (tutorialCaseName(c) == name) return c;
    throw std::invalid_argument(fmt::format("a stored bundle names no tutorial case: {}", name));
}

} // namespace

void to_json(Record& j, const LootBundle& b)
{
    j = Record{{"serial", b.serial},       {"stageSerial", b.stageSerial},         {"stage", b.stage},
               {"lootStage", b.lootStage}, {"forced", tutorialCaseName(b.forced)}, {"offer", b.offer},
               {"runeIds", b.runeIds}};
}
void from_json(const Record& j, LootBundle& b)
{
    j.at("serial").get_to(b.serial);
    j.at("stageSerial").get_to(b.stageSerial);
    j.at("stage").get_to(b.stage);
    j.at("lootStage").get_to(b.lootStage);
    b.forced = tutorialCaseFromName(j.at("forced").get<std::string>());
    b.offer = j.at("offer");
    j.at("runeIds").get_to(b.runeIds);
}

void to_json(Record& j, const LootBundles& b)
{
    // A bundle that is not there is stored as null under its key, not left out; reading relies on
    // that, since at() demands both keys.
    j = Record{{"stage", b.stage ? Record(*b.stage) : Record()},
               {"goblin", b.goblin ? Record(*b.goblin) : Record()},
               {"takenAd", b.takenAd},
               {"issuedAds", b.issuedAds}};
}
void from_json(const Record& j, LootBundles& b)
{
    const Record& stage = j.at("stage");
    const Record& goblin = j.at("goblin");
    b.stage = stage.is_null() ? std::nullopt : std::optional<LootBundle>(stage.get<LootBundle>());
    b.goblin = goblin.is_null() ? std::nullopt : std::optional<LootBundle>(goblin.get<LootBundle>());
    b.takenAd = j.at("takenAd");
    // Saves from before the instant ad rewards were checked have none on offer.
    b.issuedAds = j.value("issuedAds", Record::array());
}

void to_json(Record& j, const AwayReport& a)
{
    j = Record{{"loot", a.loot},
               {"boostSlot", a.boostSlot},
               {"boostFactor", a.boostFactor},
               {"boostUsed", a.boostUsed}};
}
void from_json(const Record& j, AwayReport& a)
{
    a.loot = j.at("loot");
    j.at("boostSlot").get_to(a.boostSlot);
    j.at("boostFactor").get_to(a.boostFactor);
    j.at("boostUsed").get_to(a.boostUsed);
}

namespace {

// Calls `visit(name, section)` for every JSON section, in stored order.
template <class A, class V>
void visitSections(A& account, V&& visit)
{
    // The names are the keys under which the sections are found again, so renaming one cuts it off
    // from existing saves. A new JSON section of Account has to be added here to be listed, stored
    // and loaded. A is deduced as const or not, so one list serves reading and writing.
    visit("profile", account.profile);
    visit("counters", account.counters);
    visit("slots", account.slots);
    visit("heroes", account.heroes);
    visit("bench", account.bench);
    visit("relics", account.relics);
    visit("crystals", account.crystals);
    visit("chests", account.chests);
    visit("eclipse", account.eclipse);
    visit("journeys", account.journeys);
    visit("bundles", account.bundles);
    visit("missions", account.missions);
    visit("buildings", account.buildings);
    visit("shop", account.shop);
    visit("away", account.away);
}

} // namespace

// The list is built once, on the first call, and the same vector is returned from then on.
const std::vector<std::string_view>& accountSectionNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        // An empty account is made only to have something to walk. The collected names view string
        // literals, so they outlive it.
        Account account;
        visitSections(account, [&](std::string_view name, auto&) { list.push_back(name); });
        return list;
    }();
    return names;
}

// The spelling must match visitSections; any other name, even one that is no section, gives false.
bool sectionIsNewerThanSaves(std::string_view name)
{
    return name == "bench" || name == "missions" || name == "buildings" || name == "shop" || name == "away";
}

Record sectionJson(const Account& account, std::string_view name)
{
    Record json;
    bool found = false;
    visitSections(account, [&](std::string_view n, const auto& section) {
        if (n != name) return;
        // Here the section's value is converted by the to_json of its type. `found` is kept apart
        // from the result because a null document alone could not tell an unknown name from a
        // section.
        json = *section;
        found = true;
    });
    if (!found) throw std::out_of_range(fmt::format("an account has no section {}", name));
    return json;
}

// Throws std::out_of_range for an unknown name, "runes" included, and otherwise passes on whatever
// the section's from_json throws: errors of the JSON library or std::invalid_argument. A caller
// that wants them all should catch std::exception.
void loadSection(Account& account, std::string_view name, const Record& json)
{
    bool found = false;
    visitSections(account, [&](std::string_view n, auto& section) {
        if (n != name) return;
        using Value = std::remove_cvref_t<decltype(*section)>;
        // The value is read completely into a fresh object before the section is replaced, so a
        // document that fails halfway leaves the old section as it was. The new value comes in by
        // construction and not through edit().
        section = std::remove_cvref_t<decltype(section)>(json.get<Value>());
        found = true;
    });
    if (!found) throw std::out_of_range(fmt::format("an account has no section {}", name));
}

// Unlike sectionJson and loadSection, this answers false for an unknown name instead of throwing.
// Runes are not covered either: their changes are gathered in touchedRunes.
bool sectionChanged(const Account& account, std::string_view name)
{
    bool changed = false;
    visitSections(account, [&](std::string_view n, const auto& section) {
        if (n == name) changed = section.changed();
    });
    return changed;
}

// Writes the rune flat, with the body's fields beside "Id" and "Hero". The serial is not in the
// document, so whoever stores the rune must keep it separately and hand it back to runeFromJson.
Record runeJson(const RuneRecord& rune)
{
    Record json = Record::object();
    json["Id"] = rune.id;
    // A rune in the inventory has no "Hero" key at all, and reading takes the missing key as
    // nobody wearing it.
    if (!rune.hero.empty()) json["Hero"] = rune.hero;
    // The body is written last, so a body field called "Id" or "Hero" would overwrite the member;
    // keep those two out of `body`.
    for (const auto& [key, value] : rune.body.items())
        json[key] = value;
    return json;
}

// Undoes runeJson: {"Id": "r7", "Level": 3} gives the id r7, an empty hero and a body of {"Level":
// 3}. Fields it does not know land in the body, so they survive a load and a save.
RuneRecord runeFromJson(const Record& json, std::uint64_t serial)
{
    RuneRecord rune;
    rune.serial = serial;
    for (const auto& [key, value] : json.items()) {
        if (key == "Id")
            rune.id = value.get<std::string>();
        else if (key == "Hero")
            rune.hero = value.get<std::string>();
        else
            rune.body[key] = value;
    }
    // Lookup, replacement and removal all go by id, so a rune with a missing or empty one is
    // refused.
    if (rune.id.empty()) throw std::invalid_argument("a stored rune has no id");
    return rune;
}

} // namespace server
