#pragma once
// The loading scene's one behaviour: it fills the bar to 40% over two seconds, logs the device in
// and downloads the account (each retried every five seconds), loads the game scene in the
// background meanwhile, and lets it in once it is 90% loaded and the account has been applied.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

class LoadingBar : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loadingLabel MEMBER loadingLabel REQUIRED)
    Q_PROPERTY(QQuickItem* loadingBarImage MEMBER loadingBarImage REQUIRED)
    Q_PROPERTY(QQuickItem* connectionErrorPopup MEMBER connectionErrorPopup REQUIRED)
    Q_PROPERTY(QQuickItem* player MEMBER player REQUIRED)
    Q_PROPERTY(engine::Pressable* retryButton MEMBER retryButton REQUIRED)

public:
    explicit LoadingBar(QObject* parent = nullptr) : Behaviour(parent) {}

    // Shows `value` (0 to 1) on the bar and as a whole percentage; never backwards unless forced.
    void SetBarValue(float value, bool force);
    // Hides the error notice and starts the login loop, or shows the notice when offline.
    void Connect();
    bool responseRecieved = false;

protected:
    void onCreate() override;
    void onStart() override;

private:
    engine::Routine FakeLoading();
    engine::Routine ConnectRoutine();
    engine::Routine GetAccountDetailsRoutine();
    engine::Routine LoadGameScene();
    void retry();
    static bool online();

    QQuickItem* loadingLabel = nullptr;
    QQuickItem* loadingBarImage = nullptr;
    QQuickItem* connectionErrorPopup = nullptr;
    QQuickItem* player = nullptr;
    engine::Pressable* retryButton = nullptr;
    float fill_ = 0;
    // Whether this loading has applied an account download, shared with the answers on their way.
    std::shared_ptr<bool> accountApplied_ = std::make_shared<bool>(false);
};
