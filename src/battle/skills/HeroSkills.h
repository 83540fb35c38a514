#pragma once
// The six skills every hero carries, each with a fixed role: Skill1 sets the base damage and Skill2
// the base health (Merlin's Skill2 is his hold-to-fire burst instead); Skill3 is the active skill
// cast from the hero's button; Skill4 to Skill6 are passives whose numbers the hero kinds read.
// Skill4 of Arthur and Atlas also hardens three entries of their defence table, and while Skill6
// is unlearned or running the hero never turns an attack into its skill cast.

#include "Skill.h"

#include "Event.h"
#include "Input.h"
#include "Routine.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtQuick/QQuickItem>

#include <vector>

class Merlin;

class Skill1 : public Skill
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Skill::Skill;
    // The rank's factor on the hero's damage, kept to be replaced at the next rank.
    Property::Mod rankupBuff;

    void init() override;
    void levelUp(bool forFree, bool fake) override;
    void updateView() override;
};

class Skill2 : public Skill
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Skill::Skill;
    static constexpr float firstSwapActivation = 0.25f;
    static constexpr float laterSwapActivation = 0.1f;

    // Merlin's burst: bolts left, and the pause between two of its bolts.
    int merlinBoltCount = 0;
    int type = 0;
    float merlinBoltDelayCounter = 0.2f;
    float activationDelay = 0.25f;
    QPointF localPos;
    QPointF fingerPosOffset{0, 2};
    QPointF statusOffset{0, 4};
    QPointer<Merlin> merlinScript;
    QPointer<QQuickItem> launcher;
    QPointer<QQuickItem> merlinBoltStatusText;
    float merlinBoltDelay = 0.2f;
    // The rank's factor on the hero's maximum health.
    Property::Mod rankupBuff;
    // The swap gesture: a long press on a fighting hero.
    bool swapping = false;
    // The hero's "Teleport_Out" plays and has yet to reach its end, which asks the service.
    bool leavingShown = false;
    float swapActivation = firstSwapActivation;
    float countdownToSwap = 0;
    QPointer<QQuickItem> teleportRays;
    // A finger may tremble this far, in design pixels, and still hold still.
    static constexpr double stillRadius = 24;
    // The finger that holds: Merlin's burst's, or the one pressing the hero to swap him.
    engine::HeldFinger finger;

    // Whether a finger is a panel's: down while a panel covered the field, until it lifts. Neither
    // the swap nor Merlin's burst takes one up when the panel goes.
    static bool panelHolds(int id) { return panelFingers_.holds(id); }

    void init() override;
    void levelUp(bool forFree, bool fake) override;
    void updateView() override;

protected:
    void onUpdate() override;
    // Merlin's launcher stands on the field, not on him: it goes with the skill.
    void onDestroy() override;

private:
    void swapGesture();
    void watchLeaving();
    void endSwapPress();
    // The hero's figure on the screen, in the touches' coordinates.
    QRectF screenRect() const;
    // The finger that goes down on the hero, or rests on him as the gesture begins to look.
    bool takeUpPress(bool lookedBefore);
    // Where the finger went down, for telling a hold from a drag.
    QPointF pressedAt;
    // Whether the gesture read the touches of the frame before.
    bool looked_ = false;
    // Shared by every hero's gesture: a finger is the panel's whichever hero it rests on.
    static inline engine::CoveredFingers panelFingers_;
};

class Skill3 : public Skill
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Skill::Skill;
    static constexpr float merlinBoltDelay = 0.2f;

    // The hero's button on the active-skills panel, and its cooldown text.
    QPointer<QQuickItem> activeSkillButton;
    QPointer<QQuickItem> timer;
    // Where Merlin's bolt stream starts.
    QPointF merlinBoltSource;
    int castsRemaining = 1;
    // The report of the last recharge has not reached the service: the next cast reports first.
    bool rechargeUnreported = false;
    float cooldownStep = 1;
    QPointer<Merlin> merlinScript;
    float countdown = 0;
    int type = 0;

    void init() override;
    void levelUp(bool forFree, bool fake) override;

    // Refreshes the button: usable, cooling down, or not learned; the charges on its circle.
    void updateActiveSkillButton();
    // Whether the skill could be cast now.
    bool usable() const;
    // The cooldown left as minutes and seconds, as its last tick wrote it: "00:00" for the last
    // second of a countdown, nothing once the button is refreshed without one.
    const std::string& timerText() const { return timerText_; }
    // The one-second cooldown tick; runs on the game clock, also while the battle is paused.
    engine::Routine cooldownDecrease();
    // Heard when the button's look changed.
    static inline engine::Event<Skill3*> buttonChanged;

protected:
    void onUpdate() override;

private:
    bool ticking = false;
    std::string timerText_;
};

class Skill4 : public Skill
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Skill::Skill;
    void init() override;
    void levelUp(bool forFree, bool fake) override;
    // Takes the defence modifier off again, as a reset of the skills does.
    void removeDefenseMod();

private:
    Property::Mod defenseMod;
    std::vector<std::string> guarded;
};

class Skill5 : public Skill
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Skill::Skill;
    void init() override;
};

class Skill6 : public Skill
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Skill::Skill;
    void init() override;
};
