#include "EclipseScreen.h"

#include "AnalyticsManager.h"
#include "ConfigParser.h"
#include "DisplayCatalogues.h"
#include "EclipseManager.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "InGameTutorial.h"
#include "Letters.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "Shop.h"
#include "Timer.h"
#include "TutorialManager.h"
#include "Util.h"

#include "Durations.h"
#include "Eclipse.h"
#include "NumberText.h"
#include "Numbers.h"

#include <array>
#include <memory>

namespace {

constexpr int secondsPerHour = 3600;
constexpr int normalModeUpTo = 1000;
constexpr int nightmareModeUpTo = 2000;
constexpr int tutorialEclipseStage = 10;
// The tutorial's eclipse chapter shows its own button whatever the cooldown.
constexpr int tutorialPanelFrom = 96;
constexpr int tutorialPanelTo = 98;
constexpr int perkPointsShownWithoutAnswer = 5;
constexpr int freeStagesAboveDefault = 10;

enum Panel
{
    notReady = 0,
    ready = 1,
    tutorial = 2
};

double tableNumber(const char* key)
{
    const rules::Row* row = ConfigParser::eclipseValues.find(key);
    if (!row || row->size() < 2) return 0;
    return rules::parseDouble((*row)[1]).value_or(0);
}

double skippedShare()
{
    return tableNumber("eclipse_gameplay_stages_skipped_percentage");
}

rules::eclipse::StagePrices stagePrices()
{
    return {static_cast<int>(tableNumber("eclipse_10stages_gem_price")),
            static_cast<int>(tableNumber("eclipse_100stages_gem_price")),
            static_cast<int>(tableNumber("eclipse_1000stages_gem_price"))};
}

QString art(std::string_view key)
{
    const PossibleBonusItemSettings* settings = PossibleBonusItems::shared().GetItemSettings(key);
    return settings ? QString::fromStdString(settings->sprite) : QString();
}

QString range(const DropRange& r)
{
    return QString::fromStdString(rules::Util::valToText2(r.min) + " - " + rules::Util::valToText2(r.max));
}

QVariantMap row(const char* name, const QString& value, const QString& picture, const QString& tint = {})
{
    return {{"name", QString::fromLatin1(name)}, {"value", value}, {"art", picture}, {"tint", tint}};
}

} // namespace

void EclipseScreen::onCreate()
{
    claimInstance();
}

void EclipseScreen::onDestroy()
{
    releaseInstance();
}

void EclipseScreen::onEnable()
{
    rows_.clear();
    tick_.reset();
    if (Timer::Instance) Timer::Instance->onTick.connect(tick_, [this](int time) { OnTick(time); });
    OnTick(0);
    cooldownHours_ = static_cast<int>(tableNumber("eclipse_time_to_next_eclipse")) / secondsPerHour;
    // The figures show at once; the rewards follow the service's answer.
    Init({});
    // The screen may be gone by the answer (the game started again for another sign-in).
    QPointer<EclipseScreen> self(this);
    NetworkHelper::EclipseGetPossibleRewards(
        [self](const PossibleRewards& drops) {
            if (self) self->Init(drops);
        },
        {});
    // The eclipse lesson waits for this screen to open.
    InGameTutorial::OpenEclipseScreen();
}

void EclipseScreen::onDisable()
{
    tick_.reset();
    popupShown_ = false;
    Q_EMIT popupChanged();
}

void EclipseScreen::OnTick(int)
{
    const int tutorialStage = TutorialManager::tutorialStage();
    const int untilNext = Globals::eclipseData() ? Globals::eclipseData()->UntilNextEclipse : 0;
    if (tutorialStage >= tutorialPanelFrom && tutorialStage <= tutorialPanelTo)
        panel_ = tutorial;
    else if (rules::eclipse::ready(untilNext, Globals::stage()))
        panel_ = ready;
    else {
        panel_ = notReady;
        timeLeft_ = untilNext <= 0 ? QStringLiteral("eclipse.reach_stage")
                                   : QString::fromStdString(rules::Util::valToFullTime(untilNext));
    }
    Q_EMIT changed();
    if (popupShown_) followStage();
}

void EclipseScreen::followStage()
{
    const int defaultStage = rules::eclipse::defaultRestartStage(skippedShare(), Globals::stage());
    if (defaultStage == defaultStage_) return;
    defaultStage_ = defaultStage;
    highestStage_ = std::max(Globals::maxStage(), Globals::stage());
    price_ = GetPrice(chosenStage_);
    Q_EMIT popupChanged();
}

