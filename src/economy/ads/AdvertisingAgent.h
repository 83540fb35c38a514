#pragma once
// The game's one gateway to the rewarded-video network: it initialises the network on its first
// frame, follows whether a video is ready, shows one on request and routes what the network says
// to the callbacks of whoever asked last. Each request replaces the callbacks of the one before,
// and they are never cleared, so a late event of an earlier video reaches the latest requester.

#include "BaseSingleton.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

class AdvertisingAgent : public SINGLETON_BASE(AdvertisingAgent)
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void()>;

    explicit AdvertisingAgent(QObject* parent = nullptr);

    // Whether a video can be shown now; false while there is no agent.
    static bool Available();
    // The network's name, as the ads records carry it.
    static std::string providerName();

    // Asks the network for a video. It does not check Available: the caller has.
    void ShowVideo(Callback onRewarded, Callback onStarted, Callback onShowFailed, Callback onClosed);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void rewarded();
    void started();
    void closed();
    void showFailed(const std::string& reason);

    Callback onRewarded_;
    Callback onStarted_;
    Callback onShowFailed_;
    Callback onClosed_;
    bool available_ = false;
};
