#pragma once
// The countdown badge of a running timed ad bonus: its picture, the time left and a bar that empties.
// While it shows, the dragon stays away and the offer popup shows the bonus without buttons; a tap
// on it opens that popup.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

class AdNotification : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)
    // The missions badge, which sits in the same place; optional.
    Q_PROPERTY(QQuickItem* missionsNotification MEMBER missionsNotification)
    Q_PROPERTY(QString timer READ timer NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString art READ art NOTIFY changed)

public:
    explicit AdNotification(QObject* parent = nullptr) : Behaviour(parent) {}

    // Shows the badge for a bonus of `seconds`, with the bonus's picture.
    void Show(int seconds, const QString& art);
    // The once-a-second step.
    void tick();
    // Time the game spent in the background: the countdown moves on by as much.
    void skip(int seconds);
    void OnClick();

    int time = 0;
    float step = 0;

    QString timer() const { return timer_; }
    double progress() const { return progress_; }
    QString art() const { return art_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void end();

    engine::Pressable* button = nullptr;
    QQuickItem* missionsNotification = nullptr;
    QString timer_;
    double progress_ = 1;
    QString art_;
};
