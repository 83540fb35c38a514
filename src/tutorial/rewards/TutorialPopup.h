#pragma once
// The tutorial's reward popup: nine steps, one for each lesson from the opening battle to the
// first world-map lesson. A reached step pays its gems through the server when pressed, once;
// while a reached step is unpaid the popup blocks the game behind it and will not close.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <array>

class TutorialPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Each step takes "stepState" (a StepStates value) and "pulse" (bumped to replay its call).
    Q_PROPERTY(QVariantList steps MEMBER steps REQUIRED)
    Q_PROPERTY(QVariantList stepButtons MEMBER stepButtons REQUIRED)
    Q_PROPERTY(QQuickItem* raycatcher MEMBER raycatcher REQUIRED)
    // Both take "value", from 0 to 1.
    Q_PROPERTY(QQuickItem* fill MEMBER fill REQUIRED)
    Q_PROPERTY(QQuickItem* progresBar MEMBER progresBar REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(bool closable READ Closable NOTIFY statesChanged)

public:
    explicit TutorialPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    enum class StepStates
    {
        Unselected_Uncollected = 0,
        Unselected_Collected = 1,
        Selected_Finished = 2,
        Selected_Unfinished = 3
    };

    void OnItemClick(int id);
    void Close();
    bool Closable() const;
    StepStates stepState(int id) const { return stepStates_[static_cast<std::size_t>(id)]; }
    bool paying() const { return paying_; }

    bool playSound = true;

Q_SIGNALS:
    void statesChanged();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void showSteps();
    void updateProgress();
    void SetState(int id, StepStates state);
    void paid(int step, int gems);

    QVariantList steps;
    QVariantList stepButtons;
    QQuickItem* stepItem(int id) const;
    engine::Pressable* stepButton(int id) const;
    QQuickItem* raycatcher = nullptr;
    QQuickItem* fill = nullptr;
    QQuickItem* progresBar = nullptr;
    engine::Pressable* closeButton = nullptr;

    std::array<StepStates, 9> stepStates_{};
    bool paying_ = false;
};
