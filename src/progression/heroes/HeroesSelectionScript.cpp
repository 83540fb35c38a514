#include "HeroesSelectionScript.h"

#include "AnswerDecoders.h"
#include "HeroesScreenParts.h"
#include "PerksManager.h"
#include "PerksPanel.h"
#include "RunesManager.h"
#include "ShowcasePose.h"
#include "Skill.h"

#include "ArtProvider.h"
#include "Arthur.h"
#include "Display.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "InGameTutorial.h"
#include "Log.h"
#include "Merlin.h"
#include "NavigationScript.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "Shop.h"
#include "SoundManager.h"
#include "StateProbe.h"
#include "TutorialManager.h"

#include "HeroKinds.h"
#include "Letters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

using namespace HeroesScreenParts;
using rules::lower;

// The first hero of each slot, whose properties row carries the slot's gold price.
constexpr std::array<const char*, 6> slotPriceRows{"",          "Arthur_1", "Balrog_1",
                                                   "Celeste_1", "Drogo_1",  "Elaine_1"};
constexpr std::size_t slotPriceCell = 24;
// The showcase shows a hero's active skill and its three passives.
constexpr int firstShowcaseSkill = 2;
constexpr int showcaseSkills = 4;
constexpr int purchaseBlockedStageA = 82;
constexpr int purchaseBlockedStageB = 83;

// The portrait as a roster card (HeroCard.qml) lays it out, in design pixels: the card's 108 by 150
// less its margins of 7.
constexpr QSizeF cardPortrait(94, 136);

QString portrait(int type, int phase)
{
    return QString::fromStdString(fmt::format("portraits/{}-{}.svg", lower(rules::heroName(type)), phase));
}

void loadSlotPrices()
{
    for (std::size_t slot = 1; slot < slotPriceRows.size(); ++slot)
        Hero::slotCost[slot] = propertyCell(slotPriceRows[slot], slotPriceCell);
}

