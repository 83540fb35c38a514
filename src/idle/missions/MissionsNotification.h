#pragma once
// The missions notice on the battle screen: the mission on show that has come furthest, with its
// span's picture and its bar, and "Completed!" with a tick and a burst of sparks once it is done. A
// tap opens the missions tab. It shows while missions are on show and no eclipse runs.

#include "Behaviour.h"
#include "Lifetime.h"

#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

class RewardsTabScript;
struct Mission;
namespace engine {
class Particles;
}
Q_MOC_INCLUDE("RewardsTabScript.h")
Q_MOC_INCLUDE("Particles.h")

class MissionsNotification : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RewardsTabScript* rewardsTabScript MEMBER rewardsTabScript REQUIRED)
    // The two bursts of a mission done.
    Q_PROPERTY(engine::Particles* fx1 MEMBER fx1 REQUIRED)
    Q_PROPERTY(engine::Particles* fx2 MEMBER fx2 REQUIRED)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString art READ art NOTIFY changed)
    Q_PROPERTY(double ratio READ ratio NOTIFY changed)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)

public:
    explicit MissionsNotification(QObject* parent = nullptr) : Behaviour(parent) {}

    // Picks the mission to show: the first one done, else the one that has come furthest (the
    // earlier of equals).
    void SetMostProgressedMission();
    // The tap: the rewards screen opens on its missions tab.
    Q_INVOKABLE void OnClick();

    bool shown() const { return shown_; }
    QString text() const { return text_; }
    QString art() const { return art_; }
    double ratio() const { return ratio_; }
    bool complete() const { return ratio_ >= 1; }

Q_SIGNALS:
    void changed();

protected:
    void onStart() override;

private:
    // A mission moved on: one that has come further than the one shown takes its place.
    void Paint();
    const Mission* current() const;
    // `relabelled`: only the language changed, so a mission already done shows no new burst.
    void draw(bool relabelled = false);
    engine::Routine burst();

    RewardsTabScript* rewardsTabScript = nullptr;
    engine::Particles* fx1 = nullptr;
    engine::Particles* fx2 = nullptr;
    // The mission shown, by span and id.
    std::optional<std::pair<int, int>> shownMission_;
    bool shown_ = false;
    QString text_;
    QString art_;
    double ratio_ = 0;
    engine::Lifetime hooks_;
};
