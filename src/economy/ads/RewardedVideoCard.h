#pragma once
// The desktop's rewarded video: a card over the whole game that counts five seconds down. Waited
// out, it earns the reward and closes; closed early, it earns nothing. It says so plainly: no video
// plays and nothing is tracked.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"
#include "RewardedVideo.h"

#include <QtQml/qqmlregistration.h>

class RewardedVideoCard : public engine::Behaviour, public OneInstance<RewardedVideoCard>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    // The card itself, shown while a video plays; the behaviour's own node stays on, so that the
    // card can be asked for at any time.
    Q_PROPERTY(QQuickItem* card MEMBER card REQUIRED)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    static constexpr double length = 5;

    explicit RewardedVideoCard(QObject* parent = nullptr) : Behaviour(parent) {}

    // Shows the card for this listener; false when no card is in the scene or one is showing.
    static bool present(platform::RewardedVideo::Listener listener);

    int secondsLeft() const;
    double progress() const { return elapsed_ / length; }
    bool showing() const { return showing_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void show(platform::RewardedVideo::Listener listener);
    engine::Routine play();
    // Closes the card; the listener hears the reward first when it was earned.
    void finish(bool earned);

    engine::Pressable* closeButton = nullptr;
    QQuickItem* card = nullptr;
    platform::RewardedVideo::Listener listener_;
    double elapsed_ = 0;
    bool showing_ = false;
};
