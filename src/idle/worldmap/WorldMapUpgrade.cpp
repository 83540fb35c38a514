// The world map's upgrade popup: what a building makes and holds now and at its next level, its
// price, and the build, upgrade or speed-up it buys, with the shortage offered when the balance is
// short.

#include "WorldMapScript.h"

#include "WorldMapParts.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "Localizer.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"

#include "NumberText.h"

#include <fmt/format.h>

#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <cmath>

namespace {

using namespace WorldMapParts;

// Buildings 4 and 5 show two decimals, the others the short form.
bool finelyCounted(int id)
{
    return id >= 3 && id <= 5;
}

QString number(int id, double value)
{
    return QString::fromStdString(rules::Util::valToTextUniversal(value, finelyCounted(id)));
}

// A change of a duration, with its sign; under a minute in seconds alone.
QString cycleChange(int seconds)
{
    constexpr int minute = 60;
    const int size = std::abs(seconds);
    const std::string amount =
        size < minute ? rules::Util::wholeSeconds(size) : rules::Util::valToTimeWholeNumbers(size);
    return QString::fromUtf8(seconds < 0 ? "−" : "+") + QString::fromStdString(amount);
}

const char* currencyIcon(const std::string& currency)
{
    if (currency == "Mana") return "icons/mana.svg";
    if (currency == "Dust") return "icons/dust.svg";
    if (currency == "Gems") return "icons/gem.svg";
    return "icons/coin.svg";
}

double balanceOf(const std::string& currency)
{
    if (currency == "Mana") return Globals::mana();
    if (currency == "Dust") return Globals::dust();
    if (currency == "Gems") return Globals::gem();
    return Globals::gold();
}

} // namespace

bool WorldMapScript::upgradeAffordable(int id)
{
    using M = ResourceBuildingManager;
    // Its own upgrade or speed-up on its way was weighed at the tap, and holds or has promised its
    // price itself: the button waits on the answer, the price keeps the look it was paid with.
    if (M::busy(id)) return true;
    // Weighed as the tap weighs it: less what the purchases on their way hold or have promised.
    if (M::GetBuildingState(id) == State::Upgrading) return Shop::gemsAtHand() >= M::GetSpeedUpPrice(id);
    const std::string currency = M::GetUpgradeCurrency(id);
    const bool inGold = currency != "Mana" && currency != "Dust" && currency != "Gems";
    const double promised = inGold ? NetworkHelper::goldPromised() : 0;
    return M::BalanceAtHand(currency) - promised >= M::GetUpgradePrice(id);
}

QVariantMap WorldMapScript::upgradeRecord(int id) const
{
    using M = ResourceBuildingManager;
    const int level = M::GetBuildingLevel(id);
    const State state = M::GetBuildingState(id);
    const BuildingKind kind = M::GetBuildingType(id);
    const bool maxed = level >= rules::maxBuildingLevel;
    QVariantMap r{{"id", id},
                  {"name", QStringLiteral("map.building.%1").arg(id)},
                  {"about", QStringLiteral("map.building.%1.about").arg(id)},
                  {"art", buildingArt(id, std::max(1, level))},
                  {"level", level},
                  {"maxLevel", rules::maxBuildingLevel}};
    // The two compared figures: what it makes and what it holds, now and at the next level.
    // An unbuilt building shows what its first level makes, with nothing to compare it with.
    QVariantList figures;
    auto figure = [&](const char* title, const QString& now, const QString& next) {
        figures.append(
            QVariantMap{{"title", title}, {"now", now}, {"next", maxed || level == 0 ? QString() : next}});
    };
    int shown = std::max(1, level);
    int after = maxed ? level : level + 1;
    if (kind == BuildingKind::timeToCollect) {
        // A cycle shortens with each level: the next level shows by how much.
        figure("map.figure.cycle",
               QString::fromStdString(rules::Util::valToTimeWholeNumbers(M::GetTimeToCollect(id, shown))),
               cycleChange(M::GetTimeToCollect(id, after) - M::GetTimeToCollect(id, shown)));
        figure("map.figure.amount", number(id, M::GetMaximumGoodsValue(id, shown)),
               number(id, M::GetMaximumGoodsValue(id, after)));
    } else if (kind == BuildingKind::collectible) {
        figure("map.figure.rate", number(id, M::GetProductionRate(id, shown)),
               number(id, M::GetProductionRate(id, after)));
        figure("map.figure.storage", number(id, M::GetMaximumGoodsValue(id, shown)),
               number(id, M::GetMaximumGoodsValue(id, after)));
    }
    r.insert("figures", figures);

    const std::string currency = M::GetUpgradeCurrency(id);
    const double price = M::GetUpgradePrice(id);
    r.insert("price", QString::fromStdString(rules::Util::valToText2(price)));
    r.insert("currencyIcon", currencyIcon(currency));
    r.insert("affordable", upgradeAffordable(id));
    QString panel;
    QString description;
    if (state == State::Upgrading) {
        panel = QStringLiteral("speedup");
        r.insert("price", QString::fromStdString(rules::Util::valToText2(M::GetSpeedUpPrice(id))));
        r.insert("currencyIcon", "icons/gem.svg");
        r.insert("time", duration(M::GetUpgradeTimeLeft(id)));
    } else if (maxed) {
        panel = QStringLiteral("maxed");
    } else if (state == State::Generating || state == State::Blocked) {
        int gate = M::GetUnlockStage(id, state == State::Blocked ? level + 1 : level);
        if (Globals::maxStage() < gate) {
            panel = QStringLiteral("stage");
            description = QStringLiteral("map.reach_stage");
            r.insert("stage", gate);
        } else if (state == State::Blocked && !areaUnlocked(id + 1, Globals::maxStage())) {
            panel = QStringLiteral("stage");
            description = QStringLiteral("map.unlock_area_first");
        } else {
            panel = QStringLiteral("upgrade");
            r.insert("time", duration(M::GetUpgradeTimeLeft(id)));
        }
    }
    r.insert("panel", panel);
    r.insert("description", description);
    r.insert("busy", M::busy(id));
    return r;
}

