/*
 * Runs two chains side by side behind one progress bar. FakeLoading moves the bar to its first
 * mark and then starts LoadGameScene; Connect starts the login loop, whose success starts the
 * account download. The chains meet in responseRecieved, which the download sets and LoadGameScene
 * polls before it lets the scene in. The network callbacks hold a guarded pointer to the
 * behaviour, since an answer can outlive it.
 */
#include "LoadingBar.h"

#include "AppServices.h"
#include "Display.h"
#include "GameServices.h"
#include "Loop.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "NumberFormat.h"
#include "SavingSystem.h"
#include "Scenes.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr int gameSceneIndex = 1;
constexpr float fakeLoadingEnd = 0.4f;
constexpr float fakeLoadingSpeed = 0.2f;
// The rest of the bar after fakeLoadingEnd: a scene half loaded shows 0.4 + 0.6 * 0.5 = 0.7, or
// 70%.
constexpr float sceneLoadShare = 0.6f;
constexpr float activationProgress = 0.9f;
constexpr double retrySeconds = 5.0;
} // namespace

void LoadingBar::onCreate()
{
    connect(retryButton, &engine::Pressable::clicked, this, &LoadingBar::retry);
}

void LoadingBar::onStart()
{
    // A screen at least twice as tall as wide shows the backdrop fitted to its height.
    if (std::floor(engine::Display::instance().aspect()) > 1) player->setProperty("fitVertically", true);
    responseRecieved = false;
    // A new flag rather than a cleared one: an answer still on its way from an earlier start keeps
    // the flag it was given.
    accountApplied_ = std::make_shared<bool>(false);
    SetBarValue(0, true);
    start(FakeLoading(), "FakeLoading");
    Connect();
}

void LoadingBar::SetBarValue(float value, bool force)
{
    value = std::clamp(value, 0.0f, 1.0f);
    // Without force a lower value is raised to the present fill: 0.3 after 0.4 still shows 40%.
    if (!force && value < fill_) value = fill_;
    fill_ = value;
    loadingBarImage->setProperty("value", value);
    loadingLabel->setProperty("content",
                              QString::fromStdString(rules::formatText("{0:0}%", {value * 100.0})));
}

bool LoadingBar::online()
{
    return GameServices::app().reachability() != platform::Reachability::None;
}

void LoadingBar::Connect()
{
    engine::Node::setActive(connectionErrorPopup, false);
    if (online())
        start(ConnectRoutine(), "ConnectRoutine");
    else
        engine::Node::setActive(connectionErrorPopup, true);
}

void LoadingBar::retry()
{
    // Stopping both loops first keeps a second pair from running beside them. Requests already
    // sent keep their callbacks, so a late answer can still count.
    stop("ConnectRoutine");
    stop("GetAccountDetailsRoutine");
    Connect();
}

engine::Routine LoadingBar::FakeLoading()
{
    // Holds a share of the bar, not seconds: a frame of 0.1 s adds 0.1 * 0.2 = 0.02.
    float elapsedTime = 0;
    const float speed = fakeLoadingSpeed;
    co_await engine::EndOfFrame{};
    for (;;) {
        const auto step = static_cast<float>(engine::Loop::instance().deltaTime());
        elapsedTime = std::min(elapsedTime + step * speed, fakeLoadingEnd);
        SetBarValue(elapsedTime, false);
        if (elapsedTime >= fakeLoadingEnd) {
            start(LoadGameScene(), "LoadGameScene");
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

engine::Routine LoadingBar::ConnectRoutine()
{
    // The answer may come after this loop or this scene is gone; it then changes nothing.
    auto success = std::make_shared<bool>(false);
    QPointer<LoadingBar> self(this);
    for (;;) {
        NetworkHelper::Connect(
            [self, success] {
                *success = true;
                if (self) self->start(self->GetAccountDetailsRoutine(), "GetAccountDetailsRoutine");
            },
            [self](const std::string&) {
                if (self) engine::Node::setActive(self->connectionErrorPopup, true);
            });
        co_await engine::Seconds{retrySeconds};
        // The login succeeded during the wait and its callback has already started the download,
        // so this loop ends.
        if (*success) co_return;
        if (!online()) {
            engine::Node::setActive(connectionErrorPopup, true);
            co_return;
        }
    }
}

engine::Routine LoadingBar::GetAccountDetailsRoutine()
{
    QPointer<LoadingBar> self(this);
    // A slow answer outlasts the wait, so a repeat goes out while it is on its way. Only the first
    // answer is applied: a later one was read from the service before the game began to play on
    // from the first, and would take back what the game has bought, won or been granted since.
    std::shared_ptr<bool> applied = accountApplied_;
    for (;;) {
        NetworkHelper::GetAccountDetails(
            [self, applied] {
                *applied = true;
                if (self) self->responseRecieved = true;
            },
            [self](const std::string&) {
                if (self) engine::Node::setActive(self->connectionErrorPopup, true);
            },
            [applied] { return !*applied; });
        co_await engine::Seconds{retrySeconds};
        if (responseRecieved) co_return;
        if (!online()) {
            engine::Node::setActive(connectionErrorPopup, true);
            co_return;
        }
    }
}

engine::Routine LoadingBar::LoadGameScene()
{
    auto load = engine::Scenes::instance().loadInBackground(gameSceneIndex);
    // Held back so that the scene cannot take over before the account is there.
    load->setAllowActivation(false);
    for (;;) {
        if (load->isDone() && responseRecieved) {
            load->setAllowActivation(true);
            co_return;
        }
        SetBarValue(fakeLoadingEnd + sceneLoadShare * load->progress(), false);
        // The allowActivation test lets this block run once; later rounds only move the bar until
        // the load is done. At 0.9 progress the bar stands at 0.4 + 0.6 * 0.9 = 0.94.
        if (load->progress() >= activationProgress && responseRecieved && !load->allowActivation()) {
            SavingSystem::SaveFloat("StartSceneLoading",
                                    static_cast<float>(engine::Loop::instance().realtimeSinceStartup()));
            load->setAllowActivation(true);
        }
        co_await engine::NextFrame{};
    }
}
