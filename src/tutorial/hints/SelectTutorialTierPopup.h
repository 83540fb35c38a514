#pragma once
// The guide's last question of the opening battle: how much help the player wants from here on. Its
// three answers go to the tutorial director, which hides it again; nothing in the game opens it yet.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

enum class TutorialTier;

class SelectTutorialTierPopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* description MEMBER description REQUIRED)
    Q_PROPERTY(engine::Pressable* tier1 MEMBER tier1 REQUIRED)
    Q_PROPERTY(engine::Pressable* tier2 MEMBER tier2 REQUIRED)
    Q_PROPERTY(engine::Pressable* tier3 MEMBER tier3 REQUIRED)

public:
    explicit SelectTutorialTierPopup(QObject* parent = nullptr) : Behaviour(parent) {}

    // The question above the answers: a label key, or the text itself.
    void SetText(const QString& text);
    // No more help, some help, all of it.
    void SelectTier1();
    void SelectTier2();
    void SelectTier3();

protected:
    void onCreate() override;

private:
    void choose(TutorialTier tier);

    QQuickItem* description = nullptr;
    engine::Pressable* tier1 = nullptr;
    engine::Pressable* tier2 = nullptr;
    engine::Pressable* tier3 = nullptr;
};
