#pragma once
// Put on a popup's node: the popup sounds as it opens and closes, and its close button closes it,
// except while the chest tutorial needs it to stay open.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

class BasePopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playSound MEMBER playSound)
    // The popup's close control, if it has one.
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton)

public:
    explicit BasePopup(QObject* parent = nullptr) : Behaviour(parent) {}

    Q_INVOKABLE void ClosePopup();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool playSound = true;
    engine::Pressable* closeButton = nullptr;
};

// On the popups' shared background: a tap there closes every popup.
class PopupsBackground : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)

public:
    explicit PopupsBackground(QObject* parent = nullptr) : Behaviour(parent) {}

    void ClosePopup();

protected:
    void onCreate() override;

private:
    engine::Pressable* button = nullptr;
};
