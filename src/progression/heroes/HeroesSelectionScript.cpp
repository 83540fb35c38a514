#include "HeroesSelectionScript.h"
#include "Letters.h"

#include "AnalyticsManager.h"
#include "AnswerDecoders.h"
#include "CharacterSheet.h"
#include "PerksManager.h"
#include "PerksPanel.h"
#include "RunesManager.h"
#include "ShowcasePose.h"
#include "Skill.h"
#include "SkillsPanelScript.h"

#include "NotEnoughResourcesPopup.h"
#include "Shop.h"

#include "ArtProvider.h"
#include "Arthur.h"
#include "Config.h"
#include "ConfigParser.h"
#include "Display.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "InGameTutorial.h"
#include "Localizer.h"
#include "Log.h"
#include "Main.h"
#include "Merlin.h"
#include "NavigationScript.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "SoundManager.h"
#include "SpriteReferences.h"
#include "StateProbe.h"
#include "TutorialManager.h"

#include "HeroKinds.h"
#include "NumberText.h"
#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using rules::lower;

// The first hero of each slot, whose properties row carries the slot's gold price.
constexpr std::array<const char*, 6> slotPriceRows{"",          "Arthur_1", "Balrog_1",
                                                   "Celeste_1", "Drogo_1",  "Elaine_1"};
constexpr std::size_t slotPriceCell = 24;
// The showcase shows a hero's active skill and its three passives.
constexpr int firstShowcaseSkill = 2;
constexpr int showcaseSkills = 4;
constexpr std::size_t relicCells = 25;
constexpr std::size_t manaCells = 31;
// The first rank's damage and health factors of a tier's properties row.
constexpr std::size_t damageFactorCell = 37;
constexpr std::size_t healthFactorCell = 43;
constexpr int purchaseBlockedStageA = 82;
constexpr int purchaseBlockedStageB = 83;

// The animation controller each hero fights with; the showcase plays the same.
QString controllerOf(int type)
{
    return QString::fromStdString(library::heroController(type));
}

// The portrait as a roster card (HeroCard.qml) lays it out, in design pixels: the card's 108 by 150
// less its margins of 7.
constexpr QSizeF cardPortrait(94, 136);

QString portrait(int type, int phase)
{
    return QString::fromStdString(fmt::format("portraits/{}-{}.svg", lower(rules::heroName(type)), phase));
}

double propertyCellOf(const ConfigParser::Table& table, const std::string& row, std::size_t column)
{
    const rules::Row* cells = table.find(row);
    if (!cells || column >= cells->size()) return 0;
    return rules::parseNumberText((*cells)[column]).value_or(0);
}

double propertyCell(const std::string& row, std::size_t column)
{
    return propertyCellOf(ConfigParser::props, row, column);
}

void loadSlotPrices()
{
    for (std::size_t slot = 1; slot < slotPriceRows.size(); ++slot)
        Hero::slotCost[slot] = propertyCell(slotPriceRows[slot], slotPriceCell);
}

QString label(const char* key)
{
    return engine::Localizer::instance().tr(QString::fromUtf8(key));
}

QString shortNumber(double value)
{
    return QString::fromStdString(rules::Util::valToText2(value));
}

Hero* heroOnField(std::string_view name)
{
    return Main::GetHero(std::string(name));
}

bool purchasableNow(int slot)
{
    const int stage = TutorialManager::tutorialStage();
    return Main::gold() >= Hero::slotCost[static_cast<std::size_t>(slot)] &&
           stage > HeroesSelectionScript::rosterTutorialStage && stage != purchaseBlockedStageA &&
           stage != purchaseBlockedStageB;
}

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

// The record's skills as a new hero of its phase has them: the first two learned, the rest not.
void startSkillsAgain(nlohmann::ordered_json& record)
{
    auto& skills = record["Skills"];
    for (std::size_t k = 0; k < skills.size(); ++k)
        skills[k]["Level"] = k < 2 ? 0 : -1;
}

} // namespace

