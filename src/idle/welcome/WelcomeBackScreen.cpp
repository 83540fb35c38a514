#include "WelcomeBackScreen.h"

#include "AdvertisingAgent.h"
#include "AnalyticsManager.h"
#include "DropResourceManager.h"
#include "EclipseManager.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "Localizer.h"
#include "Log.h"
#include "Main.h"
#include "Node.h"
#include "PopupScript.h"
#include "StateProbe.h"

#include "HeroKinds.h"
#include "Letters.h"
#include "NumberText.h"
#include "Rarity.h"
#include "Vocabulary.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace {

constexpr const char* lootSlotName = "LOOT SLOT";
constexpr int bossSlotCeiling = 20;
constexpr const char* uiElement = "welcome back screen";

// The picture of each loot name; an empty slot has none.
QString lootArt(const std::string& name)
{
    if (name == "Gold") return QStringLiteral("icons/coin.svg");
    if (name == "Mana") return QStringLiteral("icons/mana.svg");
    if (name == "Dust") return QStringLiteral("icons/dust.svg");
    if (name == "Gems") return QStringLiteral("icons/gem.svg");
    if (name == "Reroll" || name == "Rune") return QStringLiteral("icons/rune.svg");
    if (name == "Relics") return QStringLiteral("icons/relic.svg");
    if (name == "Crystals") return QStringLiteral("icons/crystal.svg");
    if (name == "Chest") return QStringLiteral("chests/common-closed.svg");
    return {};
}

// The picture of a loot record as the chest opening draws it (a crystal tinted by its rarity, a
// chest of its rarity), where it has one of its own.
void drawAs(WelcomeBackScreen::Cell& cell, const OfflineBonusesData::ILootItem& item)
{
    const LootLook look = LootLook::of(item);
    if (look.art.isEmpty()) return;
    cell.art = look.art;
    cell.tint = look.tint;
}

// The rarest of the chests, which their one cell shows; a word that names no rarity counts lowest.
const OfflineBonusesData::Chest&
rarestChest(const std::vector<std::shared_ptr<OfflineBonusesData::Chest>>& chests)
{
    auto rank = [](const auto& chest) {
        const auto rarity = rules::rarityFromWord(rules::lower(chest->Rarity.value_or("common")));
        return rarity ? static_cast<int>(*rarity) : -1;
    };
    return **std::ranges::max_element(chests, {}, rank);
}

