#pragma once
// The tutorial's progress icon under the top panel: the next reward step's picture over a bar of
// the steps done. It shows while tutorial rewards are still to come, and opens the reward popup.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class TutorialNotification : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The icon button: it takes "icon" and "tint".
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* progressBar MEMBER progressBar REQUIRED)
    Q_PROPERTY(QStringList icons MEMBER icons REQUIRED)

public:
    explicit TutorialNotification(QObject* parent = nullptr) : Behaviour(parent) {}

    static inline QPointer<TutorialNotification> Instance;

    void SetStep();
    void OnClick();
    int step() const { return step_; }
    // Whether the tutorial has rewards to show at this stage.
    static bool shownAt(int tutorialStage);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    engine::Pressable* button = nullptr;
    QQuickItem* progressBar = nullptr;
    QStringList icons;
    int step_ = 0;
};