Hero* HeroesSelectionScript::GetSelectedHero()
{
    const int type = slotTypeOf(selectedHeroPosition);
    if (type >= 0)
        if (Hero* hero = heroOnField(rules::heroName(type))) return hero;
    for (const auto& unit : Unit::playerHeroes)
        if (auto* hero = qobject_cast<Hero*>(unit.data())) return hero;
    return nullptr;
}

std::string HeroesSelectionScript::GetSelectedHeroName()
{
    const int type = slotTypeOf(selectedHeroPosition);
    return std::string(rules::heroName(type >= 0 ? type : 0));
}

void HeroesSelectionScript::ResetOnRestart()
{
    selectedHeroPosition = 0;
    selectedSlot = 0;
    heroSelectionSlots = {0, -1, -1, -1, -1, -1};
    heroPurchaseable = {};
}

void HeroesSelectionScript::UpdateSlotsFromRecords()
{
    heroSelectionSlots = {0, -1, -1, -1, -1, -1};
    for (const auto& record : Globals::heroes)
        if (auto type = rules::heroType(record.value("Type", std::string())))
            heroSelectionSlots[static_cast<std::size_t>(rules::rosterSlotOf(*type))] = *type;
}

const nlohmann::ordered_json* HeroesSelectionScript::recordOf(int type)
{
    if (type < 0) return nullptr;
    for (const auto& record : Globals::heroes)
        if (record.value("Type", std::string()) == rules::heroName(type)) return &record;
    return nullptr;
}

void HeroesSelectionScript::IncSkillProgressBar()
{
    if (Instance) Q_EMIT Instance->changed();
}

void HeroesSelectionScript::onCreate()
{
    Instance = this;
    // A new heroes screen opens on its skills tab.
    selectedTabIndex = 0;
    // The account's records live for the process, and so does their key.
    static bool registered = false;
    if (registered) return;
    registered = true;
    StateProbe::add("roster", [] {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& record : Globals::heroes)
            list.push_back({{"Type", record.at("Type")},
                            {"Phase", record.at("Phase")},
                            {"StarLvl", record.at("StarLvl")}});
        return StateProbe::Value(list);
    });
    // Whether the wizard on the field is bound to the knight on the field, as his bond perk needs.
    StateProbe::add("merlinBond", [] {
        const Merlin* merlin = Merlin::instance();
        const bool bound = merlin && merlin->arthur &&
                           std::ranges::any_of(Unit::playerHeroes, [&](const QPointer<Unit>& unit) {
                               return unit.data() == merlin->arthur.data();
                           });
        return StateProbe::Value(bound);
    });
}

void HeroesSelectionScript::LoadSlotPrices()
{
    loadSlotPrices();
}

double HeroesSelectionScript::SlotPrice(int slot)
{
    if (slot < 0 || slot >= slotCount) return 0;
    if (Hero::slotCost[static_cast<std::size_t>(slot)] == 0) loadSlotPrices();
    return Hero::slotCost[static_cast<std::size_t>(slot)];
}

void HeroesSelectionScript::onEnable()
{
    Init();
}

void HeroesSelectionScript::onUpdate()
{
    bool any = false;
    for (int slot = 1; slot < slotCount; ++slot) {
        if (slotTypeOf(slot) >= 0) continue;
        bool now = purchasableNow(slot);
        any |= now != heroPurchaseable[static_cast<std::size_t>(slot)];
        heroPurchaseable[static_cast<std::size_t>(slot)] = now;
    }
    // The last skill maxed opens the rank-up; a rank-up closes it again.
    const bool rankable = skillsMaxed(slotTypeOf(selectedHeroPosition));
    any |= rankable != shownRankable_;
    shownRankable_ = rankable;
    if (any) Q_EMIT changed();
}

void HeroesSelectionScript::Init()
{
    loadSlotPrices();
    UpdateSlotsFromRecords();
    // An offered slot that is empty and no longer affordable, or a slot whose hero is gone, falls back
    // to Merlin's.
    if (slotTypeOf(selectedSlot) < 0 && !purchasableNow(selectedSlot)) selectedSlot = 0;
    if (slotTypeOf(selectedSlot) < 0)
        showOffer(selectedSlot);
    else {
        selectedHeroPosition = selectedSlot;
        view_ = QStringLiteral("skills");
        // A hero who can rank up opens on his rank-up while the skills are the open tab.
        if (selectedTabIndex == 0 && rankableNow(slotTypeOf(selectedSlot))) {
            ShowRankupView();
            return;
        }
    }
    Q_EMIT changed();
}

