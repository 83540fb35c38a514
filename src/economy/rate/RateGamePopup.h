#pragma once
// The rating question, asked by Merlin: does the player like the game? A yes earns a gift of gems
// and a request to rate the game on its store page; a no earns a kind farewell. Each step blocks the
// rate buttons for a second, so that a tap meant for the step before does not answer this one.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

class RateGamePopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* backgroundButton MEMBER backgroundButton REQUIRED)
    Q_PROPERTY(engine::Pressable* likeButton MEMBER likeButton REQUIRED)
    Q_PROPERTY(engine::Pressable* dislikeButton MEMBER dislikeButton REQUIRED)
    Q_PROPERTY(engine::Pressable* acceptButton MEMBER acceptButton REQUIRED)
    Q_PROPERTY(engine::Pressable* declineButton MEMBER declineButton REQUIRED)
    Q_PROPERTY(int screen READ screen NOTIFY changed)
    Q_PROPERTY(bool ratePanelShown READ ratePanelShown NOTIFY changed)
    Q_PROPERTY(bool blockRaycast READ blocked NOTIFY changed)

public:
    static constexpr double blockSeconds = 1;
    static constexpr int giftGems = 100;

    enum Screen
    {
        Question = 0,
        Gift = 1,
        Farewell = 2
    };

    explicit RateGamePopup(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnClick();
    void LoveBrk();
    void HateBrk();
    void OnClickAccept();
    void OnClickDecline();

    int screen() const { return screen_; }
    bool ratePanelShown() const { return ratePanel_; }
    bool blocked() const { return blockRaycast; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void ReceiveGems();
    void block();
    void close();

    engine::Pressable* backgroundButton = nullptr;
    engine::Pressable* likeButton = nullptr;
    engine::Pressable* dislikeButton = nullptr;
    engine::Pressable* acceptButton = nullptr;
    engine::Pressable* declineButton = nullptr;
    bool blockRaycast = true;
    int screen_ = Question;
    bool ratePanel_ = false;
    // The gift is asked for once per showing; a failed request leaves the panel to be used.
    bool giftAsked_ = false;
};
