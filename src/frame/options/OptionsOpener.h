#pragma once
// The settings button of the game scene: it opens the options screen over the game.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

class OptionsOpener : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)
    Q_PROPERTY(QQuickItem* optionsScreen MEMBER optionsScreen REQUIRED)

public:
    explicit OptionsOpener(QObject* parent = nullptr) : Behaviour(parent) {}

protected:
    void onCreate() override;

private:
    engine::Pressable* button = nullptr;
    QQuickItem* optionsScreen = nullptr;
};