bool HeroesSelectionScript::rankableNow(int type)
{
    return type >= 0 && !priceOf(type).maxed && skillsMaxed(type);
}

QVariantList HeroesSelectionScript::slots() const
{
    QVariantList list;
    for (int slot = 0; slot < slotCount; ++slot) {
        const int type = slotTypeOf(slot);
        const auto* record = recordOf(type);
        QVariantMap card;
        card["empty"] = record == nullptr;
        card["selected"] = slot == selectedSlot;
        card["purchasable"] = heroPurchaseable[static_cast<std::size_t>(slot)];
        card["art"] = cardArt(slot);
        if (record) {
            card["name"] = QString::fromStdString(std::string(rules::heroName(type)));
            card["stars"] = record->at("StarLvl").get<int>();
            card["phase"] = record->at("Phase").get<int>() - 1;
        } else {
            const auto& pair = rules::slotHeroTypes[static_cast<std::size_t>(slot)];
            card["name"] = QString::fromStdString(
                fmt::format("{} & {}", rules::heroName(pair[0]), rules::heroName(pair[1])));
            card["stars"] = 0;
            card["phase"] = 0;
        }
        list.push_back(card);
    }
    return list;
}

QString HeroesSelectionScript::cardArt(int slot)
{
    const int type = slotTypeOf(slot);
    if (const auto* record = recordOf(type)) return portrait(type, record->at("Phase").get<int>() - 1);
    return portrait(rules::slotHeroTypes[static_cast<std::size_t>(slot)][0], 0);
}

void HeroesSelectionScript::DrawPortraitsAhead()
{
    // The slots as the party's making left them, which the screen reads again when it opens: this
    // only looks, since the field's heroes follow the slots.
    const double scale = engine::Display::instance().pixelScale();
    const QSize size(static_cast<int>(std::ceil(cardPortrait.width() * scale)),
                     static_cast<int>(std::ceil(cardPortrait.height() * scale)));
    std::vector<std::pair<QString, QSize>> pictures;
    for (int slot = 0; slot < slotCount; ++slot)
        // An empty slot's card shows its pair greyed, as the card's picture asks for it.
        pictures.emplace_back(cardArt(slot) + (recordOf(slotTypeOf(slot)) ? "" : "?grey=1"), size);
    engine::ArtProvider::drawAhead(std::move(pictures));
}

void HeroesSelectionScript::info(const char* title, const QString& text) const
{
    if (PopupScript* popups = PopupScript::instance()) popups->ShowInfoPopup(QString::fromUtf8(title), text);
}

void HeroesSelectionScript::onHeroSelect(int slot)
{
    if (slot < 0 || slot >= slotCount || purchasing_ || requestOut_) return;
    static const char* lockTitles[] = {
        "", "", "heroes.locked.2", "heroes.locked.3", "heroes.locked.4", "heroes.locked.5"};
    if (slot >= 2 && TutorialManager::tutorialStage() < rosterTutorialStage) {
        info(lockTitles[slot], QStringLiteral("heroes.locked.text"));
        return;
    }
    if (slot == selectedSlot) return;
    const int type = slotTypeOf(slot);
    if (type < 0) {
        if (!heroPurchaseable[static_cast<std::size_t>(slot)]) {
            const auto& pair = rules::slotHeroTypes[static_cast<std::size_t>(slot)];
            if (Main::gold() < Hero::slotCost[static_cast<std::size_t>(slot)])
                info("heroes.not_enough_gold",
                     label("heroes.not_enough_gold.text")
                         .arg(shortNumber(Hero::slotCost[static_cast<std::size_t>(slot)]),
                              QString::fromStdString(std::string(rules::heroName(pair[0]))),
                              QString::fromStdString(std::string(rules::heroName(pair[1])))));
            return;
        }
        selectedSlot = slot;
        showOffer(slot);
        return;
    }
    selectedSlot = slot;
    selectedHeroPosition = slot;
    view_ = QStringLiteral("skills");
    // A hero who can rank up is shown on his rank-up, on the skills tab.
    if (rankableNow(type))
        ShowRankupView();
    else
        Q_EMIT changed();
    Q_EMIT heroSelected();
}

