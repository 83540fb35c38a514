#pragma once
// The map button of the game scene: its picture follows the area the stage is in, a tap opens the
// world map. The badges mark it once a building's store has filled while the map was closed.

#include "Behaviour.h"
#include "Lifetime.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class WorldMapButton : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // The button, whose `icon` the script sets.
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* worldMap MEMBER worldMap REQUIRED)

public:
    explicit WorldMapButton(QObject* parent = nullptr) : Behaviour(parent) {}

    // The picture index of a stage: whole hundreds below it, modulo the ten pictures.
    static int GetBgIndex(int stage);
    void UpdateBackgroundImage(int stage);

protected:
    void onCreate() override;
    void onStart() override;

private:
    engine::Pressable* button = nullptr;
    QQuickItem* worldMap = nullptr;
    engine::Lifetime hooks_;
    int oldIndex_ = -1;
};