void EclipseScreen::Init(const PossibleRewards& possibleDrops)
{
    stage_ = Globals::stage();
    level_ = Globals::playerLevel();
    if (stage_ <= normalModeUpTo)
        mode_ = QStringLiteral("eclipse.mode.normal"), modeArt_ = QStringLiteral("eclipse/mode-normal.svg");
    else if (stage_ <= nightmareModeUpTo)
        mode_ = QStringLiteral("eclipse.mode.nightmare"),
        modeArt_ = QStringLiteral("eclipse/mode-nightmare.svg");
    else
        mode_ = QStringLiteral("eclipse.mode.hell"), modeArt_ = QStringLiteral("eclipse/mode-hell.svg");
    power_ = Globals::playerPower();

    rows_.clear();
    auto find = [&](const char* name) -> const DropRange* {
        for (const auto& [key, r] : possibleDrops)
            if (key == name) return &r;
        return nullptr;
    };
    struct Kind
    {
        const char* key;
        const char* label;
    };
    constexpr std::array<Kind, 6> kinds{{{"Mana", "eclipse.reward.mana"},
                                         {"Dust", "eclipse.reward.dust"},
                                         {"Gems", "eclipse.reward.gems"},
                                         {"Relics", "eclipse.reward.relics"},
                                         {"Crystals", "eclipse.reward.crystals"},
                                         {"Perks", "eclipse.reward.perks"}}};
    for (const Kind& kind : kinds) {
        const DropRange* r = find(kind.key);
        if (!r) continue;
        const std::string key = kind.key;
        if (key == "Perks") {
            rows_.push_back(row(kind.label, QString::fromStdString(rules::Util::valToText2(r->min)),
                                QStringLiteral("eclipse/perk-points.svg")));
        } else if (key == "Crystals") {
            const QString picture = art("crystals");
            if (picture.isEmpty()) continue;
            rows_.push_back(row(kind.label, range(*r), picture,
                                Util::RarityTint(EclipseManager::GetPossibleCrystalRarity())));
        } else {
            rows_.push_back(row(kind.label, range(*r), art(rules::lower(key))));
        }
    }
    if (!find("Perks"))
        rows_.push_back(row("eclipse.reward.perks", QString::number(perkPointsShownWithoutAnswer),
                            QStringLiteral("eclipse/perk-points.svg")));
    rows_.push_back(
        row("eclipse.reward.rune_reroll", QStringLiteral("0-4"), QStringLiteral("eclipse/rune-reroll.svg")));
    rows_.push_back(
        row("eclipse.reward.item_reroll", QStringLiteral("0-2"), QStringLiteral("eclipse/item-reroll.svg")));
    const std::string chest = EclipseManager::GetPossibleChestRarity();
    rows_.push_back(row("eclipse.reward.chest",
                        QString::fromStdString("eclipse.up_to." + rules::lower(chest)),
                        QString::fromStdString("chests/" + rules::lower(chest) + "-closed.svg")));
    const std::string rune = EclipseManager::GetPossibleRuneRarity();
    rows_.push_back(row("eclipse.reward.rune", QString::fromStdString("eclipse.up_to." + rules::lower(rune)),
                        art("rune." + rules::lower(rune))));
    Q_EMIT changed();
}

void EclipseScreen::OnClickEnterEclipse()
{
    initLevelUp();
    popupShown_ = true;
    Q_EMIT popupChanged();
    auto& e = Globals::userProperties().eclipseProperties;
    e.action = "open";
    e.end_condition = std::string();
    e.time_heroes_dead = std::string();
    e.time_remaining = e.damage_dealt_merlin = e.damage_dealt_heroes = e.time_to_eclipse = 0;
    AnalyticsManager::SendEclipseEvent();
}

void EclipseScreen::initLevelUp()
{
    defaultStage_ = rules::eclipse::defaultRestartStage(skippedShare(), Globals::stage());
    highestStage_ = std::max(Globals::maxStage(), Globals::stage());
    // The slider starts at the highest stage that costs nothing.
    int stage = defaultStage_ + freeStagesAboveDefault;
    while (GetPrice(stage) > 0)
        --stage;
    chosenStage_ = std::clamp(stage, 1, highestStage_);
    price_ = GetPrice(chosenStage_);
}

int EclipseScreen::GetPrice(int stage) const
{
    return rules::eclipse::restartPrice(defaultStage_, stage, stagePrices());
}

QString EclipseScreen::bonusText() const
{
    const int d = chosenStage_ - defaultStage_;
    return d > 0 ? QStringLiteral("+%1").arg(d) : QString::number(d);
}

void EclipseScreen::OnChangeStage(int stageNumber)
{
    const int stage = std::clamp(stageNumber, 1, highestStage_);
    if (stage == chosenStage_) return;
    chosenStage_ = stage;
    price_ = GetPrice(chosenStage_);
    Q_EMIT popupChanged();
}