void HeroesSelectionScript::showOffer(int slot)
{
    (void)slot;
    view_ = QStringLiteral("offer");
    offerTier_ = 0;
    offerFront_ = 0;
    ShowcasePose::clearAdditionalSpawn();
    loadOfferStars();
    Q_EMIT changed();
}

std::optional<HeroesSelectionScript::ShowcaseHero> HeroesSelectionScript::ShowcaseFront()
{
    if (!Instance || Instance->view_ != QStringLiteral("offer")) return std::nullopt;
    const auto& pair = rules::slotHeroTypes[static_cast<std::size_t>(selectedSlot)];
    return ShowcaseHero{pair[static_cast<std::size_t>(Instance->offerFront_)], Instance->offerTier_};
}

QVariantMap HeroesSelectionScript::offer() const
{
    QVariantMap map;
    const auto& pair = rules::slotHeroTypes[static_cast<std::size_t>(selectedSlot)];
    QVariantList heroes;
    for (int side = 0; side < 2; ++side) {
        const int type = pair[static_cast<std::size_t>(side)];
        QVariantMap hero;
        hero["name"] = QString::fromStdString(std::string(rules::heroName(type)));
        hero["art"] =
            QString::fromStdString(fmt::format("cast/{}-{}.svg", lower(rules::heroName(type)), offerTier_));
        hero["controller"] = controllerOf(type);
        heroes.push_back(hero);
    }
    map["heroes"] = heroes;
    map["front"] = offerFront_;
    map["tier"] = offerTier_;
    map["buyable"] = offerTier_ == 0;
    map["price"] = shortNumber(Hero::slotCost[static_cast<std::size_t>(selectedSlot)]);
    map["affordable"] = Main::gold() >= Hero::slotCost[static_cast<std::size_t>(selectedSlot)];
    map["purchasing"] = purchasing_;
    map["stars"] = offerStars_;
    // The front hero's active skill and three passives, each opening what it does.
    QVariantList skills;
    const int front = pair[static_cast<std::size_t>(offerFront_)];
    for (int index = firstShowcaseSkill; index < firstShowcaseSkill + showcaseSkills; ++index)
        if (const std::unique_ptr<Skill> skill = Skill::preview(front, offerTier_, index))
            skills.push_back(QVariantMap{{"icon", QString::fromStdString(skill->icon())},
                                         {"title", QString::fromStdString(Skill::titleKey(
                                                       rules::heroName(front), skill->skillName))}});
    map["skills"] = skills;
    return map;
}

void HeroesSelectionScript::loadOfferStars()
{
    // The star the front hero last reached at the tier shown; the back one shows its own after a swipe.
    const auto& pair = rules::slotHeroTypes[static_cast<std::size_t>(selectedSlot)];
    offerStars_ = SavingSystem::LoadInt(
        fmt::format("{}{}", rules::heroName(pair[static_cast<std::size_t>(offerFront_)]), offerTier_), 1);
}

void HeroesSelectionScript::SwipeRight()
{
    if (view_ != QStringLiteral("offer") || offerFront_ == 1) return;
    offerFront_ = 1;
    ShowcasePose::clearAdditionalSpawn();
    loadOfferStars();
    Q_EMIT changed();
}

void HeroesSelectionScript::SwipeLeft()
{
    if (view_ != QStringLiteral("offer") || offerFront_ == 0) return;
    offerFront_ = 0;
    ShowcasePose::clearAdditionalSpawn();
    loadOfferStars();
    Q_EMIT changed();
}

void HeroesSelectionScript::OnTierClick(int tier)
{
    if (tier < 0 || tier > maxPhase || tier == offerTier_) return;
    offerTier_ = tier;
    loadOfferStars();
    Q_EMIT changed();
}

