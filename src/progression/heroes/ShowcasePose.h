#pragma once
// The showcase's hero strikes a blow now and then, as it does in battle but at no one: its two
// normal attacks in turn, with the effects they show (Drogo's slash arc) and without their hits,
// shots or sounds.

#include "Animator.h"
#include "Behaviour.h"
#include "Rig.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class ShowcasePose : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Animator* animator MEMBER animator_)
    Q_PROPERTY(engine::Rig* rig MEMBER rig_)

public:
    // Seconds between two blows, the first one after the figure has stood a moment.
    static constexpr double blowSeconds = 3.5;
    // Drogo's arc: the template, where it shows on his rig, and how long.
    static constexpr const char* arcTemplate = "DrogoArc";
    static constexpr double arcSeconds = 0.5;

    explicit ShowcasePose(QObject* parent = nullptr) : Behaviour(parent) {}

protected:
    void onStart() override;

private:
    void strike();
    void showArc();

    QPointer<engine::Animator> animator_;
    QPointer<engine::Rig> rig_;
    int blow_ = 0;
};
