#pragma once
// The active-skills panel: one button per roster slot, Merlin's first. A tap casts the slot's
// hero's active skill; a drag from the button pauses the fight under a dark veil while the player
// aims (Merlin's portal, Arthur's line, everyone else's circle), and the skill is cast on release.
// Each cast spends a charge; a short cooldown separates charges, a long one brings them all back.

#include "Behaviour.h"
#include "Input.h"
#include "Pressable.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtQuick/QQuickItem>

#include <utility>
#include <vector>

class Hero;
class Skill3;

class ActiveSkillsHandler : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // One map per slot: icon, usable, clickable, locked (no hero), timer, charges.
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)
    Q_PROPERTY(bool aiming READ aiming NOTIFY aimingChanged)
    // The field the markers are laid on, and the veil over it while aiming.
    Q_PROPERTY(QQuickItem* field MEMBER field)
    Q_PROPERTY(QString selectionCircle MEMBER selectionCircle)
    Q_PROPERTY(QString selectionLine MEMBER selectionLine)

public:
    static constexpr int slotCount = 6;
    // Finger travel, in design pixels, that turns a press on a button into aiming.
    static constexpr double dragThreshold = 24;
    // The circle is drawn this far above the finger, so that the finger does not hide it.
    static constexpr double circleLift = 3;
    static constexpr double circleRadius = 3.2;
    static constexpr double lineHalfWidth = 1.6;
    static constexpr double lineLength = 14;
    static constexpr double aimedZ = 60;

    explicit ActiveSkillsHandler(QObject* parent = nullptr);
    ~ActiveSkillsHandler() override;

    QPointer<QQuickItem> field;
    QString selectionCircle;
    QString selectionLine;

    static inline QPointer<ActiveSkillsHandler> Instance;

    // The cast of slot i's hero, from a tap or the end of a drag.
    Q_INVOKABLE void onActiveSkillClick(int i);
    // A press on slot i's button: a drag of the finger that pressed it may follow, on or off it.
    Q_INVOKABLE void onPress(int i, engine::Pressable* button);
    // Tapped buttons: a tap that ended a drag is not a second cast.
    Q_INVOKABLE void onClick(int i);

    // The hero of a slot, or none when the slot is empty.
    static Hero* heroOfSlot(int slot);

    QVariantList buttons() const { return buttons_; }
    bool aiming() const { return selection_ != nullptr; }

Q_SIGNALS:
    void buttonsChanged();
    void aimingChanged();

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;

private:
    void refresh();
    // One step of the finger that pressed a button: past the threshold it aims, lifted it casts.
    void follow(const engine::Touch& touch);
    void OnBeginDrag(QPointF point);
    void OnDrag(QPointF point);
    void OnDragEnd();
    // The hero aimed for: an evolution that lands mid-aim makes him anew, and the aim goes on for
    // the new form in his slot, which the release casts for.
    Hero* aimedHero();
    void gatherTargets(QPointF point);
    void raise(QQuickItem* item, bool above);
    QPointF toWorld(QPointF hostPoint) const;

    QVariantList buttons_;
    // A mark of the party on the field, changed by anyone joining or leaving it.
    std::size_t partySize_ = 0;
    // For play scripts: the casts aimed by a drag, and whether the fight stood still while aiming.
    int aimedCasts_ = 0;
    bool pausedWhileAiming_ = false;
    int pressedSlot_ = -1;
    int buttonId_ = 0;
    // The pressing finger: its id, where it went down (in the host's coordinates), and whether the
    // game's input has shown it yet.
    int pressedTouch_ = 0;
    QPointF pressedAt_;
    bool pressSeen_ = false;
    QPointer<engine::Pressable> pressedButton_;
    bool dragged_ = false;
    QPointer<Hero> hero_;
    QPointer<QQuickItem> selection_;
    std::vector<std::pair<QPointer<QQuickItem>, double>> raised_;
};