void HeroesSelectionScript::onPurchaseClick()
{
    const int slot = selectedSlot;
    const double price = Hero::slotCost[static_cast<std::size_t>(slot)];
    if (purchasing_ || view_ != QStringLiteral("offer") || offerTier_ != 0 || slotTypeOf(slot) >= 0) return;
    if (Main::gold() < price) {
        info("heroes.not_enough_gold", label("heroes.not_enough_gold.short").arg(shortNumber(price)));
        return;
    }
    const int type =
        rules::slotHeroTypes[static_cast<std::size_t>(slot)][static_cast<std::size_t>(offerFront_)];
    const std::string name(rules::heroName(type));
    purchasing_ = true;
    Q_EMIT changed();

    QPointer<HeroesSelectionScript> self(this);
    auto failed = [self](const std::string&) {
        if (!self) return;
        self->purchasing_ = false;
        self->info("popup.could_not_complete", QStringLiteral("popup.try_again"));
        Q_EMIT self->changed();
    };
    // The service first hears the gold the game holds, then sells the hero for it.
    NetworkHelper::Ping(
        [self, slot, price, name, failed] {
            NetworkHelper::HeroBuy(
                name,
                [self, slot, price, name, failed](const platform::ServiceAnswer& answer) {
                    auto found = answer.scriptData.find("Hero");
                    // An answer without the hero cannot be shown; the next start brings what was bought.
                    if (found == answer.scriptData.end() || !found->is_object()) {
                        failed("HeroBuy: the answer holds no hero");
                        return;
                    }
                    Main::setGold(Main::gold() - price);
                    nlohmann::ordered_json record = *found;
                    const nlohmann::ordered_json worn =
                        record.value("Runes", nlohmann::ordered_json::array());
                    record.erase("Runes");
                    Globals::heroes.push_back(record);
                    const int type = *rules::heroType(name);
                    if (std::ranges::find(Globals::heroesByType, type) == Globals::heroesByType.end())
                        Globals::heroesByType.push_back(type);
                    if (Hero* hero = Hero::ParseHero(record, GameLoop::battlefield()))
                        Unit::playerHeroes.emplace_back(hero);
                    joinModels(name, record, worn);
                    Globals::setMaxHeroes(
                        std::max(Globals::maxHeroes(), static_cast<int>(Globals::heroes.size())));
                    if (!self) return;
                    self->purchasing_ = false;
                    heroPurchaseable[static_cast<std::size_t>(slot)] = false;
                    UpdateSlotsFromRecords();
                    selectedSlot = slot;
                    selectedHeroPosition = slot;
                    self->view_ = QStringLiteral("skills");
                    Q_EMIT self->changed();
                    // The hero lesson's purchase closes the screen on the lesson's reward.
                    if (TutorialManager::tutorialStage() == heroBoughtTutorialStage) {
                        if (NavigationScript* bar = NavigationScript::instance()) bar->onHeroesClick();
                        if (InGameTutorial::Instance) InGameTutorial::Instance->ShowStageCompleteBanner();
                    }
                },
                failed);
        },
        failed);
}