void WorldMapScript::openUpgrade(int id)
{
    SoundManager::PlaySound(SoundType::Popup);
    upgradeId_ = id;
    refresh();
}

void WorldMapScript::closeUpgrade()
{
    upgradeId_ = 0;
    refresh();
}

void WorldMapScript::confirmUpgrade()
{
    using M = ResourceBuildingManager;
    int id = upgradeId_;
    if (id == 0 || M::busy(id)) return;
    SoundManager::PlaySound(SoundType::Button);
    if (M::maxed(id)) return closeUpgrade();
    QPointer<WorldMapScript> self(this);
    // The answer may come once the player has moved on to another building's popup.
    auto done = [self, id] {
        if (self && self->upgradeId_ == id) self->closeUpgrade();
    };
    if (M::GetBuildingState(id) == State::Upgrading) {
        auto reported = [self, done, id](int price, int secondsLeft) {
            if (self) self->playEffect(id, "playStars");
            done();
            auto& purchase = Globals::userProperties().purchaseProperties;
            purchase = {};
            purchase.item_id = fmt::format("speedup.worldmap.{}", id);
            purchase.item_category = "speedup.worldmap";
            purchase.item_quantity_received = secondsLeft;
            purchase.virtual_currency = "Gems";
            purchase.virtual_amount = price;
            purchase.relic_type = purchase.crystal_type = purchase.crystal_amount = std::string();
            AnalyticsManager::SendPurchaseEvent();
        };
        // A price that rose meanwhile stands in the popup for the next tap; a shortage is told at
        // the price the service asks, which is now the building's own.
        M::SpeedUp(id, reported, [self, id](const std::string& error) {
            if (!self) return;
            if (error == "NotEnoughMoney")
                self->shortage("Gems", std::nearbyint(M::GetSpeedUpPrice(id)), nullptr);
            self->refresh();
        });
    } else {
        doUpgrade(id);
    }
    refresh();
}

void WorldMapScript::doUpgrade(int id)
{
    using M = ResourceBuildingManager;
    if (M::busy(id) || M::maxed(id)) return;
    QPointer<WorldMapScript> self(this);
    std::string currency = M::GetUpgradeCurrency(id);
    double price = M::GetUpgradePrice(id);
    auto done = [self, id] {
        if (self && self->upgradeId_ == id) self->closeUpgrade();
    };
    // Bought short: once the exchange is done and the service has heard of the balance, the upgrade
    // goes ahead.
    auto again = [self, id] {
        NetworkHelper::Ping([self, id] {
            if (self) self->doUpgrade(id);
        });
    };
    M::Upgrade(id, done, [self, currency, price, again](const std::string& error) {
        if (!self) return;
        if (error == NetworkHelper::shortOfMoney) {
            self->shortage(currency, price, again);
        } else if (error == NetworkHelper::goldUnreported) {
            // The gold is there but the service has not heard of it yet: a moment later it has.
            if (PopupScript* popups = PopupScript::instance())
                popups->ShowInfoPopup(QStringLiteral("popup.could_not_complete"),
                                      QStringLiteral("popup.try_again"));
        }
    });
    refresh();
}

// Short of gems, the packs are offered; short of gold, mana or dust, the missing part is sold for
// gems, and `retry` runs once it is bought.
void WorldMapScript::shortage(const std::string& currency, double price, std::function<void()> retry)
{
    PopupScript* popups = PopupScript::instance();
    if (!popups) return;
    const QString lower = QString::fromStdString(currency).toLower();
    if (currency == "Gold" || currency == "Mana" || currency == "Dust" || currency == "Gems")
        popups->ShowInfoPopup(QStringLiteral("shop.short.%1.title").arg(lower),
                              QStringLiteral("shop.short.%1.text").arg(lower));
    if (currency == "Gems") {
        popups->OpenShopPopup(price);
        return;
    }
    for (auto [name, kind] :
         {std::pair{"Gold", rules::Currency::Gold}, std::pair{"Mana", rules::Currency::Mana},
          std::pair{"Dust", rules::Currency::Dust}})
        if (currency == name) {
            popups->OpenNotEnoughResourcesPopup(kind, price, std::move(retry));
            return;
        }
    const double missing = price - balanceOf(currency);
    const QString need = QString::fromStdString(rules::Util::valToText2(missing));
    // A whole count takes its own form ("1 more gem"); a fraction reads as many.
    const qint64 count = missing == std::floor(missing) ? static_cast<qint64>(missing) : 0;
    popups->ShowInfoPopup(
        engine::Localizer::instance().tr(QStringLiteral("map.short.title")),
        engine::Localizer::instance()
            .counted(QStringLiteral("map.short.%1").arg(QString::fromStdString(currency).toLower()), count)
            .replace(QStringLiteral("{0}"), need));
}
