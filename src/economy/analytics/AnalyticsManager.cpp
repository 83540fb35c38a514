/*
 * Turns the records in Globals::userProperties into logged events. A send first calls stamp, which
 * refreshes the time stamp and play time in the base record, and then passes its event's
 * properties to log; the register event skips stamp and sets its times itself. log sees to the
 * service's initialisation, counts the event by name and forwards it. The play time is kept in
 * SavingSystem and adds up over runs, and the time since the last purchase is measured in it, not
 * in calendar time.
 */
#include "AnalyticsManager.h"

#include "EclipseManager.h"

#include "Analytics.h"
#include "AppServices.h"
#include "Clocks.h"
#include "GameServices.h"
#include "Globals.h"
#include "Log.h"
#include "Loop.h"
#include "SavingSystem.h"

#include <QtCore/QDateTime>

namespace {

constexpr const char* totalTimeKey = "TotalTimeInGame";
constexpr const char* lastPurchaseKey = "LastPurchaseTime";
constexpr const char* adsWatchedKey = "numberOfAdsWatched";
constexpr double secondsPerDay = 24.0 * 60 * 60;

// The keys of the analytics project; they are settings of the build, not of the source.
#ifndef BRINDLEMARK_ANALYTICS_KEY_DEV
#define BRINDLEMARK_ANALYTICS_KEY_DEV ""
#endif
#ifndef BRINDLEMARK_ANALYTICS_KEY_LIVE
#define BRINDLEMARK_ANALYTICS_KEY_LIVE ""
#endif

UserProperties& records()
{
    return Globals::userProperties();
}

} // namespace