void HeroesSelectionScript::joinModels(const std::string& name, const nlohmann::ordered_json& record,
                                       const nlohmann::ordered_json& worn)
{
    // A hero comes with the perk points and the runes it had before, if it was ever in the party.
    if (auto perks = record.find("PerkLevels"); perks != record.end() && perks->is_array()) {
        PerksManager& model = PerksPanel::PerksModel();
        model.ParsePerks(name, *perks);
    }
    // The journeys' and perks' lasting bonuses, the bought hero's among them.
    if (Hero* hero = heroOnField(name))
        hero->ApplyGlobalBuffs();
    else
        PerksPanel::PerksModel().InitModifiers();
    if (!worn.is_array()) return;
    for (const auto& entry : worn) {
        try {
            if (auto rune = AnswerDecoders::rune(entry)) {
                if (rune->Hero.empty()) rune->Hero = name;
                RunesManager::instance().AddAndEquipRune(*rune);
            }
        } catch (const std::exception& e) {
            engine::Log::error(fmt::format("HeroBuy: a worn rune of {} does not read: {}", name, e.what()));
        }
    }
    RunesManager::instance().RefreshEffects(name);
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

bool HeroesSelectionScript::RankUpAffordable(int type)
{
    const auto* record = recordOf(type);
    const Hero* hero = heroOnField(rules::heroName(type));
    if (!record || !hero || record->at("StarLvl").get<int>() >= maxStars) return false;
    if (!hero->canRankUp) return false;
    const RankUpPrice price = priceOf(type);
    return !price.maxed && Main::mana() >= price.mana &&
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
    map["mana"] = shortNumber(price.mana);
    map["relics"] =
        QStringLiteral("%1/%2").arg(Globals::GetRelicsAmount(name, price.relicTier)).arg(price.relics);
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
            // An evolution starts the next tier at its first rank.
            const auto [evolvedDamage, evolvedHealth] = evolvedStats(*hero);
            map["newDamage"] = shortNumber(evolvedDamage);
            map["newHealth"] = shortNumber(evolvedHealth);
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
    map["relics"] =
        price.maxed
            ? QStringLiteral("-")
            : QStringLiteral("%1/%2").arg(Globals::GetRelicsAmount(name, price.relicTier)).arg(price.relics);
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

void HeroesSelectionScript::hideSelectionView()
{
    if (purchasing_ || requestOut_) return;
    if (slotTypeOf(selectedSlot) < 0) selectedSlot = selectedHeroPosition;
    view_ = QStringLiteral("skills");
    popupOpen_ = false;
    Q_EMIT changed();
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
    const bool blocked = price.mana > Globals::maxMana * manaReach;
    map["mana"] = shortNumber(price.mana);
    map["relics"] =
        QStringLiteral("%1/%2").arg(Globals::GetRelicsAmount(name, price.relicTier)).arg(price.relics);
    map["blocked"] = blocked;
    if (const auto* record = recordOf(type))
        map["relicArt"] = relicArt(name, record->at("Phase").get<int>() - 1);
    map["gems"] = blocked || quoteFailed_ ? QStringLiteral("-")
                  : quotesAwaited_ > 0    ? QString()
                  : gemsShort_            ? shortNumber(gemsPrice_)
                                          : QString::number(static_cast<qlonglong>(gemsPrice_));
    map["gemsReady"] = !blocked && !quoteFailed_ && quotesAwaited_ == 0;
    map["busy"] = requestOut_;
    map["enough"] =
        Main::mana() >= price.mana && Globals::GetRelicsAmount(name, price.relicTier) >= price.relics;
    return map;
}

void HeroesSelectionScript::SetGemPrice()
{
    const int type = slotTypeOf(selectedHeroPosition);
    const RankUpPrice price = priceOf(type);
    gemsPrice_ = 0;
    quoteFailed_ = false;
    const std::uint64_t serial = ++quoteSerial_;
    if (price.mana > Globals::maxMana * manaReach) {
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
    if (!popupOpen_ || requestOut_) return;
    const int type = slotTypeOf(selectedHeroPosition);
    const RankUpPrice price = priceOf(type);
    if (price.mana > Globals::maxMana * manaReach) {
        info("heroes.not_enough_mana", label("heroes.reach_mana").arg(shortNumber(price.mana / manaReach)));
        return;
    }
    const std::string name(rules::heroName(type));
    const int relics = Globals::GetRelicsAmount(name, price.relicTier);
    if (Main::mana() < price.mana || relics < price.relics) {
        if (NotEnoughResourcesPopup* popup = NotEnoughResourcesPopup::instance()) {
            popup->Show();
            const auto* record = recordOf(type);
            popup->Init(relicArt(name, record ? record->at("Phase").get<int>() - 1 : 0), name,
                        std::max(0.0, price.mana - Main::mana()), std::max(0, price.relics - relics));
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
    if (!popupOpen_ || requestOut_) return;
    const int type = slotTypeOf(selectedHeroPosition);
    const RankUpPrice price = priceOf(type);
    if (price.mana > Globals::maxMana * manaReach) {
        info("heroes.not_enough_mana", label("heroes.reach_mana").arg(shortNumber(price.mana / manaReach)));
        return;
    }
    if (quotesAwaited_ > 0 || quoteFailed_) return;
    const int gems = static_cast<int>(std::nearbyint(gemsPrice_));
    if (gems > Main::gem()) {
        QPointer<HeroesSelectionScript> self(this);
        Shop::ShowNotEnoughGemsPopup(gems - Main::gem(), [self] {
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
    NetworkHelper::HeroRankUp(
        name, 0,
        [self, type, price, name, quote] {
            Main::setMana(Main::mana() - price.mana);
            Globals::AddRelic(name, price.relicTier, -price.relics);
            if (self) self->DoRankUp(type);
            reportRankUp(name, false, quote, price.relics);
            InGameTutorial::AfterHeroRankup();
        },
        [self](const std::string&) {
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
    NetworkHelper::HeroRankUp(
        name, gems,
        [self, type, gems, name] {
            Main::setGem(Main::gem() - gems);
            if (self) self->DoRankUp(type);
            reportRankUp(name, true, gems, 0);
        },
        [self](const std::string&) {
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
        if (hero) {
            // The new form keeps what the old one had bought or wore: its charge slots and the worn
            // runes' effects.
            auto slotsNumber = hero->skillSlotsNumber;
            auto conditions = hero->condMods;
            const int casts = hero->skillCasts;
            const Skill3* active = hero->activeSkill();
            const int charges = active ? active->castsRemaining : 1;
            const float countdown = active ? active->cooldown : 0;
            auto place =
                std::ranges::find_if(Unit::playerHeroes, [&](const auto& u) { return u.data() == hero; });
            Hero* evolved = Hero::ParseHero(*record, GameLoop::battlefield());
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
            if (hero->node()) hero->node()->deleteLater();
            if (evolved) {
                // Making him anew pointed Merlin's link at the new Arthur; the journeys' and perks'
                // bonuses and the worn runes' effects are laid on the new form.
                evolved->ApplyGlobalBuffs();
                if (RunesManager::exists()) RunesManager::instance().RefreshEffects(name);
                // The skills tab shows the new form's skills.
                if (SkillsPanelScript::Instance)
                    SkillsPanelScript::Instance->selectHero(QString::fromStdString(name));
            }
        }
    } else {
        (*record)["StarLvl"] = stars + 1;
        SavingSystem::SaveInt(fmt::format("{}{}", name, phase), stars + 1);
        if (hero) {
            hero->starLvl = stars + 1;
            hero->canRankUp = false;
            hero->ApplyRankupDamageAndHealthBuffs();
            Hero::UpdateUIstars(*hero);
            // The new star opens the next step of every skill: its cap moves on by the step's levels.
            for (Skill* skill : hero->skills()) {
                if (!skill) continue;
                skill->levelOffset += skill->currentUpgradeCount[static_cast<std::size_t>(stars - 1)];
                skill->isMaxed = false;
                ++skill->starLvl;
            }
            // Each skill shows its figures under the new rank's factors.
            for (Skill* skill : hero->skills())
                if (skill) skill->updateView();
            if (SkillsPanelScript::Instance) SkillsPanelScript::Instance->updateSkillsPanel();
        }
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

void HeroesSelectionScript::openTab(int tab)
{
    const int stage = TutorialManager::tutorialStage();
    if (tab == 3) {
        info("nav.social.title", QStringLiteral("nav.social.text"));
        return;
    }
    if (tab == 1 && stage <= runesTutorialStage) {
        info("heroes.runes_locked", QStringLiteral("heroes.runes_locked.text"));
        return;
    }
    if (tab == 2 && stage <= perksTutorialStage) {
        info("heroes.perks_locked", QStringLiteral("heroes.perks_locked.text"));
        return;
    }
    if (tab < 0 || tab > 2 || tab == selectedTabIndex) return;
    SoundManager::PlaySound(SoundType::TopNavigation);
    selectedTabIndex = tab;
    // The skills of a hero who can rank up are his rank-up.
    if (tab == 0 && rankableNow(slotTypeOf(selectedHeroPosition))) {
        ShowRankupView();
        return;
    }
    Q_EMIT changed();
}