bool purchasableNow(int slot)
{
    const int stage = TutorialManager::tutorialStage();
    return Main::gold() >= Hero::slotCost[static_cast<std::size_t>(slot)] &&
           stage > HeroesSelectionScript::rosterTutorialStage && stage != purchaseBlockedStageA &&
           stage != purchaseBlockedStageB;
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

void HeroesSelectionScript::SwapMoved()
{
    if (Instance) Q_EMIT Instance->changed();
}

void HeroesSelectionScript::onCreate()
{
    Instance = this;
    // A new heroes screen opens on its skills tab, with no rank-up of its own on its way.
    selectedTabIndex = 0;
    manaOnItsWay_ = 0;
    manaOnItsWayFor_ = -1;
    gemsOnItsWay_ = 0;
    // Gems bought while the payment is up may bring its gem price out of the red.
    Globals::Events::OnGemsChange.connect(lifetime(), [this](double) {
        if (popupOpen_) Q_EMIT changed();
    });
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
    // Mana and relics come and go without a word to this screen: the price's red follows them.
    const Shortfall shortfall = shortfallOf(slotTypeOf(selectedHeroPosition));
    any |= !(shortfall == shownShortfall_);
    shownShortfall_ = shortfall;
    // Mana collected while the payment is up may open the gem exchange: the lock gives way to a price.
    any |= followExchangeReach();
    // Gems spent, or let go by a purchase answered or refused, move the gem price's red.
    if (popupOpen_) {
        const int gems = Shop::gemsAtHand();
        any |= gems != shownGemsAtHand_;
        shownGemsAtHand_ = gems;
    }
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
            // An empty slot says how it opens: the stage that brings the roster's lesson, then its
            // price. A screen built with no save behind it (the templates' check) shows the price.
            if (slot >= 2 && SavingSystem::attached() &&
                TutorialManager::tutorialStage() < rosterTutorialStage)
                card["unlock"] = QString::number(rosterLessonStage);
            else
                card["price"] = shortNumber(SlotPrice(slot));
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
    bringForward(1);
}

void HeroesSelectionScript::SwipeLeft()
{
    bringForward(0);
}

void HeroesSelectionScript::bringForward(int front)
{
    if (view_ != QStringLiteral("offer") || offerFront_ == front) return;
    offerFront_ = front;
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
    if (Main::gold() < price) return shortOfGold(price);
    const int type =
        rules::slotHeroTypes[static_cast<std::size_t>(slot)][static_cast<std::size_t>(offerFront_)];
    const std::string name(rules::heroName(type));
    purchasing_ = true;
    Q_EMIT changed();

    QPointer<HeroesSelectionScript> self(this);
    auto failed = [self, price](const std::string& error) {
        if (!self) return;
        self->purchasing_ = false;
        // Stopped or refused because the gold has gone short since the tap, or is promised to a
        // purchase still on its way: said as at the tap.
        if (error == NetworkHelper::shortOfMoney || Main::gold() < price)
            self->shortOfGold(price);
        else
            self->info("popup.could_not_complete", QStringLiteral("popup.try_again"));
        Q_EMIT self->changed();
    };
    // The service first hears the gold the game holds, then sells the hero for it.
    NetworkHelper::ReportThenBuy(
        price, NetworkHelper::GoldTaken::byTheService, [] { return Main::gold(); },
        [self, slot, price, name, failed] {
            // The report was answered once the roster that asked had gone with its scene: no
            // roster is left to seat the hero, and the gold the service would take for him the
            // game still counts and tells it again. The new roster offers him again.
            if (!self) return;
            NetworkHelper::HeroBuy(
                name,
                [self, slot, price, name, failed](const platform::ServiceAnswer& answer) {
                    // The roster lives as long as its start. An answer that outlives it was
                    // resent after a restart, ahead of the next start's account download, which
                    // therefore holds the hero and the gold paid: the party made from it would
                    // hold the hero twice if the answer added it as well.
                    if (!self) return;
                    auto found = answer.scriptData.find("Hero");
                    // An answer without the hero cannot be shown; the next start brings what was bought.
                    if (found == answer.scriptData.end() || !found->is_object()) {
                        failed("HeroBuy: the answer holds no hero");
                        return;
                    }
                    self->seatBought(slot, price, name, *found);
                },
                failed);
        },
        failed);
}

// The bought hero joins the party and the roster, paid for, and the screen shows his skills.
void HeroesSelectionScript::seatBought(int slot, double price, const std::string& name,
                                       nlohmann::ordered_json record)
{
    Main::setGold(Main::gold() - price);
    const nlohmann::ordered_json worn = record.value("Runes", nlohmann::ordered_json::array());
    record.erase("Runes");
    Globals::heroes.push_back(record);
    const int type = *rules::heroType(name);
    if (std::ranges::find(Globals::heroesByType, type) == Globals::heroesByType.end())
        Globals::heroesByType.push_back(type);
    if (Hero* hero = Hero::ParseHero(record, GameLoop::battlefield())) Unit::playerHeroes.emplace_back(hero);
    joinModels(name, record, worn);
    Globals::setMaxHeroes(std::max(Globals::maxHeroes(), static_cast<int>(Globals::heroes.size())));
    purchasing_ = false;
    heroPurchaseable[static_cast<std::size_t>(slot)] = false;
    UpdateSlotsFromRecords();
    selectedSlot = slot;
    selectedHeroPosition = slot;
    view_ = QStringLiteral("skills");
    Q_EMIT changed();
    // The hero lesson's purchase closes the screen on the lesson's reward.
    if (TutorialManager::tutorialStage() == heroBoughtTutorialStage) {
        if (NavigationScript* bar = NavigationScript::instance()) bar->onHeroesClick();
        if (InGameTutorial::Instance) InGameTutorial::Instance->ShowStageCompleteBanner();
    }
}

void HeroesSelectionScript::shortOfGold(double price) const
{
    info("heroes.not_enough_gold", label("heroes.not_enough_gold.short").arg(shortNumber(price)));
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

void HeroesSelectionScript::hideSelectionView()
{
    if (purchasing_ || requestOut_) return;
    if (slotTypeOf(selectedSlot) < 0) selectedSlot = selectedHeroPosition;
    view_ = QStringLiteral("skills");
    popupOpen_ = false;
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