std::string AnalyticsManager::Now()
{
    const engine::Clocks& clocks = engine::Clocks::current();
    // The UTC time is shifted by the offset and still formatted as UTC, so Qt applies no time zone
    // of its own: 10:00:00 with an offset of 120 minutes gives 12:00:00.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(clocks.wallMilliseconds(), Qt::UTC)
                                .addSecs(static_cast<qint64>(clocks.utcOffsetMinutes()) * 60);
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

void AnalyticsManager::Create()
{
    if (created_) return;
    created_ = true;
    if (platform::Analytics* service = GameServices::analytics())
        service->initialize(GameServices::app().previewBuild() ? BRINDLEMARK_ANALYTICS_KEY_DEV
                                                               : BRINDLEMARK_ANALYTICS_KEY_LIVE);
}

void AnalyticsManager::Init()
{
    Create();
    auto& base = records().baseUserProperties;
    base.player_max_stage = Globals::maxStage();
    base.player_max_eclipse_stage = EclipseManager::maxStage();
    base.player_power = Globals::playerPower();
    base.total_payments_in_game = Globals::numberOfIAP();
    base.total_revenue_in_game = Globals::totalIAPPrice();
    base.total_ads_watched = SavingSystem::LoadInt(adsWatchedKey, 0);
    base.payer_status = Globals::wasPurchase();
    base.transaction_size_last = Globals::lastIAPPrice();
    base.client_version = GameServices::app().applicationVersion();
    // The average is written from the second purchase on: two purchases totalling 14 give 7. With
    // fewer, the field keeps what it held and nothing is divided by zero.
    if (Globals::numberOfIAP() >= 2)
        base.transaction_size_average = Globals::totalIAPPrice() / Globals::numberOfIAP();
}

void AnalyticsManager::SetTotalTimeInGame()
{
    // Time since the process started, so that the first update of a run adds only this run's time.
    const double now = engine::Loop::instance().realtimeSinceStartup();
    // Adds just the time since the last call. With 1000 stored, a first call 30 seconds into the
    // run saves 1030, and a second at 50 seconds adds 20 and saves 1050.
    const double total = SavingSystem::LoadFloat(totalTimeKey, 0) + (now - timeSinceStartup_);
    timeSinceStartup_ = now;
    SavingSystem::SaveFloat(totalTimeKey, static_cast<float>(total));
    auto& base = records().baseUserProperties;
    base.total_time_in_game = static_cast<float>(total);
    // Whole days of play, rounded down: 90000 seconds give 1.
    base.point_in_lifetime = static_cast<int>(total / secondsPerDay);
}

void AnalyticsManager::SetTimeSinceLastPurchase()
{
    const float last = SavingSystem::LoadFloat(lastPurchaseKey, 0);
    // A stored 0 stands for no purchase yet and gives 0. Otherwise this is the play time since
    // that purchase, as of the last saved total.
    records().baseUserProperties.total_time_since_last_purchase =
        last != 0 ? SavingSystem::LoadFloat(totalTimeKey, 0) - last : 0;
}

// The order matters: the play time is brought up to date first, because an IAP saves that total as
// its moment, and session and item-purchase events subtract the saved moment from it. Tutorial,
// eclipse, shop and ad events leave the time since the last purchase as it stands.
void AnalyticsManager::stamp(Kind kind)
{
    auto& base = records().baseUserProperties;
    base.register_time = Globals::registerTime();
    base.timestamp = Now();
    if (kind == Kind::IAP) base.total_time_since_last_purchase = 0;
    SetTotalTimeInGame();
    if (kind == Kind::IAP) SavingSystem::SaveFloat(lastPurchaseKey, SavingSystem::LoadFloat(totalTimeKey, 0));
    if (kind == Kind::Session || kind == Kind::Purchase) SetTimeSinceLastPurchase();
}

void AnalyticsManager::log(const std::string& name, const analytics::Json& properties)
{
    Create();
    engine::Log::info("Analytics event " + name);
    // Counted even when there is no service to receive the event.
    sent_[name] = sent_.value(name, 0) + 1;
    if (platform::Analytics* service = GameServices::analytics()) service->logEvent(name, properties);
}

analytics::Json AnalyticsManager::sentCounts()
{
    analytics::Json counts = analytics::Json::object();
    // The names are listed here because sent_ holds just those logged so far; the rest are
    // reported as 0.
    for (const char* name : {"register", "session", "tutorial", "eclipse", "purchase_item", "purchase_iap",
                             "open_iap_shop", "ads"})
        counts[name] = sent_.value(name, 0);
    return counts;
}

void AnalyticsManager::SendRegisterEvent()
{
    // One reading serves the saved register time and both fields of the base record, so the three
    // are equal.
    const std::string now = Now();
    Globals::setRegisterTime(now);
    auto& base = records().baseUserProperties;
    base.register_time = now;
    base.timestamp = now;
    log("register", records().registerProperties());
}

void AnalyticsManager::SendSessionEvent()
{
    stamp(Kind::Session);
    log("session", records().eventProperties(records().sessionUserProperties));
}

void AnalyticsManager::SendTutorialEvent(const std::string& action, const std::string& tutorialId)
{
    stamp(Kind::Tutorial);
    records().tutorialProperties.action = action;
    records().tutorialProperties.tutorial_id = tutorialId;
    log("tutorial", records().eventProperties(records().tutorialProperties));
}

void AnalyticsManager::SendEclipseEvent()
{
    stamp(Kind::Eclipse);
    log("eclipse", records().eventProperties(records().eclipseProperties));
}

void AnalyticsManager::SendPurchaseEvent()
{
    stamp(Kind::Purchase);
    log("purchase_item", records().eventProperties(records().purchaseProperties));
}

analytics::PurchaseProperties& AnalyticsManager::NewPurchase()
{
    // The shared record itself is returned: the caller fills it in place and then calls the
    // SendPurchaseEvent without arguments.
    auto& purchase = records().purchaseProperties;
    purchase = {};
    purchase.relic_type = "";
    purchase.crystal_type = "";
    purchase.crystal_amount = "";
    return purchase;
}

void AnalyticsManager::SendPurchaseEvent(const std::string& itemId, const std::string& category,
                                         const std::string& currency, double amount)
{
    auto& purchase = NewPurchase();
    purchase.item_id = itemId;
    purchase.item_category = category;
    purchase.item_quantity_received = 0;
    purchase.virtual_currency = currency;
    purchase.virtual_amount = amount;
    SendPurchaseEvent();
}

void AnalyticsManager::SendIAPEvent()
{
    stamp(Kind::IAP);
    log("purchase_iap", records().eventProperties(records().iapProperties));
}

void AnalyticsManager::SendOpenShopEvent()
{
    stamp(Kind::OpenShop);
    log("open_iap_shop", records().eventProperties(records().openShopProperties));
}

void AnalyticsManager::SendAdEvent()
{
    // The ads record goes out as its last writer left it, so it must be filled before this call.
    stamp(Kind::Ad);
    log("ads", records().eventProperties(records().adsProperties));
}