void EclipseScreen::OnClickLater()
{
    popupShown_ = false;
    Q_EMIT popupChanged();
}

void EclipseScreen::OnClickLevelUpEnter()
{
    // Short of gems, the shop offers packs and enters once one is bought.
    QPointer<EclipseScreen> self(this);
    Shop::EnterEclipse(price_, [self] {
        if (self) self->enterChosenStage();
    });
}

void EclipseScreen::enterChosenStage()
{
    // The gems shown are held till the start is answered, as every gem purchase's are (the price
    // asked as it leaves is no higher); a start that ends unanswered lets them go as it goes.
    auto held = std::make_shared<HeldBalances::Hold>(rules::Currency::Gems, price_);
    StartEclipse(chosenStage_, [this, held](const NetworkHelper::EclipseOffer& sent) {
        held->letGo();
        Main::setGem(Main::gem() - sent.price);
        popupShown_ = false;
        Q_EMIT popupChanged();
        auto& p = Globals::userProperties().purchaseProperties;
        p.item_id = p.item_category = "eclipse.stage.boost";
        p.item_quantity_received = sent.selectedStage - sent.defaultStage;
        p.virtual_currency = "Gems";
        p.virtual_amount = sent.price;
        p.relic_type = p.crystal_type = p.crystal_amount = std::string();
        p.relic_amount = 0;
        p.rune_reroll_points = p.item_reroll_points = p.perk_points = 0;
        AnalyticsManager::SendPurchaseEvent();
    });
}

void EclipseScreen::StartEclipse(int newStage,
                                 std::function<void(const NetworkHelper::EclipseOffer&)> onSuccess)
{
    // Counted as the start leaves the queue, from the stage of the state report just ahead of it:
    // the battle goes on behind the popup, and a stage won since it opened moves the free restart
    // stage up, and the price down if anything. The service knows the stage that report carried;
    // one won while it was on its way is not yet the service's.
    auto offer = [share = skippedShare(), prices = stagePrices(), newStage] {
        const int defaultStage = rules::eclipse::defaultRestartStage(share, NetworkHelper::reportedStage());
        return NetworkHelper::EclipseOffer{defaultStage, newStage,
                                           rules::eclipse::restartPrice(defaultStage, newStage, prices)};
    };
    sendStart([this, offer, newStage, onSuccess](NetworkHelper::Success started,
                                                 NetworkHelper::Failure failed) {
        NetworkHelper::EclipseStart(
            offer,
            [self = QPointer(this), started, newStage, onSuccess](const NetworkHelper::EclipseOffer& sent) {
                // The stage paid for is kept first, since the account download does not bring it
                // back; gone with a start again, the screen leaves the rest to the new start.
                EclipseManager::setNewStage(newStage);
                if (!self) return;
                started();
                if (EclipseManager::Instance) EclipseManager::Instance->StartEclipse(0, newStage);
                if (onSuccess) onSuccess(sent);
                Q_EMIT self->entered();
            },
            // Not ready by the service's clock: the way in closes on the wait it names.
            [self = QPointer(this), failed] {
                failed({});
                if (!self) return;
                self->popupShown_ = false;
                Q_EMIT self->popupChanged();
                self->OnTick(0);
            },
            failed);
    });
}

void EclipseScreen::OnClickEnterTutorialEclipse()
{
    StartTutorialEclipse(tutorialEclipseStage);
}

void EclipseScreen::StartTutorialEclipse(int newStage)
{
    sendStart([this, newStage](NetworkHelper::Success started, NetworkHelper::Failure failed) {
        NetworkHelper::EclipseStartFake(
            newStage, newStage, 0,
            [self = QPointer(this), started, newStage] {
                EclipseManager::setNewStage(newStage);
                if (!self) return;
                started();
                if (EclipseManager::Instance) EclipseManager::Instance->StartEclipse(0, newStage);
                Q_EMIT self->entered();
                InGameTutorial::BeginEclipse();
            },
            failed);
    });
}

void EclipseScreen::sendStart(const std::function<void(NetworkHelper::Success, NetworkHelper::Failure)>& send)
{
    if (starting_) return;
    starting_ = true;
    Q_EMIT popupChanged();
    // The answer may come to a screen that a start again has done away with.
    auto done = [self = QPointer(this)] {
        if (!self) return;
        self->starting_ = false;
        Q_EMIT self->popupChanged();
    };
    // The state report goes first, so that the service knows the stage the run is priced from.
    NetworkHelper::Ping();
    send(done, [done](const std::string&) { done(); });
}

#include "moc_EclipseScreen.cpp"