QString label(const std::string& name)
{
    if (name.empty() || name == lootSlotName) return {};
    std::string key = "loot." + name;
    std::ranges::transform(key, key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return QString::fromStdString(key);
}

QString portraitOf(const Hero& hero)
{
    std::string name = hero.name();
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return QString::fromStdString(fmt::format("portraits/{}-{}.svg", name, hero.phase));
}

QString lowered(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

// The label keys of the names of the two heroes who share roster place `place`, either of whom
// brings the charges that its cell shows.
QStringList heroesOfPlace(int place)
{
    auto key = [](int index) {
        return QStringLiteral("heroes.%1.name").arg(lowered(rules::Util::GetHeroName(index)));
    };
    return {key(2 * place - 1), key(2 * place)};
}

void sendAdEvent(const char* action, BonusType type, double amount)
{
    static constexpr const char* names[] = {"Progress", "Loot", "Gold", "Charge", "Other"};
    auto& ads = Globals::userProperties().adsProperties;
    ads.action = action;
    ads.provider = AdvertisingAgent::providerName();
    ads.ui_element = uiElement;
    ads.reward_id = names[static_cast<int>(type)];
    ads.amount_received = amount;
    AnalyticsManager::SendAdEvent();
}

bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool chargeRoom(const Hero& hero, float k)
{
    const Skill3* active = hero.activeSkill();
    return active && active->level >= 0 &&
           WelcomeBackScreen::chargesAfterBoost(hero.skillCasts, active->castsRemaining, k) !=
               active->castsRemaining;
}

// Fills k more of the hero's empty charge slots, ready to cast at once, and tells the service of
// them; returns how many went in.
int addCharges(Hero& hero, float k)
{
    Skill3* active = hero.activeSkill();
    if (!active || active->level < 0) return 0;
    const int before = active->castsRemaining;
    const int after = WelcomeBackScreen::chargesAfterBoost(hero.skillCasts, before, k);
    if (after == before) return 0;
    // A skill with no charge left was cooling down for all of them; the one added is ready now.
    const float cooldown = before == 0 ? 0.0f : active->cooldown;
    hero.UpdateActiveSkillCharges(hero.skillCasts, after, static_cast<int>(std::ceil(cooldown)));
    NetworkHelper::Ping();
    return after - before;
}

} // namespace

int WelcomeBackScreen::chargesAfterBoost(int slots, int remaining, float k)
{
    const int more = std::max(0, static_cast<int>(std::lround(k)));
    return remaining >= slots ? remaining : std::min(slots, remaining + more);
}

std::vector<int> WelcomeBackScreen::placesToRecruit(const std::vector<int>& heldPlaces)
{
    std::vector<int> places;
    for (int place = 1; place < rules::rosterSlotCount; ++place)
        if (std::ranges::find(heldPlaces, place) == heldPlaces.end()) places.push_back(place);
    return places;
}

void WelcomeBackScreen::onEnable()
{
    // Only a report that is really shown holds the battle back until its collect button.
    if (!engine::Node::activeInHierarchy(node())) return;
    GameLoop::holdFight = true;
    GameLoop::setGameStateProperty(GameLoop::GameState::wait);
    Init();
}

WelcomeBackScreen::Cell& WelcomeBackScreen::lootCell(int id, const std::string& name, double value,
                                                     ProgressItemState state, bool multiplicator)
{
    Cell cell;
    cell.id = id;
    cell.name = name == lootSlotName ? std::string() : name;
    cell.value = value;
    cell.state = state;
    cell.multiplicator = multiplicator || name == "Relics" || name == "Crystals" || name == "Reroll";
    cell.art = lootArt(name);
    loot_.push_back(cell);
    return loot_.back();
}

std::vector<ProgressItemState> WelcomeBackScreen::emptyCells(int filledCells, int lootSlots)
{
    std::vector<ProgressItemState> cells;
    int count = filledCells;
    for (; count < lootSlots + 1; ++count)
        cells.push_back(ProgressItemState::Active);
    // The next slot to buy always shows, and the last row is full.
    if (count <= completedRowsUpTo) {
        const int r = count % cellsPerRow;
        cells.push_back(ProgressItemState::ReadyForUnlock);
        for (int k = 0; k < (r == 2 ? 0 : r == 1 ? 1 : 2); ++k)
            cells.push_back(ProgressItemState::Locked);
    }
    return cells;
}

void WelcomeBackScreen::Init()
{
    pendingStages_ = 0;
    collecting_ = false;
    fillStages();
    fillLoot();
    fillCharges();
    Q_EMIT changed();
}

void WelcomeBackScreen::fillStages()
{
    const OfflineBonusesData& report = Globals::offlineBonuses;
    OfflineBonusesData::ADBonuses& bonuses = Globals::offlineBonuses.bonuses;
    // The stages passed, and the ad's extra share of them.
    const int passed = std::max(0, report.progress.stages);
    const int extra = bonuses.progress.koef ? static_cast<int>(*bonuses.progress.koef * passed) : 0;
    if (extra > 0) bonuses.stageBonus = extra;
    stage_ = Cell{};
    stage_.art = QStringLiteral("icons/stages.svg");
    stage_.value = Globals::stage() - passed;
    stage_.target = Globals::stage();
    stage_.bonus = extra > 0;
    stage_.bonusText =
        engine::Localizer::instance().counted(QStringLiteral("welcome.bonus.stages"), extra).arg(extra);

    bosses_ = Cell{};
    bosses_.value = static_cast<double>(report.bosses.size());
    bosses_.target = Globals::slots().Bosses;
    bosses_.bonus = true;
    bosses_.bonusText = QStringLiteral("welcome.get_slots");
}

void WelcomeBackScreen::fillLoot()
{
    const OfflineBonusesData& report = Globals::offlineBonuses;
    const OfflineBonusesData::ADBonuses& bonuses = Globals::offlineBonuses.bonuses;
    loot_.clear();
    Cell& gold = lootCell(0, "Gold", rules::parseNumberText(report.progress.gold).value_or(0),
                          ProgressItemState::Active);
    gold.bonus = bonuses.gold.applies();
    gold.bonusText = QString::fromStdString(bonuses.gold.desc);
    int id = 1;
    for (const OfflineBonusesData::Item& item : report.loot)
        if (item)
            drawAs(lootCell(id++, std::string(item->name()), OfflineBonusesData::amountOf(*item),
                            ProgressItemState::Active),
                   *item);
    if (!report.chests.empty())
        drawAs(lootCell(id++, "Chest", static_cast<double>(report.chests.size()), ProgressItemState::Active,
                        true),
               rarestChest(report.chests));
    if (!report.runes.empty())
        lootCell(id++, "Rune", static_cast<double>(report.runes.size()), ProgressItemState::Active, true);
    for (ProgressItemState state : emptyCells(static_cast<int>(loot_.size()), Globals::slots().Loot))
        lootCell(static_cast<int>(loot_.size()), lootSlotName, -1, state);
    const std::size_t boosted = static_cast<std::size_t>(bonuses.loot.slot_id + 1);
    if (bonuses.loot.applies() && boosted < loot_.size() && loot_[boosted].value >= 0) {
        loot_[boosted].bonus = true;
        loot_[boosted].bonusText = QString::fromStdString(bonuses.loot.desc);
    }
}

void WelcomeBackScreen::fillCharges()
{
    const OfflineBonusesData& report = Globals::offlineBonuses;
    const OfflineBonusesData::ADBonuses& bonuses = Globals::offlineBonuses.bonuses;
    // One charge cell per hero on the field, then locked ones up to six, each naming the heroes of
    // a roster place still empty.
    charges_.clear();
    std::vector<int> held;
    for (Hero* hero : Main::GetAllHeroes()) {
        if (const auto type = rules::heroType(hero->name())) held.push_back(rules::rosterSlotOf(*type));
        Cell cell;
        cell.id = static_cast<int>(charges_.size());
        cell.name = hero->name();
        cell.value = report.GetChargesSum(cell.name);
        cell.multiplicator = true;
        cell.art = portraitOf(*hero);
        for (const auto& [name, skill] : bonuses.skills)
            if (sameName(name, cell.name) && (!skill.koef || *skill.koef != 0) &&
                (skill.type != "charge" || chargeRoom(*hero, skill.koef.value_or(1.0f)))) {
                cell.bonus = true;
                cell.bonusText = QString::fromStdString(skill.desc);
            }
        charges_.push_back(cell);
    }
    const std::vector<int> toRecruit = placesToRecruit(held);
    for (std::size_t k = 0; charges_.size() < chargeCellCount; ++k) {
        Cell cell;
        cell.id = static_cast<int>(charges_.size());
        cell.state = ProgressItemState::Locked;
        cell.place = k < toRecruit.size() ? toRecruit[k] : 0;
        charges_.push_back(cell);
    }
}

QVariantMap WelcomeBackScreen::record(const Cell& cell)
{
    QString value;
    if (cell.value >= 0)
        value = QString::fromStdString((cell.multiplicator ? "x" : "") + rules::Util::valToText2(cell.value));
    return {{"id", cell.id},
            {"name", label(cell.name).isEmpty() ? QString::fromStdString(cell.name) : label(cell.name)},
            {"value", value},
            {"target", QString::fromStdString(rules::Util::valToText(cell.target))},
            {"art", cell.art},
            {"tint", cell.tint},
            {"state", static_cast<int>(cell.state)},
            {"bonus", cell.bonus},
            {"bonusText", cell.bonusText},
            {"used", cell.used}};
}

QVariantMap WelcomeBackScreen::stageCell() const
{
    QVariantMap r = record(stage_);
    r["name"] = QStringLiteral("welcome.stages");
    r["target"] = QString::number(static_cast<int>(stage_.target));
    return r;
}

QVariantMap WelcomeBackScreen::bossesCell() const
{
    // The bosses beaten out of the boss slots owned.
    QVariantMap r = record(bosses_);
    r["name"] = QStringLiteral("welcome.bosses");
    r["art"] = QStringLiteral("icons/sword.svg");
    r["value"] = QString::fromStdString(rules::Util::valToText(bosses_.value) + " / " +
                                        rules::Util::valToText(bosses_.target));
    r.remove("target");
    return r;
}

QVariantList WelcomeBackScreen::lootCells() const
{
    QVariantList list;
    for (const Cell& cell : loot_)
        list.push_back(record(cell));
    return list;
}

QVariantList WelcomeBackScreen::chargeCells() const
{
    QVariantList list;
    for (const Cell& cell : charges_) {
        QVariantMap r = record(cell);
        // The hero's name as the roster gives it in the player's language.
        const QString key = QStringLiteral("heroes.%1.name").arg(QString::fromStdString(cell.name).toLower());
        r["name"] = engine::Localizer::instance().has(key) ? key : QString::fromStdString(cell.name);
        if (cell.state == ProgressItemState::Locked && cell.place > 0)
            r["unlockBy"] = heroesOfPlace(cell.place);
        list.push_back(r);
    }
    return list;
}

void WelcomeBackScreen::OnExtraBonusClick(int type, int id)
{
    const auto bonusType = static_cast<BonusType>(type);
    const Cell* cell =
        bonusType == BonusType::Progress ? &stage_
        : bonusType == BonusType::Charge
            ? (id >= 0 && id < static_cast<int>(charges_.size()) ? &charges_[static_cast<std::size_t>(id)]
                                                                 : nullptr)
            : (id >= 0 && id < static_cast<int>(loot_.size()) ? &loot_[static_cast<std::size_t>(id)]
                                                              : nullptr);
    if (!cell) return;
    if (cell->used) {
        if (PopupScript* popups = PopupScript::instance())
            popups->ShowInfoPopup(QStringLiteral("welcome.bonus_used"), QString());
        return;
    }
    if (!AdvertisingAgent::Available()) return;
    sendAdEvent("request", bonusType, 0);
    if (!AdvertisingAgent::Instance) return;
    AdvertisingAgent::Instance->ShowVideo([this, bonusType, id] { TakeBonus(bonusType, id); },
                                          [] { GameLoop::setGameStateProperty(GameLoop::GameState::pause); },
                                          [] { GameLoop::setGameStateProperty(GameLoop::GameState::fight); },
                                          [] { GameLoop::setGameStateProperty(GameLoop::GameState::fight); });
}

void WelcomeBackScreen::TakeBonus(BonusType type, int id)
{
    OfflineBonusesData::ADBonuses& bonuses = Globals::offlineBonuses.bonuses;
    double received = 0;
    switch (type) {
    case BonusType::Progress:
        if (stage_.used) return;
        stage_.used = true;
        // The stages are the player's at once, and the service hears of them, so that a kill or a
        // start again before the collect keeps them. A run that quitting cut short is finished
        // first at the collect and sets the stage itself: there they go on after it.
        if (eclipseToFinish()) {
            pendingStages_ = bonuses.stageBonus;
            stage_.target = Globals::stage() + pendingStages_;
        } else {
            addStages(bonuses.stageBonus);
            stage_.target = Globals::stage();
            stagesTaken_ = true;
        }
        break;
    case BonusType::Gold: {
        Cell& gold = loot_.front();
        if (gold.used || !bonuses.gold.koef) return;
        gold.used = true;
        const double v = gold.value;
        received = v * *bonuses.gold.koef - v;
        Main::setGold(Main::gold() + received);
        gold.value = v * *bonuses.gold.koef;
        NetworkHelper::Ping();
        break;
    }
    case BonusType::Loot:
        if (!askLootBonus(id)) return;
        break;
    case BonusType::Charge:
        if (!takeChargeBonus(id)) return;
        break;
    case BonusType::Other:
        break;
    }
    sendAdEvent("finished", type, received);
    Q_EMIT changed();
}

bool WelcomeBackScreen::askLootBonus(int id)
{
    if (id <= 0 || id >= static_cast<int>(loot_.size()) || loot_[static_cast<std::size_t>(id)].used)
        return false;
    // A report that a start again did away with is gone with its cells: the next start's download
    // holds what the service added.
    NetworkHelper::AdBonusApply(
        BonusType::Loot, id - 1,
        [self = QPointer(this), id](double amount) {
            if (!self || id >= static_cast<int>(self->loot_.size())) return;
            Cell& cell = self->loot_[static_cast<std::size_t>(id)];
            if (cell.used) return;
            cell.used = true;
            if (amount != 0) {
                // The service added the difference; the balance shows it too.
                const double more = amount - cell.value;
                if (cell.name == "Mana") Main::setMana(Main::mana() + more);
                if (cell.name == "Dust") Globals::setDust(Globals::dust() + more);
                if (cell.name == "Gems") Main::setGem(Main::gem() + static_cast<int>(more));
                cell.value = amount;
            }
            NetworkHelper::Ping();
            Q_EMIT self->changed();
        },
        [](const std::string& error) { engine::Log::error("AdBonusApply error\n" + error); });
    return true;
}

bool WelcomeBackScreen::takeChargeBonus(int id)
{
    if (id < 0 || id >= static_cast<int>(charges_.size())) return false;
    Cell& cell = charges_[static_cast<std::size_t>(id)];
    if (cell.used) return false;
    Hero* hero = Main::GetHero(cell.name);
    for (const auto& [name, skill] : Globals::offlineBonuses.bonuses.skills) {
        if (!sameName(name, cell.name) || !hero) continue;
        // Each boost is a modifier of this run, laid once on top of what the hero has.
        const float k = skill.koef.value_or(1.0f);
        if (skill.type == "damage")
            hero->getDamage().addMod(Property::makeMod([k](float& f, double& d) { f *= k, d *= k; }),
                                     "welcome.damage");
        else if (skill.type == "charge")
            cell.value += addCharges(*hero, k);
        else if (skill.type == "cooldown")
            hero->getAttackCoolDown().addMod(Property::makeMod([k](float& f, double& d) { f *= k, d *= k; }),
                                             "welcome.cooldown");
        else if (skill.type == "crit")
            hero->getAttackCritChance().addMod(
                Property::makeMod([k](float& f, double& d) { f += k, d += k; }), "welcome.crit");
        else if (skill.type == "critdamage")
            hero->getAttackCritMult().addMod(Property::makeMod([k](float& f, double& d) { f *= k, d *= k; }),
                                             "welcome.critdamage");
        else if (skill.type != "none")
            engine::Log::error("Unexpected charge type: " + skill.type);
    }
    cell.used = true;
    return true;
}

void WelcomeBackScreen::UnlockItem(int id)
{
    PopupScript* popups = PopupScript::instance();
    if (!popups || id < 0 || id >= static_cast<int>(loot_.size())) return;
    if (loot_[static_cast<std::size_t>(id)].state != ProgressItemState::ReadyForUnlock) return;
    popups->showPurchaseSlotPopup(id, SlotType::Loot, "",
                                  [self = QPointer(this), id] {
                                      Slots slots = Globals::slots();
                                      slots.Loot += 1;
                                      Globals::setSlots(slots);
                                      // The purchase may be answered after a start again has done away with
                                      // this report.
                                      if (self) self->lootSlotBought(id);
                                  },
                                  {});
}

void WelcomeBackScreen::lootSlotBought(int id)
{
    // The report may have been collected meanwhile, its cells with it.
    if (id < 0 || id >= static_cast<int>(loot_.size())) return;
    loot_[static_cast<std::size_t>(id)].state = ProgressItemState::Active;
    // The next slot goes on sale; a bought slot that ended a row opens a new row.
    const int k = id;
    if (k > 6 || (k + 1) % cellsPerRow != 0) {
        ItemReadyToUnlock(k + 1);
    } else {
        lootCell(static_cast<int>(loot_.size()), lootSlotName, -1, ProgressItemState::ReadyForUnlock);
        lootCell(static_cast<int>(loot_.size()), lootSlotName, -1, ProgressItemState::Locked);
        lootCell(static_cast<int>(loot_.size()), lootSlotName, -1, ProgressItemState::Locked);
    }
    Q_EMIT changed();
}

void WelcomeBackScreen::ItemReadyToUnlock(int index)
{
    if (index < 0 || index >= static_cast<int>(loot_.size())) return;
    Cell& cell = loot_[static_cast<std::size_t>(index)];
    cell.value = -1;
    cell.state = ProgressItemState::ReadyForUnlock;
    cell.bonus = false;
    cell.name.clear();
    cell.art.clear();
}

void WelcomeBackScreen::ItemLocked(int type, int id)
{
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    if (static_cast<BonusType>(type) == BonusType::Loot) {
        popups->ShowInfoPopup(QStringLiteral("welcome.slot_locked"),
                              QStringLiteral("welcome.slot_locked.text"));
    } else if (static_cast<BonusType>(type) == BonusType::Charge && id > 0 &&
               id < static_cast<int>(charges_.size()) && charges_[static_cast<std::size_t>(id)].place > 0) {
        // The heroes by their names in the player's language.
        const auto& localizer = engine::Localizer::instance();
        const QStringList heroes = heroesOfPlace(charges_[static_cast<std::size_t>(id)].place);
        const QString text = localizer.tr(QStringLiteral("welcome.skill_locked.text"))
                                 .arg(localizer.tr(heroes[0]), localizer.tr(heroes[1]));
        popups->ShowInfoPopup(QStringLiteral("welcome.skill_locked"), text);
    }
}

void WelcomeBackScreen::BuyBossSlot()
{
    PopupScript* popups = PopupScript::instance();
    if (!popups || bosses_.target >= bossSlotCeiling) return;
    popups->showPurchaseSlotPopup(Globals::slots().Bosses + 1, SlotType::Bosses, "",
                                  [self = QPointer(this)] {
                                      Slots slots = Globals::slots();
                                      slots.Bosses += 1;
                                      Globals::setSlots(slots);
                                      if (!self) return;
                                      self->bosses_.target = slots.Bosses;
                                      Q_EMIT self->changed();
                                  },
                                  {});
}

void WelcomeBackScreen::CollectAll()
{
    if (collecting_) return;
    collecting_ = true;
    if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
    engine::Node::setActive(node(), false);
    if (!eclipseToFinish()) {
        finish();
        return;
    }
    // A run that quitting cut short is finished first; the fight starts whichever way it goes.
    // Answered after a start again has done away with this report, the finish leaves the new scene
    // alone: its download holds the finished run, and its own report starts the fight.
    QPointer<WelcomeBackScreen> self(this);
    EclipseManager::FinishEclipse(
        [self] {
            if (!self) return;
            for (Hero* hero : Main::GetAllHeroes())
                hero->ResetSkills();
            Globals::chests.clear();
            Main::setGold(0);
            if (GameLoop* loop = GameLoop::instance()) loop->settleNormalStage();
            self->finish();
        },
        [self] {
            if (self) self->finish();
        });
}

bool WelcomeBackScreen::eclipseToFinish()
{
    const auto data = Globals::eclipseData();
    return data && !data->Finished;
}

void WelcomeBackScreen::addStages(int stages)
{
    Globals::setStage(Globals::stage() + stages);
    NetworkHelper::Ping();
    // The stage the bonus leads to has its own loot, and an old boss stage's flags would hold it back.
    if (GameLoop* loop = GameLoop::instance()) loop->settleNormalStage();
}

void WelcomeBackScreen::finish()
{
    loot_.clear();
    GameLoop::holdFight = false;
    if (pendingStages_ > 0) addStages(std::exchange(pendingStages_, 0));
    // What the stage the video led to starts (a lesson, the rating question) was held back while the
    // report stood: it comes now, as it would have had the stages come at the close.
    if (std::exchange(stagesTaken_, false)) Globals::greetStage();
    Q_EMIT changed();
    Main::ReadyToStart();
}

#include "moc_WelcomeBackScreen.cpp"
