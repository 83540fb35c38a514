/*
 * Bridges the rewarded-video network and whoever asks for a video. onStart hooks up the
 * availability handler and then initialises the network; ShowVideo stores the caller's four
 * callbacks and hands the network a listener whose events come back through rewarded, closed,
 * showFailed and started. The handlers hold a QPointer to the agent, so an event that arrives
 * after the agent is gone does nothing. A start also sends the ads record, and a failure is also
 * reported as an error.
 */
#include "AdvertisingAgent.h"

#include "GameServices.h"
#include "Loop.h"
#include "RewardedVideo.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "NetworkHelper.h"

// The network's application key is a setting of the build.
#ifndef BRINDLEMARK_ADS_KEY
#define BRINDLEMARK_ADS_KEY ""
#endif

namespace {

constexpr const char* placement = "rewarded_video";
constexpr const char* errorReportTitle = "AdvertisingAgent";

// Calling an empty std::function throws, so this check lets a requester pass nullptr for an event
// it does not care about.
void run(const AdvertisingAgent::Callback& callback)
{
    if (callback) callback();
}

} // namespace

AdvertisingAgent::AdvertisingAgent(QObject* parent) : BaseSingleton(parent) {}

bool AdvertisingAgent::Available()
{
    return Instance && Instance->available_;
}

std::string AdvertisingAgent::providerName()
{
    return "local";
}

void AdvertisingAgent::onCreate()
{
    BaseSingleton::onCreate();
    engine::Loop::instance().applicationPaused.connect(lifetime(), [](bool paused) {
        if (platform::RewardedVideo* network = GameServices::rewardedVideo()) network->setPaused(paused);
    });
}

void AdvertisingAgent::onStart()
{
    platform::RewardedVideo* network = GameServices::rewardedVideo();
    if (!network) return;
    QPointer<AdvertisingAgent> self(this);
    // Hooked up before initialize, so that a change reported during the initialisation is not
    // missed; available_ is then read directly for a network that is ready at once.
    network->onAvailabilityChanged = [self](bool available) {
        if (self) self->available_ = available;
    };
    network->initialize(BRINDLEMARK_ADS_KEY);
    available_ = network->available();
}

void AdvertisingAgent::onDestroy()
{
    if (platform::RewardedVideo* network = GameServices::rewardedVideo())
        network->onAvailabilityChanged = nullptr;
    BaseSingleton::onDestroy();
}

void AdvertisingAgent::ShowVideo(Callback onRewarded, Callback onStarted, Callback onShowFailed,
                                 Callback onClosed)
{
    // Stored before the network is looked up, so that the failure below reaches this requester and
    // not the one before.
    onRewarded_ = std::move(onRewarded);
    onStarted_ = std::move(onStarted);
    onShowFailed_ = std::move(onShowFailed);
    onClosed_ = std::move(onClosed);
    platform::RewardedVideo* network = GameServices::rewardedVideo();
    if (!network) {
        showFailed("no video network");
        return;
    }
    // The network speaks on the main thread, but an agent replaced by a restart hears nothing.
    QPointer<AdvertisingAgent> self(this);
    platform::RewardedVideo::Listener listener;
    listener.started = [self] {
        if (self) self->started();
    };
    listener.rewarded = [self] {
        if (self) self->rewarded();
    };
    listener.closed = [self] {
        if (self) self->closed();
    };
    listener.showFailed = [self](const std::string& reason) {
        if (self) self->showFailed(reason);
    };
    network->show(placement, std::move(listener));
}

void AdvertisingAgent::rewarded()
{
    run(onRewarded_);
}

void AdvertisingAgent::closed()
{
    run(onClosed_);
}

void AdvertisingAgent::showFailed(const std::string& reason)
{
    // The requester hears of the failure first; the error report follows.
    run(onShowFailed_);
    NetworkHelper::NotifyError(errorReportTitle, reason);
}

void AdvertisingAgent::started()
{
    run(onStarted_);
    // The rest of the record is what the requester filled in before asking.
    Globals::userProperties().adsProperties.action = "started";
    AnalyticsManager::SendAdEvent();
}

#include "moc_AdvertisingAgent.cpp"
